// Goods for sale: loading, saving, repair and capacity of 出售設定.bat.
#include <optional>

#include "data_store/goods_stock.h"
#include "fixture.h"
#include "support/read_faults.h"

namespace data_store::testing {
namespace {

// A goods line as the catalogue writes it; `links` fills #16 onwards and the
// rest of the 15 links are empty.
QString 商品行(const QString& code, const QString& name, const QStringList& links,
               const QString& deadline = QString()) {
  return shoptest::商品行({code, u"飲料"_qs, name, u"瓶"_qs, u"12.5"_qs, u"20"_qs, u"18"_qs, u"15"_qs, u"1"_qs,
                          u"3"_qs, u"50"_qs, u"7"_qs, deadline, u"冷藏"_qs, u"a.jpg"_qs, links});
}

using 出售設定測試 = 資料夾測試;

TEST_F(出售設定測試, LoadsLinkedItemsAndDropsUnlinkedOnes) {
  寫入(出售設定檔,
       商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}, u"2024年5月1日"_qs) +
           商品行(u"A2"_qs, u"無料"_qs, {u"0"_qs, QString(), u"0"_qs}) +  // no link: not loaded
           // #5 bare (the catalogue's first save), a link stored as "0" before a real one
           u"\"A3\",\"飲料\",\"紅茶\",\"瓶\",9.5,\"20\",\"18\",\"15\",\"1\",\"3\",\"50\",0,\"\","
           u"\"\",\"\",\"0\",\"飲料紅茶瓶\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"_qs);
  ASSERT_TRUE(讀取出售設定());
  ASSERT_EQ(出售商品筆數, 2);
  EXPECT_EQ(出售商品表[0].商品名稱, u"綠茶"_qs);
  EXPECT_EQ(出售商品表[0].出售期限, u"2024年5月1日"_qs);
  EXPECT_EQ(出售商品表[0].材料鍵[0], u"飲料綠茶瓶"_qs);
  // The unlinked A2 was overwritten by A3 in slot 1.
  EXPECT_EQ(出售商品表[1].條碼編號, u"A3"_qs);
  EXPECT_EQ(出售商品表[1].出售成本, u"9.5"_qs);
  EXPECT_EQ(出售商品表[1].賣出數量, u"0"_qs);
  EXPECT_EQ(出售商品表[1].材料鍵[0], QString());
  EXPECT_EQ(出售商品表[1].材料鍵[1], u"飲料紅茶瓶"_qs);
  EXPECT_EQ(出售品名表[1].商品名稱, u"紅茶"_qs);
  EXPECT_TRUE(訊息記錄.empty());
}

// A link written bare with a double quote in it is a link: it loads, and a
// save writes it back as it stood, so the item keeps it (with the quote
// dropped it would read as "0", no link, and the item would be gone).
TEST_F(出售設定測試, ABareLinkWithAQuoteSurvivesASave) {
  QString line = 商品行(u"B1"_qs, u"奇"_qs, {u"@"_qs});
  line.replace(u"\"@\""_qs, u"0\""_qs);  // #16 written bare as 0"
  寫入(出售設定檔, line);
  ASSERT_TRUE(讀取出售設定());
  ASSERT_EQ(出售商品筆數, 1);
  EXPECT_EQ(出售商品表[0].材料鍵[0], u"0\""_qs);
  const QByteArray before = 位元組(出售設定檔);
  ASSERT_TRUE(儲存出售設定());
  EXPECT_EQ(位元組(出售設定檔), before);
  ASSERT_TRUE(讀取出售設定());
  EXPECT_EQ(出售商品筆數, 1);
}

// The stock links of an item, read from the file: one changed, the others
// stay, whatever their place and length; and the item's row pays for its
// links about one text, not fifteen.
TEST_F(出售設定測試, ALinkChangedLeavesTheOthers) {
  const QStringList 原 = {u"飲料綠茶瓶"_qs, QString(), u"飲料紅茶瓶"_qs, u"x"_qs};
  struct 例 {
    size_t k;
    QString 新;
  };
  const 例 cases[] = {{0, u"甲"_qs}, {1, u"乙乙乙乙乙乙乙乙"_qs}, {2, QString()}, {3, u"yy"_qs}, {14, u"末"_qs}};
  for (const 例& c : cases) {
    SCOPED_TRACE(c.k);
    寫入(出售設定檔, 商品行(u"A1"_qs, u"綠茶"_qs, 原));
    ASSERT_TRUE(讀取出售設定());
    出售商品表[0].材料鍵.設(c.k, c.新);
    QStringList 應 = 原;
    while (應.size() < 15) 應 << QString();
    應[qsizetype(c.k)] = c.新;
    QStringList 有;
    for (const QString& k : std::as_const(出售商品表)[0].材料鍵) 有 << k;
    EXPECT_EQ(有, 應);
    for (size_t k = 0; k < 15; ++k) EXPECT_EQ(std::as_const(出售商品表)[0].材料鍵.空(k), 應[qsizetype(k)].isEmpty());
    ASSERT_TRUE(儲存出售設定());
    檔案應為(出售設定檔, 商品行(u"A1"_qs, u"綠茶"_qs, 應));
  }
  EXPECT_LE(sizeof(出售商品), 16 * sizeof(QString) + 15 * sizeof(quint32) + 8);
}

TEST_F(出售設定測試, EmptyFileLoadsNothing) {
  寫入(出售設定檔, QString());
  出售商品筆數 = 5;
  EXPECT_TRUE(讀取出售設定());
  EXPECT_EQ(出售商品筆數, 0);
}

TEST_F(出售設定測試, SaveWritesQuotedFieldsKeepsDeadlineAndSkipsDeletedSlots) {
  寫入(出售設定檔,
       商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}, u"2024年5月1日"_qs) +
           商品行(u"A2"_qs, u"無料"_qs, {}) +
           u"\"A3\",\"飲料\",\"紅茶\",\"瓶\",9.5,\"20\",\"18\",\"15\",\"1\",\"3\",\"50\",0,\"\","
           u"\"\",\"\",\"0\",\"飲料紅茶瓶\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"_qs +
           商品行(u"A4"_qs, u"奶茶"_qs, {u"飲料奶茶瓶"_qs}));
  ASSERT_TRUE(讀取出售設定());
  ASSERT_EQ(出售商品筆數, 3);
  出售商品表[0].賣出數量 = u"8"_qs;
  出售商品表[0].備註 = u"說\"明"_qs;  // a double quote never reaches the file
  // Emptying the four identity texts deletes an item.
  出售商品表[2].條碼編號.clear();
  出售商品表[2].物品類別.clear();
  出售商品表[2].商品名稱.clear();
  出售商品表[2].規格名稱.clear();
  ASSERT_TRUE(儲存出售設定());
  QString empty15;
  for (int k = 1; k < 15; ++k) empty15 += u",\"\""_qs;
  檔案應為(出售設定檔,
           u"\"A1\",\"飲料\",\"綠茶\",\"瓶\",\"12.5\",\"20\",\"18\",\"15\",\"1\",\"3\",\"50\",\"8\","
           u"\"2024年5月1日\",\"說明\",\"a.jpg\",\"飲料綠茶瓶\""_qs + empty15 + u"\r\n"_qs +
               u"\"A3\",\"飲料\",\"紅茶\",\"瓶\",\"9.5\",\"20\",\"18\",\"15\",\"1\",\"3\",\"50\",\"0\","
               u"\"\",\"\",\"\",\"\",\"飲料紅茶瓶\""_qs + empty15.mid(3) + u"\r\n"_qs);
  EXPECT_EQ(出售商品筆數, 3);  // the table and the count are not changed
}

TEST_F(出售設定測試, DamagedFileIsRepairedFromItsCompleteLines) {
  QString good = 商品行(u"A1"_qs, u"綠 茶"_qs, {u"飲料綠 茶瓶"_qs});
  QString cut = 商品行(u"A2"_qs, u"紅茶"_qs, {u"飲料紅茶瓶"_qs});
  cut = cut.left(cut.lastIndexOf(u"\r\n"_qs));
  // The last 20 fields lost, its stock link among them (a record that lacks
  // only empty links at its end is whole).
  for (int i = 0; i < 20; ++i) cut = cut.left(cut.lastIndexOf(u','));
  寫入(出售設定檔, good + cut);
  const QByteArray damaged = 位元組(出售設定檔);

  EXPECT_THROW(讀取出售設定(), platform::ProgramEnd);
  ASSERT_EQ(訊息記錄.size(), 3u);
  EXPECT_EQ(訊息記錄[0].文字, u"讀取 出售記錄檔案時 發現錯誤，程式將自動修復錯誤"_qs);
  EXPECT_EQ(訊息記錄[0].標題, u"自動修復提示"_qs);
  EXPECT_EQ(訊息記錄[0].旗標, platform::vbExclamation);
  EXPECT_TRUE(訊息記錄[1].文字.contains(u"保留 1 筆記錄，刪除 1 筆"_qs));  // the cut line
  EXPECT_EQ(訊息記錄[2].文字, u"完成 : 出售記錄 檔案修復，程式將自動關閉，請重新執行"_qs);
  EXPECT_EQ(訊息記錄[2].標題, u"完成修復提示"_qs);
  EXPECT_EQ(訊息記錄[2].旗標, platform::vbInformation);
  EXPECT_EQ(結束次數, 1);
  檔案應為(出售設定檔, good);  // blanks inside texts survive the repair
  EXPECT_EQ(位元組(u"\\出售資料\\出售設定_修復前備份.bat"_qs), damaged);
}

TEST_F(出售設定測試, UnrepairableFileIsLeftAsItIsAndNotOverwrittenFromAPart) {
  // The first record reads (a comma inside a quoted text) but splits into 31
  // parts for the repair; the second is cut short. No line can be kept:
  // the user is told so, with the file's name.
  寫入(出售設定檔, 商品行(u"A1"_qs, u"綠茶,大"_qs, {u"飲料綠茶瓶"_qs}) +
                       u"\"only\",\"three\",\"fields\"\r\n"_qs);
  const QByteArray damaged = 位元組(出售設定檔);
  EXPECT_FALSE(讀取出售設定());
  EXPECT_EQ(結束次數, 0);
  EXPECT_EQ(標題(), (QStringList{u"自動修復提示"_qs, u"自動修復提示"_qs}));
  EXPECT_TRUE(訊息記錄[1].文字.contains(u"出售設定.bat"_qs));
  EXPECT_EQ(出售商品筆數, 1);  // what was read before the damage
  EXPECT_EQ(位元組(出售設定檔), damaged);
  EXPECT_FALSE(platform::fileExists(u"\\出售資料\\出售設定_修復前備份.bat"_qs));

  // Saving the partial table would lose the rest of the file: refused.
  EXPECT_FALSE(儲存出售設定());
  EXPECT_EQ(訊息記錄.back().標題, u"錯誤提示"_qs);
  EXPECT_EQ(位元組(出售設定檔), damaged);
}

TEST_F(出售設定測試, ItemsBeyondTheCapacityStayInTheFile) {
  QString text;
  for (int i = 0; i < 商品容量; ++i)
    text += 商品行(u"C"_qs + QString::number(i), u"品"_qs, {u"k"_qs});
  const QString beyond = u"\"X1\",\"不在表中\"\r\n"_qs +  // kept verbatim, whatever it holds
                         商品行(u"X2"_qs, u"品"_qs, {u"k"_qs});
  寫入(出售設定檔, text + beyond);
  const QByteArray original = 位元組(出售設定檔);

  ASSERT_TRUE(讀取出售設定());
  EXPECT_EQ(出售商品筆數, 商品容量);
  EXPECT_EQ(出售品名表[9999].商品名稱, u"品"_qs);
  ASSERT_EQ(訊息記錄.size(), 1u);  // told once
  EXPECT_EQ(結束次數, 0);
  ASSERT_TRUE(讀取出售設定());
  EXPECT_EQ(訊息記錄.size(), 1u);

  ASSERT_TRUE(儲存出售設定());
  EXPECT_EQ(位元組(出售設定檔), original);  // the further records are written back

  // A new item beyond the capacity is refused before anything changes.
  出售商品表[出售商品筆數] = 出售商品表[0];
  ++出售商品筆數;
  EXPECT_FALSE(儲存出售設定());
  EXPECT_EQ(訊息記錄.back().標題, u"錯誤提示"_qs);
  EXPECT_EQ(位元組(出售設定檔), original);
}

TEST_F(出售設定測試, FailedWriteLeavesTheFileAndSaysSo) {
  寫入(出售設定檔, 商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}));
  ASSERT_TRUE(讀取出售設定());
  const QByteArray before = 位元組(出售設定檔);
  設為唯讀(出售設定檔);
  出售商品表[0].賣出數量 = u"9"_qs;
  EXPECT_FALSE(儲存出售設定());
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
  EXPECT_EQ(訊息記錄[0].旗標, platform::vbCritical);
  EXPECT_EQ(位元組(出售設定檔), before);
}

}  // namespace
}  // namespace data_store::testing

namespace data_store::testing {
namespace {

// A window's save of the goods or stock table over a file another program
// wrote since it was read: what the user changed (a record edited, added or
// removed) goes on the file as it now is, the rest stays as that program
// wrote it, and the table is the file written. A conflict, or a write that
// fails, stores nothing and leaves the table as its file.
class 表存檔測試 : public 資料夾測試 {
 protected:
  static QString 批(const QString& name, const QString& qty) {
    return shoptest::庫存行({u"S1"_qs, u"飲料"_qs, name, u"瓶"_qs, u"2024年5月1日"_qs, u"8"_qs, qty, u"1"_qs,
                            QString(), QString(), u"0"_qs, u"甲商行"_qs, QString(), QString(), QString(), u"42"_qs});
  }
  void 他程式寫(const QString& 檔, const QString& 內容) {
    ASSERT_TRUE(platform::replaceFile(檔, platform::cp950::encode(內容)).ok);
  }
};

TEST_F(表存檔測試, 刪除與新增放在其他程式寫過的檔案上) {
  const QString a = 商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}), b = 商品行(u"A2"_qs, u"紅茶"_qs, {u"飲料紅茶瓶"_qs}),
                c = 商品行(u"A3"_qs, u"奶茶"_qs, {u"飲料奶茶瓶"_qs}), d = 商品行(u"A4"_qs, u"花茶"_qs, {u"飲料花茶瓶"_qs});
  寫入(出售設定檔, a + b + c);
  ASSERT_TRUE(讀取出售設定());
  // Another program adds A4 and changes A3; the user removes A2.
  const QString c2 = QString(c).replace(u"\"20\""_qs, u"\"25\""_qs);
  他程式寫(出售設定檔, a + b + c2 + d);
  EXPECT_EQ(存入共用表({.出售槽序 = std::vector<int>{0, 2}}), 存檔結果::已儲存);
  檔案應為(出售設定檔, a + c2 + d);
  EXPECT_EQ(出售商品筆數, 3) << "the table is the file written";
  EXPECT_TRUE(訊息記錄.empty());

  // The user adds one to the table as read; another program removed A1.
  他程式寫(出售設定檔, c2 + d);
  出售商品表[3] = 出售商品表[0];
  出售商品表[3].條碼編號 = u"A5"_qs;
  出售商品筆數 = 4;
  EXPECT_EQ(存入共用表({.出售槽序 = std::vector<int>{0, 1, 2, 3}}), 存檔結果::已儲存);
  檔案應為(出售設定檔, c2 + d + QString(a).replace(u"\"A1\""_qs, u"\"A5\""_qs));
}

// A good renamed (its code, category, name or variant changed) is an edit
// of that good: stored over another program's change of its other fields
// (a sale elsewhere raised its sold count), refused when that program
// removed it or renamed it too; never stored as a new good beside it.
TEST_F(表存檔測試, 改名是那一筆的修改) {
  const QString a = 商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}), b = 商品行(u"A2"_qs, u"紅茶"_qs, {u"飲料紅茶瓶"_qs});
  const QString b賣 = QString(b).replace(u"\"7\""_qs, u"\"9\""_qs);
  auto 改名 = [](const QString& 行) { return QString(行).replace(u"\"紅茶\""_qs, u"\"烏龍\""_qs); };
  struct 例 {
    const char* 說明;
    QString 他;
    std::optional<QString> 結果;  // nothing: a conflict, the file as the other program left it
  };
  const 例 例表[] = {
      {"its sold count raised elsewhere", a + b賣, a + 改名(b賣)},
      {"the goods put in another order", b + a, 改名(b) + a},
      {"removed elsewhere", a, std::nullopt},
      {"renamed elsewhere", a + QString(b).replace(u"\"紅茶\""_qs, u"\"奶茶\""_qs), std::nullopt},
  };
  for (const 例& c : 例表) {
    SCOPED_TRACE(c.說明);
    訊息記錄.clear();
    寫入(出售設定檔, a + b);
    ASSERT_TRUE(讀取出售設定());
    他程式寫(出售設定檔, c.他);
    出售商品表[1].商品名稱 = u"烏龍"_qs;
    EXPECT_EQ(存入共用表({.出售槽序 = std::vector<int>{0, 1}}) == 存檔結果::已儲存, c.結果.has_value());
    檔案應為(出售設定檔, c.結果.value_or(c.他));
    EXPECT_EQ(訊息記錄.size(), c.結果 ? 0u : 1u);
  }
}

TEST_F(表存檔測試, 兩檔一起存時一檔衝突則都不存_表回到檔案) {
  const QString 商品 = 商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs});
  寫入(出售設定檔, 商品);
  寫入(庫存商品檔, 批(u"綠茶"_qs, u"5"_qs) + 批(u"紅茶"_qs, u"6"_qs));
  ASSERT_TRUE(讀取出售設定());
  ASSERT_TRUE(讀取庫存資料());
  他程式寫(庫存商品檔, 批(u"綠茶"_qs, u"9"_qs) + 批(u"紅茶"_qs, u"6"_qs));
  出售商品表[0].定價 = u"99"_qs;
  庫存商品表[0].庫存數量 = u"4"_qs;
  EXPECT_EQ(存入共用表({.出售槽序 = std::vector<int>{0}, .庫存槽序 = std::vector<int>{0, 1}}), 存檔結果::衝突);
  檔案應為(出售設定檔, 商品);
  檔案應為(庫存商品檔, 批(u"綠茶"_qs, u"9"_qs) + 批(u"紅茶"_qs, u"6"_qs));
  EXPECT_EQ(出售商品表[0].定價, u"20"_qs) << "the goods table is its file again";
  EXPECT_EQ(庫存商品表[0].庫存數量, u"9"_qs) << "the stock table is the file read now";
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"其他程式變更"_qs));

  // Done again: both stored, another program's change of the other lot kept.
  他程式寫(庫存商品檔, 批(u"綠茶"_qs, u"9"_qs) + 批(u"紅茶"_qs, u"1"_qs));
  出售商品表[0].定價 = u"99"_qs;
  庫存商品表[0].庫存數量 = u"4"_qs;
  EXPECT_EQ(存入共用表({.出售槽序 = std::vector<int>{0}, .庫存槽序 = std::vector<int>{0, 1}}), 存檔結果::已儲存);
  檔案應為(出售設定檔, QString(商品).replace(u"\"20\""_qs, u"\"99\""_qs));
  檔案應為(庫存商品檔, 批(u"綠茶"_qs, u"4"_qs) + 批(u"紅茶"_qs, u"1"_qs));
}

// Lots of one product: told apart by their purchase date (and supplier and
// cost) where they differ, else changed only while the file holds them as
// read. Another program's change (a lot sold out and left out of the file,
// a lot appended) x the user's (a lot edited, removed): the user's change
// goes on that very lot or nothing is stored; never on its neighbour, never
// a lot brought back.
TEST_F(表存檔測試, 同一商品的批次依其自身欄位找回) {
  auto 批於 = [](const char* 日, const char* qty) {
    return shoptest::庫存行({u"S1"_qs, u"飲料"_qs, u"綠茶"_qs, u"瓶"_qs, QString::fromUtf8(日), u"8"_qs,
                            QString::fromUtf8(qty), u"1"_qs, QString(), QString(), u"0"_qs, u"甲商行"_qs, QString(),
                            QString(), QString(), u"42"_qs});
  };
  const QString 一 = 批於("2024年5月1日", "10"), 二 = 批於("2024年5月8日", "5"), 三 = 批於("2024年5月9日", "7");
  const QString 同日 = 批於("2024年5月1日", "5"), 別 = 批(u"紅茶"_qs, u"6"_qs);
  struct 例 {
    const char* 說明;
    QString 檔, 他;
    int 槽;              // the lot the user changes
    const char* 數量;    // its new count; nullptr: the user removes it
    std::optional<QString> 結果;  // nothing: a conflict, the file as the other program left it
  };
  const 例 例表[] = {
      {"lot 1 sold out elsewhere, the user removes lot 2", 一 + 二 + 別, 二 + 別, 1, nullptr, 別},
      {"lot 1 sold out elsewhere, the user counts lot 1", 一 + 二 + 別, 二 + 別, 0, "3", std::nullopt},
      {"lot 1 sold out elsewhere, the user counts lot 2", 一 + 二 + 別, 二 + 別, 1, "2",
       批於("2024年5月8日", "2") + 別},
      {"a lot appended elsewhere, the user counts lot 1", 一 + 二 + 別, 一 + 二 + 別 + 三, 0, "3",
       批於("2024年5月1日", "3") + 二 + 別 + 三},
      {"lots alike in date, supplier and cost: one sold out, the user counts the other", 一 + 同日 + 別, 同日 + 別, 1,
       "2", std::nullopt},
      {"lots alike: one appended elsewhere, the user counts the first", 一 + 同日 + 別, 一 + 同日 + 別 + 同日, 0, "3",
       批於("2024年5月1日", "3") + 同日 + 別 + 同日},
  };
  for (const 例& c : 例表) {
    SCOPED_TRACE(c.說明);
    訊息記錄.clear();
    寫入(庫存商品檔, c.檔);
    ASSERT_TRUE(讀取庫存資料());
    他程式寫(庫存商品檔, c.他);
    bool ok;
    if (c.數量) {
      庫存商品表[c.槽].庫存數量 = QString::fromUtf8(c.數量);
      ok = 儲存庫存資料();
    } else {
      選定序號 = c.槽;
      ok = 刪除庫存資料();
    }
    EXPECT_EQ(ok, c.結果.has_value());
    檔案應為(庫存商品檔, c.結果.value_or(c.他));
    EXPECT_EQ(訊息記錄.size(), c.結果 ? 0u : 1u);
  }
}

// After a save over a file another program wrote, the table is the file
// written, as a read of it would leave it: saved again unchanged, the file
// stays byte for byte; changed again over another program's next write,
// only the user's new change goes on it.
TEST_F(表存檔測試, 合併存入後表即寫出的檔案_再存由此接續) {
  const QString a = 商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}), b = 商品行(u"A2"_qs, u"紅茶"_qs, {u"飲料紅茶瓶"_qs});
  auto 改 = [](const QString& 行, const char* 原, const char* 新) {
    return QString(行).replace(u"\"%1\""_qs.arg(QString::fromUtf8(原)), u"\"%1\""_qs.arg(QString::fromUtf8(新)));
  };
  寫入(出售設定檔, a + b);
  ASSERT_TRUE(讀取出售設定());
  // Its price changed over another program's sale of the other good.
  他程式寫(出售設定檔, a + 改(b, "7", "9"));
  出售商品表[0].定價 = u"30"_qs;
  ASSERT_TRUE(儲存出售設定());
  檔案應為(出售設定檔, 改(a, "20", "30") + 改(b, "7", "9"));
  // Another program changes that price again: the user's price is stored
  // already, so only the user's next change goes on the file.
  他程式寫(出售設定檔, 改(a, "20", "35") + 改(b, "7", "9"));
  出售商品表[1].定價 = u"30"_qs;
  ASSERT_TRUE(儲存出售設定());
  const QString 商品檔 = 改(a, "20", "35") + 改(改(b, "7", "9"), "20", "30");
  檔案應為(出售設定檔, 商品檔);
  ASSERT_TRUE(儲存出售設定());
  檔案應為(出售設定檔, 商品檔);
  EXPECT_TRUE(訊息記錄.empty());

  // The stock, read with a lot of the older layout (its mark below 34),
  // written in the current one.
  auto 舊 = [](const QString& 行) { return QString(行).replace(u",42\r\n"_qs, u",30\r\n"_qs); };
  寫入(庫存商品檔, 批(u"綠茶"_qs, u"5"_qs) + 舊(批(u"紅茶"_qs, u"6"_qs)));
  ASSERT_TRUE(讀取庫存資料());
  ASSERT_TRUE(舊版庫存旗標);
  他程式寫(庫存商品檔, 批(u"綠茶"_qs, u"5"_qs) + 舊(批(u"紅茶"_qs, u"3"_qs)));
  庫存商品表[0].庫存數量 = u"4"_qs;
  ASSERT_TRUE(儲存庫存資料());
  檔案應為(庫存商品檔, 批(u"綠茶"_qs, u"4"_qs) + 批(u"紅茶"_qs, u"3"_qs));
  EXPECT_FALSE(舊版庫存旗標);
  他程式寫(庫存商品檔, 批(u"綠茶"_qs, u"2"_qs) + 批(u"紅茶"_qs, u"3"_qs));
  庫存商品表[1].庫存數量 = u"1"_qs;
  ASSERT_TRUE(儲存庫存資料());
  檔案應為(庫存商品檔, 批(u"綠茶"_qs, u"2"_qs) + 批(u"紅茶"_qs, u"1"_qs));
  ASSERT_TRUE(儲存庫存資料());
  檔案應為(庫存商品檔, 批(u"綠茶"_qs, u"2"_qs) + 批(u"紅茶"_qs, u"1"_qs));
  EXPECT_TRUE(訊息記錄.empty());
}

// A goods file another program wrote in a form of its own (a bare number
// where this program quotes it): a save over that program's later change
// of another good writes every good as this program writes it, with both
// changes; the next save goes on from the file written.
TEST_F(表存檔測試, 他程式寫法的檔案_存後皆為本程式寫法) {
  const QString a = 商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}), b = 商品行(u"A2"_qs, u"紅茶"_qs, {u"飲料紅茶瓶"_qs}),
                c = 商品行(u"A3"_qs, u"奶茶"_qs, {u"飲料奶茶瓶"_qs});
  auto 改 = [](const QString& 行, const char* 原, const char* 新) {
    return QString(行).replace(u"\"%1\""_qs.arg(QString::fromUtf8(原)), u"\"%1\""_qs.arg(QString::fromUtf8(新)));
  };
  const QString a裸 = QString(a).replace(u"\"20\""_qs, u"20"_qs);
  ASSERT_NE(a裸, a);
  寫入(出售設定檔, a裸 + b + c);
  ASSERT_TRUE(讀取出售設定());
  他程式寫(出售設定檔, a裸 + b + 改(c, "7", "9"));
  出售商品表[1].定價 = u"30"_qs;
  ASSERT_TRUE(儲存出售設定());
  檔案應為(出售設定檔, a + 改(b, "20", "30") + 改(c, "7", "9"));
  他程式寫(出售設定檔, 改(a, "7", "8") + 改(b, "20", "30") + 改(c, "7", "9"));
  出售商品表[2].定價 = u"40"_qs;
  ASSERT_TRUE(儲存出售設定());
  檔案應為(出售設定檔, 改(a, "7", "8") + 改(b, "20", "30") + 改(改(c, "7", "9"), "20", "40"));
  EXPECT_TRUE(訊息記錄.empty());
}

// The same save over a changed goods file that cannot be read now (each
// way a read fails): refused, the file as that program left it; once the
// disk recovers, the same change pressed again is stored over its change.
TEST_F(表存檔測試, 讀不到的檔案不寫入_修好再按即存) {
  const QString a = 商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}), b = 商品行(u"A2"_qs, u"紅茶"_qs, {u"飲料紅茶瓶"_qs}),
                c = 商品行(u"A3"_qs, u"奶茶"_qs, {u"飲料奶茶瓶"_qs});
  auto 改 = [](const QString& 行, const char* 原, const char* 新) {
    return QString(行).replace(u"\"%1\""_qs.arg(QString::fromUtf8(原)), u"\"%1\""_qs.arg(QString::fromUtf8(新)));
  };
  for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
    SCOPED_TRACE(例.名);
    寫入(出售設定檔, a + b + c);
    ASSERT_TRUE(讀取出售設定());
    他程式寫(出售設定檔, a + b + 改(c, "7", "9"));
    const QByteArray 他 = 位元組(出售設定檔);
    {
      const shoptest::讀取故障中 故障({出售設定檔}, 例.於(他.size()));
      出售商品表[1].定價 = u"30"_qs;
      EXPECT_FALSE(儲存出售設定());
    }
    EXPECT_EQ(位元組(出售設定檔), 他);
    訊息記錄.clear();
    出售商品表[1].定價 = u"30"_qs;
    ASSERT_TRUE(儲存出售設定());
    檔案應為(出售設定檔, a + 改(b, "20", "30") + 改(c, "7", "9"));
    EXPECT_TRUE(訊息記錄.empty());
    platform::forgetFailedReads();
  }
}

TEST_F(表存檔測試, 寫入失敗時表回到所讀的檔案_再按一次只存一次) {
  寫入(庫存商品檔, 批(u"綠茶"_qs, u"5"_qs));
  ASSERT_TRUE(讀取庫存資料());
  他程式寫(庫存商品檔, 批(u"綠茶"_qs, u"5"_qs) + 批(u"紅茶"_qs, u"6"_qs));
  // A lot added (as the stock window adds one), the write refused.
  庫存商品表[1] = 庫存商品表[0];
  庫存商品表[1].商品名稱 = u"奶茶"_qs;
  庫存商品筆數 = 2;
  platform::setWriteFaultHook([](const QString&) { return ENOSPC; });
  EXPECT_FALSE(儲存庫存資料());
  platform::setWriteFaultHook(nullptr);
  EXPECT_EQ(庫存商品筆數, 1) << "the table is the file as read, without the lot";
  // The window adds it again: stored once.
  庫存商品表[1] = 庫存商品表[0];
  庫存商品表[1].商品名稱 = u"奶茶"_qs;
  庫存商品筆數 = 2;
  EXPECT_TRUE(儲存庫存資料());
  檔案應為(庫存商品檔, 批(u"綠茶"_qs, u"5"_qs) + 批(u"紅茶"_qs, u"6"_qs) + 批(u"奶茶"_qs, u"5"_qs));
}

}  // namespace
}  // namespace data_store::testing
