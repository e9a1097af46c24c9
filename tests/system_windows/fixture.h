#pragma once
// Shared pieces of the tests of the settings, list-printing and upgrade
// windows: files in code page 950 written as they stand, and a stand-in for
// the main window that records what the windows ask of it.
#include <gtest/gtest.h>

#include <QFile>

#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/records.h"
#include "ui_common/main_window_link.h"

namespace sys_test {

using shoptest::寫入;
using shoptest::檔案應為;

inline QString 讀出(const QString& 檔名) { return platform::cp950::decode(platform::readAll(檔名)); }

inline void 設為唯讀(const QString& 檔名) {
  QFile::setPermissions(platform::path(檔名), QFileDevice::ReadOwner | QFileDevice::ReadUser);
}

// A main window stand-in: its form, its lists, its reload timer.
class 假主視窗 : public ui_common::主視窗介面 {
 public:
  platform::Form 表單;
  platform::ListBox 清單{&表單, "分類清單"};
  platform::Timer 計時{&表單, "讀取檔案"};
  platform::TextBox 金額{&表單, "兌點金額"};
  int 解除次數 = 0;
  platform::Form& 視窗() override { return 表單; }
  platform::ListBox& 分類清單() override { return 清單; }
  platform::Timer& 讀取檔案() override { return 計時; }
  platform::TextBox& 兌點金額() override { return 金額; }
  void 讀取點數折扣() override {}
  void 解除功能限制() override { ++解除次數; }
};

// A test environment with the data folders and a clean shared store.
class 視窗測試 : public ::testing::Test {
 protected:
  // Forms may be members of a test: the application comes first.
  視窗測試() { shoptest::ensureApplication(); }
  void SetUp() override {
    env = std::make_unique<shoptest::TestEnv>();
    platform::makeFolder(QStringLiteral("\\出售資料"));
    platform::makeFolder(QStringLiteral("\\月結資料"));
    platform::setSyncEnabled(false);
    data_store::重設共用資料();
  }
  void TearDown() override {
    env.reset();
    ui_common::setMainWindowProvider(nullptr);
    platform::setRandomSource(nullptr);
    data_store::重設共用資料();
  }
  // Texts of the message boxes shown so far.
  QStringList 訊息() const {
    QStringList t;
    for (const auto& b : env->boxes) t << b.text;
    return t;
  }
  std::unique_ptr<shoptest::TestEnv> env;
};

}  // namespace sys_test
