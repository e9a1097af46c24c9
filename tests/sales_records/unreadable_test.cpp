// The records window over month sales files, goods file and income analysis
// file that are there but cannot be read (no permission, an I/O error at the
// open or after 4 KiB, a read cut short): a year names every month it could
// not read and lists the others; a deletion or a return of a listed line
// changes no file; a view read again keeps what it showed; the statistics
// name the months they left out; no repair starts; the analysis is not saved
// over its file. Each is told in the one message of unreadable files.
#include "app/windows.h"
#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/sales_files.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "sales_records/records_window.h"
#include "sales_records/window_fixture.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/read_faults.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <functional>

namespace sales_records {
namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::寫入;
using shoptest::無法讀取訊息;
using shoptest::讀取故障例;
using shoptest::讀取故障中;
using shoptest::k讀取故障例;

QString 行(const QString& 名, int 月, int 日, const QString& 序號 = u"E1"_qs) {
  shoptest::出售欄 f;
  f.條碼編號 = 名;
  f.物品類別 = u"飲料"_qs;
  f.商品名稱 = 名;
  f.規格名稱 = u"大杯"_qs;
  f.進貨價 = u"5"_qs;
  f.出售金額 = u"30"_qs;
  f.數量 = u"1"_qs;
  f.出售日期 = QStringLiteral("2024年%1月%2日").arg(月).arg(日);
  f.交易序號 = 序號;
  return shoptest::出售行(f);
}

// A month of n lines on the 3rd of the month, each its own transaction
// (60 lines make a file longer than 4 KiB).
QString 多行(int 月, int n, const QString& 前綴) {
  QString s;
  for (int i = 0; i < n; ++i) s += 行(前綴 + QString::number(i), 月, 3, QStringLiteral("E%1").arg(i));
  return s;
}

QStringList 清單行(const ListBox& l) {
  QStringList out;
  for (int i = 0; i < l.listCount(); ++i) out << l.List(i);
  return out;
}

class 無法讀取視窗 : public 記錄視窗基底 {
 protected:
  void SetUp() override {
    記錄視窗基底::SetUp();
    寫入(一月, 多行(1, 2, u"一月"_qs));
    寫入(三月, 多行(3, 60, u"三月"_qs));
    寫入(五月, 多行(5, 60, u"五月"_qs));
    寫入(ds::出售設定檔, 商品);
    寫入(ds::庫存商品檔, 庫存);
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
    for (const QString& f : {三月, 五月, ds::出售設定檔}) ASSERT_GT(fileSize(f), 4096);
  }
  void 選年(查詢記錄& w, const QString& 年) {
    runHandler(&w, [&] { w.詳細查年.ListIndex = -1; });
    for (int i = 0; i < w.詳細查年.listCount(); ++i)
      if (w.詳細查年.List(i) == 年) runHandler(&w, [&] { w.詳細查年.ListIndex = i; });
    env.advance(300);
  }
  // The day's transactions of 2024年5月3日.
  void 讀五月三日(查詢記錄& w) {
    runHandler(&w, [&] { w.每筆年份.Text = u"2024年"_qs; });
    runHandler(&w, [&] { w.每筆月份.Text = u"5月"_qs; });
    runHandler(&w, [&] {
      w.每筆日期.Text = u"3日"_qs;
      w.每筆日期_Click();
    });
    env.advance(200);
  }
  // The window closed and the boxes forgotten between the cases of a table.
  void 下一例() {
    platform::unloadAll();
    shoptest::settle();
    env.boxes.clear();
    forgetFailedReads();
  }
  // The data files' bytes, and the files of the sales folder.
  std::vector<QByteArray> 檔案() {
    std::vector<QByteArray> out;
    for (const QString& f : {一月, 三月, 五月, ds::出售設定檔, ds::庫存商品檔}) out.push_back(readAll(f));
    out.push_back(listFolder(u"\\出售資料"_qs).join(u'|').toUtf8());
    return out;
  }
  void 只說無法讀取(const QString& 檔) {
    ASSERT_EQ(env.boxes.size(), 1u) << (env.boxes.empty() ? std::string() : env.boxes[0].text.toStdString());
    EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {檔})) << env.boxes[0].text.toStdString();
    EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
    EXPECT_EQ(env.endCalls, 0);
  }

  const QString 一月 = ds::出售記錄檔名(2024, 1);
  const QString 三月 = ds::出售記錄檔名(2024, 3);
  const QString 五月 = ds::出售記錄檔名(2024, 5);
  // Goods 五月0 made of stock product 飲料五月0大杯, padded past 4 KiB.
  const QString 商品 = [] {
    QString s;
    for (int i = 0; i < 60; ++i)
      s += shoptest::商品行({u"五月"_qs + QString::number(i), u"飲料"_qs, u"五月"_qs + QString::number(i), u"大杯"_qs,
                             u"5"_qs, u"30"_qs, {}, {}, {}, {}, {}, u"9"_qs, {}, {}, {},
                             {u"飲料五月"_qs + QString::number(i) + u"大杯"_qs}});
    return s;
  }();
  const QString 庫存 = shoptest::庫存行({u"L"_qs, u"飲料"_qs, u"五月0"_qs, u"大杯"_qs, {}, {}, u"4"_qs});
};

// A year: the months that cannot be read are named in one message, the
// others listed; then the year reads whole again. A month of its own that
// cannot be read lists nothing and is no missing month.
TEST_F(無法讀取視窗, AYearNamesEveryMonthItCouldNotReadAndListsTheOthers) {
  for (const 讀取故障例& 故障 : k讀取故障例) {
    SCOPED_TRACE(故障.名);
    查詢記錄& w = 開啟();
    模式(w, "檔案查詢");
    env.boxes.clear();
    {
      const 讀取故障中 f({三月, 五月}, 故障.故障);
      選年(w, u"2024年"_qs);
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {三月}));
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {五月}));
      EXPECT_EQ(w.紀錄清單.listCount(), 3) << "the heads and January's two lines";
      EXPECT_TRUE(w.紀錄清單.List(0).contains(u"累加金額"_qs));
      EXPECT_TRUE(w.紀錄清單.List(2).startsWith(u"一月0"_qs));
      // March chosen alone: told, nothing listed, no "missing file".
      env.boxes.clear();
      選(w.檔案清單, 1);
      ASSERT_EQ(w.檔案清單.text(), u"2024年3月出售記錄"_qs);
      只說無法讀取(三月);
      EXPECT_EQ(w.紀錄清單.listCount(), 1);
    }
    env.boxes.clear();
    選年(w, u"2024年"_qs);
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(w.紀錄清單.listCount(), 123);
    下一例();
  }
}

// A line listed from May, then May (or the goods file, for a return) cannot
// be read: the deletion or return changes no file, is told once, and the
// list keeps its lines; once the file reads again the same line goes.
TEST_F(無法讀取視窗, ADeletionOrReturnOfALineWhoseFileCannotBeReadChangesNoFile) {
  struct 動作 {
    const char* 名;
    bool 每筆;        // from the drawn transaction's pop-up, else from the file query
    bool 退貨;
    QString 檔;       // the file that cannot be read
  };
  const std::vector<動作> 動作們{
      {"delete from the file query", false, false, 五月},
      {"return from the file query", false, true, 五月},
      {"return whose goods file fails", false, true, ds::出售設定檔},
      {"delete from the pop-up", true, false, 五月},
      {"return from the pop-up", true, true, 五月},
  };
  for (const 讀取故障例& 故障 : k讀取故障例) {
    for (const 動作& a : 動作們) {
      SCOPED_TRACE(std::string(故障.名) + ", " + a.名);
      查詢記錄& w = 開啟();
      auto 選行 = [&] {
        if (a.每筆) {
          讀五月三日(w);
          shoptest::click(w.移除商品(0));
        } else {
          選(w.紀錄清單, -1);
          選(w.紀錄清單, w.紀錄清單.listCount() - 1);  // 五月0
        }
        ASSERT_TRUE(w.選取.has_value());
        EXPECT_EQ(w.選取->記錄.商品名稱, u"五月0"_qs);
      };
      auto 動手 = [&] {
        env.answers({vbYes});
        if (a.每筆)
          shoptest::click(a.退貨 ? w.確定退貨 : w.確定刪除);
        else
          shoptest::click(a.退貨 ? w.退貨按鈕 : w.刪除清單);
        env.advance(400);
      };
      模式(w, a.每筆 ? "每筆交易查詢" : "檔案查詢");
      選行();
      const auto 前 = 檔案();
      const QStringList 所列 = 清單行(w.紀錄清單);
      const QString 共計 = w.共計筆數.caption();
      env.boxes.clear();
      {
        const 讀取故障中 f({a.檔}, 故障.故障);
        動手();
      }
      EXPECT_TRUE(檔案() == 前) << "every file as it was, nothing left beside them";
      ASSERT_EQ(env.boxes.size(), 2u) << "the question, then the file told";
      EXPECT_TRUE(無法讀取訊息(env.boxes[1].text, {a.檔})) << env.boxes[1].text.toStdString();
      EXPECT_EQ(env.boxes[1].title, u"錯誤提示"_qs);
      EXPECT_FALSE(w.刪除或退貨.visible());
      if (a.每筆)
        EXPECT_EQ(w.共計筆數.caption(), 共計);
      else
        EXPECT_EQ(清單行(w.紀錄清單), 所列) << "the list keeps its lines";
      // The file reads again: the line is chosen and goes, once.
      選行();
      動手();
      EXPECT_TRUE(readAll(五月) != 前[2]) << "the line went";
      EXPECT_EQ(readAll(五月).count("\r\n"), 59);
      EXPECT_FALSE(readAll(五月).contains(cp950::encode(u"\"五月0\""_qs)));
      EXPECT_EQ(env.endCalls, 0);
      寫入(五月, 多行(5, 60, u"五月"_qs));
      寫入(ds::出售設定檔, 商品);
      寫入(ds::庫存商品檔, 庫存);
      ASSERT_TRUE(ds::讀取出售設定());
      ASSERT_TRUE(ds::讀取庫存資料());
      下一例();
    }
  }
}

// May listed, then another program writes May before the deletion or the
// return: a line it added after is kept with the listed line gone; a line
// it put before moves the listed one, which is then not the record at its
// place: nothing is changed and the user is told the file changed.
TEST_F(無法讀取視窗, AMonthFileChangedByAnotherProgramKeepsWhatItWrote) {
  const QString 他行 = 行(u"他"_qs, 5, 4, u"X1"_qs);
  for (const bool 退貨 : {false, true}) {
    for (const bool 加在後 : {true, false}) {
      SCOPED_TRACE(std::string(退貨 ? "return" : "delete") + (加在後 ? ", a line added after" : ", a line put before"));
      查詢記錄& w = 開啟();
      模式(w, "檔案查詢");
      選(w.紀錄清單, -1);
      選(w.紀錄清單, w.紀錄清單.listCount() - 1);
      ASSERT_TRUE(w.選取.has_value());
      ASSERT_EQ(w.選取->記錄.商品名稱, u"五月0"_qs);
      寫入(五月, 加在後 ? 多行(5, 60, u"五月"_qs) + 他行 : 他行 + 多行(5, 60, u"五月"_qs));
      const QByteArray 他寫 = readAll(五月);
      env.boxes.clear();
      env.answers({vbYes});
      shoptest::click(退貨 ? w.退貨按鈕 : w.刪除清單);
      env.advance(400);
      const QByteArray 後 = readAll(五月);
      EXPECT_TRUE(後.contains(cp950::encode(u"\"他\""_qs))) << "the other program's line kept";
      if (加在後) {
        EXPECT_FALSE(後.contains(cp950::encode(u"\"五月0\""_qs)));
        EXPECT_EQ(後.count("\r\n"), 60);
      } else {
        EXPECT_EQ(後, 他寫) << "nothing changed";
        ASSERT_GE(env.boxes.size(), 2u);
        EXPECT_TRUE(env.boxes[1].text.contains(u"交易檔案已經變更"_qs)) << env.boxes[1].text.toStdString();
      }
      寫入(五月, 多行(5, 60, u"五月"_qs));
      寫入(ds::出售設定檔, 商品);
      寫入(ds::庫存商品檔, 庫存);
      ASSERT_TRUE(ds::讀取出售設定());
      ASSERT_TRUE(ds::讀取庫存資料());
      下一例();
    }
  }
}

// The same view read again while its month cannot be read keeps what it
// showed and tells it; no repair starts. Read once more, it shows the file.
TEST_F(無法讀取視窗, AViewReadAgainThatCannotReadKeepsWhatItShowed) {
  struct 檢視 {
    const char* 名;
    std::function<void(查詢記錄&)> 開;    // the mode and the first read
    std::function<void(查詢記錄&)> 重讀;  // the same read again
    std::function<QStringList(查詢記錄&)> 所示;
  };
  const std::vector<檢視> 檢視們{
      {"file query month narrowed, 返回",
       [&](查詢記錄& w) {
         模式(w, "檔案查詢");
         選(w.紀錄清單, 1);
         shoptest::click(w.查詢按鈕(1));  // its category: every line
         env.advance(300);
       },
       [&](查詢記錄& w) {
         shoptest::click(w.返回);
         env.advance(400);
       },
       [](查詢記錄& w) { return 清單行(w.紀錄清單); }},
      {"daily list of May, May clicked again", [&](查詢記錄& w) { 模式(w, "每日交易記錄"); },
       [&](查詢記錄& w) {
         shoptest::click(w.顯示月份(5));
         env.advance(200);
       },
       [](查詢記錄& w) { return 清單行(w.交易清單); }},
      {"a day's transactions, the day read again",
       [&](查詢記錄& w) {
         模式(w, "每筆交易查詢");
         讀五月三日(w);
       },
       [&](查詢記錄& w) {
         runHandler(&w, [&] { w.每筆日期_Click(); });
         env.advance(200);
       },
       [](查詢記錄& w) {
         return QStringList{w.共計筆數.caption(), w.統計表格.visible() ? u"shown"_qs : u"hidden"_qs,
                            w.查無提示.visible() ? u"none"_qs : u""_qs};
       }},
  };
  for (const 讀取故障例& 故障 : k讀取故障例) {
    for (const 檢視& v : 檢視們) {
      SCOPED_TRACE(std::string(故障.名) + ", " + v.名);
      查詢記錄& w = 開啟();
      v.開(w);
      // The first read of 五月 reads it whole.
      const QStringList 前 = v.所示(w);
      ASSERT_GT(前.size(), 1);
      env.boxes.clear();
      {
        const 讀取故障中 f({五月}, 故障.故障);
        v.重讀(w);
      }
      只說無法讀取(五月);
      EXPECT_EQ(v.所示(w), 前);
      EXPECT_FALSE(fileExists(u"\\出售資料\\2024年5月出售記錄_修復前備份.bat"_qs));
      // The next read tries the file again.
      寫入(五月, 多行(5, 3, u"新"_qs));
      env.boxes.clear();
      v.重讀(w);
      EXPECT_TRUE(env.boxes.empty());
      EXPECT_NE(v.所示(w), 前);
      寫入(五月, 多行(5, 60, u"五月"_qs));
      下一例();
    }
  }
}

// The goods statistics, the income table and the yearly analysis over a
// year whose March cannot be read: March named, shown as not read (not as
// 0) with a note on the totals that leave it out, the other months counted,
// no repair. The analysis file that cannot be read shows the default rows
// and is never saved over rows it did not show. Once the files read again,
// the same year picked again in each of them reads it whole: March counted
// and the notes gone.
TEST_F(無法讀取視窗, StatisticsNameTheMonthsTheyLeftOutAndTheAnalysisIsNotSaved) {
  makeFolder(u"\\月結資料"_qs);
  // Eight stored rows for each of five years.
  QString 分析;
  for (int y = 2020; y <= 2024; ++y)
    for (int k = 1; k <= 8; ++k) {
      分析 += u"\""_qs + QString::number(y) + u"年\",\""_qs + QString::number(k) + u"\",\"項目"_qs +
              QString::number(k) + u"\""_qs;
      for (int m = 0; m < 12; ++m) 分析 += u",\"123456789\""_qs;
      分析 += u",42\r\n"_qs;
    }
  寫入(收支分析檔, 分析);
  ASSERT_GT(fileSize(收支分析檔), 4096);
  const QByteArray 分析位元組 = readAll(收支分析檔);
  const QString 附註 = u"合計不含無法讀取的月份：3月"_qs;
  for (const 讀取故障例& 故障 : k讀取故障例) {
    SCOPED_TRACE(故障.名);
    查詢記錄& w = 開啟();
    auto 商品統計 = [&] {
      模式(w, "商品出售統計");
      runHandler(&w, [&] { w.查詢年份.ListIndex = 2024 - 2007; });
      runHandler(&w, [&] { w.分類清單.ListIndex = w.分類清單.listCount() - 1; });
      env.advance(300);
    };
    auto 收入表 = [&] {
      模式(w, "每月收入統計");
      runHandler(&w, [&] { w.每天年份.ListIndex = 2024 - 2007; });
      env.advance(300);
    };
    auto 分析年 = [&] {
      runHandler(&w, [&] { w.分析年.ListIndex = -1; });
      runHandler(&w, [&] { w.分析年.ListIndex = 2024 - 2007; });
    };
    {
      const 讀取故障中 f({三月}, 故障.故障);
      // Goods statistics of 2024, every category.
      商品統計();
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {三月})) << env.boxes[0].text.toStdString();
      ASSERT_GE(w.商品表.列數, 6);
      EXPECT_EQ(w.商品表.表[1][1], u"2"_qs) << "January";
      EXPECT_EQ(w.商品表.表[3][1], ds::未讀格) << "March, not read";
      EXPECT_EQ(w.商品表.表[5][1], u"60"_qs) << "May";
      EXPECT_EQ(w.商品表.表[static_cast<size_t>(w.商品表.列數)][1], u"62"_qs) << "the totals leave March out";
      EXPECT_TRUE(w.分析內容說明.caption().contains(附註)) << w.分析內容說明.caption().toStdString();
      // The income table: March's column says so, and the note is under it.
      env.boxes.clear();
      收入表();
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {三月}));
      ASSERT_GE(w.收入表.欄數, 8);
      EXPECT_EQ(w.收入表.表[1][3], ds::未讀格);
      EXPECT_EQ(w.收入表.表[static_cast<size_t>(w.收入表.末列)][3], ds::未讀格);
      EXPECT_TRUE(w.收入表附註.visible());
      EXPECT_EQ(w.收入表附註.caption(), 附註);
      // The yearly analysis: income of the months read, March named with
      // the analysis file in one message.
      env.boxes.clear();
      const 讀取故障中 g({三月, 收支分析檔}, 故障.故障);
      w.統計分析.onMouseUp(vbLeftButton, 0, 0, 0);
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {三月}));
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {收支分析檔}));
      EXPECT_EQ(w.月收入(5).caption(), u"1800"_qs);
      EXPECT_EQ(w.月收入(3).caption(), ds::未讀格);
      EXPECT_EQ(w.月收入(0).caption(), u"1860"_qs) << "January and May";
      EXPECT_TRUE(w.分析附註.visible());
      EXPECT_EQ(w.分析附註.caption(), 附註);
      EXPECT_EQ(w.收支格(1, 1).text(), u"0"_qs) << "the default rows, not the stored ones";
      // Saving is refused while the file cannot be read.
      env.boxes.clear();
      w.收支格(1, 1).Text = u"5"_qs;
      w.儲存分析.onClick();
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {收支分析檔}));
    }
    // The file reads again and holds rows of the year the window did not
    // show (it showed the default rows): the very next press stores what
    // was typed over them, and nothing else of the file changes.
    QByteArray 存後 = 分析位元組;
    const QByteArray 原列 = cp950::encode(u"\"2024年\",\"1\",\"項目1\",\"123456789\""_qs);
    存後.replace(存後.indexOf(原列), 原列.size(), cp950::encode(u"\"2024年\",\"1\",\"項目1\",\"5\""_qs));
    env.boxes.clear();
    w.儲存分析.onClick();
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, u"完成 結算表格儲存"_qs);
    EXPECT_EQ(readAll(收支分析檔), 存後);
    EXPECT_EQ(w.收支格(1, 1).text(), u"5"_qs);
    EXPECT_EQ(w.收支格(1, 2).text(), u"123456789"_qs) << "the rows as the file now holds them";
    EXPECT_EQ(w.自訂標籤(0).caption(), u"項目1"_qs);
    // The next save stores the rows shown, each once.
    env.boxes.clear();
    w.儲存分析.onClick();
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, u"完成 結算表格儲存"_qs);
    EXPECT_EQ(readAll(收支分析檔), 存後) << "the same rows, each once";
    // The same year picked again in each window reads it whole.
    env.boxes.clear();
    分析年();
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(w.月收入(3).caption(), u"1800"_qs);
    商品統計();
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(w.商品表.表[3][1], u"60"_qs);
    EXPECT_FALSE(w.分析內容說明.caption().contains(附註));
    收入表();
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(w.收入表.表[1][3], u"1800"_qs);
    EXPECT_FALSE(w.收入表附註.visible());
    EXPECT_EQ(env.endCalls, 0);
    EXPECT_FALSE(fileExists(u"\\出售資料\\2024年3月出售記錄_修復前備份.bat"_qs));
    下一例();
  }
}

// Each year table picked from its list while March cannot be read, then the
// entry shown picked again from the list once the file is mended, as the
// message says (no restart, no other entry first): March is read and
// counted, the note gone. Rows typed into the analysis meanwhile stay.
TEST_F(無法讀取視窗, TheEntryShownPickedAgainFromItsListReadsTheMendedMonth) {
  const int 年2024 = 2024 - 2007;
  for (const 讀取故障例& 故障 : k讀取故障例) {
    SCOPED_TRACE(故障.名);
    查詢記錄& w = 開啟();
    // The monthly income table.
    模式(w, "每月收入統計");
    {
      const 讀取故障中 f({三月}, 故障.故障);
      shoptest::pickFromList(w.每天年份, 年2024);
      env.advance(300);
      只說無法讀取(三月);
      EXPECT_EQ(w.收入表.表[1][3], ds::未讀格);
    }
    env.boxes.clear();
    shoptest::pickFromList(w.每天年份, 年2024);
    env.advance(300);
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(w.收入表.表[1][3], u"1800"_qs);
    EXPECT_FALSE(w.收入表附註.visible());
    // The goods statistics: the category shown picked again.
    模式(w, "商品出售統計");
    shoptest::pickFromList(w.查詢年份, 年2024);
    const int 全部 = w.分類清單.listCount() - 1;
    {
      const 讀取故障中 f({三月}, 故障.故障);
      shoptest::pickFromList(w.分類清單, 全部);
      env.advance(300);
      只說無法讀取(三月);
      EXPECT_EQ(w.商品表.表[3][1], ds::未讀格);
    }
    env.boxes.clear();
    shoptest::pickFromList(w.分類清單, 全部);
    env.advance(300);
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(w.商品表.表[3][1], u"60"_qs);
    // The yearly analysis: the year shown picked again while March still
    // cannot be read tells it again; once mended, it reads it, and the
    // expense typed meanwhile stays (the saved rows still tell it apart).
    {
      const 讀取故障中 f({三月}, 故障.故障);
      w.統計分析.onMouseUp(vbLeftButton, 0, 0, 0);
      shoptest::pickFromList(w.分析年, 年2024);
      ASSERT_EQ(env.boxes.size(), 2u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[1].text, {三月}));
      EXPECT_EQ(w.月收入(3).caption(), ds::未讀格);
    }
    shoptest::typeText(w.收支格(2, 3), u"88"_qs);
    env.boxes.clear();
    shoptest::pickFromList(w.分析年, 年2024);
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(w.月收入(3).caption(), u"1800"_qs);
    EXPECT_FALSE(w.分析附註.visible());
    EXPECT_EQ(w.收支格(2, 3).text(), u"88"_qs);
    EXPECT_EQ(w.月支出(3).caption(), u"88"_qs);
    // Picked once more, the year read whole is only shown: nothing typed is lost.
    shoptest::pickFromList(w.分析年, 年2024);
    EXPECT_EQ(w.收支格(2, 3).text(), u"88"_qs);
    下一例();
  }
}

// The yearly analysis picked while one month cannot be read, then the same
// year picked again once it reads: the month is read (not kept from the
// first pick), its figures shown and the note gone.
TEST_F(無法讀取視窗, TheSameYearPickedAgainInTheAnalysisReadsTheMonthAgain) {
  for (const 讀取故障例& 故障 : k讀取故障例) {
    SCOPED_TRACE(故障.名);
    查詢記錄& w = 開啟();
    {
      const 讀取故障中 f({三月}, 故障.故障);
      w.統計分析.onMouseUp(vbLeftButton, 0, 0, 0);
      只說無法讀取(三月);
      EXPECT_EQ(w.月收入(3).caption(), ds::未讀格);
      EXPECT_TRUE(w.分析附註.visible());
    }
    env.boxes.clear();
    runHandler(&w, [&] { w.分析年.ListIndex = 2024 - 2007; });
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(w.月收入(3).caption(), u"1800"_qs);
    EXPECT_EQ(w.月收入(0).caption(), u"3660"_qs);
    EXPECT_FALSE(w.分析附註.visible());
    下一例();
  }
}

// The analysis save over each way a read fails: the load could not read
// the analysis file (the default rows shown), the save while it still
// cannot is refused with the file as it was; once it reads, the very next
// save stores the rows of a year the file has none of, once.
TEST_F(無法讀取視窗, TheAnalysisSaveReadsTheFileAgainOnceItIsMended) {
  makeFolder(u"\\月結資料"_qs);
  // Eight stored rows for each of 2015 to 2023 (more than 4 KiB), none for 2024.
  QString 分析;
  for (int y = 2015; y <= 2023; ++y)
    for (int k = 1; k <= 8; ++k) {
      分析 += u"\""_qs + QString::number(y) + u"年\",\""_qs + QString::number(k) + u"\",\"項目\""_qs;
      for (int m = 0; m < 12; ++m) 分析 += u",\"7\""_qs;
      分析 += u",42\r\n"_qs;
    }
  for (const 讀取故障例& 故障 : k讀取故障例) {
    SCOPED_TRACE(故障.名);
    寫入(收支分析檔, 分析);
    const QByteArray 前 = readAll(收支分析檔);
    ASSERT_GT(前.size(), 4096);
    查詢記錄& w = 開啟();
    {
      const 讀取故障中 f({收支分析檔}, 故障.故障);
      w.統計分析.onMouseUp(vbLeftButton, 0, 0, 0);
      只說無法讀取(收支分析檔);
      w.收支格(2, 3).Text = u"88"_qs;
      env.boxes.clear();
      w.儲存分析.onClick();
      只說無法讀取(收支分析檔);
    }
    EXPECT_EQ(readAll(收支分析檔), 前) << "the refused save wrote nothing";
    env.boxes.clear();
    w.儲存分析.onClick();
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, u"完成 結算表格儲存"_qs);
    const QByteArray 後 = readAll(收支分析檔);
    EXPECT_TRUE(後.startsWith(前)) << "the other year as it was";
    EXPECT_EQ(後.count(cp950::encode(u"\"2024年\""_qs)), 8) << "the year's eight rows, once";
    EXPECT_EQ(讀取收支分析(u"2024年"_qs).列[1].金額[2], u"88"_qs);
    EXPECT_EQ(讀取收支分析(u"2023年"_qs).列[0].金額[0], u"7"_qs);
    下一例();
  }
}

// Another program writes the analysis file after the window read it: what
// it wrote is kept by the save, rows of other years and of the window's
// year alike, and what the user typed goes on it; where it wrote the very
// amount the user changed, nothing is stored: the window shows the file as
// it is, says so, and the edit is the user's to repeat.
TEST_F(無法讀取視窗, TheAnalysisSaveKeepsWhatAnotherProgramWrote) {
  makeFolder(u"\\月結資料"_qs);
  auto 列 = [](const QString& 年, int k, const QString& 值) {
    QString s = u"\""_qs + 年 + u"\",\""_qs + QString::number(k) + u"\",\"項目\""_qs;
    for (int m = 0; m < 12; ++m) s += u",\""_qs + 值 + u"\""_qs;
    return s + u",42\r\n"_qs;
  };
  enum 他寫 { 別年, 本年別列, 同一格, 刪除 };
  for (const 他寫 c : {別年, 本年別列, 同一格, 刪除}) {
    SCOPED_TRACE(c == 別年       ? "another year added"
                 : c == 本年別列 ? "another row of the year changed"
                 : c == 同一格   ? "the same amount"
                                 : "the file removed");
    寫入(收支分析檔, 列(u"2024年"_qs, 1, u"1"_qs) + 列(u"2024年"_qs, 3, u"3"_qs));
    查詢記錄& w = 開啟();
    w.統計分析.onMouseUp(vbLeftButton, 0, 0, 0);
    ASSERT_EQ(w.收支格(1, 1).text(), u"1"_qs);
    w.收支格(3, 3).Text = u"33"_qs;
    // The other program's write.
    const QString 他 = c == 別年     ? 列(u"2024年"_qs, 1, u"1"_qs) + 列(u"2024年"_qs, 3, u"3"_qs) + 列(u"2019年"_qs, 2, u"5"_qs)
                       : c == 本年別列 ? 列(u"2024年"_qs, 1, u"9"_qs) + 列(u"2024年"_qs, 3, u"3"_qs)
                       : c == 同一格   ? 列(u"2024年"_qs, 1, u"1"_qs) + 列(u"2024年"_qs, 3, u"4"_qs)
                                       : QString();
    if (c == 刪除)
      deleteFile(收支分析檔);
    else
      寫入(收支分析檔, 他);
    const QByteArray 他位元組 = readAll(收支分析檔);
    env.boxes.clear();
    w.儲存分析.onClick();
    ASSERT_EQ(env.boxes.size(), 1u);
    if (c == 同一格) {
      EXPECT_TRUE(env.boxes[0].text.contains(u"已經被其他程式變更"_qs)) << env.boxes[0].text.toStdString();
      EXPECT_EQ(readAll(收支分析檔), 他位元組) << "nothing written over it";
      EXPECT_EQ(w.收支格(3, 3).text(), u"4"_qs) << "the window shows what was written, the edit to repeat";
    } else {
      EXPECT_EQ(env.boxes[0].text, u"完成 結算表格儲存"_qs);
      // Exact bytes: the other program's rows as it wrote them, the typed
      // amount on row 3, the rows the year had none of after them.
      QString 第三 = u"\"2024年\",\"3\",\"項目\",\"3\",\"3\",\"33\""_qs;
      for (int m = 3; m < 12; ++m) 第三 += u",\"3\""_qs;
      // (A file removed is written from what the window read and shows.)
      QString 期望 = c == 刪除 ? 列(u"2024年"_qs, 1, u"1"_qs) + 列(u"2024年"_qs, 3, u"3"_qs) : 他;
      期望.replace(列(u"2024年"_qs, 3, u"3"_qs), 第三 + u",42\r\n"_qs);
      for (const int k : {2, 4, 5, 6, 7, 8}) {
        期望 += u"\"2024年\",\""_qs + QString::number(k) + u"\",\""_qs + (k == 2 ? u"房租水電"_qs : u"自訂項目"_qs) + u"\""_qs;
        for (int m = 0; m < 12; ++m) 期望 += u",\"0\""_qs;
        期望 += u",42\r\n"_qs;
      }
      EXPECT_EQ(cp950::decode(readAll(收支分析檔)), 期望);
      EXPECT_EQ(w.收支格(1, 1).text(), c == 本年別列 ? u"9"_qs : u"1"_qs) << "the window shows the file as it now is";
      EXPECT_EQ(w.收支格(3, 3).text(), u"33"_qs);
    }
    下一例();
  }
}

}  // namespace
}  // namespace sales_records
