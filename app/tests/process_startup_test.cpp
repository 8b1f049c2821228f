// Start-up of qvwmc: options, exit statuses, the log file and the TLS listener.
#include "process_support.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

namespace qvtest {
namespace {

// Runs the program until it ends and returns its exit status. The error text is read only after
// the wait, so it is complete. A run that hangs yields -1 from wait, which matches none of the
// expected statuses.
int runToExit(const std::string& dir, std::vector<std::string> args, std::string* err = nullptr) {
  args.insert(args.begin(), QVWMC_PATH);
  Process p(args, dir);
  int status = p.wait();
  if (err) *err = p.err();
  return status;
}

TEST(Startup, ExitStatuses) {
  TempDir dir;
  std::string err;
  for (const char* help : {"-h", "-help", "--help"}) {
    EXPECT_EQ(runToExit(dir.path, {help}, &err), 0) << help;
    EXPECT_NE(err.find("Port number to access the Web UI."), std::string::npos) << err;
  }
  // A mistake on the command line ends with 2, while a log path or config file that cannot be used
  // ends with 1.
  EXPECT_EQ(runToExit(dir.path, {"-nosuchoption"}, &err), 2);
  EXPECT_EQ(err.substr(0, err.find('\n')), "flag provided but not defined: -nosuchoption");
  EXPECT_NE(err.find("Usage"), std::string::npos);
  EXPECT_EQ(runToExit(dir.path, {"-port"}), 2);
  EXPECT_EQ(runToExit(dir.path, {"-port=eighty"}), 2);

  // A regular file in place of a folder stops the log folder from being made even when the tests
  // run as root, which missing permissions would not.
  writeFile(dir.file("blocker"), "a file where a folder should be");
  EXPECT_EQ(runToExit(dir.path, {"-log=blocker/sub/qv.log"}, &err), 1);
  // Index 4 is the slash after a four-digit year. The size check keeps an empty or short text from
  // being indexed.
  EXPECT_EQ(err.size() > 20 ? err[4] : ' ', '/') << "dated: " << err;

  writeFile(dir.file("bad.ini"), "this line is not a setting\n");
  EXPECT_EQ(runToExit(dir.path, {"-config=bad.ini"}, &err), 1);
  EXPECT_NE(err.find("bad.ini"), std::string::npos) << err;
}

TEST(Startup, ListenFailuresEndWithStatusZero) {
  TempDir dir;
  // Holds its port for the whole test, so the later runs on that port cannot bind it.
  Server first(dir.path, {});
  std::string err;
  EXPECT_EQ(runToExit(dir.path, {"-port=" + std::to_string(first.port)}, &err), 0);
  EXPECT_TRUE(err.empty()) << "shown only in debug mode: " << err;
  EXPECT_EQ(runToExit(dir.path, {"-port=" + std::to_string(first.port), "-debug"}, &err), 0);
  EXPECT_NE(err.find("Address already in use"), std::string::npos) << err;
  // The port is free here, so the missing certificate files are what ends the run.
  EXPECT_EQ(runToExit(dir.path, {"-port=" + std::to_string(freePort()), "-ssl", "-cert=none.pem", "-key=none.key"}), 0);
}

TEST(Startup, LogFileIsCreatedAndAppended) {
  TempDir dir;
  // The second run starts a new server on the same log file. The file must then hold two request
  // lines, while each run's own standard output holds one.
  for (int run = 1; run <= 2; ++run) {
    Server server(dir.path, {"-log=logs/deeper/console.log"});
    EXPECT_EQ(request(server.port, "GET", "/qvgui/").status, 200);
    std::string file = waitForLines([&] { return readFile(dir.file("logs/deeper/console.log")); }, "QvWMC[", run);
    EXPECT_EQ(linesWith(file, "\"GET /qvgui/ HTTP/1.1\" 200").size(), static_cast<std::size_t>(run)) << file;
    std::string out = waitForLines([&] { return server.process->out(); }, "QvWMC[");
    EXPECT_EQ(linesWith(out, "\"GET /qvgui/ HTTP/1.1\" 200").size(), 1u);
  }
  struct stat st {};
  ASSERT_EQ(stat(dir.file("logs").c_str(), &st), 0);
  // The mask drops the file type bits. Both expected modes include group write, which a umask of
  // 022 would strip at creation.
  EXPECT_EQ(st.st_mode & 0777, 0775u);
  ASSERT_EQ(stat(dir.file("logs/deeper").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0775u);
  ASSERT_EQ(stat(dir.file("logs/deeper/console.log").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0664u);
}

TEST(Startup, AClosedStandardOutputLosesOnlyTheLogLines) {
  TempDir dir;
  // The last argument gives the child a pipe without a reader as standard output, so each write to
  // it fails.
  Server server(dir.path, {"-log=qv.log"}, {}, true);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(request(server.port, "GET", "/qvgui/").status, 200);
  std::string file;
  for (int i = 0; i < 500 && linesWith(file, "QvWMC[").size() < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    file = readFile(dir.file("qv.log"));
  }
  EXPECT_EQ(linesWith(file, "QvWMC[").size(), 3u) << "the log file still gets every line";
  // wait returns -1 when the time is up and the child has not ended.
  EXPECT_EQ(server.process->wait(std::chrono::milliseconds(100)), -1) << "still running";
}

TEST(Startup, ServesHttpsWithTheGivenCertificate) {
  TempDir dir;
  TestPki pki(dir.path);
  Server server(dir.path, {"-ssl", "-cert=" + pki.serverCert, "-key=" + pki.serverKey});
  // The client checks the certificate against the test CA and the name localhost, so a 200 also
  // proves that the given certificate was used.
  Response r = request(server.port, "GET", "/qvgui/", {}, "", TlsOptions{true, pki.caCert});
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("strict-transport-security"), "max-age=31536000; includeSubDomains; preload");
}

}  // namespace
}  // namespace qvtest
