// The address book as the supplier pickers read it: every record in file
// order, the remark over several lines, the layout mark bare or quoted, no
// file, and a damaged record that ends the reading. The window's reading up
// to its capacity, its writers and the mend of a damaged book.
#include "data_store/address_book.h"
#include "fixture.h"
#include "support/read_faults.h"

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
  EXPECT_TRUE(書.讀取.read());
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
  EXPECT_TRUE(書.讀取.absent());
  EXPECT_TRUE(書.記錄.empty());
  寫入(通訊簿檔, QString());
  書 = 讀取通訊簿();
  EXPECT_TRUE(書.讀取.read());
  EXPECT_FALSE(書.損壞);
  EXPECT_TRUE(書.記錄.empty());
}

TEST_F(通訊簿測試, ADamagedRecordEndsTheReadingAndIsNamed) {
  // The third line ends before its layout mark (16 fields): nothing after
  // it is read, and it does not borrow fields from the next line.
  const QString 整 = 通訊行(u"廠商"_qs, u"丁公司"_qs);
  const QString 短 = 整.chopped(2).split(u',').mid(0, 16).join(u',') + u"\r\n"_qs;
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
    EXPECT_EQ(部分.讀取.outcome, 全.讀取.outcome);
    EXPECT_EQ(部分.損壞, 全.損壞);
    EXPECT_EQ(部分.損壞行, 全.損壞行);
    EXPECT_EQ(通訊簿損壞說明(部分), 通訊簿損壞說明(全));
    ASSERT_EQ(部分.記錄.size(), 全.記錄.size());
    for (size_t i = 0; i < 全.記錄.size(); ++i)
      for (size_t k = 0; k < 21; ++k)
        EXPECT_EQ(部分.記錄[i].欄[k], k == 0 || k == 9 ? 全.記錄[i].欄[k] : QString()) << i << ' ' << k;
    // The pickers' reading: each entry's kind and name, the same damage.
    const 通訊簿名單 名單 = 解讀通訊簿名單(platform::readAll(通訊簿檔));
    EXPECT_TRUE(名單.讀取.read());
    EXPECT_EQ(名單.損壞, 全.損壞);
    EXPECT_EQ(名單.損壞行, 全.損壞行);
    EXPECT_EQ(通訊簿損壞說明(名單), 通訊簿損壞說明(全));
    ASSERT_EQ(名單.記錄.size(), 全.記錄.size());
    for (size_t i = 0; i < 全.記錄.size(); ++i) {
      EXPECT_EQ(名單.記錄[i].first, 全.記錄[i].記錄分類()) << i;
      EXPECT_EQ(名單.記錄[i].second, 全.記錄[i].公司名稱()) << i;
    }
  }
}

// ---- The window's reading, its writers and the mend ------------------------------------

// A record with every field named, as a rewrite of the book writes it.
QString 全欄行(int i) {
  QString s;
  for (int k = 1; k <= 21; ++k) {
    if (k > 1) s += u',';
    s += u'"' + (k >= 14 && k <= 16 ? QString() : QStringLiteral("%1-%2").arg(i).arg(k)) + u'"';
  }
  return s + u"\r\n"_qs;
}

TEST_F(通訊簿測試, WritersGiveTheirFormsByteForByte) {
  通訊記錄 新;
  新.欄[0] = u"客戶"_qs;
  新.欄[2] = u"林\"美\""_qs;  // a quote that reached the writer is dropped
  新.欄[9] = u"美商"_qs;
  新.欄[19] = u"一\r\n二"_qs;
  新.欄[1] = u"不寫"_qs;  // a spare: an appended entry has none
  EXPECT_EQ(platform::cp950::decode(通訊簿新記錄(新)),
            u"\"客戶\",\"\",\"林美\",\"\",\"\",\"\",\"\",\"\",\"\",\"美商\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\","
            "\"一\r\n二\",\"\"\r\n"_qs);

  // The spares as read, fields 14 to 16 emptied, every field quoted.
  QString 原 = 全欄行(0);
  原.replace(u"\"\",\"\",\"\""_qs, u"\"x\",\"y\",\"z\""_qs);
  原.replace(u"\"0-17\""_qs, u"2"_qs);
  寫入(通訊簿檔, 原 + 全欄行(1) + 全欄行(2));
  const 通訊簿內容 書 = 讀取通訊簿清單();
  ASSERT_EQ(書.記錄.size(), 3u);
  QString 改 = 全欄行(0);
  改.replace(u"\"0-17\""_qs, u"\"2\""_qs);
  const 檔案改寫 刪 = 通訊簿改寫(書, 1);
  EXPECT_EQ(刪.檔名, 通訊簿檔);
  EXPECT_EQ(刪.暫存名, 通訊簿暫存檔名);
  EXPECT_EQ(platform::cp950::decode(刪.內容), 改 + 全欄行(2));
  // A change: the entry left out and the edited one at the end.
  EXPECT_EQ(platform::cp950::decode(通訊簿改寫(書, 0, &新).內容),
            全欄行(1) + 全欄行(2) + platform::cp950::decode(通訊簿新記錄(新)));
  EXPECT_EQ(platform::cp950::decode(通訊簿改寫(書, -1).內容), 改 + 全欄行(1) + 全欄行(2));
}

TEST_F(通訊簿測試, TheWindowListsTheFirst3000AndKeepsTheRestVerbatim) {
  QString 前;
  for (int i = 0; i < 通訊簿容量; ++i) 前 += 全欄行(i);
  // The records beyond the capacity as another program may have left them.
  const QString 後 = u"\"廠商\",,\"x\",,,,,,,\"後一\",,,,,,,2,,,\"\",\r\n"_qs + 全欄行(3001).chopped(2);
  寫入(通訊簿檔, 前 + 後);
  const 通訊簿內容 書 = 讀取通訊簿清單();
  EXPECT_FALSE(書.損壞);
  EXPECT_TRUE(書.已滿);
  ASSERT_EQ(書.記錄.size(), 3000u);
  EXPECT_EQ(書.記錄[2999].欄[0], u"2999-1"_qs);
  EXPECT_EQ(platform::cp950::decode(書.尾段), 後);
  EXPECT_EQ(讀取通訊簿().記錄.size(), 3002u) << "the pickers list every entry";

  // A deletion keeps them as they stood; a change puts its entry after them,
  // on a line of its own.
  EXPECT_TRUE(platform::cp950::decode(通訊簿改寫(書, 0).內容).endsWith(全欄行(2999) + 後));
  通訊記錄 新;
  新.欄[0] = u"廠商"_qs;
  EXPECT_TRUE(platform::cp950::decode(通訊簿改寫(書, 0, &新).內容)
                  .endsWith(後 + u"\r\n"_qs + platform::cp950::decode(通訊簿新記錄(新))));

  // Exactly the capacity: full, nothing beyond.
  寫入(通訊簿檔, 前);
  const 通訊簿內容 滿 = 讀取通訊簿清單();
  EXPECT_TRUE(滿.已滿);
  EXPECT_TRUE(滿.尾段.isEmpty());
  寫入(通訊簿檔, 前 + 後 + u"\r\n"_qs + 全欄行(3002).left(20));
  const 通訊簿內容 壞 = 讀取通訊簿清單();
  EXPECT_TRUE(壞.損壞) << "damage beyond the capacity is damage too";
  EXPECT_EQ(platform::cp950::decode(壞.尾段), 後 + u"\r\n"_qs) << "the clean records before it are kept";
}

// The window's saves refused before anything is written: an entry added to
// a book at its capacity, a change to a book with records beyond it (the
// entry would move past the listed ones), any save over a damaged book.
TEST_F(通訊簿測試, SavesRefusedOnDamageAndBeyondTheCapacity) {
  struct 例 {
    int 筆數;
    bool 尾段;
    通訊簿變更 種類;
    bool 可;
  };
  const 例 表[] = {
      {0, false, 通訊簿變更::新增, true},     {2999, false, 通訊簿變更::新增, true},
      {3000, false, 通訊簿變更::新增, false}, {3000, false, 通訊簿變更::修改, true},
      {3000, true, 通訊簿變更::修改, false},  {3000, true, 通訊簿變更::刪除, true},
  };
  通訊記錄 新;
  新.欄[0] = u"廠商"_qs;
  新.欄[2] = u"新人"_qs;
  for (const 例& c : 表) {
    SCOPED_TRACE(std::to_string(c.筆數) + ' ' + std::to_string(int(c.種類)));
    QString 檔;
    for (int i = 0; i < c.筆數; ++i) 檔 += 全欄行(i);
    if (c.尾段) 檔 += 全欄行(3000);
    寫入(通訊簿檔, 檔);
    通訊簿內容 書 = 讀取通訊簿清單();
    ASSERT_EQ(static_cast<int>(書.記錄.size()), c.筆數);
    訊息記錄.clear();
    const 存檔結果 r = 儲存通訊簿變更(書, c.種類, c.筆數 - 1, &新);
    EXPECT_EQ(r == 存檔結果::已儲存, c.可);
    EXPECT_EQ(訊息記錄.size(), c.可 ? 0u : 1u) << "a refusal is told";
    if (!c.可) {
      EXPECT_EQ(位元組(通訊簿檔), platform::cp950::encode(檔));
    }
  }
  // A damaged book: nothing written, told, whatever the save.
  const QString 壞 = 全欄行(0) + u"\"廠商\",\"\"\r\n"_qs;
  for (通訊簿變更 種類 : {通訊簿變更::新增, 通訊簿變更::修改, 通訊簿變更::刪除}) {
    寫入(通訊簿檔, 壞);
    通訊簿內容 書 = 讀取通訊簿清單();
    ASSERT_TRUE(書.損壞);
    訊息記錄.clear();
    EXPECT_EQ(儲存通訊簿變更(書, 種類, 0, &新), 存檔結果::損壞) << int(種類);
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_EQ(位元組(通訊簿檔), platform::cp950::encode(壞));
  }
}

TEST_F(通訊簿測試, AMendKeepsTheDamagedFileAndRewritesWhatWasRead) {
  const QString 壞 = 全欄行(0) + 全欄行(1) + u"\"廠商\",\"\"\r\n"_qs + 全欄行(3);
  寫入(通訊簿檔, 壞);
  const 通訊簿內容 書 = 讀取通訊簿清單();
  ASSERT_TRUE(書.損壞);
  ASSERT_TRUE(重寫通訊簿(書));
  檔案應為(u"\\會員資料\\通訊簿_修復前備份.bat"_qs, 壞);
  檔案應為(通訊簿檔, 全欄行(0) + 全欄行(1));
  EXPECT_FALSE(讀取通訊簿清單().損壞);
}

// A book whose read failed takes no save until it reads: the refusal names
// the file and the reason; once it reads, the very next save is stored.
TEST_F(通訊簿測試, ASaveOfABookThatCannotBeReadIsRefusedUntilItReads) {
  寫入(通訊簿檔, 全欄行(0).repeated(30));
  shoptest::讀取故障 故障;
  故障.設定({通訊簿檔}, {EACCES, -1, -1});
  通訊簿內容 書 = 讀取通訊簿清單();
  ASSERT_TRUE(書.讀取.unreadable());
  通訊記錄 新;
  新.欄[0] = u"廠商"_qs;
  新.欄[2] = u"新人"_qs;
  訊息記錄.clear();
  EXPECT_EQ(儲存通訊簿變更(書, 通訊簿變更::新增, -1, &新), 存檔結果::無法讀取);
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_TRUE(shoptest::無法讀取訊息(訊息記錄[0].文字, {通訊簿檔})) << 訊息記錄[0].文字.toStdString();
  EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
  故障.停止();
  EXPECT_EQ(位元組(通訊簿檔), platform::cp950::encode(全欄行(0).repeated(30)));
  EXPECT_EQ(儲存通訊簿變更(書, 通訊簿變更::新增, -1, &新), 存檔結果::已儲存);
  EXPECT_EQ(位元組(通訊簿檔), platform::cp950::encode(全欄行(0).repeated(30)) + 通訊簿新記錄(新));
  ASSERT_EQ(書.記錄.size(), 31u) << "the window's read is the book as stored";
  EXPECT_EQ(書.記錄.back().姓名(), u"新人"_qs);
}

// A rewrite goes only over the book it was made from: one that another
// program wrote since is refused, told, and left as that program wrote it;
// a rewrite made from the book read again goes through.
TEST_F(通訊簿測試, ARewriteOfABookWrittenSinceItsReadIsRefused) {
  寫入(通訊簿檔, 通訊行(u"廠商"_qs, u"甲"_qs) + 通訊行(u"廠商"_qs, u"乙"_qs));
  const 通訊簿內容 書 = 讀取通訊簿清單();
  寫入(通訊簿檔, 通訊行(u"廠商"_qs, u"甲"_qs) + 通訊行(u"廠商"_qs, u"乙"_qs) + 通訊行(u"客戶"_qs, u"他人"_qs));
  const QByteArray 他寫後 = 位元組(通訊簿檔);
  訊息記錄.clear();
  EXPECT_FALSE(寫入檔案(通訊簿改寫(書, 0)));
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"已經被其他程式變更"_qs)) << 訊息記錄[0].文字.toStdString();
  EXPECT_EQ(位元組(通訊簿檔), 他寫後);
  EXPECT_TRUE(寫入檔案(通訊簿改寫(讀取通訊簿清單(), 0)));
  const 通訊簿內容 後 = 讀取通訊簿清單();
  ASSERT_EQ(後.記錄.size(), 2u);
  EXPECT_EQ(後.記錄[1].公司名稱(), u"他人"_qs);
}

}  // namespace
}  // namespace data_store::testing
