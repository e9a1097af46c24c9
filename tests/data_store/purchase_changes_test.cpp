// Stored purchases changed: a line removed from or replaced in its month
// file as the file is now (what another program changed since the list was
// read kept, a change of the same line refused), and the year's supplier
// payment records appended and rewritten.
#include "data_store/purchase_changes.h"
#include "data_store/purchase_sums.h"
#include "fixture.h"

#include <QDir>
#include <cerrno>
#include <functional>

namespace data_store::testing {
namespace {

// A purchase line as the purchase entry appends it.
QString 進貨行(const QString& supplier, const QString& name, const QString& qty, const QString& spare = QString()) {
  return u"\""_qs + supplier + u"\",\"2026年3月5日\",\"飲料\",\""_qs + name + u"\",\"瓶\",\"10\",\""_qs + qty +
         u"\",\"100\",\"月結\",\""_qs + spare + u"\",\"\",35\r\n"_qs;
}

進貨記錄 記錄(const QString& supplier, const QString& name, const QString& qty) {
  進貨記錄 r;
  r.進貨廠商 = supplier;
  r.進貨日期 = u"2026年3月5日"_qs;
  r.種類 = u"飲料"_qs;
  r.名稱 = name;
  r.規格 = u"瓶"_qs;
  r.進貨價 = u"10"_qs;
  r.進貨量 = qty;
  r.金額 = u"100"_qs;
  r.結算方式 = u"月結"_qs;
  return r;
}

class 進貨改寫測試 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(進貨資料夾);
  }
  const QString 月檔 = 進貨記錄檔名(2026, 3);
  const QString 三行 = 進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs, u"舊"_qs) + 進貨行(u"小林"_qs, u"水"_qs, u"2"_qs) +
                       進貨行(u"大華"_qs, u"酒"_qs, u"3"_qs);
};

TEST_F(進貨改寫測試, DeleteRewritesTheFileWithoutTheLineThroughItsTemporaryName) {
  寫入(月檔, 三行);
  所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
  EXPECT_EQ(刪除進貨記錄(基準, 2026, 3, 1), 存檔結果::已儲存);
  // Every line is written again in the append's form: the spares empty.
  檔案應為(月檔, 進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs) + 進貨行(u"大華"_qs, u"酒"_qs, u"3"_qs));
  EXPECT_TRUE(訊息記錄.empty());
}

// The new content goes to "<year>年<month>月進貨記錄_修改後" beside the month
// file, which then takes the month file's name: seen in the folder while the
// bytes are written, and nothing but the month file is left there after, for
// a delete and for an edit of a line whose stock lot is gone.
TEST_F(進貨改寫測試, ARewriteGoesThroughTheTemporaryFileBesideTheMonthFileAndLeavesNothingElse) {
  struct 案例 {
    const char* 名稱;
    std::function<bool()> 改寫;
  };
  const 案例 cases[] = {
      {"delete",
       [] {
         所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
         return 刪除進貨記錄(基準, 2026, 3, 1) == 存檔結果::已儲存;
       }},
      {"edit without its lot",
       [] {
         所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
         待存變更<進貨記錄> w;
         const 進貨記錄 新 = 記錄(u"小林"_qs, u"礦泉水"_qs, u"5"_qs);
         return 準備改寫進貨記錄(基準, 2026, 3, 1, 新, w) == 存檔結果::已儲存 &&
                儲存進貨修改(基準, 2026, 3, 1, 新, std::move(w), -1, QString(), QString(), QString()) ==
                    存檔結果::已儲存;
       }},
  };
  const QString 資料夾 = platform::path(進貨資料夾);
  auto 檔名們 = [&] { return QDir(資料夾).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); };
  for (const 案例& c : cases) {
    SCOPED_TRACE(c.名稱);
    寫入(月檔, 三行);
    QStringList 寫入中, 寫入時所見;
    platform::setWriteFaultHook([&](const QString& full) {
      const QString 名 = QDir(資料夾).relativeFilePath(full);
      if (名 == u"."_qs) return 0;  // the folder synced after the rename
      寫入中 << 名;
      寫入時所見 = 檔名們();
      return 0;
    });
    const bool 完成 = c.改寫();
    platform::setWriteFaultHook(nullptr);
    EXPECT_TRUE(完成);
    EXPECT_EQ(寫入中, QStringList{u"2026年3月進貨記錄_修改後"_qs});
    EXPECT_EQ(寫入時所見, (QStringList{u"2026年3月進貨記錄.bat"_qs, u"2026年3月進貨記錄_修改後"_qs}));
    EXPECT_EQ(檔名們(), QStringList{u"2026年3月進貨記錄.bat"_qs});
    EXPECT_TRUE(訊息記錄.empty());
  }
}

TEST_F(進貨改寫測試, ReplacingALineKeepsTheOthersInPlace) {
  寫入(月檔, 三行);
  所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
  待存變更<進貨記錄> w;
  進貨記錄 新 = 記錄(u"小林"_qs, u"礦泉水"_qs, u"5"_qs);
  新.金額 = u"50"_qs;
  ASSERT_EQ(準備改寫進貨記錄(基準, 2026, 3, 1, 新, w), 存檔結果::已儲存);
  EXPECT_EQ(w.改寫.檔名, 月檔);
  ASSERT_TRUE(寫入檔案(w.改寫));
  QString 改 = 進貨行(u"小林"_qs, u"礦泉水"_qs, u"5"_qs);
  改.replace(u"\"100\""_qs, u"\"50\""_qs);
  檔案應為(月檔, 進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs) + 改 + 進貨行(u"大華"_qs, u"酒"_qs, u"3"_qs));
}

// Another program writes the month file between the list's read and a
// delete or an edit of line 1 (小林's water): the change goes on the file as
// it is now, with everything the other program wrote; a change of that very
// line stores nothing and hands back the fresh read; a damaged file is
// refused until mended.
TEST_F(進貨改寫測試, AChangeGoesOnTheMonthFileAsItIsNow) {
  const QString 阿明 = 進貨行(u"阿明"_qs, u"糖"_qs, u"4"_qs), 茶 = 進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs),
                酒 = 進貨行(u"大華"_qs, u"酒"_qs, u"3"_qs), 改行 = 進貨行(u"小林"_qs, u"水"_qs, u"5"_qs);
  QString 量改 = 三行;
  量改.replace(u"\"水\",\"瓶\",\"10\",\"2\""_qs, u"\"水\",\"瓶\",\"10\",\"9\""_qs);
  const QString 衝突 = u"檔案在讀取之後已經被其他程式變更，這次的變更沒有儲存，檔案已經重新讀取，請再操作一次："_qs + 月檔;
  const QString 損壞 = 損壞不寫入說明(月檔);
  struct 案例 {
    const char* 名稱;
    QString 他寫;        // what the other program leaves (empty: the file removed)
    存檔結果 結果;
    QString 刪後, 改後;  // the file after the delete, after the edit (empty: as the other left it)
    QString 訊息;
  };
  const 案例 cases[] = {
      {"a line added before it", 阿明 + 三行, 存檔結果::已儲存, 阿明 + 茶 + 酒, 阿明 + 茶 + 改行 + 酒, QString()},
      {"that line changed", 量改, 存檔結果::衝突, QString(), QString(), 衝突},
      {"the file removed", QString(), 存檔結果::已儲存, 茶 + 酒, 茶 + 改行 + 酒, QString()},
      {"damaged", 三行 + u"\"短\",\"行\"\r\n"_qs, 存檔結果::損壞, QString(), QString(), 損壞},
      {"a quote inside a field", 三行 + 進貨行(u"小\"林"_qs, u"水"_qs, u"2"_qs), 存檔結果::損壞, QString(), QString(), 損壞},
  };
  for (const 案例& c : cases) {
    for (const bool 修改 : {false, true}) {
      SCOPED_TRACE(std::string(c.名稱) + (修改 ? ", edit" : ", delete"));
      訊息記錄.clear();
      寫入(月檔, 三行);
      所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
      platform::deleteFile(月檔);
      if (!c.他寫.isEmpty()) 寫入(月檔, c.他寫);
      const QByteArray 他 = 位元組(月檔);
      存檔結果 r;
      if (修改) {
        待存變更<進貨記錄> w;
        const 進貨記錄 新 = 記錄(u"小林"_qs, u"水"_qs, u"5"_qs);
        r = 準備改寫進貨記錄(基準, 2026, 3, 1, 新, w);
        if (r == 存檔結果::已儲存) {
          EXPECT_EQ(儲存進貨修改(基準, 2026, 3, 1, 新, std::move(w), -1, QString(), QString(), QString()),
                    存檔結果::已儲存);
        }
      } else {
        r = 刪除進貨記錄(基準, 2026, 3, 1);
      }
      EXPECT_EQ(r, c.結果);
      const QString& 後 = 修改 ? c.改後 : c.刪後;
      if (後.isEmpty()) {
        EXPECT_EQ(位元組(月檔), 他);
      } else {
        檔案應為(月檔, 後);
      }
      if (c.訊息.isEmpty()) {
        EXPECT_TRUE(訊息記錄.empty());
      } else {
        ASSERT_EQ(訊息記錄.size(), 1u);
        EXPECT_EQ(訊息記錄[0].文字, c.訊息);
      }
      if (r == 存檔結果::衝突) {
        EXPECT_EQ(基準.記錄.at(1).進貨量, u"9"_qs) << "the fresh read";
      }
    }
  }
}

// Whatever form the lines are in, a change writes the file the same: every
// line left as a purchase writes it, blank lines and the end mark dropped.
TEST_F(進貨改寫測試, AChangeWritesEveryOtherLineAsReadingAndWritingItAgainWould) {
  auto b = [](const QString& t) { return platform::cp950::encode(t); };
  const QByteArray 甲 = b(進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs)), 乙 = b(進貨行(u"小林"_qs, u"水"_qs, u"2"_qs)),
                   丙 = b(進貨行(u"大華"_qs, u"酒"_qs, u"3"_qs));
  auto 無行尾 = [](QByteArray l) { return l.chopped(2); };
  // A pair that reads as a character the code page writes with another pair
  // (where the tables have one).
  QByteArray 別碼;
  for (int lead = 0x81; lead <= 0xFE && 別碼.isEmpty(); ++lead)
    for (int trail = 0x40; trail <= 0xFE && 別碼.isEmpty(); ++trail) {
      const QByteArray pair{static_cast<char>(lead), static_cast<char>(trail)};
      const QString t = platform::cp950::decode(pair);
      if (t != u"?"_qs && platform::cp950::encode(t) != pair) 別碼 = pair;
    }
  struct 案例 {
    const char* 名稱;
    QByteArray 檔案;
  };
  std::vector<案例> cases = {
      {"every line as written", 甲 + 乙 + 丙},
      {"line feeds, a blank line, the end mark", 無行尾(甲) + "\n\r\n" + 無行尾(乙) + "\r" + 丙 + "\x1a"},
      // (An end mark after it: with nothing at all after its bare layout
      // mark, the file would be one cut short there, damage.)
      {"last line without its end", 甲 + 乙 + 無行尾(丙) + "\x1a"},
      {"spares filled", b(進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs, u"舊"_qs)) + 乙 + 丙},
      {"bare fields and blanks", 甲 + "小林, 2026年3月5日 ,\"飲料\"  ,水,瓶,10,2,100,月結,,,35\r\n" + 丙},
      {"a byte that reads as ?", 甲 + 乙 + 丙.left(5) + "\x80" + 丙.mid(5)},
  };
  if (!別碼.isEmpty()) cases.push_back({"a pair written back as another", 甲 + 乙 + 丙.left(5) + 別碼 + 丙.mid(5)});
  進貨記錄 新 = 記錄(u"小林"_qs, u"礦泉水"_qs, u"5"_qs);
  for (const 案例& c : cases) {
    SCOPED_TRACE(c.名稱);
    const std::vector<進貨記錄> 原 = 解讀進貨記錄(c.檔案).記錄;
    ASSERT_EQ(原.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      for (const bool 取代 : {false, true}) {
        std::vector<進貨記錄> 後 = 原;
        if (取代)
          後[static_cast<size_t>(k)] = 新;
        else
          後.erase(後.begin() + k);
        寫入位元組(月檔, c.檔案);
        所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
        if (取代) {
          待存變更<進貨記錄> w;
          ASSERT_EQ(準備改寫進貨記錄(基準, 2026, 3, k, 新, w), 存檔結果::已儲存);
          EXPECT_EQ(w.改寫.內容.toHex(' ').toStdString(), 進貨記錄位元組(後).toHex(' ').toStdString());
        } else {
          ASSERT_EQ(刪除進貨記錄(基準, 2026, 3, k), 存檔結果::已儲存);
          EXPECT_EQ(位元組(月檔).toHex(' ').toStdString(), 進貨記錄位元組(後).toHex(' ').toStdString());
        }
      }
    }
  }
  EXPECT_TRUE(訊息記錄.empty());
}

// Reads shared for a while give what the file holds: the same records
// again, and what was appended, replaced, removed or written by the store
// since.
TEST_F(進貨改寫測試, SharedReadsFollowEveryChangeOfTheFile) {
  auto 名稱們 = [] {
    QStringList out;
    const 進貨記錄檔 f = 讀取進貨記錄檔(2026, 3);
    for (const 進貨記錄& r : f.記錄) out << r.進貨廠商 + r.名稱 + r.備用1;
    return out.join(u'|');
  };
  寫入(月檔, 三行);
  const 進貨記錄共讀 共讀;
  EXPECT_EQ(名稱們(), u"大華茶舊|小林水|大華酒"_qs);
  EXPECT_EQ(名稱們(), u"大華茶舊|小林水|大華酒"_qs);
  {
    const 進貨記錄共讀 內層;  // adds nothing, takes nothing away when it goes
  }
  EXPECT_EQ(名稱們(), u"大華茶舊|小林水|大華酒"_qs);
  ASSERT_TRUE(platform::appendFile(月檔, platform::cp950::encode(進貨行(u"阿明"_qs, u"糖"_qs, u"4"_qs))));
  EXPECT_EQ(名稱們(), u"大華茶舊|小林水|大華酒|阿明糖"_qs);
  // Another file of the same size put in its place.
  QString 換 = 三行;
  換.replace(u"小林"_qs, u"老王"_qs);
  ASSERT_TRUE(platform::replaceFile(月檔, platform::cp950::encode(換)));
  EXPECT_EQ(名稱們(), u"大華茶舊|老王水|大華酒"_qs);
  所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
  EXPECT_EQ(刪除進貨記錄(基準, 2026, 3, 0), 存檔結果::已儲存);
  EXPECT_EQ(名稱們(), u"老王水|大華酒"_qs);
  platform::deleteFile(月檔);
  EXPECT_TRUE(讀取進貨記錄檔(2026, 3).讀取.absent());
}

// An edit over a month file another program changed since the list read it
// (another line's quantity) is worked out without a copy of the month; when
// its write then fails (a full disk), the read is whole again, line for
// line, and the same change stores once the disk is mended, over both
// programs' lines. (A file changed once more while it is written is worked
// out again: see write_race_test.)
TEST_F(進貨改寫測試, AnEditNotStoredLeavesTheReadAsItWas) {
  const QString 本程式三行 =
      進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs) + 進貨行(u"小林"_qs, u"水"_qs, u"2"_qs) + 進貨行(u"大華"_qs, u"酒"_qs, u"3"_qs);
  const QString 他改 =
      進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs) + 進貨行(u"小林"_qs, u"水"_qs, u"2"_qs) + 進貨行(u"大華"_qs, u"酒"_qs, u"4"_qs);
  auto 名稱們 = [](const std::vector<進貨記錄>& 記錄) {
    QStringList out;
    for (const 進貨記錄& r : 記錄) out << r.進貨廠商 + r.名稱 + r.進貨量;
    return out.join(u'|');
  };
  struct 案例 {
    const char* 名稱;
    std::function<void()> 寫前;  // between the change made ready and its write
    std::function<int(const QString&)> 故障;
  };
  const 案例 cases[] = {
      {"the disk full", [] {}, [](const QString&) { return ENOSPC; }},
  };
  for (const 案例& c : cases) {
    SCOPED_TRACE(c.名稱);
    訊息記錄.clear();
    寫入(月檔, 本程式三行);
    所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
    寫入(月檔, 他改);
    進貨記錄 新 = 記錄(u"大華"_qs, u"茶"_qs, u"7"_qs);
    待存變更<進貨記錄> 變更;
    ASSERT_EQ(準備改寫進貨記錄(基準, 2026, 3, 0, 新, 變更), 存檔結果::已儲存);
    EXPECT_TRUE(基準.差.has_value());  // no copy of the month was made
    c.寫前();
    const QByteArray 寫前 = 位元組(月檔);
    if (c.故障) platform::setWriteFaultHook(c.故障);
    EXPECT_EQ(儲存進貨修改(基準, 2026, 3, 0, 新, std::move(變更), -1, QString(), QString(), QString()),
              存檔結果::失敗);
    platform::setWriteFaultHook(nullptr);
    EXPECT_FALSE(訊息記錄.empty());
    EXPECT_EQ(位元組(月檔), 寫前);
    EXPECT_FALSE(基準.差.has_value());
    EXPECT_EQ(名稱們(基準.記錄), u"大華茶1|小林水2|大華酒3"_qs);
    // The same press again, the disk mended (the file as it is now).
    ASSERT_EQ(準備改寫進貨記錄(基準, 2026, 3, 0, 新, 變更), 存檔結果::已儲存);
    ASSERT_EQ(儲存進貨修改(基準, 2026, 3, 0, 新, std::move(變更), -1, QString(), QString(), QString()),
              存檔結果::已儲存);
    QString 後 = platform::cp950::decode(寫前);
    後.replace(0, 進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs).size(), 進貨行(u"大華"_qs, u"茶"_qs, u"7"_qs));
    檔案應為(月檔, 後);
    EXPECT_EQ(名稱們(基準.記錄), 名稱們(解讀進貨記錄(位元組(月檔)).記錄));
    EXPECT_EQ(基準.讀取.stamp.size, 位元組(月檔).size());
  }
}

// A delete not stored (a full disk), over the file as read and over one
// another program changed since (another line's quantity): the read is
// whole again, line for line; once mended the same delete stores.
TEST_F(進貨改寫測試, ADeleteNotStoredLeavesTheReadAsItWas) {
  const QString 本程式三行 =
      進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs) + 進貨行(u"小林"_qs, u"水"_qs, u"2"_qs) + 進貨行(u"大華"_qs, u"酒"_qs, u"3"_qs);
  const QString 他改 =
      進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs) + 進貨行(u"小林"_qs, u"水"_qs, u"2"_qs) + 進貨行(u"大華"_qs, u"酒"_qs, u"4"_qs);
  for (const bool 他程式改過 : {false, true}) {
    SCOPED_TRACE(他程式改過 ? "over a changed file" : "over the file read");
    訊息記錄.clear();
    寫入(月檔, 本程式三行);
    所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
    if (他程式改過) 寫入(月檔, 他改);
    const QByteArray 前 = 位元組(月檔);
    platform::setWriteFaultHook([](const QString&) { return ENOSPC; });
    QByteArray 寫成;
    EXPECT_EQ(刪除進貨記錄(基準, 2026, 3, 0, &寫成), 存檔結果::失敗);
    platform::setWriteFaultHook(nullptr);
    EXPECT_EQ(位元組(月檔), 前);
    EXPECT_FALSE(基準.差.has_value());
    ASSERT_EQ(基準.記錄.size(), 3u);
    EXPECT_EQ(基準.記錄[0].名稱 + 基準.記錄[1].名稱 + 基準.記錄[2].名稱 + 基準.記錄[2].進貨量, u"茶水酒3"_qs);
    ASSERT_EQ(刪除進貨記錄(基準, 2026, 3, 0, &寫成), 存檔結果::已儲存);
    const QString 後 = platform::cp950::decode(前).mid(進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs).size());
    檔案應為(月檔, 後);
    EXPECT_EQ(寫成, 位元組(月檔));
    ASSERT_EQ(基準.記錄.size(), 2u);
    EXPECT_EQ(基準.記錄[1].進貨量, 他程式改過 ? u"4"_qs : u"3"_qs);
  }
}

// The month file an edit just wrote, kept as the lines and bytes written,
// is what a read of the file gives: every field of every line, the read's
// outcome, and the year and month tables' summary; a file another program
// wrote after it (another size, or the same size at another time) is read.
TEST_F(進貨改寫測試, TheLinesAnEditWroteReadAsTheFile) {
  struct 案例 {
    const char* 名稱;
    std::function<void()> 他寫;  // after the write, before its lines are kept, or after
    bool 之後;
  };
  const 案例 cases[] = {
      {"the file as written", [] {}, false},
      {"another program's line appended before", [&] { platform::appendFile(月檔, platform::cp950::encode(進貨行(u"阿明"_qs, u"糖"_qs, u"4"_qs))); }, false},
      {"another program's line of the same size after",
       [&] {
         QString t = platform::cp950::decode(位元組(月檔));
         t.replace(u"小林"_qs, u"老王"_qs);
         ASSERT_TRUE(platform::replaceFile(月檔, platform::cp950::encode(t)));
       },
       true},
      {"another program's line of the same size, in place, before",
       [&] {
         QString t = platform::cp950::decode(位元組(月檔));
         t.replace(u"小林"_qs, u"老王"_qs);
         寫入(月檔, t);
       },
       false},
  };
  for (const 案例& c : cases) {
    SCOPED_TRACE(c.名稱);
    寫入(月檔, 三行);
    所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
    待存變更<進貨記錄> 變更;
    const 進貨記錄 新 = 記錄(u"小林"_qs, u"水"_qs, u"6"_qs);
    ASSERT_EQ(準備改寫進貨記錄(基準, 2026, 3, 1, 新, 變更), 存檔結果::已儲存);
    const QByteArray 寫成 = 變更.改寫.內容;
    ASSERT_EQ(儲存進貨修改(基準, 2026, 3, 1, 新, std::move(變更), -1, QString(), QString(), QString()),
              存檔結果::已儲存);
    進貨記錄共讀 共讀;
    if (!c.之後) c.他寫();
    共讀.已寫(2026, 3, 基準.記錄, 寫成, 基準.讀取.stamp);
    if (c.之後) c.他寫();
    const 進貨記錄檔 共 = 讀取進貨記錄檔(2026, 3);
    const 進貨摘要 摘要 = 讀取進貨摘要(2026, 3);
    const QByteArray 檔 = 位元組(月檔);
    const 進貨記錄檔 讀 = 解讀進貨記錄(檔);
    ASSERT_EQ(共.記錄.size(), 讀.記錄.size());
    for (size_t i = 0; i < 讀.記錄.size(); ++i) {
      const 進貨記錄 &a = 共.記錄[i], &b = 讀.記錄[i];
      EXPECT_EQ(QStringList({a.進貨廠商, a.進貨日期, a.種類, a.名稱, a.規格, a.進貨價, a.進貨量, a.金額, a.結算方式,
                             a.備用1, a.備用2, a.格式碼}),
                QStringList({b.進貨廠商, b.進貨日期, b.種類, b.名稱, b.規格, b.進貨價, b.進貨量, b.金額, b.結算方式,
                             b.備用1, b.備用2, b.格式碼}))
          << i;
    }
    EXPECT_TRUE(共.讀取.read() && 共.讀完 && !共.損壞);
    platform::FileStamp 現在;
    ASSERT_TRUE(platform::fileStamp(月檔, &現在));
    EXPECT_EQ(共.讀取.stamp, 現在);
    const 進貨摘要 應 = 解讀進貨摘要(檔);
    EXPECT_EQ(摘要.位元組, 檔);
    EXPECT_EQ(摘要.廠商們, 應.廠商們);
    ASSERT_EQ(摘要.記錄.size(), 應.記錄.size());
    for (size_t i = 0; i < 應.記錄.size(); ++i) {
      EXPECT_EQ(摘要.記錄[i].廠商, 應.記錄[i].廠商);
      EXPECT_EQ(摘要.記錄[i].進貨量, 應.記錄[i].進貨量);
      EXPECT_EQ(摘要.記錄[i].金額, 應.記錄[i].金額);
      EXPECT_EQ(摘要.記錄[i].方式, 應.記錄[i].方式);
    }
    EXPECT_EQ(摘要.讀取.stamp, 現在);
  }
  EXPECT_TRUE(訊息記錄.empty());
}

TEST_F(進貨改寫測試, ADamagedMonthFileIsRewrittenFromTheLinesBeforeTheDamageWithABackup) {
  const QString damaged = 進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs) + u"\"短\",\"行\"\r\n"_qs + 進貨行(u"小林"_qs, u"水"_qs, u"2"_qs);
  寫入(月檔, damaged);
  const 進貨記錄檔 f = 讀取進貨記錄檔(2026, 3);
  EXPECT_TRUE(f.損壞);
  EXPECT_EQ(f.損壞行, 2);
  ASSERT_TRUE(重寫損壞進貨記錄檔(2026, 3));
  檔案應為(月檔, 進貨行(u"大華"_qs, u"茶"_qs, u"1"_qs));
  檔案應為(u"\\進貨資料\\2026年3月進貨記錄_修復前備份.bat"_qs, damaged);
}

class 結款測試 : public 進貨改寫測試 {
 protected:
  const QString 結款檔 = 結款狀況檔名(2026);
  所讀<結款記錄> 表;
};

TEST_F(結款測試, AFirstTickAppendsBareAndAChangeRewritesEveryRecordQuoted) {
  EXPECT_EQ(結款檔, u"\\進貨資料\\2026年結款狀況.bat"_qs);
  ASSERT_TRUE(QDir(platform::path(進貨資料夾)).removeRecursively());
  ASSERT_TRUE(記錄結款狀況(表, 2026, 3, u"大華"_qs, true));
  檔案應為(結款檔, u"3,\"大華\",1,\"\",\"\",35\r\n"_qs);
  ASSERT_TRUE(記錄結款狀況(表, 2026, 10, u"小林"_qs, false));
  檔案應為(結款檔, u"3,\"大華\",1,\"\",\"\",35\r\n10,\"小林\",0,\"\",\"\",35\r\n"_qs);
  ASSERT_EQ(表.記錄.size(), 2u);
  EXPECT_EQ(表.記錄[1].結款月, u"10"_qs);
  // The pair is there: its state changes and the whole file is written again.
  ASSERT_TRUE(記錄結款狀況(表, 2026, 3, u"大華"_qs, false));
  檔案應為(結款檔, u"\"3\",\"大華\",\"0\",\"\",\"\",35\r\n\"10\",\"小林\",\"0\",\"\",\"\",35\r\n"_qs);
  EXPECT_EQ(表.記錄[0].結款, u"0"_qs);
  // A name differing in case is another supplier; a month is matched by value.
  ASSERT_TRUE(記錄結款狀況(表, 2026, 3, u"大華 "_qs, true));
  ASSERT_TRUE(記錄結款狀況(表, 2026, 10, u"小林"_qs, true));
  檔案應為(結款檔, u"\"3\",\"大華\",\"0\",\"\",\"\",35\r\n\"10\",\"小林\",\"1\",\"\",\"\",35\r\n"
                   u"\"3\",\"大華 \",\"1\",\"\",\"\",35\r\n"_qs);
  // Another year has a file of its own.
  表 = 讀取結款所讀(2025);
  ASSERT_TRUE(記錄結款狀況(表, 2025, 3, u"大華"_qs, true));
  ASSERT_EQ(表.記錄.size(), 1u);
  檔案應為(結款狀況檔名(2025), u"3,\"大華\",1,\"\",\"\",35\r\n"_qs);
  EXPECT_TRUE(訊息記錄.empty());
}

TEST_F(結款測試, TheFileIsReadToItsEndAndDamageStopsEveryWrite) {
  QString many;
  for (int i = 0; i < 6100; ++i) many += u"%1,\"廠商%2\",1,\"\",\"\",35\r\n"_qs.arg(i % 12 + 1).arg(i);
  寫入(結款檔, many);
  EXPECT_EQ(讀取結款狀況檔(2026).記錄.size(), 6100u);

  const QString damaged = u"3,\"大華\",1,\"\",\"\",35\r\n3,\"壞\"\r\n4,\"小林\",1,\"\",\"\",35\r\n"_qs;
  寫入(結款檔, damaged);
  const 結款狀況檔 f = 讀取結款狀況檔(2026);
  EXPECT_TRUE(f.損壞);
  EXPECT_EQ(f.損壞行, 2);
  EXPECT_EQ(結款狀況損壞說明(2026, f), u"結款記錄檔案 \\進貨資料\\2026年結款狀況.bat 第 2 行的資料損壞，只讀取了之前的 1 筆記錄"_qs);
  EXPECT_FALSE(記錄結款狀況(表, 2026, 5, u"新"_qs, true));
  EXPECT_FALSE(記錄結款狀況(表, 2026, 3, u"大華"_qs, false));
  檔案應為(結款檔, damaged);
  ASSERT_EQ(訊息記錄.size(), 2u);
  EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
  ASSERT_EQ(表.記錄.size(), 1u);

  ASSERT_TRUE(重寫損壞結款狀況檔(2026));
  檔案應為(結款檔, u"\"3\",\"大華\",\"1\",\"\",\"\",35\r\n"_qs);
  檔案應為(u"\\進貨資料\\2026年結款狀況_修復前備份.bat"_qs, damaged);
  ASSERT_TRUE(記錄結款狀況(表, 2026, 3, u"大華"_qs, false));
  檔案應為(結款檔, u"\"3\",\"大華\",\"0\",\"\",\"\",35\r\n"_qs);
}

TEST_F(結款測試, AFailedWriteKeepsTheFileAndTellsIt) {
  寫入(結款檔, u"3,\"大華\",1,\"\",\"\",35\r\n"_qs);
  設為唯讀(結款檔);
  表 = 讀取結款所讀(2026);
  const bool rewritten = 記錄結款狀況(表, 2026, 3, u"大華"_qs, false);
  const bool appended = 記錄結款狀況(表, 2026, 4, u"大華"_qs, true);
  EXPECT_FALSE(rewritten);
  EXPECT_FALSE(appended);
  檔案應為(結款檔, u"3,\"大華\",1,\"\",\"\",35\r\n"_qs);
  ASSERT_EQ(表.記錄.size(), 1u);
  EXPECT_EQ(表.記錄[0].結款, u"1"_qs);
  ASSERT_EQ(訊息記錄.size(), 2u);
  EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
}

}  // namespace
}  // namespace data_store::testing
