// Drawing surfaces, fonts and text measuring, pictures, and the rendering of
// a whole form.
#include "platform/windows/windows_p.h"
#include "platform/core/shared_text.h"
#include "platform/windows/printer.h"
#include "support/demo_form.h"
#include "support/harness.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <cmath>
#include <string>
#include <QFontInfo>
#include <malloc.h>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>

using namespace platform;
using shoptest::TestEnv;

namespace {

class Surface : public ::testing::Test {
 protected:
  TestEnv env;
  Form f;
  PictureBox pic{&f, "pic"};
  void SetUp() override {
    f.BorderStyle = 0;
    f.Width = 6000;
    f.Height = 4500;
    pic.Move(0, 0, 4560, 3060);  // 2-pixel border: 300 x 200 pixels inside
    pic.BackColor = vbWhite;
    pic.FontName = "細明體";
    pic.FontSize = 12;
  }
};

TEST_F(Surface, PrintPutsTheTextTopLeftAtCurrentXYThenMovesToTheNextLine) {
  pic.ForeColor = RGB(0, 0, 128);
  pic.CurrentX = 300;
  pic.CurrentY = 45;
  pic.Print("序號");
  EXPECT_EQ(pic.CurrentX(), 0);
  EXPECT_EQ(pic.CurrentY(), 45 + pic.TextHeight("序號"));
  pic.Print("a", false);
  EXPECT_EQ(pic.CurrentX(), pic.TextWidth("a"));
  ASSERT_EQ(pic.transientLayer().size(), 2u);
  const DrawOp& op = pic.transientLayer()[0];
  EXPECT_EQ(op.kind, DrawOp::Kind::Text);
  EXPECT_EQ(op.text, "序號");
  EXPECT_EQ(op.x1, 300);
  EXPECT_EQ(op.y1, 45);
  EXPECT_EQ(op.x2, 300 + pic.TextWidth("序號"));
  EXPECT_EQ(op.color, RGB(0, 0, 128));
  EXPECT_EQ(op.font.name, "細明體");
  EXPECT_EQ(op.font.size, 12);
}

TEST_F(Surface, LinesBoxesAndFilledBoxesAreKeptAsGivenAndPainted) {
  pic.FilledBox(0, 0, 1500, 1485, RGB(218, 218, 218));
  pic.DrawWidth = 2;
  pic.Line(0, 1500, 4500, 1500, vbRed);
  pic.Box(1500, 300, 2985, 900);  // ForeColor
  const auto ops = pic.displayList();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::FilledBox);
  EXPECT_EQ(ops[1].width, 2);
  EXPECT_EQ(ops[1].color, vbRed);
  EXPECT_EQ(ops[2].kind, DrawOp::Kind::Box);
  EXPECT_EQ(pic.CurrentX(), 2985);
  EXPECT_EQ(pic.CurrentY(), 900);
  EXPECT_EQ(pic.Point(750, 750), RGB(218, 218, 218));
  EXPECT_EQ(pic.Point(3000, 750), vbWhite);
  EXPECT_EQ(pic.Point(3000, 1500), vbRed);
  EXPECT_EQ(pic.Point(1500, 600), resolveColor(vbButtonText));
  EXPECT_EQ(pic.Point(99999, 0), 0xFFFFFFFFu);
}

// A print page's preview: the page's operations drawn in one go make the
// same drawing as drawing them one by one in their fonts and colours, and
// the surface keeps its own font, colour and place.
TEST_F(Surface, APageOfPrinterOperationsDrawsAsDrawnOneByOne) {
  const FontSetting 粗{.name = QStringLiteral("新細明體"), .size = 10, .bold = true};
  const FontSetting 細{.name = QStringLiteral("細明體"), .size = 9};
  const std::vector<PrintOp> page = {
      {PrintOp::Kind::Text, 300, 120, 0, 0, QStringLiteral("品名"), 粗, vbBlack},
      {PrintOp::Kind::Line, 210, 400, 3000, 400, QString(), {}, RGB(0, 0, 255)},
      {PrintOp::Kind::Text, 300, 450, 0, 0, QStringLiteral("第一行\r\n第二行"), 細, vbRed},
      {PrintOp::Kind::Text, 900, 900, 0, 0, QString(), 細, vbRed},
  };
  PictureBox one{&f, "one"};
  one.Move(0, 0, 4560, 3060);
  for (const PrintOp& op : page) {
    if (op.kind == PrintOp::Kind::Line) {
      one.Line(op.x1, op.y1, op.x2, op.y2, op.color);
      continue;
    }
    one.Font = op.font;
    one.ForeColor = op.color;
    one.CurrentX = op.x1;
    one.CurrentY = op.y1;
    one.Print(op.text);
  }
  pic.ForeColor = RGB(0, 128, 0);
  pic.CurrentX = 15;
  pic.CurrentY = 30;
  pic.PrintOps(page);
  const auto want = one.displayList(), got = pic.displayList();
  ASSERT_EQ(got.size(), 4u);  // the two lines of the second text apart; no empty text
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(std::tie(got[i].x1, got[i].y1, got[i].x2, got[i].y2), std::tie(want[i].x1, want[i].y1, want[i].x2, want[i].y2));
    EXPECT_EQ(got[i].color, want[i].color);
    EXPECT_EQ(got[i].width, want[i].width);
    EXPECT_EQ(got[i].text, want[i].text);
    EXPECT_EQ(got[i].font, want[i].font);
  }
  EXPECT_EQ(got[3].text, "第二行");
  EXPECT_GT(got[3].y1, got[2].y1);
  EXPECT_EQ(pic.fontName(), "細明體");
  EXPECT_EQ(pic.fontSize(), 12);
  EXPECT_EQ(pic.foreColor(), RGB(0, 128, 0));
  EXPECT_EQ(pic.CurrentX(), 15);
  EXPECT_EQ(pic.CurrentY(), 30);
}

// A repaint of part of a surface (what a scroll exposes) paints there what
// the whole painting does: texts, lines and boxes crossing its edges too.
TEST_F(Surface, APartRepaintedLooksAsInTheWholePainting) {
  pic.AutoRedraw = true;
  pic.FontSize = 12;
  pic.FontItalic = true;
  for (int L = 0; L < 20; ++L) {
    pic.CurrentX = 30 + 97 * L;
    pic.CurrentY = 150 * L;
    pic.Print(QStringLiteral("第%1行 Wfy").arg(L));
    pic.Line(0, 150 * L + 140, 4500, 150 * L + 140, RGB(10 * L, 0, 0));
    if (L % 3 == 0) pic.FilledBox(2000, 150 * L, 2600, 150 * L + 100, RGB(0, 200, 0));
  }
  pic.DrawWidth = 4;
  pic.Line(4000, 0, 4000, 3000, vbBlue);
  const QImage 全 = pic.widget()->grab().toImage();
  for (const QRect& r : {QRect(0, 0, 300, 30), QRect(10, 33, 100, 17), QRect(130, 60, 50, 90), QRect(262, 150, 38, 50),
                         QRect(0, 199, 300, 1)}) {
    SCOPED_TRACE(r.y());
    EXPECT_EQ(pic.widget()->grab(r).toImage(), 全.copy(r));
  }
}

TEST_F(Surface, ClsClearsTheTransientLayerOrBothWithAutoRedraw) {
  pic.AutoRedraw = true;
  pic.Line(0, 0, 100, 100);  // persistent
  pic.AutoRedraw = false;
  pic.Line(0, 0, 200, 200);  // transient
  pic.CurrentX = 50;
  pic.Cls();
  EXPECT_EQ(pic.persistentLayer().size(), 1u);
  EXPECT_TRUE(pic.transientLayer().empty());
  EXPECT_EQ(pic.CurrentX(), 0);
  pic.AutoRedraw = true;
  pic.Cls();
  EXPECT_TRUE(pic.displayList().empty());
}

TEST_F(Surface, BackgroundPictureAndPaintPictureAndTheImage) {
  QImage red(10, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  QImage blue(4, 4, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  pic.Picture = Picture(red);
  pic.PaintPicture(Picture(blue), 300, 0);
  EXPECT_EQ(pic.Point(15, 15), RGB(255, 0, 0));
  EXPECT_EQ(pic.Point(315, 15), RGB(0, 0, 255));
  EXPECT_EQ(pic.Point(1500, 15), vbWhite);
  pic.AutoRedraw = true;
  pic.FilledBox(600, 0, 900, 300, vbGreen);
  const Picture image = pic.image();  // background and persistent drawing only
  EXPECT_EQ(image.widthPixels(), 300);
  EXPECT_EQ(QColor(image.image().pixel(1, 1)), QColor(Qt::red));
  EXPECT_EQ(QColor(image.image().pixel(45, 5)), QColor(Qt::green));
  EXPECT_EQ(QColor(image.image().pixel(21, 1)), QColor(Qt::white));  // transient picture left out
}

TEST(Fonts, NamesMapToTheInstalledFacesAndKeepTheirName) {
  shoptest::ensureApplication();
  const struct {
    const char* name;
    const char* family;
  } cases[] = {{"細明體", "AR PL UMing TW"},
               {"新細明體", "Noto Serif CJK TC"},
               {"標楷體", "AR PL UKai TW"},
               {"Arial", "Noto Sans CJK TC"},  // not on this machine
               {"AR PL UKai TW", "AR PL UKai TW"}};  // an installed face is itself
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fontFamilyFor(c.name), c.family);
    EXPECT_EQ(QFontInfo(screenFont(FontSetting{c.name, 12})).family(), c.family);  // installed
  }
  Form f;
  Label l(&f);
  l.FontName = "標楷體";
  EXPECT_EQ(l.FontName(), "標楷體");
}

TEST(Fonts, TheScreenFontsBeginWithTheThreeNamesAndListInstalledFaces) {
  shoptest::ensureApplication();
  ASSERT_GT(Screen.FontCount(), 3);
  QStringList names;
  for (int i = 0; i < Screen.FontCount; ++i) names << Screen.Fonts(i);
  EXPECT_EQ(names.mid(0, 3), QStringList({"新細明體", "細明體", "標楷體"}));
  EXPECT_TRUE(names.contains("Noto Sans CJK TC"));
  EXPECT_EQ(names.removeDuplicates(), 0);
  for (const QString& n : names) {
    EXPECT_FALSE(n.startsWith(u'@'));
    EXPECT_EQ(QFontInfo(screenFont(FontSetting{n, 12})).family(), fontFamilyFor(n)) << n.toStdString();
  }
  EXPECT_EQ(Screen.Fonts(Screen.FontCount), "");
}

TEST(Fonts, InTheFixedFaceAChineseCharacterIsExactlyTwoLatinOnes) {
  shoptest::ensureApplication();
  for (double size : {9.0, 9.75, 10.0, 11.25, 12.0, 14.0, 16.0, 18.0}) {
    SCOPED_TRACE(size);
    const FontSetting f{"細明體", size};
    const int latin = textWidthTwips(f, "a");
    EXPECT_GT(latin, 0);
    EXPECT_EQ(textWidthTwips(f, "中"), 2 * latin);
    EXPECT_EQ(textWidthTwips(f, "中文ab1"), 7 * latin);
    EXPECT_EQ(textWidthTwips(f, "1234567890"), 10 * latin);
    EXPECT_EQ(printerTextWidth(f, "中文"), 2 * printerTextWidth(f, "ab"));
  }
}

TEST(Fonts, TextSizesInTwips) {
  shoptest::ensureApplication();
  const FontSetting f12{"新細明體", 12};
  EXPECT_EQ(textHeightTwips(f12, "中"), 240);  // 16 pixels
  EXPECT_EQ(textHeightTwips(f12, "一\r\n二"), 480);
  EXPECT_EQ(textWidthTwips(f12, "長\r\n一二"), textWidthTwips(f12, "一二"));
  EXPECT_EQ(textHeightTwips(FontSetting{"新細明體", 9}), 180);
  EXPECT_EQ(printerTextHeight(FontSetting{"新細明體", 12}), 240);
  EXPECT_EQ(textWidthTwips(f12, "") , 0);
}

// Widths and heights are kept per font and text: asked again, in between
// other fonts (more than are kept) and the same text in a bold or larger
// face, each answer is what laying the text out in its own font gives.
TEST(Fonts, KeptMeasuresFollowEachFontAndText) {
  shoptest::ensureApplication();
  const QStringList texts{"一二三", "ab 12", "", "長\r\n一", "一\r二三四", "1\n22\n333", "商品名稱00001號"};
  std::vector<FontSetting> fonts;
  for (const char* name : {"細明體", "新細明體", "標楷體"})
    for (double size : {9.0, 10.0, 12.0})
      for (bool bold : {false, true}) fonts.push_back(FontSetting{name, size, bold});
  auto expected = [](const QFont& font, const QString& text, int* height) {
    const QFontMetricsF fm(font);
    QString t = text;
    t.replace("\r\n", "\n").replace('\r', '\n');
    double w = 0;
    for (const QString& line : t.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    *height = emPixels(font) * static_cast<int>(t.split('\n').size());
    return static_cast<int>(std::ceil(w - 1e-6));
  };
  for (int round = 0; round < 2; ++round)
    for (const FontSetting& f : fonts)
      for (const QString& text : texts) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 [%4] round %5").arg(f.name).arg(f.size).arg(f.bold).arg(text).arg(round).toStdString());
        int h = 0;
        EXPECT_EQ(textWidthTwips(f, text), expected(screenFont(f), text, &h) * 15);
        EXPECT_EQ(textHeightTwips(f, text), h * 15);
        EXPECT_EQ(printerTextWidth(f, text), expected(printerDrawingFont(f), text, &h));
        EXPECT_EQ(printerTextHeight(f, text), h);
      }
}

// A text measured and then changed in place (appended to, a character
// replaced, cut short, or raw characters rewritten) is measured as it is now.
TEST(Fonts, ATextChangedAfterMeasuringIsMeasuredAsItIsNow) {
  shoptest::ensureApplication();
  const FontSetting f{"新細明體", 12};
  for (bool printer : {false, true}) {
    SCOPED_TRACE(printer);
    auto width = [&](const QString& s) { return printer ? printerTextWidth(f, s) : textWidthTwips(f, s); };
    auto fresh = [&](const char* s) { return width(QString::fromUtf8(s).append(QString())); };
    QString s = QString::fromUtf8("一二");
    s.reserve(64);  // room to grow in place
    EXPECT_EQ(width(s), fresh("一二"));
    s.append(QString::fromUtf8("三四五"));
    EXPECT_EQ(width(s), fresh("一二三四五"));
    s[0] = u'a';
    EXPECT_EQ(width(s), fresh("a二三四五"));
    s.chop(3);
    EXPECT_EQ(width(s), fresh("a二"));
    QChar raw[3] = {u'一', u'二', u'三'};
    const QString r = QString::fromRawData(raw, 3);
    EXPECT_EQ(width(r), fresh("一二三"));
    raw[0] = raw[1] = raw[2] = u'i';
    EXPECT_EQ(width(r), fresh("iii"));
  }
}

// More texts than are kept, dropped and followed by others (whose storage
// may take the dropped ones' place): each is measured as itself.
TEST(Fonts, ManyTextsComingAndGoingAreEachMeasuredAsThemselves) {
  shoptest::ensureApplication();
  const FontSetting f{"新細明體", 10};
  auto make = [](int i, int round) {
    return QString(i % 5, u'W') + QString::number(i * 7 + round) + QString((i + round) % 4, u'i') + u'號';
  };
  auto asText = [&](const QString& s) {  // by its characters, not its storage
    return printerTextWidth(f, QString::fromRawData(s.constData(), s.size()));
  };
  for (int round = 0; round < 3; ++round) {
    std::vector<QString> texts;
    for (int i = 0; i < (round == 0 ? 1000 : 60000); ++i) texts.push_back(make(i, round));
    int wrong = 0;
    // In order, again in order (as a page printed again), skipping, in order.
    for (int pass = 0; pass < 4; ++pass)
      for (size_t i = 0; i < texts.size(); i += pass == 2 ? 7 : 1)
        if (printerTextWidth(f, texts[i]) != asText(texts[i])) ++wrong;
    EXPECT_EQ(wrong, 0) << "round " << round;
  }
}

// The heap's bytes in use, small blocks and mapped ones.
static size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// A measured text that is a part of a whole file's text (a field read from
// it) keeps none of that text once nothing else holds it: a table read
// again and again, its fields measured each time, does not pile up.
TEST(Fonts, AMeasuredPartOfALargeTextKeepsNoneOfItOnceLetGo) {
  shoptest::ensureApplication();
  const FontSetting f{"新細明體", 11.25};
  const size_t before = heapInUse();
  for (int round = 0; round < 40; ++round) {
    QString file(4 << 20, u'x');  // 8 MB
    const QString name = QStringLiteral("商品%1").arg(round);
    std::copy(name.begin(), name.end(), file.begin());
    file[name.size()] = u'\0';
    TextShares shares(1);
    const QString field = shares.share(file, 0, name.size());
    EXPECT_EQ(textWidthTwips(f, field), textWidthTwips(f, name));
    EXPECT_EQ(printerTextWidth(f, field), printerTextWidth(f, name));
    EXPECT_EQ(widestTextTwips(f, QStringList{field, name}), textWidthTwips(f, name));
  }
  EXPECT_LT(heapInUse() - before, size_t{64} << 20);
}

// A window of self-sizing labels, their captions given when it opens.
class LabelsWindow : public Form {
 public:
  ControlArray<Label> labels{this, "labels"};
};

// The widths measured for a window's texts (its self-sizing captions) go
// with the window: a window opened and closed again and again, its captions
// made afresh each time, keeps none of them.
TEST(Fonts, TextsMeasuredForAWindowGoWithIt) {
  TestEnv env;
  auto openAndClose = [] {
    LabelsWindow& w = instance<LabelsWindow>();
    for (int i = 0; i < 300; ++i) {
      Label& l = w.labels.add(i);
      l.AutoSize = true;
      l.Caption = QStringLiteral("No.%1 客戶").arg(i);  // a new text each opening
    }
    EXPECT_EQ(w.labels(7).Width(), textWidthTwips(w.labels(7).Font(), QStringLiteral("No.7 客戶")));
    Unload(w);
    shoptest::settle();
  };
  for (int round = 0; round < 5; ++round) openAndClose();
  // Two runs of openings: what every opening keeps shows in both, what the
  // allocator keeps once for itself (its caches of freed blocks filling, as
  // the texts are measured afresh at each opening) in the first mostly.
  const int rounds = 30;
  double at[3] = {static_cast<double>(heapInUse()), 0, 0};
  for (int k = 1; k <= 2; ++k) {
    for (int round = 0; round < rounds; ++round) openAndClose();
    at[k] = static_cast<double>(heapInUse());
  }
  // Kept, 300 captions an opening come to about 20 KiB.
  EXPECT_LT(std::min(at[1] - at[0], at[2] - at[1]), 64 << 10);
}

// Texts measured in one, two or three fonts (on the screen and for the
// printer, at a design size and at a smaller fitted one) and then let go
// are let go by the widths kept too, once swept: a round of 3,000 long
// texts leaves the heap where the round before it left it.
TEST(Fonts, TextsMeasuredInSeveralFontsGoOnceLetGo) {
  shoptest::ensureApplication();
  struct Measure {
    FontSetting font;
    bool printer;
  };
  const Measure all[] = {{{"新細明體", 12}, false}, {{"新細明體", 12}, true}, {{"新細明體", 7.5}, true}};
  for (int fonts = 1; fonts <= 3; ++fonts) {
    SCOPED_TRACE(std::to_string(fonts) + " fonts");
    int round = 0;
    auto measureAndLetGo = [&] {
      std::vector<QString> texts;
      for (int i = 0; i < 3000; ++i)
        texts.push_back(QStringLiteral("Round %1 row %2: ").arg(round).arg(i) +
                        QString(200, QChar(u'a' + i % 26)) + QStringLiteral(" 紅茶 Black Tea"));
      long long sum = 0;
      for (const QString& t : texts)
        for (int k = 0; k < fonts; ++k)
          sum += all[k].printer ? printerTextWidth(all[k].font, t) : textWidthTwips(all[k].font, t);
      ++round;
      texts.clear();
      forgetUnheldTextWidths();
      return sum;
    };
    // The first rounds grow the tables to the size a round needs.
    for (int i = 0; i < 2; ++i) EXPECT_GT(measureAndLetGo(), 0);
    const size_t before = heapInUse();
    for (int i = 0; i < 3; ++i) EXPECT_GT(measureAndLetGo(), 0);
    // Kept, a round's texts come to 1.3 MiB in each font.
    EXPECT_LT(static_cast<double>(heapInUse()) - static_cast<double>(before), 64 << 10);
  }
}

// The widest of many texts is what measuring each would give, the first of
// equal widest ones named; asked again (the same list, a changed list, or
// another size) the answer follows the texts and the font.
TEST(Fonts, WidestOfManyTextsAsMeasuringEach) {
  shoptest::ensureApplication();
  const FontSetting f{"新細明體", 12}, big{"新細明體", 18};
  const QStringList texts{"ab", "", "一二三", "長\r\n一", "三二一", "abc"};
  for (int round = 0; round < 2; ++round) {
    int at = -2;
    EXPECT_EQ(widestTextTwips(f, texts, &at), textWidthTwips(f, "一二三"));
    EXPECT_EQ(at, 2);
  }
  int at = -2;
  EXPECT_EQ(widestTextTwips(big, texts, &at), textWidthTwips(big, "一二三"));
  EXPECT_EQ(at, 2);
  QStringList more = texts;
  more << "一二三四";
  EXPECT_EQ(widestTextTwips(f, more, &at), textWidthTwips(f, "一二三四"));
  EXPECT_EQ(at, 6);
  EXPECT_EQ(widestTextTwips(f, {"", ""}, &at), 0);
  EXPECT_EQ(at, -1);
  EXPECT_EQ(widestTextTwips(f, {}), 0);
}

// A text made only of digits and CJK ideographs is measured from its
// characters' advances, not laid out: the width must be the layout's to the
// pixel, in every face and size the program uses, for texts of any mix and
// length (random ones, a fixed seed), and the widest of a list the same.
TEST(Fonts, WidthOfDigitsAndIdeographsIsTheLayoutWidth) {
  shoptest::ensureApplication();
  const FontSetting fonts[] = {{"新細明體", 9}, {"新細明體", 10},       {"新細明體", 12, true},
                               {"細明體", 9},   {"細明體", 12},         {"標楷體", 10},
                               {"標楷體", 11.25, false, true},          {"沒有這個字型", 10}};
  const std::pair<char16_t, char16_t> ranges[] = {
      {u'0', u'9'}, {0x4E00, 0x9FFF}, {0x4E00, 0x4FFF}, {0x3400, 0x4DBF}, {0xF900, 0xFAFF}};
  quint32 seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
  QStringList texts = {"", "0", "1234567890", "飲料類別3商品名稱測試00003號規格3瓶裝", "大華食品股份有限公司"};
  for (int n = 0; n < 400; ++n) {
    QString t;
    const int length = 1 + static_cast<int>(next() % 30);
    for (int k = 0; k < length; ++k) {
      // Digits half the time, so that runs of them sit between ideographs.
      const auto& [low, high] = ranges[next() % 2 ? 0 : 1 + next() % 4];
      t += QChar(static_cast<char16_t>(low + next() % (high - low + 1)));
    }
    texts << t;
  }
  for (const FontSetting& f : fonts) {
    SCOPED_TRACE(f.name.toStdString() + " " + std::to_string(f.size));
    const QFontMetricsF fm(screenFont(f));
    int widest = 0, widestAt = -1;
    for (int i = 0; i < texts.size(); ++i) {
      const int laidOut = static_cast<int>(std::ceil(fm.horizontalAdvance(texts[i]) - 1e-6)) * 15;
      ASSERT_EQ(widestTextTwips(f, {texts[i]}), laidOut) << texts[i].toStdString();
      ASSERT_EQ(textWidthTwips(f, texts[i]), laidOut) << texts[i].toStdString();
      if (laidOut > widest) {
        widest = laidOut;
        widestAt = i;
      }
    }
    int at = -2;
    EXPECT_EQ(widestTextTwips(f, texts, &at), widest);
    EXPECT_EQ(at, widestAt);
    // One text at a time, on the screen and for the printer, the same.
    const QFontMetricsF printed(printerDrawingFont(f));
    for (const QString& t : texts) {
      ASSERT_EQ(textWidthTwips(f, t), static_cast<int>(std::ceil(fm.horizontalAdvance(t) - 1e-6)) * 15)
          << t.toStdString();
      ASSERT_EQ(printerTextWidth(f, t), static_cast<int>(std::ceil(printed.horizontalAdvance(t) - 1e-6)))
          << t.toStdString();
    }
  }
}

// A page of goods names and quantities measured on the screen and for the
// printer keeps nothing for each text once the texts are let go: a
// stocktaking sheet of 10,000 lots printed for the first time took fresh
// memory for every name's width, which the first print paid for.
TEST(Fonts, TextsOfDigitsAndIdeographsMeasuredKeepNothingOfThemselves) {
  shoptest::ensureApplication();
  const FontSetting f{"細明體", 10};
  auto measureAll = [&](int from, int count) {
    std::vector<QString> texts;
    for (int i = from; i < from + count; ++i) texts.push_back(QStringLiteral("飲料類別商品名稱%1號規格").arg(i));
    long long sum = 0;
    for (const QString& t : texts) sum += textWidthTwips(f, t) + printerTextWidth(f, t);
    return sum;
  };
  measureAll(0, 10);  // the fonts and the characters' advances
  const size_t before = heapInUse();
  EXPECT_GT(measureAll(10, 20000), 0);
  EXPECT_LT(static_cast<long long>(heapInUse()) - static_cast<long long>(before), 256 << 10);
}

// A table's cells of digits and ideographs (names, quantities) drawn the
// first time are measured from their characters: nothing of them is kept,
// not even a share of their storage, and the width is the layout's.
TEST(Fonts, CellOfDigitsAndIdeographsIsMeasuredWithoutKeepingIt) {
  shoptest::ensureApplication();
  const FontSetting fonts[] = {{"細明體", 9}, {"新細明體", 12, true}};
  const char* texts[] = {"供應廠商0123", "4711", "一", "進貨量二十"};
  for (const FontSetting& f : fonts) {
    const QFontMetricsF fm(screenFont(f));
    for (const char* t : texts) {
      SCOPED_TRACE(f.name.toStdString() + " " + t);
      QString text = QString::fromUtf8(t);  // a storage of its own
      const int laidOut = static_cast<int>(std::ceil(fm.horizontalAdvance(text) - 1e-6)) * 15;
      EXPECT_EQ(textWidthTwips(f, text), laidOut);
      EXPECT_TRUE(text.isDetached());
      EXPECT_EQ(textWidthTwips(f, text), laidOut);  // asked again
    }
  }
}

TEST(Fonts, AutoSizeLabelTakesTheTextSize) {
  TestEnv env;
  Form f;
  Label l(&f);
  l.FontName = "細明體";
  l.FontSize = 12;
  l.AutoSize = true;
  l.Caption = "金額12";
  EXPECT_EQ(l.Width(), textWidthTwips(l.Font(), "金額12"));
  EXPECT_EQ(l.Height(), 240);
  l.FontSize = 9;
  EXPECT_EQ(l.Width(), textWidthTwips(l.Font(), "金額12"));
}

TEST(Pictures, ImagesShareThePictureAndSizeToItUnlessStretched) {
  TestEnv env;
  Form f;
  Image a(&f), b(&f);
  const Picture p(QImage(21, 21, QImage::Format_ARGB32), "縮小_凸");
  a.Picture = p;
  b.Picture = a.Picture;
  EXPECT_TRUE(b.Picture() == p);
  EXPECT_FALSE(b.Picture() == Picture(QImage(21, 21, QImage::Format_ARGB32)));
  EXPECT_EQ(a.Width(), 315);
  EXPECT_EQ(a.Height(), 315);
  b.Stretch = true;
  b.Move(0, 0, 900, 600);
  b.Picture = p;
  EXPECT_EQ(b.Width(), 900);
  // A picture file from the program folder; a missing one gives no picture.
  QImage img(8, 6, QImage::Format_RGB32);
  img.fill(Qt::yellow);
  ASSERT_TRUE(makeFolder("圖形資料").ok);
  ASSERT_TRUE(img.save(path("圖形資料\\a.png")));
  bool ok = false;
  const Picture loaded = LoadPicture("\\圖形資料\\a.png", &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(loaded.Width(), 120);
  EXPECT_TRUE(LoadPicture("\\圖形資料\\none.png", &ok).isNull());
  EXPECT_FALSE(ok);
  EXPECT_TRUE(LoadPicture("").isNull());
}

// A picture given by its size and its drawing is drawn only when it is
// shown (or its pixels are asked for), once for all the controls sharing it:
// placing and sizing controls by it draws nothing.
TEST(Pictures, APictureGivenByItsDrawingIsDrawnOnceWhenFirstShown) {
  TestEnv env;
  Form f;
  f.BorderStyle = 0;
  f.Width = 3000;
  f.Height = 1500;
  f.BackColor = vbWhite;
  Image a(&f, "a"), b(&f, "b");
  PictureBox box(&f, "box");
  int 次數 = 0;
  const Picture p(QSize(21, 21), [&次數] {
    ++次數;
    QImage img(21, 21, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::red);
    return img;
  }, "紅");
  a.Picture = p;
  b.Picture = a.Picture;
  b.Move(600, 0, 315, 315);
  box.Move(0, 600, 600, 600);
  box.Visible = false;
  box.Picture = p;
  EXPECT_EQ(a.Width(), 315);
  EXPECT_EQ(a.Height(), 315);
  EXPECT_TRUE(b.Picture() == p);
  EXPECT_FALSE(p == Picture(QSize(21, 21), [] { return QImage(21, 21, QImage::Format_ARGB32); }));
  EXPECT_EQ(p.name(), "紅");
  EXPECT_EQ(次數, 0);

  shoptest::show(f);
  const QImage shown = f.widget()->grab().toImage();
  EXPECT_EQ(次數, 1);
  EXPECT_EQ(QColor(shown.pixel(10, 10)), QColor(Qt::red));
  EXPECT_EQ(QColor(shown.pixel(50, 10)), QColor(Qt::red));
  EXPECT_EQ(QColor(shown.pixel(10, 50)), QColor(Qt::white));  // the hidden box
  EXPECT_EQ(p.image().size(), QSize(21, 21));
  EXPECT_EQ(次數, 1);
  // A picture of no size is no picture.
  EXPECT_TRUE(Picture(QSize(0, 0), [] { return QImage(); }).isNull());
}

// Labels, shapes, lines and frames paint themselves from their colour
// properties: a colour set before showing and one changed while shown both
// show, and each control keeps its own.
TEST(Render, SelfPaintedControlsShowTheirLastColours) {
  TestEnv env;
  Form f;
  f.BorderStyle = 0;
  f.Width = 6000;
  f.Height = 3000;
  f.BackColor = vbWhite;
  Label a(&f, "a"), b(&f, "b");
  Shape s(&f, "s");
  Frame fr(&f, "fr");
  platform::Line ln(&f, "ln");
  a.Move(0, 0, 1500, 600);
  b.Move(1500, 0, 1500, 600);
  s.Move(3000, 0, 1500, 600);
  s.BackStyle = 1;
  s.BorderStyle = 0;
  fr.Move(4500, 0, 1500, 600);
  fr.BorderStyle = 0;
  ln.X1 = 0;
  ln.X2 = 6000;
  ln.Y1 = ln.Y2 = 1500;
  ln.BorderWidth = 3;
  a.BackColor = 0x0000FF;  // red
  b.BackColor = 0x00FF00;  // green
  s.BackColor = 0xFF0000;  // blue
  fr.BackColor = 0x00FFFF;  // yellow
  ln.BorderColor = 0xFF00FF;
  shoptest::show(f);
  auto at = [&f](int x, int y) { return QColor(f.widget()->grab().toImage().pixel(x, y)); };
  const int y = 20;
  EXPECT_EQ(at(50, y), QColor(255, 0, 0));
  EXPECT_EQ(at(150, y), QColor(0, 255, 0));
  EXPECT_EQ(at(250, y), QColor(0, 0, 255));
  EXPECT_EQ(at(350, y), QColor(255, 255, 0));
  EXPECT_EQ(at(200, 100), QColor(255, 0, 255));
  // Changed while shown: repainted in the new colours, the others as they were.
  a.BackColor = 0x808080;
  fr.BackColor = 0x000080;
  ln.BorderColor = 0x008000;
  EXPECT_EQ(at(50, y), QColor(128, 128, 128));
  EXPECT_EQ(at(150, y), QColor(0, 255, 0));
  EXPECT_EQ(at(350, y), QColor(128, 0, 0));
  EXPECT_EQ(at(200, 100), QColor(0, 128, 0));
}

// Graphical buttons look the same whether their faces are drawn afresh or
// copied from the faces kept for the colours, size and state (a second
// window of the same buttons), and a button of other colours is drawn in
// its own.
TEST(Render, GraphicalButtonsLookTheSameDrawnAfreshOrKept) {
  TestEnv env;
  auto draw = [](Color back, bool clearKept) {
    Form f;
    f.BorderStyle = 0;
    f.Width = 6000;
    f.Height = 3000;
    f.BackColor = RGB(200, 220, 240);
    CommandButton a(&f, "a"), b(&f, "b");
    OptionButton o(&f, "o"), q(&f, "q");
    int x = 0;
    for (Control* c : std::initializer_list<Control*>{&a, &b, &o, &q}) {
      c->Move(x, 300, 1200, 600);
      x += 1350;
    }
    a.Style = 1;
    b.Style = 1;
    o.Style = 1;
    q.Style = 1;
    a.Caption = "存檔";
    b.Caption = "離開";
    o.Caption = "清單";
    q.Caption = "新增";
    a.BackColor = back;
    b.BackColor = back;
    o.BackColor = back;
    q.BackColor = RGB(255, 255, 192);
    o.Value = true;
    if (clearKept) QPixmapCache::clear();
    shoptest::show(f);
    return f.widget()->grab().toImage();
  };
  const QImage fresh = draw(RGB(230, 230, 230), true);
  EXPECT_EQ(draw(RGB(230, 230, 230), false), fresh);
  EXPECT_EQ(draw(RGB(230, 230, 230), false), fresh);
  const QImage other = draw(RGB(128, 0, 0), false);
  EXPECT_NE(other, fresh);
  EXPECT_EQ(draw(RGB(128, 0, 0), true), other);
}

// A graphical check box is a button that stays down while ticked: it looks
// as a graphical option button of the same caption chosen or not, with no
// mark beside its caption.
TEST(Render, AGraphicalCheckBoxIsAButtonDownWhileTicked) {
  TestEnv env;
  auto draw = [](bool check, bool on) {
    Form f;
    f.BorderStyle = 0;
    f.Width = 1500;
    f.Height = 900;
    CheckBox c(&f, "c");
    OptionButton o(&f, "o");
    c.Move(0, 0, 315, 315);
    o.Move(0, 0, 315, 315);
    c.Style = 1;
    o.Style = 1;
    c.Caption = "B";
    o.Caption = "B";
    c.Visible = check;
    o.Visible = !check;
    c.Value = on ? 1 : 0;
    o.Value = on;
    shoptest::show(f);
    return f.widget()->grab().toImage();
  };
  const QImage down = draw(false, true), up = draw(false, false);
  EXPECT_NE(down, up);
  EXPECT_EQ(draw(true, true), down);
  EXPECT_EQ(draw(true, false), up);
}

// A disabled graphical button (command, check or option button), with or
// without a caption, draws its picture greyed: no pixel of a colour is left
// where the enabled button shows its picture's colours.
TEST(Render, ADisabledGraphicalButtonDrawsItsPictureGreyed) {
  TestEnv env;
  const Picture pic(
      QSize(21, 21),
      [] {
        QImage img(21, 21, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.fillRect(2, 2, 17, 8, QColor(220, 30, 30));
        p.fillRect(2, 11, 17, 8, QColor(30, 60, 220));
        return img;
      },
      "紅藍");
  for (const char* caption : {"", "列印"}) {
    auto draw = [&](bool enabled) {
      Form f;
      f.BorderStyle = 0;
      f.Width = 4500;
      f.Height = 900;
      f.BackColor = vbWhite;
      CommandButton a(&f, "a");
      CheckBox c(&f, "c");
      OptionButton o(&f, "o");
      int x = 0;
      for (Control* b : std::initializer_list<Control*>{&a, &c, &o}) {
        b->Move(x, 0, 1200, 750);
        b->Enabled = enabled;
        x += 1500;
      }
      a.Style = 1;
      c.Style = 1;
      o.Style = 1;
      a.Picture = pic;
      c.Picture = pic;
      o.Picture = pic;
      a.Caption = QString::fromUtf8(caption);
      c.Caption = QString::fromUtf8(caption);
      o.Caption = QString::fromUtf8(caption);
      shoptest::show(f);
      return f.widget()->grab().toImage();
    };
    const QImage on = draw(true), off = draw(false);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(std::string("button ") + std::to_string(k) + " caption \"" + caption + "\"");
      const QRect face(k * 100, 0, 80, 50);
      EXPECT_GT(shoptest::colouredPixels(on, face), 200);
      EXPECT_EQ(shoptest::colouredPixels(off, face), 0);
    }
  }
}

// A surface far taller than its frame (a long table scrolled in it) shows
// in view exactly what it draws there, operations reaching in from above
// and below included, as the whole surface rendered at once has it.
TEST(Render, ASurfaceScrolledInItsFrameShowsWhatItDrawsThere) {
  TestEnv env;
  Form f;
  f.BorderStyle = 0;
  f.Width = 6000;
  f.Height = 4500;
  PictureBox frame(&f, "frame");
  frame.BorderStyle = 0;
  frame.Move(0, 0, 4500, 3000);  // 300 x 200 pixels
  PictureBox table(&frame, "table");
  table.BorderStyle = 0;
  table.BackColor = vbWhite;
  table.FontName = "細明體";
  table.FontSize = 12;
  table.Move(0, -30000, 4500, 60000);  // pixels 2000 to 2200 of 4000 in view
  table.AutoRedraw = true;
  for (int r = 0; r < 250; ++r) {
    table.Line(0, r * 240, 4500, r * 240, RGB(0, 0, 255));
    table.CurrentX = 60;
    table.CurrentY = r * 240 + 15;
    table.Print(QStringLiteral("第%1列 進貨").arg(r));
  }
  // Texts whose line starts just above the view and just below it.
  table.CurrentX = 1500;
  table.CurrentY = 29880;
  table.Print(QStringLiteral("上緣"));
  table.CurrentX = 1500;
  table.CurrentY = 32990;
  table.Print(QStringLiteral("下緣"));
  table.FilledBox(3000, 29000, 3600, 30300, RGB(255, 0, 0));
  table.DrawWidth = 3;
  table.Line(3900, 29500, 3900, 33500, RGB(0, 128, 0));
  table.DrawWidth = 1;
  table.Box(150, 28000, 2900, 34000, RGB(128, 0, 128));
  shoptest::show(f);
  const QImage shown = f.widget()->grab(QRect(0, 0, 300, 200)).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage whole = table.render().copy(0, 2000, 300, 200).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, whole);
  // Scrolled on: the new part in view is drawn as well.
  table.Top = -45000;
  const QImage later = f.widget()->grab(QRect(0, 0, 300, 200)).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(later, table.render().copy(0, 3000, 300, 200).convertToFormat(QImage::Format_RGB32));
}

TEST(Render, DemoFormRendersLegibleChineseText) {
  TestEnv env;
  auto& f = instance<示範視窗>();
  shoptest::show(f);
  const QImage img = f.widget()->grab().toImage();
  EXPECT_EQ(img.width(), 600);
  EXPECT_EQ(img.height(), 400);
  const QString out = env.folder() + "/demo.png";
  ASSERT_TRUE(img.save(out));
  // Keep a copy beside the test program for a person to look at.
  img.save(QCoreApplication::applicationDirPath() + "/windows_demo_form.png");
  // The table is drawn where the display list says: header band grey, text dark.
  const auto ops = f.出售表格.displayList();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::FilledBox);
  int texts = 0;
  for (const DrawOp& op : ops) texts += op.kind == DrawOp::Kind::Text;
  EXPECT_EQ(texts, 16);
  // Some pixels of the label's text are dark blue: it was drawn.
  const QRect label(f.標題.widget()->geometry());
  int dark = 0;
  for (int y = label.top(); y <= label.bottom(); ++y)
    for (int x = label.left(); x <= label.right(); ++x) dark += QColor(img.pixel(x, y)).blue() > 100 && QColor(img.pixel(x, y)).red() < 80;
  EXPECT_GT(dark, 50);
}

}  // namespace
