/*
 * Runs callbacks so that nothing they throw gets out, with errorText wording the failures.
 * Handlers report at once, before the depth and the form's busy mark are undone; painters queue
 * the report to the application's event loop.
 */
#include "platform/windows/dispatch.h"

#include "platform/core/services.h"
#include "platform/windows/form.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSet>
#include <exception>

namespace platform {

namespace {
int g_depth = 0;

void report(const QString& text) {
  try {
    MsgBox(text, vbCritical, QStringLiteral("錯誤提示"));
  } catch (...) {
    // A failing message box must not end the program either.
  }
}
}  // namespace

QString errorText(const char* what) {
  // Null and empty both give the fallback text.
  QString detail = what && *what ? QString::fromUtf8(what) : QStringLiteral("未知的錯誤");
  return QStringLiteral("程式執行時發生錯誤：\r\n") + detail;
}

int handlerDepth() { return g_depth; }

void runPainter(const std::function<void()>& fn) {
  QString text;
  try {
    fn();
    return;
  } catch (const std::exception& e) {
    text = errorText(e.what());
  } catch (...) {
    text = errorText(nullptr);
  }
  // Kept across calls and keyed by the final text: two painters failing with the same message
  // share one box.
  static QSet<QString> reported;
  if (reported.contains(text)) return;
  reported.insert(text);
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, [text] { report(text); }, Qt::QueuedConnection);
}

bool runHandler(Form* form, const std::function<void()>& fn) {
  if (form) form->enterHandler();
  ++g_depth;
  bool finished = false;
  try {
    fn();
    // Reached only when fn returns, so ProgramEnd gives false too.
    finished = true;
  } catch (const ProgramEnd&) {
    // The end handler has already arranged the end of the program.
  } catch (const std::exception& e) {
    report(errorText(e.what()));
  } catch (...) {
    report(errorText(nullptr));
  }
  // Every path comes here, since the catches above let nothing through.
  --g_depth;
  if (form) form->leaveHandler();
  return finished;
}

}  // namespace platform
