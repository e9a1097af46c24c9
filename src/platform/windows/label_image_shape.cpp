/*
 * Implements the painted controls of a form: text, pictures, simple figures, lines, and two boxes
 * that hold other controls. The first four leave their widget to makeWidget, while Frame and
 * PictureBox build theirs in the constructor, since their children need a host. The paint
 * functions read the control's fields at each paint, so a setter stores its value, refits or
 * replaces the widget where the size depends on it, and asks for a repaint. copyDesign lets
 * Control copy its part first and then takes the fields of its own class, provided the source is
 * of that class.
 */
#include "platform/windows/windows_p.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace platform {

// Counts the lines the text takes when wrapped at widthPx, by laying out each paragraph without
// drawing it. A word too long for a line is broken inside the word.
int wrappedLineCount(const QFont& font, const QString& text, int widthPx) {
  int count = 0;
  for (const QString& para : textLines(text)) {
    QTextLayout layout(para, font);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    int n = 0;
    for (;;) {
      QTextLine l = layout.createLine();
      if (!l.isValid()) break;
      // The layout needs this width before it can tell where the next line starts. A label
      // narrower than its border gives zero or less, so the width is held to at least one pixel.
      l.setLineWidth(std::max(1, widthPx));
      ++n;
    }
    layout.endLayout();
    // A paragraph that yields no line still takes up one, so blank lines count towards the height.
    count += std::max(1, n);
  }
  return count;
}

// ---- Label -------------------------------------------------------------------

Label::Label(Container* parent, const char* name) : Control(parent, name, true) {
  paintsOwnColours_ = true;
  deferWidget();
}

void Label::makeWidget() {
  auto* w = new PaintWidget([this](QPainter& p) {
    const QRect r = widget()->rect();
    if (backStyle_ == 1) p.fillRect(r, qcolor(backColor()));
    QRect inner = r;
    if (borderStyle_ == 1) {
      // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height,
      // hence the -1. On a label 100 pixels wide the border covers pixels 0 to 99 and the text
      // gets the 98 between.
      p.setPen(QColor(64, 64, 64));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      inner = r.adjusted(1, 1, -1, -1);
    }
    p.setPen(enabled() ? qcolor(foreColor()) : QColor(128, 128, 128));
    // The last argument is false just for an auto-sized label without word wrap, whose width comes
    // from the text itself. A label of fixed size passes true whatever wordWrap_ says.
    drawTextBlock(p, inner, caption_, screenFont(font()), alignment_, !(autoSize_ && !wordWrap_));
  });
  attachWidget(w);
  w->setFocusPolicy(Qt::NoFocus);
  w->installEventFilter(new EventRouter(this, EventRouter::ClickOnRelease, false));
}

// Setting the same text again raises no onChange. The label is refitted before the event, so a
// handler sees the new size.
void Label::setCaption(const QString& v) {
  if (v == caption_) return;
  caption_ = v;
  fitToCaption();
  redraw();
  raise(onChange);
}

// Without word wrap both sides follow the text. With it the width stays and the height follows the
// number of wrapped lines: 3 lines at an em of 12 pixels with a border give 3 * 12 * 15 + 30 = 570
// twips.
void Label::fitToCaption() {
  if (!autoSize_) return;
  const FontSetting f = font();
  const int border = borderStyle_ == 1 ? 2 * kTwipsPerPixel : 0;
  if (!wordWrap_) {
    setWidth(textWidthTwips(f, caption_) + border);
    setHeight(textHeightTwips(f, caption_) + border);
  } else {
    const QFont q = screenFont(f);
    const int lines = wrappedLineCount(q, caption_, toPixels(width() - border));
    setHeight(lines * emPixels(q) * kTwipsPerPixel + border);
  }
}

// Switching it off keeps the last fitted size, because fitToCaption then returns at once.
void Label::setAutoSize(const bool& v) {
  autoSize_ = v;
  fitToCaption();
}

void Label::applyFont() {
  Control::applyFont();
  fitToCaption();
  redraw();
}

void Label::setAlignment(const int& v) { alignment_ = v; redraw(); }
void Label::setBackStyle(const int& v) { backStyle_ = v; redraw(); }
void Label::setBorderStyle(const int& v) { borderStyle_ = v; fitToCaption(); redraw(); }
void Label::setWordWrap(const bool& v) { wordWrap_ = v; fitToCaption(); redraw(); }

// The caption is assigned directly, so copying a design raises no onChange. Fitting comes last
// because it depends on the fields copied before it.
void Label::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const Label*>(&from)) {
    autoSize_ = o->autoSize_;
    wordWrap_ = o->wordWrap_;
    alignment_ = o->alignment_;
    backStyle_ = o->backStyle_;
    borderStyle_ = o->borderStyle_;
    caption_ = o->caption_;
    fitToCaption();
  }
}

// ---- Image -------------------------------------------------------------------

Image::Image(Container* parent, const char* name) : Control(parent, name, true) {
  paintsOwnColours_ = true;
  deferWidget();
}

void Image::makeWidget() {
  auto* w = new PaintWidget([this](QPainter& p) {
    if (!picture_.isNull()) {
      if (stretch_) p.drawImage(widget()->rect(), picture_.image());
      else p.drawImage(QPoint(0, 0), picture_.image());
    }
    // The border is drawn after the picture and covers its outermost pixels; the picture is not
    // moved inwards for it.
    if (borderStyle_ == 1) {
      p.setPen(QColor(64, 64, 64));
      p.drawRect(widget()->rect().adjusted(0, 0, -1, -1));
    }
  });
  attachWidget(w);
  w->setFocusPolicy(Qt::NoFocus);
  w->installEventFilter(new EventRouter(this, EventRouter::ClickOnRelease, false));
}

// An unstretched image takes the size of its picture. A null picture leaves the size as it was,
// and a stretched image keeps its own size.
void Image::setPicture(const platform::Picture& p) {
  picture_ = p;
  if (!stretch_ && !p.isNull()) {
    setWidth(p.Width());
    setHeight(p.Height());
  }
  redraw();
}

void Image::setStretch(const bool& v) {
  stretch_ = v;
  if (!v && !picture_.isNull()) {
    setWidth(picture_.Width());
    setHeight(picture_.Height());
  }
  redraw();
}

void Image::setBorderStyle(const int& v) { borderStyle_ = v; redraw(); }

// The picture is assigned without setPicture, so the size is not taken from it here.
void Image::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const Image*>(&from)) {
    stretch_ = o->stretch_;
    borderStyle_ = o->borderStyle_;
    picture_ = o->picture_;
  }
}

// ---- Shape -------------------------------------------------------------------

Shape::Shape(Container* parent, const char* name) : Control(parent, name, true) {
  mouseless_ = true;
  paintsOwnColours_ = true;
  // This colour shows when backStyle_ is 1; the inside is otherwise painted by fillStyle_ 0 or not
  // at all.
  setBackColor(vbWindowBackground);
  deferWidget();
}

void Shape::makeWidget() {
  auto* w = new PaintWidget([this](QPainter& p) {
    QRectF r = widget()->rect();
    const double pw = borderStyle_ == 0 ? 0 : std::max(1, borderWidth_);
    // A pen is centred on its outline, so the outline moves in by half the pen width to keep the
    // stroke inside the widget. With a width of 3 on 100 pixels it runs from 1.5 to 98.5 and the
    // stroke fills 0 to 100.
    r.adjust(pw / 2, pw / 2, -pw / 2, -pw / 2);
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {  // square and circle: centred
      const double side = std::min(r.width(), r.height());
      r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const double radius = std::min(r.width(), r.height()) / 6.0;
    // Draws the figure with whatever pen and brush are set, so background, fill and border share
    // one outline. Values without a branch of their own give a rectangle.
    auto path = [&](QPainter& q) {
      if (shape_ == 2 || shape_ == 3) q.drawEllipse(r);
      else if (shape_ == 4 || shape_ == 5) q.drawRoundedRect(r, radius, radius);
      else q.drawRect(r);
    };
    p.setRenderHint(QPainter::Antialiasing, shape_ >= 2);
    p.setPen(Qt::NoPen);
    if (backStyle_ == 1) {
      p.setBrush(qcolor(backColor()));
      path(p);
    }
    // The fill goes over the background, so an opaque fill hides it.
    if (fillStyle_ == 0) {
      p.setBrush(qcolor(fillColor_));
      path(p);
    }
    // The border comes last and without a brush, so it lies on top of the fill and does not paint
    // over the inside.
    if (borderStyle_ != 0) {
      QPen pen(qcolor(borderColor_), pw);
      pen.setJoinStyle(Qt::MiterJoin);
      if (borderStyle_ == 2) pen.setStyle(Qt::DashLine);
      if (borderStyle_ == 3) pen.setStyle(Qt::DotLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      path(p);
    }
  });
  attachWidget(w);
  w->setFocusPolicy(Qt::NoFocus);
}

// These setters need no more than a repaint, since none of the values changes the widget's size.
#define SHAPE_SETTER(fn, member, type) \
  void Shape::fn(const type& v) {        \
    member = v;                          \
    redraw();                            \
  }
SHAPE_SETTER(setShape, shape_, int)
SHAPE_SETTER(setBorderColor, borderColor_, Color)
SHAPE_SETTER(setBorderWidth, borderWidth_, int)
SHAPE_SETTER(setBorderStyle, borderStyle_, int)
SHAPE_SETTER(setFillStyle, fillStyle_, int)
SHAPE_SETTER(setFillColor, fillColor_, Color)
SHAPE_SETTER(setBackStyle, backStyle_, int)
#undef SHAPE_SETTER

void Shape::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const Shape*>(&from)) {
    shape_ = o->shape_;
    borderColor_ = o->borderColor_;
    borderWidth_ = o->borderWidth_;
    borderStyle_ = o->borderStyle_;
    fillStyle_ = o->fillStyle_;
    fillColor_ = o->fillColor_;
    backStyle_ = o->backStyle_;
  }
}

// ---- Line --------------------------------------------------------------------

Line::Line(Container* parent, const char* name) : Control(parent, name, true) {
  mouseless_ = true;
  paintsOwnColours_ = true;
  deferWidget();
}

void Line::makeWidget() {
  auto* w = new PaintWidget([this](QPainter& p) {
    if (borderStyle_ == 0) return;  // transparent
    const int pad = std::max(1, borderWidth_);
    // The widget's top left corner in the container's coordinates, computed as in placeWidget but
    // without the inset; the two must agree. With x1 = 1500, x2 = 300 and a width of 1, ox is 20 -
    // 1 = 19 and the line runs from 81 to 1.
    const int ox = toPixels(std::min(x1_, x2_)) - pad, oy = toPixels(std::min(y1_, y2_)) - pad;
    QPen pen(qcolor(borderColor_), std::max(1, borderWidth_));
    if (borderStyle_ == 2) pen.setStyle(Qt::DashLine);
    if (borderStyle_ == 3) pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawLine(toPixels(x1_) - ox, toPixels(y1_) - oy, toPixels(x2_) - ox, toPixels(y2_) - oy);
  });
  attachWidget(w);
  w->setFocusPolicy(Qt::NoFocus);
}

// The end points decide where a line stands, not Left, Top, Width and Height.
void Line::applyGeometry() { placeWidget(); }

// Fits the widget around the two end points, given in any order. Before the widget is made, or
// without a container, the fields just keep the values.
void Line::placeWidget() {
  QWidget* w = made();
  if (!w || !container()) return;
  const int pad = std::max(1, borderWidth_);
  const int inset = container()->insetPixels();
  const int l = toPixels(std::min(x1_, x2_)), r = toPixels(std::max(x1_, x2_));
  const int t = toPixels(std::min(y1_, y2_)), b = toPixels(std::max(y1_, y2_));
  // The padding leaves room for the pen, and the + 1 counts both end pixels: a horizontal line of
  // width 1 gets a widget 3 pixels high rather than none.
  w->setGeometry(inset + l - pad, inset + t - pad, r - l + 1 + 2 * pad, b - t + 1 + 2 * pad);
  // Needed even when the rectangle stays the same, as after a change of colour or a swap of x1 and
  // x2.
  w->update();
}

void Line::setX1(const int& v) { x1_ = v; placeWidget(); }
void Line::setY1(const int& v) { y1_ = v; placeWidget(); }
void Line::setX2(const int& v) { x2_ = v; placeWidget(); }
void Line::setY2(const int& v) { y2_ = v; placeWidget(); }
void Line::setBorderColor(const Color& v) { borderColor_ = v; placeWidget(); }
void Line::setBorderWidth(const int& v) { borderWidth_ = v; placeWidget(); }
void Line::setBorderStyle(const int& v) { borderStyle_ = v; placeWidget(); }

void Line::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const Line*>(&from)) {
    x1_ = o->x1_, y1_ = o->y1_, x2_ = o->x2_, y2_ = o->y2_;
    borderColor_ = o->borderColor_;
    borderWidth_ = o->borderWidth_;
    borderStyle_ = o->borderStyle_;
    placeWidget();
  }
}

// ---- Frame -------------------------------------------------------------------

Frame::Frame(Container* parent, const char* name) : Control(parent, name, false) {
  paintsOwnColours_ = true;
  auto* w = new PaintWidget([this](QPainter& p) {
    const QRect r = widget()->rect();
    p.fillRect(r, qcolor(backColor()));
    // A frame without a border shows no caption either.
    if (borderStyle_ == 0) return;
    const QFont f = screenFont(font());
    const int em = emPixels(f);
    // The top edge runs through the middle of the caption: at an em of 12 it lies at pixel 6,
    // while the caption's strip covers 0 to 12.
    const int top = em / 2;
    QRect box = r.adjusted(0, top, -1, -1);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box);
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.adjusted(1, 1, 1, 1));
    if (!caption_.isEmpty()) {
      const int tw = QFontMetrics(f).horizontalAdvance(caption_);
      // Filling this strip with the background cuts a gap in the edge already drawn, 2 pixels
      // wider than the text on each side. A text 40 pixels wide gets a gap from 8 to 51 and starts
      // at 10.
      QRect cap(8, 0, tw + 4, em + 1);
      p.fillRect(cap, qcolor(backColor()));
      p.setPen(enabled() ? qcolor(foreColor()) : QColor(128, 128, 128));
      drawTextBlock(p, cap.adjusted(2, 0, 0, 0), caption_, f, 0, false);
    }
  });
  attachWidget(w);
  w->setFocusPolicy(Qt::NoFocus);
  w->installEventFilter(new EventRouter(this, EventRouter::ClickOnRelease, false));
  watchShow(w);
}

QWidget* Frame::hostWidget() const { return widget(); }
// Climbs from container to container until a Form returns itself; null when there is no container.
Form* Frame::ownerForm() const { return container() ? container()->ownerForm() : nullptr; }

void Frame::setCaption(const QString& v) { caption_ = v; redraw(); }
void Frame::setBorderStyle(const int& v) { borderStyle_ = v; redraw(); }

void Frame::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const Frame*>(&from)) {
    caption_ = o->caption_;
    borderStyle_ = o->borderStyle_;
  }
}

// ---- PictureBox ----------------------------------------------------------------

PictureBox::PictureBox(Container* parent, const char* name) : Control(parent, name, false) {
  auto* w = new PaintWidget([this](QPainter& p) { paintOn(p); });
  attachWidget(w);
  // Clicking a picture box (or a label on it, as the on-screen pads are
  // made) leaves the focus and the caret where they are.
  w->setFocusPolicy(Qt::NoFocus);
  w->installEventFilter(new EventRouter(this, EventRouter::ClickOnRelease, true));
  watchShow(w);
}

QWidget* PictureBox::hostWidget() const { return widget(); }
Form* PictureBox::ownerForm() const { return container() ? container()->ownerForm() : nullptr; }
int PictureBox::insetPixels() const { return borderStyle_ == 1 ? 2 : 0; }
// The border takes 2 pixels on each side, so a bordered box 3000 twips wide has a canvas of 3000 -
// 60 = 2940.
int PictureBox::canvasWidth() const { return width() - 2 * insetPixels() * kTwipsPerPixel; }
int PictureBox::canvasHeight() const { return height() - 2 * insetPixels() * kTwipsPerPixel; }

void PictureBox::canvasChanged() { redraw(); }

void PictureBox::applyColors() { canvasChanged(); }

void PictureBox::setPicture(const platform::Picture& p) { Canvas::setPicture(p); }

void PictureBox::setBorderStyle(const int& v) {
  borderStyle_ = v;
  // Moves each child to the position it already has, so that it is placed with the new inset.
  // borderStyle_ must be set first, because insetPixels reads it.
  for (Control* c : children()) c->Move(c->left(), c->top());
  canvasChanged();
}

void PictureBox::paintOn(QPainter& p) const {
  const int inset = insetPixels();
  // A sunken edge of two rings, dark at the top and left, light at the bottom and right. The light
  // lines come later and so take the shared corners.
  if (inset) {
    const QRect r = widget()->rect();
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(212, 208, 200));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
  }
  p.save();
  // Puts the canvas origin inside the border. The clip is set after the move, as it is given in
  // the moved coordinates, and keeps drawings off the border.
  p.translate(inset, inset);
  p.setClipRect(QRect(0, 0, toPixels(canvasWidth()), toPixels(canvasHeight())));
  paintCanvas(p);
  p.restore();
}

void PictureBox::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const PictureBox*>(&from)) {
    borderStyle_ = o->borderStyle_;
    setAutoRedraw(o->autoRedraw());
    Canvas::setPicture(o->picture());
  }
}

}  // namespace platform
