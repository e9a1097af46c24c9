#pragma once
// The window's rules that need no window: names that become file names,
// keys the stored boxes take, and number texts.
#include <QString>

namespace monthly_accounts {

// A text without its trailing blanks (leading ones stay).
QString 去尾空白(const QString& s);
// Why a customer name (as stored: trailing blanks trimmed) cannot name a
// settlement file; empty when it can.
QString 客戶名稱問題(const QString& 名);
// Whether a typed or pasted character may reach a stored text box: not a
// double quote, and one code page 950 can hold (control keys pass).
bool 可存字元(int KeyAscii);

}  // namespace monthly_accounts

namespace monthly_accounts {
// A year text of the year lists: four digits followed by 年.
bool 年份文字有效(const QString& 年);
}  // namespace monthly_accounts
