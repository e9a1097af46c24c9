#include "platform/windows/dispatch.h"

#include "platform/core/services.h"
#include "platform/windows/form.h"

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
  QString detail = what && *what ? QString::fromUtf8(what) : QStringLiteral("未知的錯誤");
  return QStringLiteral("程式執行時發生錯誤：\r\n") + detail;
}

int handlerDepth() { return g_depth; }

void runHandler(Form* form, const std::function<void()>& fn) {
  if (form) form->enterHandler();
  ++g_depth;
  try {
    fn();
  } catch (const ProgramEnd&) {
    // The end handler has already arranged the end of the program.
  } catch (const std::exception& e) {
    report(errorText(e.what()));
  } catch (...) {
    report(errorText(nullptr));
  }
  --g_depth;
  if (form) form->leaveHandler();
}

}  // namespace platform
