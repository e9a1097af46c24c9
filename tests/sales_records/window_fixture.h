#pragma once
// The records window over a fresh program folder on 2024年5月15日: a mode
// chosen and a list line picked as a user would, with the window's delayed
// steps run after each.
#include "app/windows.h"
#include "platform/windows/windows.h"
#include "sales_records/records_window.h"
#include "support/window_fixture.h"

namespace sales_records {

class 記錄視窗基底 : public shoptest::單窗測試基底<查詢記錄> {
 protected:
  void SetUp() override {
    單窗測試基底::SetUp();
    env.setToday(2024, 5, 15);
    app::registerAllWindows();
  }
  void 模式(查詢記錄& w, const char* 名) {
    for (int i = 0; i < w.查詢功能.listCount(); ++i)
      if (w.查詢功能.List(i) == QString::fromUtf8(名)) platform::runHandler(&w, [&] { w.查詢功能.ListIndex = i; });
    env.advance(400);
  }
  void 選(platform::ListBox& l, int i) {
    platform::runHandler(l.form(), [&] { l.ListIndex = i; });
    env.advance(400);
  }
};

}  // namespace sales_records
