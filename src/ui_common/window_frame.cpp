/*
 * Gives windows their common frame: screen measures, painted borders, dragging, a hint strip,
 * panel shadows, frame buttons and splitter positions kept as text. 視窗框架 wires the buttons, the
 * timer and the system close; 載入大小 then sizes the window and may start the timer, whose single
 * tick maximizes it. 切換最大化 changes the state and stores it as one digit of a settings string,
 * which 存為最大化 reads on a later load. The handlers capture their object by address, so it must stay
 * in place while its controls can raise events.
 */
#include "ui_common/window_frame.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "data_store/settings.h"
#include "data_store/store.h"
#include "platform/core/values.h"
#include "platform/windows/system.h"

namespace ui_common {

using namespace platform;

// ---- Screen and centring ----------------------------------------------------------

namespace {
// Divides whole twips by a divisor of at least 1, dropping the remainder: 15360 twips at 15 per
// pixel are 1024 pixels.
int 像素(int twips, int 每像素) {
  const int t = static_cast<int>(std::lround(static_cast<double>(twips)));
  const int p = std::max(1, 每像素);
  return t / p;
}
}  // namespace

int 螢幕寬像素() { return 像素(Screen.Width, Screen.TwipsPerPixelX); }
int 螢幕高像素() { return 像素(Screen.Height, Screen.TwipsPerPixelY); }

void 置中(Control& c) {
  c.Left = (Screen.Width - c.width()) / 2;
  c.Top = (Screen.Height - c.height()) / 2;
}

// Only the size changes, so a window that is also to be centred needs 置中 after this.
void 限於螢幕(Control& c) {
  c.Width = std::min(c.width(), Screen.Width());
  c.Height = std::min(c.height(), Screen.Height());
}

// ---- Frame drawings -------------------------------------------------------------------

namespace {
// Draws into the persistent layer whatever the surface's AutoRedraw is, and
// leaves that setting as it was.
template <class Draw>
void persistent(Canvas& c, Draw draw) {
  const bool was = c.AutoRedraw;
  c.AutoRedraw = true;
  draw();
  c.AutoRedraw = was;
}
}  // namespace

// Four nested outlines, each 15 twips further in. For W = 3000 the right edges lie at 2985, 2970,
// 2955 and 2940.
void 視窗邊框(Canvas& c, int W, int H) {
  persistent(c, [&] {
    c.Box(0, 0, W - 15, H - 15, RGB(0, 19, 140));
    c.Box(15, 15, W - 30, H - 30, RGB(0, 29, 160));
    c.Box(30, 30, W - 45, H - 45, RGB(0, 61, 220));
    c.Box(45, 45, W - 60, H - 60, RGB(128, 128, 128));
  });
}

void 彈出框線(Canvas& c, int W, int H) {
  persistent(c, [&] {
    c.Box(0, 0, W - 15, H - 15, RGB(0, 48, 166));
    c.Box(15, 15, W - 30, H - 30, RGB(128, 128, 255));
  });
}

void 繪製視窗邊框(Form& f) {
  // Set before Cls so that the persistent layer is what gets wiped; an outline of an earlier size
  // would otherwise remain.
  f.AutoRedraw = true;
  f.Cls();
  視窗邊框(f, f.width(), f.height());
}

void 面板(PictureBox& p, int l, int t, int w, int h, Color back, bool visible) {
  p.Move(l, t, w, h);
  p.BorderStyle = 0;
  p.BackColor = back;
  p.Visible = visible;
}

void 繪製彈出框線(PictureBox& 框) {
  框.AutoRedraw = true;
  框.Cls();
  彈出框線(框, 框.width(), 框.height());
  // Switched off last, so that later drawing does not enter the layer that holds the outline.
  框.AutoRedraw = false;
}

// ---- Dragging by the surface ------------------------------------------------------------

表面拖曳::表面拖曳(Control& 表面, Control& 目標, 按下點* 共用點)
    : 點(共用點 ? *共用點 : 自有點_), 目標_(目標) {
  表面.onMouseDown = [this](int b, int s, int x, int y) {
    點.X = static_cast<float>(x);
    點.Y = static_cast<float>(y);
    if (按下) 按下(b, s, x, y);
  };
  表面.onMouseMove = [this](int b, int s, int x, int y) {
    if (可拖曳 ? 可拖曳(b) : b == vbLeftButton) {
      // The press point is not updated while dragging: a surface that moves with its target brings
      // the pointer back over it. Pressed at 100 and now at 130, the target moves 30.
      目標_.Left = 目標_.left() + static_cast<int>(x - 點.X);
      目標_.Top = 目標_.top() + static_cast<int>(y - 點.Y);
    }
    if (移動) 移動(b, s, x, y);
  };
}

// ---- Hint strip ---------------------------------------------------------------------------

說明條::說明條(PictureBox& 框, Image* 底圖, Label& 一, Label& 二)
    : 說明框(框), 解說底圖(底圖), 說明1(一), 說明2(二) {
  // The second label copies each caption change, so callers need to set only 說明1.
  說明1.onChange = [this] { 說明2.Caption = 說明1.caption(); };
}

void 說明條::標準設計(int top, const QString& 文字) {
  說明框.Move(40, top, 11955, 345);
  說明框.BorderStyle = 0;
  說明框.BackColor = RGB(192, 192, 255);
  if (解說底圖) {
    解說底圖->Move(1440, 0, 10515, 345);
    解說底圖->Stretch = true;
  }
  for (Label* l : {&說明2, &說明1}) {
    l->Font = FontSetting{QStringLiteral("新細明體"), 11.25, true};
    l->BackStyle = 0;
    l->AutoSize = true;
  }
  說明1.Move(1560, 75);
  // Offset by 15 twips right and down in grey, this copy forms the shadow of the red text.
  說明2.Move(1575, 90);
  說明1.ForeColor = 0x000000C0;
  說明2.ForeColor = 0x00C0C0C0;
  說明1.Caption = 文字;
  說明2.Caption = 文字;
}

void 說明條::隨視窗排列(int W, int H) {
  說明框.Top = H - 390;
  說明框.Width = W - 90;
  // Depends on the strip's new width, so it comes after it; the picture then ends at the strip's
  // right edge.
  if (解說底圖) 解說底圖->Width = 說明框.width() - 解說底圖->left();
}

// ---- Drop shadow of a panel -----------------------------------------------------------------

void 擺放面板陰影(ControlArray<Image>& 陰影, const Control& 面板, bool 隨頂邊) {
  // Pieces 0 and 1 lie above and below the panel, 2 and 3 at its left and right, 4 and 5 under its
  // lower corners and 6 at the upper right. With 隨頂邊 only 2, 3 and 6 are placed.
  const int L = 面板.left(), T = 面板.top(), W = 面板.width(), H = 面板.height();
  if (!隨頂邊) {
    陰影(0).Move(L - 15, T - 陰影(0).height());
    陰影(0).Width = W + 15;
    陰影(1).Move(L, T + H);
    陰影(1).Width = W;
  }
  陰影(2).Move(L - 陰影(2).width(), T - 15);
  陰影(2).Height = H + 15;
  陰影(3).Move(L + W, T);
  陰影(3).Height = H;
  if (!隨頂邊) {
    陰影(4).Move(L - 45, T + H);
    陰影(5).Move(L + W - 60, T + H);
  }
  陰影(6).Move(L + W, T - 陰影(6).height());
}

void 顯示面板(ControlArray<Image>& 陰影, Control& 面板) {
  // The shadow is placed from the panel's current bounds before anything is shown, so the panel
  // must already have its final position and size.
  擺放面板陰影(陰影, 面板);
  for (int i = 0; i <= 6; ++i) 陰影(i).Visible = true;
  面板.ZOrder(0);
  面板.Visible = true;
}

// ---- Frame buttons and the window state -----------------------------------------------------

視窗框架::視窗框架(控制項 c, int 狀態字位)
    : 視窗(c.視窗),
      關閉區域(c.關閉區域),
      放大鈕(c.放大視窗, 按鈕外觀::圖庫(QStringLiteral("放大"))),
      縮小鈕(c.縮小視窗, 按鈕外觀::圖庫(QStringLiteral("縮小"))),
      最大化設定_(c.最大化設定),
      狀態字位_(狀態字位) {
  if (c.離開視窗) {
    離開鈕.emplace(*c.離開視窗, 按鈕外觀::圖庫(QStringLiteral("關閉")));
    // 離開 is looked up on release, so it may be assigned after construction.
    離開鈕->放開 = [this] {
      if (離開) 離開();
    };
  }
  放大鈕.放開 = [this] { 切換最大化(); };
  縮小鈕.放開 = [this] { 視窗.WindowState = 1; };
  // Movement over the surrounding area means the pointer has left the buttons, so their looks are
  // reset here.
  關閉區域.onMouseMove = [this](int, int, int, int) {
    if (離開鈕) 離開鈕->復原();
    放大鈕.復原();
    縮小鈕.復原();
    if (區域經過) 區域經過();
  };
  if (最大化設定_) {
    最大化設定_->Interval = 100;
    最大化設定_->Enabled = false;
    最大化設定_->onTimer = [this] { 最大化設定_Timer(); };
  }
  // A window with an exit leaves by it whichever way it is closed.
  視窗.onSystemClose = [this] {
    if (離開) 離開();
    else Unload(視窗);
  };
}

bool 視窗框架::存為最大化() const {
  if (狀態字位_ < 1) return false;
  // Positions count from 1 and 2 stands for maximized: position 3 of 00200000000 is true. A string
  // too short for the position gives false.
  return Val(data_store::設定值[data_store::設定項::視窗狀態].mid(狀態字位_ - 1, 1)) == 2;
}

void 視窗框架::載入大小() {
  視窗.Tag = QString::number(螢幕寬像素());
  if (Val(視窗.tag()) >= 1024) {
    視窗.Height = 10500;
    視窗.Width = 15000;
  }
  if (排列功能位置) 排列功能位置();
  if (最大化設定_) {
    // A screen 600 pixels high maximizes the window whatever was stored. The change waits for the
    // timer tick instead of happening during loading.
    if (螢幕高像素() == 600) 最大化設定_->Enabled = true;
    if (存為最大化()) 最大化設定_->Enabled = true;
  }
}

void 視窗框架::最大化設定_Timer() {
  // The maximize button is hidden on this screen, and the minimize button takes its place along
  // the row or column.
  if (螢幕高像素() == 600) {
    if (橫排) 縮小鈕.鈕.Left = 放大鈕.鈕.left();
    else 縮小鈕.鈕.Top = 放大鈕.鈕.top();
    放大鈕.鈕.Visible = false;
  }
  視窗.WindowState = 2;
  if (排列功能位置) 排列功能位置();
  if (最大化設定_) 最大化設定_->Enabled = false;
}

void 視窗框架::切換最大化() {
  // Any state other than maximized, minimized included, goes to maximized.
  const int 新狀態 = 視窗.windowState() == 2 ? 0 : 2;
  視窗.WindowState = 新狀態;
  if (新狀態 == 0 && 還原大小) 還原大小();
  if (狀態字位_ >= 1) {
    // A failed write has told the user; the entry goes back to what the
    // file holds.
    data_store::變更設定項(data_store::設定項::視窗狀態,
                           新視窗狀態(data_store::設定值[data_store::設定項::視窗狀態], 狀態字位_, 新狀態));
  }
  // Runs last, when the window has its final size for either state.
  if (排列功能位置) 排列功能位置();
}

// Rebuilds all 11 digits, replacing one and turning missing or non-digit characters into 0: 002
// with position 1 and state 2 becomes 20200000000. The state must be a single digit, or later
// positions would shift.
QString 視窗框架::新視窗狀態(const QString& 舊, int 位, int 狀態) {
  QString 新;
  for (int k = 1; k <= 11; ++k) {
    if (k == 位) {
      新 += QString::number(狀態);
      continue;
    }
    const QChar c = k <= 舊.size() ? 舊[k - 1] : QChar(u'0');
    新 += (c >= u'0' && c <= u'9') ? c : QChar(u'0');
  }
  return 新;
}

// ---- Splitters --------------------------------------------------------------------------------

std::optional<std::vector<double>> 讀取分隔位置(const QString& 項, int 份數) {
  if (項.isEmpty()) return std::nullopt;
  const QStringList 份 = 項.split(u' ');
  // The count must match exactly. Two spaces in a row produce an empty part, so such a text is
  // refused for two positions.
  if (份.size() != 份數) return std::nullopt;
  std::vector<double> v;
  v.reserve(份.size());
  for (const QString& s : 份) v.push_back(Val(s));
  return v;
}

QString 分隔位置文字(const std::vector<int>& 位置) {
  QStringList 份;
  for (int p : 位置) 份 << QString::number(p);
  return 份.join(u' ');
}

bool 分隔可套用(double 位置, int 下限, int 條寬, int 容器長, bool 可到邊) {
  // With a bar 60 wide in a container of 3000, position 2940 passes only when 可到邊 is set. The
  // lower limit itself is refused.
  return 位置 > 下限 && (可到邊 ? 位置 + 條寬 <= 容器長 : 位置 + 條寬 < 容器長);
}

int 分隔位移(int 指標, float 起點, bool 到最小, bool 到最大) {
  const int d = static_cast<int>(指標 - 起點);
  // At the minimum only outward movement counts: from 50, pointer 80 gives 30 and pointer 30 gives
  // 0. With both flags set, or neither, the movement is not restricted.
  if (到最小 && !到最大) return 指標 > 起點 ? d : 0;
  if (到最大 && !到最小) return 指標 < 起點 ? d : 0;
  return d;
}

}  // namespace ui_common
