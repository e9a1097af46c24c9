// A name composing in a window's name box, left by a click on the next box
// or cell, with every kind of input method front end, a table engine's too
// (cangjie's copy comes a moment after the program committed the name, into
// whatever has the focus then): the name goes in once, where it was typed,
// and the next box takes nothing of it. A name holding a character the
// files cannot hold is told once, the rest of it kept once.
#include <QApplication>

#include "address_book/address_book_window.h"
#include "app/windows.h"
#include "data_store/members.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "members/member_window.h"
#include "monthly_accounts/monthly_window.h"
#include "platform/windows/windows.h"
#include "purchases/purchases_window.h"
#include "sales_screen/main_window.h"
#include "support/input_method.h"
#include "support/records.h"
#include "support/window_fixture.h"
#include "compose_fixture.h"

namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::TestInputMethod;

using 晚到的副本 = shoptest::組字視窗測試;

// What a case leaves: the name box, the next box (or cell), and the file
// the record went to where it is stored (null: not stored here).
struct 結果 {
  QString 名, 下一格, 檔;
};

struct 例 {
  const char* 名;
  std::function<結果(晚到的副本&, TestInputMethod&, const QString&)> 做;
};

結果 會員(晚到的副本& t, TestInputMethod& im, const QString& 字) {
  auto& w = t.開<members::會員視窗>("會員視窗");
  runHandler(&w, [&] { w.新增會員_Click(); });
  t.組字(im, w.會員姓名, 字);
  shoptest::click(w.電話);
  im.settle();
  return {w.會員姓名.text(), w.電話.text(), {}};
}

結果 月結(晚到的副本& t, TestInputMethod& im, const QString& 字) {
  auto& w = t.開<monthly_accounts::月結視窗>("月結視窗");
  runHandler(&w, [&] { w.客戶功能_Click(); });
  t.組字(im, w.客戶名稱, 字);
  shoptest::click(w.電話一);
  im.settle();
  結果 r{w.客戶名稱.text(), w.電話一.text(), {}};
  shoptest::click(w.客戶儲存);
  t.env.advance(100);
  r.檔 = platform::cp950::decode(platform::readAll(ds::月結客戶檔));
  return r;
}

結果 通訊簿(晚到的副本& t, TestInputMethod& im, const QString& 字) {
  auto& w = t.開<address_book::E_1>("E_1");
  runHandler(&w, [&] { w.新增話簿_Click(); });
  t.組字(im, w.姓名, 字);
  shoptest::click(w.地址2);
  im.settle();
  結果 r{w.姓名.text(), w.地址2.text(), {}};
  shoptest::click(w.話簿儲存2);
  t.env.advance(100);
  r.檔 = platform::cp950::decode(platform::readAll(ds::通訊簿檔));
  return r;
}

// The checkout's name box: the phone box's KeyUp looks the member up by
// phone and empties the name when it finds none.
結果 結帳(晚到的副本& t, TestInputMethod& im, const QString& 字) {
  auto& w = t.結帳到會員價(
      QStringLiteral("\"A1\",\"2023年1月2日\",\"0\",\"李小小\",\"09\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n"));
  shoptest::click(w.會員姓名);
  t.組字(im, w.會員姓名, 字);
  shoptest::click(w.會員電話);
  im.settle();
  return {w.會員姓名.text(), w.會員電話.text(), {}};
}

// The purchase grid's one editor moves to the next cell clicked.
結果 進貨表格(晚到的副本& t, TestInputMethod& im, const QString& 字) {
  auto& w = t.開進貨表格();
  auto 按格 = [&](int r, int k) { shoptest::組字視窗測試::按格(w, r, k); };
  按格(1, 4);
  t.組字(im, w.修改區, 字);
  按格(1, 3);
  im.settle();
  // The editor shows the cell clicked; what it holds goes to that cell.
  w.表格內容[1][3] = w.修改區.text();
  return {w.表格內容[1][4], w.表格內容[1][3], {}};
}

const 例 k例[] = {
    {"會員視窗 會員姓名 → 電話", 會員},
    {"月結視窗 客戶名稱 → 電話一", 月結},
    {"通訊簿 姓名 → 地址2", 通訊簿},
    {"結帳 會員姓名 → 會員電話", 結帳},
    {"進貨商窗 表格的名稱格 → 種類格", 進貨表格},
};

const TestInputMethod::Kind k三種[] = {TestInputMethod::AtFocusChange, TestInputMethod::OnRequest,
                                       TestInputMethod::Late};

TEST_F(晚到的副本, 點下一格時組字中的名稱只輸入一次) {
  struct 字例 {
    QString 組, 留;
    size_t 提示;
  };
  // 喆 has no code page 950 form: told once, 陳行 kept once.
  const 字例 字們[] = {{QStringLiteral("陳皮"), QStringLiteral("陳皮"), 0},
                       {QStringLiteral("陳喆行"), QStringLiteral("陳行"), 1}};
  for (const 例& c : k例) {
    for (const auto kind : k三種) {
      for (const 字例& 字 : 字們) {
        for (const bool 提示取焦點 : {false, true}) {
          if (提示取焦點 && 字.提示 == 0) continue;
          SCOPED_TRACE(std::string(c.名) + ", " + 字.組.toStdString() +
                       (kind == TestInputMethod::AtFocusChange ? " (commits at the focus change)"
                        : kind == TestInputMethod::OnRequest   ? " (commits when asked)"
                                                               : " (commits late, into the focus then)") +
                       (提示取焦點 ? ", the warning box takes the focus" : ""));
          {
            TestInputMethod im(kind);
            env.boxes.clear();
            if (提示取焦點) shoptest::warningTakesTheFocus(env, im);
            const 結果 r = c.做(*this, im, 字.組);
            EXPECT_EQ(r.名, 字.留);
            EXPECT_EQ(r.下一格, QString()) << "the next box took the input method's copy";
            if (!r.檔.isNull()) {
              EXPECT_EQ(r.檔.count(字.留), 1) << "stored once: " << r.檔.toStdString();
            }
            // The name's warning, told once (the save may tell that it stored).
            int 字提示 = 0;
            for (const auto& b : env.boxes) 字提示 += b.text.contains(QStringLiteral("無法存入檔案")) ? 1 : 0;
            EXPECT_EQ(字提示, static_cast<int>(字.提示));
            if (kind != TestInputMethod::OnRequest) {
              EXPECT_FALSE(im.commits.isEmpty()) << "the front end sent no copy";
            }
            EXPECT_TRUE(im.copy().isEmpty());
            env.onBox = nullptr;
          }
          重設();
        }
      }
    }
  }
}

// Every window closed while the front end still holds a copy of a name
// composing in its first name box: nothing of the window is reached
// afterwards (run under a memory checker, no freed memory), and the copy
// goes nowhere.
TEST_F(晚到的副本, 組字中關閉每個視窗_之後的副本不碰已釋放的框) {
  int 組字過 = 0;
  for (const QString& 名 : windowNames()) {
    for (const auto kind : k三種) {
      for (const bool 以結束關閉 : {false, true}) {
        SCOPED_TRACE(名.toStdString() + (以結束關閉 ? ", at the program's end" : ", closed"));
        TestInputMethod im(kind);
        Form* w = openWindow(名);
        if (!w) continue;
        shoptest::show(*w);
        env.advance(300);
        TextBox* 框 = nullptr;
        for (Control* c : w->allControls()) {
          auto* b = dynamic_cast<TextBox*>(c);
          if (b && b->visible() && b->enabled() && takesComposition(*b) && b->widget()->isVisible()) {
            框 = b;
            break;
          }
        }
        if (框) {
          QApplication::setActiveWindow(框->widget()->window());
          框->SetFocus();
          shoptest::settle();
          im.compose(QStringLiteral("陳皮"));
          組字過 += 框->composing() ? 1 : 0;
        }
        if (w->isLoaded() && !以結束關閉) {
          if (QWidget* top = w->widget()) top->window()->close();
          env.advance(100);
          shoptest::settle();
        }
        // At the program's end the windows go with no commit of theirs.
        if (以結束關閉) unloadAll();
        im.settle();
        QInputMethodEvent late;
        late.setCommitString(QStringLiteral("陳皮"));
        if (QObject* to = QGuiApplication::focusObject()) QCoreApplication::sendEvent(to, &late);
        重設();
      }
    }
  }
  // The address book, the print designer, the member and the monthly
  // windows show a name box as they open (the others once a function is
  // chosen: the cases above).
  EXPECT_GE(組字過, 4 * 6) << "names composed in few windows";
}

}  // namespace
