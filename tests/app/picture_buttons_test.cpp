// Every picture button of every window, found by walking the windows'
// controls: a disabled one looks disabled. A graphical command, check or
// option button draws its picture greyed when disabled (the members and
// goods windows' 列印 wait for a member or for the sold list), and an image
// used as a button that its window disables shows a grey picture.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <optional>

#include "app/windows.h"
#include "platform/windows/windows.h"
#include "support/pixels.h"
#include "support/window_fixture.h"

namespace {

using namespace platform;

QImage 畫面(Control& c) { return c.widget()->grab().toImage(); }

// A graphical button's picture and the way to set it.
struct 圖形鈕 {
  Picture 圖;
  std::function<void(const Picture&)> 設圖;
};

std::optional<圖形鈕> 圖形按鈕(Control* c) {
  if (auto* b = dynamic_cast<CommandButton*>(c); b && b->style() == 1)
    return 圖形鈕{b->picture(), [b](const Picture& p) { b->Picture = p; }};
  if (auto* b = dynamic_cast<CheckBox*>(c); b && b->style() == 1)
    return 圖形鈕{b->picture(), [b](const Picture& p) { b->Picture = p; }};
  if (auto* b = dynamic_cast<OptionButton*>(c); b && b->style() == 1)
    return 圖形鈕{b->picture(), [b](const Picture& p) { b->Picture = p; }};
  return std::nullopt;
}

struct 檢查結果 {
  int 圖形鈕數 = 0, 停用圖片數 = 0;
  QStringList 錯誤;
};

void 檢查(Container& 框, const QString& 窗, 檢查結果& 結果) {
  for (Control* c : 框.children()) {
    const QString 名 = 窗 + u' ' + c->name();
    if (std::optional<圖形鈕> g = 圖形按鈕(c); g && !g->圖.isNull()) {
      // Drawn enabled and disabled, with its picture and without it: the
      // picture leaves no colour on the disabled face.
      ++結果.圖形鈕數;
      const bool 原 = c->enabled();
      c->Enabled = true;
      const QImage 可用 = 畫面(*c);
      c->Enabled = false;
      const QImage 停用 = 畫面(*c);
      g->設圖(Picture());
      const QImage 停用無圖 = 畫面(*c);
      g->設圖(g->圖);
      c->Enabled = 原;
      if (停用 == 可用) 結果.錯誤 << 名 + QStringLiteral("：停用時與可用時一樣");
      if (const int n = shoptest::colouredPixels(停用) - shoptest::colouredPixels(停用無圖); n > 0)
        結果.錯誤 << 名 + QStringLiteral("：停用時圖片仍有顏色 (%1 點)").arg(n);
    } else if (auto* img = dynamic_cast<Image*>(c);
               img && !img->picture().isNull() && !c->enabled() && (c->onMouseDown || c->onMouseUp || c->onClick)) {
      // An image button its window has disabled shows a grey picture.
      ++結果.停用圖片數;
      if (const int n = shoptest::colouredPixels(畫面(*c)); n > 0)
        結果.錯誤 << 名 + QStringLiteral("：停用的圖片按鈕顯示有顏色的圖 %1 (%2 點)").arg(img->picture().name()).arg(n);
    }
    if (auto* k = dynamic_cast<Container*>(c)) 檢查(*k, 窗, 結果);
  }
}

class 圖片按鈕 : public shoptest::視窗測試基底 {};

TEST_F(圖片按鈕, 每個視窗停用的圖片按鈕看得出停用) {
  app::registerAllWindows();
  檢查結果 結果;
  for (const QString& 名 : windowNames()) {
    Form* 窗 = nullptr;
    runHandler([&] { 窗 = openWindow(名); });
    ASSERT_NE(窗, nullptr) << 名.toStdString();
    runHandler(窗, [&] { 窗->Show(); });
    env.advance(1000);
    檢查(*窗, 名, 結果);
    unloadAll();
    shoptest::settle();
  }
  EXPECT_TRUE(結果.錯誤.isEmpty()) << 結果.錯誤.join(u'\n').toStdString();
  // The members and goods windows' 列印 among them, and the image buttons
  // the windows open with disabled (delete, change, print, reset, back).
  EXPECT_GE(結果.圖形鈕數, 10);
  EXPECT_GE(結果.停用圖片數, 12);
}

}  // namespace
