#include "data_store/purchase_sums.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstring>

#include "data_store/internal.h"
#include "platform/core/cp950.h"
#include "platform/core/cp950_fields.h"
#include "platform/core/files.h"
#include "platform/core/values.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace data_store {

namespace {

constexpr int 欄數 = 12;
constexpr char 檔尾符 = '\x1a';
constexpr int 廠商欄 = 0, 數量欄 = 6, 金額欄 = 7, 結算欄 = 8;

bool 空白(char c) { return c == ' ' || c == '\t'; }
bool 行尾(char c) { return c == '\r' || c == '\n'; }

// Where the records end: before the run of end-of-file marks, blanks and
// line ends a file may close with (from its first mark on).
qsizetype 資料尾(const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype i = bytes.size(), end = i;
  while (i > 0) {
    const char c = p[i - 1];
    if (c == 檔尾符)
      end = i - 1;
    else if (!空白(c) && !行尾(c))
      break;
    --i;
  }
  return end;
}

// The double quotes, commas and line ends among the 64 bytes from b (bits
// beyond n clear), one bit a byte. All are below 0x40, never the second
// byte of a character pair.
struct 塊位 {
  quint64 引號 = 0, 逗號 = 0, 行尾 = 0;
};
塊位 塊位之(const char* p, qsizetype b, qsizetype n) {
  塊位 m;
  const char* q = p + b;
  qsizetype k = 0;
#ifdef __SSE2__
  for (; k < 64 && b + k + 16 <= n; k += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + k));
    auto 位 = [&](char c) {
      return quint64(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))))) << k;
    };
    m.引號 |= 位('"');
    m.逗號 |= 位(',');
    m.行尾 |= 位('\r') | 位('\n');
  }
#endif
  for (; k < 64 && b + k < n; ++k) {
    const quint64 bit = quint64(1) << k;
    if (q[k] == '"')
      m.引號 |= bit;
    else if (q[k] == ',')
      m.逗號 |= bit;
    else if (行尾(q[k]))
      m.行尾 |= bit;
  }
  return m;
}

// Each bit the parity of the bits up to and including it.
quint64 前綴奇偶(quint64 x) {
  for (int s = 1; s < 64; s *= 2) x ^= x << s;
  return x;
}

// Supplier fields by their bytes (in the file's data) -> supplier number:
// an open-addressed table of the few bytes a name has, read eight at a
// time. The other fields of a record follow its name on the line, so the
// eight bytes from any place inside a name are in the data.
class 原樣表 {
 public:
  // The number of the n bytes at p; -1, and its slot noted, when new.
  int 找(const char* p, qsizetype n) {
    const quint64 h = 雜湊(p, n);
    for (size_t i = h >> 移_;; i = (i + 1) & 遮罩_) {
      const 格& g = 格_[i];
      if (!g.p) {
        空格_ = i;
        return -1;
      }
      if (g.n == n && g.字0 == 字(p, 0, n) && (n <= 8 || g.字1 == 字(p, 8, n)) && (n <= 16 || 相同(g.p + 16, p + 16, n - 16)))
        return g.號;
    }
  }
  // Numbers the bytes 找 did not find (called right after it).
  void 加(const char* p, qsizetype n, int 號) {
    格_[空格_] = {字(p, 0, n), n > 8 ? 字(p, 8, n) : 0, p, 號, static_cast<int>(n)};
    if (++數_ * 2 > 格_.size()) 加大();
  }

 private:
  // A name's first sixteen bytes are kept in its slot: compared there, not
  // where the name stands in the file (far back, out of the cache).
  struct 格 {
    quint64 字0 = 0, 字1 = 0;
    const char* p = nullptr;
    int 號 = 0, n = 0;
  };
  // Bytes i.. of the n at p, at most eight, as one number (0 past the end).
  static quint64 字(const char* p, qsizetype i, qsizetype n) {
    if (i >= n) return 0;
    quint64 w;
    std::memcpy(&w, p + i, 8);
    return n - i >= 8 ? w : w & ((quint64(1) << (8 * (n - i))) - 1);
  }
  static bool 相同(const char* a, const char* b, qsizetype n) {
    for (qsizetype i = 0; i < n; i += 8)
      if (字(a, i, n) != 字(b, i, n)) return false;
    return true;
  }
  // Multiplied through: the top bits, which choose the slot, depend on
  // every byte.
  static quint64 雜湊(const char* p, qsizetype n) {
    quint64 h = static_cast<quint64>(n + 1) * 0x9E3779B97F4A7C15ull;
    for (qsizetype i = 0; i < n; i += 8) h = (h ^ 字(p, i, n)) * 0xBF58476D1CE4E5B9ull;
    return h;
  }
  void 加大() {
    std::vector<格> 舊(格_.size() * 2);
    舊.swap(格_);
    遮罩_ = 格_.size() - 1;
    --移_;
    for (const 格& g : 舊)
      if (g.p) {
        size_t i = 雜湊(g.p, g.n) >> 移_;
        while (格_[i].p) i = (i + 1) & 遮罩_;
        格_[i] = g;
      }
  }

  std::vector<格> 格_ = std::vector<格>(256);
  size_t 遮罩_ = 255, 數_ = 0, 空格_ = 0;
  int 移_ = 64 - 8;  // 64 less the bits of a slot's index
};

struct 欄位 {
  qsizetype 起 = 0, 止 = 0;  // the field's bytes (inside its quotes)
  bool 引號 = false;
};

// A field's text as the record reader gives it: a quoted field's bytes
// decoded, an unquoted one's without its trailing blanks. `out` has room
// for the field's bytes and one more.
qsizetype 解碼(const platform::cp950::ReadTable& t, const char* p, const 欄位& f, char16_t* out) {
  qsizetype used = 0;
  const qsizetype len = f.止 - f.起;
  qsizetype n = f.引號 ? platform::cp950::decodeUntilAny<'"', '\r', '\n'>(t, out, p + f.起, len, &used)
                       : platform::cp950::decodeUntilAny<',', '\r', '\n'>(t, out, p + f.起, len, &used);
  if (!f.引號)
    while (n > 0 && (out[n - 1] == u' ' || out[n - 1] == u'\t')) --n;
  return n;
}

// A field of digits only, up to 15 of them (a whole number a double holds
// exactly): the number they spell, as Val reads it.
bool 整數欄(const char* p, const 欄位& g, double& v) {
  const qsizetype 長 = g.止 - g.起;
  if (長 < 1 || 長 > 15) return false;
  quint64 x = 0;
  for (qsizetype k = g.起; k < g.止; ++k) {
    const unsigned d = static_cast<unsigned char>(p[k]) - unsigned('0');
    if (d > 9) return false;
    x = x * 10 + d;
  }
  v = static_cast<double>(x);
  return true;
}

// The summary being built: suppliers numbered by their text.
struct 彙整 {
  進貨摘要& out;
  QHash<QString, int> 名號;
  int 廠商號(const QString& 名) {
    const auto it = 名號.constFind(名);
    if (it != 名號.cend()) return *it;
    const int k = static_cast<int>(out.廠商們.size());
    out.廠商們.push_back(名);
    名號.insert(名, k);
    return k;
  }
  static 進貨摘要::結算 方式(QStringView s) {
    if (s == u"月結") return 進貨摘要::月結;
    if (s == u"現金") return 進貨摘要::現金;
    return 進貨摘要::其他;
  }
};

// A field's bytes from 起 to 止 (a comma or line end): inside its quotes,
// or without the blanks before it, as the record reader takes them.
欄位 欄之(const char* p, qsizetype 起, qsizetype 止) {
  if (起 < 止 && p[起] == '"') return {起 + 1, 止 - 1, true};
  while (起 < 止 && 空白(p[起])) ++起;
  return {起, 止, false};
}

// The common file read straight from its bytes: every line a record of 12
// fields side by side with a comma between, each quoted whole ("..." with
// no quote inside) or bare with no quote in it, as every writer of the file
// writes them; empty lines between. The data is gone through once, 64 bytes
// at a time: its quotes, commas and line ends found as bit masks, the bytes
// inside quotes by the parity of the quotes before them. False at anything
// else (another field count, a quote anywhere else, a line end inside
// quotes, a line starting with a blank or an end-of-file mark): the caller
// then reads the file through the record reader, which tells damage as
// every reader of the file does.
bool 快讀(const QByteArray& bytes, 進貨摘要& out) {
  const char* p = bytes.constData();
  const qsizetype n = 資料尾(bytes);
  const platform::cp950::ReadTable& t = platform::cp950::readTable();
  彙整 彙{out, {}};
  // The supplier fields' bytes as they stand (a quoted one with its opening
  // quote): each distinct one decoded once.
  原樣表 原樣;
  out.記錄.reserve(static_cast<size_t>(n / 64 + 1));
  QVarLengthArray<char16_t, 128> 字;
  // The two ways' bytes (two characters, four bytes each).
  static const QByteArray 月結碼 = platform::cp950::encode(QStringLiteral("月結"));
  static const QByteArray 現金碼 = platform::cp950::encode(QStringLiteral("現金"));
  const char* const 月結位 = 月結碼.constData();
  const char* const 現金位 = 現金碼.constData();
  // The line's commas; its fields lie between them.
  std::array<qsizetype, 欄數> 逗號位;
  std::array<欄位, 欄數> f;

  // The record of the line from 起 to its end 終, its commas noted.
  auto 記下 = [&](qsizetype 起, qsizetype 終) {
    for (int k : {廠商欄, 數量欄, 金額欄, 結算欄})
      f[static_cast<size_t>(k)] = 欄之(p, k == 0 ? 起 : 逗號位[static_cast<size_t>(k - 1)] + 1,
                                       k == 欄數 - 1 ? 終 : 逗號位[static_cast<size_t>(k)]);
    進貨摘要::筆 r;
    const 欄位& 廠 = f[廠商欄];
    const char* 鍵 = p + 廠.起 - (廠.引號 ? 1 : 0);
    const qsizetype 鍵長 = 廠.止 - 廠.起 + (廠.引號 ? 1 : 0);
    r.廠商 = 原樣.找(鍵, 鍵長);
    if (r.廠商 < 0) {
      字.resize(廠.止 - 廠.起 + 1);
      const qsizetype k = 解碼(t, p, 廠, 字.data());
      r.廠商 = 彙.廠商號(QString(reinterpret_cast<const QChar*>(字.constData()), k));
      原樣.加(鍵, 鍵長, r.廠商);
    }
    auto 文字 = [&](int 欄) {
      const 欄位& g = f[static_cast<size_t>(欄)];
      字.resize(g.止 - g.起 + 1);
      return QStringView(字.constData(), 解碼(t, p, g, 字.data()));
    };
    auto 數 = [&](int 欄) {
      double v;
      return 整數欄(p, f[static_cast<size_t>(欄)], v) ? v : platform::Val(文字(欄));
    };
    r.進貨量 = 數(數量欄);
    r.金額 = 數(金額欄);
    // The two ways as written read as them; other bytes are read as text.
    const 欄位& 結 = f[結算欄];
    r.方式 = 結.止 - 結.起 == 4 && std::memcmp(p + 結.起, 月結位, 4) == 0   ? 進貨摘要::月結
             : 結.止 - 結.起 == 4 && std::memcmp(p + 結.起, 現金位, 4) == 0 ? 進貨摘要::現金
                                                                             : 彙整::方式(文字(結算欄));
    out.記錄.push_back(r);
  };
  // A line's first byte: a blank or a mark there is the record reader's.
  auto 行首可讀 = [&](qsizetype i) { return i >= n || (!空白(p[i]) && p[i] != 檔尾符); };

  if (!行首可讀(0)) return false;
  int c = 0;                        // the line's commas so far
  qsizetype 行起 = 0;
  bool 在引號中 = false;            // at the block's start
  bool 前為界 = true;               // the byte before the block: a comma or line end
  bool 前為閉 = false;              // the byte before the block: a closing quote
  for (qsizetype b = 0; b < n; b += 64) {
    const 塊位 m = 塊位之(p, b, n);
    const quint64 內 = 前綴奇偶(m.引號) ^ (在引號中 ? ~quint64(0) : 0);  // inside quotes, opening ones too
    if (m.行尾 & 內) return false;
    const quint64 分 = m.逗號 & ~內;
    const quint64 界 = 分 | m.行尾;
    const quint64 開 = m.引號 & 內, 閉 = m.引號 & ~內;
    // A quote opens only where a field starts, and closes only before a
    // comma, a line end or the end of the data.
    const quint64 尾位 = n - b < 64 ? quint64(1) << (n - b) : 0;
    if (開 & ~((界 << 1) | (前為界 ? 1 : 0))) return false;
    if ((閉 << 1) & ~(界 | 尾位)) return false;
    if (前為閉 && !(界 & 1)) return false;
    for (quint64 x = 界; x; x &= x - 1) {
      const int k = __builtin_ctzll(x);
      const qsizetype at = b + k;
      if ((分 >> k) & 1) {
        if (c == 欄數 - 1) return false;
        逗號位[static_cast<size_t>(c++)] = at;
        continue;
      }
      if (at > 行起) {
        if (c != 欄數 - 1) return false;
        記下(行起, at);
        c = 0;
      }  // else an empty line, or the line feed after a carriage return
      行起 = at + 1;
      if (!行首可讀(行起)) return false;
    }
    在引號中 = (內 >> 63) & 1;
    前為界 = (界 >> 63) & 1;
    前為閉 = (閉 >> 63) & 1;
  }
  if (在引號中) return false;
  if (行起 < n) {  // the last line, without its line end
    if (c != 欄數 - 1) return false;
    // Its last field bare may have been cut inside it: the record reader's.
    if (p[n - 1] != '"') return false;
    記下(行起, n);
  }
  return true;
}

}  // namespace

進貨摘要 進貨摘要之(const std::vector<進貨記錄>& 記錄) {
  進貨摘要 out;
  out.讀取.outcome = platform::ReadOutcome::Read;
  彙整 彙{out, {}};
  out.記錄.reserve(記錄.size());
  for (const 進貨記錄& r : 記錄)
    out.記錄.push_back({彙.廠商號(r.進貨廠商), platform::Val(r.進貨量), platform::Val(r.金額), 彙整::方式(r.結算方式)});
  return out;
}

進貨摘要 解讀進貨摘要(const QByteArray& bytes) {
  進貨摘要 out;
  out.讀取.outcome = platform::ReadOutcome::Read;
  if (快讀(bytes, out)) return out;
  const 進貨記錄檔 檔 = 解讀進貨記錄(bytes);
  out = 進貨摘要之(檔.記錄);
  out.損壞 = 檔.損壞;
  out.損壞行 = 檔.損壞行;
  return out;
}

bool 仍是(const 進貨摘要& 摘要, int 年, int 月) {
  if (摘要.讀取.unreadable()) return false;
  const platform::FileRead 讀 = 讀取資料檔(進貨記錄檔名(年, 月));
  if (讀.absent()) return 摘要.讀取.absent();
  return 讀.read() && 摘要.讀取.read() && 讀.bytes == 摘要.位元組;
}

進貨摘要 讀取進貨摘要(int 年, int 月) {
  if (const 進貨摘要* 共 = detail::共讀摘要(年, 月)) return *共;
  platform::FileRead 讀 = 讀取資料檔(進貨記錄檔名(年, 月));
  if (!讀.read()) {
    進貨摘要 out;
    out.讀取 = 讀;
    return out;
  }
  進貨摘要 out = 解讀進貨摘要(讀.bytes);
  out.位元組 = std::move(讀.bytes);
  out.讀取 = std::move(讀);
  return out;
}

}  // namespace data_store
