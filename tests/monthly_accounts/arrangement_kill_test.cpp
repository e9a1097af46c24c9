// A designer's save of an arrangement with its memory (the arrangement file
// and the settings file) in a child process killed with SIGKILL at every
// file step: after the next start's recovery both files are old or both
// are new, and the other arrangements are as they were.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "data_store/files.h"
#include "data_store/print_store.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "support/kill_fixture.h"

namespace {

namespace ds = data_store;

const QString 舊排列 = QStringLiteral(
    "8,\"新細明體\",12,\"000\",\"A4\",0,\"0\",\"出貨單\",120,120,240,240,0,0,0,\"100\",10\r\n"
    "2,\"新細明體\",12,\"000\",\"B5\",0,\"0\",\"舊的\",120,120,240,240,0,0,0,\"100\",10\r\n"
    "9,\"新細明體\",12,\"000\",\"A5\",1,\"0\",\"另一張\",120,120,240,240,0,0,0,\"100\",10\r\n");

class 排列中斷測試 : public shoptest::中斷測試基底 {
 protected:
  void 寫舊檔() {
    platform::makeFolder(QStringLiteral("\\出售資料"));
    platform::makeFolder(QStringLiteral("\\月結資料"));
    QString 設定;
    for (int i = 0; i < 19; ++i) 設定 += i == 17 ? QStringLiteral("\"8 0 0 0 0 0\",") : QStringLiteral("\"\",");
    ASSERT_TRUE(platform::replaceFile(ds::設定資料檔, platform::cp950::encode(設定 + "\"\",\"\",\"47\"\r\n")).ok);
    ASSERT_TRUE(platform::replaceFile(ds::列印記錄檔, platform::cp950::encode(舊排列)).ok);
  }
  // The save in a child, killed at file step 殺於 (0: not at all); true
  // when the child got through.
  bool 子程序儲存(int 殺於) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ds::讀取設定資料();
      ds::還原列印記憶();
      ds::讀取列印記錄();
      int steps = 0;
      if (殺於 > 0)
        platform::setStepHook([&](const char*) {
          if (++steps == 殺於) ::raise(SIGKILL);
        });
      std::array<QString, 17> r;
      const char* f[] = {"2", "標楷體", "16", "100", "A4", "0", "255", "客戶標籤", "300", "600",
                         "1200", "900", "0", "30", "0", "110", "12"};
      for (int i = 0; i < 17; ++i) r[static_cast<size_t>(i)] = QString::fromUtf8(f[i]);
      ::_exit(ds::儲存列印排列及記憶(2, {r, r}, 1) ? 0 : 3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ds::完成未竟存檔();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

TEST_F(排列中斷測試, 每個檔案步驟中斷後兩個檔案同為舊或同為新) {
  寫舊檔();
  const QByteArray 舊A = platform::readAll(ds::列印記錄檔), 舊S = platform::readAll(ds::設定資料檔);
  ASSERT_TRUE(子程序儲存(0));
  const QByteArray 新A = platform::readAll(ds::列印記錄檔), 新S = platform::readAll(ds::設定資料檔);
  ASSERT_NE(新A, 舊A);
  ASSERT_NE(新S, 舊S);
  // The delivery-note arrangements keep their place and bytes.
  EXPECT_TRUE(platform::cp950::decode(新A).startsWith(舊排列.section(u'\n', 0, 0)));
  EXPECT_TRUE(platform::cp950::decode(新A).contains(舊排列.section(u'\n', 2, 2)));
  EXPECT_TRUE(platform::cp950::decode(新S).contains(QStringLiteral("\"8 2 0 0 0 0\"")));
  bool 完成 = false;
  for (int step = 1; step <= 30 && !完成; ++step) {
    SCOPED_TRACE(step);
    寫舊檔();
    完成 = 子程序儲存(step);
    const QByteArray A = platform::readAll(ds::列印記錄檔), S = platform::readAll(ds::設定資料檔);
    const bool 舊 = A == 舊A && S == 舊S, 新 = A == 新A && S == 新S;
    EXPECT_TRUE(舊 || 新);
    EXPECT_TRUE(platform::listFolder(QStringLiteral("\\月結資料"), QStringLiteral("*.tmp~")).isEmpty());
    EXPECT_TRUE(platform::listFolder(QStringLiteral("\\出售資料"), QStringLiteral("*.tmp~")).isEmpty());
  }
  EXPECT_TRUE(完成);
}

}  // namespace
