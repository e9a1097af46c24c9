// The goods and stock tables change only with their files. A sale, a return,
// an exchange, a purchase and a purchase's lot changed, each refused for a
// stock file another program wrote meanwhile, refused for a stock file that
// cannot be read, failed on a write, or stored: afterwards the files are
// what the case leaves, byte for byte, the tables hold just them, and the
// next sale stores them (what the other program wrote included).
#include <QStringList>
#include <cerrno>
#include <functional>
#include <map>

#include "data_store/data_store.h"
#include "data_store/purchase_changes.h"
#include "platform/core/files.h"
#include "sales_screen/checkout_fixture.h"
#include "sales_screen/finished_sale.h"

namespace {

using platform::Currency;
using namespace sales_screen;
namespace ds = data_store;
using checkout_test::商品行;
using checkout_test::庫存行;

const QString 出售月檔 = QStringLiteral("\\出售資料\\2024年5月出售記錄.bat");
const QString 進貨月檔 = QStringLiteral("\\進貨資料\\2024年1月進貨記錄.bat");

// A stock lot by its product and quantity (the other fields as 庫存行 has
// them).
struct 批 {
  QString 類別, 品名, 規格, 數量;
};
using 批們 = std::vector<批>;

const 批 紅茶葉{"茶葉", "紅茶葉", "包", "10"}, 瓶子{"瓶子", "600ml", "", "20"}, 綠茶葉{"茶葉", "綠茶葉", "包", "4"};

QString 庫存檔(const 批們& lots) {
  QString text;
  for (const 批& b : lots) text += 庫存行(b.類別, b.品名, b.規格, b.數量);
  return text;
}

// The lots with lot i's quantity moved by d.
批們 加(批們 lots, int i, double d) {
  批& b = lots[static_cast<size_t>(i)];
  b.數量 = platform::numberText(platform::Val(b.數量) + d);
  return lots;
}

// 紅茶 takes from 紅茶葉 and 瓶子, 綠茶 from 綠茶葉.
QString 商品檔(const QString& 紅茶賣出, const QString& 綠茶賣出) {
  return 商品行("4710001", "飲料", "紅茶", "600ml", "12", "50", 紅茶賣出, {"茶葉紅茶葉包", "瓶子600ml"}) +
         商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", 綠茶賣出, {"茶葉綠茶葉包"});
}

const QString 會員檔內容 = QStringLiteral("\"A1\",\"2023年1月2日\",\"5\",\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n");

ds::進貨記錄 綠茶葉進貨(const QString& 數量) {
  ds::進貨記錄 r;
  r.進貨廠商 = QStringLiteral("甲商行");
  r.進貨日期 = QStringLiteral("2024年1月2日");
  r.種類 = QStringLiteral("茶葉");
  r.名稱 = QStringLiteral("綠茶葉");
  r.規格 = QStringLiteral("包");
  r.進貨價 = QStringLiteral("8");
  r.進貨量 = 數量;
  r.金額 = platform::numberText(8 * platform::Val(數量));
  r.結算方式 = QStringLiteral("現金");
  return r;
}

// What another program does to the stock file.
enum class 情形 {
  已儲存,      // nothing: the action is stored
  他方寫一次,  // it sells 3 紅茶 and adds two lots once, after the action read its stock
  他方一再寫,  // ... and again each time the action reads its files
  無法讀取,    // the stock file cannot be read any more when the action stores
  寫入失敗,    // the disk refuses the stock file's write
};

class 表隨檔測試 : public checkout_test::結帳測試 {
 protected:
  void SetUp() override {
    結帳測試::SetUp();
    platform::makeFolder(QStringLiteral("\\進貨資料"));
    寫入(ds::出售設定檔, 商品檔("3", "0"));
    寫入(ds::庫存商品檔, 庫存檔(原批));
    寫入(ds::會員客戶檔, 會員檔內容);
    ds::設定值[6] = QStringLiteral("E3");
    ds::儲存設定資料();
    寫入(出售月檔, shoptest::出售行({"4710001", "飲料", "紅茶", "600ml", "12", "100", "2", "p.bmp", "", "2024年5月10日",
                                      "", "", "", "E1"}));
    寫入(進貨月檔, platform::cp950::decode(ds::進貨記錄位元組({綠茶葉進貨("4")})));
    紅茶行 = {2024, 5, 0, ds::讀取出售記錄檔(2024, 5).記錄.at(0)};
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
  }
  void TearDown() override {
    platform::setReadHook(nullptr);
    platform::setReadFaultHook(nullptr);
    platform::setWriteFaultHook(nullptr);
    platform::forgetFailedReads();
    結帳測試::TearDown();
  }


  // From the next read of 觸發檔 on, another program does what 情形 says
  // to the stock file. The lots it wrote last are 他方批.
  void 他方(情形 c, const QString& 觸發檔) {
    const QString 觸發 = platform::path(觸發檔);
    if (c == 情形::寫入失敗) {
      const QString 庫存 = platform::path(ds::庫存商品檔);
      platform::setWriteFaultHook([庫存](const QString& p) { return p.startsWith(庫存) ? ENOSPC : 0; });
      return;
    }
    if (c == 情形::無法讀取) {
      platform::setReadHook([觸發](const QString& p) {
        if (p != 觸發) return;
        const QString 庫存 = platform::path(ds::庫存商品檔);
        platform::rememberUnreadable(ds::庫存商品檔, QStringLiteral("磁碟讀取錯誤"));
        platform::setReadFaultHook([庫存](const QString& f) {
          return f == 庫存 ? platform::ReadFault{EIO, -1, -1, false} : platform::ReadFault{};
        });
      });
      return;
    }
    if (c == 情形::已儲存) return;
    const bool 一再 = c == 情形::他方一再寫;
    platform::setReadHook([this, 觸發, 一再](const QString& p) {
      if (p != 觸發 || (!一再 && 他方次數 > 0)) return;
      // Each write of its own size, so that no two look alike.
      ++他方次數;
      他方批 = 加(原批, 0, -3);
      他方批 = 加(他方批, 1, -3);
      他方批.push_back({"調味", "糖", "包", "5"});
      他方批.push_back({"調味", "鹽", "包", QStringLiteral("6") + QString(他方次數 - 1, u'0')});
      寫入(ds::庫存商品檔, 庫存檔(他方批));
    });
  }

  // The goods and stock files are these, and their tables hold just them.
  void 表與檔應為(const 批們& lots, const QString& 紅茶賣出, const QString& 綠茶賣出) {
    檔案應為(ds::庫存商品檔, 庫存檔(lots));
    ASSERT_EQ(ds::庫存商品筆數, static_cast<int>(lots.size()));
    for (size_t i = 0; i < lots.size(); ++i) {
      const ds::庫存批& b = std::as_const(ds::庫存商品表)[static_cast<int>(i)];
      EXPECT_EQ(b.商品名稱, lots[i].品名) << i;
      EXPECT_EQ(b.庫存數量, lots[i].數量) << i;
    }
    檔案應為(ds::出售設定檔, 商品檔(紅茶賣出, 綠茶賣出));
    ASSERT_EQ(ds::出售商品筆數, 2);
    EXPECT_EQ(std::as_const(ds::出售商品表)[0].賣出數量, 紅茶賣出);
    EXPECT_EQ(std::as_const(ds::出售商品表)[1].賣出數量, 綠茶賣出);
  }

  const 批們 原批{紅茶葉, 瓶子, 綠茶葉};
  ds::列出出售記錄 紅茶行;  // the month file's line: 2 紅茶 for 100
  批們 他方批;
  int 他方次數 = 0;
};

// An action, the file it reads after its stock table is checked (where the
// other program comes in), whether a stock file written meanwhile is read
// again and the action done again, what it does to the lots, and the sold
// counts of 紅茶 and 綠茶 once it is stored.
struct 動作 {
  const char* 名;
  QString 觸發檔;
  bool 再做;
  std::function<bool()> 做;
  std::function<批們(批們)> 變化;
  QString 紅茶賣出, 綠茶賣出;
};

// One of the line's 紅茶 given back for 50 (or exchanged).
ds::退貨結果 退回紅茶(const ds::列出出售記錄& 行, std::optional<ds::換出商品> 換) {
  ds::退貨內容 c;
  c.行 = 行;
  c.退貨數量 = 1;
  c.退款金額 = Currency::fromDouble(50);
  c.換貨 = std::move(換);
  return ds::退回出售記錄(c);
}

TEST_F(表隨檔測試, 每個動作在每種情形之後表格都是檔案_下一筆交易照樣儲存) {
  const 動作 動作們[] = {
      {"a member sale of one 紅茶", ds::會員客戶檔, true,
       [] {
         return 儲存交易(會員交易(列(0, 1, 50), 50, QStringLiteral("A1"), QStringLiteral("王小明"), QStringLiteral("0911")))
                    .結果 == 儲存結果::完成;
       },
       [](批們 b) { return 加(加(std::move(b), 0, -1), 1, -1); }, "4", "0"},
      {"a return of one 紅茶", 出售月檔, true, [this] { return 退回紅茶(紅茶行, std::nullopt).狀態 == ds::退貨狀態::完成; },
       [](批們 b) { return 加(加(std::move(b), 0, 1), 1, 1); }, "2", "0"},
      {"one 紅茶 exchanged for a 綠茶", 出售月檔, true,
       [this] {
         const ds::換出商品 綠茶{"4710002", "飲料", "綠茶", "600ml", Currency::fromDouble(10), Currency::fromDouble(40), 1};
         return 退回紅茶(紅茶行, 綠茶).狀態 == ds::退貨狀態::完成;
       },
       [](批們 b) { return 加(加(加(std::move(b), 0, 1), 1, 1), 2, -1); }, "2", "1"},
      {"a purchase of 12 紅茶葉", 進貨月檔, true,
       [] {
         ds::庫存批 lot;
         lot.條碼編號 = QStringLiteral("S1");
         lot.物品類別 = QStringLiteral("茶葉");
         lot.商品名稱 = QStringLiteral("紅茶葉");
         lot.規格名稱 = QStringLiteral("包");
         lot.進貨日期 = QStringLiteral("2024年1月2日");
         lot.進貨價 = QStringLiteral("8");
         lot.庫存數量 = QStringLiteral("12");
         lot.不足提示量 = QStringLiteral("1");
         lot.過期提醒 = QStringLiteral("0");
         lot.進貨廠商 = QStringLiteral("甲商行");
         ds::進貨記錄 r = 綠茶葉進貨("12");
         r.名稱 = QStringLiteral("紅茶葉");
         return ds::新增進貨({{{2024, 1}, {r}}}, {lot});
       },
       [](批們 b) {
         b.push_back({"茶葉", "紅茶葉", "包", "12"});
         return b;
       },
       "3", "0"},
      {"a purchase's lot changed from 4 to 9", 進貨月檔, false,
       [] {
         ds::待存變更<ds::進貨記錄> 月檔;
         ds::所讀<ds::進貨記錄> 基準 = ds::讀取進貨月檔(2024, 1);
         const ds::進貨記錄 新 = 綠茶葉進貨("9");
         return ds::準備改寫進貨記錄(基準, 2024, 1, 0, 新, 月檔) == ds::存檔結果::已儲存 &&
                ds::儲存進貨修改(基準, 2024, 1, 0, 新, std::move(月檔), 2, 新.進貨日期, 新.進貨價, 新.進貨量) ==
                    ds::存檔結果::已儲存;
       },
       [](批們 b) {
         b[2].數量 = QStringLiteral("9");
         return b;
       },
       "3", "0"},
  };
  const std::pair<情形, const char*> 情形們[] = {
      {情形::已儲存, "stored"},
      {情形::他方寫一次, "another program wrote the stock once"},
      {情形::他方一再寫, "refused: another program keeps writing the stock"},
      {情形::無法讀取, "refused: the stock file cannot be read"},
      {情形::寫入失敗, "the stock file's write failed"},
  };
  for (const 動作& a : 動作們)
    for (const auto& [c, 說明] : 情形們) {
      SCOPED_TRACE(std::string(a.名) + ", " + 說明);
      SetUp();
      env.boxes.clear();
      他方批.clear();
      他方次數 = 0;
      std::map<QString, QByteArray> 前;
      for (const QString& f : {出售月檔, 進貨月檔, ds::會員客戶檔, ds::設定資料檔, ds::出售設定檔})
        前[f] = platform::readAll(f);
      他方(c, a.觸發檔);

      const bool 存了 = a.做();
      platform::setReadHook(nullptr);
      platform::setReadFaultHook(nullptr);
      platform::setWriteFaultHook(nullptr);

      const bool 應存 = c == 情形::已儲存 || (c == 情形::他方寫一次 && a.再做);
      EXPECT_EQ(存了, 應存);
      批們 批後 = c == 情形::已儲存 || c == 情形::無法讀取 || c == 情形::寫入失敗 ? 原批 : 他方批;
      if (應存) 批後 = a.變化(批後);
      const QString 紅茶 = 應存 ? a.紅茶賣出 : QStringLiteral("3"), 綠茶 = 應存 ? a.綠茶賣出 : QStringLiteral("0");
      表與檔應為(批後, 紅茶, 綠茶);
      if (應存) {
        EXPECT_EQ(env.boxes.size(), 0u) << (env.boxes.empty() ? "" : env.boxes[0].text.toStdString());
      } else {
        // One message says why; no file of the action changed.
        ASSERT_EQ(env.boxes.size(), 1u);
        EXPECT_EQ(env.boxes[0].title, QStringLiteral("錯誤提示"));
        for (const auto& [f, bytes] : 前) EXPECT_EQ(platform::readAll(f), bytes) << f.toStdString();
      }

      // The next sale, one 綠茶, is stored over the files as they are.
      env.boxes.clear();
      ASSERT_EQ(儲存交易([] {
                  交易輸入 in;
                  in.列 = {列(1, 1, 40)};
                  in.累積金額 = Currency::fromDouble(40);
                  return in;
                }())
                    .結果,
                儲存結果::完成);
      EXPECT_EQ(env.boxes.size(), 0u);
      表與檔應為(加(批後, 2, -1), 紅茶, platform::numberText(platform::Val(綠茶) + 1));
      TearDown();
    }
}

}  // namespace
