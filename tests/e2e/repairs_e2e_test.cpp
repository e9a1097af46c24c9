// The repair window in the built program, driven as a shop owner drives it:
// opened by its hub button, an order received with Chinese text, marked
// repaired with the calendar's today, the window left; the repair file
// then holds the order byte for byte.
#include <QDate>

#include "e2e/e2e_support.h"

namespace {

class 維修端到端 : public e2e::端到端基底 {
 protected:
  維修端到端() { 中文字 = U"機李手破"; }
  // A click in the repair window, in twips from its top-left.
  void 點維修(int x, int y) { 點(x, y, 維修); }
  QString 維修;
};

TEST_F(維修端到端, 開啟_接修中文訂單_修好_離開) {
  啟動程式();
  if (HasFatalFailure()) return;

  // The repair button: the fourth hub button.
  維修 = 開啟功能(4, QStringLiteral("維修管理"));
  ASSERT_FALSE(維修.isEmpty()) << "the repair window did not appear";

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
  const QString 檔名 = QStringLiteral("維修資料/維修記錄.bat");
  點維修(240 + 5520 + 367, 1680 + 2400 + 427);  // 儲存
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "儲存 stored no order";
  const QString 新單 = 讀取(檔名);
  ASSERT_FALSE(新單.isEmpty()) << "the order is not in the repair file";

  // The in-repair board (5280, 1560): its first row's item box.
  點維修(5280 + 1200 + 1300, 1560 + 540 + 97);
  點維修(240 + 2190 + 862, 1680 + 3930 + 112);  // 修好日期: the calendar opens below it
  點維修(2190 + 1200 + 240, 1680 + 3930 + 225 + 120 + 2310 + 97);  // 今 天
  點維修(240 + 240 + 3022, 1680 + 4605 + 120);  // 修理位置
  打字(QStringLiteral("手"));
  點維修(240 + 5520 + 367, 1680 + 2400 + 427);  // 已修好
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "已修好 stored nothing";
  EXPECT_TRUE(等候改變(檔名, 新單));

  // 離開 at the top right of the 15000-wide window.
  點維修(15000 - 1230 - 120 + 615, 120 + 247);
  EXPECT_TRUE(等候消失(QStringLiteral("維修管理"))) << "the repair window is still shown";
  const QString 錯誤輸出 = 結束程式();

  const QDate d = QDate::currentDate();
  const QString 今天 = QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
  QFile f(folder.path() + QStringLiteral("/program/") + 檔名);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no repair file";
  EXPECT_EQ(platform::cp950::decode(f.readAll()).toStdString(),
            QStringLiteral("\"1\",\"李\",\"0912\",\"\",\"手機\",\"\",\"破\",\"\",\"%1\",\"%1\",\"0\",\"0\",\"手\",\"\",30\r\n")
                .arg(今天)
                .toStdString());
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
