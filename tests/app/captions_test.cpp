// Every window of the program, opened as the shop owner opens it on the two
// screen sizes it runs on: no label, combo box, option button or check box
// cuts its caption, hidden panels included (they all show at some point).
#include <gtest/gtest.h>

#include "app/windows.h"
#include "platform/windows/windows.h"
#include "support/captions.h"
#include "support/window_fixture.h"

namespace {

struct 畫面 {
  int 寬, 高;
};

class 每個視窗 : public shoptest::視窗測試基底, public ::testing::WithParamInterface<畫面> {};

TEST_P(每個視窗, NoControlCutsItsCaption) {
  env.setScreen(GetParam().寬, GetParam().高);
  app::registerAllWindows();
  const QStringList 名單 = platform::windowNames();
  // The program's windows are all there, the ones built last included.
  for (const char* n : {"主視窗", "出售設定", "庫存管理", "查詢記錄", "會員視窗", "月結視窗", "進貨商窗", "維修視窗", "E_1"})
    EXPECT_TRUE(名單.contains(QString::fromUtf8(n))) << n;
  for (const QString& 名 : 名單) {
    platform::Form* 窗 = nullptr;
    platform::runHandler([&] { 窗 = platform::openWindow(名); });
    ASSERT_NE(窗, nullptr) << 名.toStdString();
    platform::runHandler(窗, [&] { 窗->Show(); });
    env.advance(1000);
    const QStringList 切字 = shoptest::cutCaptions(*窗);
    EXPECT_TRUE(切字.isEmpty()) << 名.toStdString() << ":\n" << 切字.join(u'\n').toStdString();
    platform::unloadAll();
    shoptest::settle();
  }
}

INSTANTIATE_TEST_SUITE_P(螢幕, 每個視窗, ::testing::Values(畫面{800, 600}, 畫面{1024, 768}),
                         [](const auto& i) { return std::to_string(i.param.寬); });

}  // namespace
