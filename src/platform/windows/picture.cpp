#include "platform/windows/picture.h"

#include "platform/core/files.h"
#include "platform/windows/windows_p.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace platform {

Picture::Picture(QImage image, QString name) : image_(std::move(image)), name_(std::move(name)) {}

int Picture::Width() const { return image_.width() * kTwipsPerPixel; }
int Picture::Height() const { return image_.height() * kTwipsPerPixel; }

bool Picture::operator==(const Picture& o) const {
  if (image_.isNull() || o.image_.isNull()) return image_.isNull() == o.image_.isNull();
  return image_.cacheKey() == o.image_.cacheKey();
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
