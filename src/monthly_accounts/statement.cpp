// The year statement of a customer: its grid, the received amounts and
// ticks, and the save into the customer's settlement file.
#include <optional>

#include "data_store/files.h"
#include "data_store/refusal.h"
#include "data_store/repair.h"
#include "data_store/save_merge.h"
#include "data_store/sales_files.h"
#include "monthly_accounts/monthly_window.h"
#include "monthly_accounts/rules.h"
#include "monthly_accounts/statement_lines.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/values.h"

namespace monthly_accounts {

using namespace platform;
namespace ds = data_store;

namespace {
const QString k無客戶 = QStringLiteral("月結客戶");
constexpr Color k月共計色{0x008080FF};
// The width of the note beside the statement's total row.
constexpr int k附註寬 = 2040;

QString 值文字(const QString& s) { return numberText(Val(s)); }
}  // namespace

void 月結視窗::結帳設定_Click() {
  for (Control* c : std::initializer_list<Control*>{&未結帳窗, &列印範圍, &列印功能窗, &紙張設定窗, &捲軸上下,
                                                    &捲軸左右, &色彩選項, &結帳窗A, &結帳窗B, &對帳附註, &取或資料窗,
                                                    &新增客戶窗})
    c->Visible = false;
  結帳窗A.ZOrder(0);
  結帳窗B.ZOrder(0);
  ComboBox& 客戶 = 查詢選項(0);
  ComboBox& 年 = 查詢選項(1);
  if (客戶.listCount() == 0)
    for (int i = 0; i < 月結客戶筆數; ++i) 客戶.AddItem(月結客戶表[static_cast<size_t>(i)].客戶名稱);
  // The statement years run from 2008 through next year.
  if (年.listCount() == 0)
    for (int y = 2008; y <= today().year + 1; ++y) 年.AddItem(QString::number(y) + u'年');
  if (客戶.listCount() > 0) 結帳窗A.Visible = true;
  if (客戶.text() != k無客戶) {
    結帳窗B.Visible = true;
    顯示對帳附註();
  }
  if (取貨清單.listCount() > 0) 取或資料窗.Visible = true;
}

void 月結視窗::查詢選項_Click(int) { 計算對帳單(true); }

void 月結視窗::計算對帳單(bool 讀取月檔) {
  結算就緒 = false;
  const QString 客戶 = 查詢選項(0).text();
  const QString 年 = 查詢選項(1).text();
  if (客戶 != k無客戶 && 年份文字有效(年)) {
    // The statement's customer and year, kept for the save, the month
    // list and the print, whatever is typed into the combos since.
    結算客戶 = 客戶;
    結算年份 = 年;
    月已動 = {};
    // The files that are there but could not be read, named together.
    std::vector<platform::ReadStatus> 未讀;
    結算預設狀態();
    讀取結算記錄(未讀);
    // (Sums held from an earlier reading were read from every month.)
    if (讀取月檔) 讀取出售記錄(未讀);
    放入對帳單();
    結帳窗B.Visible = true;
    顯示對帳附註();
    ds::報告無法讀取(未讀);
  }
  結算就緒 = true;
  儲存結帳.Enabled = false;
}

void 月結視窗::結算預設狀態() {
  for (int k = 1; k <= 13; ++k) {
    取量表(k).Caption = QStringLiteral("0");
    未結表(k).Caption = QStringLiteral("0");
    未結表(k).Tag = QStringLiteral("0");
    已收表(k).Text = QStringLiteral("0");
    已收表(k).Enabled = false;
    已收選(k).Enabled = true;
    未收選(k).Enabled = true;
    已收選(k).Value = 0;
    未收選(k).Value = 1;
    購買表(k).Caption = QStringLiteral("0");
    收現表(k).Caption = QStringLiteral("0");
    月共計(k).Caption = QStringLiteral("0");
  }
  for (int k = 1; k <= 12; ++k) {
    月共計(k).ForeColor = k月共計色;
    月共計(k).FontBold = true;
  }
  取或資料窗.Visible = false;
}

void 月結視窗::讀取結算記錄(std::vector<platform::ReadStatus>& 未讀) {
  const ds::結算檔內容 檔 = ds::讀取結算檔(結算客戶);
  // A file not read shows nothing received: its months are then the
  // design's, and only what is ticked or typed over them is saved.
  結算基準 = {檔.讀取, ds::結算年表(檔.記錄, 結算年份), 檔.損壞, {}};
  if (檔.讀取.unreadable()) {
    未讀.push_back(檔.讀取);
    return;
  }
  if (檔.損壞) {
    // Offered a mend from the records before the damage (the damaged file
    // kept beside it); until then the statement is not saved over it.
    const QString 檔名 = ds::客戶結算檔(結算客戶);
    const QString 說明 =
        檔.讀完 ? ds::讀完損壞說明(QStringLiteral("客戶結算檔案"), 檔.損壞行, 檔.記錄.size(), 檔名) +
                      QStringLiteral("\r\n是否要以這些資料重新寫入檔案?(原檔案將另存為備份)")
                : QStringLiteral("客戶結算檔案 %1 的第 %2 行資料已損壞，只讀取前面的資料。\r\n"
                                 "是否要以這些資料重新寫入檔案?(原檔案將另存為備份)")
                      .arg(檔名)
                      .arg(檔.損壞行);
    if (MsgBox(說明, vbYesNo + vbExclamation, QStringLiteral("檔案損壞提示")) == vbYes) {
      if (const Result r = ds::修補結算檔(結算客戶, 檔.記錄, 檔.讀取); !r) ds::報告改寫失敗(r, 檔名);
      已報告損壞.erase(std::remove(已報告損壞.begin(), 已報告損壞.end(), 檔名), 已報告損壞.end());
    }
  }
}

void 月結視窗::放入結算記錄() {
  const std::array<int, 13> 列 = ds::結算月列(結算基準.記錄, 結算年份);
  for (int m = 1; m <= 12; ++m) {
    const int i = 列[static_cast<size_t>(m)];
    if (i < 0) continue;
    const ds::結算記錄& r = 結算基準.記錄[static_cast<size_t>(i)];
    已收選(m).Value = Val(r.已收) != 0 ? 1 : 0;
    已收表(m).Text = 值文字(r.已收金額);
  }
}

void 月結視窗::放入對帳單() {
  放入結算記錄();
  for (int m = 1; m <= 12; ++m) 放入月合計(m);
  // A received amount stored above what the month has on account counts
  // as that amount (of a month that was read: the others show it as
  // stored).
  for (int k = 1; k <= 12; ++k) {
    if (月未讀(k)) continue;
    const double t = Val(未結表(k).tag());
    if (Val(已收表(k).text()) > t) 已收表(k).Text = numberText(t);
  }
  共計加工();
}

void 月結視窗::重填對帳單() {
  結算就緒 = false;
  // The months as the user left them.
  struct 月狀態 {
    bool 已收;
    QString 金額;
  };
  std::array<std::optional<月狀態>, 13> 使用者;
  bool 有 = false;
  for (int k = 1; k <= 12; ++k)
    if (月已動[static_cast<size_t>(k)]) {
      使用者[static_cast<size_t>(k)] = 月狀態{已收選(k).value() == 1, 已收表(k).text()};
      有 = true;
    }
  const bool 列表 = 取或資料窗.visible();
  結算預設狀態();
  放入對帳單();
  for (int k = 1; k <= 12; ++k) {
    const std::optional<月狀態>& u = 使用者[static_cast<size_t>(k)];
    if (!u) continue;
    if (u->已收)
      已收選(k).Value = 1;
    else
      未收選(k).Value = 1;
    已收表(k).Text = u->金額;
  }
  if (有) 共計加工();
  顯示對帳附註();
  取或資料窗.Visible = 列表;
  結算就緒 = true;
  儲存結帳.Enabled = 有;
}

void 月結視窗::重讀對帳單() {
  // The statement's files read again, the months ticked or typed and not
  // yet saved kept on the fresh read. Those months were ticked over the
  // file as it read before: the save puts them over that (a month another
  // program has changed since is refused, not stored over), so the base
  // keeps them as read then, and the read it had.
  std::array<std::optional<ds::結算記錄>, 13> 原月;
  bool 有動 = false;
  const std::array<int, 13> 原列 = ds::結算月列(結算基準.記錄, 結算年份);
  for (int m = 1; m <= 12; ++m)
    if (const int i = 原列[static_cast<size_t>(m)]; i >= 0 && 月已動[static_cast<size_t>(m)]) {
      原月[static_cast<size_t>(m)] = 結算基準.記錄[static_cast<size_t>(i)];
      有動 = true;
    }
  const platform::ReadStatus 原讀取 = 結算基準.讀取;
  std::vector<platform::ReadStatus> 未讀;
  讀取結算記錄(未讀);
  讀取出售記錄(未讀);
  重填對帳單();
  if (有動) {
    const std::array<int, 13> 列 = ds::結算月列(結算基準.記錄, 結算年份);
    for (int m = 1; m <= 12; ++m)
      if (const int i = 列[static_cast<size_t>(m)]; i >= 0 && 原月[static_cast<size_t>(m)])
        結算基準.記錄[static_cast<size_t>(i)] = *原月[static_cast<size_t>(m)];
    結算基準.讀取 = 原讀取;
  }
  ds::報告無法讀取(未讀);
}

QStringList 月結視窗::結算月狀態(const std::vector<ds::結算記錄>& 記錄) const {
  QStringList 月(13);
  const std::array<int, 13> 列 = ds::結算月列(記錄, 結算年份);
  for (int m = 1; m <= 12; ++m)
    if (const int i = 列[static_cast<size_t>(m)]; i >= 0) {
      const ds::結算記錄& r = 記錄[static_cast<size_t>(i)];
      月[m] = r.已收 + QChar(0x1f) + r.已收金額;
    }
  return 月;
}

bool 月結視窗::月未讀(int m) const { return std::find(未讀月份.begin(), 未讀月份.end(), m) != 未讀月份.end(); }

bool 月結視窗::讀取出售記錄(std::vector<platform::ReadStatus>& 未讀) {
  合計可用 = false;
  結算合計 = {};
  未讀月份.clear();
  for (int m = 1; m <= 12; ++m) {
    platform::ReadStatus 讀;
    const bool 讀完 = 讀取月合計(m, &讀);
    if (讀.unreadable()) {
      未讀月份.push_back(m);
      未讀.push_back(std::move(讀));
    }
    if (!讀完) return false;
  }
  // Sums are held only when every month was read.
  合計可用 = 未讀月份.empty();
  return true;
}

bool 月結視窗::重讀未讀月份() {
  if (未讀月份.empty()) return true;
  std::vector<platform::ReadStatus> 仍未讀;
  std::vector<int> 仍未讀月;
  bool 停止 = false;
  for (const int m : 未讀月份) {
    platform::ReadStatus 讀;
    // A damaged file is told and repaired by the read: read again at the
    // next press.
    if (停止 || !讀取月合計(m, &讀)) {
      停止 = true;
      仍未讀月.push_back(m);
      continue;
    }
    if (讀.unreadable()) {
      仍未讀月.push_back(m);
      仍未讀.push_back(std::move(讀));
    }
  }
  const bool 有新讀 = 仍未讀月.size() < 未讀月份.size();
  未讀月份 = std::move(仍未讀月);
  if (!仍未讀.empty()) {
    // Told with the settlement file when that cannot be read either.
    if (結算基準.讀取.unreadable()) {
      const ds::結算檔內容 檔 = ds::讀取結算檔(結算客戶);
      if (檔.讀取.unreadable()) 仍未讀.push_back(檔.讀取);
    }
    ds::報告無法讀取(仍未讀);
  }
  if (有新讀) 重填對帳單();
  return 未讀月份.empty();
}

bool 月結視窗::讀取月合計(int m, platform::ReadStatus* 讀取) {
  const int 年 = static_cast<int>(Val(結算年份));
  月合計& 合 = 結算合計[static_cast<size_t>(m)];
  合 = {};
  // Stamped before the read: a change while it reads shows as a change.
  月檔戳[static_cast<size_t>(m)] = 月檔戳記(年, m);
  const ds::出售記錄檔 檔 = ds::切片讀取出售記錄檔(年, m, nullptr, [&](const RecordSlices& 欄, int) {
    if (欄.equals(10, 結算客戶)) 合.加(欄.equals(11, u"未結帳"), 欄.number(5));
  });
  if (讀取) *讀取 = 檔.讀取;
  if (檔.損壞) {
    MsgBox(QStringLiteral("讀取交易資料，發現錯誤，程式將自動修復，交易記錄檔案，點擊 [確定] 進行修復"), vbExclamation,
           QStringLiteral("檔案需修復提示"));
    ds::修復出售記錄(年, m);
    return false;
  }
  return true;
}

void 月結視窗::放入月合計(int m) {
  if (月未讀(m)) {
    // Not read: no month of 0, and nothing to settle until it reads.
    for (Label* l : {&取量表(m), &未結表(m), &購買表(m), &收現表(m)}) l->Caption = ds::未讀格;
    已收選(m).Enabled = false;
    未收選(m).Enabled = false;
    return;
  }
  const 月合計& 合 = 結算合計[static_cast<size_t>(m)];
  if (合.取量 > 0) {
    取量表(m).Caption = numberText(合.取量);
    未結表(m).Caption = numberText(合.未結);
    未結表(m).Tag = 未結表(m).caption();
    已收表(m).Enabled = true;
  }
  if (合.購買 > 0) {
    購買表(m).Caption = numberText(合.購買);
    收現表(m).Caption = numberText(合.收現);
  }
}

月結視窗::月合計 月結視窗::交易表合計() const {
  月合計 合;
  for (const 交易列& t : 交易表) 合.加(t.結帳狀況 == u"未結帳", Val(t.出售金額));
  return 合;
}

void 月結視窗::共計加工() {
  double 取量 = 0, 未結 = 0, 已收 = 0, 購買 = 0, 收現 = 0;
  int 未收數 = 0, 已收數 = 0;
  for (int k = 1; k <= 12; ++k) {
    if (未收選(k).value() == 1) ++未收數;
    if (已收選(k).value() == 1) ++已收數;
    // A month not read has no total, and the totals leave it out.
    if (月未讀(k)) {
      月共計(k).Caption = ds::未讀格;
      continue;
    }
    const double r = Val(已收表(k).text()), t = Val(未結表(k).tag());
    if (r != 0 && r <= t) 未結表(k).Caption = numberText(t - r);
    取量 += Val(取量表(k).caption());
    未結 += Val(未結表(k).caption());
    已收 += r;
    購買 += Val(購買表(k).caption());
    收現 += Val(收現表(k).caption());
    月共計(k).Caption = numberText(Val(未結表(k).caption()) + r + Val(收現表(k).caption()));
  }
  取量表(13).Caption = numberText(取量);
  未結表(13).Caption = numberText(未結);
  已收表(13).Text = numberText(已收);
  購買表(13).Caption = numberText(購買);
  收現表(13).Caption = numberText(收現);
  月共計(13).Caption = numberText(未結 + 已收 + 收現);
  未收次數.Caption = 未收數 ? QString::number(未收數) + u'筆' : QStringLiteral("0");
  已收次數.Caption = 已收數 ? QString::number(已收數) + u'筆' : QStringLiteral("0");
}

void 月結視窗::顯示對帳附註() {
  // Beside the total row, on the form (the panel has no room under it).
  // Its lines end with the total row's, however many months it names.
  const QString 附註 = ds::未讀月份附註(未讀月份);
  對帳附註.Width = k附註寬;
  對帳附註.Caption = 附註;
  對帳附註.Move(結帳窗B.left() + 結帳窗B.width() + 120, 結帳窗B.top() + 5250 - 對帳附註.height());
  對帳附註.Visible = 結帳窗B.visible() && !附註.isEmpty();
}

void 月結視窗::已收表_KeyPress(int, int& KeyAscii) {
  if (KeyAscii == 8 || KeyAscii == 9 || KeyAscii == 13 || KeyAscii == 27) return;
  if ((KeyAscii < '0' || KeyAscii > '9') && KeyAscii != '.') KeyAscii = 0;
}

void 月結視窗::已收表_Change(int k) {
  if (k < 1 || k > 12 || !結算就緒) return;
  TextBox& 框 = 已收表(k);
  const double 上限 = Val(未結表(k).tag());
  if (上限 < Val(框.text())) {
    // Never more than the month has on account (the change runs again).
    框.Text = numberText(上限);
    return;
  }
  月已動[static_cast<size_t>(k)] = true;
  if (Val(框.text()) > 0) 已收選(k).Value = 1;
  else 未收選(k).Value = 1;
  儲存結帳.Enabled = true;
  共計加工();
}

void 月結視窗::已收選_Click(int k) {
  if (結算就緒 && k >= 1 && k <= 12) 月已動[static_cast<size_t>(k)] = true;
  if (已收選(k).value() != 1) return;
  未收選(k).Value = 0;
  if (Val(已收表(k).text()) == 0) {
    已收表(k).Text = numberText(Val(未結表(k).caption()));
    未結表(k).Caption = QStringLiteral("0");
  }
  儲存結帳.Enabled = true;
}

void 月結視窗::未收選_Click(int k) {
  if (結算就緒 && k >= 1 && k <= 12) 月已動[static_cast<size_t>(k)] = true;
  if (未收選(k).value() != 1) return;
  已收選(k).Value = 0;
  未結表(k).Caption = numberText(Val(未結表(k).tag()));
  已收表(k).Text = QStringLiteral("0");
  儲存結帳.Enabled = true;
}

void 月結視窗::儲存結帳_Click() {
  if (結算客戶.isEmpty()) return;
  if (const QString 錯 = 客戶名稱問題(結算客戶); !錯.isEmpty()) {
    MsgBox(錯, vbExclamation, QStringLiteral("錯誤提示"));
    return;
  }
  // A statement computed without some of its month files is read again
  // first: nothing is stored while one still cannot be read.
  if (!重讀未讀月份()) return;
  // The change is the months ticked or typed since the statement was
  // computed, each on its row of the statement; every other month, every
  // other year and every row the statement does not show is the file's as
  // it is now.
  std::vector<ds::結算記錄> 畫面 = 結算基準.記錄;
  const std::array<int, 13> 列 = ds::結算月列(畫面, 結算年份);
  for (int k = 1; k <= 12; ++k) {
    const int i = 列[static_cast<size_t>(k)];
    if (i < 0 || !月已動[static_cast<size_t>(k)]) continue;
    ds::結算記錄& r = 畫面[static_cast<size_t>(i)];
    r.已收 = 已收選(k).value() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    r.已收金額 = 值文字(已收表(k).text());
  }
  const QStringList 原 = 結算月狀態(結算基準.記錄), 打 = 結算月狀態(畫面);
  // Each row shown from the row of the read at its place: a month's row is
  // found by its place among rows of its month that may be alike.
  const std::vector<int> 來源 = ds::依序來源(畫面.size());
  const ds::存檔結果 結果 = ds::儲存變更(ds::結算存檔(結算客戶, 結算年份), 結算基準, std::move(畫面), 來源);
  if (結果 != ds::存檔結果::已儲存 && 結果 != ds::存檔結果::衝突) return;
  // Stored: the statement shows the file as it now is. Refused because the
  // file changed: the same, with each month the user ticked or typed kept
  // where the file still holds it as it was read (a month the other
  // program changed shows the file's, to be done again).
  if (結果 == ds::存檔結果::衝突) {
    const QStringList 現 = 結算月狀態(結算基準.記錄);
    const ds::拒絕後表單 表 = ds::拒絕後欄位(原, 打, 現);
    for (int k = 1; k <= 12; ++k) 月已動[static_cast<size_t>(k)] = 表.欄[k] != 現[k];
  } else {
    月已動 = {};
  }
  重填對帳單();
  if (結果 != ds::存檔結果::已儲存) return;
  MsgBox(QStringLiteral("完成 結算表格儲存"), vbOKOnly, QStringLiteral("儲存完成"));
  讀取整年分析();
  儲存結帳.Enabled = false;
}

void 月結視窗::連接結帳() {
  查詢選項.onClick = [this](int i) {
    // The statement shown picked again is read again; months ticked or
    // typed and not yet saved stay as the user left them.
    if (儲存結帳.enabled() && 查詢選項(0).text() == 結算客戶 && 查詢選項(1).text() == 結算年份) {
      重讀對帳單();
      return;
    }
    查詢選項_Click(i);
  };
  已收表.onKeyPress = [this](int i, int& k) { 已收表_KeyPress(i, k); };
  已收表.onChange = [this](int i) { 已收表_Change(i); };
  已收選.onClick = [this](int i) { 已收選_Click(i); };
  未收選.onClick = [this](int i) { 未收選_Click(i); };
  儲存結帳.onClick = [this] { 儲存結帳_Click(); };
  結帳窗B.onMouseMove = [this](int, int, int, int) { 提示(QStringLiteral("滑鼠點擊 [共計金額] 可查詢該月的交易資料")); };
  預設範圍.onMouseMove = [this](int, int, int, int) {
    提示(QStringLiteral("滑鼠點擊 [共計金額] 可查詢該月的交易資料"));
    for (int k = 1; k <= 12; ++k)
      if (月共計(k).foreColor() == Color(0x000000C0)) 月共計(k).ForeColor = k月共計色;
  };
}

}  // namespace monthly_accounts
