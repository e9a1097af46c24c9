// The repair window in the built program, driven as a shop owner drives it:
// opened by its hub button, an order received with Chinese text, marked
// repaired with the calendar's today, the window left; the repair file
// then holds the order byte for byte.
#include <QDate>

#include "e2e/e2e_support.h"

namespace {

using e2e::pause;

class 維修端到端 : public e2e::端到端基底 {
 protected:
  void SetUp() override {
    端到端基底::SetUp();
    if (IsSkipped()) return;
    for (char32_t c : std::u32string(U"機李手破")) e2e::給字一個鍵(display.name(), c);
  }
  // A click in the repair window, in twips from its top-left.
  void 點維修(int x, int y) {
    操作({"mousemove", "--window", 維修, QString::number(x / 15), QString::number(y / 15), "click", "1"});
    pause(300);
  }
  // One character at a time: a busy program may read a key late.
  void 打字(const QString& 文字) {
    for (const QChar c : 文字) {
      操作({"type", "--delay", "40", QString(c)});
      pause(150);
    }
    pause(150);
  }
  QString 維修;
};

TEST_F(維修端到端, 開啟_接修中文訂單_修好_離開) {
  啟動程式();
  if (HasFatalFailure()) return;

  // The repair button: the fourth hub button (3615 + 3 x 1215, 120; 1155 x 435).
  點(7260 + 577, 120 + 217);
  pause(600);
  QElapsedTimer t;
  t.start();
  while (維修.isEmpty() && t.elapsed() < 10000) {
    維修 = 操作({"search", "--onlyvisible", "--name", "維修管理"}).section('\n', 0, 0);
    if (維修.isEmpty()) pause(200);
  }
  ASSERT_FALSE(維修.isEmpty()) << "the repair window did not appear";
  操作({"windowfocus", "--sync", 維修});
  pause(300);

  // New order; the entry window at 240, 1680.
  點維修(240 + 540, 240 + 530);
  點維修(240 + 240 + 667, 1680 + 480 + 120);  // 送修人
  打字(QStringLiteral("李"));
  點維修(240 + 1800 + 922, 1680 + 480 + 120);  // 電話
  打字(QStringLiteral("0912"));
  點維修(240 + 240 + 2347, 1680 + 1200 + 120);  // 送修商品
  打字(QStringLiteral("手機"));
  點維修(240 + 240 + 3000, 1680 + 1935 + 112);  // 故障現象
  打字(QStringLiteral("破"));
  點維修(240 + 5520 + 367, 1680 + 2400 + 427);  // 儲存
  pause(500);
  按鍵("Return");  // closes "完成新增維修客戶資料"
  pause(800);

  // The in-repair board (5280, 1560): its first row's item box.
  點維修(5280 + 1200 + 1300, 1560 + 540 + 97);
  pause(300);
  點維修(240 + 2190 + 862, 1680 + 3930 + 112);  // 修好日期: the calendar opens below it
  點維修(2190 + 1200 + 240, 1680 + 3930 + 225 + 120 + 2310 + 97);  // 今 天
  點維修(240 + 240 + 3022, 1680 + 4605 + 120);  // 修理位置
  打字(QStringLiteral("手"));
  點維修(240 + 5520 + 367, 1680 + 2400 + 427);  // 已修好
  pause(500);
  按鍵("Return");  // closes "完成商品維修完成記錄"
  pause(800);

  // 離開 at the top right of the 15000-wide window.
  點維修(15000 - 1230 - 120 + 615, 120 + 247);
  pause(800);
  const QString 還在 = 操作({"search", "--onlyvisible", "--name", "維修管理"});
  EXPECT_TRUE(還在.isEmpty()) << "the repair window is still shown";

  點(14490 + 60 + 157, 170 + 157);
  EXPECT_TRUE(shop->waitForFinished(5000)) << "the close picture did not end the program";
  e2e::TestDisplay::stopProcess(*shop);
  const QString 錯誤輸出 = QString::fromLocal8Bit(shop->readAllStandardError());
  shop.reset();

  const QDate d = QDate::currentDate();
  const QString 今天 = QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
  QFile f(folder.path() + QStringLiteral("/program/維修資料/維修記錄.bat"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no repair file";
  EXPECT_EQ(platform::cp950::decode(f.readAll()).toStdString(),
            QStringLiteral("\"1\",\"李\",\"0912\",\"\",\"手機\",\"\",\"破\",\"\",\"%1\",\"%1\",\"0\",\"0\",\"手\",\"\",30\r\n")
                .arg(今天)
                .toStdString());
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
