// A composition ended by anything but the input method's own commit, with
// both kinds of input method front end (one that commits only when the
// focus leaves the box, one that commits when Qt asks): the text shown is
// committed once, through the box's own input path, before the click, the
// button, the closing or the code acts; a click on a list that the commit's
// handlers narrow or move picks the entry that was under the pointer; text
// set from code leaves a box that holds it alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QTest>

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
// went down, wherever the changes moved it, or nothing when that entry is
// gone: never another entry of the same text and item data (two members of
// one name are two). The rest of the click (its release, a double click)
// moves nothing.
TEST_F(Composition, AClickOnAListThatTheCommitChangesPicksTheEntryPressed) {
  // Entries 1 and 2 are namesakes with the same item data.
  const QStringList all = {"李小小", "王大明", "王大明", "王二明", "林一", "林二", "林三", "林四",
                           "林五", "林六", "林七", "林八", "林九", "林十", "陳一", "陳二"};
  auto dataOf = [](int i) { return i == 1 || i == 2 ? 0 : 100 + i; };
  struct Case {
    const char* name;
    std::function<void(ComposeForm&)> change;  // what the box's KeyUp does
    int pressed;                               // the entry under the pointer
    int row;                                   // where it is picked; -1 nothing
    int rows;
    bool twice = false;                        // a double click
    bool withData = true;                      // the entries keep their item data
  };
  auto keepStarting = [](ComposeForm& g) {
    for (int i = g.list.listCount() - 1; i >= 0; --i)
      if (!g.list.List(i).startsWith(g.box.text())) g.list.RemoveItem(i);
  };
  // The entries starting with the box's text as lines, each continuing the
  // entry it was (or, with `continued` false, all new).
  auto relist = [all](bool continued) {
    return [all, continued](ComposeForm& g) {
      std::vector<int> from;
      for (int i = 0; i < all.size(); ++i)
        if (all[i].startsWith(g.box.text())) from.push_back(i);
      auto line = [all, from](int j) { return all[from[static_cast<size_t>(j)]]; };
      if (continued) g.list.setLines(static_cast<int>(from.size()), line, [from](int j) { return from[static_cast<size_t>(j)]; });
      else g.list.setLines(static_cast<int>(from.size()), line);
    };
  };
  const Case cases[] = {
      {"narrowed by removing entries", keepStarting, 1, 0, 3},
      {"narrowed, the second of two namesakes pressed", keepStarting, 2, 1, 3},
      {"narrowed, the third 王 pressed", keepStarting, 3, 2, 3},
      {"narrowed, an entry that leaves pressed", keepStarting, 0, -1, 3},
      {"rows added before it",
       [](ComposeForm& g) {
         g.list.AddItem("王小", 0);
         g.list.AddItem("王中", 1);
       },
       2, 4, 18},
      {"rows removed and added before it",
       [](ComposeForm& g) {
         g.list.RemoveItem(0);
         g.list.AddItem("王中", 1);
       },
       2, 2, 16},
      {"the namesake pressed removed", [](ComposeForm& g) { g.list.RemoveItem(2); }, 2, -1, 15},
      {"cleared and refilled with the same texts",
       [all, dataOf](ComposeForm& g) {
         g.list.Clear();
         g.list.AddItems(all);
         for (int i = 0; i < all.size(); ++i) g.list.setItemData(i, dataOf(i));
       },
       2, -1, 16},
      {"listed again, the entries still listed continued", relist(true), 2, 1, 3, false, false},
      {"listed again as new lines", relist(false), 2, -1, 3},
      {"emptied (refilled later)", [](ComposeForm& g) { g.list.Clear(); }, 1, -1, 0},
      {"another entry selected and shown", [](ComposeForm& g) { g.list.ListIndex = 15; }, 2, 2, 16},
      {"unchanged", [](ComposeForm&) {}, 2, 2, 16},
      {"narrowed, a double click", keepStarting, 2, 1, 3, true},
  };
  for (const auto kind : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kindName(kind)) + ": " + c.name);
      f->keyUp = nullptr;
      f->list.Clear();
      f->list.AddItems(all);
      for (int i = 0; i < all.size(); ++i) f->list.setItemData(i, dataOf(i));
      f->list.TopIndex = 0;
      TestInputMethod im(kind);
      composeIn(im, f->box, "", "王");
      f->keyUp = [&] { c.change(*f); };
      const int y = f->rowY(c.pressed);
      if (c.twice) shoptest::dblClick(f->list, 300, y);
      else shoptest::click(f->list, 300, y);
      f->keyUp = nullptr;
      const std::string seen = f->events.join(' ').toStdString();
      const QString picked = c.row >= 0 ? all[c.pressed] : QString();
      EXPECT_EQ(f->box.text(), "王");
      EXPECT_EQ(f->list.listCount(), c.rows);
      EXPECT_EQ(f->list.listIndex(), c.row >= 0 ? c.row : f->list.listIndex()) << seen;
      EXPECT_EQ(f->list.text(), picked) << seen;
      if (c.row >= 0 && c.withData) {
        EXPECT_EQ(f->list.ItemData(c.row), dataOf(c.pressed));
      }
      // One pick (none when nothing is), after the commit.
      const QStringList picks = f->events.filter("list.Click");
      if (c.row < 0) {
        EXPECT_TRUE(picks.isEmpty()) << seen;
      } else {
        EXPECT_EQ(picks.filter(picked).size(), 1) << seen;
        EXPECT_EQ(picks.value(picks.size() - 1), "list.Click:" + picked) << seen;
      }
      if (c.twice) {
        EXPECT_EQ(f->events.filter("list.DblClick"), QStringList({"list.DblClick:" + picked})) << seen;
      }
    }
  }
}

// A combo box's drop-down list is picked from as a list box is: a change
// made to its entries between the press coming to the window and the list
// taking it leaves the entry pressed picked where it is now, or nothing.
TEST_F(Composition, AClickOnADropDownListPicksTheEntryPressed) {
  // Stands for the handlers a commit runs there (the press to the list,
  // before the list takes it).
  class Between : public QObject {
   public:
    QWidget* viewport = nullptr;
    std::function<void()> change;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (o == viewport && e->type() == QEvent::MouseButtonPress && change) std::exchange(change, nullptr)();
      return false;
    }
  };
  struct Case {
    const char* name;
    std::function<void(ComboBox&)> change;
    int pressed;
    int picked;  // -1: nothing, the list stays down
  };
  const Case cases[] = {
      {"unchanged", [](ComboBox&) {}, 2, 2},
      {"a row removed before it", [](ComboBox& c) { c.RemoveItem(0); }, 2, 1},
      {"a row added before it", [](ComboBox& c) { c.AddItem("王中", 0); }, 2, 3},
      {"the entry pressed removed", [](ComboBox& c) { c.RemoveItem(2); }, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComboBox& combo = f->combo;
    combo.Clear();
    for (const char* t : {"李小小", "王大明", "王大明", "王二明"}) combo.AddItem(QString::fromUtf8(t));
    QStringList picks;
    combo.onClick = [&] { picks << QString::number(combo.listIndex()); };
    auto* w = static_cast<QComboBox*>(combo.widget());
    w->showPopup();
    shoptest::settle();
    QAbstractItemView* v = w->view();
    ASSERT_TRUE(v->isVisible());
    Between between;
    between.viewport = v->viewport();
    between.change = [&] { c.change(combo); };
    qApp->installEventFilter(&between);
    const QPoint at = v->viewport()->mapTo(v->window(), v->visualRect(v->model()->index(c.pressed, 0)).center());
    QTest::mouseClick(v->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    shoptest::settle();
    qApp->removeEventFilter(&between);
    if (c.picked >= 0) {
      EXPECT_EQ(picks, QStringList{QString::number(c.picked)});
      EXPECT_EQ(combo.listIndex(), c.picked);
    } else {
      EXPECT_TRUE(picks.isEmpty()) << picks.join(' ').toStdString();
      EXPECT_EQ(combo.listIndex(), -1);
    }
    w->hidePopup();
    shoptest::settle();
    combo.onClick = nullptr;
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
