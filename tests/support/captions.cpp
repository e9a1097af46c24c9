#include "support/captions.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace shoptest {

using namespace platform;

namespace {

QString shown(QString text) {
  text.remove(u'&');
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

int textPixels(const QWidget* w, const QString& text) { return QFontMetrics(w->font()).horizontalAdvance(text); }

// A Chinese character's ink fills the font's ideographic em box, which the
// faces in use put from 0.88 em above the baseline to 0.12 em below it: a
// line is seen whole when that box is.
struct Em {
  int top, bottom;  // pixels, bottom exclusive
};
Em emBox(const QFont& f, int baseline) {
  const int em = QFontInfo(f).pixelSize();
  const int top = baseline - static_cast<int>(std::lround(em * 0.88));
  return {top, top + em};
}
bool inside(const Em& e, const QRect& r) { return e.top >= r.top() && e.bottom <= r.bottom() + 1; }

// A line edit's line as the line edit lays it out: its style's contents
// rect less the text margins, the font's height centred in it, clipped to
// it and to the box. `rect` is the line edit's own rect.
struct EditLine {
  QRect room;  // where the line may show
  int width;   // of the text
  int baseline;
};
EditLine editLine(QStyle* style, const QWidget* w, const QRect& rect, int frameWidth, const QMargins& margins) {
  QStyleOptionFrame opt;
  opt.initFrom(w);
  opt.rect = rect;
  opt.lineWidth = frameWidth;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  opt.features = QStyleOptionFrame::None;
  const QRect r = style->subElementRect(QStyle::SE_LineEditContents, &opt, w).marginsRemoved(margins);
  const QFontMetrics fm(w->font());
  const int top = r.y() + (r.height() - fm.height() + 1) / 2;
  // The line edit keeps 2 pixels on each side of its line.
  return {r.intersected(rect), r.adjusted(2, 0, -2, 0).intersected(rect).width(), top + fm.ascent()};
}

// Room for the caption beside a check or option mark of this style.
int captionRoom(QWidget* w, bool option) {
  QStyle* s = w->style();
  const int mark = s->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w);
  const int gap =
      s->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
  return w->width() - mark - gap;
}

// A list never shown yet is laid out as when it is.
void layOut(QListView* v) {
  QResizeEvent e(v->size(), QSize(-1, -1));
  QCoreApplication::sendEvent(v, &e);
  v->doItemsLayout();
}


void measureTextBox(TextBox& t, QStringList& cut) {
  auto* e = qobject_cast<QLineEdit*>(t.widget());
  if (!e) return;  // a multi-line box scrolls its lines
  const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
  const EditLine line = editLine(e->style(), e, e->rect(), frame, e->textMargins());
  const QString text = t.text();
  if (!inside(emBox(e->font(), line.baseline), line.room))
    cut << t.name() + u' ' + (text.isEmpty() ? QStringLiteral("(a line of its font)") : text);
  else if (!text.trimmed().isEmpty() && textPixels(e, text) > line.width)
    cut << t.name() + u' ' + text;
}

void measureCombo(ComboBox& c, QStringList& cut) {
  auto* w = qobject_cast<QComboBox*>(c.widget());
  if (!w) return;
  QStyleOptionComboBox opt;
  opt.initFrom(w);
  opt.rect = QRect(0, 0, c.width() / kTwipsPerPixel, c.height() / kTwipsPerPixel);
  opt.editable = c.style() == 0;
  opt.frame = true;
  const QRect field = w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w);
  int room = 0;
  Em em{};
  QRect seen;
  if (opt.editable) {
    // Its text part: a line edit without a frame over the field (made
    // when the box is first shown).
    if (!w->lineEdit()) {
      QShowEvent shownNow;
      QCoreApplication::sendEvent(w, &shownNow);
    }
    QLineEdit* e = w->lineEdit();
    if (!e) return;
    const EditLine line = editLine(e->style(), e, QRect(QPoint(0, 0), field.size()), 0, e->textMargins());
    room = line.width;
    em = emBox(w->font(), line.baseline);
    seen = line.room;
  } else {
    // The chosen entry, drawn one pixel in from the field's sides and
    // centred on the font's height.
    const QFontMetrics fm(w->font());
    room = field.width() - 2;
    em = emBox(w->font(), field.y() + (field.height() - fm.height()) / 2 + fm.ascent());
    seen = field;
  }
  if (!inside(em, seen)) {
    cut << c.name() + u' ' + (c.text().isEmpty() ? QStringLiteral("(a line of its font)") : shown(c.text()));
    return;
  }
  QStringList texts{c.text()};
  for (int i = 0; i < c.listCount(); ++i) texts << c.List(i);
  for (const QString& t : texts)
    if (textPixels(w, shown(t)) > room) {
      cut << c.name() + u' ' + shown(t);
      break;
    }
}

// A list shows whole lines: its rows' area holds a whole number of them.
void measureList(ListBox& l, QStringList& cut) {
  auto* v = qobject_cast<QListView*>(l.widget());
  if (!v) return;
  layOut(v);
  QStyleOptionViewItem opt;
  opt.initFrom(v);
  opt.font = v->font();
  const int row = v->itemDelegate()->sizeHint(opt, v->model()->index(0, 0)).height();
  const int h = v->viewport()->height();
  if (row > 0 && h >= row && h % row != 0)
    cut << l.name() + QStringLiteral(" (a line cut by its bottom: %1 of %2 pixels)").arg(h % row).arg(row);
}

// The rectangle of a label's caption, pixels in its container.
QRect captionRect(Label& l) {
  const QString t = shown(l.caption());
  const int w = std::min(textWidthTwips(l.font(), t), l.width()) / kTwipsPerPixel;
  const int h = std::min(textHeightTwips(l.font(), t), l.height()) / kTwipsPerPixel;
  int x = l.left() / kTwipsPerPixel;
  if (l.alignment() == 1) x += l.width() / kTwipsPerPixel - w;
  else if (l.alignment() == 2) x += (l.width() / kTwipsPerPixel - w) / 2;
  return QRect(x, l.top() / kTwipsPerPixel, w, h);
}

// The inked parts of a caption set left: a run of blanks in it leaves room
// for the controls placed there (a caption written around two options).
QList<QRect> inkedParts(Label& l) {
  const QRect whole = captionRect(l);
  if (l.alignment() != 0) return {whole};
  const QString t = shown(l.caption());
  QList<QRect> parts;
  static const QRegularExpression blanks(QStringLiteral("  +"));
  qsizetype from = 0;
  for (;;) {
    const QRegularExpressionMatch m = blanks.match(t, from);
    const qsizetype end = m.hasMatch() ? m.capturedStart() : t.size();
    const int x0 = textWidthTwips(l.font(), t.left(from)) / kTwipsPerPixel;
    const int x1 = textWidthTwips(l.font(), t.left(end)) / kTwipsPerPixel;
    if (x1 > x0) parts << QRect(whole.x() + x0, whole.y(), std::min(x1, whole.width()) - x0, whole.height());
    if (!m.hasMatch()) break;
    from = m.capturedEnd();
  }
  return parts;
}

QRect pixelsOf(const Control& k) {
  return QRect(k.left() / kTwipsPerPixel, k.top() / kTwipsPerPixel, k.width() / kTwipsPerPixel,
               k.height() / kTwipsPerPixel);
}

// A control that hides what lies below it: a windowed one, or a label
// with its back colour.
bool opaque(const Control& c) {
  if (!c.isLightweight()) return true;
  auto* l = dynamic_cast<const Label*>(&c);
  return l && l->backStyle() == 1;
}

// Whether `a` lies above `b` in their container, as their widgets stand.
bool above(const Control& a, const Control& b) {
  const QWidget* wa = a.widget();
  const QWidget* wb = b.widget();
  const QObjectList& order = wa->parentWidget()->children();  // bottom to top
  return order.indexOf(wa) > order.indexOf(wb);
}

// What covers a caption or a picture button shown in a container: a
// windowed control or an opaque label over part of a label's caption (a
// panel over all of it belongs to another view of the window), a
// picture button (an image with a tool tip) over part of another one made
// before it, or an edge of the container or of one around it (`seen`, the
// part of the container inside them all) across a caption. A caption
// wholly outside is left alone: the container grows to show it.
void measureCover(Container& container, const QRect& seen, QStringList& cut) {
  const auto& kids = container.children();
  for (size_t i = 0; i < kids.size(); ++i) {
    Control* k = kids[i];
    if (!k->visible()) continue;
    if (auto* l = dynamic_cast<Label*>(k); l && !shown(l->caption()).isEmpty()) {
      const QRect r = captionRect(*l);
      if (!r.intersects(seen)) continue;
      if (!seen.contains(r)) {
        cut << l->name() + u' ' + shown(l->caption()) + QStringLiteral(" (across an edge)");
        continue;
      }
      const QList<QRect> parts = inkedParts(*l);
      for (Control* o : kids) {
        if (o == k || !o->visible() || !opaque(*o) || !above(*o, *l) || pixelsOf(*o).contains(r)) continue;
        if (std::any_of(parts.begin(), parts.end(), [&](const QRect& p) { return pixelsOf(*o).intersects(p); })) {
          cut << l->name() + u' ' + shown(l->caption()) + QStringLiteral(" (under ") + o->name() + u')';
          break;
        }
      }
    } else if (auto* b = dynamic_cast<Image*>(k); b && !b->picture().isNull() && !b->toolTipText().isEmpty()) {
      const QRect r = pixelsOf(*b);
      for (size_t j = i + 1; j < kids.size(); ++j) {
        auto* o = dynamic_cast<Image*>(kids[j]);
        if (!o || !o->visible() || o->picture().isNull() || o->toolTipText().isEmpty()) continue;
        const QRect q = pixelsOf(*o);
        if (q.intersects(r) && !q.contains(r) && !r.contains(q))
          cut << b->name() + QStringLiteral(" (partly under ") + o->name() + u')';
      }
    }
  }
}

// The inside of a container, pixels in its own coordinates.
QRect insideOf(Container& c) {
  const int inset = 2 * c.insetPixels();
  return QRect(QPoint(0, 0), c.hostWidget()->size() - QSize(inset, inset));
}

void measure(Container& container, const QRect& seen, QStringList& cut) {
  measureCover(container, seen, cut);
  for (Control* k : container.children()) {
    const QString name = k->name();
    if (auto* l = dynamic_cast<Label*>(k); l && !l->autoSize()) {
      const QString t = shown(l->caption());
      if (!t.isEmpty() && ((!l->wordWrap() && textWidthTwips(l->font(), t) > l->width()) ||
                           textHeightTwips(l->font(), t) > l->height()))
        cut << name + u' ' + t;
    } else if (auto* t = dynamic_cast<TextBox*>(k)) {
      measureTextBox(*t, cut);
    } else if (auto* c = dynamic_cast<ComboBox*>(k)) {
      measureCombo(*c, cut);
    } else if (auto* lb = dynamic_cast<ListBox*>(k)) {
      measureList(*lb, cut);
    } else if (auto* o = dynamic_cast<OptionButton*>(k); o && o->style() == 0) {
      const QString t = shown(o->caption());
      if (!t.isEmpty() && textPixels(o->widget(), t) > captionRoom(o->widget(), true)) cut << name + u' ' + t;
    } else if (auto* b = dynamic_cast<CheckBox*>(k); b && b->style() == 0) {
      const QString t = shown(b->caption());
      if (!t.isEmpty() && textPixels(b->widget(), t) > captionRoom(b->widget(), false)) cut << name + u' ' + t;
    }
    if (auto* inner = dynamic_cast<Container*>(k)) {
      const QRect at = pixelsOf(*k).translated(inner->insetPixels(), inner->insetPixels());
      measure(*inner, seen.translated(-at.topLeft()).intersected(insideOf(*inner)), cut);
    }
  }
}

}  // namespace

QStringList cutCaptions(Container& container) {
  QStringList cut;
  measure(container, insideOf(container), cut);
  return cut;
}

}  // namespace shoptest
