// Another program writes a data file at the very moment one of the program's
// appends writes to it: the new record goes where the file ends then, after
// whatever the other program left there, on a line of its own, and nothing
// of the other program's is written over or lost; a file saved as UTF-8 at
// that moment is written anew in code page 950 with the record (never a
// record in another character set than its file's). A file removed at that
// moment gets no record in silence: an append that holds the file's records
// (a new member, a new address) makes the file again from them; a plain
// append is refused and told.
#include "data_store/address_book.h"
#include "data_store/goods_file.h"
#include "data_store/goods_stock.h"
#include "data_store/members.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "data_store/repair_orders.h"
#include "fixture.h"

#include <QFile>
#include <functional>
#include <string>

namespace data_store::testing {
namespace {

using shoptest::商品欄;
using shoptest::商品行;

class 附加時他程式寫入 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(u"\\會員資料"_qs);
    platform::makeFolder(u"\\維修資料"_qs);
    platform::makeFolder(進貨資料夾);
  }
};

// One of the program's appends: the file, its first record, another
// program's record, that first record lengthened and shortened (each a whole
// line), and the append itself from the file holding the first record.
struct 附加例 {
  const char* 名;
  QString 檔名;
  QString 首筆, 他筆, 加長, 縮短;
  bool 持有全表;  // the append holds the file's records (made again from them)
  std::function<bool()> 附加;
  // An action's append (its records decided on for the file as it was
  // looked at): worked out again over the file as it is then, a file
  // removed made anew with its records.
  bool 重做 = false;
};

QString 會員(const QString& 卡號, const QString& 姓名) {
  return u"\""_qs + 卡號 + u"\",\"2024年1月2日\",0,\""_qs + 姓名 + u"\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n"_qs;
}
QString 通訊(const QString& 姓名) {
  return u"\"廠商\",\"\",\""_qs + 姓名 + u"\",\"\",\"02-1234\",\"\",\"\",\"台北\",\"\",\"大明行\",\"\",\"\",\"\",\"\",\"\",\"\","
                                          "\"2\",\"\",\"\",\"\",\"\"\r\n"_qs;
}
QString 進貨(const QString& 廠商) {
  return u"\""_qs + 廠商 + u"\",\"2024年5月1日\",\"飲料\",\"綠茶\",\"\",\"10\",\"5\",\"50\",\"現金\",\"\",\"\",35\r\n"_qs;
}
QString 維修(const QString& 人) {
  return u"0,\""_qs + 人 +
         u"\",\"0912\",\"\",\"手機\",\"\",\"不開機\",\"\",\"2024年5月1日\",\"\",\"\",\"\",\"\",\"\",50\r\n"_qs;
}

// What another program does to the file at the moment of the write.
enum class 他程式 { 無, 附加一筆, 加長前筆, 改短前筆, 移除, 存成UTF8 };

void 照做(他程式 做, const 附加例& c) {
  const QString full = platform::path(c.檔名);
  switch (做) {
    case 他程式::無:
      return;
    case 他程式::附加一筆: {
      QFile f(full);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
      f.write(platform::cp950::encode(c.他筆));
      return;
    }
    case 他程式::加長前筆: {
      // Saved as a new file put in its place, as a spreadsheet saves.
      QFile f(full + u".new"_qs);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(platform::cp950::encode(c.加長));
      f.close();
      ASSERT_EQ(::rename(QFile::encodeName(full + u".new"_qs).constData(), QFile::encodeName(full).constData()), 0);
      return;
    }
    case 他程式::改短前筆: {
      // Written over in place, shorter.
      QFile f(full);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(platform::cp950::encode(c.縮短));
      return;
    }
    case 他程式::移除:
      ASSERT_TRUE(QFile::remove(full));
      return;
    case 他程式::存成UTF8: {
      // A spreadsheet's save in UTF-8, put in its place.
      QFile f(full + u".new"_qs);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.加長.toUtf8());
      f.close();
      ASSERT_EQ(::rename(QFile::encodeName(full + u".new"_qs).constData(), QFile::encodeName(full).constData()), 0);
      return;
    }
  }
}

TEST_F(附加時他程式寫入, TheRecordGoesWhereTheFileEndsWhenItIsWrittenAndNothingOfTheOtherProgramsIsLost) {
  所讀<結款記錄> 結款表;
  const std::vector<附加例> 例 = {
      {"goods add", 出售設定檔, 商品行(商品欄{.條碼編號 = u"4710001"_qs, .商品名稱 = u"綠茶"_qs}),
       商品行(商品欄{.條碼編號 = u"4710009"_qs, .商品名稱 = u"他人商品"_qs}),
       商品行(商品欄{.條碼編號 = u"4710001"_qs, .商品名稱 = u"綠茶大瓶裝"_qs}),
       商品行(商品欄{.條碼編號 = u"4710001"_qs, .商品名稱 = u"茶"_qs}), false,
       [] {
         出售商品 g;
         g.條碼編號 = u"4710002"_qs;
         g.商品名稱 = u"紅茶"_qs;
         return 新增出售商品(g);
       }},
      {"repair add", 維修記錄檔, 維修(u"王小明"_qs), 維修(u"他人"_qs), 維修(u"王小明先生"_qs), 維修(u"王"_qs), false,
       [] {
         const 維修記錄 r{u"0"_qs, u"張三"_qs, u"0912"_qs, QString(), u"手機"_qs, QString(), u"不開機"_qs,
                          QString(), u"2024年5月1日"_qs, QString(), QString(), QString(), QString()};
         return 附加維修記錄(r, u"滿"_qs);
       }},
      {"supplier payment pair", 結款狀況檔名(2026), u"3,\"大華\",1,\"\",\"\",35\r\n"_qs,
       u"4,\"他人\",0,\"\",\"\",35\r\n"_qs, u"3,\"大華企業社\",1,\"\",\"\",35\r\n"_qs, u"3,\"大\",1,\"\",\"\",35\r\n"_qs,
       false, [&] {
         結款表 = {};
         return 記錄結款狀況(結款表, 2026, 10, u"小林"_qs, true);
       }},
      {"new member", 會員客戶檔, 會員(u"A1"_qs, u"王小明"_qs), 會員(u"B9"_qs, u"他人"_qs),
       會員(u"A1"_qs, u"王小明先生"_qs), 會員(u"A1"_qs, u"王"_qs), true,
       [] {
         QByteArray 餘下;
         所讀<會員記錄> 基準 = 會員所讀(讀取會員客戶檔(會員容量));
         const 存檔方式<會員記錄> 方式 = 會員存檔方式(會員寫法::覆蓋, 餘下);
         會員記錄 m;
         m.會員卡號 = u"C3"_qs;
         m.登記日期 = u"2024年1月2日"_qs;
         m.消費金額 = u"0"_qs;
         m.會員姓名 = u"張三"_qs;
         m.電話 = u"0911"_qs;
         return 儲存一位會員(方式, 基準, 基準.記錄.size(), m) == 存檔結果::已儲存;
       }},
      {"new address", 通訊簿檔, 通訊(u"王大明"_qs), 通訊(u"他人"_qs), 通訊(u"王大明先生"_qs), 通訊(u"王"_qs), true,
       [] {
         通訊簿內容 書 = 讀取通訊簿清單();
         通訊記錄 新;
         新.欄[0] = u"廠商"_qs;
         新.欄[2] = u"張三"_qs;
         return 儲存通訊簿變更(書, 通訊簿變更::新增, -1, &新) == 存檔結果::已儲存;
       }},
      {"purchase save", 進貨記錄檔名(2024, 5), 進貨(u"大明行"_qs), 進貨(u"他人"_qs), 進貨(u"大明行企業社"_qs),
       進貨(u"大"_qs), false,
       [] {
         各月進貨 各月;
         各月[{2024, 5}].push_back({u"張三"_qs, u"2024年5月1日"_qs, u"飲料"_qs, u"紅茶"_qs, QString(), u"8"_qs,
                                   u"2"_qs, u"16"_qs, u"現金"_qs, QString(), QString(), u"35"_qs});
         return 新增進貨(各月, {});
       },
       true},
  };
  for (const 附加例& c : 例) {
    // The record the append writes, as it writes it over the file untouched.
    重設共用資料();
    寫入(c.檔名, c.首筆);
    if (c.檔名 == 出售設定檔) {
      ASSERT_TRUE(讀取出售設定());
    }
    ASSERT_TRUE(c.附加()) << c.名;
    const QByteArray 首 = platform::cp950::encode(c.首筆);
    const QByteArray 全 = 位元組(c.檔名);
    ASSERT_TRUE(全.startsWith(首)) << c.名;
    const QByteArray 新筆 = 全.mid(首.size());
    ASSERT_FALSE(新筆.isEmpty());

    for (const 他程式 做 :
         {他程式::無, 他程式::附加一筆, 他程式::加長前筆, 他程式::改短前筆, 他程式::移除, 他程式::存成UTF8}) {
      SCOPED_TRACE(std::string(c.名) + ", other program " + std::to_string(int(做)));
      重設共用資料();
      寫入(c.檔名, c.首筆);
      if (c.檔名 == 出售設定檔) {
      ASSERT_TRUE(讀取出售設定());
    }
      訊息記錄.clear();
      const QString full = platform::path(c.檔名);
      int 寫入次數 = 0;
      platform::setWriteFaultHook([&](const QString& p) {
        if (p == full && 寫入次數++ == 0) 照做(做, c);
        return 0;
      });
      const bool 存了 = c.附加();
      platform::setWriteFaultHook(nullptr);
      EXPECT_GE(寫入次數, 1) << "the other program wrote at the moment of the write";
      QByteArray 應為;
      switch (做) {
        case 他程式::無: 應為 = 首 + 新筆; break;
        case 他程式::附加一筆: 應為 = 首 + platform::cp950::encode(c.他筆) + 新筆; break;
        case 他程式::加長前筆:
        case 他程式::存成UTF8: 應為 = platform::cp950::encode(c.加長) + 新筆; break;
        case 他程式::改短前筆: 應為 = platform::cp950::encode(c.縮短) + 新筆; break;
        case 他程式::移除: break;
      }
      if (做 == 他程式::移除 && c.重做) {
        EXPECT_TRUE(存了);
        EXPECT_EQ(位元組(c.檔名), 新筆) << "made anew with its records";
        EXPECT_TRUE(訊息記錄.empty());
        continue;
      }
      if (做 == 他程式::移除 && !c.持有全表) {
        EXPECT_FALSE(存了);
        EXPECT_EQ(訊息記錄.size(), 1u) << "the refusal is told";
        EXPECT_FALSE(platform::fileExists(c.檔名));
        continue;
      }
      EXPECT_TRUE(存了);
      if (做 == 他程式::移除) {
        // Made again from the records the save holds, in its own form: the
        // first one, then the new one.
        const QByteArray 後 = 位元組(c.檔名);
        EXPECT_EQ(後.count('\n'), 2);
        EXPECT_TRUE(後.contains(platform::cp950::encode(u"張三"_qs)));
      } else {
        EXPECT_EQ(位元組(c.檔名), 應為);
      }
      EXPECT_TRUE(訊息記錄.empty());
    }
  }
}

}  // namespace
}  // namespace data_store::testing
