// The window's start, its layout for its size, the tab buttons and their
// looks, the hint strip, the clipboard exports and the exit.
#include "monthly_accounts/monthly_window.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "ui_common/aligned_list.h"
#include "ui_common/main_window_link.h"
#include "ui_common/picture_store.h"

namespace monthly_accounts {

using namespace platform;
namespace ds = data_store;

void 月結視窗::Form_Load() {
  Caption = QStringLiteral("Norvik Tavelo");
  // The panels' places first: the layout sizes them from their tops.
  新增客戶窗.Move(240, 960);
  取或資料窗.Move(240, 6360);
  列印範圍.Move(120, 960);
  // The vertical bar of the print page runs beside the print area, below
  // the window's buttons at the top right.
  對帳單.頁.上下捲軸頂 = 列印範圍.top();
  捲軸上下.Top = 60;
  捲軸左右.Left = 60;
  // Sized by the screen (15000 x 10500 from 1024 pixels), laid out, and
  // maximised a moment later on a 600-pixel screen or as entry 13 says.
  框架.載入大小();
  ui_common::置中(*this);
  客戶功能.Picture = 客戶圖暗.picture();
  結帳設定.Picture = 結帳圖暗.picture();
  色階圖.Picture = ui_common::圖庫::圖(QStringLiteral("分析色階圖"));
  // The analysis years run from 2007 through this year.
  const int 今年 = today().year;
  for (int y = 2007; y <= 今年; ++y) 年月結表.AddItem(QString::number(y) + u'年');
  // With customers to read, their reading builds this year's analysis (the
  // year chosen here does not build it once more before them).
  if (fileExists(ds::月結客戶檔)) {
    讀取客戶資料.Enabled = true;
  } else {
    新增客戶窗.Visible = true;
    新增客戶窗.ZOrder(0);
  }
  年月結表.Text = QString::number(今年) + u'年';
  ui_common::繪製彈出框線(顯示設定窗);
}

void 月結視窗::排列功能位置() {
  const int W = Width, H = Height;
  說明框.Top = H - 說明框.height() - 45;
  說明框.Width = W - 90;
  解說底圖.Width = 說明框.width() - 1440;
  取或資料窗.Width = W - 480;
  取或資料窗.Height = H - 取或資料窗.top() - 500;
  取貨清單.Width = 取或資料窗.width() - 240;
  取貨清單.Height = 取或資料窗.height() - 720;
  新增客戶窗.Height = H - (說明框.height() + 列印範圍.top()) - 45;
  新增客戶窗.Width = W - 480;
  現有客戶清單.Width = 新增客戶窗.width();
  現有客戶清單.Height = 新增客戶窗.height() - 現有客戶清單.top() - 120;
  // The panel's picture buttons keep to its right edge.
  關閉新增.Left = 新增客戶窗.width() - 360;
  轉至Excel(0).Left = 新增客戶窗.width() - 780;
  列印鈕(0).Left = 新增客戶窗.width() - 1200;
  轉至Excel(1).Left = 取或資料窗.width() - 495;
  列印鈕(1).Left = 取或資料窗.width() - 855;
  列印範圍.Height = H - (說明框.height() + 列印範圍.top()) - 45;
  列印範圍.Width = W - 240;
  捲軸上下.Top = 60;
  捲軸左右.Left = 60;
  if (列印範圍.visible()) 捲軸狀態();
  關閉區域.Left = W - 關閉區域.width() - 60;
  關閉區域.ZOrder(0);
  放分析附註();
  if (總項數.visible()) {
    總項數.Left = 說明框.width() - 總項數.width() - 120;
    總項數2.Left = 總項數.left() + 10;
  }
  ui_common::繪製視窗邊框(*this);
}

void 月結視窗::離開視窗_MouseUp() {
  // Nothing to save: every change was written when it was made.
  Unload(*this);
  ui_common::回到主視窗(false, true);
}

void 月結視窗::客戶功能_Click() {
  for (Control* c : std::initializer_list<Control*>{&未結帳窗, &列印範圍, &列印功能窗, &紙張設定窗, &捲軸上下,
                                                    &捲軸左右, &色彩選項, &結帳窗A, &結帳窗B, &對帳附註, &取或資料窗})
    c->Visible = false;
  新增客戶窗.Visible = true;
  新增客戶窗.ZOrder(0);
}

void 月結視窗::關閉新增_Click() {
  新增客戶窗.Visible = false;
  未結帳窗.Visible = true;
}

// The two tabs: the button's image shows the dark look or nothing (the
// bright image under it shows through).
void 月結視窗::分頁鈕經過(bool 客戶鈕) {
  if (客戶鈕) {
    客戶功能.Picture = platform::Picture();
    if (!結帳窗A.visible()) 結帳設定.Picture = 結帳圖暗.picture();
  } else {
    結帳設定.Picture = platform::Picture();
    if (!新增客戶窗.visible()) 客戶功能.Picture = 客戶圖暗.picture();
  }
}

void 月結視窗::視窗背景經過() {
  if (!新增客戶窗.visible()) 客戶功能.Picture = 客戶圖暗.picture();
  if (!結帳窗A.visible()) 結帳設定.Picture = 結帳圖暗.picture();
  提示(現有客戶清單.listCount() > 0 ? QString() : QStringLiteral("請先點擊 增加客戶 新增月結用戶"));
}

QString 月結視窗::客戶清單匯出文字() const {
  const QStringList 頭{QStringLiteral("客戶名稱"), QStringLiteral("電話號碼一"), QStringLiteral("電話號碼二"),
                       QStringLiteral("傳真號碼"), QStringLiteral("地址"), QStringLiteral("備註")};
  std::vector<QStringList> 列;
  列.reserve(月結客戶表.size());
  for (int i = 月結客戶筆數 - 1; i >= 0; --i) {
    const ds::月結客戶記錄& r = 月結客戶表[static_cast<size_t>(i)];
    列.push_back({r.客戶名稱, r.電話一, r.電話二, r.傳真, r.地址, r.備註});
  }
  return ui_common::轉至Excel文字(頭, 列);
}

QString 月結視窗::交易匯出文字() const {
  const QStringList 頭{QStringLiteral("條碼"),   QStringLiteral("分類"),     QStringLiteral("品名"),
                       QStringLiteral("規格"),   QStringLiteral("交易價"),   QStringLiteral("數量"),
                       QStringLiteral("交易日期"), QStringLiteral("結帳狀況"), QStringLiteral("累積金額")};
  // The ninth cell is the running total of the amounts in file order, as
  // the list shows it (the newest line carries the month's total).
  std::vector<QString> 累積(static_cast<size_t>(交易筆數));
  double 和 = 0;
  for (int r = 0; r < 交易筆數; ++r) {
    和 += Val(交易表[static_cast<size_t>(r)].出售金額);
    累積[static_cast<size_t>(r)] = numberText(和);
  }
  std::vector<QStringList> 列;
  for (int r = 交易筆數 - 1; r >= 0; --r) {
    const 交易列& t = 交易表[static_cast<size_t>(r)];
    列.push_back({t.條碼編號, t.物品類別, t.商品名稱, t.規格名稱, t.出售金額, t.數量, t.交易日期, t.結帳狀況,
                  累積[static_cast<size_t>(r)]});
  }
  return ui_common::轉至Excel文字(頭, 列);
}

void 月結視窗::轉至Excel_MouseUp(int Index) {
  if (Index == 1 && 取貨清單.listCount() < 2) return;
  轉換區.Text = Index == 0 ? 客戶清單匯出文字() : 交易匯出文字();
  ui_common::轉至Excel(轉換區.text());
}

void 月結視窗::列印客戶清單() {
  if (Form* p = openWindow(QStringLiteral("P_列印"))) {
    p->Tag = QStringLiteral("2");
    p->Show();
    p->ZOrder(0);
  }
}

void 月結視窗::連接() {
  onLoad = [this] { Form_Load(); };
  // The window system gives a maximised window its size later: the frame
  // follows whatever size the window gets.
  onResize = [this] {
    if (isLoaded()) 排列功能位置();
  };
  框架.橫排 = true;
  框架.離開 = [this] { 離開視窗_MouseUp(); };
  框架.排列功能位置 = [this] { 排列功能位置(); };
  // Dragged by its free surface with the left button, not while maximised.
  拖曳.可拖曳 = [this](int Button) { return Button == vbLeftButton && windowState() == 0; };
  拖曳.移動 = [this](int, int, int, int) { 視窗背景經過(); };
  最大化設定.onTimer = [this] { 框架.最大化設定_Timer(); };
  操縱說明1.onChange = [this] { 操縱說明2.Caption = 操縱說明1.caption(); };
  總項數.onChange = [this] { 總項數2.Caption = 總項數.caption(); };

  客戶功能.onMouseMove = [this](int, int, int, int) { 分頁鈕經過(true); };
  結帳設定.onMouseMove = [this](int, int, int, int) { 分頁鈕經過(false); };
  客戶功能.onMouseDown = [this](int, int, int, int) { 結帳設定.Picture = 結帳圖暗.picture(); };
  結帳設定.onMouseDown = [this](int, int, int, int) {
    客戶功能.Picture = 客戶圖暗.picture();
    if (!結帳窗A.visible()) 結帳設定.Picture = 結帳圖暗.picture();
  };
  客戶功能.onMouseUp = [this](int, int, int, int) { 客戶功能.Picture = platform::Picture(); };
  結帳設定.onMouseUp = [this](int, int, int, int) { 結帳設定.Picture = platform::Picture(); };
  客戶功能.onClick = [this] { 客戶功能_Click(); };
  結帳設定.onClick = [this] { 結帳設定_Click(); };
  關閉新增.onClick = [this] { 關閉新增_Click(); };
  年月結表.onClick = [this] { 年月結表_Click(); };

  Excel組.經過 = [this](int i) {
    const bool 不足 = i == 0 ? 現有客戶清單.listCount() < 2 : 取貨清單.listCount() < 2;
    提示(不足 ? QStringLiteral("資料不足 無法轉移至 EXCEL 中 ") : QStringLiteral("將清單資料 轉移到 EXCEL 中"));
  };
  Excel組.放開 = [this](int i) { 轉至Excel_MouseUp(i); };
  新增客戶窗.onMouseMove = [this](int, int, int, int) {
    Excel組.復原(0);
    列印鈕(0).Picture = ui_common::圖庫::圖(QStringLiteral("列印_凸"));
  };
  新增客戶窗.onClick = [this] { 提示(QString()); };
  取或資料窗.onMouseMove = [this](int, int, int, int) {
    提示(QString());
    列印鈕(1).Picture = ui_common::圖庫::圖(QStringLiteral("列印_凸"));
    Excel組.復原(1);
  };

  連接客戶();
  連接結帳();
  連接交易();
  連接列印選項();
  連接列印頁();
}

}  // namespace monthly_accounts
