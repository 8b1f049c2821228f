// The kit engine's calls through Simulator::dispatch on the demo cluster and its kit data:
// the kit list, the generic application's templates, create, pre-extend, extend and the kit
// actions described by data.
#include "demo_cluster.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;

// Shared request builders and readers for the tests below. Nodes are passed as zero-based indexes
// while the requests and answers use names, so index 0 is node1 and index 2 is node3. The create
// and extend helpers send validate_parameters as false; tests that want the validated path
// override it or build their own request.
class KitApiTest : public test::DemoClusterTest {
protected:
    // Parsing throws on text that is not JSON, so streamed answers go through drain() instead.
    static json body(const Response& r) { return json::parse(r.body); }

    // The trailer lines after the end marker.
    static std::vector<std::string> trailers(const std::string& text) {
        // A stream without the end marker gives an empty list, so a comparison with the expected
        // trailers fails instead of reading output lines as trailers.
        std::vector<std::string> out;
        auto marker = text.find("##END#QV#STREAM##\n");
        if (marker == std::string::npos) return out;
        // 18 is the length of the marker with its newline: 17 characters and the line break. It
        // has to change together with the marker text.
        std::size_t at = marker + 18;
        while (at < text.size()) {
            auto end = text.find('\n', at);
            out.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return out;
    }

    // Gives null for every status but 200, so a test can check with is_null() that a resource does
    // not exist on a node. The query asks for all kit properties because the tests read script
    // paths and the maintenance status from them.
    json resource(std::size_t node, const std::string& tag) {
        auto res = call(node, "GET", "/api/resource/" + tag + "?kit_properties=all");
        return res.status == 200 ? body(res) : json(nullptr);
    }

    // Builds a complete create request for app-shop. The given fields replace template members of
    // the same name and leave the others, so {{"tag", "a1"}} changes the tag and keeps both
    // scripts. Members outside resource_template can't be set this way; CreateOutcomes merges them
    // in afterwards.
    json createBody(json fields = json::object()) {
        json t = {{"application", "gen"}, {"resource", "app"}, {"restore", "/opt/shop/bin/start"},
                  {"remove", "/opt/shop/bin/stop"}, {"quickCheck", ""}, {"recover", ""}, {"app_info", "shop=1"},
                  {"restore_after_create", "Yes"}, {"switchback", "INTELLIGENT"}, {"tag", "app-shop"}};
        t.update(fields);
        return {{"action", "create"}, {"validate_parameters", false}, {"resource_template", t}};
    }

    // The request goes to the node that receives the copy, and template_sys names the node that is
    // copied from. Returns the drained text with its trailers, so success has to be read from
    // Qvapi-Status-Code in it.
    std::string extend(std::size_t target, const std::string& from, json templates, int templatePriority = 1,
                       int targetPriority = 10, const std::string& switchback = "INTELLIGENT") {
        json h = {{"template_sys", from}, {"switchback", switchback}, {"template_priority", templatePriority},
                  {"target_priority", targetPriority}, {"resource_templates", std::move(templates)}};
        return drain(call(target, "POST", "/api/resource-hierarchy",
                          {{"action", "extend"}, {"validate_parameters", false}, {"hierarchy_template", h}}));
    }
};

// Both the number of kits and the place of the generic application at the head of the list are
// fixed here, so adding a kit to the demo data or reordering it means changing this test.
TEST_F(KitApiTest, EveryNodeListsTheTwentySixKits) {
    for (std::size_t node = 0; node < 3; ++node) {
        auto types = body(call(node, "GET", "/api/qdb/typ"))["types"];
        ASSERT_EQ(types.size(), 26u) << node;
        EXPECT_EQ(types[0], (json{{"application", "gen"}, {"resource", "app"}, {"kit_name", "Generic Application"}}));
    }
}

// Uses a scenario file of its own instead of the demo cluster, so it builds the simulator and logs
// in by hand.
TEST(KitEdgesScenarioTest, ListsAnUnknownKitAndOneWithoutName) {
    Simulator sim{readScenarioFile(QV_SCENARIO_DIR "/kit-edges.json"), {}};
    Request auth;
    auth.method = "POST";
    auth.path = "/api/auth";
    auth.body = R"({"username":"admin","password":"admin"})";
    Request typ;
    typ.method = "GET";
    typ.path = "/api/qdb/typ";
    // The login answers with its token in the Authorization header. The next request carries that
    // value under the lower-case key, which is how the request's header map is filled here.
    for (const auto& [name, value] : sim.dispatch(0, auth).headers)
        if (name == "Authorization") typ.headers["authorization"] = value;
    auto types = json::parse(sim.dispatch(0, typ).body)["types"];
    ASSERT_EQ(types.size(), 4u);
    EXPECT_EQ(types[2]["kit_name"], "Postfix");
    // A kit without a name is listed with no kit_name member at all, rather than with an empty
    // one.
    EXPECT_FALSE(types[3].contains("kit_name")) << types[3];
}

TEST_F(KitApiTest, GenericApplicationCreateTemplate) {
    const std::string base = "/api/resource-template/gen/app/create/parameter/";
    // For create, the remove and quickCheck defaults are siblings of the restore script:
    // /opt/shop/bin/start gives /opt/shop/bin/remove. For extend, the defaults come from the
    // template resource, so node3 answers with the values that app-crm has on node1.
    struct Case {
        std::string target;
        int status;
        json answer;
    } cases[] = {
        {base + "remove/default?restore=/opt/shop/bin/start", 200, {{"default", "/opt/shop/bin/remove"}}},
        {base + "quickCheck/default?restore=/opt/shop/bin/start", 200, {{"default", "/opt/shop/bin/quickCheck"}}},
        {base + "recover/default?restore=/opt/norecover/bin/start", 500,
         {{"message", "Local recovery is not available for /opt/norecover/bin/start on node3."}}},
        {base + "tag/default", 200, {{"default", "genapp"}}},
        {"/api/resource-template/gen/app/extend/parameter/tag/default?template_sys=node1&template_tag=app-crm", 200,
         {{"default", "app-crm"}}},
        {"/api/resource-template/gen/app/extend/parameter/app_info/default?template_sys=node1&template_tag=app-crm", 200,
         {{"default", "instance=crm01 port=8443"}}},
    };
    for (const auto& k : cases) {
        auto res = call(2, "GET", k.target);  // node3, where an extend of app-crm would go
        EXPECT_EQ(res.status, k.status) << k.target << ": " << res.body;
        EXPECT_EQ(body(res), k.answer) << k.target;
    }
}

// Template query values arrive decoded once: the query's own delimiters, "%" and "+" sent
// percent-encoded stay part of the value; a bare "+" is a blank, as in a form-encoded query.
TEST_F(KitApiTest, EncodedTemplateQueryValuesArriveIntact) {
    // The extend tag's default is the template tag as the query gave it.
    const std::string base = "/api/resource-template/gen/app/extend/parameter/tag/default?template_sys=node1&template_tag=";
    // The second case shows a double decoding: "100%25%2Ba%2Bb" decodes once to "100%+a+b", and
    // another pass would turn its plus signs into blanks. The first case would be cut at "&" or
    // "#" if the query were decoded before it is split.
    struct Case {
        std::string value;
        std::string expected;
    } cases[] = {
        {"%2Fopt%2Fmy%20dir%26x%3D1%2Fa%23b", "/opt/my dir&x=1/a#b"},
        {"100%25%2Ba%2Bb", "100%+a+b"},
        {"plain+blank", "plain blank"},
        {"s3cr%26t%3D%23%25%2B%20x", "s3cr&t=#%+ x"},
    };
    for (const auto& k : cases) {
        auto res = call(2, "GET", base + k.value);
        ASSERT_EQ(res.status, 200) << k.value << ": " << res.body;
        EXPECT_EQ(body(res)["default"], k.expected) << k.value;
    }
}

TEST_F(KitApiTest, GenericApplicationValidation) {
    const std::string path = "/api/resource-template/gen/app/create/parameter/validate-all";
    // Only the first case names a server; in the others the node that gets the request stands in,
    // hence "on node1" in the messages. The last case breaks two rules at once, 1025 characters
    // and all of them semicolons, and expects the length message, so the length has to be checked
    // before the characters.
    struct Case {
        const char* what;
        json body;
        int status;
        const char* parameter;
        const char* message;  // of the parameter; "" when valid
    } cases[] = {
        {"required step", {{"server", "node1"}, {"restore", "/opt/a/start"}, {"remove", "/opt/a/stop"}}, 200, "restore", ""},
        {"empty remove", {{"restore", "/opt/a/start"}, {"remove", ""}}, 400, "remove", "The remove script is required."},
        {"relative path", {{"restore", "opt/a"}, {"remove", "/opt/a/stop"}}, 400, "restore",
         "The restore script path opt/a is not a valid absolute path."},
        {"lone slash", {{"restore", "/"}, {"remove", "/opt/a/stop"}}, 200, "restore", ""},
        {"script not there", {{"restore", "/nonexistent/start"}, {"remove", "/opt/a/stop"}}, 400, "restore",
         "The restore script /nonexistent/start does not exist on node1."},
        {"tag in use", {{"restore", "/a"}, {"remove", "/b"}, {"tag", "app-web"}}, 400, "tag",
         "Tag \"app-web\" is already in use on node1."},
        {"application info", {{"restore", "/a"}, {"remove", "/b"}, {"app_info", "a;b"}}, 400, "app_info",
         "The application information may hold only letters, digits, spaces and - _ . / ="},
        {"long application info", {{"restore", "/a"}, {"remove", "/b"}, {"app_info", std::string(1025, ';')}}, 400,
         "app_info", "The application information is longer than 1024 characters."},
    };
    // The HTTP status and is_valid have to agree: 200 goes with "valid" and 400 with "invalid".
    // The message is looked up under the parameter at fault, so a refusal for some other parameter
    // doesn't pass.
    for (const auto& k : cases) {
        auto res = call(0, "POST", path, k.body);
        EXPECT_EQ(res.status, k.status) << k.what << ": " << res.body;
        auto answer = body(res);
        EXPECT_EQ(answer["is_valid"], k.status == 200 ? "valid" : "invalid") << k.what;
        EXPECT_EQ(answer["parameters"][k.parameter]["message"], k.message) << k.what;
    }
    // A warning is advice and leaves the answer valid, here for a script below /tmp.
    auto warned = body(call(0, "POST", path, {{"restore", "/tmp/start"}, {"remove", "/b"}}));
    EXPECT_EQ(warned["is_valid"], "valid");
    EXPECT_NE(warned["parameters"]["restore"]["warning"].get<std::string>().find("/tmp"), std::string::npos);
    // A path under /opt/error makes the check itself fail, which is a 500 and distinct from the
    // 400 for a bad value. A body that is JSON but not an object is a 400 as well.
    EXPECT_EQ(call(0, "POST", path, {{"restore", "/opt/error/start"}, {"remove", "/b"}}).status, 500);
    EXPECT_EQ(call(0, "POST", path, json("not an object")).status, 400);
}

TEST_F(KitApiTest, CreateStreamsAndAddsTheResourceWithItsProperties) {
    auto text = drain(call(0, "POST", "/api/resource", createBody()));
    // rfind with position 0 can only match at the very start, so this is a "starts with" test.
    EXPECT_EQ(text.rfind("BEGIN create of \"app-shop\" on server node1\n", 0), 0u) << text;
    EXPECT_NE(text.find("node1: create \"app-shop\" (shop=1) done\n"), std::string::npos) << text;
    EXPECT_NE(text.find("node1: restore \"app-shop\""), std::string::npos) << text;
    // Compares the whole list, so the order of the trailers counts and an additional one fails the
    // test.
    EXPECT_EQ(trailers(text), (std::vector<std::string>{"Qvapi-Status-Code: 0", "Qvapi-Status-Message: Operation succeeded.",
                                                        "Qvapi-Resource-Created: app-shop"}));
    for (std::size_t node : {0u, 1u}) {
        auto r = resource(node, "app-shop");
        if (node == 1) {
            EXPECT_TRUE(r.is_null()) << "created on node1 only";
            continue;
        }
        EXPECT_EQ(r["state"], "ISP");
        EXPECT_EQ(r["application"], "gen");
        auto stats = r["kit_properties"]["action_script_stats"];
        EXPECT_EQ(stats["restore"]["path"], "/opt/shop/bin/start");
        EXPECT_EQ(stats["restore"]["configured"], "Yes");
        // An empty script path in the request is stored as a script that isn't configured, not as
        // an error.
        EXPECT_EQ(stats["quickCheck"]["configured"], "No");
        EXPECT_EQ(stats["quickCheck"]["path"], "");
    }
    // The tag is checked even though the request sets validate_parameters to false. The refusal
    // comes as a plain JSON answer, before any stream starts.
    auto again = call(0, "POST", "/api/resource", createBody());
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(body(again)["parameters"]["tag"]["is_valid"], "invalid");
}

TEST_F(KitApiTest, CreateOutcomes) {
    // The status is that of the HTTP answer, not of the operation. "fails on the node" expects 200
    // because the stream has begun by then; its failure shows in the trailer code 1 and in the
    // empty state, which means that no resource is left behind.
    struct Case {
        const char* what;
        json fields;
        json top;  // members of the request besides resource_template
        int status;
        std::string state;  // of the new resource, "" when none is made
        const char* user;
    } cases[] = {
        {"left out of service", {{"tag", "a1"}, {"restore_after_create", "No"}}, {}, 200, "OSU", "admin"},
        {"fails on the node", {{"tag", "a2"}, {"restore", "/opt/fail/start"}}, {}, 200, "", "admin"},
        {"validated and refused", {{"tag", "a3"}, {"restore", "relative"}}, {{"validate_parameters", true}}, 400, "", "admin"},
        {"validated and fine", {{"tag", "a4"}}, {{"validate_parameters", true}}, 200, "ISP", "admin"},
        {"no tag", {{"tag", ""}}, {}, 400, "", "admin"},
        {"a kit without create data", {{"resource", "hulftd"}, {"tag", "a5"}}, {}, 400, "", "admin"},
        {"an operator", {{"tag", "a6"}}, {}, 403, "", "operator"},
    };
    for (const auto& k : cases) {
        auto request = createBody(k.fields);
        // A case without further members has {} here, which is a null value and not an empty
        // object. Calling update with null would throw, hence the check.
        if (k.top.is_object()) request.update(k.top);
        auto res = call(0, "POST", "/api/resource", request, k.user);
        EXPECT_EQ(res.status, k.status) << k.what << ": " << res.body;
        auto text = drain(res);
        // Every case has to name a tag, even an empty one: the case is const, and reading an
        // absent key of a const json with [] is undefined behaviour.
        auto tag = k.fields["tag"].get<std::string>();
        if (k.status == 200) {
            bool made = !k.state.empty();
            // Qvapi-Resource-Created must appear exactly when a resource was made, so the failed
            // create is checked for its absence too.
            EXPECT_NE(text.find(made ? "Qvapi-Status-Code: 0" : "Qvapi-Status-Code: 1"), std::string::npos) << k.what << text;
            EXPECT_EQ(text.find("Qvapi-Resource-Created:") != std::string::npos, made) << k.what << text;
        }
        // Looked up for the refused cases as well, so a 400 or 403 that still added the resource
        // would be caught.
        auto r = resource(0, tag);
        EXPECT_EQ(r.is_null() ? "" : r["state"].get<std::string>(), k.state) << k.what;
    }
    // An unknown action and a create without its template are both refused with 400.
    EXPECT_EQ(call(0, "POST", "/api/resource", {{"action", "grow"}}).status, 400);
    EXPECT_EQ(call(0, "POST", "/api/resource", {{"action", "create"}}).status, 400);
}

TEST_F(KitApiTest, ACreatedResourceIsNoEquivalentOfAnotherServersResourceWithTheSameTag) {
    // app-reports exists on node3 and node1; a new one on node2 is a hierarchy of its own.
    auto text = drain(call(1, "POST", "/api/resource", createBody({{"tag", "app-reports"}})));
    EXPECT_NE(text.find("Qvapi-Resource-Created: app-reports"), std::string::npos) << text;
    // An equal tag alone doesn't link resources. The new one starts without equivalencies, and the
    // list that node3 holds must not grow by node2.
    EXPECT_EQ(resource(1, "app-reports")["equivalencies"], json::array());
    EXPECT_EQ(resource(2, "app-reports")["equivalencies"].size(), 1u) << "node3 still sees node1 only";
}

TEST_F(KitApiTest, CreateThenPreExtendThenExtendToAnotherServer) {
    drain(call(0, "POST", "/api/resource", createBody()));
    // Sent to node2, the future target, while template_sys names the source. The same request is
    // used again at the end, when its answer has to differ.
    json pre = {{"action", "pre-extend"}, {"validate_parameters", false},
                {"resource_template", {{"template_sys", "node1"}, {"template_tag", "app-shop"},
                                       {"template_priority", 1}, {"target_priority", 10}}}};
    auto checked = drain(call(1, "POST", "/api/resource", pre));
    EXPECT_EQ(trailers(checked).back(), "Qvapi-Resources-To-Extend: app-shop") << checked;
    EXPECT_TRUE(resource(1, "app-shop").is_null()) << "a pre-extend changes nothing";

    // Asks for AUTOMATIC although app-shop was created with INTELLIGENT, so the checks below can
    // tell that the extend's switchback reached both the new copy and the source.
    auto text = extend(1, "node1", {{{"template_tag", "app-shop"}, {"tag", "app-shop"}}}, 1, 10, "AUTOMATIC");
    EXPECT_NE(text.find("node2: extend \"app-shop\" (shop=1) from node1 done"), std::string::npos) << text;
    EXPECT_EQ(trailers(text)[0], "Qvapi-Status-Code: 0") << text;
    auto target = resource(1, "app-shop");
    ASSERT_FALSE(target.is_null());
    // The copy arrives out of service; extending doesn't bring it up on the target.
    EXPECT_EQ(target["state"], "OSU");
    EXPECT_EQ(target["switchback"], "AUTOMATIC");
    EXPECT_EQ(target["kit_properties"]["action_script_stats"]["restore"]["path"], "/opt/shop/bin/start");
    auto source = resource(0, "app-shop");
    EXPECT_EQ(source["switchback"], "AUTOMATIC") << "one switchback for the hierarchy";
    ASSERT_EQ(source["equivalencies"].size(), 1u);
    // The extend also updates the source: node1 now lists node2 with priority 10, the
    // target_priority of the request.
    EXPECT_EQ(source["equivalencies"][0]["remote_sys"], "node2");
    EXPECT_EQ(source["equivalencies"][0]["remote_priority"], 10);
    // Extended once, a second pre-extend to the same server fails.
    auto twice = drain(call(1, "POST", "/api/resource", pre));
    EXPECT_NE(twice.find("Qvapi-Status-Code: 1"), std::string::npos) << twice;
    EXPECT_EQ(twice.find("Qvapi-Resources-To-Extend"), std::string::npos);
}

TEST_F(KitApiTest, ExtendCopiesAHierarchyWithItsDependenciesChildrenFirst) {
    // app-reports and app-batch share fs-shared on node3 and node1; node2 has none of them.
    json pre = {{"action", "pre-extend"},
                {"resource_template", {{"template_sys", "node3"}, {"template_tag", "app-reports"},
                                       {"template_priority", "1"}, {"target_priority", "30"}}}};
    // This request sends its priorities as the strings "1" and "30" where the other tests send
    // numbers; both forms have to be accepted.
    auto checked = drain(call(1, "POST", "/api/resource", pre));
    // app-batch is neither above nor below app-reports. It is listed because both depend on
    // fs-shared, so the hierarchy takes in everything connected through a shared child.
    EXPECT_EQ(trailers(checked).back(), "Qvapi-Resources-To-Extend: fs-shared app-reports app-batch") << checked;

    // The templates deliberately put app-reports before its child, so the order found below can't
    // simply be that of the request. The two without a tag keep their template's tag, while
    // fs-shared becomes fs-shared-b.
    auto text = extend(1, "node3",
                       {{{"template_tag", "app-reports"}}, {{"template_tag", "fs-shared"}, {"tag", "fs-shared-b"}},
                        {{"template_tag", "app-batch"}}},
                       1, 30);
    EXPECT_LT(text.find("extend \"fs-shared-b\""), text.find("extend \"app-reports\"")) << "children first: " << text;
    auto fs = resource(1, "fs-shared-b");
    ASSERT_FALSE(fs.is_null()) << text;
    // The dependencies on node2 have to follow the new name: both parents hang on fs-shared-b, not
    // on the fs-shared of the template.
    EXPECT_EQ(fs["dependencies"]["parents"], json({"app-reports", "app-batch"}));
    EXPECT_EQ(resource(1, "app-batch")["dependencies"]["children"], json({"fs-shared-b"}));
    // The copy was taken from node3, yet node1 holds the same hierarchy and must learn of node2
    // too, under the changed tag. The loop searches the list since node1 has more than one
    // equivalency to look through.
    auto fromNode1 = resource(0, "fs-shared");
    bool seesNode2 = false;
    for (const auto& e : fromNode1["equivalencies"]) seesNode2 = seesNode2 || (e["remote_sys"] == "node2" && e["remote_tag"] == "fs-shared-b");
    EXPECT_TRUE(seesNode2) << fromNode1.dump();
}

TEST_F(KitApiTest, ExtendRefusals) {
    // Returns the response undrained, because a refusal is a JSON answer that names the parameter
    // at fault.
    auto refused = [&](std::size_t target, const std::string& from, json templates, int tp, int gp) {
        json h = {{"template_sys", from}, {"template_priority", tp}, {"target_priority", gp}, {"resource_templates", templates}};
        return call(target, "POST", "/api/resource-hierarchy", {{"action", "extend"}, {"hierarchy_template", h}});
    };
    // The requests are sent while this table is being built, so all of them have run before the
    // first check. "priority used" and "tag taken" differ from an acceptable extend in one value
    // each: priority 10 is already held in app-crm's hierarchy, and app-web is a tag that node3
    // already has.
    struct Case {
        const char* what;
        Response res;
        const char* parameter;
    } cases[] = {
        {"already there", refused(1, "node1", {{{"template_tag", "app-web"}}}, 1, 30), "resource_templates"},
        {"priority used", refused(2, "node1", {{{"template_tag", "app-crm"}}}, 1, 10), "target_priority"},
        {"tag taken", refused(2, "node1", {{{"template_tag", "app-crm"}, {"tag", "app-web"}}}, 1, 20), "tag"},
        {"not in the hierarchy", refused(2, "node1", {{{"template_tag", "app-crm"}}, {{"template_tag", "fs-web"}}}, 1, 20),
         "resource_templates"},
        {"no templates", refused(2, "node1", json::array(), 1, 20), "resource_templates"},
        {"unknown template server", refused(2, "node7", {{{"template_tag", "app-crm"}}}, 1, 20), "template_sys"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.res.status, 400) << k.what << ": " << k.res.body;
        // Guarded because an extend accepted by mistake would answer with a stream, and parsing
        // that as JSON would throw and end the test before the remaining cases.
        if (k.res.status == 400) EXPECT_EQ(body(k.res)["parameters"][k.parameter]["is_valid"], "invalid") << k.what << k.res.body;
    }
    EXPECT_EQ(call(2, "POST", "/api/resource-hierarchy", {{"action", "shrink"}}).status, 400);
}

TEST_F(KitApiTest, PreExtendFailuresEndTheStreamWithoutTags) {
    auto pre = [&](std::size_t target, const std::string& from, const std::string& tag) {
        return drain(call(target, "POST", "/api/resource",
                          {{"action", "pre-extend"},
                           {"resource_template", {{"template_sys", from}, {"template_tag", tag},
                                                  {"template_priority", 1}, {"target_priority", 40}}}}));
    };
    // With node1 down, node3 can't read the template. The failure comes in the stream, not as an
    // HTTP error.
    sim.setDown(0, true);
    auto down = pre(2, "node1", "app-crm");
    EXPECT_NE(down.find("not alive"), std::string::npos) << down;
    // Node1 has to be up again before the next requests, or they would fail for the same reason
    // and prove nothing about an unknown tag or about extending app-crm to the node it is on.
    sim.setDown(0, false);
    for (const auto& text : {down, pre(2, "node1", "ghost"), pre(0, "node1", "app-crm")}) {
        EXPECT_NE(text.find("Qvapi-Status-Code: 1"), std::string::npos) << text;
        EXPECT_EQ(text.find("Qvapi-Resources-To-Extend"), std::string::npos) << text;
    }
    // The same request that failed while node1 was down succeeds now, so the outage was its only
    // obstacle.
    EXPECT_EQ(trailers(pre(2, "node1", "app-crm")).back(), "Qvapi-Resources-To-Extend: app-crm");
}

TEST_F(KitApiTest, ScriptUpdateAction) {
    const std::string action = "/api/resource/app-crm/action/update-action-script";
    // The default is the path in use for the given script type, and an empty string when that type
    // has no script, as for recover.
    EXPECT_EQ(body(call(0, "GET", action + "/parameter/new_script_path/default?script_type=quickCheck"))["default"],
              "/opt/crm/bin/check.py");
    EXPECT_EQ(body(call(0, "GET", action + "/parameter/new_script_path/default?script_type=recover"))["default"], "");

    // Validation only reports: the information sets the script in place beside the proposed one,
    // and app-crm still has its old path afterwards.
    auto checked = body(call(0, "POST", action + "/parameter/validate-all",
                             {{"server", "node1"}, {"tag", "app-crm"}, {"script_type", "restore"},
                              {"new_script_path", "/opt/crm/bin/start2.py"}, {"update_cluster", "Yes"}}));
    EXPECT_EQ(checked["is_valid"], "valid");
    auto info = checked["parameters"]["new_script_path"]["information"];
    EXPECT_EQ(info["old"]["path"], "/opt/crm/bin/start");
    EXPECT_EQ(info["new"]["file_type"], "Python script, ASCII text executable");
    EXPECT_EQ(checked["parameters"]["new_script_path"]["value"], "/opt/crm/bin/start2.py");

    // An empty path means removing the script. The restore script can't be removed, while
    // quickCheck can, with a warning and with "configured" shown as "No".
    auto removeRestore = call(0, "POST", action + "/parameter/validate-all",
                              {{"script_type", "restore"}, {"new_script_path", ""}, {"update_cluster", "Yes"}});
    EXPECT_EQ(removeRestore.status, 400);
    auto removeCheck = body(call(0, "POST", action + "/parameter/validate-all",
                                 {{"script_type", "quickCheck"}, {"new_script_path", ""}, {"update_cluster", "No"}}));
    EXPECT_EQ(removeCheck["is_valid"], "valid");
    EXPECT_TRUE(removeCheck["parameters"]["new_script_path"].contains("warning"));
    EXPECT_EQ(removeCheck["parameters"]["new_script_path"]["information"]["new"]["configured"], "No");

    EXPECT_EQ(call(0, "POST", action, {{"script_type", "restore"}, {"new_script_path", "/x"}, {"update_cluster", "Yes"}},
                   "operator").status, 403);
    // update_cluster "Yes" carries the change from node1 to node2, which the loop checks on both.
    auto all = drain(call(0, "POST", action, {{"script_type", "restore"}, {"new_script_path", "/opt/crm/bin/start2"},
                                              {"update_cluster", "Yes"}}));
    EXPECT_NE(all.find("Qvapi-Status-Code: 0"), std::string::npos) << all;
    for (std::size_t node : {0u, 1u})
        EXPECT_EQ(resource(node, "app-crm")["kit_properties"]["action_script_stats"]["restore"]["path"],
                  "/opt/crm/bin/start2") << node;
    // With "No" only node1 loses its quickCheck script. Node2 keeps its own, so script settings
    // may differ between the servers of one resource.
    auto one = drain(call(0, "POST", action, {{"script_type", "quickCheck"}, {"new_script_path", ""}, {"update_cluster", "No"}}));
    EXPECT_NE(one.find("node1: quickCheck script of \"app-crm\" removed"), std::string::npos) << one;
    EXPECT_EQ(resource(0, "app-crm")["kit_properties"]["action_script_stats"]["quickCheck"]["configured"], "No");
    EXPECT_EQ(resource(1, "app-crm")["kit_properties"]["action_script_stats"]["quickCheck"]["configured"], "Yes");
    // "start" is not a script type. The answer must blame script_type and not the path.
    auto bad = call(0, "POST", action, {{"script_type", "start"}, {"new_script_path", "/x"}});
    EXPECT_EQ(bad.status, 400);
    EXPECT_EQ(body(bad)["parameters"]["script_type"]["is_valid"], "invalid");
}

TEST_F(KitApiTest, MaintenanceModeActionFlipsTheStatusPerServer) {
    const std::string action = "/api/resource/sap-PRD-ASCS10/action/set-maintenance-mode-state";
    auto status = [&](std::size_t node) {
        return resource(node, "sap-PRD-ASCS10")["kit_properties"]["maintenance_mode_status"]["status"];
    };
    // The request goes to node1 alone; cluster "Yes" makes it reach node2. The newlines around the
    // expected text make sure that node2's message is a line of its own.
    auto on = drain(call(0, "POST", action, {{"action", "Enable"}, {"cluster", "Yes"}}));
    EXPECT_NE(on.find("\nMaintenance mode enabled for \"sap-PRD-ASCS10\" on node2\n"), std::string::npos) << on;
    EXPECT_EQ(status(0), "Enabled");
    EXPECT_EQ(status(1), "Enabled");
    // Depends on the step before: both servers have to be enabled first, so that node2 staying
    // enabled shows that "No" stops at the local server.
    drain(call(0, "POST", action, {{"action", "Disable"}, {"cluster", "No"}}));
    EXPECT_EQ(status(0), "Not enabled");
    EXPECT_EQ(status(1), "Enabled") << "only the local server";
    EXPECT_EQ(call(0, "POST", action, {{"action", "Pause"}}).status, 400);
    // Mirrors keep their actions written in code.
    auto pause = drain(call(0, "POST", "/api/resource/datarep-web/action/pause-mirror", {{"target_list", {"node2"}}}));
    EXPECT_NE(pause.find("Qvapi-Status-Code: 0"), std::string::npos) << pause;
    EXPECT_EQ(call(0, "POST", "/api/resource/app-web/action/update-action-script", json::object()).status, 400)
        << "app-web's kit describes the action; it refuses the empty body";
}

TEST_F(KitApiTest, PropertyChoicesAndUnknowns) {
    // The two statuses separate different mistakes: app-crm exists but offers no listener choices,
    // which is 400, while an unknown resource or an unknown action is 404.
    EXPECT_EQ(call(0, "GET", "/api/resource/app-crm/property/listener/choices").status, 400);
    EXPECT_EQ(call(0, "GET", "/api/resource/ghost/property/listener/choices").status, 404);
    EXPECT_EQ(call(0, "GET", "/api/resource/ghost/action/x/parameter/y/default").status, 404);
    EXPECT_EQ(call(0, "GET", "/api/resource/app-web/action/fly/parameter/y/default").status, 404);
    // Asked on node1, the choices are the other two nodes, the possible targets of the mirror.
    EXPECT_EQ(body(call(0, "GET", "/api/resource/datarep-web/action/pause-mirror/parameter/target_list/choices"))["choices"],
              json({"node2", "node3"}));
}

TEST(RequestLogTest, PasswordsInBodiesAreMasked) {
    // A member is masked by its name at any depth, inside arrays too, and db_user_password shows
    // that the name needn't be exactly "password". The third case guards against parsing and
    // dumping every body: the JSON library sorts keys by default, so the text would come back as
    // {"a":2,"b":1}.
    struct Case {
        std::string body, kept;
    } cases[] = {
        {R"({"resource_template":{"db_user_password":"s3cret","tag":"db"}})",
         R"({"resource_template":{"db_user_password":"********","tag":"db"}})"},
        {R"({"list":[{"password":"x"}]})", R"({"list":[{"password":"********"}]})"},
        {R"({"b":1, "a":2})", R"({"b":1, "a":2})"},  // kept as sent, spacing and order included
        {"password=plain", "password=plain"},          // not JSON: nothing to find a member in
    };
    for (const auto& k : cases) EXPECT_EQ(withoutSecrets(k.body), k.kept) << k.body;
}

TEST_F(KitApiTest, QuestionsLeaveTheModelAndItsKeptAnswersAsTheyAre) {
    // Taken once and compared after each request, so the message names the first target that
    // changed the model. The statuses aren't checked, since only the absence of a change matters
    // here.
    const std::uint64_t before = sim.modelVersion();
    for (const char* target : {
             "/api/resource-template/gen/app/create/parameter/tag/default",
             "/api/resource-template/gen/app/extend/parameter/tag/default?template_sys=node1&template_tag=app-crm",
             "/api/resource/app-crm/action/update-action-script/parameter/script/default",
             "/api/resource/lsnr-LISTENER_PROD/property/listener/choices",
             "/api/commpath/available-ip",
             "/api/qdb/status?extra=kit_state",
         }) {
        call(0, "GET", target);
        EXPECT_EQ(sim.modelVersion(), before) << target;
    }
    // Validation is a POST but still only a question, so it must not raise the version either.
    call(0, "POST", "/api/resource-template/gen/app/create/parameter/validate-all", {{"tag", "x"}});
    EXPECT_EQ(sim.modelVersion(), before) << "validate-all";
}

}  // namespace
}  // namespace qvsim
