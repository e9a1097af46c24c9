/*
 * Swaps the message box, program end and random number hooks for lambdas, calls through them, then
 * passes nullptr so that no later test meets a leftover hook.
 */
#include <gtest/gtest.h>

#include "platform/core/services.h"

using namespace platform;

TEST(Services, MessageBoxGoesThroughTheInstalledHandler) {
  QString seen;
  int seenFlags = -1;
  setMessageBoxHandler([&](const QString& text, int flags, const QString& title) {
    seen = title + u':' + text;
    seenFlags = flags;
    return int(vbYes);
  });
  EXPECT_EQ(MsgBox(u"確定?"_qs, vbYesNo + vbQuestion, u"提示"_qs), vbYes);
  EXPECT_EQ(seen, u"提示:確定?"_qs);
  // The flags arrive as one sum: vbYesNo (4) + vbQuestion (32).
  EXPECT_EQ(seenFlags, 36);
  setMessageBoxHandler(nullptr);
  EXPECT_EQ(MsgBox(u"x"_qs, vbYesNo), vbNo);  // no screen: the safe answer
  EXPECT_EQ(MsgBox(u"x"_qs), vbOK);
}

TEST(Services, EndProgramCallsTheHandlerAndUnwinds) {
  int ended = 0;
  setEndHandler([&] { ++ended; });
  EXPECT_THROW(endProgram(), ProgramEnd);
  EXPECT_EQ(ended, 1);
  // The lambda refers to the local count, so it must not outlast this test.
  setEndHandler(nullptr);
}

TEST(Services, RandomSourceIsReplaceable) {
  setRandomSource([] { return 0.25; });
  EXPECT_EQ(Rnd(), 0.25);
  setRandomSource(nullptr);
  double r = Rnd();
  EXPECT_GE(r, 0.0);
  EXPECT_LT(r, 1.0);
}
