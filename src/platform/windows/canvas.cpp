/*
 * Records drawing as a list of operations in twips and replays them in pixels when something has
 * to be painted. add puts an operation in persistent_ while autoRedraw_ is on, otherwise in
 * transient_, and reports the change through canvasChanged. Painting fills the background, draws
 * the picture and then the persistent operations, with the transient ones on top. paintCanvas,
 * render and Point show both lists, image only the persistent one. Colour, font and width are
 * stored with an operation, so later changes of these settings leave earlier drawing as it was.
 */
#include "platform/windows/windows_p.h"

#include <QPaintEngine>
#include <QPainter>

#include "platform/windows/printer.h"

namespace platform {

void PaintWidget::paintEvent(QPaintEvent*) {
  if (!paint_) return;
  QPainter p(this);
  runPainter([&] { paint_(p); });
}

Canvas::~Canvas() = default;

void Canvas::setPicture(const platform::Picture& p) {
  picture_ = p;
  canvasChanged();
}

int Canvas::scaleWidth() const { return canvasWidth(); }
int Canvas::scaleHeight() const { return canvasHeight(); }

// The list is chosen at the moment of drawing: switching autoRedraw_ later does not move what is
// already recorded.
void Canvas::add(DrawOp op) {
  (autoRedraw_ ? persistent_ : transient_).push_back(std::move(op));
  canvasChanged();
}

void Canvas::Cls() {
  // With autoRedraw_ off, persistent drawing survives and only the transient layer is emptied.
  if (autoRedraw_) persistent_.clear();
  transient_.clear();
  currentX_ = currentY_ = 0;
  canvasChanged();
}

void Canvas::Print(const QString& text, bool newLine) {
  const FontSetting font = canvasFont();
  printLines(
      text, newLine, currentX_, currentY_, [&](const QString& l) { return textWidthTwips(font, l); },
      [&](const QString& l) { return textHeightTwips(font, l); },
      [&](const QString& line, int x, int y, int w, int h) {
        if (line.isEmpty()) return;
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        // The far corner is not used to draw the text, but paintLayers needs it to tell whether
        // the text is in view.
        op.x1 = x, op.y1 = y, op.x2 = x + w, op.y2 = y + h;
        op.color = canvasForeColor();
        op.text = line;
        op.font = font;
        add(std::move(op));
      });
}

// Adds a whole batch straight to the current layer and calls canvasChanged once at the end, not
// once for each operation.
void Canvas::PrintOps(const std::vector<PrintOp>& ops) {
  std::vector<DrawOp>& layer = autoRedraw_ ? persistent_ : transient_;
  layer.reserve(layer.size() + ops.size());
  for (const PrintOp& p : ops) {
    if (p.kind == PrintOp::Kind::Text) {
      // Copies stand in for currentX_ and currentY_, so a batch leaves the canvas's print position
      // where it was.
      int x = p.x1, y = p.y1;
      printLines(
          p.text, true, x, y, [&](const QString& l) { return textWidthTwips(p.font, l); },
          [&](const QString& l) { return textHeightTwips(p.font, l); },
          [&](const QString& line, int lx, int ly, int w, int h) {
            if (line.isEmpty()) return;
            DrawOp op;
            op.kind = DrawOp::Kind::Text;
            op.x1 = lx, op.y1 = ly, op.x2 = lx + w, op.y2 = ly + h;
            op.color = p.color;
            op.text = line;
            op.font = p.font;
            layer.push_back(std::move(op));
          });
      continue;
    }
    DrawOp op;
    op.kind = p.kind == PrintOp::Kind::Line  ? DrawOp::Kind::Line
              : p.kind == PrintOp::Kind::Box ? DrawOp::Kind::Box
                                             : DrawOp::Kind::FilledBox;
    op.x1 = p.x1, op.y1 = p.y1, op.x2 = p.x2, op.y2 = p.y2;
    op.color = p.color;
    op.width = drawWidth_;
    layer.push_back(std::move(op));
  }
  canvasChanged();
}

void Canvas::Line(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, canvasForeColor()); }

void Canvas::Line(int x1, int y1, int x2, int y2, Color color) {
  DrawOp op;
  op.kind = DrawOp::Kind::Line;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.color = color;
  op.width = drawWidth_;
  add(std::move(op));
  // The end becomes the current position. Box and FilledBox go through here and so move it to
  // their second corner.
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::Box(int x1, int y1, int x2, int y2) { Box(x1, y1, x2, y2, canvasForeColor()); }

// Records a line and then turns the newest operation into a box. This relies on canvasChanged
// neither painting at once nor altering the layer or autoRedraw_.
void Canvas::Box(int x1, int y1, int x2, int y2, Color color) {
  Line(x1, y1, x2, y2, color);
  (autoRedraw_ ? persistent_ : transient_).back().kind = DrawOp::Kind::Box;
}

void Canvas::FilledBox(int x1, int y1, int x2, int y2) { FilledBox(x1, y1, x2, y2, canvasForeColor()); }

void Canvas::FilledBox(int x1, int y1, int x2, int y2, Color color) {
  Line(x1, y1, x2, y2, color);
  (autoRedraw_ ? persistent_ : transient_).back().kind = DrawOp::Kind::FilledBox;
}

void Canvas::PaintPicture(const platform::Picture& pic, int x, int y, int width, int height) {
  if (pic.isNull()) return;
  DrawOp op;
  op.kind = DrawOp::Kind::Picture;
  op.x1 = x;
  op.y1 = y;
  // A negative size stands for the picture's own: x 150, width -1 and a picture 300 wide give x2
  // 450. A size of 0 stays 0.
  op.x2 = x + (width < 0 ? pic.Width() : width);
  op.y2 = y + (height < 0 ? pic.Height() : height);
  op.picture = pic;
  add(std::move(op));
}

int Canvas::TextWidth(const QString& text) const { return textWidthTwips(canvasFont(), text); }
int Canvas::TextHeight(const QString& text) const { return textHeightTwips(canvasFont(), text); }

std::vector<DrawOp> Canvas::displayList() const {
  std::vector<DrawOp> all = persistent_;
  all.insert(all.end(), transient_.begin(), transient_.end());
  return all;
}

static void paintOp(QPainter& p, const DrawOp& op) {
  // Corners may come in any order, so boxes use the sorted edges. A line keeps its real end
  // points, or its slope would be lost.
  const int l = toPixels(std::min(op.x1, op.x2)), r = toPixels(std::max(op.x1, op.x2));
  const int t = toPixels(std::min(op.y1, op.y2)), b = toPixels(std::max(op.y1, op.y2));
  const QColor color = qcolor(op.color);
  switch (op.kind) {
    case DrawOp::Kind::Line: {
      QPen pen(color, op.width);
      // A thin line stays one pixel wide even when the painter is scaled.
      if (op.width <= 1) pen.setCosmetic(true);
      p.setPen(pen);
      p.drawLine(toPixels(op.x1), toPixels(op.y1), toPixels(op.x2), toPixels(op.y2));
      break;
    }
    case DrawOp::Kind::Box: {
      QPen pen(color, op.width);
      pen.setJoinStyle(Qt::MiterJoin);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      // drawRect puts the right and bottom edges at l + width and t + height, so with l 10 and r
      // 20 the outline reaches column 20. The filled box gets its corners inclusively and covers
      // the same columns, 10 to 20.
      p.drawRect(QRect(l, t, r - l, b - t));
      break;
    }
    case DrawOp::Kind::FilledBox:
      p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), color);
      break;
    case DrawOp::Kind::Text:
      p.setPen(color);
      drawTextBlock(p, QRect(toPixels(op.x1), toPixels(op.y1), 1 << 20, 1 << 20), op.text,
                    screenFont(op.font), 0, false);
      break;
    case DrawOp::Kind::Picture:
      p.drawImage(QRect(toPixels(op.x1), toPixels(op.y1), toPixels(op.x2 - op.x1),
                        toPixels(op.y2 - op.y1)),
                  op.picture.image());
      break;
  }
}

static void paintLayers(QPainter& p, int w, int h, Color back, const platform::Picture& pic,
                        const std::vector<DrawOp>& a, const std::vector<DrawOp>* b) {
  p.fillRect(QRect(0, 0, w, h), qcolor(back));
  if (!pic.isNull()) p.drawImage(QPoint(0, 0), pic.image());
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // A widget repaints only what is exposed (a tall table scrolled in its
  // frame shows a few of its lines): what lies wholly outside that area,
  // with room for a text's overhang or a wide line, is not drawn. Painting
  // elsewhere (an image, a page, a scaled view) draws everything.
  QRect 可見;
  if (QPaintEngine* e = p.paintEngine(); e && p.deviceTransform().type() <= QTransform::TxTranslate) {
    const QRegion 區 = e->systemClip();  // device pixels
    // The clip is brought into the coordinates of the operations: for a painter shifted right by
    // 100, device columns 100 to 300 become 0 to 200. With no clip the rectangle stays null and
    // nothing is skipped.
    if (!區.isEmpty()) 可見 = p.deviceTransform().inverted().mapRect(區.boundingRect());
  }
  auto 畫 = [&](const DrawOp& op) {
    if (!可見.isNull()) {
      const int l = toPixels(std::min(op.x1, op.x2)), r = toPixels(std::max(op.x1, op.x2));
      const int t = toPixels(std::min(op.y1, op.y2)), b = toPixels(std::max(op.y1, op.y2));
      // A text 16 pixels high gets a margin of 16: ending at y 80, it is skipped when the visible
      // area starts at 97 but still drawn when it starts at 96.
      const int m = op.kind == DrawOp::Kind::Text ? std::max(8, b - t) : op.width + 8;
      if (r + m < 可見.left() || l - m > 可見.right() || b + m < 可見.top() || t - m > 可見.bottom()) return;
    }
    paintOp(p, op);
  };
  for (const DrawOp& op : a) 畫(op);
  if (b)
    for (const DrawOp& op : *b) 畫(op);
}

void Canvas::paintCanvas(QPainter& p) const {
  // The layers change pen, brush and render hints, which the caller's painter must get back.
  p.save();
  paintLayers(p, toPixels(canvasWidth()), toPixels(canvasHeight()), canvasBackColor(), picture_,
              persistent_, &transient_);
  p.restore();
}

QImage Canvas::render() const {
  // At least one pixel each way, since a painter cannot open an image of size zero.
  QImage img(std::max(1, toPixels(canvasWidth())), std::max(1, toPixels(canvasHeight())),
             QImage::Format_RGB32);
  QPainter p(&img);
  paintCanvas(p);
  return img;
}

platform::Picture Canvas::image() const {
  QImage img(std::max(1, toPixels(canvasWidth())), std::max(1, toPixels(canvasHeight())),
             QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  paintLayers(p, img.width(), img.height(), canvasBackColor(), picture_, persistent_, nullptr);
  // The painter has to let go of the image before it is handed on.
  p.end();
  return platform::Picture(img);
}

// Draws the whole canvas for a single pixel, so calling it in a loop is costly.
Color Canvas::Point(int x, int y) const {
  const QImage img = render();
  const int px = x / kTwipsPerPixel, py = y / kTwipsPerPixel;
  // The sign is tested on x and y themselves, because division rounds towards zero and -1 would
  // land on pixel 0.
  if (x < 0 || y < 0 || px >= img.width() || py >= img.height()) return 0xFFFFFFFF;
  const QRgb c = img.pixel(px, py);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

}  // namespace platform
