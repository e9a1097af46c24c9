#include "platform/windows/windows_p.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace platform {

namespace {

// The standard controls at the small sizes the windows give them: a check
// or option mark of 13 pixels with 4 pixels to its caption, and a combo
// box's drop-down button 17 pixels wide inside a 2-pixel frame, its text
// using all the rest. The common style's own marks and button are a few
// pixels larger, enough to cut a caption that the window's design sizes
// were made to hold ("10個月" beside its option, "2026年" beside its arrow).
class ControlLook : public QProxyStyle {
 public:
  ControlLook() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  static constexpr int kMark = 13, kMarkGap = 4, kArrow = 17, kFrame = 2;

  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    switch (m) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return kMark;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return kMarkGap;
      default: return QProxyStyle::pixelMetric(m, o, w);
    }
  }

  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc,
                       const QWidget* w) const override {
    if (cc == CC_ComboBox && o) {
      const QRect r = o->rect;
      const int arrow = std::min(kArrow, std::max(0, r.width() - 2 * kFrame));
      const QRect button(r.right() + 1 - kFrame - arrow, r.top() + kFrame, arrow, r.height() - 2 * kFrame);
      if (sc == SC_ComboBoxArrow) return visualRect(o->direction, r, button);
      if (sc == SC_ComboBoxEditField)
        return visualRect(o->direction, r,
                          QRect(r.left() + kFrame, r.top() + kFrame, std::max(0, button.left() - r.left() - kFrame),
                                r.height() - 2 * kFrame));
    }
    return QProxyStyle::subControlRect(cc, o, sc, w);
  }
};

}  // namespace

QStyle* controlLook() {
  static ControlLook* look = [] {
    auto* l = new ControlLook;
    l->setParent(qApp);  // goes with the application
    return l;
  }();
  return look;
}

}  // namespace platform
