// A member's purchases: every sales line booked to his key in the month
// files from his registration year to this year, newest first with a
// running total; a chosen line deleted or taken back as a return, each
// together with the member's lower spending, put on the member file as it
// reads now.
#include "data_store/goods_stock.h"
#include "data_store/repair.h"
#include "data_store/sales_files.h"
#include "members/member_window.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/records.h"
#include "platform/core/values.h"

namespace members {

using namespace platform;
namespace ds = data_store;

namespace {
const QStringList k購買史表頭{u"出售日期"_qs, u"商品名稱"_qs, u"購買數量"_qs, u"收入金額"_qs, u"累積金額"_qs};
constexpr int k首年預設 = 2007;

}  // namespace

void 會員視窗::讀取購買史() {
  購買史表.clear();
  購買史位元組.clear();
  購買史選定 = -1;
  刪除或退貨.Visible = false;
  if (選定會員 < 0 || 選定會員 >= 會員筆數()) return;
  const ds::會員記錄& m = 會員表[static_cast<size_t>(選定會員)];
  const QString 鍵 = m.登記日期 + m.會員姓名;
  // From the registration year (2007 when the date is no date) to this year.
  const auto 登記 = parseDate(m.登記日期);
  const int 首年 = 登記 ? 登記->year : k首年預設;
  const int 今年 = today().year;
  double 累積 = 0;
  ui_common::自動排列 表(k購買史表頭);
  // Month files that are there but could not be read: the lines of the
  // others are listed, and these are named together afterwards.
  std::vector<platform::ReadStatus> 未讀月份;
  for (int 年 = 首年; 年 <= 今年; ++年) {
    for (int 月 = 1; 月 <= 12; ++月) {
      // Only his lines (#13, the member's key) are kept: their bytes, and
      // the cells the list shows.
      const ds::出售記錄檔 檔 = ds::切片讀取出售記錄檔(年, 月, nullptr, [&](const RecordSlices& f, int 序號) {
        if (!f.equals(12, 鍵)) return;
        累積 += f.number(5);
        購買史表.push_back({年, 月, 序號, 購買史位元組.size(), 累積});
        購買史位元組.append(f.record());
        購買史位元組.append("\r\n", 2);
        // The shown cells, made in one buffer for the list to copy.
        QVarLengthArray<char16_t, 256> 字(f.byteSize(9) + f.byteSize(2) + 1 + f.byteSize(3) + 120);
        char16_t* p = 字.data();
        auto 欄 = [&](qsizetype k) {
          const qsizetype n = f.decode(k, p);
          const QStringView t(p, n);
          p += n;
          return t;
        };
        auto 數 = [&](double v) {
          char buf[40];
          const int n = numberChars(v, buf);
          std::copy(buf, buf + n, p);
          const QStringView t(p, n);
          p += n;
          return t;
        };
        const QStringView 日期 = 欄(9);
        char16_t* 名首 = p;
        欄(2);
        *p++ = u' ';
        欄(3);
        const QStringView 名稱(名首, p - 名首);
        const QStringView 數量 = 數(f.number(6));
        const QStringView 金額 = 數(f.number(5));
        表.加入(std::array<QStringView, 5>{日期, 名稱, 數量, 金額, 數(累積)});
      });
      if (檔.讀取.unreadable()) 未讀月份.push_back(檔.讀取);
      if (檔.損壞) {
        MsgBox(QStringLiteral("讀取交易資料，發現錯誤，程式將自動修復，交易記錄檔案，點擊 [確定] 進行修復"),
               vbExclamation, QStringLiteral("檔案需修復提示"));
        ds::修復出售記錄(年, 月);
        // Nothing could be kept: the scan stops with nothing listed.
        購買史表.clear();
        購買史位元組.clear();
        購買史排列.reset();
        消費清單.Clear();
        return;
      }
    }
  }
  表.填入(消費清單);
  購買史排列 = std::move(表);
  消費清單.Visible = true;
  消費歷史資料.Visible = true;
  if (消費清單.listCount() > 0 && cp950::byteLength(消費清單.List(消費清單.listCount() - 1)) * 8 > 消費清單.width() / 15)
    消費清單.setHorizontalExtent(1300);
  ds::報告無法讀取(未讀月份);
}

QString 會員視窗::購買史文(int k, int 欄) const {
  const 購買史列& p = 購買史表[static_cast<size_t>(k)];
  RecordSlices f;
  f.find(購買史位元組, p.起);
  switch (欄) {
    case 購買史_商品名稱: return f.text(2) + u' ' + f.text(3);
    case 購買史_購買數量: return numberText(f.number(6));
    case 購買史_收入金額: return numberText(f.number(5));
    case 購買史_累積金額: return numberText(p.累積);
    default: return 欄 >= 0 && 欄 < f.size() ? f.text(欄) : QString();
  }
}

ds::列出出售記錄 會員視窗::購買史行(int k) const {
  const 購買史列& p = 購買史表[static_cast<size_t>(k)];
  ds::列出出售記錄 行{p.年, p.月, p.記錄序號, {}};
  ds::出售記錄& c = 行.記錄;
  QString* 欄[15] = {&c.條碼編號, &c.物品類別, &c.商品名稱, &c.規格名稱, &c.進貨價, &c.出售金額, &c.數量, &c.圖檔名稱,
                    &c.備用,     &c.出售日期, &c.月結客戶名稱, &c.結帳狀況, &c.會員鍵, &c.交易序號, &c.格式碼};
  for (int i = 0; i < 15; ++i) *欄[i] = 購買史文(k, i);
  return 行;
}

void 會員視窗::消費清單_Click() {
  刪除或退貨.Visible = false;
  const int 行 = 消費清單.listIndex();
  購買史選定 = 行 > 0 && 購買史排列 ? 購買史排列->列號(消費清單, 行) : -1;
  if (!選定列有效()) return;
  刪除或退貨.ZOrder(0);
  刪除或退貨.Visible = true;
}

void 會員視窗::消費清單_MouseDown() {
  const Control& l = 消費清單;
  選擇範圍.Move(l.left() - 15, l.top() - 15, l.width() + 30, l.height() + 30);
  選擇範圍.Visible = true;
  const bool 有 = 消費清單.listCount() >= 2;
  列印.Enabled = 有;
  列印.Tag = 有 ? QStringLiteral("7") : QStringLiteral("0");
  if (Form* p = findWindow(QStringLiteral("P_列印"))) p->Tag = 列印.tag();
}

void 會員視窗::按鈕說明文字(bool 退貨) {
  if (!選定列有效()) return;
  const QString 名稱 = 購買史文(購買史選定, 購買史_商品名稱);
  按鈕說明.Caption = 退貨 ? QStringLiteral("進行退貨\r\n\r\n會將 ") + 名稱 + QStringLiteral("\r\n購買數量 ") +
                               購買史文(購買史選定, 購買史_購買數量) + QStringLiteral(" 將退回庫存數量中")
                         : QStringLiteral("刪除記錄\r\n\r\n會將 ") + 名稱;
}

void 會員視窗::確定刪除_Click() {
  if (!選定列有效() || 選定會員 < 0 || 選定會員 >= 會員筆數()) {
    刪除或退貨.Visible = false;
    return;
  }
  const ds::列出出售記錄 行 = 購買史行(購買史選定);
  const bool 是 = MsgBox(QStringLiteral("確定要將 ") + 購買史文(購買史選定, 購買史_商品名稱) +
                             QStringLiteral(" 的交易資料進行刪除動作嗎 ?\r\n刪除後，此交易記錄將會取消，庫存量不會增加回數量"),
                         vbYesNo + vbQuestion, QStringLiteral("刪除資料")) == vbYes;
  刪除或退貨.Visible = false;
  if (!是) return;
  // The month file and the member's lower spending are stored together;
  // an action refused because either file changed in between is made
  // ready again over the files as they are then.
  for (int 次 = 0;; ++次) {
    ds::檔案改寫 月檔;
    platform::ReadStatus 月檔讀取;
    const ds::改寫結果 結果 = ds::準備刪除出售記錄(行.年, 行.月, 行.記錄序號, &行.記錄, 月檔,
                                                 ds::出售改寫格式::會員視窗, &月檔讀取);
    if (結果 == ds::改寫結果::找不到記錄 || 結果 == ds::改寫結果::記錄不符) {
      ds::報告記錄變更(結果);
      讀取購買史();
      return;
    }
    if (結果 == ds::改寫結果::檔案無法讀取) {
      ds::報告記錄變更(結果, 月檔讀取);
      return;
    }
    if (結果 != ds::改寫結果::完成) {
      MsgBox(QStringLiteral("交易記錄檔案有損壞的資料，無法刪除：") + ds::出售記錄檔名(行.年, 行.月), vbCritical,
             QStringLiteral("錯誤提示"));
      return;
    }
    ds::待存變更<ds::會員記錄> 會員;
    const auto 方式 = 會員存檔(ds::會員寫法::覆蓋);
    const ds::存檔結果 備妥 = ds::準備一位會員(方式, 會員所讀, static_cast<size_t>(選定會員),
                                                    減少消費(選定會員, 行.記錄.出售金額), 會員);
    if (備妥 != ds::存檔結果::已儲存) {
      會員存檔後(備妥);
      return;
    }
    ds::檔案交易 交易;
    交易.改寫(月檔);
    交易.改寫(會員.改寫);
    const ds::交易結果 存 = ds::提交或再準備(交易, 次);
    if (存 == ds::交易結果::再準備) continue;
    if (存 == ds::交易結果::未存) return;
    ds::變更已儲存(方式, 會員所讀, std::move(會員));
    break;
  }
  MsgBox(QStringLiteral("完成 : 交易資料刪除"), vbOKOnly, QStringLiteral("完成提示"));
  新增預設值();
  MsgBox(QStringLiteral("完成會員客戶資料修改"), vbInformation, QStringLiteral("完成提示"));
}

ds::會員記錄 會員視窗::減少消費(int k, const QString& 金額) const {
  ds::會員記錄 m = 會員表[static_cast<size_t>(k)];
  m.消費金額 = (Currency::fromText(m.消費金額) - Currency::fromText(金額)).text();
  return m;
}

void 會員視窗::確定退貨_Click() {
  if (!選定列有效() || 選定會員 < 0 || 選定會員 >= 會員筆數()) {
    刪除或退貨.Visible = false;
    return;
  }
  const ds::列出出售記錄 行 = 購買史行(購買史選定);
  const bool 是 = MsgBox(QStringLiteral("確定要將 ") + 購買史文(購買史選定, 購買史_商品名稱) +
                             QStringLiteral(" 的交易資料進行退貨動作嗎 ?\r\n退貨後，此交易記錄將會刪除，庫存量將會增加回數量"),
                         vbYesNo + vbQuestion, QStringLiteral("刪除資料")) == vbYes;
  刪除或退貨.Visible = false;
  if (!是) return;
  // The member's lower spending goes with the return, over the member file
  // as it reads now.
  ds::待存變更<ds::會員記錄> 會員;
  const auto 方式 = 會員存檔(ds::會員寫法::覆蓋);
  const ds::存檔結果 備妥 = ds::準備一位會員(方式, 會員所讀, static_cast<size_t>(選定會員),
                                                    減少消費(選定會員, 行.記錄.出售金額), 會員);
  if (備妥 != ds::存檔結果::已儲存) {
    會員存檔後(備妥);
    return;
  }
  const Currency 金額 = Currency::fromText(行.記錄.出售金額);
  ds::退貨內容 內容;
  內容.行 = 行;
  // The whole line comes back, its decimals kept.
  內容.退貨數量 = Val(行.記錄.數量);
  內容.退款金額 = 金額;
  內容.附帶改寫.push_back(會員.改寫);
  內容.刪除格式 = ds::出售改寫格式::會員視窗;
  const ds::退貨結果 結果 = ds::退回出售記錄(內容);
  if (結果.狀態 == ds::退貨狀態::記錄已變更) {
    讀取購買史();
    return;
  }
  if (結果.狀態 == ds::退貨狀態::數量不符 || 結果.狀態 == ds::退貨狀態::金額不符) {
    MsgBox(QStringLiteral("此筆交易記錄的數量或金額不是正數，無法進行退貨"), vbExclamation, QStringLiteral("問題提示"));
    return;
  }
  if (結果.狀態 != ds::退貨狀態::完成) return;
  ds::變更已儲存(方式, 會員所讀, std::move(會員));
  if (!結果.找到商品)
    MsgBox(QStringLiteral("查無相對印的 出售資料 無法完成 [出售數量] 退回動作"), vbCritical, QStringLiteral("錯誤提示"));
  MsgBox(QStringLiteral("完成商品退貨紀錄"), vbOKOnly, QStringLiteral("完成提示"));
  讀取購買史();
  ds::讀取出售設定();
  ds::讀取庫存資料();
  讀取會員資料.Enabled = true;
}

}  // namespace members
