// Changing what was built: unextend, delete, dependencies, and the two ways a tag travels in a
// path (encoded with ":" for "/", or plain over several segments).
#include "fixture.hpp"
#include "http/router.hpp"
#include "simulator.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;

// One router holds all three patterns, so the table also shows how they keep apart: {tag} takes
// exactly one segment, while {tag*} takes one or more and stops at the literal that follows it.
TEST(RouterTest, SegmentsAndPlainTags) {
    Router router;
    auto ok = [](Request&) { return jsonResponse(200, json::object()); };
    router.add("GET", "/api/resource/{tag}", Access::Guest, ok);
    router.add("PATCH", "/api/resource/{tag*}/property/{name}", Access::Guest, ok);
    router.add("POST", "/api/resource/{tag*}/reorder-priorities", Access::Guest, ok);
    struct Case {
        const char* method;
        const char* path;
        int status;
        // Compared for a 200 only. The last row is a 405 and not a 404 because its path fits the
        // PATCH pattern and just the method differs.
        std::map<std::string, std::string> params;
    } cases[] = {
        {"GET", "/api/resource/dir%3Awith", 200, {{"tag", "dir:with"}}},  // handlers turn ":" into "/"
        {"PATCH", "/api/resource/app/property/switchback", 200, {{"tag", "app"}, {"name", "switchback"}}},
        {"PATCH", "/api/resource/nfs-/export/home/property/switchback", 200,
         {{"tag", "nfs-/export/home"}, {"name", "switchback"}}},
        {"PATCH", "/api/resource/ip-fe80::1/property/x", 200, {{"tag", "ip-fe80::1"}, {"name", "x"}}},
        {"POST", "/api/resource/a%20b/c/reorder-priorities", 200, {{"tag", "a b/c"}}},
        {"PATCH", "/api/resource/property/x", 404, {}},  // the tag needs a segment
        {"GET", "/api/resource/a/b", 404, {}},                 // encoded tags are one segment
        {"GET", "/api/resource/a/b/property/x", 405, {}},
    };
    for (const auto& k : cases) {
        Request r;
        r.method = k.method;
        r.path = k.path;
        // match() writes the captured parts into the request it is given, already percent-decoded:
        // "a%20b/c" arrives in params as "a b/c".
        auto match = router.match(r);
        EXPECT_EQ(match.status, k.status) << k.method << " " << k.path;
        if (k.status == 200) EXPECT_EQ(r.params, k.params) << k.path;
    }
}

// gtest builds a new fixture for each test, so each one starts from an unchanged small scenario
// and may delete freely. Nodes are given as indexes from 0: index 0 is node1.
class LifecycleTest : public ::testing::Test {
protected:
    Simulator sim{test::smallScenario(), {std::chrono::milliseconds(0), std::chrono::seconds(60)}};

    // Hands the request straight to dispatch() on one node, with no socket between. The token is
    // the whole header value as admin() returns it; an empty one still sends the header, as the
    // login itself does.
    Response call(std::size_t node, const std::string& method, const std::string& target,
                  const std::string& token, const std::string& body = "") {
        Request r;
        r.method = method;
        parseTarget(target, r.path, r.query);
        r.headers["authorization"] = token;
        r.body = body;
        return sim.dispatch(node, r);
    }

    // Returns the login's Authorization header unchanged, ready to pass to call(). A failed login
    // is recorded without ending the test, which then goes on with an empty token.
    std::string admin(std::size_t node) {
        auto res = call(node, "POST", "/api/auth", "", R"({"username":"admin","password":"pw-admin"})");
        for (const auto& [name, value] : res.headers)
            if (name == "Authorization") return value;
        ADD_FAILURE() << "no token: " << res.body;
        return {};
    }

    static json body(const Response& r) { return json::parse(r.body); }

    // Pulls lines until next() has no more and joins them. A response without a stream gives an
    // empty string, so a refusal shows up in the callers as a missing status line.
    static std::string drain(const Response& r) {
        std::string text;
        if (r.stream)
            while (auto line = r.stream->next()) text += *line;
        return text;
    }

    // Every server's dependencies, to show that a refusal changed nothing.
    json links() {
        json out = json::array();
        // Rows follow node and resource order, so two snapshots are equal only when nothing was
        // added, removed, reordered or relinked. The in-service state is not part of a row.
        for (std::size_t i = 0; i < sim.cluster().nodes.size(); ++i)
            for (const auto& r : sim.cluster().nodes[i].resources) out.push_back({i, r.tag, r.parents, r.children});
        return out;
    }
};

// The refusals run one after another on the same cluster, so one comparison after the loop covers
// them all. The 400 rows name two tags that exist; the 404 rows name one that does not.
TEST_F(LifecycleTest, RefusedDependenciesNameTheReasonAndChangeNothing) {
    auto t1 = admin(0);
    // billing goes out of service on node1 so that an in-service parent over it can be tried.
    drain(call(0, "POST", "/api/resource/remove", t1, R"({"tags":["billing"]})"));
    auto before = links();
    struct Case {
        const char* name;
        const char* body;
        int status;
        // A fragment the message has to contain. In the first row app already stands over fs and
        // fs over mirror, so putting app under mirror would close the loop mirror, app, fs,
        // mirror.
        const char* says;
    } cases[] = {
        {"a cycle", R"({"parent":"mirror","child":"app"})", 400, "cycle"},
        {"the parent itself", R"({"parent":"app","child":"app"})", 400, "itself"},
        {"already a child", R"({"parent":"app","child":"fs"})", 400, "already a child"},
        {"a child missing where the parent is", R"({"parent":"app","child":"billing"})", 400, "not on node3"},
        {"an out-of-service child under an in-service parent", R"({"parent":"r1","child":"billing"})", 400,
         "bring it in service"},
        {"an unknown child", R"({"parent":"app","child":"ghost"})", 404, "not found"},
        {"an unknown parent", R"({"parent":"ghost","child":"app"})", 404, "not found"},
    };
    for (const auto& k : cases) {
        auto res = call(0, "POST", "/api/qdb/dep", t1, k.body);
        EXPECT_EQ(res.status, k.status) << k.name;
        EXPECT_NE(body(res)["message"].get<std::string>().find(k.says), std::string::npos) << k.name << ": " << res.body;
    }
    EXPECT_EQ(links(), before);
    // Both tags exist here but no link joins them. That is a 404, just as the unknown parent on
    // the next line is.
    EXPECT_EQ(call(0, "DELETE", "/api/qdb/dep/app/billing", t1).status, 404);
    EXPECT_EQ(call(0, "DELETE", "/api/qdb/dep/ghost/app", t1).status, 404);
    EXPECT_EQ(links(), before);
}

// The link is made through node1 and read on node2, then deleted through node2 and read on node1.
// Each change is thus checked on the server that was not asked.
TEST_F(LifecycleTest, ADependencyBetweenTwoStandaloneHierarchiesIsMirroredAndUndone) {
    auto t1 = admin(0);
    auto t2 = admin(1);
    ASSERT_EQ(call(0, "POST", "/api/qdb/dep", t1, R"({"parent":"billing","child":"r1"})").status, 200);
    // The braces make json{"r1"} an array with one string, which is the shape of the children
    // list, and not a bare string.
    EXPECT_EQ(body(call(1, "GET", "/api/resource/billing", t2))["dependencies"]["children"], json{"r1"});
    EXPECT_EQ(body(call(1, "GET", "/api/resource/r1", t2))["dependencies"]["parents"], json{"billing"});
    // Deleted from node2 this time: the link goes on both servers.
    ASSERT_EQ(call(1, "DELETE", "/api/qdb/dep/billing/r1", t2).status, 200);
    EXPECT_EQ(body(call(0, "GET", "/api/resource/r1", t1))["dependencies"]["parents"], json::array());
}

// A JSON body carries the tag with its slashes; a path carries it encoded. dir%3Awith%3Aslashes
// decodes to dir:with:slashes, which stands for dir/with/slashes.
TEST_F(LifecycleTest, DependenciesOfTagsWithSlashesUseEncodedPaths) {
    auto t1 = admin(0);
    ASSERT_EQ(call(0, "POST", "/api/qdb/dep", t1, R"({"parent":"dir/with/slashes","child":"billing"})").status, 200);
    // node2 knows the parent as dir/other. The link was made under node1's tag, so it has to show
    // up here under the tag node2 uses.
    EXPECT_EQ(body(call(1, "GET", "/api/resource/dir%3Aother", admin(1)))["dependencies"]["children"], json{"billing"});
    EXPECT_EQ(call(0, "DELETE", "/api/qdb/dep/dir%3Awith%3Aslashes/billing", t1).status, 200);
    EXPECT_EQ(body(call(0, "GET", "/api/resource/billing", t1))["dependencies"]["parents"], json::array());
}

// r1 and r2 share the child c, so the body names both roots as one group although the path can
// name just one. node1 must still answer 200 for all three tags afterwards.
TEST_F(LifecycleTest, UnextendingATwoRootGroupRemovesBothRootsAndTheirSharedChildHereOnly) {
    auto t2 = admin(1);
    auto text = drain(call(1, "POST", "/api/resource/r1/unextend", t2, R"({"hierarchy_roots":["r1","r2"]})"));
    // The result of a streamed operation is read from its text: code 0 is success. The HTTP status
    // alone would not tell how the work ended.
    EXPECT_NE(text.find("Qvapi-Status-Code: 0"), std::string::npos) << text;
    for (const char* tag : {"r1", "r2", "c"}) {
        EXPECT_EQ(call(1, "GET", std::string("/api/resource/") + tag, t2).status, 404) << tag;
        EXPECT_EQ(call(0, "GET", std::string("/api/resource/") + tag, admin(0)).status, 200) << tag;
    }
}

// The order matters: node2 gives up its copy first, which leaves node1 with no equivalencies, and
// the delete then takes away the copy that remains.
TEST_F(LifecycleTest, UnextendAndDeleteTakeTagsWithSlashes) {
    auto t2 = admin(1);
    // node2 holds the hierarchy under the tag "dir/other".
    auto text = drain(call(1, "POST", "/api/resource/dir%3Aother/unextend", t2, "{}"));
    EXPECT_NE(text.find("Qvapi-Status-Code: 0"), std::string::npos) << text;
    EXPECT_EQ(call(1, "GET", "/api/resource/dir%3Aother", t2).status, 404);
    auto t1 = admin(0);
    EXPECT_TRUE(body(call(0, "GET", "/api/resource/dir%3Awith%3Aslashes", t1))["equivalencies"].empty());
    // The roots travel in the body, so the tag is written plain here, while the GET requests
    // around it need the encoded form.
    text = drain(call(0, "POST", "/api/resource-hierarchy/delete", t1, R"({"roots":["dir/with/slashes"]})"));
    EXPECT_NE(text.find("node1: delete \"dir/with/slashes\""), std::string::npos) << text;
    EXPECT_EQ(call(0, "GET", "/api/resource/dir%3Awith%3Aslashes", t1).status, 404);
}

TEST_F(LifecycleTest, RefusedUnextendAndDeleteChangeNothing) {
    auto t1 = admin(0);
    auto t2 = admin(1);
    auto before = links();
    struct Case {
        std::size_t node;
        std::string path;
        std::string body;
        // 409 stands for a conflicting state, 404 for an unknown tag, 400 for roots that are not a
        // list or name a resource that is no root. One unknown name refuses the whole list: app is
        // kept although it was named beside ghost.
        int status;
    } cases[] = {
        {0, "/api/resource/app/unextend", "{}", 409},                         // in service on node1
        {1, "/api/resource/ghost/unextend", "{}", 404},
        {1, "/api/resource/app/unextend", R"({"hierarchy_roots":["fs"]})", 400},  // not a root
        {1, "/api/resource/app/unextend", R"({"hierarchy_roots":"app"})", 400},
        {0, "/api/resource-hierarchy/delete", R"({"roots":["app","ghost"]})", 404},
        {0, "/api/resource-hierarchy/delete", R"({"roots":"app"})", 400},
    };
    for (const auto& k : cases) {
        auto res = call(k.node, "POST", k.path, k.node == 0 ? t1 : t2, k.body);
        EXPECT_EQ(res.status, k.status) << k.path << " " << k.body;
        // A refusal is decided before any streaming starts. The reason therefore comes as an
        // ordinary JSON body, which the next line can parse.
        EXPECT_FALSE(res.stream) << k.path;
        EXPECT_TRUE(body(res).contains("message")) << k.path;
    }
    EXPECT_EQ(links(), before);
}

TEST_F(LifecycleTest, PlainTagRoutesTakeTagsWithSlashes) {
    auto t1 = admin(0);
    // The tag takes three segments here and ends at the word property, so nothing needs encoding.
    // The new value must also reach node2, where the same hierarchy is called dir/other.
    auto res = call(0, "PATCH", "/api/resource/dir/with/slashes/property/switchback", t1, R"({"switchback":"AUTOMATIC"})");
    ASSERT_EQ(res.status, 200) << res.body;
    EXPECT_EQ(body(call(1, "GET", "/api/resource/dir%3Aother", admin(1)))["switchback"], "AUTOMATIC");
    // The map may name a single server; node1's priority is simply left out.
    auto text = drain(call(0, "POST", "/api/resource/dir/with/slashes/reorder-priorities", t1,
                           R"({"priorities":{"node2":7}})"));
    EXPECT_NE(text.find("Qvapi-Status-Code: 0"), std::string::npos) << text;
    // This path fits the route just as the one above does. The 404 comes from looking up
    // dir/ghost, which does not exist.
    EXPECT_EQ(call(0, "PATCH", "/api/resource/dir/ghost/property/switchback", t1, R"({"switchback":"AUTOMATIC"})").status,
              404);
    // Found (this kit offers no choices for x), where a missing tag is 404.
    EXPECT_EQ(call(0, "GET", "/api/resource/dir/with/slashes/property/x/choices", t1).status, 400);
    EXPECT_EQ(call(0, "GET", "/api/resource/dir/ghost/property/x/choices", t1).status, 404);
}

}  // namespace
}  // namespace qvsim
