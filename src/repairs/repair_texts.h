#pragma once
// The texts the repair window shows and stores that are worked out from an
// order's fields.
#include <QString>

#include "platform/core/dates.h"

namespace repairs {

// A fee as the table and the file hold it: the number the text begins with
// (blanks skipped; none counts 0) in its shortest decimal form.
QString 費用文字(const QString& 欄);
// The two fees' sum in the same form ("共計費用", the board's 維修費).
QString 費用合計(const QString& 維修費, const QString& 手續費);
// An order's state as a number: the number its text begins with.
int 狀態值(const QString& 狀態);
// "10月30日" for the date text "2007年10月30日"; "" for a text that is no date.
QString 月日文字(const QString& 日期);
// "3 天": the days from the date to today; "" for a text that is no date.
QString 等待天數(const QString& 日期, const platform::Date& 今天);

}  // namespace repairs
