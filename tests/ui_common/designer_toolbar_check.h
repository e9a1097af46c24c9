#pragma once
// What a person sees of a print designer's toolbar, as a list of faults
// (empty when everything is whole): captions and texts cut or covered
// (cutCaptions); a table option's caption or 顯示 / 隱藏 word under the
// row's check box or past the row's frame; and a button face with no
// control of its own lying on it (orientation, paper, copies, save, load,
// ＋增加 and －刪除) partly hidden, by the label panel above all; the
// toolbar's close picture seen beside the panel's own. The font box's list
// is not looked at (see below).
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <set>

#include "support/captions.h"
#include "support/harness.h"
#include "ui_common/designer_toolbar.h"

namespace shoptest {

inline QStringList 工具列看不全(ui_common::設計工具列& 工具) {
  QStringList 錯 = cutCaptions(工具.紙張設定窗);
  const platform::CheckBox* 框[] = {&工具.表格狀態, &工具.備註狀態, &工具.總計狀態};
  for (int k = 0; k < 3; ++k) {
    platform::Image& 列 = 工具.列印功能區(6 + k);
    // Right of the check box, left of the row's frame line.
    const int 左 = 框[k]->left() + 框[k]->width(), 右 = 列.left() + 列.width() - 15;
    for (platform::Label* l : {&工具.設定標題(k), &工具.設定顯字(k)}) {
      const int 寬 = std::max(l->width(), platform::textWidthTwips(l->font(), l->caption()));
      if (l->left() < 左 || l->left() + 寬 > 右)
        錯 << l->name() + u' ' + l->caption() + QStringLiteral(" (not inside its row)");
    }
  }
  // A face is hidden where a control other than the hot areas lies over it
  // (hot areas 10 and 11 overlap by design). A disabled area takes no
  // pointer: it is left out.
  std::set<const QWidget*> 熱區;
  for (int k = 1; k <= 15; ++k) 熱區.insert(工具.列印功能區(k).widget());
  for (int k : {1, 2, 3, 4, 5, 10, 11}) {
    platform::Image& 鈕 = 工具.列印功能區(k);
    if (!鈕.visible() || !鈕.enabled()) continue;
    QWidget* w = 鈕.widget();
    QWidget* 窗 = w->window();
    for (const QPoint p : {QPoint(0, 0), QPoint(w->width() - 1, 0), QPoint(0, w->height() - 1),
                           QPoint(w->width() - 1, w->height() - 1)}) {
      const QWidget* 上 = 窗->childAt(w->mapTo(窗, p));
      if (!熱區.count(上)) {
        錯 << 鈕.name() + QStringLiteral(" (under ") + (上 ? 上->objectName() : QStringLiteral("nothing")) + u')';
        break;
      }
    }
  }
  // The label panel shows its own close picture over the toolbar's: one of
  // them is seen.
  const platform::PictureBox& 面板 = 工具.標籤.文字選窗;
  const platform::Image& 關 = 工具.關列印窗(1);
  if (面板.visible() && !QRect(面板.left(), 面板.top(), 面板.width(), 面板.height())
                            .contains(QRect(關.left(), 關.top(), 關.width(), 關.height())))
    錯 << 關.name() + QStringLiteral(" (beside the label panel)");
  // The font box lists this machine's fonts, some of whose names are longer
  // than the box's design width: not looked at here.
  錯.removeIf([&](const QString& e) { return e.startsWith(工具.標籤.字型.name() + u' '); });
  return 錯;
}

}  // namespace shoptest
