#pragma once
// A test of windows over a fresh program folder: the shared tables emptied,
// no syncing, the data folders made; at the end every window is unloaded and
// the tables are emptied again.
#include <gtest/gtest.h>

#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "support/data_files.h"
#include "support/harness.h"

namespace shoptest {

class 視窗測試基底 : public ::testing::Test {
 protected:
  TestEnv env;

  void SetUp() override {
    data_store::重設共用資料();
    platform::setSyncEnabled(false);
    for (const char* 夾 : {"\\出售資料", "\\月結資料", "\\會員資料", "\\圖形資料"})
      platform::makeFolder(QString::fromUtf8(夾));
  }
  void TearDown() override {
    platform::unloadAll();
    settle();
    data_store::重設共用資料();
  }
};

// A test of one window: files written and read as text in code page 950, and
// the window opened and shown with `等候` ms of virtual time for its load.
template <class 視窗, int 等候 = 200>
class 單窗測試基底 : public 視窗測試基底 {
 protected:
  static void 寫檔(const QString& 檔, const QString& 內容) { shoptest::寫入(檔, 內容); }
  static QString 讀檔(const QString& 檔) { return platform::cp950::decode(platform::readAll(檔)); }
  視窗& 開啟() {
    視窗& w = platform::instance<視窗>();
    shoptest::show(w);
    env.advance(等候);
    return w;
  }
};

}  // namespace shoptest
