#pragma once
// The repair window opened from the hidden main window over a fresh program
// folder on 2024年5月15日, and an order of the in-repair board opened as a
// user opens it.
#include "app/windows.h"
#include "platform/windows/windows.h"
#include "repairs/repair_window.h"
#include "support/harness.h"
#include "support/window_fixture.h"
#include "ui_common/main_window_link.h"

namespace repairs {

class 維修視窗基底 : public shoptest::視窗測試基底 {
 protected:
  void SetUp() override {
    視窗測試基底::SetUp();
    env.setToday(2024, 5, 15);
    app::registerAllWindows();
  }
  維修視窗& 開啟() {
    ui_common::主視窗().視窗().Visible = false;
    auto& w = *static_cast<維修視窗*>(platform::openWindow(QStringLiteral("維修視窗")));
    shoptest::show(w);
    env.advance(300);
    return w;
  }
  // The in-repair board's row r opened by a click on its item box.
  void 開啟送修列(維修視窗& w, int r) {
    shoptest::mouseMove(w.送修區, 300, 300 * r + 100);
    shoptest::click(w.送修字B(r));
  }
};

}  // namespace repairs
