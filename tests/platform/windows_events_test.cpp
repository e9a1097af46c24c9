// Event semantics of the controls: order, "only on change", keys, paste,
// mouse capture, double clicks, focus, z-order.
#include "platform/windows/windows_p.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

using namespace platform;
using shoptest::TestEnv;

namespace {

// A form with one of most controls and a log of the events they raise.
class LogForm : public Form {
 public:
  LogForm() {
    Width = 9000;
    Height = 6000;
    BorderStyle = 0;
    box.Move(120, 120, 3000, 360);
    other.Move(120, 600, 3000, 360);
    list.Move(3300, 120, 2400, 1800);
    pic.Move(120, 2400, 3000, 1500);
    inner.Move(300, 300, 900, 300);
    inner.Caption = "內部";
    button.Move(6000, 120, 1200, 480);
    button.Caption = "確定";
    check.Move(6000, 720, 1500, 300);
    opt1.Move(6000, 1200, 1500, 300);
    opt2.Move(6000, 1560, 1500, 300);
    picOpt.Move(120, 900, 1200, 300);
    label.Move(3300, 2400, 2000, 300);
    label.Caption = "標籤";
    for (const char* s : {"甲", "乙", "丙"}) list.AddItem(s);
    wire(box, "box");
    wire(other, "other");
    wire(list, "list");
    wire(pic, "pic");
    wire(inner, "inner");
    wire(button, "button");
    wire(check, "check");
    wire(opt1, "opt1");
    wire(opt2, "opt2");
    wire(picOpt, "picOpt");
    wire(label, "label");
    wire(*this, "form");
  }
  void wire(Control& c, const QString& n) {
    c.onClick = [this, n] { log << n + ".Click"; };
    c.onDblClick = [this, n] { log << n + ".DblClick"; };
    c.onChange = [this, n] { log << n + ".Change"; };
    c.onMouseDown = [this, n](int b, int s, int x, int y) {
      log << QStringLiteral("%1.Down(%2,%3,%4,%5)").arg(n).arg(b).arg(s).arg(x).arg(y);
    };
    c.onMouseUp = [this, n](int b, int s, int x, int y) {
      log << QStringLiteral("%1.Up(%2,%3,%4,%5)").arg(n).arg(b).arg(s).arg(x).arg(y);
    };
    c.onKeyDown = [this, n](int& k, int s) { log << QStringLiteral("%1.KeyDown(%2,%3)").arg(n).arg(k).arg(s); };
    c.onKeyUp = [this, n](int& k, int s) { log << QStringLiteral("%1.KeyUp(%2,%3)").arg(n).arg(k).arg(s); };
    c.onKeyPress = [this, n](int& k) {
      log << QStringLiteral("%1.KeyPress(%2)").arg(n).arg(k);
      if (keyPress) keyPress(k);
    };
    c.onGotFocus = [this, n] { log << n + ".GotFocus"; };
  }
  TextBox box{this, "box"};
  TextBox other{this, "other"};
  ListBox list{this, "list"};
  PictureBox pic{this, "pic"};
  Label inner{&pic, "inner"};
  CommandButton button{this, "button"};
  CheckBox check{this, "check"};
  OptionButton opt1{this, "opt1"};
  OptionButton opt2{this, "opt2"};
  OptionButton picOpt{&pic, "picOpt"};
  Label label{this, "label"};
  QStringList log;
  std::function<void(int&)> keyPress;  // a filter the test installs
};

class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    shoptest::show(f);
    f.log.clear();
  }
  TestEnv env;
  LogForm f;
};

TEST_F(Events, ValuesSetFromCodeRaiseTheirEventOnlyWhenTheyChange) {
  f.box.Text = "abc";
  f.box.Text = "abc";
  f.label.Caption = "新";
  f.label.Caption = "新";
  f.check.Value = 1;
  f.check.Value = 1;
  f.check.Value = 0;
  f.list.ListIndex = 2;
  f.list.ListIndex = 2;
  f.list.ListIndex = -1;
  f.list.ListIndex = -1;
  EXPECT_EQ(f.log, QStringList({"box.Change", "label.Change", "check.Click", "check.Click", "list.Click",
                                "list.Click"}));
}

TEST_F(Events, TypingRaisesKeyDownKeyPressChangeKeyUpInOrder) {
  shoptest::typeText(f.box, "a");
  f.log.removeAll("box.GotFocus");
  EXPECT_EQ(f.log, QStringList({"box.KeyDown(65,0)", "box.KeyPress(97)", "box.Change", "box.KeyUp(65,0)"}));
  EXPECT_EQ(f.box.Text(), "a");
}

TEST_F(Events, KeyPressCanChangeOrRefuseTheCharacter) {
  f.keyPress = [](int& k) {
    if (k >= 'a' && k <= 'z') k -= 32;  // upper case
    if (k == '"') k = 0;                // refused
  };
  shoptest::typeText(f.box, "ab\"c");
  EXPECT_EQ(f.box.Text(), "ABC");
  f.log.removeAll("box.GotFocus");
  // The refused key still gives KeyDown and KeyUp, but no Change.
  EXPECT_EQ(f.log.filter("Change").size(), 3);
}

TEST_F(Events, KeyDownWithCodeZeroDropsTheKey) {
  f.box.onKeyDown = [](int& k, int) {
    if (k == vbKeyA) k = 0;
  };
  shoptest::typeText(f.box, "xay");
  EXPECT_EQ(f.box.Text(), "xy");
}

TEST_F(Events, EveryPastePathFiltersCharacterByCharacter) {
  struct Case {
    const char* name;
    void (*paste)(Control&);
  };
  const Case cases[] = {{"Ctrl+V", shoptest::pasteCtrlV},
                        {"Shift+Insert", shoptest::pasteShiftInsert},
                        {"context menu", shoptest::pasteFromMenu}};
  f.keyPress = [](int& k) {
    if (k != 22 && (k < '0' || k > '9')) k = 0;  // digits only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.box.Text = "";
    f.log.clear();
    Clipboard.SetText("12a\"3中");
    c.paste(f.box);
    EXPECT_EQ(f.box.Text(), "123");
    QStringList presses = f.log.filter("KeyPress");
    EXPECT_EQ(presses, QStringList({"box.KeyPress(22)", "box.KeyPress(49)", "box.KeyPress(50)",
                                    "box.KeyPress(97)", "box.KeyPress(34)", "box.KeyPress(51)",
                                    "box.KeyPress(20013)"}));
  }
}

// A control character in pasted or committed text (0x1A from a file made
// elsewhere, 0x08, 0x18, 0x03) acts as no key: it is dropped and the text
// before and after it stays.
TEST_F(Events, ControlCharactersInPastedOrCommittedTextAreDroppedNotObeyed) {
  struct Case {
    const char* name;
    std::function<void(const QString&)> put;
  };
  const Case cases[] = {
      {"Ctrl+V", [&](const QString& t) { Clipboard.SetText(t); shoptest::pasteCtrlV(f.box); }},
      {"Shift+Insert", [&](const QString& t) { Clipboard.SetText(t); shoptest::pasteShiftInsert(f.box); }},
      {"context menu", [&](const QString& t) { Clipboard.SetText(t); shoptest::pasteFromMenu(f.box); }},
      {"input method",
       [&](const QString& t) {
         f.box.SetFocus();
         QInputMethodEvent commit;
         commit.setCommitString(t);
         QCoreApplication::sendEvent(f.box.widget(), &commit);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.box.Text = "前";
    f.box.SelStart = 1;
    f.log.clear();
    c.put(QStringLiteral("ab\x1a" "c\x08" "d\x18" "e\x03" "f\x01" "g\x7f" "h\u0085" "i"));
    EXPECT_EQ(f.box.Text(), "前abcdefghi");
    EXPECT_TRUE(f.log.filter(QRegularExpression("KeyPress\\((26|8|24|3|1|127|133)\\)")).isEmpty())
        << f.log.join(' ').toStdString();
  }
}

// The key that answers a message box ends there: a KeyUp check that shows
// a box (a quantity too large) is not run again by the release or the
// repeats of the key that closed the box; the next press of that key, and
// every other key, are the control's again.
TEST_F(Events, TheKeyThatAnswersAMessageBoxEndsThere) {
  for (const Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
    SCOPED_TRACE(answer);
    QWidget boxWindow;  // the box: it has the keys while it is open
    int shown = 0;
    f.box.onKeyUp = [&](int& k, int) {
      f.log << QStringLiteral("box.KeyUp(%1)").arg(k);
      if (f.box.Text() == "11") MsgBox("數量 大於 購買數量", vbInformation, "錯誤提示");
    };
    env.onBox = [&](const shoptest::ShownBox&) {
      ++shown;
      QTest::keyPress(&boxWindow, answer);  // the box closes on the press
      return int(vbOK);
    };
    f.box.Text = "1";
    f.box.SelStart = 1;
    shoptest::typeText(f.box, "1");
    ASSERT_EQ(shown, 1);
    // The focus is back in the text box when the key repeats and is let go.
    f.log.clear();
    QKeyEvent repeat(QEvent::KeyPress, answer, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(f.box.widget(), &repeat);
    QTest::keyRelease(f.box.widget(), answer);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(f.log.filter("KeyUp").isEmpty()) << f.log.join(' ').toStdString();
    // The cashier corrects the quantity; the same key works again.
    shoptest::typeText(f.box, "\b");
    EXPECT_EQ(f.box.Text(), "1");
    f.log.clear();
    QTest::keyClick(f.box.widget(), answer);
    EXPECT_EQ(f.log.filter("KeyUp").size(), 1);
    EXPECT_EQ(shown, 1);
    env.onBox = nullptr;
  }
}

TEST_F(Events, RefusingCodeTwentyTwoRefusesThePasteWhole) {
  f.keyPress = [](int& k) {
    if (k == 22) k = 0;
  };
  Clipboard.SetText("123");
  shoptest::pasteCtrlV(f.box);
  shoptest::pasteFromMenu(f.box);
  EXPECT_EQ(f.box.Text(), "");
}

TEST_F(Events, MaxLengthLimitsTypingAndPastingButNotCode) {
  f.box.MaxLength = 3;
  shoptest::typeText(f.box, "12345");
  EXPECT_EQ(f.box.Text(), "123");
  f.box.Text = "";
  Clipboard.SetText("abcdef");
  shoptest::pasteCtrlV(f.box);
  EXPECT_EQ(f.box.Text(), "abc");
  f.box.Text = "from code, longer";
  EXPECT_EQ(f.box.Text(), "from code, longer");
}

TEST_F(Events, LockedBoxTakesNoTypingButStillSeesTheKeys) {
  f.box.Text = "固定";
  f.box.Locked = true;
  f.log.clear();
  shoptest::typeText(f.box, "x\b");
  EXPECT_EQ(f.box.Text(), "固定");
  EXPECT_EQ(f.log.filter("KeyPress").size(), 2);
  EXPECT_TRUE(f.log.filter("Change").isEmpty());
}

TEST_F(Events, SelectionPropertiesWorkInCharacters) {
  f.box.Text = "一二三四";
  EXPECT_EQ(f.box.SelStart(), 0);  // setting Text puts the caret at the start
  f.box.SelStart = 1;
  f.box.SelLength = 2;
  EXPECT_EQ(f.box.SelText(), "二三");
  f.box.SelText = "X";
  EXPECT_EQ(f.box.Text(), "一X四");
  f.box.SelStart = 99;
  EXPECT_EQ(f.box.SelStart(), 3);
}

TEST_F(Events, MultiLineBoxKeepsCrLfAndTakesEnter) {
  f.other.MultiLine = true;
  f.other.Text = "第一行\r\n第二行";
  EXPECT_EQ(f.other.Text(), "第一行\r\n第二行");
  f.other.Text = "";
  shoptest::typeText(f.other, "a\rb");
  EXPECT_EQ(f.other.Text(), "a\r\nb");
}

TEST_F(Events, PasswordCharSwitchesAtRunTime) {
  f.box.Text = "secret";
  f.box.PasswordChar = "*";
  EXPECT_EQ(f.box.PasswordChar(), "*");
  EXPECT_EQ(f.box.Text(), "secret");
  const QLineEdit* shown = f.box.widget()->findChild<QLineEdit*>();
  if (!shown) shown = qobject_cast<QLineEdit*>(f.box.widget());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->displayText(), "******");  // the box's own mask character
  f.box.SelStart = 0;
  f.box.SelLength = 6;
  Clipboard.SetText("kept");
  shoptest::pressKey(f.box, vbKeyA + ('C' - 'A'), vbCtrlMask);  // copy is refused
  EXPECT_EQ(Clipboard.GetText(), "kept");
  f.box.PasswordChar = "";
  shoptest::pressKey(f.box, vbKeyA + ('C' - 'A'), vbCtrlMask);
  EXPECT_EQ(Clipboard.GetText(), "secret");
}

TEST_F(Events, MouseClickOrderAndTwipsRelativeToTheControl) {
  shoptest::click(f.label, 150, 60);
  EXPECT_EQ(f.log, QStringList({"label.Down(1,0,150,60)", "label.Up(1,0,150,60)", "label.Click"}));
  f.log.clear();
  shoptest::click(f.inner, 30, 15);  // inside a picture box with a 2-pixel border
  EXPECT_EQ(f.log, QStringList({"inner.Down(1,0,30,15)", "inner.Up(1,0,30,15)", "inner.Click"}));
  f.log.clear();
  shoptest::click(f.pic, 1500, 15);
  EXPECT_EQ(f.log, QStringList({"pic.Down(1,0,1500,15)", "pic.Up(1,0,1500,15)", "pic.Click"}));
}

TEST_F(Events, RightClickGivesMouseEventsButNoClick) {
  shoptest::rightClick(f.label, 0, 0);
  EXPECT_EQ(f.log, QStringList({"label.Down(2,0,0,0)", "label.Up(2,0,0,0)"}));
}

TEST_F(Events, DoubleClickArrivesAsDownUpClickDblClickUp) {
  shoptest::dblClick(f.label, 30, 30);
  EXPECT_EQ(f.log, QStringList({"label.Down(1,0,30,30)", "label.Up(1,0,30,30)", "label.Click",
                                "label.DblClick", "label.Up(1,0,30,30)"}));
}

TEST_F(Events, ThePressedControlKeepsTheMouseUntilRelease) {
  shoptest::mouseDown(f.label, vbLeftButton, 0, 0);
  f.label.onMouseMove = [this](int b, int, int x, int y) {
    f.log << QStringLiteral("label.Move(%1,%2,%3)").arg(b).arg(x).arg(y);
  };
  f.box.onMouseMove = [this](int, int, int, int) { f.log << "box.Move"; };
  shoptest::mouseMove(f.box, 0, 0);  // over the text box, still pressed on the label
  shoptest::mouseUp(f.box, vbLeftButton, 0, 0);
  // The label is at (3300, 2400), the box at (120, 120): the point is far
  // left and above the label; the release outside gives no Click.
  EXPECT_EQ(f.log, QStringList({"label.Down(1,0,0,0)", "label.Move(1,-3180,-2280)",
                                "label.Up(1,0,-3180,-2280)"}));
}

TEST_F(Events, EventsDoNotBubbleToTheContainer) {
  shoptest::click(f.inner);
  EXPECT_TRUE(f.log.filter("pic.").isEmpty());
  EXPECT_TRUE(f.log.filter("form.").isEmpty());
  f.log.clear();
  shoptest::click(f.box);
  EXPECT_TRUE(f.log.filter("form.").isEmpty());
}

TEST_F(Events, ClickOnTheFreeSurfaceGoesToTheForm) {
  shoptest::click(f, 7500, 4500);
  EXPECT_EQ(f.log, QStringList({"form.Down(1,0,7500,4500)", "form.Up(1,0,7500,4500)", "form.Click"}));
}

TEST_F(Events, ADisabledControlReceivesNothingAndItsContainerGetsTheMouse) {
  f.inner.Enabled = false;
  shoptest::click(f.inner, 0, 0);
  EXPECT_TRUE(f.log.filter("inner.").isEmpty());
  EXPECT_EQ(f.log.filter("pic.Click").size(), 1);
  f.log.clear();
  f.box.Enabled = false;
  shoptest::typeText(f.box, "x");
  shoptest::click(f.box);
  EXPECT_TRUE(f.log.filter("box.").isEmpty());
  EXPECT_EQ(f.box.Text(), "");
}

TEST_F(Events, ListClickFollowsTheSelectionAndRightClickKeepsIt) {
  f.list.ListIndex = 0;
  f.log.clear();
  const int rowHeight = (emPixels(screenFont(f.list.Font())) + 2) * kTwipsPerPixel;
  shoptest::rightClick(f.list, 300, rowHeight * 2 + 30);
  EXPECT_EQ(f.list.ListIndex(), 0);
  EXPECT_TRUE(f.log.filter("list.Click").isEmpty());
  EXPECT_EQ(f.log.filter("list.Down(2").size(), 1);
  f.log.clear();
  shoptest::click(f.list, 300, rowHeight * 2 + 30);
  EXPECT_EQ(f.list.ListIndex(), 2);
  EXPECT_EQ(f.list.Text(), "丙");
  EXPECT_EQ(f.log.filter("list.").first().left(9), "list.Down");
  EXPECT_EQ(f.log.filter("list.Click").size(), 1);
  f.log.clear();
  shoptest::click(f.list, 300, rowHeight * 2 + 30);  // the same entry again: no change, no Click
  EXPECT_TRUE(f.log.filter("list.Click").isEmpty());
  shoptest::pressKey(f.list, vbKeyUp);
  EXPECT_EQ(f.list.ListIndex(), 1);
  EXPECT_EQ(f.log.filter("list.Click").size(), 1);
}

TEST_F(Events, OptionButtonsFormGroupsPerContainerAndMayAllBeOff) {
  f.opt1.Value = true;
  f.opt2.Value = true;
  EXPECT_FALSE(f.opt1.Value());
  f.picOpt.Value = true;  // another container: another group
  EXPECT_TRUE(f.opt2.Value());
  f.opt2.Value = false;
  EXPECT_FALSE(f.opt1.Value());
  EXPECT_FALSE(f.opt2.Value());
  EXPECT_EQ(f.log, QStringList({"opt1.Click", "opt2.Click", "picOpt.Click"}));
  f.log.clear();
  shoptest::click(f.opt1);
  shoptest::click(f.opt1);  // already on: no second Click, still on
  EXPECT_TRUE(f.opt1.Value());
  EXPECT_EQ(f.log.filter("opt1.Click").size(), 1);
}

TEST_F(Events, CheckBoxClickTogglesItsValue) {
  shoptest::click(f.check);
  EXPECT_EQ(f.check.Value(), 1);
  shoptest::click(f.check);
  EXPECT_EQ(f.check.Value(), 0);
  EXPECT_EQ(f.log.filter("check.Click").size(), 2);
  f.log.removeAll("check.GotFocus");
  EXPECT_EQ(f.log.filter("check.").first().left(10), "check.Down");
}

TEST_F(Events, EnterOrSpaceClicksAFocusedButton) {
  f.button.SetFocus();
  shoptest::pressKey(f.button, vbKeyReturn);
  shoptest::pressKey(f.button, vbKeySpace);
  EXPECT_EQ(f.log.filter("button.Click").size(), 2);
  f.log.clear();
  shoptest::click(f.button, 600, 240);
  EXPECT_EQ(f.log.filter("button.").mid(0, 3),
            QStringList({"button.Down(1,0,600,240)", "button.Up(1,0,600,240)", "button.Click"}));
}

TEST_F(Events, AMouseOnlyButtonTakesNoFocusAndNoKey) {
  f.box.SetFocus();
  f.button.MouseOnly = true;
  f.button.SetFocus();
  EXPECT_TRUE(f.box.hasFocus());
  shoptest::click(f.button, 600, 240);
  EXPECT_EQ(f.log.filter("button.Click").size(), 1);
  EXPECT_TRUE(f.box.hasFocus());  // the click left the focus where it was
  f.log.clear();
  shoptest::pressKey(f.button, vbKeyReturn);
  shoptest::pressKey(f.button, vbKeySpace);
  EXPECT_TRUE(f.log.filter("button.Click").isEmpty());
  // A focused button made mouse-only lets the focus go.
  f.button.MouseOnly = false;
  f.button.SetFocus();
  ASSERT_TRUE(f.button.hasFocus());
  f.button.MouseOnly = true;
  EXPECT_FALSE(f.button.hasFocus());
}

TEST_F(Events, SetFocusOnAHiddenOrDisabledControlDoesNothing) {
  f.other.SetFocus();
  f.box.SetFocus();
  ASSERT_TRUE(f.box.hasFocus());
  f.log.clear();
  f.other.Visible = false;
  f.other.SetFocus();
  EXPECT_TRUE(f.box.hasFocus());
  f.other.Visible = true;
  f.other.Enabled = false;
  f.other.SetFocus();
  EXPECT_TRUE(f.box.hasFocus());
  f.other.Enabled = true;
  f.other.SetFocus();
  EXPECT_TRUE(f.other.hasFocus());
  EXPECT_EQ(f.log.filter("GotFocus"), QStringList({"other.GotFocus"}));
}

TEST_F(Events, FormKeyDownSeesOnlyKeysNoControlTook) {
  f.box.SetFocus();
  shoptest::pressKey(f.box, vbKeyF1 + 4);
  shoptest::pressKey(f.box, vbKeyEscape);
  EXPECT_TRUE(f.log.filter("form.").isEmpty());
  // A form whose controls take no focus gets the keys itself.
  Form plain;
  Label only(&plain);
  QStringList seen;
  plain.onKeyDown = [&](int& k, int s) { seen << QStringLiteral("%1,%2").arg(k).arg(s); };
  shoptest::show(plain);
  shoptest::pressKey(plain, vbKeyF1 + 4, vbShiftMask);
  EXPECT_EQ(seen, QStringList({"16,1", "116,1"}));  // Shift itself, then F5
}

TEST_F(Events, LightweightControlsLieBelowWindowedOnes) {
  // A label created after the text box, over it: the text box takes the click.
  Label over(&f, "over");
  over.Move(120, 120, 3000, 360);
  over.onClick = [this] { f.log << "over.Click"; };
  f.log.clear();
  shoptest::click(f.box, 150, 150);
  EXPECT_EQ(f.log.filter("box.Click").size(), 1);
  EXPECT_TRUE(f.log.filter("over.").isEmpty());
  over.ZOrder(0);  // to the front of the lightweight ones only
  shoptest::click(f.box, 150, 150);
  EXPECT_TRUE(f.log.filter("over.").isEmpty());
}

TEST_F(Events, ShapesAndLinesLetTheMouseThrough) {
  Shape s(&f.pic);
  s.Move(0, 0, 3000, 1500);
  platform::Line l(&f.pic);
  l.X1 = 0, l.Y1 = 300, l.X2 = 3000, l.Y2 = 300;
  f.log.clear();
  shoptest::click(f.pic, 1500, 300);
  EXPECT_EQ(f.log.filter("pic.Click").size(), 1);
}

TEST_F(Events, ScrollBarRaisesChangeFromCodeOnlyOnChangeAndClampsToItsRange) {
  VScrollBar bar(&f, "bar");
  QStringList seen;
  bar.onChange = [&] { seen << QStringLiteral("Change %1").arg(bar.Value()); };
  bar.onScroll = [&] { seen << "Scroll"; };
  bar.Max = 88;
  bar.Value = 10;
  bar.Value = 10;
  bar.Value = 500;
  EXPECT_EQ(bar.Value(), 88);
  bar.Max = 40;
  EXPECT_EQ(seen, QStringList({"Change 10", "Change 88", "Change 40"}));
}

TEST_F(Events, ControlArraysForwardEventsWithTheIndexAndLoadCopiesTheDesign) {
  ControlArray<TextBox> rows(&f.pic, "rows");
  QStringList seen;
  rows.onChange = [&](int i) { seen << QStringLiteral("Change %1").arg(i); };
  rows.onKeyPress = [&](int i, int& k) {
    seen << QStringLiteral("KeyPress %1 %2").arg(i).arg(k);
    if (k == 'x') k = 0;
  };
  TextBox& first = rows.add(0);
  first.Move(60, 60, 900, 300);
  first.MaxLength = 2;
  first.FontSize = 12;
  TextBox& third = rows.Load(3);
  EXPECT_FALSE(third.Visible());
  EXPECT_EQ(third.MaxLength(), 2);
  EXPECT_EQ(third.FontSize(), 12);
  EXPECT_EQ(third.Name(), "rows(3)");
  EXPECT_EQ(&f.findControl("rows(3)")->widget()->parentWidget()[0], f.pic.widget());
  EXPECT_EQ(rows.UBound(), 3);
  EXPECT_EQ(rows.Count(), 2);
  third.Visible = true;
  third.Top = 600;
  shoptest::typeText(third, "axb");
  EXPECT_EQ(third.Text(), "ab");
  EXPECT_EQ(seen, QStringList({"KeyPress 3 97", "Change 3", "KeyPress 3 120", "KeyPress 3 98", "Change 3"}));
  EXPECT_THROW(rows(1), std::out_of_range);
  rows.Unload(3);
  EXPECT_FALSE(rows.exists(3));
}

TEST_F(Events, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
  f.button.onClick = [] { throw std::runtime_error("壞了"); };
  shoptest::click(f.button);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "錯誤提示");
  EXPECT_EQ(env.boxes[0].icon(), vbCritical);
  EXPECT_TRUE(env.boxes[0].text.contains("壞了"));
  f.list.onClick = [] { endProgram(); };
  f.list.ListIndex = 1;  // ProgramEnd is caught silently
  EXPECT_EQ(env.endCalls, 1);
  EXPECT_EQ(env.boxes.size(), 1u);
}

// Every way an event reaches a handler: the exception is shown once, in a
// box of its own, and the next event is handled as usual.
TEST_F(Events, ExceptionsAreCaughtOnEveryEventPath) {
  struct Thrower : Form {
    Timer tick{this, "tick"};
    Thrower() {
      onLoad = [] { throw std::runtime_error("Load"); };
      onUnload = [] { throw std::runtime_error("Unload"); };
      tick.Interval = 100;
      tick.onTimer = [this] {
        tick.Enabled = false;
        throw std::runtime_error("Timer");
      };
    }
  };
  auto boom = [](const char* what) { return [what](auto&&...) { throw std::runtime_error(what); }; };
  f.label.onMouseDown = boom("MouseDown");
  f.label.onMouseUp = boom("MouseUp");
  f.label.onClick = boom("Click");
  f.label.onDblClick = boom("DblClick");
  f.pic.onMouseMove = boom("MouseMove");
  f.other.onGotFocus = boom("GotFocus");
  f.other.onKeyDown = boom("KeyDown");
  f.box.onKeyPress = boom("KeyPress");
  f.other.onChange = boom("Change");
  f.other.onKeyUp = boom("KeyUp");
  f.check.onClick = [] { throw 42; };  // not even a std::exception
  f.button.onKeyPress = boom("button KeyPress");
  f.button.onClick = boom("button Click");
  f.list.onClick = boom("list Click");
  f.onResize = boom("Resize");
  struct Case {
    const char* name;
    std::function<void()> act;
    QStringList shown;  // what the boxes name, in order
  };
  const std::vector<Case> cases = {
      {"mouse click", [&] { shoptest::click(f.label, 30, 30); }, {"MouseDown", "MouseUp", "Click"}},
      {"double click", [&] { shoptest::dblClick(f.label, 30, 30); },
       {"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}},
      {"mouse move", [&] { shoptest::mouseMove(f.pic, 1500, 900); }, {"MouseMove"}},
      {"focus", [&] { f.other.SetFocus(); }, {"GotFocus"}},
      // A handler that failed took no decision: the key is refused.
      {"typing", [&] { shoptest::typeText(f.other, "a"); }, {"KeyDown", "KeyUp"}},
      {"typing on", [&] { shoptest::typeText(f.box, "a"); }, {"KeyPress"}},
      {"text from code", [&] { f.other.Text = "x"; }, {"Change"}},
      // A failed KeyPress refuses the key: the button is not clicked.
      {"button key", [&] { shoptest::pressKey(f.button, vbKeyReturn); }, {"button KeyPress"}},
      {"check click", [&] { shoptest::click(f.check); }, {"未知的錯誤"}},
      {"list from code", [&] { f.list.ListIndex = 1; }, {"list Click"}},
      {"resize", [&] { f.Width = 9300; }, {"Resize"}},
      {"load", [&] { instance<Thrower>(); }, {"Load"}},
      {"timer", [&] { instance<Thrower>().tick.Enabled = true; env.advance(100); }, {"Timer"}},
      {"close",
       [&] {
         instance<Thrower>().Show();
         instance<Thrower>().widget()->close();
         shoptest::settle();
       },
       {"Unload"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.boxes.clear();
    c.act();
    QStringList shown;
    for (const auto& b : env.boxes) {
      EXPECT_EQ(b.title, "錯誤提示");
      EXPECT_EQ(b.icon(), vbCritical);
      shown << b.text.section(u'\n', 1);
    }
    EXPECT_EQ(shown, c.shown);
  }
  EXPECT_FALSE(isLoaded<Thrower>());  // the close still unloaded it
  EXPECT_EQ(f.other.Text(), "x");
  EXPECT_EQ(f.box.Text(), "");
}

TEST_F(Events, ComboBoxEditableKeepsAPromptAndListOnlyChoosesEntries) {
  ComboBox edit(&f, "edit");
  ComboBox pick(&f, "pick");
  pick.Style = 2;
  QStringList seen;
  edit.onClick = [&] { seen << "edit.Click"; };
  edit.onChange = [&] { seen << "edit.Change"; };
  pick.onClick = [&] { seen << "pick.Click"; };
  edit.Text = "請選擇";
  for (const char* s : {"一月", "二月"}) {
    edit.AddItem(s);
    pick.AddItem(s);
  }
  EXPECT_EQ(edit.Text(), "請選擇");
  EXPECT_EQ(edit.ListIndex(), -1);
  EXPECT_EQ(pick.ListIndex(), -1);
  EXPECT_EQ(pick.Text(), "");
  edit.ListIndex = 1;
  EXPECT_EQ(edit.Text(), "二月");
  pick.Text = "一月";
  EXPECT_EQ(pick.ListIndex(), 0);
  EXPECT_EQ(seen, QStringList({"edit.Change", "edit.Click", "pick.Click"}));
  seen.clear();
  edit.Move(120, 4200, 1500, 300);
  edit.Text = "";
  seen.clear();
  shoptest::typeText(edit, "三");
  EXPECT_EQ(edit.Text(), "三");
  EXPECT_EQ(edit.ListIndex(), -1);
  EXPECT_EQ(seen, QStringList({"edit.Change"}));
}

// A combo box whose text can be typed is clicked only by a pick from its
// list: the mouse in the dropped list, an arrow key, the code setting
// ListIndex. A typed text equal to an entry picks nothing, neither when the
// box is left nor at Enter.
TEST_F(Events, ComboBoxIsClickedOnlyByAPick) {
  const struct {
    const char* name;
    std::function<void(ComboBox&)> act;
    int clicks;
    int index;
    const char* text;
  } cases[] = {
      {"mouse in the list",
       [](ComboBox& b) {
         auto* w = static_cast<QComboBox*>(b.widget());
         w->showPopup();
         QAbstractItemView* v = w->view();
         const QPoint at = v->visualRect(v->model()->index(2, 0)).center();
         QTest::mouseMove(v->viewport(), at);
         QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
       },
       1, 2, "三月"},
      {"arrow key", [](ComboBox& b) { shoptest::pressKey(b, vbKeyDown); }, 1, 1, "二月"},
      {"ListIndex from code", [](ComboBox& b) { b.ListIndex = 2; }, 1, 2, "三月"},
      {"typed, then the box left",
       [this](ComboBox& b) {
         b.Text = "";
         shoptest::typeText(b, "二月");
         f.other.SetFocus();
       },
       0, -1, "二月"},
      {"typed, then Enter",
       [](ComboBox& b) {
         b.Text = "";
         shoptest::typeText(b, "二月\r");
       },
       0, -1, "二月"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ComboBox b(&f, "b");
    b.Move(120, 4200, 1500, 300);
    for (const char* s : {"一月", "二月", "三月"}) b.AddItem(s);
    b.ListIndex = 0;  // 一月 on show
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    b.SetFocus();
    c.act(b);
    shoptest::settle();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(b.ListIndex(), c.index);
    EXPECT_EQ(b.Text(), c.text);
  }
}

// A pick from the dropped list is a pick also when the entry picked is the
// one shown (the mouse on it, or Enter on it in the list): Click comes once,
// and the handler can read again what it shows. Nothing else clicks the
// box: the list dropped and closed, Enter or the focus leaving the box, the
// text or ListIndex set to what it shows.
TEST_F(Events, ComboBoxPickOfTheEntryShownRaisesClick) {
  const struct {
    const char* name;
    std::function<void(ComboBox&)> act;
    int clicks;
    int index;
    bool editableOnly;
  } cases[] = {
      {"mouse on the entry shown", [](ComboBox& b) { shoptest::pickFromList(b, 1); }, 1, 1, false},
      {"mouse on another entry", [](ComboBox& b) { shoptest::pickFromList(b, 2); }, 1, 2, false},
      {"list dropped, Enter", [](ComboBox& b) { shoptest::pickByKeys(b); }, 1, 1, false},
      {"list dropped, down and back up, Enter",
       [](ComboBox& b) { shoptest::pickByKeys(b, {vbKeyDown, vbKeyUp}); }, 1, 1, false},
      {"list dropped, End, Enter", [](ComboBox& b) { shoptest::pickByKeys(b, {vbKeyEnd}); }, 1, 2, false},
      {"list dropped, then Esc",
       [](ComboBox& b) {
         shoptest::pressKey(b, vbKeyDown, vbAltMask);
         QTest::keyClick(static_cast<QComboBox*>(b.widget())->view()->window()->windowHandle(), Qt::Key_Escape);
       },
       0, 1, false},
      {"ListIndex from code, the same", [](ComboBox& b) { b.ListIndex = 1; }, 0, 1, false},
      {"Text from code, the same", [](ComboBox& b) { b.Text = "二月"; }, 0, 1, false},
      {"Enter in the box", [](ComboBox& b) { shoptest::pressKey(b, vbKeyReturn); }, 0, 1, false},
      {"the box left", [this](ComboBox&) { f.other.SetFocus(); }, 0, 1, false},
      {"the same text typed, Enter",
       [](ComboBox& b) {
         b.Text = "";
         shoptest::typeText(b, "二月\r");
       },
       0, -1, true},
      {"the same text typed, the box left",
       [this](ComboBox& b) {
         b.Text = "";
         shoptest::typeText(b, "二月");
         f.other.SetFocus();
       },
       0, -1, true},
  };
  for (int style : {0, 2})
    for (const auto& c : cases) {
      if (c.editableOnly && style == 2) continue;
      SCOPED_TRACE(std::string(c.name) + (style == 2 ? ", list only" : ", editable"));
      ComboBox b(&f, "b");
      b.Style = style;
      b.Move(120, 4200, 1500, 300);
      for (const char* s : {"一月", "二月", "三月"}) b.AddItem(s);
      b.ListIndex = 1;  // 二月 on show
      int clicks = 0;
      b.onClick = [&] { ++clicks; };
      b.SetFocus();
      shoptest::settle();
      c.act(b);
      shoptest::settle();
      EXPECT_EQ(clicks, c.clicks);
      EXPECT_EQ(b.ListIndex(), c.index);
      EXPECT_EQ(b.Text(), c.index >= 0 ? b.List(c.index) : QStringLiteral("二月"));
      EXPECT_FALSE(static_cast<QComboBox*>(b.widget())->view()->isVisible()) << "the list closed";
    }
}

// The focus leaves a control that is hidden or disabled (or whose container
// is) for the next control in the keyboard order that can take it, a tab
// stop first; keys typed afterwards reach that control, never the one out of
// sight. With none left the form takes the keys.
TEST_F(Events, HidingOrDisablingTheFocusedControlMovesTheFocusOn) {
  const struct {
    const char* name;
    std::function<Control&(LogForm&)> focused;
    std::function<void(LogForm&)> act;
    const char* next;  // the control that has the focus afterwards
  } cases[] = {
      {"hidden", [](LogForm& g) -> Control& { return g.box; }, [](LogForm& g) { g.box.Visible = false; }, "other"},
      {"disabled", [](LogForm& g) -> Control& { return g.box; }, [](LogForm& g) { g.box.Enabled = false; }, "other"},
      {"in TabIndex order",
       [](LogForm& g) -> Control& {
         g.box.TabIndex = 0;
         g.list.TabIndex = 1;
         g.other.TabIndex = 2;
         return g.box;
       },
       [](LogForm& g) { g.box.Visible = false; }, "list"},
      {"past a control out of the Tab order",
       [](LogForm& g) -> Control& {
         g.other.TabStop = false;
         return g.box;
       },
       [](LogForm& g) { g.box.Visible = false; }, "list"},
      {"its container hidden", [](LogForm& g) -> Control& { return g.picOpt; },
       [](LogForm& g) { g.pic.Visible = false; }, "button"},
      {"its container disabled", [](LogForm& g) -> Control& { return g.picOpt; },
       [](LogForm& g) { g.pic.Enabled = false; }, "button"},
      {"wrapping round", [](LogForm& g) -> Control& { return g.opt2; },
       [](LogForm& g) { g.opt2.Visible = false; }, "box"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogForm g;
    shoptest::show(g);
    Control& from = c.focused(g);
    from.SetFocus();
    ASSERT_TRUE(from.hasFocus());
    g.log.clear();
    c.act(g);
    shoptest::settle();
    Control& next = shoptest::find(g, c.next);
    EXPECT_TRUE(next.hasFocus());
    EXPECT_FALSE(from.hasFocus());
    EXPECT_EQ(g.log.filter("GotFocus"), QStringList{QString::fromUtf8(c.next) + ".GotFocus"});
  }
  // Keys typed by the window system after the box was hidden reach the
  // next box, and with no control left they reach the form.
  Form one;
  TextBox a(&one, "a"), b(&one, "b");
  a.Move(120, 120, 2000, 360);
  b.Move(120, 600, 2000, 360);
  QStringList formKeys;
  one.onKeyDown = [&](int& k, int) { formKeys << QString::number(k); };
  shoptest::show(one);
  a.SetFocus();
  a.Visible = false;
  QTest::keyClick(one.widget()->windowHandle(), Qt::Key_5, Qt::NoModifier);
  b.Enabled = false;
  QTest::keyClick(one.widget()->windowHandle(), Qt::Key_6, Qt::NoModifier);
  shoptest::settle();
  EXPECT_EQ(a.Text(), "");
  EXPECT_EQ(b.Text(), "5");
  EXPECT_EQ(formKeys, QStringList{"54"});
}

// Texts added together leave a box as adding them one by one does: the
// entries, the text (a prompt too), the chosen entry, NewIndex, the events
// and the shown text part.
TEST_F(Events, ComboBoxItemsAddedTogetherAsOneByOne) {
  using Steps = std::function<void(ComboBox&)>;
  const struct {
    const char* name;
    Steps before;
    QStringList texts;
  } cases[] = {
      {"prompt", [](ComboBox& b) { b.Text = "查詢廠商"; }, {"甲商", "乙商", "AB"}},
      {"entry chosen", [](ComboBox& b) { b.AddItem("一"); b.ListIndex = 0; }, {"二", "三"}},
      {"list-only", [](ComboBox& b) { b.Style = 2; b.AddItem("一"); b.Text = "一"; }, {"二"}},
      {"sorted", [](ComboBox& b) { b.Sorted = true; b.AddItem("乙"); }, {"丙", "甲"}},
      {"nothing", [](ComboBox& b) { b.Text = "x"; }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ComboBox together(&f, "together"), single(&f, "single");
    QStringList seen[2];
    int i = 0;
    for (ComboBox* b : {&together, &single}) {
      b->Move(120, 120 + 400 * i, 1500, 300);
      c.before(*b);
      b->onChange = [&seen, i] { seen[i] << "Change"; };
      b->onClick = [&seen, i] { seen[i] << "Click"; };
      ++i;
    }
    together.AddItems(c.texts);
    for (const QString& t : c.texts) single.AddItem(t);
    ASSERT_EQ(together.ListCount(), single.ListCount());
    for (int k = 0; k < single.ListCount(); ++k) EXPECT_EQ(together.List(k), single.List(k));
    EXPECT_EQ(together.Text(), single.Text());
    EXPECT_EQ(together.ListIndex(), single.ListIndex());
    EXPECT_EQ(together.NewIndex(), single.NewIndex());
    EXPECT_EQ(seen[0], seen[1]);
    const auto* a = static_cast<QComboBox*>(together.widget())->lineEdit();
    const auto* b = static_cast<QComboBox*>(single.widget())->lineEdit();
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (a) {
      EXPECT_EQ(a->text(), b->text());
    }
  }
}

// A box that has never been shown behaves as one that has, and once shown
// its text part is the same.
TEST_F(Events, ComboBoxNeverShownBehavesAsAShownOne) {
  using Steps = std::function<void(ComboBox&)>;
  const struct {
    const char* name;
    Steps steps;
  } cases[] = {
      {"prompt, then entries", [](ComboBox& b) { b.Text = "請選擇"; b.AddItem("一"); b.AddItem("二"); }},
      {"entries, then prompt", [](ComboBox& b) { b.AddItem("一"); b.Text = "請選擇"; b.AddItem("二"); }},
      {"entry chosen", [](ComboBox& b) { b.AddItem("一"); b.AddItem("二"); b.ListIndex = 1; }},
      {"text, then cleared", [](ComboBox& b) { b.Text = "x"; b.Clear(); }},
      {"text, then no entry", [](ComboBox& b) { b.AddItem("一"); b.Text = "x"; b.ListIndex = -1; }},
      {"same text twice", [](ComboBox& b) { b.Text = "x"; b.Text = "x"; b.Text = ""; }},
      {"text, then list-only", [](ComboBox& b) { b.Text = "x"; b.AddItem("x"); b.Style = 2; }},
      {"list-only, then editable", [](ComboBox& b) { b.Style = 2; b.AddItem("一"); b.Style = 0; b.Text = "y"; }},
      {"chosen entry removed", [](ComboBox& b) {
         b.AddItem("一"); b.AddItem("二"); b.Text = "二"; b.RemoveItem(0); b.AddItem("零", 0);
       }},
      {"locked and coloured", [](ComboBox& b) {
         b.Locked = true; b.BackColor = Color(0x00C0FFFF); b.ForeColor = Color(0x000000FF); b.Text = "z";
       }},
      {"sorted entries", [](ComboBox& b) { b.Sorted = true; b.AddItem("乙"); b.AddItem("甲"); b.Text = "甲"; }},
  };
  PictureBox hold(&f, "hold");
  hold.Move(0, 0, 6000, 3000);
  hold.Visible = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ComboBox hidden(&hold, "hidden"), shown(&f, "shown");
    QStringList seen[2];
    int i = 0;
    for (ComboBox* b : {&hidden, &shown}) {
      b->Move(120, 120, 1500, 300);
      b->onChange = [&seen, i] { seen[i] << "Change"; };
      b->onClick = [&seen, i] { seen[i] << "Click"; };
      ++i;
    }
    c.steps(hidden);
    c.steps(shown);
    EXPECT_EQ(hidden.Text(), shown.Text());
    EXPECT_EQ(hidden.ListIndex(), shown.ListIndex());
    EXPECT_EQ(seen[0], seen[1]);
    hold.Visible = true;
    const auto* a = static_cast<QComboBox*>(hidden.widget())->lineEdit();
    const auto* b = static_cast<QComboBox*>(shown.widget())->lineEdit();
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (a) {
      EXPECT_EQ(a->text(), b->text());
      EXPECT_EQ(a->text(), hidden.Text());
      EXPECT_EQ(a->cursorPosition(), b->cursorPosition());
      EXPECT_EQ(a->isReadOnly(), b->isReadOnly());
      EXPECT_EQ(a->palette().color(QPalette::Base), b->palette().color(QPalette::Base));
      EXPECT_EQ(a->palette().color(QPalette::Text), b->palette().color(QPalette::Text));
    }
    hold.Visible = false;
  }
}

// The drop-down list has the box's font, also when the font was set before
// the box had a list or a text part.
TEST_F(Events, ComboBoxListTakesTheBoxFont) {
  PictureBox hold(&f, "hold");
  hold.Move(0, 0, 6000, 3000);
  hold.Visible = false;
  for (int style : {2, 0}) {
    SCOPED_TRACE(style);
    ComboBox c(&hold, "c");
    c.Style = style;
    c.Move(120, 120, 1500, 300);
    c.FontSize = 20;
    c.AddItem("甲");
    EXPECT_FALSE(c.widget()->findChild<QLineEdit*>());  // no text part made while unseen
    hold.Visible = true;
    auto* box = static_cast<QComboBox*>(c.widget());
    box->showPopup();
    EXPECT_EQ(box->view()->font(), box->font());
    box->hidePopup();
    c.FontSize = 9;
    EXPECT_EQ(box->view()->font(), box->font());
    hold.Visible = false;
  }
}

// Colours set one after another, back and forth, on controls of one kind and
// of several: each control's palette has its own last colours.
TEST_F(Events, ColoursFollowEachControlsLastSetting) {
  TextBox t1(&f, "t1"), t2(&f, "t2");
  ComboBox c1(&f, "c1");
  ListBox l1(&f, "l1");
  CommandButton b1(&f, "b1");
  Control* controls[] = {&t1, &t2, &c1, &l1, &b1};
  const struct {
    Color fore, back;
  } steps[] = {
      {vbWindowText, vbWindowBackground}, {0x0000FF, 0xC0FFFF}, {0x0000FF, 0xC0FFFF},
      {0x000000, 0xC0FFFF}, {vbWindowText, vbWindowBackground}, {0xFFFFFF, 0x800000},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    for (size_t k = 0; k < std::size(controls); ++k) {
      // Each control a step behind the one before it, so the pairs differ.
      const auto& s = steps[(i + k) % std::size(steps)];
      controls[k]->ForeColor = s.fore;
      controls[k]->BackColor = s.back;
    }
    for (size_t k = 0; k < std::size(controls); ++k) {
      SCOPED_TRACE(testing::Message() << "step " << i << " control " << k);
      const auto& s = steps[(i + k) % std::size(steps)];
      const QPalette pal = controls[k]->widget()->palette();
      for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        EXPECT_EQ(pal.color(role), qcolor(s.back));
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        EXPECT_EQ(pal.color(QPalette::Active, role), qcolor(s.fore));
        EXPECT_EQ(pal.color(QPalette::Inactive, role), qcolor(s.fore));
      }
    }
  }
}

// Font settings changed one property at a time, back and forth: each
// control's font is that of its own last setting.
TEST_F(Events, FontsFollowEachControlsLastSetting) {
  Label a(&f, "a");
  TextBox b(&f, "b");
  const struct {
    const char* name;
    double size;
    bool bold, italic, underline;
    const char* family;
    int pixels;
  } steps[] = {
      {"新細明體", 9, false, false, false, "Noto Serif CJK TC", 12},
      {"新細明體", 12, true, false, false, "Noto Serif CJK TC", 16},
      {"細明體", 12, true, false, false, "AR PL UMing TW", 16},
      {"細明體", 11.25, false, true, true, "AR PL UMing TW", 16},
      {"無此字型", 11.25, false, true, true, "Noto Sans CJK TC", 15},
      {"新細明體", 9, false, false, false, "Noto Serif CJK TC", 12},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const auto& s = steps[i];
    const auto& t = steps[(i + 3) % std::size(steps)];  // the other control's step
    a.FontName = s.name; a.FontSize = s.size; a.FontBold = s.bold; a.FontItalic = s.italic;
    a.FontUnderline = s.underline;
    b.FontName = t.name; b.FontSize = t.size; b.FontBold = t.bold; b.FontItalic = t.italic;
    b.FontUnderline = t.underline;
    for (auto [c, e] : {std::pair<Control*, decltype(&s)>{&a, &s}, {&b, &t}}) {
      SCOPED_TRACE(testing::Message() << "step " << i << " " << c->name().toStdString());
      const QFont font = c->widget()->font();
      EXPECT_EQ(font.family(), e->family);
      EXPECT_EQ(font.pixelSize(), e->pixels);
      EXPECT_EQ(font.bold(), e->bold);
      EXPECT_EQ(font.italic(), e->italic);
      EXPECT_EQ(font.underline(), e->underline);
    }
  }
}

// A sorted list or combo box orders its entries as a Traditional-Chinese
// system does: characters by their strokes (一 1, 人 2, 三 3, 木 4, 甲 5,
// 百 6, 李 7, 林 8), not by code point, then letters without case.
TEST_F(Events, SortedListsAndComboBoxesFollowStrokeOrder) {
  const QStringList added = {"林", "三", "Banana", "百", "一", "李", "cherry", "甲", "人", "apple", "木", "三"};
  const QStringList expected = {"一", "人", "三", "三", "木", "甲", "百", "李", "林", "apple", "Banana", "cherry"};
  ListBox l(&f, "l");
  ComboBox c(&f, "c");
  l.Sorted = true;
  c.Sorted = true;
  for (const QString& t : added) {
    l.AddItem(t);
    c.AddItem(t);
  }
  QStringList inList, inCombo;
  for (int i = 0; i < l.ListCount(); ++i) inList << l.List(i);
  for (int i = 0; i < c.ListCount(); ++i) inCombo << c.List(i);
  EXPECT_EQ(inList, expected);
  EXPECT_EQ(inCombo, expected);
  // An entry put in by index leaves the list out of order: a sorted entry
  // still goes before the first entry that sorts after it.
  l.AddItem("林", 0);
  l.AddItem("十");  // 2 strokes: before that 林
  EXPECT_EQ(l.List(0), "十");
  EXPECT_EQ(l.List(1), "林");
}

TEST_F(Events, ListEntriesAddRemoveSortFindAndItemData) {
  ListBox l(&f, "l");
  l.Sorted = true;
  for (const char* s : {"b", "C", "a"}) l.AddItem(s);
  EXPECT_EQ(l.List(0), "a");
  EXPECT_EQ(l.List(1), "b");
  EXPECT_EQ(l.List(2), "C");
  EXPECT_EQ(l.NewIndex(), 0);
  l.AddItem("z", 0);  // at an index
  EXPECT_EQ(l.List(0), "z");
  l.setItemData(1, 42);
  EXPECT_EQ(l.ItemData(1), 42);
  EXPECT_EQ(l.findExact("c"), 3);
  EXPECT_EQ(l.findExact("x"), -1);
  QStringList seen;
  l.onClick = [&] { seen << QString::number(l.ListIndex()); };
  l.ListIndex = 3;
  l.RemoveItem(0);  // the selection moves with its entry, no Click
  EXPECT_EQ(l.ListIndex(), 2);
  l.RemoveItem(2);  // the selected entry goes: nothing selected, no Click
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_EQ(seen, QStringList({"3"}));
  EXPECT_EQ(l.ListCount(), 2);
  EXPECT_EQ(l.List(7), "");
  EXPECT_THROW(l.ListIndex = 5, std::out_of_range);
  l.setHorizontalExtent(900);
  EXPECT_EQ(l.horizontalExtent(), 900);
  l.Clear();
  EXPECT_EQ(l.ListCount(), 0);
  EXPECT_EQ(l.ListIndex(), -1);
}

// Many entries in one go end as the same entries one by one at the end
// would: order (a sorted list too), NewIndex, the kept selection with no
// Click, the top line, and what a click picks afterwards.
TEST_F(Events, ListAddItemsActsAsAddingEachAtTheEnd) {
  for (const bool sorted : {false, true}) {
    SCOPED_TRACE(sorted);
    ListBox one(&f, "one"), many(&f, "many");
    for (ListBox* l : {&one, &many}) {
      l->Move(0, 0, 1800, 1200);
      l->Sorted = sorted;
      l->AddItem("m");
    }
    const QStringList more{"b", "Z", "", "b", "甲"};
    QStringList seen;
    many.onClick = [&] { seen << QString::number(many.ListIndex()); };
    one.ListIndex = 0;
    many.ListIndex = 0;
    seen.clear();
    for (const QString& t : more) one.AddItem(t, one.ListCount());
    many.AddItems(more);
    many.AddItems({});  // nothing: NewIndex kept
    ASSERT_EQ(many.ListCount(), 6);
    for (int i = 0; i < many.ListCount(); ++i) EXPECT_EQ(many.List(i), one.List(i));
    EXPECT_EQ(many.List(5), "甲");
    EXPECT_EQ(many.NewIndex(), one.NewIndex());
    EXPECT_EQ(many.NewIndex(), 5);
    EXPECT_EQ(many.ListIndex(), 0);
    EXPECT_EQ(many.TopIndex(), 0);
    EXPECT_TRUE(seen.isEmpty());
    many.ListIndex = 4;
    EXPECT_EQ(seen, QStringList({"4"}));
    many.Clear();
    many.AddItems({"x", "y"});
    EXPECT_EQ(many.ListIndex(), -1);
    many.ListIndex = 1;  // the Click follows after a clear and a refill
    EXPECT_EQ(seen, QStringList({"4", "1"}));
    EXPECT_EQ(many.Text(), "y");
  }
}

// The same steps on a list of texts and on a list filled by a line source
// end alike: the lines, the selection, NewIndex and the Clicks raised (a
// change of the entries raises none; the selection moves with its entry).
TEST_F(Events, ListStepsEndAlikeForTextsAndALineSource) {
  struct Step {
    const char* what;
    std::function<void(ListBox&)> run;
    QString lines;  // "|" between lines
    int index, newIndex, clicks;
  };
  const QStringList start{"b", "a", "甲", "B", "c"};
  const std::vector<Step> steps{
      {"filled", [](ListBox&) {}, "b|a|甲|B|c", -1, 4, 0},
      {"chosen", [](ListBox& l) { l.ListIndex = 2; }, "b|a|甲|B|c", 2, 4, 1},
      {"chosen again", [](ListBox& l) { l.ListIndex = 2; }, "b|a|甲|B|c", 2, 4, 1},
      {"by text", [](ListBox& l) { l.Text = "B"; }, "b|a|甲|B|c", 0, 4, 2},
      {"no such text", [](ListBox& l) { l.Text = "zz"; }, "b|a|甲|B|c", 0, 4, 2},
      {"data", [](ListBox& l) { l.setItemData(3, 7); }, "b|a|甲|B|c", 0, 4, 2},
      {"added before", [](ListBox& l) { l.AddItem("x", 0); }, "x|b|a|甲|B|c", 1, 0, 2},
      {"added at end", [](ListBox& l) { l.AddItem("y"); }, "x|b|a|甲|B|c|y", 1, 6, 2},
      {"changed", [](ListBox& l) { l.setList(3, "乙"); }, "x|b|a|乙|B|c|y", 1, 6, 2},
      {"removed before", [](ListBox& l) { l.RemoveItem(0); }, "b|a|乙|B|c|y", 0, 6, 2},
      // (Characters sort before letters, as a Traditional-Chinese system sorts.)
      {"sorted", [](ListBox& l) { l.Sorted = true; l.AddItem("bb"); }, "b|a|乙|B|bb|c|y", 0, 4, 2},
      {"many", [](ListBox& l) { l.AddItems({"0", "甲"}); }, "b|a|乙|B|bb|c|y|0|甲", 0, 8, 2},
      {"selected removed", [](ListBox& l) { l.RemoveItem(0); }, "a|乙|B|bb|c|y|0|甲", -1, 8, 2},
      {"by key", [](ListBox& l) { l.ListIndex = 1; shoptest::pressKey(l, vbKeyDown); }, "a|乙|B|bb|c|y|0|甲", 2, 8, 4},
      {"cleared", [](ListBox& l) { l.Clear(); }, "", -1, -1, 4},
  };
  for (const bool lazy : {false, true}) {
    SCOPED_TRACE(lazy ? "line source" : "texts");
    ListBox l(&f, "l");
    l.Move(0, 0, 1800, 1200);
    int clicks = 0;
    l.onClick = [&] { ++clicks; };
    l.AddItem("old");
    l.ListIndex = 0;
    clicks = 0;
    if (lazy) {
      l.setLines(static_cast<int>(start.size()), [start](int i) { return start[i]; });
    } else {
      l.Clear();
      l.AddItems(start);
    }
    for (const Step& s : steps) {
      SCOPED_TRACE(s.what);
      s.run(l);
      QStringList lines;
      for (int i = 0; i < l.ListCount(); ++i) lines << l.List(i);
      EXPECT_EQ(lines.join(u'|'), s.lines);
      EXPECT_EQ(l.ListIndex(), s.index);
      EXPECT_EQ(l.Text(), s.index >= 0 ? s.lines.split(u'|')[s.index] : QString());
      EXPECT_EQ(l.NewIndex(), s.newIndex);
      EXPECT_EQ(clicks, s.clicks);
      if (QString(s.what) == "removed before") {
        EXPECT_EQ(l.ItemData(3), 7);  // the data moved with its entries
        EXPECT_EQ(l.ItemData(0), 0);
        EXPECT_EQ(l.findExact("B"), 0);
        EXPECT_EQ(l.findExact("B", 1), 3);
      }
    }
  }
}

// A long list filled by a line source builds only the lines it draws, yet
// answers every line, finds, scrolls to and picks any of them.
TEST_F(Events, ListFromALineSourceBuildsOnlyWhatItDraws) {
  int built = 0;
  const int n = 200000;
  f.list.setLines(n, [&built](int i) {
    ++built;
    return QStringLiteral("第%1行").arg(i);
  });
  f.list.widget()->grab();
  shoptest::settle();
  EXPECT_EQ(f.list.ListCount(), n);
  EXPECT_EQ(f.list.NewIndex(), n - 1);
  EXPECT_EQ(f.list.ListIndex(), -1);
  EXPECT_LT(built, 500);
  EXPECT_EQ(f.list.List(n - 1), "第199999行");
  EXPECT_EQ(f.list.List(n), "");
  EXPECT_EQ(f.list.findExact("第150000行"), 150000);
  f.list.ListIndex = 150000;
  EXPECT_EQ(f.list.Text(), "第150000行");
  EXPECT_GT(f.list.TopIndex(), 149900);
  EXPECT_EQ(f.log.filter("list.Click").size(), 1);
  f.list.TopIndex = 10;
  EXPECT_EQ(f.list.TopIndex(), 10);

  // A click picks the line under the mouse.
  const int rowHeight = (emPixels(screenFont(f.list.Font())) + 2) * kTwipsPerPixel;
  shoptest::click(f.list, 300, rowHeight * 2 + 30);
  EXPECT_EQ(f.list.ListIndex(), 12);
  EXPECT_EQ(f.list.Text(), "第12行");
  EXPECT_EQ(f.log.filter("list.Click").size(), 2);

  // An entry added afterwards goes among the built lines.
  f.list.AddItem("新", 1);
  EXPECT_EQ(f.list.ListCount(), n + 1);
  EXPECT_EQ(f.list.List(0), "第0行");
  EXPECT_EQ(f.list.List(1), "新");
  EXPECT_EQ(f.list.List(2), "第1行");
  EXPECT_EQ(f.list.ListIndex(), 13);
  EXPECT_EQ(f.log.filter("list.Click").size(), 2);

  // No lines: none to build, and none without a source.
  for (const auto& [count, source] : std::vector<std::pair<int, std::function<QString(int)>>>{
           {0, [](int) { return QStringLiteral("never"); }}, {-3, [](int) { return QString(); }}, {5, nullptr}}) {
    f.list.AddItem("x");
    f.list.setLines(count, source);
    EXPECT_EQ(f.list.ListCount(), 0);
    EXPECT_EQ(f.list.NewIndex(), -1);
    EXPECT_EQ(f.list.ListIndex(), -1);
    EXPECT_EQ(f.list.List(0), "");
  }
  EXPECT_EQ(f.log.filter("list.Click").size(), 2);
}

// A list filled before it is first seen (its widget made then) measures one
// line, in its own row look, when it is shown: a first measuring in the
// style's row look cost as much again on the first use of its font.
TEST_F(Events, ListFilledBeforeItsFirstShowingMeasuresOneLine) {
  struct Counting : QProxyStyle {
    mutable std::vector<const QWidget*> measuredFor;  // the view of each line measured
    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override {
      if (t == CT_ItemViewItem) measuredFor.push_back(w);
      return QProxyStyle::sizeFromContents(t, o, s, w);
    }
  };
  struct Case {
    const char* what;
    bool source, inBox;
    int extent;
  };
  for (const Case& c : std::vector<Case>{{"texts, hidden itself", false, false, 0},
                                          {"line source, hidden itself", true, false, 0},
                                          {"texts, in a hidden box, wide", false, true, 9000},
                                          {"line source, in a hidden box, wide", true, true, 9000}}) {
    SCOPED_TRACE(c.what);
    PictureBox box(&f, "box");
    box.Move(0, 0, 6000, 4000);
    if (c.inBox) box.Visible = false;
    ListBox l(c.inBox ? static_cast<Container*>(&box) : &f, "late");
    l.Move(0, 0, 4000, 3000);
    if (!c.inBox) l.Visible = false;
    QStringList lines;
    for (int i = 0; i < 300; ++i) lines << QStringLiteral("第%1行 客戶%1").arg(i);
    if (c.source) l.setLines(static_cast<int>(lines.size()), [lines](int i) { return lines[i]; });
    else l.AddItems(lines);
    if (c.extent > 0) l.setHorizontalExtent(c.extent);
    auto* style = new Counting;
    QApplication::setStyle(style);
    (c.inBox ? static_cast<Control&>(box) : l).Visible = true;
    ASSERT_NE(l.widget(), nullptr);
    EXPECT_EQ(std::count(style->measuredFor.begin(), style->measuredFor.end(), l.widget()), 1);
    QApplication::setStyle(QStringLiteral("Fusion"));
    EXPECT_EQ(l.ListCount(), 300);
    EXPECT_EQ(l.List(299), QStringLiteral("第299行 客戶299"));
  }
}

TEST_F(Events, FrameHoldsControlsAndItsOwnOptionGroup) {
  Frame frame(&f, "frame");
  frame.Move(3300, 3000, 2400, 1200);
  frame.Caption = "付款方式";
  OptionButton cash(&frame, "cash"), account(&frame, "account");
  cash.Move(120, 300, 1000, 300);
  account.Move(120, 700, 1000, 300);
  f.opt1.Value = true;
  account.Value = true;
  EXPECT_TRUE(f.opt1.Value());  // another container
  EXPECT_EQ(account.widget()->pos(), QPoint(8, 47));  // twips / 15, rounded
  QStringList seen;
  cash.onClick = [&] { seen << "cash"; };
  shoptest::click(cash);
  EXPECT_TRUE(cash.Value());
  EXPECT_FALSE(account.Value());
  EXPECT_EQ(seen, QStringList({"cash"}));
  EXPECT_EQ(f.findControl("account"), &account);
}

TEST_F(Events, ComboDropDownEventBeforeTheListOpens) {
  ComboBox c(&f, "c");
  c.Style = 2;
  c.AddItem("甲");
  int drops = 0;
  c.onDropDown = [&] { ++drops; };
  auto* box = static_cast<QComboBox*>(c.widget());
  box->showPopup();
  EXPECT_EQ(drops, 1);
  // The list made on the first drop-down has the rows of every list.
  EXPECT_EQ(box->view()->sizeHintForRow(0), emPixels(box->view()->font()) + 2);
  box->hidePopup();
}

TEST_F(Events, ListHorizontalExtentSetsTheScrollWidth) {
  auto* view = static_cast<QAbstractScrollArea*>(f.list.widget());
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
  f.list.setHorizontalExtent(900);
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 900 - view->viewport()->width());
  f.list.setHorizontalExtent(0);
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
}

TEST_F(Events, InputMethodOffAndMousePointer) {
  f.box.IMEMode = 3;
  EXPECT_FALSE(f.box.widget()->testAttribute(Qt::WA_InputMethodEnabled));
  f.box.IMEMode = 0;
  EXPECT_TRUE(f.box.widget()->testAttribute(Qt::WA_InputMethodEnabled));
  f.label.MousePointer = vbHandPointer;
  EXPECT_EQ(f.label.widget()->cursor().shape(), Qt::PointingHandCursor);
  f.label.MousePointer = vbDefault;
  EXPECT_FALSE(f.label.widget()->testAttribute(Qt::WA_SetCursor));
}

// What the input method asks a box before it composes: whether the box
// takes composition. A box whose input method is off says no, also after
// the editor switched its input method on again (read-only or password
// echo changed); the other boxes answer as the editor does (yes while
// enabled and editable).
bool takesComposition(TextBox& box) {
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(box.widget(), &query);
  return query.value(Qt::ImEnabled).toBool();
}

TEST_F(Events, ABoxWithItsInputMethodOffTakesNoCompositionWhateverTheEditorSays) {
  TextBox memo{&f, "memo"};
  memo.MultiLine = true;
  memo.Move(120, 3900, 3000, 900);
  for (TextBox* box : {&f.box, &memo}) {
    SCOPED_TRACE(box->name().toStdString());
    for (const int mode : {3, 2, 0}) {
      SCOPED_TRACE(mode);
      const bool on = mode == 0;
      box->IMEMode = mode;
      EXPECT_EQ(takesComposition(*box), on);
      box->Locked = true;
      if (!on) {
        EXPECT_FALSE(takesComposition(*box));
      }
      box->Locked = false;
      EXPECT_EQ(takesComposition(*box), on);
      EXPECT_EQ(box->widget()->testAttribute(Qt::WA_InputMethodEnabled), on);
      box->PasswordChar = "*";
      box->PasswordChar = "";
      EXPECT_EQ(takesComposition(*box), on);
      EXPECT_EQ(box->widget()->testAttribute(Qt::WA_InputMethodEnabled), on);
    }
  }
  // The input method asks the application's focus object, the box's editor.
  f.box.IMEMode = 3;
  f.box.SetFocus();
  shoptest::settle();
  ASSERT_EQ(QGuiApplication::focusObject(), f.box.widget());
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
  EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
}

// What a box holds decides whether the input method composes in it, for a
// text box and an editable combo box alike: names and words compose even
// with IMEMode off, the rest never, even with it on; a box told nothing
// follows IMEMode. A box that has the focus is asked again when its kind
// changes (a grid's cell editor moved to another column).
TEST_F(Events, WhatABoxHoldsDecidesWhetherTheInputMethodComposes) {
  ComboBox combo{&f, "combo"};
  combo.Move(120, 3900, 2400, 315);
  combo.Style = 0;
  combo.AddItem("甲");
  combo.Text = "甲";
  comboInput(combo)->selectAll();  // its text part made
  auto asks = [](Control& c) {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(c.widget(), &query);
    return query.value(Qt::ImEnabled).toBool();
  };
  const Holds kinds[] = {Holds::Unset,  Holds::Words,   Holds::Digits, Holds::Amount,  Holds::Quantity,
                         Holds::Date,   Holds::Code,    Holds::Barcode, Holds::Phone, Holds::Password};
  for (const Holds h : kinds) {
    for (const int mode : {0, 3}) {
      SCOPED_TRACE(std::string(holdsName(h)) + " IMEMode " + std::to_string(mode));
      const bool composes = h == Holds::Words || (h == Holds::Unset && mode == 0);
      f.box.IMEMode = mode;
      f.box.setHolds(h);
      EXPECT_EQ(asks(f.box), composes);
      EXPECT_EQ(f.box.widget()->testAttribute(Qt::WA_InputMethodEnabled), composes);
      combo.setHolds(h);
      if (mode == 0) {
        EXPECT_EQ(asks(combo), composes);
      }
    }
  }
  // A password echo never composes, whatever the box was told.
  f.box.setHolds(Holds::Words);
  f.box.PasswordChar = "*";
  EXPECT_FALSE(asks(f.box));
  f.box.PasswordChar = "";
  EXPECT_TRUE(asks(f.box));
  // Copies of a control array's first member hold what it holds.
  TextBox copy{&f, "copy"};
  f.box.setHolds(Holds::Amount);
  copy.copyDesign(f.box);
  EXPECT_EQ(copy.holds(), Holds::Amount);
  EXPECT_FALSE(asks(copy));
}

// While the input method composes in a box, no handler sees its keys: a
// KeyUp handler that empties the box (as a lookup that lists every entry
// again on an empty box does) never runs in the middle of a composition, nor
// at the release of the Enter that committed it; the commit itself is typed
// text (KeyDown, KeyPress, Change, KeyUp of the processed key), and keys
// after it reach the handlers again. Setting the text the box has while it
// composes leaves the composition alone.
TEST_F(Events, NoHandlerSeesTheKeysOfAComposition) {
  f.box.setHolds(Holds::Words);
  int emptied = 0;
  f.box.onKeyUp = [&](int& k, int s) {
    f.log << QStringLiteral("box.KeyUp(%1,%2)").arg(k).arg(s);
    if (f.box.text().isEmpty()) {
      ++emptied;
      f.box.Text = "";
    }
  };
  f.box.SetFocus();
  shoptest::settle();
  f.log.clear();
  auto key = [&](QEvent::Type t, Qt::Key k, const QString& text) {
    QKeyEvent e(t, k, Qt::NoModifier, text);
    QCoreApplication::sendEvent(f.box.widget(), &e);
  };
  auto preedit = [&](const QString& p) {
    QInputMethodEvent e(p, {});
    QCoreApplication::sendEvent(f.box.widget(), &e);
  };
  // ㄨ, ㄤ, ˊ typed into chewing: the presses are the input method's, only
  // the releases come to the box.
  preedit(QStringLiteral("ㄨ"));
  EXPECT_TRUE(f.box.composing());
  key(QEvent::KeyRelease, Qt::Key_J, "j");
  preedit(QStringLiteral("ㄨㄤ"));
  key(QEvent::KeyRelease, Qt::Key_Semicolon, ";");
  preedit(QStringLiteral("王"));
  key(QEvent::KeyRelease, Qt::Key_6, "6");
  EXPECT_TRUE(f.log.isEmpty()) << f.log.join(' ').toStdString();
  EXPECT_EQ(emptied, 0);
  f.box.Text = "";  // the text it has: the composition stays
  EXPECT_TRUE(f.box.composing());
  // Enter commits: the commit is typed, the Enter's release is not.
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("王"));
  QCoreApplication::sendEvent(f.box.widget(), &commit);
  EXPECT_FALSE(f.box.composing());
  key(QEvent::KeyRelease, Qt::Key_Return, "\r");
  EXPECT_EQ(f.log, QStringList({"box.KeyDown(229,0)", "box.KeyPress(29579)", "box.Change", "box.KeyUp(229,0)"}));
  EXPECT_EQ(f.box.Text(), "王");
  // A key after it reaches the handlers as before.
  f.log.clear();
  key(QEvent::KeyPress, Qt::Key_Backspace, "\b");
  key(QEvent::KeyRelease, Qt::Key_Backspace, "\b");
  EXPECT_EQ(f.log, QStringList({"box.KeyDown(8,0)", "box.KeyPress(8)", "box.Change", "box.KeyUp(8,0)"}));
  EXPECT_EQ(emptied, 1);
  // A composition given up (Esc in the input method) ends it too.
  preedit(QStringLiteral("ㄨ"));
  preedit(QString());
  EXPECT_FALSE(f.box.composing());
}

// A character code page 950 has no bytes for (its user-defined area kept)
// is kept out of the box however it comes, the rest of the text taken, and
// the user is told which character cannot be stored.
TEST_F(Events, ACharacterTheFilesCannotHoldIsKeptOutAndTold) {
  struct Case {
    const char* name;
    std::function<void(const QString&)> put;
  };
  const Case cases[] = {
      {"input method",
       [&](const QString& t) {
         QInputMethodEvent commit;
         commit.setCommitString(t);
         QCoreApplication::sendEvent(f.box.widget(), &commit);
       }},
      {"Ctrl+V", [&](const QString& t) { Clipboard.SetText(t); shoptest::pasteCtrlV(f.box); }},
      {"context menu", [&](const QString& t) { Clipboard.SetText(t); shoptest::pasteFromMenu(f.box); }},
      {"keys", [&](const QString& t) { shoptest::typeText(f.box, t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.box.Text = "";
    f.box.SetFocus();
    env.boxes.clear();
    f.log.clear();
    c.put(QStringLiteral("陳喆"));
    EXPECT_EQ(f.box.Text(), "陳");
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, "「喆」無法存入檔案");
    EXPECT_EQ(env.boxes[0].icon(), vbExclamation);
    EXPECT_TRUE(f.log.filter(QStringLiteral("KeyPress(%1)").arg(u'喆')).isEmpty()) << f.log.join(' ').toStdString();

    // Several at once: each named once, in one message; a character of the
    // user-defined area (kept by the files) and the rest are taken.
    if (std::string(c.name) == "keys") continue;  // one message a key
    f.box.Text = "";
    env.boxes.clear();
    c.put(QStringLiteral("喆王\U00020000\uE000喆"));
    EXPECT_EQ(f.box.Text(), QStringLiteral("王\uE000"));
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, QStringLiteral("「喆」「\U00020000」無法存入檔案"));
  }
  // A locked box takes nothing and so has nothing to tell.
  f.box.Text = "";
  f.box.Locked = true;
  env.boxes.clear();
  QInputMethodEvent commit;
  commit.setCommitString("喆");
  QCoreApplication::sendEvent(f.box.widget(), &commit);
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_EQ(f.box.Text(), "");
}

TEST_F(Events, InputMethodTextPassesKeyPressCharacterByCharacter) {
  f.keyPress = [](int& k) {
    if (k == u'壞') k = 0;
  };
  f.box.SetFocus();
  QInputMethodEvent commit;
  commit.setCommitString("好壞貨");
  QCoreApplication::sendEvent(f.box.widget(), &commit);
  EXPECT_EQ(f.box.Text(), "好貨");
  EXPECT_EQ(f.log.filter("KeyPress").size(), 3);
}

// A character that no key stands for (李 from a keyboard layout, as a
// scanner tool or an on-screen keyboard sends it, or from an input method)
// raises the same four events as a typed letter, with the processed key's
// code, so that a KeyUp handler sees the new text.
TEST_F(Events, CharactersWithoutAKeyRaiseKeyDownKeyPressChangeKeyUp) {
  const QStringList expected = {"box.KeyDown(229,0)", "box.KeyPress(26446)", "box.Change", "box.KeyUp(229,0)"};
  f.box.SetFocus();
  f.log.clear();
  // The window system names the key by the character itself.
  QTest::sendKeyEvent(QTest::Press, f.box.widget(), Qt::Key(0x674E), QStringLiteral("李"), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, f.box.widget(), Qt::Key(0x674E), QStringLiteral("李"), Qt::NoModifier);
  EXPECT_EQ(f.log, expected);
  // The tool that typed it may take the character off the key before the
  // release: the release of that key is still the processed key's.
  f.log.clear();
  QKeyEvent press(QEvent::KeyPress, Qt::Key(0x674E), Qt::NoModifier, 93, 0, 0, QStringLiteral("李"));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, 93, 0, 0, QString());
  QCoreApplication::sendEvent(f.box.widget(), &press);
  QCoreApplication::sendEvent(f.box.widget(), &release);
  EXPECT_EQ(f.log, expected);
  f.log.clear();
  shoptest::typeText(f.box, "李");  // an unknown key with the character
  EXPECT_EQ(f.log, expected);
  f.log.clear();
  QInputMethodEvent commit;
  commit.setCommitString("李");
  QCoreApplication::sendEvent(f.box.widget(), &commit);
  EXPECT_EQ(f.log, expected);
  EXPECT_EQ(f.box.Text(), "李李李李");

  // Several committed characters: one KeyDown and KeyUp around them.
  f.log.clear();
  QInputMethodEvent two;
  two.setCommitString("大同");
  QCoreApplication::sendEvent(f.box.widget(), &two);
  EXPECT_EQ(f.log, QStringList({"box.KeyDown(229,0)", "box.KeyPress(22823)", "box.Change", "box.KeyPress(21516)",
                                "box.Change", "box.KeyUp(229,0)"}));

  // KeyDown refusing the processed key drops the committed text.
  f.box.onKeyDown = [](int& k, int) { k = 0; };
  QInputMethodEvent refused;
  refused.setCommitString("王");
  QCoreApplication::sendEvent(f.box.widget(), &refused);
  EXPECT_EQ(f.box.Text(), "李李李李大同");
  // A composition that commits nothing raises nothing.
  f.log.clear();
  QInputMethodEvent preedit("ㄌㄧˇ", {});
  QCoreApplication::sendEvent(f.box.widget(), &preedit);
  EXPECT_TRUE(f.log.isEmpty());
}

// The press that gives a box the focus does not undo the selection its
// GotFocus made; a press in a box that has the focus places the caret.
TEST_F(Events, ASelectionMadeInGotFocusSurvivesTheClickThatGaveTheFocus) {
  f.other.SetFocus();
  f.box.Text = "12345";
  f.box.onGotFocus = [this] {
    f.box.SelStart = 0;
    f.box.SelLength = 5;
  };
  shoptest::click(f.box, 300, 180);
  EXPECT_EQ(f.box.SelLength(), 5);
  shoptest::typeText(f.box, "9");
  EXPECT_EQ(f.box.Text(), "9");
  shoptest::click(f.box, 300, 180);
  EXPECT_EQ(f.box.SelLength(), 0);
  // Without a GotFocus selection the click places the caret as usual.
  f.box.onGotFocus = nullptr;
  f.other.Text = "abc";
  shoptest::click(f.other, 2000, 180);
  EXPECT_EQ(f.other.SelLength(), 0);
  EXPECT_EQ(f.other.SelStart(), 3);
}

TEST_F(Events, WindowedControlsChangeTheirOrderAmongThemselves) {
  TextBox top(&f, "top");
  top.Move(120, 120, 3000, 360);  // over box
  top.onClick = [this] { f.log << "top.Click"; };
  f.log.clear();
  shoptest::click(f.box, 150, 150);
  EXPECT_EQ(f.log.filter(".Click"), QStringList({"top.Click"}));
  f.box.ZOrder(0);
  f.log.clear();
  shoptest::click(f.box, 150, 150);
  EXPECT_EQ(f.log.filter(".Click"), QStringList({"box.Click"}));
  f.box.ZOrder(1);
  f.log.clear();
  shoptest::click(f.box, 150, 150);
  EXPECT_EQ(f.log.filter(".Click"), QStringList({"top.Click"}));
}

TEST_F(Events, TabMovesByTabIndexAndSkipsControlsWithoutTabStop) {
  f.other.TabIndex = 0;
  f.box.TabIndex = 2;
  f.button.TabIndex = 1;
  f.check.TabStop = false;
  f.other.SetFocus();
  shoptest::typeText(f.other, "\t");
  EXPECT_TRUE(f.button.hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(f.box.hasFocus());
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(f.check.hasFocus());
  }
  shoptest::click(f.check);
  EXPECT_TRUE(f.check.hasFocus());  // a click still focuses it
}

TEST_F(Events, LoadedArrayMembersJoinTheLowestMembersContainer) {
  ControlArray<Label> marks(&f, "marks");
  marks.add(0, &f.pic).Caption = "╳";
  Label& m = marks.Load(1);
  EXPECT_EQ(m.container(), &f.pic);
  EXPECT_EQ(m.Caption(), "╳");
}

TEST_F(Events, DraggingTheThumbScrollsAndReleasingChanges) {
  VScrollBar bar(&f, "bar");
  bar.Max = 10;
  QStringList seen;
  bar.onChange = [&] { seen << QStringLiteral("Change %1").arg(bar.Value()); };
  bar.onScroll = [&] { seen << QStringLiteral("Scroll %1").arg(bar.Value()); };
  auto* w = static_cast<QScrollBar*>(bar.widget());
  w->setSliderDown(true);
  w->setValue(3);
  w->setValue(5);
  w->setSliderDown(false);
  w->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the arrow
  EXPECT_EQ(seen, QStringList({"Scroll 3", "Scroll 5", "Change 5", "Change 6"}));
}

TEST(Arrays, MembersMayOutliveAContainerDeclaredAfterTheArray) {
  TestEnv env;
  struct Panels : Form {
    ControlArray<Label> marks{this, "marks"};
    PictureBox box{this, "box"};
    Panels() { marks.add(1, &box).Caption = "╳"; }
  };
  { Panels p; }  // the box goes first, then the array with its member
  SUCCEED();
}

}  // namespace

// ---- Controls of hidden panels ---------------------------------------------------
// A control hidden since it was made gets its widget when first seen or used;
// until then it keeps its properties. It must end exactly as one seen all along.

namespace {

// The controls' widgets in their container, bottom to top.
QStringList stackOf(Container& c) {
  QStringList names;
  for (QObject* o : c.hostWidget()->children())
    if (o->isWidgetType() && !o->objectName().isEmpty() && !o->objectName().startsWith(u"qt_"))
      names << o->objectName();
  return names;
}

}  // namespace

TEST_F(Events, ControlsOfAHiddenPanelStackAsIfMadeAtOnce) {
  // Overlapping controls, lightweight and windowed, in a panel on screen or
  // in one hidden before they were made, and what is done to them (a widget
  // asked for makes it early).
  struct Panel {
    Panel(Form* f, bool hidden) : box(f), hiddenFirst(hidden) {}
    PictureBox box;
    bool hiddenFirst;
    int hide = (box.Move(0, 0, 6000, 3000), box.Visible = !hiddenFirst, 0);
    Label l1{&box, "l1"};
    TextBox t1{&box, "t1"};
    Label l2{&box, "l2"};
    CommandButton b1{&box, "b1"};
    TextBox t2{&box, "t2"};
  };
  using Steps = std::function<void(Panel&)>;
  const struct {
    const char* name;
    Steps steps;
  } cases[] = {
      {"as made", [](Panel&) {}},
      {"front and back", [](Panel& p) { p.l1.ZOrder(0); p.t2.ZOrder(1); p.b1.ZOrder(1); }},
      {"label to the back, box to the front", [](Panel& p) { p.l2.ZOrder(1); p.t1.ZOrder(0); }},
      {"some made early, then moved", [](Panel& p) { p.t2.widget(); p.l2.widget(); p.t1.ZOrder(0); p.l1.ZOrder(0); }},
      {"hidden and shown again", [](Panel& p) { p.b1.Visible = false; p.l1.ZOrder(1); p.b1.Visible = true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Panel seen(&f, false), late(&f, true);
    c.steps(seen);
    c.steps(late);
    late.box.Visible = true;
    EXPECT_EQ(stackOf(late.box), stackOf(seen.box));
    EXPECT_EQ(stackOf(late.box).size(), 5);
  }
}

TEST_F(Events, ControlsMadeLateJoinTheTabOrder) {
  PictureBox panel(&f, "panel");
  panel.Move(0, 4000, 6000, 1500);
  panel.Visible = false;
  TextBox first(&panel, "first"), second(&panel, "second");
  first.Move(0, 0, 1500, 300);
  second.Move(0, 400, 1500, 300);
  f.other.TabIndex = 0;
  first.TabIndex = 1;
  f.box.TabIndex = 2;
  second.TabIndex = 3;
  f.button.TabStop = false;
  f.check.TabStop = false;
  f.list.TabStop = false;
  f.opt1.TabStop = false;
  f.opt2.TabStop = false;
  f.picOpt.TabStop = false;
  panel.Visible = true;
  f.other.SetFocus();
  for (TextBox* next : {&first, &f.box, &second, &f.other}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus()) << next->name().toStdString();
  }
}

TEST_F(Events, TextListAndButtonsNeverShownBehaveAsShownOnes) {
  PictureBox hold(&f, "hold");
  hold.Move(0, 0, 6000, 3000);
  hold.Visible = false;
  struct Set {
    explicit Set(Container* in)
        : text(in, "text"), list(in, "list"), check(in, "check"), opt(in, "opt"), button(in, "button") {}
    TextBox text;
    ListBox list;
    CheckBox check;
    OptionButton opt;
    CommandButton button;
  };
  using Steps = std::function<void(Set&)>;
  const struct {
    const char* name;
    Steps steps;
  } cases[] = {
      {"nothing set", [](Set&) {}},
      {"empty text and no selection", [](Set& s) { s.text.Text = ""; s.text.SelStart = 3; s.text.SelLength = 2; }},
      {"text and selection", [](Set& s) { s.text.Text = "abcd"; s.text.SelStart = 1; s.text.SelLength = 2; }},
      {"selection replaced", [](Set& s) { s.text.Text = "abcd"; s.text.SelStart = 1; s.text.SelLength = 2; s.text.SelText = "X"; }},
      {"text into an empty box", [](Set& s) { s.text.SelText = "新"; }},
      {"multi-line", [](Set& s) { s.text.MultiLine = true; s.text.Text = "a\rb\r\nc"; }},
      {"locked, masked, aligned", [](Set& s) {
         s.text.Locked = true; s.text.PasswordChar = "*"; s.text.Alignment = 1; s.text.MaxLength = 3; s.text.Text = "密碼12345";
       }},
      {"entries and a choice", [](Set& s) {
         for (const char* t : {"甲", "乙", "丙", "丁"}) s.list.AddItem(t);
         s.list.ListIndex = 2; s.list.setItemData(1, 7); s.list.RemoveItem(0);
       }},
      {"entries from a source, then the top line", [](Set& s) {
         s.list.setLines(40, [](int i) { return QString::number(i); }); s.list.TopIndex = 10;
       }},
      {"choice cleared", [](Set& s) { s.list.AddItem("甲"); s.list.ListIndex = 0; s.list.ListIndex = -1; s.list.Clear(); }},
      {"wide list", [](Set& s) { s.list.AddItem("甲"); s.list.setHorizontalExtent(900); }},
      {"captions and values", [](Set& s) {
         s.check.Caption = "含稅"; s.check.Value = 1; s.opt.Caption = "全部"; s.opt.Value = true;
         s.button.Caption = "存檔"; s.button.MouseOnly = true;
       }},
      {"values back", [](Set& s) { s.check.Value = 2; s.check.Value = 0; s.opt.Value = true; s.opt.Value = false; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Set hidden(&hold), shown(&f);
    QStringList seen[2];
    int i = 0;
    for (Set* s : {&hidden, &shown}) {
      s->list.Move(0, 0, 1500, 900);
      for (Control* k : std::initializer_list<Control*>{&s->text, &s->list, &s->check, &s->opt, &s->button}) {
        k->onChange = [&seen, i, k] { seen[i] << k->name() + ".Change"; };
        k->onClick = [&seen, i, k] { seen[i] << k->name() + ".Click"; };
      }
      ++i;
    }
    c.steps(hidden);
    c.steps(shown);
    EXPECT_EQ(seen[0], seen[1]);
    auto same = [](Set& a, Set& b) {
      EXPECT_EQ(a.text.Text(), b.text.Text());
      EXPECT_EQ(a.text.SelStart(), b.text.SelStart());
      EXPECT_EQ(a.text.SelLength(), b.text.SelLength());
      EXPECT_EQ(a.text.SelText(), b.text.SelText());
      EXPECT_EQ(a.list.ListCount(), b.list.ListCount());
      EXPECT_EQ(a.list.ListIndex(), b.list.ListIndex());
      EXPECT_EQ(a.list.Text(), b.list.Text());
      EXPECT_EQ(a.check.Value(), b.check.Value());
      EXPECT_EQ(a.opt.Value(), b.opt.Value());
      EXPECT_EQ(a.check.Caption(), b.check.Caption());
    };
    same(hidden, shown);
    hold.Visible = true;
    same(hidden, shown);
    EXPECT_EQ(hidden.list.TopIndex(), shown.list.TopIndex());
    // The widgets made late show what the ones made at once show.
    auto* lh = static_cast<QAbstractScrollArea*>(hidden.list.widget());
    auto* ls = static_cast<QAbstractScrollArea*>(shown.list.widget());
    EXPECT_EQ(lh->horizontalScrollBar()->maximum(), ls->horizontalScrollBar()->maximum());
    EXPECT_EQ(hidden.text.widget()->isEnabled(), shown.text.widget()->isEnabled());
    if (auto* eh = qobject_cast<QLineEdit*>(hidden.text.widget())) {
      auto* es = qobject_cast<QLineEdit*>(shown.text.widget());
      ASSERT_NE(es, nullptr);
      EXPECT_EQ(eh->displayText(), es->displayText());
      EXPECT_EQ(eh->isReadOnly(), es->isReadOnly());
      EXPECT_EQ(eh->alignment(), es->alignment());
      EXPECT_EQ(eh->cursorPosition(), es->cursorPosition());
    }
    for (auto [h, s] : {std::pair<Control*, Control*>{&hidden.check, &shown.check}, {&hidden.opt, &shown.opt},
                        {&hidden.button, &shown.button}}) {
      auto* bh = static_cast<QAbstractButton*>(h->widget());
      auto* bs = static_cast<QAbstractButton*>(s->widget());
      EXPECT_EQ(bh->text(), bs->text());
      EXPECT_EQ(bh->isChecked(), bs->isChecked());
      EXPECT_EQ(bh->focusPolicy(), bs->focusPolicy());
    }
    EXPECT_EQ(static_cast<QCheckBox*>(hidden.check.widget())->checkState(),
              static_cast<QCheckBox*>(shown.check.widget())->checkState());
    hold.Visible = false;
  }
}

TEST_F(Events, AHiddenPanelMakesNoWidgetsUntilShown) {
  PictureBox panel(&f, "panel");
  panel.Visible = false;
  ControlArray<Label> labels(&panel, "labels");
  ControlArray<TextBox> boxes(&panel, "boxes");
  ComboBox combo(&panel, "combo");
  for (int i = 0; i < 20; ++i) {
    labels.add(i).Caption = QString::number(i);
    boxes.add(i).Text = "";
    combo.AddItem(QString::number(i));
  }
  EXPECT_EQ(panel.widget()->findChildren<QWidget*>().size(), 0);
  panel.Visible = true;
  EXPECT_EQ(panel.widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 41);
  EXPECT_TRUE(labels(19).widget()->isVisible());
  EXPECT_EQ(combo.ListCount(), 20);
}
