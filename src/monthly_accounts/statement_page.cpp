// The statement print page: its controls, opening and closing, the strip's
// buttons (print all, designer, close, print this page) and the page
// buttons.
#include <QFontDatabase>

#include "data_store/print_store.h"
#include "data_store/store.h"
#include "monthly_accounts/statement.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "ui_common/picture_drawing.h"

using namespace platform;
using namespace monthly_accounts;
namespace ds = data_store;
using ui_common::外觀;
using ui_common::列印頁鈕圖;

namespace {

const char* const 功能字[] = {"", "全部列印", "列印設定", "取消列印"};

// The page buttons' faces: 上一頁 normal, greyed after the table moved,
// pressed; 第一頁 greyed on page 1; 下一頁 normal and greyed.
Picture 上一頁圖(int 圖) {
  switch (圖) {
    case 1: return 列印頁鈕圖(QStringLiteral("上一頁"), 外觀::灰);
    case 2: return 列印頁鈕圖(QStringLiteral("上一頁"), 外觀::凹);
    case 3: return 列印頁鈕圖(QStringLiteral("第一頁"), 外觀::灰);
    default: return 列印頁鈕圖(QStringLiteral("上一頁"), 外觀::凸);
  }
}

}  // namespace

對帳單頁::對帳單頁(Form& w, PictureBox& 範圍, VScrollBar& 上下, HScrollBar& 左右, Control& 說明框)
    : 窗(w),
      列印範圍(範圍),
      頁(w, 範圍, 上下, 左右, 說明框, ui_common::對帳單標籤參數, 1),
      列印功能窗(&w, "列印功能窗"),
      列印功能(&列印功能窗, "列印功能"),
      列印本頁(&列印功能窗, "列印本頁"),
      上一頁(&列印功能窗, "上一頁"),
      下一頁(&列印功能窗, "下一頁") {
  列印範圍.BackColor = 0xFFAB8E;
  列印範圍.Visible = false;
  // The toolbar opens over the paper only when asked for.
  紙張設定窗.Visible = false;

  // As wide as the statement bar it opens over, so that none of the bar
  // (its close picture at the right end) shows past the strip.
  列印功能窗.Move(4800, 240, 5055, 615);
  列印功能窗.BorderStyle = 0;
  列印功能窗.BackColor = 0xD4FFD4;
  列印功能窗.Visible = false;
  for (int i = 1; i <= 3; ++i) {
    Image& b = 列印功能.add(i);
    b.Move(1290 * (i - 1), 0, 1245, 300);
    b.Stretch = true;
    b.Picture = 列印頁鈕圖(QString::fromUtf8(功能字[i]), 外觀::凸);
  }
  列印本頁.Move(0, 315, 1245, 300);
  上一頁.Move(1320, 315, 1245, 300);
  下一頁.Move(2580, 315, 1245, 300);
  for (Image* b : {&列印本頁, &上一頁, &下一頁}) b->Stretch = true;
  列印本頁.Picture = 列印頁鈕圖(QStringLiteral("列印本頁"), 外觀::凸);
  列印本頁.Tag = QStringLiteral("0");
  上一頁.Picture = 上一頁圖(3);
  上一頁.Enabled = false;
  上一頁.Tag = QStringLiteral("0");
  下一頁.Picture = 列印頁鈕圖(QStringLiteral("下一頁"), 外觀::灰);
  下一頁.Enabled = false;
  下一頁.Tag = QStringLiteral("1");

  頁.列印預覽 = [this] { 列印預覽(); };
  頁.提示 = [this](const QString& s) { 設提示(s); };
  頁.調整前 = [this] {
    // The area fills the window under its top strip, above the hint strip.
    列印範圍.Height = 窗.height() - (頁.說明框.height() + 列印範圍.top()) - 45;
    列印範圍.Width = 窗.width() - 240;
    return true;
  };
  頁.捲軸讓位 = true;
  // Moving the table starts the pages again from the first.
  頁.錨點拖曳 = [this] {
    設上一頁(false, 1);
    下一頁.Enabled = false;
    下一頁.Tag = QStringLiteral("1");
  };
  標籤.客戶名稱 = [this] { return 客戶 ? 客戶() : QStringLiteral("月結客戶"); };

  // The strip's buttons look pressed while held (hidden, the strip's face
  // shows) and act on release.
  列印功能.onMouseDown = [this](int i, int, int, int, int) {
    列印功能(i).Picture = 列印頁鈕圖(QString::fromUtf8(功能字[i]), 外觀::凹);
  };
  列印功能.onMouseUp = [this](int i, int, int, int, int) {
    列印功能(i).Picture = 列印頁鈕圖(QString::fromUtf8(功能字[i]), 外觀::凸);
    列印功能_MouseUp(i);
  };
  列印本頁.onMouseDown = [this](int, int, int, int) {
    列印本頁.Picture = 列印頁鈕圖(QStringLiteral("列印本頁"), 外觀::凹);
  };
  列印本頁.onMouseUp = [this](int, int, int, int) {
    列印本頁.Picture = 列印頁鈕圖(QStringLiteral("列印本頁"), 外觀::凸);
    列印本頁_MouseUp();
  };
  上一頁.onMouseDown = [this](int, int, int, int) { 上一頁.Picture = 上一頁圖(2); };
  上一頁.onMouseUp = [this](int, int, int, int) { 上一頁_MouseUp(); };
  下一頁.onMouseDown = [this](int, int, int, int) {
    下一頁.Picture = 列印頁鈕圖(QStringLiteral("下一頁"), 外觀::凹);
  };
  下一頁.onMouseUp = [this](int, int, int, int) { 下一頁_MouseUp(); };
  工具.關列印窗.onClick = [this](int) { 關列印窗_Click(); };
}

void 對帳單頁::設提示(const QString& s) {
  if (提示) 提示(s);
}

int 對帳單頁::頁碼() const { return std::max(1, static_cast<int>(roundEven(Val(下一頁.tag())))); }

void 對帳單頁::設下一頁(bool 有下頁) {
  下一頁.Enabled = 有下頁;
  下一頁.Picture = 列印頁鈕圖(QStringLiteral("下一頁"), 有下頁 ? 外觀::凸 : 外觀::灰);
}

void 對帳單頁::設上一頁(bool 可用, int 圖) {
  上一頁.Enabled = 可用;
  上一頁.Picture = 上一頁圖(圖);
}

void 對帳單頁::紙張調整() { 頁.紙張調整(); }

// ---- Opening and closing ----------------------------------------------------

void 對帳單頁::開啟(int 清單行數) {
  // The list's heading line alone: nothing to print.
  if (清單行數 < 2) return;
  列印本頁.Tag = QStringLiteral("0");
  設上一頁(false, 3);
  下一頁.Enabled = false;
  下一頁.Tag = QStringLiteral("1");
  列印功能窗.ZOrder(0);
  列印功能窗.Visible = true;
  紙張調整();
  // The arrangement last used, laid out at once.
  const double n = Val(ds::列印記憶[1]);
  if (n >= 1 && n <= 6 && n == static_cast<int>(n)) 頁.讀取選項_Click(static_cast<int>(n));
}

void 對帳單頁::列印功能_MouseUp(int Index) {
  switch (Index) {
    case 1:
      下一頁.Enabled = false;
      確定列印();
      break;
    case 2:
      標籤.載入字型();
      if (fileExists(ds::列印記錄檔)) 列印功能區(5).Enabled = true;
      else 設提示(QStringLiteral("需 [標籤] - [＋增加] 後才能進行 [儲存排列]"));
      if (!紙張設定窗.visible()) {
        const int h = 紙張設定窗.height();
        列印紙張.Top = 列印紙張.top() + h;
        標籤.色彩選項.Move(7680, 540);
        紙張設定窗.Visible = true;
        紙張設定窗.ZOrder(0);
        指標.Top = 指標.top() + h;
      }
      break;
    case 3: 關閉(); break;
    default: break;
  }
}

void 對帳單頁::關閉() {
  列印範圍.Visible = false;
  列印功能窗.Visible = false;
  紙張設定窗.Visible = false;
  標籤.色彩選項.Visible = false;
  頁.捲軸上下.Visible = false;
  頁.捲軸左右.Visible = false;
}

void 對帳單頁::關列印窗_Click() {
  // The toolbar closes; the paper and the pointer move back up under it.
  標籤.色彩選項.Visible = false;
  if (!紙張設定窗.visible()) return;
  紙張設定窗.Visible = false;
  const int h = 紙張設定窗.height();
  列印紙張.Top = 列印紙張.top() - h;
  指標.Top = 指標.top() - h;
}

void 對帳單頁::列印本頁_MouseUp() {
  列印本頁.Tag = QStringLiteral("1");
  確定列印();
}

// ---- Pages --------------------------------------------------------------------

void 對帳單頁::下一頁_MouseUp() {
  if (!下一頁.enabled()) return;
  const int n = 頁碼() + 1;
  下一頁.Tag = QString::number(n);
  // No fixed number of pages: the list of page starts grows.
  if (static_cast<int>(頁起始列.size()) <= n) 頁起始列.resize(static_cast<size_t>(n) + 1, 0);
  頁起始列[static_cast<size_t>(n)] = 下頁起始列;
  設上一頁(true, 0);
  寫入頁面資料();
  列印預覽();
}

void 對帳單頁::上一頁_MouseUp() {
  if (!上一頁.enabled()) return;
  const int n = std::max(1, 頁碼() - 1);
  下一頁.Tag = QString::number(n);
  if (n == 1) 設上一頁(false, 3);
  else {
    設上一頁(true, 0);
    設下一頁(true);
  }
  下頁起始列 = 頁起始列[static_cast<size_t>(n)];
  寫入頁面資料();
  列印預覽();
}
