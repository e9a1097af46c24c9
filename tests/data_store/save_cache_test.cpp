// The goods and stock saves keep each record's bytes from the last save and
// encode again only what changed: every way a window changes a text (a new
// text, a change in place, a text that is a view of another buffer, a
// reload, slots in another order) must still reach the file.
#include "data_store/goods_file.h"
#include "data_store/goods_stock.h"
#include "fixture.h"

namespace data_store::testing {
namespace {

QString 商品(const QString& code, const QString& sold) {
  QStringList f{code, u"飲料"_qs, u"綠茶"_qs, u"瓶"_qs, u"12.5"_qs, u"20"_qs, u"18"_qs, u"15"_qs,
                u"1"_qs, u"3"_qs, u"50"_qs, sold, QString(), u"冷藏"_qs, u"a.jpg"_qs, u"飲料綠茶瓶"_qs};
  for (int k = 1; k < 15; ++k) f << QString();
  return u'"' + f.join(u"\",\""_qs) + u"\"\r\n"_qs;
}

QString 庫存(const QString& code, const QString& qty) {
  return u"\"%1\",\"茶\",\"綠茶\",\"瓶\",\"2024年1月2日\",\"8\",\"%2\",\"1\",\"\",\"\",\"0\",\"甲\",\"\",\"\",\"\",42\r\n"_qs
      .arg(code, qty);
}

using 存檔快取測試 = 資料夾測試;

TEST_F(存檔快取測試, 每種改變都寫入檔案) {
  struct 例 {
    const char* 名稱;
    std::function<void()> 改變;
    QString 商品檔, 庫存檔;
  };
  static QString 外部緩衝;
  const 例 cases[] = {
      {"new text", [] { 出售商品表[1].賣出數量 = u"9"_qs; 庫存商品表[0].庫存數量 = u"4"_qs; },
       商品(u"A1"_qs, u"7"_qs) + 商品(u"A2"_qs, u"9"_qs), 庫存(u"S1"_qs, u"4"_qs) + 庫存(u"S2"_qs, u"6"_qs)},
      {"changed in place", [] { 出售商品表[0].賣出數量.append(u'1'); 庫存商品表[1].庫存數量[0] = u'3'; },
       商品(u"A1"_qs, u"71"_qs) + 商品(u"A2"_qs, u"8"_qs), 庫存(u"S1"_qs, u"5"_qs) + 庫存(u"S2"_qs, u"3"_qs)},
      {"view of another buffer",
       [] {
         外部緩衝 = QString::number(12);  // a buffer of its own
         出售商品表[0].賣出數量 = QString::fromRawData(外部緩衝.constData(), 2);
       },
       商品(u"A1"_qs, u"12"_qs) + 商品(u"A2"_qs, u"8"_qs), 庫存(u"S1"_qs, u"5"_qs) + 庫存(u"S2"_qs, u"6"_qs)},
      {"same text again", [] { 出售商品表[0].賣出數量 = QString(u"7"_qs); },
       商品(u"A1"_qs, u"7"_qs) + 商品(u"A2"_qs, u"8"_qs), 庫存(u"S1"_qs, u"5"_qs) + 庫存(u"S2"_qs, u"6"_qs)},
      {"slots swapped", [] { std::swap(出售商品表[0], 出售商品表[1]); std::swap(庫存商品表[0], 庫存商品表[1]); },
       商品(u"A2"_qs, u"8"_qs) + 商品(u"A1"_qs, u"7"_qs), 庫存(u"S2"_qs, u"6"_qs) + 庫存(u"S1"_qs, u"5"_qs)},
  };
  for (const 例& c : cases) {
    SCOPED_TRACE(c.名稱);
    寫入(出售設定檔, 商品(u"A1"_qs, u"7"_qs) + 商品(u"A2"_qs, u"8"_qs));
    寫入(庫存商品檔, 庫存(u"S1"_qs, u"5"_qs) + 庫存(u"S2"_qs, u"6"_qs));
    ASSERT_TRUE(讀取出售設定());
    ASSERT_TRUE(讀取庫存資料());
    // A save keeps the bytes; the change after it must not be lost.
    ASSERT_TRUE(儲存出售設定());
    ASSERT_TRUE(儲存庫存資料());
    c.改變();
    ASSERT_TRUE(儲存出售設定());
    ASSERT_TRUE(儲存庫存資料());
    檔案應為(出售設定檔, c.商品檔);
    檔案應為(庫存商品檔, c.庫存檔);
    // The buffer a view looked at changes: the file follows the text.
    if (!外部緩衝.isEmpty()) {
      外部緩衝[1] = u'5';
      ASSERT_TRUE(儲存出售設定());
      檔案應為(出售設定檔, 商品(u"A1"_qs, u"15"_qs) + 商品(u"A2"_qs, u"8"_qs));
      出售商品表[0].賣出數量 = QString();
      外部緩衝.clear();
    }
    // After a reload of other contents, the new contents are written.
    寫入(出售設定檔, 商品(u"B1"_qs, u"1"_qs) + 商品(u"A2"_qs, u"8"_qs));
    ASSERT_TRUE(讀取出售設定());
    ASSERT_TRUE(儲存出售設定());
    檔案應為(出售設定檔, 商品(u"B1"_qs, u"1"_qs) + 商品(u"A2"_qs, u"8"_qs));
  }
}

}  // namespace
}  // namespace data_store::testing
