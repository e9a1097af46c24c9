// The repair orders file and the receipt headings file: what each writer
// puts down byte for byte, the multi-line remark, the 999 orders the window
// loads with the rest kept and written back, damage that stops every write
// until it is mended, and a write that fails leaving the file as it was.
#include "data_store/repair_orders.h"
#include "fixture.h"

namespace data_store::testing {
namespace {

// An order as a rewrite writes it (#1 to #13 quoted, "" and 30).
QString 改寫行(const QString& 狀態, const QString& 人, const QString& 備註 = QString(),
               const QString& 修好 = QString(), const QString& 費 = QString()) {
  return u"\""_qs + 狀態 + u"\",\""_qs + 人 + u"\",\"0912\",\"\",\"手機\",\"\",\"不開機\",\""_qs + 備註 +
         u"\",\"2024年5月1日\",\""_qs + 修好 + u"\",\""_qs + 費 + u"\",\""_qs + 費 + u"\",\"\",\"\",30\r\n"_qs;
}
// The same order as the append writes it (state bare 0, mark 50).
QString 附加行(const QString& 人, const QString& 備註 = QString()) {
  return u"0,\""_qs + 人 + u"\",\"0912\",\"\",\"手機\",\"\",\"不開機\",\""_qs + 備註 +
         u"\",\"2024年5月1日\",\"\",\"\",\"\",\"\",\"\",50\r\n"_qs;
}
維修記錄 訂單(const QString& 人, const QString& 備註 = QString()) {
  return {u"0"_qs, 人, u"0912"_qs, QString(), u"手機"_qs, QString(), u"不開機"_qs, 備註, u"2024年5月1日"_qs,
          QString(), QString(), QString(), QString()};
}
const QString 滿 = u"非常抱歉! 非常抱歉! 維修記錄只能讀取 999 項維修資料，現在讀取資料已滿"_qs;

class 維修檔測試 : public 資料夾測試 {};

TEST_F(維修檔測試, FirstAppendMakesFolderAndFileAndALastLineCutAfterItsMarkIsRefused) {
  ASSERT_FALSE(platform::folderExists(維修資料夾));
  ASSERT_TRUE(附加維修記錄(訂單(u"王小明"_qs, u"一\r\n二"_qs), 滿));
  檔案應為(維修記錄檔, 附加行(u"王小明"_qs, u"一\r\n二"_qs));
  // A file whose last line lost its line end after its bare layout mark may
  // have lost the mark's end too (50 cut to 5): a file cut short, damage,
  // nothing appended to it until it is mended.
  const QString 截斷 = 改寫行(u"1"_qs, u"甲"_qs).chopped(2);
  寫入(維修記錄檔, 截斷);
  EXPECT_FALSE(附加維修記錄(訂單(u"乙,丙"_qs), 滿));
  檔案應為(維修記錄檔, 截斷);
  EXPECT_FALSE(訊息記錄.empty());
}

TEST_F(維修檔測試, MixedRecordsReadAsOneTableAndARewriteQuotesEveryState) {
  寫入(維修記錄檔, 附加行(u"甲"_qs, u"第一行\r\n第二行"_qs) + 改寫行(u"2"_qs, u"乙"_qs, QString(), u"2024年5月3日"_qs, u"300"_qs) +
                       u"\"1\",\"丙\",\"1\",\"\",\"x\",\"\",\"y\",\"\",\"d\",\"e\",\"5\",\"0\",\"z\",\"垃圾\",77\r\n"_qs);
  維修檔 檔 = 讀取維修記錄檔();
  EXPECT_TRUE(檔.讀取.read());
  EXPECT_FALSE(檔.損壞);
  EXPECT_FALSE(檔.已滿);
  ASSERT_EQ(檔.記錄.size(), 3u);
  EXPECT_EQ(檔.記錄[0].維修狀態, u"0"_qs);
  EXPECT_EQ(檔.記錄[0].備註, u"第一行\r\n第二行"_qs);
  EXPECT_EQ(檔.記錄[1].維修費, u"300"_qs);
  EXPECT_EQ(檔.記錄[2].修理位置, u"z"_qs);
  ASSERT_EQ(儲存維修記錄(檔, 檔.記錄), 存檔結果::已儲存);
  檔案應為(維修記錄檔, 改寫行(u"0"_qs, u"甲"_qs, u"第一行\r\n第二行"_qs) +
                           改寫行(u"2"_qs, u"乙"_qs, QString(), u"2024年5月3日"_qs, u"300"_qs) +
                           u"\"1\",\"丙\",\"1\",\"\",\"x\",\"\",\"y\",\"\",\"d\",\"e\",\"5\",\"0\",\"z\",\"\",30\r\n"_qs);
  // The table is now the file as written: a deletion's save leaves out one
  // order of it.
  std::vector<維修記錄> 少 = 檔.記錄;
  少.erase(少.begin());
  ASSERT_EQ(儲存維修記錄(檔, 少), 存檔結果::已儲存);
  EXPECT_EQ(讀取維修記錄檔().記錄.size(), 2u);
  EXPECT_EQ(讀取維修記錄檔().記錄[0].送修人, u"乙"_qs);
}

TEST_F(維修檔測試, NineHundredNinetyNineLoadedTheRestKeptAndTheAppendRefused) {
  for (int 筆 : {999, 1001}) {
    QString 內容;
    for (int i = 0; i < 筆; ++i) 內容 += 改寫行(u"0"_qs, QString::number(i));
    const QString 尾 = u"\"0\",\"多\",\"0912\",\"\",\"手機\",\"\",\"不開機\",\"a\r\nb\",\"2024年5月1日\",\"\",\"\",\"\",\"\",\"\",50"_qs;
    if (筆 > 999) 內容 += 尾;  // the last line without line end stays so
    寫入(維修記錄檔, 內容);
    維修檔 檔 = 讀取維修記錄檔();
    EXPECT_EQ(檔.記錄.size(), 999u);
    EXPECT_TRUE(檔.已滿) << 筆;
    EXPECT_EQ(檔.尾段.isEmpty(), 筆 == 999);
    訊息記錄.clear();
    EXPECT_FALSE(附加維修記錄(訂單(u"新"_qs), 滿));
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_EQ(訊息記錄[0].文字, 滿);
    EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
    檔案應為(維修記錄檔, 內容);
    // Marking the first repaired writes the rest back after the orders.
    std::vector<維修記錄> 畫面 = 檔.記錄;
    畫面[0].維修狀態 = u"1"_qs;
    ASSERT_EQ(儲存維修記錄(檔, 畫面), 存檔結果::已儲存);
    QString 期望 = 內容;
    期望.replace(0, 3, u"\"1\""_qs);
    檔案應為(維修記錄檔, 期望);
  }
}

TEST_F(維修檔測試, ADamagedRecordStopsTheReadingAndEveryWriteUntilMended) {
  const QString 好 = 改寫行(u"0"_qs, u"甲"_qs) + 改寫行(u"1"_qs, u"乙"_qs);
  const QString 壞 = u"\"0\",\"丙\",\"短\"\r\n"_qs;
  寫入(維修記錄檔, 好 + 壞 + 改寫行(u"0"_qs, u"丁"_qs));
  維修檔 檔 = 讀取維修記錄檔();
  EXPECT_TRUE(檔.損壞);
  EXPECT_EQ(檔.損壞行, 3);
  EXPECT_EQ(檔.記錄.size(), 2u);
  EXPECT_EQ(維修檔損壞說明(檔), u"維修記錄檔案第 3 行損壞，只讀取到前 2 筆資料：\\維修資料\\維修記錄.bat"_qs);
  EXPECT_EQ(儲存維修記錄(檔, 檔.記錄), 存檔結果::損壞);
  EXPECT_FALSE(附加維修記錄(訂單(u"新"_qs), 滿));
  ASSERT_EQ(訊息記錄.size(), 2u);
  for (const 訊息& m : 訊息記錄) {
    EXPECT_TRUE(m.文字.startsWith(維修記錄檔) && m.文字.contains(u"這次沒有寫入"_qs)) << m.文字.toStdString();
    EXPECT_EQ(m.標題, u"錯誤提示"_qs);
  }
  檔案應為(維修記錄檔, 好 + 壞 + 改寫行(u"0"_qs, u"丁"_qs));
  ASSERT_TRUE(修復維修記錄檔(檔));
  檔案應為(u"\\維修資料\\維修記錄_修復前備份.bat"_qs, 好 + 壞 + 改寫行(u"0"_qs, u"丁"_qs));
  檔案應為(維修記錄檔, 好);
  EXPECT_TRUE(附加維修記錄(訂單(u"新"_qs), 滿));
}

TEST_F(維修檔測試, AReadOnlyFileStaysAsItWasAndTheFailureIsTold) {
  const QString 內容 = 改寫行(u"0"_qs, u"甲"_qs);
  寫入(維修記錄檔, 內容);
  設為唯讀(維修記錄檔);
  QFile::setPermissions(platform::path(維修資料夾), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  維修檔 檔 = 讀取維修記錄檔();
  std::vector<維修記錄> 畫面 = 檔.記錄;
  畫面[0].維修狀態 = u"1"_qs;
  EXPECT_EQ(儲存維修記錄(檔, 畫面), 存檔結果::失敗);
  EXPECT_FALSE(附加維修記錄(訂單(u"新"_qs), 滿));
  QFile::setPermissions(platform::path(維修資料夾), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_EQ(訊息記錄.size(), 2u);
  EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
  檔案應為(維修記錄檔, 內容);
}

TEST_F(維修檔測試, NoFileAndAnEmptyFile) {
  EXPECT_TRUE(讀取維修記錄檔().讀取.absent());
  寫入(維修記錄檔, QString());
  const 維修檔 檔 = 讀取維修記錄檔();
  EXPECT_TRUE(檔.讀取.read());
  EXPECT_FALSE(檔.損壞);
  EXPECT_TRUE(檔.記錄.empty());
}

TEST_F(維修檔測試, HeadingsRoundTripWithTermsOverLinesAndTheLastRecordWins) {
  const 簽收單格式讀取 無 = 讀取簽收單格式檔();
  EXPECT_TRUE(無.讀取.absent());
  簽收單格式 f{{u"維修單"_qs, u"電話:1"_qs, u"手機:2"_qs, u"傳真:3"_qs, u"地址:台北"_qs}, u"一、保固\r\n二、逾期"_qs};
  所讀<簽收單格式> 基準 = 簽收單所讀(無, 簽收單格式{});
  ASSERT_EQ(儲存簽收單格式(基準, f), 存檔結果::已儲存);  // the folder is made first
  檔案應為(簽收單格式檔, u"\"維修單\",\"電話:1\",\"手機:2\",\"傳真:3\",\"地址:台北\",\"一、保固\r\n二、逾期\",\"\",\"\",\"\"\r\n"_qs);
  EXPECT_EQ(讀取簽收單格式檔().格式, f);
  寫入(簽收單格式檔, u"\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"\",\"\",\"\"\r\n"_qs +
                         u"\"A\",\"B\",\"C\",\"D\",\"E\",\"F\r\nG\",\"x\",\"y\",\"z\"\r\n"_qs +
                         u"\"壞\""_qs + QString(u",\"\""_qs).repeated(9) + u"\r\n"_qs);  // ten fields
  const 簽收單格式讀取 r = 讀取簽收單格式檔();
  ASSERT_TRUE(r.格式);
  EXPECT_EQ(r.格式->標題[4], u"E"_qs);
  EXPECT_EQ(r.格式->規定說明, u"F\r\nG"_qs);
  EXPECT_TRUE(r.損壞);
  EXPECT_EQ(r.損壞行, 4);
}

}  // namespace
}  // namespace data_store::testing
