// Goods, stock and settings files that are there but cannot be read (no
// permission, an I/O error at the open or in the middle, a read cut short):
// at the start the program tells the file and ends having written nothing;
// at a reload it keeps the tables it had, tells once, stores no sale until
// the file reads again, and never hands out a transaction number twice.
#include <QDir>
#include <QStringList>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "data_store/data_store.h"
#include "data_store/settings.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "sales_screen/checkout_fixture.h"
#include "sales_screen/main_window.h"
#include "sales_screen/till_notices.h"
#include "support/as_nobody.h"
#include "support/read_faults.h"
#include "support/time_limit.h"

using sales_screen::主視窗;
namespace ds = data_store;
using checkout_test::商品行;
using checkout_test::庫存行;

namespace {

const QString 月檔 = QStringLiteral("\\出售資料\\2024年5月出售記錄.bat");

using shoptest::k讀取故障例;
using shoptest::讀取故障例;

class 無法讀取測試 : public checkout_test::結帳測試 {
 protected:
  shoptest::讀取故障 讀取故障_;
  主視窗* w = nullptr;

  void TearDown() override {
    讀取故障_.停止();
    platform::unloadAll();
    shoptest::settle();
    結帳測試::TearDown();
  }
  // Sixty teas (the goods and stock files well over 4 KiB), the settings
  // with the month's last transaction number E6.
  void 資料() {
    寫入茶與設定(60);
  }
  // The data, no sales yet this month, the window open and one tea sold
  // (E7), the tables read again after it.
  void 開店賣出第一杯() {
    資料();
    platform::deleteFile(月檔);
    env.boxes.clear();
    env.endCalls = 0;
    開啟();
    ASSERT_TRUE(賣一杯());
    重載();
  }
  void 故障於(const QString& 檔名, const 讀取故障例& f) { 讀取故障_.設定({檔名}, f.於(platform::fileSize(檔名))); }
  主視窗& 開啟() {
    w = &platform::instance<主視窗>();
    env.advance(250);
    env.advance(150);
    return *w;
  }
  void 重載() {
    w->讀取檔案.Enabled = true;
    env.advance(150);
  }
  // One tea sold for cash; true when the screen says it was stored.
  bool 賣一杯() {
    const size_t 前 = env.boxes.size();
    shoptest::typeText(w->條碼編號, QStringLiteral("4710010\r"));
    if (w->帳目筆數 == 0) return false;
    shoptest::typeText(w->條碼編號, QStringLiteral("\r"));
    shoptest::typeText(w->實收金額, QStringLiteral("50 "));
    for (size_t i = 前; i < env.boxes.size(); ++i)
      if (env.boxes[i].text == QStringLiteral("完成交易資料記錄")) return true;
    return false;
  }
  std::map<QString, QByteArray> 檔案() const {
    std::map<QString, QByteArray> out;
    for (const QString& f : {ds::出售設定檔, ds::庫存商品檔, ds::設定資料檔, 月檔})
      out[f] = platform::readAll(f);
    return out;
  }
  QStringList 交易序號() const {
    QStringList out;
    for (const QString& line : 內容(月檔).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      out << platform::splitRecord(line).value(13);
    return out;
  }
  // The boxes since `從` that name the file and the reason.
  int 說明(size_t 從, const QString& 檔名, const char* 原因) const {
    int n = 0;
    for (size_t i = 從; i < env.boxes.size(); ++i)
      if (env.boxes[i].text.contains(檔名) && env.boxes[i].text.contains(QString::fromUtf8(原因)) &&
          env.boxes[i].title == QStringLiteral("錯誤提示"))
        ++n;
    return n;
  }
};

TEST_F(無法讀取測試, 啟動時讀不到商品庫存或設定就說明並結束_不寫任何檔案) {
  for (const QString& 檔名 : {ds::出售設定檔, ds::庫存商品檔, ds::設定資料檔}) {
    for (const 讀取故障例& f : k讀取故障例) {
      SCOPED_TRACE(檔名.toStdString() + ": " + f.名);
      資料();
      const auto 前 = 檔案();
      env.boxes.clear();
      env.endCalls = 0;
      故障於(檔名, f);
      開啟();
      EXPECT_EQ(env.endCalls, 1);
      ASSERT_EQ(env.boxes.size(), 1u) << "one message";
      EXPECT_EQ(說明(0, 檔名, f.原因), 1) << env.boxes[0].text.toStdString();
      EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("程式將會結束")));
      讀取故障_.停止();
      EXPECT_EQ(檔案(), 前) << "nothing written";
      platform::unloadAll();
      shoptest::settle();
      ds::重設共用資料();
    }
  }
}

TEST_F(無法讀取測試, 重載讀不到時保留原表_只說一次_不存交易_讀回後序號接續) {
  for (const QString& 檔名 : {ds::出售設定檔, ds::庫存商品檔}) {
    for (const 讀取故障例& f : k讀取故障例) {
      SCOPED_TRACE(檔名.toStdString() + ": " + f.名);
      開店賣出第一杯();
      EXPECT_EQ(交易序號(), QStringList{QStringLiteral("E7")});
      const int 商品數 = ds::出售商品筆數, 庫存數 = ds::庫存商品筆數;
      const auto 前 = 檔案();

      故障於(檔名, f);
      size_t 從 = env.boxes.size();
      重載();
      // Told at the reload on the hint line: a box there would take the
      // next scan.
      EXPECT_EQ(說明(從, 檔名, f.原因), 0) << "no box at the reload";
      EXPECT_TRUE(w->操縱說明1.caption().startsWith(sales_screen::檔案名稱(檔名)) &&
                  w->操縱說明1.caption().contains(QString::fromUtf8(f.原因)))
          << "told on the hint line: " << w->操縱說明1.caption().toStdString();
      EXPECT_EQ(ds::出售商品筆數, 商品數) << "the goods table is kept";
      EXPECT_EQ(ds::庫存商品筆數, 庫存數) << "the stock table is kept";
      EXPECT_EQ(w->分類清單.ListCount, 1);
      // A sale is refused, with the file named; a second reload says nothing new.
      從 = env.boxes.size();
      EXPECT_FALSE(賣一杯());
      EXPECT_GE(說明(從, 檔名, f.原因), 1);
      // The cashier closes the box and clears the table.
      shoptest::typeText(w->實收金額, QStringLiteral("\x1b"));
      w->清除表格_Click();
      EXPECT_EQ(w->帳目筆數, 0);
      從 = env.boxes.size();
      重載();
      EXPECT_EQ(說明(從, 檔名, f.原因), 0) << "told once";
      EXPECT_EQ(env.endCalls, 0);
      讀取故障_.停止();
      EXPECT_EQ(檔案(), 前) << "every file as it was";

      // Read again: the till sells on, with the next number.
      重載();
      EXPECT_TRUE(賣一杯());
      EXPECT_EQ(交易序號(), (QStringList{QStringLiteral("E7"), QStringLiteral("E8")}));
      platform::unloadAll();
      shoptest::settle();
      ds::重設共用資料();
    }
  }
}

// A file the sale needs fails to read, then is mended: the sale is refused
// while it fails (the message names the file and says the sale was not
// stored; no change shows on the screen), and the very next press of the
// same key in the same checkout box stores it, with no other window, no
// restart and no number used twice. The goods and stock files fail at a
// reload; the settings file when another program wrote it since it was
// read (the sale reads it again); this month's sales file when a window
// listed the month.
TEST_F(無法讀取測試, 修復之後同一個結帳框再按一次就儲存_序號不重複) {
  const auto 讀一次 = [](const QString& 檔名) { return platform::readFile(檔名).unreadable(); };
  for (const QString& 檔名 : {ds::出售設定檔, ds::庫存商品檔, ds::設定資料檔, 月檔}) {
    for (const 讀取故障例& f : k讀取故障例) {
      SCOPED_TRACE(檔名.toStdString() + ": " + f.名);
      開店賣出第一杯();
      // Sixty lines more in the month file, so that it is over 4 KiB.
      if (檔名 == 月檔) {
        for (int i = 0; i < 60; ++i) {
          shoptest::typeText(w->條碼編號, QStringLiteral("4710010\r"));
          shoptest::typeText(w->條碼編號, QStringLiteral("\r"));
          shoptest::typeText(w->實收金額, QStringLiteral("50 "));
          重載();
        }
      }
      const QStringList 序號前 = 交易序號();
      const QString 下一號 = QStringLiteral("E%1").arg(序號前.size() + 7);

      故障於(檔名, f);
      if (檔名 == ds::出售設定檔 || 檔名 == ds::庫存商品檔) {
        重載();
      } else if (檔名 == ds::設定資料檔) {
        // Another program wrote the settings: the same entries anew.
        讀取故障_.停止();
        ASSERT_TRUE(platform::replaceFile(檔名, platform::readAll(檔名)));
        故障於(檔名, f);
      } else {
        EXPECT_TRUE(讀一次(檔名)) << "a window listed the month";
      }
      const auto 前 = 檔案();
      size_t 從 = env.boxes.size();
      EXPECT_FALSE(賣一杯());
      EXPECT_GE(說明(從, 檔名, f.原因), 1);
      bool 說未儲存 = false;
      for (size_t i = 從; i < env.boxes.size(); ++i)
        說未儲存 = 說未儲存 || env.boxes[i].text.contains(QStringLiteral("這筆交易沒有儲存"));
      EXPECT_TRUE(說未儲存);
      EXPECT_TRUE(w->結算框.visible()) << "the box stays open";
      EXPECT_TRUE(w->找零金額.text().isEmpty()) << "no change shown as if it were paid";
      EXPECT_EQ(檔案(), 前) << "nothing written";

      // Mended: the same key in the same box stores the sale.
      讀取故障_.停止();
      從 = env.boxes.size();
      shoptest::typeText(w->實收金額, QStringLiteral(" "));
      bool 完成 = false;
      for (size_t i = 從; i < env.boxes.size(); ++i)
        完成 = 完成 || env.boxes[i].text == QStringLiteral("完成交易資料記錄");
      EXPECT_TRUE(完成);
      QStringList 預期 = 序號前;
      預期 << 下一號;
      EXPECT_EQ(交易序號(), 預期);
      EXPECT_EQ(env.endCalls, 0);
      重載();
      EXPECT_TRUE(賣一杯()) << "and sells on";
      platform::unloadAll();
      shoptest::settle();
      ds::重設共用資料();
    }
  }
}

// A goods or stock file that another program wrote between the reload and
// the sale: the sale is applied to what that program wrote, nothing of it
// lost. One that became unreadable meanwhile: the sale is refused, the file
// as it is.
TEST_F(無法讀取測試, 重載之後被別的程式改寫的檔案_出售套用在新內容上) {
  資料();
  platform::deleteFile(月檔);
  開啟();
  ASSERT_TRUE(賣一杯());
  重載();
  // Another program writes the stock file anew: the first tea's stock
  // raised to 500, and a tea more.
  QString 庫存;
  for (int i = 0; i < 60; ++i)
    庫存 += 庫存行("茶葉", QStringLiteral("茶%1葉").arg(i), "包", i == 0 ? "500" : "100");
  庫存 += 庫存行("茶葉", QStringLiteral("新茶葉"), "包", "7");
  寫入(ds::庫存商品檔, 庫存);
  ASSERT_TRUE(賣一杯());
  重載();
  const auto 數量 = [](const QString& 品名) {
    for (int i = 0; i < ds::庫存商品筆數; ++i)
      if (ds::庫存商品表[i].商品名稱 == 品名) return ds::庫存商品表[i].庫存數量;
    return QStringLiteral("none");
  };
  EXPECT_EQ(ds::庫存商品筆數, 61);
  EXPECT_EQ(數量(QStringLiteral("茶0葉")), QStringLiteral("499"));
  EXPECT_EQ(數量(QStringLiteral("新茶葉")), QStringLiteral("7"));
  EXPECT_EQ(交易序號(), (QStringList{QStringLiteral("E7"), QStringLiteral("E8")}));

  // The stock file's rights taken away after the reload (its change time
  // moves; its reads then fail as the rights make them).
  重載();
  const QByteArray 庫存檔 = QFile::encodeName(platform::path(ds::庫存商品檔));
  ASSERT_EQ(::chmod(庫存檔.constData(), 0600), 0);
  const auto 前 = 檔案();
  讀取故障_.設定({ds::庫存商品檔}, {EACCES, -1, -1, false});
  const size_t 從 = env.boxes.size();
  EXPECT_FALSE(賣一杯());
  EXPECT_GE(說明(從, ds::庫存商品檔, "沒有讀取這個檔案的權限"), 1);
  讀取故障_.停止();
  ::chmod(庫存檔.constData(), 0644);
  EXPECT_EQ(檔案(), 前);
  shoptest::typeText(w->實收金額, QStringLiteral(" "));
  EXPECT_EQ(交易序號(), (QStringList{QStringLiteral("E7"), QStringLiteral("E8"), QStringLiteral("E9")}));
}

TEST_F(無法讀取測試, 設定檔修復時留不下備份就什麼都不改並結束) {
  資料();
  // A damaged settings record (three fields), and a disk that refuses the
  // backup copy.
  寫入(ds::設定資料檔, QStringLiteral("\"43\",\"\",\"0\"\r\n"));
  const auto 前 = 檔案();
  const QString 備份 = platform::path(ds::備份檔名(ds::設定資料檔));
  platform::setWriteFaultHook([備份](const QString& p) { return p.startsWith(備份) || p.contains(QStringLiteral("_修復前備份")) ? ENOSPC : 0; });
  開啟();
  platform::setWriteFaultHook(nullptr);
  EXPECT_EQ(env.endCalls, 1);
  ASSERT_FALSE(env.boxes.empty());
  EXPECT_TRUE(env.boxes.back().text.contains(QStringLiteral("設定資料檔案沒有任何改變")));
  EXPECT_EQ(檔案(), 前);
  EXPECT_FALSE(platform::fileExists(ds::備份檔名(ds::設定資料檔)));
}

// The same with real file rights: a stock file the user may not read, in a
// folder the user may write (a data folder copied with the wrong owner).
// Run as root, the start runs in a child process as the user nobody, since
// rights do not hold root back; skipped where that cannot be.
TEST_F(無法讀取測試, 沒有讀取權限的庫存檔在啟動時說明並結束_檔案不變) {
  資料();
  const auto 前 = 檔案();
  const QByteArray 庫存 = QFile::encodeName(platform::path(ds::庫存商品檔));
  // The other files readable by everyone, the stock file by its owner only.
  for (const QString& f : {ds::出售設定檔, ds::設定資料檔})
    ::chmod(QFile::encodeName(platform::path(f)).constData(), 0666);
  ASSERT_EQ(::chmod(庫存.constData(), ::geteuid() == 0 ? 0600 : 0200), 0);
  const bool 已執行 =
      shoptest::以無權限使用者執行({QStringLiteral("\\出售資料"), QStringLiteral("\\月結資料"),
                                    QStringLiteral("\\會員資料"), QStringLiteral("\\圖形資料")},
                                   [&] {
        ASSERT_NE(::access(庫存.constData(), R_OK), 0);
        開啟();
        EXPECT_EQ(env.endCalls, 1);
        ASSERT_EQ(env.boxes.size(), 1u);
        EXPECT_EQ(說明(0, ds::庫存商品檔, "沒有讀取這個檔案的權限"), 1) << env.boxes[0].text.toStdString();
      });
  ::chmod(庫存.constData(), 0644);
  if (!已執行) GTEST_SKIP() << "cannot run as a user that file rights hold back";
  EXPECT_EQ(檔案(), 前);
}

}  // namespace

namespace {

// A data folder that can be listed but not entered (copied with the wrong
// owner): its files are there but cannot be read, never a new, empty shop.
// The start tells the files it needs and ends, having written nothing and
// asked no password; the message names the folder that cannot be entered,
// and only files its list shows (no commit record, no options file the
// shop never had).
TEST_F(無法讀取測試, 進不去的資料夾在啟動時說明並結束_不當成空的店) {
  資料();
  const auto 前 = 檔案();
  const QByteArray 資料夾 = QFile::encodeName(platform::path(QStringLiteral("\\出售資料")));
  ASSERT_EQ(::chmod(資料夾.constData(), ::geteuid() == 0 ? 0744 : 0644), 0);
  const bool 已執行 = shoptest::以無權限使用者執行(
      {QStringLiteral("\\月結資料"), QStringLiteral("\\會員資料"), QStringLiteral("\\圖形資料")}, [&] {
        開啟();
        EXPECT_EQ(env.endCalls, 1);
        ASSERT_EQ(env.boxes.size(), 1u) << "one message";
        EXPECT_EQ(說明(0, ds::設定資料檔, "沒有進入資料夾 \\出售資料 的權限"), 1) << env.boxes[0].text.toStdString();
        EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("程式將會結束")));
        for (const QString& 不在 : {ds::存檔提交檔, ds::選項檔})
          EXPECT_FALSE(env.boxes[0].text.contains(不在)) << 不在.toStdString();
        EXPECT_FALSE(w->登入密碼窗.visible());
      });
  ::chmod(資料夾.constData(), 0755);
  if (!已執行) GTEST_SKIP() << "cannot run as a user that file rights hold back";
  EXPECT_EQ(檔案(), 前);
}

}  // namespace

namespace {

// Something at the settings file's name that is not a regular file (a
// folder, a pipe whose writer never stops): the settings cannot be read, so
// the start tells it and ends, never opening as a new shop, and never
// waiting on the pipe or reading it without end.
TEST_F(無法讀取測試, 設定檔的名稱是資料夾或管道時啟動說明並結束) {
  const struct {
    const char* 名;
    std::function<bool(const QString&)> 做;
  } 例[] = {
      {"a folder", [](const QString& full) { return QDir().mkdir(full); }},
      {"a pipe whose writer never stops", [](const QString& full) { return shoptest::不停寫入的管道(full); }},
  };
  for (const auto& c : 例) {
    SCOPED_TRACE(c.名);
    資料();
    platform::deleteFile(ds::設定資料檔);
    env.boxes.clear();
    env.endCalls = 0;
    shoptest::限時執行(60, [&] {
      ASSERT_TRUE(c.做(platform::path(ds::設定資料檔)));
      開啟();
      EXPECT_EQ(env.endCalls, 1);
      ASSERT_EQ(env.boxes.size(), 1u) << "one message";
      EXPECT_EQ(說明(0, ds::設定資料檔, "不是一般檔案"), 1) << env.boxes[0].text.toStdString();
      EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("程式將會結束")));
      EXPECT_FALSE(w->登入密碼窗.visible());
    });
    QFile::remove(platform::path(ds::設定資料檔));
    QDir().rmdir(platform::path(ds::設定資料檔));
    platform::forgetFailedReads();
    ds::重設共用資料();
  }
}

}  // namespace
