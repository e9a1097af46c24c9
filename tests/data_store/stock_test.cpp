// Stock lots: loading with and without the sold-out option, the layout mark,
// writing, leaving one lot out, repair and capacity of 庫存商品.bat.
#include "data_store/goods_stock.h"
#include "fixture.h"

namespace data_store::testing {
namespace {

// A stock line; `mark` is written bare as the 16th field.
QString 庫存行(const QString& name, const QString& qty, const QString& mark = u"42"_qs,
               const QString& code14 = QString()) {
  return shoptest::庫存行({u"S-"_qs + name, u"飲料"_qs, name, u"瓶"_qs, u"2024年1月2日"_qs, u"10"_qs, qty, u"2"_qs,
                          u"2024年1月1日"_qs, u"30天"_qs, u"1"_qs, u"甲商"_qs, QString(), code14, u"備"_qs, mark});
}

using 庫存資料測試 = 資料夾測試;

struct 售完案例 {
  bool 旗標;
  QStringList 載入;  // names loaded
};

TEST_F(庫存資料測試, SoldOutOptionDecidesWhatIsLoadedAndSaved) {
  const QString file = 庫存行(u"甲"_qs, u"0"_qs) + 庫存行(u"乙"_qs, u"3"_qs) + 庫存行(u"丙"_qs, u"-2"_qs) +
                       庫存行(u"丁"_qs, QString()) + 庫存行(u"戊"_qs, u"0.5"_qs);
  for (const 售完案例& c : {售完案例{true, {u"乙"_qs, u"戊"_qs}},
                            售完案例{false, {u"甲"_qs, u"乙"_qs, u"丙"_qs, u"丁"_qs, u"戊"_qs}}}) {
    SCOPED_TRACE(c.旗標);
    重設共用資料();
    售完設定旗標 = c.旗標;
    寫入(庫存商品檔, file);
    ASSERT_TRUE(讀取庫存資料());
    QStringList loaded;
    for (int i = 0; i < 庫存商品筆數; ++i) loaded << 庫存商品表[i].商品名稱;
    EXPECT_EQ(loaded, c.載入);
    // The saved file holds exactly what was loaded, in the writer's form.
    ASSERT_TRUE(儲存庫存資料());
    QString expected;
    for (const QString& n : c.載入) {
      const int from = file.indexOf(u"\"S-"_qs + n);
      expected += file.mid(from, file.indexOf(u"\r\n"_qs, from) + 2 - from);
    }
    檔案應為(庫存商品檔, expected);
  }
}

TEST_F(庫存資料測試, SavingDropsLotsThatRanOutWhileTheOptionIsOnButDeletingKeepsThem) {
  寫入(庫存商品檔, 庫存行(u"甲"_qs, u"1"_qs) + 庫存行(u"乙"_qs, u"3"_qs) + 庫存行(u"丙"_qs, u"2"_qs));
  售完設定旗標 = true;
  ASSERT_TRUE(讀取庫存資料());
  庫存商品表[0].庫存數量 = u"0"_qs;  // sold out since the load
  ASSERT_TRUE(儲存庫存資料());
  檔案應為(庫存商品檔, 庫存行(u"乙"_qs, u"3"_qs) + 庫存行(u"丙"_qs, u"2"_qs));

  選定序號 = 1;
  ASSERT_TRUE(刪除庫存資料());  // leaves out slot 1 only, sold out or not
  檔案應為(庫存商品檔, 庫存行(u"甲"_qs, u"0"_qs) + 庫存行(u"丙"_qs, u"2"_qs));
  EXPECT_EQ(庫存商品筆數, 3);

  for (int outside : {-1, 3, 40000}) {
    選定序號 = outside;
    ASSERT_TRUE(刪除庫存資料());
    檔案應為(庫存商品檔, 庫存行(u"甲"_qs, u"0"_qs) + 庫存行(u"乙"_qs, u"3"_qs) + 庫存行(u"丙"_qs, u"2"_qs));
  }
}

// Reading again replaces the tables' texts: texts kept from the last read
// (by a window's rows, say) stay as they were, the pick table follows the
// lots, and reads one after another leave no text of an older one behind.
TEST_F(庫存資料測試, ReadingAgainLeavesTextsKeptFromTheLastReadAlone) {
  const QString 甲乙 = 庫存行(u"甲"_qs, u"5"_qs) + 庫存行(u"乙"_qs, u"6"_qs);
  const QString 丙 = 庫存行(u"丙"_qs, u"7"_qs);
  auto 內容 = [] {
    QStringList out;
    for (int i = 0; i < 庫存商品筆數; ++i) {
      const 庫存批& r = std::as_const(庫存商品表)[i];
      const 品名& p = std::as_const(庫存品名表)[i];
      out << r.條碼編號 << r.商品名稱 << r.庫存數量 << r.進貨廠商 << p.物品類別 << p.商品名稱 << p.規格名稱;
    }
    return out;
  };
  const QStringList 甲乙內容{u"S-甲"_qs, u"甲"_qs, u"5"_qs, u"甲商"_qs, u"飲料"_qs, u"甲"_qs, u"瓶"_qs,
                             u"S-乙"_qs, u"乙"_qs, u"6"_qs, u"甲商"_qs, u"飲料"_qs, u"乙"_qs, u"瓶"_qs};
  寫入(庫存商品檔, 甲乙);
  ASSERT_TRUE(讀取庫存資料());
  const QStringList 留 = 內容();  // shares of the texts read
  EXPECT_EQ(留, 甲乙內容);
  庫存商品表[1].商品名稱 = u"改名"_qs;  // a text of its own among the file's
  for (int k = 0; k < 3; ++k) {
    寫入(庫存商品檔, k == 1 ? 甲乙 : 丙);
    ASSERT_TRUE(讀取庫存資料());
    EXPECT_EQ(內容(), k == 1 ? 甲乙內容
                             : (QStringList{u"S-丙"_qs, u"丙"_qs, u"7"_qs, u"甲商"_qs, u"飲料"_qs, u"丙"_qs, u"瓶"_qs}));
    EXPECT_EQ(留, 甲乙內容);
  }
}

TEST_F(庫存資料測試, LayoutMarkBelow34RaisesTheOldLayoutFlag) {
  struct 案例 {
    QString 檔案;
    bool 舊版;
  } cases[] = {
      {庫存行(u"甲"_qs, u"5"_qs, u"34"_qs, u"3BA"_qs), false},
      {庫存行(u"甲"_qs, u"5"_qs, u"42"_qs), false},
      // marks near the writers' own: only "42" itself is passed over untested
      {庫存行(u"甲"_qs, u"5"_qs, u"24"_qs), true},
      {庫存行(u"甲"_qs, u"5"_qs, u"4"_qs), true},
      {庫存行(u"甲"_qs, u"5"_qs, u"420"_qs), false},
      // a sold-out lot that is not loaded still marks the file as old
      {庫存行(u"甲"_qs, u"5"_qs) + 庫存行(u"乙"_qs, u"0"_qs, u"33"_qs, u"7BA"_qs), true},
  };
  for (const 案例& c : cases) {
    重設共用資料();
    售完設定旗標 = true;
    寫入(庫存商品檔, c.檔案);
    ASSERT_TRUE(讀取庫存資料());
    EXPECT_EQ(舊版庫存旗標, c.舊版) << c.檔案.toStdString();
    EXPECT_TRUE(訊息記錄.empty());
  }
  // The item code of #14 is kept for the data upgrade but never written.
  寫入(庫存商品檔, 庫存行(u"甲"_qs, u"5"_qs, u"33"_qs, u"7BA"_qs));
  ASSERT_TRUE(讀取庫存資料());
  EXPECT_EQ(庫存商品表[0].商品代號, u"7BA"_qs);
  ASSERT_TRUE(儲存庫存資料());
  檔案應為(庫存商品檔, 庫存行(u"甲"_qs, u"5"_qs));
}

TEST_F(庫存資料測試, MarkThatIsNotANumberIsContentNotDamage) {
  for (const QString& odd : {QString(), u"x"_qs, u"\"\""_qs}) {
    重設共用資料();
    寫入(庫存商品檔, 庫存行(u"甲"_qs, u"5"_qs, odd) + 庫存行(u"乙"_qs, u"6"_qs));
    ASSERT_TRUE(讀取庫存資料()) << odd.toStdString();
    EXPECT_EQ(庫存商品筆數, 2);
    EXPECT_FALSE(舊版庫存旗標);  // no number, so not the older layout
    EXPECT_TRUE(訊息記錄.empty());
    EXPECT_EQ(結束次數, 0);
    ASSERT_TRUE(儲存庫存資料());
    檔案應為(庫存商品檔, 庫存行(u"甲"_qs, u"5"_qs) + 庫存行(u"乙"_qs, u"6"_qs));
  }
}

TEST_F(庫存資料測試, RepairKeepsOldLayoutMarksAsTheyStood) {
  寫入(庫存商品檔, 庫存行(u"甲"_qs, u"5"_qs, u"033"_qs, u"1BA"_qs) + 庫存行(u"乙"_qs, u"6"_qs, u"x"_qs) +
                       庫存行(u"丙"_qs, u"7"_qs, u"34"_qs) + u"\"cut\",\"short\"\r\n"_qs +
                       庫存行(u"丁"_qs, u"8"_qs, u"-1"_qs));
  EXPECT_THROW(讀取庫存資料(), platform::ProgramEnd);
  EXPECT_EQ(標題(), (QStringList{u"自動修復提示"_qs, u"完成修復提示"_qs, u"完成修復提示"_qs}));
  EXPECT_EQ(訊息記錄[0].文字, u"讀取 庫存記錄檔案時 發現錯誤，程式將自動修復錯誤"_qs);
  EXPECT_TRUE(訊息記錄[1].文字.contains(u"保留 4 筆記錄，刪除 1 筆"_qs));  // "cut", "short"
  EXPECT_EQ(訊息記錄[2].文字, u"完成 : 庫存記錄 檔案修復，程式將自動關閉，請重新執行"_qs);
  // Lots of the older layout keep mark and item code, so the data upgrade
  // still runs after the restart; the others get 42.
  檔案應為(庫存商品檔, 庫存行(u"甲"_qs, u"5"_qs, u"033"_qs, u"1BA"_qs) + 庫存行(u"乙"_qs, u"6"_qs) +
                           庫存行(u"丙"_qs, u"7"_qs) + 庫存行(u"丁"_qs, u"8"_qs, u"-1"_qs));
}

TEST_F(庫存資料測試, CapacityOfTenThousandLots) {
  QString text;
  for (int i = 0; i < 商品容量; ++i) text += 庫存行(QString::number(i), u"1"_qs);
  寫入(庫存商品檔, text);
  ASSERT_TRUE(讀取庫存資料());
  EXPECT_EQ(庫存商品筆數, 商品容量);
  EXPECT_TRUE(訊息記錄.empty());

  寫入(庫存商品檔, text + 庫存行(u"多"_qs, u"1"_qs));
  const QByteArray original = 位元組(庫存商品檔);
  ASSERT_TRUE(讀取庫存資料());
  EXPECT_EQ(庫存商品筆數, 商品容量);
  EXPECT_EQ(訊息記錄.size(), 1u);
  ASSERT_TRUE(儲存庫存資料());
  EXPECT_EQ(位元組(庫存商品檔), original);
  // A new lot beyond the capacity is refused.
  庫存商品表[庫存商品筆數] = 庫存商品表[0];
  ++庫存商品筆數;
  EXPECT_FALSE(儲存庫存資料());
  EXPECT_EQ(位元組(庫存商品檔), original);
}

TEST_F(庫存資料測試, KeysFindTheFirstLotOfAProduct) {
  寫入(庫存商品檔, 庫存行(u"甲"_qs, u"1"_qs) + 庫存行(u"乙"_qs, u"1"_qs) + 庫存行(u"乙"_qs, u"2"_qs));
  ASSERT_TRUE(讀取庫存資料());
  EXPECT_EQ(庫存鍵(庫存商品表[1]), u"飲料乙瓶"_qs);
  EXPECT_EQ(找庫存批(u"飲料乙瓶"_qs), 1);
  EXPECT_EQ(找庫存批(u"飲料乙瓶"_qs, 2), 2);
  EXPECT_EQ(找庫存批(u"飲料乙"_qs), -1);
  EXPECT_EQ(找庫存批(u"飲料乙瓶x"_qs), -1);
}

}  // namespace
TEST_F(庫存資料測試, 一次找出每個產品的批) {
  // Lots of 甲 in slots 0 and 2, and in slot 3 the same 庫存鍵 split
  // differently across the three texts (the key is their join, as 找庫存批
  // finds it); a key without lots finds none.
  寫入(庫存商品檔, 庫存行(u"甲"_qs, u"1"_qs) + 庫存行(u"乙"_qs, u"3"_qs) + 庫存行(u"甲"_qs, u"2"_qs) +
                       u"\"S\",\"飲\",\"料甲\",\"瓶\",\"\",\"\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",42\r\n"_qs);
  ASSERT_TRUE(讀取庫存資料());
  const std::vector<std::vector<int>> 批 = 找庫存批們({u"飲料甲瓶"_qs, u"飲料丙瓶"_qs, u"飲料乙瓶"_qs});
  EXPECT_EQ(批, (std::vector<std::vector<int>>{{0, 2, 3}, {}, {1}}));
  EXPECT_EQ(找庫存批(u"飲料甲瓶"_qs, 1), 2);
}

// A lot whose name ends in a kept byte (a lead byte that read as no
// character) and whose variant begins with a byte that makes a character
// with it: its key is what their bytes read as put together, the text a
// goods link to it is written as and read back as, and it names the lot.
TEST_F(庫存資料測試, AKeyOfTextsPutTogetherIsMadeOfTheirBytes) {
  QByteArray 記錄 = "\"S1\",\"飲料\",\"茶\xA4\",\"@瓶\"";
  for (int k = 4; k < 15; ++k) 記錄 += ",\"\"";
  寫入位元組(庫存商品檔, 記錄 + ",42\r\n");
  ASSERT_TRUE(讀取庫存資料());
  ASSERT_EQ(庫存商品筆數, 1);
  const 庫存批& 批 = std::as_const(庫存商品表)[0];
  ASSERT_TRUE(platform::cp950::isKeptByte(批.商品名稱.back().unicode()));
  const QString 鍵 = 庫存鍵(批);
  EXPECT_EQ(platform::cp950::decode(platform::cp950::encode(鍵)), 鍵) << "written and read back as it is";
  EXPECT_EQ(找庫存批(鍵), 0);
  EXPECT_TRUE(庫存鍵是(批, 鍵));
  EXPECT_EQ(找庫存批們({鍵}), (std::vector<std::vector<int>>{{0}}));
}

}  // namespace data_store::testing
