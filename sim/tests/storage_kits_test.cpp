// The storage and service kits' data on the demo cluster: file system, NFS export, quick service
// protection, HULFT, Apache and the LVM volume group's reconfigure action.
#include "api/common.hpp"
#include "model/scenario.hpp"
#include "simulator.hpp"

#include "demo_cluster.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;

// Drives the simulator's web API through the cluster fixture and compares the JSON answers with
// exact tags, paths and messages from the demo data. The two table tests only ask questions: GET
// for defaults and choices, POST to validate-all for verdicts. The remaining tests change the
// cluster by create, extend or reconfigure, look for a success code in the streamed output and
// then read the resource back. That stream check is an ASSERT because the reads after it depend on
// the change. Nodes are zero-based indexes when calling, but names such as "node1" inside the
// JSON.
constexpr std::size_t node1 = 0, node2 = 1, node3 = 2;

class StorageKitsTest : public test::DemoClusterTest {
protected:
    // An empty body becomes JSON null, because json::parse throws on empty text. Indexing a
    // non-const null by key gives null again, so a missing answer shows up as a failed comparison
    // and not as an exception.
    static json body(const Response& r) { return r.body.empty() ? json(nullptr) : json::parse(r.body); }

    // The tag goes into the path unescaped, so it must not contain a slash. Any status other than
    // 200 gives null, which a caller can test with is_null or simply index.
    json resource(std::size_t node, const std::string& tag) {
        auto res = call(node, "GET", "/api/resource/" + tag + "?kit_properties=all");
        return res.status == 200 ? body(res) : json(nullptr);
    }

    // Validation is switched on, so the fields have to pass the kit's checks as well. Callers
    // select the kit through the application and resource fields. The response is drained to text
    // for succeeded to search.
    std::string create(std::size_t node, json fields) {
        return drain(call(node, "POST", "/api/resource", {{"action", "create"}, {"validate_parameters", true}, {"resource_template", fields}}));
    }

    // The request goes to the node that receives the copy, while from names the node that holds
    // the original: extend(node2, "node1", ...) copies from node1 to node2. templates must be an
    // array with an object for each resource. Validation is off here, unlike in create.
    std::string extend(std::size_t target, const std::string& from, json templates) {
        json h = {{"template_sys", from}, {"switchback", "INTELLIGENT"}, {"template_priority", 1}, {"target_priority", 10},
                  {"resource_templates", std::move(templates)}};
        return drain(call(target, "POST", "/api/resource-hierarchy",
                          {{"action", "extend"}, {"validate_parameters", false}, {"hierarchy_template", h}}));
    }

    // The newline belongs to the search text, so a code that merely begins with 0 does not match.
    // A stream without any status code counts as a failure.
    static bool succeeded(const std::string& stream) { return stream.find("Qvapi-Status-Code: 0\n") != std::string::npos; }
};

// Values chosen earlier travel in the query, and the answer follows them: /data/archive as mount
// point leads to the tag fs-archive. The rows only read, so their order does not matter.
TEST_F(StorageKitsTest, DefaultsAndChoicesFollowTheQuery) {
    const std::string t = "/api/resource-template/";
    struct Case {
        // In the extend rows this is the target, node3, while template_sys in the query names
        // node2 as the source.
        std::size_t node;
        std::string target;
        json answer;
    } cases[] = {
        {node1, t + "gen/filesys/create/parameter/mountpoint/choices", {{"choices", {"/data/archive", "/data/reports", "/srv/share"}}}},
        {node1, t + "gen/filesys/create/parameter/tag/default?mountpoint=/data/archive", {{"default", "fs-archive"}}},
        {node3, t + "gen/filesys/extend/parameter/mountpoint/default?template_sys=node2&template_tag=fs-logs", {{"default", "/var/log/app"}}},
        {node3, t + "gen/filesys/extend/parameter/tag/default?template_sys=node2&template_tag=fs-logs&mountpoint=/var/log/app",
         {{"default", "fs-logs"}}},
        {node1, t + "gen/nfs/create/parameter/export_point/choices?", {{"choices", {"/export/data", "/export/projects", "/export/scratch"}}}},
        {node1, t + "gen/nfs/create/parameter/ip_resource/choices?export_point=/export/projects", {{"choices", {"ip-10.1.2.55", "ip-10.1.2.53"}}}},
        {node1, t + "gen/nfs/create/parameter/ip_resource/choices?export_point=/export/scratch", {{"choices", json::array()}}},
        {node1, t + "gen/nfs/create/parameter/tag/default?export_point=/export/data", {{"default", "nfs-/export/data"}}},
        {node2, t + "gen/qsp/create/parameter/tag/default?service=sshd", {{"default", "qsp-sshd-2"}}},  // qsp-sshd is taken there
        {node1, t + "gen/hulft/create/parameter/hulpath/default", {{"default", "/usr/local/HULFT"}}},
        {node1, t + "gen/hulft/create/parameter/username/default", {{"default", "hulft"}}},
        {node3, t + "gen/hulft/create/parameter/fs_tag/choices?hulpath=/usr/local/HULFT", {{"choices", {"fs-web", "fs-pgdata", "fs-shared", "fs-mysql", "fs-export-home", "fs-hulft", "fs-drbd-data"}}}},
        {node1, t + "webserver/apache/create/parameter/httpd_path/default", {{"default", "/usr/sbin/httpd"}}},
        {node1, t + "webserver/apache/create/parameter/tag/default?httpd_path=/usr/sbin/httpd&http_root=/etc/httpd", {{"default", "apache-httpd"}}},
    };
    // EXPECT instead of ASSERT lets the remaining rows run after a mismatch.
    for (const auto& k : cases) {
        auto res = call(k.node, "GET", k.target);
        EXPECT_EQ(res.status, 200) << k.target << ": " << res.body;
        EXPECT_EQ(body(res), k.answer) << k.target;
    }
    // Only a lower bound is set here, unlike the exact lists in the table. An answer without
    // choices would be null, whose size is 0, and so would fail.
    EXPECT_GE(body(call(node1, "GET", t + "gen/nfs/create/parameter/ip_resource/choices?export_point=/export/data"))["choices"].size(), 3u)
        << "every IP resource of the node";
}

// Errors and warnings are kept apart: an entry in invalid means status 400 and a verdict of
// "invalid", while a warning leaves the answer at 200 and "valid". Protecting /srv/share, for
// example, warns about the NFS export but still passes.
TEST_F(StorageKitsTest, ValidationRefusesAndWarns) {
    const std::string t = "/api/resource-template/";
    struct Case {
        const char* what;
        // Holds the kit together with the action, the middle of the URL: gen/filesys/create
        // becomes /api/resource-template/gen/filesys/create/parameter/validate-all.
        std::string kit;
        json fields;
        std::map<std::string, std::string> invalid;  // parameter -> message
        // Parameter to warning text, looked up under "warning" where errors use "message". It has
        // no influence on the expected status.
        std::map<std::string, std::string> warned;
    } cases[] = {
        {"a listed mount point", "gen/filesys/create", {{"mountpoint", "/data/archive"}}, {}, {}},
        {"the root", "gen/filesys/create", {{"mountpoint", "/"}}, {{"mountpoint", "The root file system cannot be protected."}}, {}},
        {"no mount point", "gen/filesys/create", {{"mountpoint", ""}}, {{"mountpoint", "The mount point is required."}}, {}},
        {"an exported mount point", "gen/filesys/create", {{"mountpoint", "/srv/share"}}, {},
         {{"mountpoint", "/srv/share is exported by the NFS server on node1; protect the export with an NFS resource too."}}},
        {"a tag in use", "gen/filesys/create", {{"mountpoint", "/data/archive"}, {"tag", "fs-web"}, {"switchback", "INTELLIGENT"}},
         {{"tag", "Tag \"fs-web\" is already in use on node1."}}, {}},
        {"a protected export", "gen/nfs/create", {{"export_point", "/export/home"}, {"ip_resource", "ip-10.1.2.55"}},
         {{"export_point", "/export/home is already protected on node1."}}, {}},
        {"no IP resource", "gen/nfs/create", {{"export_point", "/export/data"}, {"ip_resource", ""}},
         {{"ip_resource", "The IP resource is required."}}, {}},
        {"a protected service", "gen/qsp/create", {{"service", "sshd"}}, {{"service", "The service sshd is already protected on node1."}}, {}},
        {"a service without status", "gen/qsp/create", {{"service", "postfix"}, {"quickCheck", "Enable"}}, {},
         {{"service", "The service postfix has no status command on node1; quickCheck only sees whether it runs."}}},
        {"monitoring neither way", "gen/qsp/create", {{"service", "crond"}, {"quickCheck", "Maybe"}},
         {{"quickCheck", "quickCheck is Enable or Disable."}}, {}},
        {"HULFT as root", "gen/hulft/create",
         {{"hulpath", "/usr/local/HULFT"}, {"hulexep", "/usr/local/HULFT/bin"}, {"username", "root"}},
         {{"username", "HULFT must not run as root."}}, {}},
        {"HULFT not installed", "gen/hulft/create",
         {{"hulpath", "/missing/HULFT"}, {"hulexep", "/usr/local/HULFT/bin"}, {"username", "hulft"}},
         {{"hulpath", "HULFT is not installed under /missing/HULFT on node1."}}, {}},
        {"a relative server root", "webserver/apache/create", {{"httpd_path", "/usr/sbin/httpd"}, {"http_root", "etc/httpd"}},
         {{"http_root", "The server root etc/httpd is not a valid absolute path."}}, {}},
        {"a server root under /tmp", "webserver/apache/create", {{"httpd_path", "/usr/sbin/httpd"}, {"http_root", "/tmp/www"}}, {},
         {{"http_root", "The server root /tmp/www lies under /tmp, which may be emptied when node1 restarts."}}},
        {"an extend mount point that is not one", "gen/filesys/extend",
         {{"template_sys", "node1"}, {"template_tag", "fs-web"}, {"tag", "fs-web"}, {"mountpoint", "/missing/web"}},
         {{"mountpoint", "/missing/web is not a mount point on node1."}}, {}},
    };
    for (const auto& k : cases) {
        auto res = call(node1, "POST", t + k.kit + "/parameter/validate-all", k.fields);
        // Must stay non-const: operator[] then adds a null for an absent key, and the comparison
        // fails with the case's name.
        auto a = body(res);
        EXPECT_EQ(res.status, k.invalid.empty() ? 200 : 400) << k.what << ": " << res.body;
        EXPECT_EQ(a["is_valid"], k.invalid.empty() ? "valid" : "invalid") << k.what;
        // Compares just the parameters a case lists. The first case lists none, so it checks the
        // status and verdict alone.
        for (const auto& [name, message] : k.invalid) EXPECT_EQ(a["parameters"][name]["message"], message) << k.what;
        for (const auto& [name, message] : k.warned) EXPECT_EQ(a["parameters"][name]["warning"], message) << k.what;
    }
}

TEST_F(StorageKitsTest, FileSystemCreatedInServiceAndExtendedWithItsMountPoint) {
    auto out = create(node1, {{"application", "gen"}, {"resource", "filesys"}, {"mountpoint", "/data/archive"},
                              {"tag", "fs-archive"}, {"switchback", "INTELLIGENT"}});
    ASSERT_TRUE(succeeded(out)) << out;
    auto made = resource(node1, "fs-archive");
    EXPECT_EQ(made["state"], "ISP");
    EXPECT_EQ(made["kit_properties"]["mount_point"], "/data/archive");
    // The request named no device, so this value has to be found from the mount point.
    EXPECT_EQ(made["kit_properties"]["device"], "/dev/mapper/vg_archive-lv");

    // json::array keeps the single template inside an array. template_tag picks the resource on
    // node1 and tag names the copy. The mount point differs from the original, /data/archive2
    // against /data/archive, so that a value merely copied from node1 would be noticed.
    out = extend(node2, "node1", json::array({{{"template_tag", "fs-archive"}, {"tag", "fs-archive"}, {"mountpoint", "/data/archive2"}}}));
    ASSERT_TRUE(succeeded(out)) << out;
    auto copy = resource(node2, "fs-archive");
    // Extending does not bring the copy into service on the target.
    EXPECT_EQ(copy["state"], "OSU");
    EXPECT_EQ(copy["kit_properties"]["mount_point"], "/data/archive2") << "the mount point given for the target";
    EXPECT_EQ(copy["kit_properties"]["type"], "xfs") << "the rest comes from the template";
}

TEST_F(StorageKitsTest, NfsExportDependsOnItsIpResourceAndProtectsItsFileSystem) {
    auto out = create(node1, {{"application", "gen"}, {"resource", "nfs"}, {"export_point", "/export/data"},
                              {"ip_resource", "ip-10.1.2.55"}, {"tag", "nfs-/export/data"}, {"switchback", "INTELLIGENT"}});
    ASSERT_TRUE(succeeded(out)) << out;
    // The tag was sent as nfs-/export/data but is stored with colons for slashes, which also lets
    // it stand as one segment of the URL path.
    auto nfs = resource(node1, "nfs-:export:data");
    ASSERT_FALSE(nfs.is_null()) << out;
    EXPECT_EQ(nfs["state"], "ISP");
    // The request mentioned no file system resource, yet one must exist afterwards whose mount
    // point is the exported directory.
    auto fs = resource(node1, "fs-data");
    ASSERT_FALSE(fs.is_null());
    EXPECT_EQ(fs["kit_properties"]["mount_point"], "/export/data");
}

TEST_F(StorageKitsTest, QspAndHulftCreates) {
    auto out = create(node1, {{"application", "gen"}, {"resource", "qsp"}, {"service", "crond"}, {"quickCheck", "Disable"},
                              {"tag", "qsp-crond"}, {"switchback", "AUTOMATIC"}});
    ASSERT_TRUE(succeeded(out)) << out;
    auto qsp = resource(node1, "qsp-crond");
    EXPECT_EQ(qsp["kit_properties"]["quickCheck"], "Disable");
    // Not part of the request, so 60 is the value the kit fills in.
    EXPECT_EQ(qsp["kit_properties"]["restore_timeout"], 60);

    // Without a file system resource the HULFT resource stands alone; with one it depends on it.
    json hulft = {{"application", "gen"}, {"resource", "hulft"}, {"hulpath", "/usr/local/HULFT"}, {"hulexep", "/usr/local/HULFT/bin"},
                  {"username", "hulft"}, {"switchback", "INTELLIGENT"}};
    // Two independent copies, so adding fs_tag to one leaves the other without it. Their tags must
    // differ because both are created on node3.
    json alone = hulft, above = hulft;
    alone["tag"] = "hulft-a";
    above["tag"] = "hulft-b";
    above["fs_tag"] = "fs-shared";
    out = create(node3, alone);
    ASSERT_TRUE(succeeded(out)) << out;
    out = create(node3, above);
    ASSERT_TRUE(succeeded(out)) << out;
    EXPECT_EQ(resource(node3, "hulft-a")["kit_properties"]["username"], "hulft");
    EXPECT_EQ(resource(node3, "hulft-a")["dependencies"]["children"], json::array());
    EXPECT_EQ(resource(node3, "hulft-b")["dependencies"]["children"], json({"fs-shared"}));
}

// Validation shows what the action would change, the action applies it on both servers, and a
// second validation finds nothing to do. The checks that expect pending changes therefore have to
// run before the action.
TEST_F(StorageKitsTest, LvmReconfiguration) {
    const std::string validate = "/api/resource/lvm-vg_data/action/reconfigure/parameter/validate-all";
    auto res = call(node1, "POST", validate);
    auto a = body(res);
    ASSERT_EQ(res.status, 200) << res.body;
    EXPECT_EQ(a["is_valid"], "valid");
    // addlist holds devices to take in and dellist those to drop. The extra parentheses keep the
    // macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(a["parameters"]["tag"]["information"], (json{{"addlist", {"/dev/sdd", "/dev/sde"}}, {"dellist", {"/dev/sdc"}}}));
    EXPECT_EQ(a["parameters"]["tag"]["warning"],
              "Devices no longer in vg_data on node1 will be removed from \"lvm-vg_data\" on every server.");

    // Nothing to change: a refusal the dialog can show (200), and the action itself refused.
    auto idle = call(node1, "POST", "/api/resource/lvm-vg_idle/action/reconfigure/parameter/validate-all");
    // Unlike the create checks above, where an invalid verdict comes with 400, this one keeps 200.
    EXPECT_EQ(idle.status, 200);
    EXPECT_EQ(body(idle)["is_valid"], "invalid");
    EXPECT_EQ(body(idle)["parameters"]["tag"]["information"], (json{{"addlist", json::array()}, {"dellist", json::array()}}));
    auto refused = call(node1, "POST", "/api/resource/lvm-vg_idle/action/reconfigure");
    // The stream is drained only if the comparison fails, since the message is not evaluated
    // otherwise.
    EXPECT_EQ(refused.status, 400) << drain(refused);
    // Out of service on node2: refused there.
    EXPECT_EQ(body(call(node2, "POST", "/api/resource/lvm-vg_data/action/reconfigure/parameter/validate-all"))["is_valid"], "invalid");

    // Sent to node1 alone, but the stream must also report the result for node2.
    auto out = drain(call(node1, "POST", "/api/resource/lvm-vg_data/action/reconfigure"));
    ASSERT_TRUE(succeeded(out)) << out;
    EXPECT_NE(out.find("node2: the devices of \"lvm-vg_data\" now match the volume group vg_data"), std::string::npos) << out;
    for (auto node : {node1, node2}) {
        auto props = resource(node, "lvm-vg_data")["kit_properties"];
        // Dropping /dev/sdc and adding /dev/sdd and /dev/sde leaves /dev/sdb as the device that
        // was there before. On failure the index is printed, so 0 stands for node1.
        EXPECT_EQ(props["physical_volumes"], (json{"/dev/sdb", "/dev/sdd", "/dev/sde"})) << node;
        EXPECT_EQ(props["unprotected_pvs"], json::array()) << node;
    }
    EXPECT_EQ(body(call(node1, "POST", validate))["is_valid"], "invalid") << "nothing left to do";
}

}  // namespace
}  // namespace qvsim
