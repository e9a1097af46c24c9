// The member window's start and layout, the member list with its reload
// and build timers, the quick search, the list's click and double-click,
// the mode switch of the entry panel, print, export and exit.
#include <charconv>

#include "data_store/files.h"
#include "members/member_window.h"
#include "members/pictures.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/shared_text.h"
#include "platform/core/values.h"
#include "ui_common/main_window_link.h"
#include "ui_common/picture_store.h"

namespace members {

using namespace platform;
namespace ds = data_store;

namespace {
platform::Picture 圖(const char* 名, int i = -1) { return ui_common::圖庫::圖(QString::fromUtf8(名), i); }

const QStringList k表頭{u"建檔日期"_qs, u"會員卡號"_qs, u"姓名"_qs, u"消費金額"_qs, u"積分點"_qs, u"已兌點"_qs,
                       u"剩餘點"_qs, u"電話號碼"_qs, u"生日"_qs, u"地址"_qs, u"備註"_qs};
}  // namespace

namespace {
// The value of a text of 1 to 15 plain digits (what the points texts and
// most redeemed counts are); false for any other text.
bool 純數字(QStringView t, long long& v) {
  if (t.isEmpty() || t.size() > 15) return false;
  v = 0;
  for (const QChar c : t) {
    const char16_t u = c.unicode();
    if (u < u'0' || u > u'9') return false;
    v = v * 10 + (u - u'0');
  }
  return true;
}
}  // namespace

std::array<ui_common::自動排列::來源格, 11> 會員清單格(const ds::會員記錄& r, const QString& 積分點, QString& 剩餘) {
  // Written into the same text row after row (the list copies this cell
  // at once): no text made per member. A redeemed "0" is listed as
  // nothing (the member's record keeps its "0").
  using 格 = ui_common::自動排列::來源格;
  const 格 已兌 = QStringView(r.已兌點數) == u"0" ? 格(QStringView()) : 格(r.已兌點數);
  long long 得 = 0, 兌 = 0;
  const bool 整數 = (積分點.isEmpty() || 純數字(積分點, 得)) && (r.已兌點數.isEmpty() || 純數字(r.已兌點數, 兌));
  // Nothing redeemed: what remains is the earned points, written as they
  // are.
  if (整數 && 兌 == 0 && 得 > 0)
    return {r.登記日期, r.會員卡號, r.會員姓名, r.消費金額, 積分點, 已兌, 積分點, r.電話, r.生日, r.地址, r.備註};
  char 字[40];
  // Whole numbers below 10^15 either side: their difference is written
  // with all its digits, as the number text of any value writes it.
  const int n = 整數 ? static_cast<int>(std::to_chars(字, 字 + sizeof 字, 得 - 兌).ptr - 字)
                     : numberChars(Val(積分點) - Val(r.已兌點數), 字);
  剩餘.resize(n);
  for (int i = 0; i < n; ++i) 剩餘[i] = QChar(static_cast<char16_t>(字[i]));
  return {r.登記日期, r.會員卡號, r.會員姓名, r.消費金額, 積分點, 已兌, QStringView(剩餘), r.電話, r.生日, r.地址, r.備註};
}

會員視窗::~會員視窗() {
  ds::放開會員表(會員表);
  放開積分點();
}

void 會員視窗::放開積分點() {
  TextReleases 放開;
  for (QString& t : 積分點) 放開.release(t);
  積分點.clear();
}

double 會員視窗::兌點金額值() const { return Val(已存優惠.兌點金額); }

double 會員視窗::剩餘點數(int k) const {
  if (k < 0 || k >= 會員筆數()) return 0;
  return Val(積分點[static_cast<size_t>(k)]) - Val(會員表[static_cast<size_t>(k)].已兌點數);
}

void 會員視窗::Form_Load() {
  刪除或退貨.Picture = 圖("刪退圖");
  列印.Picture = 圖("列印圖");
  關閉新增.Picture = 圖("關閉暗");
  關閉日窗(0).Picture = 圖("關閉暗");
  新增會員.Picture = 會員圖(QStringLiteral("新增圖1"));
  修改會員.Picture = 會員圖(QStringLiteral("修改灰"));
  刪除.Picture = 會員圖(QStringLiteral("刪除灰"));
  積分.Picture = 會員圖(QStringLiteral("積分圖"), 0);
  確定刪除.Picture = 圖("刪退貨圖", 0);
  確定退貨.Picture = 圖("刪退貨圖", 1);
  數字框.Picture = 圖("數字圖");
  // 15000 x 10500 from a 1024-pixel screen, laid out, centred.
  框架.載入大小();
  ui_common::置中(*this);
  for (int i = 0; i < 2; ++i) 功能選項(i).Value = false;
  if (fileExists(ds::積分優惠檔)) 讀取積分(ds::讀取積分優惠檔());
  if (fileExists(ds::會員客戶檔)) {
    讀取會員資料.Enabled = true;  // tells the offers file with the members
  } else {
    功能選項(0).Value = true;
    報告待報未讀檔();
  }
}

void 會員視窗::排列功能位置() {
  const int W = Width, H = Height;
  if (Val(tag()) >= 1024) {
    說明.隨視窗排列(W, H);
    離開.Left = W - 離開.width() - 120;
    列印.Left = W - 列印.width() - 120;
    列印.Top = 說明框.top() - 列印.height() - 60;
    轉至Excel.Left = W - 轉至Excel.width() - 120;
    現有客戶清單.Height = H - 現有客戶清單.top() - 360;
    // Up to 60 twips left of the print button, as in the design.
    現有客戶清單.Width = 列印.left() - 60 - 現有客戶清單.left();
    消費清單.Width = W - 消費清單.left() - 240;
  }
  ui_common::繪製視窗邊框(*this);
}

void 會員視窗::報告待報未讀檔() {
  ds::報告無法讀取(待報未讀檔);
  待報未讀檔.clear();
}

void 會員視窗::讀取會員資料_Timer() {
  BusyPointer 忙碌;  // tens of thousands of members read and listed
  讀取會員資料.Enabled = false;
  ds::會員檔 檔 = ds::讀取會員客戶檔(ds::會員容量);
  if (檔.讀取.unreadable()) {
    // The file is there but did not read: the members, the list and the
    // choice stay as they were, and so does the read they came from (what
    // a save works its change out from); at the opening nothing was read,
    // and a save puts only what is typed on the file as it reads then.
    if (!會員所讀.讀取.read()) 會員所讀.讀取 = 檔.讀取;
    待報未讀檔.push_back(檔.讀取);
    報告待報未讀檔();
    return;
  }
  採用會員檔(std::move(檔));
}

void 會員視窗::採用會員檔(ds::會員檔 檔) {
  const QString 損壞說明 = 檔.損壞 ? ds::會員檔損壞說明(檔) : QString();
  ds::放開會員表(會員表);
  會員餘下 = std::move(檔.餘下);
  const bool 已滿 = 檔.已滿;
  會員所讀 = ds::會員所讀(std::move(檔));
  if (已滿) {
    提示(ds::會員已滿訊息);
    MsgBox(ds::會員已滿訊息, vbCritical, QStringLiteral("錯誤提示"));
  }
  if (會員所讀.損壞) {
    // Offered a rewrite from what was read, the damaged file kept beside it;
    // until then nothing writes the file.
    const QString 備份 = ds::備份檔名(ds::會員客戶檔);
    if (MsgBox(損壞說明 + QStringLiteral("\r\n要用讀到的 %1 位會員重寫會員檔嗎? 原檔將保留為 ")
                                          .arg(會員表.size()) + 備份,
               vbYesNo + vbExclamation, QStringLiteral("錯誤提示")) == vbYes) {
      ds::檔案交易 交易;
      交易.保留副本(備份, ds::會員客戶檔);
      交易.改寫(ds::會員表改寫(會員表, 會員餘下, 會員所讀.讀取.stamp));
      if (交易.提交()) {
        // The file is now the table written.
        會員所讀.損壞 = false;
        platform::fileStamp(ds::會員客戶檔, &會員所讀.讀取.stamp);
      }
    }
  }
  顯示會員();
  報告待報未讀檔();
}

void 會員視窗::顯示會員() {
  消費清單.Visible = false;
  消費歷史資料.Visible = false;
  // A reload voids the choice: nothing is chosen until the list is clicked,
  // and the redemption panel, which belongs to the chosen member, closes.
  選定會員 = -1;
  刪除或退貨.Visible = false;
  if (兌換商品窗.visible()) {
    兌換商品窗.Visible = false;
    快速查詢窗.Visible = true;
  }
  購買史表.clear();
  購買史選定 = -1;
  現有客戶清單.Clear();
  灰化(修改會員, "修改", false);
  灰化(刪除, "刪除", false);
  會員已滿 = 會員筆數() >= ds::會員容量;
  const double m = 兌點金額值();
  // The points' texts written into one buffer, each text a share of it.
  放開積分點();
  積分點.assign(會員表.size(), QString());
  if (m > 0) {
    const qsizetype n = 會員筆數();
    PackedTexts 點文;
    點文.reserve(n, n * 8);
    std::vector<qsizetype> 有點;
    for (size_t k = 0; k < 會員表.size(); ++k) {
      const long long p = ds::會員點數(Val(會員表[k].消費金額), m);
      if (p <= 0) continue;
      char 字[24];
      const auto 尾 = std::to_chars(字, 字 + sizeof 字, p).ptr;
      點文.add(字, 尾 - 字);
      有點.push_back(static_cast<qsizetype>(k));
    }
    點文.finish();
    TextShares 份(點文.count());
    for (qsizetype i = 0; i < 點文.count(); ++i) 積分點[static_cast<size_t>(有點[static_cast<size_t>(i)])] = 點文.text(i, 份);
  }
  總項數.Caption = QStringLiteral("現有會員 ") + QString::number(會員筆數()) + QStringLiteral(" 個");
  總項數.Left = 說明框.width() - 總項數.width() - 120;
  總項數2.Left = 總項數.left() + 10;
  總項數.Visible = true;
  總項數2.Visible = true;
  自動排列.Enabled = true;
}

void 會員視窗::自動排列_Timer() {
  自動排列.Enabled = false;
  const bool 有點數 = 兌點金額值() > 0;
  QStringList 表頭 = k表頭;
  if (!有點數) 表頭[4] = 表頭[5] = QString();
  ui_common::自動排列 表(表頭);
  // The members' texts are kept by the list as they are (shares of the
  // file's decoded text); only the remaining points are written out.
  表.預留(會員筆數(), static_cast<qsizetype>(會員筆數()) * 4);
  QString 剩餘;
  // The members as read: a save stores only what the user changed.
  for (size_t k = 0; k < 會員表.size(); ++k) 表.加入(會員清單格(std::as_const(會員表)[k], 積分點[k], 剩餘));
  表.填入(現有客戶清單);
  會員排列 = std::move(表);
  // A line wider than the list scrolls across.
  const int 字寬 = 現有客戶清單.width() / 15;
  if (現有客戶清單.listCount() > 0 && cp950::byteLength(現有客戶清單.List(0)) * 8 > 字寬)
    現有客戶清單.setHorizontalExtent(1300);
}

void 會員視窗::查詢資料_Change(int Index) {
  const QString t = 查詢資料(Index).text();
  if (t.isEmpty()) {
    現有客戶清單.ListIndex = -1;
    return;
  }
  const qsizetype n = t.size();
  auto 欄 = [Index](const ds::會員記錄& r) -> const QString& {
    return Index == 0 ? r.會員卡號 : Index == 1 ? r.會員姓名 : r.電話;
  };
  // The first slot that begins with the text wins; the headings come last.
  for (int b = 0; b < 會員筆數(); ++b) {
    if (QStringView(欄(會員表[static_cast<size_t>(b)])).left(n) == t) {
      現有客戶清單.ListIndex = 會員筆數() - b;
      return;
    }
  }
  const QStringList 表頭 = 會員排列 ? 會員排列->表頭() : k表頭;
  const QString 頭 = Index == 0 ? 表頭[1] : Index == 1 ? 表頭[2] : 表頭[7];
  if (現有客戶清單.listCount() > 0 && QStringView(頭).left(n) == t) 現有客戶清單.ListIndex = 0;
}

void 會員視窗::現有客戶清單_Click() {
  for (Control* c : std::initializer_list<Control*>{&數字框, &兌換商品窗, &兌換窗A, &兌換窗B, &柱子(0), &柱子(1),
                                                    &刪除或退貨})
    c->Visible = false;
  日期.隱藏全部();
  if (!清除選取中) {
    新增會員.Picture = 會員圖(QStringLiteral("新增圖1"));
    功能選項(0).Value = false;
    功能選項(1).Value = false;
  }
  const int 行 = 現有客戶清單.listIndex();
  if (行 > 0) {
    新增客戶窗.Visible = false;
    選定會員 = 現有客戶清單.listCount() - 1 - 行;
    填入會員(選定會員);
    灰化(修改會員, "修改", true);
    灰化(刪除, "刪除", true);
    讀取購買史();
  } else {
    // Nothing chosen: the buttons that act on a member wait for a choice.
    選定會員 = -1;
    消費歷史資料.Visible = false;
    消費清單.Visible = false;
    灰化(修改會員, "修改", false);
    灰化(刪除, "刪除", false);
  }
}

void 會員視窗::現有客戶清單_DblClick() {
  if (兌點金額值() > 0 && 選了會員列() && 選定會員 >= 0) 可兌換商品();
}

void 會員視窗::現有客戶清單_MouseDown() {
  const Control& l = 現有客戶清單;
  選擇範圍.Move(l.left() - 15, l.top() - 15, l.width() + 30, l.height() + 30);
  選擇範圍.Visible = true;
  const bool 有 = 現有客戶清單.listCount() >= 2;
  列印.Enabled = 有;
  if (Form* p = findWindow(QStringLiteral("P_列印"))) p->Tag = 有 ? QStringLiteral("6") : QStringLiteral("0");
  列印.Tag = 有 ? QStringLiteral("6") : QStringLiteral("0");
}

void 會員視窗::現有客戶清單_MouseMove() {
  if (兌點金額值() > 0 && 選了會員列())
    提示(QStringLiteral("滑鼠點擊會員二下，可進行積點兌換商品"));
  else if (現有客戶清單.listCount() > 0)
    提示(QStringLiteral("點擊清單中會員，可進行 ( 修改 或 刪除 )"));
}

void 會員視窗::功能選項_Click(int) {
  for (Control* c : std::initializer_list<Control*>{&快速查詢窗, &數字框, &兌換商品窗, &兌換窗A, &兌換窗B, &柱子(0),
                                                    &柱子(1), &消費清單, &消費歷史資料, &新增客戶窗, &客戶儲存,
                                                    &客戶修改, &消費金額, &已兌點數})
    c->Visible = false;
  if (新增模式()) {
    新增會員.Picture = 會員圖(QStringLiteral("新增圖2"));
    修改會員.Picture = 會員圖(QStringLiteral("修改灰"));
    會員卡號.Text = QString();
    登記日期.Text = dateText(today());
    for (TextBox* t : {&消費金額, &已兌點數, &會員姓名, &電話, &生日, &地址, &備註}) t->Text = QString();
    // Clearing the selection runs the list's click, which voids the choice;
    // the new mode stays.
    清除選取中 = true;
    現有客戶清單.ListIndex = -1;
    清除選取中 = false;
    灰化(刪除, "刪除", false);
    提示(QStringLiteral("請輸入 會員客戶 基本資料"));
    新增客戶窗.Visible = true;
    客戶儲存.Visible = true;
    會員姓名_Change();
  } else if (修改模式()) {
    新增會員.Picture = 會員圖(QStringLiteral("新增圖1"));
    修改會員.Picture = 會員圖(QStringLiteral("修改圖2"));
    填入會員(選定會員);
    新增客戶窗.Visible = true;
    客戶修改.Visible = true;
    提示(QStringLiteral("請輸入要修改的 客戶資料"));
    消費金額.Visible = true;
    已兌點數.Visible = true;
  }
  if (新增客戶窗.visible()) {
    新增客戶窗.ZOrder(0);
    會員姓名.SetFocus();
  }
}

void 會員視窗::列印_Click() {
  if (Form* p = openWindow(QStringLiteral("P_列印"))) {
    p->Tag = 列印.tag().isEmpty() ? QStringLiteral("0") : 列印.tag();
    p->Show();
    p->ZOrder(0);
  }
}

void 會員視窗::轉至Excel_MouseUp() {
  if (會員筆數() == 0) {
    MsgBox(QStringLiteral("清單中查無顯示資料無法將記憶載入 Excel 中"), vbExclamation, QStringLiteral("載入完成 提示"));
    return;
  }
  ui_common::轉至Excel(匯出文字());
}

QString 會員視窗::匯出文字() const {
  if (!會員排列) return QString();
  // The eleven headings, then every member newest first, each shown cell
  // padded as the list pads it (a column switched off: its cells as they
  // are). Built when asked for: a list of thousands is shown far more
  // often than exported.
  const ui_common::自動排列& 表 = *會員排列;
  const QStringList& 表頭 = 表.表頭();
  const std::vector<int>& 寬 = 表.欄寬();
  std::vector<QStringList> 列;
  列.reserve(static_cast<size_t>(表.筆數()));
  for (int k = 表.筆數() - 1; k >= 0; --k) {
    QStringList 格 = 表.列(k);
    for (int c = 0; c < 格.size(); ++c) {
      if (表頭[c].isEmpty()) continue;
      格[c].append(QString(std::max(寬[static_cast<size_t>(c)] + 2 - cp950::byteLength(格[c]), 0), u' '));
    }
    列.push_back(std::move(格));
  }
  return ui_common::轉至Excel文字(k表頭, 列);
}

void 會員視窗::離開_Click() {
  // Nothing to save: every change was written when it was made.
  Unload(*this);
  ui_common::回到主視窗(false, true);
}

void 會員視窗::Form_MouseMove() {
  提示(QString());
  離開鈕.復原();
}

}  // namespace members
