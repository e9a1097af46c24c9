// The repair window over a repair orders file and a receipt headings file
// that are there but cannot be read (no permission, an I/O error at the
// open or after 4 KiB, a read cut short, no memory): the window tells it
// once, keeps the orders it showed, and no new order, change, pick-up,
// deletion or headings save writes the file; once the file reads again the
// very next press of the same action reads it and goes on. A save over a
// file another program wrote since the window's read puts the user's
// change on the file as it is, or, where that program changed what the user
// changed, stores nothing and shows the file.
#include "repairs/repair_window.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/windows.h"
#include "data_store/repair_orders.h"
#include "data_store/store.h"
#include "repairs/window_fixture.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/read_faults.h"
#include "support/write_faults.h"

namespace repairs {
namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::無法讀取訊息;
using shoptest::讀取故障例;
using shoptest::讀取故障中;
using shoptest::k讀取故障例;

// Forty orders in repair, the first one repaired (longer than 4 KiB).
QByteArray 訂單檔() {
  std::vector<ds::維修記錄> 訂單;
  for (int i = 0; i < 40; ++i)
    訂單.push_back({i == 0 ? u"1"_qs : u"0"_qs, QStringLiteral("客人%1").arg(i), u"0912345678"_qs, QString(),
                    QStringLiteral("手機%1").arg(i), QString(), u"不開機，螢幕有裂痕"_qs, u"急件"_qs,
                    u"2024年5月10日"_qs, i == 0 ? u"2024年5月12日"_qs : QString(), QString(), QString(),
                    i == 0 ? u"櫃台"_qs : QString()});
  return ds::維修記錄內容(訂單, {});
}

class 維修無法讀取 : public 維修視窗基底 {
 protected:
  void SetUp() override {
    維修視窗基底::SetUp();
    makeFolder(ds::維修資料夾);
    ASSERT_TRUE(replaceFile(ds::維修記錄檔, 訂單檔()).ok);
    ds::簽收單格式 f;
    f.標題 = {u"本店"_qs, u"電話"_qs, u"手機"_qs, u"傳真"_qs, u"地址"_qs};
    f.規定說明 = QString(2500, u'條');
    格式檔 = ds::簽收單格式內容(f);
    ASSERT_TRUE(replaceFile(ds::簽收單格式檔, 格式檔).ok);
    for (const QString& p : {ds::維修記錄檔, ds::簽收單格式檔}) ASSERT_GT(fileSize(p), 4096);
  }
  void 下一例() {
    platform::unloadAll();
    shoptest::settle();
    env.boxes.clear();
    forgetFailedReads();
  }
  void 填新單(維修視窗& w) {
    shoptest::click(w.新增維修);
    w.送修人.Text = u"陳大文"_qs;
    w.電話.Text = u"02"_qs;
    w.送修商品.Text = u"相機"_qs;
    w.故障現象.Text = u"不對焦"_qs;
  }
  std::vector<QByteArray> 檔案() {
    return {readAll(ds::維修記錄檔), readAll(ds::簽收單格式檔), listFolder(ds::維修資料夾).join(u'|').toUtf8()};
  }
  QByteArray 格式檔;
  // The headings file as SetUp writes it, with the first headings given
  // instead, and other terms when given.
  static QByteArray 格式檔含(const QStringList& 首, const QString& 條款 = QString(2500, u'條')) {
    ds::簽收單格式 f;
    f.標題 = {u"本店"_qs, u"電話"_qs, u"手機"_qs, u"傳真"_qs, u"地址"_qs};
    for (int i = 0; i < 首.size(); ++i) f.標題[static_cast<size_t>(i)] = 首[i];
    f.規定說明 = 條款;
    return ds::簽收單格式內容(f);
  }
  int 說幾次(const QString& 檔) const {
    int n = 0;
    for (const auto& b : env.boxes) n += 無法讀取訊息(b.text, {檔});
    return n;
  }
};

// Opened while the file cannot be read: told once, the boards empty, no
// damage and no mend offered; a new order is refused. Once the file reads
// again, the order goes in after the others.
TEST_F(維修無法讀取, OpenedOverAFileThatCannotBeReadTellsItAndTakesNoNewOrder) {
  for (const 讀取故障例& 故障 : k讀取故障例) {
    SCOPED_TRACE(故障.名);
    const auto 前 = 檔案();
    維修視窗* 窗 = nullptr;
    {
      const 讀取故障中 f({ds::維修記錄檔}, 故障.故障);
      維修視窗& w = 開啟();
      窗 = &w;
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {ds::維修記錄檔})) << env.boxes[0].text.toStdString();
      EXPECT_EQ(w.維修筆數(), 0);
      EXPECT_TRUE(w.送修字B(0).text().isEmpty());
      填新單(w);
      env.boxes.clear();
      shoptest::click(w.新增儲存);
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {ds::維修記錄檔}));
      EXPECT_TRUE(w.新增儲存.enabled()) << "the order stays to be stored";
      env.advance(300);
    }
    EXPECT_TRUE(檔案() == 前);
    EXPECT_EQ(env.endCalls, 0);
    維修視窗& w = *窗;
    env.boxes.clear();
    shoptest::click(w.新增儲存);
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, u"完成新增維修客戶資料"_qs);
    env.advance(300);
    EXPECT_EQ(w.維修筆數(), 41);
    ASSERT_TRUE(replaceFile(ds::維修記錄檔, 訂單檔()).ok);
    下一例();
  }
}

// A reload that cannot read the file keeps the orders on the boards and
// tells it once; then no change of an order writes the file (each refusal
// names it), and the reloads that follow stay quiet until it reads again.
TEST_F(維修無法讀取, AReloadThatCannotReadKeepsTheOrdersAndNoChangeIsWritten) {
  struct 動作 {
    const char* 名;
    std::function<void(維修視窗&)> 做;
    const char* 完成;  // the title of the box a stored change shows
    // The orders as stored by the change, once (the 40 written).
    std::function<void(const ds::維修檔&)> 存後;
  };
  const std::vector<動作> 動作們{
      {"marked repaired",
       [&](維修視窗& w) {
         開啟送修列(w, 1);
         w.修好日期.Text = u"2024年5月15日"_qs;
         w.修理位置.Text = u"櫃"_qs;
         shoptest::click(w.修好儲存);
       },
       "完成提示",
       [](const ds::維修檔& 檔) {
         ASSERT_EQ(檔.記錄.size(), 40u);
         EXPECT_EQ(檔.記錄[2].維修狀態, u"1"_qs);
         EXPECT_EQ(檔.記錄[2].修理位置, u"櫃"_qs);
       }},
      {"modified",
       [&](維修視窗& w) {
         開啟送修列(w, 1);
         shoptest::click(w.修改);
         w.送修人.Text = u"改名"_qs;
         shoptest::click(w.儲存修改);
       },
       "完成修改提示",
       [](const ds::維修檔& 檔) {
         ASSERT_EQ(檔.記錄.size(), 40u);
         EXPECT_EQ(檔.記錄[2].送修人, u"改名"_qs);
         EXPECT_EQ(檔.記錄[3].送修人, u"客人3"_qs);
       }},
      {"picked up",
       [&](維修視窗& w) {
         env.answers({vbYes});
         shoptest::click(w.確定取走(0));
       },
       "完成提示",
       [](const ds::維修檔& 檔) {
         ASSERT_EQ(檔.記錄.size(), 40u);
         EXPECT_EQ(檔.記錄[0].維修狀態, u"2"_qs);
       }},
      {"deleted",
       [&](維修視窗& w) {
         開啟送修列(w, 1);
         env.answers({vbYes});
         shoptest::click(w.刪除);
       },
       "刪除完成提示",
       [](const ds::維修檔& 檔) {
         ASSERT_EQ(檔.記錄.size(), 39u) << "one order deleted, once";
         EXPECT_EQ(檔.記錄[1].送修人, u"客人1"_qs);
         EXPECT_EQ(檔.記錄[2].送修人, u"客人3"_qs);
       }},
  };
  for (const 讀取故障例& 故障 : k讀取故障例) {
    for (const 動作& a : 動作們) {
      SCOPED_TRACE(std::string(故障.名) + ", " + a.名);
      維修視窗& w = 開啟();
      ASSERT_EQ(w.維修筆數(), 40);
      ASSERT_TRUE(env.boxes.empty());
      const auto 前 = 檔案();
      {
        const 讀取故障中 f({ds::維修記錄檔}, 故障.故障);
        w.讀取會員資料.Enabled = true;
        env.advance(300);
        ASSERT_EQ(env.boxes.size(), 1u);
        EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {ds::維修記錄檔})) << env.boxes[0].text.toStdString();
        EXPECT_EQ(w.維修筆數(), 40) << "the orders shown stay";
        EXPECT_EQ(w.送修字B(1).text(), u"手機2"_qs);
        env.boxes.clear();
        a.做(w);
        env.advance(300);
        EXPECT_EQ(說幾次(ds::維修記錄檔), 1) << "the refusal alone";
        for (const auto& b : env.boxes) EXPECT_NE(b.title, u"完成提示"_qs);
        EXPECT_EQ(w.維修筆數(), 40);
      }
      EXPECT_TRUE(檔案() == 前);
      // Mended: the very next press reads the file again and stores the
      // change, once.
      env.boxes.clear();
      a.做(w);
      env.advance(300);
      ASSERT_FALSE(env.boxes.empty());
      EXPECT_EQ(env.boxes.back().title, QString::fromUtf8(a.完成)) << env.boxes.back().text.toStdString();
      EXPECT_EQ(說幾次(ds::維修記錄檔), 0);
      a.存後(ds::讀取維修記錄檔());
      EXPECT_FALSE(w.維修表.讀取.unreadable());
      下一例();
      ASSERT_TRUE(replaceFile(ds::維修記錄檔, 訂單檔()).ok);
    }
  }
}

// Another program writes the orders file between the window's read and a
// change: the change is made to the file as it is now, so nothing the other
// program wrote is lost; when the order changed is the one the other
// program changed, nothing is stored, the window shows the file as read
// now and says so.
TEST_F(維修無法讀取, AChangeAfterAnotherProgramWroteTheFileKeepsWhatItWrote) {
  const ds::維修記錄 別單{u"0"_qs, u"別的程式"_qs, u"03"_qs, QString(), u"耳機"_qs, QString(), u"沒聲音"_qs,
                         QString(), u"2024年5月14日"_qs, QString(), QString(), QString(), QString()};
  {
    維修視窗& w = 開啟();
    ASSERT_EQ(w.維修筆數(), 40);
    ASSERT_TRUE(appendRecords(ds::維修記錄檔, ds::新維修記錄(別單)).ok);
    開啟送修列(w, 1);
    shoptest::click(w.修改);
    w.送修人.Text = u"改名"_qs;
    shoptest::click(w.儲存修改);
    env.advance(300);
    ASSERT_FALSE(env.boxes.empty());
    EXPECT_EQ(env.boxes.front().title, u"完成修改提示"_qs) << env.boxes.front().text.toStdString();
    const ds::維修檔 檔 = ds::讀取維修記錄檔();
    ASSERT_EQ(檔.記錄.size(), 41u) << "the other program's order kept";
    EXPECT_EQ(檔.記錄[2].送修人, u"改名"_qs);
    EXPECT_EQ(檔.記錄[40].送修人, u"別的程式"_qs);
    EXPECT_EQ(w.維修筆數(), 41);
    下一例();
  }
  ASSERT_TRUE(replaceFile(ds::維修記錄檔, 訂單檔()).ok);
  {
    維修視窗& w = 開啟();
    // The other program marks the same order repaired.
    std::vector<ds::維修記錄> 訂單 = ds::讀取維修記錄檔().記錄;
    訂單[2].維修狀態 = u"1"_qs;
    訂單[2].修理位置 = u"別處"_qs;
    const QByteArray 別寫 = ds::維修記錄內容(訂單, {});
    ASSERT_TRUE(replaceFile(ds::維修記錄檔, 別寫).ok);
    開啟送修列(w, 1);
    env.answers({vbYes});
    shoptest::click(w.刪除);
    env.advance(300);
    ASSERT_FALSE(env.boxes.empty());
    EXPECT_TRUE(env.boxes.back().text.contains(u"已經被其他程式變更"_qs));
    EXPECT_EQ(readAll(ds::維修記錄檔), 別寫) << "nothing stored over it";
    EXPECT_EQ(w.維修表.記錄[2].修理位置, u"別處"_qs) << "the window shows the file as read now";
    下一例();
  }
}

// Receipt headings that cannot be read: told when the receipt page opens,
// the page keeps the texts it shows, and saving them is refused; once the
// file reads again, the next save stores the heading typed, and nothing
// else of the file is lost: the shop's other four headings and its terms
// stay as the file holds them, byte for byte.
TEST_F(維修無法讀取, ReceiptHeadingsThatCannotBeReadAreNotSavedOver) {
  for (const 讀取故障例& 故障 : k讀取故障例) {
    SCOPED_TRACE(故障.名);
    維修視窗& w = 開啟();
    const QString 原標題 = w.格式標籤(0).caption();
    const auto 前 = 檔案();
    {
      const 讀取故障中 f({ds::簽收單格式檔}, 故障.故障);
      shoptest::click(w.新增維修);
      shoptest::click(w.列印鈕);
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {ds::簽收單格式檔})) << env.boxes[0].text.toStdString();
      EXPECT_EQ(w.格式標籤(0).caption(), 原標題);
      EXPECT_TRUE(w.列印紙張.visible());
      w.格式標籤_Click(0);
      w.修改區.Text = u"新店名"_qs;
      ASSERT_TRUE(w.儲存標籤.enabled());
      env.boxes.clear();
      shoptest::click(w.儲存標籤);
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(env.boxes[0].text, {ds::簽收單格式檔}));
      EXPECT_TRUE(w.儲存標籤.enabled());
    }
    EXPECT_TRUE(檔案() == 前);
    // Mended: the very next save reads the file again and stores the
    // heading typed over what the file holds.
    env.boxes.clear();
    shoptest::click(w.儲存標籤);
    EXPECT_TRUE(env.boxes.empty()) << env.boxes[0].text.toStdString();
    EXPECT_FALSE(w.儲存標籤.enabled());
    EXPECT_EQ(readAll(ds::簽收單格式檔), 格式檔含({u"新店名"_qs}));
    // The page shows the file as it now is.
    EXPECT_EQ(w.格式標籤(1).caption(), u"電話"_qs);
    EXPECT_EQ(w.規定說明.text(), QString(2500, u'條'));
    下一例();
    ASSERT_TRUE(replaceFile(ds::簽收單格式檔, 格式檔).ok);
  }
}

// Each save of the orders over each way the file moved on since the window
// read it: not read (a reload failed) and mended since, another program's
// change of another order, of the very field the user changed, the file
// removed. The change is stored at the very next press with nothing else
// of the file lost, byte for byte, or, where the other program changed what
// the user changed, nothing is stored, the user is told and the boards show
// the file as it is.
TEST_F(維修無法讀取, EachSaveOfAnOrderOverAFileThatMovedOnStoresTheChangeOrShowsTheFile) {
  enum 情況 { 未讀後修復, 他改別筆, 他改同欄, 檔案刪除, 寫入失敗 };
  const char* 情況名[] = {"not read, then mended", "another order changed", "the same field changed",
                          "the file removed", "the disk full, then room again"};
  using 訂單們 = std::vector<ds::維修記錄>;
  const ds::維修記錄 新單{u"0"_qs,   u"陳大文"_qs, u"02"_qs,          QString(), u"相機"_qs, QString(), u"不對焦"_qs,
                         QString(), u"2024年5月15日"_qs, QString(), QString(), QString(), QString()};
  struct 存檔 {
    const char* 名;
    std::function<void(維修視窗&)> 做;
    const char* 完成;                           // the title of the completion message
    std::function<void(訂單們&)> 改;            // the change on the orders (none: a new order appended)
    std::function<void(訂單們&)> 同欄;          // another program's change of the field changed
  };
  const std::vector<存檔> 存檔們{
      {"marked repaired",
       [&](維修視窗& w) {
         開啟送修列(w, 1);
         w.修好日期.Text = u"2024年5月15日"_qs;
         w.修理位置.Text = u"櫃"_qs;
         shoptest::click(w.修好儲存);
       },
       "完成提示",
       [](訂單們& o) {
         o[2].維修狀態 = u"1"_qs;
         o[2].修好日期 = u"2024年5月15日"_qs;
         o[2].維修費 = o[2].手續費 = u"0"_qs;
         o[2].修理位置 = u"櫃"_qs;
       },
       [](訂單們& o) { o[2].修理位置 = u"別處"_qs; }},
      {"modified",
       [&](維修視窗& w) {
         開啟送修列(w, 1);
         shoptest::click(w.修改);
         w.送修人.Text = u"改名"_qs;
         shoptest::click(w.儲存修改);
       },
       "完成修改提示", [](訂單們& o) { o[2].送修人 = u"改名"_qs; }, [](訂單們& o) { o[2].送修人 = u"別名"_qs; }},
      {"picked up",
       [&](維修視窗& w) {
         env.answers({vbYes});
         shoptest::click(w.確定取走(0));
       },
       "完成提示", [](訂單們& o) { o[0].維修狀態 = u"2"_qs; }, [](訂單們& o) { o[0].維修狀態 = u"0"_qs; }},
      {"deleted",
       [&](維修視窗& w) {
         開啟送修列(w, 1);
         env.answers({vbYes});
         shoptest::click(w.刪除);
       },
       "刪除完成提示", [](訂單們& o) { o.erase(o.begin() + 2); }, [](訂單們& o) { o[2].修理位置 = u"別處"_qs; }},
      {"a new order",
       [&](維修視窗& w) {
         填新單(w);
         shoptest::click(w.新增儲存);
       },
       "完成提示", nullptr, nullptr},
  };
  const 訂單們 原 = ds::解析維修記錄(訂單檔()).記錄;
  ASSERT_EQ(原.size(), 40u);
  for (const 存檔& a : 存檔們) {
    for (const 情況 c : {未讀後修復, 他改別筆, 他改同欄, 檔案刪除, 寫入失敗}) {
      if (c == 他改同欄 && !a.同欄) continue;  // an append changes no field
      SCOPED_TRACE(std::string(a.名) + ", " + 情況名[c]);
      維修視窗& w = 開啟();
      ASSERT_EQ(w.維修筆數(), 40);
      訂單們 他 = 原;  // the orders the file holds when the user presses
      if (c == 未讀後修復) {
        const 讀取故障中 f({ds::維修記錄檔}, k讀取故障例[0].故障);
        w.讀取會員資料.Enabled = true;
        env.advance(300);
        ASSERT_TRUE(w.維修表.讀取.unreadable());
        ASSERT_EQ(w.維修筆數(), 40) << "the orders shown stay";
      } else if (c == 檔案刪除) {
        ASSERT_TRUE(deleteFile(ds::維修記錄檔).ok);
        他.clear();
      } else if (c != 寫入失敗) {
        if (c == 他改別筆) 他[10].備註 = u"他改"_qs;
        else a.同欄(他);
        ASSERT_TRUE(replaceFile(ds::維修記錄檔, ds::維修記錄內容(他, {})).ok);
      }
      const QByteArray 他寫 = readAll(ds::維修記錄檔);
      if (c == 寫入失敗) {
        // The disk full for the file (its temporary file too): refused and
        // told, the file as it was; the same action below finds room.
        shoptest::寫入時磁碟已滿(ds::維修記錄檔);
        env.boxes.clear();
        a.做(w);
        env.advance(300);
        setWriteFaultHook(nullptr);
        ASSERT_FALSE(env.boxes.empty());
        EXPECT_EQ(env.boxes.back().title, u"錯誤提示"_qs) << env.boxes.back().text.toStdString();
        EXPECT_EQ(readAll(ds::維修記錄檔), 他寫);
      }
      env.boxes.clear();
      a.做(w);
      env.advance(300);
      ASSERT_FALSE(env.boxes.empty());
      if (c == 他改同欄) {
        EXPECT_TRUE(env.boxes.back().text.contains(u"已經被其他程式變更"_qs)) << env.boxes.back().text.toStdString();
        EXPECT_EQ(readAll(ds::維修記錄檔), 他寫) << "nothing stored over it";
        EXPECT_TRUE(w.維修表.記錄 == 他) << "the window shows the file as it is";
      } else {
        EXPECT_EQ(env.boxes.back().title, QString::fromUtf8(a.完成)) << env.boxes.back().text.toStdString();
        QByteArray 期望;
        if (a.改) {
          訂單們 後 = c == 檔案刪除 ? 原 : 他;  // a file removed is made from the window's orders
          a.改(後);
          期望 = ds::維修記錄內容(後, {});
        } else {
          期望 = 他寫 + ds::新維修記錄(新單);
        }
        EXPECT_EQ(readAll(ds::維修記錄檔), 期望);
        EXPECT_TRUE(w.維修表.記錄 == ds::讀取維修記錄檔().記錄) << "the boards show the file";
      }
      下一例();
      ASSERT_TRUE(replaceFile(ds::維修記錄檔, 訂單檔()).ok);
    }
  }
}

// The receipt headings' save over each way the file moved on since the page
// read it: only the heading typed is the user's; the rest stays the file's.
TEST_F(維修無法讀取, TheHeadingsSaveOverAFileThatMovedOnStoresTheHeadingTypedOrShowsTheFile) {
  enum 情況 { 未讀後修復, 他改別欄, 他改同欄, 檔案刪除 };
  const char* 情況名[] = {"not read, then mended", "the terms changed", "the same heading changed",
                          "the file removed"};
  const QString 他條款 = u"一、他的條款\r\n二、保固"_qs;
  for (const 情況 c : {未讀後修復, 他改別欄, 他改同欄, 檔案刪除}) {
    SCOPED_TRACE(情況名[c]);
    維修視窗& w = 開啟();
    shoptest::click(w.新增維修);
    {
      讀取故障中 f({ds::簽收單格式檔}, k讀取故障例[0].故障);
      if (c != 未讀後修復) f.停止();
      shoptest::click(w.列印鈕);
    }
    w.格式標籤_Click(0);
    w.修改區.Text = u"新店名"_qs;
    bool 寫了 = true;
    if (c == 他改別欄) 寫了 = replaceFile(ds::簽收單格式檔, 格式檔含({}, 他條款)).ok;
    if (c == 他改同欄) 寫了 = replaceFile(ds::簽收單格式檔, 格式檔含({u"他店"_qs})).ok;
    if (c == 檔案刪除) 寫了 = deleteFile(ds::簽收單格式檔).ok;
    ASSERT_TRUE(寫了);
    const QByteArray 他寫 = readAll(ds::簽收單格式檔);
    env.boxes.clear();
    shoptest::click(w.儲存標籤);
    if (c == 他改同欄) {
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(env.boxes[0].text.contains(u"已經被其他程式變更"_qs)) << env.boxes[0].text.toStdString();
      EXPECT_EQ(readAll(ds::簽收單格式檔), 他寫);
      EXPECT_EQ(w.格式標籤(0).caption(), u"他店"_qs) << "the page shows the file as it is";
      EXPECT_TRUE(w.儲存標籤.enabled()) << "the edit to make again";
    } else {
      EXPECT_TRUE(env.boxes.empty()) << env.boxes[0].text.toStdString();
      EXPECT_EQ(readAll(ds::簽收單格式檔), 格式檔含({u"新店名"_qs}, c == 他改別欄 ? 他條款 : QString(2500, u'條')));
      EXPECT_EQ(w.規定說明.text(), c == 他改別欄 ? 他條款 : QString(2500, u'條'));
      EXPECT_FALSE(w.儲存標籤.enabled());
    }
    下一例();
    ASSERT_TRUE(replaceFile(ds::簽收單格式檔, 格式檔).ok);
  }
}

}  // namespace
}  // namespace repairs
