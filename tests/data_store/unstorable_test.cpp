// A character code page 950 cannot hold, set by the program itself (the
// boxes keep typed ones out): every writer refuses the write, tells which
// character, and leaves the file as it was; never a "?" in its place. A "?"
// the text really holds is stored as ever.
#include "data_store/address_book.h"
#include "data_store/goods_stock.h"
#include "data_store/members.h"
#include "data_store/sales_files.h"
#include "data_store/settings.h"
#include "fixture.h"
#include "platform/core/records.h"

#include <functional>

namespace data_store::testing {
namespace {

class 無法存放的字 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(u"\\會員資料"_qs);
  }
};

struct 寫法例 {
  const char* 名;
  QString 檔名;
  QString 原;  // the file before
  // Reads the file, puts `文字` into one of its texts and writes it as the
  // program does; whether it was stored.
  std::function<bool(const QString& 文字)> 寫;
};

TEST_F(無法存放的字, EveryWriterRefusesACharacterTheCodePageCannotHoldAndNamesIt) {
  const QString 商品 = shoptest::商品行({"4710001", "飲料", "綠茶", "瓶", "15", "30", "28", "25", "0", "0", "0", "12", "",
                                       "", "p.bmp", {"飲料綠茶瓶"}});
  const QString 庫存 = shoptest::庫存行({"4710001", "飲料", "綠茶", "瓶", "2024年1月2日", "8", "10", "1", "", "", "0", "甲商行"});
  const std::vector<寫法例> 例 = {
      {"goods: a picture name", 出售設定檔, 商品,
       [](const QString& 文字) {
         讀取出售設定();
         出售商品表[0].圖檔名稱 = 文字;
         return 儲存出售設定();
       }},
      {"stock: a lot's remark", 庫存商品檔, 庫存,
       [](const QString& 文字) {
         讀取庫存資料();
         庫存商品表[0].備註 = 文字;
         return 儲存庫存資料();
       }},
      {"settings: the shop's name", 設定資料檔, shoptest::設定行({}),
       [](const QString& 文字) {
         讀取設定資料();
         設定值[0] = 文字;
         return 寫入檔案(設定資料改寫());
       }},
      {"members: a member's remark", 會員客戶檔, u"\"A01\",\"2024年1月2日\",\"100\",\"王小明\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n"_qs,
       [](const QString& 文字) {
         會員檔 檔 = 讀取會員客戶檔();
         檔.記錄[0].備註 = 文字;
         return 寫入檔案(會員表改寫(檔.記錄, QByteArray(), 檔.讀取.stamp));
       }},
      {"a month's sales: a record appended in an action", 出售記錄檔名(2024, 5), QString(),
       [](const QString& 文字) {
         platform::RecordWriter w;
         w.text(u"4710001"_qs).text(u"飲料"_qs).text(文字);
         for (int k = 3; k < 14; ++k) w.text(QString());
         w.bare(u"42"_qs).endRecord();
         檔案交易 交易;
         交易.附加(出售記錄檔名(2024, 5), w.take());
         return 交易.提交();
       }},
  };
  for (const 寫法例& c : 例) {
    SCOPED_TRACE(c.名);
    for (const QString& 字 : {u"😀"_qs, u"é"_qs}) {
      重設共用資料();
      訊息記錄.clear();
      if (c.原.isEmpty()) platform::deleteFile(c.檔名);
      else 寫入(c.檔名, c.原);
      const QByteArray 前 = 位元組(c.檔名);
      EXPECT_FALSE(c.寫(u"圖"_qs + 字 + u".bmp"_qs));
      EXPECT_EQ(位元組(c.檔名), 前) << "the file as it was";
      bool 說出字 = false;
      for (const 訊息& m : 訊息記錄) 說出字 = 說出字 || m.文字.contains(u"「"_qs + 字 + u"」"_qs);
      EXPECT_TRUE(說出字);
    }
    // A "?" the text holds is no character lost: stored, also after the
    // same field with a character the code page cannot hold was encoded
    // (the very bytes of this one) and never written.
    重設共用資料();
    if (c.原.isEmpty()) platform::deleteFile(c.檔名);
    else 寫入(c.檔名, c.原);
    {
      platform::RecordWriter 未寫;
      未寫.bare(u"圖é.bmp"_qs).text(u"圖é.bmp"_qs);
    }
    EXPECT_TRUE(c.寫(u"圖?.bmp"_qs));
    EXPECT_TRUE(位元組(c.檔名).contains("\xB9\xCF?.bmp"));
  }
}

}  // namespace
}  // namespace data_store::testing
