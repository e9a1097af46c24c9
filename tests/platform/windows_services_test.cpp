// Timers, message boxes, the printer, clipboard, screen, keys, the end of the
// program, default instances and unloading.
#include "platform/windows/windows_p.h"
#include "support/harness.h"
#include "support/memory.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace platform;
using shoptest::TestEnv;

namespace {

// ---- Timers ----------------------------------------------------------------------

class Timers : public ::testing::Test {
 protected:
  TestEnv env;
  Form f;
  Timer a{&f, "a"};
  Timer b{&f, "b"};
  QStringList log;
  void SetUp() override {
    a.onTimer = [this] { log << QStringLiteral("a@%1").arg(virtualNow()); };
    b.onTimer = [this] { log << QStringLiteral("b@%1").arg(virtualNow()); };
  }
};

TEST_F(Timers, OneShotPatternRunsOnceAfterItsInterval) {
  a.Interval = 150;
  a.onTimer = [this] {
    a.Enabled = false;
    log << QStringLiteral("a@%1").arg(virtualNow());
  };
  EXPECT_FALSE(a.Enabled());  // timers start switched off
  a.Enabled = true;
  env.advance(149);
  EXPECT_TRUE(log.isEmpty());
  env.advance(1000);
  EXPECT_EQ(log, QStringList({"a@150"}));
}

TEST_F(Timers, SwitchingOnARunningTimerDoesNotRestartIt) {
  a.Interval = 150;
  a.Enabled = true;
  env.advance(100);
  a.Enabled = true;
  env.advance(50);
  EXPECT_EQ(log, QStringList({"a@150"}));
  a.Interval = 100;  // a new interval starts the count afresh
  env.advance(99);
  EXPECT_EQ(log.size(), 1);
  env.advance(1);
  EXPECT_EQ(log, QStringList({"a@150", "a@250"}));
}

TEST_F(Timers, DueTimersTickInOrder) {
  a.Interval = 100;
  b.Interval = 250;
  b.onTimer = [this] {
    b.Enabled = false;
    log << QStringLiteral("b@%1").arg(virtualNow());
  };
  a.Enabled = true;
  b.Enabled = true;
  env.advance(300);
  EXPECT_EQ(log, QStringList({"a@100", "a@200", "b@250", "a@300"}));
}

TEST_F(Timers, ZeroIntervalOrSwitchedOffNeverTicks) {
  a.Enabled = true;  // interval 0
  b.Interval = 50;
  b.Enabled = true;
  b.Enabled = false;
  env.advance(1000);
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(Timers, AHandlerWaitingInAModalBoxIsNotEnteredAgainWhileOthersRun) {
  a.Interval = 100;
  b.Interval = 30;
  int entered = 0;
  a.onTimer = [&] {
    ++entered;
    MsgBox("waiting");
    a.Enabled = false;  // one-shot, switched off only after the box
  };
  b.onTimer = [&] {
    b.Enabled = false;
    log << QStringLiteral("b@%1").arg(virtualNow());
  };
  env.onBox = [&](const shoptest::ShownBox&) {
    b.Enabled = true;
    advanceTime(500);  // time passes while the box is open
    return vbOK;
  };
  a.Enabled = true;
  env.advance(100);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(log, QStringList({"b@130"}));
  env.advance(1000);
  EXPECT_EQ(entered, 1);
}

TEST_F(Timers, UnloadingAFormSwitchesItsTimersOff) {
  a.Interval = 100;
  a.Enabled = true;
  f.Load();
  Unload(f);
  env.advance(500);
  EXPECT_TRUE(log.isEmpty());
  EXPECT_FALSE(a.Enabled());
}

TEST(RealTimers, TickFromTheEventLoop) {
  TestEnv env;
  useVirtualTime(false);
  Form f;
  Timer t(&f);
  int ticks = 0;
  t.onTimer = [&] {
    t.Enabled = false;
    ++ticks;
  };
  t.Interval = 5;
  t.Enabled = true;
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 60000));
  QTest::qWait(30);
  EXPECT_EQ(ticks, 1);
}

// ---- Message boxes ---------------------------------------------------------------

TEST(MessageBoxes, ScriptedAnswersAndALog) {
  TestEnv env;
  env.answers({vbYes});
  EXPECT_EQ(MsgBox("確定要刪除嗎？", vbYesNo + vbQuestion, "提示"), vbYes);
  EXPECT_EQ(MsgBox("完成", vbInformation, "完成提示"), vbOK);
  EXPECT_EQ(MsgBox("再一次？", vbYesNo), vbNo);  // nothing scripted: No
  ASSERT_EQ(env.boxes.size(), 3u);
  EXPECT_EQ(env.boxes[0].text, "確定要刪除嗎？");
  EXPECT_EQ(env.boxes[0].title, "提示");
  EXPECT_EQ(env.boxes[0].icon(), vbQuestion);
  EXPECT_EQ(env.boxes[0].buttons(), vbYesNo);
  EXPECT_EQ(env.boxes[1].icon(), vbInformation);
  EXPECT_EQ(env.boxes[1].buttons(), vbOKOnly);
  EXPECT_EQ(env.unanswered, 2);
}

// The real box: answers the box once it is open, from the event loop.
int answerRealBox(const QString& text, int flags, std::function<void(QMessageBox*)> act,
                  QMessageBox** seen = nullptr) {
  QTimer::singleShot(0, [act, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (seen) *seen = box;
    act(box);
  });
  return showMessageBox(text, flags, "標題");
}

QAbstractButton* buttonWithText(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == text) return b;
  return nullptr;
}

TEST(MessageBoxes, RealBoxHasChineseButtonsAndAnswersOneSixOrSeven) {
  TestEnv env;
  QString shownText;
  QStringList captions;
  auto inspect = [&](QMessageBox* box) {
    shownText = box->text();
    captions.clear();
    for (QAbstractButton* b : box->buttons()) captions << b->text();
  };
  EXPECT_EQ(answerRealBox("第一行\r\n第二行", vbYesNo + vbQuestion,
                          [&](QMessageBox* box) {
                            inspect(box);
                            buttonWithText(box, "是")->click();
                          }),
            vbYes);
  EXPECT_EQ(shownText, "第一行\n第二行");
  captions.sort();
  EXPECT_EQ(captions, QStringList({"否", "是"}));
  EXPECT_EQ(answerRealBox("?", vbYesNo, [](QMessageBox* box) { buttonWithText(box, "否")->click(); }), vbNo);
  EXPECT_EQ(answerRealBox("?", vbYesNo, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }), vbNo);
  EXPECT_EQ(answerRealBox("?", vbYesNo, [](QMessageBox* box) { box->close(); }), vbNo);
  EXPECT_EQ(answerRealBox("好", vbExclamation,
                          [&](QMessageBox* box) {
                            inspect(box);
                            EXPECT_EQ(box->icon(), QMessageBox::Warning);
                            QTest::keyClick(box, Qt::Key_Escape);
                          }),
            vbOK);
  EXPECT_EQ(captions, QStringList({"確定"}));
}

// A box with a one-word text is still as wide as its title, so that a
// window manager does not cut the title to a character.
TEST(MessageBoxes, ARealBoxIsAsWideAsItsTitle) {
  TestEnv env;
  int 寬 = 0;
  const QString 標題 = QStringLiteral("完成修復提示 程式將自動關閉");
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    寬 = box->width();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  showMessageBox("好", vbInformation, 標題);
  EXPECT_GT(寬, QFontMetrics(QApplication::font()).horizontalAdvance(標題) + 100);
}

// When a box closes, the window that was active before it is active again
// and its text box has the keys: a scan that follows reaches the window.
TEST(MessageBoxes, ClosingABoxGivesTheKeysBackToTheWindowBelow) {
  TestEnv env;
  Form f;
  f.Width = 6000;
  f.Height = 3000;
  TextBox first{&f, "first"};
  TextBox scan{&f, "scan"};
  first.Move(120, 120, 3000, 360);
  scan.Move(120, 600, 3000, 360);
  shoptest::show(f);
  scan.SetFocus();
  ASSERT_EQ(QApplication::focusWidget(), scan.widget());
  ASSERT_EQ(QApplication::activeWindow(), f.widget());
  for (const Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(answer);
    QTimer::singleShot(0, [answer] {
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, answer);
    });
    showMessageBox("沒有這個條碼", vbInformation, "錯誤提示");
    QCoreApplication::processEvents();  // the activation arrives as an event
    EXPECT_EQ(QApplication::activeWindow(), f.widget());
    EXPECT_EQ(QApplication::focusWidget(), scan.widget());
    scan.Text = "";
    QTest::keyClicks(scan.widget(), "4710001");
    EXPECT_EQ(scan.Text(), "4710001");
  }
}

// ---- Printer ---------------------------------------------------------------------

class Printing : public ::testing::Test {
 protected:
  // No printer: the pages go to a PDF file. The next text at (600, 600),
  // in `font` at 12 points.
  static void onPdfAt600(const char* font) {
    setPrinterBackend(makeSystemPrinter(true));
    Printer.FontName = font;
    Printer.FontSize = 12;
    Printer.CurrentX = 600;
    Printer.CurrentY = 600;
  }
  // The program path of the one PDF file written (empty, failing the test,
  // when there is not exactly one).
  static QString onlyPdf() {
    const QStringList files = listFolder("列印輸出", "*.pdf");
    if (files.size() != 1) {
      ADD_FAILURE() << files.size() << " PDF files";
      return QString();
    }
    return "列印輸出\\" + files[0];
  }

  TestEnv env;
};

TEST_F(Printing, PagesOfOperationsAsTheWindowDrewThem) {
  Printer.Copies = 2;
  Printer.Orientation = 2;
  Printer.FontName = "細明體";
  Printer.FontSize = 12;
  Printer.FontBold = true;
  Printer.ForeColor = vbButtonText;  // a system colour prints black
  Printer.CurrentX = 300;
  Printer.CurrentY = 300;
  Printer.Print("標題");
  EXPECT_EQ(Printer.CurrentX(), 0);
  EXPECT_EQ(Printer.CurrentY(), 300 + Printer.TextHeight("標題"));
  Printer.ForeColor = RGB(0, 0, 255);
  Printer.Line(300, 700, 9000, 700);
  EXPECT_TRUE(Printer.NewPage().ok);
  Printer.FontBold = false;
  Printer.CurrentX = 120;
  Printer.Print("第二頁", false);
  Printer.Print("!");
  EXPECT_TRUE(Printer.EndDoc().ok);

  ASSERT_EQ(env.printer->documents.size(), 1u);
  const auto& doc = env.printer->documents[0];
  EXPECT_TRUE(doc.ended);
  EXPECT_EQ(doc.job.copies, 2);
  EXPECT_EQ(doc.job.orientation, 2);
  ASSERT_EQ(doc.pages.size(), 2u);
  ASSERT_EQ(doc.pages[0].size(), 2u);
  const PrintOp& title = doc.pages[0][0];
  EXPECT_EQ(title.kind, PrintOp::Kind::Text);
  EXPECT_EQ(title.text, "標題");
  EXPECT_EQ(title.x1, 300);
  EXPECT_EQ(title.y1, 300);
  EXPECT_EQ(title.color, vbBlack);
  EXPECT_TRUE(title.font.bold);
  EXPECT_EQ(title.font.name, "細明體");
  EXPECT_EQ(doc.pages[0][1], (PrintOp{PrintOp::Kind::Line, 300, 700, 9000, 700, {}, {}, RGB(0, 0, 255), 1}));
  ASSERT_EQ(doc.pages[1].size(), 2u);
  EXPECT_EQ(doc.pages[1][0].y1, 0);  // a new page starts at the top
  EXPECT_EQ(doc.pages[1][1].x1, 120 + Printer.TextWidth("第二頁"));
  EXPECT_EQ(Printer.ScaleWidth(), env.printer->height);  // landscape
  EXPECT_EQ(Printer.TextWidth("中文"), 2 * Printer.TextWidth("ab"));
}

// A page's operations handed over at once are what the members make of them
// one by one: measured texts, printable colours, DrawWidth on the lines, a
// text of several lines split, an empty text drawing nothing, and the
// printer's font, colour and position left the same.
TEST_F(Printing, APageDrawnAtOnceIsThePageDrawnOpByOp) {
  FontSetting 細;
  細.name = "細明體";
  細.size = 10;
  FontSetting 粗 = 細;
  粗.bold = true;
  粗.size = 12;
  std::vector<PrintOp> 頁;
  auto 文字 = [&](int x, int y, const QString& t, const FontSetting& f, Color c) {
    頁.push_back(PrintOp{PrintOp::Kind::Text, x, y, 0, 0, t, f, c});
  };
  auto 線 = [&](int x1, int y1, int x2, int y2, Color c) {
    頁.push_back(PrintOp{PrintOp::Kind::Line, x1, y1, x2, y2, {}, {}, c});
  };
  文字(330, 285, "種類", 粗, vbBlack);
  線(240, 240, 9000, 240, vbButtonText);
  文字(330, 540, "飲料", 細, RGB(192, 0, 0));
  文字(330, 795, "第一行\r\n第二行", 細, vbWindowText);
  文字(1330, 795, "", 細, vbBlack);
  文字(2330, 795, "紅茶 1.50", 細, vbBlack);
  線(240, 1050, 9000, 1050, RGB(0, 0, 255));

  struct Way {
    const char* name;
    bool usesWidth;
  };
  for (const Way way : {Way{"keeps text widths", true}, Way{"does not use them", false}}) {
    SCOPED_TRACE(way.name);
    // A recorder, and the same recorder taking one operation at a time.
    struct OneByOne : RecordingPrinter {
      bool width = true;
      Result drawAll(std::vector<PrintOp>&& ops) override { return PrinterBackend::drawAll(std::move(ops)); }
      bool usesTextWidth() const override { return width; }
    };
    struct Widths : RecordingPrinter {
      bool width = true;
      bool usesTextWidth() const override { return width; }
    };
    auto 記錄 = std::make_shared<Widths>();
    auto 逐一 = std::make_shared<OneByOne>();
    記錄->width = 逐一->width = way.usesWidth;
    struct State {
      FontSetting font;
      Color color;
      int x, y;
      bool operator==(const State&) const = default;
    };
    auto 印 = [&](const std::shared_ptr<RecordingPrinter>& p, bool 一次) {
      setPrinterBackend(p);
      Printer.DrawWidth = 3;
      for (int k = 0; k < 2; ++k) {
        if (k > 0) Printer.NewPage();
        if (一次) {
          Printer.Draw(頁);
        } else {
          for (const PrintOp& op : 頁) {
            if (op.kind == PrintOp::Kind::Line) {
              Printer.Line(op.x1, op.y1, op.x2, op.y2, op.color);
              continue;
            }
            Printer.Font = op.font;
            Printer.ForeColor = op.color;
            Printer.CurrentX = op.x1;
            Printer.CurrentY = op.y1;
            Printer.Print(op.text);
          }
        }
      }
      const State s{Printer.font(), Printer.foreColor(), Printer.currentX(), Printer.currentY()};
      EXPECT_TRUE(Printer.EndDoc().ok);
      Printer.reset();
      return s;
    };
    const State 一次 = 印(記錄, true);
    const State 逐個 = 印(逐一, false);
    const State 逐一交 = 印(逐一, true);
    EXPECT_TRUE(一次 == 逐個);
    EXPECT_TRUE(逐一交 == 逐個);
    ASSERT_EQ(記錄->documents.size(), 1u);
    ASSERT_EQ(逐一->documents.size(), 2u);
    EXPECT_EQ(記錄->documents[0].pages, 逐一->documents[0].pages);
    EXPECT_EQ(逐一->documents[1].pages, 逐一->documents[0].pages);
    const auto& p = 記錄->documents[0].pages;
    ASSERT_EQ(p.size(), 2u);
    ASSERT_EQ(p[0].size(), 7u);  // two lines of one text, nothing for the empty one
    EXPECT_EQ(p[0][1].width, 3);
    EXPECT_EQ(p[0][1].color, vbBlack);
    EXPECT_EQ(p[0][3].text, "第一行");
    EXPECT_EQ(p[0][4].text, "第二行");
    EXPECT_EQ(p[0][5].x2, way.usesWidth ? 2330 + printerTextWidth(細, "紅茶 1.50") : 2330);
    EXPECT_EQ(p[0][5].y2, 795 + printerTextHeight(細, "紅茶 1.50"));
  }
  // Nothing to draw opens no document.
  Printer.Draw({});
  EXPECT_FALSE(Printer.printing());
}

TEST_F(Printing, FailuresAreReportedAndNothingHalfPrinted) {
  struct Case {
    const char* name;
    void (*setup)(RecordingPrinter&);
  };
  const Case cases[] = {
      {"no printer", [](RecordingPrinter& p) { p.noPrinter = true; }},
      {"refused setting", [](RecordingPrinter& p) { p.refuseSettings = true; }},
      {"failed page", [](RecordingPrinter& p) { p.failPage = 1; }},
      {"job refused by the print system", [](RecordingPrinter& p) { p.refuseJob = "印表機目前不接受列印工作"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.printer = std::make_shared<RecordingPrinter>();
    setPrinterBackend(env.printer);
    c.setup(*env.printer);
    Printer.Orientation = 2;
    Printer.Print("一");
    Printer.NewPage();
    Printer.Print("二");
    const Result r = Printer.EndDoc();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    for (const auto& d : env.printer->documents) EXPECT_FALSE(d.ended);
    // The next document starts clean.
    env.printer->noPrinter = env.printer->refuseSettings = false;
    env.printer->failPage = 0;
    env.printer->refuseJob.clear();
    Printer.Print("三");
    EXPECT_TRUE(Printer.EndDoc().ok);
    EXPECT_TRUE(env.printer->documents.back().ended);
  }
  EXPECT_TRUE(Printer.KillDoc().ok);  // nothing open, nothing failed
}

TEST_F(Printing, ZeroCopiesIsARefusedSettingAndKillDocDropsTheDocument) {
  Printer.Copies = 0;
  EXPECT_EQ(Printer.Copies(), 1);
  EXPECT_FALSE(Printer.status().ok);
  EXPECT_FALSE(Printer.EndDoc().ok);
  Printer.Print("x");
  EXPECT_TRUE(Printer.KillDoc().ok);
  ASSERT_EQ(env.printer->documents.size(), 1u);
  EXPECT_TRUE(env.printer->documents[0].killed);
  EXPECT_FALSE(env.printer->documents[0].ended);
}

TEST_F(Printing, WithoutAPrinterThePagesGoToAPdfFileAndAMessageNamesIt) {
  onPdfAt600("新細明體");
  // Characters whose glyphs the face gives also to look-alike radicals
  // (大 and ⼤, 金 and ⾦, 一 and ⼀): the file maps them back to the
  // characters printed.
  Printer.Print("大華金門一二");
  Printer.Print("測試列印");
  Printer.Line(600, 1000, 6000, 1000, vbBlack);
  ASSERT_TRUE(Printer.EndDoc().ok);
  const QString pdf = onlyPdf();
  ASSERT_FALSE(pdf.isEmpty());
  EXPECT_GT(fileSize(pdf), 500);
  const QByteArray bytes = readAll(pdf);
  QSet<QString> mapped;
  for (qsizetype at = bytes.indexOf("begincmap"); at >= 0; at = bytes.indexOf("begincmap", at + 1)) {
    const QByteArray map = bytes.mid(at, bytes.indexOf("endcmap", at) - at);
    static const QRegularExpression code(QStringLiteral("<([0-9A-F]{4})>"));
    for (auto it = code.globalMatch(QString::fromLatin1(map)); it.hasNext();) mapped << it.next().captured(1);
  }
  for (const char* c : {"5927", "83EF", "91D1", "9580", "4E00", "4E8C"}) EXPECT_TRUE(mapped.contains(c)) << c;
  for (const QString& c : mapped) EXPECT_FALSE(c >= "2E80" && c <= "2FDF") << c.toStdString();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(pdf.section(u'\\', -1)));
  EXPECT_EQ(env.boxes[0].title, "列印提示");
  EXPECT_GT(Printer.ScaleHeight(), Printer.ScaleWidth());
}

// The page streams of a PDF, uncompressed (those that draw text).
QList<QByteArray> pageStreams(const QByteArray& pdf) {
  QList<QByteArray> r;
  for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
    if (at >= 3 && pdf.mid(at - 3, 3) == "end") continue;
    const qsizetype from = at + 7;
    const qsizetype to = pdf.indexOf("endstream", from);
    if (to < 0) break;
    QByteArray z = pdf.mid(from, to - from);
    const quint32 guess = static_cast<quint32>(z.size()) * 64 + 1024;
    QByteArray sized(4, '\0');
    for (int k = 0; k < 4; ++k) sized[k] = static_cast<char>(guess >> (24 - 8 * k));
    const QByteArray plain = qUncompress(sized + z);
    if (plain.contains("BT\n")) r << plain;
  }
  return r;
}

// A page stream's glyphs as (face and size, x, y to 1/1000, glyph) in order,
// and the rest of its drawing apart from how texts are grouped.
struct Glyph {
  QByteArray font, size;
  long x = 0, y = 0;
  int id = 0;
};
struct Placed {
  std::vector<Glyph> glyphs;
  QList<QByteArray> rest;
};
Placed placed(const QByteArray& stream) {
  Placed r;
  QByteArray font, size;
  double x = 0, y = 0;
  bool inText = false;
  for (const QByteArray& line : stream.split('\n')) {
    const QList<QByteArray> t = line.simplified().split(' ');
    if (line == "BT") {
      inText = true;
      x = y = 0;
      continue;
    }
    if (line == "ET") {
      inText = false;
      continue;
    }
    if (!inText) {
      if (line != "q" && line != "Q" && line != "q q" && line != "Q q" && line != "/CSp cs 0 0 0 scn" &&
          line != "/GSa gs" && !line.isEmpty())
        r.rest << line;
      continue;
    }
    for (qsizetype i = 0; i < t.size(); ++i) {
      if (t[i] == "Tf" && i >= 2) font = t[i - 2], size = t[i - 1];
      if (t[i] == "Tm") x = y = 0;
      if (t[i] == "Td" && i >= 2 && i + 1 < t.size()) {
        x += t[i - 2].toDouble();
        y += t[i - 1].toDouble();
        r.glyphs.push_back(Glyph{font, size, std::lround(x * 1000), std::lround(y * 1000),
                                 t[i + 1].mid(1, t[i + 1].size() - 2).toInt(nullptr, 16)});
      }
    }
  }
  return r;
}

// What character each glyph of each font of a PDF stands for, from the
// fonts' ToUnicode maps: by font resource ("/F7"), then glyph.
QHash<QByteArray, QHash<int, uint>> characterMaps(const QByteArray& pdf) {
  QHash<QByteArray, QHash<int, uint>> maps;
  const QRegularExpression font(QStringLiteral("(\\d+) 0 obj\\s*<< /Type /Font[^>]*?/ToUnicode (\\d+) 0 R"));
  const QString text = QString::fromLatin1(pdf);
  for (auto m = font.globalMatch(text); m.hasNext();) {
    const QRegularExpressionMatch f = m.next();
    const qsizetype obj = pdf.indexOf(QByteArray("\n") + f.captured(2).toLatin1() + " 0 obj");
    const qsizetype from = pdf.indexOf("begincmap", obj), to = pdf.indexOf("endcmap", from);
    if (obj < 0 || from < 0 || to < 0) continue;
    QHash<int, uint>& map = maps["/F" + f.captured(1).toLatin1()];
    auto hex = [](const QString& h) { return h.mid(1, h.size() - 2).toUInt(nullptr, 16); };
    bool range = false, single = false;
    for (const QByteArray& raw : pdf.mid(from, to - from).split('\n')) {
      const QString line = QString::fromLatin1(raw).trimmed();
      if (line.endsWith(QLatin1String("beginbfrange"))) range = true;
      else if (line.endsWith(QLatin1String("beginbfchar"))) single = true;
      else if (line == QLatin1String("endbfrange")) range = false;
      else if (line == QLatin1String("endbfchar")) single = false;
      else if (range || single) {
        const QStringList parts = line.split(QRegularExpression(QStringLiteral("[\\s\\[\\]]+")), Qt::SkipEmptyParts);
        if (single && parts.size() >= 2) map[hex(parts[0])] = hex(parts[1]);
        if (range && parts.size() == 3 && !line.contains(u'[')) {
          for (uint g = hex(parts[0]), c = hex(parts[2]); g <= hex(parts[1]); ++g, ++c) map[g] = c;
        } else if (range && parts.size() >= 3) {
          for (qsizetype k = 2; k < parts.size(); ++k) map[hex(parts[0]) + (k - 2)] = hex(parts[k]);
        }
      }
    }
  }
  return maps;
}

// The glyphs that leave a mark as (face and size, x, y, the character the
// glyph stands for; "?" for a glyph of no one character, such as a
// ligature). A PDF numbers a font's glyphs in the order first drawn, so two
// PDFs compare by character; blanks are only their advance.
QStringList marks(const Placed& p, const QHash<QByteArray, QHash<int, uint>>& maps) {
  QStringList r;
  for (const Glyph& g : p.glyphs) {
    uint c = maps.value(g.font).value(g.id, 0);
    // Ours maps a glyph the face shares with a look-alike radical to the
    // character (the painter's own PDF to the radical): the same glyph.
    if (c >= 0x2E80 && c <= 0x2FDF) {
      const QString n = QString(QChar(static_cast<char16_t>(c))).normalized(QString::NormalizationForm_KC);
      if (n.size() == 1) c = n[0].unicode();
    }
    if (c == 0x09 || c == 0x20 || c == 0xA0 || c == 0x3000) continue;
    r << QStringLiteral("%1 %2 %3 %4 %5")
             .arg(QString::fromLatin1(g.font), QString::fromLatin1(g.size))
             .arg(g.x)
             .arg(g.y)
             .arg(c ? QString::number(c, 16) : QStringLiteral("?"));
  }
  return r;
}

// Text on a PDF reads the same as the painter's own text layout draws it:
// the same glyphs of the same faces at the same places, plain, bold, in
// other faces, with characters the face lacks, decorated.
TEST_F(Printing, OnAPdfTextIsWhatThePaintersTextLayoutDraws) {
  struct Line {
    const char* font;
    double size;
    bool bold, underline;
    QString text;
  };
  const std::vector<Line> lines = {
      {"細明體", 10, false, false, "2024年5月1日  甲商行      紅茶葉 1 號   1      35"},
      {"細明體", 10, true, false, "種類 名稱 規格 庫存數量"},
      {"細明體", 12, false, false, "ABC xyz 123.50 (全形)！？、。「」"},
      {"新細明體", 9, false, false, "日期          廠商        品名"},
      {"標楷體", 11, false, false, "盤點日期：       年    月    日"},
      {"細明體", 10, false, true, "有底線 underline"},
      {"細明體", 10, false, false, "é ü ñ · – — … ‧"},
      {"細明體", 10, false, false, "office fluffy waffle AV To ffi ffl"},
      {"新細明體", 12, false, false, "office fluffy waffle AV To ffi ffl 123"},
      {"標楷體", 12, true, false, "office fluffy 紅茶 Tab\there"},
      {"Noto Sans CJK TC", 10, false, false, "office fluffy waffle AV To"},
      {"細明體", 10, false, false, "مرحبا abc"},
      {"細明體", 10, false, false, "😀 表情 \xe2\x80\x8b零寬"},
      {"細明體", 10, false, false, "全形　空白　之後　"},
  };
  setPrinterBackend(makeSystemPrinter(true));
  int y = 600;
  for (const Line& l : lines) {
    FontSetting f;
    f.name = l.font;
    f.size = l.size;
    f.bold = l.bold;
    f.underline = l.underline;
    Printer.Font = f;
    Printer.CurrentX = 600;
    Printer.CurrentY = y;
    Printer.Print(l.text);
    y += 400;
  }
  ASSERT_TRUE(Printer.EndDoc().ok);
  const QString pdf = onlyPdf();
  ASSERT_FALSE(pdf.isEmpty());
  QFile ours(path(pdf));
  ASSERT_TRUE(ours.open(QIODevice::ReadOnly));

  // The same lines drawn by the painter's text layout on the same paper.
  QTemporaryDir dir;
  const QString file = dir.filePath("painter.pdf");
  {
    QPdfWriter w(file);
    w.setResolution(1200);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                QPageLayout::Point));
    QPainter p(&w);
    p.scale(1200 / 1440.0, 1200 / 1440.0);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QColor(0, 0, 0), 1440.0 / 1200);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    y = 600;
    for (const Line& l : lines) {
      FontSetting f;
      f.name = l.font;
      f.size = l.size;
      f.bold = l.bold;
      f.underline = l.underline;
      const QFont q = printerDrawingFont(f);
      p.setFont(q);
      p.drawText(QPointF(600, y + baselineOffset(emPixels(q))), l.text);
      y += 400;
    }
  }
  QFile theirs(file);
  ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
  const QByteArray ourPdf = ours.readAll(), theirPdf = theirs.readAll();
  const QList<QByteArray> a = pageStreams(ourPdf), b = pageStreams(theirPdf);
  ASSERT_EQ(a.size(), 1);
  ASSERT_EQ(b.size(), 1);
  // The painter's layout starts a text object where the script changes; the
  // glyphs, their faces, sizes and places are what is compared, and every
  // other drawing whole.
  const Placed pa = placed(a[0]), pb = placed(b[0]);
  const QStringList ma = marks(pa, characterMaps(ourPdf)), mb = marks(pb, characterMaps(theirPdf));
  EXPECT_GT(ma.size(), 150);
  EXPECT_EQ(ma, mb);
  EXPECT_EQ(pa.rest, pb.rest);
  // Blanks leave no mark: ours writes none of the Chinese lines' spaces.
  EXPECT_LT(pa.glyphs.size(), pb.glyphs.size());
}

// Texts and figures reach the PDF in the order they were drawn: a line
// drawn between two texts lies over the first and under the second.
TEST_F(Printing, OnAPdfTextsAndFiguresKeepTheirOrder) {
  onPdfAt600("細明體");
  Printer.Print("甲乙");
  Printer.Line(600, 700, 3000, 700);
  Printer.CurrentX = 600;
  Printer.CurrentY = 600;
  Printer.Print("丙丁");
  ASSERT_TRUE(Printer.EndDoc().ok);
  const QString pdf = onlyPdf();
  ASSERT_FALSE(pdf.isEmpty());
  QFile f(path(pdf));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> streams = pageStreams(f.readAll());
  ASSERT_EQ(streams.size(), 1);
  const QByteArray& s = streams[0];
  const qsizetype first = s.indexOf("BT\n"), line = s.indexOf(" l\n"), second = s.indexOf("BT\n", first + 1);
  ASSERT_GE(first, 0) << s.toStdString();
  EXPECT_GT(line, first) << s.toStdString();
  EXPECT_GT(second, line) << s.toStdString();
}

// On the PDF printer too the position moves by the text's width when the
// line goes on, and to the next line's start when it ends.
TEST_F(Printing, OnAPdfTheNextTextStartsAfterTheOneBeforeOnItsLine) {
  onPdfAt600("細明體");
  Printer.Print("品名", false);
  EXPECT_EQ(Printer.CurrentX(), 600 + Printer.TextWidth("品名"));
  EXPECT_EQ(Printer.CurrentY(), 600);
  Printer.Print("紅茶");
  EXPECT_EQ(Printer.CurrentX(), 0);
  EXPECT_EQ(Printer.CurrentY(), 600 + Printer.TextHeight("紅茶"));
  EXPECT_TRUE(Printer.EndDoc().ok);
}

TEST_F(Printing, TheJobCarriesItsTitleAndThePageSizeIsAskedOncePerDocument) {
  Printer.DocName = "出貨單";
  Printer.Print("一");
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Printer.ScaleHeight(), env.printer->height);
  EXPECT_EQ(Printer.ScaleWidth(), env.printer->width);
  ASSERT_TRUE(Printer.EndDoc().ok);
  EXPECT_EQ(env.printer->geometryQueries, 1);
  EXPECT_EQ(env.printer->documents.at(0).job.title, "出貨單");
  // The title belongs to that document only.
  EXPECT_EQ(Printer.DocName(), "");
  Printer.Print("二");
  ASSERT_TRUE(Printer.EndDoc().ok);
  EXPECT_EQ(env.printer->documents.at(1).job.title, "");

  // Asked of the printer each time before the document (for its layout),
  // then once while it prints.
  env.printer->geometryQueries = 0;
  EXPECT_EQ(Printer.PageLength(16700), env.printer->height);  // the paper ends first
  EXPECT_EQ(Printer.PageLength(12000), 12000);
  EXPECT_EQ(Printer.PageLength(0), env.printer->height);
  EXPECT_EQ(env.printer->geometryQueries, 3);
  Printer.Orientation = 2;  // another orientation is another size
  EXPECT_EQ(Printer.PageLength(16700), env.printer->width);
  EXPECT_EQ(env.printer->geometryQueries, 4);
  Printer.Print("三");
  Printer.NewPage();
  EXPECT_EQ(Printer.ScaleHeight(), env.printer->width);
  EXPECT_EQ(Printer.ScaleHeight(), env.printer->width);
  EXPECT_TRUE(Printer.EndDoc().ok);
  EXPECT_EQ(env.printer->geometryQueries, 5);
}

// The printer's paper changed between a preview and the print (another
// default printer chosen, an A4 queue then an A5 one): the print is laid
// out on the paper it is printed on, in either orientation.
TEST_F(Printing, APrintIsLaidOutOnThePaperThePrinterHoldsWhenItPrints) {
  for (const int orientation : {1, 2}) {
    SCOPED_TRACE(orientation);
    env.printer->width = 11186, env.printer->height = 16118;  // A4 less 1/4 inch
    Printer.Orientation = orientation;
    const int a4Width = Printer.ScaleWidth;  // the preview
    env.printer->width = 7699, env.printer->height = 11186;  // A5 less 1/4 inch
    // The print's layout, before its first output.
    EXPECT_EQ(Printer.ScaleWidth(), orientation == 1 ? 7699 : 11186);
    EXPECT_NE(Printer.ScaleWidth(), a4Width);
    EXPECT_EQ(Printer.ScaleHeight(), orientation == 1 ? 11186 : 7699);
  }
}

// The printable size belongs to the printer in use: another printer put in
// (a smaller paper) is asked anew, outside and inside a document, and the
// first one is asked again when it comes back.
TEST_F(Printing, ThePrintableSizeFollowsThePrinterInUse) {
  EXPECT_EQ(Printer.ScaleHeight(), env.printer->height);
  auto small = std::make_shared<RecordingPrinter>();
  small->width = 8000;
  small->height = 4000;
  setPrinterBackend(small);
  EXPECT_EQ(Printer.ScaleHeight(), 4000);
  EXPECT_EQ(Printer.ScaleWidth(), 8000);
  EXPECT_EQ(Printer.PageLength(16700), 4000);
  EXPECT_EQ(small->geometryQueries, 3);  // outside a document, every time
  Printer.Print("一");
  EXPECT_EQ(Printer.PageLength(16700), 4000);
  ASSERT_TRUE(Printer.EndDoc().ok);
  EXPECT_EQ(small->documents.size(), 1u);
  setPrinterBackend(env.printer);
  const int before = env.printer->geometryQueries;
  EXPECT_EQ(Printer.PageLength(16700), env.printer->height);
  EXPECT_EQ(env.printer->geometryQueries, before + 1);
}

// ---- Clipboard, screen, keys, web, beep, single instance ---------------------

TEST(System, ClipboardRoundTripPrivateAndSystem) {
  TestEnv env;
  for (bool priv : {true, false}) {
    SCOPED_TRACE(priv);
    usePrivateClipboard(priv);
    Clipboard.SetText("品名\t數量\r\n可樂\t2");
    EXPECT_EQ(Clipboard.GetText(), "品名\t數量\r\n可樂\t2");
    Clipboard.Clear();
    EXPECT_EQ(Clipboard.GetText(), "");
  }
  usePrivateClipboard(true);
}

TEST(System, ScreenSizeInTwips) {
  TestEnv env;
  env.setScreen(800, 600);
  EXPECT_EQ(Screen.Width(), 12000);
  EXPECT_EQ(Screen.Height(), 9000);
  EXPECT_EQ(Screen.TwipsPerPixelX(), 15);
  EXPECT_EQ(Screen.Width / Screen.TwipsPerPixelX, 800);
}

// The wait pointer shows for the scope of a long step and the pointer from
// before comes back after it, whether the step ends, fails with a message
// or throws; a message box, inside the step or after it, is answered with
// the normal pointer and the wait pointer comes back for the rest of the
// step.
TEST(System, TheWaitPointerShowsForALongStepAndNeverOverAMessageBox) {
  TestEnv env;
  auto step = [&](const std::function<void()>& inside) {
    env.pointers.clear();
    env.boxes.clear();
    runHandler([&] {
      BusyPointer busy;
      EXPECT_EQ(Screen.MousePointer(), vbHourglass);
      inside();
      EXPECT_EQ(Screen.MousePointer(), vbHourglass);
    });
    EXPECT_EQ(Screen.MousePointer(), vbDefault);
  };
  // Ends.
  step([] {});
  EXPECT_EQ(env.pointers, (std::vector<int>{vbHourglass, vbDefault}));
  // A box inside: the normal pointer while it waits, the wait pointer after.
  step([] { MsgBox("列印失敗", vbCritical, "錯誤提示"); });
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].pointer, vbDefault);
  EXPECT_EQ(env.pointers, (std::vector<int>{vbHourglass, vbDefault, vbHourglass, vbDefault}));
  // A box inside a box's answer (a step the first box's answer started).
  env.onBox = [](const shoptest::ShownBox& b) {
    if (b.title == "外") {
      EXPECT_EQ(MsgBox("內", vbOKOnly, "內"), vbOK);
    }
    return vbOK;
  };
  step([] { MsgBox("外", vbOKOnly, "外"); });
  env.onBox = nullptr;
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[0].pointer, vbDefault);
  EXPECT_EQ(env.boxes[1].pointer, vbDefault);
  // Throws: the pointer is back before the fault's message is shown.
  env.pointers.clear();
  env.boxes.clear();
  runHandler([] {
    BusyPointer busy;
    throw std::runtime_error("no memory for the year");
  });
  EXPECT_EQ(Screen.MousePointer(), vbDefault);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].pointer, vbDefault);
  EXPECT_EQ(env.pointers, (std::vector<int>{vbHourglass, vbDefault}));
  // Within another pointer: that one comes back; nested, the outer step's.
  Screen.MousePointer = vbArrowHourglass;
  {
    BusyPointer outer;
    { BusyPointer inner; }
    EXPECT_EQ(Screen.MousePointer(), vbHourglass);
  }
  EXPECT_EQ(Screen.MousePointer(), vbArrowHourglass);
  Screen.MousePointer = vbDefault;
}

TEST(System, KeysHeldAsOurWindowsSawThem) {
  TestEnv env;
  Form f;
  TextBox box(&f);
  shoptest::show(f);
  box.SetFocus();
  QTest::sendKeyEvent(QTest::Press, box.widget(), Qt::Key_Shift, QString(), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Press, box.widget(), Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
  EXPECT_TRUE(keyHeld(vbKeyShift));
  EXPECT_TRUE(keyHeld(vbKeyEscape));
  QTest::sendKeyEvent(QTest::Release, box.widget(), Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
  EXPECT_FALSE(keyHeld(vbKeyEscape));
  EXPECT_TRUE(keyHeld(vbKeyShift));
  releaseAllKeys();
  EXPECT_FALSE(keyHeld(vbKeyShift));
}

// A combination pressed and let go between two looks of a timer is seen at
// the next look, once; the same keys pressed one after the other are none.
TEST(System, KeysPressedTogetherAreSeenAtTheNextLook) {
  TestEnv env;
  Form f;
  TextBox box(&f);
  shoptest::show(f);
  box.SetFocus();
  auto key = [&](QTest::KeyAction a, Qt::Key k) {
    QTest::sendKeyEvent(a, box.widget(), k, k == Qt::Key_Escape ? QStringLiteral("\x1b") : QString(),
                        Qt::NoModifier);
  };
  // Shift+Esc, quick: every key let go before the look.
  key(QTest::Press, Qt::Key_Shift);
  key(QTest::Press, Qt::Key_Escape);
  key(QTest::Release, Qt::Key_Escape);
  key(QTest::Release, Qt::Key_Shift);
  EXPECT_FALSE(keyHeld(vbKeyShift));
  EXPECT_TRUE(keysPressedTogether(vbKeyEscape, vbKeyShift));
  EXPECT_FALSE(keysPressedTogether(vbKeyShift, vbKeyEscape));  // seen once
  // One after the other.
  key(QTest::Press, Qt::Key_Shift);
  key(QTest::Release, Qt::Key_Shift);
  key(QTest::Press, Qt::Key_Escape);
  key(QTest::Release, Qt::Key_Escape);
  EXPECT_FALSE(keysPressedTogether(vbKeyShift, vbKeyEscape));
  // Held: seen at every look while held.
  key(QTest::Press, Qt::Key_Escape);
  key(QTest::Press, Qt::Key_Shift);
  EXPECT_TRUE(keysPressedTogether(vbKeyShift, vbKeyEscape));
  EXPECT_TRUE(keysPressedTogether(vbKeyShift, vbKeyEscape));
  key(QTest::Release, Qt::Key_Shift);
  EXPECT_FALSE(keysPressedTogether(vbKeyShift, vbKeyEscape));
  key(QTest::Release, Qt::Key_Escape);
  // Another program took the keys in between: a combination pressed before
  // is still seen, nothing counts as held.
  key(QTest::Press, Qt::Key_Shift);
  key(QTest::Press, Qt::Key_Escape);
  QEvent away(QEvent::ApplicationDeactivate);
  QCoreApplication::sendEvent(qApp, &away);
  EXPECT_FALSE(keyHeld(vbKeyShift));
  EXPECT_TRUE(keysPressedTogether(vbKeyShift, vbKeyEscape));
  EXPECT_FALSE(keysPressedTogether(vbKeyShift, vbKeyEscape));
}

TEST(System, WebAddressBeepAndSingleInstance) {
  TestEnv env;
  EXPECT_TRUE(openWebAddress("https://example.com/shop"));
  EXPECT_EQ(env.urls, std::vector<QString>({"https://example.com/shop"}));
  Beep();
  EXPECT_EQ(env.beeps, 1);
  ASSERT_TRUE(acquireSingleInstance());
  QLockFile other(path(".程式執行中.lock"));
  EXPECT_FALSE(other.tryLock(0));  // a second copy would be refused
  releaseSingleInstance();
  EXPECT_TRUE(other.tryLock(0));
}

// ---- End of the program -------------------------------------------------------

TEST(End, EndProgramUnwindsTheHandlerAndTestsObserveIt) {
  TestEnv env;
  Form f;
  CommandButton b(&f);
  bool after = false;
  b.onClick = [&] {
    endProgram();
    after = true;
  };
  shoptest::show(f);
  shoptest::click(b);
  EXPECT_EQ(env.endCalls, 1);
  EXPECT_FALSE(after);
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_THROW(endProgram(), ProgramEnd);  // outside a handler it unwinds to the caller
}

TEST(End, APaintThatFailsIsShownOnceAfterThePaint) {
  TestEnv env;
  int paints = 0;
  PaintWidget w([&](QPainter&) {
    ++paints;
    throw std::runtime_error("畫不出來");
  });
  w.resize(40, 20);
  (void)w.grab();  // paints it
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(env.boxes.empty());  // no box inside the paint
  (void)w.grab();
  shoptest::settle();
  ASSERT_EQ(env.boxes.size(), 1u);  // the same failure again is not shown again
  EXPECT_EQ(env.boxes[0].title, "錯誤提示");
  EXPECT_EQ(env.boxes[0].icon(), vbCritical);
  EXPECT_TRUE(env.boxes[0].text.contains("畫不出來"));
  EXPECT_EQ(paints, 2);
}

// ---- Default instances and unloading --------------------------------------------

int g_made = 0, g_destroyed = 0;
bool g_closedStillAlive = false;  // set by the handler that unloads its own form

class Counted : public Form {
 public:
  Counted() {
    ++g_made;
    Caption = "計數";
    onLoad = [this] { ++loads; };
    onUnload = [this] { ++unloads; };
    close.onClick = [this] {
      Unload(*this);
      g_closedStillAlive = caption() == "計數";
    };
  }
  ~Counted() override { ++g_destroyed; }
  CommandButton close{this, "close"};
  Label note{this, "note"};
  int loads = 0, unloads = 0;
};

TEST(Instances, OneDefaultInstanceLoadedOnFirstUse) {
  TestEnv env;
  g_made = g_destroyed = 0;
  Counted& a = instance<Counted>();
  Counted& b = instance<Counted>();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(g_made, 1);
  EXPECT_EQ(a.loads, 1);
  EXPECT_TRUE(isLoaded<Counted>());
  a.note.Caption = "changed";
  shoptest::show(a);
  // Unloaded from its own handler: hidden and forgotten now, destroyed after
  // the handler has returned; the next use starts from the design.
  g_closedStillAlive = false;
  shoptest::click(a.close);  // (the click's settle destroys it afterwards)
  EXPECT_TRUE(g_closedStillAlive);
  EXPECT_FALSE(isLoaded<Counted>());
  shoptest::settle();
  EXPECT_EQ(g_destroyed, 1);
  Counted& c = instance<Counted>();
  EXPECT_EQ(c.note.Caption(), "");
  EXPECT_EQ(g_made, 2);
  EXPECT_EQ(c.loads, 1);
}

TEST(Instances, UnloadWaitsForAHandlerInAModalBox) {
  TestEnv env;
  g_made = g_destroyed = 0;
  Counted& a = instance<Counted>();
  shoptest::show(a);
  a.close.onClick = [&a] { MsgBox("等一下"); };
  env.onBox = [&](const shoptest::ShownBox&) {
    Unload(a);  // e.g. a timer of another window unloads it meanwhile
    shoptest::settle();
    EXPECT_EQ(g_destroyed, 0);
    return vbOK;
  };
  shoptest::click(a.close);
  shoptest::settle();
  EXPECT_EQ(g_destroyed, 1);
}

#ifdef __GLIBC__
// A window whose closing ends a stretch of work holds tens of MiB (a year's
// list, say): once an Unload has destroyed it, they do not stay with the
// process as freed heap kept for later, as they would at the heap's top.
class Holding : public Form {
 public:
  Holding() { giveBackMemoryWhenDestroyed = true; }
  std::vector<std::vector<char>> blocks = shoptest::heldBlocks(32);
};

TEST(Instances, DestroyedWindowGivesBackWhatItHeld) {
  TestEnv env;
  malloc_trim(0);  // nothing kept from earlier tests
  const size_t before = shoptest::anonymousResident();
  Holding& h = instance<Holding>();
  shoptest::show(h);
  ASSERT_GE(shoptest::anonymousResident(), before + 28 * shoptest::MiB);
  Unload(h);
  shoptest::settle();
  EXPECT_FALSE(isLoaded<Holding>());
  EXPECT_LT(shoptest::anonymousResident(), before + 8 * shoptest::MiB);
}
#endif

TEST(Forms, SizeCaptionBorderAndWindowState) {
  TestEnv env;
  Form f;
  f.Caption = "主視窗";
  f.BorderStyle = 1;
  f.Width = 12000;
  f.Height = 9000;
  EXPECT_EQ(f.ScaleWidth(), 12000 - 120);
  EXPECT_EQ(f.ScaleHeight(), 9000 - 510);
  shoptest::show(f);
  f.BorderStyle = 0;  // frameless at run time: same outer size, caption kept for the task bar
  EXPECT_EQ(f.Width(), 12000);
  EXPECT_EQ(f.ScaleWidth(), 12000);
  EXPECT_EQ(f.widget()->windowTitle(), "主視窗");
  EXPECT_TRUE(f.widget()->isVisible());
  f.Move(600, 300);
  EXPECT_EQ(f.Left(), 600);
  EXPECT_EQ(f.widget()->width(), 800);
  f.WindowState = 2;
  EXPECT_EQ(f.WindowState(), 2);
  f.WindowState = 0;
  EXPECT_EQ(f.WindowState(), 0);
  EXPECT_EQ(f.Width(), 12000);
  f.Hide();
  EXPECT_FALSE(f.Visible());
}

// A window asked to be maximised that the window system leaves where it
// stands (an X server with no window manager) takes the screen's available
// area a moment later, stays maximised and is laid out for it; one whose
// request was answered keeps what the window system gave it.
TEST(Forms, MaximisedWithoutAnAnswerTakesTheScreensArea) {
  TestEnv env;
  struct Case {
    int border;
    bool askedWhileHidden;
    bool answered;
  };
  for (const Case c : {Case{0, false, false}, Case{2, false, false}, Case{2, true, false}, Case{2, false, true}}) {
    SCOPED_TRACE(testing::Message() << "border " << c.border << (c.askedWhileHidden ? ", hidden" : "")
                                    << (c.answered ? ", answered" : ""));
    // The answered case's screen differs from the window system's own, so
    // a window put over the test screen would show.
    env.setScreen(c.answered ? 640 : 800, c.answered ? 480 : 600);
    setMaximiseUnanswered(!c.answered);
    Form f;
    f.BorderStyle = c.border;
    f.Move(-45, -180, 12090, 9375);  // a design larger than the screen
    int resizes = 0;
    f.onResize = [&] { ++resizes; };
    if (c.askedWhileHidden) f.WindowState = 2;
    shoptest::show(f);
    if (!c.askedWhileHidden) f.WindowState = 2;
    QWidget* w = f.widget();
    const QRect answer = w->screen()->availableGeometry();
    if (!c.answered) {
      EXPECT_EQ(w->pos(), QPoint(-3, -12)) << "nothing moved it yet";
    }
    resizes = 0;
    // The answer's time is past however late this process ran meanwhile:
    // what was due by then is taken after the wait, and a window left
    // unanswered has been laid out for the screen.
    QTest::qWait(kMaximiseAnswerMs + 100);
    QCoreApplication::processEvents();
    if (!c.answered) (void)QTest::qWaitFor([&] { return resizes > 0; }, 60000);
    EXPECT_EQ(f.WindowState(), 2);
    if (c.answered) {
      EXPECT_EQ(w->frameGeometry(), answer);
      continue;
    }
    EXPECT_EQ(w->frameGeometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(w->windowState(), Qt::WindowMaximized);
    EXPECT_EQ(f.Left(), w->x() * 15);
    EXPECT_EQ(f.Top(), w->y() * 15);
    EXPECT_EQ(f.ScaleWidth(), w->width() * 15);
    EXPECT_EQ(f.ScaleHeight(), w->height() * 15);
    if (c.border == 0) {
      EXPECT_EQ(f.Width(), 12000);
      EXPECT_EQ(f.Height(), 9000);
    }
    EXPECT_EQ(resizes, 1);
    // Back to normal it is a normal window again.
    f.WindowState = 0;
    EXPECT_EQ(f.WindowState(), 0);
  }
  setMaximiseUnanswered(false);
}

// Last in this file: the real end handler stays installed in this process.
TEST(End, TheRealEndHandlerHidesTheWindowsAndTheEventLoopDoesNotStart) {
  TestEnv env;
  Form f;
  shoptest::show(f);
  initWindows();
  bool after = false;
  runHandler(&f, [&] {
    endProgram();
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_TRUE(programEnded());
  EXPECT_FALSE(f.widget()->isVisible());
  EXPECT_EQ(runEventLoop(), 0);  // returns at once
}

}  // namespace
