// The SAP and SAP HANA kits on the demo cluster: their templates and create, the SAP instance's
// migration, and the HANA replication states through takeover, stop and force in service.
#include "api/common.hpp"
#include "model/scenario.hpp"
#include "simulator.hpp"

#include "demo_cluster.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;

// Starts in service on node1, with node2 as SecondaryActive and node3 as SecondarySyncing. The
// takeover tests depend on this difference between the two secondaries.
constexpr const char* kHana = "SAPHANA-HDB_HDB00";
// Exists on node1, where it runs, and on node2; node3 has no such resource.
constexpr const char* kSap = "sap-PRD-ASCS10";

// The tests act through the API with call, and check results either through it or directly in the
// model with sim.cluster(). Nodes are counted from zero, so node 0 is node1.
class SapHanaTest : public test::DemoClusterTest {
protected:
    // The status is not checked here. A body that isn't JSON makes parse throw, which fails the
    // test.
    json get(std::size_t node, const std::string& target) { return json::parse(call(node, "GET", target).body); }

    // The query asks for all kit properties, which the tests then read from kit_properties.
    json resource(std::size_t node, const std::string& tag) { return get(node, "/api/resource/" + tag + "?kit_properties=all"); }

    // "state/kit_state" of a resource on each of the three nodes.
    std::vector<std::string> states(const std::string& tag) {
        std::vector<std::string> out;
        for (std::size_t node = 0; node < 3; ++node) {
            // A node without the resource gives "none", and one whose resource has no kit state
            // gives "-" after the slash. Comparing all three at once also catches a change on a
            // node that should have stayed as it was.
            auto r = sim.cluster().nodes[node].find(tag);
            out.push_back(r ? r->state + "/" + r->kitState.value_or("-") : "none");
        }
        return out;
    }

    // Returns the drained text of the answer, where the outcome is a "Qvapi-Status-Code" line.
    // Tests that expect a refusal use call instead, as they need the HTTP status.
    std::string action(std::size_t node, const std::string& tag, const std::string& name, const json& body = json::object()) {
        return drain(call(node, "POST", "/api/resource/" + tag + "/action/" + name, body));
    }
};

using States = std::vector<std::string>;

TEST_F(SapHanaTest, SapCreateTemplateFollowsTheChosenSystem) {
    const std::string base = "/api/resource-template/appsuite/sap/create/parameter/";
    EXPECT_EQ(get(0, base + "sid/choices")["choices"], (json{"PRD", "QAS"}));
    // The instances depend on the chosen sid; without one, in the next check, the list is empty
    // and not an error.
    EXPECT_EQ(get(0, base + "instance/choices?sid=QAS")["choices"], (json{"SCS40", "DVEBMGS41"}));
    EXPECT_EQ(get(0, base + "instance/choices")["choices"], json::array());
    // The default is put together from both parameters: PRD and ERS20 give SAP-PRD_ERS20.
    EXPECT_EQ(get(0, base + "tag/default?sid=PRD&instance=ERS20")["default"], "SAP-PRD_ERS20");
    // The node's IP address resources only.
    auto ips = get(0, base + "ip_resources/choices")["choices"];
    EXPECT_NE(std::find(ips.begin(), ips.end(), "ip-10.1.2.55"), ips.end()) << ips;
    // The check above shows that a known address is offered, and this loop that nothing but "ip-"
    // tags is.
    for (const auto& ip : ips) EXPECT_EQ(ip.get<std::string>().rfind("ip-", 0), 0u) << ip;
    auto refused = call(0, "POST", base + "validate-all", {{"sid", "XYZ"}, {"instance", "ASCS10"}, {"ip_resources", json::array()}});
    EXPECT_EQ(refused.status, 400);
    // The refusal names the parameter at fault, so a form can mark that field.
    EXPECT_EQ(json::parse(refused.body)["parameters"]["sid"]["is_valid"], "invalid");
}

TEST_F(SapHanaTest, SapCreateDependsOnEveryChosenResourceAndKnowsItsType) {
    // Each chosen resource goes into a list of its own kind. sap_resources is empty but present,
    // since the create needs all three lists.
    json fields = {{"application", "appsuite"}, {"resource", "sap"}, {"sid", "PRD"}, {"instance", "ERS20"},
                   {"tag", "SAP-PRD_ERS20"}, {"switchback", "INTELLIGENT"}, {"ip_resources", {"ip-10.1.2.55"}},
                   {"fs_resources", {"fs-mysql"}}, {"sap_resources", json::array()}, {"protection_level", "BASIC"}};
    auto out = drain(call(0, "POST", "/api/resource", {{"action", "create"}, {"validate_parameters", true}, {"resource_template", fields}}));
    ASSERT_NE(out.find("Qvapi-Status-Code: 0"), std::string::npos) << out;
    const auto* r = sim.cluster().nodes[0].find("SAP-PRD_ERS20");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->state, "ISP");
    // The children keep the order of the lists, first the IP address and then the file system.
    EXPECT_EQ(r->children, (std::vector<std::string>{"ip-10.1.2.55", "fs-mysql"}));
    EXPECT_EQ(r->kitProperties["sap_resource_type"], 5);
    // protection_level is the value that was sent. recovery_level, checked next, was not sent, so
    // FULL is its default.
    EXPECT_EQ(r->kitProperties["protection_level"], "BASIC");
    EXPECT_EQ(r->kitProperties["recovery_level"], "FULL");
    EXPECT_EQ(r->kitProperties["maintenance_mode_status"]["status"], "Not enabled");
}

TEST_F(SapHanaTest, MigrateSwitchesTheInstanceOverToTheChosenServer) {
    const std::string param = std::string("/api/resource/") + kSap + "/action/migrate/parameter/sys/";
    // Only node2 is offered: node1 already runs the instance and node3 doesn't have it. With a
    // single choice, that one is also the default.
    EXPECT_EQ(get(0, param + "choices")["choices"], (json{"node2"}));
    EXPECT_EQ(get(0, param + "default")["default"], "node2");

    auto out = action(0, kSap, "migrate", {{"sys", "node2"}});
    EXPECT_NE(out.find("migrating the SAP instance"), std::string::npos) << out;
    EXPECT_NE(out.find("Qvapi-Status-Code: 0"), std::string::npos) << out;
    // The two servers swap their states, and node3 still has no resource.
    EXPECT_EQ(states(kSap), (States{"OSU/OSU", "ISP/ISP", "none"}));
}

TEST_F(SapHanaTest, SapCreateFailsWithoutAResourceList) {
    // The node reads all three lists; an empty one is fine, a missing one is not.
    const json base = {{"application", "appsuite"}, {"resource", "sap"}, {"sid", "PRD"}, {"instance", "ERS20"},
                       {"tag", "SAP-PRD_ERS20"}, {"switchback", "INTELLIGENT"}, {"ip_resources", json::array()},
                       {"fs_resources", json::array()}, {"sap_resources", json::array()}};
    // Leaves out one list at a time. Parameter checks are off, so the error has to come from the
    // create itself, as status 1 in its output.
    for (const char* missing : {"ip_resources", "fs_resources", "sap_resources"}) {
        json fields = base;
        fields.erase(missing);
        auto out = drain(call(0, "POST", "/api/resource", {{"action", "create"}, {"validate_parameters", false}, {"resource_template", fields}}));
        EXPECT_NE(out.find("Qvapi-Status-Code: 1"), std::string::npos) << missing << out;
        EXPECT_NE(out.find(std::string("the list ") + missing + " is missing"), std::string::npos) << out;
        // A failed create must leave nothing behind. That also lets the next round, and the
        // successful create below, use the same tag.
        EXPECT_FALSE(sim.cluster().nodes[0].find("SAP-PRD_ERS20")) << missing;
    }
    auto out = drain(call(0, "POST", "/api/resource", {{"action", "create"}, {"validate_parameters", false}, {"resource_template", base}}));
    EXPECT_NE(out.find("Qvapi-Status-Code: 0"), std::string::npos) << out;
    const auto* r = sim.cluster().nodes[0].find("SAP-PRD_ERS20");
    ASSERT_TRUE(r);
    // With three empty lists the resource is made without children.
    EXPECT_TRUE(r->children.empty());
}

TEST_F(SapHanaTest, MigrateMovesTheInstanceStatusWithTheInstance) {
    // Kept from before the move, to compare with what node2 reports afterwards. The check that it
    // isn't empty matters, because two empty lists would be equal too.
    auto processes = resource(0, kSap)["kit_properties"]["instance_status"]["processes"];
    ASSERT_FALSE(processes.empty());
    auto out = action(0, kSap, "migrate", {{"sys", "node2"}});
    ASSERT_NE(out.find("Qvapi-Status-Code: 0"), std::string::npos) << out;
    auto there = resource(1, kSap)["kit_properties"]["instance_status"];
    // The server that runs the instance has no warning, and the other one has a warning with its
    // own name in it.
    EXPECT_FALSE(there.contains("warning")) << there;
    EXPECT_EQ(there["processes"], processes);
    EXPECT_EQ(resource(0, kSap)["kit_properties"]["instance_status"]["warning"], "The instance is not running on node1.");

    // And back: node1 reports its processes again, node2 the warning.
    out = action(1, kSap, "migrate", {{"sys", "node1"}});
    ASSERT_NE(out.find("Qvapi-Status-Code: 0"), std::string::npos) << out;
    EXPECT_FALSE(resource(0, kSap)["kit_properties"]["instance_status"].contains("warning"));
    EXPECT_EQ(resource(1, kSap)["kit_properties"]["instance_status"]["warning"], "The instance is not running on node2.");
    EXPECT_EQ(states(kSap), (States{"ISP/ISP", "OSU/OSU", "none"}));
}

TEST_F(SapHanaTest, MigrateRefusals) {
    struct Case { json body; int status; };
    for (const auto& [body, status] : std::vector<Case>{
             {json::object(), 400},                 // no target
             {{{"sys", "node3"}}, 400},             // a server without the instance
             {{{"sys", "node1"}}, 400}}) {          // where it already runs
        // The request goes to node1, where the instance runs, so naming node1 as the target is
        // refused as well.
        auto res = call(0, "POST", std::string("/api/resource/") + kSap + "/action/migrate", body);
        EXPECT_EQ(res.status, status) << body;
    }
    // The same states as at the start: none of the refused calls moved anything.
    EXPECT_EQ(states(kSap), (States{"ISP/ISP", "OSU/OSU", "none"}));
}

TEST_F(SapHanaTest, LevelChangeReachesEveryServerUnlessLocalOnly) {
    // The instance runs on node1 and node2; the change is made through node2.
    struct Case { const char* what; json localOnly; std::vector<std::string> levels; };
    // The levels are those of node1 and then node2. Since the change goes through node2, "Yes"
    // leaves node1 at FULL, while "No" and no choice at all change both.
    for (const auto& [what, localOnly, levels] : std::vector<Case>{
             {"no choice", nullptr, {"LOCAL", "LOCAL"}},
             {"every server", "No", {"LOCAL", "LOCAL"}},
             {"local server only", "Yes", {"FULL", "LOCAL"}}}) {
        // Written directly into the model, so that every case starts from FULL and doesn't see the
        // LOCAL of the one before.
        for (std::size_t node = 0; node < 2; ++node) sim.cluster().nodes[node].find(kSap)->kitProperties["recovery_level"] = "FULL";
        json body = {{"recovery_level", "LOCAL"}};
        // A null stands for a request without the key, which is a different case from sending
        // "No".
        if (!localOnly.is_null()) body["local_update_only"] = localOnly;
        auto res = call(1, "PATCH", std::string("/api/resource/") + kSap + "/property/recovery_level", body);
        EXPECT_EQ(res.status, 200) << what << res.body;
        std::vector<std::string> seen;
        for (std::size_t node = 0; node < 2; ++node) seen.push_back(resource(node, kSap)["kit_properties"]["recovery_level"]);
        EXPECT_EQ(seen, levels) << what;
    }

    // Anything but Yes or No is refused and changes nothing.
    auto refused = call(1, "PATCH", std::string("/api/resource/") + kSap + "/property/protection_level",
                        {{"protection_level", "BASIC"}, {"local_update_only", "yes please"}});
    EXPECT_EQ(refused.status, 400);
    EXPECT_TRUE(json::parse(refused.body)["parameters"].contains("local_update_only")) << refused.body;
    // Both servers are checked, as a change that was applied before the refusal could show on
    // either.
    for (std::size_t node = 0; node < 2; ++node) EXPECT_EQ(resource(node, kSap)["kit_properties"]["protection_level"], "FULL");
}

TEST_F(SapHanaTest, TakeoverWithHandshakeMakesTheInSyncSecondaryPrimary) {
    // Sent to node2, the secondary that is in sync, which is also named as the target.
    auto out = action(1, kHana, "takeover-with-handshake", {{"restore_level", "resource"}, {"sys", "node2"}});
    ASSERT_NE(out.find("Qvapi-Status-Code: 0"), std::string::npos) << out;
    // The output has to mention the syncing phase in between, though the final states below no
    // longer show it.
    EXPECT_NE(out.find("SecondarySyncing"), std::string::npos) << out;
    // node1 becomes a secondary and node2 the primary. node3, which began as SecondarySyncing,
    // ends as SecondaryActive.
    EXPECT_EQ(states(kHana), (States{"OSU/SecondaryActive", "ISP/ISP", "OSU/SecondaryActive"}));
}

TEST_F(SapHanaTest, TakeoverIsRefusedWhileReplicationIsNotInSync) {
    // node3 starts as SecondarySyncing, so the same action that works on node2 is refused here
    // with a plain 400 before any stream starts.
    auto res = call(2, "POST", std::string("/api/resource/") + kHana + "/action/takeover-with-handshake",
                    {{"restore_level", "resource"}, {"sys", "node3"}});
    EXPECT_EQ(res.status, 400);
    EXPECT_NE(res.body.find("not in sync (SecondarySyncing)"), std::string::npos) << res.body;
    EXPECT_EQ(states(kHana), (States{"ISP/ISP", "OSU/SecondaryActive", "OSU/SecondarySyncing"}));
}

TEST_F(SapHanaTest, StopAllThenForceOnline) {
    auto stopped = action(0, kHana, "stop-all-dbs");
    ASSERT_NE(stopped.find("Qvapi-Status-Code: 0"), std::string::npos) << stopped;
    // The action was called on node1 alone but stops the database on all three nodes.
    EXPECT_EQ(states(kHana), (States{"OSU/OSUStopped", "OSU/OSUStopped", "OSU/OSUStopped"}));
    // Stopping again: nothing is in service any more.
    EXPECT_EQ(call(0, "POST", std::string("/api/resource/") + kHana + "/action/stop-all-dbs", json::object()).status, 400);

    // Forced on node3, the node whose takeover is refused in the test above. It becomes the
    // primary even though every database was stopped, and the other two come back as its
    // secondaries.
    auto forced = action(2, kHana, "force-online", {{"restore_level", "resource"}});
    ASSERT_NE(forced.find("Qvapi-Status-Code: 0"), std::string::npos) << forced;
    EXPECT_EQ(states(kHana), (States{"OSU/SecondaryActive", "OSU/SecondaryActive", "ISP/ISP"}));
}

TEST_F(SapHanaTest, InAndOutOfServiceKeepTheReplicationRoles) {
    auto out = drain(call(1, "POST", std::string("/api/resource/") + kHana + "/restore", json::object()));
    ASSERT_NE(out.find("Qvapi-Status-Code: 0"), std::string::npos) << out;
    // An ordinary restore on node2 ends in the same states as the takeover with handshake: one
    // primary, and both others as SecondaryActive.
    EXPECT_EQ(states(kHana), (States{"OSU/SecondaryActive", "ISP/ISP", "OSU/SecondaryActive"}));
}

TEST_F(SapHanaTest, HanaExtendKeepsTheReplicationSettings) {
    // Made on node1 only, then extended to node2 with the modes towards node1.
    json fields = {{"application", "database"}, {"resource", "hana"}, {"sid", "HQA"}, {"instance", "HDB10"},
                   {"local_recovery", "Disable"}, {"tag", "SAPHANA-HQA_HDB10"}, {"switchback", "INTELLIGENT"}};
    auto created = drain(call(0, "POST", "/api/resource", {{"action", "create"}, {"validate_parameters", true}, {"resource_template", fields}}));
    ASSERT_NE(created.find("Qvapi-Status-Code: 0"), std::string::npos) << created;
    // The default offered on node2 is read from the resource on node1 that the query names, so the
    // "Disable" chosen at creation carries over.
    EXPECT_EQ(get(1, "/api/resource-template/database/hana/extend/parameter/local_recovery/default"
                     "?template_sys=node1&template_tag=SAPHANA-HQA_HDB10")["default"], "Disable");
    // Keyed by the other server: these are the modes node2 uses towards node1.
    json info = {{"node1", {{"replication_mode", "syncmem"}, {"operation_mode", "logreplay"}}}};
    json h = {{"template_sys", "node1"}, {"switchback", "INTELLIGENT"}, {"template_priority", 1}, {"target_priority", 10},
              {"resource_templates", {{{"template_tag", "SAPHANA-HQA_HDB10"}, {"tag", "SAPHANA-HQA_HDB10"},
                                       {"local_recovery", "Disable"}, {"system_replication_info", info}}}}};
    // Sent to node2, the target of the extend, while template_sys names node1 as the source.
    auto extended = drain(call(1, "POST", "/api/resource-hierarchy", {{"action", "extend"}, {"validate_parameters", false}, {"hierarchy_template", h}}));
    ASSERT_NE(extended.find("Qvapi-Status-Code: 0"), std::string::npos) << extended;
    const auto* r = sim.cluster().nodes[1].find("SAPHANA-HQA_HDB10");
    ASSERT_TRUE(r);
    // The new copy joins as a secondary at once; value_or turns a missing kit state into a failed
    // comparison instead of an exception.
    EXPECT_EQ(r->kitState.value_or(""), "SecondaryActive");
    EXPECT_EQ(r->kitProperties["system_replication_info"], info);
    // The site name was not part of the request; it is made from the name of the node.
    EXPECT_EQ(r->kitProperties["site_name"], "SITE_node2");
}

}  // namespace
}  // namespace qvsim
