/*
 * Routes message boxes, program end and random numbers through process-wide replaceable handlers,
 * with a fallback for each one not set.
 */
#include "platform/core/services.h"

#include <random>

namespace platform {
namespace {

MessageBoxHandler g_msg;
std::function<void(bool)> g_frame;
EndHandler g_end;
RandomSource g_rnd;
// A count, not a flag: closing a nested box takes it from 2 to 1, so messageBoxOpen() stays true.
int g_openBoxes = 0;

}  // namespace

void setMessageBoxHandler(MessageBoxHandler h) { g_msg = std::move(h); }

void setMessageBoxFrame(std::function<void(bool)> frame) { g_frame = std::move(frame); }

int MsgBox(const QString& text, int flags, const QString& title) {
  // The low three bits pick the buttons: 36 (vbYesNo + vbQuestion) & 7 is 4, so vbNo.
  if (!g_msg) return (flags & 7) == vbYesNo ? vbNo : vbOK;
  struct Open {
    Open() {
      ++g_openBoxes;
      if (g_frame) g_frame(true);
    }
    ~Open() {
      --g_openBoxes;
      if (g_frame) g_frame(false);
    }
  } open;
  return g_msg(text, flags, title);
}

bool messageBoxOpen() { return g_openBoxes > 0; }

void setEndHandler(EndHandler h) { g_end = std::move(h); }

void endProgram() {
  if (g_end) g_end();
  // Reached if the handler returns; [[noreturn]] forbids returning.
  throw ProgramEnd{};
}

void setRandomSource(RandomSource r) { g_rnd = std::move(r); }

double Rnd() {
  if (g_rnd) return g_rnd();
  static std::mt19937_64 gen{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}

}  // namespace platform
