// The address book when its file is there but cannot be read (no read
// permission, an I/O error at the open or in the middle, a read cut short,
// no memory), at the opening or at a reload: told with the file and the
// reason, the entries read before kept listed, no add, change or delete
// written, the window usable; an action that writes the book reads it
// again first, so that once it is mended the very next press is stored,
// and the next load takes the book up again. A book another program wrote
// since the window read it loses nothing of what that program wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "address_book/address_book_window.h"
#include "app/windows.h"
#include "data_store/address_book.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/read_faults.h"
#include "support/window_fixture.h"

namespace address_book {
namespace {

using namespace platform;
namespace ds = data_store;

QString 記錄行(const QString& 分類, const QString& 姓名, const QString& 公司) {
  return u"\"%1\",\"\",\"%2\",\"\",\"02-1234\",\"\",\"\",\"台北市\",\"\",\"%3\",\"\",\"批發\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"_qs
      .arg(分類, 姓名, 公司);
}

class 通訊簿無法讀取 : public shoptest::單窗測試基底<E_1, 500> {
 protected:
  void SetUp() override {
    單窗測試基底::SetUp();
    app::registerAllWindows();
    // Fifty entries: more than 4 KiB.
    for (int i = 0; i < 50; ++i) 書 += 記錄行(u"廠商"_qs, u"王%1"_qs.arg(i), u"公司%1"_qs.arg(i));
    shoptest::寫入(ds::通訊簿檔, 書);
    ASSERT_GT(fileSize(ds::通訊簿檔), 4096);
  }
  void 點選(E_1& w, int 行號) {
    runHandler(&w, [&] { w.話簿清單2.ListIndex = 行號; });
    shoptest::settle();
  }
  int 告知(size_t 起) const {
    int n = 0;
    for (size_t i = 起; i < env.boxes.size(); ++i) n += shoptest::無法讀取訊息(env.boxes[i].text, {ds::通訊簿檔}) ? 1 : 0;
    return n;
  }
  void 新增一筆(E_1& w) {
    shoptest::click(w.新增話簿);
    shoptest::click(w.類別(0));
    shoptest::typeText(w.姓名, u"新人"_qs);
    shoptest::click(w.話簿儲存2);
  }
  bool 說錯誤(size_t 起) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (env.boxes[i].title == u"錯誤提示"_qs) return true;
    return false;
  }
  static std::vector<ds::通訊記錄> 記錄們() { return ds::讀取通訊簿().記錄; }
  void 修改(E_1& w, int 行號, const QString& 電話) {
    點選(w, 行號);
    runHandler(&w, [&] { w.話簿清單2_DblClick(); });
    shoptest::settle();
    ASSERT_TRUE(w.話簿修改2.visible());
    w.電話.Text = 電話;
    shoptest::click(w.話簿修改2);
  }
  QString 書;
  shoptest::讀取故障 故障;
};

TEST_F(通訊簿無法讀取, NothingWritesTheBookWhileItsReadFails) {
  const shoptest::讀取故障動作<E_1> 動作們[] = {
      {"add an entry", false, [&](E_1& w) { 新增一筆(w); }},
      {"change the chosen entry", true, [&](E_1& w) { 修改(w, 1, u"0911"_qs); }},
      {"delete the chosen entry", true,
       [&](E_1& w) {
         點選(w, 1);
         env.answers({vbYes});
         shoptest::click(w.刪除);
       }},
  };
  // What each action stored when it went through: once, nothing else lost.
  const std::map<std::string, std::function<void()>> 已存{
      {"add an entry",
       [&] {
         const QString t = cp950::decode(readAll(ds::通訊簿檔));
         EXPECT_TRUE(t.startsWith(書));
         EXPECT_EQ(t.count(u"\"新人\""_qs), 1);
       }},
      {"change the chosen entry",
       [&] {
         const std::vector<ds::通訊記錄> r = 記錄們();
         ASSERT_EQ(r.size(), 50u);
         EXPECT_EQ(r.back().姓名(), u"王49"_qs);
         EXPECT_EQ(r.back().電話(), u"0911"_qs);
         EXPECT_EQ(cp950::decode(readAll(ds::通訊簿檔)).count(u"0911"_qs), 1);
       }},
      {"delete the chosen entry",
       [&] {
         const std::vector<ds::通訊記錄> r = 記錄們();
         ASSERT_EQ(r.size(), 49u);
         EXPECT_EQ(r.back().姓名(), u"王48"_qs);
       }},
  };
  shoptest::每種讀取故障(動作們, [&](bool 開啟時, const shoptest::讀取故障例& 例, const auto& a) {
    env.boxes.clear();
    if (開啟時) 故障.設定({ds::通訊簿檔}, 例.故障);
    E_1& w = 開啟();
    if (開啟時) {
      EXPECT_EQ(w.話簿清單2.listCount(), 0);
      EXPECT_FALSE(w.新增話簿窗2.visible()) << "a book that did not read is no empty book to begin";
    } else {
      ASSERT_EQ(w.話簿清單2.listCount(), 51);
      故障.設定({ds::通訊簿檔}, 例.故障);
      w.讀電話簿資料.Enabled = true;
      env.advance(500);
      EXPECT_EQ(w.話簿清單2.listCount(), 51) << "the entries read before stay listed";
    }
    EXPECT_EQ(告知(0), 1) << "told once";
    const size_t 起 = env.boxes.size();
    a.做(w);
    EXPECT_EQ(告知(起), 1) << "the refusal names the file";
    for (size_t i = 起; i < env.boxes.size(); ++i) {
      EXPECT_NE(env.boxes[i].title, u"完成提示"_qs);
      if (shoptest::無法讀取訊息(env.boxes[i].text, {})) {
        EXPECT_TRUE(env.boxes[i].text.contains(QString::fromUtf8(例.原因)));
      }
    }
    // Mended: the same press again, in the same window, is stored.
    故障.停止();
    shoptest::檔案應為(ds::通訊簿檔, 書);
    const size_t 再起 = env.boxes.size();
    a.做(w);
    EXPECT_FALSE(說錯誤(再起)) << "stored at the first press after the mend";
    已存.at(a.名)();
    故障.解除();
    shoptest::寫入(ds::通訊簿檔, 書);
    // Still usable: the panel closed, the next load reads the book, and
    // an entry is added.
    runHandler(&w, [&] { w.關閉新增窗_Click(0); });
    env.advance(500);
    EXPECT_EQ(w.通訊簿表.記錄.size(), 50u);
    新增一筆(w);
    EXPECT_EQ(env.boxes.back().text, u"電話簿資料新增完成"_qs);
    EXPECT_TRUE(cp950::decode(readAll(ds::通訊簿檔)).contains(u"\"新人\""_qs));
    shoptest::寫入(ds::通訊簿檔, 書);
    unloadAll();
    shoptest::settle();
  });
}

// Another program writes the book after the window read it. An entry added
// is appended to the book as it is; a change or a delete is made on the
// book read again at the press: the other program's entry kept; and when
// the other program changed the chosen entry itself, nothing is stored, it
// is said, and the window lists the book as it is.
TEST_F(通訊簿無法讀取, ABookWrittenByAnotherProgramSinceItsReadLosesNothingOfIt) {
  const QString 他人 = 記錄行(u"客戶"_qs, u"他人"_qs, u"他公司"_qs);
  struct 例 {
    const char* 名;
    std::function<void(E_1&)> 做;
    size_t 筆數;
  };
  const 例 例們[] = {
      {"add an entry", [&](E_1& w) { 新增一筆(w); }, 52},
      {"change the chosen entry", [&](E_1& w) { 修改(w, 1, u"0911"_qs); }, 51},
      {"delete the chosen entry",
       [&](E_1& w) {
         點選(w, 1);
         env.answers({vbYes});
         shoptest::click(w.刪除);
       },
       50},
  };
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名);
    shoptest::寫入(ds::通訊簿檔, 書);
    E_1& w = 開啟();
    ASSERT_EQ(w.話簿清單2.listCount(), 51);
    ASSERT_TRUE(static_cast<bool>(appendFile(ds::通訊簿檔, cp950::encode(他人))));
    const size_t 起 = env.boxes.size();
    c.做(w);
    EXPECT_FALSE(說錯誤(起));
    const std::vector<ds::通訊記錄> r = 記錄們();
    EXPECT_EQ(r.size(), c.筆數);
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const ds::通訊記錄& e) {
      return e.姓名() == u"他人"_qs && e.公司名稱() == u"他公司"_qs;
    })) << "the other program's entry is kept";
    unloadAll();
    shoptest::settle();
  }
  // The chosen entry itself changed by the other program.
  shoptest::寫入(ds::通訊簿檔, 書);
  E_1& w = 開啟();
  const QString 他改 = QString(書).replace(u"\"王49\""_qs, u"\"王四九\""_qs);
  shoptest::寫入(ds::通訊簿檔, 他改);
  env.boxes.clear();
  修改(w, 1, u"0911"_qs);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"變更"_qs)) << env.boxes[0].text.toStdString();
  shoptest::檔案應為(ds::通訊簿檔, 他改);
  env.advance(500);
  ASSERT_EQ(w.通訊簿表.記錄.size(), 50u);
  EXPECT_EQ(w.通訊簿表.記錄.back().姓名(), u"王四九"_qs) << "the window lists the book as it is";
}

}  // namespace
}  // namespace address_book
