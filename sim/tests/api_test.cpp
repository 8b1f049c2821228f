// The node REST API through Simulator::dispatch: sign-in, roles, errors, policies, paths and
// the streamed operation format.
#include "fixture.hpp"
#include "model/views.hpp"
#include "simulator.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace qvsim {
namespace {

using nlohmann::json;

// Sends requests straight into a simulated cluster and checks the status codes, JSON answers and
// streamed text that come back. A test signs in on a node with signIn, hands the token to call,
// which builds a Request for sim.dispatch, and reads the answer with body or drain. Nodes are
// numbered from 0, so node 0 is the server named node1. An operation can still be running while
// its stream has lines left, so tests drain it before they look at the result. Googletest builds a
// new fixture for every TEST_F, so changes to sim do not carry over between tests.
class ApiTest : public ::testing::Test {
protected:
    Simulator sim{test::smallScenario(), {std::chrono::milliseconds(0), std::chrono::seconds(60)}};

    // Builds the request by hand, without a socket. The target is split into path and query the
    // way a request line would be, so tests can write "/api/log?tail=2" as one string.
    Response call(std::size_t node, const std::string& method, const std::string& target,
                  const std::string& token = "", const std::string& body = "") {
        Request r;
        r.method = method;
        parseTarget(target, r.path, r.query);
        // An empty token leaves the header out altogether, which is how the tests make an
        // unauthenticated call. The token goes in as it is, with no scheme word before it.
        if (!token.empty()) r.headers["authorization"] = token;
        r.body = body;
        return sim.dispatch(node, r);
    }

    // Signs in and returns the token, which the node sends in the Authorization response header
    // and not in the body. The checks are EXPECT and ADD_FAILURE because ASSERT macros return void
    // and cannot be used in a function that returns a string.
    std::string signIn(std::size_t node, const std::string& user, const std::string& password) {
        auto res = call(node, "POST", "/api/auth", "", json{{"username", user}, {"password", password}}.dump());
        EXPECT_EQ(res.status, 200) << res.body;
        for (const auto& [name, value] : res.headers)
            if (name == "Authorization") return value;
        // Reached when no header matches. The empty string returned next makes later calls go out
        // without a token, so the test goes on but is already marked as failed.
        ADD_FAILURE() << "no token";
        return {};
    }

    // Parsing throws on text that is not JSON, so this also checks that an error answer is JSON.
    // It does not suit the plain text answers of the log and the operations.
    static json body(const Response& r) { return json::parse(r.body); }

    // Reads the stream to its end and joins the pieces without adding separators, so line breaks
    // in the result come from the server. The response must have a stream, as the pointer is not
    // checked. An empty piece does not stop the loop; only an empty optional does.
    static std::string drain(const Response& r) {
        std::string text;
        while (auto line = r.stream->next()) text += *line;
        return text;
    }
};

TEST_F(ApiTest, SignInIssuesATokenThatTheRoleCallAccepts) {
    auto token = signIn(0, "admin", "pw-admin");
    auto role = call(0, "GET", "/api/auth/role", token);
    EXPECT_EQ(role.status, 200);
    EXPECT_EQ(body(role)["role"], "qvadmin");
    // Roles are held per node: the user "mixed" is a guest on node3 but has no role on node2,
    // where SignInRefusals expects a 401.
    EXPECT_EQ(body(call(2, "GET", "/api/auth/role", signIn(2, "mixed", "pw-mixed")))["role"], "qvguest");
}

// Separates two kinds of refusal: 401 when a well-formed request names credentials that do not
// open this node, and 400 when the body itself cannot be used. Both must carry a message for the
// client to show.
TEST_F(ApiTest, SignInRefusals) {
    struct Case {
        const char* name;
        std::size_t node;
        std::string body;
        int status;
    } cases[] = {
        {"wrong password", 0, R"({"username":"admin","password":"nope"})", 401},
        {"unknown user", 0, R"({"username":"nobody","password":"pw-admin"})", 401},
        {"no role on this node", 1, R"({"username":"mixed","password":"pw-mixed"})", 401},
        {"password missing", 0, R"({"username":"admin"})", 400},
        {"not JSON", 0, "username=admin", 400},
        {"not an object", 0, "[1,2]", 400},
    };
    for (const auto& k : cases) {
        // The body goes in as raw text and not through signIn, since several cases are
        // deliberately not valid sign-in JSON.
        auto res = call(k.node, "POST", "/api/auth", "", k.body);
        EXPECT_EQ(res.status, k.status) << k.name;
        EXPECT_TRUE(body(res).contains("message")) << k.name;
    }
}

TEST_F(ApiTest, CallsWithoutAValidTokenAre401) {
    auto token = signIn(0, "admin", "pw-admin");
    EXPECT_EQ(call(0, "GET", "/api/qdb/sys").status, 401);
    EXPECT_EQ(call(0, "GET", "/api/qdb/sys", "garbage").status, 401);
    EXPECT_EQ(call(1, "GET", "/api/qdb/sys", token).status, 401) << "token of another node";
    // Shows that the token works on its own node just before it is revoked, so the 401 that
    // follows can only come from the revocation.
    EXPECT_EQ(call(0, "GET", "/api/qdb/sys", token).status, 200);
    sim.revokeTokens(0);
    auto revoked = call(0, "GET", "/api/qdb/sys", token);
    EXPECT_EQ(revoked.status, 401);
    EXPECT_TRUE(body(revoked)["message"].is_string());
}

TEST_F(ApiTest, RolesGateChanges) {
    auto guest = signIn(0, "guest", "pw-guest");
    auto oper = signIn(0, "operator", "pw-oper");
    // These tokens are valid, so the refusal is 403 and not 401. A client can tell "sign in again"
    // from "your role may not do this".
    EXPECT_EQ(call(0, "POST", "/api/resource/restore", guest, R"({"tags":["app"]})").status, 403);
    EXPECT_EQ(call(0, "PATCH", "/api/server/policy/shutdown_strategy", oper,
                   R"({"shutdown_strategy":"switchover"})").status, 403);
    // The body "{}" lacks every field of a path, yet the answer is 403 and not 400: the role is
    // checked before the body.
    EXPECT_EQ(call(0, "POST", "/api/commpath", oper, "{}").status, 403);
    // The counterpart to the refusals: the lowest role can still read the status.
    EXPECT_EQ(call(0, "GET", "/api/qdb/status", guest).status, 200);
}

TEST_F(ApiTest, AStoppedNodeAnswers503AndOthersReportItDead) {
    // Signs in on node2 first, because the view from a running server is needed after node1 has
    // stopped.
    auto token = signIn(1, "admin", "pw-admin");
    sim.setStopped(0, true);
    // No token is sent, and one path does not exist, yet all three answer 503. The stopped state
    // therefore comes before the checks for sign-in (401) and for the path (404).
    for (auto [method, path] : {std::pair{"GET", "/api/qdb/sys"}, {"POST", "/api/auth"}, {"GET", "/nothing"}}) {
        auto res = call(0, method, path);
        EXPECT_EQ(res.status, 503) << path;
        // rfind with position 0 can only match at the start, so a result of 0 means "begins with".
        // Text after the prefix is left open.
        EXPECT_EQ(body(res)["message"].get<std::string>().rfind("Quorvane not running", 0), 0u);
    }
    auto sys = body(call(1, "GET", "/api/qdb/sys", token))["systems"];
    // Compares the whole object, so a dead server is listed with its name and state and nothing
    // else.
    EXPECT_EQ(sys[0], (json{{"name", "node1"}, {"state", "DEAD"}}));
    EXPECT_EQ(sys[1]["state"], "ALIVE");
    sim.setStopped(0, false);
    EXPECT_EQ(call(0, "POST", "/api/auth", "", R"({"username":"admin","password":"pw-admin"})").status, 200);
}

TEST_F(ApiTest, UnknownPathsAndMethods) {
    auto token = signIn(0, "admin", "pw-admin");
    EXPECT_EQ(call(0, "GET", "/api/qdb/nothing", token).status, 404);
    // The path exists but not for this method, hence 405. A path that is unknown, or a tag that no
    // resource has, gives 404.
    EXPECT_EQ(call(0, "DELETE", "/api/qdb/sys", token).status, 405);
    EXPECT_EQ(call(0, "GET", "/api/resource/none", token).status, 404);
}

TEST_F(ApiTest, StreamedRestoreEndsWithMarkerAndStatusZeroAndChangesEveryNodesView) {
    auto token = signIn(1, "operator", "pw-oper");
    // Sent to node 1, so the operation runs on node2, as the first line of the text confirms.
    auto res = call(1, "POST", "/api/resource/restore", token, R"({"tags":["app"]})");
    ASSERT_EQ(res.status, 200);
    ASSERT_TRUE(res.stream);
    EXPECT_EQ(res.contentType, "text/plain; charset=utf-8");
    auto text = drain(res);
    // The first line must stand at position 0, so nothing may be sent ahead of it.
    EXPECT_EQ(text.rfind("BEGIN restore of \"app\" on server node2\n", 0), 0u) << text;
    auto marker = text.find("\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n");
    ASSERT_NE(marker, std::string::npos) << text;
    // marker is the position of the line break before the marker line. That break, the 17
    // characters of the marker and its own line break make 19, so the trailer starts at marker +
    // 19. As find returns the first match, no "Qvapi-" can stand earlier in the text.
    EXPECT_EQ(text.find("Qvapi-"), marker + 19) << "no trailer before the marker";
    EXPECT_EQ(text.back(), '\n');

    auto admin1 = signIn(0, "admin", "pw-admin");
    // Asks node1, not the server that ran the restore. Bringing app into service on node2 must
    // show on node1 as OSU.
    auto status1 = body(call(0, "GET", "/api/qdb/status", admin1));
    EXPECT_EQ(status1["resources"][0]["tag"], "app");
    EXPECT_EQ(status1["resources"][0]["state"], "OSU");
}

TEST_F(ApiTest, AFailingRestoreEndsWithANonZeroStatus) {
    auto token = signIn(1, "admin", "pw-admin");
    // The result of an operation is told by the trailer at the end of the stream: the text holds
    // FAILED and the status code is 1.
    auto text = drain(call(1, "POST", "/api/resource/billing/restore", token));
    EXPECT_NE(text.find("FAILED"), std::string::npos);
    EXPECT_NE(text.find("##END#QV#STREAM##\nQvapi-Status-Code: 1\n"), std::string::npos) << text;
    auto status = body(call(1, "GET", "/api/resource/billing", token));
    // The failure also stays in the model: the resource is left as OSF after the stream has ended.
    EXPECT_EQ(status["state"], "OSF");
}

TEST_F(ApiTest, OperationsOnABusyHierarchyAre409UntilTheFirstEnds) {
    auto token = signIn(1, "admin", "pw-admin");
    auto first = call(1, "POST", "/api/resource/restore", token, R"({"tags":["fs"]})");
    ASSERT_TRUE(first.stream);
    // One line is read so that the operation is under way but not finished. Draining it here would
    // end it, and the 409 below would not come.
    first.stream->next();
    // The restore named fs and this call names app. They belong to one hierarchy, and the claim
    // covers the hierarchy, not the single tag.
    EXPECT_EQ(call(1, "POST", "/api/resource/app/remove", token).status, 409);
    EXPECT_EQ(call(1, "POST", "/api/resource/lonely/remove", token).status, 404) << "lonely is not on node2";
    // The stream is read to its end and then dropped before the same request is tried again, which
    // now gets 200.
    drain(first);
    first.stream.reset();
    auto again = call(1, "POST", "/api/resource/app/remove", token);
    EXPECT_EQ(again.status, 200);
    drain(again);
}

TEST_F(ApiTest, OperationBodiesAreChecked) {
    auto token = signIn(0, "admin", "pw-admin");
    // Missing, empty, of the wrong type, holding something other than text, or not JSON: the tags
    // must be a non-empty array of strings, or the answer is 400.
    for (std::string bad : {"{}", R"({"tags":[]})", R"({"tags":"app"})", R"({"tags":[1]})", "nonsense"})
        EXPECT_EQ(call(0, "POST", "/api/resource/restore", token, bad).status, 400) << bad;
    // The list is well formed, so the unknown tag gives 404. One unknown tag is enough to refuse
    // the request, though app exists.
    EXPECT_EQ(call(0, "POST", "/api/resource/restore", token, R"({"tags":["app","ghost"]})").status, 404);
}

TEST_F(ApiTest, TagsInPathsUseColonsForSlashes) {
    auto token = signIn(0, "admin", "pw-admin");
    // A slash in a tag would split the path, so the client sends colons. Here %3A is decoded to a
    // colon, "dir:with:slashes", and that is looked up as "dir/with/slashes".
    auto res = call(0, "GET", "/api/resource/dir%3Awith%3Aslashes?kit_properties=all", token);
    ASSERT_EQ(res.status, 200) << res.body;
    EXPECT_EQ(body(res)["tag"], "dir/with/slashes");
    EXPECT_TRUE(body(res).contains("kit_properties"));
}

TEST_F(ApiTest, FailoverPolicyPatches) {
    auto token = signIn(0, "admin", "pw-admin");
    // The refused bodies are an unknown server, a value that is not a boolean, an unknown setting,
    // the answering server itself, and a server entry that is not an object. The valid patch comes
    // last, so the state read afterwards would also show traces of a refused one.
    struct Case {
        const char* body;
        int status;
    } cases[] = {
        {R"({"node9":{"block_failover":true}})", 400},
        {R"({"node2":{"block_failover":"yes"}})", 400},
        {R"({"node2":{"other":true}})", 400},
        {R"({"node1":{"confirm_failover":true}})", 400},
        {R"({"node2":true})", 400},
        {R"({"node2":{"block_failover":true},"node3":{"confirm_failover":true}})", 200},
    };
    for (const auto& k : cases) EXPECT_EQ(call(0, "PATCH", "/api/server/policy/failover", token, k.body).status, k.status) << k.body;
    auto failover = body(call(0, "GET", "/api/server", token))["policies"]["failover"];
    // The patch sent only block_failover for node2. The whole entry is compared, so
    // confirm_failover must still be there and still be false.
    EXPECT_EQ(failover["node2"], (json{{"block_failover", true}, {"confirm_failover", false}}));
    EXPECT_EQ(failover["node3"]["confirm_failover"], true);
    EXPECT_EQ(call(0, "PATCH", "/api/server/policy/unknown", token, "{}").status, 404);
}

TEST_F(ApiTest, ShutdownStrategyPatch) {
    auto token = signIn(0, "admin", "pw-admin");
    // A value outside the known strategies is refused with 400, where an unknown policy name in
    // the path gives 404 in FailoverPolicyPatches.
    EXPECT_EQ(call(0, "PATCH", "/api/server/policy/shutdown_strategy", token, R"({"shutdown_strategy":"never"})").status, 400);
    auto ok = call(0, "PATCH", "/api/server/policy/shutdown_strategy", token, R"({"shutdown_strategy":"do_not_switchover"})");
    EXPECT_EQ(ok.status, 200);
    EXPECT_TRUE(body(ok)["message"].is_string());
    EXPECT_EQ(body(call(0, "GET", "/api/server", token))["policies"]["shutdown_strategy"], "do_not_switchover");
}

TEST_F(ApiTest, CommunicationPathsAreCreatedAndDeletedPerDirection) {
    auto t1 = signIn(0, "admin", "pw-admin");
    auto t2 = signIn(1, "admin", "pw-admin");
    // The priority is sent as the text "2" and comes back as the number 2. The state is DEAD
    // because node2 has no path in the other direction yet.
    auto created = call(0, "POST", "/api/commpath", t1,
                        R"({"local_ip":"10.9.0.1","remote_ip":"10.9.0.2","priority":"2","sys":"node2"})");
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(body(created), (json{{"sys", "node2"}, {"local_ip", "10.9.0.1"}, {"remote_ip", "10.9.0.2"},
                                   {"priority", 2}, {"type", "TCP"}, {"state", "DEAD"}}));
    // The same path seen from node2: the addresses change places and sys names node1. With both
    // directions present the state is ALIVE, here and, by the next check, on node1 too.
    auto reverse = call(1, "POST", "/api/commpath", t2,
                        R"({"local_ip":"10.9.0.2","remote_ip":"10.9.0.1","priority":2,"sys":"node1"})");
    EXPECT_EQ(body(reverse)["state"], "ALIVE");
    EXPECT_EQ(body(call(0, "GET", "/api/qdb/net", t1))["networks"][2]["state"], "ALIVE");

    // Each body breaks one rule, and the answer must name the field at fault. In order: an address
    // pair already in use, even with a free priority; a priority already taken by the path created
    // above; a priority of 100; a local address the server does not have; a remote address that is
    // no address; and the server itself as the peer.
    struct Case {
        const char* body;
        const char* parameter;
    } refused[] = {
        {R"({"local_ip":"10.9.0.1","remote_ip":"10.9.0.2","priority":3,"sys":"node2"})", "remote_ip"},
        {R"({"local_ip":"10.0.0.1","remote_ip":"10.0.0.9","priority":2,"sys":"node2"})", "priority"},
        {R"({"local_ip":"10.0.0.1","remote_ip":"10.0.0.9","priority":100,"sys":"node2"})", "priority"},
        {R"({"local_ip":"10.7.7.7","remote_ip":"10.0.0.9","priority":5,"sys":"node2"})", "local_ip"},
        {R"({"local_ip":"10.0.0.1","remote_ip":"not-an-ip","priority":5,"sys":"node2"})", "remote_ip"},
        {R"({"local_ip":"10.0.0.1","remote_ip":"10.0.0.9","priority":5,"sys":"node1"})", "sys"},
    };
    // The rows need the path made above to be still there, so they run before it is deleted.
    for (const auto& k : refused) {
        auto res = call(0, "POST", "/api/commpath", t1, k.body);
        EXPECT_EQ(res.status, 400) << k.body;
        EXPECT_TRUE(body(res)["parameters"].contains(k.parameter)) << k.body << " -> " << res.body;
    }

    EXPECT_EQ(call(0, "DELETE", "/api/commpath/node2/10.9.0.1/10.9.0.2", t1).status, 200);
    // The same delete again finds nothing and gives 404, so the operation is not silently
    // repeatable.
    EXPECT_EQ(call(0, "DELETE", "/api/commpath/node2/10.9.0.1/10.9.0.2", t1).status, 404);
    // Deleting on node1 removes one direction. The entry on node2 stays in its list, but falls
    // back to DEAD without its partner.
    EXPECT_EQ(body(call(1, "GET", "/api/qdb/net", t2))["networks"][1]["state"], "DEAD") << "reverse left alone";
    EXPECT_EQ(body(call(0, "GET", "/api/commpath/available-ip", t1)), (json{"10.0.0.1", "10.9.0.1"}));
}

TEST_F(ApiTest, LogTail) {
    auto token = signIn(0, "guest", "pw-guest");
    auto all = call(0, "GET", "/api/log", token);
    EXPECT_EQ(all.contentType, "text/plain; charset=utf-8");
    EXPECT_EQ(all.body, "one\ntwo\nthree\n");
    EXPECT_EQ(call(0, "GET", "/api/log?tail=2", token).body, "two\nthree\n");
    // Asking for more lines than there are gives the whole log and is not an error.
    EXPECT_EQ(call(0, "GET", "/api/log?tail=99", token).body, "one\ntwo\nthree\n");
    // Zero is refused like a negative number, and "2x" shows that the whole text must be a number,
    // not just its beginning.
    for (auto bad : {"0", "-1", "x", "2x"}) EXPECT_EQ(call(0, "GET", std::string("/api/log?tail=") + bad, token).status, 400) << bad;
}

TEST_F(ApiTest, QueriesOfTheClusterDatabase) {
    auto token = signIn(0, "guest", "pw-guest");
    EXPECT_EQ(body(call(0, "GET", "/api/qdb/uname", token)), (json{{"uname", "node1"}}));
    auto tags = body(call(0, "GET", "/api/qdb/ins?fields=tag", token))["resources"];
    // The object is compared whole, so fields=tag must strip everything but the tag from the
    // entry.
    EXPECT_EQ(tags[0], (json{{"tag", "app"}}));
    EXPECT_EQ(body(call(0, "GET", "/api/qdb/typ", token))["types"][0],
              (json{{"application", "gen"}, {"resource", "app"}, {"kit_name", "Generic Application"}}));
    EXPECT_EQ(body(call(0, "GET", "/api/qv", token))["qvname"], "Quorvane for Linux");
    // c stands below both r1 and r2, so asking for it gives one hierarchy with two roots, not one
    // hierarchy for each root.
    auto h = body(call(0, "GET", "/api/resource-hierarchy?tags=c", token))["resource_hierarchies"];
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0], (json{{"roots", {"r1", "r2"}}, {"resources", {"c", "r1", "r2"}}}));
    // Without a tags filter the answer holds all the hierarchies of the node, four in this
    // scenario.
    EXPECT_EQ(body(call(0, "GET", "/api/resource-hierarchy", token))["resource_hierarchies"].size(), 4u);
}

TEST_F(ApiTest, DependenciesAreCarriedToEveryServerHoldingBoth) {
    auto token = signIn(0, "admin", "pw-admin");
    // The link is made on node1 but read from node2 below, which shows that it was carried over.
    auto made = call(0, "POST", "/api/qdb/dep", token, R"({"parent":"billing","child":"ip"})");
    ASSERT_EQ(made.status, 200) << made.body;
    auto node2 = signIn(1, "admin", "pw-admin");
    // json{"ip"} is an array with one element, not the text "ip": braces make nlohmann::json build
    // a list.
    EXPECT_EQ(body(call(1, "GET", "/api/resource/billing", node2))["dependencies"]["children"], json{"ip"});
    EXPECT_EQ(body(call(1, "GET", "/api/resource/ip", node2))["dependencies"]["parents"], (json{"app", "billing"}));

    // Checked while billing still depends on ip, since the first row needs that link. The second
    // row closes a loop because app already stands above fs. An unknown resource gives 404, the
    // other refusals 400.
    struct Case {
        const char* body;
        int status;
    } refused[] = {
        {R"({"parent":"billing","child":"ip"})", 400},  // already there
        {R"({"parent":"fs","child":"app"})", 400},      // a cycle
        {R"({"parent":"app","child":"app"})", 400},
        {R"({"parent":"app","child":"ghost"})", 404},
        {R"({"parent":"app"})", 400},
    };
    for (const auto& k : refused) EXPECT_EQ(call(0, "POST", "/api/qdb/dep", token, k.body).status, k.status) << k.body;
    EXPECT_EQ(call(0, "POST", "/api/qdb/dep", signIn(0, "operator", "pw-oper"), R"({"parent":"r1","child":"ip"})").status, 403);

    EXPECT_EQ(call(0, "DELETE", "/api/qdb/dep/billing/ip", token).status, 200);
    EXPECT_EQ(call(0, "DELETE", "/api/qdb/dep/billing/ip", token).status, 404);
    // The delete on node1 also reached node2, and it took away only the one link: app is still a
    // parent of ip.
    EXPECT_EQ(body(call(1, "GET", "/api/resource/ip", node2))["dependencies"]["parents"], json{"app"});
}

TEST_F(ApiTest, UnextendRemovesTheHierarchyFromOneServerOnly) {
    auto t2 = signIn(1, "admin", "pw-admin");
    auto text = drain(call(1, "POST", "/api/resource/app/unextend", t2, R"({"hierarchy_roots":["app"]})"));
    EXPECT_NE(text.find("Qvapi-Status-Code: 0"), std::string::npos) << text;
    // Only app was named as root, but fs below it is gone from node2 as well: the hierarchy leaves
    // as a whole.
    EXPECT_EQ(call(1, "GET", "/api/resource/fs", t2).status, 404);
    auto t1 = signIn(0, "admin", "pw-admin");
    auto equivs = body(call(0, "GET", "/api/resource/app", t1))["equivalencies"];
    // Seen from node1, app had partners on node2 and node3. Only the one on node3 may be left.
    ASSERT_EQ(equivs.size(), 1u);
    EXPECT_EQ(equivs[0]["remote_sys"], "node3");

    // The empty body passes here, so hierarchy_roots may be left out. The refusal is 409 because
    // of the state of the hierarchy, not because of the request.
    EXPECT_EQ(call(0, "POST", "/api/resource/app/unextend", t1, "{}").status, 409) << "in service on node1";
    EXPECT_EQ(call(2, "POST", "/api/resource/lonely/unextend", signIn(2, "admin", "pw-admin")).status, 400)
        << "exists on node3 only";
    EXPECT_EQ(call(1, "POST", "/api/resource/r1/unextend", t2, R"({"hierarchy_roots":["c"]})").status, 400)
        << "c is not a root";
}

TEST_F(ApiTest, DeleteRemovesHierarchiesEverywhereButKeepsWhatOthersNeed) {
    auto t1 = signIn(0, "admin", "pw-admin");
    auto text = drain(call(0, "POST", "/api/resource-hierarchy/delete", t1, R"({"roots":["r1"]})"));
    EXPECT_NE(text.find("node1: remove \"r1\""), std::string::npos) << text;
    EXPECT_NE(text.find("Qvapi-Status-Code: 0"), std::string::npos) << text;
    auto t2 = signIn(1, "admin", "pw-admin");
    // The same two checks run on both servers, each with a token of its own, because a token is
    // valid only where it was issued.
    for (auto [node, token] : {std::pair{0, t1}, {1, t2}}) {
        EXPECT_EQ(call(node, "GET", "/api/resource/r1", token).status, 404) << node;
        // c was below r1 and r2. With r1 deleted it must stay, now with r2 as its only parent.
        EXPECT_EQ(body(call(node, "GET", "/api/resource/c", token))["dependencies"]["parents"], json{"r2"}) << node;
    }
    // Once r2 goes too, nothing needs c any more, so this delete takes it along.
    drain(call(0, "POST", "/api/resource-hierarchy/delete", t1, R"({"roots":["r2"]})"));
    EXPECT_EQ(call(1, "GET", "/api/resource/c", t2).status, 404);
    EXPECT_EQ(call(0, "POST", "/api/resource-hierarchy/delete", t1, R"({"roots":[]})").status, 400);
    EXPECT_EQ(call(0, "POST", "/api/resource-hierarchy/delete", signIn(0, "operator", "pw-oper"), R"({"roots":["app"]})").status, 403);
}

TEST_F(ApiTest, ReorderPrioritiesChangesTheWholeHierarchyOnEveryServer) {
    auto t1 = signIn(0, "admin", "pw-admin");
    // The request names fs, which is not the root, and still changes app and every other member.
    auto text = drain(call(0, "POST", "/api/resource/fs/reorder-priorities", t1,
                           R"({"priorities":{"node1":1,"node2":30,"node3":5}})"));
    EXPECT_NE(text.find("Qvapi-Status-Code: 0"), std::string::npos) << text;
    auto equivs = body(call(0, "GET", "/api/resource/app", t1))["equivalencies"];
    // On node1 the entries come as node2, then node3. Their priorities 30 and 5 show that the list
    // is not sorted by priority.
    EXPECT_EQ(equivs[0]["remote_priority"], 30);
    EXPECT_EQ(equivs[1]["remote_priority"], 5);
    // Every node reports the new order, for every member of the hierarchy.
    auto t3 = signIn(2, "admin", "pw-admin");
    for (const char* tag : {"app", "fs", "mirror", "ip"}) {
        auto own = body(call(2, "GET", std::string("/api/resource/") + tag, t3))["equivalencies"];
        ASSERT_EQ(own.size(), 2u) << tag;
        EXPECT_EQ(own[0]["local_priority"], 5) << tag;
        // Collected into a map so that the check does not depend on the order of the entries.
        std::map<std::string, int> remote;
        for (const auto& e : own) remote[e["remote_sys"]] = e["remote_priority"];
        EXPECT_EQ(remote, (std::map<std::string, int>{{"node1", 1}, {"node2", 30}})) << tag;
    }
    // The priorities must differ from one another, be in range (0 and 1000 are outside), name
    // known servers and be numbers. The text "2" is refused here, although a communication path
    // accepts its priority as text. An empty or missing object is refused too.
    for (std::string bad : {R"({"priorities":{"node1":1,"node2":1}})", R"({"priorities":{"node1":0}})",
                            R"({"priorities":{"node1":1000}})", R"({"priorities":{"node9":2}})",
                            R"({"priorities":{"node1":"2"}})", R"({"priorities":{}})", "{}"})
        EXPECT_EQ(call(0, "POST", "/api/resource/fs/reorder-priorities", t1, bad).status, 400) << bad;
}

TEST_F(ApiTest, PropertyPatches) {
    auto t1 = signIn(0, "admin", "pw-admin");
    EXPECT_EQ(call(0, "PATCH", "/api/resource/app/property/switchback", t1, R"({"switchback":"AUTOMATIC"})").status, 200);
    // Set on node1 and read on node2, by a guest: the setting belongs to the resource on every
    // server, and reading it takes no higher role.
    EXPECT_EQ(body(call(1, "GET", "/api/resource/app", signIn(1, "guest", "pw-guest")))["switchback"], "AUTOMATIC");
    EXPECT_EQ(call(0, "PATCH", "/api/resource/app/property/switchback", t1, R"({"switchback":"SOMETIMES"})").status, 400);
    EXPECT_EQ(call(0, "PATCH", "/api/resource/ip/property/ping_list", t1, R"({"ping_list":["10.0.0.254"]})").status, 200);
    EXPECT_EQ(body(call(0, "GET", "/api/resource/ip?kit_properties=all", t1))["kit_properties"]["ping_list"],
              json{"10.0.0.254"});
    // The body must hold a member with the name given in the path; "other" does not match
    // ping_list.
    EXPECT_EQ(call(0, "PATCH", "/api/resource/ip/property/ping_list", t1, R"({"other":1})").status, 400);
    EXPECT_EQ(call(0, "PATCH", "/api/resource/ghost/property/x", t1, R"({"x":1})").status, 404);
}

TEST_F(ApiTest, PropertyUpdatesKeepTheTypesSentOnEveryServer) {
    auto t1 = signIn(0, "admin", "pw-admin");
    auto t3 = signIn(2, "admin", "pw-admin");
    // One value for each JSON type that has to survive: array, number, text, boolean and object,
    // plus the empty text, which must be stored and not taken as missing.
    const std::pair<const char*, json> cases[] = {
        {"ping_list", json{"10.0.0.254", "10.0.0.253"}},
        {"restore_timeout", 300},
        {"is_source_address", "Yes"},
        {"local_recovery", false},
        {"db_auth", json{{"db_user", "qvmon"}, {"db_user_role", "SYSDBA"}}},
        {"reply_message", ""},
    };
    for (const auto& [name, value] : cases) {
        auto answer = call(0, "PATCH", std::string("/api/resource/ip/property/") + name, t1, json{{name, value}}.dump());
        EXPECT_EQ(answer.status, 200) << name << answer.body;
        // Written through node1 and read from node3, so the value has passed through the copy to
        // another server.
        auto stored = body(call(2, "GET", "/api/resource/ip?kit_properties=all", t3))["kit_properties"];
        // The same JSON text: "300" and 300, or "false" and false, are different answers.
        EXPECT_EQ(stored[name].dump(), value.dump()) << name;
    }
}

TEST_F(ApiTest, ASecretPropertyIsStoredButNeverAnswered) {
    auto t1 = signIn(0, "admin", "pw-admin");
    const std::string secret = "s3cret-Value";
    // The two names differ in letter case and in where the word stands, and both must be
    // recognised as secret. The answer to the patch itself must not repeat the value either.
    for (const char* name : {"db_user_password", "Password"}) {
        auto answer = call(0, "PATCH", std::string("/api/resource/app/property/") + name, t1, json{{name, secret}}.dump());
        EXPECT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(answer.body.find(secret), std::string::npos) << answer.body;
    }
    // Nested records keep their other members and lose their secrets too.
    call(0, "PATCH", "/api/resource/app/property/db_auth", t1,
         json{{"db_auth", {{"db_user", "qvmon"}, {"db_password", secret}}}}.dump());
    // Reads the model directly, because no answer of the API shows the value. Without this check a
    // patch that threw the secret away would pass the test.
    EXPECT_EQ(sim.cluster().nodes[1].find("app")->kitProperties["db_user_password"], secret) << "stored on every server";
    auto guest = signIn(1, "guest", "pw-guest");
    // An administrator and a guest on different servers: the secret is withheld whatever the role.
    for (const auto& [node, token] : {std::pair{0, t1}, {1, guest}}) {
        // Covers the places where the value could slip out: the properties, the plain resource,
        // both forms of the status, and the log.
        for (std::string target : {"/api/resource/app?kit_properties=all", "/api/resource/app", "/api/qdb/status",
                                   "/api/qdb/status?extra=kit_state", "/api/log"}) {
            auto answer = call(node, "GET", target, token);
            EXPECT_EQ(answer.body.find(secret), std::string::npos) << node << " " << target;
        }
    }
    auto props = body(call(0, "GET", "/api/resource/app?kit_properties=all", t1))["kit_properties"];
    // The name is missing as well, so the property is left out and not shown with a mask.
    EXPECT_FALSE(props.contains("db_user_password"));
    EXPECT_FALSE(props.contains("Password"));
    EXPECT_EQ(props["db_auth"], json({{"db_user", "qvmon"}}));
}

TEST_F(ApiTest, MirrorActionsChangeTheTargetsKitState) {
    auto t1 = signIn(0, "operator", "pw-oper");
    // Reads kit_state as one given node sees it. It signs in there each time, since tokens are not
    // shared between nodes.
    auto kitState = [&](std::size_t node) {
        auto token = signIn(node, "guest", "pw-guest");
        return body(call(node, "GET", "/api/resource/mirror?kit_properties=all", token))["kit_properties"]["kit_state"];
    };
    // The choices are the mirror's targets, so node1, which is the source, is not among them.
    EXPECT_EQ(body(call(0, "GET", "/api/resource/mirror/action/pause-mirror/parameter/target_list/choices", t1))["choices"],
              (json{"node2", "node3"}));
    // Pauses one of two targets, so the checks below can tell that node3 changed and node2 did
    // not.
    auto paused = drain(call(0, "POST", "/api/resource/mirror/action/pause-mirror", t1, R"({"target_list":["node3"]})"));
    EXPECT_NE(paused.find("Qvapi-Status-Code: 0"), std::string::npos) << paused;
    EXPECT_EQ(kitState(2), "Paused");
    EXPECT_EQ(kitState(1), "InSync");
    // An empty list does not mean "nothing to do": it resumes node3, which was not named.
    drain(call(0, "POST", "/api/resource/mirror/action/resume-mirror", t1, R"({"target_list":[]})"));
    EXPECT_EQ(kitState(2), "InSync");

    auto t2 = signIn(1, "operator", "pw-oper");
    EXPECT_EQ(call(1, "POST", "/api/resource/mirror/action/pause-mirror", t2, "{}").status, 400) << "not the source";
    EXPECT_EQ(call(0, "POST", "/api/resource/mirror/action/pause-mirror", t1, R"({"target_list":["node9"]})").status, 400);
    EXPECT_EQ(call(0, "POST", "/api/resource/mirror/action/explode", t1, "{}").status, 400);
    EXPECT_EQ(call(0, "POST", "/api/resource/app/action/pause-mirror", t1, "{}").status, 400) << "not a mirror";
    EXPECT_EQ(call(0, "POST", "/api/resource/mirror/action/pause-mirror", t1, R"({"target_list":"node2"})").status, 400);
}

TEST_F(ApiTest, AResetEndsOperationsStillRunningWithoutTouchingTheNewPicture) {
    auto token = signIn(1, "admin", "pw-admin");
    // An operation whose client went away keeps running; the reset must end it.
    auto stale = call(1, "POST", "/api/resource/restore", token, R"({"tags":["fs"]})");
    ASSERT_TRUE(stale.stream);
    // Leaves the operation half done, holding its claim on the hierarchy, when the reset comes.
    stale.stream->next();
    sim.reset();
    auto node1 = signIn(0, "admin", "pw-admin");
    // Taken after the reset and before the old stream is read again, so any step the stale
    // operation still made would show as a difference.
    auto before = body(call(0, "GET", "/api/qdb/status", node1));
    // The old stream ends at once, with no further lines and no trailer.
    EXPECT_EQ(stale.stream->next(), std::nullopt);
    EXPECT_EQ(body(call(0, "GET", "/api/qdb/status", node1)), before) << "the switchover's next step is on node1";
    // The hierarchy is free again, and the old operation's end does not free a new claim.
    auto fresh = call(1, "POST", "/api/resource/restore", token, R"({"tags":["fs"]})");
    ASSERT_EQ(fresh.status, 200);
    fresh.stream->next();
    // Drops the old stream while the new operation holds the hierarchy. If its cleanup released
    // the claim by tag alone, the remove below would be let through instead of getting 409.
    stale.stream.reset();
    EXPECT_EQ(call(1, "POST", "/api/resource/app/remove", token).status, 409);
    drain(fresh);
}

// Status answers are kept until the model changes: every kind of change shows in the next answer,
// and every answer is the one written afresh from the model, byte for byte.
TEST_F(ApiTest, StatusAnswersFollowEveryChangeOfTheModel) {
    auto token = signIn(0, "admin", "pw-admin");
    // Asks every node for both forms of the status and compares each with statusBody called
    // directly on the model. The flag kit is worked out from the target, so the direct call writes
    // the same form as the request.
    auto sameAsFresh = [&](const std::string& when) {
        for (std::size_t node = 0; node < sim.nodeCount(); ++node)
            for (const char* target : {"/api/qdb/status", "/api/qdb/status?extra=kit_state"}) {
                bool kit = std::string(target).find("kit_state") != std::string::npos;
                EXPECT_EQ(call(node, "GET", target, node == 0 ? token : signIn(node, "admin", "pw-admin")).body,
                          statusBody(sim.model(), sim.healthAll(), node, kit))
                    << when << ", node " << node << ", " << target;
            }
    };
    // Finds one resource in node1's status; an unknown tag gives a JSON null.
    auto resource = [&](const std::string& tag) {
        auto status = body(call(0, "GET", "/api/qdb/status", token));
        for (const auto& r : status["resources"])
            if (r["tag"] == tag) return json(r);
        return json();
    };
    // get<std::string>() makes both return statements the same type, which a lambda without a
    // declared return type needs.
    auto systemState = [&](const std::string& name) {
        auto status = body(call(0, "GET", "/api/qdb/status", token));
        for (const auto& s : status["systems"])
            if (s["name"] == name) return s["state"].get<std::string>();
        return std::string();
    };
    // The cases share one simulator and build on each other, so their order matters. The reset
    // must come last: it is recognised by app being ISP and node3 ALIVE again, which is only news
    // after the two cases before it have changed both.
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool()> seen;
    } cases[] = {
        {"a new dependency", [&] { ASSERT_EQ(call(0, "POST", "/api/qdb/dep", token, R"({"parent":"billing","child":"ip"})").status, 200); },
         [&] { return resource("billing")["children"] == json{"ip"}; }},
        {"an operation", [&] { drain(call(0, "POST", "/api/resource/app/remove", token)); },
         [&] { return resource("app")["state"] != "ISP"; }},
        {"a server going down", [&] { sim.setDown(2, true); }, [&] { return systemState("node3") == "DEAD"; }},
        {"a reset", [&] { sim.reset(); },
         [&] { return resource("app")["state"] == "ISP" && systemState("node3") == "ALIVE"; }},
    };
    // Also makes each node answer once before the first change, so an answer kept too long would
    // be noticed afterwards.
    sameAsFresh("before any change");
    for (const auto& k : cases) {
        // Guards against a case that proves nothing, because its sign was there before the change
        // was made.
        EXPECT_FALSE(k.seen()) << k.change << " is seen before it is made";
        k.make();
        EXPECT_TRUE(k.seen()) << k.change;
        sameAsFresh(k.change);
    }
}

TEST_F(ApiTest, ResetReturnsToTheScenario) {
    auto token = signIn(0, "admin", "pw-admin");
    drain(call(0, "POST", "/api/resource/app/remove", token));
    // Set after the operation has been drained. The reset has to clear this as well as the
    // resource states, as the last check shows.
    sim.setDelay(0, 500);
    sim.reset();
    EXPECT_EQ(body(call(0, "GET", "/api/resource/app", token))["state"], "ISP") << "tokens survive a reset";
    EXPECT_EQ(sim.faults(0).delayMs, 0);
}

}  // namespace
}  // namespace qvsim
