// A goods, stock or settings file another program spoils while a sale is
// rung up (a spreadsheet's save as UTF-16, or as UTF-8 with a character
// Big5 cannot hold, a save or copy cut off inside a line): the scans the
// scanner types after it are every one rung up from the table read before,
// no box opens (its Enter would take the next scan), and the hint line names
// the file and what to do, whole on a 800 x 600 and a 1024 x 768 screen.
// The checkout repairs damage as the load repairs it (the same warning, the
// same copy of the damaged file, the lines dropped told) and stores the sale
// at that press; a file it cannot read refuses the sale with the rows kept,
// and the next Enter once the file is mended stores it, its change shown.
#include <QStringList>
#include <cerrno>
#include <functional>
#include <optional>

#include "data_store/data_store.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/windows/font.h"
#include "sales_screen/checkout_fixture.h"
#include "sales_screen/main_window.h"
#include "sales_screen/till_notices.h"

using sales_screen::主視窗;
namespace ds = data_store;

namespace {

const QString 月檔 = QStringLiteral("\\出售資料\\2024年5月出售記錄.bat");

class 出售中損壞測試 : public checkout_test::結帳測試 {
 protected:
  主視窗* w = nullptr;

  void TearDown() override {
    env.onBox = nullptr;
    platform::unloadAll();
    shoptest::settle();
    結帳測試::TearDown();
  }
  // Three teas at 50 each; the settings with the month's last transaction
  // number E6.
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

  // What the screen showed when it said the sale was stored.
  struct 已存畫面 {
    QString 找零, 提示;
  };
  // The checkout opened (Enter on the empty barcode) and the sale paid with
  // 鍵 typed in the cash box; what the screen showed when it said the sale
  // was stored, or nothing.
  std::optional<已存畫面> 結帳(const QString& 鍵 = QStringLiteral("200 ")) {
    std::optional<已存畫面> 存;
    env.onBox = [&](const shoptest::ShownBox& b) {
      if (b.text == QStringLiteral("完成交易資料記錄")) 存 = 已存畫面{w->找零金額.text(), w->操縱說明1.caption()};
      return 1;
    };
    if (!w->結算框.visible()) shoptest::typeText(w->條碼編號, QStringLiteral("\r"));
    shoptest::typeText(w->實收金額, 鍵);
    env.onBox = nullptr;
    return 存;
  }
  bool 說過(size_t 從, const QString& 檔名, const QString& 文字) const {
    for (size_t i = 從; i < env.boxes.size(); ++i)
      if (env.boxes[i].text.contains(檔名) && env.boxes[i].text.contains(文字)) return true;
    return false;
  }
  bool 有標題(size_t 從, const QString& 標題) const {
    for (size_t i = 從; i < env.boxes.size(); ++i)
      if (env.boxes[i].title == 標題) return true;
    return false;
  }
  QStringList 交易序號() const {
    QStringList out;
    for (const QString& line : 內容(月檔).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      out << platform::splitRecord(line).value(13);
    return out;
  }
  // Whether the hint line shows its caption whole: from its left edge to
  // the cost figure at the strip's right end.
  bool 提示完整() const {
    const int 寬 = platform::textWidthTwips(w->操縱說明1.font(), w->操縱說明1.caption());
    return w->操縱說明1.left() + 寬 <= w->進貨價.left();
  }
};

// How another program leaves the file.
struct 變壞例 {
  const char* 名;
  const QString* 檔名;
  std::function<QByteArray(const QByteArray&)> 變;
  // What the hint line says after the scans, beside the file's name
  // (nullptr: the scans do not read this file).
  const char* 提示;
  enum 結果 { 修復後儲存, 拒絕至修好, 照讀儲存 } 結帳;
};

QByteArray 截短(const QByteArray& 原) { return 原.chopped(5); }
// Not one whole line left: the repair would keep nothing.
QByteArray 無一完整(const QByteArray& 原) { return 原.left(12); }
QByteArray UTF16(const QByteArray& 原) {
  const QString t = platform::cp950::decode(原);
  return QByteArray("\xFF\xFE") +
         QByteArray(reinterpret_cast<const char*>(t.utf16()), static_cast<qsizetype>(t.size()) * 2);
}
QByteArray UTF8(const QByteArray& 原) { return "\xEF\xBB\xBF" + platform::cp950::decode(原).toUtf8(); }
QByteArray UTF8喆(const QByteArray& 原) {
  return "\xEF\xBB\xBF" + platform::cp950::decode(原).replace(QStringLiteral("茶1"), QStringLiteral("喆茶1")).toUtf8();
}

const 變壞例 k變壞例[] = {
    {"goods saved as UTF-16", &ds::出售設定檔, UTF16, "UTF-16", 變壞例::拒絕至修好},
    {"goods saved as UTF-8 holding 喆", &ds::出售設定檔, UTF8喆, "喆", 變壞例::拒絕至修好},
    {"goods cut inside a line", &ds::出售設定檔, 截短, "損壞", 變壞例::修復後儲存},
    {"goods cut inside its first line", &ds::出售設定檔, 無一完整, "損壞", 變壞例::拒絕至修好},
    {"goods saved as UTF-8 Big5 can hold", &ds::出售設定檔, UTF8, "UTF-8", 變壞例::照讀儲存},
    {"stock cut inside a line", &ds::庫存商品檔, 截短, nullptr, 變壞例::修復後儲存},
    {"settings cut inside a line", &ds::設定資料檔, 截短, nullptr, 變壞例::修復後儲存},
};

class 出售中變壞 : public 出售中損壞測試, public ::testing::WithParamInterface<int> {};

TEST_P(出售中變壞, ScansAtScannerSpeedAreRungUpAndTheCheckoutStoresTheSaleOnce) {
  const int 寬 = GetParam();
  env.setScreen(寬, 寬 == 800 ? 600 : 768);
  for (const 變壞例& 例 : k變壞例) {
    SCOPED_TRACE(例.名);
    const QString& 檔名 = *例.檔名;
    資料();
    env.boxes.clear();
    env.endCalls = 0;
    開啟();
    掃描("4710010");
    ASSERT_EQ(w->帳目筆數, 1);

    // Another program spoils the file; the scanner types two codes, each
    // with its Enter, as fast as it does.
    const QByteArray 原 = platform::readAll(檔名);
    ASSERT_TRUE(platform::replaceFile(檔名, 例.變(原)));
    const QByteArray 變後 = platform::readAll(檔名);
    size_t 從 = env.boxes.size();
    shoptest::typeText(w->條碼編號, QStringLiteral("4710011\r4710012\r"));
    shoptest::settle();
    EXPECT_EQ(w->帳目筆數, 3) << "every scan rung up";
    EXPECT_EQ(env.boxes.size(), 從) << "no box: " << (env.boxes.size() > 從 ? env.boxes[從].text.toStdString() : "");
    EXPECT_TRUE(w->條碼編號.hasFocus()) << "the next scan goes to the goods input";
    EXPECT_EQ(env.endCalls, 0);
    const QString 提示 = w->操縱說明1.caption();
    if (例.提示) {
      EXPECT_TRUE(提示.startsWith(sales_screen::檔案名稱(檔名)) && 提示.contains(QString::fromUtf8(例.提示)))
          << 提示.toStdString();
      EXPECT_TRUE(提示完整()) << 提示.toStdString();
    } else {
      EXPECT_FALSE(提示.contains(sales_screen::檔案名稱(檔名))) << "the scans do not read it";
    }

    從 = env.boxes.size();
    const std::optional<已存畫面> 存 = 結帳();
    EXPECT_EQ(env.endCalls, 0) << "no repair ends the program with a sale open";
    switch (例.結帳) {
      case 變壞例::修復後儲存:
        // The load's warning, the copy of the damaged file, the lines told;
        // then the sale stored at the same press.
        EXPECT_TRUE(有標題(從, QStringLiteral("自動修復提示")) || 有標題(從, QStringLiteral("檔案 修復提示")));
        EXPECT_EQ(platform::readAll(ds::備份檔名(檔名)), 變後);
        if (檔名 != ds::設定資料檔) {
          EXPECT_TRUE(說過(從, 檔名, QStringLiteral("刪除 1 筆")));
        }
        ASSERT_TRUE(存.has_value());
        break;
      case 變壞例::拒絕至修好: {
        EXPECT_FALSE(存.has_value());
        EXPECT_TRUE(說過(從, 檔名, QStringLiteral("這筆交易沒有儲存")));
        EXPECT_EQ(w->帳目筆數, 3) << "the rows kept";
        EXPECT_EQ(ds::出售商品筆數, 3) << "the goods read before, whole";
        EXPECT_FALSE(platform::fileExists(月檔));
        EXPECT_EQ(platform::readAll(檔名), 變後) << "nothing written over it";
        EXPECT_TRUE(w->操縱說明1.caption().contains(QStringLiteral("沒有儲存")));
        EXPECT_TRUE(提示完整()) << w->操縱說明1.caption().toStdString();
        // Mended: the same key in the same box stores it.
        ASSERT_TRUE(platform::replaceFile(檔名, 原));
        const std::optional<已存畫面> 再 = 結帳(QStringLiteral(" "));
        ASSERT_TRUE(再.has_value());
        EXPECT_EQ(再->找零, QStringLiteral("50")) << "the change shown";
        EXPECT_FALSE(再->提示.contains(QStringLiteral("沒有儲存"))) << 再->提示.toStdString();
        break;
      }
      case 變壞例::照讀儲存:
        ASSERT_TRUE(存.has_value());
        break;
    }
    if (存) {
      EXPECT_EQ(存->找零, QStringLiteral("50")) << "the change shown";
      EXPECT_FALSE(存->提示.contains(QStringLiteral("沒有儲存"))) << 存->提示.toStdString();
    }
    EXPECT_EQ(交易序號(), QStringList(3, QStringLiteral("E7"))) << "stored once, all three rows";
    EXPECT_EQ(env.endCalls, 0);
    platform::unloadAll();
    shoptest::settle();
    ds::重設共用資料();
    for (const QString& f : {ds::備份檔名(檔名), 月檔}) platform::deleteFile(f);
  }
}

// Every short notice the till shows on its hint line, whole: two files at
// one reload, files past their capacity, a full sale table.
TEST_P(出售中變壞, EveryHintLineNoticeShowsWhole) {
  const int 寬 = GetParam();
  env.setScreen(寬, 寬 == 800 ? 600 : 768);
  資料();
  開啟();
  掃描("4710010");
  const QStringList 兩檔{ds::出售設定檔, ds::庫存商品檔};
  platform::ReadStatus 權限;
  權限.outcome = platform::ReadOutcome::Unreadable;
  權限.file = ds::出售設定檔;
  權限.error = EACCES;
  權限.reason = QStringLiteral("沒有讀取這個檔案的權限");
  platform::ReadStatus 庫存權限 = 權限;
  庫存權限.file = ds::庫存商品檔;
  // Both files spoiled alike, read at a reload with the row rung up.
  for (const auto& 變 : {UTF16, UTF8喆, 截短}) {
    for (const QString& f : 兩檔) ASSERT_TRUE(platform::replaceFile(f, 變(platform::readAll(f))));
    重載();
    EXPECT_TRUE(w->操縱說明1.caption().startsWith(sales_screen::檔案名稱(ds::出售設定檔)));
    EXPECT_TRUE(w->操縱說明1.caption().contains(sales_screen::檔案名稱(ds::庫存商品檔)));
    EXPECT_TRUE(提示完整()) << w->操縱說明1.caption().toStdString();
    寫入茶與設定(3);
    重載();
  }
  for (const QString& 通知 : {sales_screen::未讀提示({權限, 庫存權限}), sales_screen::UTF8提示(兩檔),
                              sales_screen::容量提示(兩檔), 主視窗::滿列提示}) {
    w->操縱說明1.Caption = 通知;
    EXPECT_TRUE(提示完整()) << 通知.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(螢幕, 出售中變壞, ::testing::Values(800, 1024));

// The goods file past its capacity while a sale is open: the scan that
// reads it is rung up and the hint line tells it, no box.
TEST_F(出售中損壞測試, AGoodsFilePastItsCapacityIsToldOnTheHintLine) {
  資料();
  開啟();
  掃描("4710010");
  QString 多;
  for (int i = 0; i <= ds::商品容量; ++i)
    多 += checkout_test::商品行(QStringLiteral("9%1").arg(i), "雜貨", QStringLiteral("品%1").arg(i), "個", "1", "2",
                               "0", {QStringLiteral("茶葉茶0葉包")});
  ASSERT_TRUE(platform::replaceFile(ds::出售設定檔, platform::readAll(ds::出售設定檔) + platform::cp950::encode(多)));
  const size_t 從 = env.boxes.size();
  掃描("4710011");
  EXPECT_EQ(w->帳目筆數, 2);
  EXPECT_EQ(ds::出售商品筆數, ds::商品容量);
  EXPECT_EQ(env.boxes.size(), 從);
  EXPECT_TRUE(w->操縱說明1.caption().startsWith(sales_screen::檔案名稱(ds::出售設定檔)))
      << w->操縱說明1.caption().toStdString();
}

// A reload while rows are rung up (one the till makes without a sale's
// end) keeps a damaged file for the checkout, told on the hint line; the
// reload between sales repairs it as the load does (and closes the program).
TEST_F(出售中損壞測試, AReloadWithRowsRungUpLeavesTheRepairToTheCheckout) {
  for (const QString& 檔名 : {ds::出售設定檔, ds::庫存商品檔}) {
    SCOPED_TRACE(檔名.toStdString());
    資料();
    env.endCalls = 0;
    開啟();
    掃描("4710010");
    ASSERT_EQ(w->帳目筆數, 1);
    const QByteArray 原 = platform::readAll(檔名);
    ASSERT_TRUE(platform::replaceFile(檔名, 截短(原)));
    const size_t 從 = env.boxes.size();
    重載();
    EXPECT_EQ(env.endCalls, 0);
    EXPECT_EQ(w->帳目筆數, 1);
    EXPECT_EQ(env.boxes.size(), 從) << "no box";
    const QString 說明 = w->操縱說明1.caption();
    EXPECT_TRUE(說明.startsWith(sales_screen::檔案名稱(檔名)) && 說明.contains(QStringLiteral("損壞")))
        << 說明.toStdString();
    EXPECT_FALSE(說明.contains(QStringLiteral("下次載入"))) << "no load comes while the sale is open";
    EXPECT_EQ(platform::readAll(檔名), 截短(原));

    // Between sales the reload repairs it.
    w->清除表格_Click();
    重載();
    EXPECT_EQ(env.endCalls, 1);
    EXPECT_EQ(platform::readAll(ds::備份檔名(檔名)), 截短(原));
    platform::unloadAll();
    shoptest::settle();
    ds::重設共用資料();
    platform::deleteFile(ds::備份檔名(檔名));
  }
}

}  // namespace
