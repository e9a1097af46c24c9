#pragma once
// A test of windows over a fresh program folder: the shared tables emptied,
// no syncing, the data folders made; at the end every window is unloaded and
// the tables are emptied again.
#include <gtest/gtest.h>

#include "data_store/store.h"
#include "platform/core/files.h"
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

}  // namespace shoptest
