// The purchase list of a year: the twelve month files read into 進貨記錄表,
// the rows shown in 進貨清單 as aligned lines with their running amounts,
// and the three filters (month, supplier, settlement) that narrow them.
#include <QSet>
#include <charconv>

#include "data_store/files.h"
#include "data_store/purchase_files.h"
#include "data_store/purchase_changes.h"
#include "platform/core/cp950.h"
#include "platform/core/services.h"
#include "platform/core/shared_text.h"
#include "platform/core/values.h"
#include "purchases/purchases_window.h"
#include "ui_common/aligned_list.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

namespace {

const QString k月份 = QStringLiteral("月份");
const QString k查詢廠商 = QStringLiteral("查詢廠商");
const QString k結算 = QStringLiteral("結算");
const QString k查無標題 = QStringLiteral("查無檔案提示");

// The idle text of a filter box: shown while its filter is not applied.
const QString& 閒置文字(const 進貨商窗& w, const ComboBox& 盒) {
  if (&盒 == &w.清單月份) return k月份;
  if (&盒 == &w.清單客戶) return k查詢廠商;
  return k結算;
}

}  // namespace

namespace {

// The running sums of the rows' amounts (column 7, its leading number, as a
// double), texts of one buffer.
template <class 列們>
std::vector<QString> 累積(const 列們& 列) {
  PackedTexts 字;
  字.reserve(static_cast<qsizetype>(列.size()), static_cast<qsizetype>(列.size()) * 8);
  char buf[40];
  double 和 = 0;
  for (const auto& r : 列) {
    和 += Val(r[7]);
    字.add(buf, numberChars(和, buf));
  }
  字.finish();
  std::vector<QString> out;
  out.reserve(列.size());
  TextShares 份(字.count());
  for (qsizetype i = 0; i < 字.count(); ++i) out.push_back(字.text(i, 份));
  return out;
}

// Lets the texts go with a count per buffer, not one per text.
void 放開(std::vector<QString>& 文) {
  RunReleases 放;
  for (QString& t : 文) 放.release(t);
  文.clear();
}

}  // namespace

std::vector<QString> 進貨商窗::計算累積金額(const std::vector<清單列>& 列) { return 累積(列); }
std::vector<QString> 進貨商窗::計算累積金額(const std::vector<列參照>& 列) { return 累積(列); }

ds::所讀<ds::進貨記錄> 進貨商窗::清單月檔(int 月) const {
  ds::所讀<ds::進貨記錄> out;
  if (月 < 1 || 月 > 12) return out;
  out.讀取 = 清單讀取[static_cast<size_t>(月)];
  out.損壞 = 清單損壞[static_cast<size_t>(月)];
  const QString 月文 = QString::number(月);
  const std::vector<清單列>& 表 = *進貨記錄表;
  // The month's rows lie together (the files are read month by month);
  // their texts mostly share one buffer, counted on it in one step.
  size_t 筆數 = 0;
  for (const 清單列& r : 表) 筆數 += r[9] == 月文;
  out.記錄.reserve(筆數);
  TextShares 份(static_cast<qsizetype>(筆數) * 9);
  for (const 清單列& r : 表)
    if (r[9] == 月文)
      out.記錄.push_back({份.share(r[0]), 份.share(r[1]), 份.share(r[2]), 份.share(r[3]), 份.share(r[4]),
                          份.share(r[5]), 份.share(r[6]), 份.share(r[7]), 份.share(r[8]), {}, {}, {}});
  return out;
}

void 進貨商窗::清空進貨記錄表() {
  顯示表.clear();
  查詢底表.clear();
  // Fields 1 to 9 come file after file, the month and line texts from one
  // buffer of their own: each kind in runs of its own.
  if (進貨記錄表.use_count() > 1) {
    // Lines drawn from it still hold it: they keep it, a new one is read
    // (as large, as a year read again mostly is).
    const size_t 筆數 = 進貨記錄表->size();
    進貨記錄表 = std::make_shared<std::vector<清單列>>();
    進貨記錄表->reserve(筆數);
    return;
  }
  RunReleases 欄, 位置;
  for (清單列& r : *進貨記錄表) {
    for (size_t c = 0; c < 9; ++c) 欄.release(r[c]);
    位置.release(r[9]);
    位置.release(r[10]);
  }
  進貨記錄表->clear();
}

bool 進貨商窗::讀取進貨記錄() {
  清空進貨記錄表();
  if (清單年 == 0) return true;
  // Fields 1 to 9 of each record go straight into its row as it is read.
  std::array<ds::進貨記錄讀取概要, 13> 檔;
  std::vector<清單列>& 表 = *進貨記錄表;
  for (int m = 1; m <= 12; ++m)
    檔[m] = ds::逐筆讀取進貨記錄檔(清單年, m, [&表](QStringList& f) {
      清單列& r = 表.emplace_back();
      for (size_t c = 0; c < 9; ++c) r[c].swap(f[static_cast<qsizetype>(c)]);
    });
  const size_t 筆數 = 表.size();
  // The month and line texts of every row in one buffer: months 1 to 12
  // first, then each row's line.
  PackedTexts 位置;
  位置.reserve(static_cast<qsizetype>(筆數) + 12, static_cast<qsizetype>(筆數) * 5 + 24);
  char buf[16];
  for (int m = 1; m <= 12; ++m) 位置.add(buf, std::to_chars(buf, buf + sizeof buf, m).ptr - buf);
  for (int m = 1; m <= 12; ++m)
    for (size_t k = 0; k < 檔[m].筆數; ++k) 位置.add(buf, std::to_chars(buf, buf + sizeof buf, k).ptr - buf);
  位置.finish();
  TextShares 位置份(2 * static_cast<qsizetype>(筆數));
  size_t i = 0;
  qsizetype 行文 = 12;
  for (int m = 1; m <= 12; ++m)
    for (size_t k = 0; k < 檔[m].筆數; ++k, ++i) {
      表[i][9] = 位置.text(m - 1, 位置份);
      表[i][10] = 位置.text(行文++, 位置份);
    }
  // A month file there that could not be read is named; the others are listed.
  bool 全讀 = true;
  for (int m = 1; m <= 12; ++m) {
    清單讀取[static_cast<size_t>(m)] = 檔[m].讀取;
    清單損壞[static_cast<size_t>(m)] = 檔[m].損壞;
    記下讀取(檔[m].讀取);
    全讀 = 全讀 && !檔[m].讀取.unreadable();
  }
  for (int m = 1; m <= 12; ++m) {
    if (!檔[m].損壞) continue;
    // The lines before the damage are listed; the file is rewritten from
    // them only when the user agrees (the damaged file kept beside it).
    // Until then no delete or change writes it.
    const QString 名 = ds::進貨記錄檔名(清單年, m);
    if (MsgBox(ds::進貨記錄損壞說明(名, 檔[m]) +
                   QStringLiteral("\r\n要用讀到的 %1 筆記錄重寫這個檔案嗎? 原檔將保留為 ").arg(檔[m].筆數) +
                   ds::備份檔名(名),
               vbYesNo + vbExclamation, QStringLiteral("錯誤提示")) == vbYes)
      ds::重寫損壞進貨記錄檔(清單年, m);
  }
  return 全讀;
}

void 進貨商窗::清單年份_Click() {
  const 讀取告知 告知(*this);
  清單設定中 = true;
  進貨清單.Clear();
  清單月份.Text = k月份;
  清單客戶.Text = k查詢廠商;
  結算選項.Text = k結算;
  for (ComboBox* c : {&清單月份, &清單客戶, &結算選項}) c->Enabled = false;
  定型標記.clear();
  查詢標記.clear();
  預設外觀鈕.灰化(true);
  清除選定();
  放開(累積金額);
  清單年 = 年份數字(清單年份.text());
  const bool 全讀 = 讀取進貨記錄();
  清單設定中 = false;
  if (進貨記錄表->empty()) {
    // Months that could not be read are no year without purchases: they
    // are told instead.
    if (全讀) MsgBox(QStringLiteral("抱歉查無，進貨記錄資料，無法顯示"), vbExclamation, k查無標題);
    return;
  }
  顯示表.reserve(進貨記錄表->size());
  for (const 清單列& r : *進貨記錄表) 顯示表.push_back({&r});
  自動排列();
  for (ComboBox* c : {&清單月份, &清單客戶, &結算選項}) c->Enabled = true;
  列印外觀鈕.灰化(false);
  交易廠商();
}

void 進貨商窗::交易廠商() {
  清單設定中 = true;
  清單客戶.Clear();
  QSet<QStringView> 已有;
  QStringList 項;
  for (const 列參照& r : 顯示表) {
    if (r[0].isEmpty() || 已有.contains(r[0])) continue;
    已有.insert(r[0]);
    項.append(r[0]);
  }
  清單客戶.AddItems(項);
  清單客戶.Text = k查詢廠商;
  清單設定中 = false;
}

void 進貨商窗::清單月份_Click() {
  if (清單設定中) return;
  篩選清單(清單月份, QStringLiteral("★"), 9, true);
  // The supplier items follow the rows now shown, whatever the filter did.
  交易廠商();
}

void 進貨商窗::清單客戶_Click() {
  if (清單設定中) return;
  篩選清單(清單客戶, QStringLiteral("▓"), 0, false);
}

void 進貨商窗::結算選項_Click() {
  if (清單設定中) return;
  篩選清單(結算選項, QStringLiteral("▲"), 8, false);
}

void 進貨商窗::篩選清單(ComboBox& 盒, const QString& 標記, int 欄, bool 按數值) {
  const QString 文 = 盒.text();
  if (文.isEmpty() || 文 == 閒置文字(*this, 盒)) return;
  // A kind applied earlier stays fixed: the new kind's starting rows carry it.
  for (ComboBox* c : {&清單月份, &清單客戶, &結算選項})
    if (c != &盒 && c->text() != 閒置文字(*this, *c)) c->Enabled = false;
  查詢標記 = 標記;
  查詢定型();
  顯示表.clear();
  const double 值 = 按數值 ? Val(文) : 0;
  for (const 列參照& r : 查詢底表) {
    const bool 通過 = 按數值 ? Val(r[static_cast<size_t>(欄)]) == 值 : r[static_cast<size_t>(欄)] == 文;
    if (通過) 顯示表.push_back(r);
  }
  if (顯示表.empty()) {
    MsgBox(QStringLiteral("查無") + 文 + QStringLiteral(" 的相關 進貨記錄資料"), vbExclamation, k查無標題);
    進貨清單.Clear();
    放開(累積金額);
  } else {
    自動排列();
  }
  清除選定();
}

void 進貨商窗::查詢定型() {
  if (查詢標記 == 定型標記) return;
  預設外觀鈕.灰化(false);
  查詢底表 = 顯示表;
  定型標記 = 查詢標記;
}

void 進貨商窗::自動排列() {
  放開(累積金額);
  累積金額 = 計算累積金額(顯示表);
  // The lines are built as the list draws them, from the rows read (shared
  // with the list, not copied) and the running sums; each column's width
  // is measured once here. Every cell is filled up with blanks to its
  // column's widest code-page-950 byte length + 2, the running sum last
  // and not filled.
  struct 快照 {
    std::shared_ptr<const std::vector<清單列>> 表;
    std::vector<列參照> 列;
    std::vector<QString> 累積;
    std::array<QString, 10> 頭{QStringLiteral("廠商"), QStringLiteral("進貨日"), QStringLiteral("分類"),
                              QStringLiteral("名稱"), QStringLiteral("規格"),   QStringLiteral("進貨價"),
                              QStringLiteral("數量"), QStringLiteral("金額"),   QStringLiteral("結算方式"),
                              QStringLiteral("累積金額")};
    std::array<int, 10> 寬{};
    ~快照() { 放開(累積); }
    QStringView 格(int j, size_t c) const {
      if (j == 0) return 頭[c];
      const size_t r = 列.size() - static_cast<size_t>(j);
      return c < 9 ? QStringView(列[r][c]) : QStringView(累積[r]);
    }
  };
  auto d = std::make_shared<快照>();
  d->表 = 進貨記錄表;
  d->列 = 顯示表;
  {
    TextShares 份(static_cast<qsizetype>(累積金額.size()));
    d->累積.reserve(累積金額.size());
    for (const QString& t : 累積金額) d->累積.push_back(份.share(t));
  }
  for (size_t c = 0; c < 10; ++c) d->寬[c] = platform::cp950::byteLength(d->頭[c]);
  for (const 列參照& r : 顯示表)
    for (size_t c = 0; c < 9; ++c) platform::cp950::widenTo(d->寬[c], r[c]);
  for (const QString& t : 累積金額) platform::cp950::widenTo(d->寬[9], t);
  const int 行數 = static_cast<int>(顯示表.size()) + 1;
  ui_common::填入行(進貨清單, 行數, [d = std::shared_ptr<const 快照>(std::move(d))](int j) {
    return ui_common::排成一行(10, [&](qsizetype c) {
      ui_common::排列格 x;
      x.文 = d->格(j, static_cast<size_t>(c));
      x.位元組 = platform::cp950::byteLength(x.文);
      x.欄寬 = d->寬[static_cast<size_t>(c)];
      x.填 = c != 9;
      return x;
    });
  });
  進貨清單.setHorizontalExtent(900);
}

// ---- The chosen line ---------------------------------------------------------------------------

void 進貨商窗::清除選定() {
  選定進貨.reset();
  刪除外觀鈕.灰化(true);
  修改外觀鈕.灰化(true);
  // The edit window goes, and the pad when it was the edit window's.
  if (修改窗.visible() && (鍵盤目標 == 2 || 鍵盤目標 == 3)) 數字框.Visible = false;
  修改窗.Visible = false;
}

void 進貨商窗::進貨清單_Click() {
  const int 行號 = 進貨清單.listIndex();
  const int r = 行號 >= 1 ? 進貨清單.listCount() - 行號 - 1 : -1;
  if (r < 0 || r >= static_cast<int>(顯示表.size())) {
    清除選定();
    return;
  }
  if (修改窗.visible() && (鍵盤目標 == 2 || 鍵盤目標 == 3)) 數字框.Visible = false;
  修改窗.Visible = false;
  const 列參照& R = 顯示表[static_cast<size_t>(r)];
  選定進貨記錄 選;
  選.年 = 清單年;
  選.月 = static_cast<int>(Val(R[9]));
  選.行 = static_cast<int>(Val(R[10]));
  選.記錄 = {R[0], R[1], R[2], R[3], R[4], R[5], R[6], R[7], R[8], {}, {}, {}};
  選定進貨 = std::move(選);
  刪除外觀鈕.灰化(false);
  修改外觀鈕.灰化(false);
}

void 進貨商窗::進貨變更後更新(int 月, std::optional<已寫月檔> 已寫) {
  const int 年 = 清單年;
  // The year table, the list and the month table read the changed file
  // once between them (not at all when it is what was just written), and
  // tell the files they could not read once.
  const 讀取告知 告知(*this);
  ds::進貨記錄共讀 共讀;
  if (已寫) 共讀.已寫(年, 月, std::move(已寫->記錄), 已寫->位元組, 已寫->戳記);
  讀取年資料();
  清單年份_Click();
  if (月表列數 > 0 && 月表月份 == 月 && 月表年 == 年) 查詢月份_Click(月);
}

}  // namespace purchases
