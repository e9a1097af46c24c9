// The built program beside a real Chinese input method, as a Taiwanese shop
// types: fcitx5 with chewing (Zhuyin, the standard keyboard layout) on the
// test's own display and its own D-Bus session bus, with a profile of its
// own in which chewing is the input method and is switched on. A new good's
// category and name are typed through chewing (keys, a tone, Enter to
// commit); then, with chewing still on, the boxes whose input method is off
// take plain keys: the good's barcode and price, a scanned barcode at the
// till and the cash received at the checkout. Afterwards the files tell
// what was stored. Everything started here is stopped by its process id.
#include <QDate>
#include <QGuiApplication>

// The program's own measure of a list's lines (before Xlib's macros).
#include "platform/windows/font.h"
#include "platform/windows/windows_p.h"

#include "e2e/e2e_support.h"
#include "e2e/purchase_grid.h"

namespace {

using e2e::商品行;
using e2e::庫存行;

class 輸入法端到端 : public e2e::端到端基底 {
 protected:
  static void SetUpTestSuite() { e2e::準備量字(); }
  void SetUp() override {
    e2e::端到端基底::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString why = 啟動輸入法();
    if (why.isEmpty()) return;
    std::fprintf(stderr, "No input method for the test (%s)\n", qPrintable(why));
    // Skipped only where the input method is not installed; one installed
    // that does not come up is a failure, with why.
    if (why.endsWith(QStringLiteral("is not installed"))) GTEST_SKIP() << "No input method for the test (" << why.toStdString() << ")";
    FAIL() << "The input method did not come up: " << why.toStdString();
  }
  void TearDown() override {
    // The program first: it is the input method's client.
    if (shop) e2e::TestDisplay::stopProcess(*shop);
    shop.reset();
    if (fcitx) e2e::TestDisplay::stopProcess(*fcitx);
    if (bus) e2e::TestDisplay::stopProcess(*bus);
    e2e::端到端基底::TearDown();
  }

  // A session bus and fcitx5 of the test's own, with chewing switched on;
  // the program started afterwards talks to them through Qt's fcitx
  // module. An empty text when they run; else why not.
  QString 啟動輸入法() {
    const QString 匯流排 = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString 輸入法 = QStandardPaths::findExecutable(QStringLiteral("fcitx5"));
    遙控 = QStandardPaths::findExecutable(QStringLiteral("fcitx5-remote"));
    if (匯流排.isEmpty()) return QStringLiteral("dbus-daemon is not installed");
    if (輸入法.isEmpty() || 遙控.isEmpty()) return QStringLiteral("fcitx5 is not installed");
    if (!QFileInfo::exists(QStringLiteral("/usr/share/fcitx5/addon/chewing.conf")))
      return QStringLiteral("fcitx5-chewing is not installed");
    if (!QFileInfo::exists(QStringLiteral("/usr/share/fcitx5/inputmethod/cangjie.conf")) ||
        !QFileInfo::exists(QStringLiteral("/usr/share/libime/cj.main.dict")))
      return QStringLiteral("fcitx5-table is not installed");

    // The bus starts no service itself: a question asked before fcitx5 took
    // its name would otherwise start the system's fcitx5 (its activation
    // file), without this test's settings, which would then hold the name.
    const QString 匯流排設定 = folder.path() + QStringLiteral("/session-bus.conf");
    {
      QFile f(匯流排設定);
      const QByteArray 內容 =
          "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
          "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>\n"
          "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
          "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
      if (!f.open(QIODevice::WriteOnly) || f.write(內容) != 內容.size()) return QStringLiteral("the bus settings cannot be written");
    }
    bus = std::make_unique<QProcess>();
    bus->setStandardErrorFile(QProcess::nullDevice());
    bus->start(匯流排, {QStringLiteral("--config-file=") + 匯流排設定, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
    if (!bus->waitForStarted(e2e::守候毫秒)) return QStringLiteral("dbus-daemon does not start");
    QByteArray 位址;
    e2e::等到([&] {
      bus->waitForReadyRead(100);
      位址 += bus->readAllStandardOutput();
      return 位址.endsWith('\n') || bus->state() != QProcess::Running;
    });
    if (!位址.endsWith('\n')) return QStringLiteral("dbus-daemon gave no address");
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLocal8Bit(位址.trimmed()));

    // The input method's own settings: chewing after the plain keyboard in
    // its only group, and every input switched on from the start.
    const QString 家 = folder.path() + QStringLiteral("/home");
    const QString 設定 = 家 + QStringLiteral("/.config/fcitx5");
    if (!QDir().mkpath(設定)) return QStringLiteral("no settings folder");
    auto 寫 = [](const QString& 檔, const char* 內容) {
      QFile f(檔);
      return f.open(QIODevice::WriteOnly) && f.write(內容) == static_cast<qint64>(qstrlen(內容));
    };
    if (!寫(設定 + QStringLiteral("/profile"),
           "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=chewing\n\n"
           "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
           "[Groups/0/Items/1]\nName=chewing\nLayout=\n\n"
           "[Groups/0/Items/2]\nName=cangjie\nLayout=\n\n"
           "[GroupOrder]\n0=Default\n") ||
        !寫(設定 + QStringLiteral("/config"), "[Behavior]\nActiveByDefault=True\nShareInputState=All\n"))
      return QStringLiteral("the settings cannot be written");
    QProcessEnvironment 輸入法環境 = env;
    輸入法環境.insert(QStringLiteral("HOME"), 家);
    輸入法環境.insert(QStringLiteral("XDG_CONFIG_HOME"), 家 + QStringLiteral("/.config"));
    輸入法環境.insert(QStringLiteral("XDG_DATA_HOME"), 家 + QStringLiteral("/.local/share"));
    輸入法環境.insert(QStringLiteral("XDG_CACHE_HOME"), 家 + QStringLiteral("/.cache"));
    // Only the bus, its front end for the Qt module, the keyboard and
    // chewing: no panel, no tray, nothing that goes to the network. Ready
    // once it answers on the bus with chewing switched on; one that ends or
    // never answers so is started once more (its log kept for the reason).
    QString 為何;
    for (int 次 = 0; 次 < 2; ++次) {
      if (fcitx) e2e::TestDisplay::stopProcess(*fcitx);
      fcitx = std::make_unique<QProcess>();
      fcitx->setProcessEnvironment(輸入法環境);
      fcitx->setStandardOutputFile(QProcess::nullDevice());
      fcitx->setStandardErrorFile(家 + QStringLiteral("/fcitx5.log"));
      fcitx->start(輸入法, {QStringLiteral("--disable=all"),
                            QStringLiteral("--enable=dbus,dbusfrontend,keyboard,chewing,table,punctuation,pinyinhelper")});
      if (!fcitx->waitForStarted(e2e::守候毫秒)) {
        為何 = QStringLiteral("fcitx5 does not start");
        continue;
      }
      // Its name on the test's bus first (waited for, never asked before
      // it is there), then chewing switched on.
      QProcess 等名;
      等名.setProcessEnvironment(env);
      等名.setStandardOutputFile(QProcess::nullDevice());
      等名.setStandardErrorFile(QProcess::nullDevice());
      等名.start(QStringLiteral("gdbus"), {QStringLiteral("wait"), QStringLiteral("--session"), QStringLiteral("--timeout"),
                                          QString::number(e2e::守候毫秒 / 1000), QStringLiteral("org.fcitx.Fcitx5")});
      const bool 有名 = e2e::等到([&] {
        等名.waitForFinished(100);
        return 等名.state() != QProcess::Running || fcitx->state() != QProcess::Running;
      });
      if (等名.state() != QProcess::NotRunning) e2e::TestDisplay::stopProcess(等名);
      const bool 名在 = 有名 && 等名.exitStatus() == QProcess::NormalExit && 等名.exitCode() == 0;
      QString 名, 狀態;
      if (名在 && e2e::等到([&] {
            return fcitx->state() == QProcess::Running && (名 = 問輸入法({"-n"})) == "chewing" &&
                   (狀態 = 問輸入法({})) == "2";
          })) {
        env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("fcitx"));
        return QString();
      }
      QFile 記錄檔(家 + QStringLiteral("/fcitx5.log"));
      const QString 尾 = 記錄檔.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(記錄檔.readAll().right(400)) : QString();
      為何 = QStringLiteral("fcitx5 does not answer with chewing switched on (%1; %2; input method \"%3\", state \"%4\"): %5")
                .arg(fcitx->state() == QProcess::Running ? QStringLiteral("running") : QStringLiteral("ended"),
                     名在 ? QStringLiteral("its name on the bus") : QStringLiteral("no name on the bus"), 名, 狀態, 尾);
      std::fprintf(stderr, "%s\n", qPrintable(為何));
    }
    return 為何;
  }
  QString 問輸入法(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(遙控, args);
    if (!p.waitForFinished(e2e::守候毫秒)) {
      e2e::TestDisplay::stopProcess(p);
      return QString();
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }
  // The keys the program hands to the input method are answered on the
  // bus: the program has taken them, the input method has answered every
  // message the bus gave it before a question of ours (asked twice: the
  // first may pass the program's messages in the bus), and the program has
  // taken its answers (the text committed).
  bool 跟上() override {
    if (!e2e::端到端基底::跟上()) return false;
    if (fcitx && (問輸入法({}).isEmpty() || 問輸入法({}).isEmpty())) return false;
    return e2e::端到端基底::跟上();
  }
  // Keys to chewing, one at a time, as a person types them.
  void 注音(const QString& 鍵) { 打字(鍵); }
  // The input method switched to (chewing, cangjie) while a box that
  // composes has the focus (the input method answers for that box).
  void 切換輸入法(const char* 名) {
    問輸入法({QStringLiteral("-s"), QString::fromUtf8(名)});
    EXPECT_TRUE(e2e::等到([&] { return 問輸入法({QStringLiteral("-n")}) == QString::fromUtf8(名); }))
        << "the input method is not " << 名;
  }

  // A sale at the checkout with these members on file (card, name): the
  // program started, a tea scanned, member price chosen and its name box
  // clicked. False (the failure added) when the program did not start.
  bool 會員結帳到姓名框(std::initializer_list<std::pair<const char*, const char*>> 會員) {
    QString 檔;
    for (const auto& [卡號, 姓名] : 會員)
      檔 += QStringLiteral("\"%1\",\"2023年1月2日\",\"0\",\"%2\",\"09\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n")
                .arg(QString::fromUtf8(卡號), QString::fromUtf8(姓名));
    return 會員檔結帳到姓名框(檔);
  }
  bool 會員檔結帳到姓名框(const QString& 檔) {
    寫入(QStringLiteral("出售資料/出售設定.bat"), 商品行("4710001", "紅茶", "50", "茶葉紅茶葉包"));
    寫入(QStringLiteral("出售資料/庫存商品.bat"), 庫存行("紅茶葉", "100"));
    寫入(QStringLiteral("會員資料/會員客戶.bat"), 檔);
    啟動程式();
    if (HasFatalFailure()) return false;
    // The barcode field (種類清單框 at 240, 720; the field at 150, 1080).
    點(240 + 150 + 1115, 720 + 1080 + 120);
    掃描("4710001");
    按鍵("Return");
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
    // Member price (the checkout box at 5115, 720), then the name box.
    點(5115 + 2200 + 975, 720 + 600 + 195);
    點(5115 + 3240 + 630, 720 + 6000 + 165);
    return true;
  }
  // 100 paid and Enter: the member the stored sale went to (its line's
  // member field, the date and name), or nothing (the failure added).
  std::u32string 付款後的會員(const QDate& 開始日) {
    打字(QStringLiteral("100"));
    按鍵("Return");
    if (!應答(QStringLiteral("完成提示"), QStringLiteral("Return"), true)) {
      ADD_FAILURE() << "the sale was not stored";
      return {};
    }
    結束程式();
    const QString 月檔 = 本次月檔(開始日);
    const QList<QStringList> 行 = 月檔.isEmpty() ? QList<QStringList>() : 記錄(月檔);
    if (行.size() != 1) {
      ADD_FAILURE() << "not one line sold: " << 行.size();
      return {};
    }
    return 行[0].value(12).toStdU32String();
  }

  std::unique_ptr<QProcess> bus, fcitx;
  QString 遙控;
};

TEST_F(輸入法端到端, 注音輸入商品名稱_輸入法開著時條碼價格與實收金額照收) {
  寫入(QStringLiteral("出售資料/出售設定.bat"), 商品行("4710001", "紅茶", "50", "茶葉紅茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 庫存行("紅茶葉", "100"));
  const QDate 開始日 = QDate::currentDate();
  啟動程式();
  if (HasFatalFailure()) return;

  // The goods window (the hub's second button), its tab 增加出售 (the top
  // row at 240 + 1080, 240; 1095 square).
  點(3615 + 1215 + 577, 120 + 217);
  const QString 商品窗 = 等候新視窗(主標題);
  ASSERT_FALSE(商品窗.isEmpty()) << "the goods window did not open";
  點(1320 + 547, 240 + 547, 商品窗);
  EXPECT_TRUE(等候靜止(商品窗)) << "the window does not settle";
  // The add panel as the window lays it out on this screen (1000 x 700
  // pixels; the places below in twips from the window's top-left). The
  // stock list's line under its heads is the lot: a double click links it
  // and fills the form from it.
  操作({"mousemove", "--window", 商品窗, QString::number(4140 / 15), QString::number(2100 / 15), "click", "--repeat",
        "2", "--delay", "80", "1"});
  EXPECT_TRUE(等候靜止(商品窗)) << "the window does not settle";
  // A box clicked, its text selected (Ctrl+A) to be typed over.
  auto 框 = [&](int x, int y) {
    點(x, y, 商品窗);
    按鍵("ctrl+a");
  };
  // The barcode (input method off) as a scanner types it.
  框(6450, 5985);
  操作({"type", "--delay", "3", "4710009"});
  // The category and the name through chewing: 飲料 (ㄧㄣˇ ㄌㄧㄠˋ), then
  // 陳皮 (ㄔㄣˊ ㄆㄧˊ), each committed by Enter.
  框(8790, 5985);
  注音(QStringLiteral("up3xul4"));
  按鍵("Return");
  框(6900, 6660);
  注音(QStringLiteral("tp6qu6"));
  按鍵("Return");
  // The price (input method off): the digits, not Zhuyin.
  框(5790, 7320);
  打字(QStringLiteral("30"));
  EXPECT_TRUE(等候靜止(商品窗)) << "the window does not settle";
  // 商品儲存, shown between 清除 and 取消 once the form is complete.
  點(10320, 9180, 商品窗);
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "the new good was not stored";
  const QList<QStringList> 商品 = 記錄(QStringLiteral("出售資料/出售設定.bat"));
  ASSERT_EQ(商品.size(), 2);
  EXPECT_EQ(商品[1].value(0), "4710009");
  EXPECT_EQ(商品[1].value(1).toStdU32String(), U"飲料");
  EXPECT_EQ(商品[1].value(2).toStdU32String(), U"陳皮");
  EXPECT_EQ(商品[1].value(5), "30");
  // The bytes of code page 950 for the name, as another program reads them.
  QFile 檔(folder.path() + QStringLiteral("/program/出售資料/出售設定.bat"));
  ASSERT_TRUE(檔.open(QIODevice::ReadOnly));
  EXPECT_TRUE(檔.readAll().contains(QByteArray("\"\xb3\xaf\xa5\xd6\""))) << "陳皮 in code page 950";

  // Back at the till (the goods window's close picture: the strip 60 from
  // the right edge, 420 wide, at 120 from the top).
  點(15000 - 60 - 420 + 60 + 157, 120 + 157, 商品窗);
  ASSERT_TRUE(e2e::等到([&] { return !可見(商品窗) && 找視窗(主標題) == 視窗; })) << "the goods window is still open";
  ASSERT_TRUE(聚焦(視窗));
  作業視窗 = 視窗;
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  // The barcode field (種類清單框 at 240, 720; the field at 150, 1080)
  // takes the scan while chewing is on; Enter on the empty field opens the
  // checkout, whose cash box takes 100 and Enter stores the sale.
  點(240 + 150 + 1115, 720 + 1080 + 120);
  掃描("4710009");
  按鍵("Return");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  打字(QStringLiteral("100"));
  按鍵("Return");
  ASSERT_TRUE(應答(QStringLiteral("完成提示"), QStringLiteral("Return"), true)) << "the sale was not stored";

  const QString 錯誤輸出 = 結束程式();
  const QString 月檔 = 本次月檔(開始日);
  ASSERT_FALSE(月檔.isEmpty()) << "no month file: nothing was sold";
  const QList<QStringList> 行 = 記錄(月檔);
  ASSERT_EQ(行.size(), 1);
  EXPECT_EQ(行[0].value(2).toStdU32String(), U"陳皮");
  EXPECT_EQ(行[0].value(5), "30");
  (void)錯誤輸出;
}

// At the checkout, a member found by a name typed through chewing: the
// name box composes (each key's release runs no lookup that would empty the
// box), the commit narrows the lists to 陳皮 and the sale is stored as hers.
TEST_F(輸入法端到端, 結帳時注音輸入會員姓名_找到會員) {
  const QDate 開始日 = QDate::currentDate();
  if (!會員結帳到姓名框({{"A1", "王一"}, {"A2", "陳五"}, {"A3", "陳皮"}})) return;
  注音(QStringLiteral("tp6qu6"));
  按鍵("Return");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  // The lookup list's first entry (the panel left of the box), then the
  // cash and Enter.
  點(3225 + 120 + 600, 720 + 180 + 120);
  EXPECT_EQ(付款後的會員(開始日), U"2023年1月2日陳皮") << "the sale is not the member's typed by name";
}

// Two members whose names begin with 王, and 王 still composing in the name
// box (no Enter) when 王大明 is clicked in the lookup list: the click's focus
// change commits 王, which narrows the lists, and the member clicked is still
// the one picked and charged.
TEST_F(輸入法端到端, 結帳時王字組字中點選會員_點到的會員就是結帳的會員) {
  const QDate 開始日 = QDate::currentDate();
  if (!會員結帳到姓名框({{"B1", "李小小"}, {"A2", "王大明"}, {"A3", "王二明"}})) return;
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  // 王 (ㄨㄤˊ) composing, not committed.
  注音(QStringLiteral("j;6"));
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  // The list's second line, 王大明: the lookup panel at 3225, 720, the
  // list at 120, 180 in it, its lines one em of its font and two pixels
  // high below the list's frame.
  platform::FontSetting 字;
  字.name = QStringLiteral("新細明體");
  字.size = 11.25;
  const int 行高 = platform::emPixels(platform::screenFont(字)) + 2;
  點(3225 + 120 + 600, 720 + 180 + (2 + 行高 + 行高 / 2) * 15);
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  EXPECT_EQ(付款後的會員(開始日), U"2023年1月2日王大明") << "the sale is not the clicked member's";
}

// Two members of one name and the name's beginning still composing in the
// name box when the second is clicked in the lookup list: the member
// clicked is the member charged, whatever the input method and whenever
// its copy of the name comes. Chewing shows 王 of ㄨㄤˊ; cangjie shows the
// keys typed (mg), so its members' name begins with them (a shop's name).
struct 同名例 {
  const char* 輸入法;
  const char* 鍵;
  const char* 姓名;
};
void PrintTo(const 同名例& c, std::ostream* os) { *os << c.輸入法; }
class 輸入法同名會員 : public 輸入法端到端, public ::testing::WithParamInterface<同名例> {};

TEST_P(輸入法同名會員, 組字中點選第二位同名會員_結帳的是點到的那位) {
  const 同名例& c = GetParam();
  const QDate 開始日 = QDate::currentDate();
  auto 行 = [](const char* 卡號, const char* 日期, const char* 姓名) {
    return QStringLiteral("\"%1\",\"%2\",\"0\",\"%3\",\"09\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n")
        .arg(QString::fromUtf8(卡號), QString::fromUtf8(日期), QString::fromUtf8(姓名));
  };
  if (!會員檔結帳到姓名框(行("B1", "2023年1月2日", "李小小") + 行("A2", "2023年1月2日", c.姓名) +
                          行("A3", "2024年3月4日", c.姓名)))
    return;
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  切換輸入法(c.輸入法);
  注音(QString::fromUtf8(c.鍵));
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  // The list's third line, the second 王大明 (as the case above finds the
  // lines).
  platform::FontSetting 字;
  字.name = QStringLiteral("新細明體");
  字.size = 11.25;
  const int 行高 = platform::emPixels(platform::screenFont(字)) + 2;
  點(3225 + 120 + 600, 720 + 180 + (2 + 2 * 行高 + 行高 / 2) * 15);
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  EXPECT_EQ(付款後的會員(開始日), U"2024年3月4日" + QString::fromUtf8(c.姓名).toStdU32String())
      << "the sale is not the clicked member's";
}

INSTANTIATE_TEST_SUITE_P(注音與倉頡, 輸入法同名會員,
                         ::testing::Values(同名例{"chewing", "j;6", "王大明"}, 同名例{"cangjie", "mg", "mg商行"}));

// Cangjie composing a new monthly customer's name when the next box is
// clicked: the program commits what the name box shows, and the table
// engine's own copy, sent a moment later into the box that has the focus
// then, goes nowhere: the name is stored once, the phone empty.
TEST_F(輸入法端到端, 倉頡組字中點下一格_名稱只存一次) {
  啟動程式();
  if (HasFatalFailure()) return;
  const QString 月結 = 開啟月結();
  ASSERT_FALSE(月結.isEmpty()) << "the monthly window did not appear";
  作業視窗 = 月結;
  點(240 + 1087, 150 + 352, 月結);  // the customer tab
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  const int 左 = 240, 上 = 960;
  點(左 + 1560 + 300, 上 + 240 + 180, 月結);  // 名稱
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  切換輸入法("cangjie");
  注音(QStringLiteral("mg"));
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  點(左 + 1560 + 300, 上 + 720 + 180, 月結);  // 電話一
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  點(左 + 9270 + 300, 上 + 240 + 660, 月結);  // 儲存
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "儲存 stored no customer";
  const QList<QStringList> 客戶 = 記錄(QStringLiteral("月結資料/月結客戶.bat"));
  ASSERT_EQ(客戶.size(), 1);
  const QString 名 = 客戶[0].value(0);
  EXPECT_FALSE(名.isEmpty());
  EXPECT_FALSE(名.size() % 2 == 0 && 名.left(名.size() / 2) == 名.mid(名.size() / 2)) << "typed twice: " << 名.toStdString();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(客戶[0].value(k), QString()) << "field " << k << " took the input method's copy";
  離開月結(月結);
  結束程式();
}

// A repair order as a repair shop takes it with chewing on all day: the
// customer and the goods through chewing, Enter on the goods moves to their
// amount, whose digits go in as digits; the phone takes digits too.
TEST_F(輸入法端到端, 維修單_送修商品後直接輸入商品金額) {
  啟動程式();
  if (HasFatalFailure()) return;
  const QString 維修 = 開啟功能(4, QStringLiteral("維修管理"));
  ASSERT_FALSE(維修.isEmpty()) << "the repair window did not appear";
  作業視窗 = 維修;
  // New order; the entry window at 240, 1680.
  點(240 + 540, 240 + 530, 維修);
  點(240 + 240 + 667, 1680 + 480 + 120, 維修);  // 送修人
  注音(QStringLiteral("tp6qu6"));
  按鍵("Return");  // chewing's: commits 陳皮
  按鍵("Return");  // the box's: on to 電話
  打字(QStringLiteral("0912"));
  點(240 + 240 + 2347, 1680 + 1200 + 120, 維修);  // 送修商品
  注音(QStringLiteral("up3xul4"));
  按鍵("Return");  // commits 飲料
  按鍵("Return");  // on to 商品金額
  打字(QStringLiteral("350"));
  點(240 + 240 + 3000, 1680 + 1935 + 112, 維修);  // 故障現象
  注音(QStringLiteral("tp6qu6"));
  按鍵("Return");
  EXPECT_TRUE(等候靜止(維修)) << "the window does not settle";
  點(240 + 5520 + 367, 1680 + 2400 + 427, 維修);  // 儲存
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "儲存 stored no order";
  const QList<QStringList> 單 = 記錄(QStringLiteral("維修資料/維修記錄.bat"));
  ASSERT_EQ(單.size(), 1);
  EXPECT_EQ(單[0].value(1).toStdU32String(), U"陳皮");
  EXPECT_EQ(單[0].value(2), "0912");
  EXPECT_EQ(單[0].value(4).toStdU32String(), U"飲料");
  EXPECT_EQ(單[0].value(5), "350") << "the amount typed after the goods";
  EXPECT_EQ(單[0].value(6).toStdU32String(), U"陳皮");
}

// A delivery entered with chewing on: a barcode scanned into its grid cell
// goes in as digits (the scanner's Enter stores it); a name committed by
// chewing's Enter is kept by a click on the next cell, and that cell's own
// name, still composing when the next cell is clicked, is kept too.
TEST_F(輸入法端到端, 進貨表格_掃描條碼_中文名稱點下一格仍保留) {
  寫入(QStringLiteral("會員資料/通訊簿.bat"), e2e::廠商通訊(QStringLiteral("甲商行")));
  啟動程式();
  if (HasFatalFailure()) return;
  const QDate 今天 = QDate::currentDate();
  const QString 日期 = QStringLiteral("%1年%2月%3日").arg(今天.year()).arg(今天.month()).arg(今天.day());
  // The hub's purchases button; with no stock file yet the window first
  // advises the stock window (answered), then opens.
  點(3615 + 5 * 1215 + 577, 120 + 217);
  ASSERT_TRUE(應答(QStringLiteral("使用順序 建議")));
  const QString 進貨 = 等候新視窗(主標題);
  ASSERT_FALSE(進貨.isEmpty()) << "the purchases window did not appear";
  視窗 = 進貨;
  作業視窗 = 進貨;
  新增進貨列();

  e2e::進貨列 格(QStringLiteral("甲商行"), 日期);
  QStringList& 列 = 格.列;
  const int 表上 = e2e::進貨列::表上, 列中 = e2e::進貨列::列中;
  auto 中 = [&](int k) { return 格.中(k); };
  點(中(2), 表上 + 列中);
  掃描("4710009");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  列[2] = QStringLiteral("4710009");
  // 陳皮 committed in 名稱, then a click on 種類.
  點(中(4), 表上 + 列中);
  注音(QStringLiteral("tp6qu6"));
  按鍵("Return");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  點(中(3), 表上 + 列中);
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  列[4] = QStringLiteral("陳皮");
  // 飲料 still composing (no Enter) when the price cell is clicked: the
  // grid's editor keeps the focus, and the name is kept all the same.
  注音(QStringLiteral("up3xul4"));
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  列[3] = QStringLiteral("飲料");
  // Price 8 and quantity 3 from the pad beside each cell.
  auto 鍵盤 = [&](int k, int 數字x, int 數字y) {
    const int 左 = 格.鍵盤左(k), 上 = e2e::進貨列::鍵盤上;
    點(中(k), 表上 + 列中);
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
    點(左 + 數字x + 187, 上 + 數字y + 182);
    點(左 + 1365 + 202, 上 + 90 + 570);
  };
  鍵盤(6, 520, 90);
  列[6] = QStringLiteral("8");
  鍵盤(7, 940, 870);
  列[7] = QStringLiteral("3");
  點(240 + 14520 - 2400 + 750, 840 + 90 + 217);  // 進貨儲存
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "進貨儲存 stored nothing";

  const QString 月檔 = QStringLiteral("進貨資料/%1年%2月進貨記錄.bat").arg(今天.year()).arg(今天.month());
  EXPECT_EQ(讀取(月檔).toStdString(),
            QStringLiteral("\"甲商行\",\"%1\",\"飲料\",\"陳皮\",\"\",\"8\",\"3\",\"24\",\"月結\",\"\",\"\",35\r\n")
                .arg(日期)
                .toStdString());
  const QList<QStringList> 批 = 記錄(QStringLiteral("出售資料/庫存商品.bat"));
  ASSERT_EQ(批.size(), 1);
  EXPECT_EQ(批[0].value(0), "4710009") << "the scanned barcode";
  EXPECT_EQ(批[0].value(2).toStdU32String(), U"陳皮");
}

// A new monthly customer whose name begins with one on file (大明), typed
// through chewing with no Enter before the click that ends the composition
// (on the next box or on 儲存). Committed in one piece, 大明商行 never names
// 大明; committed after 大明 was (by a click on the phone box, or by
// chewing's Enter with the typing going on), the form first shows 大明's row
// and lets it go once the name reads 大明商行, except a field the user typed
// over. Stored as typed either way, none of 大明's details with it, 大明 as
// he was; the window shows the same. 儲存, greyed while the name is empty
// or names 大明, clicked with the name composing, stores at that click.
//
// Chewing's keys (Zhuyin, the standard layout; "@" a key by its name):
// chewing makes 大名 of ㄉㄚˋ ㄇㄧㄥˊ, so Down opens the choices of the pair,
// Down again those of its last character, whose first (1) is 明; typed
// alone, ㄇㄧㄥˊ's choices open at the first Down.
const QStringList k大明{"284au/6", "@Down", "@Down", "@1"};
const QStringList k大{"284"};
const QStringList k明商行{"au/6", "@Down", "@1", "g; c;6"};
const QStringList k商行{"g; c;6"};

struct 月結新客戶例 {
  const char* 名;
  QStringList 先打;        // composed, then committed (none: empty)
  bool 先打按Enter;        // by chewing's Enter, else by a click on 電話一
  const char* 改電話一;    // typed over 電話一 after that ("": nothing)
  QStringList 後打;        // composed at the name's end, committed by the click that follows
  bool 組字中按儲存;       // that click on 儲存, else on 電話二 (儲存 clicked after)
};
void PrintTo(const 月結新客戶例& c, std::ostream* os) { *os << c.名; }

class 輸入法月結新客戶 : public 輸入法端到端, public ::testing::WithParamInterface<月結新客戶例> {
 protected:
  void 組字(const QStringList& 鍵們) {
    for (const QString& k : 鍵們) {
      if (k.startsWith(u'@')) 按鍵(k.mid(1));
      else 注音(k);
    }
  }
};

TEST_P(輸入法月結新客戶, 名稱開頭是另一位客戶_照打的儲存不帶那位的資料) {
  const 月結新客戶例& c = GetParam();
  const QString 大明行 = QStringLiteral("\"大明\",\"02-1111\",\"02-2222\",\"02-3333\",\"台北\",\"老客戶\",0,0,0,0,40\r\n");
  寫入(QStringLiteral("月結資料/月結客戶.bat"), 大明行);
  啟動程式();
  if (HasFatalFailure()) return;
  const QString 月結 = 開啟月結();
  ASSERT_FALSE(月結.isEmpty()) << "the monthly window did not appear";
  作業視窗 = 月結;
  // The customer tab, then its form (at 240, 960): the name box, the five
  // boxes a customer's row fills, 儲存 right of them, and the customer list
  // under them (a heading, then the customers, the last stored first).
  點(240 + 1087, 150 + 352, 月結);
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  const int 左 = 240, 上 = 960;
  const QPoint 名稱(1560, 240), 電話一(1560, 720), 電話二(1560, 1200);
  const QPoint 細節[] = {電話一, 電話二, {6000, 240}, {6000, 720}, {6000, 1200}};
  // A box's picture: its first 2400 twips (the narrowest box's width; the
  // pictures compared have one width), where its centred text shows.
  auto 區 = [&](QPoint b) { return QRect((左 + b.x()) / 15, (上 + b.y()) / 15, 2400 / 15, 360 / 15); };
  // A click in a box's left part (a choice list of chewing's would show
  // under the name's middle).
  auto 點框 = [&](QPoint b) { 點(左 + b.x() + 300, 上 + b.y() + 180, 月結); };
  auto 點儲存 = [&] { 點(左 + 9270 + 300, 上 + 240 + 660, 月結); };
  e2e::畫面 看(display.name());
  auto 細節圖 = [&] {
    QList<QByteArray> 圖;
    for (QPoint b : 細節) 圖 << 看.讀(月結, 區(b));
    return 圖;
  };
  // Whether the five boxes show what they show in the other picture (the
  // phone typed over left out).
  auto 同 = [&](const QList<QByteArray>& a, const QList<QByteArray>& b) {
    for (int k = *c.改電話一 ? 1 : 0; k < 5; ++k)
      if (看.不同(a[k], b[k])) return false;
    return true;
  };
  const QList<QByteArray> 空白 = 細節圖();
  const bool 先打大明 = c.先打 == k大明;

  點框(名稱);
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  QList<QByteArray> 大明細節;
  if (!c.先打.isEmpty()) {
    組字(c.先打);
    EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
    if (c.先打按Enter) 按鍵("Return");
    else 點框(電話一);
    EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
    const QList<QByteArray> 圖 = 細節圖();
#ifdef SHOP_E2E_XLIB
    // The name reads 大明 (composed as meant): his row fills the form.
    for (int k = 0; k < 5 && 先打大明; ++k) EXPECT_TRUE(看.不同(空白[k], 圖[k])) << "大明's row did not fill box " << k;
    if (!先打大明) {
      EXPECT_TRUE(同(圖, 空白)) << "a name of no customer filled the form";
    }
#endif
    if (先打大明) 大明細節 = 圖;
    if (*c.改電話一) {
      按鍵("ctrl+a");
      打字(QString::fromUtf8(c.改電話一));
    }
    // Back to the end of the name (typed on where it stands after Enter).
    if (!c.先打按Enter) {
      點(左 + 名稱.x() + 3135 - 60, 上 + 名稱.y() + 180, 月結);
      按鍵("End");
    }
  }
  組字(c.後打);
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  // 儲存 is greyed while the name box holds nothing or names 大明: a click
  // on it commits the name first, which brings it to life, and it stores at
  // that one click.
  const bool 儲存灰 = c.組字中按儲存 && (c.先打.isEmpty() || 先打大明);
  QByteArray 名稱圖;
  if (!c.組字中按儲存) {
    點框(電話二);
    EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
    // The name committed, the form as it is stored.
    名稱圖 = 看.讀(月結, 區(名稱));
#ifdef SHOP_E2E_XLIB
    EXPECT_TRUE(同(細節圖(), 空白)) << "the form keeps details of 大明";
#endif
  }
  點儲存();
  ASSERT_TRUE(應答(QStringLiteral("完成提示")))
      << (儲存灰 ? "the click on 儲存, greyed until the name composing came in, stored no customer"
                 : "儲存 stored no customer");

  // The file, byte for byte in code page 950: 大明 as he was, then the new
  // customer as typed (A46A A9FA B0D3 A6E6) with nothing of 大明's.
  QFile 檔(folder.path() + QStringLiteral("/program/月結資料/月結客戶.bat"));
  ASSERT_TRUE(檔.open(QIODevice::ReadOnly));
  EXPECT_EQ(檔.readAll(), platform::cp950::encode(大明行) + QByteArray("\"\xa4\x6a\xa9\xfa\xb0\xd3\xa6\xe6\",\"") +
                            QByteArray(c.改電話一) + QByteArray("\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"))
      << 讀取(QStringLiteral("月結資料/月結客戶.bat")).toStdString();

  // The window: the new customer picked from the list shows the name as the
  // form showed it committed and none of 大明's details; 大明 picked shows
  // his row as it filled the form.
  platform::FontSetting 字;
  字.name = QStringLiteral("細明體");
  字.size = 12;
  const int 行高 = platform::emPixels(platform::screenFont(字)) + 2;
  auto 點清單 = [&](int 行) {
    點(左 + 3000, 上 + 2040 + (2 + 行 * 行高 + 行高 / 2) * 15, 月結);
    EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  };
  點清單(1);
  const QByteArray 新名稱圖 = 看.讀(月結, 區(名稱));
  const QList<QByteArray> 新細節 = 細節圖();
  點清單(2);
  const QList<QByteArray> 舊細節 = 細節圖();
#ifdef SHOP_E2E_XLIB
  if (!名稱圖.isEmpty()) {
    EXPECT_FALSE(看.不同(名稱圖, 新名稱圖)) << "the name stored shows otherwise than the name typed";
  }
  EXPECT_TRUE(同(新細節, 空白)) << "the new customer shows details of 大明";
  if (*c.改電話一) {
    EXPECT_TRUE(看.不同(新細節[0], 空白[0])) << "the phone typed is not shown";
  }
  if (先打大明) {
    EXPECT_TRUE(同(舊細節, 大明細節)) << "大明 shows other details than his row filled in";
  } else {
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(看.不同(舊細節[k], 空白[k])) << "大明 shows nothing in box " << k;
  }
#else
  (void)新名稱圖;
  (void)新細節;
  (void)舊細節;
#endif
  離開月結(月結);
  const QString 錯誤輸出 = 結束程式();
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    點選前不按Enter, 輸入法月結新客戶,
    ::testing::Values(月結新客戶例{"大明商行 composing, the next box clicked", {}, false, "", k大明 + k商行, false},
                      月結新客戶例{"大明商行 composing, the greyed 儲存 clicked", {}, false, "", k大明 + k商行, true},
                      月結新客戶例{"大 committed, 明商行 composing, 儲存 clicked", k大, false, "", k明商行, true},
                      月結新客戶例{"大明 filled the form, 商行 composing, the greyed 儲存 clicked", k大明, false, "", k商行, true},
                      月結新客戶例{"大明 filled the form, its phone typed over, 商行 composing, the next box clicked",
                                   k大明, false, "0277778888", k商行, false},
                      月結新客戶例{"大明 committed by chewing's Enter (the form filled), 商行 composing on, the next box clicked",
                                   k大明, true, "", k商行, false}));

// The address book's name search composes: 陳皮 typed through chewing
// narrows the list to her entry, as her phone number typed into the phone
// search (plain keys, chewing on) does.
TEST_F(輸入法端到端, 通訊簿以注音查詢姓名) {
  auto 通訊 = [](const char* 名, const char* 電話, const char* 公司) {
    QStringList f(21);
    f[0] = QStringLiteral("廠商");
    f[2] = QString::fromUtf8(名);
    f[4] = QString::fromUtf8(電話);
    f[9] = QString::fromUtf8(公司);
    return u'"' + f.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n");
  };
  寫入(QStringLiteral("會員資料/通訊簿.bat"), 通訊("王一", "0933", "甲商行") + 通訊("陳皮", "0922", "乙商行"));
  啟動程式();
  if (HasFatalFailure()) return;
  const QString 通訊簿 = 開啟功能(7, QStringLiteral("通訊簿"));
  ASSERT_FALSE(通訊簿.isEmpty()) << "the address book did not open";
  作業視窗 = 通訊簿;
  EXPECT_TRUE(等候靜止(通訊簿)) << "the window does not settle";
  // The search strip at 3720, 240: the name search at 2820, the phone
  // search at 5040, both 1620 x 345 at 450; the list at 240, 1680.
  e2e::畫面 看(display.name());
  const QRect 清單區(240 / 15, 1680 / 15, 11535 / 15, 6750 / 15);
  點(3720 + 5040 + 810, 240 + 450 + 172, 通訊簿);
  打字(QStringLiteral("0922"));
  EXPECT_TRUE(等候靜止(通訊簿)) << "the window does not settle";
  const QByteArray 以電話 = 看.讀(通訊簿, 清單區);
  點(3720 + 2820 + 810, 240 + 450 + 172, 通訊簿);  // empties the searches
  EXPECT_TRUE(等候靜止(通訊簿)) << "the window does not settle";
  const QByteArray 全部 = 看.讀(通訊簿, 清單區);
  注音(QStringLiteral("tp6qu6"));
  按鍵("Return");
  EXPECT_TRUE(等候靜止(通訊簿)) << "the window does not settle";
  const QByteArray 以姓名 = 看.讀(通訊簿, 清單區);
#ifdef SHOP_E2E_XLIB
  EXPECT_TRUE(看.不同(全部, 以電話)) << "the phone search narrowed nothing";
  EXPECT_FALSE(看.不同(以電話, 以姓名)) << "the name typed through chewing does not find 陳皮 alone";
#else
  (void)以電話;
  (void)全部;
  (void)以姓名;
#endif
}

}  // namespace
