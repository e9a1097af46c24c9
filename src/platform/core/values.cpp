#include "platform/core/values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of `s` (sign, digits, one point,
// exponent); 0 when there is none. `digits` tells whether any digit was seen.
size_t numberPrefix(const std::string& s, bool* digits) {
  size_t i = 0;
  *digits = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && digit(s[i])) { ++i; *digits = true; }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && digit(s[i])) { ++i; *digits = true; }
  }
  if (!*digits) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && digit(s[j])) {
      while (j < s.size() && digit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

}  // namespace

namespace {

// The usual number text (an optional sign, up to fifteen digits and at most
// one point with a digit after it) read directly: its digits make an exact
// whole number m, and m / 10^k is rounded once, just as strtod rounds the
// same decimal. False for anything else.
bool plainNumber(QStringView t, double& out) {
  const QChar* p = t.begin();
  const QChar* const e = t.end();
  const bool negative = p != e && *p == u'-';
  if (p != e && (*p == u'-' || *p == u'+')) ++p;
  std::int64_t m = 0;
  int digits = 0, decimals = 0;
  bool point = false;
  for (; p != e; ++p) {
    const char16_t c = p->unicode();
    if (c >= u'0' && c <= u'9') {
      if (++digits > 15) return false;
      m = m * 10 + (c - u'0');
      if (point) ++decimals;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (digits == 0 || (point && decimals == 0)) return false;
  static constexpr double kPowers[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double v = static_cast<double>(m) / kPowers[decimals];
  out = negative ? -v : v;
  return true;
}

}  // namespace

double Val(QStringView text) {
  // Stored amounts and quantities are nearly always plain numbers.
  if (double v; plainNumber(text, v)) return v;
  std::string s;
  s.reserve(text.size());
  for (QChar c : text) {
    char16_t u = c.unicode();
    if (u == u' ' || u == u'\t' || u == u'\n') continue;
    if (u >= 0x80) break;
    s.push_back(static_cast<char>(u));
  }
  bool digits = false;
  size_t len = numberPrefix(s, &digits);
  if (len == 0) return 0.0;
  std::string num = s.substr(0, len);
  for (char& c : num)
    if (c == 'd' || c == 'D') c = 'E';
  double v = std::strtod(num.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0;
}

bool isNumeric(const QString& text) {
  QString t = text.trimmed();
  if (t.isEmpty()) return false;
  std::string s;
  for (QChar c : t) {
    if (c.unicode() >= 0x80) return false;
    s.push_back(static_cast<char>(c.unicode()));
  }
  bool digits = false;
  return numberPrefix(s, &digits) == s.size() && digits;
}

int numberChars(double v, char* buf) {
  if (v == 0 || !std::isfinite(v)) {
    buf[0] = '0';
    return 1;
  }
  // A whole number below 10^15 is written with all its digits: "%.15G"
  // takes the exponent form only from 16 digits on.
  if (std::fabs(v) < 1e15 && v == std::trunc(v))
    return static_cast<int>(std::to_chars(buf, buf + 40, static_cast<long long>(v)).ptr - buf);
  // Amounts of money and quantities: at most four decimals. n / 10^k, with
  // n and 10^k exact doubles, is the double nearest to that decimal (one
  // correctly rounded division), so when it is v the decimal reads back as
  // v; the fewest decimals that do are the shortest text, which, at most
  // 15 digits, is what "%.15G" writes (see below). Digits of our own: the
  // library's shortest form pulls in large tables and code, which a first
  // sale of a run would fault in.
  if (const double a = std::fabs(v); a < 1e11) {
    constexpr double kScale[] = {10.0, 100.0, 1000.0, 10000.0};
    for (int k = 1; k <= 4; ++k) {
      // The nearest whole number by a cast (below 2^52 the sum is exact; a
      // tie may go either way, the check below decides).
      auto n = static_cast<unsigned long long>(a * kScale[k - 1] + 0.5);
      if (static_cast<double>(n) / kScale[k - 1] != a) continue;
      char digits[24];
      char* e = digits + sizeof digits;
      char* b = e;
      for (int i = 0; i < k; ++i, n /= 10) *--b = static_cast<char>('0' + n % 10);
      *--b = '.';
      do {
        *--b = static_cast<char>('0' + n % 10);
        n /= 10;
      } while (n);
      if (v < 0) *--b = '-';
      std::memcpy(buf, b, size_t(e - b));
      return static_cast<int>(e - b);
    }
  }
  // The shortest text that reads back as v, when it has at most 15
  // significant digits and "%.15G" writes no exponent for it, is what
  // "%.15G" writes: v lies within half a unit of its last place of that
  // text, far nearer than half a step of 15 digits. It costs a fraction of
  // the rounding to 15 digits below.
  if (const double a = std::fabs(v); a >= 1e-4 && a < 1e15) {
    const auto r = std::to_chars(buf, buf + 40, v, std::chars_format::fixed);
    if (r.ec == std::errc()) {
      int digits = 0;
      bool leading = true;
      for (const char* p = buf; p != r.ptr; ++p) {
        if (*p < '0' || *p > '9') continue;
        if (leading && *p == '0') continue;
        leading = false;
        ++digits;
      }
      if (digits <= 15) return static_cast<int>(r.ptr - buf);
    }
  }
  // "%.15G" through the standard library's general form (printf's own, much
  // cheaper than printf), with the upper-case exponent letter.
  const auto r = std::to_chars(buf, buf + 40, v, std::chars_format::general, 15);
  if (r.ec != std::errc()) return std::snprintf(buf, 40, "%.15G", v);
  for (char* p = buf; p != r.ptr; ++p)
    if (*p == 'e') *p = 'E';
  return static_cast<int>(r.ptr - buf);
}

bool isNumberText(QStringView t) {
  const qsizetype n = t.size();
  qsizetype i = 0;
  const bool negative = n > 0 && t[0] == u'-';
  if (negative) ++i;
  auto digit = [&](qsizetype k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };
  const qsizetype intStart = i;
  while (digit(i)) ++i;
  const qsizetype intLen = i - intStart;
  if (intLen == 0 || (intLen > 1 && t[intStart] == u'0')) return false;
  qsizetype fracStart = i, fracLen = 0;
  if (i < n && t[i] == u'.') {
    fracStart = ++i;
    while (digit(i)) ++i;
    fracLen = i - fracStart;
    if (fracLen == 0 || t[i - 1] == u'0') return false;
  }
  if (i != n) return false;
  const bool intZero = t[intStart] == u'0';
  if (intZero && fracLen == 0) return !negative;  // "0"; "-0" is written "0"
  // Significant digits and the decimal exponent: "%.15G" writes at most 15
  // digits, and without an exponent only from 1E-04 to below 1E+15.
  qsizetype significant = intLen + fracLen, exponent = intLen - 1;
  if (intZero) {
    qsizetype zeros = 0;
    while (t[fracStart + zeros] == u'0') ++zeros;
    significant = fracLen - zeros;
    exponent = -(zeros + 1);
  }
  return significant <= 15 && exponent >= -4 && exponent < 15;
}

QString numberText(double v) {
  char buf[40];
  return QString::fromLatin1(buf, numberChars(v, buf));
}

namespace {
// A whole number of the 64-bit range: beyond it the largest one of that
// sign (a cast of a double out of range would be undefined).
int64_t toInt64(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= 9223372036854775807.0) return INT64_MAX;
  if (whole <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(whole);
}
}  // namespace

long long roundEven(double v) { return toInt64(std::nearbyint(v)); }

double Int(double v) { return std::floor(v); }

Currency Currency::fromDouble(double v) {
  if (!std::isfinite(v)) return Currency{};
  return fromRaw(toInt64(std::nearbyint(v * 10000.0)));
}

QString Currency::text() const {
  const bool neg = raw_ < 0;
  const uint64_t a = neg ? static_cast<uint64_t>(-(raw_ + 1)) + 1 : static_cast<uint64_t>(raw_);
  QString s = QString::number(a / 10000);
  uint64_t frac = a % 10000;
  if (frac) {
    QString f = QString::number(frac).rightJustified(4, u'0');
    while (f.endsWith(u'0')) f.chop(1);
    s += u'.' + f;
  }
  return neg ? u'-' + s : s;
}

}  // namespace platform
