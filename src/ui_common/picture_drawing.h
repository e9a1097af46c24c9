#pragma once
// The drawing helpers of the pictures this program draws for itself (the
// picture store, each window's own button faces, signs and backgrounds):
// one set, with one enum of a button's looks.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "platform/windows/property.h"

namespace ui_common {

// The looks of a picture button: raised (at rest), lit (pointer over it),
// sunken (pressed), grey (cannot be used).
enum class 外觀 { 凸, 亮, 凹, 灰 };

// A transparent picture of w x h pixels (at least 1 x 1).
QImage 新圖(int w, int h);
// A font of the given pixel size: the face a stored font name maps to (Arial
// where none is named).
QFont 字型(int 像素, bool 粗 = true, const QString& 名 = QStringLiteral("Arial"));
// The same by point size, as a control with that font shows it on screen.
QFont 點字型(double 點, bool 粗 = true, const QString& 名 = QStringLiteral("新細明體"));
// A colour number of the platform (system colours resolved) as a QColor.
QColor 色(platform::Color c);

// The face of a rounded button in a look: a gradient body, a light
// upper-left and a dark lower-right edge when raised, the reverse when
// sunken, a gold rim when lit, flat grey when disabled.
void 畫鈕面(QPainter& p, const QRectF& r, const QColor& 基色, 外觀 a, qreal 圓角);
// The writing colour on a face in a look, and how far a pressed face's
// writing moves.
QColor 符號色(外觀 a);
QPointF 按下位移(外觀 a);
// A bevelled rectangle: light on the top and left, dark below and right,
// the reverse when sunken (凹).
void 畫斜邊(QPainter& p, const QRect& r, bool 凹, const QColor& 亮邊 = QColor(255, 255, 255),
            const QColor& 暗邊 = QColor(110, 110, 110));

// A pencil leaning 45 degrees to the right about `中心`: a body 寬 wide
// from 頂 down for 長 pixels (before the turn), then a tip 尖長 long, all
// outlined in brown.
void 畫鉛筆(QPainter& p, QPointF 中心, qreal 寬, qreal 頂, qreal 長, qreal 尖長, const QColor& 筆身,
           const QColor& 筆尖);

}  // namespace ui_common
