#pragma once
// A test of an action killed with SIGKILL at a file step: a temporary
// program folder, no syncing, message boxes answered OK, and the action run
// in a forked child that is killed at the step asked for; the shared tables
// are emptied at the end.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "data_store/files.h"
#include "data_store/store.h"
#include "platform/core/files.h"
#include "platform/core/services.h"

namespace shoptest {

// Runs 動作 in a child process killed at its file step 步驟 (0: never
// killed), waits for it, then runs the next start's recovery. True when the
// child got through (動作 returned true).
inline bool 中斷執行(const std::function<bool()>& 動作, int 步驟) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int n = 0;
    platform::setStepHook([&](const char*) {
      if (++n == 步驟) ::raise(SIGKILL);
    });
    ::_exit(動作() ? 0 : 2);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  data_store::完成未竟存檔();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The fixture of such a test.
class 中斷測試基底 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    platform::setProgramFolder(dir.path());
    platform::setSyncEnabled(false);
    platform::setMessageBoxHandler([](const QString&, int, const QString&) { return int(platform::vbOK); });
  }
  void TearDown() override {
    platform::setMessageBoxHandler(nullptr);
    data_store::重設共用資料();
  }
  static bool 子程序中斷於(int 步驟, const std::function<bool()>& 動作) { return 中斷執行(動作, 步驟); }

  QTemporaryDir dir;
};

}  // namespace shoptest
