#include "ui_common/history_list.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/text_hash.h"
#include "platform/windows/font.h"

namespace ui_common {

歷史清單::歷史清單(platform::PictureBox& 框, int 框高, bool 排序_)
    : 歷史清單框(框), 清單(&框, "歷史清單"), 歷史寬度(&框, "歷史寬度"), 排序(排序_) {
  歷史清單框.Width = 2025;
  歷史清單框.Height = 框高;
  歷史清單框.BorderStyle = 0;
  歷史清單框.BackColor = platform::RGB(212, 227, 255);
  歷史清單框.AutoRedraw = true;
  歷史清單框.Visible = false;
  清單.Move(120, 120, 1800, 框高 - 240);
  清單.FontName = "新細明體";
  清單.FontSize = 12;
  清單.ForeColor = platform::vbBlack;
  清單.BackColor = platform::RGB(255, 198, 107);
  清單.Sorted = 排序;
  清單.Tag = "0";
  歷史寬度.Move(0, 0);
  歷史寬度.FontName = "新細明體";
  歷史寬度.FontSize = 12;
  歷史寬度.AutoSize = true;
  歷史寬度.Visible = false;
  歷史寬度.Tag = "0";
  清單.onClick = [this] { 歷史清單_Click(); };
}

bool 歷史清單::空白(const QString& 文字) { return 文字.isEmpty() || 文字 == " "; }

void 歷史清單::開啟(int 層) {
  if (層 < 1 || 層 > 3 || !欄位[層 - 1]) return;
  歷史清單框.Top = 上緣[層 - 1];
  歷史清單框.Left = 欄位[層 - 1]->left();
  清單.Tag = QString::number(層);
  寫入歷史清單();
}

namespace {

// A text's folded form and its place in the list.
struct 折疊項 {
  QString 鍵;
  qsizetype 位;
};

// Comparing ignoring case compares the case-folded characters one by one,
// the shorter text first where one begins the other: the same order as the
// folded texts compared as they are. The list is put in the keys' order.
void 依鍵排列(QStringList& 名單, std::vector<折疊項>& 項目) {
  // Code unit by code unit, as QString::compare does.
  // Compared code unit by code unit, as the folded forms stand.
  auto 視 = [](const QString& t) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(t.constData()), static_cast<size_t>(t.size()));
  };
  std::stable_sort(項目.begin(), 項目.end(), [&](const 折疊項& a, const 折疊項& b) { return 視(a.鍵) < 視(b.鍵); });
  QStringList out;
  out.reserve(名單.size());
  for (const 折疊項& x : 項目) out << std::move(名單[x.位]);
  名單 = std::move(out);
}

}  // namespace

void 不分大小寫排序(QStringList& 名單) {
  std::vector<折疊項> 項目;
  項目.reserve(static_cast<size_t>(名單.size()));
  for (qsizetype i = 0; i < 名單.size(); ++i) 項目.push_back({名單[i].toCaseFolded(), i});
  依鍵排列(名單, 項目);
}

void 歷史清單::寫入歷史清單() {
  const int 層 = 清單.tag().toInt();
  const int n = 筆數 ? 筆數() : 0;
  if (n <= 0 || 層 < 1 || 層 > 3 || !品名) {
    隱藏();
    return;
  }
  隱藏();
  填寫中_ = true;
  清單.Clear();
  const QString 上層 = 上層值 ? 上層值() : QString();
  const QString 類別 = 上層值 ? 上層 : 欄位[0] ? 欄位[0]->text() : QString();
  const QString 名稱 = 上層值 ? 上層 : 欄位[1] ? 欄位[1]->text() : QString();

  auto 值 = [&](int i) -> const QString* {
    const data_store::品名& r = 品名(i);
    switch (層) {
      case 1:
        return r.物品類別.isEmpty() ? nullptr : &r.物品類別;
      case 2:
        return (!r.商品名稱.isEmpty() && r.物品類別 == 類別) ? &r.商品名稱 : nullptr;
      default:
        return (!r.規格名稱.isEmpty() && r.商品名稱 == 名稱 &&
                (!規格比對類別 || r.物品類別 == 類別))
                   ? &r.規格名稱
                   : nullptr;
    }
  };

  // Each text once: one pass over the rows with a set of the texts seen
  // (views of the rows' texts, or of their folded forms kept here).
  QStringList 值們;
  std::unordered_set<QStringView, platform::TextHash> 已有;
  已有.reserve(static_cast<size_t>(n));
  bool 有符合 = false;
  if (排序) {
    std::vector<折疊項> 項目;
    for (int i = 0; i < n; ++i) {
      const QString* v = 值(i);
      if (!v) continue;
      有符合 = true;
      QString 鍵 = v->toCaseFolded();
      if (!已有.insert(QStringView(鍵)).second) continue;
      項目.push_back({std::move(鍵), static_cast<qsizetype>(值們.size())});
      值們.push_back(*v);
    }
    依鍵排列(值們, 項目);
  } else {
    for (int k = 0; k < n; ++k) {
      const int i = 首列順序 ? k : n - 1 - k;
      const QString* v = 值(i);
      if (!v) continue;
      有符合 = true;
      if (已有.insert(QStringView(*v)).second) 值們.push_back(*v);
    }
  }

  int 最寬行 = -1;
  const int 最寬 = platform::widestTextTwips(歷史寬度.font(), 值們, &最寬行);
  if (最寬行 >= 0) 歷史寬度.Caption = 值們[最寬行];
  // The list shows its lines from the values kept here, building those it
  // draws (the same entries as adding them all).
  const int 值數 = static_cast<int>(值們.size());
  清單.setLines(值數, [值 = std::make_shared<const QStringList>(std::move(值們))](int i) { return (*值)[i]; });
  歷史寬度.Tag = QString::number(最寬);
  if ((有符合 || 無值也提示) && 寫提示) 寫提示(提示[層 - 1]);

  if (清單.listCount() > 0) {
    清單.ListIndex = -1;
    清單.TopIndex = 0;
    清單.Width = 最寬 + 360;
    歷史清單框.Width = 清單.width() + 240;
    // The pop-up frame: two rectangles, the inner one 15 twips in, kept on
    // the panel's persistent layer.
    歷史清單框.Cls();
    const int W = 歷史清單框.width(), H = 歷史清單框.height();
    歷史清單框.Box(0, 0, W - 15, H - 15, platform::RGB(0, 48, 166));
    歷史清單框.Box(15, 15, W - 30, H - 30, platform::RGB(128, 128, 255));
    歷史清單框.ZOrder(0);
    歷史清單框.Visible = true;
  }
  填寫中_ = false;
}

void 歷史清單::歷史清單_Click() {
  if (填寫中_) return;
  const int i = 清單.listIndex();
  if (i < 0) return;
  const QString 選 = 清單.List(i);
  if (選取) {
    選取(選);
    return;
  }
  platform::TextBox* 類別 = 欄位[0];
  platform::TextBox* 名稱 = 欄位[1];
  platform::TextBox* 規格 = 欄位[2];
  if (!類別 || !名稱 || !規格) return;
  const int 層 = 清單.tag().toInt();
  // The lower levels are emptied when the pick changed the box (or always).
  auto 填入 = [&](platform::TextBox* 框, std::initializer_list<platform::TextBox*> 下層) {
    const QString 原文 = 依原文清空 ? 框->tag() : QString();
    框->Text = 選;
    if (!依原文清空 || 選 != 原文)
      for (platform::TextBox* b : 下層) b->Text = QString();
  };
  if (層 == 1) 填入(類別, {名稱, 規格});
  else if (層 == 2) 填入(名稱, {規格});
  else if (層 == 3) 規格->Text = 選;
  else return;
  隱藏();

  if (空白(名稱->text())) {
    開啟(2);
    名稱->SetFocus();
  } else if (空白(規格->text())) {
    開啟(3);
  }
}

}  // namespace ui_common
