#pragma once
// Screen services that code without widgets still needs. The windows library
// installs the real ones at start-up; tests install their own.
#include <QString>
#include <functional>

namespace platform {

// Message box buttons and icons, combined as the flags of the original
// platform: buttons OK 0, Yes/No 4; icons stop 16, question 32,
// exclamation 48, information 64.
enum MsgFlags : int {
  vbOKOnly = 0,
  vbYesNo = 4,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};
// Answers: OK 1, Yes 6, No 7 (Esc or closing a Yes/No box gives 7).
enum MsgAnswer : int { vbOK = 1, vbYes = 6, vbNo = 7 };

using MessageBoxHandler = std::function<int(const QString& text, int flags, const QString& title)>;
void setMessageBoxHandler(MessageBoxHandler h);
// Shows a modal message box and returns the answer. Without a handler
// (no screen), it answers OK / No.
int MsgBox(const QString& text, int flags = vbOKOnly, const QString& title = QString());
// Whether a message box is open now (waiting for its answer).
bool messageBoxOpen();
// Told (true) just before a message box is shown and (false) once it is
// answered, also when showing it fails: the windows library shows the
// normal mouse pointer over a box, whatever a long step around it shows.
void setMessageBoxFrame(std::function<void(bool open)> frame);

// Ends the program now: the handler unwinds to the event loop and quits.
// Tests install one that records the call instead.
using EndHandler = std::function<void()>;
void setEndHandler(EndHandler h);
[[noreturn]] void endProgram();
// Thrown by endProgram to unwind the current event; the dispatch boundary
// catches it and quits the application.
struct ProgramEnd {};

// Random numbers in [0, 1), replaceable in tests.
using RandomSource = std::function<double()>;
void setRandomSource(RandomSource r);
double Rnd();

}  // namespace platform
