// Short files a spreadsheet saved as UTF-8, of supplier and goods names in
// Big5's less frequent characters (鑫, 淼, 焱, 垚, 碁: common in company
// names), are read as their text and told, where the code page 950 files of
// the same names read as code page 950; files of common words that read as
// frequent characters either way stay code page 950. A code page 950 file
// cut inside its last character is damage, repaired as any file cut short.
#include "data_store/goods_stock.h"
#include "data_store/purchase_changes.h"
#include "fixture.h"
#include "platform/core/text_files.h"

#include <functional>

namespace data_store::testing {
namespace {

class 字元集測試 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(進貨資料夾);
    platform::forgetUtf8Reads();
  }
  void TearDown() override {
    platform::forgetUtf8Reads();
    資料夾測試::TearDown();
  }
};

struct 檔案種類 {
  const char* 名;
  QString 檔名;
  // The file's text holding the names, one record each.
  std::function<QString(const QStringList& 名稱)> 內容;
  // Reads the file: the names as read, one a record (none when it did not
  // read clean).
  std::function<QStringList()> 讀;
};

const 檔案種類 k種類[] = {
    {"supplier payments", 結款狀況檔名(2026),
     [](const QStringList& 名稱) {
       std::vector<結款記錄> 記錄;
       for (const QString& n : 名稱) 記錄.push_back({u"5"_qs, n, u"1"_qs});
       return platform::cp950::decode(結款狀況位元組(記錄));
     },
     [] {
       const 結款狀況檔 檔 = 讀取結款狀況檔(2026);
       QStringList out;
       if (!檔.損壞)
         for (const 結款記錄& r : 檔.記錄) out << r.結款廠商;
       return out;
     }},
    {"goods", 出售設定檔,
     [](const QStringList& 名稱) {
       QString t;
       for (qsizetype k = 0; k < 名稱.size(); ++k)
         t += shoptest::商品行({QStringLiteral("471000%1").arg(k), u"tea"_qs, 名稱[k], u"btl"_qs, u"15"_qs, u"30"_qs,
                                 u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"12"_qs, QString(), QString(), QString(),
                                 {u"tea"_qs + 名稱[k] + u"btl"_qs}});
       return t;
     },
     [] {
       QStringList out;
       if (讀取出售設定())
         for (int k = 0; k < 出售商品筆數; ++k) out << std::as_const(出售商品表)[k].商品名稱;
       return out;
     }},
};

TEST_F(字元集測試, AShortUtf8SaveOfLessFrequentCharactersIsReadAsItsTextAndTold) {
  struct 名例 {
    QStringList 名稱;
    bool 照文字;  // the UTF-8 save is read as its text
  };
  const 名例 例[] = {
      {{u"大鑫"_qs}, true},          {{u"鑫"_qs}, true},
      {{u"淼"_qs}, true},            {{u"焱"_qs}, true},
      {{u"垚"_qs}, true},            {{u"碁"_qs}, true},
      {{u"大鑫五金"_qs}, true},      {{u"鑫源"_qs, u"三淼"_qs}, true},
      {{u"金焱"_qs, u"垚田"_qs}, true}, {{u"宏碁"_qs, u"大鑫"_qs}, true},
      // Common words: as frequent characters either way, a tie.
      {{u"汽水"_qs}, false},         {{u"麻油"_qs}, false},
      {{u"測試"_qs}, false},         {{u"汽水"_qs, u"麻油"_qs}, false},
  };
  for (const 檔案種類& 種 : k種類) {
    for (const 名例& c : 例) {
      const QString 文 = 種.內容(c.名稱);
      for (const bool 存UTF8 : {true, false}) {
        SCOPED_TRACE(std::string(種.名) + ": " + c.名稱.join(u',').toStdString() +
                     (存UTF8 ? " saved as UTF-8" : " in code page 950"));
        重設共用資料();
        訊息記錄.clear();
        寫入位元組(種.檔名, 存UTF8 ? 文.toUtf8() : platform::cp950::encode(文));
        const QStringList 讀到 = 種.讀();
        const bool 照文字 = 存UTF8 && c.照文字;
        if (照文字 || !存UTF8) {
          EXPECT_EQ(讀到, c.名稱);
        } else {
          // Read as code page 950: other characters, none told.
          EXPECT_NE(讀到, c.名稱);
          EXPECT_EQ(讀到.size(), c.名稱.size());
        }
        EXPECT_EQ(platform::takeUtf8Notices(), 照文字 ? QStringList{種.檔名} : QStringList{});
        EXPECT_TRUE(訊息記錄.empty());
      }
    }
  }
}

// The next payment after a UTF-8 save of one record stores the file in code
// page 950, the record read kept: never code page 950 bytes after UTF-8.
TEST_F(字元集測試, TheNextPaymentStoresAUtf8SaveOfOneRecordInCodePage950) {
  const QString 檔名 = 結款狀況檔名(2026);
  寫入位元組(檔名, platform::cp950::decode(結款狀況位元組({{u"5"_qs, u"大鑫"_qs, u"1"_qs}})).toUtf8());
  所讀<結款記錄> 基準 = 讀取結款所讀(2026);
  ASSERT_TRUE(記錄結款狀況(基準, 2026, 6, u"垚田"_qs, false));
  const QByteArray 後 = 位元組(檔名);
  EXPECT_EQ(platform::charsetOf(後), platform::Charset::Cp950) << 後.toHex(' ').toStdString();
  EXPECT_TRUE(platform::cp950::decodesWhole(後));
  const 結款狀況檔 檔 = 讀取結款狀況檔(2026);
  ASSERT_FALSE(檔.損壞);
  ASSERT_EQ(檔.記錄.size(), 2u);
  EXPECT_EQ(檔.記錄[0].結款廠商, u"大鑫"_qs);
  EXPECT_EQ(檔.記錄[1].結款廠商, u"垚田"_qs);
}

// A code page 950 file whose text up to a cut inside its last character is
// valid UTF-8 (禮繩 in code page 950 is C2 A7 C3 B7) but says code page 950
// is a file cut short: damage, repaired from the records before the cut,
// never refused as UTF-8 cut off.
TEST_F(字元集測試, ACodePage950FileCutInsideItsLastCharacterIsRepairedAsDamage) {
  struct 例 {
    const char* 名;
    QString 檔名;
    QString 首筆, 末筆;  // the last record ends in 禮繩, cut inside 繩
    std::function<void()> 讀與修;  // reads the file and repairs it
    std::function<QStringList()> 讀;  // the names read after the repair
  };
  const 例 例們[] = {
      {"supplier payments", 結款狀況檔名(2026),
       platform::cp950::decode(結款狀況位元組({{u"5"_qs, u"ABC"_qs, u"1"_qs}})), u"\"6\",\"禮繩"_qs,
       [] {
         ASSERT_TRUE(讀取結款狀況檔(2026).損壞);
         ASSERT_TRUE(重寫損壞結款狀況檔(2026));
       },
       k種類[0].讀},
      {"goods", 出售設定檔, k種類[1].內容({u"ABC"_qs}), u"\"4710009\",\"tea\",\"禮繩"_qs,
       [] { EXPECT_THROW(讀取出售設定(), platform::ProgramEnd); }, k種類[1].讀},
  };
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名);
    重設共用資料();
    訊息記錄.clear();
    QByteArray 檔 = platform::cp950::encode(c.首筆 + c.末筆);
    ASSERT_TRUE(檔.endsWith("\xC2\xA7\xC3\xB7"));
    檔.chop(1);
    bool 截斷 = false;
    ASSERT_EQ(platform::charsetOf(檔, &截斷), platform::Charset::Cp950);
    ASSERT_FALSE(截斷);
    寫入位元組(c.檔名, 檔);
    c.讀與修();
    EXPECT_EQ(位元組(備份檔名(c.檔名)), 檔) << "the file before the repair kept beside it";
    重設共用資料();
    EXPECT_EQ(c.讀(), QStringList{u"ABC"_qs});
    for (const 訊息& m : 訊息記錄) EXPECT_FALSE(m.文字.contains(u"UTF-8"_qs)) << m.文字.toStdString();
  }
}

}  // namespace
}  // namespace data_store::testing
