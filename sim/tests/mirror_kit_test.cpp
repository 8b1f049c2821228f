// The block mirror on the demo cluster: its template data (create, extend, refusals), create with
// the file system on top, extend towards a new target, the actions' kit states per server, the
// mirror records that follow them and the checks of its tunable properties.
#include "api/common.hpp"
#include "model/scenario.hpp"
#include "simulator.hpp"

#include "demo_cluster.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;

// These strings are sent as values and compared with the offered choices, so they have to match
// the API to the letter, spaces included.
const std::string kNew = "Replicate New Filesystem";
const std::string kExisting = "Replicate Existing Filesystem";
const std::string kReplication = "Data Replication Resource";
// Ends in a slash because the tests append "create/..." or "extend/..." directly.
const std::string kTemplate = "/api/resource-template/scsi/netraid/";

// Helpers take a node as an index from 0, while target lists and mirror records use server names:
// index 0 is node1, index 2 is node3. call() and drain() come from the base class.
class MirrorKitTest : public test::DemoClusterTest {
protected:
    static json body(const Response& r) { return json::parse(r.body); }

    // Looks for the status line in the drained text of a streamed action. Empty text, as from an
    // answer that never streamed, counts as failure.
    static bool succeeded(const std::string& text) { return text.find("Qvapi-Status-Code: 0") != std::string::npos; }

    // Gives JSON null for an answer other than 200, so a missing resource can be compared like a
    // value and needs no extra check. The query asks for all kit properties, which the helpers
    // below read.
    json resource(std::size_t node, const std::string& tag) {
        auto res = call(node, "GET", "/api/resource/" + tag + "?kit_properties=all");
        return res.status == 200 ? body(res) : json(nullptr);
    }

    // For a missing resource the lookups run on null, where [] yields null again. The caller's
    // comparison then fails instead of an exception ending the test.
    json kitState(std::size_t node, const std::string& tag) { return resource(node, tag)["kit_properties"]["kit_state"]; }

    // Returns the first record whose target matches, as seen from the given node, or JSON null. A
    // resource that is missing or has no mirrors just gives the loop nothing to visit.
    json mirrorTo(std::size_t node, const std::string& tag, const std::string& target) {
        auto r = resource(node, tag);
        for (const auto& m : r["kit_properties"]["mirrors"])
            if (m["target"] == target) return m;
        return nullptr;
    }

    json get(std::size_t node, const std::string& target) { return body(call(node, "GET", target)); }

    // A braced argument such as {"node2"} becomes a JSON array with one name, so a single target
    // needs no wrapping. The text comes back for the caller to test with succeeded().
    std::string action(std::size_t node, const std::string& tag, const std::string& name, json targets) {
        return drain(call(node, "POST", "/api/resource/" + tag + "/action/" + name, {{"target_list", std::move(targets)}}));
    }

    // Always creates on node1. update() overwrites keys that are already there, so a test's own
    // fields win over the four defaults and it need only name what matters to it.
    std::string create(json fields) {
        json t = {{"application", "scsi"}, {"resource", "netraid"}, {"switchback", "INTELLIGENT"}, {"async", "synchronous"}};
        t.update(fields);
        return drain(call(0, "POST", "/api/resource", {{"action", "create"}, {"validate_parameters", true}, {"resource_template", t}}));
    }
};

TEST_F(MirrorKitTest, CreateChoicesFollowTheHierarchyType) {
    // The comparison covers the order of the three types as well as their text.
    EXPECT_EQ(get(0, kTemplate + "create/parameter/hierarchy_type/choices")["choices"], (json{kNew, kExisting, kReplication}));
    struct Case {
        std::string type, parameter;
        // A new file system and a bare mirror start from a device, an existing file system from
        // its mount point. The parameter a type does not start from offers no choices, hence the
        // zeros.
        std::size_t count;
    } cases[] = {{kNew, "device", 3}, {kReplication, "device", 3}, {kExisting, "device", 0},
                 {kExisting, "mount_point", 2}, {kNew, "mount_point", 0}};
    for (const auto& k : cases) {
        auto choices = get(0, kTemplate + "create/parameter/" + k.parameter + "/choices?hierarchy_type=" + k.type)["choices"];
        EXPECT_EQ(choices.size(), k.count) << k.type << " " << k.parameter;
    }
    EXPECT_EQ(get(0, kTemplate + "create/parameter/fs_type/default?hierarchy_type=" + kNew)["default"], "xfs");
    // The tag comes from the last part of what was picked: /srv/reports gives datarep-reports, and
    // /dev/sdc (50.0 GB) gives datarep-sdc with the size dropped. The bitmap path is then built
    // from the tag.
    EXPECT_EQ(get(0, kTemplate + "create/parameter/tag/default?hierarchy_type=" + kExisting + "&mount_point=/srv/reports")["default"],
              "datarep-reports");
    EXPECT_EQ(get(0, kTemplate + "create/parameter/tag/default?hierarchy_type=" + kReplication + "&device=/dev/sdc (50.0 GB)")["default"],
              "datarep-sdc");
    EXPECT_EQ(get(0, kTemplate + "create/parameter/bitmap/default?fs_tag=fs-reports&tag=datarep-reports")["default"],
              "/opt/quorvane/bitmap_datarep-reports");
}

// Only the entry of the named parameter is looked at in a refusal, so a row may leave out
// parameters that do not matter to it. Nothing is created: the rows go to validate-all.
TEST_F(MirrorKitTest, CreateValidationRefusals) {
    struct Case {
        // A device may carry its size in brackets but needs its full path, so sdb alone is
        // refused. The tag datarep-web is refused because the demo already has a resource of that
        // name.
        json fields;
        std::string invalid;  // the parameter refused, empty when all is valid
    } cases[] = {
        {{{"hierarchy_type", kNew}, {"device", "/dev/sdb (20.0 GB)"}, {"mount_point", "/mnt/data"}, {"fs_type", "xfs"}}, ""},
        {{{"hierarchy_type", "Mirror Everything"}}, "hierarchy_type"},
        {{{"hierarchy_type", kReplication}, {"device", "/dev/sda (8.0 GB)"}}, "device"},
        {{{"hierarchy_type", kReplication}, {"device", "sdb"}}, "device"},
        {{{"hierarchy_type", kNew}, {"device", "/dev/sdb"}, {"mount_point", "/web"}, {"fs_type", "xfs"}}, "mount_point"},
        {{{"hierarchy_type", kNew}, {"device", "/dev/sdb"}, {"mount_point", "/mnt/data"}, {"fs_type", "zfs"}}, "fs_type"},
        {{{"hierarchy_type", kReplication}, {"device", "/dev/sdb"}, {"tag", "datarep-web"}}, "tag"},
        {{{"hierarchy_type", kReplication}, {"device", "/dev/sdb"}, {"bitmap", "bitmap"}}, "bitmap"},
        {{{"hierarchy_type", kReplication}, {"device", "/dev/sdb"}, {"async", "sometimes"}}, "async"},
    };
    for (const auto& k : cases) {
        auto res = call(0, "POST", kTemplate + "create/parameter/validate-all", k.fields);
        auto answer = body(res);
        // A valid answer is judged by its overall is_valid, a refused one by the entry under
        // parameters, which tells the client which field to correct.
        if (k.invalid.empty()) {
            EXPECT_EQ(res.status, 200) << k.fields.dump() << " " << res.body;
            EXPECT_EQ(answer["is_valid"], "valid") << res.body;
        } else {
            EXPECT_EQ(res.status, 400) << k.fields.dump();
            EXPECT_EQ(answer["parameters"][k.invalid]["is_valid"], "invalid") << res.body;
        }
    }
}

TEST_F(MirrorKitTest, CreateMakesTheMirrorSourceWithTheFileSystemOnTop) {
    // The file system is made over the mirror, not over the raw device, so one request creates two
    // resources. Each gets its own tag: fs_tag names the upper one, tag the lower.
    auto text = create({{"hierarchy_type", kNew}, {"device", "/dev/sdb"}, {"mount_point", "/mnt/data"}, {"fs_type", "ext4"},
                        {"tag", "datarep-data"}, {"fs_tag", "fs-data"}, {"bitmap", "/opt/quorvane/bitmap_datarep-data"}});
    ASSERT_TRUE(succeeded(text)) << text;
    EXPECT_NE(text.find("making a ext4 file system on the mirror and mounting it on /mnt/data"), std::string::npos) << text;
    auto mirror = resource(0, "datarep-data");
    EXPECT_EQ(mirror["state"], "ISP");
    EXPECT_EQ(mirror["id"], "/dev/sdb");
    // state belongs to the resource, kit_state to the mirror's role. Both read ISP on the source;
    // on a target kit_state tells instead how its copy stands, such as InSync or Paused.
    EXPECT_EQ(mirror["kit_properties"]["kit_state"], "ISP");
    EXPECT_EQ(mirror["kit_properties"]["mirrors"], json::array()) << "no target yet";
    EXPECT_EQ(mirror["dependencies"]["parents"], json({"fs-data"}));
    auto fs = resource(0, "fs-data");
    EXPECT_EQ(fs["state"], "ISP");
    EXPECT_EQ(fs["kit_properties"]["type"], "ext4");

    // A replication-only mirror has no file system over it.
    ASSERT_TRUE(succeeded(create({{"hierarchy_type", kReplication}, {"device", "/dev/sdc"}, {"tag", "datarep-sdc"},
                                  {"bitmap", "/opt/quorvane/bitmap_datarep-sdc"}})));
    EXPECT_EQ(resource(0, "datarep-sdc")["dependencies"]["parents"], json::array());
}

TEST_F(MirrorKitTest, ExtendAddsATargetWithItsReplicationType) {
    // The mirror has to exist on node1 first, because the extend requests below name it as their
    // template. From here on node2, the new target, is the server asked.
    ASSERT_TRUE(succeeded(create({{"hierarchy_type", kReplication}, {"device", "/dev/sdc"}, {"tag", "datarep-sdc"},
                                  {"bitmap", "/opt/quorvane/bitmap_datarep-sdc"}})));
    const std::string query = "?template_sys=node1&template_tag=datarep-sdc";
    // other_target_sys names the server at the far end of the path. Seen from node2, node1 offers
    // two address pairs, and node2 itself offers an empty list and not an error.
    EXPECT_EQ(get(1, kTemplate + "extend/parameter/replication_path/choices" + query + "&other_target_sys=node1")["choices"],
              (json{"10.1.2.11/10.1.2.12", "192.168.50.11/192.168.50.12"}));
    EXPECT_EQ(get(1, kTemplate + "extend/parameter/replication_path/choices" + query + "&other_target_sys=node2")["choices"],
              json::array()) << "no path to itself";
    EXPECT_EQ(get(1, kTemplate + "extend/parameter/async/choices" + query)["choices"], (json{"synchronous", "asynchronous"}));
    EXPECT_EQ(get(1, kTemplate + "extend/parameter/bitmap/default" + query)["default"], "/opt/quorvane/bitmap_datarep-sdc");
    EXPECT_EQ(get(1, kTemplate + "extend/parameter/tag/default" + query)["default"], "datarep-sdc");

    // replication_info is keyed by the server at the other end, here node1. The device is node2's
    // own, so /dev/sdb can mirror a source that lies on /dev/sdc.
    json entry = {{"template_tag", "datarep-sdc"}, {"tag", "datarep-sdc"}, {"bitmap", "/opt/quorvane/bitmap_datarep-sdc"},
                  {"device", "/dev/sdb"},
                  {"replication_info", {{"node1", {{"replication_path", "10.1.2.11/10.1.2.12"}, {"async", "asynchronous"}}}}}};
    json h = {{"template_sys", "node1"}, {"switchback", "INTELLIGENT"}, {"template_priority", 1}, {"target_priority", 10},
              {"resource_templates", json::array({entry})}};
    // The request goes to node2 because the server that joins carries out the extend; node1
    // appears only as template_sys.
    auto text = drain(call(1, "POST", "/api/resource-hierarchy", {{"action", "extend"}, {"validate_parameters", true}, {"hierarchy_template", h}}));
    ASSERT_TRUE(succeeded(text)) << text;
    EXPECT_EQ(kitState(1, "datarep-sdc"), "InSync");
    // The record is read on the source. Its type comes from the async value given under node1 in
    // replication_info, not from the synchronous default that create() used.
    auto m = mirrorTo(0, "datarep-sdc", "node2");
    EXPECT_EQ(m["source"], "node1");
    EXPECT_EQ(m["type"], "asynchronous");
    EXPECT_EQ(m["health"], "healthy");
    EXPECT_EQ(mirrorTo(1, "datarep-sdc", "node2"), m) << "every server reports the same records";

    auto refused = call(1, "POST", kTemplate + "extend/parameter/validate-all", {{"device", "/dev/sda (8.0 GB)"}, {"bitmap", "/b"}, {"tag", "x"}});
    EXPECT_EQ(refused.status, 400);
}

TEST_F(MirrorKitTest, ExtendRefusesAMissingReplicationEntry) {
    ASSERT_TRUE(succeeded(create({{"hierarchy_type", kReplication}, {"device", "/dev/sdc"}, {"tag", "datarep-sdc"},
                                  {"bitmap", "/opt/quorvane/bitmap_datarep-sdc"}})));
    const std::string query = "?template_sys=node1&template_tag=datarep-sdc";
    // A path leads to a named server: without one the node cannot offer any.
    EXPECT_EQ(call(1, "GET", kTemplate + "extend/parameter/replication_path/choices" + query).status, 400);

    // Complete but for replication_info, so the refusals in the loop can be put down to that
    // field. The accepted request at the end confirms it, as it differs only by the added entry.
    json fields = {{"template_sys", "node1"}, {"template_tag", "datarep-sdc"}, {"tag", "datarep-sdc"},
                   {"bitmap", "/opt/quorvane/bitmap_datarep-sdc"}, {"device", "/dev/sdc (50.0 GB)"}};
    // An empty object and null both count as a missing entry. Both have to be reported on the
    // parameter itself.
    for (const json& info : {json::object(), json(nullptr)}) {
        fields["replication_info"] = info;
        auto res = call(1, "POST", kTemplate + "extend/parameter/validate-all", fields);
        EXPECT_EQ(res.status, 400) << info.dump();
        EXPECT_EQ(body(res)["parameters"]["replication_info"]["is_valid"], "invalid") << res.body;
    }
    fields["replication_info"] = {{"node1", {{"replication_path", "10.1.2.11/10.1.2.12"}, {"async", "synchronous"}}}};
    auto accepted = call(1, "POST", kTemplate + "extend/parameter/validate-all", fields);
    EXPECT_EQ(accepted.status, 200) << accepted.body;
}

TEST_F(MirrorKitTest, PauseResumeAndTheRecordsThatFollow) {
    // The demo: node3's mirror of datarep-web is paused, node2's in sync.
    EXPECT_EQ(mirrorTo(0, "datarep-web", "node3")["status"], "Paused");
    EXPECT_EQ(resource(0, "datarep-web")["kit_properties"]["severity"], "yellow");

    auto paused = action(0, "datarep-web", "pause-mirror", {"node2"});
    ASSERT_TRUE(succeeded(paused)) << paused;
    // Indexes 1 and 2 are node2 and node3. The source keeps its kit state ISP while its targets
    // are paused, as the next check shows.
    for (std::size_t node : {1, 2}) EXPECT_EQ(kitState(node, "datarep-web"), "Paused") << node;
    EXPECT_EQ(kitState(0, "datarep-web"), "ISP");
    EXPECT_EQ(mirrorTo(2, "datarep-web", "node2")["health"], "degraded");

    // Again: nothing to pause, the answer says so and still succeeds.
    auto twice = action(0, "datarep-web", "pause-mirror", {"node2"});
    EXPECT_NE(twice.find("already paused"), std::string::npos) << twice;

    // An empty target list addresses both mirrors: node2, paused just above, and node3, which the
    // demo starts with paused.
    auto resumed = action(0, "datarep-web", "resume-mirror", json::array());
    ASSERT_TRUE(succeeded(resumed)) << resumed;
    // Resync is a passing state. It can be seen in the streamed text only, because both targets
    // are already InSync once the stream has been read to its end.
    EXPECT_NE(resumed.find("is now Resync"), std::string::npos) << "resynchronised before in sync: " << resumed;
    for (std::size_t node : {1, 2}) EXPECT_EQ(kitState(node, "datarep-web"), "InSync") << node;
    auto props = resource(1, "datarep-web")["kit_properties"];
    // With both mirrors healthy the keys are gone altogether, not set to an empty value. Code that
    // shows them has to test for their presence.
    EXPECT_FALSE(props.contains("severity")) << props.dump();
    EXPECT_FALSE(props.contains("warning"));
    EXPECT_EQ(mirrorTo(0, "datarep-web", "node3")["type"], "asynchronous") << "the stored type stays";

    // A resync shows its progress from the stored record.
    auto archive = mirrorTo(1, "datarep-archive", "node3");
    EXPECT_EQ(archive["percent"], 42);
    EXPECT_EQ(archive["speed"], "38.5 MB/s");
}

// The first two refusals differ in where the mirror runs: on the node asked, or on another one,
// whose name the message has to give so that an operator knows where to look.
TEST_F(MirrorKitTest, ForceOnlineOnlyWhereTheMirrorIsInServiceNowhere) {
    auto refused = call(0, "POST", "/api/resource/datarep-web/action/force-online", {{"target_list", json::array()}});
    EXPECT_EQ(refused.status, 400) << "in service here";
    auto elsewhere = call(1, "POST", "/api/resource/datarep-web/action/force-online", {{"target_list", json::array()}});
    EXPECT_EQ(elsewhere.status, 400) << "in service on node1";
    EXPECT_NE(body(elsewhere)["message"].get<std::string>().find("node1"), std::string::npos);

    // Out of service everywhere, node3 is forced online and copies itself to the others.
    ASSERT_TRUE(succeeded(drain(call(0, "POST", "/api/resource/remove", {{"tags", {"app-web"}}}))));
    auto forced = action(2, "datarep-web", "force-online", json::array());
    ASSERT_TRUE(succeeded(forced)) << forced;
    EXPECT_NE(forced.find("data-corrupt flag"), std::string::npos) << forced;
    EXPECT_EQ(resource(2, "datarep-web")["state"], "ISP");
    // The roles have turned round: node1, the former source, is now a target in sync, and the
    // record for node1 names node3 as its source.
    EXPECT_EQ(kitState(0, "datarep-web"), "InSync");
    EXPECT_EQ(mirrorTo(1, "datarep-web", "node1")["source"], "node3");
}

// The rows act on one resource in turn, so each depends on those before it. A maximum of 500 is
// refused while the minimum is 1000, yet accepted in the last row once the minimum is down to 100.
// Reordering the table changes the results.
TEST_F(MirrorKitTest, TunablePropertiesAreCheckedAgainstEachOther) {
    const std::string props = "/api/resource/datarep-web/property/";
    struct Case {
        std::string name, value;
        int status;
    } cases[] = {
        {"compression_level", "10", 400}, {"compression_level", "x", 400}, {"compression_level", "9", 200},
        {"resync_speed_max", "500", 400},       // not above the minimum of 1000
        {"resync_speed_min", "300000", 400},    // not below the maximum of 200000
        {"resync_speed_min", "12k", 400},
        {"resync_speed_max", "300000", 200}, {"resync_speed_min", "250000", 200},  // raised, maximum first
        {"resync_speed_min", "100", 200}, {"resync_speed_max", "500", 200},        // lowered, minimum first
    };
    for (const auto& k : cases) {
        // The property's name appears twice, in the path and as the key in the body, and its value
        // is sent as a string even when it is a number.
        auto res = call(0, "PATCH", props + k.name, {{k.name, k.value}});
        EXPECT_EQ(res.status, k.status) << k.name << "=" << k.value << " " << res.body;
    }
    // Read on node3 although the changes were sent to node1, so this also checks that they reached
    // the other servers. The values are the last accepted ones; no refused value was stored.
    auto stored = resource(2, "datarep-web")["kit_properties"];
    EXPECT_EQ(stored["compression_level"], "9");
    EXPECT_EQ(stored["resync_speed_max"], "500");
    EXPECT_EQ(stored["resync_speed_min"], "100");
}

}  // namespace
}  // namespace qvsim
