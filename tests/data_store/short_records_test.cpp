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

namespace data_store::testing {
namespace {

// A file whose last record was cut off (no line end after it), inside a
// field or after one: the short record is no record there (1234 cut to 12
// would read as 12), the file is damage, told, and no save writes it; the
// goods file, which has a repair, is repaired without the cut record, the
// damaged file kept beside it.
TEST_F(試算表存回, ALastRecordCutOffIsDamageAndNothingWritesIt) {
  struct 截斷例 {
    const char* 名;
    QString 檔名;
    QString 首筆;
    QStringList 截斷;  // the last record cut inside a field, and after one
  };
  const 截斷例 例[] = {
      {"members", 會員客戶檔, u"A01,2024年1月2日,100,王小明\n"_qs,
       {u"A02,2024年1月2日,3000,李四,0922,,,12"_qs, u"A02,2024年1月2日,3000,李四,0922,,,1234,"_qs}},
      {"address book", 通訊簿檔, u"廠商,,王大明,,02-1234,,,台北,,大明行,,,,,,,2\n"_qs,
       {u"廠商,,李四,,02-5678,,,台北,,四海行,,,,,,,2,備"_qs, u"廠商,,李四,,02-5678,,,台北,,四海行,,,,,,,2,"_qs}},
      {"receipt headings", 簽收單格式檔, u"維修單,電話 02-1234\n"_qs,
       {u"新維修單,電話 02-56"_qs, u"新維修單,電話 02-5678,"_qs}},
      {"goods", 出售設定檔, u"4710001,飲料,綠茶,瓶,15,30,28,25,0,0,0,12,,,,飲料綠茶瓶\n"_qs,
       {u"4710002,零食,餅乾,包,15,30,28,25,0,0,0,12,,,,零食餅"_qs,
        u"4710002,零食,餅乾,包,15,30,28,25,0,0,0,12,,,,零食餅乾包,"_qs}},
  };
  for (const 截斷例& c : 例)
    for (const QString& 截斷 : c.截斷) {
      SCOPED_TRACE(std::string(c.名) + ": " + 截斷.toStdString());
      重設共用資料();
      訊息記錄.clear();
      結束次數 = 0;
      寫入(c.檔名, c.首筆 + 截斷);
      const QByteArray 原 = 位元組(c.檔名);
      if (c.檔名 == 會員客戶檔) {
        const 會員檔 檔 = 讀取會員客戶檔();
        EXPECT_TRUE(檔.損壞);
        EXPECT_EQ(檔.損壞行, 2);
        ASSERT_EQ(檔.記錄.size(), 1u);
        // The member window's save of the first member: refused, told.
        QByteArray 餘下;
        所讀<會員記錄> 基準 = 會員所讀(檔);
        會員記錄 m = 基準.記錄[0];
        m.電話 = u"0999"_qs;
        EXPECT_NE(儲存一位會員(會員存檔方式(會員寫法::覆蓋, 餘下), 基準, 0, m), 存檔結果::已儲存);
        EXPECT_FALSE(訊息記錄.empty());
      } else if (c.檔名 == 通訊簿檔) {
        通訊簿內容 書 = 讀取通訊簿清單();
        EXPECT_TRUE(書.損壞);
        ASSERT_EQ(書.記錄.size(), 1u);
        通訊記錄 改 = 書.記錄[0];
        改.欄[4] = u"02-9999"_qs;
        EXPECT_EQ(儲存通訊簿變更(書, 通訊簿變更::修改, 0, &改), 存檔結果::損壞);
        EXPECT_FALSE(訊息記錄.empty());
      } else if (c.檔名 == 簽收單格式檔) {
        const 簽收單格式讀取 讀 = 讀取簽收單格式檔();
        EXPECT_TRUE(讀.損壞);
        ASSERT_TRUE(讀.格式.has_value());
        EXPECT_EQ(讀.格式->標題[0], u"維修單"_qs);  // the whole record, never the cut one
        EXPECT_EQ(讀.格式->標題[1], u"電話 02-1234"_qs);
      } else {
        // The goods load finds the damage and repairs the file: the cut
        // record is dropped and told, the file as it was kept beside it.
        EXPECT_THROW(讀取出售設定(), platform::ProgramEnd);  // the repair closes the program
        EXPECT_EQ(結束次數, 1);
        EXPECT_EQ(位元組(u"\\出售資料\\出售設定_修復前備份.bat"_qs), 原);
        const QByteArray 修復後 = 位元組(c.檔名);
        EXPECT_TRUE(修復後.contains(platform::cp950::encode(u"4710001"_qs)));
        EXPECT_FALSE(修復後.contains(platform::cp950::encode(u"4710002"_qs)));
        bool 告知 = false;
        for (const 訊息& m : 訊息記錄) 告知 = 告知 || m.文字.contains(u"刪除 1 筆"_qs);
        EXPECT_TRUE(告知);
        QFile::remove(platform::path(u"\\出售資料\\出售設定_修復前備份.bat"_qs));
        continue;
      }
      EXPECT_EQ(位元組(c.檔名), 原);
    }
}

}  // namespace
}  // namespace data_store::testing
