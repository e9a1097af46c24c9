#include "sales_records/records.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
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

// A running total as the lists show it (numberText of the sum so far), with
// its value kept beside the text so that the text is not read back per
// line: a whole number below 15 digits is written and read back exactly.
// The text is written into the line itself (at most 22 characters).
struct 累計 {
  double 值 = 0;
  quint8 長 = 1;
  char16_t 文[23] = {u'0'};
  void 加(double 金額) {
    const double 新 = 值 + 金額;
    if (新 == std::trunc(新) && std::fabs(新) < 1e15) {
      char buf[24];
      const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<qint64>(新));
      長 = static_cast<quint8>(r.ptr - buf);
      std::copy(buf, r.ptr, 文);
      值 = 新;
    } else {
      const QString t = numberText(新);
      長 = static_cast<quint8>(std::min<qsizetype>(t.size(), std::size(文)));
      std::copy_n(t.utf16(), 長, 文);
      值 = Val(t);
    }
  }
  void 記入(查詢列& row) const {
    row.累積長 = 長;
    static_assert(sizeof row.累積 == sizeof 文);
    std::memcpy(row.累積, 文, sizeof 文);  // whole: a copy of fixed size
  }
  QString 文字() const { return QStringView(文, 長).toString(); }
};


// Keeps the text a field is a piece of. The fields of one file share its
// decoded text: one share kept serves every line of the file.
void 保留文字(std::vector<QString>& 文字, const QString& s) {
  if (s.isEmpty() || (!文字.empty() && s.isSharedWith(文字.back()))) return;
  文字.push_back(s);
}

// Reads a month file line by line into 查詢列 whose texts are views of the
// file's text (kept in 文字): `行數` gets the file's line count first, then
// `每行` each sound line and its fields as read.
template <class N, class F>
ds::出售記錄檔 逐行讀取(int 年, int 月, std::vector<QString>& 文字, N&& 行數, F&& 每行) {
  return ds::逐欄讀取出售記錄檔(年, 月, 行數, [&](const QStringList& f, int i) {
    查詢列 row;
    // The fields in the file's order (see data_store::出售記錄).
    static constexpr int 欄[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 13};
    QStringView* 到[] = {&row.條碼編號, &row.物品類別, &row.商品名稱, &row.規格名稱, &row.進貨價, &row.出售金額,
                         &row.數量, &row.出售日期, &row.月結客戶名稱, &row.結帳狀況, &row.交易序號};
    for (size_t k = 0; k < std::size(欄); ++k) {
      const QString& t = f[欄[k]];
      保留文字(文字, t);
      *到[k] = t;
    }
    row.年 = 年;
    row.月 = 月;
    row.記錄序號 = i;
    每行(std::move(row), f);
  });
}

// A month file's lines added to the table with their running total (the
// caller sets 表.合計 from 合計 once the lines are in). `其後位元組`: the
// bytes of this month's file and of the months still to be read after it
// (0: none), to take room for all of them at once, guessed from this
// month's lines a byte.
ds::出售記錄檔 讀入月份(查詢表& 表, 累計& 合計, int 年, int 月, bool 保留序號, bool 不列入計算,
                      qint64 其後位元組 = 0) {
  const ds::出售記錄檔 f = 逐行讀取(
      年, 月, 表.文字,
      [&](qsizetype 行數) {
        const size_t 需 = 表.列.size() + static_cast<size_t>(行數);
        if (需 <= 表.列.capacity()) return;
        size_t 估 = 表.列.capacity() * 2;
        const qint64 本月 = platform::fileSize(ds::出售記錄檔名(年, 月));
        if (其後位元組 > 0 && 本月 > 0) {
          const qint64 其後行 = 行數 * 其後位元組 / 本月;
          估 = std::max(估, 表.列.size() + static_cast<size_t>(其後行 + 其後行 / 16));
        }
        表.列.reserve(std::max(需, 估));
      },
      [&](查詢列&& row, const QStringList&) {
        if (!保留序號) row.記錄序號 = -1;
        row.未結款 = 不列入計算 && row.結帳狀況 == k未結帳;
        合計.加(row.未結款 ? 0 : Val(row.出售金額));
        合計.記入(row);
        表.列.push_back(row);
      });
  表.合計 = 合計.文字();
  return f;
}

// The day of a sale date text, a date text that is no date on no day. The
// lines of one checkout share their date: a text equal to the last one is
// not parsed again.
class 日期快取 {
 public:
  const std::optional<platform::Date>& 日期(const QString& t) {
    if (!有_ || t != 文字_) {
      文字_ = t;
      日期_ = platform::parseDate(文字_);
      有_ = true;
    }
    return 日期_;
  }

 private:
  bool 有_ = false;
  QString 文字_;
  std::optional<platform::Date> 日期_;
};

}  // namespace

QStringView 查詢列::格視(int k) const {
  switch (k) {
    case 欄條碼: return 條碼編號;
    case 欄分類: return 物品類別;
    case 欄品名: return 商品名稱;
    case 欄規格: return 規格名稱;
    case 欄成本價: return 進貨價;
    case 欄交易價: return 未結款 ? QStringView(u"未結款") : 出售金額;
    case 欄數量: return 數量;
    case 欄出售日期: return 出售日期;
    case 欄累積金額: return 累積金額();
    default: return {};
  }
}

QString 查詢列::格(int k) const {
  switch (k) {
    // The customer, the payment state and the line number belong to a
    // month read only.
    case 欄月結客戶名稱: return 記錄序號 >= 0 ? 月結客戶名稱.toString() : QString();
    case 欄結帳狀況: return 記錄序號 >= 0 ? 結帳狀況.toString() : QString();
    case 欄記錄序號: return 記錄序號 >= 0 ? QString::number(記錄序號) : QString();
    default: return 格視(k).toString();
  }
}

格文 查詢格文(const 查詢列& r, int 欄) { return {r.格視(欄), {}}; }

格文 每日格文(const 查詢列& r, int 欄) {
  switch (欄) {
    case 日條碼: return {r.條碼編號, {}};
    case 日分類: return {r.物品類別, {}};
    case 日品名: return {r.商品名稱, {}};
    case 日規格: return {r.規格名稱, {}};
    case 日進貨價: return {r.進貨價, {}};
    case 日交易價: return {r.出售金額, r.標示月結 ? QStringView(u" (月結)") : QStringView()};
    case 日數量: return {r.數量, {}};
    case 日出售日期: return {r.出售日期, {}};
    case 日累計: return {r.累積金額(), {}};
    default: return {};
  }
}

QString 查詢列::每日格(int k) const {
  const 格文 c = 每日格文(*this, k);
  QString s = c.文.toString();
  s.append(c.後);
  return s;
}

ds::列出出售記錄 查詢列::列出() const {
  ds::列出出售記錄 out{年, 月, 記錄序號, {}};
  ds::出售記錄& r = out.記錄;
  r.條碼編號 = 條碼編號.toString();
  r.物品類別 = 物品類別.toString();
  r.商品名稱 = 商品名稱.toString();
  r.規格名稱 = 規格名稱.toString();
  r.進貨價 = 進貨價.toString();
  r.出售金額 = 出售金額.toString();
  r.數量 = 數量.toString();
  r.出售日期 = 出售日期.toString();
  r.月結客戶名稱 = 月結客戶名稱.toString();
  r.結帳狀況 = 結帳狀況.toString();
  r.交易序號 = 交易序號.toString();
  return out;
}

對齊清單::對齊清單(QStringList 表頭, std::shared_ptr<const std::vector<查詢列>> 列, 取格 格, int 不補欄)
    : 表頭_(std::move(表頭)), 列_(std::move(列)), 格_(格), 不補欄_(不補欄) {
  for (int k = 0; k < std::min<int>(表頭_.size(), 查詢欄數); ++k)
    if (!表頭_[k].isEmpty()) {
      欄_.push_back(k);
      寬_.push_back(platform::cp950::byteLength(表頭_[k]));
    }
  // A cell takes at most two bytes a character: one that cannot be wider
  // than its column so far is not measured.
  for (const 查詢列& r : *列_)
    for (size_t c = 0; c < 欄_.size(); ++c) {
      const 格文 t = 格_(r, 欄_[c]);
      if (2 * (t.文.size() + t.後.size()) <= 寬_[c]) continue;
      int b = platform::cp950::byteLength(t.文);
      if (!t.後.isEmpty()) b += platform::cp950::byteLength(t.後);
      寬_[c] = std::max(寬_[c], b);
    }
}

QString 對齊清單::行(int i) const {
  const int n = static_cast<int>(列_->size());
  if (i < 0 || i > n) return QString();
  return ui_common::排成一行(static_cast<qsizetype>(欄_.size()), [&](qsizetype c) {
    const int k = 欄_[static_cast<size_t>(c)];
    const 格文 t = i == 0 ? 格文{表頭_[k], {}} : 格_((*列_)[static_cast<size_t>(n - i)], k);
    ui_common::排列格 x;
    x.文 = t.文;
    x.後 = t.後;
    x.位元組 = platform::cp950::byteLength(t.文) + platform::cp950::byteLength(t.後);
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
  表.表頭 = 月份表頭();
  讀取狀態 st;
  累計 合計;
  const ds::出售記錄檔 f = 讀入月份(表, 合計, 年, 月, true, 不列入計算);
  st.存在 = f.存在 || platform::fileExists(ds::出售記錄檔名(年, 月));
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
  out.表頭 = 篩選表頭();
  out.文字 = 表.文字;
  累計 合計;
  const bool 視 = 欄 >= 0 && 欄 <= 欄累積金額;
  for (const 查詢列& r : 表.列) {
    if (視 ? r.格視(欄) != 值 : r.格(欄) != 值) continue;
    查詢列& row = out.列.emplace_back(r);
    合計.加(r.未結款 ? 0 : Val(r.出售金額));
    合計.記入(row);
  }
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
  const bool 全部種類 = 條件.種類.isEmpty() || 條件.種類 == QStringLiteral("全部種類");
  累計 合計;
  日期快取 日期;
  QStringView 前種類;  // lines of one category come in runs
  const auto 行數 = [&](qsizetype n) { out.列.reserve(static_cast<size_t>(n)); };
  const ds::出售記錄檔 f = 逐行讀取(年, 月, out.文字, 行數, [&](查詢列&& row, const QStringList& 欄) {
    if (條件.收集種類 && !row.物品類別.isEmpty() && row.物品類別 != 前種類) {
      out.種類.insert(欄[1]);
      前種類 = row.物品類別;
    }
    if (!全部種類 && row.物品類別 != 條件.種類) return;
    if (條件.日 > 0) {
      // A date text that is no date is on no day.
      const auto& d = 日期.日期(欄[9]);
      if (!d || d->day != 條件.日) return;
    }
    const bool 月結 = row.結帳狀況 == k未結帳;
    if (條件.查法 == 1 && 月結) return;
    if (條件.查法 == 2 && !月結) return;
    合計.加(Val(row.出售金額));
    合計.記入(row);
    row.標示月結 = 條件.查法 == 0 && 月結;
    out.列.push_back(row);
  });
  out.存在 = f.存在 || platform::fileExists(ds::出售記錄檔名(年, 月));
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
  bool 有前 = false;
  QString 前序號;
  日期快取 日期;
  // Only the day's lines become sales records; the others are passed over
  // on their date.
  const ds::出售記錄檔 f = ds::逐欄讀取出售記錄檔(年, 月, [](qsizetype) {}, [&](const QStringList& 欄, int i) {
    const auto& d = 日期.日期(欄[9]);
    if (!d || d->year != 年 || d->month != 月 || d->day != 日) return;
    交易行 line;
    line.記錄 = {欄[0], 欄[1], 欄[2],  欄[3],  欄[4],  欄[5],  欄[6], 欄[7],
                 欄[8], 欄[9], 欄[10], 欄[11], 欄[12], 欄[13], 欄[14]};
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
  out.存在 = f.存在 || platform::fileExists(ds::出售記錄檔名(年, 月));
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
    default: return 動作結果::失敗;
  }
}

動作結果 退回記錄(const ds::列出出售記錄& 行) {
  if (行.記錄序號 < 0) return 動作結果::失敗;
  // The whole line comes back, its decimals kept.
  const ds::退貨結果 r = ds::退回整筆出售記錄(行);
  if (r.狀態 == ds::退貨狀態::記錄已變更) return 動作結果::記錄已變更;
  if (r.狀態 != ds::退貨狀態::完成) return 動作結果::失敗;
  platform::MsgBox(QStringLiteral("完成出售退貨紀錄"), platform::vbInformation, QStringLiteral("完成提示"));
  ds::讀取出售設定();
  ds::讀取庫存資料();
  return 動作結果::完成;
}

}  // namespace sales_records
