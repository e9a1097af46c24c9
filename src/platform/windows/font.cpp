#include "platform/windows/windows_p.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace platform {

namespace {
// 細明體: a Ming face whose Chinese characters are exactly two Latin ones
// wide, so that lists aligned by code-page-950 bytes line up.
const QString kMono = QStringLiteral("AR PL UMing TW");
const QString kSerif = QStringLiteral("Noto Serif CJK TC");
const QString kKai = QStringLiteral("AR PL UKai TW");
const QString kSans = QStringLiteral("Noto Sans CJK TC");

QFont baseFont(const FontSpec& f) {
  const QString family = fontFamilyFor(f.name);
  QFont q(family);
  q.setFamilies({family, kSans});
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setKerning(false);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

// The font with its em in twips (printer drawing and measuring).
QFont twipFont(const FontSpec& f) {
  QFont q = baseFont(f);
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 20))));
  return q;
}
}  // namespace

QString fontFamilyFor(const QString& name) {
  const QString n = name.trimmed();
  if (n == QStringLiteral("細明體")) return kMono;
  if (n == QStringLiteral("新細明體")) return kSerif;
  if (n == QStringLiteral("標楷體")) return kKai;
  if (!n.isEmpty() && QFontDatabase::hasFamily(n)) return n;
  return kSans;
}

QStringList screenFontNames() {
  QStringList names = {QStringLiteral("新細明體"), QStringLiteral("細明體"), QStringLiteral("標楷體")};
  for (const QString& family : QFontDatabase::families()) {
    if (family.startsWith(u'@') || QFontDatabase::isPrivateFamily(family) || names.contains(family)) continue;
    names << family;
  }
  return names;
}

QFont screenFont(const FontSpec& f) {
  QFont q = baseFont(f);
  double px = f.size * 96.0 / 72.0;
  int pixels = static_cast<int>(std::lround(px));
  if (fontFamilyFor(f.name) == kMono) pixels = 2 * static_cast<int>(std::lround(px / 2.0));
  q.setPixelSize(std::max(1, pixels));
  return q;
}

QFont printerFont(const FontSpec& f) {
  QFont q = baseFont(f);
  q.setPointSizeF(f.size > 0 ? f.size : 1);
  return q;
}

int emPixels(const QFont& f) {
  return f.pixelSize() > 0 ? f.pixelSize() : static_cast<int>(std::lround(f.pointSizeF() * 4 / 3));
}

int baselineOffset(int em) { return static_cast<int>(std::lround(em * 0.88)); }

QStringList textLines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

void printLines(const QString& text, bool newLine, int& x, int& y,
                const std::function<int(const QString&)>& width,
                const std::function<int(const QString&)>& height,
                const std::function<void(const QString&, int, int, int, int)>& put) {
  const QStringList lines = textLines(text);
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const int w = width(line), h = height(line);
    put(line, x, y, w, h);
    if (i == lines.size() - 1 && !newLine) {
      x += w;
    } else {
      x = 0;
      y += h;
    }
  }
}

static int widestLine(const QFontMetricsF& fm, const QString& text) {
  double w = 0;
  for (const QString& line : textLines(text)) w = std::max(w, fm.horizontalAdvance(line));
  return static_cast<int>(std::ceil(w - 1e-6));
}

int textWidthTwips(const FontSpec& f, const QString& text) {
  return widestLine(QFontMetricsF(screenFont(f)), text) * kTwipsPerPixel;
}

int widestTextTwips(const FontSpec& f, const QStringList& texts, int* which) {
  const QFont font = screenFont(f);
  const QFontMetricsF fm(font);
  // Laying a text out is the costly part, and the same lists (a drop-down
  // of the values in use) are measured again each time they open: the
  // widths are kept per face and text. Bounded: forgotten all at once.
  // The list measured last is kept whole too: opened again unchanged, it
  // is only compared.
  struct Last {
    QString face;
    QStringList texts;
    int widest = 0, at = -1;
  };
  static Last last;
  if (last.face == font.key() && last.texts == texts) {
    if (which) *which = last.at;
    return last.widest * kTwipsPerPixel;
  }
  static QHash<QString, QHash<QString, int>> known;
  QHash<QString, int>& widths = known[font.key()];
  if (widths.size() + texts.size() > 200000) widths.clear();
  int widest = 0, at = -1;
  for (int i = 0; i < texts.size(); ++i) {
    auto it = widths.constFind(texts[i]);
    if (it == widths.cend()) it = widths.insert(texts[i], widestLine(fm, texts[i]));
    const int w = *it;
    if (w > widest) {
      widest = w;
      at = i;
    }
  }
  last = Last{font.key(), texts, widest, at};
  if (which) *which = at;
  return widest * kTwipsPerPixel;
}

int textHeightTwips(const FontSpec& f, const QString& text) {
  return emPixels(screenFont(f)) * static_cast<int>(textLines(text).size()) * kTwipsPerPixel;
}

int printerTextWidth(const FontSpec& f, const QString& text) {
  return widestLine(QFontMetricsF(twipFont(f)), text);
}

int printerTextHeight(const FontSpec& f, const QString& text) {
  return emPixels(twipFont(f)) * static_cast<int>(textLines(text).size());
}

QFont printerDrawingFont(const FontSpec& f) { return twipFont(f); }

void drawTextBlock(QPainter& p, const QRect& box, const QString& text, const QFont& font,
                   int alignment, bool wrap) {
  const int em = emPixels(font);
  const QFontMetricsF fm(font);
  p.setFont(font);
  int y = box.top();
  auto drawLine = [&](const QString& line) {
    const double w = fm.horizontalAdvance(line);
    double x = box.left();
    if (alignment == 1) x = box.right() + 1 - w;
    else if (alignment == 2) x = box.left() + (box.width() - w) / 2.0;
    p.drawText(QPointF(x, y + baselineOffset(em)), line);
    y += em;
  };
  for (const QString& para : textLines(text)) {
    if (!wrap || fm.horizontalAdvance(para) <= box.width()) {
      drawLine(para);
      continue;
    }
    QTextLayout layout(para, font);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    QStringList pieces;
    for (;;) {
      QTextLine l = layout.createLine();
      if (!l.isValid()) break;
      l.setLineWidth(box.width());
      pieces << para.mid(l.textStart(), l.textLength());
    }
    layout.endLayout();
    for (QString piece : pieces) {
      while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
      drawLine(piece);
    }
  }
}

}  // namespace platform
