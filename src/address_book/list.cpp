// The address book's list: loading the book, the category filter, the
// prefix searches, building the aligned list, the column boxes (kept in
// settings entry 18), the export and the print page.
#include <QStringList>
#include <algorithm>
#include <array>
#include <unordered_map>

#include "address_book/address_book_window.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "platform/core/values.h"
#include "ui_common/picture_store.h"

namespace address_book {

using namespace platform;
namespace ds = data_store;

// Whether the book just read could be read. If not, it is told, and the
// entries read before stay listed with the read they came from (what a
// save works its change out from); at the opening nothing was read, and a
// save puts only what is typed on the book as it reads then.
bool E_1::採用通訊簿(ds::通訊簿內容 書) {
  if (書.讀取.unreadable()) {
    ds::報告無法讀取({書.讀取});
    if (!通訊簿表.讀取.read()) 通訊簿表.讀取 = 書.讀取;
    return false;
  }
  通訊簿表 = std::move(書);
  return true;
}

void E_1::讀電話簿資料_Timer() {
  讀電話簿資料.Enabled = false;
  if (!採用通訊簿(ds::讀取通訊簿清單())) return;
  if (通訊簿表.損壞) {
    // Nothing mends the book by itself; the user may have it rewritten from
    // what was read, the damaged file kept beside it.
    const QString 問 = ds::通訊簿損壞說明(通訊簿表) +
                       QStringLiteral("\r\n\r\n要用已讀取的資料重新寫入通訊簿嗎？損壞的檔案會保留為 ") +
                       ds::備份檔名(QStringLiteral("通訊簿.bat")) +
                       QStringLiteral("。\r\n選「否」時，通訊簿暫不寫入任何資料。");
    if (MsgBox(問, vbYesNo + vbExclamation, QStringLiteral("錯誤提示")) == vbYes && ds::重寫通訊簿(通訊簿表) &&
        !採用通訊簿(ds::讀取通訊簿清單()))
      return;
  }
  if (通訊簿表.已滿)
    MsgBox(QStringLiteral("非常抱歉! 本軟體最多只能讀取 3000 項通訊簿資料，現在讀取資料已滿"), vbCritical,
           QStringLiteral("錯誤提示"));
  顯示通訊簿();
}

void E_1::顯示通訊簿() {
  清單完成 = false;
  清除選定();
  if (!通訊簿表.記錄.empty()) {
    文字尋找_Click(static_cast<int>(Val(查詢功能窗.tag())));
    自動排列.Enabled = true;
  } else {
    功能選項(0).Value = true;
  }
}

void E_1::清除選定() {
  選定.reset();
  if (刪除鈕) 刪除鈕->灰化(true);
}

QString E_1::欄位選擇() const {
  顯示設定 s;
  s.分類 = static_cast<int>(Val(查詢功能窗.tag()));
  for (int k = 0; k <= 9; ++k) s.欄[static_cast<size_t>(k)] = 顯示選項B(k).value() == 1;
  return 顯示設定文字(s);
}

void E_1::儲存顯示選項() {
  // A failed write has been told; the entry stays as the file holds it.
  ds::變更設定項(ds::設定項::通訊簿顯示選項, 欄位選擇());
}

void E_1::文字尋找_Click(int Index) {
  if (static_cast<int>(Val(查詢功能窗.tag())) != Index) {
    查詢功能窗.Tag = QString::number(Index);
    儲存顯示選項();
  }
  // The searches start again within the new filter.
  清空查詢中 = true;
  for (int i = 0; i <= 2; ++i) 查詢B(i).Text = QString();
  清空查詢中 = false;
  話簿清單2.Clear();
  清除選定();
  if (Index == 全部分類)
    重新寫入();
  else
    顯示表 = 分類篩選(通訊簿表.記錄, Index);
  查詢定型();
  自動排列.Enabled = true;
}

void E_1::重新寫入() { 顯示表 = 分類篩選(通訊簿表.記錄, 全部分類); }

void E_1::查詢定型() { 查詢底表 = 顯示表; }

void E_1::查詢B_Change(int Index) {
  if (清空查詢中) return;
  清除選定();
  顯示表 = 查詢篩選(通訊簿表.記錄, 查詢底表, Index, 查詢B(Index).text());
  // Listed again at once, the entries still listed staying where the
  // pointer finds them: a click pressed on one as the text went in (a name
  // composing, committed by that click) picks that entry.
  排列清單(true);
}

void E_1::查詢B_Click(int) {
  for (int i = 0; i <= 2; ++i) 查詢B(i).Text = QString();
}

void E_1::自動排列_Timer() { 排列清單(false); }

void E_1::排列清單(bool 沿用原行) {
  自動排列.Enabled = false;
  顯示選項窗2.Visible = false;
  // The lines are made anew: no line stays chosen.
  清除選定();
  const int n = static_cast<int>(顯示表.size());
  if (n > 0) {
    std::array<bool, 10> 勾{};
    QStringList 表頭;
    for (int k = 0; k <= 9; ++k) {
      勾[static_cast<size_t>(k)] = 顯示選項B(k).value() == 1;
      表頭 << (勾[static_cast<size_t>(k)] ? 欄標題()[k] : QString());
    }
    清單表 = ui_common::自動排列(表頭);
    清單表.預留(n, static_cast<qsizetype>(n) * 60);
    // The cells as the book's texts (the table keeps a share of the
    // book's decoded file, not a copy), or a cell's line breaks blanked in
    // a scratch text (copied).
    std::array<ui_common::自動排列::來源格, 10> 格;
    std::array<QString, 10> 換;
    for (int r : 顯示表) {
      const ds::通訊記錄& rec = 通訊簿表.記錄[static_cast<size_t>(r)];
      for (size_t k = 0; k < 10; ++k) {
        if (!勾[k]) {
          格[k] = QStringView();
          continue;
        }
        const QString& t = 欄位文字(rec, static_cast<int>(k));
        const QStringView v = 清單格(t, 換[k]);
        格[k] = v.data() == t.constData() ? ui_common::自動排列::來源格(v, t) : ui_common::自動排列::來源格(v);
      }
      清單表.加入(格);
    }
    // The record each line showed, when the list shows 清單列 still.
    std::unordered_map<int, int> 原行;
    const int 原行數 = 話簿清單2.listCount();
    if (沿用原行 && 原行數 == static_cast<int>(清單列.size()) + 1)
      for (size_t k = 0; k < 清單列.size(); ++k) 原行[清單列[k]] = 原行數 - 1 - static_cast<int>(k);
    清單列 = 顯示表;
    if (原行.empty()) {
      清單表.填入(話簿清單2);
    } else {
      清單表.填入(話簿清單2, [&](int j) {
        if (j == 0) return 0;  // the heading
        const auto it = 原行.find(顯示表[static_cast<size_t>(n - j)]);
        return it == 原行.end() ? -1 : it->second;
      });
    }
    // Every line is as wide as the widths of its columns: the list scrolls
    // sideways as far as the line reaches.
    int 位元組 = 0;
    for (int k = 0; k <= 9; ++k)
      if (勾[static_cast<size_t>(k)]) 位元組 += 清單表.欄寬()[static_cast<size_t>(k)] + 2;
    清單寬度.Caption = QString(位元組, u'0');
    清單寬度.Tag = QString::number(清單寬度.width());
    const int 行寬 = 清單寬度.width();
    話簿清單2.setHorizontalExtent(
        行寬 > 話簿清單2.width() ? std::max(1300, 行寬 / std::max(1, static_cast<int>(Screen.TwipsPerPixelX)) + 8)
                                 : 0);
    // The list is shown unless the entry panel has its place.
    if (!功能選項(0).value() && !功能選項(1).value()) {
      顯示選項窗2.Visible = true;
      話簿清單2.Visible = true;
      列印.Visible = true;
    }
  } else {
    清單列.clear();
    話簿清單2.Clear();
  }
  清單完成 = true;
}

int E_1::清單列號(int 行號) const {
  if (行號 < 1 || 行號 >= 話簿清單2.listCount()) return -1;
  const size_t row = static_cast<size_t>(話簿清單2.listCount() - 1 - 行號);
  return row < 清單列.size() ? 清單列[row] : -1;
}

void E_1::顯示選項B_Click(int) {
  if (清單完成) 自動排列.Enabled = true;
  if (!載入中) 儲存顯示選項();
}

QString E_1::匯出文字() const {
  std::array<bool, 10> 勾{};
  for (int k = 0; k <= 9; ++k) 勾[static_cast<size_t>(k)] = 顯示選項B(k).value() == 1;
  return 匯出內容(通訊簿表.記錄, 顯示表, 勾);
}

void E_1::轉至Excel_MouseUp() { ui_common::轉至Excel(匯出文字()); }

void E_1::話簿清單2_MouseDown() {
  if (話簿清單2.listIndex() != 0) {
    列印.Enabled = true;
    if (Form* p = findWindow(QStringLiteral("P_列印"))) p->Tag = QStringLiteral("9");
  } else {
    列印.Enabled = false;
  }
}

void E_1::列印_Click() {
  if (!列印.enabled()) return;
  if (Form* p = openWindow(QStringLiteral("P_列印"))) {
    p->Show();
    p->ZOrder(0);
    p->Tag = QStringLiteral("9");
  }
}

void E_1::清除表格_MouseDown() {
  for (int i = 0; i <= 2; ++i) 查詢B(i).Text = QString();
  文字尋找(全部分類).Value = true;
}

}  // namespace address_book
