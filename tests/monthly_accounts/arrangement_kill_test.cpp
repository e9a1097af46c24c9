// A designer's save of an arrangement with its memory (the arrangement file
// and the settings file) in a child process killed with SIGKILL at every
// file step: after the next start's recovery both files are old or both
// are new, and the other arrangements are as they were.
#include <gtest/gtest.h>

#include "data_store/files.h"
#include "data_store/print_store.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "support/kill_steps.h"
#include "support/window_fixture.h"

namespace {

namespace ds = data_store;

const QString 舊排列 = QStringLiteral(
    "8,\"新細明體\",12,\"000\",\"A4\",0,\"0\",\"出貨單\",120,120,240,240,0,0,0,\"100\",10\r\n"
    "2,\"新細明體\",12,\"000\",\"B5\",0,\"0\",\"舊的\",120,120,240,240,0,0,0,\"100\",10\r\n"
    "9,\"新細明體\",12,\"000\",\"A5\",1,\"0\",\"另一張\",120,120,240,240,0,0,0,\"100\",10\r\n");

class 排列中斷測試 : public shoptest::視窗測試基底 {
 protected:
  void 寫舊檔() {
    QString 設定;
    for (int i = 0; i < 19; ++i) 設定 += i == 17 ? QStringLiteral("\"8 0 0 0 0 0\",") : QStringLiteral("\"\",");
    ASSERT_TRUE(platform::replaceFile(ds::設定資料檔, platform::cp950::encode(設定 + "\"\",\"\",\"47\"\r\n")).ok);
    ASSERT_TRUE(platform::replaceFile(ds::列印記錄檔, platform::cp950::encode(舊排列)).ok);
  }
  // The save as the designer stores it, with its memory slot.
  static bool 儲存() {
    ds::讀取設定資料();
    ds::還原列印記憶();
    ds::讀取列印記錄();
    std::array<QString, 17> r;
    const char* f[] = {"2", "標楷體", "16", "100", "A4", "0", "255", "客戶標籤", "300", "600",
                       "1200", "900", "0", "30", "0", "110", "12"};
    for (int i = 0; i < 17; ++i) r[static_cast<size_t>(i)] = QString::fromUtf8(f[i]);
    return ds::儲存列印排列及記憶(2, {r, r}, 1);
  }
};

TEST_F(排列中斷測試, 每個檔案步驟中斷後兩個檔案同為舊或同為新) {
  const shoptest::檔案快照 新 =
      shoptest::每步中斷({ds::列印記錄檔, ds::設定資料檔}, [this] { 寫舊檔(); }, [] { return 儲存(); }, 30).後;
  const QByteArray 新A = 新.at(ds::列印記錄檔), 新S = 新.at(ds::設定資料檔);
  EXPECT_TRUE(platform::cp950::decode(新A).contains(QStringLiteral("\"客戶標籤\"")));
  // The delivery-note arrangements keep their place and bytes.
  EXPECT_TRUE(platform::cp950::decode(新A).startsWith(舊排列.section(u'\n', 0, 0)));
  EXPECT_TRUE(platform::cp950::decode(新A).contains(舊排列.section(u'\n', 2, 2)));
  EXPECT_TRUE(platform::cp950::decode(新S).contains(QStringLiteral("\"8 2 0 0 0 0\"")));
}

}  // namespace
