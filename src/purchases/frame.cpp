// The window's start, its layout for its present size, the font-size
// choice, the close pictures of the window and its panels, and the exit.
#include <exception>
#include <utility>

#include "data_store/files.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "platform/core/values.h"
#include "purchases/purchases_window.h"
#include "ui_common/frames.h"
#include "ui_common/main_window_link.h"
#include "ui_common/picture_store.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

namespace {
const QString k進貨資料夾 = QStringLiteral("\\進貨資料");
const QStringList k標題 = {"刪除", "進貨廠商", "條碼", "種類", "名稱", "規格", "進貨價", "進貨量",
                           "金額", "結算方式", "進貨日期", "生產日期", "保質日期", "過期提醒", "備註"};
}  // namespace

void 進貨商窗::記下讀取(const platform::ReadStatus& 讀取) {
  if (!讀取.unreadable()) return;
  for (const platform::ReadStatus& f : 待告知未讀)
    if (f.file == 讀取.file) return;
  待告知未讀.push_back(讀取);
  if (讀取告知層 == 0) {
    // No action gathers them: told at once.
    讀取告知 告知(*this);
  }
}

void 進貨商窗::記下讀取(const std::array<ds::進貨摘要, 13>& 各月) {
  for (int m = 1; m <= 12; ++m) 記下讀取(各月[static_cast<size_t>(m)].讀取);
}

進貨商窗::讀取告知::~讀取告知() {
  if (--w_.讀取告知層 > 0) return;
  std::vector<platform::ReadStatus> 檔案 = std::exchange(w_.待告知未讀, {});
  // A fault on the way is told as every handler's is; this adds no box to it.
  if (std::uncaught_exceptions() == 0) ds::報告無法讀取(檔案);
}

void 進貨商窗::Form_Load() {
  const 讀取告知 告知(*this);
  // The purchase files' folder; without it no purchase could be stored.
  if (!folderExists(k進貨資料夾)) {
    const Result r = makeFolder(k進貨資料夾);
    if (!r.ok) ds::報告寫入失敗(k進貨資料夾, r.error);
  }
  Caption = QStringLiteral("Norvik Tavelo");
  // Sized by the screen (15000 x 10500 from 1024 pixels), laid out, and
  // maximised a moment later on a 600-pixel screen or as entry 13 says.
  框架.載入大小();
  ui_common::置中(*this);
  const Date 今 = today();
  年選項(0).Text = QString::number(今.year) + QStringLiteral("年");
  月選項(0).Text = QString::number(今.month) + QStringLiteral("月");
  日選項(0).Text = QString::number(今.day) + QStringLiteral("日");
  for (PictureBox* p : {&日期選項(0), &保質期限框, &提醒窗, &結算窗}) ui_common::繪製彈出框線(*p);
  for (Image* s : {&寬調整A, &高調整A, &寬調整B, &高調整B}) s->Visible = true;
  新進貨窗.Move(240, 840);
  // The save's grey cover lies in front while the grid holds no row.
  進貨儲存_遮.ZOrder(0);
  修改排列窗.Move(240, 840);
  表格列數 = 1;
  // Purchase dates are picked from 2007 up to next year.
  日期.填入年份(0, 2007, 今.year + 1, false);
  for (int y = 2008; y <= 今.year + 1; ++y) {
    查詢年份.AddItem(QString::number(y) + QStringLiteral("年"));
    清單年份.AddItem(QString::number(y) + QStringLiteral("年"));
  }
  {
    // The year shown without its pick's own reading: the load reads the
    // year right after, and reading a full year twice doubles the wait.
    auto 年份點選 = std::exchange(查詢年份.onClick, nullptr);
    查詢年份.Text = QString::number(今.year) + QStringLiteral("年");
    查詢年份.onClick = std::move(年份點選);
  }
  清單年份.Text = QStringLiteral("查詢年");
  讀取年資料();
  讀取合作廠商();
  查詢月份_Click(今.month);
  套用分隔位置();
}

void 進貨商窗::排列功能位置() {
  const int W = Width, H = Height;
  關閉區域.Left = W - 關閉區域.width() - 60;
  關閉區域.Top = 60;
  關閉區域.ZOrder(0);
  // At the design width the size choice reaches under the close area's
  // blank foot: it stays whole in front of it.
  文字大小.ZOrder(0);
  AutoRedraw = true;
  Cls();
  ui_common::視窗邊框(*this, W, H);
  新進貨窗.Width = W - 480;
  新進貨窗.Height = H - 1080;
  // The close picture and the clear button keep to the panel's top right.
  關閉視窗(4).Left = 新進貨窗.width() - 480;
  清除表格.Left = 新進貨窗.width() - 840;
  進貨儲存.Left = 新進貨窗.width() - 2400;
  Image4.Left = 進貨儲存.left();
  進貨儲存_遮.Left = 進貨儲存.left();
  限制範圍.Width = 新進貨窗.width() - 600;
  限制範圍.Height = 新進貨窗.height() - 960;
  if (出售表格.width() < 限制範圍.width()) 捲軸左右.Visible = false;
  if (出售表格.height() < 限制範圍.height()) 捲軸上下.Visible = false;
  if (捲軸上下.visible())
    捲軸上下.Move(限制範圍.left() + 限制範圍.width() - 捲軸上下.width(), 限制範圍.top(), 捲軸上下.width(),
                  限制範圍.height());
  if (捲軸左右.visible()) {
    捲軸左右.Move(限制範圍.left(), 限制範圍.top() + 限制範圍.height() - 捲軸左右.height(), 限制範圍.width(),
                  捲軸左右.height());
    限制範圍.Height = 限制範圍.height() - 捲軸左右.height();
  }
}

void 進貨商窗::文字大小_Click() {
  if (新進貨窗.visible()) {
    今天出售記錄();
  } else if (月表列數 > 0) {
    本月出售記錄();
  }
  進貨清單.FontName = QStringLiteral("細明體");
  進貨清單.FontSize = Val(文字大小.text());
  排列清單();
}

void 進貨商窗::關閉區域_MouseMove() { 關閉組.復原(0); }

void 進貨商窗::關閉視窗_Click(int Index) {
  修改框.Visible = false;
  數字框.Visible = false;
  switch (Index) {
    case 0: 離開(); break;
    case 1: 保質期限框.Visible = false; break;
    case 2:
      修改排列窗.Visible = false;
      年進貨表上.Visible = true;
      break;
    case 3: 廠商框.Visible = false; break;
    case 4:
      新進貨窗.Visible = false;
      年進貨表上.Visible = true;
      break;
    case 5: 日期選項(0).Visible = false; break;
    case 6: 修改窗.Visible = false; break;
    default: break;
  }
}

void 進貨商窗::離開() {
  // Nothing to save: every purchase was written when it was saved; grid
  // rows not saved are dropped with the window.
  ui_common::回到主視窗(true, true);
  Unload(*this);
}

void 進貨商窗::寫入標題() {
  for (int k = 0; k < k標題.size(); ++k) 表格內容[0][static_cast<size_t>(k)] = k標題[k];
}

void 進貨商窗::新增進貨鈕_MouseUp() {
  年進貨表上.Visible = false;
  修改排列窗.Visible = false;
  進貨廠商2.Text = QString();
  供貨清單.Clear();
  新進貨窗.ZOrder(0);
  新進貨窗.Visible = true;
  寫入標題();
}

void 進貨商窗::連接() {
  onLoad = [this] { Form_Load(); };
  onResize = [this] {
    if (isLoaded()) 排列功能位置();
  };
  // The exit: by its close picture and by the window system's close (Alt+F4,
  // the task bar); the lock unloads the window without it.
  框架.離開 = [this] { 離開(); };
  框架.排列功能位置 = [this] { 排列功能位置(); };
  框架.區域經過 = [this] { 關閉區域_MouseMove(); };
  // Made normal again: as large as the panels reach, centred.
  框架.還原大小 = [this] {
    const int w = 寬調整B.left() + 寬調整B.width();
    const int h = 高調整A.top() > 高調整B.top() ? 高調整A.top() + 高調整A.height() : 高調整B.top() + 高調整B.height();
    Move(static_cast<int>((Screen.Width - w) / 2), static_cast<int>((Screen.Height - h) / 2), w, h);
  };
  // Dragged by its free surface with the left button, not while maximised.
  拖曳.可拖曳 = [this](int Button) { return Button == vbLeftButton && windowState() == 0; };
  文字大小.onClick = [this] { 文字大小_Click(); };
  關閉組.放開 = [this](int i) { 關閉視窗_Click(i); };
  新增進貨鈕.onMouseUp = [this](int, int, int, int) { 新增進貨鈕_MouseUp(); };
  查詢庫存.onClick = [this] { 查詢庫存_Click(); };
  // A panel's surface puts its close picture's rest look back.
  保質期限框.onMouseMove = [this](int, int, int, int) { 關閉組.復原(1); };
  日期選項(0).onMouseMove = [this](int, int, int, int) { 關閉組.復原(5); };
  連接進貨窗();
  連接廠商();
  連接月表();
  連接清單();
  連接修改窗();
  連接分隔();
}

}  // namespace purchases
