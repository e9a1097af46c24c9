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
  if (d_.use_count() > 1) d_ = std::make_shared<資料>(*d_);
  return *d_;
}

void 自動排列::加入(const QStringList& 列) { 加入(列.constData(), 列.size()); }

namespace {

// A row's cells, given by 格(c) as views, put at the end of the table.
template <class 資料, class 取格>
void 加入格(資料& d, qsizetype 格數, 取格&& 格) {
  const QStringList& 表頭 = d.表頭;
  const qsizetype 欄數 = 表頭.size();
  const qsizetype 有 = std::min(欄數, 格數);
  // The row's characters go in one piece at the end of 字 (room made for
  // many rows at a time).
  const qsizetype 原長 = d.字.size();
  qsizetype 新長 = 原長;
  for (qsizetype c = 0; c < 有; ++c) 新長 += 格(c).size();
  if (新長 > d.字.capacity()) d.字.reserve(std::max(新長, 2 * d.字.capacity()));
  d.字.resize(新長);
  QChar* const 頭 = d.字.data();
  QChar* p = 頭 + 原長;
  for (qsizetype c = 0; c < 欄數; ++c) {
    if (c < 有) {
      const QStringView t = 格(c);
      // A cell of a column switched off is not measured (nor is one that
      // cannot widen its column: its line measures it when it is drawn).
      if (!表頭[c].isEmpty()) platform::cp950::widenTo(d.欄寬[static_cast<size_t>(c)], t);
      p = 抄入(p, t);
    }
    d.起.push_back(p - 頭);
  }
  ++d.筆數;
}

}  // namespace

void 自動排列::加入(const QString* 格, qsizetype 格數) {
  加入格(改(), 格數, [格](qsizetype c) { return QStringView(格[c]); });
}

void 自動排列::加入(const QStringView* 格, qsizetype 格數) {
  加入格(改(), 格數, [格](qsizetype c) { return 格[c]; });
}

void 自動排列::清除() {
  資料& d = 改();
  d.字.clear();
  d.起.assign(1, 0);
  d.筆數 = 0;
  for (int c = 0; c < d.表頭.size(); ++c)
    d.欄寬[static_cast<size_t>(c)] = platform::cp950::byteLength(d.表頭[c]);
}

void 自動排列::預留(qsizetype 列數, qsizetype 字數) {
  資料& d = 改();
  const size_t 格數 = static_cast<size_t>(std::max<qsizetype>(列數, 0)) * static_cast<size_t>(d.表頭.size());
  d.字.reserve(d.字.size() + std::max<qsizetype>(字數, 0));
  d.起.reserve(d.起.size() + 格數);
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

void 填入行(platform::ListBox& 清單, int 行數, std::function<QString(int)> 行) {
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

void 自動排列::填入(platform::ListBox& 清單) const {
  // Line 0 is the heading, line j data row n - j.
  const int n = 筆數();
  填入行(清單, n + 1, [d = std::shared_ptr<const 資料>(d_), n](int j) { return d->行(j == 0 ? -1 : n - j); });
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
