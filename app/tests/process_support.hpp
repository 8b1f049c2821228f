#pragma once
// Helpers of the process tests: starting qvwmc and the stub node, a small HTTP client,
// a throwaway certificate authority.
#include <boost/beast/http/fields.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qvtest {

// A temporary folder, removed at the end.
struct TempDir {
  TempDir();
  ~TempDir();
  std::string path;
  std::string file(const std::string& name) const { return path + "/" + name; }
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

class Process {
 public:
  // Starts a program with its standard output and error in files of `dir`.
  // With closedStdout, standard output is a pipe nobody reads: every write to it fails.
  Process(std::vector<std::string> args, const std::string& dir, std::vector<std::string> env = {},
          bool closedStdout = false);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Exit status, or -1 when the process is still running after `timeout`.
  int wait(std::chrono::milliseconds timeout = std::chrono::seconds(20));
  std::string out() const { return readFile(outPath_); }
  std::string err() const { return readFile(errPath_); }
  // Waits until standard output contains `text`.
  bool waitForOutput(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  std::string outPath_, errPath_;
};

int freePort();
bool waitForPort(int port, std::chrono::milliseconds timeout = std::chrono::seconds(20));

struct StubNode {
  explicit StubNode(const std::string& dir, std::vector<std::string> extra = {});
  std::unique_ptr<Process> process;
  int port = 0;
  long hits() const;
};

// Starts qvwmc on a free port and waits until it accepts connections.
struct Server {
  Server(const std::string& dir, std::vector<std::string> args, std::vector<std::string> env = {},
         bool closedStdout = false);
  std::unique_ptr<Process> process;
  int port = 0;
};

struct Response {
  int status = 0;
  std::multimap<std::string, std::string> headers;  // lower-case names
  std::string body;
  std::string header(const std::string& lowerName) const;
  std::size_t count(const std::string& lowerName) const { return headers.count(lowerName); }
};

struct TlsOptions {
  bool enabled = false;
  std::string caFile;  // verify the server against this authority
};

// One request on its own connection ("Connection: close" unless given).
Response request(int port, const std::string& method, const std::string& target,
                 std::vector<std::pair<std::string, std::string>> headers = {}, const std::string& body = "",
                 const TlsOptions& tls = {});
// Sends raw bytes and returns everything the server sends until it closes.
std::string rawExchange(int port, const std::string& bytes);

// A certificate authority and certificates it signs, made with the openssl command.
struct TestPki {
  explicit TestPki(const std::string& dir);
  std::string caCert;
  std::string serverCert, serverKey;        // localhost and 127.0.0.1, signed by the authority
  std::string selfSignedCert, selfSignedKey;  // localhost, signed by nobody trusted
};

// Lines of text that contain `needle`.
std::vector<std::string> linesWith(const std::string& text, const std::string& needle);

// What `read` gives (a process's output, a log file) up to its last whole line, once `count` of
// those lines hold `needle`, or after about ten seconds. Log lines come after the answer, and a
// long one may be read while it is still being written.
std::string waitForLines(const std::function<std::string()>& read, const std::string& needle, std::size_t count = 1);

}  // namespace qvtest
