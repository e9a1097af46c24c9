#include "ui_common/aligned_list.h"

#include <algorithm>

#include "platform/core/cp950.h"
#include "platform/core/services.h"
#include "platform/windows/system.h"

namespace ui_common {

自動排列::自動排列(QStringList 表頭, bool 末欄不填) : d_(std::make_shared<資料>()) {
  d_->表頭 = std::move(表頭);
  d_->末欄不填 = 末欄不填;
  d_->欄寬.assign(static_cast<size_t>(d_->表頭.size()), 0);
  for (int c = 0; c < d_->表頭.size(); ++c) {
    d_->欄寬[static_cast<size_t>(c)] = platform::cp950::byteLength(d_->表頭[c]);
    if (d_->表頭[c].isEmpty()) continue;
    d_->末欄 = c;
    d_->顯示欄.push_back(c);
  }
}

自動排列::資料& 自動排列::改() {
  if (d_.use_count() > 1) {
    d_ = std::make_shared<資料>(*d_);
    // The blocks are shared with the table copied: what this one copies
    // from now on goes into blocks of its own.
    d_->塊頭 = nullptr;
    d_->塊餘 = 0;
  }
  return *d_;
}

void 自動排列::資料::新塊(qsizetype n) {
  constexpr qsizetype 塊長 = 16384;
  const qsizetype 長 = std::max(n, 塊長);
  塊.emplace_back(new char16_t[static_cast<size_t>(長)]);
  塊頭 = 塊.back().get();
  塊餘 = 長;
}

QStringView 自動排列::資料::抄(QStringView t) {
  const qsizetype n = t.size();
  if (n == 0) return {};
  if (n > 塊餘) 新塊(n);
  char16_t* const p = 塊頭;
  抄入(reinterpret_cast<QChar*>(p), t);
  塊頭 += n;
  塊餘 -= n;
  return QStringView(p, n);
}

QStringView 自動排列::資料::借入(const QString& 原, QStringView 文) {
  const void* const d = 原.data_ptr().d;
  // A text without a buffer of its own (a literal, raw data) is copied.
  if (!d || 文.isEmpty()) return 抄(文);
  auto 在 = std::find(近持有.begin(), 近持有.end(), d);
  if (在 == 近持有.end()) {
    持有.push_back(原);
    在 = 近持有.end() - 1;
  }
  // Moved to the front.
  std::move_backward(近持有.begin(), 在, 在 + 1);
  近持有[0] = d;
  return 文;
}

void 自動排列::加入(const QStringList& 列) { 加入(列.constData(), 列.size()); }

namespace {

// A row's cells, given by 格(c) as views held by the table, put at the end
// of the table.
template <class 資料, class 取格>
void 加入格(資料& d, qsizetype 格數, 取格&& 格) {
  const QStringList& 表頭 = d.表頭;
  const qsizetype 欄數 = 表頭.size();
  const qsizetype 有 = std::min(欄數, 格數);
  const size_t 首 = d.格們.size();
  d.格們.resize(首 + static_cast<size_t>(欄數));
  QStringView* const 列 = d.格們.data() + 首;
  int* const 寬 = d.欄寬.data();
  for (qsizetype c = 0; c < 有; ++c) {
    const QStringView t = 格(c);
    // A cell of a column switched off is not measured (nor is one that
    // cannot widen its column: its line measures it when it is drawn).
    if (!表頭[c].isEmpty()) platform::cp950::widenTo(寬[c], t);
    列[c] = t;
  }
  ++d.筆數;
}

}  // namespace

void 自動排列::加入(const QString* 格, qsizetype 格數) {
  資料& d = 改();
  加入格(d, 格數, [&d, 格](qsizetype c) { return d.抄(格[c]); });
}

void 自動排列::加入(const QStringView* 格, qsizetype 格數) {
  資料& d = 改();
  加入格(d, 格數, [&d, 格](qsizetype c) { return d.抄(格[c]); });
}

void 自動排列::加入(const 來源格* 格, qsizetype 格數) {
  資料& d = 改();
  加入格(d, 格數, [&d, 格](qsizetype c) { return 格[c].原 ? d.借(*格[c].原, 格[c].文) : d.抄(格[c].文); });
}

void 自動排列::清除() {
  資料& d = 改();
  d.格們.clear();
  d.塊.clear();
  d.塊頭 = nullptr;
  d.塊餘 = 0;
  d.持有.clear();
  d.近持有 = {};
  d.筆數 = 0;
  for (int c = 0; c < d.表頭.size(); ++c)
    d.欄寬[static_cast<size_t>(c)] = platform::cp950::byteLength(d.表頭[c]);
}

void 自動排列::預留(qsizetype 列數, qsizetype 字數) {
  資料& d = 改();
  const size_t 格數 = static_cast<size_t>(std::max<qsizetype>(列數, 0)) * static_cast<size_t>(d.表頭.size());
  d.格們.reserve(d.格們.size() + 格數);
  if (字數 > d.塊餘) d.新塊(字數);
}

QStringList 自動排列::列(int r) const {
  const size_t 欄數 = static_cast<size_t>(d_->表頭.size());
  QStringList cells;
  cells.reserve(static_cast<qsizetype>(欄數));
  for (size_t c = 0; c < 欄數; ++c) cells << d_->格(static_cast<size_t>(r) * 欄數 + c).toString();
  return cells;
}

QString 自動排列::資料::行(int r) const {
  const size_t 首 = r < 0 ? 0 : static_cast<size_t>(r) * static_cast<size_t>(表頭.size());
  return 排成一行(static_cast<qsizetype>(顯示欄.size()), [&](qsizetype k) {
    const int c = 顯示欄[static_cast<size_t>(k)];
    排列格 x;
    x.文 = r < 0 ? QStringView(表頭[c]) : 格(首 + static_cast<size_t>(c));
    x.位元組 = platform::cp950::byteLength(x.文);
    x.欄寬 = 欄寬[static_cast<size_t>(c)];
    x.填 = !(末欄不填 && c == 末欄);  // a running amount at the line's end
    return x;
  });
}

void 填入行(platform::ListBox& 清單, int 行數, std::function<QString(int)> 行, const std::function<int(int)>& 原行) {
  if (原行 && !清單.sorted()) {
    清單.setLines(行數, std::move(行), 原行);
    return;
  }
  const bool 原可見 = 清單.visible();
  清單.Visible = false;
  清單.Clear();
  if (清單.sorted()) {  // each line finds its own place
    for (int j = 0; j < 行數; ++j) 清單.AddItem(行(j));
  } else {
    清單.setLines(行數, std::move(行));
  }
  清單.Visible = 原可見;
}

void 自動排列::填入(platform::ListBox& 清單, const std::function<int(int)>& 原行) const {
  // Line 0 is the heading, line j data row n - j.
  const int n = 筆數();
  填入行(清單, n + 1, [d = std::shared_ptr<const 資料>(d_), n](int j) { return d->行(j == 0 ? -1 : n - j); }, 原行);
}

int 自動排列::列號(const platform::ListBox& 清單, int 行號) const {
  if (行號 < 1 || 行號 >= 清單.listCount()) return -1;
  const int r = 清單.listCount() - 行號 - 1;
  return r >= 0 && r < 筆數() ? r : -1;
}

QString 轉至Excel文字(const QStringList& 表頭, const std::vector<QStringList>& 列, bool 每格後TAB) {
  return 轉至Excel文字(
      表頭, static_cast<qsizetype>(列.size()), [&](qsizetype r) { return 列[static_cast<size_t>(r)].size(); },
      [&](qsizetype r, qsizetype c) -> const QString& { return 列[static_cast<size_t>(r)][c]; }, 每格後TAB);
}

bool 轉至Excel(const QString& 文字, const QString& 完成訊息, const QString& 完成標題) {
  using namespace platform;
  Clipboard.Clear();
  Clipboard.SetText(文字);
  if (Clipboard.GetText() != 文字) {
    MsgBox(QStringLiteral("資料無法放入剪貼簿，請再試一次"), vbCritical, QStringLiteral("錯誤提示"));
    return false;
  }
  MsgBox(完成訊息, vbExclamation, 完成標題);
  return true;
}

}  // namespace ui_common
