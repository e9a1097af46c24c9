// Saving and loading the delivery-note arrangements 7 to 12: the labels and
// the page's settings go into 列印記錄.zip through the designer core, and
// the number last saved or loaded is remembered in 列印記憶(0) (settings
// entry 17), which the till's delivery note follows.
#include "data_store/print_store.h"
#include "data_store/store.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/designer.h"
#include "platform/core/values.h"

using namespace platform;
using namespace goods_catalogue;
namespace ds = data_store;
namespace 列印項 = data_store::列印項;

ui_common::排列頁面 出貨單設計頁::目前頁面() const {
  ui_common::排列頁面 p;
  const char* 紙名[] = {"A4", "A5", "B5", "點針"};
  const int k = 紙張索引();
  if (k >= 0) p.紙張大小 = QString::fromUtf8(紙名[k]);
  if (k == 3) p.列印方向 = QString::number(列印紙張.height());
  else if (列印方向(0).value()) p.列印方向 = QStringLiteral("0");
  else if (列印方向(1).value()) p.列印方向 = QStringLiteral("1");
  p.表格上 = QString::number(列印位置.top());
  p.表格左 = QString::number(列印位置.left());
  p.標題距離 = numberText(Val(標題距離.text()));
  p.上下距離 = numberText(Val(上下距離.text()));
  p.左右距離 = numberText(Val(左右距離.text()));
  p.表格選項 = QString(表格狀態.value() == 1 ? u'1' : u'0') + (備註狀態.value() == 1 ? u'1' : u'0') +
               (總計狀態.value() == 1 ? u'1' : u'0');
  p.文字大小 = numberText(Val(文字大小.text()));
  return p;
}

void 出貨單設計頁::儲存選項_Click(int Index) {
  if (!儲存選項(Index).value()) return;
  if (!標籤.儲存排列(Index, 目前頁面())) return;
  工具.選項顏色(Index);
  MsgBox(QStringLiteral("完成 列印標籤記錄"), vbInformation, QStringLiteral("完成提示"));
  儲存選窗.Visible = false;
}

void 出貨單設計頁::讀取選項_Click(int Index) {
  const std::optional<std::array<QString, 17>> 首 = 標籤.讀取排列(Index);
  if (!首) return;
  const std::array<QString, 17>& f = *首;
  // The page's settings are applied together and laid out once: paper,
  // then orientation, then the table's place and options.
  載入中_ = true;
  列印紙張.Tag = QStringLiteral("0");
  const double 方向 = Val(f[列印項::列印方向]);
  if (方向 > 1) 列印紙張.Tag = numberText(方向);
  const QString 紙 = f[列印項::紙張大小];
  if (紙 == QStringLiteral("A4")) 紙張大小(0).Value = true;
  else if (紙 == QStringLiteral("A5")) 紙張大小(1).Value = true;
  else if (紙 == QStringLiteral("B5")) 紙張大小(2).Value = true;
  else if (紙 == QStringLiteral("點針")) 紙張大小(3).Value = true;
  if (紙 == QStringLiteral("點針") || 方向 == 0) 列印方向(0).Value = true;
  else if (方向 == 1) 列印方向(1).Value = true;
  列印位置.Move(static_cast<int>(roundEven(Val(f[列印項::表格左]))),
                static_cast<int>(roundEven(Val(f[列印項::表格上]))));
  標題距離.Text = numberText(Val(f[列印項::標題距離]));
  上下距離.Text = numberText(Val(f[列印項::上下距離]));
  左右距離.Text = numberText(Val(f[列印項::左右距離]));
  const QString 選項 = f[列印項::表格選項];
  CheckBox* 狀態[] = {&表格狀態, &備註狀態, &總計狀態};
  for (int k = 0; k < 3; ++k) {
    狀態[k]->Value = Val(選項.mid(k, 1)) == 1 ? 1 : 0;
    工具.狀態_Click(k);  // the word beside it, also when the value stayed
  }
  文字大小.Text = QString::number(static_cast<int>(roundEven(Val(f[列印項::文字大小]))));
  載入中_ = false;
  紙張調整();

  列印功能區(11).Visible = false;
  列印功能區(4).Enabled = true;
  工具.選項顏色(Index);
  ds::列印記憶[0] = QString::number(Index);
  for (QString& m : ds::列印記憶)
    if (m.isEmpty()) m = QStringLiteral("0");
  ds::儲存列印記憶();
  讀取選窗.Visible = false;
}
