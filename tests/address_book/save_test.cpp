// Every save of the address book over a book that moved on since the
// window read it: the book could not be read and was mended, another
// program changed another entry, another program changed the chosen entry
// (or added one too), the book was removed. The user's change is put on
// the book as it reads now and stored at the very press, every byte of the
// book's other content kept; or, for a conflict, nothing is stored, it is
// told, and the window lists the book as it is.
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
#include "support/write_faults.h"

namespace address_book {
namespace {

using namespace platform;
namespace ds = data_store;

// An entry as the window appends it (#17 bare), or as a rewrite keeps it
// (`改寫`: every field quoted).
QString 項(const QString& 分類, const QString& 姓名, const QString& 公司, const QString& 電話, const QString& 地址,
          bool 改寫 = false) {
  auto f = [](const QString& s) { return u"\""_qs + s + u"\""_qs; };
  const QStringList 欄{f(分類), f({}), f(姓名), f({}), f(電話), f({}), f({}), f(地址), f({}), f(公司), f({}),
                       f({}), f({}), f({}), f({}), f({}), 改寫 ? f(u"2"_qs) : u"2"_qs, f({}), f({}), f({}), f({})};
  return 欄.join(u',') + u"\r\n"_qs;
}
QString 甲(bool 改寫 = false, const QString& 電話 = u"02-1234"_qs) {
  return 項(u"廠商"_qs, u"王大明"_qs, u"甲公司"_qs, 電話, u"台北市"_qs, 改寫);
}
QString 乙(bool 改寫 = false) { return 項(u"服務業"_qs, u"Li"_qs, u"乙修理"_qs, u"03-555"_qs, {}, 改寫); }
QString 丙(bool 改寫 = false, const QString& 電話 = u"0912"_qs) {
  return 項(u"客戶"_qs, u"陳小春"_qs, u"丙商行"_qs, 電話, u"高雄市"_qs, 改寫);
}
// The entry added in the panel, and 丙 as changed there (appended).
const QString k新人 = 項(u"服務業"_qs, u"新人"_qs, {}, {}, {});
const QString k丙改 = 丙(false, u"0911"_qs);

enum class 情形 { 未讀後修好, 他改他筆, 他改同筆, 檔案刪除, 寫入失敗 };

struct 存檔動作 {
  const char* 名;
  std::function<void(E_1&)> 做;
  QString 他改同筆;  // the book as another program changed the chosen entry
  bool 同筆衝突;     // ... which stores nothing (else: stored, 同筆後)
  QString 未讀後, 他改他筆後, 同筆後, 刪除後;
};

class 通訊簿存檔測試 : public shoptest::單窗測試基底<E_1, 500> {
 protected:
  void SetUp() override {
    單窗測試基底::SetUp();
    app::registerAllWindows();
  }
  void 點選(E_1& w, int 行號) {
    runHandler(&w, [&] { w.話簿清單2.ListIndex = 行號; });
    shoptest::settle();
  }
  bool 說錯誤(size_t 起) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (env.boxes[i].title == u"錯誤提示"_qs) return true;
    return false;
  }
  shoptest::讀取故障 故障;
};

TEST_F(通訊簿存檔測試, EverySaveGoesOnTheBookAsItReadsNow) {
  // Another program's change of 甲 as the window makes it: the others
  // rewritten, 甲 changed at the end.
  const QString 他改甲 = 乙(true) + 丙(true) + 甲(false, u"02-0000"_qs);
  const 存檔動作 動作們[] = {
      {"add an entry",
       [](E_1& w) {
         shoptest::click(w.新增話簿);
         shoptest::click(w.類別(0));
         w.姓名.Text = u"新人"_qs;
         shoptest::click(w.話簿儲存2);
       },
       // Another program added an entry too: both are kept.
       甲() + 乙() + 丙() + 項(u"客戶"_qs, u"他人"_qs, {}, {}, {}), false,
       // Appended: the book's bytes as they are, the entry after them.
       甲() + 乙() + 丙() + k新人, 他改甲 + k新人, 甲() + 乙() + 丙() + 項(u"客戶"_qs, u"他人"_qs, {}, {}, {}) + k新人,
       甲(true) + 乙(true) + 丙(true) + k新人},
      {"change the chosen entry",
       [this](E_1& w) {
         點選(w, 1);
         runHandler(&w, [&] { w.話簿清單2_DblClick(); });
         shoptest::settle();
         ASSERT_TRUE(w.話簿修改2.visible());
         w.電話.Text = u"0911"_qs;
         shoptest::click(w.話簿修改2);
       },
       甲() + 乙() + 丙(false, u"0999"_qs), true, 甲(true) + 乙(true) + k丙改, 乙(true) + 甲(true, u"02-0000"_qs) + k丙改,
       {}, 甲(true) + 乙(true) + k丙改},
      {"delete the chosen entry",
       [this](E_1& w) {
         點選(w, 1);
         env.answers({vbYes});
         shoptest::click(w.刪除);
       },
       甲() + 乙() + 丙(false, u"0999"_qs), true, 甲(true) + 乙(true), 乙(true) + 甲(true, u"02-0000"_qs), {},
       甲(true) + 乙(true)},
  };
  for (const 存檔動作& a : 動作們) {
    for (const 情形 c : {情形::未讀後修好, 情形::他改他筆, 情形::他改同筆, 情形::檔案刪除, 情形::寫入失敗}) {
      SCOPED_TRACE(std::string(a.名) + " / case " + std::to_string(static_cast<int>(c)));
      env.boxes.clear();
      shoptest::寫入(ds::通訊簿檔, 甲() + 乙() + 丙());
      E_1& w = 開啟();
      ASSERT_EQ(w.話簿清單2.listCount(), 4);
      switch (c) {
        case 情形::未讀後修好: {
          // The reload fails: the entries read before stay listed.
          故障.設定({ds::通訊簿檔}, {EIO, -1, -1, false});
          w.讀電話簿資料.Enabled = true;
          env.advance(500);
          ASSERT_EQ(w.話簿清單2.listCount(), 4);
          const size_t 起 = env.boxes.size();
          a.做(w);
          EXPECT_EQ(shoptest::無法讀取訊息數(std::vector(env.boxes.begin() + static_cast<long>(起), env.boxes.end())), 1);
          故障.停止();
          shoptest::檔案應為(ds::通訊簿檔, 甲() + 乙() + 丙());
          const size_t 再起 = env.boxes.size();
          a.做(w);
          EXPECT_FALSE(說錯誤(再起)) << "stored at the first press after the mend";
          shoptest::檔案應為(ds::通訊簿檔, a.未讀後);
          故障.解除();
          break;
        }
        case 情形::他改他筆:
          shoptest::寫入(ds::通訊簿檔, 他改甲);
          a.做(w);
          EXPECT_FALSE(說錯誤(0));
          shoptest::檔案應為(ds::通訊簿檔, a.他改他筆後);
          break;
        case 情形::他改同筆:
          shoptest::寫入(ds::通訊簿檔, a.他改同筆);
          a.做(w);
          if (!a.同筆衝突) {
            EXPECT_FALSE(說錯誤(0));
            shoptest::檔案應為(ds::通訊簿檔, a.同筆後);
            break;
          }
          ASSERT_FALSE(env.boxes.empty());
          EXPECT_TRUE(env.boxes.back().text.contains(u"已經被其他程式變更"_qs)) << env.boxes.back().text.toStdString();
          shoptest::檔案應為(ds::通訊簿檔, a.他改同筆);
          // The window lists the book as it is.
          EXPECT_EQ(w.通訊簿表.記錄, ds::讀取通訊簿清單().記錄);
          env.advance(500);
          EXPECT_TRUE(w.話簿清單2.visible());
          EXPECT_EQ(w.話簿清單2.listCount(), 4);
          EXPECT_TRUE(w.話簿清單2.List(1).contains(u"0999"_qs)) << w.話簿清單2.List(1).toStdString();
          break;
        case 情形::檔案刪除:
          ASSERT_TRUE(static_cast<bool>(deleteFile(ds::通訊簿檔)));
          a.做(w);
          EXPECT_FALSE(說錯誤(0));
          shoptest::檔案應為(ds::通訊簿檔, a.刪除後);
          break;
        case 情形::寫入失敗: {
          // The disk full for the book (its temporary file too): refused
          // and told, the book as it was; the same press once there is
          // room stores the change once.
          shoptest::寫入時磁碟已滿(ds::通訊簿檔);
          a.做(w);
          setWriteFaultHook(nullptr);
          EXPECT_TRUE(說錯誤(0)) << "the failure is told";
          shoptest::檔案應為(ds::通訊簿檔, 甲() + 乙() + 丙());
          const size_t 再起 = env.boxes.size();
          a.做(w);
          EXPECT_FALSE(說錯誤(再起)) << "stored at the first press after the mend";
          shoptest::檔案應為(ds::通訊簿檔, a.未讀後);
          break;
        }
      }
      unloadAll();
      shoptest::settle();
    }
  }
}

}  // namespace
}  // namespace address_book
