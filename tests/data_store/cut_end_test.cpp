// Every data file cut short at its end (a save or a copy that did not
// finish): cut after a comma, inside a quoted field, inside the last bare
// field (a layout mark 42 cut to 4). Every reader takes it as damage and
// never as a whole file of fewer or other records.
#include "data_store/address_book.h"
#include "data_store/goods_stock.h"
#include "data_store/members.h"
#include "data_store/monthly_customers.h"
#include "data_store/options.h"
#include "data_store/print_store.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "data_store/purchase_sums.h"
#include "data_store/repair_orders.h"
#include "data_store/sales_files.h"
#include "data_store/settings.h"
#include "fixture.h"

#include <QScopeGuard>
#include <functional>
#include <optional>

namespace data_store::testing {
namespace {

// A record as the program writes it: the texts quoted, the last field bare
// where `末裸`.
QString 記錄(int 欄數, const QStringList& 前欄, const QString& 末欄, bool 末裸) {
  QStringList f;
  const auto 引 = [](const QString& t) { return QStringLiteral("\"") + t + QStringLiteral("\""); };
  for (int k = 0; k < 欄數 - 1; ++k) f << 引(前欄.value(k, QStringLiteral("文字%1").arg(k)));
  f << (末裸 ? 末欄 : 引(末欄));
  return f.join(u',');
}

struct 讀取例 {
  const char* 名;
  QString 檔名;
  QString 首筆, 末筆;  // two records; the second is cut
  // Reads the file: whether the reader found damage.
  std::function<bool()> 損壞;
};

struct 截法 {
  const char* 名;
  // The file's text cut inside its last record (末筆), or none when the
  // cut does not apply to this record.
  std::function<std::optional<QString>(const QString& 前文, const QString& 末筆)> 截;
};

const 截法 k截法[] = {
    {"after a comma",
     [](const QString& 前文, const QString& 末) -> std::optional<QString> {
       return 前文 + 末.left(末.lastIndexOf(u',') + 1);
     }},
    {"inside a quoted field",
     [](const QString& 前文, const QString& 末) -> std::optional<QString> {
       // Inside the last quoted field of two characters or more (no field
       // here holds a comma).
       const QStringList 欄 = 末.split(u',');
       for (qsizetype k = 欄.size() - 1; k >= 0; --k)
         if (欄[k].startsWith(u'"') && 欄[k].size() >= 4)
           return 前文 + QStringList(欄.mid(0, k)).join(u',') + (k > 0 ? QStringLiteral(",") : QString()) +
                  欄[k].left(2);
       return std::nullopt;
     }},
    {"inside the last bare field",
     [](const QString& 前文, const QString& 末) -> std::optional<QString> {
       const QString 欄 = 末.mid(末.lastIndexOf(u',') + 1);
       if (欄.startsWith(u'"') || 欄.size() < 2) return std::nullopt;
       return 前文 + 末.chopped(1);
     }},
};

class 截斷檔案 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(u"\\會員資料"_qs);
    platform::makeFolder(u"\\維修資料"_qs);
    platform::makeFolder(u"\\進貨資料"_qs);
  }
};

TEST_F(截斷檔案, EveryReaderTakesAFileCutAtItsEndAsDamage) {
  // The shared files are read as an action reads them again (no repair that
  // ends the program): the cut file counts as one that could not be read.
  const auto 共用 = [](std::function<bool()> 讀, const 檔案狀態& 狀態) {
    return [讀, &狀態] {
      const bool 原 = std::exchange(暫不修復損壞, true);
      const auto 還原 = qScopeGuard([原] { 暫不修復損壞 = 原; });
      const bool 讀到 = 讀();
      return !讀到 && 狀態.上次讀取.unreadable();
    };
  };
  const QString 商品 = 記錄(30, {"4710001", "飲料", "綠茶", "瓶", "15", "30", "28", "25", "0", "0", "0", "12", "", "",
                                "", "飲料綠茶瓶"},
                            QString(), false);
  const std::vector<讀取例> 例 = {
      {"goods", 出售設定檔, 商品, 商品, 共用(讀取出售設定, 出售設定狀態)},
      {"stock", 庫存商品檔, 記錄(16, {"4710001", "飲料", "綠茶", "瓶", "2024/1/2", "15", "100"}, u"42"_qs, true),
       記錄(16, {"4710002", "飲料", "紅茶", "瓶", "2024/1/2", "15", "100"}, u"42"_qs, true),
       共用([] {
              const bool 讀到 = 讀取庫存資料();
              return 讀到 || 舊版庫存旗標;  // never the older layout from a cut mark
            },
            庫存資料狀態)},
      {"settings", 設定資料檔, QString(), 記錄(22, {}, u"47"_qs, false), 共用(讀取設定資料, 設定資料狀態)},
      {"print arrangements", 列印記錄檔, 記錄(17, {"1"}, u"10"_qs, false), 記錄(17, {"2"}, u"12"_qs, false),
       共用(讀取列印記錄, 列印記錄狀態)},
      {"options", 選項檔, 記錄(2, {"列印"}, u"1"_qs, false), 記錄(2, {"售完"}, u"10"_qs, false),
       [] {
         讀取選項設定();
         return 選項狀態.損壞;
       }},
      {"members", 會員客戶檔, 記錄(11, {"A01", "2024年1月2日", "100", "王小明"}, QString(), false),
       記錄(11, {"A02", "2024年1月2日", "300", "李四"}, u"備註"_qs, false), [] { return 讀取會員客戶檔().損壞; }},
      {"points offers", 積分優惠檔, 記錄(9, {"100", "兌換商品", "綠茶", "5", "", "", "", "100"}, u"32"_qs, true),
       記錄(9, {"200", "兌換商品", "紅茶", "5", "", "", "", "100"}, u"32"_qs, true),
       [] { return !讀取積分優惠檔().損壞行.empty(); }},
      {"monthly customers", 月結客戶檔, 記錄(11, {"大明行", "王大明"}, u"40"_qs, true),
       記錄(11, {"四海行", "李四"}, u"40"_qs, true), [] { return 讀取月結客戶檔().損壞; }},
      {"a customer's settlements", u"\\月結資料\\大明行.zip"_qs, 記錄(6, {"2024", "1", "1", "300"}, u"42"_qs, true),
       記錄(6, {"2024", "2", "0", "500"}, u"42"_qs, true), [] { return 讀取結算檔(u"大明行"_qs).損壞; }},
      {"a month's sales", 出售記錄檔名(2024, 5),
       記錄(15, {"4710001", "飲料", "綠茶", "瓶", "1", "30", "2024/5/1"}, u"42"_qs, true),
       記錄(15, {"4710002", "飲料", "紅茶", "瓶", "1", "30", "2024/5/1"}, u"42"_qs, true),
       [] { return 讀取出售記錄檔(2024, 5).損壞; }},
      {"a month's purchases", 進貨記錄檔名(2024, 5), 記錄(12, {"大明行", "2024/5/1", "飲料", "綠茶"}, u"35"_qs, true),
       記錄(12, {"四海行", "2024/5/2", "飲料", "紅茶"}, u"35"_qs, true),
       [] { return 讀取進貨記錄檔(2024, 5).損壞 && 讀取進貨摘要(2024, 5).損壞; }},
      {"supplier payments", 結款狀況檔名(2024), 記錄(6, {"5", "大明行", "1"}, u"35"_qs, true),
       記錄(6, {"6", "四海行", "0"}, u"35"_qs, true), [] { return 讀取結款狀況檔(2024).損壞; }},
      {"repairs", 維修記錄檔, 記錄(15, {"R001", "王小明"}, u"50"_qs, true), 記錄(15, {"R002", "李四"}, u"50"_qs, true),
       [] { return 讀取維修記錄檔().損壞; }},
      {"receipt headings", 簽收單格式檔, QString(), 記錄(9, {"維修單", "電話 02-1234"}, QString(), false),
       [] { return 讀取簽收單格式檔().損壞; }},
      {"address book", 通訊簿檔, 記錄(21, {"廠商", "", "王大明"}, QString(), false),
       記錄(21, {"廠商", "", "李四"}, u"備註"_qs, false), [] { return 讀取通訊簿().損壞; }},
  };
  for (const 讀取例& c : 例) {
    const QString 前文 = c.首筆.isEmpty() ? QString() : c.首筆 + u"\r\n"_qs;
    // The whole file reads clean: the cases below are the cut, nothing else.
    {
      SCOPED_TRACE(std::string(c.名) + ": whole");
      重設共用資料();
      寫入(c.檔名, 前文 + c.末筆 + u"\r\n"_qs);
      EXPECT_FALSE(c.損壞());
    }
    for (const 截法& 截 : k截法) {
      const std::optional<QString> 文 = 截.截(前文, c.末筆);
      if (!文) continue;
      SCOPED_TRACE(std::string(c.名) + ": cut " + 截.名 + ": " + 文->toStdString());
      重設共用資料();
      訊息記錄.clear();
      寫入(c.檔名, *文);
      const QByteArray 原 = 位元組(c.檔名);
      EXPECT_TRUE(c.損壞());
      EXPECT_EQ(位元組(c.檔名), 原) << "nothing rewritten";
      EXPECT_EQ(結束次數, 0);
    }
  }
}

// The repair of a stock file whose last lot was cut inside its layout mark
// drops that lot: it never keeps "4" as a lot of the older layout, which
// would send the till to the data upgrade.
TEST_F(截斷檔案, TheStockRepairDropsALotCutInsideItsLayoutMark) {
  const QString 甲 = 記錄(16, {"4710001", "飲料", "綠茶", "瓶", "2024/1/2", "15", "100"}, u"42"_qs, true);
  const QString 乙 = 記錄(16, {"4710002", "飲料", "紅茶", "瓶", "2024/1/2", "15", "100"}, u"4"_qs, true);
  寫入(庫存商品檔, 甲 + u"\r\n"_qs + 乙);
  EXPECT_THROW(讀取庫存資料(), platform::ProgramEnd);  // the repair closes the program
  重設共用資料();
  EXPECT_TRUE(讀取庫存資料());
  EXPECT_EQ(庫存商品筆數, 1);
  EXPECT_FALSE(舊版庫存旗標);
}

// A points offer cut at the file's end is damage: the redemption of another
// offer is refused, never stores the file with the cut offer emptied; the
// member window's save, which showed it as an empty row (told), mends it
// with the damaged file kept beside it first.
TEST_F(截斷檔案, APointsOfferCutAtTheEndIsNeverStoredEmptiedWithoutABackup) {
  const QString 甲 = 記錄(9, {"100", "兌換商品", "綠茶", "5", "", "", "", "100"}, u"32"_qs, true);
  const QString 乙 = 記錄(9, {"200", "兌換商品", "紅茶", "5", "", "", "", "100"}, u"3"_qs, true);
  寫入(積分優惠檔, 甲 + u"\r\n"_qs + 乙);
  const QByteArray 原 = 位元組(積分優惠檔);
  積分優惠內容 已讀 = 讀取積分優惠檔();
  ASSERT_EQ(已讀.損壞行, std::vector<int>{2});
  std::vector<積分優惠列> 列 = 已讀.列;
  列[0].兌存量 = u"4"_qs;  // one of the first offer redeemed

  積分優惠變更 變更;
  EXPECT_EQ(準備積分優惠(已讀, 列, 已讀.兌點金額, 變更), 存檔結果::損壞);
  EXPECT_EQ(位元組(積分優惠檔), 原);
  EXPECT_FALSE(訊息記錄.empty());

  已讀 = 讀取積分優惠檔();
  EXPECT_EQ(儲存積分優惠(已讀, 列, 已讀.兌點金額), 存檔結果::已儲存);
  EXPECT_EQ(位元組(備份檔名(積分優惠檔)), 原);
}

}  // namespace
}  // namespace data_store::testing
