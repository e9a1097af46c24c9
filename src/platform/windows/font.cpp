#include "platform/windows/windows_p.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace platform {

namespace {
// 細明體: a Ming face whose Chinese characters are exactly two Latin ones
// wide, so that lists aligned by code-page-950 bytes line up.
const QString kMono = QStringLiteral("AR PL UMing TW");
const QString kSerif = QStringLiteral("Noto Serif CJK TC");
const QString kKai = QStringLiteral("AR PL UKai TW");
const QString kSans = QStringLiteral("Noto Sans CJK TC");

QFont baseFont(const FontSetting& f) {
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
QFont twipFont(const FontSetting& f) {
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
  if (n.isEmpty()) return kSans;
  // Asking the font database goes through the system's font matching: the
  // answer for each name is kept (the program adds no faces while it runs).
  static auto& known = *new QHash<QString, bool>;
  auto it = known.constFind(n);
  if (it == known.constEnd()) {
    const bool has = QFontDatabase::hasFamily(n);
    if (!QCoreApplication::instance()) return has ? n : kSans;  // no database to trust yet
    it = known.insert(n, has);
  }
  return *it ? n : kSans;
}

QStringList screenFontNames() {
  QStringList names = {QStringLiteral("新細明體"), QStringLiteral("細明體"), QStringLiteral("標楷體")};
  for (const QString& family : QFontDatabase::families()) {
    if (family.startsWith(u'@') || QFontDatabase::isPrivateFamily(family) || names.contains(family)) continue;
    names << family;
  }
  return names;
}

QFont screenFont(const FontSetting& f) {
  // A window uses a handful of fonts over hundreds of controls: the fonts
  // made last are kept and shared.
  struct Made {
    FontSetting setting;
    QFont font;
  };
  static auto& made = *new std::vector<Made>;
  for (const Made& m : made)
    if (m.setting == f) return m.font;
  QFont q = baseFont(f);
  double px = f.size * 96.0 / 72.0;
  int pixels = static_cast<int>(std::lround(px));
  if (fontFamilyFor(f.name) == kMono) pixels = 2 * static_cast<int>(std::lround(px / 2.0));
  q.setPixelSize(std::max(1, pixels));
  if (made.size() >= 32) made.erase(made.begin());
  made.push_back({f, q});
  return q;
}

QFont printerFont(const FontSetting& f) {
  QFont q = baseFont(f);
  q.setPointSizeF(f.size > 0 ? f.size : 1);
  return q;
}

int emPixels(const QFont& f) {
  return f.pixelSize() > 0 ? f.pixelSize() : static_cast<int>(std::lround(f.pointSizeF() * 4 / 3));
}

int baselineOffset(int em) { return static_cast<int>(std::lround(em * 0.88)); }

bool hasLineBreak(const QString& text) {
  for (const QChar c : text)
    if (c == u'\n' || c == u'\r') return true;
  return false;
}

namespace {

// The number of lines of a text as textLines splits it.
int lineCount(const QString& text) {
  int n = 1;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    if (text[i] == u'\n') ++n;
    else if (text[i] == u'\r') {
      ++n;
      if (i + 1 < size && text[i + 1] == u'\n') ++i;
    }
  }
  return n;
}
}  // namespace

QStringList textLines(const QString& text) {
  if (!hasLineBreak(text)) return {text};
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

static int widestLine(const QFontMetricsF& fm, const QString& text) {
  if (!hasLineBreak(text)) return static_cast<int>(std::ceil(fm.horizontalAdvance(text) - 1e-6));
  double w = 0;
  for (const QString& line : textLines(text)) w = std::max(w, fm.horizontalAdvance(line));
  return static_cast<int>(std::ceil(w - 1e-6));
}

namespace {

// A font kept for measuring: making a QFont (its face looked up by name) and
// its metrics costs more than measuring a text, and laying a text out costs
// more than looking its width up. Pages and lists measure the same few fonts
// and many of the same texts again (a category, a quantity, a name printed
// on every page, or the same sheet printed twice): the recent fonts are
// kept with the width of every text measured in them. Bounded: a font's
// widths are forgotten all at once when too many.
// Widths by a text's storage: a page's cells are copies of the texts in
// memory (a lot's name, a list's row), so asked again they are found by
// their address without reading their characters. Each text is kept: while
// its storage is shared nothing can change it in place. The table holds
// plain slots (a look-up touches one), the texts are kept beside it.
// A text that is a part of a much larger text's storage (a field of a
// whole decoded file) would keep all of that storage alive if it were kept
// as it is: kept as a copy of its own characters instead.
bool partOfLarger(const QString& s) {
  QArrayData* d = const_cast<QString&>(s).data_ptr().d_ptr();
  return d && d->allocatedCapacity() > 2 * s.size() + 64;
}
QString keyOf(const QString& s) { return partOfLarger(s) ? QString(s.constData(), s.size()) : s; }

void keepPart(const QString& text);
void forgetPart(const QString& text);

// How many times the measuring fonts' tables hold each text storage: a text
// kept by its storage, a width kept by text under the caller's storage, in
// every font that measured it. A storage that these alone hold can never be
// asked for again (the window or page that showed it is gone).
class TableHolds {
 public:
  void add(const QString& t) {
    if (const QArrayData* d = dataOf(t)) ++n_[d];
  }
  void remove(const QString& t) {
    const QArrayData* d = dataOf(t);
    if (!d) return;
    auto it = n_.find(d);
    if (it != n_.end() && --it.value() == 0) n_.erase(it);
  }
  // Whether nothing but the tables holds the text (parts of large storages
  // are counted apart, see keepPart).
  bool onlyTheseHold(const QString& t) const {
    const QArrayData* d = dataOf(t);
    if (!d || partOfLarger(t)) return false;
    auto it = n_.constFind(d);
    return it != n_.cend() && d->ref_.loadRelaxed() == it.value();
  }

 private:
  static const QArrayData* dataOf(const QString& t) { return const_cast<QString&>(t).data_ptr().d_ptr(); }
  QHash<const QArrayData*, int> n_;
};
TableHolds& tableHolds() {
  static auto& h = *new TableHolds;  // outlives the fonts
  return h;
}

class StorageWidths {
 public:
  StorageWidths() = default;
  StorageWidths(const StorageWidths&) = delete;
  StorageWidths& operator=(const StorageWidths&) = delete;
  ~StorageWidths() { forgetAll(); }
  // Lets go of the texts kept that lie in the storages given.
  void dropIn(const std::vector<const QArrayData*>& gone);
  // Lets go of the texts that nothing but the measuring fonts' tables
  // holds; `letGo` is told of each before it goes.
  template <class LetGo>
  void dropUnheld(const LetGo& letGo) {
    dropWhere([](const QString& t) { return tableHolds().onlyTheseHold(t); }, letGo);
  }
  // The text's storage block (null for a literal or raw data, which no copy
  // holds; reading it changes nothing).
  static const void* block(const QString& s) { return const_cast<QString&>(s).data_ptr().d_ptr(); }

  // The width kept for the text, or -1.
  int find(const QString& text) {
    const void* chars = text.constData();
    // The same characters' address is the same storage, held by the kept
    // copy (a prefix of it would be a storage of its own).
    auto same = [&](const Slot& s) { return s.chars == chars && s.size == text.size(); };
    // A page printed again asks for the same texts in the same order: the
    // next one asked last time, or the first (a new run of the same pages).
    if (next_ < trail_.size() && same(trail_[next_])) return trail_[next_++].width;
    if (next_ != 0 && !trail_.empty() && same(trail_[0])) {
      next_ = 1;
      return trail_[0].width;
    }
    if (slots_.empty()) return -1;
    for (size_t i = slotOf(chars);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (!s.chars) return -1;
      if (s.chars == chars) {
        if (!same(s)) return -1;
        follow(s);
        return s.width;
      }
    }
  }

  // `sweep` lets go of the texts nothing else holds any more, when the
  // table is to grow.
  template <class Sweep>
  void insert(const QString& text, int width, const Sweep& sweep) {
    if (text.size() > std::numeric_limits<qint32>::max()) return;
    if (kept_.size() >= 50000) {
      forgetAll();
      kept_.clear();
      slots_.clear();
      trail_.clear();
      next_ = 0;
    }
    if ((kept_.size() + 1) * 2 > slots_.size()) {
      // A text that nothing but the fonts' tables holds any more (the window or
      // page that showed it is gone) can never be asked for again: such
      // texts are let go first, or every window opened would leave its
      // captions and rows here. The table grows only when what is left
      // still fills a quarter of it, so that a sweep comes after at least
      // as many new texts as it looked at.
      sweep();
      if ((kept_.size() + 1) * 4 > slots_.size()) grow();
    }
    const void* chars = text.constData();
    auto slotFor = [&] {
      size_t i = slotOf(chars);
      while (slots_[i].chars && slots_[i].chars != chars) i = (i + 1) & (slots_.size() - 1);
      return i;
    };
    size_t i = slotFor();
    if (!slots_[i].chars) {
      // Keeping a part of a new storage may let old ones go (the table is
      // laid anew): the slot is looked for again.
      keepPart(text);
      i = slotFor();
      kept_.push_back(text);
      tableHolds().add(text);
    }
    slots_[i] = Slot{chars, static_cast<qint32>(text.size()), width};
    follow(slots_[i]);
  }

 private:
  struct Slot {
    const void* chars = nullptr;
    qint32 size = 0;
    qint32 width = 0;
  };
  size_t slotOf(const void* chars) const {
    return static_cast<size_t>((reinterpret_cast<quintptr>(chars) >> 4) * 0x9E3779B97F4A7C15ull >> 20) &
           (slots_.size() - 1);
  }
  void forgetAll() {
    for (const QString& t : kept_) {
      forgetPart(t);
      tableHolds().remove(t);
    }
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(1024, old.size() * 2), Slot{});
    for (const Slot& s : old) {
      if (!s.chars) continue;
      size_t i = slotOf(s.chars);
      while (slots_[i].chars) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = s;
    }
  }
  // Notes the text asked for after the one before.
  void follow(const Slot& s) {
    if (next_ < trail_.size()) trail_[next_++] = s;
    else if (trail_.size() < kTrail) {
      trail_.push_back(s);
      ++next_;
    }
  }
  // Lets go of the kept texts `gone` picks, with their slots (the trail,
  // which may name them, is forgotten). All are picked before any goes (a
  // pick may count what holds a text); `letGo` is told of each.
  template <class Pick, class LetGo>
  void dropWhere(const Pick& gone, const LetGo& letGo) {
    std::vector<char> picked(kept_.size());
    bool any = false;
    for (size_t i = 0; i < kept_.size(); ++i) any |= (picked[i] = gone(kept_[i]) ? 1 : 0) != 0;
    if (!any) return;
    for (size_t i = 0; i < kept_.size(); ++i)
      if (picked[i]) letGo(kept_[i]);
    // The texts kept first, in their order, those picked after them.
    size_t keptTo = 0;
    for (size_t i = 0; i < kept_.size(); ++i)
      if (!picked[i]) std::swap(kept_[keptTo++], kept_[i]);
    const auto from = kept_.begin() + static_cast<std::ptrdiff_t>(keptTo);
    std::vector<const void*> goneChars;
    for (auto it = from; it != kept_.end(); ++it) {
      goneChars.push_back(it->constData());
      tableHolds().remove(*it);
    }
    kept_.erase(from, kept_.end());
    std::sort(goneChars.begin(), goneChars.end());
    trail_.clear();
    next_ = 0;
    // The table laid anew without the slots of the texts let go.
    std::vector<Slot> keep;
    for (const Slot& x : slots_)
      if (x.chars && !std::binary_search(goneChars.begin(), goneChars.end(), x.chars)) keep.push_back(x);
    std::fill(slots_.begin(), slots_.end(), Slot{});
    for (const Slot& x : keep) {
      size_t i = slotOf(x.chars);
      while (slots_[i].chars) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = x;
    }
  }
  static constexpr size_t kTrail = 200000;
  std::vector<Slot> slots_;  // a power of two, at most half full
  std::vector<QString> kept_;
  // The kept texts in the order they were asked for (a page's cells).
  std::vector<Slot> trail_;
  size_t next_ = 0;
};

// Characters whose advance in a text is their advance alone, whatever
// stands beside them (kerning is off; the faces join or reshape none of
// them): the digits and the CJK ideographs, of which goods, stock and
// company names are mostly made.
bool advancesAlone(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

// The advances of those characters in one font, in 64ths of a pixel (the
// unit text layout sums them in), each measured the first time it is met.
// A text made of them only is measured by adding them up: laying out
// thousands of names one by one (a list of 10,000 lots measured for its
// width, a stocktaking sheet's every page laid out and printed) cost tens of
// milliseconds the first time, and their widths kept by text as much fresh
// memory again.
class CharAdvances {
 public:
  // The text's width in whole pixels as a layout gives it; -1 when it holds
  // another character (line breaks included).
  int width(const QFontMetricsF& fm, const QString& text) {
    qint64 sum = 0;
    for (const QChar ch : text) {
      const char16_t c = ch.unicode();
      if (!advancesAlone(c)) return -1;
      std::unique_ptr<qint32[]>& page = pages_[c >> 8];
      if (!page) page = std::make_unique<qint32[]>(256);  // zeroed: none known
      qint32& a = page[c & 0xff];
      if (a == 0) a = static_cast<qint32>(std::lround(fm.horizontalAdvance(QString(ch)) * 64)) + 1;
      sum += a - 1;
    }
    return static_cast<int>(std::ceil(static_cast<double>(sum) / 64 - 1e-6));
  }

 private:
  std::unique_ptr<qint32[]> pages_[256];
};

struct MeasuringFont {
  FontSetting setting;
  bool printer = false;
  QFont font;
  QFontMetricsF metrics;
  int em = 0;
  // Widest line, pixels (screen) or twips (printer): a text of digits and
  // ideographs by its characters' advances; others by text and by storage.
  CharAdvances advances;
  QHash<QString, int> widths;
  StorageWidths byStorage;

  MeasuringFont(const FontSetting& f, bool forPrinter)
      : setting(f), printer(forPrinter), font(forPrinter ? twipFont(f) : screenFont(f)), metrics(font),
        em(emPixels(font)) {}

  MeasuringFont(const MeasuringFont&) = delete;
  MeasuringFont& operator=(const MeasuringFont&) = delete;
  ~MeasuringFont() { clearWidths(); }

  // Lets go of the kept texts nothing else holds, their widths by text with
  // them.
  void dropUnheld() {
    byStorage.dropUnheld([this](const QString& t) {
      if (auto it = widths.find(t); it != widths.end() && StorageWidths::block(it.key()) == StorageWidths::block(t))
        eraseWidth(it);
    });
  }
  // The same, and the widths by text whose key nothing else holds (a copy
  // of a field of a large text, or a text whose storage the table by
  // storage let go before).
  void dropAllUnheld() {
    dropUnheld();
    for (auto it = widths.begin(); it != widths.end();) {
      if (tableHolds().onlyTheseHold(it.key())) it = eraseWidth(it);
      else ++it;
    }
  }

  int width(const QString& text) {
    if (text.isEmpty()) return 0;
    if (const int w = advances.width(metrics, text); w >= 0) return w;
    const bool owned = StorageWidths::block(text) != nullptr;
    if (owned) {
      if (const int w = byStorage.find(text); w >= 0) return w;
    }
    auto it = widths.constFind(text);
    if (it == widths.cend()) {
      if (widths.size() >= 100000) clearWidths();
      it = widths.insert(keyOf(text), widestLine(metrics, text));
      tableHolds().add(it.key());
    }
    const int w = *it;
    if (owned) byStorage.insert(text, w, [this] { dropUnheld(); });
    return w;
  }

 private:
  QHash<QString, int>::iterator eraseWidth(QHash<QString, int>::iterator it) {
    tableHolds().remove(it.key());
    return widths.erase(it);
  }
  void clearWidths() {
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) tableHolds().remove(it.key());
    widths.clear();
  }
};

std::vector<std::unique_ptr<MeasuringFont>>& measuringFonts() {
  // Most recent first; dropped with the application (fonts must not outlive
  // it).
  static std::vector<std::unique_ptr<MeasuringFont>> fonts;
  static bool registered = false;
  if (!registered) {
    registered = true;
    qAddPostRoutine([] {
      measuringFonts().clear();
      registered = false;
    });
  }
  return fonts;
}

// Whether two fonts are the same; the names of a page's fonts are mostly
// copies of one name, which are the same without comparing characters.
bool sameFont(const FontSetting& a, const FontSetting& b) {
  if (a.size != b.size || a.bold != b.bold || a.italic != b.italic || a.underline != b.underline) return false;
  return (a.name.constData() == b.name.constData() && a.name.size() == b.name.size()) || a.name == b.name;
}

MeasuringFont& measuringFont(const FontSetting& f, bool printer) {
  std::vector<std::unique_ptr<MeasuringFont>>& fonts = measuringFonts();
  for (size_t i = 0; i < fonts.size(); ++i) {
    if (fonts[i]->printer != printer || !sameFont(fonts[i]->setting, f)) continue;
    // The same name in the caller's storage from now on: a control asking
    // again with its font is then found without comparing characters.
    if (fonts[i]->setting.name.constData() != f.name.constData()) fonts[i]->setting.name = f.name;
    if (i > 0) std::swap(fonts[i], fonts[0]);
    return *fonts[0];
  }
  if (fonts.size() >= 16) fonts.pop_back();
  fonts.insert(fonts.begin(), std::make_unique<MeasuringFont>(f, printer));
  return *fonts[0];
}

// The large storages whose parts the measuring fonts keep, with how many
// parts they keep of each. A kept part holds its whole storage: once a
// table is read again, the old table's storage is held by nothing but the
// parts kept, and is let go when a part of a new storage comes.
struct LargeStorage {
  const QArrayData* d;
  qsizetype parts;
};
std::vector<LargeStorage>& largeStorages() {
  static auto& v = *new std::vector<LargeStorage>;  // outlives the fonts
  return v;
}

void StorageWidths::dropIn(const std::vector<const QArrayData*>& gone) {
  dropWhere(
      [&](const QString& t) {
        return std::find(gone.begin(), gone.end(), const_cast<QString&>(t).data_ptr().d_ptr()) != gone.end();
      },
      [](const QString&) {});
}

void keepPart(const QString& text) {
  if (!partOfLarger(text)) return;
  const QArrayData* d = const_cast<QString&>(text).data_ptr().d_ptr();
  std::vector<LargeStorage>& large = largeStorages();
  for (LargeStorage& l : large)
    if (l.d == d) {
      ++l.parts;
      return;
    }
  // A storage not kept before: those that nothing else holds any more are
  // let go first, so that they do not pile up over the reads.
  std::vector<const QArrayData*> gone;
  for (const LargeStorage& l : large)
    if (l.d->ref_.loadRelaxed() <= l.parts) gone.push_back(l.d);
  if (!gone.empty()) {
    for (auto& f : measuringFonts()) f->byStorage.dropIn(gone);
    large.erase(std::remove_if(large.begin(), large.end(),
                               [&](const LargeStorage& l) {
                                 return std::find(gone.begin(), gone.end(), l.d) != gone.end();
                               }),
                large.end());
  }
  large.push_back({d, 1});
}

void forgetPart(const QString& text) {
  if (!partOfLarger(text)) return;
  const QArrayData* d = const_cast<QString&>(text).data_ptr().d_ptr();
  std::vector<LargeStorage>& large = largeStorages();
  for (size_t i = 0; i < large.size(); ++i)
    if (large[i].d == d) {
      if (--large[i].parts == 0) large.erase(large.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

}  // namespace

void forgetUnheldTextWidths() {
  for (auto& f : measuringFonts()) f->dropAllUnheld();
}

int textWidthTwips(const FontSetting& f, const QString& text) {
  return measuringFont(f, false).width(text) * kTwipsPerPixel;
}

int widestTextTwips(const FontSetting& f, const QStringList& texts, int* which) {
  MeasuringFont& font = measuringFont(f, false);
  // The same lists (a drop-down of the values in use) are measured again
  // each time they open: the list measured last is kept whole, and opened
  // again unchanged it is only compared.
  struct Last {
    QString face;
    QStringList texts;
    int widest = 0, at = -1;
  };
  static Last last;
  const QString key = font.font.key();
  if (last.face == key && last.texts == texts) {
    if (which) *which = last.at;
    return last.widest * kTwipsPerPixel;
  }
  int widest = 0, at = -1;
  for (int i = 0; i < texts.size(); ++i) {
    const int w = font.width(texts[i]);
    if (w > widest) {
      widest = w;
      at = i;
    }
  }
  last = Last{key, texts, widest, at};
  if (which) *which = at;
  return widest * kTwipsPerPixel;
}

int textHeightTwips(const FontSetting& f, const QString& text) {
  return measuringFont(f, false).em * lineCount(text) * kTwipsPerPixel;
}

int printerTextWidth(const FontSetting& f, const QString& text) { return measuringFont(f, true).width(text); }

int printerTextHeight(const FontSetting& f, const QString& text) {
  return measuringFont(f, true).em * lineCount(text);
}

QFont printerDrawingFont(const FontSetting& f) { return twipFont(f); }

void drawTextBlock(QPainter& p, const QRect& box, const QString& text, const QFont& font,
                   int alignment, bool wrap) {
  const int em = emPixels(font);
  const QFontMetricsF fm(font);
  p.setFont(font);
  int y = box.top();
  auto drawLine = [&](const QString& line) {
    // Only a line set right or centred is measured (laying a line out costs
    // as much as drawing it: a list draws many a line on every paint).
    double x = box.left();
    if (alignment == 1) x = box.right() + 1 - fm.horizontalAdvance(line);
    else if (alignment == 2) x = box.left() + (box.width() - fm.horizontalAdvance(line)) / 2.0;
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
