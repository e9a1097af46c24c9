#include "sales_records/records.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "data_store/goods_stock.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "platform/core/values.h"
#include "ui_common/aligned_list.h"

namespace sales_records {

namespace ds = data_store;
using platform::numberText;
using platform::Val;

namespace {

const QString k未結帳 = QStringLiteral("未結帳");

QStringList 表頭(const char* 成本, const char* 累積) {
  QStringList h;
  for (int k = 0; k < 查詢欄數; ++k) h << QString();
  h[欄條碼] = QStringLiteral("條碼");
  h[欄分類] = QStringLiteral("分類");
  h[欄品名] = QStringLiteral("品名");
  h[欄規格] = QStringLiteral("規格");
  h[欄成本價] = QString::fromUtf8(成本);
  h[欄交易價] = QStringLiteral("交易價");
  h[欄數量] = QStringLiteral("數量");
  h[欄出售日期] = QStringLiteral("出售日期");
  h[欄累積金額] = QString::fromUtf8(累積);
  return h;
}

// A running total as the lists show it (numberText of the sum so far). The
// sum goes on from the value of the text shown, as the text would be read
// back; a line keeps the sum its text is made of, and the text is made
// when the line is shown.
struct 累計 {
  double 值 = 0;  // the sum the next amount is added to
  double 末 = 0;  // the last sum, as the last line keeps it
  void 加(double 金額) {
    末 = 值 + 金額;
    // A whole number below 15 digits is written and read back exactly.
    if (末 == std::trunc(末) && std::fabs(末) < 1e15) {
      值 = 末;
      return;
    }
    char buf[40];
    const int n = platform::numberChars(末, buf);
    char16_t text[40];
    std::copy(buf, buf + n, text);
    值 = Val(QStringView(text, n));
  }
  void 記入(查詢列& row) const { row.累積 = 末; }
  QString 文字() const { return numberText(末); }
};

// Which fields of a line hold a text (bit k for field k).
quint32 非空欄(const platform::RecordSlices& f) {
  quint32 m = 0;
  for (qsizetype k = 0; k < f.size(); ++k) m |= quint32(!f.isEmpty(k)) << k;
  return m;
}

// The file-query columns up to 欄累積金額 that hold a text in a line of
// these fields (see 非空欄).
quint32 有資料(quint32 欄位, bool 未結款) {
  static constexpr int 欄位之欄[][2] = {{0, 欄條碼}, {1, 欄分類}, {2, 欄品名}, {3, 欄規格}, {4, 欄成本價},
                                       {5, 欄交易價}, {6, 欄數量}, {9, 欄出售日期}};
  quint32 m = quint32(1) << 欄累積金額;
  for (const auto& [f, k] : 欄位之欄)
    if ((欄位 >> f) & 1) m |= quint32(1) << k;
  if (未結款) m |= quint32(1) << 欄交易價;
  return m;
}

// Reads a month file line by line: `開始` gets the file's bytes, kept for
// the lines (a table's 文字), and the reader first, then `每行` each sound
// line (its place in the bytes set) with its fields as found.
template <class N, class F>
ds::出售記錄檔 逐行讀取(int 年, int 月, N&& 開始, F&& 每行) {
  const 月份位元組* 檔 = nullptr;
  return ds::切片讀取出售記錄檔(
      年, 月,
      [&](const platform::RecordReader& r) {
        // Kept in a buffer of their own size: a whole-file read leaves room
        // of up to as much again after them, which a year of months would
        // keep too.
        const QByteArray& b = r.bytes();
        auto kept = std::make_shared<const 月份位元組>(月份位元組{
            b.capacity() > b.size() + b.size() / 16 ? QByteArray(b.constData(), b.size()) : b, r.data().size()});
        檔 = kept.get();
        開始(std::move(kept), r);
      },
      [&](const platform::RecordSlices& f, int i) {
        查詢列 row;
        row.檔 = 檔;
        row.起 = f.recordStart();
        row.年 = 年;
        row.月 = 月;
        row.記錄序號 = i;
        每行(row, f);
      });
}

// A month file's lines added to the table with their running total (the
// caller sets 表.合計 from 合計 once the lines are in). `其後位元組`: the
// bytes of this month's file and of the months still to be read after it
// (0: none), to take room for all of them at once, guessed from this
// month's lines a byte.
ds::出售記錄檔 讀入月份(查詢表& 表, 累計& 合計, int 年, int 月, bool 保留序號, bool 不列入計算,
                      qint64 其後位元組 = 0) {
  quint32 欄位 = 0;
  bool 有未結款 = false;
  const ds::出售記錄檔 f = 逐行讀取(
      年, 月,
      [&](std::shared_ptr<const 月份位元組> 檔, const platform::RecordReader& r) {
        // This month's lines: counted in the first month read, guessed from
        // the lines a byte of those read before in a later one.
        qint64 已讀 = 0;
        for (const auto& t : 表.文字) 已讀 += t->位元組.size();
        const qint64 本月 = 檔->位元組.size();
        表.文字.push_back(std::move(檔));
        const qint64 行數 = 表.列.empty() || 已讀 == 0
                                ? r.lineCount()
                                : static_cast<qint64>(表.列.size()) * 本月 / 已讀 + 1;
        const size_t 需 = 表.列.size() + static_cast<size_t>(行數);
        if (需 <= 表.列.capacity()) return;
        size_t 估 = 表.列.capacity() * 2;
        if (其後位元組 > 0 && 本月 > 0) {
          const qint64 其後行 = 行數 * 其後位元組 / 本月;
          估 = std::max(估, 表.列.size() + static_cast<size_t>(其後行 + 其後行 / 16));
        }
        表.列.reserve(std::max(需, 估));
      },
      [&](查詢列& row, const platform::RecordSlices& 欄) {
        if (!保留序號) row.記錄序號 = -1;
        row.未結款 = 不列入計算 && 欄.equals(11, k未結帳);
        合計.加(row.未結款 ? 0 : 欄.number(5));
        合計.記入(row);
        欄位 |= 非空欄(欄);
        有未結款 = 有未結款 || row.未結款;
        量列寬(表.寬.data(), 查詢欄數, row, 欄, 查詢格文);
        表.列.push_back(row);
      });
  if (!表.列.empty()) 表.有資料欄 |= 有資料(欄位, 有未結款);
  表.合計 = 合計.文字();
  return f;
}

// The day of a sale date text, a date text that is no date on no day. The
// lines of one checkout share their date: a text equal to the last one is
// not parsed again.
class 日期快取 {
 public:
  const std::optional<platform::Date>& 日期(const platform::RecordSlices& f, qsizetype k) {
    f.withText(k, [&](QStringView t) {
      if (有_ && t == 文字_) return;
      // Written over the last text: its room serves every line.
      文字_.resize(t.size());
      std::copy(t.begin(), t.end(), 文字_.begin());
      日期_ = platform::parseDate(文字_);
      有_ = true;
    });
    return 日期_;
  }

 private:
  bool 有_ = false;
  QString 文字_;
  std::optional<platform::Date> 日期_;
};

}  // namespace

platform::RecordSlices 查詢列::欄位() const {
  platform::RecordSlices f;
  f.find(檔->資料(), 起);
  return f;
}

QString 查詢列::累積金額() const { return numberText(累積); }

namespace {
// A cell of a field of the line's record (with 後 written after it), the
// line's running total, and a fixed text.
格文 欄位格(int 欄位, QStringView 後 = {}) { return {欄位, false, {}, 後}; }
格文 累積格() { return {-1, true, {}, {}}; }
格文 文字格(QStringView 文) { return {-1, false, 文, {}}; }
}  // namespace

格文 查詢格文(const 查詢列& r, int 欄) {
  switch (欄) {
    case 欄條碼: return 欄位格(0);
    case 欄分類: return 欄位格(1);
    case 欄品名: return 欄位格(2);
    case 欄規格: return 欄位格(3);
    case 欄成本價: return 欄位格(4);
    case 欄交易價: return r.未結款 ? 文字格(u"未結款") : 欄位格(5);
    case 欄數量: return 欄位格(6);
    case 欄出售日期: return 欄位格(9);
    case 欄累積金額: return 累積格();
    default: return {};
  }
}

格文 每日格文(const 查詢列& r, int 欄) {
  switch (欄) {
    case 日條碼: return 欄位格(0);
    case 日分類: return 欄位格(1);
    case 日品名: return 欄位格(2);
    case 日規格: return 欄位格(3);
    case 日進貨價: return 欄位格(4);
    case 日交易價: return 欄位格(5, r.標示月結 ? QStringView(u" (月結)") : QStringView());
    case 日數量: return 欄位格(6);
    case 日出售日期: return 欄位格(9);
    case 日累計: return 累積格();
    default: return {};
  }
}

列文字::列文字(const 查詢列& r) : 列_(r), 找到_(r.欄位()), 欄_(找到_) {
  預留();
}

列文字::列文字(const 查詢列& r, const platform::RecordSlices& f) : 列_(r), 欄_(f) { 預留(); }

void 列文字::預留() {
  // Every field's text and a running total fit in the room of the record's
  // bytes and 40 more: the texts made never move.
  qsizetype room = 40;
  for (qsizetype k = 0; k < 欄_.size(); ++k) room += 欄_.byteSize(k);
  字_.reserve(room);
  在_.resize(欄_.size() + 1, {-1, 0});
}

QStringView 列文字::文(const 格文& c) {
  if (c.欄位 < 0 && !c.累積) return c.文;
  if (c.欄位 >= 欄_.size()) return {};
  auto& [at, n] = 在_[c.欄位 >= 0 ? c.欄位 : 欄_.size()];
  if (at < 0) {
    at = 字_.size();
    if (c.欄位 >= 0) {
      字_.resize(at + 欄_.byteSize(c.欄位));
      n = 欄_.decode(c.欄位, 字_.data() + at);
    } else {
      char buf[40];
      n = platform::numberChars(列_.累積, buf);
      字_.resize(at + n);
      std::copy(buf, buf + n, 字_.data() + at);
    }
    字_.resize(at + n);
  }
  return QStringView(字_.data() + at, n);
}

QString 查詢列::格(int k) const {
  switch (k) {
    // The customer, the payment state and the line number belong to a
    // month read only.
    case 欄月結客戶名稱: return 記錄序號 >= 0 ? 欄位().text(10) : QString();
    case 欄結帳狀況: return 記錄序號 >= 0 ? 欄位().text(11) : QString();
    case 欄記錄序號: return 記錄序號 >= 0 ? QString::number(記錄序號) : QString();
    default: {
      列文字 t(*this);
      return t.文(查詢格文(*this, k)).toString();
    }
  }
}

QString 查詢列::每日格(int k) const {
  const 格文 c = 每日格文(*this, k);
  列文字 t(*this);
  QString s = t.文(c).toString();
  s.append(c.後);
  return s;
}

ds::列出出售記錄 查詢列::列出() const {
  ds::列出出售記錄 out{年, 月, 記錄序號, {}};
  ds::出售記錄& r = out.記錄;
  const platform::RecordSlices f = 欄位();
  r.條碼編號 = f.text(0);
  r.物品類別 = f.text(1);
  r.商品名稱 = f.text(2);
  r.規格名稱 = f.text(3);
  r.進貨價 = f.text(4);
  r.出售金額 = f.text(5);
  r.數量 = f.text(6);
  r.出售日期 = f.text(9);
  r.月結客戶名稱 = f.text(10);
  r.結帳狀況 = f.text(11);
  r.交易序號 = f.text(13);
  return out;
}

void 量列寬(int* 寬, int 欄數, const 查詢列& r, const platform::RecordSlices& f, 取格 格) {
  std::optional<列文字> t;
  for (int k = 0; k < 欄數; ++k) {
    const 格文 x = 格(r, k);
    // At most a byte a byte of the field, two a character of a text; the
    // running total's digits exactly.
    qsizetype 上限 = 2 * x.文.size();
    if (x.欄位 >= 0) {
      上限 = x.欄位 < f.size() ? f.byteSize(x.欄位) : 0;
    } else if (x.累積) {
      char buf[40];
      上限 = platform::numberChars(r.累積, buf);
    }
    if (上限 + 2 * x.後.size() <= 寬[k]) continue;
    if (!t) t.emplace(r, f);
    int b = platform::cp950::byteLength(t->文(x));
    if (!x.後.isEmpty()) b += platform::cp950::byteLength(x.後);
    寬[k] = std::max(寬[k], b);
  }
}

對齊清單::對齊清單(QStringList 表頭, std::shared_ptr<const std::vector<查詢列>> 列, 取格 格, int 不補欄, const int* 寬)
    : 表頭_(std::move(表頭)), 列_(std::move(列)), 格_(格), 不補欄_(不補欄) {
  const int 欄數 = std::min<int>(表頭_.size(), 查詢欄數);
  std::array<int, 查詢欄數> 量{};
  if (寬) {
    std::copy(寬, 寬 + 欄數, 量.begin());
  } else {
    platform::RecordSlices f;
    for (const 查詢列& r : *列_) {
      f.find(r.檔->資料(), r.起);
      量列寬(量.data(), 欄數, r, f, 格_);
    }
  }
  for (int k = 0; k < 欄數; ++k)
    if (!表頭_[k].isEmpty()) {
      欄_.push_back(k);
      寬_.push_back(std::max(platform::cp950::byteLength(表頭_[k]), 量[static_cast<size_t>(k)]));
    }
}

QString 對齊清單::行(int i) const {
  const int n = static_cast<int>(列_->size());
  if (i < 0 || i > n) return QString();
  std::optional<列文字> 文字;
  if (i > 0) 文字.emplace((*列_)[static_cast<size_t>(n - i)]);
  return ui_common::排成一行(static_cast<qsizetype>(欄_.size()), [&](qsizetype c) {
    const int k = 欄_[static_cast<size_t>(c)];
    const 格文 t = i == 0 ? 文字格(表頭_[k]) : 格_((*列_)[static_cast<size_t>(n - i)], k);
    ui_common::排列格 x;
    x.文 = 文字 ? 文字->文(t) : t.文;
    x.後 = t.後;
    x.位元組 = platform::cp950::byteLength(x.文) + platform::cp950::byteLength(t.後);
    x.欄寬 = 寬_[static_cast<size_t>(c)];
    x.填 = k != 不補欄_;
    return x;
  });
}

QStringList 月份表頭() { return 表頭("成本價", "累積金額"); }
QStringList 整年表頭() { return 表頭("進貨價", "累加金額"); }
QStringList 篩選表頭() { return 表頭("成本價", "累積金額"); }

讀取狀態 讀取月份(int 年, int 月, bool 不列入計算, 查詢表& 表) {
  表 = 查詢表{};
  表.種類 = 讀取種類::月份;
  表.年 = 年;
  表.月 = 月;
  表.表頭 = 月份表頭();
  讀取狀態 st;
  累計 合計;
  const ds::出售記錄檔 f = 讀入月份(表, 合計, 年, 月, true, 不列入計算);
  st.存在 = !f.讀取.absent();
  if (f.讀取.unreadable()) st.未讀月份.push_back(f.讀取);
  if (f.損壞) {
    st.損壞 = true;
    st.損壞年 = 年;
    st.損壞月 = 月;
    st.損壞行 = static_cast<int>(表.列.size());
  }
  return st;
}

讀取狀態 讀取整年(int 年, bool 不列入計算, 查詢表& 表) {
  表 = 查詢表{};
  表.種類 = 讀取種類::整年;
  表.年 = 年;
  表.表頭 = 整年表頭();
  讀取狀態 st;
  累計 合計;
  // Room for the year's lines is taken once, from the first month's lines
  // a byte and the size of every month file.
  qint64 位元組[13] = {};
  for (int m = 1; m <= 12; ++m) 位元組[m] = std::max<qint64>(0, platform::fileSize(ds::出售記錄檔名(年, m)));
  for (int m = 1; m <= 12; ++m) {
    if (!platform::fileExists(ds::出售記錄檔名(年, m))) continue;
    st.存在 = true;
    const size_t before = 表.列.size();
    // A year read keeps no line number: its lines cannot be deleted.
    const ds::出售記錄檔 f = 讀入月份(表, 合計, 年, m, false, 不列入計算, std::accumulate(位元組 + m, 位元組 + 13, qint64{0}));
    // A month that cannot be read is named; the year goes on without it.
    if (f.讀取.unreadable()) st.未讀月份.push_back(f.讀取);
    if (f.損壞) {
      st.損壞 = true;
      st.損壞年 = 年;
      st.損壞月 = m;
      st.損壞行 = static_cast<int>(表.列.size() - before);
      break;
    }
  }
  return st;
}

bool 有出售記錄(int 年) {
  for (int m = 1; m <= 12; ++m)
    if (platform::fileExists(ds::出售記錄檔名(年, m))) return true;
  return false;
}

查詢表 查詢篩選(const 查詢表& 表, int 欄, const QString& 值) {
  查詢表 out;
  out.種類 = 表.種類;
  out.年 = 表.年;
  out.月 = 表.月;
  out.表頭 = 篩選表頭();
  out.文字 = 表.文字;
  累計 合計;
  quint32 欄位 = 0;
  bool 有未結款 = false;
  const bool 視 = 欄 >= 0 && 欄 <= 欄累積金額;
  for (const 查詢列& r : 表.列) {
    const platform::RecordSlices f = r.欄位();
    if (視) {
      const 格文 c = 查詢格文(r, 欄);
      if (c.欄位 >= 0 ? !f.equals(c.欄位, 值) : (c.累積 ? r.累積金額() != 值 : c.文 != 值)) continue;
    } else if (r.格(欄) != 值) {
      continue;
    }
    查詢列& row = out.列.emplace_back(r);
    合計.加(r.未結款 ? 0 : f.number(5));
    合計.記入(row);
    量列寬(out.寬.data(), 查詢欄數, row, f, 查詢格文);
    欄位 |= 非空欄(f);
    有未結款 = 有未結款 || r.未結款;
  }
  if (!out.列.empty()) out.有資料欄 = 有資料(欄位, 有未結款);
  out.合計 = 合計.文字();
  return out;
}

QString 月份項目(int 年, int 月) {
  return QString::number(年) + u'年' + QString::number(月) + QStringLiteral("月出售記錄");
}

bool 解析月份項目(const QString& 項目, int& 年, int& 月) {
  static const QRegularExpression re(QStringLiteral("^(\\d{4})年(\\d{1,2})月出售記錄$"));
  const auto m = re.match(項目);
  if (!m.hasMatch()) return false;
  年 = m.captured(1).toInt();
  月 = m.captured(2).toInt();
  return 月 >= 1 && 月 <= 12;
}

QStringList 月份項目清單(int 今年) {
  QStringList out;
  for (int y = 2006; y <= 今年 + 3; ++y)
    for (int m = 1; m <= 12; ++m)
      if (platform::fileExists(ds::出售記錄檔名(y, m))) out.prepend(月份項目(y, m));
  return out;
}

int 年份文字(const QString& 文字) {
  static const QRegularExpression re(QStringLiteral("^(\\d{4})年$"));
  const auto m = re.match(文字);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// ---- The daily window ----------------------------------------------------------------------

QStringList 每日表頭() {
  return {QStringLiteral("條碼"),   QStringLiteral("分類"),   QStringLiteral("名稱"),
          QStringLiteral("規格"),   QStringLiteral("進貨價"), QStringLiteral("交易價"),
          QStringLiteral("數量"),   QStringLiteral("出售日期"), QStringLiteral("累積金額")};
}

每日清單 讀取本月出售資料(int 年, int 月, const 每日條件& 條件) {
  每日清單 out;
  out.年 = 年;
  out.月 = 月;
  out.條件 = 條件;
  const bool 全部種類 = 條件.種類.isEmpty() || 條件.種類 == QStringLiteral("全部種類");
  累計 合計;
  日期快取 日期;
  QString 前種類;  // lines of one category come in runs
  const ds::出售記錄檔 f = 逐行讀取(
      年, 月,
      [&](std::shared_ptr<const 月份位元組> 檔, const platform::RecordReader& r) {
        out.文字 = std::move(檔);
        out.列.reserve(static_cast<size_t>(r.lineCount()));
      },
      [&](查詢列& row, const platform::RecordSlices& 欄) {
        if (條件.收集種類 && !欄.isEmpty(1) && !欄.equals(1, 前種類)) {
          前種類 = 欄.text(1);
          out.種類.insert(前種類);
        }
        if (!全部種類 && !欄.equals(1, 條件.種類)) return;
        if (條件.日 > 0) {
          // A date text that is no date is on no day.
          const auto& d = 日期.日期(欄, 9);
          if (!d || d->day != 條件.日) return;
        }
        const bool 月結 = 欄.equals(11, k未結帳);
        if (條件.查法 == 1 && 月結) return;
        if (條件.查法 == 2 && !月結) return;
        合計.加(欄.number(5));
        合計.記入(row);
        row.標示月結 = 條件.查法 == 0 && 月結;
        量列寬(out.寬.data(), 每日欄數, row, 欄, 每日格文);
        out.列.push_back(row);
      });
  out.讀取 = f.讀取;
  out.損壞 = f.損壞;
  return out;
}

QString 每日匯出文字(const 每日清單& 清單, const std::array<bool, 每日欄數>& 顯示) {
  if (清單.列.empty()) return QString();
  const QStringList h = 每日表頭();
  QStringList 頭;
  for (int k = 0; k < 每日欄數; ++k)
    if (顯示[static_cast<size_t>(k)]) 頭 << h[k];
  std::vector<QStringList> 列;
  列.reserve(清單.列.size());
  for (auto it = 清單.列.rbegin(); it != 清單.列.rend(); ++it) {
    QStringList r;
    for (int k = 0; k < 每日欄數; ++k)
      if (顯示[static_cast<size_t>(k)]) r << it->每日格(k);
    列.push_back(std::move(r));
  }
  return ui_common::轉至Excel文字(頭, 列, true);
}

// ---- A day's transactions ---------------------------------------------------------------------

每日交易 讀取每日交易(int 年, int 月, int 日, bool 不列入計算) {
  每日交易 out;
  out.年 = 年;
  out.月 = 月;
  out.日 = 日;
  bool 有前 = false;
  QString 前序號;
  日期快取 日期;
  // Only the day's lines become sales records; the others are passed over
  // on their date.
  const ds::出售記錄檔 f = ds::切片讀取出售記錄檔(年, 月, nullptr, [&](const platform::RecordSlices& 欄, int i) {
    const auto& d = 日期.日期(欄, 9);
    if (!d || d->year != 年 || d->month != 月 || d->day != 日) return;
    交易行 line;
    line.記錄 = {欄.text(0), 欄.text(1), 欄.text(2),  欄.text(3),  欄.text(4),  欄.text(5),  欄.text(6), 欄.text(7),
                 欄.text(8), 欄.text(9), 欄.text(10), 欄.text(11), 欄.text(12), 欄.text(13), 欄.text(14)};
    const ds::出售記錄& r = line.記錄;
    line.記錄序號 = i;
    line.金額 = 不列入計算 && r.結帳狀況 == k未結帳 ? QStringLiteral("月結") : r.出售金額;
    if (!有前 || r.交易序號 != 前序號) {
      有前 = true;
      前序號 = r.交易序號;
      ++out.交易數;
    }
    line.交易編號 = out.交易數;
    out.行.push_back(std::move(line));
  });
  out.讀取 = f.讀取;
  out.損壞 = f.損壞;
  return out;
}

std::vector<QStringList> 交易表格(const 每日交易& 交易, int 編號, std::vector<int>* 行號) {
  std::vector<QStringList> 格{{QStringLiteral("續號"), QStringLiteral("條碼"), QStringLiteral("品名"),
                                QStringLiteral("規格"), QStringLiteral("數量"), QStringLiteral("金額")}};
  if (行號) 行號->clear();
  int n = 0;
  for (size_t i = 0; i < 交易.行.size(); ++i) {
    const 交易行& l = 交易.行[i];
    if (l.交易編號 != 編號) continue;
    格.push_back({QString::number(++n), l.記錄.條碼編號, l.記錄.商品名稱, l.記錄.規格名稱, l.記錄.數量, l.金額});
    if (行號) 行號->push_back(static_cast<int>(i));
  }
  return 格;
}

// ---- Deleting or returning ------------------------------------------------------------------

動作結果 刪除記錄(const ds::列出出售記錄& 行) {
  if (行.記錄序號 < 0) return 動作結果::失敗;
  switch (ds::刪除出售記錄(行.年, 行.月, 行.記錄序號, &行.記錄)) {
    case ds::改寫結果::完成: return 動作結果::完成;
    case ds::改寫結果::找不到記錄:
    case ds::改寫結果::記錄不符: return 動作結果::記錄已變更;
    case ds::改寫結果::檔案無法讀取: return 動作結果::檔案無法讀取;
    default: return 動作結果::失敗;
  }
}

動作結果 退回記錄(const ds::列出出售記錄& 行) {
  if (行.記錄序號 < 0) return 動作結果::失敗;
  // The whole line comes back, its decimals kept.
  const ds::退貨結果 r = ds::退回整筆出售記錄(行);
  if (r.狀態 == ds::退貨狀態::記錄已變更) return 動作結果::記錄已變更;
  if (r.狀態 == ds::退貨狀態::檔案無法讀取) return 動作結果::檔案無法讀取;
  if (r.狀態 != ds::退貨狀態::完成) return 動作結果::失敗;
  platform::MsgBox(QStringLiteral("完成出售退貨紀錄"), platform::vbInformation, QStringLiteral("完成提示"));
  ds::讀取不同的商品與庫存();
  return 動作結果::完成;
}

}  // namespace sales_records
