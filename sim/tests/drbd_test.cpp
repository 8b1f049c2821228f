// The DRBD kit on the demo cluster: its templates and refusals, create and extend, the actions'
// kit-state transitions per server, the replication status that follows them, and the speed
// properties.
#include "demo_cluster.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;

// Exercises replication by acting on one server and reading the outcome on several. Requests go
// through the inherited call, and drain turns a streamed answer into text that ok reduces to a
// verdict. The readers build on each other: props fetches a node's own view of a resource, and
// kitState and links pick the state and the connections out of it. Node indexes start at 0 while
// server names start at node1, so index 2 is node3. Steps within a test build on the state left by
// earlier ones, so their order matters.
class DrbdTest : public test::DemoClusterTest {
protected:
    // The status is dropped, so a refused request shows up as a missing key or a mismatch in the
    // caller.
    json get(std::size_t node, const std::string& target) { return json::parse(call(node, "GET", target).body); }

    json props(std::size_t node, const std::string& tag) {
        return get(node, "/api/resource/" + tag + "?kit_properties=all")["kit_properties"];
    }

    // A record without kit_state gives an empty string, which matches none of the expected states.
    std::string kitState(std::size_t node, const std::string& tag) { return props(node, tag).value("kit_state", ""); }

    // The connections `node` reports for `tag`, as "source>target:severity".
    std::vector<std::string> links(std::size_t node, const std::string& tag) {
        std::vector<std::string> out;
        // value() returns a copy, which the loop keeps alive. Indexing "connections" directly
        // would give a reference into the temporary returned by props, which can be gone before
        // the first pass. The empty default makes a server without connections yield an empty
        // list.
        for (const auto& l : props(node, tag)["replication_status"].value("connections", json::array()))
            out.push_back(l["source"].get<std::string>() + ">" + l["target"].get<std::string>() + ":" +
                          l["severity"].get<std::string>());
        return out;
    }

    // The default body is an empty object and not null, so call sends "{}" instead of leaving the
    // body out.
    Response action(std::size_t node, const std::string& tag, const std::string& name, const json& body = json::object(),
                    const std::string& user = "admin") {
        return call(node, "POST", "/api/resource/" + tag + "/action/" + name, body, user);
    }

    // Returns the whole text on failure, so that comparing with "ok" prints what the server said.
    // The newline in the search makes the code exactly 0.
    static std::string ok(const std::string& text) {
        return text.find("Qvapi-Status-Code: 0\n") != std::string::npos ? "ok" : text;
    }
};

// Parameter and selector are appended to these prefixes, as in
// "tag/default?mount_point=/srv/mail".
const std::string kCreate = "/api/resource-template/scsi/drbd/create/parameter/";
const std::string kExtend = "/api/resource-template/scsi/drbd/extend/parameter/";

TEST_F(DrbdTest, CreateTemplatesOfferDisksAndDefaultsFollowTheMountPoint) {
    EXPECT_EQ(get(0, kCreate + "device/choices")["choices"][0], "/dev/sdc (20.0 GiB)");
    EXPECT_EQ(get(0, kCreate + "fs_type/choices")["choices"], json({"xfs", "ext4", "ext3"}));
    EXPECT_EQ(get(0, kCreate + "fs_type/default")["default"], "xfs");
    // The last part of the mount point names both resources: /srv/mail gives drbd-mail here and
    // fs-mail for the file system.
    EXPECT_EQ(get(0, kCreate + "tag/default?mount_point=/srv/mail")["default"], "drbd-mail");
    EXPECT_EQ(get(0, kCreate + "fs_tag/default?mount_point=/srv/mail")["default"], "fs-mail");
    // A default already in use on the node moves on to a free tag.
    EXPECT_EQ(get(0, kCreate + "tag/default?mount_point=/data")["default"], "drbd-data-2");
}

TEST_F(DrbdTest, CreateValidationRefusesWhatCannotBeReplicated) {
    // The first row is valid and the others each break one field. "sdc" and "srv/mail" lack the
    // leading slash, "ntfs" is not among the offered types, and drbd-data is a tag the node
    // already holds.
    struct Case {
        json fields;
        const char* parameter;  // nullptr: valid
    } cases[] = {
        {{{"device", "/dev/sdc"}, {"mount_point", "/srv/mail"}}, nullptr},
        {{{"device", "/dev/sda"}, {"mount_point", "/srv/mail"}}, "device"},
        {{{"device", "/dev/sdb"}, {"mount_point", "/srv/mail"}}, "device"},
        {{{"device", "sdc"}, {"mount_point", "/srv/mail"}}, "device"},
        {{{"device", "/dev/sdc"}, {"mount_point", "srv/mail"}}, "mount_point"},
        {{{"device", "/dev/sdc"}, {"mount_point", "/var"}}, "mount_point"},
        {{{"device", "/dev/sdc"}, {"mount_point", "/web"}}, "mount_point"},
        {{{"device", "/dev/sdc"}, {"mount_point", ""}}, "mount_point"},
        {{{"device", "/dev/sdc"}, {"mount_point", "/m"}, {"fs_type", "ntfs"}}, "fs_type"},
        {{{"device", "/dev/sdc"}, {"mount_point", "/m"}, {"tag", "drbd-data"}}, "tag"},
        {{{"device", "/dev/sdc"}, {"mount_point", "/m"}, {"fs_tag", "fs-drbd-data"}}, "fs_tag"},
    };
    for (const auto& k : cases) {
        auto res = call(0, "POST", kCreate + "validate-all", k.fields);
        auto answer = json::parse(res.body);
        if (!k.parameter) {
            EXPECT_EQ(res.status, 200) << k.fields.dump() << res.body;
            continue;
        }
        EXPECT_EQ(res.status, 400) << k.fields.dump();
        // The status alone would not show which field was refused, so the verdict of the expected
        // one is checked too.
        EXPECT_EQ(answer["parameters"][k.parameter]["is_valid"], "invalid") << k.fields.dump() << res.body;
    }
}

TEST_F(DrbdTest, CreateThenExtendBuildsAReplicatedHierarchy) {
    // One create makes two resources: fs_tag names the file system and tag the DRBD resource below
    // it.
    json t = {{"application", "scsi"}, {"resource", "drbd"}, {"device", "/dev/sdc"}, {"mount_point", "/srv/mail"},
              {"fs_type", "ext4"}, {"fs_tag", "fs-mail"}, {"tag", "drbd-mail"}, {"switchback", "INTELLIGENT"}};
    auto created = drain(call(0, "POST", "/api/resource", {{"action", "create"}, {"validate_parameters", true}, {"resource_template", t}}));
    ASSERT_EQ(ok(created), "ok");
    EXPECT_NE(created.find("creating a ext4 file system"), std::string::npos) << created;
    auto fs = get(0, "/api/resource/fs-mail");
    // The file system lists the DRBD resource as its child, so it is the one that depends on the
    // other.
    EXPECT_EQ(fs["dependencies"]["children"], json({"drbd-mail"}));
    EXPECT_EQ(fs["state"], "ISP");
    EXPECT_EQ(kitState(0, "drbd-mail"), "ISP");
    // No rate was submitted, so this is the kit's default. The parentheses keep the macro from
    // splitting its argument at the commas inside the braces.
    EXPECT_EQ(props(0, "drbd-mail")["resync_rate"], (json{{"value", 100}, {"unit", "M"}}));
    EXPECT_EQ(links(0, "drbd-mail"), std::vector<std::string>{}) << "no peer yet";

    // The extend choices on the target: disks, modes and the paths towards the holding server.
    std::string q = "?template_sys=node1&template_tag=drbd-mail";
    // The query names the holding server and its resource, while the request itself goes to the
    // server being extended to, index 1.
    EXPECT_EQ(get(1, kExtend + "tag/default" + q)["default"], "drbd-mail");
    EXPECT_EQ(get(1, kExtend + "replication_mode/default" + q)["default"], "Synchronous");
    EXPECT_EQ(get(1, kExtend + "replication_path/choices" + q + "&other_target_sys=node1")["choices"],
              json({"10.1.2.11/10.1.2.12", "192.168.50.11/192.168.50.12"}));
    // Settings are keyed by the name of the other server. Asynchronous differs from the default of
    // Synchronous, so the last check of this test can tell that the choice was carried through.
    json info = {{"node1", {{"replication_path", "10.1.2.11/10.1.2.12"}, {"replication_mode", "Asynchronous"}}}};
    // Here the device is given as the choices list shows it, size included; the extend below sends
    // the bare path.
    auto small = call(1, "POST", kExtend + "validate-all",
                      {{"template_sys", "node1"}, {"template_tag", "drbd-mail"}, {"tag", "drbd-mail"},
                       {"device", "/dev/sdc (20.0 GiB)"}, {"replication_info", info}});
    EXPECT_EQ(small.status, 200) << small.body;

    // The hierarchy is extended as a whole, so both the DRBD resource and the file system above it
    // need an entry.
    json h = {{"template_sys", "node1"}, {"switchback", "INTELLIGENT"}, {"template_priority", 1}, {"target_priority", 10},
              {"resource_templates", json::array({
                  {{"template_tag", "drbd-mail"}, {"tag", "drbd-mail"}, {"device", "/dev/sdc"}, {"replication_info", info}},
                  {{"template_tag", "fs-mail"}, {"tag", "fs-mail"}}})}};
    auto extended = drain(call(1, "POST", "/api/resource-hierarchy", {{"action", "extend"}, {"validate_parameters", false}, {"hierarchy_template", h}}));
    ASSERT_EQ(ok(extended), "ok");
    EXPECT_EQ(kitState(1, "drbd-mail"), "UpToDateActive");
    // Both ends must report the same connection in the same direction, with the primary as the
    // source.
    EXPECT_EQ(links(0, "drbd-mail"), std::vector<std::string>{"node1>node2:green"});
    EXPECT_EQ(links(1, "drbd-mail"), std::vector<std::string>{"node1>node2:green"});
    EXPECT_EQ(props(0, "drbd-mail")["replication_status"]["connections"][0]["replication_mode"], "Asynchronous");
}

TEST_F(DrbdTest, PauseAndResumeFollowTheTargetsOnEveryServer) {
    // The demo: node1 primary, node2 in sync, node3 paused.
    EXPECT_EQ(links(0, "drbd-data"), (std::vector<std::string>{"node1>node2:green", "node1>node3:yellow"}));
    EXPECT_EQ(get(0, "/api/resource/drbd-data/action/pause-sync/parameter/target_list/choices")["choices"],
              json({"node1", "node2", "node3"}));

    // Pausing the primary pauses every replicating peer; node3 was paused already.
    auto paused = drain(action(0, "drbd-data", "pause-sync", {{"target_list", {"node1"}}}));
    ASSERT_EQ(ok(paused), "ok");
    // A target that is already paused earns a remark in the stream, and the action still ends with
    // status 0.
    EXPECT_NE(paused.find("no replication to pause"), std::string::npos) << paused;
    for (std::size_t n : {1, 2}) EXPECT_EQ(kitState(n, "drbd-data"), "Paused") << n;
    EXPECT_EQ(kitState(0, "drbd-data"), "ISP");
    // A peer lists its own connection to the primary and not the one between node1 and node3.
    EXPECT_EQ(links(1, "drbd-data"), std::vector<std::string>{"node1>node2:yellow"}) << "seen from the peer too";

    // Resuming one peer resyncs it back into the primary's replication.
    auto resumed = drain(action(2, "drbd-data", "resume-sync", {{"target_list", {"node3"}}}));
    ASSERT_EQ(ok(resumed), "ok");
    // The stream mentions SyncTarget as a passing state; once it has been read to the end, the
    // server is back at UpToDateActive.
    EXPECT_NE(resumed.find("is now SyncTarget"), std::string::npos) << resumed;
    EXPECT_EQ(kitState(2, "drbd-data"), "UpToDateActive");
    // node2 was not in the target list, so it keeps the pause from the first action.
    EXPECT_EQ(kitState(1, "drbd-data"), "Paused");
    EXPECT_EQ(links(0, "drbd-data"), (std::vector<std::string>{"node1>node2:yellow", "node1>node3:green"}));

    // The rows are a missing list, an empty one, an unknown server, and a plain string where an
    // array is required.
    struct Refused {
        json body;
        int status;
    } refused[] = {
        {json::object(), 400},
        {{{"target_list", json::array()}}, 400},
        {{{"target_list", {"node9"}}}, 400},
        {{{"target_list", "node2"}}, 400},
    };
    for (const auto& k : refused) EXPECT_EQ(action(0, "drbd-data", "pause-sync", k.body).status, k.status) << k.body.dump();
    // The list is well formed and names a real server, so the refusal concerns the user, not the
    // body.
    EXPECT_EQ(action(0, "drbd-data", "pause-sync", {{"target_list", {"node2"}}}, "operator").status, 403);
}

TEST_F(DrbdTest, TakeDownAndForcePrimaryKeepOnePrimary) {
    // Not while replicating to an in-service primary.
    EXPECT_EQ(action(1, "drbd-data", "resource-down").status, 400);
    // drbd-spare: out of service everywhere, up on node1, down on node3.
    EXPECT_EQ(links(0, "drbd-spare"), std::vector<std::string>{"node1>node3:red"});
    EXPECT_TRUE(props(2, "drbd-spare")["replication_status"].contains("_warning")) << "down: no connections to show";
    ASSERT_EQ(ok(drain(action(0, "drbd-spare", "resource-down"))), "ok");
    EXPECT_EQ(kitState(0, "drbd-spare"), "ConsistentDown");
    EXPECT_EQ(action(0, "drbd-spare", "resource-down").status, 400) << "already down";

    EXPECT_EQ(action(0, "drbd-data", "force-primary", {{"restore_level", "resource"}}).status, 400) << "in service";
    EXPECT_EQ(action(1, "drbd-data", "force-primary", {{"restore_level", "resource"}}).status, 400) << "primary on node1";
    // The level is what is wrong here: the same action on the same server succeeds below with
    // "hierarchy".
    EXPECT_EQ(action(2, "drbd-spare", "force-primary", {{"restore_level", "everything"}}).status, 400);

    auto forced = drain(action(2, "drbd-spare", "force-primary", {{"restore_level", "hierarchy"}}));
    ASSERT_EQ(ok(forced), "ok");
    EXPECT_EQ(get(2, "/api/resource/drbd-spare")["state"], "ISP");
    EXPECT_EQ(kitState(2, "drbd-spare"), "ISP");
    EXPECT_EQ(kitState(0, "drbd-spare"), "ConsistentDown") << "a server taken down stays down";
    // Resuming from the new primary also brings up a server that was taken down. The roles are now
    // swapped: the connection ran from node1 to node3 at the start and ends up running from node3
    // to node1.
    ASSERT_EQ(ok(drain(action(2, "drbd-spare", "resume-sync", {{"target_list", {"node1"}}}))), "ok");
    EXPECT_EQ(kitState(0, "drbd-spare"), "UpToDateActive");
    EXPECT_EQ(links(2, "drbd-spare"), std::vector<std::string>{"node3>node1:green"});
}

TEST_F(DrbdTest, OutOfServiceLeavesPeersUpAndInServiceConnectsThem) {
    ASSERT_EQ(ok(drain(call(1, "POST", "/api/resource/drbd-reports/remove"))), "ok");
    EXPECT_EQ(kitState(1, "drbd-reports"), "OSU");
    EXPECT_EQ(kitState(2, "drbd-reports"), "SyncTarget") << "a resync in progress is not an in-sync peer";
    // Restoring on node3 makes it the primary and also reconnects node2, which goes from OSU to
    // UpToDateActive without a separate resume.
    ASSERT_EQ(ok(drain(call(2, "POST", "/api/resource/drbd-reports/restore"))), "ok");
    EXPECT_EQ(kitState(2, "drbd-reports"), "ISP");
    EXPECT_EQ(kitState(1, "drbd-reports"), "UpToDateActive");
}

TEST_F(DrbdTest, SpeedPropertiesAreRecordsWithAUnit) {
    // A valid speed needs a whole number of zero or more and a unit; K and M are accepted and G is
    // refused. A bare "20M" fails because the value must be a record.
    struct Case {
        json value;
        int status;
    } cases[] = {
        {{{"value", 20}, {"unit", "M"}}, 200},
        {{{"value", 0}, {"unit", "K"}}, 200},
        {{{"value", -1}, {"unit", "M"}}, 400},
        {{{"value", 1.5}, {"unit", "M"}}, 400},
        {{{"value", 20}, {"unit", "G"}}, 400},
        {{{"value", 20}}, 400},
        {"20M", 400},
    };
    for (const auto& k : cases)
        EXPECT_EQ(call(0, "PATCH", "/api/resource/drbd-data/property/resync_speed_max", {{"resync_speed_max", k.value}}).status,
                  k.status) << k.value.dump();
    // Zero with unit K is the last accepted row, so this also shows that the refused rows after it
    // changed nothing. Adding another accepted row later in the list would change the value
    // expected here.
    EXPECT_EQ(props(2, "drbd-data")["resync_speed_max"], (json{{"value", 0}, {"unit", "K"}})) << "carried to every server";
}

}  // namespace
}  // namespace qvsim
