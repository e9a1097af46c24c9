// The picture mode: the goods input box grows into a panel with one picture
// per goods item that names a picture file, in a grid that scrolls up and
// down; a click on a picture adds that goods item.
#include "data_store/data_store.h"
#include "platform/core/values.h"
#include "ui_common/goods_picture.h"
#include "sales_screen/main_window.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

namespace {

// Cell geometry by settings entry 10: cell size (square), margin, step
// from one cell to the next, scroll unit and what the scroll maximum
// subtracts from the grid height in units.
struct 格規格 {
  int 格, 邊, 步, 捲動, 減;
};
格規格 圖形大小() {
  if (Val(ds::設定值[ds::設定項::圖形大小]) == 1) return {1135, 120, 1255, 1240, 3};
  return {1500, 120, 1620, 1700, 2};
}

}  // namespace

// The goods items that get a cell, in goods-table order, with what the cell
// shows of them.
std::vector<主視窗::圖形格> 主視窗::目前圖形格() const {
  std::vector<圖形格> 表;
  for (int i = 0; i < ds::出售商品筆數; ++i) {
    const ds::出售商品& g = ds::出售商品表[i];
    if (g.圖檔名稱.isEmpty() || g.圖檔名稱 == "0") continue;
    表.push_back({i, g.條碼編號, g.物品類別, g.商品名稱, g.規格名稱, g.圖檔名稱});
  }
  return 表;
}

void 主視窗::圖形模式排列() {
  產品圖形.Visible = false;
  種類清單框.Width = Width - 種類清單框.Left - 600;
  // The panel ends above the tax switch (which stands right-aligned just
  // above the sale area), so the switch stays within reach in this mode.
  種類清單框.Height = 含稅選擇.Top - 種類清單框.Top - 120;
  圖形範圍.Width = 種類清單框.Width - 圖形範圍.Left - 120;
  圖形範圍.Height = 種類清單框.Height - 圖形範圍.Top - 30;
  重繪種類框();
  顯示區.Width = 圖形範圍.Width;
  上下捲軸.Left = 種類清單框.Left + 種類清單框.Width + 60;
  上下捲軸.Height = 種類清單框.Top + 種類清單框.Height - (關閉區域.Top + 關閉區域.Height);
  if (顯示區.Height > 圖形範圍.Height) 上下捲軸.Visible = true;
  // The grid is built once; it is built again only when the goods have
  // changed since, so that every picture sells the goods item it shows.
  if (顯示區.Tag == "1" && 圖形格表 == 目前圖形格()) return;
  建立圖形格();
}

void 主視窗::建立圖形格() {
  const 格規格 規 = 圖形大小();
  圖形捲動單位 = 規.捲動;
  產品圖形.Picture = ui_common::圖庫::圖("空圖形");
  產品圖形.Visible = false;
  // Cells of an earlier build go; the grid starts at its top.
  for (int i : 圖形框.indices())
    if (i != 0) 圖形框.Unload(i);
  圖形格表.clear();
  顯示區.Tag = QStringLiteral("0");
  上下捲軸.Value = 0;
  顯示區.Top = 0;
  顯示區.Height = 圖形範圍.Height;

  const platform::Picture 空圖 = ui_common::圖庫::圖("空圖形");
  for (const 圖形格& 格 : 目前圖形格()) {
    const int k = static_cast<int>(圖形格表.size()) + 1;
    Image& 新 = 圖形框.Load(k);
    新.Move(規.邊, 規.邊, 規.格, 規.格);
    if (k > 1) {
      const Image& 前 = 圖形框(k - 1);
      新.Left = 前.left() + 規.步;
      新.Top = 前.top();
      if (新.left() > 顯示區.width() - 規.格) {
        新.Left = 規.邊;
        新.Top = 前.top() + 規.步;
      }
    }
    顯示區.Height = 新.top() + 規.步;
    const platform::Picture 圖 = ui_common::商品圖片(格.圖檔名稱);
    新.Picture = 圖.isNull() ? 空圖 : 圖;
    新.Tag = QString::number(格.商品);
    新.ToolTipText = 格.商品名稱 + QStringLiteral(" ") + 格.規格名稱;
    新.Visible = true;
    圖形格表.push_back(格);
    顯示區.Tag = QStringLiteral("1");
  }
  if (顯示區.Height > 圖形範圍.Height) {
    上下捲軸.Max = static_cast<int>(roundEven(static_cast<double>(顯示區.Height) / 規.捲動 - 規.減));
    上下捲軸.Visible = true;
  } else {
    上下捲軸.Visible = false;
  }
}

void 主視窗::上下捲軸_Change() { 顯示區.Top = -(上下捲軸.value() * 圖形捲動單位); }

void 主視窗::圖形框_Click(int Index) {
  if (Index < 1 || Index > static_cast<int>(圖形格表.size())) return;
  if (圖形框(Index).tag().isEmpty()) return;
  // The goods item the picture shows: its slot of the build, or where it
  // is in the goods table now (the grid is rebuilt whenever the picture mode
  // is chosen after the goods changed; this also covers a click before that).
  const 圖形格& 格 = 圖形格表[Index - 1];
  auto 是它 = [&格](int i) {
    if (i < 0 || i >= ds::出售商品筆數) return false;
    const ds::出售商品& g = ds::出售商品表[i];
    return g.條碼編號 == 格.條碼編號 && g.物品類別 == 格.物品類別 && g.商品名稱 == 格.商品名稱 &&
           g.規格名稱 == 格.規格名稱 && g.圖檔名稱 == 格.圖檔名稱;
  };
  int 商品 = static_cast<int>(Val(圖形框(Index).tag()));
  if (!是它(商品)) {
    商品 = -1;
    for (int i = 0; i < ds::出售商品筆數 && 商品 < 0; ++i)
      if (是它(i)) 商品 = i;
  }
  if (商品 < 0) return;  // that goods item is gone
  點選序號 = 商品;
  增加商品列(點選序號, false);
}

// ---- Design and wiring ----------------------------------------------------------------

// The scrolled surface and the template cell.
void 主視窗::設計圖形格() {
  顯示區.Move(0, 0, 10395, 2295);
  顯示區.BorderStyle = 0;
  顯示區.BackColor = 0x00FFE3D4;
  顯示區.Tag = QStringLiteral("0");
  Image& 樣板 = 圖形框.add(0);
  樣板.Move(120, 120, 1135, 1135);
  樣板.Stretch = true;
  樣板.Picture = ui_common::圖庫::圖("空圖形");
  樣板.MousePointer = vbHandPointer;
  樣板.Visible = false;
}

void 主視窗::連接圖形格() {
  上下捲軸.onChange = [this] { 上下捲軸_Change(); };
  圖形框.onClick = [this](int i) { 圖形框_Click(i); };
}
