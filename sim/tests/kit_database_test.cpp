// The Oracle database, listener, pluggable database and SAP ASE kit data on the demo cluster:
// template answers that follow the query (repeated keys included), the deliberate failures,
// validation warnings, creates that depend on existing resources, property choices, and the
// rule that a password is never answered.
#include "api/common.hpp"
#include "model/scenario.hpp"
#include "simulator.hpp"

#include "demo_cluster.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;

// These paths go out in queries and are compared with answers, so they must match the demo
// cluster's kit data letter for letter. Both `kDbOra` and the expected `exe_dir` values are built
// from this one, so a change here moves them together.
const std::string kOracleHome = "/u01/app/oracle/product/19c/dbhome_1";
const std::string kDbOra = kOracleHome + "/network/admin/listener.ora";
const std::string kGridOra = "/u01/app/grid/network/admin/listener.ora";

// Adds two helpers to the demo cluster fixture: `create` posts a database kit resource and hands
// back everything the create wrote, and `resource` reads the result back as JSON. The tests use
// them in pairs, checking first the text and then the stored state.
class DatabaseKitTest : public test::DemoClusterTest {
protected:
    // Takes `fields` by value because it fills in the application, the resource type and the
    // switchback before sending, and the caller's object must stay as it was. The returned text
    // covers refusals too: the `lsnr-GONE` case below looks for its message in it.
    std::string create(std::size_t node, const std::string& type, json fields) {
        fields["application"] = "database";
        fields["resource"] = type;
        // Filled in only when absent, so a test can still send a switchback of its own.
        if (!fields.contains("switchback")) fields["switchback"] = "INTELLIGENT";
        return drain(call(node, "POST", "/api/resource",
                          {{"action", "create"}, {"validate_parameters", false}, {"resource_template", fields}}));
    }

    // Answers JSON null for any status but 200, which lets a test prove with `is_null()` that a
    // resource was not made. Indexing that null yields another null, so a missing resource shows
    // up as a failed comparison rather than an exception.
    json resource(std::size_t node, const std::string& tag) {
        auto res = call(node, "GET", "/api/resource/" + tag + "?kit_properties=all");
        return res.status == 200 ? json::parse(res.body) : json(nullptr);
    }
};

// Builds a target for the create mode only; the extend targets are written out in full where
// needed. `rest` holds the parameter, the selector and the query, so "tag/default?sid=TEST" for
// oracle ends in "/oracle/create/parameter/tag/default?sid=TEST". Validation passes plain
// "validate-all" through the same path.
std::string tmpl(const std::string& type, const std::string& rest) {
    return "/api/resource-template/database/" + type + "/create/parameter/" + rest;
}

// `node` is an index from zero, so 0 is node1 and its messages say so. The "-2" endings are the
// next free tag: `PROD` gives "oracle-PROD-2" while `TEST` gives plain "oracle-TEST". With several
// listeners the first one names the tag: LISTENER and LISTENER_TEST give "lsnr-LISTENER". Empty
// lists are written as `json::array()` because the answer must be a list, not null.
TEST_F(DatabaseKitTest, TemplateAnswersFollowTheQuery) {
    struct Case {
        std::size_t node;
        std::string target;
        int status;
        json answer;
    } cases[] = {
        {0, tmpl("oracle", "sid/choices?"), 200, {{"choices", {"PROD", "TEST", "ORCL"}}}},
        {0, tmpl("oracle", "listener/choices?"), 200, {{"choices", {"lsnr-LISTENER_PROD"}}}},
        {0, tmpl("oracle", "tag/default?sid=PROD"), 200, {{"default", "oracle-PROD-2"}}},
        {0, tmpl("oracle", "tag/default?sid=TEST"), 200, {{"default", "oracle-TEST"}}},
        {0, tmpl("listener", "config_file/choices?"), 200, {{"choices", {kDbOra, kGridOra}}}},
        {2, tmpl("listener", "config_file/choices?"), 200, {{"choices", {"/"}}}},
        {0, tmpl("listener", "listener/choices?config_file=" + kDbOra), 200,
         {{"choices", {"LISTENER", "LISTENER_PROD", "LISTENER_TEST"}}}},
        {0, tmpl("listener", "listener/choices?config_file=" + kGridOra), 200, {{"choices", {"LISTENER_ASM"}}}},
        {0, tmpl("listener", "listener/choices?config_file=etc/listener.ora"), 400,
         {{"message", "The listener configuration file etc/listener.ora is not a valid absolute path."}}},
        {0, tmpl("listener", "exe_dir/choices?config_file=" + kGridOra), 200, {{"choices", {"/u01/app/grid/bin"}}}},
        {0, tmpl("listener", "user/default?exe_dir=" + kOracleHome + "/bin"), 200, {{"default", "oracle"}}},
        {0, tmpl("listener", "user/default?exe_dir=/u01/app/grid/bin"), 200, {{"default", "grid"}}},
        {0, tmpl("listener", "user/default?exe_dir=/opt/nouser/bin"), 200, {{"default", ""}}},
        {0, tmpl("listener", "user/default?exe_dir=/opt/error/bin"), 500,
         {{"message", "Internal error while reading the owner of /opt/error/bin/lsnrctl on node1."}}},
        // One pair per chosen listener: a repeated key is a list.
        {0, tmpl("listener", "tag/default?config_file=" + kDbOra + "&listener=LISTENER&listener=LISTENER_TEST"), 200,
         {{"default", "lsnr-LISTENER"}}},
        {0, tmpl("listener", "tag/default?config_file=" + kDbOra + "&listener=LISTENER_PROD"), 200,
         {{"default", "lsnr-LISTENER_PROD-2"}}},
        {0, tmpl("listener", "ip_resource/choices?config_file=" + kGridOra + "&listener=LISTENER_ASM&listener=LISTENER"),
         200, {{"choices", json::array()}}},
        {2, tmpl("listener", "ip_resource/choices?config_file=" + kDbOra + "&listener=LISTENER"), 200,
         {{"choices", {"ip-10.1.2.50", "ip-10.1.2.51", "ip-10.1.2.60", "ip-10.1.2.53", "ip-10.1.2.52", "ip-10.1.2.54", "ip-10.1.2.57"}}}},
        {0, tmpl("pdb", "sid/choices?"), 200, {{"choices", {"ORCL", "PROD"}}}},  // the protected databases
        {2, tmpl("pdb", "sid/choices?"), 200, {{"choices", json::array()}}},
        {0, tmpl("pdb", "pdb/choices?sid=PROD"), 200, {{"choices", {"SALES", "HR", "FINANCE"}}}},
        {0, tmpl("pdb", "pdb/choices?sid=ORCL"), 200, {{"choices", {"ORCL_PDB1", "ORCL_PDB2"}}}},
        {0, tmpl("pdb", "tag/default?sid=PROD"), 200, {{"default", "pdb-PROD-2"}}},
        {1, tmpl("sybase", "install_dir/default?"), 200, {{"default", "/opt/sap"}}},
        {1, tmpl("sybase", "data_dir/default?install_dir=/opt/sybase"), 200, {{"default", "/opt/sybase/data"}}},
        {1, tmpl("sybase", "instance/choices?install_dir=/opt/sap&data_dir=/opt/sap/data"), 200,
         {{"choices", {"ASE1", "ASE2"}}}},
        {1, tmpl("sybase", "instance/choices?install_dir=/opt/sap&data_dir=/opt/empty/data"), 200,
         {{"choices", json::array()}}},
        {1, tmpl("sybase", "tag/default?install_dir=/opt/sap&data_dir=/opt/sap/data&instance=ASE1"), 200,
         {{"default", "sybase-ASE1-2"}}},
        {1, tmpl("sybase", "backup_server/choices?instance=ASE1&db_user=sa&db_user_password=s3cret"), 200,
         {{"choices", {"ASE1_BS"}}}},
        {1, tmpl("sybase", "backup_server/choices?instance=ASE2&db_user=sa&db_user_password=s3cret"), 200,
         {{"choices", json::array()}}},
        {1, tmpl("sybase", "backup_server/choices?instance=ASE1&db_user=sa&db_user_password=wrong"), 400,
         {{"message", "Login to ASE1 as sa failed: wrong user name or password."}}},
        {1, "/api/resource-template/database/listener/extend/parameter/exe_dir/default?template_sys=node1&"
            "template_tag=lsnr-LISTENER_PROD", 200, {{"default", kOracleHome + "/bin"}}},
        {1, "/api/resource-template/database/oracle/extend/parameter/tag/default?template_sys=node1&"
            "template_tag=oracle-PROD", 200, {{"default", "oracle-PROD-2"}}},
    };
    for (const auto& k : cases) {
        auto res = call(k.node, "GET", k.target);
        EXPECT_EQ(res.status, k.status) << k.target << ": " << res.body;
        // Compares the whole body, so an extra member fails the row as well as a wrong one. Lists
        // compare by position, which makes the order of the choices part of what is tested.
        // Refusals are parsed the same way and must therefore be JSON too.
        EXPECT_EQ(json::parse(res.body), k.answer) << k.target;
    }
}

// Each row posts a few fields and looks at one parameter of the answer. The parameter that carries
// the result need not be the one at fault in the user's eyes: a wrong Oracle password is reported
// under `password`, while logging in as `sys` succeeds and warns under `username`.
TEST_F(DatabaseKitTest, ValidationRefusesWarnsAndNeverEchoesAPassword) {
    struct Case {
        const char* what;
        std::string type;
        json body;
        const char* parameter;
        const char* message;  // "" when valid
        const char* warning;  // a part of the warning, "" for none
    } cases[] = {
        {"no user: OS authentication", "oracle", {{"sid", "TEST"}}, "sid", "", "through OS authentication"},
        {"user and password", "oracle", {{"sid", "TEST"}, {"username", "qvmon"}, {"password", "s3cret"}}, "password", "", ""},
        {"wrong password", "oracle", {{"sid", "TEST"}, {"username", "qvmon"}, {"password", "wrong"}}, "password",
         "ORA-01017: invalid username/password; logon denied for the user qvmon on node1.", ""},
        {"database owner", "oracle", {{"sid", "TEST"}, {"username", "sys"}, {"password", "x"}}, "username", "", "database owner"},
        {"bad SID", "oracle", {{"sid", "1X"}}, "sid", "The Oracle SID 1X is not a valid SID.", ""},
        {"listener user", "listener", {{"user", "nobody"}}, "user", "The user nobody does not own the listener on node1.", ""},
        {"no listener", "listener", {{"listener", json::array()}}, "listener", "Choose at least one listener.", ""},
        {"minimal protection", "listener", {{"protection_level", "Minimal"}}, "protection_level", "", "neither starts nor stops"},
        {"optional recovery", "listener", {{"recovery_level", "Optional"}}, "recovery_level", "", "does not move"},
        {"mounted database", "pdb", {{"sid", "PROD"}, {"pdb", {"SALES", "FINANCE"}}}, "pdb", "", "MOUNTED"},
        {"system administrator", "sybase", {{"db_user", "sa"}, {"db_user_password", "s3cret"}}, "db_user", "", "sa_role"},
        {"wrong ASE password", "sybase", {{"instance", "ASE1"}, {"db_user", "qvmon"}, {"db_user_password", "wrong"}},
         "db_user_password", "Login to ASE1 as qvmon failed: wrong user name or password.", ""},
        {"relative data directory", "sybase", {{"data_dir", "data"}}, "data_dir",
         "The data directory data is not a valid absolute path.", ""},
    };
    // All rows run on node1, whatever the kit, which is why the messages that name a server say
    // node1.
    for (const auto& k : cases) {
        auto res = call(0, "POST", tmpl(k.type, "validate-all"), k.body);
        auto answer = json::parse(res.body);
        // Only a message makes a row invalid. A warning leaves the status at 200: the `sys` row
        // expects 200 with "database owner" in its warning, the `1X` row expects 400.
        bool valid = std::string(k.message).empty();
        EXPECT_EQ(res.status, valid ? 200 : 400) << k.what << ": " << res.body;
        // If the parameter was not answered, this yields null, and the message check below then
        // fails even for valid rows, because null is not equal to "". Valid entries must therefore
        // carry an empty message, not leave it out.
        auto entry = answer["parameters"][k.parameter];
        EXPECT_EQ(entry["message"], k.message) << k.what;
        // With no warning expected the key itself must be absent; an empty warning would fail
        // here.
        if (std::string(k.warning).empty())
            EXPECT_FALSE(entry.contains("warning")) << k.what << ": " << entry;
        else
            EXPECT_NE(entry.value("warning", "").find(k.warning), std::string::npos) << k.what << ": " << entry;
        // The Oracle kit calls its secret `password` and the SAP ASE kit `db_user_password`, so
        // both names are tried and skipped when not answered. The entry may exist, with its
        // verdict and message, but must not have a `value`.
        for (const char* secret : {"password", "db_user_password"})
            if (answer["parameters"].contains(secret)) EXPECT_FALSE(answer["parameters"][secret].contains("value")) << k.what;
        // Searches the raw body, so the password would also be found inside a message, a warning
        // or another parameter's entry. Only the rows that send this text can trip it.
        EXPECT_EQ(res.body.find("s3cret"), std::string::npos) << k.what;
    }
}

// The steps build on each other and cannot be reordered: the database names the tag
// `lsnr-LISTENER`, which exists only after the first create.
TEST_F(DatabaseKitTest, CreatesDependOnTheResourcesChosen) {
    // A listener over two IP resources, a database over it, a pluggable database over that.
    auto listener = create(0, "listener", {{"config_file", kDbOra}, {"listener", {"LISTENER", "LISTENER_TEST"}},
                                           {"exe_dir", kOracleHome + "/bin"}, {"user", "oracle"},
                                           {"protection_level", "Intermediate"}, {"recovery_level", "Standard"},
                                           {"ip_resource", {"ip-10.1.2.55", "ip-10.1.2.50"}}, {"tag", "lsnr-LISTENER"}});
    // The newline in the searched text closes the tag, so "lsnr-LISTENER_TEST" or a numbered
    // "lsnr-LISTENER-2" would not pass for it.
    EXPECT_NE(listener.find("Qvapi-Resource-Created: lsnr-LISTENER\n"), std::string::npos) << listener;
    auto lsnr = resource(0, "lsnr-LISTENER");
    // The chosen IP resources become the children in the order they were sent, .55 before .50; a
    // sorted list would fail.
    EXPECT_EQ(lsnr["dependencies"]["children"], json({"ip-10.1.2.55", "ip-10.1.2.50"}));
    // Two listeners were chosen, but the id holds just the first, while the kit property on the
    // next line keeps both.
    EXPECT_EQ(lsnr["id"], "LISTENER");
    EXPECT_EQ(lsnr["kit_properties"]["listener"], json({"LISTENER", "LISTENER_TEST"}));
    EXPECT_EQ(lsnr["kit_properties"]["protection_level"], "Intermediate");

    auto database = create(0, "oracle", {{"sid", "TEST"}, {"username", "qvmon"}, {"password", "s3cret"},
                                         {"listener", "lsnr-LISTENER"}, {"tag", "oracle-TEST"}});
    EXPECT_NE(database.find("Qvapi-Status-Code: 0\n"), std::string::npos) << database;
    // The create's own output is searched too, since a password could leak there without ever
    // being stored.
    EXPECT_EQ(database.find("s3cret"), std::string::npos) << database;
    auto oracle = resource(0, "oracle-TEST");
    EXPECT_EQ(oracle["state"], "ISP");
    EXPECT_EQ(oracle["dependencies"]["children"], json({"lsnr-LISTENER"}));
    // The kit takes `username` but shows it as `db_user`, with a role added. Comparing the whole
    // object proves that no password member came along. The extra parentheses keep the macro from
    // splitting its arguments at the commas inside the braces.
    EXPECT_EQ(oracle["kit_properties"]["db_auth"], (json{{"db_user", "qvmon"}, {"db_user_role", "sysdba"}}));
    // Passes when the warning is null and also when it is absent, because indexing a missing key
    // gives null.
    EXPECT_TRUE(oracle["kit_properties"]["warning"].is_null());

    // No user name is sent, so the create falls back to OS authentication. It says so in its text,
    // and the stored user becomes a fixed phrase instead of a name.
    auto osAuth = create(0, "oracle", {{"sid", "ORCL"}, {"tag", "oracle-ORCL-2"}});
    EXPECT_NE(osAuth.find("with OS authentication"), std::string::npos) << osAuth;
    EXPECT_EQ(resource(0, "oracle-ORCL-2")["kit_properties"]["db_auth"]["db_user"], "<default OS authentication>");

    // node2 holds two container databases; the pluggable database depends on PROD's.
    auto pdb = create(1, "pdb", {{"sid", "PROD"}, {"pdb", {"HR"}}, {"tag", "pdb-HR"}});
    EXPECT_NE(pdb.find("Qvapi-Resource-Created: pdb-HR\n"), std::string::npos) << pdb;
    // The request named no child. The dependency follows from the SID alone: `PROD` leads to the
    // resource `oracle-PROD`.
    EXPECT_EQ(resource(1, "pdb-HR")["dependencies"]["children"], json({"oracle-PROD"}));
    EXPECT_EQ(resource(1, "pdb-HR")["kit_properties"], (json{{"cdb", "PROD"}, {"pdb", {"HR"}}}));

    // The listener tag does not exist, so the create must name it in its refusal and, as the next
    // check shows, leave no half-made `oracle-T2` behind.
    auto noListener = create(0, "oracle", {{"sid", "TEST"}, {"listener", "lsnr-GONE"}, {"tag", "oracle-T2"}});
    EXPECT_NE(noListener.find("lsnr-GONE"), std::string::npos) << "refused: " << noListener;
    EXPECT_TRUE(resource(0, "oracle-T2").is_null());
}

// Follows one password through create, read and change, and a second one through the change of
// `db_auth`. Each answer is searched for the plain text, and `db_auth` must hold the user name
// alone.
TEST_F(DatabaseKitTest, SapAseCreateKeepsThePasswordToItself) {
    auto text = create(1, "sybase", {{"install_dir", "/opt/sap"}, {"data_dir", "/opt/sap/data"}, {"instance", "ASE2"},
                                     {"db_user", "qvmon"}, {"db_user_password", "s3cret"}, {"tag", "sybase-ASE2"}});
    EXPECT_NE(text.find("Qvapi-Status-Code: 0\n"), std::string::npos) << text;
    // No backup server was sent, so the text must not mention one, yet the stored property still
    // reads "none" rather than being left out.
    EXPECT_EQ(text.find("backup server"), std::string::npos) << "none chosen: " << text;
    auto r = resource(1, "sybase-ASE2");
    EXPECT_EQ(r["kit_properties"]["backup_server"], "none");
    EXPECT_EQ(r["kit_properties"]["db_auth"], (json{{"db_user", "qvmon"}}));
    // Dumping the whole resource catches the password under any key, not just in `db_auth`.
    EXPECT_EQ(r.dump().find("s3cret"), std::string::npos);

    // The edit form's db_auth change: stored, never answered.
    auto patched = call(1, "PATCH", "/api/resource/sybase-ASE2/property/db_auth",
                        {{"db_auth", {{"db_user", "monitor"}, {"db_user_password", "n3w-secret"}}}});
    EXPECT_EQ(patched.status, 200) << patched.body;
    EXPECT_EQ(patched.body.find("n3w-secret"), std::string::npos);
    auto after = resource(1, "sybase-ASE2");
    // The new user replaces `qvmon` completely, which shows that the change took effect even
    // though its password is nowhere to be seen.
    EXPECT_EQ(after["kit_properties"]["db_auth"], (json{{"db_user", "monitor"}}));
    EXPECT_EQ(after.dump().find("n3w-secret"), std::string::npos);
    // Null is accepted as a value for this property; only the status is checked.
    EXPECT_EQ(call(1, "PATCH", "/api/resource/sybase-ASE2/property/backup_server", {{"backup_server", nullptr}}).status, 200);
}

// These choices are asked of an existing resource, not of a template. The `ip_resource` list
// depends on the listeners in the query: LISTENER_PROD with LISTENER gives eight tags,
// LISTENER_ASM gives an empty list with status 200.
TEST_F(DatabaseKitTest, PropertyChoicesOfTheEditForms) {
    struct Case {
        std::size_t node;
        std::string target;
        json choices;
    } cases[] = {
        {0, "/api/resource/lsnr-LISTENER_PROD/property/listener/choices", {"LISTENER", "LISTENER_PROD", "LISTENER_TEST"}},
        {0, "/api/resource/lsnr-LISTENER_PROD/property/ip_resource/choices?listener=LISTENER_PROD&listener=LISTENER",
         {"ip-10.1.2.50", "ip-10.1.2.51", "ip-10.1.2.55", "ip-10.1.2.53", "ip-10.1.2.54", "ip-10.1.2.56", "ip-realip-eth1",
          "ip-10.1.2.59"}},
        {0, "/api/resource/lsnr-LISTENER_PROD/property/ip_resource/choices?listener=LISTENER_ASM", json::array()},
        {0, "/api/resource/pdb-PROD/property/pdb/choices", {"SALES", "HR", "FINANCE"}},
        {1, "/api/resource/sybase-ASE1/property/backup_server/choices", {"ASE1_BS"}},
    };
    for (const auto& k : cases) {
        auto res = call(k.node, "GET", k.target);
        EXPECT_EQ(res.status, 200) << k.target << ": " << res.body;
        EXPECT_EQ(json::parse(res.body)["choices"], k.choices) << k.target;
    }
    // `db_user` offers no choices here and is refused with 400, unlike LISTENER_ASM above, which
    // gets an empty list.
    EXPECT_EQ(call(0, "GET", "/api/resource/oracle-PROD/property/db_user/choices").status, 400);
}

// The backup-server choices are asked with the password in the query: the request log masks it.
TEST(DatabaseKitRequestLogTest, QueryPasswordsAreMasked) {
    Request r;
    parseTarget("/api/x/choices?instance=ASE1&db_user=sa&db_user_password=s3cret", r.path, r.query);
    // The parameters come back sorted by name, so `instance` moves from first to last. The mask
    // has eight characters while the password has six, so its length is not shown either.
    EXPECT_EQ(loggedTarget(r), "/api/x/choices?db_user=sa&db_user_password=********&instance=ASE1");
    Request plain;
    parseTarget("/api/y", plain.path, plain.query);
    // Without a query the path is logged alone, with no trailing question mark.
    EXPECT_EQ(loggedTarget(plain), "/api/y");
}

}  // namespace
}  // namespace qvsim
