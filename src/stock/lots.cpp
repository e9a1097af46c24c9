#include "stock/lots.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "platform/core/cp950.h"
#include "platform/core/services.h"
#include "platform/core/shared_text.h"
#include "platform/core/values.h"
#include "ui_common/aligned_list.h"

namespace stock {

namespace ds = data_store;
using platform::numberText;
using platform::Val;

const std::array<const char*, 12> 保期文字 = {"7天",  "30天", "60天", "180天", "6個月", "10個月",
                                              "12個月", "1年", "2年",  "3年",   "4年",   "無限"};

namespace {

// A slot's number as text: made once per slot and shared by every table
// built since (a reload lists the same slots again). The texts are parts
// of one buffer, so that a table's copies of them are counted together.
const QString& 序號文字(int b) {
  static std::vector<QString> 已寫;
  const size_t i = static_cast<size_t>(std::max(b, 0));
  if (i >= 已寫.size()) {
    const size_t 舊 = 已寫.size();
    // Room for every slot at once: the texts of one table then share one buffer.
    const size_t n = std::max<size_t>({i + 1, 舊 * 2, static_cast<size_t>(ds::商品容量) + 1});
    platform::PackedTexts 字;
    字.reserve(static_cast<qsizetype>(n - 舊), static_cast<qsizetype>(n - 舊) * 5);
    for (size_t k = 舊; k < n; ++k) {
      char buf[24];
      const auto r = std::to_chars(buf, buf + sizeof buf, k);
      字.add(buf, r.ptr - buf);
    }
    字.finish();
    platform::TextShares 各一份(0);  // kept for good: each text holds its own count
    已寫.resize(n);
    for (size_t k = 舊; k < n; ++k) 已寫[k] = 字.text(static_cast<qsizetype>(k - 舊), 各一份);
  }
  return 已寫[i];
}

// The columns' widths widened to a row's cells.
void 量入(顯示欄寬& 寬, const 顯示列& r) {
  for (size_t c = 0; c < 顯示欄數; ++c) platform::cp950::widenTo(寬[c], r[c]);
}

}  // namespace

顯示資料 重新寫入表() {
  顯示資料 out;
  std::vector<顯示列>& 列 = out.列.改();
  const int n = ds::庫存商品筆數;
  列.reserve(static_cast<size_t>(n));
  // The columns' widths, measured while each row's texts are at hand.
  顯示欄寬 寬{};
  double 數量 = 0, 金額 = 0;
  // The running amounts are written one after another into one buffer: one
  // allocation, not one per row.
  platform::PackedTexts 金額字;
  金額字.reserve(n, static_cast<qsizetype>(n) * 15);
  {
    // The lots' texts share the stock file's decoded text, the slot numbers
    // one buffer of their own: the rows' shares of each are counted at once.
    platform::TextShares 批文(static_cast<qsizetype>(n) * 12);
    platform::TextShares 序號(n);
    for (int b = 0; b < n; ++b) {
      const ds::庫存批& r = std::as_const(ds::庫存商品表)[b];
      const double q = platform::Val(r.庫存數量);
      if (q <= 0 && out.首個售完 < 0) out.首個售完 = b;
      數量 += q;
      金額 += q * platform::Val(r.進貨價);
      char buf[40];
      const int len = platform::numberChars(金額, buf);
      金額字.add(buf, len);
      // The cells, each shared with the lot; the running amount is filled
      // in below.
      顯示列& x = 列.emplace_back();
      x[欄條碼編號] = 批文.share(r.條碼編號);
      x[欄物品類別] = 批文.share(r.物品類別);
      x[欄商品名稱] = 批文.share(r.商品名稱);
      x[欄規格名稱] = 批文.share(r.規格名稱);
      x[欄進貨日期] = 批文.share(r.進貨日期);
      x[欄進貨價] = 批文.share(r.進貨價);
      x[欄庫存數量] = 批文.share(r.庫存數量);
      x[欄不足提示量] = 批文.share(r.不足提示量);
      x[欄生產日期] = 批文.share(r.生產日期);
      x[欄保質期] = 批文.share(r.保質期);
      if (platform::Val(r.過期提醒) == 1) x[欄過期提醒] = QStringLiteral("開");
      x[欄備註] = 批文.share(r.備註);
      x[欄庫存序號] = 序號.share(序號文字(b));
      x[欄進貨廠商] = 批文.share(r.進貨廠商);
    }
  }
  {
    金額字.finish();
    platform::TextShares 金額份(n);
    for (size_t b = 0; b < 列.size(); ++b) {
      列[b][欄累積金額] = 金額字.text(static_cast<qsizetype>(b), 金額份);
      量入(寬, 列[b]);
    }
  }
  out.列.設欄寬(寬);
  out.數量共計 = platform::numberText(數量);
  out.花費共計 = platform::numberText(金額);
  return out;
}

namespace {

// The work table's cells, by the column box that shows them.
struct 欄位對應 {
  int 格;        // cell of the work row
  int 來源;      // column of 顯示表
  const char* 標題;
};
// Box k shows the cells listed for it (box 9 two of them).
const std::vector<std::vector<欄位對應>> 選項欄 = {
    {{0, 欄條碼編號, "條碼號"}},
    {{1, 欄物品類別, "分類"}},
    {{2, 欄商品名稱, "名稱"}},
    {{3, 欄規格名稱, "規格"}},
    {{4, 欄進貨日期, "進貨日期"}},
    {{5, 欄進貨價, "進貨價"}},
    {{6, 欄庫存數量, "庫存量"}},
    {{7, 欄不足提示量, "不足提示"}},
    {{8, 欄生產日期, "生產日期"}},
    {{9, 欄保質期, "保質期限"}, {10, 欄過期提醒, "過期提醒"}},
    {{11, 欄備註, "備註"}},
    {{12, 欄進貨廠商, "進貨廠商"}},
};
// The order of the cells on a line: the supplier after the purchase date,
// the running amount last.
constexpr int 行序[14] = {0, 1, 2, 3, 4, 12, 5, 6, 7, 8, 9, 10, 11, 13};

}  // namespace

顯示列表::顯示列表() : d_(std::make_shared<資料>()) {}

顯示列表::顯示列表(std::vector<顯示列> 列) : d_(std::make_shared<資料>()) { d_->列 = std::move(列); }

std::vector<顯示列>& 顯示列表::改() {
  if (d_.use_count() > 1) d_ = std::make_shared<資料>(資料{d_->列, std::nullopt});
  d_->欄寬.reset();
  return d_->列;
}

const 顯示欄寬& 顯示列表::欄寬() const {
  if (!d_->欄寬) {
    顯示欄寬 w{};
    for (const 顯示列& r : d_->列) 量入(w, r);
    d_->欄寬 = w;
  }
  return *d_->欄寬;
}

void 量金額寬(顯示欄寬& 寬, const 顯示列表& 列) {
  int w = 0;
  for (const 顯示列& r : 列) w = std::max(w, static_cast<int>(r[欄累積金額].size()));
  寬[欄累積金額] = w;
}

struct 排列版面::資料 {
  顯示列表 列;                 // shared with the table laid out
  std::vector<int> 來源;       // each shown cell's column, the running amount last
  QStringList 表頭;            // their headers
  std::vector<int> 寬;         // their widest byte length, the header included
  int 最寬行 = 0;
  QString 行(int r) const;     // the header (-1) or row r
};

QString 排列版面::資料::行(int r) const {
  const 顯示列* 列r = r < 0 ? nullptr : &列[static_cast<size_t>(r)];
  const qsizetype 末 = static_cast<qsizetype>(來源.size()) - 1;
  return ui_common::排成一行(static_cast<qsizetype>(來源.size()), [&](qsizetype k) {
    ui_common::排列格 x;
    x.文 = 列r ? QStringView((*列r)[static_cast<size_t>(來源[static_cast<size_t>(k)])]) : QStringView(表頭[k]);
    x.位元組 = platform::cp950::byteLength(x.文);
    x.欄寬 = 寬[static_cast<size_t>(k)];
    x.填 = k != 末;  // the running amount ends the line
    return x;
  });
}

排列版面::排列版面(const 顯示列表& 列, const 欄選項& 勾選) {
  // Each cell of a line, in line order: its column of 顯示表 and its
  // header; a cell whose box is not ticked has no header and adds nothing.
  std::array<int, 13> 來源;
  來源.fill(-1);
  std::array<QString, 13> 標題;
  for (int k = 0; k < 12; ++k) {
    if (!勾選[static_cast<size_t>(k)]) continue;
    for (const 欄位對應& c : 選項欄[static_cast<size_t>(k)]) {
      來源[static_cast<size_t>(c.格)] = c.來源;
      標題[static_cast<size_t>(c.格)] = QString::fromUtf8(c.標題);
    }
  }
  auto d = std::make_shared<資料>();
  d->列 = 列;
  // The shown cells of a line, in line order, with their headers; the
  // running amount ends the line.
  for (int 格 : 行序) {
    const bool 金額 = 格 == 13;
    const QString h = 金額 ? QStringLiteral("累積金額") : 標題[static_cast<size_t>(格)];
    if (h.isEmpty()) continue;
    d->表頭 << h;
    d->來源.push_back(金額 ? 欄累積金額 : 來源[static_cast<size_t>(格)]);
    if (金額) break;
  }
  // The columns' widths come with the rows (measured once per table).
  const 顯示欄寬& 欄寬 = 列.欄寬();
  for (size_t k = 0; k < d->來源.size(); ++k)
    d->寬.push_back(std::max(platform::cp950::byteLength(d->表頭[static_cast<qsizetype>(k)]),
                            欄寬[static_cast<size_t>(d->來源[k])]));
  // The running amount is the one cell not filled up to its column.
  const size_t n = 列.size();
  int 最寬 = 8;
  for (size_t r = 0; r < n; ++r) {
    const int b = static_cast<int>(列[r][欄累積金額].size());
    if (b > 最寬) {
      最寬 = b;
      d->最寬行 = static_cast<int>(n - r);
    }
  }
  d_ = std::move(d);
}

int 排列版面::行數() const { return static_cast<int>(d_->列.size()) + 1; }

int 排列版面::最寬行() const { return d_->最寬行; }

QString 排列版面::行(int i) const {
  const int n = static_cast<int>(d_->列.size());
  if (i <= 0) return d_->行(-1);
  if (i > n) return QString();
  return d_->行(n - i);
}

QStringList 排列行(const 顯示列表& 列, const 欄選項& 勾選) {
  const 排列版面 版面(列, 勾選);
  QStringList lines;
  lines.reserve(版面.行數());
  for (int i = 0; i < 版面.行數(); ++i) lines << 版面.行(i);
  return lines;
}

bool 項7可用(const QString& 項7) { return 項7.size() == 11; }

bool 項7勾選(const QString& 項7, int k) { return 項7可用(項7) && 項7.at(k) == u'1'; }

QString 組合項7(const 欄選項& 勾選) {
  QString s;
  for (int k = 0; k < 11; ++k) s += 勾選[static_cast<size_t>(k)] ? u'1' : u'0';
  return s;
}

QString 組合項13(const QString& 舊項, bool 最大化) {
  QString s = 最大化 ? QStringLiteral("2") : QStringLiteral("0");
  for (int i = 1; i < 11; ++i) {
    const QChar c = i < 舊項.size() ? 舊項.at(i) : QChar(u'0');
    s += (c >= u'0' && c <= u'9') ? c : QChar(u'0');
  }
  return s;
}

售完提議 找售完提議(int 起點) {
  int 記住 = -1;
  QString 記住鍵;
  for (int i = std::max(起點, 0); i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& r = std::as_const(ds::庫存商品表)[i];
    if (記住 >= 0) {
      if (ds::庫存鍵(r) == 記住鍵) return {記住, i};
    } else if (platform::Val(r.庫存數量) <= 0) {
      記住 = i;
      記住鍵 = ds::庫存鍵(r);
    }
  }
  return {};
}

存檔結果 存入新批(const ds::庫存批& 新批) {
  const int n = ds::庫存商品筆數;
  if (n >= ds::商品容量 || !ds::庫存資料狀態.尾段.isEmpty()) {
    platform::MsgBox(QStringLiteral("庫存資料已達 10000 筆上限，無法再增加，資料沒有儲存"), platform::vbExclamation,
                     QStringLiteral("錯誤提示"));
    return 存檔結果::容量已滿;
  }
  // The table takes the lot once the file is stored. Every lot of the
  // product takes the new low-stock level (an empty one too): the level
  // belongs to the product.
  ds::表格變更 變更;
  const QString 鍵 = ds::庫存鍵(新批);
  for (int i = 0; i < n; ++i)
    if (ds::庫存鍵(std::as_const(ds::庫存商品表)[i]) == 鍵) 變更.改批(i).不足提示量 = 新批.不足提示量;
  變更.加批(新批);
  return ds::存入共用表({.庫存槽序 = ds::庫存存檔槽序(-1, ds::售完設定旗標, &變更), .變更 = &變更}) ==
                     ds::存檔結果::已儲存
             ? 存檔結果::完成
             : 存檔結果::寫入失敗;
}

QStringList 廠商名稱(const ds::通訊簿內容& 書, const QString& 種類) {
  QStringList out;
  for (const ds::通訊記錄& r : 書.記錄)
    if (r.記錄分類() == 種類) out << r.公司名稱();
  return out;
}

}  // namespace stock
