// qv_bench_probe: measurements of the proxy benchmark that wrk cannot make.
//   first-chunk PORT PATH COUNT  median and p90 delay (ms) from sending a request to "chunk 0"
//   hold PORT PATH COUNT PID     opens COUNT keep-alive connections (one answered request each,
//                                or the first chunk of a streamed one), then prints the VmRSS (kB)
//                                of PID while all are open
//   rss PID                      VmRSS of a process in kB
//   cpu PID                      CPU time (ms) of a process and its direct children
//   free-port                    a port that is free on 127.0.0.1
//   load PORT PATH CONNS COUNT   COUNT keep-alive GETs spread over CONNS connections, each
//                                waiting for its answer before the next; prints the failures
#include <boost/asio.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

long rssKb(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

long cpuMs(int pid) {
  long ticks = 0;
  DIR* proc = opendir("/proc");
  while (dirent* e = readdir(proc)) {
    if (!std::isdigit(static_cast<unsigned char>(e->d_name[0]))) continue;
    std::ifstream in(std::string("/proc/") + e->d_name + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(stat.substr(close + 2));
    std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
    if (f.size() < 13) continue;
    if (std::atoi(e->d_name) == pid || std::stoi(f[1]) == pid) ticks += std::stol(f[11]) + std::stol(f[12]);
  }
  closedir(proc);
  return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

tcp::socket sendRequest(net::io_context& ioc, int port, const std::string& path, bool keepAlive) {
  tcp::socket s(ioc);
  s.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
  s.set_option(tcp::no_delay(true));
  std::string req = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: " +
                    (keepAlive ? "keep-alive" : "close") + "\r\n\r\n";
  net::write(s, net::buffer(req));
  return s;
}

void readUntil(tcp::socket& s, const std::string& marker) {
  std::string data;
  char buf[16384];
  while (data.find(marker) == std::string::npos) {
    std::size_t n = s.read_some(net::buffer(buf));
    data.append(buf, n);
  }
}

// One keep-alive connection sending `count` requests one after the other.
net::awaitable<void> loadConnection(int port, std::string path, int count, int& failures) {
  namespace http = boost::beast::http;
  auto ex = co_await net::this_coro::executor;
  tcp::socket s(ex);
  co_await s.async_connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)),
                           net::use_awaitable);
  s.set_option(tcp::no_delay(true));
  const std::string req = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  boost::beast::flat_buffer buffer;
  for (int i = 0; i < count; ++i) {
    co_await net::async_write(s, net::buffer(req), net::use_awaitable);
    http::response<http::string_body> res;
    co_await http::async_read(s, buffer, res, net::use_awaitable);
    if (res.result_int() != 200) ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string cmd = argc > 1 ? argv[1] : "";
  net::io_context ioc;
  if (cmd == "first-chunk" && argc == 5) {
    int port = std::atoi(argv[2]), count = std::atoi(argv[4]);
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
      auto start = std::chrono::steady_clock::now();
      tcp::socket s = sendRequest(ioc, port, argv[3], false);
      readUntil(s, "chunk 0\n");
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.3f %.3f\n", ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
  } else if (cmd == "hold" && argc == 6) {
    int port = std::atoi(argv[2]), count = std::atoi(argv[4]), pid = std::atoi(argv[5]);
    const std::string path = argv[3];
    const bool streamed = path.find("chunks") != std::string::npos;
    std::vector<tcp::socket> open;
    for (int i = 0; i < count; ++i) {
      open.push_back(sendRequest(ioc, port, path, true));
      readUntil(open.back(), streamed ? "chunk 0\n" : "\r\n\r\n");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::printf("%ld\n", rssKb(pid));
  } else if (cmd == "rss" && argc == 3) {
    std::printf("%ld\n", rssKb(std::atoi(argv[2])));
  } else if (cmd == "cpu" && argc == 3) {
    std::printf("%ld\n", cpuMs(std::atoi(argv[2])));
  } else if (cmd == "load" && argc == 6) {
    int port = std::atoi(argv[2]), conns = std::max(1, std::atoi(argv[4])), count = std::atoi(argv[5]);
    int failures = 0;
    for (int c = 0; c < conns; ++c)
      net::co_spawn(ioc, loadConnection(port, argv[3], count / conns + (c < count % conns ? 1 : 0), failures),
                    [&](std::exception_ptr e) { if (e) ++failures; });
    ioc.run();
    std::printf("%d\n", failures);
    return failures ? 1 : 0;
  } else if (cmd == "free-port") {
    tcp::acceptor a(ioc, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
    std::printf("%d\n", a.local_endpoint().port());
  } else {
    std::cerr << "usage: qv_bench_probe first-chunk|hold|rss|cpu|free-port|load ...\n";
    return 2;
  }
}
