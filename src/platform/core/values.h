#pragma once
// Numbers as the shop's files and screens have always treated them.
#include <QString>
#include <cstdint>
#include <compare>

namespace platform {

// The number a text begins with: blanks, tabs and line feeds anywhere are
// skipped, then an optional sign, digits with at most one point and an
// optional exponent, up to the first character that does not fit; 0 when the
// text does not begin with a number. ("12abc" 12, "1 2" 12, "1,000" 1.)
double Val(QStringView text);
inline double Val(const QString& text) { return Val(QStringView(text)); }

// A whole text that is a number (blanks around allowed, nothing else).
bool isNumeric(const QString& text);

// Number to text: at most 15 significant digits, no trailing zeros, exponent
// form beyond that ("1E+15", "1E-05"). 0.1 + 0.2 gives "0.3".
QString numberText(double v);
// The same characters written into `buf` (room for 40), for writers that
// put them straight into a buffer; returns how many.
int numberChars(double v, char* buf);
// Whether the text is already what numberText writes for its value
// (numberText(Val(text)) == text): plain decimal digits, a "-" only before
// a number other than 0, no leading or trailing zero that numberText drops,
// at most 15 significant digits, and not in the exponent form. Writers of
// numbers read as text keep such a text as it is.
bool isNumberText(QStringView text);

// Whole-number conversion rounding a half to the even neighbour (2.5 -> 2);
// beyond the 64-bit range the largest number of that sign.
long long roundEven(double v);
// Whole part towards minus infinity (Int).
double Int(double v);

// Money: a signed 64-bit count of ten-thousandths.
class Currency {
 public:
  constexpr Currency() = default;
  static constexpr Currency fromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
  // Rounds to four decimals, a half to the even neighbour; beyond the range
  // of money the largest amount of that sign.
  static Currency fromDouble(double v);
  // The number the text begins with (Val), as money.
  static Currency fromText(const QString& text) { return fromDouble(Val(text)); }

  int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / 10000.0; }
  // "120", "99.5", "-260", "0.0001": no separators, no trailing zeros.
  QString text() const;

  Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
  Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
  Currency operator-() const { return fromRaw(-raw_); }
  Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
  Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
  // Product or quotient with a plain number, rounded back to money.
  Currency operator*(double f) const { return fromDouble(toDouble() * f); }
  Currency operator/(double f) const { return fromDouble(toDouble() / f); }
  auto operator<=>(const Currency&) const = default;

 private:
  int64_t raw_ = 0;
};

}  // namespace platform
