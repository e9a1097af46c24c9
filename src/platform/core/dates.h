#pragma once
// Calendar dates and the date texts of the files ("2024年2月29日").
#include <QString>
#include <QDateTime>
#include <functional>
#include <optional>

namespace platform {

struct Date {
  int year = 1900, month = 1, day = 1;
  auto operator<=>(const Date&) const = default;
};

// Today and now, from a clock tests can replace.
Date today();
QDateTime now();
void setClock(std::function<QDateTime()> clock);  // empty: the system clock

bool isValidDate(int y, int m, int d);
int daysInMonth(int year, int month);
// "Y年M月D日" without leading zeros.
QString dateText(const Date& d);
QString dateText(int y, int m, int d);
// Strict: "2024年2月29日" (leading zeros accepted); no other text is a date.
std::optional<Date> parseDate(const QString& text);
Date addDays(const Date& d, long long days);
// Month-end clamping: 2023年8月31日 + 6 months = 2024年2月29日.
Date addMonths(const Date& d, int months);
int weekday(const Date& d);  // Sunday 0 .. Saturday 6
long long daysBetween(const Date& from, const Date& to);  // to - from
long long dayNumber(const Date& d);  // days since 1899-12-30 (the serial)
Date fromDayNumber(long long n);

}  // namespace platform
