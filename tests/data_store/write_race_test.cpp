// Saves over a file another program writes while the save writes it: a copy
// or sync tool putting the very same bytes back, another record changed,
// or the record the user changed changed. The first two are no conflict:
// the save is worked out again over the file as it is then and stored, the
// other program's change kept; only the third is refused, told, the file
// as the other program left it.
#include <QFileInfo>
#include <functional>

#include "data_store/options.h"
#include "data_store/print_store.h"
#include "data_store/purchase_changes.h"
#include "data_store/settings.h"
#include "data_store/table_changes.h"
#include "fixture.h"

namespace data_store::testing {
namespace {

using shoptest::列印欄;

QString 貨(const QString& 條碼, const QString& 名稱, const QString& 定價) {
  return shoptest::商品行({.條碼編號 = 條碼, .物品類別 = u"飲料"_qs, .商品名稱 = 名稱, .規格名稱 = u"大"_qs,
                           .出售成本 = u"10"_qs, .定價 = 定價, .賣出數量 = u"0"_qs,
                           .材料鍵 = {u"飲料"_qs + 名稱 + u"大"_qs}});
}
QString 批(const QString& 名稱, const QString& 量, const QString& 不足 = u"1"_qs) {
  return shoptest::庫存行({.條碼編號 = u"S1"_qs, .物品類別 = u"飲料"_qs, .商品名稱 = 名稱, .規格名稱 = u"大"_qs,
                           .進貨日期 = u"2024年5月1日"_qs, .進貨價 = u"10"_qs, .庫存數量 = 量, .不足提示量 = 不足,
                           .過期提醒 = u"0"_qs});
}
QString 選(const QString& 名, const QString& 值) { return u"\""_qs + 名 + u"\",\""_qs + 值 + u"\"\r\n"_qs; }
列印欄 標籤(const QString& 編號, const QString& 文字) {
  列印欄 f;
  f.排列編號 = 編號;
  f.標籤文字 = 文字;
  return f;
}
QString 排(const QString& 編號, const QString& 文字) { return shoptest::列印行(標籤(編號, 文字)); }
QString 進貨(const QString& 廠商, const QString& 名稱, const QString& 量) {
  return u"\""_qs + 廠商 + u"\",\"2026年3月5日\",\"飲料\",\""_qs + 名稱 + u"\",\"瓶\",\"10\",\""_qs + 量 +
         u"\",\"100\",\"月結\",\"\",\"\",35\r\n"_qs;
}
進貨記錄 進貨記(const QString& 廠商, const QString& 名稱, const QString& 量) {
  進貨記錄 r;
  r.進貨廠商 = 廠商;
  r.進貨日期 = u"2026年3月5日"_qs;
  r.種類 = u"飲料"_qs;
  r.名稱 = 名稱;
  r.規格 = u"瓶"_qs;
  r.進貨價 = u"10"_qs;
  r.進貨量 = 量;
  r.金額 = u"100"_qs;
  r.結算方式 = u"月結"_qs;
  return r;
}
const QString 月檔 = u"\\進貨資料\\2026年3月進貨記錄.bat"_qs;

// One writer: the file as read, as another program leaves it at the write
// (another record changed; the record the user changes changed), and as
// the save leaves it over the first two; 讀入 is the program's read, 存
// the user's change and its save (true: stored).
struct 寫入者 {
  const char* 名稱;
  QString 檔, 原, 別筆, 同筆, 原存後, 別筆存後;
  std::function<void()> 讀入;
  std::function<bool()> 存;
};

std::vector<寫入者> 寫入者表() {
  const QString A1 = 貨(u"A1"_qs, u"綠茶"_qs, u"25"_qs), A1改 = 貨(u"A1"_qs, u"綠茶"_qs, u"199"_qs),
                A2 = 貨(u"A2"_qs, u"紅茶"_qs, u"40"_qs), A2存 = 貨(u"A2"_qs, u"紅茶"_qs, u"45"_qs),
                A2改 = 貨(u"A2"_qs, u"紅茶"_qs, u"77"_qs), A3 = 貨(u"A3"_qs, u"奶茶"_qs, u"30"_qs);
  const QString L0 = 批(u"綠茶"_qs, u"5"_qs), L0存 = 批(u"綠茶"_qs, u"9"_qs), L0改 = 批(u"綠茶"_qs, u"7"_qs),
                L0低 = 批(u"綠茶"_qs, u"5"_qs, u"3"_qs), L0低改 = 批(u"綠茶"_qs, u"5"_qs, u"2"_qs), L1 = 批(u"紅茶"_qs, u"8"_qs),
                L1改 = 批(u"紅茶"_qs, u"20"_qs), 新批 = 批(u"綠茶"_qs, u"12"_qs, u"3"_qs);
  const QString 售完0 = 選(u"售完設定"_qs, u"0"_qs), 售完1 = 選(u"售完設定"_qs, u"1"_qs),
                售完2 = 選(u"售完設定"_qs, u"2"_qs), 勾選 = 選(u"出售勾選"_qs, u"111111111111"_qs),
                勾選改 = 選(u"出售勾選"_qs, u"000000000000"_qs);
  const QString 排2 = 排(u"2"_qs, u"對帳單"_qs), 排2改 = 排(u"2"_qs, u"月結單"_qs), 排9 = 排(u"9"_qs, u"舊標籤"_qs),
                排9改 = 排(u"9"_qs, u"別人的"_qs), 排9存 = 排(u"9"_qs, u"大發商行"_qs);
  const QString 茶 = 進貨(u"大華"_qs, u"茶"_qs, u"1"_qs), 水 = 進貨(u"小林"_qs, u"水"_qs, u"2"_qs),
                水存 = 進貨(u"小林"_qs, u"水"_qs, u"5"_qs), 水改 = 進貨(u"小林"_qs, u"水"_qs, u"9"_qs),
                酒 = 進貨(u"大華"_qs, u"酒"_qs, u"3"_qs), 酒改 = 進貨(u"大華"_qs, u"酒"_qs, u"4"_qs);
  const auto 讀商品 = [] { ASSERT_TRUE(讀取出售設定()); };
  const auto 讀庫存 = [] { ASSERT_TRUE(讀取庫存資料()); };
  const auto 讀排列 = [] { ASSERT_TRUE(讀取列印記錄()); };
  const std::vector<std::array<QString, 17>> 排9新{標籤(u"9"_qs, u"大發商行"_qs).欄位()};

  std::vector<寫入者> v;
  v.push_back({"the goods window's modify", 出售設定檔, A1 + A2 + A3, A1改 + A2 + A3, A1 + A2改 + A3, A1 + A2存 + A3,
               A1改 + A2存 + A3, 讀商品, [] {
                 出售商品表[找出售商品(u"A2"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs)].定價 = u"45"_qs;
                 return 儲存出售設定();
               }});
  v.push_back({"the goods window's delete", 出售設定檔, A1 + A2 + A3, A1改 + A2 + A3, A1 + A2改 + A3, A1 + A3,
               A1改 + A3, 讀商品, [] {
                 const int s = 找出售商品(u"A2"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs);
                 std::vector<int> 槽序;
                 for (int i = 0; i < 出售商品筆數; ++i)
                   if (i != s) 槽序.push_back(i);
                 return 存入共用表({.出售槽序 = std::move(槽序)}) == 存檔結果::已儲存;
               }});
  // A new lot of 綠茶 gives every lot of it the new low-stock level (which
  // the other program sets otherwise).
  v.push_back({"the stock window's new lot", 庫存商品檔, L0 + L1, L0 + L1改, L0低改 + L1, L0低 + L1 + 新批,
               L0低 + L1改 + 新批, 讀庫存, [] {
                 表格變更 變更;
                 變更.改批(0).不足提示量 = u"3"_qs;
                 庫存批 b = std::as_const(庫存商品表)[0];
                 b.庫存數量 = u"12"_qs;
                 b.不足提示量 = u"3"_qs;
                 變更.加批(b);
                 return 存入共用表({.庫存槽序 = 庫存存檔槽序(-1, 售完設定旗標, &變更), .變更 = &變更}) ==
                        存檔結果::已儲存;
               }});
  v.push_back({"the stock window's lot change", 庫存商品檔, L0 + L1, L0 + L1改, L0改 + L1, L0存 + L1, L0存 + L1改,
               讀庫存, [] {
                 表格變更 變更;
                 變更.改批(0).庫存數量 = u"9"_qs;
                 return 存入共用表({.庫存槽序 = 庫存存檔槽序(-1, 售完設定旗標, &變更), .變更 = &變更}) ==
                        存檔結果::已儲存;
               }});
  v.push_back({"a sale option", 選項檔, 售完0 + 勾選, 售完0 + 勾選改, 售完2 + 勾選, 售完1 + 勾選, 售完1 + 勾選改,
               [] { 讀取選項設定(); }, [] { return 儲存選項設定(u"售完設定"_qs, u"1"_qs); }});
  v.push_back({"a print arrangement", 列印記錄檔, 排2 + 排9, 排2改 + 排9, 排2 + 排9改, 排2 + 排9存, 排2改 + 排9存, 讀排列,
               [排9新] { return 儲存列印排列(9, 排9新); }});
  v.push_back({"a print arrangement with its remembered place", 列印記錄檔, 排2 + 排9, 排2改 + 排9, 排2 + 排9改,
               排2 + 排9存, 排2改 + 排9存,
               [讀排列] {
                 shoptest::寫入(設定資料檔, shoptest::設定行({}));
                 ASSERT_TRUE(讀取設定資料());
                 讀排列();
               },
               [排9新] { return 儲存列印排列及記憶(9, 排9新, 0); }});
  v.push_back({"a purchase edit", 月檔, 茶 + 水 + 酒, 茶 + 水 + 酒改, 茶 + 水改 + 酒, 茶 + 水存 + 酒, 茶 + 水存 + 酒改,
               [] {}, [] {
                 所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
                 const 進貨記錄 新 = 進貨記(u"小林"_qs, u"水"_qs, u"5"_qs);
                 待存變更<進貨記錄> 變更;
                 return 準備改寫進貨記錄(基準, 2026, 3, 1, 新, 變更) == 存檔結果::已儲存 &&
                        儲存進貨修改(基準, 2026, 3, 1, 新, std::move(變更), -1, QString(), QString(), QString()) ==
                            存檔結果::已儲存;
               }});
  return v;
}

class 寫入時他程式寫測試 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(進貨資料夾);
  }
  // Another program replaces 檔 with 內容 once, while the program writes
  // the content that is to replace it (at its first write of it).
  void 寫入時他寫(const QString& 檔, const QString& 內容) {
    const QString full = platform::path(檔);
    const QString 名 = QFileInfo(full).completeBaseName();
    auto 已寫 = std::make_shared<bool>(false);
    platform::setWriteFaultHook([full, 名, 內容, 已寫](const QString& p) {
      if (*已寫 || !QFileInfo(p).fileName().startsWith(名)) return 0;
      *已寫 = true;
      // (Through a temporary file of its own, beside the program's.)
      EXPECT_TRUE(platform::replaceFile(full, platform::cp950::encode(內容), u"他程式暫存"_qs).ok);
      return 0;
    });
    他寫了 = 已寫;
  }
  std::shared_ptr<bool> 他寫了;
};

TEST_F(寫入時他程式寫測試, 同樣內容或別筆變更重新算過後儲存_同一筆變更才拒絕) {
  enum class 他 { 同樣內容, 改別筆, 改同筆 };
  for (const 寫入者& c : 寫入者表()) {
    for (他 k : {他::同樣內容, 他::改別筆, 他::改同筆}) {
      SCOPED_TRACE(std::string(c.名稱) + (k == 他::同樣內容 ? ": the same bytes"
                                          : k == 他::改別筆 ? ": another record changed"
                                                            : ": that record changed"));
      重設共用資料();
      for (const QString& f : {出售設定檔, 庫存商品檔, 選項檔, 列印記錄檔, 設定資料檔, 月檔}) platform::deleteFile(f);
      寫入(c.檔, c.原);
      c.讀入();
      if (HasFatalFailure()) return;
      訊息記錄.clear();
      寫入時他寫(c.檔, k == 他::同樣內容 ? c.原 : k == 他::改別筆 ? c.別筆 : c.同筆);
      const bool 存了 = c.存();
      platform::setWriteFaultHook(nullptr);
      EXPECT_TRUE(*他寫了) << "the other program wrote at the save's write";
      if (k == 他::改同筆) {
        EXPECT_FALSE(存了);
        檔案應為(c.檔, c.同筆);
        ASSERT_EQ(訊息記錄.size(), 1u);
        EXPECT_TRUE(訊息記錄[0].文字.contains(u"其他程式變更"_qs)) << 訊息記錄[0].文字.toStdString();
      } else {
        EXPECT_TRUE(存了);
        檔案應為(c.檔, k == 他::同樣內容 ? c.原存後 : c.別筆存後);
        for (const 訊息& m : 訊息記錄) ADD_FAILURE() << "told: " << m.文字.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace data_store::testing
