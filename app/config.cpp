/*
 * Turns command-line arguments and an INI file into one Config. parseOptions() checks each
 * argument against the option table and fills an Options record; loadIniFile() reads a file whole
 * and hands its text to parseIni(), which keeps only the default section. buildConfig() joins the
 * two results, so both must be ready before it runs. Faults in the input come back as a result
 * with a one-line message, not as exceptions.
 */
#include "config.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <sstream>

namespace qv {

Config Cnf;

namespace {

enum class OptKind { Int, Text, Bool };

struct OptionDef {
  const char* name;
  OptKind kind;
  const char* defaultText;  // shown in the usage when not empty
  const char* help;
};

// One table serves both the lookup and the usage text. A new option needs a row here and a branch
// in assign(), or its value is parsed and then dropped. The default text is for display only: the
// defaults in force are the initial values in Options.
const OptionDef kOptions[] = {
    {"backend_port", OptKind::Int, "5000", "Port number to access the API."},
    {"cert", OptKind::Text, "", "SSL cert filename."},
    {"config", OptKind::Text, "config.ini", "Path to config file."},
    {"debug", OptKind::Bool, "", "Enable debug mode."},
    {"key", OptKind::Text, "", "SSL cert key filename."},
    {"log", OptKind::Text, "", "Log file path."},
    {"port", OptKind::Int, "5110", "Port number to access the Web UI."},
    {"ssl", OptKind::Bool, "", "Use SSL connection."},
};

const OptionDef* findOption(const std::string& name) {
  for (const auto& o : kOptions)
    if (name == o.name) return &o;
  return nullptr;
}

// Accepts decimal, 0x hex, 0o/0 octal and 0b binary with an optional sign, like common flag parsers.
std::optional<std::int64_t> parseInt(const std::string& text) {
  std::string s = text;
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.erase(0, 1);
  }
  int base = 10;
  // A prefix counts only when digits follow it: "0x1F" gives 31 and "010" gives 8, while a lone
  // "0" stays decimal. "0x" falls through to octal and fails on the x.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) base = 16, s.erase(0, 2);
  else if (s.size() > 2 && s[0] == '0' && (s[1] == 'b' || s[1] == 'B')) base = 2, s.erase(0, 2);
  else if (s.size() > 2 && s[0] == '0' && (s[1] == 'o' || s[1] == 'O')) base = 8, s.erase(0, 2);
  else if (s.size() > 1 && s[0] == '0') base = 8, s.erase(0, 1);
  if (s.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  // Reading into an unsigned type refuses a second sign, so "--5" fails. The end check refuses
  // trailing text such as "12ab".
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (!negative && magnitude > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  // The negative range reaches one further than the positive one, hence the + 1.
  if (negative && magnitude > static_cast<std::uint64_t>(INT64_MAX) + 1) return std::nullopt;
  // The negation is done on the unsigned value, because the magnitude of INT64_MIN does not fit a
  // signed 64-bit integer.
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// Reads only the one argument that suits the option's kind; callers pass fillers for the rest. An
// unknown name changes nothing, so parseOptions() looks the name up first.
void assign(Options& o, const std::string& name, const std::string& value, bool boolValue, std::int64_t intValue) {
  if (name == "port") o.port = intValue;
  else if (name == "backend_port") o.backend_port = intValue;
  else if (name == "config") o.config = value;
  else if (name == "debug") o.debug = boolValue;
  else if (name == "log") o.log = value;
  else if (name == "ssl") o.ssl = boolValue;
  else if (name == "cert") o.cert = value;
  else if (name == "key") o.key = value;
}

}  // namespace

// Stricter than parseIniBool(): "yes" and "on" are no booleans here, and an unknown word is told
// apart from false.
std::optional<bool> parseOptionBool(const std::string& t) {
  if (t == "1" || t == "t" || t == "T" || t == "TRUE" || t == "true" || t == "True") return true;
  if (t == "0" || t == "f" || t == "F" || t == "FALSE" || t == "false" || t == "False") return false;
  return std::nullopt;
}

OptionResult parseOptions(const std::vector<std::string>& args) {
  OptionResult result;
  auto fail = [&](std::string message) {
    result.kind = OptionResult::Kind::Error;
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" ends the parsing too. Whatever follows is ignored without an error.
    if (arg.size() < 2 || arg[0] != '-') break;  // first non-option ends parsing
    std::size_t dashes = 1;
    if (arg[1] == '-') {
      dashes = 2;
      if (arg.size() == 2) break;  // a lone "--"
    }
    std::string name = arg.substr(dashes);
    // Refuses "---port" and "-=5", where no name can be read.
    if (name.empty() || name[0] == '-' || name[0] == '=') return fail("bad flag syntax: " + arg);
    std::optional<std::string> value;
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.erase(eq);
    }
    // Help returns at once, so mistakes in later arguments go unreported.
    if (name == "help" || name == "h") {
      result.kind = OptionResult::Kind::Help;
      return result;
    }
    const OptionDef* def = findOption(name);
    if (!def) return fail("flag provided but not defined: -" + name);
    // A boolean takes a value only through "=". In "-debug false" the option is switched on, and
    // "false" then ends the parsing as the first non-option.
    if (def->kind == OptKind::Bool) {
      bool b = true;
      if (value) {
        auto parsed = parseOptionBool(*value);
        if (!parsed) return fail("invalid boolean value \"" + *value + "\" for -" + name + ": parse error");
        b = *parsed;
      }
      assign(result.options, name, "", b, 0);
      continue;
    }
    if (!value) {
      if (i + 1 >= args.size()) return fail("flag needs an argument: -" + name);
      // The next argument is taken whatever it looks like: "-log -debug" sets the log path to
      // "-debug" and leaves debug mode off.
      value = args[++i];
    }
    std::int64_t n = 0;
    if (def->kind == OptKind::Int) {
      auto parsed = parseInt(*value);
      if (!parsed) return fail("invalid value \"" + *value + "\" for flag -" + name + ": parse error");
      n = *parsed;
    }
    assign(result.options, name, *value, false, n);
  }
  return result;
}

std::string usageText(const std::string& program) {
  std::ostringstream out;
  out << "Usage of " << program << ":\n";
  for (const auto& o : kOptions) {
    out << "  -" << o.name;
    if (o.kind == OptKind::Int) out << " int";
    if (o.kind == OptKind::Text) out << " string";
    out << "\n    \t" << o.help;
    if (*o.defaultText) {
      if (o.kind == OptKind::Text) out << " (default \"" << o.defaultText << "\")";
      else out << " (default " << o.defaultText << ")";
    }
    out << "\n";
  }
  return out.str();
}

// ---------------------------------------------------------------- INI

namespace {

std::string trim(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  auto b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

bool endsWithBackslash(const std::string& s) { return !s.empty() && s.back() == '\\'; }

// Removes the enclosing quotes of a value, or its inline comment when it is not quoted.
std::string cleanValue(const std::string& raw) {
  std::string v = trim(raw);
  // Six characters are the least that hold separate opening and closing quotes; with fewer, the
  // two could overlap.
  if (v.size() >= 6 && v.compare(0, 3, "\"\"\"") == 0) {
    auto close = v.rfind("\"\"\"");
    if (close >= 3) return v.substr(3, close - 3);
  }
  // The value runs to the last quote of the same kind and the rest is dropped: "a;b" in quotes
  // followed by # note gives a;b. Without quotes, a;b is cut to a.
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'' || v[0] == '`')) {
    auto close = v.rfind(v[0]);
    // Position 0 means that the opening quote has no partner. The value is then treated as
    // unquoted and keeps that quote.
    if (close != 0) return v.substr(1, close - 1);
  }
  auto comment = v.find_first_of("#;");
  if (comment != std::string::npos) v = trim(v.substr(0, comment));
  return v;
}

}  // namespace

IniResult parseIni(const std::string& text, const std::string& fileName) {
  IniResult result;
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  // A UTF-8 byte order mark would otherwise become part of the first key or hide a section header.
  if (!lines.empty() && lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0) lines[0].erase(0, 3);

  bool inDefault = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Counts physical lines from 1. Continued values advance i as well, so the numbers in later
    // messages stay right.
    const std::size_t lineNo = i + 1;
    std::string line = trim(lines[i]);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      auto close = line.find(']');
      if (close == std::string::npos) {
        result.ok = false;
        result.error = fileName + ": line " + std::to_string(lineNo) + ": unclosed section header: " + line;
        return result;
      }
      // Other sections are still checked for syntax, but their keys are not stored. The name must
      // match in case.
      inDefault = trim(line.substr(1, close - 1)) == "DEFAULT";
      continue;
    }
    // The first of the two signs splits the line: "a:b=c" gives key a and value b=c.
    auto sep = line.find_first_of("=:");
    if (sep == std::string::npos || trim(line.substr(0, sep)).empty()) {
      result.ok = false;
      result.error = fileName + ": line " + std::to_string(lineNo) + ": not a key-value pair: " + line;
      return result;
    }
    std::string key = trim(line.substr(0, sep));
    std::string raw = trim(line.substr(sep + 1));
    // Triple-quoted values may span lines until the closing quotes.
    if (raw.compare(0, 3, "\"\"\"") == 0 && raw.find("\"\"\"", 3) == std::string::npos) {
      while (i + 1 < lines.size()) {
        // Lines are joined untrimmed, so inner indentation survives. Without closing quotes the
        // value swallows the rest of the text.
        raw += "\n" + lines[++i];
        if (raw.find("\"\"\"", 3) != std::string::npos) break;
      }
    }
    // A trailing backslash continues the value on the next line.
    while (endsWithBackslash(raw) && i + 1 < lines.size()) {
      // The backslash goes and the next line is joined without its indentation. On the last line
      // there is nothing to join, so the backslash stays.
      raw.pop_back();
      raw += trim(lines[++i]);
    }
    // A repeated key overwrites the earlier value.
    if (inDefault) result.values[key] = cleanValue(raw);
  }
  return result;
}

IniResult loadIniFile(const std::string& path) {
  auto failure = [&](int err) {
    IniResult r;
    r.ok = false;
    r.error = path + ": " + std::strerror(err);
    return r;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? IniResult{} : failure(errno);
  std::string content;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, since close() may change errno.
      int err = errno;
      ::close(fd);
      return failure(err);
    }
    if (n == 0) break;
    content.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return parseIni(content, path);
}

bool parseIniBool(const std::string& v) {
  static const char* const yes[] = {"1", "t", "T", "y", "on", "On", "ON", "yes", "Yes", "YES", "true", "True", "TRUE"};
  for (const char* w : yes)
    if (v == w) return true;
  return false;  // false words, empty values and anything else
}

// Splits at commas, with a backslash to keep one: a\,b,c gives "a,b" and "c". An empty item in the
// middle is kept, so "a,,b" gives three.
std::vector<std::string> parseIniList(const std::string& value) {
  std::vector<std::string> items;
  std::string current;
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '\\') {
      if (i + 1 >= value.size()) break;  // a lone trailing backslash escapes nothing
      char next = value[++i];
      if (next != ',' && next != '\\') current += c;  // kept together with an ordinary character
      current += next;
    } else if (c == ',') {
      items.push_back(trim(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) items.push_back(trim(current));  // a trailing comma adds no item
  return items;
}

// Each setting has just one source, so there is no precedence to settle: the proxy and API
// switches come from the file, the rest from the options. A missing key reads as empty text, which
// gives false or an empty list.
Config buildConfig(const Options& o, const IniValues& values) {
  auto get = [&](const char* key) {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  };
  Config c;
  c.UseProxyAllowList = parseIniBool(get("use_proxy_allow_list"));
  c.ProxyAllowList = parseIniList(get("proxy_allow_list"));
  c.UseHttpAPI = parseIniBool(get("use_http_api"));
  c.Debug = o.debug;
  c.LogPath = o.log;
  c.UseSSL = o.ssl;
  c.SSLCertFile = o.cert;
  c.SSLCertKeyFile = o.key;
  c.FrontEndPort = o.port;
  c.BackEndPort = o.backend_port;
  return c;
}

}  // namespace qv
