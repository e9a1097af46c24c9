// The address book when its file is there but cannot be read (no read
// permission, an I/O error at the open or in the middle, a read cut short),
// at the opening or at a reload: told with the file and the reason, the
// entries read before kept listed, no add, change or delete written, the
// window usable, and the next load takes the book up again.
#include <gtest/gtest.h>

#include <functional>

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
  QString 書;
  shoptest::讀取故障 故障;
};

TEST_F(通訊簿無法讀取, NothingWritesTheBookWhileItsReadFails) {
  const shoptest::讀取故障動作<E_1> 動作們[] = {
      {"add an entry", false, [&](E_1& w) { 新增一筆(w); }},
      {"change the chosen entry", true,
       [&](E_1& w) {
         點選(w, 1);
         runHandler(&w, [&] { w.話簿清單2_DblClick(); });
         shoptest::settle();
         ASSERT_TRUE(w.話簿修改2.visible());
         w.電話.Text = u"0911"_qs;
         shoptest::click(w.話簿修改2);
       }},
      {"delete the chosen entry", true,
       [&](E_1& w) {
         點選(w, 1);
         env.answers({vbYes});
         shoptest::click(w.刪除);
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
    for (size_t i = 起; i < env.boxes.size(); ++i) EXPECT_NE(env.boxes[i].title, u"完成提示"_qs);
    故障.解除();
    shoptest::檔案應為(ds::通訊簿檔, 書);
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

}  // namespace
}  // namespace address_book
