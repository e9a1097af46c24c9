#include "platform/windows/windows_p.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <vector>

namespace platform {

namespace {

// The style keeps the faces it has drawn (buttons, combo boxes, scroll
// bars), keyed on the palette's identity among the rest (size, state).
// Every control carries a palette of its own colours, a new identity for
// each control of each window opened: every opening's faces were drawn anew
// and kept beside the last ones'. Faces are painted with one palette per
// set of colours instead: a face of the same colours, size and state is
// drawn once and then copied, as the style itself does on a second paint.
QPalette sharedPalette(const QPalette& p) {
  static std::vector<QPalette> known;
  for (const QPalette& k : known)
    if (k == p) {
      QPalette same = k;  // shares k's identity
      same.setCurrentColorGroup(p.currentColorGroup());
      return same;
    }
  if (known.size() >= 32) known.erase(known.begin());
  known.push_back(p);
  return p;
}

// Paints with a copy of the option whose palette is the shared one of its
// colours, when the option is of kind O (false when it is not).
template <class O, class Paint>
bool paintAs(const QStyleOption* o, const Paint& paint) {
  const O* t = qstyleoption_cast<const O*>(o);
  if (!t) return false;
  O copy = *t;
  copy.palette = sharedPalette(t->palette);
  paint(&copy);
  return true;
}

// The kinds of option whose faces the style keeps (buttons, check and
// option marks, combo boxes, scroll bars) painted with the shared palette;
// any other option as it is.
template <class Paint>
void withSharedPalette(const QStyleOption* o, const Paint& paint) {
  if (!paintAs<QStyleOptionButton>(o, paint) && !paintAs<QStyleOptionComboBox>(o, paint) &&
      !paintAs<QStyleOptionSlider>(o, paint))
    paint(o);
}

// A line of a text box (or of a combo box's text part) stands where a label
// puts it, as the original platform's boxes show a line of their font: the
// font's em centred in `contents` (the line edit's contents rect, where it
// lays its line out), the baseline at 0.88 em; a box lower than one em
// centres it in `whole` (the box with its frame), showing the line over its
// frame rather than cut in half. Qt centres the font's ascent and descent
// instead, which for the Chinese faces (1.45 em together) cuts the line in
// a box of the original's sizes. A combo box's text part takes the whole
// field beside the arrow: the line edit keeps 2 pixels of its own on each
// side, which the original's box does not.
QRect lineTextRect(const QRect& contents, const QRect& whole, const QFont& font) {
  const int em = emPixels(font);
  const QFontMetrics fm(font);
  const QRect& area = contents.height() >= em ? contents : whole;
  const int baseline = area.top() + (area.height() - em) / 2 + baselineOffset(em);
  // The line edit centres the font's height in this rect: the rect is that
  // height, from the ascent above the baseline.
  return QRect(contents.left(), baseline - fm.ascent(), contents.width(), fm.height());
}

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

  // A masked text box shows its own PasswordChar (the widget property
  // "maskChar"), not the style's bullet.
  int styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w, QStyleHintReturn* ret) const override {
    if (hint == SH_LineEdit_PasswordCharacter && w) {
      const QString c = w->property("maskChar").toString();
      if (!c.isEmpty()) return c.at(0).unicode();
    }
    return QProxyStyle::styleHint(hint, o, w, ret);
  }

  void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    withSharedPalette(o, [&](const QStyleOption* s) { QProxyStyle::drawPrimitive(e, s, p, w); });
  }
  void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    withSharedPalette(o, [&](const QStyleOption* s) { QProxyStyle::drawControl(e, s, p, w); });
  }
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                          const QWidget* w) const override {
    withSharedPalette(o, [&](const QStyleOption* s) {
      QProxyStyle::drawComplexControl(cc, static_cast<const QStyleOptionComplex*>(s), p, w);
    });
  }

  QRect subElementRect(SubElement se, const QStyleOption* o, const QWidget* w) const override {
    const QRect r = QProxyStyle::subElementRect(se, o, w);
    if (se != SE_LineEditContents || !w || !o) return r;
    const bool inCombo = qobject_cast<const QComboBox*>(w->parentWidget()) != nullptr;
    return lineTextRect(inCombo ? r.adjusted(-2, 0, 2, 0) : r, o->rect, w->font());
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
