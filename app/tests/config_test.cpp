/*
 * These tests feed argument vectors to parseOptions and INI text to parseIni, and compare the
 * results with tables of expected values. The two paths meet in buildConfig, which combines parsed
 * options with the map of INI values into a Config; each side is also tried there with the other
 * left empty. Scalar and list readers are tested directly, because parseIni hands out plain
 * strings and leaves their meaning to later steps. Tests share no state, and the two loadIniFile
 * calls are the sole file access.
 */
#include "config.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace qv {
namespace {

// One command line without the program name, and what it should yield. The last three fields count
// only when kind is Ok; rows for Help and Error fill them with the defaults.
struct OptionCase {
  std::vector<std::string> args;
  OptionResult::Kind kind;
  std::int64_t port;
  bool debug;
  std::string log;
};

TEST(OptionGrammar, ParsesTheDocumentedForms) {
  using K = OptionResult::Kind;
  // Parsing ends at the first argument that is no option, so the "-port=1" after "rest", "--" or
  // "-" leaves the port at 5110. Numbers may be hexadecimal: "0x10" gives 16. The 20-digit port
  // does not fit in 64 bits and must be an error rather than a clamped value.
  const std::vector<OptionCase> cases = {
      {{}, K::Ok, 5110, false, ""},
      {{"-port=8443"}, K::Ok, 8443, false, ""},
      {{"--port", "8443"}, K::Ok, 8443, false, ""},
      {{"-port", "0x10"}, K::Ok, 16, false, ""},
      {{"-debug"}, K::Ok, 5110, true, ""},
      {{"--debug=true"}, K::Ok, 5110, true, ""},
      {{"-debug=T"}, K::Ok, 5110, true, ""},
      {{"-debug=1"}, K::Ok, 5110, true, ""},
      {{"-debug=false"}, K::Ok, 5110, false, ""},
      {{"-debug=False"}, K::Ok, 5110, false, ""},
      {{"-debug=0"}, K::Ok, 5110, false, ""},
      // A boolean never takes the next argument: "false" is the first non-option.
      {{"-debug", "false", "-port=1"}, K::Ok, 5110, true, ""},
      {{"-log", "a.log", "rest", "-port=1"}, K::Ok, 5110, false, "a.log"},
      {{"--", "-port=1"}, K::Ok, 5110, false, ""},
      {{"-", "-port=1"}, K::Ok, 5110, false, ""},
      {{"-log="}, K::Ok, 5110, false, ""},
      {{"-h"}, K::Help, 5110, false, ""},
      {{"-help"}, K::Help, 5110, false, ""},
      {{"--help"}, K::Help, 5110, false, ""},
      {{"-nosuchoption"}, K::Error, 5110, false, ""},
      {{"-port"}, K::Error, 5110, false, ""},
      {{"-port=abc"}, K::Error, 5110, false, ""},
      {{"-port=99999999999999999999"}, K::Error, 5110, false, ""},
      {{"-debug=yes"}, K::Error, 5110, false, ""},
      {{"---port=1"}, K::Error, 5110, false, ""},
  };
  for (const auto& c : cases) {
    std::string label;
    for (const auto& a : c.args) label += a + " ";
    OptionResult r = parseOptions(c.args);
    EXPECT_EQ(r.kind, c.kind) << label;
    // Options are not compared after Help or Error, so the parser may leave them in whatever state
    // it had reached.
    if (c.kind != K::Ok) continue;
    EXPECT_EQ(r.options.port, c.port) << label;
    EXPECT_EQ(r.options.debug, c.debug) << label;
    EXPECT_EQ(r.options.log, c.log) << label;
  }
}

TEST(OptionGrammar, ErrorsAreOneLineAndUsageListsEveryOption) {
  OptionResult r = parseOptions({"-nosuchoption"});
  // The message has to stay free of line breaks and still name the option that was refused.
  EXPECT_EQ(r.error.find('\n'), std::string::npos);
  EXPECT_NE(r.error.find("nosuchoption"), std::string::npos);
  std::string usage = usageText("qvwmc");
  for (const char* text : {"-port", "-backend_port", "-config", "-debug", "-log", "-ssl", "-cert", "-key",
                           "Port number to access the Web UI.", "(default 5110)", "(default \"config.ini\")"})
    EXPECT_NE(usage.find(text), std::string::npos) << text;
}

TEST(OptionGrammar, FillsEveryField) {
  // Mixes one and two dashes, and values given after "=" or as the next argument. The INI map
  // passed to buildConfig is empty, so the allow-list and HTTP API checks at the end show the
  // defaults of settings that come from the file.
  OptionResult r = parseOptions({"-port=8443", "-backend_port", "5443", "-config=c.ini", "-ssl", "-cert=c.pem",
                                 "--key", "k.pem", "-log=l.log", "-debug"});
  ASSERT_EQ(r.kind, OptionResult::Kind::Ok);
  Config c = buildConfig(r.options, {});
  EXPECT_EQ(c.FrontEndPort, 8443);
  EXPECT_EQ(c.BackEndPort, 5443);
  EXPECT_TRUE(c.UseSSL);
  EXPECT_EQ(c.SSLCertFile, "c.pem");
  EXPECT_EQ(c.SSLCertKeyFile, "k.pem");
  EXPECT_EQ(c.LogPath, "l.log");
  EXPECT_TRUE(c.Debug);
  // The path of the INI file is read back from the options, since it is needed before a Config can
  // be built.
  EXPECT_EQ(r.options.config, "c.ini");
  EXPECT_FALSE(c.UseProxyAllowList);
  EXPECT_TRUE(c.ProxyAllowList.empty());
  EXPECT_FALSE(c.UseHttpAPI);
}

struct IniCase {
  std::string text;
  std::string key;
  std::string value;  // "<absent>" when the key must not be read
};

TEST(IniGrammar, ReadsTheDefaultSection) {
  // Lines before any section header and lines under [DEFAULT] count; a key in [other] neither
  // appears nor replaces an earlier value. Keys are case-sensitive. Quotes protect comment signs,
  // and a backslash at the line end joins the next line without its indentation, so "a \" followed
  // by "  b" gives "a b".
  const std::vector<IniCase> cases = {
      {"k = v", "k", "v"},
      {"k: v", "k", "v"},
      {"  k   =   spaced value  ", "k", "spaced value"},
      {"k = v # comment", "k", "v"},
      {"k = v ; comment", "k", "v"},
      {"k = \"v # kept\"", "k", "v # kept"},
      {"k = 'v ; kept'", "k", "v ; kept"},
      {"k = `v # kept`", "k", "v # kept"},
      {"k = \"\"\"v # kept\"\"\"", "k", "v # kept"},
      {"k = a \\\n  b", "k", "a b"},
      {"# comment\n; comment\nk = v", "k", "v"},
      {"[DEFAULT]\nk = v", "k", "v"},
      {"k = first\n[other]\nk = second", "k", "first"},
      {"[other]\nk = v", "k", "<absent>"},
      {"[other]\nx = 1\n[DEFAULT]\nk = v", "k", "v"},
      {"K = v", "k", "<absent>"},
      {"k =", "k", ""},
      {"k = v\r\n", "k", "v"},
  };
  for (const auto& c : cases) {
    IniResult r = parseIni(c.text, "test.ini");
    ASSERT_TRUE(r.ok) << c.text << ": " << r.error;
    auto it = r.values.find(c.key);
    // Keeps a missing key apart from "k =", which is present with an empty value.
    std::string got = it == r.values.end() ? "<absent>" : it->second;
    EXPECT_EQ(got, c.value) << c.text;
  }
}

TEST(IniGrammar, MalformedLinesNameTheFile) {
  // No delimiter, a section header without its bracket, and an empty key: each must fail the
  // parse.
  for (const char* text : {"just words", "[unclosed", " = value"}) {
    IniResult r = parseIni(text, "/etc/qv.ini");
    EXPECT_FALSE(r.ok) << text;
    EXPECT_NE(r.error.find("/etc/qv.ini"), std::string::npos) << r.error;
  }
}

TEST(IniGrammar, Booleans) {
  for (const char* t : {"1", "t", "T", "y", "on", "On", "ON", "yes", "Yes", "YES", "true", "True", "TRUE"})
    EXPECT_TRUE(parseIniBool(t)) << t;
  // Unknown words read as false instead of failing. "tRUE" and " yes" show that spellings are
  // matched exactly, with no case folding and no trimming.
  for (const char* f : {"0", "f", "F", "n", "no", "No", "NO", "off", "Off", "OFF", "false", "False", "FALSE", "",
                        "maybe", "tRUE", " yes"})
    EXPECT_FALSE(parseIniBool(f)) << f;
}

TEST(IniGrammar, Lists) {
  using V = std::vector<std::string>;
  // Spaces around elements are trimmed. An empty element in the middle is kept, while a trailing
  // comma adds none. A backslash escapes a comma or another backslash; before other characters, as
  // in a\xb, it stays in the text.
  const std::vector<std::pair<std::string, V>> cases = {
      {"", V{}},
      {"node1", V{"node1"}},
      {"node1, node2 ,10.0.0.5", V{"node1", "node2", "10.0.0.5"}},
      {"a, ,b", V{"a", "", "b"}},
      {"a,b,", V{"a", "b"}},
      {"a\\,b,c", V{"a,b", "c"}},
      {"a\\xb", V{"a\\xb"}},
      {"a\\\\b", V{"a\\b"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseIniList(text), expected) << text;
}

TEST(IniGrammar, FileValuesFillTheConfig) {
  IniResult r = parseIni(
      "use_proxy_allow_list = yes\nproxy_allow_list = node1, node2 ,10.0.0.5\nuse_http_api = maybe\n", "x");
  ASSERT_TRUE(r.ok);
  Config c = buildConfig(Options{}, r.values);
  EXPECT_TRUE(c.UseProxyAllowList);
  EXPECT_EQ(c.ProxyAllowList, (std::vector<std::string>{"node1", "node2", "10.0.0.5"}));
  EXPECT_FALSE(c.UseHttpAPI);
}

TEST(IniFile, MissingIsEmptyUnreadableIsAnError) {
  // A missing file counts as an empty one, so running without a config file works; a path that
  // exists but cannot be read must be reported.
  IniResult missing = loadIniFile("/nonexistent-dir/none.ini");
  EXPECT_TRUE(missing.ok);
  EXPECT_TRUE(missing.values.empty());

  IniResult dir = loadIniFile("/");  // exists, cannot be read as a file
  EXPECT_FALSE(dir.ok);
  EXPECT_NE(dir.error.find("/"), std::string::npos);
}

}  // namespace
}  // namespace qv
