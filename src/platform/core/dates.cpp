/*
 * Converts calendar dates to and from a running count of days, and reads and writes the date
 * texts. Day arithmetic goes through that count: a date becomes a number, is shifted or
 * subtracted, and is turned back, so it needs no month lengths or leap years of its own. Month
 * arithmetic counts months instead, then clamps the day. The current date comes from a replaceable
 * clock held in one global.
 */
#include "platform/core/dates.h"


namespace platform {
namespace {

std::function<QDateTime()> g_clock;

// Days from civil (proleptic Gregorian), 1970-01-01 = 0.
long long daysFromCivil(int y, int m, int d) {
  // January and February count to the year before, so a leap day is the last day of its counted
  // year and shifts no later month.
  y -= m <= 2;
  // Rounds down for negative years too, which keeps yoe within 0 to 399: y = -1 gives era -1 and
  // yoe 399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

Date civilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing: doe 1460, the last day of the fourth year, gives 1459
  // / 365 = 3, where 1460 / 365 would already be 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return Date{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// This is -25569, so 1970-01-01 has the serial 25569 and 1900-01-01 has 2.
const long long kSerialBase = daysFromCivil(1899, 12, 30);

}  // namespace

QDateTime now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }

Date today() {
  QDate d = now().date();
  return Date{d.year(), d.month(), d.day()};
}

void setClock(std::function<QDateTime()> clock) { g_clock = std::move(clock); }

int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2) {
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
  }
  return days[month - 1];
}

bool isValidDate(int y, int m, int d) {
  return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

QString dateText(int y, int m, int d) {
  return QString::number(y) + u'年' + QString::number(m) + u'月' + QString::number(d) + u'日';
}

QString dateText(const Date& d) { return dateText(d.year, d.month, d.day); }

std::optional<Date> parseDate(const QString& text) {
  // Read by hand (lists parse a date per row): 1 to 4 ASCII digits, 年, 1 or
  // 2 digits, 月, 1 or 2 digits, 日, and nothing after but one final line
  // feed, which the pattern this replaces let through too.
  const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
  const char16_t* end = p + text.size();
  if (end != p && end[-1] == u'\n') --end;
  auto number = [&p, end](int most, char16_t mark, int& out) {
    int n = 0;
    out = 0;
    while (p != end && *p >= u'0' && *p <= u'9') {
      // The extra digit is refused before it is added, so a number never exceeds 9999.
      if (++n > most) return false;
      out = out * 10 + (*p++ - u'0');
    }
    if (n == 0 || p == end || *p != mark) return false;
    ++p;
    return true;
  };
  Date d;
  // The calls share p and must run in this order, each starting after the mark the last one
  // passed.
  if (!number(4, u'年', d.year) || !number(2, u'月', d.month) || !number(2, u'日', d.day) || p != end)
    return std::nullopt;
  if (!isValidDate(d.year, d.month, d.day)) return std::nullopt;
  return d;
}

long long dayNumber(const Date& d) { return daysFromCivil(d.year, d.month, d.day) - kSerialBase; }

Date fromDayNumber(long long n) { return civilFromDays(n + kSerialBase); }

Date addDays(const Date& d, long long days) { return fromDayNumber(dayNumber(d) + days); }

Date addMonths(const Date& d, int months) {
  long long total = static_cast<long long>(d.year) * 12 + (d.month - 1) + months;
  // Rounds down for a negative total, which keeps m within 1 to 12. 2024-01-31 less 2 months:
  // total 24286, y 2023, m 11, day clamped to 30.
  int y = static_cast<int>(total >= 0 ? total / 12 : (total - 11) / 12);
  int m = static_cast<int>(total - static_cast<long long>(y) * 12) + 1;
  int day = std::min(d.day, daysInMonth(y, m));
  return Date{y, m, day};
}

int weekday(const Date& d) {
  // 1970-01-01 was a Thursday (4).
  long long z = daysFromCivil(d.year, d.month, d.day);
  // The remainder can be negative before 1970, hence the + 7: z = -1 gives (-1 + 7 + 4) % 7 = 3, a
  // Wednesday.
  return static_cast<int>(((z % 7) + 7 + 4) % 7);
}

long long daysBetween(const Date& from, const Date& to) { return dayNumber(to) - dayNumber(from); }

}  // namespace platform
