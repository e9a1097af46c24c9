// A notice that comes when the user did not act (the reload after a window
// closes) never takes the scanner's keys: at the till it is shown on the
// hint line, not in a box a scan's Enter would close, and the scan right
// after adds its row, below which the notice shows again. With another
// window in front it is a box, titled as a notice.
#include <QCoreApplication>

#include "data_store/files.h"
#include "main_window_fixture.h"
#include "platform/core/text_files.h"
#include "sales_screen/till_notices.h"
#include "support/read_faults.h"

using namespace platform;
namespace ds = data_store;

namespace 主視窗測試 {
namespace {

class 未請求通知 : public 測試 {
 protected:
  void SetUp() override {
    測試::SetUp();
    platform::forgetUtf8Reads();
  }
  void TearDown() override {
    platform::forgetUtf8Reads();
    platform::forgetFailedReads();
    測試::TearDown();
  }
};

enum class 起因 { UTF8檔案, 無法讀取 };

struct 通知例 {
  const char* 名稱;
  起因 因;
  const char* 提示含;  // what the hint line says of it
};

TEST_F(未請求通知, 收銀台重載時的通知不佔掃描) {
  const 通知例 例[] = {
      {"a goods file saved as UTF-8", 起因::UTF8檔案, "UTF-8"},
      {"a goods file that cannot be read", 起因::無法讀取, "無法讀取"},
  };
  for (const 通知例& c : 例) {
    SCOPED_TRACE(c.名稱);
    ds::重設共用資料();
    platform::forgetUtf8Reads();
    const QString 商品 = 商品行("4710001", "飲料", "紅茶") + 商品行("4710002", "飲料", "綠茶");
    寫商品({商品});
    寫庫存({庫存行("紅茶", "盒", "10", ""), 庫存行("綠茶", "盒", "10", "")});
    主視窗& w = 啟動完成();
    ASSERT_TRUE(env.boxes.empty());

    // Another program saves the goods file meanwhile; a window closes and
    // the reload reads it.
    std::optional<shoptest::讀取故障中> 故障;
    if (c.因 == 起因::UTF8檔案)
      ASSERT_TRUE(platform::replaceFile(ds::出售設定檔, QByteArray("\xEF\xBB\xBF") + 商品.toUtf8()).ok);
    else
      故障.emplace(QStringList{ds::出售設定檔}, platform::ReadFault{EIO, -1, -1, false});
    w.讀取檔案.Enabled = true;
    env.advance(150);
    QCoreApplication::processEvents();
    shoptest::settle();
    EXPECT_TRUE(env.boxes.empty()) << "no box takes the next scan: " << env.boxes.front().title.toStdString();
    EXPECT_TRUE(w.操縱說明1.caption().contains(QString::fromUtf8(c.提示含))) << w.操縱說明1.caption().toStdString();
    EXPECT_TRUE(w.操縱說明1.caption().startsWith(sales_screen::檔案名稱(ds::出售設定檔)))
        << w.操縱說明1.caption().toStdString();
    const QString 通知 = w.操縱說明1.caption();
    故障.reset();
    platform::forgetFailedReads();

    // The scan right after: its digits and Enter make its row.
    shoptest::typeText(w.條碼編號, "4710002\r");
    QCoreApplication::processEvents();
    shoptest::settle();
    EXPECT_TRUE(env.boxes.empty());
    ASSERT_EQ(w.帳目筆數, 1);
    EXPECT_EQ(w.帳目表格.商品名稱[0], "綠茶");
    EXPECT_EQ(w.操縱說明1.caption(), 通知) << "shown again below the row";
    // Once seen below a row it is not shown again.
    shoptest::typeText(w.條碼編號, "4710001\r");
    EXPECT_EQ(w.帳目筆數, 2);
    EXPECT_NE(w.操縱說明1.caption(), 通知);
    platform::unloadAll();
    shoptest::settle();
    env.boxes.clear();
  }
}

TEST_F(未請求通知, 其他視窗在前時是一個提示框) {
  寫商品({商品行("4710001", "飲料", "紅茶")});
  寫庫存({庫存行("紅茶", "盒", "10", "")});
  主視窗& w = 啟動完成();
  ASSERT_TRUE(env.boxes.empty());
  Form* 設定 = openWindow(QStringLiteral("出售設定"));
  ASSERT_NE(設定, nullptr);
  shoptest::show(*設定);
  env.advance(500);
  env.boxes.clear();
  ASSERT_TRUE(platform::replaceFile(ds::出售設定檔,
                                    QByteArray("\xEF\xBB\xBF") + 商品行("4710001", "飲料", "紅茶").toUtf8())
                  .ok);
  ASSERT_TRUE(ds::讀取出售設定());
  QCoreApplication::processEvents();
  shoptest::settle();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "讀取提示");
  EXPECT_TRUE(env.boxes[0].text.contains(ds::出售設定檔));
  EXPECT_FALSE(w.操縱說明1.caption().contains("UTF-8"));
}

}  // namespace
}  // namespace 主視窗測試
