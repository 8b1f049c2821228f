// Helpers of the process test: child processes, free ports and a small HTTP client.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qvsim::test {

std::string readFile(const std::string& path);

class ChildProcess {
public:
    // Starts `args` with `env` added to the environment; output goes to `logFile`.
    ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& logFile);
    ~ChildProcess();  // ends the process (SIGTERM, then SIGKILL)
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running();
    bool waitForOutput(const std::string& text, std::chrono::milliseconds timeout);
    std::string output() const { return readFile(logFile_); }

private:
    pid_t pid_ = -1;
    std::string logFile_;
};

int freePort();  // a port nobody listens on at the moment (bind to port 0)
bool waitForPort(const std::string& address, int port, std::chrono::milliseconds timeout);

struct HttpAnswer {
    int status = 0;  // 0: no answer at all
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;
    bool complete = false;  // the whole body arrived
    std::chrono::milliseconds firstBodyBytes{-1};  // since the request was sent
    std::chrono::milliseconds total{0};
    std::string header(const std::string& name) const;
};

// One request on its own plain-HTTP connection to 127.0.0.1:port.
HttpAnswer httpRequest(int port, const std::string& method, const std::string& target,
                       const std::vector<std::pair<std::string, std::string>>& headers = {},
                       const std::string& body = "",
                       std::chrono::milliseconds timeout = std::chrono::seconds(60));

}  // namespace qvsim::test
