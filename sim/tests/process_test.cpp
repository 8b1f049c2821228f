// qvsim and qvwmc as processes: everything goes through the console server's proxy, as the
// browser's requests do, except the fault switches of the control interface.
#include "process_support.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace qvsim::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Handed to qvsim as --step-ms and used again in the time limits of the tests, so that both change
// together. A larger value makes the suite slower but widens the margins.
constexpr int kStepMs = 40;

// An empty problem means that the set-up got through. sim and console stay null when the set-up
// stopped before starting them.
struct Cluster {
    fs::path dir;
    int nodePort = 0, controlPort = 0, consolePort = 0;
    std::unique_ptr<ChildProcess> sim, console;
    std::string problem;  // why the set-up failed
};

// Stays null when the console server does not exist; SetUp and TearDownTestSuite both check for
// that.
Cluster* cluster = nullptr;

// One pair of processes serves all tests of the suite, since certificates and start-up are too
// slow to repeat for each. The tests therefore share the simulator's state, and SetUp puts it back
// before each one. The static helpers build on each other: signIn, stateOn and systemState go
// through api and the proxy, while control talks to the simulator directly.
class ProcessTest : public ::testing::Test {
protected:
    // Failures are written to problem instead of being asserted here, and SetUp then fails each
    // test with that text. The order matters: certificates and files first, then the simulator
    // that uses them, then the console server that connects to it.
    static void SetUpTestSuite() {
        if (!fs::exists(QVWMC_PATH)) return;
        cluster = new Cluster;
        auto& c = *cluster;
        // The process id in the name keeps test runs that go on at the same time out of each
        // other's directory.
        c.dir = fs::temp_directory_path() / ("qvsim-process-" + std::to_string(getpid()));
        fs::create_directories(c.dir);
        std::string certs = (c.dir / "certs").string();
        // The script's output goes to certs.log so that the failure message below can quote it.
        std::string make = std::string(QV_SOURCE_DIR) + "/scripts/make-certs.sh " + certs +
                           " node1 node2 node3 > " + (c.dir / "certs.log").string() + " 2>&1";
        if (std::system(make.c_str()) != 0) {
            c.problem = "make-certs.sh failed: " + readFile((c.dir / "certs.log").string());
            return;
        }
        std::ofstream(c.dir / "hosts") << "127.0.0.1 localhost node1\n127.0.0.2 node2\n127.0.0.3 node3\n";
        std::ofstream(c.dir / "config.ini") << "; defaults\n";
        c.nodePort = freePort();
        c.controlPort = freePort();
        c.consolePort = freePort();
        c.sim = std::make_unique<ChildProcess>(
            std::vector<std::string>{QVSIM_PATH, "--scenario", std::string(QV_SOURCE_DIR) + "/sim/scenarios/demo.json",
                                     "--cert-dir", certs, "--port", std::to_string(c.nodePort), "--control-port",
                                     std::to_string(c.controlPort), "--step-ms", std::to_string(kStepMs)},
            std::vector<std::string>{}, (c.dir / "qvsim.log").string());
        // waitForOutput also returns false as soon as qvsim exits, so a bad start is reported
        // without waiting the full 30 seconds.
        if (!c.sim->waitForOutput("qvsim: ready", 30s)) {
            c.problem = "qvsim did not start: " + c.sim->output();
            return;
        }
        // The extra environment reaches this child alone: SSL_CERT_FILE names the test's own CA,
        // and the preloaded wrapper resolves host names from the hosts file written above. Without
        // them the console server could neither look up node2 nor verify its certificate.
        c.console = std::make_unique<ChildProcess>(
            std::vector<std::string>{QVWMC_PATH, "-port", std::to_string(c.consolePort), "-backend_port",
                                     std::to_string(c.nodePort), "-config", (c.dir / "config.ini").string()},
            std::vector<std::string>{"SSL_CERT_FILE=" + certs + "/ca.pem", std::string("LD_PRELOAD=") + QV_NSS_WRAPPER,
                                     "NSS_WRAPPER_HOSTS=" + (c.dir / "hosts").string()},
            (c.dir / "qvwmc.log").string());
        if (!waitForPort("127.0.0.1", c.consolePort, 30s)) c.problem = "qvwmc did not start: " + c.console->output();
    }

    // Both processes end before their directory is removed, the console server first because it
    // depends on the simulator. This also works after a set-up that stopped halfway, as resetting
    // a null pointer does nothing. The error_code keeps remove_all from throwing.
    static void TearDownTestSuite() {
        if (!cluster) return;
        cluster->console.reset();
        cluster->sim.reset();
        std::error_code ec;
        fs::remove_all(cluster->dir, ec);
        delete cluster;
        cluster = nullptr;
    }

    void SetUp() override {
        // A console server that isn't built skips the test, while a set-up that went wrong fails
        // it below with the recorded reason.
        if (!fs::exists(QVWMC_PATH)) GTEST_SKIP() << "the console server " << QVWMC_PATH << " is not built";
        ASSERT_TRUE(cluster && cluster->problem.empty()) << (cluster ? cluster->problem : "");
        // Brings the simulator back to its starting state, whatever the test before changed. The
        // request log is emptied separately, so that a test can count its own entries.
        ASSERT_EQ(control("POST", "/reset").status, 200);
        ASSERT_EQ(control("DELETE", "/requests").status, 200);
    }

    // Goes straight to the control port and not through the proxy, so it still works while a node
    // is down or stopped.
    static HttpAnswer control(const std::string& method, const std::string& path, const std::string& body = "") {
        return httpRequest(cluster->controlPort, method, path, {}, body);
    }

    // A call through the console server's proxy.
    static HttpAnswer api(const std::string& node, const std::string& method, const std::string& path,
                          const std::string& token = "", const std::string& body = "") {
        // The path must begin with a slash: node "node2" and path "/qdb/sys" become
        // "/qvapi/node2/qdb/sys". An empty token sends no Authorization header at all.
        std::vector<std::pair<std::string, std::string>> headers;
        if (!token.empty()) headers.emplace_back("Authorization", token);
        return httpRequest(cluster->consolePort, method, "/qvapi/" + node + path, headers, body);
    }

    // The accounts used here have their own name as password. The token comes back in the
    // authorization header of the answer; a refused sign-in is recorded as a failure, but the test
    // goes on.
    static std::string signIn(const std::string& node, const std::string& user = "admin") {
        auto res = api(node, "POST", "/auth", "", json{{"username", user}, {"password", user}}.dump());
        EXPECT_EQ(res.status, 200) << node << ": " << res.body;
        return res.header("authorization");
    }

    // Parses without exceptions: text that isn't JSON gives a discarded value instead of a throw.
    static json jsonOf(const HttpAnswer& a) { return json::parse(a.body, nullptr, false); }

    // Asks the node for its own view, so two nodes can give different states for one tag. A tag
    // that is not in the list gives "absent", which tests compare like any other state.
    static std::string stateOn(const std::string& node, const std::string& token, const std::string& tag) {
        auto status = jsonOf(api(node, "GET", "/qdb/status", token));
        for (const auto& r : status["resources"])
            if (r["tag"] == tag) return r["state"];
        return "absent";
    }

    // The state of server `of` as `node` sees it; both are needed because a server that is down
    // can't be asked about itself.
    static std::string systemState(const std::string& node, const std::string& token, const std::string& of) {
        auto sys = jsonOf(api(node, "GET", "/qdb/sys", token));
        for (const auto& s : sys["systems"])
            if (s["name"] == of) return s["state"];
        return "absent";
    }
};

TEST_F(ProcessTest, SignsInToEveryNodeAndWalksTheServerList) {
    auto first = signIn("localhost");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(jsonOf(api("localhost", "GET", "/qdb/uname", first))["uname"], "node1");
    auto systems = jsonOf(api("localhost", "GET", "/qdb/sys", first))["systems"];
    ASSERT_EQ(systems.size(), 3u);
    for (const auto& s : systems) {
        std::string name = s["name"];
        EXPECT_EQ(s["state"], "ALIVE") << name;
        // Each node is signed in to by the name found in the list, which shows that those names
        // work as proxy targets.
        auto token = signIn(name);
        EXPECT_EQ(jsonOf(api(name, "GET", "/auth/role", token))["role"], "qvadmin") << name;
        EXPECT_EQ(jsonOf(api(name, "GET", "/qdb/uname", token))["uname"], name);
        EXPECT_EQ(jsonOf(api(name, "GET", "/qdb/sys", token))["systems"].size(), 3u) << name;
    }
    // The role depends on the account: dbadmin can sign in on node3 but is only a qvguest there,
    // while admin was qvadmin on every node above.
    auto mixed = jsonOf(api("node3", "GET", "/auth/role", signIn("node3", "dbadmin")));
    EXPECT_EQ(mixed["role"], "qvguest");
    EXPECT_EQ(api("node2", "POST", "/auth", "", R"({"username":"admin","password":"wrong"})").status, 401);
}

TEST_F(ProcessTest, InServiceStreamsThroughTheProxyAndEveryNodeSeesTheSwitchover) {
    auto token = signIn("node2", "operator");
    auto res = api("node2", "POST", "/resource/restore", token, R"({"tags":["app-web"]})");
    ASSERT_EQ(res.status, 200) << res.body;
    EXPECT_TRUE(res.complete);
    auto marker = res.body.find("##END#QV#STREAM##\n");
    ASSERT_NE(marker, std::string::npos) << res.body;
    // The marker is 17 characters and a line break, hence 18; the status line after it is 21 long
    // with its own line break.
    EXPECT_EQ(res.body.substr(marker + 18, 21), "Qvapi-Status-Code: 0\n");
    // Lines reach the client while the node still works: the first arrives well before the end.
    EXPECT_GE(res.total.count(), 8 * kStepMs);
    // Both times count from the same start. With 40 ms steps the whole answer takes at least 320
    // ms, and the first bytes must come more than 120 ms before its end: for a total of 400 ms,
    // before 280 ms. A proxy that collected the answer first would deliver both almost together.
    EXPECT_LT(res.firstBodyBytes.count(), res.total.count() - 3 * kStepMs) << "the answer was buffered";

    // Only app-web was named in the request, yet datarep-web has to move with it. Every node is
    // asked, since each gives its own view.
    for (const std::string node : {"node1", "node2", "node3"}) {
        auto t = signIn(node);
        EXPECT_EQ(stateOn(node, t, "app-web"), node == "node2" ? "ISP" : "OSU") << node;
        EXPECT_EQ(stateOn(node, t, "datarep-web"), node == "node2" ? "ISP" : "OSU") << node;
    }
}

TEST_F(ProcessTest, ANodeThatIsDownAnswersNothingAndOthersReportItDead) {
    auto t1 = signIn("node1");
    ASSERT_EQ(control("POST", "/nodes/node3/down").status, 200);
    // The 502 comes from the proxy, which gets no answer from the node. No token is needed to see
    // that.
    EXPECT_EQ(api("node3", "GET", "/qdb/uname").status, 502);
    EXPECT_EQ(systemState("node1", t1, "node3"), "DEAD");
    auto net = jsonOf(api("node1", "GET", "/qdb/net", t1));
    // Only the entries about node3 are checked; the paths to the other servers are not part of
    // this test.
    for (const auto& p : net["networks"])
        if (p["sys"] == "node3") EXPECT_EQ(p["state"], "DEAD");
    ASSERT_EQ(control("POST", "/nodes/node3/up").status, 200);
    EXPECT_EQ(api("node3", "POST", "/auth", "", R"({"username":"guest","password":"guest"})").status, 200);
    EXPECT_EQ(systemState("node1", t1, "node3"), "ALIVE");
}

TEST_F(ProcessTest, ANodeThatGoesDownWithFailoverHandsItsHierarchiesOver) {
    auto t2 = signIn("node2");
    // Checked first, so that the ISP below can only come from the failover.
    ASSERT_EQ(stateOn("node2", t2, "app-web"), "OSU");
    // The failover flag is what differs from the plain down in the test before.
    ASSERT_EQ(control("POST", "/nodes/node1/down", R"({"failover": true})").status, 200);
    EXPECT_EQ(stateOn("node2", t2, "app-web"), "ISP");
    EXPECT_EQ(stateOn("node2", t2, "datarep-web"), "ISP");
    EXPECT_EQ(stateOn("node2", t2, "app-billing"), "OSF") << "the scenario makes it fail on node2";
}

TEST_F(ProcessTest, ANodeWithItsClusterSoftwareStoppedAnswers503) {
    auto t1 = signIn("node1");
    auto t2 = signIn("node2");
    // Unlike a node that is down, a stopped one still answers: 503 with a message of its own
    // instead of the proxy's 502.
    ASSERT_EQ(control("POST", "/nodes/node2/stop").status, 200);
    auto res = api("node2", "GET", "/qdb/sys", t2);
    EXPECT_EQ(res.status, 503);
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the text.
    EXPECT_EQ(jsonOf(res)["message"].get<std::string>().rfind("Quorvane not running", 0), 0u) << res.body;
    EXPECT_EQ(systemState("node1", t1, "node2"), "DEAD");
    ASSERT_EQ(control("POST", "/nodes/node2/start").status, 200);
    // The token from before the stop still counts after the start.
    EXPECT_EQ(api("node2", "GET", "/qdb/sys", t2).status, 200);
}

TEST_F(ProcessTest, SlowAnswersTakeAsLongAsAsked) {
    auto t2 = signIn("node2");
    ASSERT_EQ(control("POST", "/nodes/node2/delay", R"({"ms": 1200})").status, 200);
    auto slow = api("node2", "GET", "/qdb/uname", t2);
    EXPECT_EQ(slow.status, 200);
    // The limit is 50 ms below the 1200 asked for, to leave room for rounding and timers. There is
    // no upper limit, as a busy machine may take longer.
    EXPECT_GE(slow.total.count(), 1150);
    EXPECT_EQ(control("POST", "/nodes/node2/delay", R"({"ms": "soon"})").status, 400);
}

TEST_F(ProcessTest, ABrokenStreamEndsWithoutMarkerOnce) {
    auto token = signIn("node1", "operator");
    ASSERT_EQ(control("POST", "/nodes/node1/break-stream", R"({"after_lines": 2})").status, 200);
    // With the break set after two lines, the beginning of the stream must arrive but not its end
    // marker.
    auto broken = api("node1", "POST", "/resource/ip-10.1.2.53/remove", token);
    EXPECT_NE(broken.body.find("BEGIN remove"), std::string::npos) << broken.body;
    EXPECT_EQ(broken.body.find("##END#QV#STREAM##"), std::string::npos) << broken.body;
    // The operation itself ran to its end on the node; the switch was for one stream only.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * kStepMs));
    // Twenty steps, 800 ms, were allowed for the removal to finish. mysql-shop is out of service
    // as well, although only the IP address was named.
    EXPECT_EQ(stateOn("node1", token, "mysql-shop"), "OSU");
    // A complete stream with its marker shows that the fault did not stay switched on.
    auto next = api("node1", "POST", "/resource/mysql-shop/restore", token);
    EXPECT_NE(next.body.find("##END#QV#STREAM##\nQvapi-Status-Code: 0"), std::string::npos) << next.body;
}

TEST_F(ProcessTest, RevokedTokensAre401UntilSignedInAgain) {
    auto token = signIn("node2");
    ASSERT_EQ(control("POST", "/tokens/revoke").status, 200);
    // The request carries the old token, so the 401 is about its revocation and not about a
    // missing header.
    auto refused = api("node2", "GET", "/qdb/status", token);
    EXPECT_EQ(refused.status, 401);
    EXPECT_TRUE(jsonOf(refused)["message"].is_string());
    EXPECT_EQ(api("node2", "GET", "/qdb/status", signIn("node2")).status, 200);
}

TEST_F(ProcessTest, ResetAndTheRequestLog) {
    auto token = signIn("node1");
    auto patched = api("node1", "PATCH", "/server/policy/failover", token, R"({"node2":{"block_failover":true}})");
    EXPECT_EQ(patched.status, 200) << patched.body;
    // Exactly one entry can be expected because SetUp emptied the log. The target is logged as the
    // node saw it: the proxy turned "/qvapi/node1/server/..." into "/api/server/...".
    auto log = jsonOf(control("GET", "/requests?node=node1&method=PATCH"));
    ASSERT_EQ(log.size(), 1u) << log.dump();
    EXPECT_EQ(log[0]["body"], R"({"node2":{"block_failover":true}})");
    EXPECT_EQ(log[0]["target"], "/api/server/policy/failover");
    auto posts = jsonOf(control("GET", "/requests?method=POST"));
    for (const auto& entry : posts)
        EXPECT_EQ(entry["body"], "") << "sign-in bodies are never kept";

    ASSERT_EQ(control("POST", "/reset").status, 200);
    // The token from before the reset is used again, so a reset must leave sign-ins valid while it
    // restores the policy.
    auto failover = jsonOf(api("node1", "GET", "/server", token))["policies"]["failover"];
    EXPECT_EQ(failover["node2"]["block_failover"], false);
}

TEST_F(ProcessTest, CreateThenExtendStreamThroughTheProxyAndEveryNodeReportsTheHierarchy) {
    auto t1 = signIn("node1");
    // Parameter checks are off, so the values go to the create as they are. With
    // restore_after_create set to Yes, node1 must show the new resource as ISP at the end.
    json create = {{"action", "create"}, {"validate_parameters", false},
                   {"resource_template", {{"application", "gen"}, {"resource", "app"}, {"tag", "app-new"},
                                          {"restore", "/opt/new/bin/start"}, {"remove", "/opt/new/bin/stop"},
                                          {"quickCheck", ""}, {"recover", ""}, {"app_info", ""},
                                          {"restore_after_create", "Yes"}, {"switchback", "INTELLIGENT"}}}};
    auto created = api("node1", "POST", "/resource", t1, create.dump());
    ASSERT_EQ(created.status, 200) << created.body;
    EXPECT_TRUE(created.complete);
    // Two steps, 80 ms, must lie between the first bytes and the end, which a buffered answer
    // would not show.
    EXPECT_LT(created.firstBodyBytes.count(), created.total.count() - 2 * kStepMs) << "the answer was buffered";
    EXPECT_NE(created.body.find("Qvapi-Status-Code: 0\nQvapi-Status-Message: Operation succeeded.\n"
                                "Qvapi-Resource-Created: app-new\n"),
              std::string::npos) << created.body;

    auto t2 = signIn("node2");
    json fields = {{"template_sys", "node1"}, {"template_tag", "app-new"}, {"template_priority", 1}, {"target_priority", 10}};
    auto choices = jsonOf(api("node2", "GET",
                              "/resource-template/gen/app/pre-extend/parameter/target_priority/choices"
                              "?template_sys=node1&template_tag=app-new&template_priority=1", t2));
    EXPECT_EQ(choices["choices"][0], 10) << choices;
    // The extend runs on the target, node2, and names node1 as the source in template_sys. The
    // pre-extend only lists what would be extended; the hierarchy call below does the work.
    auto pre = api("node2", "POST", "/resource", t2,
                   json{{"action", "pre-extend"}, {"validate_parameters", false}, {"resource_template", fields}}.dump());
    EXPECT_NE(pre.body.find("Qvapi-Resources-To-Extend: app-new\n"), std::string::npos) << pre.body;
    json hierarchy = {{"template_sys", "node1"}, {"switchback", "INTELLIGENT"}, {"template_priority", 1},
                      {"target_priority", 10}, {"resource_templates", {{{"template_tag", "app-new"}, {"tag", "app-new"}}}}};
    auto extended = api("node2", "POST", "/resource-hierarchy", t2,
                        json{{"action", "extend"}, {"validate_parameters", false}, {"hierarchy_template", hierarchy}}.dump());
    EXPECT_NE(extended.body.find("##END#QV#STREAM##\nQvapi-Status-Code: 0"), std::string::npos) << extended.body;
    for (const std::string node : {"node1", "node2", "node3"}) {
        auto t = signIn(node);
        // node3 was never a target, so the tag must be missing there and not merely out of
        // service.
        EXPECT_EQ(stateOn(node, t, "app-new"), node == "node1" ? "ISP" : node == "node2" ? "OSU" : "absent") << node;
    }
}

}  // namespace
}  // namespace qvsim::test
