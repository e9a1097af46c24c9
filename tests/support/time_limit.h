#pragma once
// Steps that must return, run so that a test never hangs on them, and a
// pipe whose writer never stops (what a read must not wait on nor read
// without end).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <thread>

namespace shoptest {

// Runs `步驟` in a child process and waits at most `秒` seconds for it: a
// child still running then is killed and the test fails (the steps did not
// return). A failure in the steps is the test's.
inline void 限時執行(int 秒, const std::function<void()>& 步驟) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "no child process";
    return;
  }
  if (pid == 0) {
    try {
      步驟();
    } catch (...) {
      ADD_FAILURE() << "the steps threw";
    }
    std::fflush(stdout);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  const auto 期限 = std::chrono::steady_clock::now() + std::chrono::seconds(秒);
  int status = 0;
  for (;;) {
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() > 期限) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "the steps did not return within " << 秒 << " s";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!WIFEXITED(status))
    ADD_FAILURE() << "the child process ended by signal " << WTERMSIG(status);
  else
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the steps failed (their output is above)";
}

// Makes a pipe at `full` (a full path) and a writer that keeps writing into
// it until the process ends. The writer holds the pipe open for reading too,
// so that it never waits itself: a reader that opened the pipe would find a
// writer and bytes without end.
inline bool 不停寫入的管道(const QString& full) {
  const QByteArray name = QFile::encodeName(full);
  if (::mkfifo(name.constData(), 0666) != 0) return false;
  std::thread([name] {
    const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
    if (fd < 0) return;
    char block[4096];
    std::fill(std::begin(block), std::end(block), 'x');
    for (;;)
      if (::write(fd, block, sizeof block) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }).detach();
  return true;
}

}  // namespace shoptest
