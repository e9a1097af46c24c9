#pragma once
// Pictures: shared, never changed once made. Assigning a Picture copies the
// handle, not the pixels (as the picture store's pictures are shared).
//
// A picture may also be given by its size and the way to draw it: its pixels
// are then made the first time they are needed (the control showing it is
// painted, or image() is asked), once, on whichever thread asks first.
// Controls that only place or size it never draw it, so a window pays only
// for the pictures it shows.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image, QString name = QString());
  // Drawn on first use; `draw` must give a picture of `size` pixels.
  Picture(QSize size, std::function<QImage()> draw, QString name = QString());

  bool isNull() const { return size_.isEmpty(); }
  explicit operator bool() const { return !isNull(); }
  int widthPixels() const { return size_.width(); }
  int heightPixels() const { return size_.height(); }
  int Width() const;   // twips
  int Height() const;  // twips
  // The pixels (drawn now when this is their first use).
  const QImage& image() const;
  // An optional name (the picture store's name, or the file's) for tests and
  // debugging; it plays no part in drawing.
  const QString& name() const { return name_; }

  // The same picture (shared handle), not merely equal pixels.
  bool operator==(const Picture& o) const;

 private:
  struct Drawing;
  QImage image_;
  QSize size_{0, 0};
  QString name_;
  std::shared_ptr<Drawing> drawing_;
};

// The picture as a disabled graphical button shows it: every pixel grey,
// and lighter than it was (black becomes mid grey), its transparency kept.
QImage greyedImage(const QImage& image);
// The same as a picture, drawn when first shown.
Picture greyedPicture(const Picture& picture);

// Loads a picture file; the path is a program path ("\圖形資料\a.jpg") or an
// absolute one. An empty path gives the empty picture (no picture);
// `ok` tells whether a named file could be read.
Picture LoadPicture(const QString& programPath, bool* ok = nullptr);

}  // namespace platform
