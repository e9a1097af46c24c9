// render_window <WindowName> <out.png> [width height]
//   Opens a window offscreen, lets its delayed start-up steps run and saves a
//   PNG of it (width and height in pixels resize the window first).
// render_window --list
//   Names the windows it knows.
// Options: --folder <dir> uses that program folder (default: an empty
// temporary one, so no real data is touched); --ms <n> lets n milliseconds of
// timer time pass before the picture is taken (default 1000); --screen WxH sets
// the screen size in pixels the windows size themselves by; --sample writes a
// small shop's goods and stock files (two lots low on stock) into the
// folder first (with customers on account, this year's month files and
// settlement files); --click <control> clicks a control by name ("功能選項(1)";
// an option is chosen and a check box toggled as from code, since a list
// may lie over them), --rclick <control> clicks it with the right button,
// --dblclick <control> double-clicks it, --select <list>=<n> chooses line n
// of a list or combo box and
// --text <box>=<text> sets a text box's text, --press <control> moves the
// mouse over a control and presses it (a link that reacts to the pointer
// first), --clickat <control>=x,y clicks a point of a control (twips from
// its top-left), in the order given, each
// followed by 600 ms of timer time, e.g.
//   render_window 主視窗 main.png --screen 1024x768 --sample
//   render_window 出售設定 add.png --sample --click "功能選項(1)" --click 定價
//
// The windows are every window of the program (app::registerAllWindows) and
// the test harness's demonstration form.
#include "platform/core/cp950.h"
#include "data_store/goods_stock.h"
#include "data_store/files.h"
#include "data_store/options.h"
#include "data_store/print_store.h"
#include "data_store/repair_orders.h"
#include "data_store/settings.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "platform/windows/windows.h"
#include "support/demo_form.h"
#include "support/harness.h"
#include "support/records.h"
#include "app/windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

// Customers on account: this year's sales of three of them, month by month,
// and their settlement files (some months received).
bool writeMonthlySample() {
  const int year = platform::today().year;
  const char* customers[] = {"大同行", "林記商店", "王小明", "華新公司"};
  QString customerText;
  const char* phones[] = {"02-2345-6789", "03-555-1234", "0912-345-678", "04-2222-8888"};
  for (int i = 0; i < 4; ++i)
    customerText += QStringLiteral("\"%1\",\"%2\",\"\",\"\",\"台北市中山路%3號\",\"\",0,0,0,0,40\r\n")
                        .arg(QString::fromUtf8(customers[i]), QString::fromUtf8(phones[i]))
                        .arg(10 + i * 7);
  bool ok = platform::makeFolder(QStringLiteral("\\月結資料")).ok &&
            platform::replaceFile(QStringLiteral("\\月結資料\\月結客戶.bat"), platform::cp950::encode(customerText)).ok;
  const char* items[][3] = {{"紅茶", "30", "4710001"}, {"洋芋片", "45", "4710003"}, {"衛生紙", "189", "4710005"}};
  for (int m = 1; m <= 12 && ok; ++m) {
    QString lines;
    for (int c = 0; c < 3; ++c) {
      // June of 王小明 is a long month: his statement runs over pages.
      const int n = m == 6 && c == 2 ? 45 : 2 + (m * (c + 2)) % 5;
      for (int k = 0; k < n; ++k) {
        const auto& it = items[(k + c + m) % 3];
        const int qty = 1 + (k + m) % 4;
        shoptest::出售欄 f;
        f.條碼編號 = QString::fromUtf8(it[2]);
        f.物品類別 = QStringLiteral("日用");
        f.商品名稱 = QString::fromUtf8(it[0]);
        f.規格名稱 = QStringLiteral("標準");
        f.進貨價 = QStringLiteral("10");
        f.出售金額 = QString::number(QString::fromUtf8(it[1]).toInt() * qty);
        f.數量 = QString::number(qty);
        f.出售日期 = QStringLiteral("%1年%2月%3日").arg(year).arg(m).arg(1 + (k * 5 + c) % 27);
        f.月結客戶名稱 = QString::fromUtf8(customers[c]);
        f.結帳狀況 = k % 3 == 2 ? QString() : QStringLiteral("未結帳");
        f.交易序號 = QString::number(m * 100 + c * 10 + k);
        lines += shoptest::出售行(f);
      }
    }
    ok = platform::replaceFile(QStringLiteral("\\出售資料\\%1年%2月出售記錄.bat").arg(year).arg(m),
                               platform::cp950::encode(lines))
             .ok;
  }
  // Statement arrangements: 1 on A4 with a title, the customer, the date
  // and the shop's line; 2 on dot-matrix paper 8000 twips long; 3 on A4
  // landscape.
  QString arrangements;
  auto label = [&](const char* no, const char* paper, const char* orientation, const char* text, const char* size,
                   const char* style, const char* top, const char* left, const char* tableTop, const char* tableLeft,
                   const char* options, const char* textSize) {
    shoptest::列印欄 f;
    f.排列編號 = QString::fromUtf8(no);
    f.字型 = QStringLiteral("新細明體");
    f.字體大小 = QString::fromUtf8(size);
    f.字體樣式 = QString::fromUtf8(style);
    f.紙張大小 = QString::fromUtf8(paper);
    f.列印方向 = QString::fromUtf8(orientation);
    f.文字顏色 = QStringLiteral("8388608");
    f.標籤文字 = QString::fromUtf8(text);
    f.標籤上 = QString::fromUtf8(top);
    f.標籤左 = QString::fromUtf8(left);
    f.表格上 = QString::fromUtf8(tableTop);
    f.表格左 = QString::fromUtf8(tableLeft);
    f.表格選項 = QString::fromUtf8(options);
    f.文字大小 = QString::fromUtf8(textSize);
    arrangements += shoptest::列印行(f);
  };
  label("1", "A4", "0", "月結對帳單", "20", "100", "300", "4300", "2000", "600", "111", "12");
  label("1", "A4", "0", "客戶標籤", "14", "000", "1000", "600", "2000", "600", "111", "12");
  label("1", "A4", "0", "日期標籤", "12", "000", "1050", "8200", "2000", "600", "111", "12");
  label("1", "A4", "0", "大同百貨  電話 02-2345-6789", "12", "000", "1450", "600", "2000", "600", "111", "12");
  label("2", "點針", "8000", "月結對帳單", "16", "100", "200", "3600", "1300", "300", "101", "10");
  label("2", "點針", "8000", "客戶標籤", "12", "000", "750", "300", "1300", "300", "101", "10");
  label("3", "A4", "1", "月結對帳單", "20", "100", "300", "6800", "1700", "600", "111", "12");
  label("3", "A4", "1", "客戶標籤", "14", "000", "1000", "600", "1700", "600", "111", "12");
  label("3", "A4", "1", "日期標籤", "12", "000", "1050", "12500", "1700", "600", "111", "12");
  ok = ok && platform::replaceFile(QStringLiteral("\\月結資料\\列印記錄.zip"), platform::cp950::encode(arrangements)).ok;
  for (int c = 0; c < 3 && ok; ++c) {
    QString rec;
    for (int m = 1; m <= 12; ++m)
      // A received month stores more than it has on account: it counts as
      // the month's total.
      rec += QStringLiteral("\"%1年\",\"%2\",\"%3\",\"%4\",\"\",42\r\n")
                 .arg(year)
                 .arg(m)
                 .arg(m <= 3 + c * 2 ? 1 : 0)
                 .arg(m <= 3 + c * 2 ? 99999 : 0);
    ok = platform::replaceFile(QStringLiteral("\\月結資料\\%1.zip").arg(QString::fromUtf8(customers[c])),
                               platform::cp950::encode(rec))
             .ok;
  }
  return ok;
}

// This year's purchases from the address book's suppliers in four months,
// and the year's payment records (some months paid).
bool writePurchaseSample() {
  const int year = platform::today().year;
  const char* suppliers[] = {"甲商行", "乙貿易有限公司", "丙食品行"};
  const char* items[][4] = {{"飲料", "紅茶", "大杯", "12"}, {"零食", "洋芋片", "原味", "25"},
                            {"文具", "原子筆", "藍", "6"}, {"日用", "衛生紙", "12捲", "120"}};
  bool ok = platform::makeFolder(QStringLiteral("\\進貨資料")).ok;
  for (int m : {2, 5, 9, 12}) {
    QString lines;
    for (int k = 0; k < 3 + m % 4; ++k) {
      const auto& it = items[(k + m) % 4];
      const int qty = 10 + 5 * ((k * m) % 5);
      lines += QStringLiteral("\"%1\",\"%2年%3月%4日\",\"%5\",\"%6\",\"%7\",\"%8\",\"%9\",\"%10\",\"%11\",\"\",\"\",35\r\n")
                   .arg(QString::fromUtf8(suppliers[(k + m) % 3]))
                   .arg(year)
                   .arg(m)
                   .arg(1 + (k * 7) % 27)
                   .arg(QString::fromUtf8(it[0]), QString::fromUtf8(it[1]), QString::fromUtf8(it[2]),
                        QString::fromUtf8(it[3]), QString::number(qty))
                   .arg(QString::fromUtf8(it[3]).toInt() * qty)
                   .arg(k % 3 == 2 ? QStringLiteral("現金") : QStringLiteral("月結"));
    }
    ok = ok && platform::replaceFile(QStringLiteral("\\進貨資料\\%1年%2月進貨記錄.bat").arg(year).arg(m),
                                     platform::cp950::encode(lines))
                   .ok;
  }
  const QString paid = QStringLiteral("2,\"甲商行\",1,\"\",\"\",35\r\n12,\"乙貿易有限公司\",1,\"\",\"\",35\r\n");
  return ok && platform::replaceFile(QStringLiteral("\\進貨資料\\%1年結款狀況.bat").arg(year), platform::cp950::encode(paid)).ok;
}

// A small shop: goods of four categories, each linked to its stock lot.
bool writeSample() {
  struct Goods {
    const char *code, *category, *name, *variant, *cost, *price, *member, *tax;
    const char *stock, *low;  // lot quantity and warning level
  };
  const Goods goods[] = {
      {"4710001", "飲料", "紅茶", "大杯", "12", "30", "28", "0", "40", "10"},
      {"4710002", "飲料", "綠茶", "中杯", "10", "25", "22", "0", "3", "5"},
      {"4710003", "零食", "洋芋片", "原味", "25", "45", "40", "0", "18", "6"},
      {"4710004", "文具", "原子筆", "藍", "6", "15", "", "0", "120", "20"},
      {"4710005", "日用", "衛生紙", "12捲", "120", "189", "175", "9", "2", "4"},
      {"4710006", "零食", "巧克力", "70%", "50", "88", "80", "0", "25", "5"},
  };
  QString goodsText, stockText;
  for (const Goods& g : goods) {
    const QString key = QString::fromUtf8(g.category) + g.name + g.variant;
    goodsText += shoptest::商品行({g.code, g.category, g.name, g.variant, g.cost, g.price, g.member, "", g.tax, "", "",
                                  "0", "", "", "", {key}});
    // The first lots name their supplier; the others have none yet.
    const bool named = &g - goods < 3;
    stockText += shoptest::庫存行({key, g.category, g.name, g.variant, "2024年5月1日", g.cost, g.stock, g.low, "", "",
                                  "0", named ? "甲商行" : ""});
  }
  // The address book: three suppliers and a customer.
  QString book;
  for (const char* company : {"甲商行", "乙貿易有限公司", "丙食品行"}) {
    QStringList f(21);
    f[0] = QStringLiteral("廠商");
    f[9] = QString::fromUtf8(company);
    book += u'"' + f.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n");
  }
  // Repair orders: enough in repair and repaired to page both boards, and
  // a few collected ones for the history.
  std::vector<data_store::維修記錄> 維修;
  const char* 人[] = {"王小明", "陳美玲", "林志豪", "張雅婷", "李建國"};
  const char* 品[] = {"手機_A牌_黑", "筆電_B牌_14吋", "平板_C牌_藍", "耳機_D牌_白", "相機_E牌_銀"};
  const char* 病[] = {"螢幕破裂", "無法開機", "電池膨脹", "沒有聲音", "鏡頭卡住"};
  for (int i = 0; i < 52; ++i) {
    const int 狀態 = i < 25 ? 0 : i < 48 ? 1 : 2;
    data_store::維修記錄 r;
    r.維修狀態 = QString::number(狀態);
    r.送修人 = QString::fromUtf8(人[i % 5]);
    r.電話 = QStringLiteral("09%1").arg(12345600 + i);
    r.送修商品 = QString::fromUtf8(品[i % 5]);
    r.商品金額 = i % 3 ? QStringLiteral("12800") : QString();
    r.故障現象 = QString::fromUtf8(病[i % 5]);
    r.備註 = i % 4 ? QString() : QStringLiteral("附充電器\r\n盒子一個");
    r.登記日期 = QStringLiteral("2024年%1月%2日").arg(1 + i % 5).arg(1 + i % 27);
    if (狀態) {
      r.修好日期 = QStringLiteral("2024年6月%1日").arg(1 + i % 27);
      r.維修費 = QString::number(300 + 50 * (i % 7));
      r.手續費 = i % 2 ? QStringLiteral("50") : QStringLiteral("0");
      r.修理位置 = QStringLiteral("更換零件");
    }
    維修.push_back(r);
  }
  return platform::makeFolder(QStringLiteral("\\出售資料")).ok && platform::makeFolder(QStringLiteral("\\會員資料")).ok &&
         platform::replaceFile(QStringLiteral("\\會員資料\\通訊簿.bat"), platform::cp950::encode(book)).ok &&
         platform::makeFolder(data_store::維修資料夾).ok &&
         platform::replaceFile(data_store::維修記錄檔, data_store::維修記錄內容(維修, QByteArray())).ok &&
         platform::makeFolder(QStringLiteral("\\出售資料")).ok &&
         platform::replaceFile(QStringLiteral("\\出售資料\\出售設定.bat"), platform::cp950::encode(goodsText)).ok &&
         platform::replaceFile(QStringLiteral("\\出售資料\\庫存商品.bat"), platform::cp950::encode(stockText)).ok &&
         writeMonthlySample() && writePurchaseSample();
}

int usage() {
  std::fprintf(stderr, "usage: render_window <WindowName> <out.png> [width height] [--folder dir] [--ms n]"
                       " [--screen WxH] [--sample] [--click control]...\n"
                       "       render_window --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A private runtime folder where the session has none (Qt warns otherwise).
  std::optional<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
      runtime.emplace(QDir::tempPath() + QStringLiteral("/shop-runtime-XXXXXX")).isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  QApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString folder;
  int ms = 1000;
  bool sample = false;
  QStringList steps;  // "click:name", "rclick:name", "dblclick:name", "select:name=n" or "text:name=t", in order
  for (int i = 0; i < args.size(); ++i) {
    if ((args[i] == "--click" || args[i] == "--rclick" || args[i] == "--dblclick" || args[i] == "--select" ||
         args[i] == "--text" || args[i] == "--press" || args[i] == "--clickat") &&
        i + 1 < args.size()) {
      steps << args[i].mid(2) + u':' + args[i + 1];
      args.remove(i, 2);
      --i;
      continue;
    }
    if (args[i] == "--sample") {
      sample = true;
      args.remove(i);
      --i;
    } else if (args[i] == "--folder" && i + 1 < args.size()) {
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
  addDemoWindows();
  app::registerAllWindows();
  if (args.value(0) == "--list") {
    for (const QString& n : platform::windowNames()) std::printf("%s\n", qPrintable(n));
    return 0;
  }
  if (args.size() != 2 && args.size() != 4) return usage();

  QTemporaryDir temp;
  // On every way out the windows go (before the application does), then
  // the program folder's single-instance lock the main window takes
  // (before the temporary folder is removed).
  struct CloseAll {
    ~CloseAll() {
      platform::unloadAll();
      platform::releaseSingleInstance();
    }
  } closeAll;
  platform::setProgramFolder(folder.isEmpty() ? temp.path() : folder);
  if (sample && !writeSample()) {
    std::fprintf(stderr, "could not write the sample data\n");
    return 1;
  }
  QApplication::setFont(platform::screenFont(platform::FontSetting{}));
  platform::setMessageBoxHandler([](const QString& text, int flags, const QString& title) {
    std::fprintf(stderr, "[message box] %s: %s\n", qPrintable(title), qPrintable(text));
    return (flags & 7) == platform::vbYesNo ? platform::vbNo : platform::vbOK;
  });
  platform::setEndHandler([] { std::fprintf(stderr, "[the window ended the program]\n"); });
  platform::useVirtualTime(true);
  // The shared settings as the running program holds them after its start
  // (the main window reads them again in its own load step).
  if (platform::fileExists(QStringLiteral("\\出售資料\\設定資料.bat"))) {
    data_store::讀取設定資料();
    data_store::還原列印記憶();
  }
  data_store::出貨單欄位取預設();
  // The saved print arrangements, as the main window's start reads them.
  if (platform::fileExists(data_store::列印記錄檔)) data_store::讀取列印記錄();
  data_store::讀取選項設定();
  // So are the goods and stock tables (windows pick goods names from them).
  if (platform::fileExists(data_store::出售設定檔)) data_store::讀取出售設定();
  if (platform::fileExists(data_store::庫存商品檔)) data_store::讀取庫存資料();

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
  for (const QString& step : steps) {
    const QString what = step.section(u':', 1);
    const QString name = step.startsWith("click:") || step.startsWith("press:") || step.startsWith("dblclick:")
                             ? what
                             : what.section(u'=', 0, 0);
    if (step.startsWith("clickat:")) {
      // A click at a point of the control, in twips from its top-left.
      platform::Control* at = form->findControl(name);
      if (!at) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        return 1;
      }
      const QStringList xy = what.section(u'=', 1).split(u',');
      QApplication::setActiveWindow(form->widget());
      shoptest::click(*at, xy.value(0).toInt(), xy.value(1).toInt());
      QApplication::processEvents();
      platform::advanceTime(600);
      QApplication::processEvents();
      continue;
    }
    platform::Control* c = form->findControl(name);
    if (!c) {
      std::fprintf(stderr, "no control %s\n", qPrintable(name));
      return 1;
    }
    if (step.startsWith("click:")) {
      if (auto* o = dynamic_cast<platform::OptionButton*>(c)) {
        platform::runHandler(form, [o] { o->Value = true; });
      } else if (auto* b = dynamic_cast<platform::CheckBox*>(c)) {
        platform::runHandler(form, [b] { b->Value = b->value() ? 0 : 1; });
      } else {
        QApplication::setActiveWindow(form->widget());
        shoptest::click(*c);
      }
    } else if (step.startsWith("text:")) {
      const QString text = what.section(u'=', 1);
      auto* box = dynamic_cast<platform::TextBox*>(c);
      if (box) platform::runHandler(form, [box, text] { box->Text = text; });
    } else if (step.startsWith("press:")) {
      QApplication::setActiveWindow(form->widget());
      shoptest::mouseMove(*c);
      shoptest::mouseDown(*c);
      shoptest::mouseUp(*c);
    } else if (step.startsWith("dblclick:")) {
      QApplication::setActiveWindow(form->widget());
      shoptest::dblClick(*c);
    } else if (step.startsWith("rclick:")) {
      QApplication::setActiveWindow(form->widget());
      shoptest::rightClick(*c);
    } else {
      const int n = what.section(u'=', 1).toInt();
      platform::runHandler(form, [&] {
        if (auto* l = dynamic_cast<platform::ListBox*>(c)) l->ListIndex = n;
        else if (auto* b = dynamic_cast<platform::ComboBox*>(c)) b->ListIndex = n;
      });
    }
    QApplication::processEvents();
    platform::advanceTime(600);
    QApplication::processEvents();
  }
  const QImage img = form->widget()->grab().toImage();
  if (!img.save(args[1])) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(args[1]));
    return 1;
  }
  std::printf("%s: %dx%d\n", qPrintable(args[1]), img.width(), img.height());
  return 0;
}
