#pragma once
// The purchases window over a fresh program folder on 2026年12月13日, with
// the purchases folder made.
#include "data_store/purchase_files.h"
#include "platform/core/files.h"
#include "purchases/purchases_window.h"
#include "support/window_fixture.h"

namespace purchases {

class 進貨測試基底 : public shoptest::單窗測試基底<進貨商窗> {
 protected:
  void SetUp() override {
    單窗測試基底::SetUp();
    env.setToday(2026, 12, 13);
    platform::makeFolder(data_store::進貨資料夾);
  }
};

}  // namespace purchases
