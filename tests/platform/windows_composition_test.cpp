// A composition ended by anything but the input method's own commit, with
// both kinds of input method front end (one that commits only when the
// focus leaves the box, one that commits when Qt asks): the text shown is
// committed once, through the box's own input path, before the click, the
// button, the closing or the code acts; a click on a list that the commit's
// handlers narrow or move picks the entry that was under the pointer; text
// set from code leaves a box that holds it alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>

#include "platform/windows/windows.h"
#include "platform/windows/windows_p.h"
#include "support/harness.h"
#include "support/input_method.h"

using namespace platform;
using shoptest::TestEnv;
using shoptest::TestInputMethod;

namespace {

class ComposeForm : public Form {
 public:
  ComposeForm() {
    Move(0, 0, 9000, 7000);
    box.Move(120, 120, 2400, 345);
    box.setHolds(Holds::Words);
    other.Move(3000, 120, 2400, 345);
    list.Move(120, 720, 2400, 2400);
    button.Move(3000, 720, 1200, 400);
    label.Move(3000, 1320, 1200, 400);
    label.Caption = "label";
    combo.Move(3000, 2000, 2400, 345);
    combo.setHolds(Holds::Words);
    log(box, "box");
    log(other, "other");
    log(list, "list");
    log(button, "button");
    log(label, "label");
    onUnload = [this] { events << "Unload:" + box.text(); };
  }
  void log(Control& c, const QString& n) {
    c.onClick = [this, n, &c] {
      auto* l = dynamic_cast<ListBox*>(&c);
      events << n + ".Click" + (l ? ":" + l->text() : QString());
    };
    c.onMouseDown = [this, n](int, int, int, int) { events << n + ".Down:" + box.text(); };
    c.onDblClick = [this, n, &c] {
      auto* l = dynamic_cast<ListBox*>(&c);
      events << n + ".DblClick" + (l ? ":" + l->text() : QString());
    };
    c.onChange = [this, n] { events << n + ".Change"; };
    c.onKeyUp = [this, n](int& k, int) {
      events << QStringLiteral("%1.KeyUp(%2)").arg(n).arg(k);
      if (keyUp && n == "box") keyUp();
    };
  }
  // The row of entry i of the list, in twips within it.
  int rowY(int i) const {
    auto* v = static_cast<QListView*>(list.widget());
    const QRect r = v->visualRect(v->model()->index(i, 0));
    return (v->viewport()->mapTo(v, r.center()).y()) * kTwipsPerPixel;
  }
  TextBox box{this, "box"};
  TextBox other{this, "other"};
  ListBox list{this, "list"};
  CommandButton button{this, "button"};
  Label label{this, "label"};
  ComboBox combo{this, "combo"};
  QStringList events;
  std::function<void()> keyUp;
};

const TestInputMethod::Kind kKinds[] = {TestInputMethod::AtFocusChange, TestInputMethod::OnRequest};
const char* kindName(TestInputMethod::Kind k) { return k == TestInputMethod::AtFocusChange ? "at focus change" : "on request"; }

class Composition : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<ComposeForm>();
    shoptest::show(*f);
  }
  void TearDown() override {
    if (f && f->isLoaded()) Unload(*f);
    shoptest::settle();
  }
  // 王 composing after the text the box holds.
  void composeIn(TestInputMethod& im, TextBox& b, const QString& before, const QString& shown) {
    b.Text = before;
    b.SetFocus();
    shoptest::settle();
    b.SelStart = before.size();
    im.compose(shown);
    ASSERT_TRUE(b.composing());
    f->events.clear();
  }
  TestEnv env;
  std::unique_ptr<ComposeForm> f;
};

// Whatever ends it, the composition is committed as typed (the box's
// KeyUp of the processed key) before the control acts, once, after the
// text the box held; the input method is left with nothing to commit.
TEST_F(Composition, EndedByAnythingButTheInputMethodItIsCommittedFirstAndOnce) {
  struct Case {
    const char* name;
    std::function<void(ComposeForm&)> act;
    QString first;  // the event that acts, after the commit
  };
  const Case cases[] = {
      {"a click on another box", [](ComposeForm& g) { shoptest::click(g.other); }, "other.Down:甲王"},
      {"a click on a button", [](ComposeForm& g) { shoptest::click(g.button); }, "button.Down:甲王"},
      {"a click on a label (no focus)", [](ComposeForm& g) { shoptest::click(g.label); }, "label.Down:甲王"},
      {"a click on a list", [](ComposeForm& g) { shoptest::click(g.list, 60, 60); }, "list.Down:甲王"},
      {"the window closed", [](ComposeForm& g) { Unload(g); }, "Unload:甲王"},
      {"code committing it", [](ComposeForm& g) { g.box.commitComposition(); }, ""},
      {"code setting another text", [](ComposeForm& g) { g.box.Text = "乙"; }, "box.Change"},
  };
  for (const auto kind : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kindName(kind)) + ": " + c.name);
      if (!f->isLoaded()) SetUp();
      f->list.Clear();
      f->list.AddItems({"a", "b"});
      TestInputMethod im(kind);
      composeIn(im, f->box, "甲", "王");
      c.act(*f);
      shoptest::settle();
      // The commit, then what acted.
      ASSERT_GE(f->events.size(), 2) << f->events.join(' ').toStdString();
      EXPECT_EQ(f->events[0], "box.Change") << f->events.join(' ').toStdString();
      EXPECT_EQ(f->events[1], "box.KeyUp(229)") << f->events.join(' ').toStdString();
      if (!QString(c.first).isEmpty()) {
        EXPECT_EQ(f->events.value(2), c.first) << f->events.join(' ').toStdString();
      }
      EXPECT_EQ(f->events.filter("KeyUp").size(), 1) << "committed twice: " << f->events.join(' ').toStdString();
      EXPECT_FALSE(f->box.composing());
      EXPECT_TRUE(im.copy().isEmpty()) << "the input method still holds " << im.copy().toStdString();
      const QString expected = QString(c.name) == "code setting another text" ? "乙" : "甲王";
      EXPECT_EQ(f->box.text(), expected);
    }
  }
}

// The focus that leaves by the input method's own commit first (Enter)
// leaves nothing to commit: the text is not doubled. An editable combo box
// is committed the same way.
TEST_F(Composition, NothingIsDoubledAndACombosTextIsCommittedToo) {
  for (const auto kind : kKinds) {
    SCOPED_TRACE(kindName(kind));
    TestInputMethod im(kind);
    composeIn(im, f->box, "", "王");
    im.commitByEnter();
    shoptest::click(f->other);
    EXPECT_EQ(f->box.text(), "王");
    f->combo.SetFocus();
    shoptest::settle();
    im.compose("陳");
    ASSERT_TRUE(f->combo.composing());
    shoptest::click(f->button);
    EXPECT_EQ(f->combo.text(), "陳");
    EXPECT_FALSE(f->combo.composing());
    f->combo.Text = "";
  }
}

// A click on a list whose entries the commit's handlers narrow, refill,
// empty, select or scroll picks the entry the pointer was on when the button
// went down (found again by its text and item data), or nothing when that
// entry is gone; the rest of the click (its release, a double click) moves
// nothing.
TEST_F(Composition, AClickOnAListThatTheCommitChangesPicksTheEntryPressed) {
  const QStringList all = {"李小小", "王大明", "王二明", "林一", "林二", "林三", "林四", "林五",
                           "林六", "林七", "林八", "林九", "林十", "陳一", "陳二"};
  struct Case {
    const char* name;
    std::function<void(ComposeForm&)> narrow;  // what the box's KeyUp does
    int pressed;                               // the entry under the pointer
    QString picked;                            // "" nothing
    int rows;
    bool twice = false;                        // a double click
    bool withData = true;                      // a refill gives the item data again
  };
  auto keepStarting = [](ComposeForm& g) {
    for (int i = g.list.listCount() - 1; i >= 0; --i)
      if (!g.list.List(i).startsWith(g.box.text())) g.list.RemoveItem(i);
  };
  const Case cases[] = {
      {"narrowed by removing entries", keepStarting, 1, "王大明", 2},
      {"narrowed, the second 王 pressed", keepStarting, 2, "王二明", 2},
      {"narrowed, an entry that leaves pressed", keepStarting, 0, "", 2},
      {"cleared and refilled",
       [all](ComposeForm& g) {
         g.list.Clear();
         for (const QString& t : all)
           if (t.startsWith(g.box.text())) {
             g.list.AddItem(t);
             g.list.setItemData(g.list.NewIndex, 100 + static_cast<int>(all.indexOf(t)));
           }
       },
       1, "王大明", 2},
      {"refilled without its item data",
       [all](ComposeForm& g) {
         g.list.Clear();
         for (const QString& t : all)
           if (t.startsWith(g.box.text())) g.list.AddItem(t);
       },
       2, "王二明", 2, false, false},
      {"emptied (refilled later)", [](ComposeForm& g) { g.list.Clear(); }, 1, "", 0},
      {"another entry selected and shown",
       [](ComposeForm& g) { g.list.ListIndex = 14; },
       1, "王大明", 15},
      {"unchanged", [](ComposeForm&) {}, 1, "王大明", 15},
      {"narrowed, a double click", keepStarting, 1, "王大明", 2, true},
  };
  for (const auto kind : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kindName(kind)) + ": " + c.name);
      f->keyUp = nullptr;
      f->list.Clear();
      f->list.AddItems(all);
      for (int i = 0; i < all.size(); ++i) f->list.setItemData(i, 100 + i);
      f->list.TopIndex = 0;
      TestInputMethod im(kind);
      composeIn(im, f->box, "", "王");
      f->keyUp = [&] { c.narrow(*f); };
      const int y = f->rowY(c.pressed);
      if (c.twice) shoptest::dblClick(f->list, 300, y);
      else shoptest::click(f->list, 300, y);
      f->keyUp = nullptr;
      const std::string seen = f->events.join(' ').toStdString();
      EXPECT_EQ(f->box.text(), "王");
      EXPECT_EQ(f->list.listCount(), c.rows);
      EXPECT_EQ(f->list.text(), c.picked) << seen;
      if (!c.picked.isEmpty() && f->list.listIndex() >= 0 && c.withData) {
        EXPECT_EQ(f->list.ItemData(f->list.listIndex()), 100 + all.indexOf(c.picked));
      }
      // One pick (none when nothing is), after the commit.
      const QStringList picks = f->events.filter("list.Click");
      if (c.picked.isEmpty()) {
        EXPECT_TRUE(picks.isEmpty()) << seen;
      } else {
        EXPECT_EQ(picks.filter(c.picked).size(), 1) << seen;
        EXPECT_EQ(picks.value(picks.size() - 1), "list.Click:" + c.picked) << seen;
      }
      if (c.twice) {
        EXPECT_EQ(f->events.filter("list.DblClick"), QStringList({"list.DblClick:" + c.picked})) << seen;
      }
    }
  }
}

// Code that sets a box's text to what it holds changes nothing: no Change,
// the caret and the selection stay, a composition stays. Text set into the
// box being typed in leaves the caret after it; into any other box, before
// it. A list box or an editable combo box alike.
TEST_F(Composition, TextSetToWhatTheBoxHoldsChangesNothing) {
  f->box.Text = "abcdef";
  f->box.SetFocus();
  shoptest::settle();
  f->box.SelStart = 2;
  f->box.SelLength = 3;
  f->events.clear();
  f->box.Text = "abcdef";
  EXPECT_TRUE(f->events.isEmpty()) << f->events.join(' ').toStdString();
  EXPECT_EQ(f->box.selStart(), 2);
  EXPECT_EQ(f->box.selLength(), 3);
  // Set from a handler of a key typed into it: the caret after the text.
  f->keyUp = [&] {
    if (f->box.text() == "abcdefg") f->box.Text = "ABCDEFG";
  };
  f->box.SelStart = 6;
  shoptest::typeText(f->box, "g");
  f->keyUp = nullptr;
  EXPECT_EQ(f->box.text(), "ABCDEFG");
  EXPECT_EQ(f->box.selStart(), 7) << "the caret of the box being typed in";
  // From elsewhere: before the text, as always.
  f->box.Text = "abc";
  EXPECT_EQ(f->box.selStart(), 0);

  f->combo.Text = "abc";
  f->combo.SetFocus();
  shoptest::settle();
  auto* edit = comboInput(f->combo);
  edit->selectAll();
  f->events.clear();
  f->combo.Text = "abc";
  EXPECT_EQ(edit->selectionLength(), 3) << "the selection stays";
  f->combo.Text = "abcd";
  EXPECT_EQ(edit->selectionLength(), 0);
  f->events.clear();

  // While a composition shows, the text it has leaves it showing.
  TestInputMethod im(TestInputMethod::AtFocusChange);
  composeIn(im, f->box, "甲", "王");
  f->box.Text = "甲";
  EXPECT_TRUE(f->box.composing());
  EXPECT_TRUE(f->events.isEmpty());
}

}  // namespace
