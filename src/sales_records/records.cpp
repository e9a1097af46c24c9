#include "sales_records/records.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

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
struct 累計 {
  QString 文字 = QStringLiteral("0");
  double 值 = 0;
  explicit 累計(const QString& 起 = QStringLiteral("0")) : 文字(起), 值(Val(起)) {}
  void 加(double 金額) {
    const double 新 = 值 + 金額;
    if (新 == std::trunc(新) && std::fabs(新) < 1e15) {
      文字 = QString::number(static_cast<qint64>(新));
      值 = 新;
    } else {
      文字 = numberText(新);
      值 = Val(文字);
    }
  }
};

// Adds one line read to the table, with its running total (the caller
// sets 表.合計 from 合計 once the lines are in). The record is moved in:
// the month's records were read for this table alone.
void 加入列(查詢表& 表, 累計& 合計, ds::出售記錄&& r, int 年, int 月, int 序號, bool 不列入計算) {
  查詢列& row = 表.列.emplace_back();
  // The whole line is kept (its texts share the file's one decoded buffer):
  // the list shows some fields, the check before a change compares others.
  row.記錄 = std::move(r);
  const ds::出售記錄& k = row.記錄;
  row.年 = 年;
  row.月 = 月;
  row.記錄序號 = 序號;
  row.未結款 = 不列入計算 && k.結帳狀況 == k未結帳;
  const double 金額 = row.未結款 ? 0 : Val(k.出售金額);
  合計.加(金額);
  row.累積金額 = 合計.文字;
}

// A month file read whole (the store's read into one buffer, rows reserved
// from the line count) and its lines moved into the table.
ds::出售記錄檔 讀入月份(查詢表& 表, 累計& 合計, int 年, int 月, bool 保留序號, bool 不列入計算) {
  ds::出售記錄檔 f;
  ds::讀取出售記錄檔(年, 月, f);
  // Room grows by doubling over a year's months, not month by month.
  const size_t 需 = 表.列.size() + f.記錄.size();
  if (需 > 表.列.capacity()) 表.列.reserve(std::max(需, 表.列.capacity() * 2));
  int i = 0;
  for (ds::出售記錄& r : f.記錄) {
    加入列(表, 合計, std::move(r), 年, 月, 保留序號 ? i : -1, 不列入計算);
    ++i;
  }
  表.合計 = 合計.文字;
  f.記錄.clear();
  return f;
}

}  // namespace

QString 查詢列::格(int k) const {
  switch (k) {
    case 欄條碼: return 記錄.條碼編號;
    case 欄分類: return 記錄.物品類別;
    case 欄品名: return 記錄.商品名稱;
    case 欄規格: return 記錄.規格名稱;
    case 欄成本價: return 記錄.進貨價;
    case 欄交易價: return 未結款 ? QStringLiteral("未結款") : 記錄.出售金額;
    case 欄數量: return 記錄.數量;
    case 欄出售日期: return 記錄.出售日期;
    case 欄累積金額: return 累積金額;
    // The customer, the payment state and the line number belong to a
    // month read only.
    case 欄月結客戶名稱: return 記錄序號 >= 0 ? 記錄.月結客戶名稱 : QString();
    case 欄結帳狀況: return 記錄序號 >= 0 ? 記錄.結帳狀況 : QString();
    case 欄記錄序號: return 記錄序號 >= 0 ? QString::number(記錄序號) : QString();
    default: return QString();
  }
}

QStringList 月份表頭() { return 表頭("成本價", "累積金額"); }
QStringList 整年表頭() { return 表頭("進貨價", "累加金額"); }
QStringList 篩選表頭() { return 表頭("成本價", "累積金額"); }

讀取狀態 讀取月份(int 年, int 月, bool 不列入計算, 查詢表& 表) {
  表 = 查詢表{};
  表.種類 = 讀取種類::月份;
  表.表頭 = 月份表頭();
  讀取狀態 st;
  累計 合計(表.合計);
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
  累計 合計(表.合計);
  for (int m = 1; m <= 12; ++m) {
    if (!platform::fileExists(ds::出售記錄檔名(年, m))) continue;
    st.存在 = true;
    const size_t before = 表.列.size();
    // A year read keeps no line number: its lines cannot be deleted.
    const ds::出售記錄檔 f = 讀入月份(表, 合計, 年, m, false, 不列入計算);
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
  for (const 查詢列& r : 表.列) {
    if (r.格(欄) != 值) continue;
    查詢列 row = r;
    out.合計 = numberText(Val(out.合計) + (r.未結款 ? 0 : Val(r.記錄.出售金額)));
    row.累積金額 = out.合計;
    out.列.push_back(std::move(row));
  }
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
  // The month read whole (the store's read into one buffer); the accepted
  // lines' texts are moved into the list.
  ds::出售記錄檔 f;
  ds::讀取出售記錄檔(年, 月, f);
  out.列.reserve(f.記錄.size());
  const QString* 前種類 = nullptr;  // lines of one category come in runs
  for (ds::出售記錄& r : f.記錄) {
    if (!r.物品類別.isEmpty() && !(前種類 && *前種類 == r.物品類別)) {
      out.種類.insert(r.物品類別);
      前種類 = &r.物品類別;
    }
    if (!全部種類 && r.物品類別 != 條件.種類) continue;
    if (條件.日 > 0) {
      // A date text that is no date is on no day.
      const auto d = platform::parseDate(r.出售日期);
      if (!d || d->day != 條件.日) continue;
    }
    const bool 月結 = r.結帳狀況 == k未結帳;
    if (條件.查法 == 1 && 月結) continue;
    if (條件.查法 == 2 && !月結) continue;
    合計.加(Val(r.出售金額));
    auto& row = out.列.emplace_back();
    row = {std::move(r.條碼編號), r.物品類別, std::move(r.商品名稱), std::move(r.規格名稱), std::move(r.進貨價),
           std::move(r.出售金額), std::move(r.數量), std::move(r.出售日期), 合計.文字};
    if (條件.查法 == 0 && 月結) row[日交易價] += QStringLiteral(" (月結)");
  }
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
      if (顯示[static_cast<size_t>(k)]) r << (*it)[static_cast<size_t>(k)];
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
  const ds::出售記錄檔 f = ds::逐筆讀取出售記錄檔(年, 月, [&](const ds::出售記錄& r, int i) {
    const auto d = platform::parseDate(r.出售日期);
    if (!d || d->year != 年 || d->month != 月 || d->day != 日) return;
    交易行 line;
    line.記錄 = r;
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
  ds::退貨內容 內容;
  內容.行 = 行;
  // The whole line comes back, its decimals kept.
  內容.退貨數量 = Val(行.記錄.數量);
  內容.退款金額 = platform::Currency::fromText(行.記錄.出售金額);
  const ds::退貨結果 r = ds::退回出售記錄(內容);
  if (r.狀態 == ds::退貨狀態::記錄已變更) return 動作結果::記錄已變更;
  if (r.狀態 == ds::退貨狀態::數量不符 || r.狀態 == ds::退貨狀態::金額不符) {
    platform::MsgBox(QStringLiteral("此筆交易記錄的數量或金額不是正數，無法進行退貨"), platform::vbExclamation,
                     QStringLiteral("問題提示"));
    return 動作結果::失敗;
  }
  if (r.狀態 != ds::退貨狀態::完成) return 動作結果::失敗;
  if (!r.找到商品)
    platform::MsgBox(QStringLiteral("查無相對印的 出售資料 無法完成 [出售數量] 退回動作"), platform::vbCritical,
                     QStringLiteral("錯誤提示"));
  platform::MsgBox(QStringLiteral("完成出售退貨紀錄"), platform::vbInformation, QStringLiteral("完成提示"));
  ds::讀取出售設定();
  ds::讀取庫存資料();
  return 動作結果::完成;
}

}  // namespace sales_records
