// The goods and stock saves keep each record's bytes from the last save and
// encode again only what changed: every way a window changes a text (a new
// text, a change in place, a text that is a view of another buffer, a
// reload, slots in another order) must still reach the file.
#include "data_store/goods_file.h"
#include "data_store/goods_stock.h"
#include "data_store/internal.h"
#include "fixture.h"
#include "platform/core/values.h"

#include <random>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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


// The file a rewrite of the whole tables must write, built from the tables
// field by field (deleted goods and, while the option is on, sold-out lots
// left out).
QString 應寫商品() {
  QString out;
  for (int i = 0; i < 出售商品筆數; ++i) {
    const 出售商品& r = std::as_const(出售商品表)[i];
    if (r.條碼編號.isEmpty() && r.物品類別.isEmpty() && r.商品名稱.isEmpty() && r.規格名稱.isEmpty()) continue;
    shoptest::商品欄 f{r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.出售成本, r.定價, r.會員價, r.優惠價,
                       r.稅金,     r.多件數,   r.多件價,   r.賣出數量, r.出售期限, r.備註, r.圖檔名稱};
    for (const QString& k : r.材料鍵) f.材料鍵 << k;
    out += shoptest::商品行(f);
  }
  return out;
}
QString 應寫庫存() {
  QString out;
  for (int i = 0; i < 庫存商品筆數; ++i) {
    const 庫存批& r = std::as_const(庫存商品表)[i];
    if (售完設定旗標 && platform::Val(r.庫存數量) <= 0) continue;
    out += shoptest::庫存行({r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.進貨日期, r.進貨價, r.庫存數量,
                             r.不足提示量, r.生產日期, r.保質期, r.過期提醒, r.進貨廠商, QString(), QString(),
                             r.備註});
  }
  return out;
}

// Texts of 0 to 7 characters, some of two bytes in the file: records grow
// and shrink by different amounts, so that the bytes kept move both ways.
QString 隨機文字(std::mt19937& rng) {
  static const QString 字 = QStringLiteral("0123456789甲乙丙丁茶");
  QString s;
  for (int n = int(rng() % 8); n > 0; --n) s += 字[int(rng() % 字.size())];
  return s;
}

// Saves after changes of every kind, in any order and any number between
// them (texts of other lengths anywhere, the same text anew, goods added
// and dropped, sold-out lots left out and taken in again, loads of the
// files just written, the writes made ahead): each save writes exactly the
// tables.
TEST_F(存檔快取測試, 隨機改變之後的每次儲存都寫出表格) {
  std::mt19937 rng(20241);
  QString 商品檔, 庫存檔;
  for (int i = 0; i < 12; ++i) {
    商品檔 += 商品(u"A"_qs + QString::number(i), QString::number(i * 7));
    庫存檔 += 庫存(u"S"_qs + QString::number(i), QString::number(i % 4));
  }
  寫入(出售設定檔, 商品檔);
  寫入(庫存商品檔, 庫存檔);
  ASSERT_TRUE(讀取出售設定());
  ASSERT_TRUE(讀取庫存資料());
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    switch (rng() % 9) {
      case 0:
      case 1:
      case 2: {  // a text of another length
        出售商品& g = 出售商品表[int(rng() % unsigned(出售商品筆數))];
        QString* 欄[] = {&g.賣出數量, &g.定價, &g.備註};
        if (const unsigned k = rng() % 4; k < 3) *欄[k] = 隨機文字(rng);
        else g.材料鍵.設(rng() % 材料鍵組::個數, 隨機文字(rng));
        // A quantity of 1 to 3 characters, now and then 0 or less (sold
        // out: a load with the option on drops the lot).
        if (庫存商品筆數 > 0)
          庫存商品表[int(rng() % unsigned(庫存商品筆數))].庫存數量 = QString::number(int(rng() % 300) - 20);
        break;
      }
      case 3:  // the same text anew, in a buffer of its own
        出售商品表[int(rng() % unsigned(出售商品筆數))].圖檔名稱.detach();
        if (庫存商品筆數 > 0) 庫存商品表[int(rng() % unsigned(庫存商品筆數))].進貨廠商 += QString();
        break;
      case 4:  // a good added at the end, or the last one dropped
        if (rng() % 2 && 出售商品筆數 < 20) {
          出售商品& g = 出售商品表[出售商品筆數++];
          g = std::as_const(出售商品表)[0];
          g.條碼編號 = u"N"_qs + QString::number(round);
        } else if (出售商品筆數 > 3) {
          --出售商品筆數;
        }
        break;
      case 5:  // a good deleted (its identity texts emptied)
        if (出售商品筆數 > 3) {
          出售商品& g = 出售商品表[int(rng() % unsigned(出售商品筆數))];
          g.條碼編號.clear();
          g.物品類別.clear();
          g.商品名稱.clear();
          g.規格名稱.clear();
        }
        break;
      case 6:
        售完設定旗標 = !售完設定旗標;
        break;
      case 7:  // the files just written loaded again
        ASSERT_TRUE(讀取出售設定());
        ASSERT_TRUE(讀取庫存資料());
        break;
      case 8:
        開始預備寫入();
        while (預備寫入(int(rng() % 5) + 1)) {
        }
        break;
    }
    ASSERT_TRUE(儲存出售設定());
    ASSERT_TRUE(儲存庫存資料());
    檔案應為(出售設定檔, 應寫商品());
    檔案應為(庫存商品檔, 應寫庫存());
    if (HasFailure()) return;
  }
}

// A file as another program or a hand edit left it (a bare number, a line
// ended by a line feed alone, blank lines, an item without stock links
// that is not loaded, an end-of-file mark) is written back in the
// rewrite's own form, record by record, though its bytes are kept from
// the load.
TEST_F(存檔快取測試, 讀入的位元組只在與重寫相同時沿用) {
  const QString 無鏈結 = 商品(u"A3"_qs, u"1"_qs).replace(u"\"飲料綠茶瓶\""_qs, u"\"\""_qs);
  QString 原樣 = 商品(u"A1"_qs, u"7"_qs) + 商品(u"A2"_qs, u"8"_qs).replace(u"\"12.5\""_qs, u"12.5"_qs) +
                 無鏈結 + u"\r\n"_qs + 商品(u"A4"_qs, u"9"_qs).replace(u"\r\n"_qs, u"\n"_qs) +
                 商品(u"A5"_qs, u"6"_qs) + QChar(0x1A);
  寫入(出售設定檔, 原樣);
  寫入(庫存商品檔, 庫存(u"S1"_qs, u"5"_qs) + u"\r\n"_qs + 庫存(u"S2"_qs, u"0"_qs) +
                      庫存(u"S3"_qs, u"6"_qs).replace(u",42\r\n"_qs, u", 42 \r\n"_qs));
  售完設定旗標 = true;
  ASSERT_TRUE(讀取出售設定());
  ASSERT_TRUE(讀取庫存資料());
  ASSERT_EQ(出售商品筆數, 4);
  ASSERT_EQ(庫存商品筆數, 2);
  ASSERT_TRUE(儲存出售設定());
  ASSERT_TRUE(儲存庫存資料());
  檔案應為(出售設定檔, 商品(u"A1"_qs, u"7"_qs) + 商品(u"A2"_qs, u"8"_qs) + 商品(u"A4"_qs, u"9"_qs) +
                          商品(u"A5"_qs, u"6"_qs));
  檔案應為(庫存商品檔, 庫存(u"S1"_qs, u"5"_qs) + 庫存(u"S3"_qs, u"6"_qs));
}

// A record's texts are held where the table holds them, not copied: a
// text that is the only one of its record and has a buffer of its own is
// shared, and a change to it in place still reaches the file. Once every
// record was compared after a load, the texts of the load before are let
// go.
TEST_F(存檔快取測試, 共用的文字在原處改變也寫入檔案且舊的讀入會放掉) {
  寫入(出售設定檔, 商品(u"A1"_qs, u"7"_qs));
  寫入(庫存商品檔, 庫存(u"S1"_qs, u"5"_qs));
  ASSERT_TRUE(讀取出售設定());
  ASSERT_TRUE(讀取庫存資料());
  庫存批& 批 = 庫存商品表[0];
  批 = 庫存批{};
  批.備註 = QString::number(12);
  ASSERT_TRUE(儲存庫存資料());
  批.備註.data()[0] = u'9';
  ASSERT_TRUE(儲存庫存資料());
  檔案應為(庫存商品檔, shoptest::庫存行({.備用 = u"92"_qs}));

  const QString 舊 = std::as_const(出售商品表)[0].商品名稱;  // a share of the load's text
  ASSERT_FALSE(舊.isDetached());
  ASSERT_TRUE(儲存出售設定());
  // Written again by another program (a file just saved reads as the table
  // holds it, and keeps the table's texts).
  寫入(出售設定檔, 商品(u"A1"_qs, u"8"_qs));
  ASSERT_TRUE(讀取出售設定());
  ASSERT_FALSE(舊.isDetached()) << "the save holds the texts it wrote";
  ASSERT_TRUE(儲存出售設定());
  EXPECT_TRUE(舊.isDetached());
}

#ifdef __GLIBC__
size_t 使用中() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}
#endif

// What the writes made ahead and the first save after the program's first
// load keep beyond the tables is a small part of the file's size: the
// file's bytes as read are kept, not made again, and the texts are not
// copied.
TEST_F(存檔快取測試, 預備寫入不另存一份檔案) {
#ifndef __GLIBC__
  GTEST_SKIP() << "heap figures of glibc";
#else
  QString 檔;
  const QString 長名 = QString(60, QChar(u'茶'));
  for (int i = 0; i < 2000; ++i)
    檔 += 商品(u"A"_qs + QString::number(i), QString::number(i)).replace(u"綠茶"_qs, 長名 + QString::number(i));
  寫入(出售設定檔, 檔);
  const qsizetype 檔案大小 = 位元組(出售設定檔).size();
  ASSERT_TRUE(讀取出售設定());
  const size_t 之前 = 使用中();
  開始預備寫入();
  while (預備寫入(500)) {
  }
  ASSERT_TRUE(儲存出售設定());
  const size_t 之後 = 使用中();
  EXPECT_LT(之後 - std::min(之前, 之後), size_t(檔案大小) / 2) << "file " << 檔案大小 << " bytes";
  檔案應為(出售設定檔, 檔);
#endif
}

// The goods file's bytes as the load read them are the ones its saves
// keep, in a buffer that has the room they grow into: making the saves
// ready and the first saves move them nowhere (no copy of the file is made
// and freed while the till waits).
TEST_F(存檔快取測試, 讀入的位元組有存檔的空間_預備與儲存都不另配置) {
  QString 檔;
  for (int i = 0; i < 2000; ++i) 檔 += 商品(u"A"_qs + QString::number(i), QString::number(i));
  寫入(出售設定檔, 檔);
  ASSERT_TRUE(讀取出售設定());
  const QByteArray& 保留 = detail::出售位元組();
  ASSERT_EQ(保留.size(), 位元組(出售設定檔).size());
  EXPECT_GE(保留.capacity(), 保留.size() + 保留.size() / 64);
  const char* const 讀入 = 保留.constData();
  開始預備寫入();
  while (預備寫入(500)) {
  }
  EXPECT_EQ(detail::出售位元組().constData(), 讀入) << "made ready in place";
  // A sold count that grows by a digit, as a sale's does.
  出售商品表[5].賣出數量 = u"1234"_qs;
  ASSERT_TRUE(儲存出售設定());
  EXPECT_EQ(detail::出售位元組().constData(), 讀入) << "saved in place";
  檔案應為(出售設定檔, 檔.replace(u"\"15\",\"1\",\"3\",\"50\",\"5\""_qs, u"\"15\",\"1\",\"3\",\"50\",\"1234\""_qs));
}

}  // namespace
}  // namespace data_store::testing
