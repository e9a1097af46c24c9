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
    if (!why.isEmpty()) {
      std::fprintf(stderr, "No input method for the test (%s)\n", qPrintable(why));
      GTEST_SKIP() << "No input method for the test (" << why.toStdString() << ")";
    }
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

    bus = std::make_unique<QProcess>();
    bus->setStandardErrorFile(QProcess::nullDevice());
    bus->start(匯流排, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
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
      fcitx->start(輸入法, {QStringLiteral("--disable=all"), QStringLiteral("--enable=dbus,dbusfrontend,keyboard,chewing")});
      if (!fcitx->waitForStarted(e2e::守候毫秒)) {
        為何 = QStringLiteral("fcitx5 does not start");
        continue;
      }
      QString 名, 狀態;
      if (e2e::等到([&] {
            return fcitx->state() == QProcess::Running && (名 = 問輸入法({"-n"})) == "chewing" &&
                   (狀態 = 問輸入法({})) == "2";
          })) {
        env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("fcitx"));
        return QString();
      }
      QFile 記錄檔(家 + QStringLiteral("/fcitx5.log"));
      const QString 尾 = 記錄檔.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(記錄檔.readAll().right(400)) : QString();
      為何 = QStringLiteral("fcitx5 does not answer with chewing switched on (%1; input method \"%2\", state \"%3\"): %4")
                .arg(fcitx->state() == QProcess::Running ? QStringLiteral("running") : QStringLiteral("ended"), 名, 狀態, 尾);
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
  寫入(QStringLiteral("出售資料/出售設定.bat"), 商品行("4710001", "紅茶", "50", "茶葉紅茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 庫存行("紅茶葉", "100"));
  auto 會員行 = [](const char* 卡號, const char* 姓名) {
    return QStringLiteral("\"%1\",\"2023年1月2日\",\"0\",\"%2\",\"09\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n")
        .arg(QString::fromUtf8(卡號), QString::fromUtf8(姓名));
  };
  寫入(QStringLiteral("會員資料/會員客戶.bat"), 會員行("A1", "王一") + 會員行("A2", "陳五") + 會員行("A3", "陳皮"));
  const QDate 開始日 = QDate::currentDate();
  啟動程式();
  if (HasFatalFailure()) return;

  // The barcode field (種類清單框 at 240, 720; the field at 150, 1080).
  點(240 + 150 + 1115, 720 + 1080 + 120);
  掃描("4710001");
  按鍵("Return");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  // Member price (the checkout box at 5115, 720), then the name box.
  點(5115 + 2200 + 975, 720 + 600 + 195);
  點(5115 + 3240 + 630, 720 + 6000 + 165);
  注音(QStringLiteral("tp6qu6"));
  按鍵("Return");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  // The lookup list's first entry (the panel left of the box), then the
  // cash and Enter.
  點(3225 + 120 + 600, 720 + 180 + 120);
  打字(QStringLiteral("100"));
  按鍵("Return");
  ASSERT_TRUE(應答(QStringLiteral("完成提示"), QStringLiteral("Return"), true)) << "the sale was not stored";

  const QString 錯誤輸出 = 結束程式();
  const QString 月檔 = 本次月檔(開始日);
  ASSERT_FALSE(月檔.isEmpty()) << "no month file: nothing was sold";
  const QList<QStringList> 行 = 記錄(月檔);
  ASSERT_EQ(行.size(), 1);
  EXPECT_EQ(行[0].value(12).toStdU32String(), U"2023年1月2日陳皮") << "the sale is not the member's typed by name";
  (void)錯誤輸出;
}

// Two members whose names begin with 王, and 王 still composing in the name
// box (no Enter) when 王大明 is clicked in the lookup list: the click's focus
// change commits 王, which narrows the lists, and the member clicked is still
// the one picked and charged.
TEST_F(輸入法端到端, 結帳時王字組字中點選會員_點到的會員就是結帳的會員) {
  寫入(QStringLiteral("出售資料/出售設定.bat"), 商品行("4710001", "紅茶", "50", "茶葉紅茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 庫存行("紅茶葉", "100"));
  auto 會員行 = [](const char* 卡號, const char* 姓名) {
    return QStringLiteral("\"%1\",\"2023年1月2日\",\"0\",\"%2\",\"09\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n")
        .arg(QString::fromUtf8(卡號), QString::fromUtf8(姓名));
  };
  寫入(QStringLiteral("會員資料/會員客戶.bat"), 會員行("B1", "李小小") + 會員行("A2", "王大明") + 會員行("A3", "王二明"));
  const QDate 開始日 = QDate::currentDate();
  啟動程式();
  if (HasFatalFailure()) return;

  點(240 + 150 + 1115, 720 + 1080 + 120);
  掃描("4710001");
  按鍵("Return");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  點(5115 + 2200 + 975, 720 + 600 + 195);
  點(5115 + 3240 + 630, 720 + 6000 + 165);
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
  打字(QStringLiteral("100"));
  按鍵("Return");
  ASSERT_TRUE(應答(QStringLiteral("完成提示"), QStringLiteral("Return"), true)) << "the sale was not stored";

  const QString 錯誤輸出 = 結束程式();
  const QString 月檔 = 本次月檔(開始日);
  ASSERT_FALSE(月檔.isEmpty()) << "no month file: nothing was sold";
  const QList<QStringList> 行 = 記錄(月檔);
  ASSERT_EQ(行.size(), 1);
  EXPECT_EQ(行[0].value(12).toStdU32String(), U"2023年1月2日王大明") << "the sale is not the clicked member's";
  (void)錯誤輸出;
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
