#include "repairs/repair_texts.h"

#include "platform/core/values.h"

namespace repairs {

QString 費用文字(const QString& 欄) { return platform::numberText(platform::Val(欄)); }

QString 費用合計(const QString& 維修費, const QString& 手續費) {
  return platform::numberText(platform::Val(維修費) + platform::Val(手續費));
}

int 狀態值(const QString& 狀態) {
  const double v = platform::Val(狀態);
  // A state that is not a whole number (or far out of range) is no state
  // the window knows.
  if (!(v > -1e9 && v < 1e9) || v != static_cast<double>(static_cast<int>(v))) return -1;
  return static_cast<int>(v);
}

QString 月日文字(const QString& 日期) {
  const std::optional<platform::Date> d = platform::parseDate(日期);
  if (!d) return QString();
  return QStringLiteral("%1月%2日").arg(d->month).arg(d->day);
}

QString 等待天數(const QString& 日期, const platform::Date& 今天) {
  const std::optional<platform::Date> d = platform::parseDate(日期);
  if (!d) return QString();
  return QString::number(platform::daysBetween(*d, 今天)) + QStringLiteral(" 天");
}

}  // namespace repairs
