/*
 * Filters typed text, scrambles and restores passwords, and maps font sizes, years and months to
 * fixed values. The two password functions are a pair: the encoder writes two hexadecimal digits
 * of key and then two per byte, and the decoder takes the key from those first digits, so both
 * must change together. Input that fits nothing yields 0 or an empty string, not an error.
 */
#include "data_store/text.h"

#include "platform/core/cp950.h"
#include "platform/core/services.h"
#include "platform/core/values.h"

namespace data_store {

QString 清除特殊字元(const QString& 文字) {
  QString out;
  out.reserve(文字.size());
  for (QChar c : 文字) {
    switch (c.unicode()) {
      case u'"':
      case u',':
      case 0x201D:  // ”
      case 0x3111:  // ㄑ
      case 0x2605:  // ★
        continue;
      default:
        out += c;
    }
  }
  return out;
}

namespace {

const char 十六進位[] = "0123456789ABCDEF";

void 附加位元組(QString& s, int b) {
  s += QChar::fromLatin1(十六進位[(b >> 4) & 15]);
  s += QChar::fromLatin1(十六進位[b & 15]);
}

// The leading hexadecimal digits of the text (either case); 0 when none.
int 十六進位值(QStringView s) {
  int v = 0;
  for (QChar c : s) {
    int d;
    if (c >= u'0' && c <= u'9') d = c.unicode() - u'0';
    else if (c >= u'A' && c <= u'F') d = c.unicode() - u'A' + 10;
    else if (c >= u'a' && c <= u'f') d = c.unicode() - u'a' + 10;
    else break;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

bool 可存字元(int 字碼) {
  if (字碼 == '"' || 字碼 < 0 || 字碼 > 0xFFFF) return false;
  const QChar c(static_cast<char16_t>(字碼));
  return 字碼 < 32 || (!c.isSurrogate() && platform::cp950::canEncode(c));
}

QString 密碼編碼(const QString& 密碼) {
  // A key from 65 to 90: the code of an uppercase letter.
  int key = 65 + static_cast<int>(platform::Rnd() * 26);
  key = std::clamp(key, 65, 90);
  const QByteArray bytes = platform::cp950::encode(密碼);
  QString out;
  out.reserve(2 + 2 * bytes.size());
  附加位元組(out, key);
  // The sum wraps at 256 to stay within two digits: with key 65, byte 196 gives 261, stored as 05.
  for (char c : bytes) 附加位元組(out, (static_cast<unsigned char>(c) + key) % 256);
  return out;
}

QString 密碼解碼(const QString& 編碼) {
  const int key = 十六進位值(QStringView(編碼).left(2));
  const QStringView hex = QStringView(編碼).mid(std::min<qsizetype>(2, 編碼.size()));
  // An odd digit count rounds to even: 3 digits make 2 bytes, the last read from one digit, while
  // 1 makes none.
  const long long n = platform::roundEven(hex.size() / 2.0);
  if (n <= 0) return QString();
  QByteArray bytes;
  bytes.reserve(n);
  for (long long i = 0; i < n; ++i) {
    int b = 十六進位值(hex.mid(2 * i, 2)) - key;
    // Undoes the encoder's wrap: 05 with key 65 is -60, which becomes 196 again.
    if (b < 0) b += 256;
    if (b < 0 || b > 255) return QString();
    bytes.append(static_cast<char>(b));
  }
  // Bytes that are not code page 950 text cannot be a stored password.
  if (!platform::cp950::decodesWhole(bytes)) return QString();
  return platform::cp950::decode(bytes);
}

int 字體行高(double 字體大小) {
  static const struct {
    double size;
    int height;
  } table[] = {{9, 225}, {10, 255}, {11, 285}, {12, 325}, {14, 345}, {16, 405}, {18, 425}};
  // Sizes match exactly, so 9.5 finds no row.
  for (const auto& row : table)
    if (字體大小 == row.size) return row.height;
  return 0;
}

QString 年份代碼(double 年) {
  // 2009 matches at k = 2 and gives "C"; a fractional year matches nothing.
  for (int k = 0; k < 26; ++k)
    if (年 == 2007 + k) return QString(QChar(65 + k));
  return QString();
}

QString 月份代碼(double 月) {
  for (int m = 1; m <= 12; ++m)
    if (月 == m) return QString(QChar(64 + m));
  return QString();
}

}  // namespace data_store
