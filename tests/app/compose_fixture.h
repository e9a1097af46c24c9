#pragma once
// The windows of the whole program, opened one at a time for a name to be
// composed in their boxes through a stand-in input method.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/windows.h"
#include "data_store/store.h"
#include "platform/windows/windows.h"
#include "purchases/purchases_window.h"
#include "sales_screen/main_window.h"
#include "support/records.h"
#include "data_store/purchase_files.h"
#include "support/input_method.h"
#include "support/window_fixture.h"

namespace shoptest {

class 組字視窗測試 : public 視窗測試基底 {
 public:
  using 視窗測試基底::env;

 protected:
  void SetUp() override {
    視窗測試基底::SetUp();
    app::registerAllWindows();
  }

 public:
  void 組字(TestInputMethod& im, platform::TextBox& 框, const QString& 字) {
    QApplication::setActiveWindow(框.widget()->window());
    框.SetFocus();
    settle();
    im.compose(字);
    ASSERT_TRUE(框.composing()) << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing")
                               << ", visible " << 框.visible() << ", enabled " << 框.enabled();
  }
  // The windows closed and the shared tables read afresh, for the next case.
  void 重設() {
    platform::unloadAll();
    settle();
    data_store::重設共用資料();
    for (const char* 夾 : {"\\出售資料", "\\月結資料", "\\會員資料", "\\圖形資料"})
      platform::makeFolder(QString::fromUtf8(夾));
    env.boxes.clear();
  }
  template <class W>
  W& 開(const char* 名, int 等候 = 500) {
    auto& w = *static_cast<W*>(platform::openWindow(QString::fromUtf8(名)));
    show(w);
    env.advance(等候);
    return w;
  }
  // The purchases window on 13 December 2026 with a new purchase from 甲商,
  // its first good on the grid.
  purchases::進貨商窗& 開進貨表格() {
    env.setToday(2026, 12, 13);
    platform::makeFolder(data_store::進貨資料夾);
    auto& w = 開<purchases::進貨商窗>("進貨商窗", 200);
    w.新增進貨鈕_MouseUp();
    w.進貨廠商2.Text = QStringLiteral("甲商");
    w.供貨清單.ListIndex = 0;
    w.供貨清單_MouseUp();
    return w;
  }
  // The till with 紅茶 rung up and the checkout on its member price, the
  // members file holding `會員`.
  sales_screen::主視窗& 結帳到會員價(const QString& 會員) {
    寫入(data_store::出售設定檔, 商品行({"4710001", "飲料", "紅茶", "600ml", "12", "50", "45", "0", "0", "0", "0", "0", "",
                                         "", "p.bmp", {"茶葉紅茶葉包"}}));
    寫入(data_store::會員客戶檔, 會員);
    auto& w = platform::instance<sales_screen::主視窗>();
    env.advance(400);
    show(w);
    typeText(w.條碼編號, QStringLiteral("4710001\r"));
    typeText(w.條碼編號, QStringLiteral("\r"));
    click(w.結算選擇(1));
    return w;
  }
  // A click in the middle of the grid's cell at row r, column k.
  static void 按格(purchases::進貨商窗& w, int r, int k) {
    const int x = (w.欄界位置[static_cast<size_t>(k - 1)] + w.欄界位置[static_cast<size_t>(k)]) / 2;
    const int y = (w.列界位置[static_cast<size_t>(r - 1)] + w.列界位置[static_cast<size_t>(r)]) / 2;
    mouseMove(w.出售表格, x, y);
    click(w.出售表格, x, y);
  }
};

}  // namespace shoptest
