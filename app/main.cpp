// qvwmc: the console server. Start-up only: options, configuration file, log file, listen.
#include "config.hpp"
#include "logger.hpp"
#include "router.hpp"
#include "server.hpp"
#include "utils.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace {

// Opens the request log file for appending, creating its folders (0775) and itself (0664).
// Returns the descriptor, or -1 with the error text.
int setupLogFile(const std::string& logPath, std::string& error) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(logPath, ec);
  if (ec) {
    error = "open " + logPath + ": " + ec.message();
    return -1;
  }
  std::filesystem::path dir = path.parent_path();
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 && errno == ENOENT) {
    // Creates every missing parent.
    std::filesystem::path partial;
    for (const auto& part : dir) {
      partial /= part;
      if (::mkdir(partial.c_str(), 0775) == 0) {
        ::chmod(partial.c_str(), 0775);  // exactly 0775, whatever the umask
      } else if (errno != EEXIST) {
        error = "stat " + dir.string() + ": " + std::strerror(ENOENT);
        return -1;
      }
    }
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0664);
  if (fd >= 0) ::fchmod(fd, 0664);  // a new file gets exactly 0664
  else if (errno == EEXIST) fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) {
    error = "open " + path.string() + ": " + std::strerror(errno);
    return -1;
  }
  return fd;
}

// Many browser and node connections may be open at once: use all the descriptors allowed.
void raiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace qv;
  // A closed standard output or log pipe must lose only the line, never end the server.
  signal(SIGPIPE, SIG_IGN);
  raiseDescriptorLimit();
  const std::string program = argc > 0 ? argv[0] : "qvwmc";
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);

  OptionResult parsed = parseOptions(args);
  if (parsed.kind == OptionResult::Kind::Help) {
    std::cerr << usageText(program);
    return 0;
  }
  if (parsed.kind == OptionResult::Kind::Error) {
    std::cerr << parsed.error << "\n" << usageText(program);
    return 2;
  }
  IniResult ini = loadIniFile(parsed.options.config);
  if (!ini.ok) {
    logError("cannot read the configuration file " + ini.error);
    return 1;
  }
  Cnf = buildConfig(parsed.options, ini.values);

  if (Cnf.Debug) {
    std::cout << "[QVWMC-debug] [WARNING] Running in \"debug\" mode: request headers and proxied answers are logged.\n";
    for (const auto& line : Router::describeRoutes()) std::cout << "[QVWMC-debug] " << line << "\n";
    std::cout.flush();
  }

  int logFd = -1;
  if (!Cnf.LogPath.empty()) {
    std::string error;
    logFd = setupLogFile(Cnf.LogPath, error);
    if (logFd < 0) {
      logError(error);
      return 1;
    }
  }

  LoggerConfig logger;
  logger.Output = logOutput(logFd);
  logger.Debug = Cnf.Debug;
  Router router = setupRouter(logger, Cnf);

  std::string error = runServer(router, Cnf);
  if (Cnf.Debug) std::cerr << "[QVWMC-debug] [ERROR] " << error << std::endl;
  return 0;
}
