// The member entry panel: a new member appended, a chosen member changed
// (the whole file rewritten from the table) or deleted, each put on the
// member file as it reads now; the reset of the panel and the guard that
// keeps a member's key (registration date and name) as it was stored.
#include "data_store/files.h"
#include "data_store/refusal.h"
#include "data_store/text.h"
#include "members/member_window.h"
#include "members/pictures.h"
#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "ui_common/picture_store.h"

namespace members {

using namespace platform;
namespace ds = data_store;

void 會員視窗::灰化(Image& 鈕, const char* 圖名, bool 可用) {
  鈕.Enabled = 可用;
  鈕.Picture = 會員圖(QString::fromUtf8(圖名) + (可用 ? QStringLiteral("圖1") : QStringLiteral("灰")));
}

void 會員視窗::填入會員(int k) {
  if (k < 0 || k >= 會員筆數()) return;
  const ds::會員記錄& r = 會員表[static_cast<size_t>(k)];
  修改原貌 = r;
  會員卡號.Text = r.會員卡號;
  登記日期.Text = r.登記日期;
  消費金額.Text = r.消費金額;
  // A redeemed "0" is filled in as nothing, as it is listed.
  已兌點數.Text = QStringView(r.已兌點數) == u"0" ? QString() : r.已兌點數;
  會員姓名.Text = r.會員姓名;
  電話.Text = r.電話;
  生日.Text = r.生日;
  地址.Text = r.地址;
  備註.Text = r.備註;
}

QStringList 會員視窗::表單欄(const ds::會員記錄& r) {
  // A redeemed "0" is listed (and so filled in) as nothing.
  const QString 兌 = QStringView(r.已兌點數) == u"0" ? QString() : r.已兌點數;
  return {r.會員卡號, r.登記日期, r.消費金額, 兌, r.會員姓名, r.電話, r.生日, r.地址, r.備註};
}

QStringList 會員視窗::會員表單() const {
  return {會員卡號.text(), 登記日期.text(), 消費金額.text(), 已兌點數.text(), 會員姓名.text(),
          電話.text(),     生日.text(),     地址.text(),     備註.text()};
}

void 會員視窗::會員存檔後(ds::存檔結果 r) {
  if (r != ds::存檔結果::衝突) return;
  const bool 修改中 = 新增客戶窗.visible() && 修改模式();
  const QStringList 所打 = 修改中 ? 會員表單() : QStringList();
  顯示會員();
  if (修改中) 修改被拒(所打);
}

void 會員視窗::修改被拒(const QStringList& 所打) {
  const ds::拒絕後選擇 找 = ds::拒絕後重選(會員表, 修改原貌, 所打, ds::會員規則().鍵, 表單欄);
  if (找.位 < 0) {
    // Gone from the file (or no longer told apart from another of its
    // name and day): nothing is left to change.
    關閉新增_MouseDown();
    return;
  }
  // The list made now, the member chosen in it, the panel open over it.
  自動排列_Timer();
  清除選取中 = true;
  現有客戶清單.ListIndex = 會員筆數() - 找.位;
  清除選取中 = false;
  功能選項_Click(1);
  TextBox* 框[] = {&會員卡號, &登記日期, &消費金額, &已兌點數, &會員姓名, &電話, &生日, &地址, &備註};
  for (size_t k = 0; k < std::size(框); ++k) 框[k]->Text = 找.表單.欄.value(static_cast<qsizetype>(k));
}

void 會員視窗::開啟鍵盤於(TextBox& 框, const QString& 目標) {
  鍵盤目標 = 目標;
  鍵盤.顯示(框.left() + 新增客戶窗.left() - 360, 框.top() + 新增客戶窗.top() + 框.height() + 120);
}

void 會員視窗::新增會員_Click() { 功能選項(0).Value = true; }

void 會員視窗::修改會員_Click() {
  if (選定會員 < 0) return;
  功能選項(1).Value = true;
}

void 會員視窗::清除並檢查(bool) {
  for (TextBox* t : {&會員卡號, &會員姓名, &電話, &地址, &備註})
    if (!t->text().isEmpty()) t->Text = ds::清除特殊字元(t->text());
  if (登記日期.text().isEmpty()) 登記日期.Text = dateText(today());
}

bool 會員視窗::客戶儲存_Click() {
  // The entry check first: the same tidying and rule that offer the button.
  清除並檢查(true);
  if (會員姓名.text().isEmpty()) {
    MsgBox(QStringLiteral("會員姓名一定要輸入"), vbCritical, QStringLiteral("錯誤提示"));
    提示(QStringLiteral("請輸入: 姓名"));
    return false;
  }
  if (會員已滿) {
    MsgBox(ds::會員已滿訊息, vbCritical, QStringLiteral("錯誤提示"));
    return false;
  }
  ds::會員記錄 r;
  r.會員卡號 = 會員卡號.text();
  r.登記日期 = 登記日期.text();
  r.消費金額 = QStringLiteral("0");
  r.會員姓名 = 會員姓名.text();
  r.電話 = 電話.text();
  r.生日 = 生日.text();
  r.地址 = 地址.text();
  r.備註 = 備註.text();
  // Appended after the members the file holds now.
  const ds::存檔結果 結果 = ds::儲存一位會員(會員存檔(ds::會員寫法::覆蓋), 會員所讀, 會員表.size(), r);
  會員存檔後(結果);
  if (結果 != ds::存檔結果::已儲存) return false;
  MsgBox(QStringLiteral("完成新增會員客戶資料"), vbInformation, QStringLiteral("完成提示"));
  提示(QStringLiteral("新增( ") + r.會員姓名 + QStringLiteral(" )會員客戶資料，在結帳時可以選擇此客戶進行消費記錄"));
  新增預設值();
  return true;
}

bool 會員視窗::客戶修改_Click() {
  if (選定會員 < 0 || 選定會員 >= 會員筆數()) return false;
  清除並檢查(false);
  if (會員姓名.text().isEmpty()) {
    MsgBox(QStringLiteral("會員姓名一定要輸入"), vbCritical, QStringLiteral("錯誤提示"));
    return false;
  }
  // The table keeps what the file held until the change is stored.
  ds::會員記錄 r = 會員表[static_cast<size_t>(選定會員)];
  r.會員卡號 = 會員卡號.text();
  r.登記日期 = 登記日期.text();
  r.會員姓名 = 會員姓名.text();
  r.電話 = 電話.text();
  r.生日 = 生日.text();
  r.地址 = 地址.text();
  r.備註 = 備註.text();
  r.消費金額 = numberText(Val(消費金額.text()));
  r.已兌點數 = numberText(Val(已兌點數.text()));
  const ds::存檔結果 結果 =
      ds::儲存一位會員(會員存檔(ds::會員寫法::覆蓋), 會員所讀, static_cast<size_t>(選定會員), std::move(r));
  會員存檔後(結果);
  if (結果 != ds::存檔結果::已儲存) return false;
  新增預設值();
  MsgBox(QStringLiteral("完成會員客戶資料修改"), vbInformation, QStringLiteral("完成提示"));
  return true;
}

void 會員視窗::刪除_Click() {
  if (選定會員 < 0 || 選定會員 >= 會員筆數()) return;
  const QString 名 = 會員表[static_cast<size_t>(選定會員)].會員姓名;
  if (MsgBox(QStringLiteral("確定刪除 ") + 名 + QStringLiteral(" 的會員資料嗎 ?\r\n刪除後，將無法查詢該會員相關的消費記錄"),
             vbYesNo + vbQuestion, QStringLiteral("刪除資料")) != vbYes)
    return;
  const ds::存檔結果 結果 =
      ds::儲存一位會員(會員存檔(ds::會員寫法::刪除), 會員所讀, static_cast<size_t>(選定會員), std::nullopt);
  會員存檔後(結果);
  if (結果 != ds::存檔結果::已儲存) return;
  讀取會員資料.Enabled = true;
  灰化(修改會員, "修改", false);
  灰化(刪除, "刪除", false);
  新增客戶窗.Visible = false;
}

void 會員視窗::新增預設值() {
  功能選項(0).Value = false;
  功能選項(1).Value = false;
  會員卡號.Text = QString();
  登記日期.Text = dateText(today());
  for (TextBox* t : {&消費金額, &已兌點數, &會員姓名, &電話, &生日, &地址, &備註}) t->Text = QString();
  讀取會員資料.Enabled = true;
  刪除或退貨.Visible = false;
  新增客戶窗.Visible = false;
  新增會員.Picture = 會員圖(QStringLiteral("新增圖1"));
  修改會員.Picture = 會員圖(QStringLiteral("修改灰"));
  刪除.Picture = 會員圖(QStringLiteral("刪除灰"));
  快速查詢窗.Visible = true;
}

void 會員視窗::關閉新增_MouseDown() {
  日期.隱藏全部();
  現有客戶清單.ListIndex = -1;
  功能選項(0).Value = false;
  功能選項(1).Value = false;
  新增會員.Picture = 會員圖(QStringLiteral("新增圖1"));
  關閉新增.Picture = ui_common::圖庫::圖(QStringLiteral("關閉暗"));
  新增客戶窗.Visible = false;
  快速查詢窗.Visible = true;
}

void 會員視窗::會員姓名_Change() {
  鍵盤.隱藏();
  if (修改模式()) {
    // The name is half of the member's key: in modify mode it stays.
    if (選定會員 >= 0 && 選定會員 < 會員筆數()) {
      const QString& 原名 = 會員表[static_cast<size_t>(選定會員)].會員姓名;
      if (會員姓名.text() != 原名) 會員姓名.Text = 原名;
    }
    return;
  }
  客戶儲存.Enabled = !會員姓名.text().isEmpty() && 新增模式();
}

void 會員視窗::會員姓名_KeyPress(int& k) {
  if (!可存字元(k)) {
    k = 0;
    return;
  }
  if (k == 13) {
    k = 0;
    電話.SetFocus();
    return;
  }
  if (修改模式()) {
    提示(QStringLiteral("已經建立好的會員姓名是不能修改的，以免無法查詢消費資料"));
    k = 0;
  }
}

}  // namespace members
