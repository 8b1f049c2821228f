/*
 * Runs programs as child processes with their output in a log file, and talks to them with
 * blocking HTTP requests. A test can pick ports with freePort, start a ChildProcess on them, and
 * wait for a line in its log or for its port to accept connections before it sends requests. The
 * log file is the way back from a child: readFile reads it afresh for every look. The waits poll
 * against a steady clock, so a change of the system time does not shorten or stretch them.
 */
#include "process_support.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qvsim::test {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

// A file that can't be opened gives an empty string, the same as an empty file, so a log that does
// not exist yet simply contains no match.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// If fork fails, pid_ is -1: running() is then false and the destructor does nothing. execv does
// not search PATH, so args[0] must be the path of the program.
ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
                           const std::string& logFile)
    : logFile_(logFile) {
    pid_ = fork();
    if (pid_ == 0) {
        int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        // putenv keeps the pointer instead of copying the string; that works because env outlives
        // the execv below. Only the child's environment changes, as this runs after the fork.
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and stdio buffers inherited
        // from the test process, which exit would run and flush a second time.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // 50 rounds of 100 ms give the child about five seconds to end by itself before SIGKILL.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

// waitpid returns 0 while the child lives. The call that sees its end also reaps it, and later
// calls get -1, which counts as not running too.
bool ChildProcess::running() {
    return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

bool ChildProcess::waitForOutput(const std::string& text, std::chrono::milliseconds timeout) {
    auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
        if (output().find(text) != std::string::npos) return true;
        // A child that has ended won't write the text any more, so the wait stops before its
        // timeout.
        if (!running()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

int freePort() {
    net::io_context ioc;
    // Port 0 lets the kernel choose. The acceptor closes on return, which frees the number for the
    // process that is to listen on it.
    tcp::acceptor acceptor(ioc, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

bool waitForPort(const std::string& address, int port, std::chrono::milliseconds timeout) {
    auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
        net::io_context ioc;
        // Each try gets a new socket, since one whose connect failed should not be used to connect
        // again.
        tcp::socket s(ioc);
        boost::system::error_code ec;
        s.connect(tcp::endpoint(net::ip::make_address(address), static_cast<unsigned short>(port)), ec);
        if (!ec) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The lookup is exact and httpRequest stores names in lower case, so pass "authorization", not
// "Authorization". A missing header gives an empty string.
std::string HttpAnswer::header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

HttpAnswer httpRequest(int port, const std::string& method, const std::string& target,
                       const std::vector<std::pair<std::string, std::string>>& headers,
                       const std::string& body, std::chrono::milliseconds timeout) {
    HttpAnswer answer;
    net::io_context ioc;
    beast::tcp_stream stream(ioc);
    stream.expires_after(timeout);
    boost::system::error_code ec;
    stream.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)), ec);
    if (ec) return answer;

    http::request<http::string_body> req{http::string_to_verb(method), target, 11};
    req.set(http::field::host, "localhost:" + std::to_string(port));
    req.set(http::field::connection, "close");
    for (const auto& [name, value] : headers) req.set(name, value);
    // A POST or PATCH without a body still gets its Content-Length of 0 from prepare_payload. The
    // content type is set after the caller's headers and replaces theirs.
    if (!body.empty() || method == "POST" || method == "PATCH") {
        req.set(http::field::content_type, "application/json");
        req.body() = body;
        req.prepare_payload();
    }
    auto start = Clock::now();
    http::write(stream, req, ec);
    if (ec) return answer;

    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // Raises the parser's default limit, beyond which reading a large body would end in an error.
    parser.body_limit(64 * 1024 * 1024);
    http::read_header(stream, buffer, parser, ec);
    if (ec) return answer;
    while (!parser.is_done()) {
        http::read_some(stream, buffer, parser, ec);
        if (ec) break;
        // Taken once, after the first read that leaves body bytes; -1 marks it as not yet set.
        // Reading piece by piece is what lets a test tell a streamed answer from a buffered one.
        if (answer.firstBodyBytes.count() < 0 && !parser.get().body().empty())
            answer.firstBodyBytes = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }
    answer.total = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    // After a broken read this is false, but the status, headers and the part of the body that
    // came are still filled in.
    answer.complete = parser.is_done();
    const auto& res = parser.get();
    answer.status = res.result_int();
    for (const auto& field : res) {
        std::string name(field.name_string());
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // When a header is repeated, the last value wins.
        answer.headers[name] = std::string(field.value());
    }
    answer.body = res.body();
    return answer;
}

}  // namespace qvsim::test
