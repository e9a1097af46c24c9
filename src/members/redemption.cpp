// Redeeming points for goods: the panel lists every goods offer in effect
// with a button where the chosen member can take it now; a press stores
// the member's redeemed points and the offer's lower stock together, put
// on both files as they read now.
#include "data_store/files.h"
#include "members/member_window.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "ui_common/main_window_link.h"

namespace members {

using namespace platform;
namespace ds = data_store;

namespace {

bool 兌換商品列(const ds::積分優惠列& r) {
  return !r.兌商品.isEmpty() && r.優惠方式 != QStringLiteral("打折優惠") && Val(r.兌點數) != 0;
}

}  // namespace

void 會員視窗::可兌換商品() {
  if (選定會員 < 0 || 選定會員 >= 會員筆數()) return;
  const double 剩餘 = 剩餘點數(選定會員);
  int n = 0;
  for (const ds::積分優惠列& r : 已存優惠.列) {
    if (!兌換商品列(r)) continue;
    兌換字A(n).Caption = numberText(Val(r.兌點數));
    兌換字B(n).Caption = r.兌商品;
    兌換字C(n).Caption = numberText(Val(r.兌存量));
    兌換字D(n).Caption = r.兌備註;
    確定兌換(n).Visible = Val(r.兌點數) <= 剩餘 && Val(r.兌存量) > 0;
    ++n;
  }
  // Rows an earlier fill used and this one does not are emptied.
  for (int k = n; k < ds::積分優惠列數; ++k) {
    for (auto* a : {&兌換字A, &兌換字B, &兌換字C, &兌換字D}) (*a)(k).Caption = QString();
    確定兌換(k).Visible = false;
  }
  if (n == 0) return;
  消費清單.Visible = false;
  消費歷史資料.Visible = false;
  新增客戶窗.Visible = false;
  兌換商品窗.AutoRedraw = true;
  兌換商品窗.Cls();
  兌換商品窗.Box(0, 0, 兌換商品窗.width() - 15, 兌換商品窗.height() - 15, RGB(0, 48, 166));
  兌換商品窗.AutoRedraw = false;
  兌換商品窗.ZOrder(0);
  兌換商品窗.Visible = true;
  快速查詢窗.Visible = false;
}

void 會員視窗::確定兌換_Click(int k) {
  if (選定會員 < 0 || 選定會員 >= 會員筆數()) return;
  const double p = Val(兌換字A(k).caption());
  const QString 商品 = 兌換字B(k).caption();
  // The member's redeemed points and the offers as last saved, each
  // matching offer one less, put on both files as they read now: both
  // files or neither. An action refused because either file changed in
  // between is made ready again over the files as they are then.
  const ds::積分優惠內容 舊優惠 = 已存優惠;
  for (int 次 = 0;; ++次) {
    ds::會員記錄 m = 會員表[static_cast<size_t>(選定會員)];
    m.已兌點數 = numberText(Val(m.已兌點數) + p);
    std::vector<ds::積分優惠列> 新優惠 = 已存優惠.列;
    for (ds::積分優惠列& r : 新優惠)
      if (Val(r.兌點數) == p && r.兌商品 == 商品) r.兌存量 = numberText(Val(r.兌存量) - 1);
    ds::待存變更<ds::會員記錄> 會員;
    ds::積分優惠變更 優惠;
    const auto 方式 = 會員存檔(ds::會員寫法::覆蓋);
    ds::存檔結果 備妥 = ds::準備一位會員(方式, 會員所讀, static_cast<size_t>(選定會員), std::move(m), 會員);
    if (備妥 == ds::存檔結果::已儲存) 備妥 = ds::準備積分優惠(已存優惠, 新優惠, 已存優惠.兌點金額, 優惠);
    if (備妥 != ds::存檔結果::已儲存) {
      // A file changed what the redemption changes: both are shown as they
      // are (the panel closes with the choice), and the user redeems again.
      會員存檔後(備妥);
      積分隨新讀取(舊優惠);
      return;
    }
    ds::檔案交易 交易;
    交易.改寫(會員.改寫);
    交易.改寫(優惠.改寫);
    const ds::交易結果 存 = ds::提交或再準備(交易, 次);
    if (存 == ds::交易結果::再準備) continue;
    if (存 == ds::交易結果::未存) return;
    ds::變更已儲存(方式, 會員所讀, std::move(會員));
    ds::積分優惠已儲存(已存優惠, std::move(優惠));
    break;
  }
  // The table on the screen follows; its other unsaved edits stay unsaved.
  積分隨新讀取(舊優惠);
  if (ui_common::hasMainWindow()) ui_common::主視窗().讀取點數折扣();
  if (fileExists(ds::會員客戶檔)) 讀取會員資料.Enabled = true;
  可兌換商品();
  MsgBox(QStringLiteral("完成積點 商品兌換"), vbInformation, QStringLiteral("完成提示"));
}

void 會員視窗::亮起列(int k) {
  if (亮起框.tag() == QString::number(k)) return;
  亮起框.Top = 上下線(k).y1() + 30;
  亮起框.Tag = QString::number(k);
  亮起框.Visible = true;
}

void 會員視窗::兌換商品窗_MouseMove(int Y, int X) {
  for (int k = 0; k < ds::積分優惠列數; ++k) {
    if (上下線(k).y1() < Y && 上下線(k + 1).y1() > Y) {
      亮起列(k);
      return;
    }
  }
  if (X < 240 || Y < 660 || (X > 9000 && X < 9240) || (Y > 6780 && Y < 6960)) {
    亮起框.Visible = false;
    亮起框.Tag = "100";
  }
}

}  // namespace members
