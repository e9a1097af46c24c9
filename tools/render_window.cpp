// render_window <WindowName> <out.png> [width height]
//   Opens a window offscreen, lets its delayed start-up steps run and saves a
//   PNG of it (width and height in pixels resize the window first).
// render_window --list
//   Names the windows it knows.
// Options: --folder <dir> uses that program folder (default: an empty
// temporary one, so no real data is touched); --ms <n> lets n milliseconds of
// timer time pass before the picture is taken (default 1000); --screen WxH sets
// the screen size in pixels the windows size themselves by.
//
// Windows add themselves to the catalog in registerWindows() below.
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "platform/windows/windows.h"
#include "support/demo_form.h"
#include "data_store/windows/register.h"
#include "app/standins.h"
#include "sales_screen/main_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void registerWindows() {
  addDemoWindows();
  app::registerStandIns();  // the windows not built yet (replaced below by the real ones)
  registerSystemWindows();  // SETUP, P_列印, 版本升級
  sales_screen::registerWindows();  // 主視窗
  // Each window library adds its windows here, e.g. addSalesScreenWindows();
}

int usage() {
  std::fprintf(stderr, "usage: render_window <WindowName> <out.png> [width height] [--folder dir] [--ms n]"
                       " [--screen WxH]\n"
                       "       render_window --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString folder;
  int ms = 1000;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == "--folder" && i + 1 < args.size()) {
      folder = args[i + 1];
      args.remove(i, 2);
      --i;
    } else if (args[i] == "--screen" && i + 1 < args.size()) {
      // The screen the window sizes itself by (pixels), e.g. 1024x768.
      const QStringList wh = args[i + 1].split(u'x');
      if (wh.size() == 2) platform::setScreenSize(wh[0].toInt(), wh[1].toInt());
      args.remove(i, 2);
      --i;
    } else if (args[i] == "--ms" && i + 1 < args.size()) {
      ms = args[i + 1].toInt();
      args.remove(i, 2);
      --i;
    }
  }
  registerWindows();
  if (args.value(0) == "--list") {
    for (const QString& n : platform::windowNames()) std::printf("%s\n", qPrintable(n));
    return 0;
  }
  if (args.size() != 2 && args.size() != 4) return usage();

  QTemporaryDir temp;
  platform::setProgramFolder(folder.isEmpty() ? temp.path() : folder);
  QApplication::setFont(platform::screenFont(platform::FontSpec{}));
  platform::setMessageBoxHandler([](const QString& text, int flags, const QString& title) {
    std::fprintf(stderr, "[message box] %s: %s\n", qPrintable(title), qPrintable(text));
    return (flags & 7) == platform::vbYesNo ? platform::vbNo : platform::vbOK;
  });
  platform::setEndHandler([] { std::fprintf(stderr, "[the window ended the program]\n"); });
  platform::useVirtualTime(true);

  platform::Form* form = nullptr;
  platform::runHandler([&] { form = platform::openWindow(args[0]); });
  if (!form) {
    std::fprintf(stderr, "unknown window %s; known: %s\n", qPrintable(args[0]),
                 qPrintable(platform::windowNames().join(", ")));
    return 1;
  }
  if (args.size() == 4) {
    form->Width = args[2].toInt() * platform::kTwipsPerPixel;
    form->Height = args[3].toInt() * platform::kTwipsPerPixel;
  }
  platform::runHandler(form, [&] { form->Show(); });
  QApplication::processEvents();
  platform::advanceTime(ms);
  QApplication::processEvents();
  const QImage img = form->widget()->grab().toImage();
  const bool ok = img.save(args[1]);
  platform::unloadAll();
  if (!ok) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(args[1]));
    return 1;
  }
  std::printf("%s: %dx%d\n", qPrintable(args[1]), img.width(), img.height());
  return 0;
}
