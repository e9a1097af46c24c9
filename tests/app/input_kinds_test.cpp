// Every text box, editable combo box and grid cell editor of every window,
// with what it holds and the answer it gives the input method when asked
// whether it composes: a box of digits, amounts, quantities, dates, codes,
// barcodes, phone numbers or a password answers no (a scanner's digits and
// Enter reach it as keys with chewing on), a box of names and words yes. A
// box missing from the table, or one told nothing of what it holds, fails:
// a new box cannot be forgotten.
#include <QCoreApplication>
#include <QInputMethodQueryEvent>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <set>

#include "app/windows.h"
#include "members/member_window.h"
#include "platform/windows/windows.h"
#include "platform/windows/windows_p.h"
#include "support/window_fixture.h"

namespace {

using platform::Holds;

struct 框例 {
  const char* 視窗;
  const char* 框;  // a control array's members by its name alone, or one by its index
  Holds 內容;
};

constexpr Holds 字 = Holds::Words, 數 = Holds::Digits, 金 = Holds::Amount, 量 = Holds::Quantity,
                日 = Holds::Date, 碼 = Holds::Code, 條 = Holds::Barcode, 電 = Holds::Phone,
                密 = Holds::Password;

const 框例 k表[] = {
    {"主視窗", "條碼編號", 條}, {"主視窗", "兌點金額", 金}, {"主視窗", "輸入密碼", 密}, {"主視窗", "購買量", 量}, {"主視窗", "成交價", 金},
    {"主視窗", "累積金額", 金}, {"主視窗", "實收金額", 金}, {"主視窗", "找零金額", 金}, {"主視窗", "會員卡號", 碼}, {"主視窗", "會員姓名", 字},
    {"主視窗", "會員電話", 電}, {"主視窗", "消費金額", 金}, {"主視窗", "退貨數量", 量}, {"主視窗", "退款金額", 金}, {"主視窗", "換貨數量", 量},
    {"主視窗", "換款金額", 金},
    {"出售設定", "條碼編號", 條}, {"出售設定", "物品類別", 字}, {"出售設定", "商品名稱", 字}, {"出售設定", "規格名稱", 字}, {"出售設定", "定價", 金},
    {"出售設定", "會員價", 金}, {"出售設定", "優惠價", 金}, {"出售設定", "稅金", 金}, {"出售設定", "多件數", 量}, {"出售設定", "多件價", 金},
    {"出售設定", "備註", 字}, {"出售設定", "圖檔名稱", 字}, {"出售設定", "出售期限", 日}, {"出售設定", "賣出數量", 量}, {"出售設定", "查詢種類", 字},
    {"出售設定", "查詢名稱", 字}, {"出售設定", "顯示種類", 字}, {"出售設定", "年", 日}, {"出售設定", "月", 日}, {"出售設定", "日", 日},
    {"出售設定", "文字大小", 數}, {"出售設定", "標題距離", 數}, {"出售設定", "上下距離", 數}, {"出售設定", "左右距離", 數}, {"出售設定", "列印份數", 數},
    {"出售設定", "點選", 碼}, {"出售設定", "字型", 字}, {"出售設定", "大小", 數}, {"出售設定", "文字輸入區", 字},
    {"庫存管理", "物品類別", 字}, {"庫存管理", "商品名稱", 字}, {"庫存管理", "規格名稱", 字}, {"庫存管理", "條碼編號", 條}, {"庫存管理", "進貨日期", 日},
    {"庫存管理", "進貨廠商", 字}, {"庫存管理", "進貨價", 金}, {"庫存管理", "庫存數量", 量}, {"庫存管理", "不足提示量", 量}, {"庫存管理", "生產日期", 日},
    {"庫存管理", "保質期", 字}, {"庫存管理", "備註", 字}, {"庫存管理", "保期自訂", 數}, {"庫存管理", "年", 日}, {"庫存管理", "月", 日},
    {"庫存管理", "日", 日}, {"庫存管理", "定價", 金}, {"庫存管理", "會員價", 金}, {"庫存管理", "優惠價", 金}, {"庫存管理", "稅金", 金},
    {"庫存管理", "多件數", 量}, {"庫存管理", "多件價", 金}, {"庫存管理", "查詢種類", 字}, {"庫存管理", "查詢名稱", 字}, {"庫存管理", "查詢廠商", 字},
    {"庫存管理", "上下金額", 金}, {"庫存管理", "查詢期", 日}, {"庫存管理", "查保期", 日}, {"庫存管理", "查詢資料(0)", 條},
    {"庫存管理", "查詢資料(1)", 字}, {"庫存管理", "列印份數", 數}, {"庫存管理", "補貨數量", 量},
    {"庫存管理", "分析年", 日},
    {"查詢記錄", "查詢功能", 字}, {"查詢記錄", "文字大小", 數}, {"查詢記錄", "每筆年份", 日}, {"查詢記錄", "每筆月份", 日}, {"查詢記錄", "每筆日期", 日},
    {"查詢記錄", "詳細查年", 日}, {"查詢記錄", "查詢日", 日}, {"查詢記錄", "每日查詢年", 日}, {"查詢記錄", "每日種類查詢", 字},
    {"查詢記錄", "查詢年份", 日}, {"查詢記錄", "分類清單", 字}, {"查詢記錄", "商品清單", 字}, {"查詢記錄", "每天年份", 日}, {"查詢記錄", "每天月份", 日},
    {"查詢記錄", "列印份數", 數}, {"查詢記錄", "分析年", 日}, {"查詢記錄", "月進額", 金}, {"查詢記錄", "月水電", 金}, {"查詢記錄", "月薪資", 金},
    {"查詢記錄", "月自訂A", 金}, {"查詢記錄", "月自訂B", 金}, {"查詢記錄", "月自訂C", 金}, {"查詢記錄", "月自訂D", 金}, {"查詢記錄", "月自訂E", 金},
    {"查詢記錄", "標籤修改", 字},
    {"會員視窗", "查詢資料(0)", 碼}, {"會員視窗", "查詢資料(1)", 字}, {"會員視窗", "查詢資料(2)", 電}, {"會員視窗", "會員卡號", 碼},
    {"會員視窗", "登記日期", 日}, {"會員視窗", "消費金額", 金}, {"會員視窗", "已兌點數", 數}, {"會員視窗", "會員姓名", 字}, {"會員視窗", "電話", 電},
    {"會員視窗", "生日", 日}, {"會員視窗", "地址", 字}, {"會員視窗", "備註", 字}, {"會員視窗", "年生", 日}, {"會員視窗", "月生", 日},
    {"會員視窗", "日生", 日}, {"會員視窗", "兌點金額", 金}, {"會員視窗", "兌點數", 數}, {"會員視窗", "優惠方式", 字}, {"會員視窗", "兌商品", 字},
    {"會員視窗", "兌存量", 量}, {"會員視窗", "兌備註", 字},
    {"月結視窗", "轉換區", 字}, {"月結視窗", "隔離", 碼}, {"月結視窗", "年月結表", 日}, {"月結視窗", "客戶名稱", 字}, {"月結視窗", "電話一", 電},
    {"月結視窗", "電話二", 電}, {"月結視窗", "傳真", 電}, {"月結視窗", "地址", 字}, {"月結視窗", "備註", 字}, {"月結視窗", "查詢選項(0)", 字},
    {"月結視窗", "查詢選項(1)", 日}, {"月結視窗", "已收表", 金}, {"月結視窗", "文字大小", 數}, {"月結視窗", "列印份數", 數},
    {"月結視窗", "標題距離", 數}, {"月結視窗", "上下距離", 數}, {"月結視窗", "左右距離", 數}, {"月結視窗", "點選", 碼}, {"月結視窗", "字型", 字},
    {"月結視窗", "大小", 數}, {"月結視窗", "文字輸入區", 字},
    {"進貨商窗", "清單年份", 日}, {"進貨商窗", "清單月份", 日}, {"進貨商窗", "清單客戶", 字}, {"進貨商窗", "結算選項", 字}, {"進貨商窗", "進貨廠商2", 字},
    {"進貨商窗", "修改區", 字}, {"進貨商窗", "年選項", 日}, {"進貨商窗", "月選項", 日}, {"進貨商窗", "日選項", 日}, {"進貨商窗", "進貨廠商", 字},
    {"進貨商窗", "改日期", 日}, {"進貨商窗", "改進價", 金}, {"進貨商窗", "改數量", 量},
    {"維修視窗", "選擇日期", 日}, {"維修視窗", "送修字B", 字}, {"維修視窗", "送修字C", 字}, {"維修視窗", "送修人", 字}, {"維修視窗", "電話", 電},
    {"維修視窗", "購買日期", 日}, {"維修視窗", "送修商品", 字}, {"維修視窗", "商品金額", 金}, {"維修視窗", "故障現象", 字}, {"維修視窗", "備註", 字},
    {"維修視窗", "登記日期", 日}, {"維修視窗", "修好日期", 日}, {"維修視窗", "維修費", 金}, {"維修視窗", "手續費", 金}, {"維修視窗", "修理位置", 字},
    {"維修視窗", "列印備註", 字}, {"維修視窗", "規定說明", 字}, {"維修視窗", "修改區", 字},
    {"E_1", "查詢B(0)", 字}, {"E_1", "查詢B(1)", 字}, {"E_1", "查詢B(2)", 電}, {"E_1", "公司名稱", 字}, {"E_1", "服務項目", 字},
    {"E_1", "姓名", 字}, {"E_1", "電話", 電}, {"E_1", "傳真", 電}, {"E_1", "地址2", 字}, {"E_1", "網址", 碼},
    {"E_1", "信箱2", 碼}, {"E_1", "備註2", 字},
    {"SETUP", "密碼", 密}, {"SETUP", "限制密碼", 密},
    {"P_列印", "標題", 字}, {"P_列印", "標題大小", 數}, {"P_列印", "列印份數", 數}, {"P_列印", "文字大小", 數},
};

// The input method's question, as it asks the box that has the focus.
bool 組字(platform::Control& c) {
  QWidget* w = c.widget();
  QInputMethodQueryEvent q(Qt::ImEnabled);
  QCoreApplication::sendEvent(w, &q);
  return q.value(Qt::ImEnabled).toBool();
}

QString 框名(const platform::Control& c) {
  static const QRegularExpression 序號(QStringLiteral("\\(\\d+\\)$"));
  return QString(c.name()).remove(序號);
}

class 每個輸入框 : public shoptest::視窗測試基底 {};

TEST_F(每個輸入框, EveryBoxHasItsKindAndTheInputMethodFollowsIt) {
  app::registerAllWindows();
  std::map<std::pair<QString, QString>, Holds> 表;
  for (const 框例& e : k表) 表[{QString::fromUtf8(e.視窗), QString::fromUtf8(e.框)}] = e.內容;
  std::set<std::pair<QString, QString>> 見到;
  int 框數 = 0;
  for (const QString& 名 : platform::windowNames()) {
    platform::Form* 窗 = nullptr;
    platform::runHandler([&] { 窗 = platform::openWindow(名); });
    ASSERT_NE(窗, nullptr) << 名.toStdString();
    platform::runHandler(窗, [&] { 窗->Show(); });
    env.advance(1000);
    for (platform::Control* c : 窗->allControls()) {
      auto* 框 = dynamic_cast<platform::TextBox*>(c);
      auto* 盒 = dynamic_cast<platform::ComboBox*>(c);
      if (!框 && !(盒 && 盒->style() != 2)) continue;
      ++框數;
      const QString n = 框名(*c);
      const Holds 有 = 框 ? 框->holds() : 盒->holds();
      const std::string 何處 = (名 + u'.' + c->name()).toStdString();
      auto it = 表.find({名, c->name()});
      if (it == 表.end()) it = 表.find({名, n});
      if (it == 表.end()) {
        ADD_FAILURE() << 何處 << " is not in the table (it holds " << platform::holdsName(有) << ")";
        continue;
      }
      見到.insert(it->first);
      EXPECT_NE(有, Holds::Unset) << 何處 << " is told nothing of what it holds";
      EXPECT_EQ(platform::holdsName(有), std::string(platform::holdsName(it->second))) << 何處;
      // The answer of the box as it is typed into: enabled and editable (an
      // editable combo's text part made).
      const bool 原可用 = c->enabled();
      const bool 原鎖 = 框 ? 框->locked() : 盒->locked();
      c->setEnabled(true);
      if (框) 框->setLocked(false);
      else {
        盒->setLocked(false);
        platform::comboInput(*盒)->selectAll();
      }
      EXPECT_EQ(組字(*c), it->second == Holds::Words) << 何處 << " answers the input method wrongly";
      c->setEnabled(原可用);
      if (框) 框->setLocked(原鎖);
      else 盒->setLocked(原鎖);
    }
    platform::unloadAll();
    shoptest::settle();
  }
  EXPECT_GT(框數, 200);
  for (const auto& [k, v] : 表)
    EXPECT_TRUE(見到.count(k)) << k.first.toStdString() << '.' << k.second.toStdString() << " is in no window";
}

// A box whose content changes with another choice takes the kind of what it
// holds now, and the input method follows at once: each row a choice made
// (as the user picks it or as a file read sets it) and the kind the box
// then holds.
struct 隨選例 {
  const char* 說明;
  const char* 視窗;
  std::function<platform::Control&(platform::Form&)> 選;  // makes the choice, gives the box
  Holds 內容;
};

std::vector<隨選例> 隨選表() {
  const auto 優惠 = [](int 列, const char* 方式) {
    return [列, 方式](platform::Form& f) -> platform::Control& {
      auto& w = static_cast<members::會員視窗&>(f);
      w.優惠方式(列).Text = QString::fromUtf8(方式);
      w.優惠方式_Click(列);
      return w.兌商品(列);
    };
  };
  return {
      {"a points offer's item in a discount row holds a rate", "會員視窗", 優惠(0, "打折優惠"), 數},
      {"... and a goods name once the row exchanges goods", "會員視窗", 優惠(0, "兌換商品"), 字},
      {"a goods row then made a discount row", "會員視窗", 優惠(3, "打折優惠"), 數},
      {"a discount row's item as the file's read sets it", "會員視窗",
       [](platform::Form& f) -> platform::Control& {
         auto& w = static_cast<members::會員視窗&>(f);
         w.優惠方式(5).Text = QStringLiteral("打折優惠");
         return w.兌商品(5);
       },
       數},
  };
}

TEST_F(每個輸入框, ABoxWhoseContentFollowsAChoiceTakesItsKind) {
  app::registerAllWindows();
  platform::Form* 窗 = nullptr;
  QString 開著;
  for (const 隨選例& c : 隨選表()) {
    SCOPED_TRACE(c.說明);
    const QString 名 = QString::fromUtf8(c.視窗);
    if (開著 != 名) {
      platform::unloadAll();
      shoptest::settle();
      platform::runHandler([&] { 窗 = platform::openWindow(名); });
      ASSERT_NE(窗, nullptr);
      platform::runHandler(窗, [&] { 窗->Show(); });
      env.advance(1000);
      開著 = 名;
    }
    platform::Control* 框 = nullptr;
    platform::runHandler(窗, [&] { 框 = &c.選(*窗); });
    shoptest::settle();
    auto* t = dynamic_cast<platform::TextBox*>(框);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(platform::holdsName(t->holds()), std::string(platform::holdsName(c.內容)));
    // Asked as it is typed into, with the focus in it.
    t->setEnabled(true);
    t->SetFocus();
    shoptest::settle();
    EXPECT_EQ(組字(*t), c.內容 == Holds::Words) << "the input method is told the box's kind";
  }
  platform::unloadAll();
  shoptest::settle();
}

}  // namespace
