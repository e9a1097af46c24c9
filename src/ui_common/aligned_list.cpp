#include "ui_common/aligned_list.h"

#include <algorithm>

#include "platform/core/cp950.h"
#include "platform/core/services.h"
#include "platform/windows/system.h"

namespace ui_common {

自動排列::自動排列(QStringList 表頭, bool 末欄不填)
    : 表頭_(std::move(表頭)), 末欄不填_(末欄不填), 欄寬_(表頭_.size(), 0) {
  for (int c = 0; c < 表頭_.size(); ++c) {
    欄寬_[static_cast<size_t>(c)] = platform::cp950::byteLength(表頭_[c]);
    if (!表頭_[c].isEmpty()) 末欄_ = c;
  }
}

void 自動排列::加入(const QStringList& 列) {
  // A row of the heading's width is shared, not copied.
  QStringList r = 列.size() == 表頭_.size() ? 列 : 列.mid(0, 表頭_.size());
  while (r.size() < 表頭_.size()) r << QString();
  for (int c = 0; c < r.size(); ++c) {
    const int b = platform::cp950::byteLength(r[c]);
    長_.push_back(b);
    int& w = 欄寬_[static_cast<size_t>(c)];
    w = std::max(w, b);
  }
  列_.push_back(std::move(r));
}

void 自動排列::清除() {
  列_.clear();
  長_.clear();
  for (int c = 0; c < 表頭_.size(); ++c) 欄寬_[static_cast<size_t>(c)] = platform::cp950::byteLength(表頭_[c]);
}

QString 自動排列::行(int r) const {
  const QStringList& cells = r < 0 ? 表頭_ : 列_[static_cast<size_t>(r)];
  const size_t 欄數 = static_cast<size_t>(表頭_.size());
  // The byte lengths of the data rows were measured when they were added.
  auto 位元組 = [&](int c) {
    return r < 0 ? platform::cp950::byteLength(cells[c]) : 長_[static_cast<size_t>(r) * 欄數 + static_cast<size_t>(c)];
  };
  // The blanks after a cell (none after an unfilled last column).
  auto 填 = [&](int c) {
    return 末欄不填_ && c == 末欄_ ? 0 : 欄寬_[static_cast<size_t>(c)] + 2 - 位元組(c);
  };
  // The line's length first, then every cell and its blanks written in
  // place.
  qsizetype n = 0;
  for (int c = 0; c < 表頭_.size(); ++c)
    if (!表頭_[c].isEmpty()) n += cells[c].size() + 填(c);
  QString s(n, Qt::Uninitialized);
  QChar* p = s.data();
  for (int c = 0; c < 表頭_.size(); ++c) {
    if (表頭_[c].isEmpty()) continue;
    const QString& t = cells[c];
    p = std::copy(t.cbegin(), t.cend(), p);
    p = std::fill_n(p, 填(c), QChar(u' '));
  }
  return s;
}

void 自動排列::填入(platform::ListBox& 清單) const {
  const bool 原可見 = 清單.visible();
  清單.Visible = false;
  清單.Clear();
  if (清單.sorted()) {  // each line finds its own place
    清單.AddItem(行(-1));
    for (int r = 筆數() - 1; r >= 0; --r) 清單.AddItem(行(r));
    清單.Visible = 原可見;
    return;
  }
  QStringList 行們;
  行們.reserve(筆數() + 1);
  行們 << 行(-1);
  for (int r = 筆數() - 1; r >= 0; --r) 行們 << 行(r);
  清單.AddItems(行們);
  清單.Visible = 原可見;
}

int 自動排列::列號(const platform::ListBox& 清單, int 行號) const {
  if (行號 < 1 || 行號 >= 清單.listCount()) return -1;
  const int r = 清單.listCount() - 行號 - 1;
  return r >= 0 && r < 筆數() ? r : -1;
}

QString 轉至Excel文字(const QStringList& 表頭, const std::vector<QStringList>& 列, bool 每格後TAB) {
  QString s;
  auto 行 = [&](const QStringList& r) {
    s += r.join(u'\t');
    if (每格後TAB && !r.isEmpty()) s += u'\t';
    s += QStringLiteral("\r\n");
  };
  行(表頭);
  for (const QStringList& r : 列) 行(r);
  return s;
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
