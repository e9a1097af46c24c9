// Picture buttons: the looks follow the pointer, a look the button does not
// have leaves its picture, grey buttons stay grey, arrays keep a look per
// member (also for members added later), and the actions get the Index.
#include "ui_common/picture_button.h"

#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/pixels.h"
#include "ui_common/picture_store.h"

using ui_common::外觀;
using ui_common::圖庫;

namespace {

class 按鈕視窗 : public platform::Form {
 public:
  按鈕視窗() {
    Width = 6000;
    Height = 4000;
    關閉.Move(120, 120, 315, 315);
    功能.Move(600, 120, 1155, 435);
    關閉組.add(0).Move(120, 1000, 315, 315);
    關閉組.add(1).Move(600, 1000, 315, 315);
    關閉鈕組.全部復原();  // the members made above take the rest look
  }
  platform::Image 關閉{this, "關閉"};
  platform::Image 功能{this, "功能"};
  platform::ControlArray<platform::Image> 關閉組{this, "關閉組"};
  ui_common::圖片按鈕 關閉鈕{關閉, ui_common::按鈕外觀::圖庫("關閉")};
  // A hub button: rest, pressed and grey; no lit look.
  ui_common::圖片按鈕 功能鈕{功能, {圖庫::圖("庫存圖1"), {}, 圖庫::圖("庫存圖2"), 圖庫::圖("庫存灰")}};
  ui_common::圖片按鈕組 關閉鈕組{關閉組, ui_common::按鈕外觀::圖庫("關閉")};
};

class 圖片按鈕測試 : public ::testing::Test {
 protected:
  shoptest::TestEnv env;
  按鈕視窗 w;
  void SetUp() override { shoptest::show(w); }
};

TEST_F(圖片按鈕測試, 外觀隨滑鼠並在放開時動作) {
  int 動作 = 0, 經過 = 0;
  w.關閉鈕.放開 = [&] {
    ++動作;
    EXPECT_EQ(w.關閉.picture(), 圖庫::圖("關閉暗"));  // the rest look comes first
  };
  w.關閉鈕.經過 = [&] { ++經過; };
  EXPECT_EQ(w.關閉.picture(), 圖庫::圖("關閉暗"));
  shoptest::mouseMove(w.關閉);
  EXPECT_EQ(w.關閉鈕.目前外觀(), 外觀::亮);
  EXPECT_EQ(w.關閉.picture(), 圖庫::圖("關閉亮"));
  shoptest::mouseDown(w.關閉);
  EXPECT_EQ(w.關閉.picture(), 圖庫::圖("關閉凹"));
  shoptest::mouseUp(w.關閉);
  EXPECT_EQ(動作, 1);
  EXPECT_EQ(經過, 1);
  EXPECT_THROW(ui_common::按鈕外觀::圖庫("沒有這個"), std::invalid_argument);
}

TEST_F(圖片按鈕測試, 沒有的外觀不換圖且灰色不變) {
  shoptest::mouseMove(w.功能);
  EXPECT_EQ(w.功能.picture(), 圖庫::圖("庫存圖1"));
  shoptest::mouseDown(w.功能);
  EXPECT_EQ(w.功能.picture(), 圖庫::圖("庫存圖2"));
  shoptest::mouseUp(w.功能);
  EXPECT_EQ(w.功能.picture(), 圖庫::圖("庫存圖1"));

  w.功能鈕.灰化(true);
  EXPECT_EQ(w.功能.picture(), 圖庫::圖("庫存灰"));
  EXPECT_FALSE(w.功能.enabled());
  w.功能鈕.復原();
  EXPECT_EQ(w.功能.picture(), 圖庫::圖("庫存灰"));
  w.功能鈕.灰化(false);
  EXPECT_EQ(w.功能.picture(), 圖庫::圖("庫存圖1"));
  EXPECT_TRUE(w.功能.enabled());
}

// Pixels of a colour (not grey) that an image shows on screen.
int 彩色點數(platform::Image& 圖) { return shoptest::colouredPixels(圖.widget()->grab().toImage()); }

// A button without a grey look of its own, greyed, shows its rest look
// greyed (an image shows its picture as it is, disabled or not), and its
// rest look again when it is usable.
TEST_F(圖片按鈕測試, 沒有灰色外觀的按鈕灰化時顯示灰色的圖) {
  ASSERT_GT(彩色點數(w.關閉), 20);
  w.關閉鈕.灰化(true);
  EXPECT_FALSE(w.關閉.enabled());
  EXPECT_FALSE(w.關閉.picture() == 圖庫::圖("關閉暗"));
  EXPECT_EQ(w.關閉.picture().image().size(), 圖庫::圖("關閉暗").image().size());
  EXPECT_EQ(彩色點數(w.關閉), 0);
  w.關閉鈕.灰化(false);
  EXPECT_EQ(w.關閉.picture(), 圖庫::圖("關閉暗"));
  EXPECT_GT(彩色點數(w.關閉), 20);
}

TEST_F(圖片按鈕測試, 按鈕組每個成員各有外觀) {
  std::vector<int> 放開;
  w.關閉鈕組.放開 = [&](int i) { 放開.push_back(i); };
  platform::Image& 後加 = w.關閉組.add(4);
  後加.Move(1200, 1000, 315, 315);
  w.關閉鈕組.復原(4);
  EXPECT_EQ(後加.picture(), 圖庫::圖("關閉暗"));

  shoptest::mouseMove(w.關閉組(0));
  shoptest::mouseMove(後加);
  EXPECT_EQ(w.關閉組(0).picture(), 圖庫::圖("關閉亮"));
  EXPECT_EQ(後加.picture(), 圖庫::圖("關閉亮"));
  EXPECT_EQ(w.關閉組(1).picture(), 圖庫::圖("關閉暗"));
  w.關閉鈕組.全部復原();
  EXPECT_EQ(w.關閉組(0).picture(), 圖庫::圖("關閉暗"));
  EXPECT_EQ(後加.picture(), 圖庫::圖("關閉暗"));
  shoptest::click(後加);
  shoptest::click(w.關閉組(1));
  EXPECT_EQ(放開, (std::vector<int>{4, 1}));

  // A member with looks of its own: rest and pressed only.
  w.關閉鈕組.設外觀表(1, {圖庫::圖("庫存圖1"), {}, 圖庫::圖("庫存圖2"), {}});
  EXPECT_EQ(w.關閉組(1).picture(), 圖庫::圖("庫存圖1"));
  shoptest::mouseMove(w.關閉組(1));
  EXPECT_EQ(w.關閉組(1).picture(), 圖庫::圖("庫存圖1"));
  shoptest::mouseDown(w.關閉組(1));
  EXPECT_EQ(w.關閉組(1).picture(), 圖庫::圖("庫存圖2"));
  shoptest::mouseUp(w.關閉組(1));
  EXPECT_EQ(w.關閉組(1).picture(), 圖庫::圖("庫存圖1"));
  EXPECT_EQ(w.關閉組(0).picture(), 圖庫::圖("關閉暗"));
}

}  // namespace
