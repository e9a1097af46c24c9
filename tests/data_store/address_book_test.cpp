// The address book as the supplier pickers read it: every record in file
// order, the remark over several lines, the layout mark bare or quoted, no
// file, and a damaged record that ends the reading.
#include "data_store/address_book.h"
#include "fixture.h"

namespace data_store::testing {
namespace {

// A record of the address book; `mark` is field 17 exactly as written.
QString 通訊行(const QString& 分類, const QString& 公司, const QString& 備註 = QString(),
               const QString& mark = u"2"_qs) {
  return u"\""_qs + 分類 + u"\",\"\",\"王小明\",\"\",\"02-1234\",\"\",\"\",\"台北市\",\"\",\""_qs + 公司 +
         u"\",\"\",\"批發\",\"a@b\",\"\",\"\",\"\","_qs + mark + u",\"\",\"\",\""_qs + 備註 + u"\",\"\"\r\n"_qs;
}

class 通訊簿測試 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(u"\\會員資料"_qs);
  }
};

TEST_F(通訊簿測試, EveryRecordInFileOrderWithAllFields) {
  寫入(通訊簿檔, 通訊行(u"廠商"_qs, u"乙公司"_qs) + 通訊行(u"客戶"_qs, u"丙商行"_qs, u"第一行\r\n第二行"_qs) +
                     通訊行(u"廠商"_qs, u"甲公司"_qs, QString(), u"\"2\""_qs) + 通訊行(u"廠商"_qs, QString()));
  const 通訊簿內容 書 = 讀取通訊簿();
  EXPECT_TRUE(書.存在);
  EXPECT_FALSE(書.損壞);
  ASSERT_EQ(書.記錄.size(), 4u);
  EXPECT_EQ(書.記錄[0].公司名稱(), u"乙公司"_qs);
  EXPECT_EQ(書.記錄[1].記錄分類(), u"客戶"_qs);
  EXPECT_EQ(書.記錄[1].備註(), u"第一行\r\n第二行"_qs) << "the remark keeps its lines";
  EXPECT_EQ(書.記錄[2].公司名稱(), u"甲公司"_qs);
  EXPECT_EQ(書.記錄[2].欄[16], u"2"_qs) << "a quoted mark reads as a bare one";
  EXPECT_EQ(書.記錄[0].欄[16], u"2"_qs);
  EXPECT_EQ(書.記錄[3].公司名稱(), QString()) << "an empty company name is a record too";
  EXPECT_EQ(書.記錄[0].姓名(), u"王小明"_qs);
  EXPECT_EQ(書.記錄[0].電話(), u"02-1234"_qs);
  EXPECT_EQ(書.記錄[0].地址(), u"台北市"_qs);
  EXPECT_EQ(書.記錄[0].服務項目(), u"批發"_qs);
  EXPECT_EQ(書.記錄[0].電子信箱(), u"a@b"_qs);
}

TEST_F(通訊簿測試, NoFileNoRecordsAndAnEmptyFileToo) {
  通訊簿內容 書 = 讀取通訊簿();
  EXPECT_FALSE(書.存在);
  EXPECT_TRUE(書.記錄.empty());
  寫入(通訊簿檔, QString());
  書 = 讀取通訊簿();
  EXPECT_TRUE(書.存在);
  EXPECT_FALSE(書.損壞);
  EXPECT_TRUE(書.記錄.empty());
}

TEST_F(通訊簿測試, ADamagedRecordEndsTheReadingAndIsNamed) {
  // The third line has 20 fields: nothing after it is read, and it does not
  // borrow fields from the next line.
  QString 短 = 通訊行(u"廠商"_qs, u"丁公司"_qs);
  短.replace(u",\"\"\r\n"_qs, u"\r\n"_qs);
  寫入(通訊簿檔, 通訊行(u"廠商"_qs, u"甲"_qs, u"一\r\n二"_qs) + 通訊行(u"廠商"_qs, u"乙"_qs) + 短 +
                     通訊行(u"廠商"_qs, u"戊"_qs));
  const 通訊簿內容 書 = 讀取通訊簿();
  EXPECT_TRUE(書.損壞);
  EXPECT_EQ(書.損壞行, 4) << "the first record spans two lines";
  ASSERT_EQ(書.記錄.size(), 2u);
  EXPECT_EQ(書.記錄[1].公司名稱(), u"乙"_qs);
  const QString 說明 = 通訊簿損壞說明(書);
  EXPECT_TRUE(說明.contains(u"第 4 行"_qs));
  EXPECT_TRUE(說明.contains(u"通訊簿.bat"_qs));
}

TEST_F(通訊簿測試, AnOpenQuoteAtTheEndIsDamage) {
  寫入(通訊簿檔, 通訊行(u"廠商"_qs, u"甲"_qs) + u"\"廠商\",\"\",\"未完"_qs);
  const 通訊簿內容 書 = 讀取通訊簿();
  EXPECT_TRUE(書.損壞);
  EXPECT_EQ(書.損壞行, 2);
  EXPECT_EQ(書.記錄.size(), 1u);
}

// A picker keeping only the kind and the company name reads the same
// records and stops at the same damage as the whole reading.
TEST_F(通訊簿測試, KeepingSomeFieldsReadsTheSameRecordsAndDamage) {
  QString 短 = 通訊行(u"廠商"_qs, u"丁公司"_qs);
  短.replace(u",\"\"\r\n"_qs, u"\r\n"_qs);
  for (const QString& 檔 : {通訊行(u"廠商"_qs, u"甲"_qs, u"一\r\n二"_qs) + 通訊行(u"客戶"_qs, u"乙"_qs),
                           通訊行(u"廠商"_qs, u"甲"_qs) + 短 + 通訊行(u"廠商"_qs, u"戊"_qs),
                           通訊行(u"服務業"_qs, u"甲"_qs) + u"\"廠商\",\"\",\"未完"_qs}) {
    寫入(通訊簿檔, 檔);
    const 通訊簿內容 全 = 讀取通訊簿();
    const 通訊簿內容 部分 = 讀取通訊簿({0, 9});
    EXPECT_EQ(部分.存在, 全.存在);
    EXPECT_EQ(部分.損壞, 全.損壞);
    EXPECT_EQ(部分.損壞行, 全.損壞行);
    EXPECT_EQ(通訊簿損壞說明(部分), 通訊簿損壞說明(全));
    ASSERT_EQ(部分.記錄.size(), 全.記錄.size());
    for (size_t i = 0; i < 全.記錄.size(); ++i)
      for (size_t k = 0; k < 21; ++k)
        EXPECT_EQ(部分.記錄[i].欄[k], k == 0 || k == 9 ? 全.記錄[i].欄[k] : QString()) << i << ' ' << k;
  }
}

}  // namespace
}  // namespace data_store::testing
