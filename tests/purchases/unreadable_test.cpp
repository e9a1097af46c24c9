// The purchases window over month files and a payment file that are there
// but cannot be read (no permission, an I/O error at the open or after
// 4 KiB, a read cut short, no memory): each reading action names every such
// file once and shows what it could read; no tick, deletion, change or save
// writes such a file or stores what depends on it, and once the file reads
// again the very next press of the same action stores it, once. A month
// file another program wrote since the window's read keeps what it wrote.
#include <gtest/gtest.h>

#include <functional>

#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "data_store/sales_files.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "purchases/fixture.h"
#include "purchases/purchases_window.h"
#include "support/harness.h"
#include "support/read_faults.h"

namespace purchases {
namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::無法讀取訊息;
using shoptest::讀取故障例;
using shoptest::讀取故障中;
using shoptest::k讀取故障例;

QString 行(const QString& 廠商, int 月, const QString& 名稱, const QString& 量, const QString& 方式) {
  return u"\"%1\",\"2026年%2月1日\",\"零食\",\"%3\",\"大\",\"5\",\"%4\",\"10\",\"%5\",\"\",\"\",35\r\n"_qs.arg(
      廠商, QString::number(月), 名稱, 量, 方式);
}

QString 月檔(int m) { return ds::進貨記錄檔名(2026, m); }

class 進貨無法讀取 : public 進貨測試基底 {
 protected:
  void SetUp() override {
    進貨測試基底::SetUp();
    QString 三, 十二, 款;
    for (int i = 0; i < 60; ++i) {
      三 += 行(u"甲商"_qs, 3, u"餅"_qs + QString::number(i), u"1"_qs, u"月結"_qs);
      十二 += 行(u"丙商"_qs, 12, u"糖"_qs + QString::number(i), u"1"_qs, u"月結"_qs);
    }
    for (int i = 0; i < 200; ++i) 款 += u"%1,\"廠商%2\",1,\"\",\"\",35\r\n"_qs.arg(i % 11 + 1).arg(i);
    寫檔(三月, 三);
    寫檔(十二月, 行(u"甲商"_qs, 12, u"糖"_qs, u"2"_qs, u"月結"_qs) + 行(u"乙商"_qs, 12, u"鹽"_qs, u"3"_qs, u"現金"_qs) + 十二);
    寫檔(結款, 款);
    寫檔(ds::庫存商品檔, u"\"471\",\"零食\",\"糖\",\"大\",\"2026年12月1日\",\"5\",\"2\",\"3\",\"\",\"\",\"1\",\"甲商\",\"\",\"\",\"\",42\r\n"_qs);
    ASSERT_TRUE(ds::讀取庫存資料());
    for (const QString& f : {三月, 十二月, 結款}) ASSERT_GT(fileSize(f), 4096);
  }
  進貨商窗& 開啟() {
    進貨商窗& w = 進貨測試基底::開啟();
    return w;
  }
  void 列出(進貨商窗& w) {
    const int i = w.清單年份.findExact(u"2026年"_qs);
    ASSERT_GE(i, 0);
    if (w.清單年份.listIndex() == i)
      w.清單年份_Click();  // the year picked again
    else
      w.清單年份.ListIndex = i;
  }
  void 下一例() {
    platform::unloadAll();
    shoptest::settle();
    env.boxes.clear();
    forgetFailedReads();
    ASSERT_TRUE(ds::讀取庫存資料());
  }
  // The purchase and stock files' bytes, and the files of both folders.
  std::vector<QByteArray> 檔案() {
    std::vector<QByteArray> out;
    for (const QString& f : {三月, 十二月, 結款, ds::庫存商品檔}) out.push_back(readAll(f));
    for (const QString& 夾 : {ds::進貨資料夾, u"\\出售資料"_qs}) out.push_back(listFolder(夾).join(u'|').toUtf8());
    return out;
  }
  const QString 三月 = 月檔(3), 十二月 = 月檔(12), 結款 = ds::結款狀況檔名(2026);
};

// The load (the year table, the payments and this month's table) and the
// year's list: each names every file it could not read, once, and shows
// the others; read again, everything shows.
TEST_F(進貨無法讀取, EachReadNamesEveryFileItCouldNotReadOnceAndShowsTheOthers) {
  for (const 讀取故障例& 故障 : k讀取故障例) {
    SCOPED_TRACE(故障.名);
    {
      const 讀取故障中 f({三月, 結款}, 故障.故障);
      進貨商窗& w = 開啟();
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {三月})) << env.boxes[0].text.toStdString();
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {結款}));
      // March not read: its cells say so, and the note under the totals
      // says they leave it out.
      for (auto* 列 : {&w.進貨數量, &w.月結費用, &w.現金費用, &w.已結費用, &w.未結費用, &w.上下共計})
        EXPECT_EQ((*列)(3).caption(), ds::未讀格);
      EXPECT_EQ(w.進貨數量(12).caption(), u"65"_qs);
      EXPECT_EQ(w.進貨數量(13).caption(), u"65"_qs);
      EXPECT_TRUE(w.年表附註.visible());
      EXPECT_EQ(w.年表附註.caption(), u"合計不含無法讀取的月份：3月"_qs);
      // Under the total row, inside the table.
      for (int c = 0; c <= 13; ++c) EXPECT_GE(w.年表附註.top(), w.上下共計(c).top() + w.上下共計(c).height()) << c;
      EXPECT_LE(w.年表附註.top() + w.年表附註.height(), w.年進貨表下.scaleHeight());
      EXPECT_LE(w.年進貨表下.top() + w.年進貨表下.height(), w.每月貨窗.top()) << "above the month table";
      ASSERT_EQ(w.月表列數, 4) << "December's three suppliers";
      EXPECT_EQ(w.已結選(2).value(), 0) << "no payment known";
      // The year's list: March named, December listed, no "none found".
      env.boxes.clear();
      列出(w);
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {三月}));
      EXPECT_FALSE(無法讀取訊息(env.boxes[0].text, {結款}));
      EXPECT_EQ(w.顯示表.size(), 62u);
    }
    進貨商窗& w = platform::instance<進貨商窗>();
    env.boxes.clear();
    w.查詢年份_Click();
    列出(w);
    EXPECT_TRUE(env.boxes.empty()) << env.boxes[0].text.toStdString();
    EXPECT_EQ(w.進貨數量(3).caption(), u"60"_qs);
    EXPECT_FALSE(w.年表附註.visible());
    EXPECT_EQ(w.年進貨表下.height(), 2355);
    EXPECT_EQ(w.顯示表.size(), 122u);
    EXPECT_EQ(w.已結選(2).value(), 0) << "乙商 unpaid for December";
    下一例();
  }
}

// After a whole load, the file an action needs cannot be read: a paid tick,
// a deletion or a change of a listed March line, a new purchase for
// December. Nothing is written anywhere, the file is told once, and what
// the window shows stays as it was.
TEST_F(進貨無法讀取, NoTickDeletionChangeOrSaveWritesAFileThatCannotBeRead) {
  struct 動作 {
    const char* 名;
    QString 檔;
    std::function<void(進貨商窗&)> 先, 做;
    std::function<void(進貨商窗&)> 查;
    // The files once the same action, pressed again after the mend, stored
    // it (once).
    std::function<void()> 存後;
  };
  const std::vector<動作> 動作們{
      {"a supplier ticked paid", 結款, {},
       [](進貨商窗& w) { w.已結選(1).Value = 1; },
       [](進貨商窗& w) {
         EXPECT_EQ(w.已結選(1).value(), 0) << "the box shows what is known";
         EXPECT_EQ(w.未結選(1).value(), 1);
       },
       [&] {
         const ds::結款狀況檔 檔 = ds::讀取結款狀況檔(2026);
         ASSERT_EQ(檔.記錄.size(), 201u) << "one record appended, once";
         EXPECT_EQ(檔.記錄.back().結款廠商, u"甲商"_qs);
         EXPECT_EQ(檔.記錄.back().結款月, u"12"_qs);
         EXPECT_EQ(檔.記錄.back().結款, u"1"_qs);
       }},
      {"a listed March line deleted", 三月,
       [&](進貨商窗& w) {
         列出(w);
         w.進貨清單.ListIndex = 63;  // March's last line
         ASSERT_TRUE(w.選定進貨.has_value());
         ASSERT_EQ(w.選定進貨->月, 3);
         // Written again since the list read it: the save must read it.
         ASSERT_TRUE(replaceFile(三月, readAll(三月)).ok);
       },
       [&](進貨商窗& w) {
         env.answers({vbYes});
         w.刪除鈕_MouseUp();
       },
       [](進貨商窗& w) {
         EXPECT_EQ(w.顯示表.size(), 122u);
         EXPECT_TRUE(w.選定進貨.has_value());
       },
       [] {
         const ds::進貨記錄檔 檔 = ds::讀取進貨記錄檔(2026, 3);
         ASSERT_EQ(檔.記錄.size(), 59u) << "one line deleted, once";
         EXPECT_EQ(檔.記錄.back().名稱, u"餅58"_qs);
       }},
      {"a listed March line changed", 三月,
       [&](進貨商窗& w) {
         列出(w);
         w.進貨清單.ListIndex = 63;
         ASSERT_TRUE(w.選定進貨.has_value());
         w.修改鈕_MouseUp();
         ASSERT_TRUE(w.修改窗.visible());
         w.改數量.Text = u"7"_qs;
         ASSERT_TRUE(replaceFile(三月, readAll(三月)).ok);
       },
       [](進貨商窗& w) {
         w.修改確定_MouseDown();
         w.修改確定_MouseUp();
       },
       [](進貨商窗& w) {
         EXPECT_TRUE(w.修改窗.visible()) << "the change stays to be stored later";
         EXPECT_EQ(w.改數量.text(), u"7"_qs);
       },
       [] {
         const ds::進貨記錄檔 檔 = ds::讀取進貨記錄檔(2026, 3);
         ASSERT_EQ(檔.記錄.size(), 60u);
         EXPECT_EQ(檔.記錄.back().名稱, u"餅59"_qs);
         EXPECT_EQ(檔.記錄.back().進貨量, u"7"_qs);
         EXPECT_EQ(檔.記錄[58].進貨量, u"1"_qs);
       }},
      {"a purchase for December saved", 十二月,
       [](進貨商窗& w) {
         w.新增進貨鈕_MouseUp();
         w.表格列數 = 2;
         auto& c = w.表格內容[1];
         c[1] = u"甲商"_qs;
         c[3] = u"零食"_qs;
         c[4] = u"糖"_qs;
         c[6] = u"5"_qs;
         c[7] = u"4"_qs;
         c[8] = u"20"_qs;
         c[9] = u"月結"_qs;
         c[10] = u"2026年12月13日"_qs;
       },
       [](進貨商窗& w) { w.進貨儲存_MouseUp(); },
       [](進貨商窗& w) {
         EXPECT_EQ(w.表格列數, 2) << "the row stays in the grid";
         EXPECT_EQ(ds::庫存商品筆數, 1);
       },
       [] {
         const ds::進貨記錄檔 檔 = ds::讀取進貨記錄檔(2026, 12);
         ASSERT_EQ(檔.記錄.size(), 63u) << "the line appended, once";
         EXPECT_EQ(檔.記錄.back().進貨日期, u"2026年12月13日"_qs);
         EXPECT_EQ(ds::庫存商品筆數, 2) << "one new lot";
       }},
  };
  for (const 讀取故障例& 故障 : k讀取故障例) {
    for (const 動作& a : 動作們) {
      SCOPED_TRACE(std::string(故障.名) + ", " + a.名);
      進貨商窗& w = 開啟();
      if (a.先) a.先(w);
      const auto 前 = 檔案();
      env.boxes.clear();
      {
        const 讀取故障中 f({a.檔}, 故障.故障);
        a.做(w);
      }
      EXPECT_TRUE(檔案() == 前) << "every file as it was, nothing left beside them";
      ASSERT_FALSE(env.boxes.empty());
      const shoptest::ShownBox& 末 = env.boxes.back();
      EXPECT_TRUE(無法讀取訊息(末.text, {a.檔})) << 末.text.toStdString();
      EXPECT_EQ(末.title, u"錯誤提示"_qs);
      int 說 = 0;
      for (const auto& b : env.boxes) 說 += 無法讀取訊息(b.text, {a.檔});
      EXPECT_EQ(說, 1) << "told once";
      a.查(w);
      // Mended: the very next press reads the file again and stores it.
      env.boxes.clear();
      a.做(w);
      for (const auto& b : env.boxes) EXPECT_FALSE(無法讀取訊息(b.text, {a.檔})) << b.text.toStdString();
      a.存後();
      下一例();
      const QString 檔們[] = {三月, 十二月, 結款, ds::庫存商品檔};
      for (size_t i = 0; i < 4; ++i) ASSERT_TRUE(replaceFile(檔們[i], 前[i]).ok);
      ASSERT_TRUE(ds::讀取庫存資料());
    }
  }
}

// Another program appends to a March file the window listed; a listed line
// deleted, then another changed: each is made to the file as it stands, and
// the other program's line stays.
TEST_F(進貨無法讀取, AnotherProgramsLinesStayThroughADeletionAndAChange) {
  進貨商窗& w = 開啟();
  列出(w);
  ASSERT_TRUE(appendRecords(三月, cp950::encode(行(u"別商"_qs, 3, u"別的"_qs, u"9"_qs, u"現金"_qs))).ok);
  w.進貨清單.ListIndex = 63;  // March's last line as listed
  ASSERT_TRUE(w.選定進貨.has_value());
  ASSERT_EQ(w.選定進貨->記錄.名稱, u"餅59"_qs);
  env.answers({vbYes});
  w.刪除鈕_MouseUp();
  ds::進貨記錄檔 檔 = ds::讀取進貨記錄檔(2026, 3);
  ASSERT_EQ(檔.記錄.size(), 60u);
  EXPECT_EQ(檔.記錄[58].名稱, u"餅58"_qs);
  EXPECT_EQ(檔.記錄.back().名稱, u"別的"_qs) << "the other program's line kept";
  列出(w);
  w.進貨清單.ListIndex = 64;  // 餅58 now, after the other program's line
  ASSERT_TRUE(w.選定進貨.has_value());
  ASSERT_EQ(w.選定進貨->記錄.名稱, u"餅58"_qs);
  ASSERT_TRUE(appendRecords(三月, cp950::encode(行(u"別商"_qs, 3, u"又一"_qs, u"4"_qs, u"現金"_qs))).ok);
  w.修改鈕_MouseUp();
  ASSERT_TRUE(w.修改窗.visible());
  w.改數量.Text = u"7"_qs;
  env.answers({vbNo});
  w.修改確定_MouseDown();
  w.修改確定_MouseUp();
  檔 = ds::讀取進貨記錄檔(2026, 3);
  ASSERT_EQ(檔.記錄.size(), 61u);
  EXPECT_EQ(檔.記錄[58].進貨量, u"7"_qs);
  EXPECT_EQ(檔.記錄[59].名稱, u"別的"_qs);
  EXPECT_EQ(檔.記錄[60].名稱, u"又一"_qs);
}

// Each save of the window over each way its file moved on since the window
// read it: the file could not be read at the press and is mended since,
// another program changed another record, the very record and field the
// user changed, or removed the file. The change is stored at the very next
// press with nothing else of the file lost, byte for byte, or, where the
// other program changed what the user changed, nothing is stored, the user
// is told and the window shows the file as it is.
TEST_F(進貨無法讀取, EachSaveOverAFileThatMovedOnStoresTheChangeOrShowsTheFile) {
  enum 情況 { 未讀後修復, 他改別筆, 他改同欄, 檔案刪除 };
  const char* 情況名[] = {"not read at the press, then mended", "another record changed", "the same record changed",
                          "the file removed"};
  using 進貨們 = std::vector<ds::進貨記錄>;
  using 結款們 = std::vector<ds::結款記錄>;
  const QByteArray 三月原 = readAll(三月);
  struct 存檔 {
    const char* 名;
    QString 檔;
    QString 款;  // the payment file the case starts from (the purchase saves: as SetUp wrote it)
    std::function<void(進貨商窗&)> 先, 做;
    // The file as the user's change leaves it, from the file given.
    std::function<QByteArray(const QByteArray&)> 改;
    std::function<QByteArray(const QByteArray&)> 他改別筆, 他改同欄;
    std::function<void(進貨商窗&)> 查衝突;  // what the window shows after a conflict
    bool 附加 = false;  // the change is an append: a file removed gets that record alone
  };
  const auto 改三月 = [](const QByteArray& b, const std::function<void(進貨們&)>& f) {
    進貨們 r = ds::解讀進貨記錄(b).記錄;
    f(r);
    return ds::進貨記錄位元組(r);
  };
  const auto 改款 = [](const QByteArray& b, const std::function<void(結款們&)>& f) {
    結款們 r = ds::解讀結款狀況(b).記錄;
    f(r);
    return ds::結款狀況位元組(r);
  };
  QString 款們;
  for (int i = 0; i < 200; ++i) 款們 += u"%1,\"廠商%2\",1,\"\",\"\",35\r\n"_qs.arg(i % 11 + 1).arg(i);
  const QString 甲商未結 = u"12,\"甲商\",0,\"\",\"\",35\r\n"_qs;
  const auto 選三月末行 = [&](進貨商窗& w) {
    列出(w);
    w.進貨清單.ListIndex = 63;  // March's last line, 餅59
    ASSERT_TRUE(w.選定進貨.has_value());
    ASSERT_EQ(w.選定進貨->記錄.名稱, u"餅59"_qs);
  };
  const auto 三月末行量 = [&](const QByteArray& b, const QString& 量) {
    進貨們 r = ds::解讀進貨記錄(b).記錄;
    r[59].進貨量 = 量;
    return ds::進貨記錄位元組(r);
  };
  const std::vector<存檔> 存檔們{
      {"a listed March line deleted", 三月, 款們, 選三月末行,
       [&](進貨商窗& w) {
         env.answers({vbYes});  // the stock question then answered No
         w.刪除鈕_MouseUp();
       },
       [&](const QByteArray& b) { return 改三月(b, [](進貨們& r) { r.erase(r.begin() + 59); }); },
       [&](const QByteArray& b) { return 改三月(b, [](進貨們& r) { r[10].進貨量 = u"5"_qs; }); },
       [&](const QByteArray& b) { return 三月末行量(b, u"8"_qs); },
       [&](進貨商窗& w) {
         w.進貨清單.ListIndex = 63;
         ASSERT_TRUE(w.選定進貨.has_value());
         EXPECT_EQ(w.選定進貨->記錄.進貨量, u"8"_qs);
       }},
      {"a listed March line changed", 三月, 款們,
       [&](進貨商窗& w) {
         選三月末行(w);
         w.修改鈕_MouseUp();
         ASSERT_TRUE(w.修改窗.visible());
         w.改數量.Text = u"7"_qs;
       },
       [&](進貨商窗& w) {
         // The stock question answered No.
         w.修改確定_MouseDown();
         w.修改確定_MouseUp();
       },
       [&](const QByteArray& b) {
         return 改三月(b, [](進貨們& r) {
           r[59].進貨量 = u"7"_qs;
           r[59].金額 = u"35"_qs;
         });
       },
       [&](const QByteArray& b) { return 改三月(b, [](進貨們& r) { r[10].進貨量 = u"5"_qs; }); },
       [&](const QByteArray& b) { return 三月末行量(b, u"8"_qs); },
       [&](進貨商窗& w) {
         EXPECT_FALSE(w.修改窗.visible()) << "the line to choose again";
         w.進貨清單.ListIndex = 63;
         ASSERT_TRUE(w.選定進貨.has_value());
         EXPECT_EQ(w.選定進貨->記錄.進貨量, u"8"_qs);
       }},
      {"a supplier's payment ticked", 結款, 甲商未結 + 款們, {},
       [](進貨商窗& w) { w.已結選(1).Value = 1; },
       [&](const QByteArray& b) {
         return 改款(b, [](結款們& r) { r[0].結款 = u"1"_qs; });
       },
       [&](const QByteArray& b) { return 改款(b, [](結款們& r) { r[5].結款 = u"0"_qs; }); },
       [&](const QByteArray& b) { return b.mid(b.indexOf('\n') + 1); },  // its record removed
       [](進貨商窗& w) {
         EXPECT_EQ(w.已結選(1).value(), 0) << "the boxes show the file";
         EXPECT_EQ(w.未結選(1).value(), 1);
       }},
      {"a supplier's first payment ticked", 結款, 款們, {},
       [](進貨商窗& w) { w.已結選(1).Value = 1; },
       [](const QByteArray& b) { return b + ds::結款追加位元組(12, u"甲商"_qs, true); },
       [&](const QByteArray& b) { return 改款(b, [](結款們& r) { r[5].結款 = u"0"_qs; }); },
       [](const QByteArray& b) { return b + ds::結款追加位元組(12, u"甲商"_qs, false); },  // recorded unpaid
       [](進貨商窗& w) {
         EXPECT_EQ(w.已結選(1).value(), 0) << "the boxes show the file";
         EXPECT_EQ(w.未結選(1).value(), 1);
       },
       true},
  };
  for (const 存檔& a : 存檔們) {
    for (const 情況 c : {未讀後修復, 他改別筆, 他改同欄, 檔案刪除}) {
      SCOPED_TRACE(std::string(a.名) + ", " + 情況名[c]);
      寫檔(結款, a.款);
      進貨商窗& w = 開啟();
      if (a.先) a.先(w);
      const QByteArray 讀時 = readAll(a.檔);
      QByteArray 他 = 讀時;
      if (c == 他改別筆) 他 = a.他改別筆(讀時);
      if (c == 他改同欄) 他 = a.他改同欄(讀時);
      if (c == 檔案刪除) {
        ASSERT_TRUE(deleteFile(a.檔).ok);
        他.clear();
      } else {
        // Written (again) by another program: the save reads the file.
        ASSERT_TRUE(replaceFile(a.檔, 他).ok);
      }
      env.boxes.clear();
      if (c == 未讀後修復) {
        {
          const 讀取故障中 f({a.檔}, k讀取故障例[0].故障);
          a.做(w);
        }
        EXPECT_EQ(readAll(a.檔), 他) << "refused while it cannot be read";
        ASSERT_FALSE(env.boxes.empty());
        EXPECT_TRUE(無法讀取訊息(env.boxes.back().text, {a.檔})) << env.boxes.back().text.toStdString();
        env.boxes.clear();
      }
      a.做(w);
      if (c == 他改同欄) {
        ASSERT_FALSE(env.boxes.empty());
        bool 說了 = false;
        for (const auto& b : env.boxes) 說了 = 說了 || b.text.contains(u"已經被其他程式變更"_qs);
        EXPECT_TRUE(說了);
        EXPECT_EQ(readAll(a.檔), 他) << "nothing stored over it";
        a.查衝突(w);
      } else {
        for (const auto& b : env.boxes) {
          EXPECT_FALSE(b.text.contains(u"已經被其他程式變更"_qs)) << b.text.toStdString();
          EXPECT_NE(b.title, u"錯誤提示"_qs) << b.text.toStdString();
        }
        // A file removed is made again from what the window read and shows;
        // a first payment appended makes the file of that record alone.
        const QByteArray 起 = c != 檔案刪除 ? 他 : a.附加 ? QByteArray() : 讀時;
        EXPECT_EQ(readAll(a.檔), a.改(起));
      }
      下一例();
      ASSERT_TRUE(replaceFile(三月, 三月原).ok);
    }
  }
}

}  // namespace
}  // namespace purchases
