// The purchases window's four splitter strips: their drag limits and the
// panels that follow, settings entry 15 written at each release, and the
// stored positions applied at the next opening only where they fit.
#include <gtest/gtest.h>

#include "data_store/files.h"
#include "data_store/settings.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "purchases/fixture.h"
#include "purchases/purchases_window.h"
#include "support/harness.h"

namespace purchases {
namespace {

using namespace platform;
namespace ds = data_store;

class 分隔測試 : public 進貨測試基底 {
 protected:
  // 1024 pixels wide: 15000 x 10500; narrower: 12000 x 9000.
  進貨商窗& 開啟(bool 大) {
    env.setScreen(大 ? 1024 : 1000, 768);
    return 進貨測試基底::開啟();
  }
  // Pressed at 100 across the strip, moved by d with the button, released.
  void 拖(Image& 條, bool 橫向, int d, int 按鈕 = vbLeftButton) {
    const int x = 橫向 ? 100 : 120, y = 橫向 ? 120 : 100;
    shoptest::mouseDown(條, 按鈕, x, y);
    shoptest::mouseMove(條, 橫向 ? x + d : x, 橫向 ? y : y + d);
    // The strip moved with the pointer: released where it was pressed on it.
    shoptest::mouseUp(條, 按鈕, x, y);
  }
  // The settings file holding only entry 15 (the other entries empty).
  QString 設定檔(const QString& 項15) {
    QString 記錄;
    for (int i = 0; i < 19; ++i) 記錄 += i == 15 ? u"\""_qs + 項15 + u"\","_qs : u"\"\","_qs;
    return 記錄 + u"\"\",\"\",\"47\"\r\n"_qs;
  }
};

struct 拖曳例 {
  const char* 名;
  bool 大;
  const char* 條;
  int d;
  int 位置;  // the strip's left (寬) or top (高) afterwards
  int 面板;  // the width or height of the panel it sizes
};

class 拖曳 : public 分隔測試, public ::testing::WithParamInterface<拖曳例> {};

TEST_P(拖曳, LimitsAndFollowers) {
  const 拖曳例 c = GetParam();
  進貨商窗& w = 開啟(c.大);
  const QString 條名 = QString::fromUtf8(c.條);
  Image& 條 = 條名 == u"寬調整A" ? w.寬調整A : 條名 == u"寬調整B" ? w.寬調整B : 條名 == u"高調整A" ? w.高調整A : w.高調整B;
  const bool 橫向 = 條名.startsWith(u"寬");
  const int 清單寬差 = w.查檔案區.width() - w.進貨清單.width();
  ASSERT_EQ(w.進貨清單.height(), 4320) << "the design height";
  拖(條, 橫向, c.d);
  if (橫向) {
    EXPECT_EQ(條.left(), c.位置);
  } else {
    EXPECT_EQ(條.top(), c.位置);
  }
  if (條名 == u"寬調整A") {
    EXPECT_EQ(w.每月貨窗.width(), c.面板);
    EXPECT_EQ(w.高調整A.width(), c.面板 - 240);
    EXPECT_EQ(w.月限制區.width(), c.面板 - 240);
    EXPECT_EQ(w.查檔案區.left(), c.位置 + 255) << "the list panel pushed along";
    EXPECT_EQ(w.查檔案區.width(), 5775);
    EXPECT_EQ(w.寬調整B.left(), w.查檔案區.left() + 5775);
    EXPECT_EQ(w.高調整B.left(), w.查檔案區.left() + 120);
  } else if (條名 == u"寬調整B") {
    EXPECT_EQ(w.查檔案區.width(), c.面板);
    EXPECT_EQ(w.高調整B.width(), c.面板 - 240);
    EXPECT_EQ(w.進貨清單.width(), c.面板 - 清單寬差);
    EXPECT_EQ(w.進貨清單.height(), 4320) << "a width drag leaves the height";
  } else if (條名 == u"高調整A") {
    EXPECT_EQ(w.每月貨窗.height(), c.面板);
    EXPECT_EQ(w.寬調整A.height(), c.面板);
    EXPECT_EQ(w.月限制區.height(), c.面板 - 600);
  } else {
    EXPECT_EQ(w.查檔案區.height(), c.面板);
    EXPECT_EQ(w.寬調整B.height(), c.面板);
    EXPECT_EQ(w.進貨清單.height(), c.面板 - 600) << "the list follows at the release";
  }
  EXPECT_LE(橫向 ? 條.left() + 條.width() : 條.top() + 條.height(), 橫向 ? w.width() : w.height());
}

INSTANTIATE_TEST_SUITE_P(
    分隔, 拖曳,
    ::testing::Values(
        // 12000 wide with the list at 5775: between 5655 and 5715.
        拖曳例{"A_narrow_right", false, "寬調整A", 1000, 5715, 5475},
        拖曳例{"A_narrow_left", false, "寬調整A", -1000, 5655, 5415},
        拖曳例{"A_wide_right", true, "寬調整A", 5000, 8715, 8475},
        拖曳例{"A_wide_little", true, "寬調整A", 360, 6000, 5760},
        拖曳例{"B_wide_right", true, "寬調整B", 5000, 14745, 14745 - 5880},
        拖曳例{"B_wide_left_fast", true, "寬調整B", -3000, 5880 + 5775, 5775},
        拖曳例{"B_narrow_right", false, "寬調整B", 1000, 11745, 11745 - 5880},
        拖曳例{"HA_tall_down", true, "高調整A", 3000, 10260, 6900},
        拖曳例{"HA_tall_up", true, "高調整A", -3000, 8400, 5040},
        拖曳例{"HB_tall_some", true, "高調整B", 600, 9000, 5640},
        拖曳例{"HB_short_down", false, "高調整B", 3000, 8760, 5400}),
    [](const ::testing::TestParamInfo<拖曳例>& i) { return std::string(i.param.名); });

// A font size picked after the panel was made taller and wider keeps the
// list inside the panel, 600 shorter than it, where the splitters put it.
TEST_F(分隔測試, AFontPickKeepsTheListWhereTheSplittersPutIt) {
  進貨商窗& w = 開啟(true);
  const int 寬差 = w.查檔案區.width() - w.進貨清單.width();
  拖(w.高調整B, false, 900);
  拖(w.寬調整B, true, 600);
  for (int i : {2, 0}) {
    w.文字大小.ListIndex = i;
    EXPECT_EQ(w.進貨清單.top(), 540);
    EXPECT_EQ(w.進貨清單.height(), w.查檔案區.height() - 600);
    EXPECT_EQ(w.進貨清單.width(), w.查檔案區.width() - 寬差);
  }
}

TEST_F(分隔測試, OnlyTheLeftButtonDrags) {
  進貨商窗& w = 開啟(true);
  拖(w.寬調整A, true, 1000, vbRightButton);
  拖(w.高調整B, false, 600, vbRightButton);
  EXPECT_EQ(w.寬調整A.left(), 5640);
  EXPECT_EQ(w.高調整B.top(), 8400);
  // Released all the same: the four positions stored.
  EXPECT_EQ(ds::設定值[ds::設定項::進貨分隔位置], u"8400 8400 5640 11640"_qs);
}

TEST_F(分隔測試, EachReleaseWritesEntry15) {
  進貨商窗& w = 開啟(true);
  拖(w.高調整A, false, 600);
  EXPECT_EQ(cp950::decode(readAll(ds::設定資料檔)), 設定檔(u"9000 8400 5640 11640"_qs));
  拖(w.寬調整A, true, 360);
  拖(w.寬調整B, true, 345);
  EXPECT_EQ(cp950::decode(readAll(ds::設定資料檔)), 設定檔(u"9000 8400 6000 12375"_qs));
}

TEST_F(分隔測試, FailedWriteToldPositionsKeptEntryAsTheFileHolds) {
  進貨商窗& w = 開啟(true);
  拖(w.高調整A, false, 600);
  const QByteArray 前 = readAll(ds::設定資料檔);
  setWriteFaultHook([](const QString& p) { return p.contains(u"設定資料") ? 28 : 0; });
  env.boxes.clear();
  拖(w.高調整B, false, 900);
  setWriteFaultHook(nullptr);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  EXPECT_EQ(w.高調整B.top(), 9300);
  EXPECT_EQ(w.查檔案區.height(), 5940);
  EXPECT_EQ(readAll(ds::設定資料檔), 前);
  EXPECT_EQ(ds::設定值[ds::設定項::進貨分隔位置], u"9000 8400 5640 11640"_qs);
}

struct 套用例 {
  const char* 名;
  bool 大;
  const char* 項;
  int 上A, 上B, 左A, 左B;  // the strips afterwards
};

class 套用 : public 分隔測試, public ::testing::WithParamInterface<套用例> {};

TEST_P(套用, StoredPositionsApplyWhereTheyFit) {
  const 套用例 c = GetParam();
  ds::設定值[ds::設定項::進貨分隔位置] = QString::fromUtf8(c.項);
  進貨商窗& w = 開啟(c.大);
  EXPECT_EQ(w.高調整A.top(), c.上A);
  EXPECT_EQ(w.高調整B.top(), c.上B);
  EXPECT_EQ(w.寬調整A.left(), c.左A);
  EXPECT_EQ(w.寬調整B.left(), c.左B);
  // The panels follow the strips that moved.
  if (c.上A != 8400) {
    EXPECT_EQ(w.每月貨窗.height(), c.上A - 3360);
    EXPECT_EQ(w.寬調整A.height(), w.每月貨窗.height());
    EXPECT_EQ(w.月限制區.height(), w.每月貨窗.height() - 600);
  }
  if (c.上B != 8400) {
    EXPECT_EQ(w.查檔案區.height(), c.上B - 3360);
    EXPECT_EQ(w.寬調整B.height(), w.查檔案區.height());
    EXPECT_EQ(w.進貨清單.height(), w.查檔案區.height() - 600);
  }
  if (c.左A != 5640) {
    EXPECT_EQ(w.每月貨窗.width(), c.左A - 240);
    EXPECT_EQ(w.查檔案區.left(), c.左A + 255);
  }
  if (c.左B != 11640) {
    EXPECT_EQ(w.查檔案區.left() + w.查檔案區.width(), c.左B);
    EXPECT_EQ(w.進貨清單.width(), w.查檔案區.width() - (5775 - 5535));
  }
  for (Image* s : {&w.高調整A, &w.高調整B, &w.寬調整A, &w.寬調整B}) {
    EXPECT_LE(s->left() + s->width(), w.width());
    EXPECT_LE(s->top() + s->height(), w.height());
  }
}

INSTANTIATE_TEST_SUITE_P(
    分隔, 套用,
    ::testing::Values(
        套用例{"empty", true, "", 8400, 8400, 5640, 11640},
        套用例{"three", true, "9000 9000 6000", 8400, 8400, 5640, 11640},
        套用例{"five", true, "9000 9000 6000 12000 1", 8400, 8400, 5640, 11640},
        套用例{"double_blank", true, "9000  9000 6000 12000", 8400, 8400, 5640, 11640},
        套用例{"at_design", true, "8400 8400 5640 11640", 8400, 8400, 5640, 11640},
        套用例{"no_numbers", true, "abc 9000 x 12000", 8400, 9000, 5640, 12000},
        // All four: the month table 5760 x 5640, the list pushed to 6255 and 5745 wide.
        套用例{"all_four", true, "9000 9000 6000 12000", 9000, 9000, 6000, 12000},
        // Saved on the large window, opened on the small one: each strip
        // that would lie outside keeps its design place.
        套用例{"large_on_small", false, "9500 8700 8000 11800", 8400, 8700, 5640, 11640},
        套用例{"large_on_large", true, "9500 8700 8000 14000", 9500, 8700, 8000, 14000},
        套用例{"beyond_bottom", true, "10300 10260 5640 14745", 8400, 10260, 5640, 14745},
        套用例{"beyond_right", true, "8400 8400 5640 14800", 8400, 8400, 5640, 11640},
        套用例{"pushes_list_out", true, "8400 8400 9000 11640", 8400, 8400, 5640, 11640}),
    [](const ::testing::TestParamInfo<套用例>& i) { return std::string(i.param.名); });

}  // namespace
}  // namespace purchases
