// Goods input: the three input modes, the barcode field, the pick lists and
// the goods list, and the values a new row starts with.
#include "sales_screen/sale_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <algorithm>

#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "sales_screen/till_notices.h"

using namespace sales_test;
using platform::Currency;

namespace {

class 條碼測試 : public 出售測試 {
 protected:
  void SetUp() override {
    出售測試::SetUp();
    寫入商品({
        {"4710001", "飲料", "紅茶", "大杯", "30"},
        {"4710002", "飲料", "綠茶", "大杯", "25"},
        {"AB-1 ", "雜貨", "尾空白", "", "10"},
        {"SHARED", "零食", "洋芋片", "原味", "40"},
        {"SHARED", "零食", "洋芋片", "辣味", "42"},
        {"ABC", "雜貨", "大寫", "", "12"},
    });
    開啟();
  }
};

struct 掃描例 {
  const char* 名稱;
  const char* 條碼;
  int 列數;           // rows afterwards
  const char* 欄位;   // what stays in the field
  int 清單行數;       // lines of the goods list (0: the list is not shown)
  bool 查無提示;
};

TEST_F(條碼測試, OneMatchAddsNoneIsReportedSeveralAreListed) {
  const 掃描例 表[] = {
      {"one match", "4710001", 1, "", 0, false},
      {"lower case does not match capitals", "abc", 0, "abc", 0, true},
      {"a code lacking the goods code's trailing blank", "AB-1", 0, "AB-1", 0, true},
      {"a code shared by two goods", "SHARED", 0, "SHARED", 3, false},
  };
  for (const 掃描例& c : 表) {
    SCOPED_TRACE(c.名稱);
    w->清除表格_Click();
    w->出售清單框.Visible = false;
    const int 嗶 = env.beeps;
    掃描(QString::fromUtf8(c.條碼));
    EXPECT_EQ(w->帳目筆數, c.列數);
    EXPECT_EQ(env.beeps - 嗶, c.列數) << "one beep per added row";
    EXPECT_EQ(w->條碼編號.text(), QString::fromUtf8(c.欄位));
    EXPECT_EQ(w->出售清單框.visible(), c.清單行數 > 0);
    if (c.清單行數 > 0) {
      EXPECT_EQ(w->出售清單.ListCount, c.清單行數);
    }
    EXPECT_EQ(w->操縱說明1.caption() == QStringLiteral("★☆★ 查無此條碼商品 ! ★☆★"), c.查無提示);
    if (c.查無提示) {
      EXPECT_EQ(w->條碼編號.selLength(), w->條碼編號.text().size()) << "ready for the next scan";
    }
  }
}

// The goods file as LibreOffice Calc saved it back (opened as CSV in Big5,
// a price changed, saved in the same form; tests/data holds its bytes):
// every record 16 bare fields, the 14 stock links no item uses left out,
// LF line ends. The till reads every item, without a repair, and a scan
// finds its goods at the changed price.
TEST_F(出售測試, AGoodsFileASpreadsheetSavedBackSellsItsGoods) {
  QFile 存回(QStringLiteral(SHOP_TEST_DATA "/goods_saved_by_calc.bat"));
  ASSERT_TRUE(存回.open(QIODevice::ReadOnly));
  const QByteArray bytes = 存回.readAll();
  ASSERT_FALSE(bytes.contains('"') || bytes.contains('\r'));
  QFile 檔(platform::path(ds::出售設定檔));
  ASSERT_TRUE(檔.open(QIODevice::WriteOnly | QIODevice::Truncate));
  檔.write(bytes);
  檔.close();
  開啟();
  EXPECT_TRUE(env.boxes.empty());
  ASSERT_EQ(ds::出售商品筆數, 3);
  掃描("4710002");
  ASSERT_EQ(w->帳目筆數, 1);
  EXPECT_EQ(w->帳目表格.商品名稱[0], u"紅茶"_qs);
  EXPECT_EQ(ds::出售商品表[w->帳目表格.商品序號[0]].定價, u"27"_qs);
  EXPECT_EQ(ds::出售商品表[w->帳目表格.商品序號[0]].材料鍵[0], u"飲料紅茶罐"_qs);
  EXPECT_NE(w->操縱說明1.caption(), QStringLiteral("★☆★ 查無此條碼商品 ! ★☆★"));
}

// The goods file as Calc saved it as UTF-8, the byte-order mark in front
// (tests/data): the till reads it as its text, the first good's barcode
// without the mark, and tells once which file it read so.
TEST_F(出售測試, AGoodsFileSavedAsUtf8WithItsMarkSellsItsFirstGood) {
  QFile 存回(QStringLiteral(SHOP_TEST_DATA "/goods_saved_by_calc_as_utf8_with_mark.bat"));
  ASSERT_TRUE(存回.open(QIODevice::ReadOnly));
  QFile 檔(platform::path(ds::出售設定檔));
  ASSERT_TRUE(檔.open(QIODevice::WriteOnly | QIODevice::Truncate));
  檔.write(存回.readAll());
  檔.close();
  開啟();
  QApplication::processEvents();
  // Told on the till's hint line, where the scan that follows cannot close it.
  EXPECT_TRUE(env.boxes.empty());
  const QString 通知 = w->操縱說明1.caption();
  EXPECT_TRUE(通知.startsWith(sales_screen::檔案名稱(ds::出售設定檔)) && 通知.contains("UTF-8")) << 通知.toStdString();
  ASSERT_EQ(ds::出售商品筆數, 2);
  掃描("4710001");
  ASSERT_EQ(w->帳目筆數, 1);
  EXPECT_EQ(w->帳目表格.商品名稱[0], u"紅茶"_qs);
  EXPECT_EQ(ds::出售商品表[w->帳目表格.商品序號[0]].定價, u"50"_qs);
  重載();
  QApplication::processEvents();
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_NE(w->操縱說明1.caption(), 通知) << "told once";
}

// Another program (a spreadsheet beside the till) rewrites the goods file
// while the till runs: its goods in the reverse order, some prices changed.
// The very next good rung up is priced from the file as it is now, whether
// it is scanned or picked from a list made from the table read before.
TEST_F(條碼測試, AGoodRungUpAfterAnotherProgramChangedTheGoodsFileTakesItsPriceNow) {
  const auto 他程式改價 = [](std::initializer_list<std::pair<const char*, const char*>> 改) {
    QFile f(platform::path(ds::出售設定檔));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString 內容 = platform::cp950::decode(f.readAll());
    f.close();
    for (const auto& [舊, 新] : 改) {
      ASSERT_TRUE(內容.contains(QString::fromUtf8(舊)));
      內容.replace(QString::fromUtf8(舊), QString::fromUtf8(新));
    }
    QStringList 行 = 內容.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    std::reverse(行.begin(), 行.end());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(platform::cp950::encode(行.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  };
  // Scanned: the new price, from the good's new place in the file.
  他程式改價({{"\"紅茶\",\"大杯\",\"60\",\"30\"", "\"紅茶\",\"大杯\",\"60\",\"135\""}});
  掃描("4710001");
  ASSERT_EQ(w->帳目筆數, 1);
  EXPECT_EQ(w->帳目表格.商品名稱[0], u"紅茶"_qs);
  EXPECT_EQ(w->帳目表格.成交價[0], Currency::fromDouble(135));
  EXPECT_EQ(ds::出售商品表[w->帳目表格.商品序號[0]].商品名稱, u"紅茶"_qs);
  // Picked from a list made before the change: the item picked, found again
  // by what names it, at its price now.
  掃描("SHARED");
  const QStringList 清單 = 清單內容();
  ASSERT_EQ(清單.size(), 3);
  const int 原味行 = 清單[1].contains(u"原味"_qs) ? 1 : 2;
  ASSERT_TRUE(清單[原味行].contains(u"原味"_qs));
  他程式改價({{"\"原味\",\"60\",\"40\"", "\"原味\",\"60\",\"140\""}});
  w->出售清單.ListIndex = 原味行;
  ASSERT_EQ(w->帳目筆數, 2);
  EXPECT_EQ(w->帳目表格.規格名稱[1], u"原味"_qs);
  EXPECT_EQ(w->帳目表格.成交價[1], Currency::fromDouble(140));
  EXPECT_EQ(ds::出售商品表[w->帳目表格.商品序號[1]].規格名稱, u"原味"_qs);
  // Unchanged since: no read, the same price.
  w->條碼編號.Text = QString();
  掃描("4710002");
  EXPECT_EQ(w->帳目表格.成交價[2], Currency::fromDouble(25));
  EXPECT_TRUE(env.boxes.empty());
}

TEST_F(條碼測試, SeveralMatchesAddNothingEvenWithAFullTable) {
  寫入商品({{"X", "甲", "一", ""}, {"X", "甲", "二", ""}, {"X", "甲", "三", ""}, {"Y", "乙", "單", ""}});
  重載();
  for (int i = 0; i < 98; ++i) w->增加商品列(3, false);
  ASSERT_EQ(w->帳目筆數, 98);
  掃描("X");
  EXPECT_EQ(w->帳目筆數, 98);
  EXPECT_EQ(w->帳目表格.商品名稱[98], "") << "slot 98 stays empty";
  // The header, then the matches from the last goods item to the first.
  const QStringList 清單 = 清單內容();
  ASSERT_EQ(清單.size(), 4);
  EXPECT_TRUE(清單[0].startsWith("分類"));
  EXPECT_TRUE(清單[1].contains("三"));
  EXPECT_TRUE(清單[3].contains("一"));
  // A click on a listed line adds that item.
  w->出售清單.ListIndex = 2;
  EXPECT_EQ(w->帳目筆數, 99);
  EXPECT_EQ(w->帳目表格.商品名稱[98], "二");
  EXPECT_TRUE(env.boxes.empty());
}

TEST_F(條碼測試, ScannerKeysQuotesPasteAndTheSameCodeTwice) {
  shoptest::typeText(w->條碼編號, "47\"10001");
  EXPECT_EQ(w->條碼編號.text(), "4710001") << "a double quote is dropped";
  shoptest::pasteCtrlV(w->條碼編號);
  EXPECT_EQ(w->條碼編號.text(), "4710001") << "Ctrl+V does nothing";
  shoptest::typeText(w->條碼編號, "\r");
  掃描("4710001");
  EXPECT_EQ(品名(), QStringList({"紅茶", "紅茶"}));
  EXPECT_EQ(w->帳目表格.購買量[0], 1);
  EXPECT_EQ(w->帳目表格.購買量[1], 1);
  EXPECT_TRUE(w->條碼編號.hasFocus()) << "the field keeps the focus for the next scan";
  EXPECT_FALSE(w->結算框.Visible) << "the Enter that ends a scan does not also check out";
}

// Back to the barcode mode from the lists or the pictures, by a click on
// the option's circle or on its caption: a scanner's code typed at once
// (into whatever has the focus) adds the row.
TEST_F(條碼測試, AfterChoosingTheBarcodeModeAgainAScanAddsTheRow) {
  int 列數 = 0;
  for (int 來自 : {1, 2}) {
    for (int 點 : {90, 500}) {  // the circle, the caption
      SCOPED_TRACE(QStringLiteral("from %1 at %2").arg(來自).arg(點).toStdString());
      shoptest::click(w->商品輸入方式(來自));
      ASSERT_FALSE(w->條碼編號.Visible);
      shoptest::click(w->商品輸入方式(0), 點, 165);
      ASSERT_TRUE(w->商品輸入方式(0).Value);
      QWidget* 焦點 = QApplication::focusWidget();
      ASSERT_NE(焦點, nullptr);
      EXPECT_EQ(焦點, w->條碼編號.widget());
      for (QChar c : QStringLiteral("4710002")) QTest::keyClick(焦點, c.toLatin1());
      QTest::keyClick(焦點, Qt::Key_Return);
      shoptest::settle();
      EXPECT_EQ(w->帳目筆數, ++列數);
    }
  }
}

TEST_F(條碼測試, RightArrowGoesToTheLastQuantityAndEnterOnAnEmptyTableDoesNothing) {
  shoptest::typeText(w->條碼編號, "\r");
  EXPECT_EQ(w->帳目筆數, 0);
  EXPECT_TRUE(env.boxes.empty());
  for (const char* c : {"4710001", "4710002", "ABC"}) 掃描(c);
  shoptest::pressKey(w->條碼編號, platform::vbKeyRight);
  EXPECT_TRUE(w->購買量(2).hasFocus());
}

TEST_F(條碼測試, TypingInTheFieldStopsTheLowStockHint) {
  w->提示閃爍.Enabled = true;
  w->切換文字.Enabled = true;
  shoptest::typeText(w->條碼編號, "4");
  EXPECT_FALSE(w->提示閃爍.Enabled);
  EXPECT_FALSE(w->切換文字.Enabled);
  EXPECT_EQ(w->操縱說明1.caption(), "請使用條碼槍 輸入商品條碼");
  EXPECT_EQ(w->操縱說明1.foreColor(), platform::Color(0x0000C0));
}

// ---- The values a new row starts with --------------------------------------------------------

TEST_F(出售測試, ANewRowCopiesTheGoodsItem) {
  寫入商品({
      {"T1", "文具", "原子筆", "藍", "120", "100", "90", "5", "3", "250", "", "70.5"},
      {"T2", "文具", "鉛筆", "", "20", "", "0", "1", "1", "30"},
      {"T3", "文具", "橡皮", "", "15", "", "", "1.5", "", ""},
  });
  開啟();
  for (const char* c : {"T1", "T2", "T3"}) 掃描(c);
  auto& t = w->帳目表格;
  ASSERT_EQ(w->帳目筆數, 3);
  // Row 0: the promotion price is the unit price; all seven prices copied.
  EXPECT_EQ(t.條碼編號[0], "T1");
  EXPECT_EQ(t.物品類別[0], "文具");
  EXPECT_EQ(t.規格名稱[0], "藍");
  EXPECT_EQ(t.成交價[0].text(), "90");
  EXPECT_EQ(t.出售成本[0].text(), "70.5");
  EXPECT_EQ(t.價格[0][sales_screen::會員價].text(), "100");
  EXPECT_EQ(t.價格[0][sales_screen::多件數].text(), "3");
  EXPECT_EQ(t.價格[0][sales_screen::多件價].text(), "250");
  EXPECT_EQ(t.價格[0][sales_screen::稅金].text(), "5");
  EXPECT_EQ(t.出售日期[0], platform::dateText(platform::today()));
  EXPECT_EQ(t.商品序號[0], 0);
  EXPECT_EQ(w->成交價(0).text(), "90");
  EXPECT_EQ(w->購買量(0).text(), "1");
  EXPECT_EQ(w->成交價(0).tag(), "0");
  // Row 1: a promotion price of 0 is none; a bundle of one and a tax of 1
  // are none either.
  EXPECT_EQ(t.成交價[1].text(), "20");
  EXPECT_EQ(t.價格[1][sales_screen::多件數].text(), "0");
  EXPECT_EQ(t.價格[1][sales_screen::稅金].text(), "0");
  EXPECT_EQ(t.商品序號[1], 1);
  // Row 2: a tax of 1.5 is a tax.
  EXPECT_EQ(t.價格[2][sales_screen::稅金].text(), "1.5");
  EXPECT_TRUE(w->含稅選擇.Visible);
}

TEST_F(出售測試, TheTaxSwitchAppearsOnlyForATaxedItem) {
  寫入商品({{"N", "甲", "不稅", "", "10", "", "", "1"}, {"Y", "甲", "有稅", "", "10", "", "", "2"}});
  開啟();
  掃描("N");
  EXPECT_FALSE(w->含稅選擇.Visible);
  掃描("Y");
  EXPECT_TRUE(w->含稅選擇.Visible);
}

// ---- Input modes ----------------------------------------------------------------------------------

TEST_F(出售測試, ModesSwitchAndOnlyAChangedModeIsStored) {
  寫入商品({{"1", "甲", "一", ""}});
  寫入設定({{2, "0"}});
  開啟();
  EXPECT_TRUE(w->條碼編號.Visible);
  EXPECT_TRUE(w->標籤(4).Visible);
  EXPECT_TRUE(w->商品輸入方式(0).FontBold);

  // Choosing the mode already stored writes nothing.
  ASSERT_TRUE(platform::deleteFile(ds::設定資料檔));
  w->商品輸入方式_Click(0);
  EXPECT_FALSE(platform::fileExists(ds::設定資料檔));

  shoptest::click(w->商品輸入方式(1));
  EXPECT_TRUE(w->分類清單.Visible);
  EXPECT_FALSE(w->條碼編號.Visible);
  EXPECT_FALSE(w->標籤(4).Visible) << "the field's caption goes with it";
  EXPECT_TRUE(w->商品輸入方式(1).FontBold);
  EXPECT_FALSE(w->商品輸入方式(0).FontBold);
  ASSERT_TRUE(platform::fileExists(ds::設定資料檔));
  EXPECT_EQ(ds::設定值[2], "1");
}

TEST_F(出售測試, TheReloadRestoresTheStoredMode) {
  寫入商品({{"1", "甲", "一", ""}, {"2", "甲", "二", ""}});
  寫入設定({{2, "1"}});
  開啟();
  ASSERT_TRUE(w->商品輸入方式(1).Value);
  EXPECT_TRUE(w->分類清單.Visible);
  EXPECT_EQ(w->分類清單.ListCount, 1);
  EXPECT_FALSE(w->條碼編號.Visible);
  ds::設定值[2] = "0";
  重載();
  EXPECT_TRUE(w->商品輸入方式(0).Value);
  EXPECT_TRUE(w->條碼編號.Visible);
  EXPECT_FALSE(w->分類清單.Visible);
  EXPECT_TRUE(w->條碼編號.hasFocus());
}

// ---- Pick lists and the goods list ---------------------------------------------------------------

class 清單測試 : public 出售測試 {
 protected:
  void SetUp() override {
    出售測試::SetUp();
    寫入設定({{2, "1"}});
  }
  void 選類別(const QString& 類別) {
    w->分類清單.ListIndex = w->分類清單.findExact(類別);
    w->分類清單_MouseUp();
  }
  void 選名稱(const QString& 名稱) {
    w->商品清單.ListIndex = w->商品清單.findExact(名稱);
    w->商品清單_MouseUp();
  }
  void 選規格(const QString& 規格) {
    w->規格清單.ListIndex = w->規格清單.findExact(規格);
    w->規格清單_MouseUp();
  }
  QStringList 項目(platform::ListBox& l) {
    QStringList s;
    for (int i = 0; i < l.ListCount; ++i) s << l.List(i);
    return s;
  }
};

TEST_F(清單測試, ASingleGoodsItemIsAddedAtOnceAndAgainFromItsName) {
  寫入商品({{"1", "單品", "茶壺", "白", "300"}, {"2", "多品", "杯", "大"}, {"3", "多品", "碗", "小"}});
  開啟();
  選類別("單品");
  EXPECT_EQ(品名(), QStringList({"茶壺"}));
  EXPECT_TRUE(w->商品清單框.Visible);
  選名稱("茶壺");
  EXPECT_EQ(品名(), QStringList({"茶壺", "茶壺"}));
  選類別("多品");
  EXPECT_EQ(w->帳目筆數, 2) << "two goods lines: nothing picked";
  EXPECT_EQ(項目(w->商品清單), QStringList({"杯", "碗"}));
}

TEST_F(清單測試, NamesAndVariantsOnceInGoodsOrderAndKindThreeListsEveryMatch) {
  寫入商品({
      {"A1", "衣", "襯衫", "M"},
      {"A2", "衣", "外套", "L"},
      {"A3", "衣", "襯衫", "L"},
      {"A4", "衣", "襯衫", "M"},
      {"A5", "褲", "短褲", "M"},
  });
  開啟();
  選類別("衣");
  EXPECT_EQ(項目(w->商品清單), QStringList({"襯衫", "外套"}));
  EXPECT_EQ(w->出售清單.ListCount, 5) << "header and the category's four goods";
  選名稱("襯衫");
  EXPECT_EQ(項目(w->規格清單), QStringList({"M", "L"}));
  EXPECT_TRUE(w->規格清單框.Visible);
  EXPECT_EQ(w->出售清單框.left(), w->規格清單框.left() + w->規格清單框.width() + 120);
  選規格("M");
  const QStringList 清單 = 清單內容();
  ASSERT_EQ(清單.size(), 3) << "both goods with the same category, name and variant";
  EXPECT_TRUE(清單[1].startsWith("衣  ")) << 清單[1].toStdString();
  // The last matching goods item comes first.
  w->出售清單.ListIndex = 1;
  EXPECT_EQ(w->帳目表格.條碼編號[0], "A4");
  EXPECT_EQ(w->帳目筆數, 1);
}

TEST_F(清單測試, GoodsListLinesAreAlignedByCodePageBytes) {
  寫入商品({
      {"G1", "茶", "烏龍", "半斤", "450", "400", "", "", "3", "1200"},
      {"G2", "茶", "紅茶Tea", "", "80", "", "75", "5", "", "100"},
  });
  開啟();
  選類別("茶");
  const QStringList 清單 = 清單內容();
  ASSERT_EQ(清單.size(), 3);
  // Column widths in bytes (a Chinese character counts 2): 分類 4, 名稱 7
  // (紅茶Tea), 規格 4, 定價 4, 會員價 6, 優惠價 6, 稅金 4, 多件價 13
  // (購買3件1200元); each cell is padded with blanks to its width + 2.
  auto 空 = [](int n) { return QString(n, u' '); };
  EXPECT_EQ(清單[0], "分類" + 空(2) + "名稱" + 空(5) + "規格" + 空(2) + "定價" + 空(2) + "會員價" + 空(2) +
                      "優惠價" + 空(2) + "稅金" + 空(2) + "多件價" + 空(9));
  EXPECT_EQ(清單[1], "茶" + 空(4) + "紅茶Tea" + 空(2) + 空(6) + "80" + 空(4) + 空(8) + "75" + 空(6) + "5" +
                      空(5) + 空(15));
  EXPECT_EQ(清單[2], "茶" + 空(4) + "烏龍" + 空(5) + "半斤" + 空(2) + "450" + 空(3) + "400" + 空(5) + 空(8) +
                      空(6) + "購買3件1200元" + 空(2));
}

TEST_F(清單測試, ALineReadAfterTheGoodsChangedAddsTheItemItShows) {
  寫入商品({{"K1", "茶", "綠茶", "", "30"}, {"K2", "茶", "紅茶", "", "35"}});
  開啟();
  選類別("茶");
  // The goods table is read again (the goods window re-ordered it) while
  // the list still shows the old lines.
  寫入商品({{"K0", "茶", "奶茶", "", "40"}, {"K2", "茶", "紅茶", "", "35"}, {"K1", "茶", "綠茶", "", "30"}});
  ds::讀取出售設定();
  w->出售清單.ListIndex = 2;  // 綠茶, slot 0 when listed
  EXPECT_EQ(品名(), QStringList({"綠茶"}));
  EXPECT_EQ(w->帳目表格.商品序號[0], 2);
  // A line whose goods item is gone adds nothing.
  寫入商品({{"K2", "茶", "紅茶", "", "35"}});
  ds::讀取出售設定();
  w->出售清單.ListIndex = 1;  // 紅茶 at 35 is still there
  w->出售清單.ListIndex = 2;  // 綠茶 is gone
  EXPECT_EQ(品名(), QStringList({"綠茶", "紅茶"}));
  EXPECT_FALSE(w->出售清單框.Visible);
}

TEST_F(清單測試, EmptyNamesHeaderPickAndEnterWithoutRows) {
  寫入商品({{"E1", "無名", "", ""}, {"E2", "無名", "", "x"}});
  開啟();
  選類別("無名");
  EXPECT_EQ(w->商品清單.ListCount, 0);
  EXPECT_FALSE(w->商品清單框.Visible) << "no name box for a category without names";
  EXPECT_EQ(w->出售清單.ListCount, 3);
  w->產品圖形.Visible = true;
  w->出售清單.ListIndex = 0;
  EXPECT_FALSE(w->產品圖形.Visible) << "the header only clears the goods picture";
  EXPECT_EQ(w->帳目筆數, 0);
  shoptest::typeText(w->分類清單, "\r");
  EXPECT_EQ(w->帳目筆數, 0);
  EXPECT_TRUE(env.boxes.empty());
}

TEST_F(清單測試, APickShowsTheGoodsPictureWhenItsFileIsThere) {
  寫入圖片("pot.png");
  寫入商品({{"P1", "器", "壺", "", "10", "", "", "", "", "", "pot.png"},
            {"P2", "器", "杯", "", "10", "", "", "", "", "", "missing.png"}});
  開啟();
  選類別("器");
  w->出售清單.ListIndex = 2;  // 壺, the first goods item, is listed last
  EXPECT_TRUE(w->產品圖形.Visible);
  EXPECT_EQ(w->產品圖形.picture().widthPixels(), 40);
  w->出售清單.ListIndex = 1;
  EXPECT_FALSE(w->產品圖形.Visible);
  EXPECT_EQ(w->帳目筆數, 2) << "a missing picture does not stop the row";
}

}  // namespace
