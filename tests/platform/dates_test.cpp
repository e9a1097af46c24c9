#include <gtest/gtest.h>

#include "platform/core/dates.h"

using namespace platform;

TEST(Dates, TextAndStrictParse) {
  EXPECT_EQ(dateText(Date{1900, 1, 1}), u"1900年1月1日"_qs);
  EXPECT_EQ(dateText(2024, 12, 5), u"2024年12月5日"_qs);
  struct Case { const char16_t* text; bool ok; Date d; };
  const Case cases[] = {
      {u"2024年2月29日", true, {2024, 2, 29}}, {u"2024年02月09日", true, {2024, 2, 9}},
      {u"2024年2月30日", false, {}},           {u"2023年2月29日", false, {}},
      {u"2024年5月", false, {}},               {u"", false, {}},
      {u" 2024年5月1日", false, {}},           {u"2024年13月1日", false, {}},
      {u"2024-5-1", false, {}},                {u"2024年5月1日x", false, {}},
      {u"999年1月2日", true, {999, 1, 2}},     {u"12024年5月1日", false, {}},
      {u"2024年123月1日", false, {}},          {u"2024年5月123日", false, {}},
      {u"2024年5月日", false, {}},             {u"年5月1日", false, {}},
  };
  for (const Case& c : cases) {
    auto d = parseDate(QString::fromUtf16(c.text));
    EXPECT_EQ(d.has_value(), c.ok) << QString::fromUtf16(c.text).toStdString();
    if (c.ok && d) {
      EXPECT_EQ(*d, c.d);
    }
  }
}

TEST(Dates, Arithmetic) {
  EXPECT_EQ(addMonths({2023, 8, 31}, 6), (Date{2024, 2, 29}));
  EXPECT_EQ(addMonths({2024, 1, 31}, 1), (Date{2024, 2, 29}));
  EXPECT_EQ(addMonths({2024, 3, 15}, -3), (Date{2023, 12, 15}));
  EXPECT_EQ(addMonths({2024, 12, 1}, 13), (Date{2026, 1, 1}));
  EXPECT_EQ(addDays({2024, 2, 28}, 1), (Date{2024, 2, 29}));
  EXPECT_EQ(addDays({2024, 1, 1}, -1), (Date{2023, 12, 31}));
  EXPECT_EQ(daysBetween({2024, 1, 1}, {2025, 1, 1}), 366);
  EXPECT_EQ(daysBetween({2025, 1, 1}, {2024, 12, 25}), -7);
  EXPECT_EQ(daysInMonth(1900, 2), 28);
  EXPECT_EQ(daysInMonth(2000, 2), 29);
  EXPECT_EQ(daysInMonth(2024, 4), 30);
  EXPECT_EQ(weekday({2024, 6, 2}), 0);   // a Sunday
  EXPECT_EQ(weekday({2026, 12, 12}), 6); // a Saturday
  EXPECT_EQ(dayNumber({1900, 1, 1}), 2);
  EXPECT_EQ(fromDayNumber(dayNumber({2031, 7, 9})), (Date{2031, 7, 9}));
}

TEST(Dates, ReplaceableClock) {
  setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 0)); });
  EXPECT_EQ(today(), (Date{2024, 3, 9}));
  setClock(nullptr);
  EXPECT_EQ(today().year, QDate::currentDate().year());
}
