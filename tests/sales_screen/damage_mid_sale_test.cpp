// Damage another program leaves in the goods, stock or settings file while
// a sale is rung up (a file cut short by a save or copy that did not end):
// the scan that meets it and the checkout's read never run the repair,
// which ends the program. The rows and the tables read before are kept,
// the damage is told, the sale is refused as for a file that cannot be
// read and stored at the next Enter once the file is mended; the repair
// runs at the next reload between sales.
#include <QStringList>

#include "data_store/data_store.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "sales_screen/checkout_fixture.h"
#include "sales_screen/main_window.h"

using sales_screen::主視窗;
namespace ds = data_store;
using checkout_test::商品行;
using checkout_test::庫存行;

namespace {

const QString 月檔 = QStringLiteral("\\出售資料\\2024年5月出售記錄.bat");

class 出售中損壞測試 : public checkout_test::結帳測試 {
 protected:
  主視窗* w = nullptr;

  void TearDown() override {
    platform::unloadAll();
    shoptest::settle();
    結帳測試::TearDown();
  }
  // Three teas; the settings with the month's last transaction number E6.
  void 資料() {
    寫入茶與設定(3);
    platform::deleteFile(月檔);
  }
  void 開啟() {
    w = &platform::instance<主視窗>();
    env.advance(250);
    env.advance(150);
  }
  void 重載() {
    w->讀取檔案.Enabled = true;
    env.advance(150);
  }
  void 掃描(const char* 條碼) { shoptest::typeText(w->條碼編號, QString::fromLatin1(條碼) + u'\r'); }
  // The checkout opened and the two teas paid in cash; true when the screen
  // says it was stored.
  bool 結帳(const QString& 鍵 = QStringLiteral("100 ")) {
    const size_t 前 = env.boxes.size();
    if (!w->結算框.visible()) shoptest::typeText(w->條碼編號, QStringLiteral("\r"));
    shoptest::typeText(w->實收金額, 鍵);
    for (size_t i = 前; i < env.boxes.size(); ++i)
      if (env.boxes[i].text == QStringLiteral("完成交易資料記錄")) return true;
    return false;
  }
  bool 說過(size_t 從, const QString& 檔名, const QString& 文字) const {
    for (size_t i = 從; i < env.boxes.size(); ++i)
      if (env.boxes[i].text.contains(檔名) && env.boxes[i].text.contains(文字)) return true;
    return false;
  }
  QStringList 交易序號() const {
    QStringList out;
    for (const QString& line : 內容(月檔).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      out << platform::splitRecord(line).value(13);
    return out;
  }
  // The file as another program leaves it cut short: its last record
  // without the last bytes.
  static QByteArray 截短(const QByteArray& 原) { return 原.chopped(5); }
};

TEST_F(出售中損壞測試, DamageMetMidSaleKeepsTheRowsRefusesTheSaleAndStoresItOnceMended) {
  for (const QString& 檔名 : {ds::出售設定檔, ds::庫存商品檔, ds::設定資料檔}) {
    SCOPED_TRACE(檔名.toStdString());
    資料();
    env.boxes.clear();
    env.endCalls = 0;
    開啟();
    掃描("4710010");
    ASSERT_EQ(w->帳目筆數, 1);
    const int 商品筆數 = ds::出售商品筆數, 庫存筆數 = ds::庫存商品筆數;

    // Another program leaves the file cut short; then the next scan (it
    // reads the goods file again when it changed) and the checkout.
    const QByteArray 原 = platform::readAll(檔名);
    ASSERT_TRUE(platform::replaceFile(檔名, 截短(原)));
    const QByteArray 損壞 = platform::readAll(檔名);
    size_t 從 = env.boxes.size();
    掃描("4710011");
    EXPECT_EQ(env.endCalls, 0);
    EXPECT_EQ(w->帳目筆數, 2) << "the row rung up from the goods read before";
    if (檔名 == ds::出售設定檔) {
      EXPECT_TRUE(說過(從, 檔名, QStringLiteral("損壞")));
    }
    從 = env.boxes.size();
    EXPECT_FALSE(結帳());
    EXPECT_EQ(env.endCalls, 0) << "no repair ends the program with rows rung up";
    EXPECT_TRUE(說過(從, 檔名, QStringLiteral("損壞")));
    EXPECT_TRUE(說過(從, 檔名, QStringLiteral("這筆交易沒有儲存")));
    EXPECT_FALSE(說過(從, 檔名, QStringLiteral("權限")));
    EXPECT_EQ(w->帳目筆數, 2);
    EXPECT_EQ(ds::出售商品筆數, 商品筆數) << "the table read before";
    EXPECT_EQ(ds::庫存商品筆數, 庫存筆數);
    EXPECT_EQ(platform::readAll(檔名), 損壞) << "nothing repaired or written";
    EXPECT_FALSE(platform::fileExists(月檔));
    // Still damaged: the next Enter is refused again, told.
    從 = env.boxes.size();
    EXPECT_FALSE(結帳(QStringLiteral(" ")));
    EXPECT_TRUE(說過(從, 檔名, QStringLiteral("損壞")));

    // Mended: the same key in the same box stores the sale, both rows.
    ASSERT_TRUE(platform::replaceFile(檔名, 原));
    EXPECT_TRUE(結帳(QStringLiteral(" ")));
    EXPECT_EQ(交易序號(), (QStringList{QStringLiteral("E7"), QStringLiteral("E7")}));
    EXPECT_EQ(env.endCalls, 0);

    // Damaged again between sales: the reload repairs the goods and stock
    // (and closes the program, as the repair does; the settings are
    // repaired at the start).
    重載();
    if (檔名 != ds::設定資料檔) {
      ASSERT_TRUE(platform::replaceFile(檔名, 截短(platform::readAll(檔名))));
      重載();
      EXPECT_EQ(env.endCalls, 1);
      EXPECT_TRUE(platform::fileExists(ds::備份檔名(檔名)));
    }
    platform::unloadAll();
    shoptest::settle();
    ds::重設共用資料();
    for (const QString& f : {ds::備份檔名(檔名), 月檔}) platform::deleteFile(f);
  }
}

// A reload while rows are rung up (one the till makes without a sale's
// end) keeps a damaged file for the reload after the sale, told.
TEST_F(出售中損壞測試, AReloadWithRowsRungUpLeavesTheRepairForLater) {
  資料();
  開啟();
  掃描("4710010");
  ASSERT_EQ(w->帳目筆數, 1);
  const QByteArray 原 = platform::readAll(ds::庫存商品檔);
  ASSERT_TRUE(platform::replaceFile(ds::庫存商品檔, 截短(原)));
  const size_t 從 = env.boxes.size();
  重載();
  EXPECT_EQ(env.endCalls, 0);
  EXPECT_EQ(w->帳目筆數, 1);
  // Told where a scan cannot close it: the till's hint line, no box.
  EXPECT_FALSE(說過(從, ds::庫存商品檔, QStringLiteral("損壞")));
  const QString 說明 = w->操縱說明1.Caption;
  EXPECT_TRUE(說明.contains(QStringLiteral("損壞"))) << 說明.toStdString();
  EXPECT_EQ(platform::readAll(ds::庫存商品檔), 截短(原));
}

}  // namespace
