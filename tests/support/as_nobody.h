#pragma once
// Tests of real file rights. Root reads every file whatever its rights, so
// run as root such a test's steps run in a child process as the user
// nobody.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <functional>

#include "platform/core/files.h"

namespace shoptest {

// Runs `步驟` as a user whom file rights hold back: in this process when it
// is not root's; else in a child process as the user nobody, the program
// folder, the folders given (program paths) and the temporary folders
// above them opened to everyone, the files keeping their rights. A failure
// in the steps is the test's. False, having run nothing, where no such user
// can be had: the caller skips.
inline bool 以無權限使用者執行(const QStringList& 資料夾, const std::function<void()>& 步驟) {
  if (::geteuid() != 0) {
    步驟();
    return true;
  }
  const auto 開放 = [](const QString& full) { ::chmod(QFile::encodeName(full).constData(), 0777); };
  for (QDir d(platform::programFolder()); !d.isRoot(); d.cdUp())
    if (d.path().startsWith(QDir::tempPath()) && d.path() != QDir::tempPath() && d.exists()) 開放(d.path());
  for (const QString& f : 資料夾) 開放(platform::path(f));
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "no child process";
    return true;
  }
  if (pid == 0) {
    const uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(77);
    try {
      步驟();
    } catch (...) {
      ADD_FAILURE() << "the steps threw";
    }
    std::fflush(stdout);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
    ADD_FAILURE() << "the child process as nobody did not end by itself";
    return true;
  }
  if (WEXITSTATUS(status) == 77) return false;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the steps as the user nobody failed (their output is above)";
  return true;
}

}  // namespace shoptest
