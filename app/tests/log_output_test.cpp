// Log lines on an event loop's thread are gathered per turn of the loop and never lost.
#include "logger.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace qv {
namespace {

namespace net = boost::asio;

std::string contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A log file and standard output sent to a second file while the test runs.
struct Files {
  Files() {
    char logName[] = "/tmp/qv-log-XXXXXX";
    char outName[] = "/tmp/qv-out-XXXXXX";
    logFd = mkstemp(logName);
    int outFd = mkstemp(outName);
    logPath = logName;
    outPath = outName;
    std::fflush(stdout);
    savedStdout = dup(STDOUT_FILENO);
    dup2(outFd, STDOUT_FILENO);
    close(outFd);
  }
  ~Files() {
    dup2(savedStdout, STDOUT_FILENO);
    close(savedStdout);
    close(logFd);
    std::remove(logPath.c_str());
    std::remove(outPath.c_str());
  }
  int logFd, savedStdout;
  std::string logPath, outPath;
};

TEST(LogOutput, LinesOfOneTurnGoOutTogetherAndNoneIsLeftBehind) {
  Files files;
  auto output = logOutput(files.logFd);
  std::string seenInTurn, seenByLaterHandler, afterTurn, afterStop;
  // Each loop thread has its own batch: the loop runs on a thread of its own.
  std::thread([&] {
    net::io_context loop;
    batchLogLinesOn(loop);
    net::post(loop, [&] {
      output("one\n");
      output("two\n");
      seenInTurn = contents(files.logPath);
    });
    net::post(loop, [&] { seenByLaterHandler = contents(files.logPath); });
    loop.run();
    afterTurn = contents(files.logPath);

    // A loop that stops with lines gathered: they are written when it ends.
    loop.restart();
    net::post(loop, [&] {
      output("three\n");
      loop.stop();
    });
    loop.run();
    flushLogLines();
    afterStop = contents(files.logPath);
  }).join();

  EXPECT_EQ(seenInTurn, "");
  EXPECT_EQ(seenByLaterHandler, "") << "handlers that were ready run before the lines are written";
  EXPECT_EQ(afterTurn, "one\ntwo\n");
  EXPECT_EQ(afterStop, "one\ntwo\nthree\n");
  EXPECT_EQ(contents(files.outPath), "one\ntwo\nthree\n") << "standard output gets the same lines";
}

TEST(LogOutput, WithoutALoopEachLineGoesOutAtOnce) {
  Files files;
  auto output = logOutput(files.logFd);
  output("alone\n");
  EXPECT_EQ(contents(files.logPath), "alone\n");
  EXPECT_EQ(contents(files.outPath), "alone\n");
}

}  // namespace
}  // namespace qv
