// Every form a search fills from a record it finds (the monthly customers'
// name, the stock and goods windows' barcode Enter in a new entry): typed
// on past what names that record, the form is a new one again. The fields
// the search filled get back what they held (empty, or what the user had
// typed), a field the user changed keeps it, and the box being typed in
// keeps the typing in order with its caret at the end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/windows.h"
#include "data_store/data_store.h"
#include "data_store/monthly_customers.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/fixture.h"
#include "monthly_accounts/monthly_window.h"
#include "stock/stock_window.h"
#include "support/harness.h"
#include "support/window_fixture.h"

namespace {

namespace ds = data_store;
using platform::TextBox;

struct 填入例 {
  const char* 名稱;
  QString 檔, 內容;
  std::function<void(shoptest::TestEnv&)> 開啟;  // the window open on a new entry
  std::function<TextBox&()> 鍵框;                 // the box that names the record
  QString 找到;                                    // typed: names the record ("\r" Enter)
  QString 續打;                                    // typed on: names no record
  std::function<TextBox&()> 填框;                 // a field the search fills
  QString 填值;
  std::function<TextBox&()> 改框;                 // a field the user types over the fill
};

template <class W>
W& 開窗(shoptest::TestEnv& env, int 等候) {
  W& w = platform::instance<W>();
  shoptest::show(w);
  env.advance(等候);
  return w;
}

std::vector<填入例> 填入表() {
  using monthly_accounts::月結視窗;
  using goods_catalogue::出售設定;
  using stock::庫存管理;
  const auto 月 = [] { return std::ref(platform::instance<月結視窗>()); };
  const auto 庫 = [] { return std::ref(platform::instance<庫存管理>()); };
  const auto 售 = [] { return std::ref(platform::instance<出售設定>()); };
  return {
      {"the monthly customers' name", ds::月結客戶檔,
       QStringLiteral("\"大明\",\"02-1111\",\"02-2222\",\"02-3333\",\"台北\",\"老客戶\",0,0,0,0,40\r\n"),
       [](shoptest::TestEnv& env) {
         月結視窗& w = 開窗<月結視窗>(env, 400);
         shoptest::click(w.客戶功能);
       },
       [月]() -> TextBox& { return 月().get().客戶名稱; }, "大明", "商行",
       [月]() -> TextBox& { return 月().get().傳真; }, "02-3333", [月]() -> TextBox& { return 月().get().地址; }},
      {"the stock window's barcode in a new lot", ds::庫存商品檔,
       goods_test::庫存行("飲料", "紅茶", "大", "12.5", "8", "S1"),
       [](shoptest::TestEnv& env) {
         ASSERT_TRUE(ds::讀取庫存資料());
         庫存管理& w = 開窗<庫存管理>(env, 200);
         w.功能選項(1).Value = true;
         env.advance(200);
       },
       [庫]() -> TextBox& { return 庫().get().條碼編號; }, "S1\r", "9",
       [庫]() -> TextBox& { return 庫().get().商品名稱; }, "紅茶", [庫]() -> TextBox& { return 庫().get().備註; }},
      {"the goods window's barcode in a new good", ds::出售設定檔,
       goods_test::商品行("A1", "飲料", "綠茶", "大", "25"),
       [](shoptest::TestEnv& env) {
         ASSERT_TRUE(ds::讀取出售設定());
         出售設定& w = 開窗<出售設定>(env, 500);
         shoptest::click(w.功能選項(1));
         env.advance(500);
       },
       [售]() -> TextBox& { return 售().get().條碼編號; }, "A1\r", "9",
       [售]() -> TextBox& { return 售().get().定價; }, "25", [售]() -> TextBox& { return 售().get().備註; }},
  };
}

class 搜尋填入 : public shoptest::視窗測試基底 {
 protected:
  void SetUp() override {
    視窗測試基底::SetUp();
    env.setToday(2024, 5, 15);
    app::registerAllWindows();
  }
};

TEST_F(搜尋填入, 打過找到的名稱後表單不留那筆的資料) {
  enum class 使用者 { 沒改, 改了一欄 };
  for (const 填入例& c : 填入表()) {
    for (使用者 u : {使用者::沒改, 使用者::改了一欄}) {
      SCOPED_TRACE(std::string(c.名稱) + (u == 使用者::沒改 ? "" : ", a field typed over"));
      platform::unloadAll();
      shoptest::settle();
      ds::重設共用資料();
      for (const QString& f : {ds::出售設定檔, ds::庫存商品檔, ds::月結客戶檔}) platform::deleteFile(f);
      shoptest::寫入(c.檔, c.內容);
      c.開啟(env);
      if (HasFatalFailure()) return;

      shoptest::typeText(c.鍵框(), c.找到);
      const QString 名 = QString(c.找到).remove(u'\r');
      ASSERT_EQ(c.填框().text(), c.填值) << "the search filled the form";
      EXPECT_EQ(c.鍵框().text(), 名);
      EXPECT_EQ(c.鍵框().selStart(), 名.size()) << "the caret stays where the user types";
      if (u == 使用者::改了一欄) c.改框().Text = QStringLiteral("自己打的");
      shoptest::typeText(c.鍵框(), c.續打);
      EXPECT_EQ(c.鍵框().text(), 名 + c.續打) << "typed in order";
      EXPECT_EQ(c.填框().text(), QString()) << "nothing of the other record is left";
      if (u == 使用者::改了一欄) EXPECT_EQ(c.改框().text(), QStringLiteral("自己打的"));
      else EXPECT_EQ(c.改框().text(), QString());
      // Back to the name: the record fills the form again.
      shoptest::typeText(c.鍵框(), QString("\b").repeated(c.續打.size()) + (c.找到.endsWith(u'\r') ? "\r" : ""));
      EXPECT_EQ(c.填框().text(), c.填值);
    }
  }
  platform::unloadAll();
  shoptest::settle();
}

}  // namespace
