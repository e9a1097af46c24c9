#pragma once
// Fonts by the names the program stores ("細明體", "新細明體", "標楷體"),
// mapped to installed faces only when drawing or printing:
//   細明體   -> AR PL UMing TW (a Ming face; a Chinese character exactly twice
//              as wide as a Latin one: lists are aligned by counting bytes)
//   新細明體 -> Noto Serif CJK TC
//   標楷體   -> AR PL UKai TW
//   a face installed on this machine -> that face
//   others   -> Noto Sans CJK TC
#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

struct FontSetting {
  QString name = QStringLiteral("新細明體");
  double size = 9;  // points; fractional sizes (9.75, 11.25) are kept
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontSetting&) const = default;
};

// The installed face a font name is drawn with.
QString fontFamilyFor(const QString& name);

// The fonts a user can choose (the screen's fonts): the three names above
// first, then the installed faces by name; no vertical-writing ("@") faces.
QStringList screenFontNames();

// The font for the screen: pixel size from the point size at 96 dots per
// inch (15 twips per pixel); the fixed-width face gets an even pixel size so
// its Latin characters are whole pixels wide.
QFont screenFont(const FontSetting& f);
// The font for the printer (point size as given).
QFont printerFont(const FontSetting& f);

// Width and height of a text on the screen, in twips (whole pixels x 15).
// The height of an empty text is the height of a line.
int textWidthTwips(const FontSetting& f, const QString& text);
int textHeightTwips(const FontSetting& f, const QString& text = QString());
// The widest of many texts on the screen, in twips, measured with one set
// of metrics; `which` gets the index of the first of the widest (-1 for
// none or when all are empty).
int widestTextTwips(const FontSetting& f, const QStringList& texts, int* which = nullptr);

// The same, measured for the printer in twips (1440 per inch).
int printerTextWidth(const FontSetting& f, const QString& text);
int printerTextHeight(const FontSetting& f, const QString& text = QString());

}  // namespace platform
