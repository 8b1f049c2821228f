// The cluster model: operation planning (dependency order, switchover, shared children),
// failure marking, communication path states and scenario checks.
#include "fixture.hpp"
#include "model/operations.hpp"
#include "model/scenario.hpp"
#include "model/status_cache.hpp"
#include "model/views.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace qvsim {
namespace {

// Keeps the steps in the order they ran, so a test can compare positions or the whole list. A
// failing step has its line too, as the last one.
struct Applied {
    std::vector<std::string> lines;  // "node:kind:tag"
    bool failed = false;
};

// Applies a plan to the given cluster, which is changed in place. Planning and applying are
// separate, so a test can look at a plan's steps or keys before anything happens.
Applied runPlan(Cluster& c, const Plan& plan) {
    Applied out;
    for (const auto& step : plan.steps) {
        auto outcome = applyStep(c, step);
        out.lines.push_back(c.nodes[step.node].name + ":" +
                            (step.kind == Step::Kind::Restore  ? "restore"
                             : step.kind == Step::Kind::Remove ? "remove"
                                                               : "note") +
                            ":" + step.tag);
        // The line is already recorded at this point. The remaining steps are dropped and nothing
        // is rolled back, so the cluster keeps what the earlier steps did.
        if (outcome.failed) {
            out.failed = true;
            break;
        }
    }
    return out;
}

// Gives the index of the first match. A missing line is recorded as a failure without ending the
// test, and the index is then the list's size, one past the last step.
std::size_t position(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    EXPECT_NE(it, lines.end()) << "missing step " << line;
    return static_cast<std::size_t>(it - lines.begin());
}

// "absent" is no resource state, so a tag that is missing on a node cannot be mistaken for one
// that is out of service there.
std::string stateOf(const Cluster& c, std::size_t node, const std::string& tag) {
    const auto* r = c.nodes[node].find(tag);
    return r ? r->state : "absent";
}

class ModelTest : public ::testing::Test {
protected:
    // Loaded anew for each test, as runPlan() changes it. Index 0 is node1, where app and its
    // children start in service.
    Cluster c = loadScenario(test::smallScenario());
};

TEST_F(ModelTest, SwitchoverTakesHierarchyDownParentsFirstAndUpChildrenFirst) {
    // Asking for app on node2 is enough: the plan itself adds the removal on node1 and the three
    // resources below app.
    auto applied = runPlan(c, planRestore(c, 1, {"app"}));
    ASSERT_FALSE(applied.failed);
    const auto& l = applied.lines;
    // Out of service on node1: every parent before its children.
    EXPECT_LT(position(l, "node1:remove:app"), position(l, "node1:remove:fs"));
    EXPECT_LT(position(l, "node1:remove:fs"), position(l, "node1:remove:mirror"));
    EXPECT_LT(position(l, "node1:remove:app"), position(l, "node1:remove:ip"));
    // All of node1 is down before node2 starts; then children before parents.
    EXPECT_LT(position(l, "node1:remove:mirror"), position(l, "node2:restore:mirror"));
    EXPECT_LT(position(l, "node2:restore:mirror"), position(l, "node2:restore:fs"));
    EXPECT_LT(position(l, "node2:restore:fs"), position(l, "node2:restore:app"));
    EXPECT_LT(position(l, "node2:restore:ip"), position(l, "node2:restore:app"));
    // node3 is checked as well, to show that a switchover between two servers leaves the third out
    // of service.
    for (const auto& tag : {"app", "fs", "mirror", "ip"}) {
        EXPECT_EQ(stateOf(c, 0, tag), "OSU") << tag;
        EXPECT_EQ(stateOf(c, 1, tag), "ISP") << tag;
        EXPECT_EQ(stateOf(c, 2, tag), "OSU") << tag;
    }
    // The mirror source moved: node2 is the source, the others are targets in sync.
    EXPECT_EQ(*c.nodes[1].find("mirror")->kitState, "ISP");
    EXPECT_EQ(*c.nodes[0].find("mirror")->kitState, "InSync");
    // The reason tells who caused a state: USER after a requested restore, FAILURE after a failed
    // start, FAILOVER after a server was lost.
    EXPECT_EQ(c.nodes[1].find("app")->reason, "USER");
}

TEST_F(ModelTest, RestoreOfAChildAloneLeavesItsParentsAlone) {
    // The whole hierarchy goes down first, so that any parent found in service afterwards would
    // have been started by the restore of fs.
    runPlan(c, planRemove(c, 0, {"app", "fs", "mirror", "ip"}));
    auto applied = runPlan(c, planRestore(c, 0, {"fs"}));
    // The exact list shows both halves of the rule: mirror is pulled in and started first because
    // fs stands on it, while app above and ip beside it get no step at all.
    EXPECT_EQ(applied.lines, (std::vector<std::string>{"node1:restore:mirror", "node1:restore:fs"}));
    EXPECT_EQ(stateOf(c, 0, "app"), "OSU");
    EXPECT_EQ(stateOf(c, 0, "ip"), "OSU");
}

TEST_F(ModelTest, RestoreSkipsWhatIsAlreadyInService) {
    auto applied = runPlan(c, planRestore(c, 0, {"app"}));
    // Notes are allowed because they change nothing. A plan without any steps satisfies the check
    // as well.
    EXPECT_TRUE(std::all_of(applied.lines.begin(), applied.lines.end(),
                            [](auto& l) { return l.find(":note:") != std::string::npos; }));
}

// c stands under both r1 and r2. As r2 stays in service, c has to stay too, and the plan shrinks
// to the single step for r1.
TEST_F(ModelTest, RemoveKeepsASharedChildThatAnotherParentStillNeeds) {
    auto applied = runPlan(c, planRemove(c, 0, {"r1"}));
    EXPECT_EQ(applied.lines, std::vector<std::string>{"node1:remove:r1"});
    EXPECT_EQ(stateOf(c, 0, "c"), "ISP");
    EXPECT_EQ(stateOf(c, 0, "r2"), "ISP");
}

// The opposite case to the test above: no parent may run without its child, so r1 and r2 both go
// before c. Their order between themselves is left open.
TEST_F(ModelTest, RemoveOfASharedChildTakesBothParentsFirst) {
    auto applied = runPlan(c, planRemove(c, 0, {"c"}));
    ASSERT_EQ(applied.lines.size(), 3u);
    EXPECT_EQ(applied.lines.back(), "node1:remove:c");
    for (const auto& tag : {"r1", "r2", "c"}) EXPECT_EQ(stateOf(c, 0, tag), "OSU") << tag;
}

TEST_F(ModelTest, RemoveOfARootTakesItsWholeTreeDown) {
    auto applied = runPlan(c, planRemove(c, 0, {"app"}));
    EXPECT_EQ(applied.lines.front(), "node1:remove:app");
    for (const auto& tag : {"app", "fs", "mirror", "ip"}) EXPECT_EQ(stateOf(c, 0, tag), "OSU") << tag;
}

// The plan looks like any other; the failure shows when the step is applied. billing starts in
// service on node1 and is not brought back there, so it ends in service nowhere.
TEST_F(ModelTest, AFailingResourceEndsFailedAndStopsTheOperation) {
    auto plan = planRestore(c, 1, {"billing"});
    auto applied = runPlan(c, plan);
    EXPECT_TRUE(applied.failed);
    EXPECT_EQ(stateOf(c, 1, "billing"), "OSF");
    EXPECT_EQ(c.nodes[1].find("billing")->reason, "FAILURE");
    EXPECT_EQ(stateOf(c, 0, "billing"), "OSU");  // switched away before the failure
}

// Restoring ip changes just ip, but the plan claims all four tags because app ties them together.
// What a plan claims can thus be wider than what it changes.
TEST_F(ModelTest, PlansClaimEveryMemberOfTheTouchedHierarchies) {
    auto plan = planRestore(c, 1, {"ip"});
    EXPECT_EQ(plan.keys, (std::set<std::string>{"app", "fs", "mirror", "ip"}));
}

TEST_F(ModelTest, PathStates) {
    Health alive(3);
    // Looks in the untouched cluster c and returns the path by value. Both returns must have the
    // same type, as the lambda's result type is deduced from them.
    auto pathTo = [&](std::size_t node, const std::string& sys) {
        for (const auto& p : c.nodes[node].paths)
            if (p.sys == sys) return p;
        ADD_FAILURE() << "no path";
        return CommPath{};
    };
    struct Case {
        const char* name;
        std::size_t node;
        const char* sys;
        // Alters one thing in the copies of the cluster and its health. The first two rows change
        // nothing, because the scenario alone decides them: node2 has a path to node3, but none
        // leads back.
        std::function<void(Cluster&, Health&)> change;
        const char* expected;
    } cases[] = {
        {"both directions defined", 0, "node2", [](Cluster&, Health&) {}, "ALIVE"},
        {"defined one way only", 1, "node3", [](Cluster&, Health&) {}, "DEAD"},
        {"remote node down", 0, "node2", [](Cluster&, Health& h) { h[1].down = true; }, "DEAD"},
        {"remote software stopped", 0, "node3", [](Cluster&, Health& h) { h[2].stopped = true; }, "DEAD"},
        {"reverse marked dead", 0, "node2", [](Cluster& cl, Health&) { cl.nodes[1].paths[0].dead = true; }, "DEAD"},
    };
    for (const auto& k : cases) {
        // Each row works on its own copies, so a node marked down in one row is alive again in the
        // next.
        Cluster copy = c;
        Health h = alive;
        k.change(copy, h);
        // The path passed in comes from the unchanged cluster. A reverse path marked dead can
        // therefore be noticed only by looking up the other node's paths in the copy.
        EXPECT_EQ(pathState(copy, h, k.node, pathTo(k.node, k.sys)), k.expected) << k.name;
    }
}

TEST_F(ModelTest, StatusViewReportsPeersDeadAndEquivalenciesOnlyWhereThereAreSome) {
    Health h(3);
    h[2].down = true;
    // The last argument of statusBody() asks for the kit states. Here it is off, as the list of
    // systems does not need them.
    auto status = nlohmann::json::parse(statusBody(c, h, 0, false));
    EXPECT_EQ(status["systems"][2]["state"], "DEAD");
    EXPECT_EQ(status["systems"][0]["state"], "ALIVE");
    // Resources are picked by position, which follows the scenario. The tag is asserted first, so
    // a changed scenario fails there and not on the missing keys below.
    auto lonely = nlohmann::json::parse(statusBody(c, h, 2, true))["resources"][4];
    ASSERT_EQ(lonely["tag"], "lonely");
    EXPECT_FALSE(lonely.contains("equivs"));
    EXPECT_FALSE(lonely.contains("kit_state"));
    auto mirror = nlohmann::json::parse(statusBody(c, h, 1, true))["resources"][2];
    EXPECT_EQ(mirror["kit_state"], "InSync");
    EXPECT_EQ(mirror["equivs"][0]["remote_sys"], "node1");
    // Priorities are told from the asked server's side: on node2 local_pri is its own 10 and
    // remote_pri is node1's 1.
    EXPECT_EQ(mirror["equivs"][0]["local_pri"], 10);
    EXPECT_EQ(mirror["equivs"][0]["remote_pri"], 1);
    EXPECT_FALSE(nlohmann::json::parse(statusBody(c, h, 1, false))["resources"][2].contains("kit_state"));
}

TEST_F(ModelTest, KeptStatusAnswersAreTheBytesOfTheirFormWhicheverFormIsAskedFirst) {
    // This cluster's nodes all hold a mirror with a kit state; a generated one has none, and there
    // the second form is the first one's bytes.
    const Cluster generated = loadScenario(generateScenario(3, 4, 2));
    // The cast gives both list entries the type const Cluster*. Without it one would be a plain
    // Cluster* and the loop's list type could not be deduced.
    for (const Cluster* cluster : {static_cast<const Cluster*>(&c), &generated}) {
        Health h(cluster->nodes.size());
        for (bool kitFirst : {false, true}) {
            // A new cache for each order, so the form asked first is built from nothing and the
            // second is asked while the first is already kept.
            StatusCache cache;
            for (std::size_t node = 0; node < cluster->nodes.size(); ++node) {
                // Visits both forms, starting with kitFirst. Each answer is compared with a
                // freshly built body, so a cache that returned the first form for the second would
                // be caught wherever the two differ.
                for (bool kit : {kitFirst, !kitFirst})
                    EXPECT_EQ(cache.status(*cluster, h, 1, node, kit), statusBody(*cluster, h, node, kit)) << node << kit;
            }
        }
    }
    // Makes sure the two forms do differ on this cluster. If they were equal, the loop above could
    // not tell them apart.
    EXPECT_NE(statusBody(c, Health(3), 0, true), statusBody(c, Health(3), 0, false));
}

TEST_F(ModelTest, EquivalentsMayCarryAnotherTagOnAnotherServer) {
    auto view = resourceView(c, indexByKey(c), 0, *c.nodes[0].find("dir/with/slashes"), false);
    EXPECT_EQ(view["equivalencies"][0]["remote_tag"], "dir/other");
}

TEST(ScenarioTest, RefusesBrokenScenariosWithAClearMessage) {
    struct Case {
        const char* name;
        // Spoils one thing in a copy of the valid scenario, so the error can be put down to that
        // change. The positions it uses, such as resource 0 or 7, follow the order in the small
        // scenario.
        std::function<void(nlohmann::json&)> breakIt;
        const char* mentions;
    } cases[] = {
        {"no nodes", [](auto& s) { s["nodes"] = nlohmann::json::array(); }, "nodes"},
        {"duplicate node", [](auto& s) { s["nodes"].push_back(s["nodes"][0]); }, "twice"},
        {"unknown server", [](auto& s) { s["resources"][0]["servers"]["node9"] = {{"state", "ISP"}}; }, "node9"},
        {"bad state", [](auto& s) { s["resources"][0]["servers"]["node1"]["state"] = "UP"; }, "UP"},
        {"child missing on a server", [](auto& s) { s["resources"][7]["children"] = {"lonely"}; }, "lonely"},
        {"unknown role", [](auto& s) { s["users"][0]["role"] = "root"; }, "root"},
        {"path to unknown server", [](auto& s) { s["commpaths"][0]["servers"][1] = "nodeX"; }, "unknown server"},
    };
    for (const auto& k : cases) {
        auto s = test::smallScenario();
        k.breakIt(s);
        try {
            // Expected to throw. The next line is reached only when the broken scenario was
            // accepted, and then fails the test with the row's name.
            loadScenario(s);
            ADD_FAILURE() << k.name << ": accepted";
        } catch (const ScenarioError& e) {
            // The message has to name the culprit itself, such as node9 or UP, so whoever wrote
            // the scenario can find the place.
            EXPECT_NE(std::string(e.what()).find(k.mentions), std::string::npos) << k.name << ": " << e.what();
        }
    }
}

TEST(ScenarioTest, GeneratesALargeClusterThatLoads) {
    // Five servers, 40 hierarchies, three resources in each: every server holds all of them, hence
    // 40 times 3 = 120 below.
    auto c = loadScenario(generateScenario(5, 40, 3));
    ASSERT_EQ(c.nodes.size(), 5u);
    for (const auto& n : c.nodes) EXPECT_EQ(n.resources.size(), 120u);
    // Hierarchy 7 is in service on node 3 (7 mod 5 = 2) and chained three deep.
    const auto* top = c.nodes[2].find("h7-app-0");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->state, "ISP");
    // The number at the end of a tag is the depth in the chain, counted from 0, so the child of
    // h7-app-0 ends in 1.
    EXPECT_EQ(top->children, std::vector<std::string>{"h7-filesys-1"});
    EXPECT_EQ(c.nodes[0].find("h7-app-0")->state, "OSU");
    // The first server has one path and the second two. With five servers that is fewer than a
    // path between every pair, which would give each of them four.
    EXPECT_EQ(c.nodes[0].paths.size(), 1u);
    EXPECT_EQ(c.nodes[1].paths.size(), 2u);
}

}  // namespace
}  // namespace qvsim

namespace qvsim {
namespace {

// The shipped scenarios load and hold what the demo and the single-server edition promise.
TEST(ScenarioFilesTest, DemoAndSoloLoad) {
    // The directory macro is a string literal. Turning it into std::string first is what lets +
    // join it to the file name.
    auto demo = loadScenario(readScenarioFile(std::string(QV_SCENARIO_DIR) + "/demo.json"));
    EXPECT_FALSE(demo.solo());
    ASSERT_EQ(demo.nodes.size(), 3u);
    for (const char* user : {"admin", "operator", "guest"}) {
        const auto* u = demo.findUser(user);
        ASSERT_NE(u, nullptr) << user;
        EXPECT_EQ(u->password, user);
    }
    std::set<std::string> states;
    for (const auto& n : demo.nodes)
        for (const auto& r : n.resources) states.insert(r.state);
    // States are gathered over all nodes, so each of the four has to occur somewhere in the demo,
    // not on every server.
    EXPECT_TRUE(states.count("ISP") && states.count("OSU") && states.count("OSF") && states.count("ISU"));
    Health h(3);
    int dead = 0;
    // == binds tighter than +=, so each path adds 1 when it is dead and 0 otherwise. The demo is
    // meant to show exactly one dead path from node1.
    for (const auto& p : demo.nodes[0].paths) dead += pathState(demo, h, 0, p) == "DEAD";
    EXPECT_EQ(dead, 1);

    auto solo = loadScenario(readScenarioFile(std::string(QV_SCENARIO_DIR) + "/solo.json"));
    EXPECT_TRUE(solo.solo());
    EXPECT_EQ(solo.product.qvname, "Quorvane Solo Edition for Linux");
    // With a single server there is nowhere to fail over to, and the policy is left out of the
    // view, not shown as off.
    EXPECT_FALSE(serverView(solo, Health(1), 0)["policies"].contains("failover"));
}

// Every demo resource of these kits carries the properties its panel shows, in their shapes.
TEST(ScenarioFilesTest, DemoKitPropertiesHaveThePanelsShapes) {
    auto demo = loadScenario(readScenarioFile(std::string(QV_SCENARIO_DIR) + "/demo.json"));
    std::map<std::string, int> seen;
    for (const auto& n : demo.nodes)
        for (const auto& r : n.resources) {
            const auto& p = r.kitProperties;
            std::string kit = r.app + "/" + r.type;
            SCOPED_TRACE(n.name + " " + r.tag);
            // A gen/app resource without script statistics falls through to the last branch and is
            // neither checked nor counted.
            if (kit == "gen/app" && p.contains("action_script_stats")) {
                for (const char* script : {"restore", "remove", "quickCheck", "recover"}) {
                    const auto& s = p["action_script_stats"][script];
                    EXPECT_TRUE(s["configured"] == "Yes" || s["configured"] == "No") << script;
                    EXPECT_TRUE(s["path"].is_string() && s["file_type"].is_string() && s["size_readable"].is_string()) << script;
                    EXPECT_TRUE(s["size_bytes"].is_number_integer()) << script;
                }
            } else if (kit == "comm/ip") {
                // contains() comes before [] in the check below because p is const, and nlohmann's
                // const [] must not be used with a key that is missing.
                for (const char* field : {"ipaddr", "ip_type", "netmask", "subnet", "device", "is_source_address", "restore_mode"})
                    EXPECT_TRUE(p.contains(field) && p[field].is_string()) << field;
                EXPECT_TRUE(p["ping_list"].is_array());
            } else if (kit == "gen/filesys") {
                for (const char* field : {"mount_point", "type", "size_readable", "used_readable", "free_readable", "usage"})
                    EXPECT_TRUE(p.contains(field) && p[field].is_string()) << field;
                EXPECT_TRUE(p["size_bytes"].is_number_integer());
            } else if (kit == "scsi/netraid") {
                // Asserted, not just expected: the loop below needs a filled list, and an empty
                // one would pass it without checking anything.
                ASSERT_TRUE(p.contains("mirrors") && p["mirrors"].is_array() && !p["mirrors"].empty());
                for (const auto& m : p["mirrors"])
                    for (const char* field : {"health", "status", "source", "target", "speed", "type"}) EXPECT_TRUE(m.contains(field)) << field;
                if (p.contains("severity")) EXPECT_TRUE(p["severity"] == "red" || p["severity"] == "yellow" || p["severity"] == "black");
            } else {
                // Other kits leave here before the count below, so seen holds just the resources
                // that were really checked.
                continue;
            }
            ++seen[kit];
        }
    // The minimum counts keep the test from passing on a demo that lost these kits. A kit never
    // seen is read as 0 and fails.
    EXPECT_GE(seen["gen/app"], 2);
    EXPECT_GE(seen["comm/ip"], 2);
    EXPECT_GE(seen["gen/filesys"], 2);
    EXPECT_GE(seen["scsi/netraid"], 2);
}

}  // namespace
}  // namespace qvsim

namespace qvsim {
namespace {

// All three servers start healthy. failOver() gets the index of the failed server and changes the
// cluster directly, with no plan to run afterwards.
class FailOverTest : public ::testing::Test {
protected:
    Cluster c = loadScenario(test::smallScenario());
    Health h = Health(3);
};

TEST_F(FailOverTest, HierarchiesMoveToTheBestLiveServer) {
    // Marks node1 as down before its hierarchies are moved. Of the two servers left, node2 has
    // priority 10 and node3 has 20, and the lower number wins.
    h[0].down = true;
    failOver(c, h, 0);
    for (const auto& tag : {"app", "fs", "mirror", "ip"}) {
        EXPECT_EQ(c.nodes[0].find(tag)->state, "OSU") << tag;
        EXPECT_EQ(c.nodes[1].find(tag)->state, "ISP") << tag << " (priority 10 beats 20)";
        EXPECT_EQ(c.nodes[2].find(tag)->state, "OSU") << tag;
    }
    EXPECT_EQ(c.nodes[1].find("app")->reason, "FAILOVER");
    // billing moves as well, but node2 is where it fails to start. The move is tried and ends in
    // OSF, not skipped.
    EXPECT_EQ(c.nodes[1].find("billing")->state, "OSF") << "fails to start there";
}

TEST_F(FailOverTest, SkipsDeadServersAndThoseThatBlockTheFailedOne) {
    // The block is kept on the server that would take over, under the name of the one that failed.
    // No server is marked down here, so the block alone sends app past node2 to node3.
    c.nodes[1].failover["node1"].block = true;
    failOver(c, h, 0);
    EXPECT_EQ(c.nodes[1].find("app")->state, "OSU");
    EXPECT_EQ(c.nodes[2].find("app")->state, "ISP");
    // r1 has no third server to go to, so with node2 blocked it stays out of service there and is
    // not forced on it.
    EXPECT_EQ(c.nodes[1].find("r1")->state, "OSU") << "r1 exists on node1 and node2 only";
}

}  // namespace
}  // namespace qvsim
