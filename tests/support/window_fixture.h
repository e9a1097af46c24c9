#pragma once
// A test of windows over a fresh program folder: the shared tables emptied,
// no syncing, the data folders made; at the end every window is unloaded and
// the tables are emptied again.
#include <gtest/gtest.h>

#include "data_store/settings.h"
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

// An opening of a window in the shared frame: the screen and settings entry
// 13 given; the window maximised or as wide as given, its maximise button
// shown or not.
struct 開啟例 {
  int 寬, 高;
  const char* 項13;
  int 視窗寬;
  bool 最大化, 放大鈕;
};

// The settings file as one record that holds only entry 13: the 19
// entries, two spares and "47".
inline QString 只有項13的設定檔(const QString& 值) {
  QString 記錄;
  for (int i = 0; i < 19; ++i) 記錄 += i == 13 ? u'"' + 值 + QStringLiteral("\",") : QStringLiteral("\"\",");
  return 記錄 + QStringLiteral("\"\",\"\",\"47\"\r\n");
}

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
  // The window opened as the case says, and what the frame decides checked:
  // the caption, the state or width, the maximise button, entry 13 kept.
  視窗& 依例開啟(const 開啟例& c) {
    env.setScreen(c.寬, c.高);
    data_store::設定值[13] = QString::fromUtf8(c.項13);
    視窗& w = 開啟();
    EXPECT_EQ(w.Caption, QStringLiteral("Norvik Tavelo"));
    EXPECT_EQ(w.windowState() == 2, c.最大化);
    if (!c.最大化) {
      EXPECT_EQ(w.width(), c.視窗寬);
    }
    EXPECT_EQ(w.放大視窗.visible(), c.放大鈕);
    EXPECT_EQ(data_store::設定值[13], QString::fromUtf8(c.項13)) << "opening never rewrites entry 13";
    return w;
  }
};

}  // namespace shoptest
