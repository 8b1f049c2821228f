/*
 * Starts the programs under test as child processes and talks to them over loopback sockets.
 * Server and StubNode build on Process, which sends a child's output to files in the test's
 * folder; polling the port or those files tells when a child is ready or has logged enough.
 * request builds a request and parses the answer, while rawExchange sends bytes as they are and
 * collects everything until the connection ends. A child that cannot be started or does not become
 * ready raises an exception, so no test runs against a missing server. The folder has to outlive
 * the processes that run in it.
 */
#include "process_support.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace qvtest {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;

TempDir::TempDir() {
  // mkdtemp replaces the six X in place and creates the folder, so the string must be writable and
  // is copied to path only afterwards.
  std::string tmpl = (std::filesystem::temp_directory_path() / "qvwmc-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(path, ec);
}

// A file that does not exist yet reads as an empty string, which lets callers poll for a log
// before it is created.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& content) {
  // Replaces an existing file. The stream closes on return, so a child started next sees the full
  // content.
  std::ofstream out(path, std::ios::binary);
  out << content;
}

Process::Process(std::vector<std::string> args, const std::string& dir, std::vector<std::string> env,
                 bool closedStdout) {
  // Shared by all instances, so two processes in one folder get different files, such as proc1.out
  // and proc2.out.
  static int counter = 0;
  std::string tag = std::to_string(++counter);
  outPath_ = dir + "/proc" + tag + ".out";
  errPath_ = dir + "/proc" + tag + ".err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipeFds[2] = {-1, -1};
  // The read end is closed at once, so the child's standard output becomes a pipe that nobody
  // reads. If no pipe can be made, output goes to the file as usual.
  if (closedStdout && ::pipe(pipeFds) == 0) {
    ::close(pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the order they were added. The output files are opened before the folder
  // changes, so a relative dir still means the parent's working folder for them.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The given variables replace inherited ones of the same name.
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    // The name keeps its equals sign, so PATH= does not match a variable called PATHX. With
    // HOME=/tmp given, an inherited HOME=/root starts with the same HOME= and is left out.
    std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const auto& mine : env)
      if (mine.rfind(name, 0) == 0) replaced = true;
    if (!replaced) envStore.push_back(entry);
  }
  for (auto& e : env) envStore.push_back(e);
  // Pointers are taken only once envStore is complete, because a growing vector may move its
  // strings.
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  // posix_spawn does not search PATH, and a relative program name would be looked up from dir. It
  // returns the error code and does not set it through errno.
  int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up its copy of the write end whether or not the start succeeded.
  if (pipeFds[1] >= 0) ::close(pipeFds[1]);
  if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
}

Process::~Process() {
  // Once wait has collected the child, its pid may belong to another process and must not be
  // signalled. Otherwise the child is killed and then collected, so no zombie remains.
  if (!exited_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
}

// Returns the exit code, or 128 plus the signal number, so SIGKILL gives 128 + 9 = 137. On a
// timeout it returns -1 and leaves the child running. The child is checked at least once, even
// with a timeout of zero.
int Process::wait(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      exited_ = true;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool Process::waitForOutput(const std::string& text, std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (out().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

int freePort() {
  net::io_context ioc;
  // Port 0 lets the system choose a free port. The acceptor closes on return, which leaves the
  // port for the child to bind.
  tcp::acceptor a(ioc, tcp::endpoint(tcp::v4(), 0));
  return a.local_endpoint().port();
}

bool waitForPort(int port, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    // Each attempt uses a new socket, since one whose connect failed cannot be relied on for
    // another try. The probe sends nothing, and the exact log counts in the tests expect no line
    // for it.
    net::io_context ioc;
    tcp::socket s(ioc);
    boost::system::error_code ec;
    s.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)), ec);
    if (!ec) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

StubNode::StubNode(const std::string& dir, std::vector<std::string> extra) {
  std::vector<std::string> args{STUB_NODE_PATH, "--port", "0"};
  args.insert(args.end(), extra.begin(), extra.end());
  process = std::make_unique<Process>(args, dir);
  // The stub picks its own port and prints it on the first line. Waiting for the line break
  // ensures that the number is complete and not cut after its first digits.
  if (!process->waitForOutput("\n")) throw std::runtime_error("stub node did not start: " + process->err());
  // Skips the ten characters before the number; atoi stops at the first character that is not a
  // digit.
  port = std::atoi(process->out().substr(10).c_str());
}

long StubNode::hits() const {
  // Asked directly, never through the console server.
  return std::atol(request(port, "GET", "/api/hits").body.c_str());
}

Server::Server(const std::string& dir, std::vector<std::string> args, std::vector<std::string> env,
               bool closedStdout) {
  port = freePort();
  std::vector<std::string> all{QVWMC_PATH, "-port=" + std::to_string(port)};
  all.insert(all.end(), args.begin(), args.end());
  process = std::make_unique<Process>(all, dir, env, closedStdout);
  // If this throws, the process member already exists and is destroyed, which kills the child.
  if (!waitForPort(port)) throw std::runtime_error("qvwmc did not start: " + process->err());
}

// An absent header and one with an empty value both give an empty string, so tests of absence use
// count.
std::string Response::header(const std::string& lowerName) const {
  auto it = headers.find(lowerName);
  return it == headers.end() ? std::string() : it->second;
}

namespace {

// A template, so the same code serves the plain socket and the TLS stream.
template <class Stream>
Response exchange(Stream& stream, const std::string& method, const std::string& target,
                  const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body) {
  std::string req = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  bool hasConnection = false;
  for (const auto& [k, v] : headers) {
    req += k + ": " + v + "\r\n";
    if (k == "Connection") hasConnection = true;
  }
  // Asks the server to close after one answer unless the caller sent a header spelled exactly
  // Connection.
  if (!hasConnection) req += "Connection: close\r\n";
  if (!body.empty()) req += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  req += "\r\n" + body;
  net::write(stream, net::buffer(req));
  boost::beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // Raises the parser's default limit to 64 MiB so that large answers can be read.
  parser.body_limit(64 * 1024 * 1024);
  // A HEAD answer may announce a length without sending a body; without this the read would wait
  // for those bytes.
  if (method == "HEAD") parser.skip(true);
  boost::system::error_code ec;
  http::read(stream, buffer, parser, ec);
  Response r;
  // Without complete headers there is nothing to return. A later error, such as a body cut short,
  // keeps the status and what was read, and is recorded below as x-test-read-error.
  if (ec && !parser.is_header_done()) throw std::runtime_error("no answer: " + ec.message());
  r.status = static_cast<int>(parser.get().result_int());
  for (const auto& f : parser.get()) {
    std::string name(f.name_string());
    // tolower is undefined for negative values, which a plain char can hold.
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    r.headers.emplace(name, std::string(f.value()));
  }
  r.body = parser.get().body();
  if (ec) r.headers.emplace("x-test-read-error", ec.message());
  return r;
}

}  // namespace

Response request(int port, const std::string& method, const std::string& target,
                 std::vector<std::pair<std::string, std::string>> headers, const std::string& body,
                 const TlsOptions& tls) {
  net::io_context ioc;
  tcp::socket socket(ioc);
  socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
  if (!tls.enabled) return exchange(socket, method, target, headers, body);
  ssl::context ctx(ssl::context::tls_client);
  ctx.load_verify_file(tls.caFile);
  // A certificate that does not lead to caFile makes the handshake throw.
  ctx.set_verify_mode(ssl::verify_peer);
  ssl::stream<tcp::socket> stream(std::move(socket), ctx);
  SSL_set_tlsext_host_name(stream.native_handle(), "localhost");
  stream.set_verify_callback(ssl::host_name_verification("localhost"));
  stream.handshake(ssl::stream_base::client);
  return exchange(stream, method, target, headers, body);
}

// Reads until the peer closes or an error occurs, so the bytes sent must bring the server to close
// the connection, or the call would block.
std::string rawExchange(int port, const std::string& bytes) {
  net::io_context ioc;
  tcp::socket socket(ioc);
  socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
  net::write(socket, net::buffer(bytes));
  std::string out;
  char buf[4096];
  boost::system::error_code ec;
  for (;;) {
    std::size_t n = socket.read_some(net::buffer(buf), ec);
    if (ec) break;
    out.append(buf, n);
  }
  return out;
}

namespace {

void run(const std::string& command) {
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace

// The order matters: the CA is made first, then the server's key and request, and then the CA
// signs that request. Keys are written without a passphrase, so openssl has nothing to ask for.
TestPki::TestPki(const std::string& dir) {
  caCert = dir + "/ca.pem";
  serverCert = dir + "/server.pem";
  serverKey = dir + "/server.key";
  selfSignedCert = dir + "/self.pem";
  selfSignedKey = dir + "/self.key";
  const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
  run("openssl req -x509 " + ec + " -keyout " + dir + "/ca.key -out " + caCert +
      " -days 2 -subj /CN=qvwmc-test-ca");
  run("openssl req -new " + ec + " -keyout " + serverKey + " -out " + dir + "/server.csr -subj /CN=localhost");
  // The signing step takes the extensions from this file, including the alternative names that the
  // client's host name check needs.
  writeFile(dir + "/server.ext",
            "basicConstraints=CA:FALSE\nsubjectAltName=DNS:localhost,IP:127.0.0.1\n"
            "extendedKeyUsage=serverAuth\n");
  run("openssl x509 -req -in " + dir + "/server.csr -CA " + caCert + " -CAkey " + dir + "/ca.key -CAcreateserial -out " +
      serverCert + " -days 2 -extfile " + dir + "/server.ext");
  // Names the same host as the server certificate but is not signed by the CA, so a client that
  // trusts only caCert rejects it for its issuer and not for its name.
  run("openssl req -x509 " + ec + " -keyout " + selfSignedKey + " -out " + selfSignedCert +
      " -days 2 -subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1");
}

// Polls about a thousand times at 10 ms, roughly ten seconds, and then returns the last text even
// if lines are missing. Callers therefore check the count themselves.
std::string waitForLines(const std::function<std::string()>& read, const std::string& needle, std::size_t count) {
  std::string text;
  for (int i = 0; i < 1000; ++i) {
    text = read();
    auto end = text.rfind('\n');
    // Drops a last line that is still being written: "a\nb" becomes "a\n", and text without any
    // line break becomes empty.
    text.erase(end == std::string::npos ? 0 : end + 1);
    if (linesWith(text, needle).size() >= count) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return text;
}

// A last line without a line break counts too. Lines from an HTTP answer keep their carriage
// return, so needles are matched anywhere in the line.
std::vector<std::string> linesWith(const std::string& text, const std::string& needle) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.find(needle) != std::string::npos) lines.push_back(line);
  return lines;
}

}  // namespace qvtest
