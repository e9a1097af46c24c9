/*
 * Tests customer names, typed keys and year texts without changing them; the name and key checks
 * both end by asking code page 950.
 */
#include "monthly_accounts/rules.h"

#include "platform/core/cp950.h"

namespace monthly_accounts {

QString 去尾空白(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

QString 客戶名稱問題(const QString& 原名) {
  // Trimmed before the tests, so "收支分析 " with a trailing blank is still refused.
  const QString 名 = 去尾空白(原名);
  const QString 說明 = QStringLiteral("客戶名稱會成為檔案名稱：不可空白，不可含有 \\ / : * ? \" < > | 或控制字元，"
                                      "不可以 . 開頭或結尾，也不可以是 列印記錄 或 收支分析");
  if (名.isEmpty()) return 說明;
  for (const QChar c : 名)
    if (c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("\\/:*?\"<>|").contains(c)) return 說明;
  if (名.startsWith(u'.') || 名.endsWith(u'.')) return 說明;
  if (名 == u"列印記錄" || 名 == u"收支分析") return 說明;
  if (!platform::cp950::canEncode(名)) return 說明;
  return QString();
}

bool 可存字元(int KeyAscii) {
  if (KeyAscii == 34 || KeyAscii == 22) return false;
  // Backspace (8) and Enter (13) pass here; Ctrl+V (22) was already refused above.
  if (KeyAscii < 32) return true;
  return platform::cp950::canEncode(QString(QChar(KeyAscii)));
}

}  // namespace monthly_accounts

namespace monthly_accounts {
bool 年份文字有效(const QString& 年) {
  if (年.size() != 5 || 年[4] != u'年') return false;
  // isDigit() also accepts other digits, such as full-width ２; the bound at '9' leaves only ASCII.
  for (int i = 0; i < 4; ++i)
    if (!年[i].isDigit() || 年[i].unicode() > '9') return false;
  return true;
}
}  // namespace monthly_accounts
