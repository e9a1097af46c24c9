#pragma once
// Pictures: shared, never changed once made. Assigning a Picture copies the
// handle, not the pixels (as the picture store's pictures are shared).
#include <QImage>
#include <QString>

namespace platform {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image, QString name = QString());

  bool isNull() const { return image_.isNull(); }
  explicit operator bool() const { return !isNull(); }
  int widthPixels() const { return image_.width(); }
  int heightPixels() const { return image_.height(); }
  int Width() const;   // twips
  int Height() const;  // twips
  const QImage& image() const { return image_; }
  // An optional name (the picture store's name, or the file's) for tests and
  // debugging; it plays no part in drawing.
  const QString& name() const { return name_; }

  // The same picture (shared handle), not merely equal pixels.
  bool operator==(const Picture& o) const;

 private:
  QImage image_;
  QString name_;
};

// Loads a picture file; the path is a program path ("\圖形資料\a.jpg") or an
// absolute one. An empty path gives the empty picture (no picture);
// `ok` tells whether a named file could be read.
Picture LoadPicture(const QString& programPath, bool* ok = nullptr);

}  // namespace platform
