// The member file as the member window reads and writes it (a remark over
// several lines, both number forms, the capacity with the rest kept, each
// writer's form byte for byte), and the points offers file (17 rows, broken
// and surplus lines, the save's tidying of a row, the writer's form).
#include "data_store/address_book.h"
#include "data_store/members.h"
#include "data_store/monthly_customers.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "data_store/repair_orders.h"
#include "fixture.h"
#include "support/read_faults.h"

#include <QFile>
#include <functional>

#include "support/as_nobody.h"

namespace data_store::testing {
namespace {

using shoptest::寫入;
using shoptest::檔案應為;

class 會員檔測試 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(u"\\會員資料"_qs);
  }
};

// The window's append form and the checkout's rewrite form of one member.
const QString k新增形 = u"\"A1\",\"2024年5月1日\",0,\"王小明\",\"0912\",\"\",\"台北\",0,\"\",\"\",\"備註\"\r\n"_qs;
const QString k結帳形 = u"\"\",\"2024年5月2日\",\"1250\",\"陳大同\",\"\",\"\",\"\",3,\"\",\"\",\"第一行\r\n第二行\"\r\n"_qs;

TEST_F(會員檔測試, BothNumberFormsAndAMultiLineRemarkReadAlike) {
  寫入(會員客戶檔, k新增形 + k結帳形);
  const 會員檔 檔 = 讀取會員客戶檔();
  ASSERT_FALSE(檔.損壞);
  ASSERT_EQ(檔.記錄.size(), 2u);
  EXPECT_EQ(檔.記錄[0].消費金額, u"0"_qs);
  EXPECT_EQ(檔.記錄[0].已兌點數, u"0"_qs);
  EXPECT_EQ(檔.記錄[1].消費金額, u"1250"_qs);
  EXPECT_EQ(檔.記錄[1].已兌點數, u"3"_qs);
  EXPECT_EQ(檔.記錄[1].備註, u"第一行\r\n第二行"_qs);
}

TEST_F(會員檔測試, EachWriterInItsForm) {
  寫入(會員客戶檔, k新增形 + k結帳形);
  const 會員檔 檔 = 讀取會員客戶檔();
  會員記錄 新 = 檔.記錄[0];
  新.會員姓名 = u"林\"一"_qs;  // the format cannot carry a double quote
  EXPECT_EQ(會員視窗新記錄(新), platform::cp950::encode(u"\"A1\",\"2024年5月1日\",0,\"林一\",\"0912\",\"\",\"台北\",0,\"\",\"\",\"備註\"\r\n"_qs));
  EXPECT_EQ(會員表改寫(檔.記錄, {}).內容,
            platform::cp950::encode(
                u"\"A1\",\"2024年5月1日\",\"0\",\"王小明\",\"0912\",\"\",\"台北\",\"0\",0,0,\"備註\"\r\n"_qs
                u"\"\",\"2024年5月2日\",\"1250\",\"陳大同\",\"\",\"\",\"\",\"3\",0,0,\"第一行\r\n第二行\"\r\n"_qs));
  // The delete: every field quoted, each member's spares as read.
  std::vector<會員記錄> 三 = 檔.記錄;
  三[1].備用1 = u"x"_qs;
  三.push_back(檔.記錄[0]);
  EXPECT_EQ(會員刪除改寫(三, 0, {}).內容,
            platform::cp950::encode(
                u"\"\",\"2024年5月2日\",\"1250\",\"陳大同\",\"\",\"\",\"\",\"3\",\"x\",\"\",\"第一行\r\n第二行\"\r\n"_qs
                u"\"A1\",\"2024年5月1日\",\"0\",\"王小明\",\"0912\",\"\",\"台北\",\"0\",\"\",\"\",\"備註\"\r\n"_qs));
}

TEST_F(會員檔測試, TheCapacityKeepsTheRestVerbatimForEveryRewrite) {
  QString 全;
  for (int i = 0; i < 5; ++i) 全 += u"\"%1\",\"2024年1月1日\",0,\"會員%1\",\"\",\"\",\"\",0,\"\",\"\",\"\"\r\n"_qs.arg(i);
  const QString 尾 = u"\"尾\",\"x\",\"1\",\"y\",\"\",\"\",\"\",\"\",\"\",\"\",\"a\r\nb\"\r\n"_qs;
  寫入(會員客戶檔, 全 + 尾);
  const 會員檔 檔 = 讀取會員客戶檔(5);
  ASSERT_EQ(檔.記錄.size(), 5u);
  EXPECT_TRUE(檔.已滿);
  EXPECT_EQ(檔.餘下, platform::cp950::encode(尾));
  const QByteArray 改寫 = 會員表改寫(檔.記錄, 檔.餘下).內容;
  EXPECT_TRUE(改寫.endsWith(platform::cp950::encode(尾)));
  EXPECT_TRUE(會員刪除改寫(檔.記錄, 4, 檔.餘下).內容.endsWith(platform::cp950::encode(尾)));
  // Exactly at the capacity: full, nothing beyond.
  寫入(會員客戶檔, 全);
  const 會員檔 滿 = 讀取會員客戶檔(5);
  EXPECT_TRUE(滿.已滿);
  EXPECT_TRUE(滿.餘下.isEmpty());
  // Without a limit the checkout reads everything.
  寫入(會員客戶檔, 全 + 尾);
  EXPECT_EQ(讀取會員客戶檔().記錄.size(), 6u);
}

TEST_F(會員檔測試, ADamagedRecordStopsTheReadingAndIsNamed) {
  寫入(會員客戶檔, k新增形 + u"\"短\",\"x\"\r\n"_qs + k新增形);
  const 會員檔 檔 = 讀取會員客戶檔(會員容量);
  EXPECT_TRUE(檔.損壞);
  EXPECT_EQ(檔.損壞行, 2);
  EXPECT_EQ(檔.記錄.size(), 1u);
  EXPECT_TRUE(會員檔損壞說明(檔).contains(u"第 2 行"_qs));
}

// A record of 欄數 fields: 首欄 as written, then quoted x's.
QString 行(const QString& 首欄, int 欄數) {
  QString t = 首欄;
  for (int k = 1; k < 欄數; ++k) t += u",\"x\""_qs;
  return t + u"\r\n"_qs;
}

// A hand-edited quote inside a field (`"王"小明"`) in any file without a
// repair of its own: the file is damaged from that line (told, and not
// rewritten until mended), yet the record is read whole, its text 王小明,
// and so is every record after it, so that the mend loses nothing. Damage
// that ends the reading later on is the line told.
TEST_F(會員檔測試, AQuoteInsideAFieldIsDamageYetEveryRecordIsReadWhole) {
  struct 讀出 {
    bool 損壞;
    int 損壞行;
    size_t 筆數;
    QString 第二筆首欄;
  };
  struct 檔案 {
    const char* 名稱;
    int 欄數;
    std::function<讀出(const QByteArray&)> 讀;
  };
  auto 讀出之 = [](const auto& r, auto 首欄) {
    return 讀出{r.損壞, r.損壞行, r.記錄.size(), r.記錄.size() > 1 ? 首欄(r.記錄[1]) : QString()};
  };
  const 檔案 檔案們[] = {
      {"members", 11,
       [&](const QByteArray& b) {
         寫入位元組(會員客戶檔, b);
         return 讀出之(讀取會員客戶檔(會員容量), [](const 會員記錄& r) { return r.會員卡號; });
       }},
      {"monthly customers", 11,
       [&](const QByteArray& b) {
         寫入位元組(月結客戶檔, b);
         return 讀出之(讀取月結客戶檔(), [](const 月結客戶記錄& r) { return r.客戶名稱; });
       }},
      {"settlement", 6,
       [&](const QByteArray& b) { return 讀出之(解讀結算檔(b), [](const 結算記錄& r) { return r.結算年; }); }},
      {"repair orders", 15,
       [&](const QByteArray& b) { return 讀出之(解析維修記錄(b), [](const 維修記錄& r) { return r.維修狀態; }); }},
      {"address book", 21,
       [&](const QByteArray& b) {
         return 讀出之(解讀通訊簿(b, {0}), [](const 通訊記錄& r) { return r.記錄分類(); });
       }},
      {"address book names", 21,
       [&](const QByteArray& b) {
         return 讀出之(解讀通訊簿名單(b), [](const std::pair<QString, QString>& r) { return r.first; });
       }},
      {"purchases", 12,
       [&](const QByteArray& b) { return 讀出之(解讀進貨記錄(b), [](const 進貨記錄& r) { return r.進貨廠商; }); }},
      {"payments", 6,
       [&](const QByteArray& b) { return 讀出之(解讀結款狀況(b), [](const 結款記錄& r) { return r.結款月; }); }},
  };
  for (const 檔案& f : 檔案們) {
    SCOPED_TRACE(f.名稱);
    const QString 好 = 行(u"\"甲\""_qs, f.欄數), 壞 = 行(u"\"王\"小明\""_qs, f.欄數);
    讀出 r = f.讀(platform::cp950::encode(好 + 壞 + 好));
    EXPECT_TRUE(r.損壞);
    EXPECT_EQ(r.損壞行, 2);
    EXPECT_EQ(r.筆數, 3u);
    EXPECT_EQ(r.第二筆首欄, u"王小明"_qs);
    // A record of another field count after it stops the reading there.
    r = f.讀(platform::cp950::encode(好 + 壞 + u"\"短\"\r\n"_qs + 好));
    EXPECT_TRUE(r.損壞);
    EXPECT_EQ(r.損壞行, 3);
    EXPECT_EQ(r.筆數, 2u);
    // The same file without the quote reads clean.
    r = f.讀(platform::cp950::encode(好 + 行(u"\"王小明\""_qs, f.欄數) + 好));
    EXPECT_FALSE(r.損壞);
    EXPECT_EQ(r.筆數, 3u);
  }
}

// The message of such damage: the reading went on to the end, so it tells
// the damaged line and that every record was read; damage that stops the
// reading keeps the message of what was read before it.
TEST_F(會員檔測試, TheDamageMessageSaysWhetherEveryRecordWasRead) {
  platform::makeFolder(進貨資料夾);
  const QString 進貨檔 = 進貨記錄檔名(2026, 1);
  struct 檔案 {
    const char* 名稱;
    int 欄數;
    QString 檔案稱呼, 檔名;
    QString 停止說明;  // line 3 stops the reading after 2 records
    std::function<QString(const QByteArray&)> 說明;
  };
  const 檔案 檔案們[] = {
      {"members", 11, u"會員資料檔案"_qs, 會員客戶檔,
       u"會員資料檔案第 3 行損壞，只讀取前 2 位會員：\\會員資料\\會員客戶.bat"_qs,
       [&](const QByteArray& b) {
         寫入位元組(會員客戶檔, b);
         return 會員檔損壞說明(讀取會員客戶檔(會員容量));
       }},
      {"address book", 21, u"通訊簿檔案"_qs, 通訊簿檔,
       u"通訊簿檔案第 3 行損壞，只讀取到前 2 筆資料：\\會員資料\\通訊簿.bat"_qs,
       [&](const QByteArray& b) { return 通訊簿損壞說明(解讀通訊簿(b, {0})); }},
      {"address book names", 21, u"通訊簿檔案"_qs, 通訊簿檔,
       u"通訊簿檔案第 3 行損壞，只讀取到前 2 筆資料：\\會員資料\\通訊簿.bat"_qs,
       [&](const QByteArray& b) { return 通訊簿損壞說明(解讀通訊簿名單(b)); }},
      {"address book window", 21, u"通訊簿檔案"_qs, 通訊簿檔,
       u"通訊簿檔案第 3 行損壞，只讀取到前 2 筆資料：\\會員資料\\通訊簿.bat"_qs,
       [&](const QByteArray& b) {
         寫入位元組(通訊簿檔, b);
         return 通訊簿損壞說明(讀取通訊簿清單());
       }},
      {"repair orders", 15, u"維修記錄檔案"_qs, 維修記錄檔,
       u"維修記錄檔案第 3 行損壞，只讀取到前 2 筆資料：\\維修資料\\維修記錄.bat"_qs,
       [&](const QByteArray& b) { return 維修檔損壞說明(解析維修記錄(b)); }},
      {"purchases", 12, u"進貨記錄檔案"_qs, 進貨檔,
       u"進貨記錄檔案 \\進貨資料\\2026年1月進貨記錄.bat 第 3 行的資料損壞，只讀取了之前的 2 筆記錄"_qs,
       [&](const QByteArray& b) {
         寫入位元組(進貨檔, b);
         return 進貨記錄損壞說明(進貨檔, 讀取進貨記錄檔(2026, 1));
       }},
      {"purchases record by record", 12, u"進貨記錄檔案"_qs, 進貨檔,
       u"進貨記錄檔案 \\進貨資料\\2026年1月進貨記錄.bat 第 3 行的資料損壞，只讀取了之前的 2 筆記錄"_qs,
       [&](const QByteArray& b) {
         寫入位元組(進貨檔, b);
         return 進貨記錄損壞說明(進貨檔, 逐筆讀取進貨記錄檔(2026, 1, [](QStringList&) {}));
       }},
      {"payments", 6, u"結款記錄檔案"_qs, 結款狀況檔名(2026),
       u"結款記錄檔案 \\進貨資料\\2026年結款狀況.bat 第 3 行的資料損壞，只讀取了之前的 2 筆記錄"_qs,
       [&](const QByteArray& b) { return 結款狀況損壞說明(2026, 解讀結款狀況(b)); }},
  };
  for (const 檔案& f : 檔案們) {
    SCOPED_TRACE(f.名稱);
    const QString 好 = 行(u"\"甲\""_qs, f.欄數), 壞 = 行(u"\"王\"小明\""_qs, f.欄數);
    EXPECT_EQ(f.說明(platform::cp950::encode(好 + 壞 + 好 + 好)),
              f.檔案稱呼 + u"第 2 行損壞，已讀取全部 4 筆資料："_qs + f.檔名);
    EXPECT_EQ(f.說明(platform::cp950::encode(好 + 壞 + u"\"短\"\r\n"_qs + 好)), f.停止說明);
    EXPECT_EQ(f.說明(platform::cp950::encode(好 + 好 + u"\"短\"\r\n"_qs + 壞)), f.停止說明);
  }
  // A read cut at its limit has not read every record.
  寫入(會員客戶檔, 行(u"\"甲\""_qs, 11) + 行(u"\"王\"小明\""_qs, 11) + 行(u"\"乙\""_qs, 11));
  EXPECT_EQ(會員檔損壞說明(讀取會員客戶檔(2)), u"會員資料檔案第 2 行損壞，只讀取前 2 位會員：\\會員資料\\會員客戶.bat"_qs);
}

// ---- Points offers ------------------------------------------------------------------

QString 優惠行(const char* 點, const char* 方式, const char* 項目, const char* 存量, const char* 備註, const char* 金額) {
  return u"%1,\"%2\",\"%3\",%4,\"\",\"\",\"%5\",%6,32\r\n"_qs.arg(QString::fromUtf8(點), QString::fromUtf8(方式),
                                                                  QString::fromUtf8(項目), QString::fromUtf8(存量),
                                                                  QString::fromUtf8(備註), QString::fromUtf8(金額));
}

TEST_F(會員檔測試, OffersFileRowsBrokenAndSurplusLines) {
  QString 內容 = 優惠行("5", "打折優惠", "9", "0", "", "100") + 優惠行("10", "兌換商品", "毛巾", "3", "限一", "100") +
                 u"1,\"兌換商品\"\r\n"_qs +  // broken: an empty row
                 優惠行("0", "兌換商品", "杯子", "2", "", "100") +  // no points: an empty row
                 優惠行("6", "兌換商品", "大\"毛巾", "1", "", "100");  // a quote inside: told, the row whole
  for (int i = 5; i < 17; ++i) 內容 += 優惠行("0", "優惠方式", "", "0", "", "100");
  內容 += 優惠行("7", "打折優惠", "8", "0", "", "50");  // the 18th line: not a row
  寫入(積分優惠檔, 內容);
  const 積分優惠內容 c = 讀取積分優惠檔();
  ASSERT_TRUE(c.讀取.read());
  EXPECT_EQ(c.列[0], (積分優惠列{u"5"_qs, u"打折優惠"_qs, u"9"_qs, u"0"_qs, u""_qs}));
  EXPECT_EQ(c.列[1], (積分優惠列{u"10"_qs, u"兌換商品"_qs, u"毛巾"_qs, u"3"_qs, u"限一"_qs}));
  EXPECT_EQ(c.列[2], 積分優惠列{});
  EXPECT_EQ(c.列[3], 積分優惠列{});
  EXPECT_EQ(c.列[4], (積分優惠列{u"6"_qs, u"兌換商品"_qs, u"大毛巾"_qs, u"1"_qs, u""_qs}));
  EXPECT_EQ(c.兌點金額, u"100"_qs) << "the money per point of the rows, not of the surplus line";
  EXPECT_EQ(c.損壞行, std::vector<int>{3});
  EXPECT_EQ(c.引號行, std::vector<int>{5});
  EXPECT_EQ(c.多餘行數, 1);
}

TEST_F(會員檔測試, TidyingARowAsTheSaveStoresIt) {
  struct 例 {
    積分優惠列 入;
    積分優惠列 出;
    bool 清空;
  };
  const 積分優惠列 空折{QString(), u"打折優惠"_qs, QString(), QString(), QString()};
  const 例 表[] = {
      {{u"5"_qs, u"打折優惠"_qs, u"09"_qs, {}, u"r"_qs}, {u"5"_qs, u"打折優惠"_qs, u"9"_qs, {}, u"r"_qs}, false},
      {{u"5"_qs, u"打折優惠"_qs, u"95"_qs, {}, {}}, {u"5"_qs, u"打折優惠"_qs, u"95"_qs, {}, {}}, false},
      {{u"5"_qs, u"打折優惠"_qs, u"100"_qs, {}, u"r"_qs}, 空折, true},
      {{u"5"_qs, u"打折優惠"_qs, u"0"_qs, {}, {}}, 空折, true},
      {{u"0"_qs, u"兌換商品"_qs, u"杯"_qs, u"3"_qs, {}}, {{}, u"兌換商品"_qs, {}, {}, {}}, true},
      {{u"4"_qs, u"優惠方式"_qs, u"杯"_qs, u"3"_qs, {}}, {{}, u"優惠方式"_qs, {}, {}, {}}, true},
      {{u"4"_qs, u"兌換商品"_qs, u"杯"_qs, u"3"_qs, {}}, {u"4"_qs, u"兌換商品"_qs, u"杯"_qs, u"3"_qs, {}}, false},
  };
  for (const 例& c : 表) {
    積分優惠列 r = c.入;
    EXPECT_EQ(整理積分優惠列(r), c.清空) << c.入.兌商品.toStdString();
    EXPECT_EQ(r, c.出) << c.入.兌商品.toStdString();
  }
}

TEST_F(會員檔測試, OffersWriterFormAndRoundTrip) {
  std::vector<積分優惠列> 列(積分優惠列數);
  列[0] = {u"5"_qs, u"打折優惠"_qs, u"9"_qs, QString(), QString()};
  列[1] = {u"10"_qs, u"兌換商品"_qs, u"毛巾"_qs, u"3"_qs, u"限一"_qs};
  const 檔案改寫 w = 積分優惠改寫(列, u"100"_qs);
  QString 應 = 優惠行("5", "打折優惠", "9", "0", "", "100") + 優惠行("10", "兌換商品", "毛巾", "3", "限一", "100");
  for (int i = 2; i < 17; ++i) 應 += 優惠行("0", "優惠方式", "", "0", "", "100");
  EXPECT_EQ(w.內容, platform::cp950::encode(應));
  ASSERT_TRUE(寫入檔案(w));
  const 積分優惠內容 c = 讀取積分優惠檔();
  EXPECT_TRUE(c.損壞行.empty());
  EXPECT_EQ(c.列[1], 列[1]);
  EXPECT_EQ(c.列[0].兌存量, u"0"_qs);
  EXPECT_EQ(積分優惠改寫(c.列, c.兌點金額).內容, w.內容) << "a clean read writes back the same bytes";
  // The checkout reads the same file.
  const 點數折扣 d = 讀取點數折扣檔();
  ASSERT_EQ(d.打折列.size(), 1u);
  EXPECT_EQ(d.打折列[0].second, u"9"_qs);
  EXPECT_EQ(d.兌點金額, u"100"_qs);
  // An empty money per point is written as 0.
  EXPECT_TRUE(積分優惠改寫(列, QString()).內容.startsWith(platform::cp950::encode(u"5,\"打折優惠\",\"9\",0,\"\",\"\",\"\",0,32\r\n"_qs)));
}

// Each reader of these files tells a file that is there but cannot be read
// from a missing, an empty and a damaged one: it is there, it is named with
// the system's reason, nothing of it is handed out as read, and it is no
// damage to mend. A later read that succeeds reads it whole again.
TEST_F(會員檔測試, AFileThatCannotBeReadIsNamedNeitherMissingNorEmptyNorDamaged) {
  // What a reader gave: the file there, the name and reason of a failed
  // read, the records handed out, damage.
  struct 讀出 {
    platform::ReadStatus 讀取;
    size_t 筆數;
    bool 損壞;
  };
  // (A reader whose result still names the outcome by 存在 and 無法讀取
  // is asked the same.)
  auto 狀態 = [](const auto& r) {
    if constexpr (requires { r.讀取; }) {
      return platform::ReadStatus(r.讀取);
    } else {
      platform::ReadStatus s;
      s.outcome = r.無法讀取 ? platform::ReadOutcome::Unreadable
                  : r.存在  ? platform::ReadOutcome::Read
                            : platform::ReadOutcome::Absent;
      if (r.無法讀取) s.file = r.無法讀取->檔名, s.reason = r.無法讀取->原因;
      return s;
    }
  };
  auto 出 = [&](const auto& r, size_t n) { return 讀出{狀態(r), n, r.損壞}; };
  // Every file longer than 4 KiB, so that each fault shows in it.
  QString 優惠;
  for (int i = 0; i < 積分優惠列數; ++i)
    優惠 += 優惠行("5", "打折優惠", "9", "0", QString(130, u'備').toUtf8().constData(), "100");
  QString 結算;
  for (int y = 2000; y < 2015; ++y)
    for (int m = 1; m <= 12; ++m) 結算 += u"\"%1\",\"%2\",\"1\",\"100\",\"\",42\r\n"_qs.arg(y).arg(m);
  const QString 通訊 = u"\"廠商\",\"\",\"王\",\"\",\"\",\"\",\"\",\"\",\"\",\"甲公司\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"_qs;
  const QString 客戶 = u"\"甲\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs;
  struct 讀者 {
    const char* 名;
    QString 檔, 內容;
    std::function<讀出()> 讀;
  };
  const 讀者 讀者們[] = {
      {"members", 會員客戶檔, k新增形.repeated(80),
       [&] { const 會員檔 r = 讀取會員客戶檔(); return 出(r, r.記錄.size()); }},
      {"members up to the window's capacity", 會員客戶檔, k新增形.repeated(80),
       [&] { const 會員檔 r = 讀取會員客戶檔(會員容量); return 出(r, r.記錄.size()); }},
      {"offers for the member window", 積分優惠檔, 優惠,
       [&] {
         const 積分優惠內容 r = 讀取積分優惠檔();
         size_t n = 0;
         for (const 積分優惠列& row : r.列) n += 積分優惠使用中(row) ? 1 : 0;
         return 讀出{r.讀取, n, !r.損壞行.empty()};
       }},
      {"offers for the checkout", 積分優惠檔, 優惠,
       [&] { const 點數折扣 r = 讀取點數折扣檔(); return 讀出{r.讀取, r.打折列.size(), false}; }},
      {"address book", 通訊簿檔, 通訊.repeated(60),
       [&] { const 通訊簿內容 r = 讀取通訊簿(); return 出(r, r.記錄.size()); }},
      {"address book for the window", 通訊簿檔, 通訊.repeated(60),
       [&] { const 通訊簿內容 r = 讀取通訊簿清單(); return 出(r, r.記錄.size()); }},
      {"monthly customers", 月結客戶檔, 客戶.repeated(200),
       [&] { const 月結客戶檔內容 r = 讀取月結客戶檔(); return 出(r, r.記錄.size()); }},
      {"a customer's settlement file", 客戶結算檔(u"甲"_qs), 結算,
       [&] { const 結算檔內容 r = 讀取結算檔(u"甲"_qs); return 出(r, r.記錄.size()); }},
  };
  shoptest::讀取故障 故障;
  for (const 讀者& 者 : 讀者們) {
    SCOPED_TRACE(者.名);
    寫入(者.檔, 者.內容);
    ASSERT_GT(platform::fileSize(者.檔), 4096);
    const 讀出 好 = 者.讀();
    ASSERT_TRUE(好.讀取.read() && 好.筆數 > 0 && !好.損壞);
    for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
      SCOPED_TRACE(例.名);
      故障.設定({者.檔}, 例.故障);
      const 讀出 壞 = 者.讀();
      EXPECT_FALSE(壞.讀取.absent()) << "a file that is there is never missing";
      ASSERT_TRUE(壞.讀取.unreadable());
      EXPECT_EQ(壞.讀取.file, 者.檔);
      EXPECT_FALSE(壞.讀取.reason.isEmpty());
      EXPECT_EQ(壞.筆數, 0u) << "no part of it is handed out as the file";
      EXPECT_FALSE(壞.損壞) << "nor taken for damage to mend";
      故障.解除();
      const 讀出 再 = 者.讀();
      EXPECT_TRUE(再.讀取.read());
      EXPECT_EQ(再.筆數, 好.筆數);
    }
  }
  // A missing file is only missing.
  platform::deleteFile(會員客戶檔);
  const 會員檔 無 = 讀取會員客戶檔();
  EXPECT_TRUE(無.讀取.absent());
}

// The member the checkout picked, found again in the file as it reads at
// the press: at his line while it is still he, else the one member with
// his card, name and phone.
TEST(找回會員測試, AtHisLineOrTheOneMemberThatIsHe) {
  auto m = [](const char* 卡, const char* 名, const char* 電話) {
    會員記錄 r;
    r.會員卡號 = QString::fromUtf8(卡);
    r.會員姓名 = QString::fromUtf8(名);
    r.電話 = QString::fromUtf8(電話);
    return r;
  };
  const std::vector<會員記錄> 檔{m("A1", "甲", "01"), m("B7", "李", "02"), m("C9", "陳", "03"), m("B7", "李", "02")};
  struct 例 {
    int 序號;
    const char *卡, *名, *電話;
    int 結果;
  };
  const 例 表[] = {
      {1, "B7", "李", "02", 1},  {3, "B7", "李", "02", 3},  {0, "C9", "陳", "03", 2},  {7, "C9", "陳", "03", 2},
      {0, "B7", "李", "02", -1},  // two members are he: none is taken
      {2, "C9", "陳", "04", -1}, {-1, "A1", "甲", "01", 0},
  };
  for (const 例& c : 表)
    EXPECT_EQ(找回會員(檔, c.序號, QString::fromUtf8(c.卡), QString::fromUtf8(c.名), QString::fromUtf8(c.電話)), c.結果)
        << c.序號 << ' ' << c.卡;
}

// The member window's save of one member (a change, a removal, an
// addition): over the file its table was read from, and over a file
// another program changed since (another member's spending), each stored
// with the other program's change kept; the table is then the file, and a
// second save over it goes through as well.
TEST_F(會員檔測試, OneMembersSaveOverTheFileReadOrAChangedOne) {
  const QString k他改形 = u"\"\",\"2024年5月2日\",\"1300\",\"陳大同\",\"\",\"\",\"\",3,\"\",\"\",\"第一行\r\n第二行\"\r\n"_qs;
  const QString k丙 = u"\"C3\",\"2024年6月1日\",0,\"張三\",\"0933\",\"\",\"\",0,\"\",\"\",\"\"\r\n"_qs;
  會員記錄 丙;
  丙.會員卡號 = u"C3"_qs;
  丙.登記日期 = u"2024年6月1日"_qs;
  丙.消費金額 = u"0"_qs;
  丙.會員姓名 = u"張三"_qs;
  丙.電話 = u"0933"_qs;
  enum class 動作 { 修改, 刪除, 新增 };
  for (const 動作 a : {動作::修改, 動作::刪除, 動作::新增})
    for (const bool 他改 : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "action " << int(a) << (他改 ? ", file changed" : ", file as read"));
      寫入(會員客戶檔, k新增形 + k結帳形);
      QByteArray 餘下;
      所讀<會員記錄> 基準 = 會員所讀(讀取會員客戶檔(會員容量));
      if (他改) 寫入(會員客戶檔, k新增形 + k他改形);
      const 存檔方式<會員記錄> 方式 = 會員存檔方式(a == 動作::刪除 ? 會員寫法::刪除 : 會員寫法::覆蓋, 餘下);
      存檔結果 r = 存檔結果::失敗;
      std::vector<QString> 期望姓名;
      if (a == 動作::修改) {
        會員記錄 m = 基準.記錄[0];
        m.電話 = u"0999"_qs;
        r = 儲存一位會員(方式, 基準, 0, m);
        期望姓名 = {u"王小明"_qs, u"陳大同"_qs};
      } else if (a == 動作::刪除) {
        r = 儲存一位會員(方式, 基準, 0, std::nullopt);
        期望姓名 = {u"陳大同"_qs};
      } else {
        r = 儲存一位會員(方式, 基準, 基準.記錄.size(), 丙);
        期望姓名 = {u"王小明"_qs, u"陳大同"_qs, u"張三"_qs};
      }
      ASSERT_EQ(r, 存檔結果::已儲存);
      const 會員檔 檔 = 讀取會員客戶檔();
      ASSERT_EQ(檔.記錄.size(), 期望姓名.size());
      for (size_t i = 0; i < 期望姓名.size(); ++i) EXPECT_EQ(檔.記錄[i].會員姓名, 期望姓名[i]);
      if (a == 動作::修改) {
        EXPECT_EQ(檔.記錄[0].電話, u"0999"_qs);
      }
      const 會員記錄& 陳 = 檔.記錄[a == 動作::刪除 ? 0 : 1];
      EXPECT_EQ(陳.消費金額, 他改 ? u"1300"_qs : u"1250"_qs);
      if (a == 動作::新增 && !他改) {  // appended: the file's bytes before it kept as they were
        EXPECT_EQ(位元組(會員客戶檔), platform::cp950::encode(k新增形 + k結帳形 + k丙));
      }
      // The table holds the members of the file now (the spares aside: the
      // rewrite writes them as 0), its stamp the file's: the next save goes
      // over it.
      ASSERT_EQ(基準.記錄.size(), 檔.記錄.size());
      for (size_t i = 0; i < 檔.記錄.size(); ++i) {
        const 會員記錄 &表 = 基準.記錄[i], &讀 = 檔.記錄[i];
        EXPECT_EQ(QStringList({表.會員卡號, 表.會員姓名, 表.電話, 表.消費金額, 表.備註}),
                  QStringList({讀.會員卡號, 讀.會員姓名, 讀.電話, 讀.消費金額, 讀.備註}))
            << i;
      }
      EXPECT_EQ(基準.讀取.stamp, 檔.讀取.stamp);
      會員記錄 再 = 基準.記錄.back();
      再.備註 = u"再改"_qs;
      EXPECT_EQ(儲存一位會員(方式, 基準, 基準.記錄.size() - 1, 再), 存檔結果::已儲存);
      EXPECT_EQ(讀取會員客戶檔().記錄.back().備註, u"再改"_qs);
    }
}

// The same saves over a changed file, refused (the disk full, the file
// unreadable): nothing is written, the window's read is the members it
// read, in their order, and the same press once mended stores once.
TEST_F(會員檔測試, OneMembersSaveOverAChangedFileRefusedKeepsTheRead) {
  enum class 動作 { 修改, 刪除, 新增 };
  // The disk full (-1), or each way a read of the file fails.
  for (int f = -1; f < static_cast<int>(shoptest::k讀取故障例.size()); ++f)
    for (const 動作 a : {動作::修改, 動作::刪除, 動作::新增}) {
      SCOPED_TRACE(::testing::Message() << "action " << int(a) << ", fault "
                                        << (f < 0 ? "disk full" : shoptest::k讀取故障例[size_t(f)].名));
      // The file as the save writes it (so that only the record another
      // program changed is read again), then that program's change.
      寫入(會員客戶檔, k新增形 + k結帳形);
      QByteArray 餘下;
      const 存檔方式<會員記錄> 方式 = 會員存檔方式(a == 動作::刪除 ? 會員寫法::刪除 : 會員寫法::覆蓋, 餘下);
      寫入位元組(會員客戶檔, 方式.寫成(會員所讀(讀取會員客戶檔(會員容量)).記錄));
      所讀<會員記錄> 基準 = 會員所讀(讀取會員客戶檔(會員容量));
      const std::vector<QString> 讀時 = {基準.記錄[0].會員姓名 + 基準.記錄[0].電話,
                                        基準.記錄[1].會員姓名 + 基準.記錄[1].電話};
      QByteArray 他 = 位元組(會員客戶檔);
      ASSERT_TRUE(他.contains("1250"));
      他.replace("1250", "1300");
      寫入位元組(會員客戶檔, 他);
      會員記錄 m = 基準.記錄[0];
      m.電話 = u"0999"_qs;
      const auto 存 = [&] {
        if (a == 動作::修改) return 儲存一位會員(方式, 基準, 0, m);
        if (a == 動作::刪除) return 儲存一位會員(方式, 基準, 0, std::nullopt);
        return 儲存一位會員(方式, 基準, 基準.記錄.size(), m);
      };
      if (f < 0) {
        platform::setWriteFaultHook([](const QString&) { return ENOSPC; });
        EXPECT_EQ(存(), 存檔結果::失敗);
        platform::setWriteFaultHook(nullptr);
      } else {
        const shoptest::讀取故障中 故障({會員客戶檔}, shoptest::k讀取故障例[size_t(f)].於(他.size()));
        EXPECT_EQ(存(), 存檔結果::無法讀取);
      }
      EXPECT_EQ(位元組(會員客戶檔), 他);
      ASSERT_EQ(基準.記錄.size(), 2u);
      for (size_t i = 0; i < 2; ++i) EXPECT_EQ(基準.記錄[i].會員姓名 + 基準.記錄[i].電話, 讀時[i]) << i;
      訊息記錄.clear();
      ASSERT_EQ(存(), 存檔結果::已儲存);
      const 會員檔 檔 = 讀取會員客戶檔();
      ASSERT_EQ(檔.記錄.size(), a == 動作::修改 ? 2u : a == 動作::刪除 ? 1u : 3u);
      EXPECT_EQ(檔.記錄[a == 動作::刪除 ? 0 : 1].消費金額, u"1300"_qs);
      if (a != 動作::刪除) {
        EXPECT_EQ(檔.記錄[a == 動作::修改 ? 0 : 2].電話, u"0999"_qs);
      }
    }
}

// The checkout's rewrite goes only over the file it was made from.
TEST_F(會員檔測試, TheCheckoutsRewriteGoesOnlyOverTheFileItRead) {
  寫入(會員客戶檔, k新增形 + k結帳形);
  const 會員檔 檔 = 讀取會員客戶檔();
  寫入(會員客戶檔, k新增形 + k結帳形 + k新增形);
  const QByteArray 他寫後 = 位元組(會員客戶檔);
  訊息記錄.clear();
  EXPECT_FALSE(寫入檔案(會員消費改寫(檔, 1, platform::Currency::fromDouble(10))));
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"已經被其他程式變更"_qs)) << 訊息記錄[0].文字.toStdString();
  EXPECT_EQ(位元組(會員客戶檔), 他寫後);
  EXPECT_TRUE(寫入檔案(會員消費改寫(讀取會員客戶檔(), 1, platform::Currency::fromDouble(10))));
  EXPECT_EQ(讀取會員客戶檔().記錄.at(1).消費金額, u"1260"_qs);
  EXPECT_EQ(讀取會員客戶檔().記錄.size(), 3u);
}

// With real rights, as a user they hold back: a member table read before
// the file lost its read permission is not written over it, the refusal
// naming the file and the reason; once the rights are mended the same
// table is refused all the same (the file changed since the table's read:
// its rights), and a rewrite of the file read again goes through.
TEST_F(會員檔測試, RealRightsARewriteGoesOnlyOverTheFileItsTableWasReadFrom) {
  const bool 已執行 = shoptest::以無權限使用者執行({u"\\會員資料"_qs}, [&] {
    // The file is this user's own, so that its rights can be taken and given back.
    寫入(會員客戶檔, k新增形 + k結帳形);
    const QString 實 = platform::path(會員客戶檔);
    const QByteArray 前 = 位元組(會員客戶檔);
    const 會員檔 舊 = 讀取會員客戶檔();
    ASSERT_TRUE(舊.讀取.read());
    ASSERT_TRUE(QFile::setPermissions(實, QFileDevice::WriteOwner));
    const 會員檔 壞 = 讀取會員客戶檔();
    ASSERT_TRUE(壞.讀取.unreadable());
    EXPECT_TRUE(壞.記錄.empty());
    訊息記錄.clear();
    EXPECT_FALSE(寫入檔案(會員表改寫(舊.記錄, 舊.餘下, 舊.讀取.stamp)));
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_TRUE(shoptest::無法讀取訊息(訊息記錄[0].文字, {會員客戶檔})) << 訊息記錄[0].文字.toStdString();
    EXPECT_TRUE(訊息記錄[0].文字.contains(u"沒有讀取這個檔案的權限"_qs));
    ASSERT_TRUE(QFile::setPermissions(實, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(位元組(會員客戶檔), 前);
    訊息記錄.clear();
    EXPECT_FALSE(寫入檔案(會員表改寫(舊.記錄, 舊.餘下, 舊.讀取.stamp)));
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_TRUE(訊息記錄[0].文字.contains(u"已經被其他程式變更"_qs)) << 訊息記錄[0].文字.toStdString();
    EXPECT_EQ(位元組(會員客戶檔), 前);
    const 會員檔 新 = 讀取會員客戶檔();
    ASSERT_TRUE(新.讀取.read());
    std::vector<會員記錄> 表 = 新.記錄;
    表[0].電話 = u"0933"_qs;
    EXPECT_TRUE(寫入檔案(會員表改寫(表, 新.餘下, 新.讀取.stamp)));
    EXPECT_EQ(讀取會員客戶檔().記錄.at(0).電話, u"0933"_qs);
  });
  if (!已執行) GTEST_SKIP() << "cannot run as a user that file rights hold back";
}

}  // namespace
}  // namespace data_store::testing
