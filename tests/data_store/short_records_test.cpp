// A data file saved back by a spreadsheet: no empty column after the last
// one that holds data in any row, bare fields, LF line ends. A record whose
// missing fields are ones its file leaves empty reads whole, and the
// program's next write of it is in its own form; a record that lacks a
// field that holds data is damage, as ever.
#include "data_store/address_book.h"
#include "data_store/goods_stock.h"
#include "data_store/members.h"
#include "data_store/repair_orders.h"
#include "fixture.h"

#include <functional>
#include <optional>

namespace data_store::testing {
namespace {

// Empty quoted fields, each after a comma.
QString 空欄(int n) { return QString(u",\"\""_qs).repeated(n); }

struct 檔案例 {
  const char* 名;
  QString 檔名;
  QString 短記錄;    // as the spreadsheet saved it
  QStringList 讀得;  // the record read from it, every field
  QString 寫成;      // the program's next write of it
  QString 缺資料;    // a record without a field that holds data: damage
  // Reads the file: the first record's fields, or none when it is damaged.
  std::function<std::optional<QStringList>()> 讀;
  // The program's write of what it read (the file, or the content made).
  std::function<QString()> 寫;
};

class 試算表存回 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(u"\\會員資料"_qs);
    platform::makeFolder(u"\\維修資料"_qs);
  }
};

QString 解碼(const QByteArray& b) { return platform::cp950::decode(b.constData(), b.size()); }

TEST_F(試算表存回, RecordsEndingAtTheirLastDataReadWholeAndAreWrittenInTheProgramsForm) {
  const std::vector<檔案例> 例 = {
      {"goods: stock links 2 to 15 left out",
       出售設定檔,
       u"4710001,飲料,綠茶,瓶,15,30,28,25,0,0,0,12,,,,飲料綠茶瓶\n"_qs,
       QStringList{"4710001", "飲料", "綠茶", "瓶", "15", "30", "28", "25", "0", "0", "0", "12", "", "", "",
                   "飲料綠茶瓶"} + QStringList(14),
       u"\"4710001\",\"飲料\",\"綠茶\",\"瓶\",\"15\",\"30\",\"28\",\"25\",\"0\",\"0\",\"0\",\"12\",\"\",\"\",\"\","
       "\"飲料綠茶瓶\""_qs + 空欄(14) + u"\r\n"_qs,
       u"4710001,飲料,綠茶,瓶,15,30,28,25,0,0,0,12,,,\n"_qs,  // no stock link at all
       [] () -> std::optional<QStringList> {
         if (!讀取出售設定() || 出售商品筆數 != 1) return std::nullopt;
         const 出售商品& r = 出售商品表[0];
         QStringList f{r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.出售成本, r.定價, r.會員價, r.優惠價,
                       r.稅金, r.多件數, r.多件價, r.賣出數量, r.出售期限, r.備註, r.圖檔名稱};
         for (const QString key : r.材料鍵) f << key;
         return f;
       },
       [this] {
         EXPECT_TRUE(儲存出售設定());
         return 解碼(位元組(出售設定檔));
       }},
      {"members: a member the checkout added, nothing after the name",
       會員客戶檔,
       u"A01,2024年1月2日,100,王小明\n"_qs,
       QStringList{"A01", "2024年1月2日", "100", "王小明"} + QStringList(7),
       u"\"A01\",\"2024年1月2日\",\"100\",\"王小明\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n"_qs,
       u"A01,2024年1月2日,100\n"_qs,  // no name
       [] () -> std::optional<QStringList> {
         const 會員檔 檔 = 讀取會員客戶檔();
         if (檔.損壞 || 檔.記錄.size() != 1) return std::nullopt;
         const 會員記錄& r = 檔.記錄[0];
         return QStringList{r.會員卡號, r.登記日期, r.消費金額, r.會員姓名, r.電話, r.生日,
                            r.地址,     r.已兌點數, r.備用1,    r.備用2,    r.備註};
       },
       [] { return 解碼(會員表改寫(讀取會員客戶檔().記錄, QByteArray()).內容); }},
      {"address book: spares and remark after the layout mark left out",
       通訊簿檔,
       u"廠商,,王大明,,02-1234,,,台北,,大明行,,,,,,,2\n"_qs,
       QStringList{"廠商", "", "王大明", "", "02-1234", "", "", "台北", "", "大明行", "", "", "", "", "", "", "2"} +
           QStringList(4),
       u"\"廠商\",\"\",\"王大明\",\"\",\"02-1234\",\"\",\"\",\"台北\",\"\",\"大明行\",\"\",\"\",\"\",\"\",\"\",\"\","
       "\"2\""_qs + 空欄(4) + u"\r\n"_qs,
       u"廠商,,王大明,,02-1234,,,台北,,大明行,,,,,,\n"_qs,  // no layout mark
       [] () -> std::optional<QStringList> {
         const 通訊簿內容 書 = 讀取通訊簿();
         if (書.損壞 || 書.記錄.size() != 1) return std::nullopt;
         QStringList f;
         for (const QString& t : 書.記錄[0].欄) f << t;
         return f;
       },
       [] { return 解碼(通訊簿改寫(讀取通訊簿(), -1).內容); }},
      {"repair receipt headings: the terms and spares left out",
       簽收單格式檔,
       u"維修單,電話 02-1234\n"_qs,
       QStringList{"維修單", "電話 02-1234", "", "", "", ""},
       u"\"維修單\",\"電話 02-1234\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"_qs,
       u"維修單,,,,,,,,,多一欄\n"_qs,  // ten fields: more than a record holds
       [] () -> std::optional<QStringList> {
         const 簽收單格式讀取 讀 = 讀取簽收單格式檔();
         if (讀.損壞 || !讀.格式) return std::nullopt;
         QStringList f;
         for (const QString& t : 讀.格式->標題) f << t;
         return f << 讀.格式->規定說明;
       },
       [] { return 解碼(簽收單格式內容(*讀取簽收單格式檔().格式)); }},
  };
  for (const 檔案例& c : 例) {
    SCOPED_TRACE(c.名);
    訊息記錄.clear();
    寫入(c.檔名, c.短記錄);
    const std::optional<QStringList> f = c.讀();
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(*f, c.讀得);
    EXPECT_EQ(c.寫(), c.寫成);
    EXPECT_TRUE(訊息記錄.empty());

    // A field that holds data missing: damage, as before.
    重設共用資料();
    寫入(c.檔名, c.缺資料);
    EXPECT_FALSE(c.讀().has_value());
  }
}

}  // namespace
}  // namespace data_store::testing
