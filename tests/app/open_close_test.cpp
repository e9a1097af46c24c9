// Every window of the hub opened from the main window and closed again, many
// times in one run, over files that fill its lists: once closed, a window
// leaves nothing behind in the heap (nothing of it is kept by a list, a cache
// keyed by something new at each opening, a face the style drew for it or a
// text measured for it).
#include <algorithm>

#include "data_store/purchase_files.h"
#include "data_store/repair_orders.h"
#include "data_store/sales_files.h"
#include "platform/core/records.h"
#include "sales_screen/main_window_fixture.h"
#include "support/memory.h"

namespace 主視窗測試 {
namespace {


struct 開關例 {
  int k;  // hub button
  const char* 視窗;
};
void PrintTo(const 開關例& c, std::ostream* os) { *os << c.視窗; }

class 開關視窗 : public 測試, public ::testing::WithParamInterface<開關例> {
 protected:
  // A few records in every file a hub window lists: goods and stock, a month
  // of sales (cash, monthly account and member lines), members, monthly
  // customers, the address book's suppliers, purchases, repair orders.
  void 寫資料() {
    const int n = 24;
    QStringList 商品, 庫存, 出售, 會員;
    platform::RecordWriter 月結, 通訊, 進貨;
    std::vector<data_store::維修記錄> 維修;
    for (int i = 0; i < n; ++i) {
      const QString 號 = QString::number(i), 類 = QStringLiteral("類別%1").arg(i % 4);
      const QString 名 = QStringLiteral("Cola-%1 汽水").arg(i), 客 = QStringLiteral("客戶公司 No.%1").arg(i % 3);
      const QString 商 = QStringLiteral("供應商 No.%1").arg(i % 3);
      商品 << 商品行(u"471"_qs + 號, 類, 名);
      庫存 << 庫存行(名, QStringLiteral("盒"), QString::number(10 + i), QStringLiteral("5"));
      出售 << shoptest::出售行({u"471"_qs + 號, 類, 名, u"盒"_qs, u"60"_qs, u"100"_qs, u"1"_qs, {}, {},
                               u"2024年5月%1日"_qs.arg(1 + i % 15), i % 2 ? 客 : QString(), u"0"_qs,
                               i % 3 ? QString() : u"M1"_qs, QString::number(i / 2)});
      會員 << shoptest::會員行({u"M"_qs + 號, u"2024年1月2日"_qs, u"1200"_qs, QStringLiteral("Amy Lin %1").arg(i),
                               u"0912345678"_qs});
      if (i < 3) {
        月結.text(客).text(u"02-1234567"_qs).text({}).text({}).text(u"新北市"_qs).text(u"月底"_qs);
        for (int k = 0; k < 4; ++k) 月結.text({});
        月結.bare(u"42"_qs).endRecord();
        通訊.text(u"廠商"_qs).text({}).text(商);
        for (int k = 3; k < 16; ++k) 通訊.text(k == 4 ? u"0922333444"_qs : QString());
        通訊.bare(u"2"_qs).text({}).text({}).text(u"備註"_qs).text({}).endRecord();
      }
      進貨.text(商).text(u"2024年5月%1日"_qs.arg(1 + i % 15)).text(類).text(名).text(u"盒"_qs);
      進貨.text(u"60"_qs).text(u"2"_qs).text(u"120"_qs).text(i % 3 ? u"月結"_qs : u"現金"_qs);
      進貨.text({}).text({}).bare(u"35"_qs).endRecord();
      data_store::維修記錄 r{QString::number(i % 3), QStringLiteral("Tom Wu %1").arg(i), u"0912345678"_qs,
                             u"2023年3月1日"_qs, QStringLiteral("iPhone %1").arg(i), u"12800"_qs, u"螢幕破裂"_qs,
                             {}, u"2024年5月%1日"_qs.arg(1 + i % 15), u"2024年5月15日"_qs, u"300"_qs, u"50"_qs,
                             u"更換面板"_qs};
      維修.push_back(r);
    }
    寫商品(商品);
    寫庫存(庫存);
    寫檔(data_store::出售記錄檔名(2024, 5), 出售.join(QString()));
    寫檔(u"\\會員資料\\會員客戶.bat"_qs, 會員.join(QString()));
    for (const char* 夾 : {"\\月結資料", "\\會員資料", "\\進貨資料", "\\維修資料"})
      platform::makeFolder(QString::fromUtf8(夾));
    ASSERT_TRUE(platform::replaceFile(u"\\月結資料\\月結客戶.bat"_qs, 月結.bytes()));
    ASSERT_TRUE(platform::replaceFile(u"\\會員資料\\通訊簿.bat"_qs, 通訊.bytes()));
    ASSERT_TRUE(platform::replaceFile(data_store::進貨記錄檔名(2024, 5), 進貨.bytes()));
    ASSERT_TRUE(platform::replaceFile(data_store::維修記錄檔, data_store::維修記錄內容(維修, {})));
  }

  // Opened by its hub button, its delayed start-up steps run, closed by the
  // window system (as its own exit), the main window's reload run.
  void 開關一次(主視窗& w) {
    const 開關例 c = GetParam();
    按(w.功能按鈕(c.k));
    platform::Form* f = 視窗(c.視窗);
    ASSERT_NE(f, nullptr);
    env.advance(1000);
    f->hostWidget()->close();
    shoptest::settle();
    env.advance(150);
    shoptest::settle();
    ASSERT_EQ(視窗(c.視窗), nullptr);
    ASSERT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
  }
};

TEST_P(開關視窗, 關閉後不留下記憶體) {
  ASSERT_NO_FATAL_FAILURE(寫資料());
  主視窗& w = 啟動完成();
  // The first openings make what is made once for good (pictures, fonts,
  // the faces of each look, the allocator's own lists).
  for (int i = 0; i < 6; ++i) ASSERT_NO_FATAL_FAILURE(開關一次(w));
  // Then two runs of openings: what every opening keeps shows in both, a
  // block the heap takes once (a table growing) in one of them only.
  const int 次數 = 8;
  size_t 量[3] = {shoptest::heapInUse(), 0, 0};
  for (int k = 1; k <= 2; ++k) {
    for (int i = 0; i < 次數; ++i) ASSERT_NO_FATAL_FAILURE(開關一次(w));
    量[k] = shoptest::heapInUse();
  }
  auto 增加 = [&](int k) { return static_cast<double>(量[k]) - static_cast<double>(量[k - 1]); };
  // A little per opening is the allocator's own (its lists of free blocks
  // filling); the faces of one window's buttons, boxes and bars, drawn anew
  // and kept at every opening, come to 12 KiB or more.
  const double 每次 = std::min(增加(1), 增加(2)) / 次數;
  EXPECT_LT(每次, 6144) << GetParam().視窗 << " keeps " << 每次 << " bytes at every opening";
  EXPECT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(九窗, 開關視窗,
                         ::testing::Values(開關例{1, "庫存管理"}, 開關例{2, "出售設定"}, 開關例{3, "會員視窗"},
                                           開關例{4, "維修視窗"}, 開關例{5, "月結視窗"}, 開關例{6, "進貨商窗"},
                                           開關例{7, "E_1"}, 開關例{8, "查詢記錄"}, 開關例{9, "SETUP"}),
                         [](const auto& i) { return std::to_string(i.param.k); });

// The windows that read a large file as they open (stock, goods, members)
// show the wait pointer while they read it, and so does the main window
// while it reads the goods and stock again after them; the normal pointer
// is back after each, and nothing else moves it.
class 長讀取 : public 開關視窗 {};

TEST_P(長讀取, 讀取時顯示等待游標_讀完恢復) {
  using platform::vbDefault;
  using platform::vbHourglass;
  const std::vector<int> 一次等待{vbHourglass, vbDefault};
  ASSERT_NO_FATAL_FAILURE(寫資料());
  env.pointers.clear();
  主視窗& w = 啟動完成();
  EXPECT_EQ(env.pointers, 一次等待) << "the first read of the goods and stock";
  env.pointers.clear();
  按(w.功能按鈕(GetParam().k));
  platform::Form* f = 視窗(GetParam().視窗);
  ASSERT_NE(f, nullptr);
  env.advance(1000);
  EXPECT_EQ(env.pointers, 一次等待) << "the window's read";
  EXPECT_EQ(platform::Screen.MousePointer(), vbDefault);
  env.pointers.clear();
  f->hostWidget()->close();
  shoptest::settle();
  env.advance(150);
  shoptest::settle();
  EXPECT_EQ(env.pointers, 一次等待) << "the main window's reload";
  EXPECT_EQ(platform::Screen.MousePointer(), vbDefault);
}

INSTANTIATE_TEST_SUITE_P(三窗, 長讀取,
                         ::testing::Values(開關例{1, "庫存管理"}, 開關例{2, "出售設定"}, 開關例{3, "會員視窗"}),
                         [](const auto& i) { return std::to_string(i.param.k); });

}  // namespace
}  // namespace 主視窗測試
