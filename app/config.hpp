#pragma once
// The server's configuration record, the command-line option grammar and the INI reader.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct Config {
  std::string LogPath;
  bool UseSSL = false;
  std::string SSLCertFile;
  std::string SSLCertKeyFile;
  std::int64_t FrontEndPort = 5110;
  std::int64_t BackEndPort = 5000;
  bool Debug = false;
  bool UseProxyAllowList = false;
  std::vector<std::string> ProxyAllowList;
  bool UseHttpAPI = false;
};

// The one global instance, filled once at start-up and only read afterwards.
extern Config Cnf;

// ---- command-line options ----

struct Options {
  std::int64_t port = 5110;
  std::int64_t backend_port = 5000;
  std::string config = "config.ini";
  bool debug = false;
  std::string log;
  bool ssl = false;
  std::string cert;
  std::string key;
};

struct OptionResult {
  enum class Kind { Ok, Help, Error } kind = Kind::Ok;
  Options options;
  std::string error;  // one line, for Kind::Error
};

// Parses the arguments after the program name.
OptionResult parseOptions(const std::vector<std::string>& args);
std::string usageText(const std::string& program);
// "true"/"false" for the option grammar; nullopt when the word is not a boolean.
std::optional<bool> parseOptionBool(const std::string& text);

// ---- INI file ----

// Keys of the default section (lines before the first header, plus [DEFAULT]).
using IniValues = std::map<std::string, std::string>;

struct IniResult {
  bool ok = true;
  IniValues values;
  std::string error;  // names the file and the line
};

IniResult parseIni(const std::string& text, const std::string& fileName);
// A missing file counts as empty; a file that cannot be read is an error.
IniResult loadIniFile(const std::string& path);
bool parseIniBool(const std::string& value);
std::vector<std::string> parseIniList(const std::string& value);

// Fills a Config from parsed options and file values.
Config buildConfig(const Options& options, const IniValues& values);

}  // namespace qv
