// The input method's copy of a composition the program committed itself,
// with the three kinds of front end (at the focus change, when Qt asks, and
// a moment after being told to reset, into whatever has the focus then):
// the text goes in once, wherever the copy lands (the box that composed,
// the next box, a list, a warning box); and a window closed while the front
// end still holds a copy is never reached through its boxes afterwards.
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

class LateForm : public Form {
 public:
  LateForm() {
    Move(0, 0, 9000, 7000);
    box.Move(120, 120, 2400, 345);
    box.setHolds(Holds::Words);
    other.Move(3000, 120, 2400, 345);
    other.setHolds(Holds::Words);
    list.Move(120, 720, 2400, 2400);
    list.AddItem("甲");
    list.AddItem("陳皮");
    list.AddItem("陳皮行");
    combo.Move(3000, 2000, 2400, 345);
    combo.setHolds(Holds::Words);
    for (TextBox* b : {&box, &other}) {
      b->onKeyUp = [this, b](int& k, int) {
        if (k == kProcessedKey) keyUps << b->name() + ":" + b->text();
      };
    }
  }
  TextBox box{this, "box"};
  TextBox other{this, "other"};
  ListBox list{this, "list"};
  ComboBox combo{this, "combo"};
  QStringList keyUps;
};

const TestInputMethod::Kind kKinds[] = {TestInputMethod::AtFocusChange, TestInputMethod::OnRequest,
                                        TestInputMethod::Late};
const char* kindName(TestInputMethod::Kind k) {
  return k == TestInputMethod::AtFocusChange ? "at focus change" : k == TestInputMethod::OnRequest ? "on request" : "late";
}

class LateCommit : public ::testing::Test {
 protected:
  void TearDown() override {
    if (f && f->isLoaded()) Unload(*f);
    shoptest::settle();
  }
  void open() {
    f = std::make_unique<LateForm>();
    shoptest::show(*f);
  }
  void composeIn(TestInputMethod& im, TextBox& b, const QString& shown) {
    QApplication::setActiveWindow(b.widget()->window());
    b.SetFocus();
    shoptest::settle();
    im.compose(shown);
    ASSERT_TRUE(b.composing());
  }
  TestEnv env;
  std::unique_ptr<LateForm> f;
};

struct Ending {
  const char* name;
  QString composed;
  std::function<void(LateForm&)> end;
  QString box, other;   // what each box holds afterwards
  int warnings;         // warning boxes shown
  int listIndex;        // the list's entry afterwards
};

// Wherever the copy lands, the composition goes in once, and told once.
TEST_F(LateCommit, TheCopyIsDroppedWhereverItLands) {
  const Ending endings[] = {
      {"a click on the next box", "陳皮", [](LateForm& w) { shoptest::click(w.other); }, "陳皮", "", 0, -1},
      {"code moving the focus", "陳皮", [](LateForm& w) { w.other.SetFocus(); }, "陳皮", "", 0, -1},
      {"a click on a list (its key search)", "陳皮",
       [](LateForm& w) {
         auto* v = static_cast<QListView*>(w.list.widget());
         const QRect r = v->visualRect(v->model()->index(0, 0));
         shoptest::click(w.list, 300, v->viewport()->mapTo(v, r.center()).y() * kTwipsPerPixel);
       },
       "陳皮", "", 0, 0},
      {"a character the files cannot hold, the next box clicked", "陳喆行", [](LateForm& w) { shoptest::click(w.other); },
       "陳行", "", 1, -1},
  };
  for (const Ending& c : endings) {
    for (const auto kind : kKinds) {
      for (const bool warningFocus : {false, true}) {
        if (warningFocus && c.warnings == 0) continue;
        SCOPED_TRACE(std::string(c.name) + ", " + kindName(kind) + (warningFocus ? ", the warning takes the focus" : ""));
        open();
        env.boxes.clear();
        TestInputMethod im(kind);
        if (warningFocus) shoptest::warningTakesTheFocus(env, im);
        composeIn(im, f->box, c.composed);
        f->keyUps.clear();
        c.end(*f);
        ASSERT_TRUE(im.settle());
        // A second copy of what the program committed (fcitx5's Qt module
        // commits what it showed, a table engine its own) goes nowhere
        // either. (A front end that commits when asked commits first, and
        // that commit is its only one.)
        if (kind != TestInputMethod::OnRequest) {
          QInputMethodEvent again;
          again.setCommitString(c.composed);
          if (QObject* to = QGuiApplication::focusObject()) QCoreApplication::sendEvent(to, &again);
        }
        shoptest::settle();
        EXPECT_EQ(f->box.text(), c.box);
        EXPECT_EQ(f->other.text(), c.other);
        EXPECT_EQ(f->list.listIndex(), c.listIndex);
        EXPECT_EQ(static_cast<int>(env.boxes.size()), c.warnings);
        EXPECT_EQ(f->keyUps, QStringList{"box:" + c.box}) << "the commit typed once";
        EXPECT_TRUE(im.copy().isEmpty());
        env.onBox = nullptr;
        Unload(*f);
        shoptest::settle();
        f.reset();
      }
    }
  }
}

// The debt ends at the next preedit or key: the same text composed and
// committed again in the next box is the user's, and goes in.
TEST_F(LateCommit, TheSameTextComposedAgainGoesIn) {
  for (const auto kind : kKinds) {
    SCOPED_TRACE(kindName(kind));
    open();
    TestInputMethod im(kind);
    composeIn(im, f->box, QStringLiteral("陳皮"));
    shoptest::click(f->other);
    ASSERT_TRUE(im.settle());
    im.compose(QStringLiteral("陳皮"));
    im.commitByEnter();
    EXPECT_EQ(f->box.text(), QStringLiteral("陳皮"));
    EXPECT_EQ(f->other.text(), QStringLiteral("陳皮"));
    shoptest::typeText(f->other, QStringLiteral("x"));
    QInputMethodEvent again;
    again.setCommitString(QStringLiteral("陳皮"));
    QCoreApplication::sendEvent(f->other.widget(), &again);
    EXPECT_EQ(f->other.text(), QStringLiteral("陳皮x陳皮")) << "after a key";
    Unload(*f);
    shoptest::settle();
    f.reset();
  }
}

// A window closed while the front end still holds a copy of what composes
// in one of its boxes (a text box, an editable combo box): closed by its
// own code, by the window system, by its box's handler (and destroyed while
// that commit's warning shows), at the program's end, or destroyed with the
// box still focused and composing; then whatever the front end sends goes
// nowhere it should not (run under a memory checker, this reaches no freed
// memory).
TEST_F(LateCommit, AWindowClosedWhileTheFrontEndHoldsACopyIsNotReached) {
  struct Close {
    const char* name;
    QString composed;
    std::function<void(LateForm&)> close;
  };
  const Close closes[] = {
      {"unloaded", QStringLiteral("陳皮"), [](LateForm& w) { Unload(w); }},
      {"closed by the window system", QStringLiteral("陳皮"), [](LateForm& w) { w.box.widget()->window()->close(); }},
      {"unloaded by its box's handler, gone while the warning shows", QStringLiteral("陳喆"),
       [](LateForm& w) {
         LateForm* form = &w;
         form->box.onKeyPress = [form](int&) { Unload(*form); };
         form->combo.onKeyPress = [form](int&) { Unload(*form); };
         endFocusedComposition();
       }},
      {"gone with the program's end", QStringLiteral("陳皮"), [](LateForm&) { unloadAll(); }},
      {"destroyed with its box focused and composing", QStringLiteral("陳皮"), nullptr},
  };
  for (const bool inCombo : {false, true}) {
    for (const Close& c : closes) {
      for (const auto kind : kKinds) {
        SCOPED_TRACE(std::string(c.name) + (inCombo ? ", combo box, " : ", text box, ") + kindName(kind));
        std::unique_ptr<LateForm> owned;
        LateForm* w = nullptr;
        if (c.close) {
          w = &platform::instance<LateForm>();
          shoptest::show(*w);
        } else {
          owned = std::make_unique<LateForm>();
          w = owned.get();
          shoptest::show(*w);
        }
        TestInputMethod im(kind);
        shoptest::warningTakesTheFocus(env, im);
        QApplication::setActiveWindow(w->box.widget()->window());
        if (inCombo) {
          w->combo.SetFocus();
          shoptest::settle();
          im.compose(c.composed);
          ASSERT_TRUE(w->combo.composing());
        } else {
          w->box.SetFocus();
          shoptest::settle();
          im.compose(c.composed);
          ASSERT_TRUE(w->box.composing());
        }
        if (c.close) c.close(*w);
        else owned.reset();
        // The front end's copy, whenever it comes, into whatever has the
        // focus; the window's remains go.
        ASSERT_TRUE(im.settle());
        QInputMethodEvent late;
        late.setCommitString(c.composed);
        if (QObject* to = QGuiApplication::focusObject()) QCoreApplication::sendEvent(to, &late);
        shoptest::settle();
        env.onBox = nullptr;
        unloadAll();
        shoptest::settle();
      }
    }
  }
}

}  // namespace
