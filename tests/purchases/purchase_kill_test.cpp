// A purchase stored by a child process that is killed with SIGKILL at
// every file step: after the next start's recovery the two month files and
// the stock file are all old or all new (no record without its lot, no lot
// without its record), and no temporary file is left. The same for a
// purchase line changed together with its stock lot.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "data_store/data_store.h"
#include "data_store/purchase_changes.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "support/kill_fixture.h"

namespace {

namespace ds = data_store;
using namespace platform;

const QString k十一月 = u"\\進貨資料\\2026年11月進貨記錄.bat"_qs;
const QString k十二月 = u"\\進貨資料\\2026年12月進貨記錄.bat"_qs;

ds::進貨記錄 記錄(const QString& 日期, const QString& 名稱) {
  ds::進貨記錄 r;
  r.進貨廠商 = u"甲商"_qs;
  r.進貨日期 = 日期;
  r.種類 = u"文具"_qs;
  r.名稱 = 名稱;
  r.進貨價 = u"2"_qs;
  r.進貨量 = u"3"_qs;
  r.金額 = u"6"_qs;
  r.結算方式 = u"月結"_qs;
  return r;
}

ds::庫存批 批(const QString& 日期, const QString& 名稱) {
  ds::庫存批 b;
  b.物品類別 = u"文具"_qs;
  b.商品名稱 = 名稱;
  b.進貨日期 = 日期;
  b.進貨價 = u"2"_qs;
  b.庫存數量 = u"3"_qs;
  b.過期提醒 = u"0"_qs;
  b.進貨廠商 = u"甲商"_qs;
  return b;
}

class 進貨中斷 : public shoptest::中斷測試基底 {
 protected:
  void SetUp() override {
    中斷測試基底::SetUp();
    makeFolder(u"\\出售資料"_qs);
    makeFolder(u"\\進貨資料"_qs);
    ASSERT_TRUE(replaceFile(ds::庫存商品檔, cp950::encode(u"\"1\",\"飲料\",\"茶\",\"\",\"2026年1月1日\",\"10\",\"5\",\"\",\"\",\"\",\"0\",\"乙商\",\"\",\"\",\"\",42\r\n"_qs)).ok);
    ASSERT_TRUE(replaceFile(k十一月, cp950::encode(u"\"乙商\",\"2026年11月1日\",\"飲料\",\"茶\",\"\",\"10\",\"5\",\"50\",\"現金\",\"\",\"\",35\r\n"_qs)).ok);
    舊 = 檔案();
  }
  QStringList 檔案() { return {cp950::decode(readAll(ds::庫存商品檔)), cp950::decode(readAll(k十一月)), cp950::decode(readAll(k十二月))}; }
  // One purchase in the child, killed at file step `步驟` (0: not killed).
  bool 執行(int 步驟) {
    return 子程序中斷於(步驟, [] {
      ds::讀取庫存資料();
      ds::各月進貨 各月;
      各月[{2026, 11}].push_back(記錄(u"2026年11月30日"_qs, u"筆"_qs));
      各月[{2026, 12}].push_back(記錄(u"2026年12月13日"_qs, u"尺"_qs));
      return ds::新增進貨(各月, {批(u"2026年11月30日"_qs, u"筆"_qs), 批(u"2026年12月13日"_qs, u"尺"_qs)});
    });
  }
  // `動作` killed at step 1, 2, ... until a run gets through, the files put
  // back as they were before each run: afterwards they are all old or all
  // `新`, and no temporary file is left.
  void 每步中斷(const std::function<bool(int)>& 動作, const QStringList& 新) {
    bool 完成 = false;
    for (int 步驟 = 1; 步驟 <= 40 && !完成; ++步驟) {
      SCOPED_TRACE(步驟);
      ASSERT_TRUE(replaceFile(ds::庫存商品檔, cp950::encode(舊[0])).ok);
      ASSERT_TRUE(replaceFile(k十一月, cp950::encode(舊[1])).ok);
      deleteFile(k十二月);
      完成 = 動作(步驟);
      const QStringList 後 = 檔案();
      EXPECT_TRUE(後 == 舊 || 後 == 新) << 後.join(u"|").toStdString();
      for (const char* 夾 : {"出售資料", "進貨資料"}) {
        const QStringList 留下 = QDir(dir.path() + u"/"_qs + QString::fromUtf8(夾)).entryList(QDir::Files);
        for (const QString& f : 留下) EXPECT_TRUE(f.endsWith(u".bat"_qs)) << f.toStdString();
      }
    }
    EXPECT_TRUE(完成) << "the action got through once no step was killed";
  }
  QStringList 舊;
};

TEST_F(進貨中斷, EveryStepLeavesThePurchaseWholeOrAbsent) {
  ASSERT_TRUE(執行(0));
  const QStringList 新 = 檔案();
  ASSERT_NE(新, 舊);
  每步中斷([this](int 步驟) { return 執行(步驟); }, 新);
}

}  // namespace

// A purchase line changed with its stock lot, killed at every file step:
// the month file and the stock file are both old or both new afterwards.
namespace {

class 修改中斷 : public 進貨中斷 {
 protected:
  bool 修改(int 步驟) {
    return 子程序中斷於(步驟, [] {
      ds::讀取庫存資料();
      ds::所讀<ds::進貨記錄> 檔 = ds::讀取進貨月檔(2026, 11);
      ds::進貨記錄 新 = 檔.記錄[0];
      新.進貨日期 = u"2026年11月9日"_qs;
      新.進貨量 = u"7"_qs;
      新.金額 = u"70"_qs;
      const int 批 = ds::找進貨庫存批(檔.記錄[0]);
      ds::待存變更<ds::進貨記錄> 月檔;
      if (ds::準備改寫進貨記錄(檔, 2026, 11, 0, 新, 月檔) != ds::存檔結果::已儲存) return false;
      return 批 == 0 && ds::儲存進貨修改(檔, 2026, 11, 0, 新, std::move(月檔), 批, 新.進貨日期, 新.進貨價, 新.進貨量) ==
                                ds::存檔結果::已儲存;
    });
  }
};

TEST_F(修改中斷, EveryStepLeavesTheEditWholeOrAbsent) {
  ASSERT_TRUE(修改(0));
  const QStringList 新 = 檔案();
  ASSERT_EQ(新[0], u"\"1\",\"飲料\",\"茶\",\"\",\"2026年11月9日\",\"10\",\"7\",\"\",\"\",\"\",\"0\",\"乙商\",\"\",\"\",\"\",42\r\n"_qs);
  ASSERT_EQ(新[1], u"\"乙商\",\"2026年11月9日\",\"飲料\",\"茶\",\"\",\"10\",\"7\",\"70\",\"現金\",\"\",\"\",35\r\n"_qs);
  每步中斷([this](int 步驟) { return 修改(步驟); }, 新);
}

}  // namespace
