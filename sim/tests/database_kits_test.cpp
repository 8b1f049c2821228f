// The database and middleware kits' data on the demo cluster: template answers that follow the
// query values, the refusals a form must survive, validation warnings and information, creates
// that depend on existing resources, and property updates and choices.
#include "api/common.hpp"
#include "model/scenario.hpp"
#include "simulator.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;

// Builds Request objects and hands them straight to Simulator::dispatch, then compares the answers
// with what demo.json holds. All traffic goes through call, which signs in to a node on its first
// use; templ and validate parse the JSON answers, create joins a streamed one into text, and
// resource reads the stored record back. GoogleTest constructs a new fixture for each test, so
// creates and property updates made in one test do not reach another. The expected paths, ports
// and tags depend on the scenario data, so a change to that file can require changes here.
class DatabaseKitsTest : public ::testing::Test {
protected:
    Simulator sim{readScenarioFile(QV_SCENARIO_DIR "/demo.json"), {std::chrono::milliseconds(0), std::chrono::seconds(60)}};
    // Indexed by node, so a node passed to the helpers must be 0, 1 or 2. An empty entry means not
    // signed in yet.
    std::string adminToken[3];

    // The target may carry a query string, which parseTarget splits from the path. A null body
    // means the request has none.
    Response call(std::size_t node, const std::string& method, const std::string& target, const json& body = nullptr) {
        // Signing in lazily costs one extra dispatch per node. If no Authorization header comes
        // back, the entry stays empty, the request goes out with an empty token, and the next call
        // tries again.
        if (adminToken[node].empty()) {
            Request auth;
            auth.method = "POST";
            auth.path = "/api/auth";
            auth.body = json{{"username", "admin"}, {"password", "admin"}}.dump();
            // The loop reads a member of a temporary response. Binding that member to the range
            // reference keeps the whole response alive until the loop ends.
            for (const auto& [name, value] : sim.dispatch(node, auth).headers)
                if (name == "Authorization") adminToken[node] = value;
        }
        Request r;
        r.method = method;
        parseTarget(target, r.path, r.query);
        // The request key is lower case, while the sign-in answer is searched for "Authorization"
        // with an exact, case-sensitive comparison.
        r.headers["authorization"] = adminToken[node];
        // Only null is left out: an empty JSON object is not null and would be sent as "{}".
        if (!body.is_null()) r.body = body.dump();
        return sim.dispatch(node, r);
    }

    // GET of a create template parameter: {status, body}.
    std::pair<int, json> templ(const std::string& kit, const std::string& parameter, const std::string& selector,
                               const std::string& query = "", std::size_t node = 0, const std::string& mode = "create") {
        // With kit database/mysql, parameter instance, selector choices and query cnf_dir=/etc,
        // the target is
        // /api/resource-template/database/mysql/create/parameter/instance/choices?cnf_dir=/etc.
        // The query is appended as written, without URL encoding, so a value may hold spaces but
        // an ampersand would start a new parameter.
        auto res = call(node, "GET", "/api/resource-template/" + kit + "/" + mode + "/parameter/" + parameter + "/" +
                                         selector + (query.empty() ? "" : "?" + query));
        // Refusals are parsed as well, so they must also be JSON; anything else makes parse throw
        // and fails the test.
        return {res.status, json::parse(res.body)};
    }

    std::pair<int, json> validate(const std::string& kit, const json& body, std::size_t node = 0) {
        // Refused input still returns its parsed body, because the per-parameter verdicts are in
        // there along with the 400.
        auto res = call(node, "POST", "/api/resource-template/" + kit + "/create/parameter/validate-all", body);
        return {res.status, json::parse(res.body)};
    }

    // Returns text whichever way the request went. A request that gets no stream yields its status
    // and body in parentheses, so a failed search for the expected line prints the cause.
    std::string create(std::size_t node, json fields) {
        auto res = call(node, "POST", "/api/resource",
                        {{"action", "create"}, {"validate_parameters", true}, {"resource_template", std::move(fields)}});
        std::string text;
        if (!res.stream) return "(not streamed: " + std::to_string(res.status) + " " + res.body + ")";
        while (auto line = res.stream->next()) text += *line;
        return text;
    }

    // A null result can still be indexed by the callers: on a non-const null value, nlohmann's
    // operator[] gives another null, so the comparison fails instead of throwing.
    json resource(std::size_t node, const std::string& tag) {
        auto res = call(node, "GET", "/api/resource/" + tag + "?kit_properties=all");
        return res.status == 200 ? json::parse(res.body) : json(nullptr);
    }
};

TEST_F(DatabaseKitsTest, ChoicesAndDefaultsFollowTheQueryValues) {
    struct Case {
        std::string kit, parameter, selector, query;
        json expected;
    };
    // A bare string expects a single value and a braced list expects an array, in that order. The
    // empty list is spelled json::array() because empty braces would give null. Neighbouring rows
    // vary one input to show what the answer follows: with the same exe_dir, the data directory
    // alone moves the port choices from 5432 and 5433 to 5442 and 5443, and adding instance=2
    // turns the mysql tag default into mysql-2.
    const std::vector<Case> cases = {
        {"database/pgsql", "exe_dir", "default", "", "/usr/pgsql-16/bin"},
        {"database/pgsql", "port", "choices", "exe_dir=/usr/pgsql-16/bin&data_dir=/var/lib/pgsql/data", {"5432", "5433"}},
        {"database/pgsql", "port", "choices", "exe_dir=/usr/pgsql-16/bin&data_dir=/var/lib/pgsql/15/data", {"5442", "5443"}},
        {"database/pgsql", "socket", "choices", "exe_dir=/usr/bin&data_dir=/d&port=5442",
         {"/tmp/.s.PGSQL.5442", "/var/run/postgresql/.s.PGSQL.5442"}},
        {"database/pgsql", "client_exe", "default", "exe_dir=/usr/pgsql-16/bin", "/usr/pgsql-16/bin/psql"},
        {"database/pgsql", "log_file", "default", "exe_dir=/e&data_dir=/d&port=5433", "/var/log/pgsql/postgresql-5433.log"},
        {"database/mysql", "exe_dir", "default", "cnf_dir=/etc/mysql-multi", "/opt/mysql/bin"},
        {"database/mysql", "instance", "choices", "cnf_dir=/etc/mysql-multi", {"1", "2", "3"}},
        {"database/mysql", "tag", "default", "cnf_dir=/etc", "mysql"},
        {"database/mysql", "tag", "default", "cnf_dir=/etc/mysql-multi&instance=2", "mysql-2"},
        {"database/sapdb", "instance", "choices", "program_dir=/sapdb/programs", {"MAXDB", "SDB"}},
        // The demo's MAXDB resource holds the plain tag, so the default moves on.
        {"database/sapdb", "tag", "default", "program_dir=/sapdb/programs&instance=MAXDB", "sapdb-MAXDB-2"},
        {"database/db2", "instance", "choices", "", {"db2inst1", "db2inst2", "db2old"}},
        {"appsuite/mqseries", "channel", "choices", "queue_manager=QMTEST", {"TEST.SVRCONN"}},
        {"appsuite/mqseries", "channel", "choices", "queue_manager=QMEMPTY", json::array()},
        {"appsuite/jp1ajs", "logical_host", "default", "jp1_base_resource=jp1base-jp1host1", "jp1host1"},
        {"appsuite/jp1ajs", "tag", "default", "component=JP1/AJS3 - Agent&logical_host=jp1host2", "jp1ajs-agent-jp1host2"},
    };
    for (const auto& c : cases) {
        auto [status, body] = templ(c.kit, c.parameter, c.selector, c.query);
        // A wrong status ends the test here, since a refused answer would not hold the value
        // compared next.
        ASSERT_EQ(status, 200) << c.kit << " " << c.parameter << "?" << c.query << ": " << body.dump();
        // The answer's key is the selector itself, "default" or "choices", so one lookup serves
        // both kinds of row.
        EXPECT_EQ(body[c.selector], c.expected) << c.kit << " " << c.parameter << "?" << c.query;
    }
}

TEST_F(DatabaseKitsTest, ChoicesFromTheNodesResources) {
    // JP1/Base resources for the other components, IP resources for MQ: each node's own.
    EXPECT_EQ(templ("appsuite/jp1ajs", "jp1_base_resource", "choices", "", 2).second["choices"], json({"jp1base-jp1host1"}));
    EXPECT_EQ(templ("appsuite/jp1ajs", "jp1_base_resource", "choices", "", 0).second["choices"], json::array());
    auto ips = templ("appsuite/mqseries", "ip_resource", "choices", "queue_manager=QM1", 0).second["choices"];
    // Membership is checked instead of the full list, so more IP resources on the node do not
    // break the test.
    EXPECT_NE(std::find(ips.begin(), ips.end(), "ip-10.1.2.56"), ips.end()) << ips.dump();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    for (const auto& tag : ips) EXPECT_EQ(tag.get<std::string>().rfind("ip-", 0), 0u) << ips.dump();
}

TEST_F(DatabaseKitsTest, CallsTheFormsMustSurviveAreRefused) {
    struct Case {
        std::string kit, parameter, selector, query;
        int status;
    };
    // The refusal depends on the parameter as well as the query: cnf_dir=/etc is refused for the
    // instance choices, yet gives a plain mysql tag default in the test above. Likewise an unknown
    // queue manager is a 400, while QMEMPTY, which exists without channels, answers 200 with an
    // empty list.
    const std::vector<Case> cases = {
        // A my.cnf without instances: the form reads this 400 as an empty list.
        {"database/mysql", "instance", "choices", "cnf_dir=/etc", 400},
        {"database/mysql", "exe_dir", "default", "cnf_dir=/nonexistent", 400},
        {"database/pgsql", "port", "choices", "exe_dir=/usr/bin&data_dir=/nonexistent/data", 400},
        {"database/pgsql", "admin_exe", "default", "exe_dir=/nonexistent", 400},
        {"database/sapdb", "instance", "choices", "program_dir=/nonexistent", 400},
        {"appsuite/mqseries", "channel", "choices", "queue_manager=NOQM", 400},
        {"appsuite/jp1ajs", "logical_host", "default", "jp1_base_resource=NOBASE", 400},
    };
    for (const auto& c : cases) {
        auto [status, body] = templ(c.kit, c.parameter, c.selector, c.query);
        EXPECT_EQ(status, c.status) << c.kit << " " << c.parameter << "?" << c.query;
        // The wording is left open; a missing message counts as empty and fails.
        EXPECT_FALSE(body.value("message", "").empty()) << body.dump();
    }
}

TEST_F(DatabaseKitsTest, ValidationRefusesWarnsAndInforms) {
    auto [ok, pg] = validate("database/pgsql", {{"exe_dir", "/usr/pgsql-16/bin"}, {"data_dir", "/var/lib/pgsql/data"},
                                                {"port", "5432"}, {"socket", "/tmp/.s.PGSQL.5432"}, {"db_user", "postgres"}});
    EXPECT_EQ(ok, 200);
    // A warning does not refuse the input: the status is 200 although the socket entry carries
    // one.
    EXPECT_FALSE(pg["parameters"]["socket"].value("warning", "").empty());

    struct Case {
        std::string kit;
        json body;
        std::string invalid;
    };
    // The bodies hold just the fields a row needs. Checking the named parameter as well as the
    // status keeps a 400 raised for some other field from passing.
    const std::vector<Case> refusals = {
        {"database/pgsql", {{"port", "70000"}}, "port"},
        {"database/pgsql", {{"port", "54x"}}, "port"},
        {"database/pgsql", {{"db_user", ""}}, "db_user"},
        {"database/pgsql", {{"db_user", "nobody"}, {"data_dir", "/d"}}, "db_user"},
        {"database/mysql", {{"instance", "3"}, {"cnf_dir", "/etc/mysql-multi"}}, "instance"},
        {"database/sapdb", {{"xuser_key", "NOKEY"}}, "xuser_key"},
        {"database/sapdb", {{"program_dir", "relative/dir"}}, "program_dir"},
        {"database/db2", {{"instance", "db2old"}}, "instance"},
        {"appsuite/mqseries", {{"protect_listener", "Maybe"}}, "protect_listener"},
        {"appsuite/jp1ajs", {{"component", "JP1/Other"}}, "component"},
        {"database/pgsql", {{"tag", "pgsql-main"}}, "tag"},
    };
    for (const auto& c : refusals) {
        // The tag row goes to node index 1 and the others to 0. The choice looks at kit and
        // parameter together, so another pgsql tag row would go to node 1 too.
        auto [status, answer] = validate(c.kit, c.body, c.kit == "database/pgsql" && c.invalid == "tag" ? 1 : 0);
        EXPECT_EQ(status, 400) << c.kit << " " << c.body.dump();
        EXPECT_EQ(answer["parameters"][c.invalid]["is_valid"], "invalid") << answer.dump();
    }

    // The Db2 instance answer carries the instance's facts for the confirm step.
    auto [db2Status, db2] = validate("database/db2", {{"instance", "db2inst2"}});
    // All three Db2 instances are offered as choices, but they validate differently: db2old is
    // refused above, while db2inst2 is accepted with a warning.
    EXPECT_EQ(db2Status, 200);
    const auto& entry = db2["parameters"]["instance"];
    EXPECT_FALSE(entry.value("warning", "").empty());
    EXPECT_EQ(entry["information"]["Instance Home Directory"], "/home/db2inst2");
    EXPECT_EQ(entry["information"]["Version"], "11.1.4.7");
    EXPECT_EQ(entry["information"]["Install Path"], "/opt/ibm/db2/V11.1");
}

TEST_F(DatabaseKitsTest, CreatesDependOnTheChosenResources) {
    auto mq = create(0, {{"application", "appsuite"}, {"resource", "mqseries"}, {"tag", "mq-QMTEST"},
                         {"switchback", "INTELLIGENT"}, {"queue_manager", "QMTEST"}, {"channel", "TEST.SVRCONN"},
                         {"protect_listener", "No"}, {"ip_resource", "ip-10.1.2.56"}});
    EXPECT_NE(mq.find("Qvapi-Resource-Created: mq-QMTEST"), std::string::npos) << mq;
    auto record = resource(0, "mq-QMTEST");
    // Reading the record back shows that the submitted fields were stored, not just that the
    // stream reported a creation.
    EXPECT_EQ(record["kit_properties"]["protect_listener"], "No");
    EXPECT_EQ(record["kit_properties"]["channel"], "TEST.SVRCONN");
    auto deps = call(0, "GET", "/api/qdb/status");
    EXPECT_NE(deps.body.find("ip-10.1.2.56"), std::string::npos);

    // Without an IP resource the queue manager stands alone.
    auto alone = create(0, {{"application", "appsuite"}, {"resource", "mqseries"}, {"tag", "mq-QMEMPTY"},
                            {"switchback", "INTELLIGENT"}, {"queue_manager", "QMEMPTY"}, {"channel", "X.SVRCONN"},
                            {"protect_listener", "Yes"}});
    EXPECT_NE(alone.find("Qvapi-Status-Code: 0"), std::string::npos) << alone;

    // This create runs on node index 2 because jp1base-jp1host1 is offered as a choice there,
    // while node 0 offers none.
    auto agent = create(2, {{"application", "appsuite"}, {"resource", "jp1ajs"}, {"tag", "jp1ajs-agent-jp1host1"},
                            {"switchback", "INTELLIGENT"}, {"component", "JP1/AJS3 - Agent"},
                            {"logical_host", "jp1host1"}, {"jp1_base_resource", "jp1base-jp1host1"}});
    EXPECT_NE(agent.find("Qvapi-Status-Code: 0"), std::string::npos) << agent;
    auto timings = resource(2, "jp1ajs-agent-jp1host1")["kit_properties"];
    // The create sent no retry_interval, so this limit comes from the kit and not from the form.
    EXPECT_EQ(timings["retry_interval"]["max"], 60);
    EXPECT_EQ(timings["component"], "JP1/AJS3 - Agent");

    // Instance 2 is used because validation refuses instance 3 of the same directory.
    auto mysql = create(0, {{"application", "database"}, {"resource", "mysql"}, {"tag", "mysql-2"},
                            {"switchback", "INTELLIGENT"}, {"cnf_dir", "/etc/mysql-multi"}, {"exe_dir", "/opt/mysql/bin"},
                            {"instance", "2"}});
    EXPECT_NE(mysql.find("Qvapi-Status-Code: 0"), std::string::npos) << mysql;
    EXPECT_EQ(resource(0, "mysql-2")["kit_properties"]["instance"], "2");
}

TEST_F(DatabaseKitsTest, PropertyChoicesAndTimingUpdates) {
    auto choices = call(0, "GET", "/api/resource/mq-QM1/property/channel/choices");
    ASSERT_EQ(choices.status, 200);
    // No queue manager is passed here: the resource in the path stands for it. The array
    // comparison also fixes the order.
    EXPECT_EQ(json::parse(choices.body)["choices"],
              json({"APP.SVRCONN", "SYSTEM.DEF.SVRCONN", "SYSTEM.AUTO.SVRCONN"}));

    // A timing value changes the value of its record; the limits stay, on every server.
    auto patched = call(2, "PATCH", "/api/resource/jp1base-jp1host1/property/retry_interval", {{"retry_interval", "30"}});
    ASSERT_EQ(patched.status, 200) << patched.body;
    // The update was sent to node 2 alone, so finding it on node 1 shows that it was carried over.
    // The value was sent as the string "30" and is read back as a number.
    for (std::size_t node : {1u, 2u}) {
        auto timing = resource(node, "jp1base-jp1host1")["kit_properties"]["retry_interval"];
        EXPECT_EQ(timing["value"], 30) << timing.dump();
        EXPECT_EQ(timing["max"], 60);
    }
}

}  // namespace
}  // namespace qvsim
