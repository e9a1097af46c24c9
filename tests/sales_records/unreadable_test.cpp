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
      // The file reads again: the line is chosen and goes.
      選行();
      動手();
      EXPECT_TRUE(readAll(五月) != 前[2]) << "the line went";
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
// year whose March cannot be read: March named, the other months counted,
// no repair. The analysis file that cannot be read shows the default rows
// and is never saved over.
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
  for (const 讀取故障例& 故障 : k讀取故障例) {
    SCOPED_TRACE(故障.名);
    查詢記錄& w = 開啟();
    {
      const 讀取故障中 f({三月}, 故障.故障);
      // Goods statistics of 2024, every category.
      模式(w, "商品出售統計");
      runHandler(&w, [&] { w.查詢年份.ListIndex = 2024 - 2007; });
      runHandler(&w, [&] { w.分類清單.ListIndex = w.分類清單.listCount() - 1; });
      env.advance(300);
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {三月})) << env.boxes[0].text.toStdString();
      ASSERT_GE(w.商品表.列數, 6);
      EXPECT_EQ(w.商品表.表[1][1], u"2"_qs) << "January";
      EXPECT_EQ(w.商品表.表[3][1], u""_qs) << "March, not read";
      EXPECT_EQ(w.商品表.表[5][1], u"60"_qs) << "May";
      // The yearly analysis: income of the months read, March named with
      // the analysis file in one message.
      env.boxes.clear();
      const 讀取故障中 g({三月, 收支分析檔}, 故障.故障);
      w.統計分析.onMouseUp(vbLeftButton, 0, 0, 0);
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {三月}));
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {收支分析檔}));
      EXPECT_EQ(w.月收入(5).caption(), u"1800"_qs);
      EXPECT_EQ(w.月收入(3).caption(), u"0"_qs);
      EXPECT_EQ(w.收支格(1, 1).text(), u"0"_qs) << "the default rows, not the stored ones";
      // Saving is refused while the file could not be read, and later too
      // until a load reads it.
      env.boxes.clear();
      w.收支格(1, 1).Text = u"5"_qs;
      w.儲存分析.onClick();
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {收支分析檔}));
    }
    env.boxes.clear();
    w.儲存分析.onClick();
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {收支分析檔}));
    EXPECT_EQ(readAll(收支分析檔), 分析位元組);
    EXPECT_EQ(env.endCalls, 0);
    EXPECT_FALSE(fileExists(u"\\出售資料\\2024年3月出售記錄_修復前備份.bat"_qs));
    下一例();
  }
}

}  // namespace
}  // namespace sales_records
