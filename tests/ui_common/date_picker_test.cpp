// The date picker: day lists by the calendar, partial texts while picking,
// today, keys refused, and the two ways of presetting the lists on opening.
#include "ui_common/date_picker.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

// A panel with two date boxes, each with its own picker (index 0 and 1), as
// a window holds them.
class 日期視窗 : public platform::Form {
 public:
  // Picker 0 gets its whole geometry spelled out, while picker 1 sets only left and top and keeps
  // what 日期選項位置 starts with for the rest. Both callbacks only record their calls, so a test can
  // count them.
  日期視窗() {
    Width = 9000;
    Height = 6000;
    BorderStyle = 0;
    面板.Move(0, 0, 8400, 5000);
    甲日期.Move(2760, 1440, 1815, 300);
    乙日期.Move(270, 2880, 1815, 300);
    ui_common::日期選項位置 p0;
    p0.left = 2760;
    p0.top = 1800;
    p0.width = 2895;
    p0.年y = p0.月y = p0.日y = 420;
    p0.今天x = 1800;
    p0.今天y = 120;
    p0.今天高 = 255;
    日期.加入(0, p0, &甲日期);
    ui_common::日期選項位置 p1;
    p1.left = 240;
    p1.top = 3240;
    日期.加入(1, p1, &乙日期);
    日期.完成 = [this] { ++完成次數; };
    日期.今天後 = [this](int i) { 今天後.push_back(i); };
  }
  // Declaration order matters here: the boxes and arrays take the panel's address, and 日期 takes
  // the five arrays, so each must come after what it is given.
  platform::PictureBox 面板{this, "面板"};
  platform::TextBox 甲日期{&面板, "甲日期"};
  platform::TextBox 乙日期{&面板, "乙日期"};
  platform::ControlArray<platform::PictureBox> 日期選項{&面板, "日期選項"};
  platform::ControlArray<platform::ComboBox> 年{&面板, "年"};
  platform::ControlArray<platform::ComboBox> 月{&面板, "月"};
  platform::ControlArray<platform::ComboBox> 日{&面板, "日"};
  platform::ControlArray<platform::CommandButton> 今天{&面板, "今天"};
  ui_common::日期選項組 日期{日期選項, 年, 月, 日, 今天};
  int 完成次數 = 0;
  std::vector<int> 今天後;
};

class 日期選項測試 : public ::testing::Test {
 protected:
  shoptest::TestEnv env;  // today 2024年5月15日
  日期視窗 w;
  // Both year lists start out latest first, from 2024 down to 1990. A test that needs another
  // range or order refills its list.
  void SetUp() override {
    w.日期.填入年份(0, 1990, 2024, true);
    w.日期.填入年份(1, 1990, 2024, true);
    shoptest::show(w);
  }
  // The index is set first because 顯示日期框 takes no argument saying which picker to open.
  void 開啟(int i) {
    w.日期.索引 = i;
    w.日期.顯示日期框();
  }
  // Picks by exact text through ListIndex, as the tests expect a user's choice to act. A failed
  // ASSERT leaves only this helper; the calling test runs on.
  void 選(platform::ComboBox& b, const QString& 文) {
    const int k = b.findExact(文);
    ASSERT_GE(k, 0) << 文.toStdString();
    b.ListIndex = k;
  }
  QStringList 清單(const platform::ComboBox& b) {
    QStringList l;
    for (int i = 0; i < b.listCount(); ++i) l << b.List(i);
    return l;
  }
};

TEST_F(日期選項測試, YearListsRunAsAskedAndMonthsAreTwelve) {
  EXPECT_EQ(w.年(0).List(0), "2024年");
  EXPECT_EQ(w.年(0).List(w.年(0).listCount() - 1), "1990年");
  // Both ends count: 2024 - 1990 + 1 = 35.
  EXPECT_EQ(w.年(0).listCount(), 35);
  w.日期.填入年份(1, 2006, 2012, false);
  EXPECT_EQ(清單(w.年(1)), (QStringList{"2006年", "2007年", "2008年", "2009年", "2010年", "2011年", "2012年"}));
  EXPECT_EQ(w.年(1).text(), "年") << "the prompt stays";
  EXPECT_EQ(w.月(0).listCount(), 12);
  EXPECT_EQ(w.月(0).List(11), "12月");
  EXPECT_FALSE(w.日(0).enabled());
}

TEST_F(日期選項測試, DayListFollowsTheCalendar) {
  struct 例 {
    const char *年, *月;
    int 天數;
  };
  // Century years are the telling cases: 2000 divides by 400 and has a 29 February, 1900 divides
  // by 100 only and has none.
  const 例 表[] = {{"2024年", "2月", 29}, {"2023年", "2月", 28}, {"2000年", "2月", 29},
                   {"1900年", "2月", 28}, {"2023年", "4月", 30}, {"2023年", "12月", 31}};
  // The list from SetUp stops at 1990, so 選 would not find 2000's neighbour case 1900年 without
  // this refill.
  w.日期.填入年份(0, 1900, 2024, false);
  開啟(0);
  for (const 例& c : 表) {
    SCOPED_TRACE(std::string(c.年) + c.月);
    選(w.年(0), QString::fromUtf8(c.年));
    選(w.月(0), QString::fromUtf8(c.月));
    ASSERT_EQ(w.日(0).listCount(), c.天數);
    EXPECT_EQ(w.日(0).List(0), "1日");
    EXPECT_EQ(w.日(0).List(c.天數 - 1), QString::number(c.天數) + "日");
  }
}

TEST_F(日期選項測試, FieldHoldsPartialTextsUntilADayIsPicked) {
  w.日期.依欄位預設 = true;
  開啟(0);
  // The box is empty, so the year comes from today's date while the month stays at its prompt.
  EXPECT_EQ(w.年(0).text(), "2024年");
  選(w.年(0), "2023年");
  EXPECT_EQ(w.甲日期.text(), "2023年") << "a year alone while the month is still the prompt";
  EXPECT_EQ(w.日(0).listCount(), 0);
  選(w.月(0), "6月");
  EXPECT_EQ(w.甲日期.text(), "2023年6月");
  EXPECT_TRUE(w.日(0).enabled());
  EXPECT_EQ(w.日(0).text(), "日");
  EXPECT_EQ(w.完成次數, 0);
  選(w.日(0), "30日");
  EXPECT_EQ(w.甲日期.text(), "2023年6月30日");
  // The day completes the date: the picker closes and 完成 runs, once in all, since the partial
  // picks before left the count at 0.
  EXPECT_FALSE(w.日期.顯示中(0));
  EXPECT_EQ(w.完成次數, 1);
}

TEST_F(日期選項測試, AnotherMonthKeepsTheDayOnlyWhereItExists) {
  w.日期.依欄位預設 = true;
  w.甲日期.Text = "2024年1月31日";
  開啟(0);
  // February 2024 has 29 days, so day 31 is dropped, the field falls back to year and month, and
  // the day list shows its prompt again.
  選(w.月(0), "2月");
  EXPECT_EQ(w.甲日期.text(), "2024年2月");
  EXPECT_EQ(w.日(0).text(), "日");

  w.甲日期.Text = "2024年3月15日";
  開啟(0);
  EXPECT_EQ(w.日(0).text(), "15日");
  選(w.月(0), "4月");
  EXPECT_EQ(w.甲日期.text(), "2024年4月15日") << "the day is kept and the date is whole at once";
  EXPECT_EQ(w.日(0).listCount(), 30);
}

TEST_F(日期選項測試, TodayFillsTheBoxHidesThePickersAndLeadsOn) {
  開啟(1);
  // Picker 0 is shown by hand so that the check below proves that today's button on picker 1 hides
  // both.
  w.日期選項(0).Visible = true;
  shoptest::click(w.今天(1));
  EXPECT_EQ(w.乙日期.text(), "2024年5月15日");
  EXPECT_EQ(w.年(1).text(), "2024年");
  EXPECT_EQ(w.月(1).text(), "5月");
  EXPECT_EQ(w.日(1).text(), "15日");
  EXPECT_EQ(w.日(1).listCount(), 31);
  EXPECT_FALSE(w.日期.顯示中(0));
  EXPECT_FALSE(w.日期.顯示中(1));
  EXPECT_EQ(w.完成次數, 1);
  EXPECT_EQ(w.今天後, std::vector<int>{1});
  EXPECT_TRUE(w.甲日期.text().isEmpty()) << "the other box is not written";
}

TEST_F(日期選項測試, EnterRightAfterOpeningPicksToday) {
  開啟(0);
  // Return reaches today's button only because opening puts the focus there.
  EXPECT_TRUE(w.今天(0).hasFocus());
  shoptest::pressKey(w.今天(0), platform::vbKeyReturn);
  EXPECT_EQ(w.甲日期.text(), "2024年5月15日");
}

TEST_F(日期選項測試, KeysAndPastesChangeNothing) {
  開啟(0);
  選(w.年(0), "2020年");
  // The year list holds a picked value and the month list its prompt; neither may change under
  // digits, backspace, letters, Delete or a paste.
  for (platform::ComboBox* b : {&w.年(0), &w.月(0)}) {
    const QString before = b->text();
    shoptest::typeText(*b, "19\b9x");
    shoptest::pressKey(*b, platform::vbKeyDelete);
    shoptest::pasteCtrlV(*b);
    EXPECT_EQ(b->text(), before);
  }
  EXPECT_EQ(w.甲日期.text(), "2020年");
}

TEST_F(日期選項測試, OpeningFromTheBoxesPresetsBothPickers) {
  w.日期.依欄位預設 = true;
  w.甲日期.Text = "2024年3月5日";
  w.乙日期.Text = "";
  開啟(0);
  EXPECT_EQ(w.年(0).text(), "2024年");
  EXPECT_EQ(w.月(0).text(), "3月");
  EXPECT_EQ(w.日(0).text(), "5日");
  EXPECT_TRUE(w.日(0).enabled());
  // Box 1 is empty, so its picker gets today's year with the month and day at their prompts,
  // although only picker 0 was opened.
  EXPECT_EQ(w.年(1).text(), "2024年") << "the other picker is preset too";
  EXPECT_EQ(w.月(1).text(), "月");
  EXPECT_EQ(w.日(1).text(), "日");
  EXPECT_FALSE(w.日(1).enabled());
  EXPECT_TRUE(w.日期.顯示中(0));
  EXPECT_FALSE(w.日期.顯示中(1));
  // The frame is drawn anew on the panel.
  const auto& ops = w.日期選項(0).persistentLayer();
  ASSERT_EQ(ops.size(), 2u);
  // 2895 is the width given to picker 0 in the window's constructor.
  EXPECT_EQ(ops[0].x2, 2895 - 15);
  EXPECT_EQ(ops[0].color, platform::RGB(0, 48, 166));

  // A text that is no date leaves the lists' texts, the day list enabled.
  w.甲日期.Text = "2024年12月";
  // Disabled by hand, so the last check shows that opening enabled the list again.
  w.日(0).Enabled = false;
  開啟(0);
  EXPECT_EQ(w.月(0).text(), "3月");
  EXPECT_EQ(w.日(0).text(), "5日");
  EXPECT_TRUE(w.日(0).enabled());
}

TEST_F(日期選項測試, OpeningWithPromptsOnlyForAnEmptyBox) {
  // 依欄位預設 is not set here, so opening goes the other way: it resets the lists to prompts only when
  // the box is empty.
  開啟(1);
  選(w.年(1), "2010年");
  選(w.月(1), "3月");
  EXPECT_EQ(w.乙日期.text(), "2010年3月");
  開啟(1);
  EXPECT_EQ(w.年(1).text(), "2010年") << "a filled box leaves the lists as they were";
  EXPECT_EQ(w.月(1).text(), "3月");
  w.乙日期.Text = "";
  開啟(1);
  EXPECT_EQ(w.年(1).text(), "年");
  EXPECT_EQ(w.月(1).text(), "月");
  EXPECT_EQ(w.日(1).text(), "日");
  選(w.月(1), "2月");
  // The year's prompt 年 is joined in as it stands, giving 年2月.
  EXPECT_EQ(w.乙日期.text(), "年2月") << "a month without a year is written but rebuilds no day list";
  // The 31 days are left from March 2010; a rebuilt February would have 28 or 29.
  EXPECT_EQ(w.日(1).listCount(), 31);
}

}  // namespace
