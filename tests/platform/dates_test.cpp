/*
 * Pins down the calendar rules by fixed examples and by an independent reference. Text goes
 * through the parser and comes back either as a date or as an empty optional, and a date in text
 * form has no leading zeros, though the parser takes them. The month, day and weekday arithmetic
 * is checked at leap years and year ends. The clock is state shared by the whole process, so the
 * test that replaces it also puts it back.
 */
#include <gtest/gtest.h>

#include "platform/core/dates.h"

#include <QRegularExpression>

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
    // A wrong has_value() is reported above without ending the loop, so the optional is tested
    // again before it is dereferenced.
    if (c.ok && d) {
      EXPECT_EQ(*d, c.d);
    }
  }
}

TEST(Dates, ParseAgreesWithTheStrictPattern) {
  // The parse reads by hand what this pattern accepts; the two agree on
  // every text built from near-miss pieces.
  static const QRegularExpression re(QStringLiteral("^(\\d{1,4})年(\\d{1,2})月(\\d{1,2})日$"));
  // The pattern checks only the shape: 2024年2月30日 matches it, and isValidDate is what refuses it.
  auto 參考 = [](const QString& t) -> std::optional<Date> {
    const auto m = re.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const Date d{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    return isValidDate(d.year, d.month, d.day) ? std::optional<Date>(d) : std::nullopt;
  };
  const char16_t* 年[] = {u"2024", u"0099", u"100", u"99", u"20245", u"", u"２０２４", u" 2024", u"2o24", u"9999"};
  const char16_t* 月[] = {u"2", u"02", u"12", u"13", u"0", u"002", u"", u"٢", u"1 "};
  const char16_t* 日[] = {u"29", u"9", u"09", u"31", u"00", u"123", u""};
  // In this pattern $ also matches before one final line feed, so the parse must accept "\n" after
  // 日 but refuse "\n\n".
  const char16_t* 尾[] = {u"", u"\n", u"\n\n", u"\r\n", u"\r", u" ", u"x", u"日"};
  int n = 0;
  for (const char16_t* y : 年)
    for (const char16_t* m : 月)
      for (const char16_t* d : 日)
        for (const char16_t* e : 尾) {
          const QString t = QString::fromUtf16(y) + u'年' + QString::fromUtf16(m) + u'月' + QString::fromUtf16(d) +
                            u'日' + QString::fromUtf16(e);
          EXPECT_EQ(parseDate(t), 參考(t)) << t.toStdString();
          n += parseDate(t).has_value();
        }
  EXPECT_GT(n, 40);  // the table holds dates too
  for (const char16_t* t : {u"", u"\n", u"年月日", u"2024年5月", u"2024年5月1", u"2024年5月1日年", u"2024-5-1"})
    EXPECT_EQ(parseDate(QString::fromUtf16(t)), 參考(QString::fromUtf16(t)));
  EXPECT_FALSE(parseDate(QString()).has_value());
}

TEST(Dates, Arithmetic) {
  // A day the target month lacks becomes its last day: August 31 plus 6 months lands in February
  // 2024, which ends on the 29th.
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
  // Day numbers count from 1899-12-31 as day 1, so 1900-01-01 is 2.
  EXPECT_EQ(dayNumber({1900, 1, 1}), 2);
  EXPECT_EQ(fromDayNumber(dayNumber({2031, 7, 9})), (Date{2031, 7, 9}));
}

TEST(Dates, ReplaceableClock) {
  setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 0)); });
  EXPECT_EQ(today(), (Date{2024, 3, 9}));
  // A null clock brings back the system time; without this, later tests in the process would still
  // see March 9, 2024.
  setClock(nullptr);
  EXPECT_EQ(today().year, QDate::currentDate().year());
}
