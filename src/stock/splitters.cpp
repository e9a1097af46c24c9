// The splitter bars of the list panel and their stored positions.
#include "data_store/settings.h"
#include "stock/stock_window.h"
#include "ui_common/window_frame.h"

namespace stock {

using namespace platform;
namespace ds = data_store;

namespace {
// Handed to 分隔可套用 beside the matching stored position, in the order the positions are stored: the
// tops of 高調整A and 高調整B, then the lefts of 寬調整A and 寬調整B.
constexpr int k上A = 3720, k上B = 8160, k左A = 3600, k左B = 11760;
}  // namespace

// Puts the bars back where 分隔放開 stored them; when the setting yields no positions the panel stays
// as it is. Each position is tested on its own, so a refused one does not hold back the others.
// The A bars go first because the tests of the B bars read the panel edges they have just moved.
void 庫存管理::調整清單窗() {
  const auto v = ui_common::讀取分隔位置(ds::設定值[ds::設定項::庫存分隔位置], 4);
  if (!v) return;
  const int H = 選項框.height(), W = 選項框.width();
  const double 上A = (*v)[0], 上B = (*v)[1], 左A = (*v)[2], 左B = (*v)[3];
  // Each stored position applies only where its bar stays inside the panel
  // and the panels it sizes keep a positive size.
  // The lower bar stays: the stock list gives up what the quick lists gain,
  // and keeps a height of its own.
  if (ui_common::分隔可套用(上A, k上A, 高調整A.height() + 600, 高調整B.top())) {
    高調整A.Top = static_cast<int>(上A);
    // A bar at 3720 gives quick panels 2520 high, and the lists inside them 2160 (2520 less 360).
    種類清單窗.Height = 高調整A.top() - 1200;
    名稱清單窗.Height = 種類清單窗.height();
    寬調整A.Height = 種類清單窗.height();
    庫存清單窗.Top = 高調整A.top() + 高調整A.height();
    庫存清單窗.Height = 高調整B.top() - 庫存清單窗.top();
    查詢清單.Height = 庫存清單窗.height() - 查詢清單.top();
    快選種類.Height = 種類清單窗.height() - 360;
    快選名稱.Height = 名稱清單窗.height() - 360;
  }
  // 庫存清單窗.top() is already the value set above, so this keeps the stock list higher than 600 even
  // when both tops change.
  if (ui_common::分隔可套用(上B, k上B, 高調整B.height(), H) && 上B > 庫存清單窗.top() + 600) {
    高調整B.Top = static_cast<int>(上B);
    庫存清單窗.Height = 高調整B.top() - 庫存清單窗.top();
    寬調整B.Height = 高調整B.top() - 寬調整B.top();
    查詢清單.Height = 庫存清單窗.height() - 查詢清單.top();
  }
  // The right bar stays: the name list gives up what the category list
  // gains, and keeps a width of its own.
  if (ui_common::分隔可套用(左A, k左A, 寬調整A.width() + 600, 寬調整B.left())) {
    寬調整A.Left = static_cast<int>(左A);
    種類清單窗.Width = 寬調整A.left();
    快選種類.Width = 種類清單窗.width();
    名稱清單窗.Left = 寬調整A.left() + 寬調整A.width();
    名稱清單窗.Width = 寬調整B.left() - 名稱清單窗.left();
    快選名稱.Width = 名稱清單窗.width();
  }
  if (ui_common::分隔可套用(左B, k左B, 寬調整B.width(), W) && 左B > 名稱清單窗.left() + 600) {
    寬調整B.Left = static_cast<int>(左B);
    名稱清單窗.Width = 寬調整B.left() - 名稱清單窗.left();
    庫存清單窗.Width = 寬調整B.left();
    高調整A.Width = 庫存清單窗.width();
    查詢清單.Width = 庫存清單窗.width();
    高調整B.Width = 庫存清單窗.width();
    快選名稱.Width = 名稱清單窗.width();
  }
}

// Moves one bar by the pointer's distance from 分隔起點. Dragging an A bar keeps the size of the panel
// after it and pushes the next bar along, whereas dragging a B bar resizes the panel before it.
void 庫存管理::分隔拖曳(PictureBox& 條, int 指標) {
  const int W = 選項框.width(), H = 選項框.height();
  if (&條 == &寬調整A) {
    // Both limits are read before the bar moves, since 分隔位移 takes them as the state the drag
    // starts from.
    const bool 小 = 種類清單窗.width() <= 3600, 大 = 名稱清單窗.left() + 名稱清單窗.width() + 60 >= W;
    寬調整A.Left = 寬調整A.left() + ui_common::分隔位移(指標, 分隔起點, 小, 大);
    // In a panel 11820 wide, with a name list of 5000 and a bar of 60, the bar stops at 6760. The
    // minimum of 3600 is applied afterwards and so wins where both cannot hold.
    if (寬調整A.width() + 寬調整A.left() + 名稱清單窗.width() > W)
      寬調整A.Left = W - (名稱清單窗.width() + 寬調整A.width());
    if (寬調整A.left() < 3600) 寬調整A.Left = 3600;
    種類清單窗.Width = 寬調整A.left();
    快選種類.Width = 種類清單窗.width();
    名稱清單窗.Left = 寬調整A.left() + 寬調整A.width();
    寬調整B.Left = 名稱清單窗.left() + 名稱清單窗.width();
    庫存清單窗.Width = 寬調整B.left();
    高調整A.Width = 庫存清單窗.width();
    高調整B.Width = 庫存清單窗.width();
    查詢清單.Width = 庫存清單窗.width();
  } else if (&條 == &高調整A) {
    const bool 小 = 種類清單窗.height() <= 1215, 大 = 名稱清單窗.top() + 名稱清單窗.height() + 60 >= H;
    高調整A.Top = 高調整A.top() + ui_common::分隔位移(指標, 分隔起點, 小, 大);
    if (高調整A.height() + 高調整A.top() + 庫存清單窗.height() > H)
      高調整A.Top = H - (庫存清單窗.height() + 高調整A.height());
    // A top of 2400 leaves the quick panels 1200 high.
    if (高調整A.top() < 2400) 高調整A.Top = 2400;
    種類清單窗.Height = 高調整A.top() - 1200;
    名稱清單窗.Height = 種類清單窗.height();
    寬調整A.Height = 種類清單窗.height();
    庫存清單窗.Top = 高調整A.top() + 高調整A.height();
    高調整B.Top = 庫存清單窗.top() + 庫存清單窗.height();
    寬調整B.Height = 高調整B.top() - 寬調整B.top();
  } else if (&條 == &寬調整B) {
    const bool 小 = 名稱清單窗.width() <= 4815, 大 = 名稱清單窗.left() + 名稱清單窗.width() >= W;
    寬調整B.Left = 寬調整B.left() + ui_common::分隔位移(指標, 分隔起點, 小, 大);
    if (寬調整B.left() - 名稱清單窗.left() < 4815) 寬調整B.Left = 名稱清單窗.left() + 4815;
    // The right edge is checked last, so the bar stays inside the panel even if the name list then
    // falls below 4815.
    if (寬調整B.left() + 寬調整B.width() > W) 寬調整B.Left = W - 寬調整B.width();
    名稱清單窗.Width = 寬調整B.left() - 名稱清單窗.left();
    庫存清單窗.Width = 寬調整B.left();
    高調整A.Width = 庫存清單窗.width();
    高調整B.Width = 庫存清單窗.width();
    查詢清單.Width = 庫存清單窗.width();
    快選名稱.Width = 名稱清單窗.width();
  } else if (&條 == &高調整B) {
    const bool 小 = 庫存清單窗.height() <= 1215, 大 = 庫存清單窗.top() + 庫存清單窗.height() + 60 >= H;
    高調整B.Top = 高調整B.top() + ui_common::分隔位移(指標, 分隔起點, 小, 大);
    if (高調整B.top() - 庫存清單窗.top() < 1215) 高調整B.Top = 庫存清單窗.top() + 1215;
    if (高調整B.top() + 高調整B.height() > H) 高調整B.Top = H - 高調整B.height();
    庫存清單窗.Height = 高調整B.top() - 庫存清單窗.top();
    寬調整B.Height = 高調整B.top() - 寬調整B.top();
  }
}

// The drag resizes only the frames; the lists inside take their new heights here, once, when the
// bar is let go.
void 庫存管理::分隔放開(PictureBox& 條) {
  if (&條 == &高調整A) {
    快選種類.Height = 種類清單窗.height() - 360;
    快選名稱.Height = 名稱清單窗.height() - 360;
  }
  if (&條 == &高調整B) 查詢清單.Height = 庫存清單窗.height() - 查詢清單.top();
  // All four positions are written whichever bar was dragged, because an A bar moves its B bar
  // too. The order must match the one 調整清單窗 reads.
  ds::變更設定項(ds::設定項::庫存分隔位置,
                 ui_common::分隔位置文字({高調整A.top(), 高調整B.top(), 寬調整A.left(), 寬調整B.left()}));
}

void 庫存管理::連接分隔() {
  for (PictureBox* p : {&寬調整A, &寬調整B, &高調整A, &高調整B}) {
    // 直 marks the bars that move left and right; it picks x or y in the handlers below.
    const bool 直 = p == &寬調整A || p == &寬調整B;
    p->BorderStyle = 0;
    p->BackColor = 選項框.BackColor;
    p->MousePointer = 直 ? 9 : 7;  // left-right or up-down arrows
    p->onMouseDown = [this, 直](int, int, int x, int y) { 分隔起點 = static_cast<float>(直 ? x : y); };
    p->onMouseMove = [this, p, 直](int button, int, int x, int y) {
      if (button != vbLeftButton) return;
      分隔拖曳(*p, 直 ? x : y);
    };
    p->onMouseUp = [this, p](int, int, int, int) { 分隔放開(*p); };
  }
}

}  // namespace stock
