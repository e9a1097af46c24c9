// The customer register: loading the customer file into the list, the
// entry fields with their keys and hints, and adding, modifying and
// deleting a customer.
#include <memory>

#include "data_store/files.h"
#include "data_store/refusal.h"
#include "data_store/save_merge.h"
#include "monthly_accounts/monthly_window.h"
#include "monthly_accounts/rules.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "ui_common/aligned_list.h"

namespace monthly_accounts {

using namespace platform;
namespace ds = data_store;

namespace {
const QString k已滿訊息 = QStringLiteral("非常抱歉! 本軟體最多只能讀取 32500 項客戶資料，現在讀取資料已滿");
}  // namespace

void 月結視窗::讀取客戶資料_Timer() {
  讀取客戶資料.Enabled = false;
  std::vector<platform::ReadStatus> 未讀;
  ds::月結客戶檔內容 讀 = ds::讀取月結客戶檔();
  if (讀.讀取.unreadable()) {
    // The customers read before stay listed (none at the opening), nothing
    // writes the file until a read of it succeeds (a change of a customer
    // reads it again first), and the analysis is built from the other
    // files; told together.
    未讀.push_back(讀.讀取);
    客戶檔狀態.讀取 = std::move(讀.讀取);
    讀取整年分析(&未讀);
    ds::報告無法讀取(未讀);
    return;
  }
  採用客戶檔(std::move(讀));
  if (客戶檔狀態.已滿) {
    提示(k已滿訊息);
    MsgBox(k已滿訊息, vbCritical, QStringLiteral("錯誤提示"));
  }
  讀取整年分析(&未讀);
  ds::報告無法讀取(未讀);
  if (客戶檔狀態.損壞) 報告客戶檔損壞();
}

void 月結視窗::採用客戶檔(ds::月結客戶檔內容 讀) {
  月結客戶表.clear();
  月結客戶筆數 = 0;
  清單寬度.Tag = "0";
  現有客戶清單.Clear();
  客戶檔狀態 = std::move(讀);
  月結客戶表 = std::move(客戶檔狀態.記錄);
  客戶檔狀態.記錄.clear();
  // Values are held without trailing blanks.
  for (ds::月結客戶記錄& r : 月結客戶表)
    for (QString* s : {&r.客戶名稱, &r.電話一, &r.電話二, &r.傳真, &r.地址, &r.備註}) *s = 去尾空白(*s);
  月結客戶筆數 = static_cast<int>(月結客戶表.size());
  // The rebuilt list has no chosen customer: nothing to modify or delete.
  選定客戶 = -1;
  客戶修改.Enabled = false;
  刪除.Enabled = false;
  總項數.Caption = QStringLiteral("現有月結客戶 %1 個").arg(月結客戶筆數);
  總項數.Left = 說明框.width() - 總項數.width() - 120;
  總項數2.Left = 總項數.left() + 10;
  總項數.Visible = true;
  總項數2.Visible = true;
  自動排列客戶();
}

bool 月結視窗::報告客戶檔損壞() {
  const QString 問 =
      客戶檔狀態.讀完
          ? ds::讀完損壞說明(QStringLiteral("月結客戶檔案"), 客戶檔狀態.損壞行, static_cast<size_t>(月結客戶筆數),
                             ds::月結客戶檔) +
                QStringLiteral("\r\n是否要以這些資料重新寫入檔案?(原檔案將另存為備份)")
          : QStringLiteral("月結客戶檔案 %1 的第 %2 行資料已損壞，清單只列出前面讀取的 %3 項客戶資料。\r\n"
                           "是否要以這些資料重新寫入檔案?(原檔案將另存為備份)")
                .arg(ds::月結客戶檔)
                .arg(客戶檔狀態.損壞行)
                .arg(月結客戶筆數);
  if (MsgBox(問, vbYesNo + vbExclamation, QStringLiteral("檔案損壞提示")) != vbYes) return false;
  ds::月結客戶檔內容 內容 = 客戶檔狀態;
  ds::月結客戶檔內容 再讀 = ds::讀取月結客戶檔();  // as read, spares included
  if (再讀.讀取.unreadable()) {
    ds::報告無法讀取({再讀.讀取});
    return false;
  }
  內容.記錄 = std::move(再讀.記錄);
  內容.讀取 = std::move(再讀.讀取);
  if (const Result r = ds::修補月結客戶檔(內容); !r) {
    ds::報告改寫失敗(r, ds::月結客戶檔);
    讀取客戶資料.Enabled = true;
    return false;
  }
  讀取客戶資料.Enabled = true;
  return true;
}

void 月結視窗::自動排列客戶() {
  ui_common::自動排列 表({QStringLiteral("客戶名稱"), QStringLiteral("電話號碼一"), QStringLiteral("電話號碼二"),
                          QStringLiteral("傳真號碼"), QStringLiteral("地址"), QStringLiteral("備註")});
  for (const ds::月結客戶記錄& r : 月結客戶表) 表.加入({r.客戶名稱, r.電話一, r.電話二, r.傳真, r.地址, r.備註});
  表.填入(現有客戶清單);
  // Every line is as wide as the heading: one measure tells whether the
  // list needs its horizontal extent.
  清單寬度.Caption = 表.行(-1);
  清單寬度.Tag = QString::number(清單寬度.width());
  if (清單寬度.width() > 現有客戶清單.width()) 現有客戶清單.setHorizontalExtent(1300);
}

void 月結視窗::客戶名稱_Change() {
  客戶儲存.Enabled = false;
  客戶修改.Enabled = false;
  const QString 名 = 客戶名稱.text();
  // A name typed on past the customer it named is a new customer: the
  // fields that customer filled are given back, the choice let go.
  if (客戶填入.名稱為(名)) 放開選定客戶();
  if (名.isEmpty()) return;
  int f = -1;
  for (int i = 0; i < 月結客戶筆數; ++i)
    if (月結客戶表[static_cast<size_t>(i)].客戶名稱 == 名) {
      f = i;
      break;
    }
  if (f < 0) {
    客戶儲存.Enabled = true;
    return;
  }
  現有客戶清單.ListIndex = 現有客戶清單.listCount() - 1 - f;
  客戶儲存.Enabled = false;
  客戶修改.Enabled = true;
}

void 月結視窗::放開選定客戶() {
  選定客戶 = -1;
  刪除.Enabled = false;
  放開客戶中 = true;
  現有客戶清單.ListIndex = -1;
  放開客戶中 = false;
}

void 月結視窗::現有客戶清單_Click() {
  if (放開客戶中) return;
  const int i = 現有客戶清單.listIndex();
  if (i >= 1) {
    選定客戶 = 現有客戶清單.listCount() - 1 - i;
    提示(QStringLiteral("請輸入要修改的 客戶資料"));
    const ds::月結客戶記錄 r = 月結客戶表[static_cast<size_t>(選定客戶)];
    // The name first: the field being typed in is left as it is when it
    // already holds the name (its caret stays where the user types).
    客戶填入.填入(r.客戶名稱, {{&客戶名稱, r.客戶名稱},
                               {&電話一, r.電話一},
                               {&電話二, r.電話二},
                               {&傳真, r.傳真},
                               {&地址, r.地址},
                               {&備註, r.備註}});
    客戶儲存.Enabled = false;
    客戶修改.Enabled = true;
    刪除.Enabled = true;
  } else {
    選定客戶 = -1;
    客戶修改.Enabled = false;
    刪除.Enabled = false;
    提示(QString());
    清空欄位();
  }
}

void 月結視窗::清空欄位() {
  客戶填入.忘記();
  for (TextBox* t : {&客戶名稱, &電話一, &電話二, &傳真, &地址, &備註}) t->Text = QString();
}

void 月結視窗::預設清除_Click() {
  現有客戶清單.ListIndex = -1;
  客戶名稱.Text = QString();
  客戶名稱.SetFocus();
  清空欄位();
  客戶儲存.Enabled = false;
  客戶修改.Enabled = false;
  刪除.Enabled = false;
}

bool 月結視窗::客戶存檔(ds::月結客戶寫法 寫法, const std::vector<ds::月結客戶記錄>& 畫面) {
  // The file as the list was read from it (its records as listed), and the
  // read the save goes over: this one while the file is still that file,
  // else the file as it reads at the save.
  auto 最近 = std::make_shared<ds::月結客戶檔內容>(客戶檔狀態);
  最近->記錄 = 月結客戶表;
  ds::所讀<ds::月結客戶記錄> 基準{客戶檔狀態.讀取, 月結客戶表, 客戶檔狀態.損壞, {}};
  const auto 方式 = ds::月結客戶存檔(寫法, 最近, [](ds::月結客戶記錄& r) {
    for (QString* s : {&r.客戶名稱, &r.電話一, &r.電話二, &r.傳真, &r.地址, &r.備註}) *s = 去尾空白(*s);
  });
  // The customer being changed as listed, and the entry as the user left it.
  const auto 表單 = [](const ds::月結客戶記錄& r) {
    return QStringList{r.客戶名稱, r.電話一, r.電話二, r.傳真, r.地址, r.備註};
  };
  const bool 修改中 = 寫法 == ds::月結客戶寫法::修改 && 選定客戶 >= 0 && 選定客戶 < 月結客戶筆數;
  const ds::月結客戶記錄 原 = 修改中 ? 月結客戶表[static_cast<size_t>(選定客戶)] : ds::月結客戶記錄{};
  const QStringList 所打{客戶名稱.text(), 電話一.text(), 電話二.text(), 傳真.text(), 地址.text(), 備註.text()};
  const ds::存檔結果 結果 = ds::儲存變更(方式, 基準, 畫面);
  // The file changed what the user changed: the list shows it as it is now,
  // and the customer named in the entry is chosen again from it (by its
  // name), for the user to do it again: a change shows the file's fields
  // with the user's typing kept where the file kept the field.
  if (結果 == ds::存檔結果::衝突) {
    採用客戶檔(std::move(*最近));
    客戶名稱_Change();
    if (修改中 && 選定客戶 >= 0 && 選定客戶 < 月結客戶筆數 &&
        月結客戶表[static_cast<size_t>(選定客戶)].客戶名稱 == 原.客戶名稱) {
      const ds::拒絕後表單 f = ds::拒絕後欄位(表單(原), 所打, 表單(月結客戶表[static_cast<size_t>(選定客戶)]));
      TextBox* 框[] = {&電話一, &電話二, &傳真, &地址, &備註};
      for (size_t k = 0; k < std::size(框); ++k) 框[k]->Text = f.欄.value(static_cast<qsizetype>(k) + 1);
    }
  }
  return 結果 == ds::存檔結果::已儲存;
}

void 月結視窗::客戶儲存_Click() {
  // The name names the customer's settlement file: checked and trimmed.
  const QString 名 = 去尾空白(客戶名稱.text());
  if (const QString 錯 = 客戶名稱問題(名); !錯.isEmpty()) {
    MsgBox(錯, vbExclamation, QStringLiteral("錯誤提示"));
    return;
  }
  for (const ds::月結客戶記錄& r : 月結客戶表)
    if (r.客戶名稱 == 名) {
      MsgBox(QStringLiteral("客戶名稱 ( %1 ) 已經存在，請使用其他名稱").arg(名), vbExclamation,
             QStringLiteral("錯誤提示"));
      return;
    }
  if (客戶檔狀態.已滿 || 月結客戶筆數 >= ds::月結客戶容量) {
    MsgBox(k已滿訊息, vbCritical, QStringLiteral("錯誤提示"));
    return;
  }
  // Stored as an addition writes it (the spares 0 and the mark 40), so that
  // the same customer added by another program meanwhile is the same record.
  const QString 零 = QStringLiteral("0");
  std::vector<ds::月結客戶記錄> 畫面 = 月結客戶表;
  畫面.push_back({名, 電話一.text(), 電話二.text(), 傳真.text(), 地址.text(), 備註.text(), {零, 零, 零, 零, QStringLiteral("40")}});
  if (!客戶存檔(ds::月結客戶寫法::新增, 畫面)) return;
  MsgBox(QStringLiteral("完成新增月結客戶資料"), vbOKOnly, QStringLiteral("完成提示"));
  提示(QStringLiteral("新增( ") + 名 + QStringLiteral(" )月結客戶資料，在結帳時可以選擇此客戶進行月結"));
  客戶儲存.Enabled = false;
  客戶名稱.Text = QString();
  客戶名稱.SetFocus();
  清空欄位();
  讀取客戶資料.Enabled = true;
}

void 月結視窗::客戶修改_Click() {
  if (選定客戶 < 0 || 選定客戶 >= 月結客戶筆數) return;
  std::vector<ds::月結客戶記錄> 畫面 = 月結客戶表;
  ds::月結客戶記錄& r = 畫面[static_cast<size_t>(選定客戶)];
  // The name stays: 修改 is offered only while the name field holds it.
  r.電話一 = 電話一.text();
  r.電話二 = 電話二.text();
  r.傳真 = 傳真.text();
  r.地址 = 地址.text();
  r.備註 = 備註.text();
  if (!客戶存檔(ds::月結客戶寫法::修改, 畫面)) return;
  客戶修改.Enabled = false;
  客戶名稱.Text = QString();
  客戶名稱.SetFocus();
  清空欄位();
  讀取客戶資料.Enabled = true;
}

void 月結視窗::刪除_Click() {
  if (選定客戶 < 0 || 選定客戶 >= 月結客戶筆數) return;
  const QString 名 = 月結客戶表[static_cast<size_t>(選定客戶)].客戶名稱;
  if (MsgBox(QStringLiteral("確定刪除 ") + 名 + QStringLiteral(" 的資料嗎?"), vbYesNo + vbQuestion,
             QStringLiteral("刪除資料")) != vbYes)
    return;
  std::vector<ds::月結客戶記錄> 畫面 = 月結客戶表;
  畫面.erase(畫面.begin() + 選定客戶);
  if (!客戶存檔(ds::月結客戶寫法::刪除, 畫面)) return;
  清空欄位();
  刪除.Enabled = false;
  讀取客戶資料.Enabled = true;
}

void 月結視窗::欄位_KeyPress(TextBox& 欄, int& KeyAscii) {
  // The file cannot carry a double quote, nor what code page 950 cannot
  // hold (typed or pasted: a paste arrives here character by character).
  if (!可存字元(KeyAscii)) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  if (&欄 == &客戶名稱) 電話一.SetFocus();
  else if (&欄 == &電話一) 電話二.SetFocus();
  else if (&欄 == &電話二) 傳真.SetFocus();
  else if (&欄 == &傳真) 地址.SetFocus();
  else if (&欄 == &地址) {
    if (客戶儲存.enabled() && 客戶儲存.visible()) 客戶儲存.SetFocus();
    else if (客戶修改.enabled() && 客戶修改.visible()) 客戶修改.SetFocus();
  }
}

void 月結視窗::連接客戶() {
  讀取客戶資料.onTimer = [this] { 讀取客戶資料_Timer(); };
  客戶名稱.onChange = [this] { 客戶名稱_Change(); };
  現有客戶清單.onClick = [this] { 現有客戶清單_Click(); };
  現有客戶清單.onMouseMove = [this](int, int, int, int) {
    if (現有客戶清單.listCount() > 0) 提示(QStringLiteral("點擊清單中客戶可進行 修改 或 刪除"));
  };
  預設清除.onClick = [this] { 預設清除_Click(); };
  客戶儲存.onClick = [this] { 客戶儲存_Click(); };
  客戶修改.onClick = [this] { 客戶修改_Click(); };
  刪除.onClick = [this] { 刪除_Click(); };
  const std::pair<TextBox*, const char*> 欄們[] = {
      {&客戶名稱, "請輸入客戶名稱"},      {&電話一, "請輸入 客戶聯繫電話"}, {&電話二, "請輸入 客戶聯繫電話"},
      {&傳真, "請輸入 客戶傳真電話"},     {&地址, "請輸入 客戶所在地址"},   {&備註, "請輸入 備註資料"}};
  for (auto [t, 字] : 欄們) {
    t->onKeyPress = [this, t](int& k) { 欄位_KeyPress(*t, k); };
    const QString 說 = QString::fromUtf8(字);
    t->onClick = [this, 說] { 提示(說); };
  }
}

}  // namespace monthly_accounts
