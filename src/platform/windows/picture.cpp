/*
 * Keeps a picture's pixels either directly or in a Drawing that all copies of the handle share, so
 * the first copy asked draws for the rest. The size is known from the start either way, and only
 * image() triggers the drawing. LoadPicture reads its file at once, while greyedPicture puts off
 * both the greying and any drawing of its source.
 */
#include "platform/windows/picture.h"

#include "platform/core/files.h"
#include "platform/windows/windows_p.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <mutex>

namespace platform {

struct Picture::Drawing {
  std::function<QImage()> draw;
  std::once_flag once;
  QImage image;
};

Picture::Picture(QImage image, QString name)
    : image_(std::move(image)), size_(image_.size()), name_(std::move(name)) {}

Picture::Picture(QSize size, std::function<QImage()> draw, QString name)
    : size_(size), name_(std::move(name)), drawing_(std::make_shared<Drawing>()) {
  drawing_->draw = std::move(draw);
}

const QImage& Picture::image() const {
  if (!drawing_) return image_;
  Drawing& d = *drawing_;
  std::call_once(d.once, [&d, this] {
    d.image = d.draw();
    // Releases what the function captured, such as the source picture greyedPicture holds;
    // call_once will not need it again.
    d.draw = nullptr;
    Q_ASSERT(d.image.size() == size_);
  });
  return d.image;
}

int Picture::Width() const { return widthPixels() * kTwipsPerPixel; }
int Picture::Height() const { return heightPixels() * kTwipsPerPixel; }

bool Picture::operator==(const Picture& o) const {
  if (isNull() || o.isNull()) return isNull() == o.isNull();
  // Deferred pictures match by shared Drawing, so comparing never forces a draw.
  if (drawing_ || o.drawing_) return drawing_ == o.drawing_;
  return image_.cacheKey() == o.image_.cacheKey();
}

QImage greyedImage(const QImage& image) {
  // This format is not premultiplied, so the colours can be replaced without scaling them by
  // alpha.
  QImage g = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < g.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(g.scanLine(y));
    for (int x = 0; x < g.width(); ++x) {
      // Maps 0..255 onto 128..255: black gives 128, 100 gives 178, and white gives 128 + 127 =
      // 255, so nothing overflows.
      const int v = 128 + qGray(line[x]) / 2;
      line[x] = qRgba(v, v, v, qAlpha(line[x]));
    }
  }
  return g;
}

Picture greyedPicture(const Picture& picture) {
  if (picture.isNull()) return Picture();
  return Picture(
      QSize(picture.widthPixels(), picture.heightPixels()), [picture] { return greyedImage(picture.image()); },
      picture.name() + QStringLiteral("_灰"));
}

Picture LoadPicture(const QString& programPath, bool* ok) {
  if (ok) *ok = true;
  if (programPath.trimmed().isEmpty()) return Picture();
  const QString file = path(programPath);
  QImageReader reader(file);
  reader.setAutoTransform(true);
  QImage img = reader.read();
  if (img.isNull()) {
    if (ok) *ok = false;
    return Picture();
  }
  return Picture(img.convertToFormat(QImage::Format_ARGB32_Premultiplied), QFileInfo(file).fileName());
}

void paintPicture(QPainter& p, const Picture& pic, const QRect& target) {
  if (pic.isNull()) return;
  p.drawImage(target, pic.image());
}

}  // namespace platform
