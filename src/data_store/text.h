#pragma once
// Small text routines: cleaning typed text, scrambling passwords, printed row
// heights and the year and month letters of item codes.
#include <QString>

namespace data_store {

// The text without " , ” ㄑ and ★ (any length).
QString 清除特殊字元(const QString& 文字);

// Whether a text box whose text is stored takes a typed or pasted
// character (KeyAscii): no double quote and nothing code page 950 cannot
// hold; control keys (below 32) pass.
bool 可存字元(int 字碼);

// Scrambles a password: a random key byte (65 to 90) and every code page 950
// byte plus the key, as uppercase hexadecimal.
QString 密碼編碼(const QString& 密碼);
// The password back from 密碼編碼's text; "" for "" and for anything that
// does not decode to code page 950 text.
QString 密碼解碼(const QString& 編碼);

// Printed row height in twips of a font size (9, 10, 11, 12, 14, 16, 18);
// 0 for any other size.
int 字體行高(double 字體大小);

// 2007 "A" ... 2032 "Z"; "" for other years.
QString 年份代碼(double 年);
// 1 "A" ... 12 "L"; "" for other values.
QString 月份代碼(double 月);

}  // namespace data_store
