#include "ui_common/supplier_picker.h"

#include <algorithm>
#include <memory>

#include "platform/core/files.h"
#include "platform/core/values.h"
#include "platform/windows/font.h"
#include "platform/core/services.h"
#include "ui_common/font_setting.h"
#include "ui_common/history_list.h"

namespace ui_common {

using namespace platform;
namespace ds = data_store;

namespace {
const QString k查無廠商 = QStringLiteral("查無進貨廠商");
const QString k請增加 = QStringLiteral("請至 通訊功能中增加");
}  // namespace

廠商選單::廠商選單(ControlArray<OptionButton>& 挑選, ListBox& 清單, Label& 寬)
    : 挑選廠商(挑選), 廠商清單(清單), 寬度(寬) {}

void 廠商選單::建立選項(PictureBox& 框, double 字體大小) {
  const std::pair<int, const char*> 種類們[] = {{60, "廠商"}, {750, "客戶"}, {1440, "服務業"}};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = 挑選廠商.add(i, &框);
    o.Move(種類們[i].first, 90, i == 2 ? 900 : 690, 240);
    o.Caption = QString::fromUtf8(種類們[i].second);
    o.Font = 字型規格(字體大小);
    o.BackColor = 框.BackColor;
  }
  挑選廠商(0).Value = true;
}

QString 廠商選單::種類() const {
  for (int i = 0; i < 3; ++i)
    if (挑選廠商.exists(i) && 挑選廠商(i).value()) return 挑選廠商(i).caption();
  return QString();
}

const ds::通訊簿名單& 廠商選單::填入(bool 排序) {
  const QString 類 = 種類();
  廠商清單.Clear();
  寬度.Tag = "0";
  FileRead 讀 = ds::讀取資料檔(ds::通訊簿檔);
  if (讀.absent()) {
    上次內容_.clear();
    書_ = {};
    名單_.reset();
    return 書_;
  }
  if (讀.unreadable()) {
    // The names read before are listed again (none before a first read);
    // the book is told as not read.
    書_.讀取 = 讀;
  } else if (!書_.讀取.read() || 讀.bytes != 上次內容_) {
    // The same bytes read the same: the book, and the names of a kind, are
    // decoded again only when the file changed.
    上次內容_ = 讀.bytes;
    // The kind (#1) and the company name (#10) are all the picker shows.
    書_ = ds::解讀通訊簿名單(std::move(讀.bytes));
    名單_.reset();
  }
  // The outcome of this read, also for a book decoded before.
  if (讀.read()) 書_.讀取 = 讀;
  if (!名單_ || 名單種類_ != 類 || 名單排序_ != 排序) {
    auto 名單 = std::make_shared<QStringList>();
    for (const auto& [分類, 名稱] : 書_.記錄)
      if (分類 == 類) *名單 << 名稱;
    // A sorted list is sorted here once with its own comparison and given
    // in that order; the list builds the lines it draws from the names kept
    // here.
    if (排序) 不分大小寫排序(*名單);
    名單寬_ = widestTextTwips(寬度.font(), *名單);
    名單_ = std::move(名單);
    名單種類_ = 類;
    名單排序_ = 排序;
  }
  寬度.Tag = QString::number(名單寬_);
  廠商清單.setLines(static_cast<int>(名單_->size()), [名單 = 名單_](int i) { return (*名單)[i]; });
  // (A book that did not read is told, not taken for one without names.)
  if (廠商清單.listCount() == 0 && !書_.讀取.unreadable()) {
    廠商清單.AddItem(k查無廠商);
    廠商清單.AddItem(k請增加);
  }
  return 書_;
}

void 廠商選單::加寬(PictureBox& 框) {
  const int 寬 = static_cast<int>(Val(寬度.tag()));
  if (寬 > 2520 && 寬 + 360 > 廠商清單.width()) {
    廠商清單.Width = 寬 + 360;
    框.Width = std::max(框.width(), 廠商清單.width() + 240);
  }
}

void 廠商選單::報告損壞(const ds::通訊簿名單& 書) {
  if (書.讀取.unreadable()) ds::報告無法讀取({書.讀取});
  else if (書.損壞) MsgBox(ds::通訊簿損壞說明(書), vbExclamation, QStringLiteral("錯誤提示"));
}

bool 廠商選單::是提示行(const QString& 行) { return 行 == k查無廠商 || 行 == k請增加; }

}  // namespace ui_common
