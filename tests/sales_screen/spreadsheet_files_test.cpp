// Files a spreadsheet saved beside the till: a goods, stock, member or
// month sales file saved by LibreOffice Calc as UTF-8 (tests/data holds
// its bytes; the files "_with_mark" have EF BB BF in front, as a save with
// the byte-order mark writes it) is read as its text, the user is told
// once, and the next sale stores it in code page 950 with every name kept.
// A file cut off in its last character, or saved as UTF-16, is refused and
// left byte for byte; bytes that read as no character are kept as they are.
#include <QCoreApplication>
#include <QFile>

#include "data_store/data_store.h"
#include "data_store/members.h"
#include "data_store/sales_files.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/text_files.h"
#include "sales_screen/checkout_fixture.h"
#include "sales_screen/finished_sale.h"
#include "support/records.h"

using namespace sales_screen;
namespace ds = data_store;

namespace {

const QString 月檔 = QStringLiteral("\\出售資料\\2024年5月出售記錄.bat");

// The bytes of a file of tests/data.
QByteArray 資料(const QString& 名) {
  QFile f(QStringLiteral(SHOP_TEST_DATA "/") + 名);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << 名.toStdString();
  return f.readAll();
}

// The bytes cut inside the last character of two bytes or more: a save or
// copy that did not end.
QByteArray 截斷(const QByteArray& b) {
  qsizetype i = b.size() - 1;
  while (i > 0 && static_cast<unsigned char>(b[i]) < 0xC0) --i;
  return b.left(i + 1);
}

class 試算表存檔測試 : public checkout_test::結帳測試 {
 protected:
  void SetUp() override {
    結帳測試::SetUp();
    platform::forgetUtf8Reads();
  }
  void TearDown() override {
    platform::forgetUtf8Reads();
    結帳測試::TearDown();
  }
  static void 放入(const QString& 檔名, const QByteArray& 內容) {
    QFile f(platform::path(檔名));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(內容), 內容.size());
  }
  // A sale of one 紅茶 (goods slot 0) at 50 to member M001 (record 0).
  static 交易輸入 紅茶賣給王小明() {
    return 會員交易(列(0, 1, 50), 50, QStringLiteral("M001"), QStringLiteral("王小明"), QStringLiteral("0912345678"));
  }
  // The messages shown so far, the queued ones included.
  QStringList 已告知() {
    QCoreApplication::processEvents();
    ds::告知UTF8檔案();
    return 訊息();
  }
};

TEST_F(試算表存檔測試, UTF8存檔照文字讀取只告知一次下次交易存回Big5) {
  for (const QString& 尾 : {QString(), QStringLiteral("_with_mark")}) {
    SCOPED_TRACE(尾.isEmpty() ? "without the mark" : "with the mark");
    ds::重設共用資料();
    platform::forgetUtf8Reads();
    platform::deleteFile(ds::設定資料檔);
    env.boxes.clear();
    const std::pair<QString, QString> 檔案[] = {{ds::出售設定檔, "goods"},
                                                 {ds::庫存商品檔, "stock"},
                                                 {ds::會員客戶檔, "members"},
                                                 {月檔, "sales"}};
    for (const auto& [檔名, 名] : 檔案) 放入(檔名, 資料(名 + QStringLiteral("_saved_by_calc_as_utf8") + 尾 + ".bat"));
    ds::設定值[6] = QStringLiteral("E2");
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
    // Every good whole, the first one's barcode without the mark.
    ASSERT_EQ(ds::出售商品筆數, 2);
    const ds::出售商品& 紅茶 = std::as_const(ds::出售商品表)[0];
    EXPECT_EQ(紅茶.條碼編號, "4710001");
    EXPECT_EQ(紅茶.商品名稱, "紅茶");
    EXPECT_EQ(紅茶.備註, "冷藏");
    EXPECT_EQ(紅茶.材料鍵[0], "茶葉紅茶葉包");
    ASSERT_EQ(ds::庫存商品筆數, 2);
    EXPECT_EQ(std::as_const(ds::庫存商品表)[1].進貨廠商, "乙商行");

    ASSERT_EQ(儲存交易(紅茶賣給王小明()).結果, 儲存結果::完成);
    // Each file told once by its own name, and nothing else.
    const QStringList 告知 = 已告知();
    for (const auto& [檔名, 名] : 檔案) EXPECT_EQ(告知.join("\n").count(檔名), 1) << 檔名.toStdString();
    for (const QString& t : 告知) EXPECT_TRUE(t.contains("UTF-8")) << t.toStdString();

    // Every file now code page 950 with nothing lost, and what it holds.
    for (const auto& [檔名, 名] : 檔案) {
      const QByteArray 位元組 = platform::readAll(檔名);
      EXPECT_TRUE(platform::cp950::decodesWhole(位元組) && !位元組.startsWith("\xEF\xBB\xBF"))
          << 檔名.toStdString() << ": " << 位元組.toHex(' ').toStdString();
    }
    env.boxes.clear();
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
    EXPECT_EQ(紅茶.商品名稱, "紅茶");
    EXPECT_EQ(紅茶.賣出數量, "4");
    EXPECT_EQ(紅茶.備註, "冷藏");
    EXPECT_EQ(std::as_const(ds::出售商品表)[1].商品名稱, "綠茶");
    const ds::庫存批& 紅茶葉 = std::as_const(ds::庫存商品表)[0];
    EXPECT_EQ(紅茶葉.商品名稱, "紅茶葉");
    EXPECT_EQ(紅茶葉.庫存數量, "9");
    EXPECT_EQ(紅茶葉.進貨日期, "2024年1月2日");
    EXPECT_EQ(紅茶葉.進貨廠商, "甲商行");
    const ds::會員檔 會員 = ds::讀取會員客戶檔();
    ASSERT_EQ(會員.記錄.size(), 2u);
    EXPECT_EQ(會員.記錄[0].會員姓名, "王小明");
    EXPECT_EQ(會員.記錄[0].消費金額, "1250");
    EXPECT_EQ(會員.記錄[0].地址, "台北市中正區");
    EXPECT_EQ(會員.記錄[1].會員姓名, "陳美玲");
    const ds::出售記錄檔 月 = ds::讀取出售記錄檔(2024, 5);
    ASSERT_EQ(月.記錄.size(), 3u);
    EXPECT_EQ(月.記錄[0].商品名稱, "紅茶");
    EXPECT_EQ(月.記錄[1].商品名稱, "綠茶");
    EXPECT_EQ(月.記錄[1].出售日期, "2024年5月3日");
    EXPECT_EQ(月.記錄[2].商品名稱, "紅茶");
    EXPECT_EQ(月.記錄[2].會員鍵, "2024年3月1日王小明");
    EXPECT_EQ(月.記錄[2].交易序號, "E3");
    EXPECT_TRUE(已告知().isEmpty()) << "read again in code page 950: nothing told";
  }
}

// A file cut off in its last character, one saved as UTF-16 and one whose
// text code page 950 cannot hold are told by their names, and a sale that
// needs them stores nothing: every file stays byte for byte as it was.
TEST_F(試算表存檔測試, 截斷或無法存成Big5的檔案拒絕交易且原封不動) {
  const QByteArray 十六 = QByteArray("\xFF\xFE", 2) + QStringLiteral("\"4710001\",1\r\n").toUtf8();
  struct 例 {
    const char* 名;
    QString 檔名;
    QByteArray 內容;
    const char* 原因;
  };
  const 例 例們[] = {
      {"goods cut off", ds::出售設定檔, 截斷(資料("goods_saved_by_calc_as_utf8.bat")), "結尾的字元不完整"},
      {"stock cut off", ds::庫存商品檔, 截斷(資料("stock_saved_by_calc_as_utf8_with_mark.bat")), "結尾的字元不完整"},
      {"members cut off", ds::會員客戶檔, 截斷(資料("members_saved_by_calc_as_utf8.bat")), "結尾的字元不完整"},
      {"month cut off", 月檔, 截斷(資料("sales_saved_by_calc_as_utf8.bat")), "結尾的字元不完整"},
      {"month saved as UTF-16", 月檔, 十六, "UTF-16"},
      // Saved by gnumeric as UTF-16LE and UTF-16BE, without the mark.
      {"goods saved as UTF-16LE", ds::出售設定檔, 資料("goods_saved_by_gnumeric_as_utf16le.bat"), "UTF-16"},
      {"goods saved as UTF-16BE", ds::出售設定檔, 資料("goods_saved_by_gnumeric_as_utf16be.bat"), "UTF-16"},
      {"stock saved as UTF-16LE", ds::庫存商品檔, 資料("stock_saved_by_gnumeric_as_utf16le.bat"), "UTF-16"},
      {"stock saved as UTF-16BE", ds::庫存商品檔, 資料("stock_saved_by_gnumeric_as_utf16be.bat"), "UTF-16"},
      {"members saved as UTF-16LE", ds::會員客戶檔, 資料("members_saved_by_gnumeric_as_utf16le.bat"), "UTF-16"},
      {"members saved as UTF-16BE", ds::會員客戶檔, 資料("members_saved_by_gnumeric_as_utf16be.bat"), "UTF-16"},
      {"month saved as UTF-16LE", 月檔, 資料("sales_saved_by_gnumeric_as_utf16le.bat"), "UTF-16"},
      {"month saved as UTF-16BE", 月檔, 資料("sales_saved_by_gnumeric_as_utf16be.bat"), "UTF-16"},
      {"members with a character code page 950 lacks", ds::會員客戶檔,
       資料("members_saved_by_calc_as_utf8.bat").replace(QStringLiteral("陳美玲").toUtf8(), QStringLiteral("陳喆").toUtf8()),
       "「喆」"},
  };
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名);
    ds::重設共用資料();
    platform::forgetFailedReads();
    env.boxes.clear();
    寫入(ds::出售設定檔, checkout_test::商品行("4710001", "飲料", "紅茶", "600ml", "12", "50", "3", {"茶葉紅茶葉包"}));
    寫入(ds::庫存商品檔, checkout_test::庫存行("茶葉", "紅茶葉", "包", "10"));
    寫入(ds::會員客戶檔, shoptest::會員行({"M001", "2024年3月1日", "1200", "王小明", "0912345678", "", "", "0", "", "", ""}));
    寫入(月檔, shoptest::出售行({"4710001", "飲料", "紅茶", "600ml", "12", "50", "2", "p.bmp", "", "2024年5月3日", "", "",
                                 "", "E1", "43"}));
    放入(c.檔名, c.內容);
    std::map<QString, QByteArray> 之前;
    for (const QString& f : {ds::出售設定檔, ds::庫存商品檔, ds::會員客戶檔, 月檔}) 之前[f] = platform::readAll(f);
    ds::設定值[6] = QStringLiteral("E2");
    const bool 可賣 = ds::讀取出售設定() & ds::讀取庫存資料();
    if (可賣) {
      ASSERT_NE(儲存交易(紅茶賣給王小明()).結果, 儲存結果::完成);
    }
    const QString 告知 = 已告知().join("\n");
    EXPECT_TRUE(告知.contains(c.檔名) && 告知.contains(QString::fromUtf8(c.原因))) << 告知.toStdString();
    EXPECT_TRUE(告知.contains(QStringLiteral("另存為 Big5"))) << "what to do with the file: " << 告知.toStdString();
    // Never a repair, nor an offer to rewrite the file.
    for (const shoptest::ShownBox& b : env.boxes) EXPECT_EQ(b.buttons(), 0) << b.text.toStdString();
    for (const auto& [f, b] : 之前) EXPECT_EQ(platform::readAll(f), b) << f.toStdString();
    EXPECT_FALSE(platform::fileExists(ds::備份檔名(c.檔名))) << "no backup of a repair";
  }
}

// A goods file a spreadsheet saved as UTF-8 whose names are all words of
// two characters (gnumeric's save: each word's bytes read as code page 950
// too, as rarer characters) is read as its UTF-8 text, told, and the sale
// deducts the good and stores the names in code page 950.
TEST_F(試算表存檔測試, 兩字詞的UTF8商品檔照文字讀取) {
  const QByteArray 存檔 = 資料("goods_of_two_character_words_saved_by_gnumeric_as_utf8.bat");
  ASSERT_TRUE(platform::cp950::decodesWhole(存檔)) << "it reads as code page 950 with nothing lost too";
  放入(ds::出售設定檔, 存檔);
  寫入(ds::庫存商品檔, checkout_test::庫存行("紅茶", "奶茶", "餅乾", "10"));
  ds::設定值[6] = QStringLiteral("E2");
  ASSERT_TRUE(ds::讀取出售設定()) << 已告知().join("\n").toStdString();
  ASSERT_TRUE(ds::讀取庫存資料());
  ASSERT_EQ(ds::出售商品筆數, 3);
  EXPECT_EQ(std::as_const(ds::出售商品表)[0].物品類別, "餅乾");
  EXPECT_EQ(std::as_const(ds::出售商品表)[0].商品名稱, "紅茶");
  EXPECT_EQ(std::as_const(ds::出售商品表)[1].物品類別, "香菸");
  EXPECT_EQ(std::as_const(ds::出售商品表)[2].商品名稱, "奶茶");
  交易輸入 in;
  in.列 = {列(0, 1, 50)};
  in.累積金額 = platform::Currency::fromDouble(50);
  ASSERT_EQ(儲存交易(in).結果, 儲存結果::完成);
  const QString 告知 = 已告知().join("\n");
  EXPECT_TRUE(告知.contains(ds::出售設定檔) && 告知.contains("UTF-8")) << 告知.toStdString();
  const QByteArray 商品 = platform::readAll(ds::出售設定檔);
  EXPECT_TRUE(商品.contains(platform::cp950::encode(QStringLiteral("\"4710001\",\"餅乾\",\"紅茶\",\"香菸\"")))) << 商品.toHex(' ').toStdString();
  EXPECT_FALSE(商品.contains(QStringLiteral("紅茶").toUtf8()));
  ASSERT_TRUE(ds::讀取出售設定());
  EXPECT_EQ(std::as_const(ds::出售商品表)[0].賣出數量, "4");
  const ds::出售記錄檔 月 = ds::讀取出售記錄檔(2024, 5);
  ASSERT_EQ(月.記錄.size(), 1u);
  EXPECT_EQ(月.記錄[0].商品名稱, "紅茶");
  EXPECT_EQ(月.記錄[0].物品類別, "餅乾");
}

// Bytes that read as no character (0xFF, a lead byte before a quote) in a
// name and a remark are kept byte for byte by the sale's rewrite of the
// goods file, and written as they are into the month file.
TEST_F(試算表存檔測試, 無法解讀的位元組經過交易原樣保留) {
  const QString 怪 = QStringLiteral("茶") + QChar(0xF8FF) + QChar(0xF8A4);
  ASSERT_EQ(platform::cp950::encode(怪), QByteArray("\xAF\xF9\xFF\xA4"));
  auto 商品 = [&](const char* 賣出) {
    return shoptest::商品行({"4710001", "飲料", 怪, "600ml", "12", "50", "0", "0", "0", "0", "0", 賣出, "", 怪,
                             "p.bmp", {"茶葉紅茶葉包"}});
  };
  寫入(ds::出售設定檔, 商品("3"));
  寫入(ds::庫存商品檔, checkout_test::庫存行("茶葉", "紅茶葉", "包", "10"));
  const QString 舊月 = shoptest::出售行({"4710001", "飲料", 怪, "600ml", "12", "50", "2", "p.bmp", "", "2024年5月3日",
                                          "", "", "", "E1", "43"});
  寫入(月檔, 舊月);
  ds::設定值[6] = QStringLiteral("E2");
  ASSERT_TRUE(ds::讀取出售設定());
  ASSERT_TRUE(ds::讀取庫存資料());
  EXPECT_EQ(std::as_const(ds::出售商品表)[0].商品名稱, 怪);
  交易輸入 in;
  in.列 = {列(0, 1, 50)};
  in.累積金額 = platform::Currency::fromDouble(50);
  ASSERT_EQ(儲存交易(in).結果, 儲存結果::完成);
  EXPECT_TRUE(已告知().isEmpty());
  檔案應為(ds::出售設定檔, 商品("4"));
  const QByteArray 月 = platform::readAll(月檔);
  EXPECT_TRUE(月.startsWith(platform::cp950::encode(舊月)));
  EXPECT_EQ(月.count("\xAF\xF9\xFF\xA4"), 2) << 月.toHex(' ').toStdString();
}

}  // namespace
