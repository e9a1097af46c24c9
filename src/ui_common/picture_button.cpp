/*
 * Switches a button's picture among four looks as the mouse moves, presses and releases, for one
 * control or for an array of images. The mouse handlers set the look first and then call the
 * window's own callback, so a callback finds the new look in place and may override it. 設外觀
 * records the look and touches the picture only when the look changes and has a picture. Grey is
 * left alone by the mouse handlers and by 復原.
 */
#include "ui_common/picture_button.h"

#include <stdexcept>

#include "ui_common/picture_store.h"

namespace ui_common {

const platform::Picture& 按鈕外觀::圖(外觀 a) const {
  switch (a) {
    case 外觀::凸: return 凸;
    case 外觀::亮: return 亮;
    case 外觀::凹: return 凹;
    case 外觀::灰: return 灰;
  }
  // Reached only with a value outside the enum; the rest picture then serves.
  return 凸;
}

按鈕外觀 按鈕外觀::圖庫(const QString& 名) {
  auto 取 = [](const QString& n) { return 圖庫::有(n) ? 圖庫::圖(n) : platform::Picture(); };
  // This family's keys have no underscore and no grey picture, so it is built by hand.
  if (名 == QStringLiteral("關閉"))
    return {取(QStringLiteral("關閉暗")), 取(QStringLiteral("關閉亮")), 取(QStringLiteral("關閉凹")), {}};
  按鈕外觀 a{取(名 + "_凸"), 取(名 + "_亮"), 取(名 + "_凹"), 取(名 + "_灰")};
  // Only the rest picture is required. Others may be null: 縮小 has no grey key in the store, so its
  // 灰 stays empty here.
  if (a.凸.isNull()) throw std::invalid_argument("picture store has no button " + 名.toStdString());
  return a;
}

// ---- One button ----------------------------------------------------------------

圖片按鈕::圖片按鈕(platform::Image& b, 按鈕外觀 表)
    : 圖片按鈕(b, [&b](const platform::Picture& p) { b.Picture = p; }, std::move(表)) {
  // A disabled image shows its picture as it is: greyed without a grey look
  // of its own, the button would look as usable as ever. (A graphical
  // command button greys its picture itself.)
  if (外觀表.灰.isNull()) 外觀表.灰 = platform::greyedPicture(外觀表.凸);
}

圖片按鈕::圖片按鈕(platform::CommandButton& b, 按鈕外觀 表)
    : 圖片按鈕(b, [&b](const platform::Picture& p) { b.Picture = p; }, std::move(表)) {}

圖片按鈕::圖片按鈕(platform::Control& b, std::function<void(const platform::Picture&)> 設圖, 按鈕外觀 表)
    : 鈕(b), 外觀表(std::move(表)), 設圖_(std::move(設圖)) {
  // 外觀_ already starts as 凸, so 設外觀(凸) would return early; the first picture is therefore set
  // directly.
  if (!外觀表.凸.isNull()) 設圖_(外觀表.凸);
  鈕.onMouseMove = [this](int, int, int, int) {
    if (外觀_ != 外觀::灰) 設外觀(外觀::亮);
    if (經過) 經過();
  };
  鈕.onMouseDown = [this](int, int, int, int) {
    if (外觀_ != 外觀::灰) 設外觀(外觀::凹);
    if (按下) 按下();
  };
  鈕.onMouseUp = [this](int, int, int, int) {
    if (外觀_ != 外觀::灰) 設外觀(放開後);
    if (放開) 放開();
  };
}

void 圖片按鈕::設外觀(外觀 a) {
  if (a == 外觀_) return;
  外觀_ = a;
  if (const platform::Picture& p = 外觀表.圖(a); !p.isNull()) 設圖_(p);
}

void 圖片按鈕::復原() {
  if (外觀_ != 外觀::灰) 設外觀(外觀::凸);
}

void 圖片按鈕::灰化(bool 灰) {
  if (灰) {
    設外觀(外觀::灰);
    鈕.Enabled = false;
  } else {
    外觀_ = 外觀::亮;  // so that the rest look is set again
    設外觀(外觀::凸);
    鈕.Enabled = true;
  }
}

// ---- A control array ---------------------------------------------------------------

圖片按鈕組::圖片按鈕組(platform::ControlArray<platform::Image>& 組, 按鈕外觀 表)
    : 鈕組(組), 外觀表(std::move(表)) {
  for (int i : 鈕組.indices()) 設外觀(i, 外觀::凸);
  鈕組.onMouseMove = [this](int i, int, int, int, int) {
    if (目前外觀(i) != 外觀::灰) 設外觀(i, 外觀::亮);
    if (經過) 經過(i);
  };
  鈕組.onMouseDown = [this](int i, int, int, int, int) {
    if (目前外觀(i) != 外觀::灰) 設外觀(i, 外觀::凹);
    if (按下) 按下(i);
  };
  鈕組.onMouseUp = [this](int i, int, int, int, int) {
    復原(i);
    if (放開) 放開(i);
  };
}

外觀 圖片按鈕組::目前外觀(int i) const {
  auto it = 外觀_.find(i);
  return it == 外觀_.end() ? 外觀::凸 : it->second;
}

void 圖片按鈕組::設外觀(int i, 外觀 a) {
  if (!鈕組.exists(i)) return;
  auto it = 外觀_.find(i);
  // A member without an entry passes this test even for 凸, which is how a new member gets its
  // first picture although 目前外觀 already reports 凸.
  if (it != 外觀_.end() && it->second == a) return;
  外觀_[i] = a;
  if (const platform::Picture& p = 外觀表於(i).圖(a); !p.isNull()) 鈕組(i).Picture = p;
}

void 圖片按鈕組::設外觀表(int i, 按鈕外觀 表) {
  各外觀_[i] = std::move(表);
  // Forgetting the old look makes the next call set the picture from the new table, even if the
  // member was already at rest.
  外觀_.erase(i);
  設外觀(i, 外觀::凸);
}

const 按鈕外觀& 圖片按鈕組::外觀表於(int i) const {
  auto it = 各外觀_.find(i);
  return it == 各外觀_.end() ? 外觀表 : it->second;
}

void 圖片按鈕組::復原(int i) {
  if (目前外觀(i) != 外觀::灰) 設外觀(i, 外觀::凸);
}

void 圖片按鈕組::全部復原() {
  for (int i : 鈕組.indices()) 復原(i);
}

}  // namespace ui_common
