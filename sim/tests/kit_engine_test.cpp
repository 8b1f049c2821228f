// The kit template engine on its own: the template language, parameter answers, validate-all
// and the extend priorities, each against a small kit written for the test.
#include "fixture.hpp"
#include "kits/priorities.hpp"
#include "kits/templates.hpp"
#include "kits/values.hpp"
#include "model/scenario.hpp"
#include "simulator.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;
using namespace kits;

// `expand` turns a text into JSON using the values in `vars`. A text that is one placeholder
// yields the value with its type, so "{n}" gives the number 7, while "n={n}" mixes text in and
// gives the string "n=7". In "{stats.{type}.path}" the inner part becomes `restore` first, and the
// lookup of `stats.restore.path` then gives "/x". An unknown name gives an empty string, not an
// error.
TEST(KitValuesTest, Placeholders) {
    json vars = {{"restore", "/opt/app/bin/start"},
                 {"type", "restore"},
                 {"empty", ""},
                 {"stats", {{"restore", {{"path", "/x"}, {"size", 12}}}}},
                 {"list", {"a", "b"}},
                 {"n", 7}};
    struct Case {
        const char* text;
        json want;
    } cases[] = {
        {"plain text", "plain text"},
        {"{dir:restore}/stop", "/opt/app/bin/stop"},
        {"{base:restore}", "start"},
        {"{stats.{type}.path}", "/x"},                 // nested placeholders resolve inside out
        {"{stats.{type}}", {{"path", "/x"}, {"size", 12}}},  // a lone placeholder keeps its type
        {"{list}", {"a", "b"}},
        {"{n}", 7},
        {"n={n}", "n=7"},
        {"{missing}", ""},
        {"{empty|restore}", "/opt/app/bin/start"},      // first non-empty alternative
        {"{empty|'none'}", "none"},
        {"{{literal}}", "{literal}"},
        {"{list.1}", "b"},
    };
    for (const auto& k : cases) EXPECT_EQ(expand(k.text, vars), k.want) << k.text;
    // A value is inserted as it is, never read again as a placeholder.
    EXPECT_EQ(expand("[{v}]", {{"v", "{restore}"}}), "[{restore}]");
}

// `holds` takes a pointer so that a missing value, passed as `nullptr`, differs from an empty one.
// A bare string asks for equality, not a prefix: "/tmp" does not hold for "/tmp/start". A null
// condition holds for anything, even a missing value. `longer_than` is strict: "/tmp/start" has 10
// characters, so 9 holds and 10 does not.
TEST(KitValuesTest, Conditions) {
    json text = "/tmp/start";
    // Named variables, because the rows keep pointers to them and they must live as long as the
    // table.
    json noDevices = json::array(), devices = json::array({"/dev/sdb"});
    struct Case {
        json condition;
        const json* value;
        bool want;
    } cases[] = {
        {"/tmp/start", &text, true},
        {"/tmp", &text, false},
        {{{"pattern", "^/tmp/"}}, &text, true},
        {{{"not_pattern", "^/tmp/"}}, &text, false},
        {{{"empty", true}}, nullptr, true},
        {{{"empty", false}}, &text, true},
        {{{"empty", true}}, &noDevices, true},  // an empty list, not its written form "[]"
        {{{"empty", true}}, &devices, false},
        {{{"in", {"a", "/tmp/start"}}}, &text, true},
        {{{"not_in", {"a", "b"}}}, &text, true},
        {{{"longer_than", 9}}, &text, true},
        {{{"longer_than", 10}}, &text, false},
        {{{"exists", false}}, nullptr, true},
        {{{"not", {{"pattern", "start$"}}}}, &text, false},
        {json(nullptr), nullptr, true},
        {"x", nullptr, false},
    };
    for (const auto& k : cases) EXPECT_EQ(holds(k.condition, k.value), k.want) << k.condition.dump();
    // Texts too long to search never match a pattern, so a refusal by not_pattern still fires.
    json huge = std::string(100000, 'a');
    // The text is full of the letter asked for, so this is false only because of its length.
    EXPECT_FALSE(holds({{"pattern", "a"}}, &huge));
    EXPECT_TRUE(holds({{"not_pattern", "^a+$"}}, &huge));
    // One slash and 4095 letters make exactly 4096 bytes, the longest text that must still be
    // searched.
    json longest = "/" + std::string(4095, 'a');
    EXPECT_TRUE(holds({{"pattern", "^/[a-z]*$"}}, &longest)) << "searched up to 4096 bytes without harm";
}

// `evaluate` resolves a whole template record. Members stand as defaults, a case whose `when`
// holds lays its own members over them, an object with a `value` collapses to that value, and a
// null member disappears from the result.
TEST(KitValuesTest, CasesAndEvaluation) {
    json tmpl = {{"configured", "No"},
                 {"cases", {{{"when", {{"path", {{"empty", false}}}}}, {"configured", "Yes"}, {"path", "{path}"}}}},
                 {"kind", {{"value", "shell"}, {"cases", {{{"when", {{"path", {{"pattern", "\\.py$"}}}}}, {"value", "python"}}}}}},
                 {"dropped", nullptr}};
    // The path is empty, so neither case holds: `configured` stays "No", no `path` is added, and
    // `kind` falls back to "shell".
    EXPECT_EQ(evaluate(tmpl, {{"path", ""}}), (json{{"configured", "No"}, {"kind", "shell"}}));
    // Both cases hold now. The outer one changes `configured` and adds `path`; the inner one,
    // matching the ".py" ending, turns `kind` into "python".
    EXPECT_EQ(evaluate(tmpl, {{"path", "/a/check.py"}}),
              (json{{"configured", "Yes"}, {"path", "/a/check.py"}, {"kind", "python"}}));
    // Keys are expanded too, so effects can name the member they change.
    EXPECT_EQ(evaluate(json{{"stats.{t}", 1}}, {{"t", "remove"}}), (json{{"stats.remove", 1}}));
    // A literal keeps a record that holds "value" (and placeholders) as written.
    json speed = {{"value", 100}, {"unit", "{u}"}};
    EXPECT_EQ(evaluate(json{{"rate", {{"literal", speed}}}}, {{"u", "M"}}), (json{{"rate", speed}}));
    // The same record without `literal` is taken for a value record: it shrinks to 100 and the
    // unit is lost. Data that happens to have a `value` member must therefore be wrapped.
    EXPECT_EQ(evaluate(json{{"rate", speed}}, {{"u", "M"}}), (json{{"rate", 100}}));
}

// Mistakes in kit data must surface while the scenario loads and not when a request first reaches
// the bad rule. `add` reports them by throwing.
TEST(KitValuesTest, BrokenPatternsAreRefusedWhenTheDataIsRead) {
    KitCatalog catalog;
    EXPECT_THROW(catalog.add({{"application", "x"}, {"resource", "y"}, {"templates", {{"create", {{"parameters",
                 {{"p", {{"refuse", {{{"pattern", "(unclosed"}}}}}}}}}}}}}), std::invalid_argument);
    // Both `application` and `resource` are needed, since together they identify a kit.
    EXPECT_THROW(catalog.add({{"resource", "y"}}), std::invalid_argument);
    // The bare pair is enough; templates are optional. That this succeeds also shows that the kit
    // refused above under the same pair left nothing behind. It has to come before the next line,
    // which repeats it.
    catalog.add({{"application", "x"}, {"resource", "y"}});
    EXPECT_THROW(catalog.add({{"application", "x"}, {"resource", "y"}}), std::invalid_argument) << "given twice";
}

// A kit written for these tests: test/kit with a create and an extend template.
json testKit() {
    // The `path` rules depend on their order: length, then the leading slash, then the "/boom"
    // rule with its own status. `netmask` changes its default and choices together when the
    // address starts with "10.", and `mode` has a rule that applies only when another field,
    // `path`, is "/special". In the extend template `refusal_status` is 200, so a refusal there
    // cannot be told by the status.
    return json::parse(R"({
      "application": "test", "resource": "kit",
      "templates": {
        "create": { "parameters": {
          "netmask": {
            "default": "255.255.255.0", "choices": ["255.255.255.0", "255.255.0.0"],
            "cases": [
              { "when": { "ipaddr": { "pattern": "^10\\." } }, "default": "255.0.0.0", "choices": ["255.0.0.0"] },
              { "when": { "ipaddr": "bad" }, "status": 500, "message": "invalid IP address {ipaddr}" } ] },
          "device": { "choices_from": { "resources": { "type": "ip" } } },
          "peer": { "choices_from": "other_servers", "default": "first_choice" },
          "holder": { "choices_from": "equivalent_servers", "default": "first_choice" },
          "tag": { "default": "billing", "unique": true, "required": true, "unique_tag": true,
                   "refuse": [ { "not_pattern": "^[a-z-]+$", "message": "bad tag {value}" } ] },
          "path": { "required": true,
                    "refuse": [ { "longer_than": 8, "message": "too long" },
                                { "not_pattern": "^/", "message": "{parameter} must be absolute" },
                                { "pattern": "^/boom", "status": 503, "message": "checker down" } ],
                    "warn": [ { "pattern": "^/tmp", "message": "{value} is temporary" } ],
                    "information": { "node": "{node}", "echo": "{value}" } },
          "mode": { "refuse": [ { "when": { "path": "/special" }, "not_in": ["fast"], "message": "/special needs fast" } ] }
        } },
        "extend": { "refusal_status": 200, "parameters": {
          "tag": { "default": "{template_tag}", "unique": true },
          "info": { "default": "{template.info}" } } } } })");
}

// Calls the engine's functions directly on a loaded cluster, with no requests or login in between.
// `get` asks for one parameter's default or choices, `validate` posts a whole body; both fix the
// kit to test/kit and take the target node as an index, 0 being node1.
class KitEngineTest : public ::testing::Test {
protected:
    // The lambda runs once for each fixture object, and GoogleTest makes a new one per test, so no
    // test sees changes made by another.
    Cluster c = [] {
        auto s = test::smallScenario();
        // Replaces the whole list, so test/kit is the only kit with template data in this cluster.
        s["kit_templates"] = json::array({testKit()});
        return loadScenario(s);
    }();

    Answer get(const std::string& mode, const std::string& name, const std::string& selector, json query = json::object(),
               std::size_t node = 0) {
        return templateParameter(c, node, "test", "kit", mode, name, selector, std::move(query));
    }
    Answer validate(const std::string& mode, const json& body, std::size_t node = 0) {
        return templateValidateAll(c, node, "test", "kit", mode, body);
    }
};

// Where a row gives `{}` for the body, only the status is compared. An unknown parameter is
// refused with 400, an unknown selector with 404. "first_choice" takes the head of the choices:
// node1's other servers are node2 and node3, so `peer` defaults to node2. For the tag "ghost" no
// server qualifies, and the default is an empty string instead of an error.
TEST_F(KitEngineTest, DefaultsAndChoicesFollowTheQuery) {
    struct Case {
        const char* name;
        const char* selector;
        json query;
        int status;
        json body;
    } cases[] = {
        {"netmask", "default", {{"ipaddr", "192.168.1.5"}}, 200, {{"default", "255.255.255.0"}}},
        {"netmask", "choices", {{"ipaddr", "192.168.1.5"}}, 200, {{"choices", {"255.255.255.0", "255.255.0.0"}}}},
        {"netmask", "default", {{"ipaddr", "10.1.1.1"}}, 200, {{"default", "255.0.0.0"}}},
        {"netmask", "choices", {{"ipaddr", "10.1.1.1"}}, 200, {{"choices", {"255.0.0.0"}}}},
        {"netmask", "default", {{"ipaddr", "bad"}}, 500, {{"message", "invalid IP address bad"}}},
        {"device", "choices", {}, 200, {{"choices", {"ip"}}}},
        {"peer", "choices", {}, 200, {{"choices", {"node2", "node3"}}}},
        {"peer", "default", {}, 200, {{"default", "node2"}}},
        {"holder", "choices", {{"tag", "billing"}}, 200, {{"choices", {"node2"}}}},
        {"holder", "default", {{"tag", "ghost"}}, 200, {{"default", ""}}},
        {"tag", "default", {}, 200, {{"default", "billing-2"}}},  // "billing" is taken on node1
        {"path", "default", {}, 200, {{"default", ""}}},
        {"nothing", "default", {}, 400, {}},
        {"tag", "maybe", {}, 404, {}},
    };
    for (const auto& k : cases) {
        auto a = get("create", k.name, k.selector, k.query);
        EXPECT_EQ(a.status, k.status) << k.name << " " << k.selector << " " << k.query.dump();
        // A `{}` in the table becomes JSON null, which counts as empty, so those rows skip the
        // comparison.
        if (!k.body.empty()) EXPECT_EQ(a.body, k.body) << k.name << " " << k.query.dump();
    }
    // Index 2 is node3. Choices taken from resources follow the node asked: node1 listed just
    // "ip", and node3 adds "lonely".
    EXPECT_EQ(get("create", "device", "choices", {}, 2).body["choices"], json({"ip", "lonely"})) << "node3's";
    EXPECT_EQ(get("create", "tag", "default", {}, 2).body["default"], "billing") << "free on node3";
}

// Rules run only for the fields sent: `mode` alone passes although `tag` and `path` are required.
// For each parameter the first matching rule decides: "relative/long" has 13 characters and no
// leading slash, and gets "too long". "/special" has exactly 8 characters, which is not longer
// than 8, so it reaches the rule on `mode`.
TEST_F(KitEngineTest, ValidateAllAnswersPerParameter) {
    struct Case {
        const char* what;
        json body;
        int status;
        std::map<std::string, std::string> invalid;  // parameter -> message
    } cases[] = {
        {"all good", {{"tag", "fresh"}, {"path", "/opt/x"}}, 200, {}},
        {"required ones empty", {{"tag", ""}, {"path", ""}}, 400, {{"tag", "tag is required."}, {"path", "path is required."}}},
        {"only what is sent", {{"mode", "any"}}, 200, {}},
        {"rule with the parameter's name", {{"tag", "fresh"}, {"path", "rel"}}, 400, {{"path", "path must be absolute"}}},
        {"first rule wins", {{"tag", "fresh"}, {"path", "relative/long"}}, 400, {{"path", "too long"}}},
        {"tag in use", {{"tag", "billing"}, {"path", "/a"}}, 400, {{"tag", "Tag \"billing\" is already in use on node1."}}},
        {"bad tag", {{"tag", "Bad!"}, {"path", "/a"}}, 400, {{"tag", "bad tag Bad!"}}},
        {"rule on another field", {{"tag", "fresh"}, {"path", "/special"}, {"mode", "slow"}}, 400, {{"mode", "/special needs fast"}}},
        {"the other field allows it", {{"tag", "fresh"}, {"path", "/special"}, {"mode", "fast"}}, 200, {}},
    };
    for (const auto& k : cases) {
        auto a = validate("create", k.body);
        EXPECT_EQ(a.status, k.status) << k.what << ": " << a.body.dump();
        // One refused parameter is enough to make the whole answer invalid.
        EXPECT_EQ(a.body["is_valid"], k.invalid.empty() ? "valid" : "invalid") << k.what;
        // Goes through the parameters that were answered, so one that is wrongly refused is caught
        // even if the row does not list it.
        for (const auto& [name, entry] : a.body["parameters"].items()) {
            auto it = k.invalid.find(name);
            EXPECT_EQ(entry["is_valid"], it == k.invalid.end() ? "valid" : "invalid") << k.what << ": " << name;
            if (it != k.invalid.end()) {
                EXPECT_EQ(entry["message"], it->second) << k.what;
                // The overall message must contain each single message, so a client that shows
                // only the summary still tells the user every reason.
                EXPECT_NE(a.body["message"].get<std::string>().find(it->second), std::string::npos) << k.what;
            }
        }
        // The loop above cannot notice a parameter missing from the answer; this one checks that
        // each expected refusal is really there.
        for (const auto& [name, message] : k.invalid) EXPECT_TRUE(a.body["parameters"].contains(name)) << k.what << ": " << name;
    }
}

// Three outcomes besides plain refusal: a warning that leaves the value valid, information
// computed from the node and the value, and a rule whose own status replaces the whole answer.
TEST_F(KitEngineTest, WarningsInformationAndForcedStatuses) {
    auto warned = validate("create", {{"tag", "fresh"}, {"path", "/tmp/x"}});
    EXPECT_EQ(warned.status, 200);
    EXPECT_EQ(warned.body["is_valid"], "valid") << "a warning does not refuse";
    EXPECT_EQ(warned.body["parameters"]["path"]["warning"], "/tmp/x is temporary");
    // In the kit these are "{node}" and "{value}"; index 0 gives "node1".
    EXPECT_EQ(warned.body["parameters"]["path"]["information"], (json{{"node", "node1"}, {"echo", "/tmp/x"}}));
    EXPECT_EQ(warned.body["parameters"]["path"]["value"], "/tmp/x");
    // With no matching `warn` rule the key is left out altogether.
    EXPECT_FALSE(warned.body["parameters"]["tag"].contains("warning"));
    // The kit does not define this parameter, yet it is answered as valid. Its value must still be
    // held back.
    auto secret = validate("create", {{"db_user_password", "s3cret"}});
    EXPECT_EQ(secret.body["parameters"]["db_user_password"]["is_valid"], "valid");
    EXPECT_FALSE(secret.body["parameters"]["db_user_password"].contains("value")) << "a secret is not echoed";

    // "/boom" is short enough and absolute, so it passes the first two rules and reaches the
    // third, which carries status 503.
    auto forced = validate("create", {{"tag", "fresh"}, {"path", "/boom"}});
    EXPECT_EQ(forced.status, 503);
    // A forced status answers with the message alone: there is no `is_valid` and no list of
    // parameters, as if the check itself had broken down.
    EXPECT_EQ(forced.body, (json{{"message", "checker down"}}));
}

// In extend mode the query names an existing resource, and the kit reads it through
// "{template_tag}" and "{template.info}". The node index is the target, so a unique tag is looked
// up there and not on the template's server.
TEST_F(KitEngineTest, ExtendTemplatesSeeTheTemplateResource) {
    json from = {{"template_sys", "node1"}, {"template_tag", "billing"}};
    // node3 has no resource of that tag, so it can be kept as it is.
    EXPECT_EQ(get("extend", "tag", "default", from, 2).body["default"], "billing");
    EXPECT_EQ(get("extend", "tag", "default", from, 1).body["default"], "billing-2") << "node2 holds billing already";
    // The info of `fs` resolves to an empty string, so the default is empty and the request does
    // not fail.
    EXPECT_EQ(get("extend", "info", "default", {{"template_sys", "node1"}, {"template_tag", "fs"}}, 2).body["default"], "");
    // This kit refuses with 200; a template that does not exist is refused like any parameter.
    auto missing = validate("extend", {{"template_sys", "node1"}, {"template_tag", "ghost"}, {"tag", "x"}}, 2);
    // The status says 200 even though the answer is a refusal, so a caller has to read `is_valid`.
    EXPECT_EQ(missing.status, 200);
    EXPECT_EQ(missing.body["is_valid"], "invalid");
    // `template_tag` is not among the kit's extend parameters; the engine checks it by itself and
    // reports it in the same form.
    EXPECT_EQ(missing.body["parameters"]["template_tag"]["message"], "Resource \"ghost\" not found on node1.");
}

// A kit without template data and a mode the kit lacks both give 404, while an unknown parameter
// in a known mode gives 400.
TEST_F(KitEngineTest, KitsWithoutDataAndUnknownModes) {
    EXPECT_EQ(templateParameter(c, 0, "gen", "app", "create", "tag", "default", {}).status, 404);
    EXPECT_EQ(get("unextend", "tag", "default").status, 404);
}

// The test kit has no `pre-extend` template. The answers come from the priorities already used by
// the resource's hierarchy on the servers of the cluster.
TEST_F(KitEngineTest, PriorityChoicesComeFromTheModel) {
    // "lonely" exists on node3 only: nothing is used yet.
    json fresh = {{"template_sys", "node3"}, {"template_tag", "lonely"}};
    // A resource on a single server still has its template priority open, so a range is offered.
    EXPECT_EQ(get("pre-extend", "template_priority", "choices", fresh, 0).body["choices"],
              json({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The priority arrives as the text "10", as it does in a query, and still counts as taken by
    // the template, which moves the first target choice to 20.
    auto target = get("pre-extend", "target_priority", "choices",
                      {{"template_sys", "node3"}, {"template_tag", "lonely"}, {"template_priority", "10"}}, 0);
    EXPECT_EQ(target.body["choices"][0], 20) << "10 is the template's";
    // "r1" is on node1 (priority 1) and node2 (10), and shares its hierarchy with r2 and c.
    json extended = {{"template_sys", "node1"}, {"template_tag", "r1"}};
    // An extended hierarchy keeps the priority it has on the template server, so that is the one
    // choice.
    EXPECT_EQ(get("pre-extend", "template_priority", "choices", extended, 2).body["choices"], json({1}));
    // 1 and 10 are taken by node1 and node2, which makes 20 the next step of ten.
    EXPECT_EQ(get("pre-extend", "target_priority", "default", extended, 2).body["default"], 20);
    // An unknown template server is refused with 400 and does not yield an empty list.
    EXPECT_EQ(get("pre-extend", "target_priority", "choices", {{"template_sys", "node9"}}, 2).status, 400);
}

// Each row changes one thing in a request that is otherwise fine, so a refusal can only come from
// that change. Most rows extend `r1` from node1 to node3, index 2; the one with index 0 makes the
// template server its own target.
TEST_F(KitEngineTest, PreExtendValidation) {
    // Starts from a valid request and lays the changes over it. One priority is a number and the
    // other the text "30", so the valid row also shows that both forms are accepted. `update`
    // takes only objects, hence the check before it.
    auto body = [](json changes) {
        json b = {{"template_sys", "node1"}, {"template_tag", "r1"}, {"template_priority", 1}, {"target_priority", "30"}};
        if (changes.is_object()) b.update(changes);
        return b;
    };
    struct Case {
        const char* what;
        json body;
        std::size_t target;
        std::map<std::string, std::string> invalid;
    } cases[] = {
        {"fine", body(json::object()), 2, {}},
        {"unknown server", body({{"template_sys", "node9"}}), 2, {{"template_sys", "Server \"node9\" is not in the cluster."}}},
        {"template is the target", body(json::object()), 0, {{"template_sys", "The template server must differ from the target server node1."}}},
        {"unknown tag", body({{"template_tag", "ghost"}}), 2, {{"template_tag", "Resource \"ghost\" not found on node1."}}},
        {"out of range", body({{"target_priority", 1000}}), 2, {{"target_priority", "target_priority must be a whole number from 1 to 999."}}},
        {"not a number", body({{"target_priority", "ten"}}), 2, {{"target_priority", "target_priority must be a whole number from 1 to 999."}}},
        {"used by node2", body({{"target_priority", 10}}), 2, {{"target_priority", "Priority 10 is already in use by this hierarchy."}}},
        {"template already fixed", body({{"template_priority", 5}}), 2,
         {{"template_priority", "The hierarchy is already extended; its priority on node1 stays 1."}}},
    };
    for (const auto& k : cases) {
        // "any/kit" has no template data in this cluster, yet it gets full validation, because
        // `pre-extend` does not depend on the kit.
        auto a = templateValidateAll(c, k.target, "any", "kit", "pre-extend", k.body);
        EXPECT_EQ(a.status, k.invalid.empty() ? 200 : 400) << k.what << ": " << a.body.dump();
        // Only the listed parameters are looked at; what the others say in a refused answer is
        // left open.
        for (const auto& [name, message] : k.invalid) {
            EXPECT_EQ(a.body["parameters"][name]["is_valid"], "invalid") << k.what;
            EXPECT_EQ(a.body["parameters"][name]["message"], message) << k.what;
        }
    }
    // Uses `lonely`, which is not extended yet. With `r1` a template priority of 5 would already
    // be refused as fixed, and the clash between two equal priorities could not be tested on its
    // own.
    auto same = templateValidateAll(c, 0, "any", "kit", "pre-extend",
                                    {{"template_sys", "node3"}, {"template_tag", "lonely"}, {"template_priority", 5}, {"target_priority", 5}});
    EXPECT_EQ(same.body["parameters"]["target_priority"]["message"], "The target priority must differ from the template priority.");
}

// A create whose kit makes resources alongside: a device below the new resource and a file
// system above it; the trailer names them all, the root last.
TEST(KitCreateTest, DependentResourcesAreMadeAlongside) {
    // Builds a full simulator instead of calling the engine, because the created resources and the
    // streamed text are only seen through requests. All requests go to index 2, node3, where the
    // existing child `lonely` lives.
    auto scenario = test::smallScenario();
    auto kit = testKit();
    // The placeholders read the fields submitted with the create. "place": "parent" puts the file
    // system above the new resource; the device, with no place given, goes below it. An entry
    // whose tag comes out empty is skipped, which is what `unused_tag` is for.
    kit["create"] = json::parse(R"({
      "info": "{path}", "state": "ISP", "children": ["{existing}"],
      "with": [ { "tag": "{fs_tag}", "app": "gen", "type": "filesys", "info": "/mnt/{tag}", "place": "parent" },
                { "tag": "{dev_tag}", "type": "dev", "kit_state": "ISP" },
                { "tag": "{unused_tag}", "type": "never" } ] })");
    scenario["kit_templates"] = json::array({kit});
    scenario["kits"].push_back({{"application", "test"}, {"resource", "kit"}, {"kit_name", "Test"}});
    Simulator sim{scenario, {std::chrono::milliseconds(0), std::chrono::seconds(60)}};
    // Logs in anew for every call and copies the token into the request. The answer spells the
    // header "Authorization", but the request's headers are keyed in lower case.
    auto call = [&](const std::string& method, const std::string& path, const json& body) {
        Request auth;
        auth.method = "POST";
        auth.path = "/api/auth";
        auth.body = R"({"username":"admin","password":"pw-admin"})";
        Request r;
        r.method = method;
        parseTarget(path, r.path, r.query);
        for (const auto& [name, value] : sim.dispatch(2, auth).headers)
            if (name == "Authorization") r.headers["authorization"] = value;
        // Null stands for no body, as the reads below need, so it is sent as an empty string and
        // not as the text "null".
        r.body = body.is_null() ? "" : body.dump();
        return sim.dispatch(2, r);
    };
    // Holds a complete valid set of fields, so a test changes only what it is about. `unused_tag`
    // is empty on purpose.
    auto create = [&](json fields) {
        json t = {{"application", "test"}, {"resource", "kit"}, {"tag", "new"}, {"path", "/p"}, {"existing", "lonely"},
                  {"fs_tag", "fs-new"}, {"dev_tag", "dev-new"}, {"unused_tag", ""}};
        t.update(fields);
        return call("POST", "/api/resource", {{"action", "create"}, {"resource_template", t}});
    };
    // All tags are checked, not just that of the main resource: `lonely` already exists on node3.
    EXPECT_EQ(create({{"fs_tag", "lonely"}}).status, 400) << "a tag in use";
    // "dev-new" is free in the cluster but is also this request's device tag, so the two new
    // resources would clash with each other.
    EXPECT_EQ(create({{"fs_tag", "dev-new"}}).status, 400) << "a tag given twice";
    // Uses the same tags as the two refused creates, so it can succeed only if those made nothing.
    auto res = create(json::object());
    // Has to stop the test on failure, because the loop below reads through `stream`.
    ASSERT_TRUE(res.stream) << res.body;
    std::string text;
    while (auto line = res.stream->next()) text += *line;
    // The order runs from the bottom of the hierarchy to the top: device, new resource, file
    // system.
    EXPECT_NE(text.find("Qvapi-Resource-Created: dev-new, new, fs-new\n"), std::string::npos) << text;
    auto view = [&](const std::string& tag) { return json::parse(call("GET", "/api/resource/" + tag, nullptr).body); };
    // The children named in the kit come first, then the device made alongside.
    EXPECT_EQ(view("new")["dependencies"]["children"], json({"lonely", "dev-new"}));
    EXPECT_EQ(view("new")["dependencies"]["parents"], json({"fs-new"}));
    EXPECT_EQ(view("fs-new")["application"], "gen");
    // "{tag}" is the main resource's tag, "new", and not the file system's own "fs-new".
    EXPECT_EQ(view("fs-new")["info"], "/mnt/new");
    EXPECT_EQ(view("dev-new")["resource"], "dev");
    EXPECT_EQ(view("dev-new")["application"], "test") << "the kit's own application unless given";
    // The kit sets a state for the new resource and a kit state for the device but nothing for the
    // file system, which still has to end up in service like the others.
    for (const char* tag : {"dev-new", "new", "fs-new"}) EXPECT_EQ(view(tag)["state"], "ISP") << tag;
}

}  // namespace
}  // namespace qvsim
