#pragma once
// The picture store 圖庫: the button pictures and backgrounds every window
// copies, each held once and shared (assigning one copies the handle, never
// the pixels). A picture is drawn, at its fixed pixel size, the first time it
// is shown (or its pixels are asked for), and lives until the program ends;
// taking one from the store draws nothing, so a window pays only for the
// pictures it shows. Nothing shows the store itself.
//
//   關閉視窗(0).Picture = ui_common::圖庫::圖("關閉暗");
//   清除表格.Picture = ui_common::圖庫::圖("取消圖", 0);
//
// Looks of a picture button, by the ending of the picture's name:
//   _凸 raised (at rest), _亮 lit (pointer over it), _凹 sunken (pressed),
//   _灰 grey (disabled); the close button: 關閉暗 at rest, 關閉亮, 關閉凹.
// Arrays carry their looks by index: 取消圖 0 rest, 1 lit, 2 pressed,
// 3 marked (grey: a reset button with nothing to reset); 離開圖 0-2;
// 小離開 2-4; 列印圖a 0 and 2.
// The hub buttons of the main window have three looks each: 庫存圖1 (rest),
// 庫存圖2 (pressed), 庫存灰 (grey) and so on for 出售, 會員, 維修, 月結, 進貨,
// 通訊, 查詢, 系統 (維修, 通訊 and 系統 have no grey look).
#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/windows/picture.h"

namespace ui_common {

class 圖庫 {
 public:
  // The picture of that name (and index, for the arrays; -1 for a single
  // picture). An unknown name is a fault of the caller: std::invalid_argument.
  static platform::Picture 圖(const QString& 名稱, int 索引 = -1);
  static bool 有(const QString& 名稱, int 索引 = -1);
  // Every picture's key: "關閉暗", "取消圖(1)".
  static QStringList 名稱表();
  // The keys of the pictures drawn so far, in the order they were drawn.
  static QStringList 已畫出();
  // The picture drawn anew and not kept: the pixels 圖 shows.
  static QImage 另畫(const QString& 名稱, int 索引 = -1);
};

}  // namespace ui_common
