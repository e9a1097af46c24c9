#pragma once
// The pictures the three windows of this library draw for themselves: button
// faces in their looks, choice marks, panel backgrounds and the window frame.
// What fixes each picture is its size in pixels and its look; the pixels are
// ours (drawn once with QPainter, then shared).
#include <QString>
#include <vector>

#include "platform/windows/control.h"
#include "platform/windows/picture.h"
#include "platform/windows/property.h"
#include "ui_common/picture_drawing.h"

namespace system_windows {

using ui_common::外觀;

// A button face: raised, lit, sunken or grey, the text centred.
platform::Picture 按鈕(int 寬, int 高, const QString& 文字, 外觀 s, platform::Color 底色,
                     double 字級 = 10.5);
// A choice mark with its text (radio look), selected or not, on a plain
// background of the panel's colour.
platform::Picture 選項(int 寬, int 高, const QString& 文字, bool 選取, platform::Color 底色);
// The exit button of the settings window: normal, lit or pressed.
platform::Picture 離開鈕(int 寬, int 高, 外觀 s);
// A sheet of paper (portrait or landscape) for the print page's preview.
platform::Picture 紙張(bool 橫向);
// A small arrow (up or down) for the copy buttons.
platform::Picture 箭頭(bool 向上);
// A soft background that fills a picture of the given size.
platform::Picture 背景(int 寬, int 高, platform::Color 上色, platform::Color 下色);

// A flat panel of one colour with a thin raised edge, an optional title at
// its top left.
platform::Picture 面板(int 寬, int 高, platform::Color 色, const QString& 標題 = QString());

// A copy of `底` with pictures laid on it at (左, 上) twips, each with its
// opacity (a faded look shows through where a picture button is taken away).
struct 疊圖 {
  platform::Picture 圖;
  int 左 = 0, 上 = 0;
  double 不透明度 = 1.0;
};
platform::Picture 合成(const platform::Picture& 底, const std::vector<疊圖>& 圖層);

// 彈出框線 style sunken group frame: grey box and white box 15 twips off.
void 畫凹框(platform::Canvas& c, int 左, int 上, int 寬, int 高);

}  // namespace system_windows
