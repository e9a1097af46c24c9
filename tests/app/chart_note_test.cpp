// Every chart with a note of the months its figures leave out (the year of
// the monthly accounts, the goods window's year, the records window's
// yearly analysis), one month and every month not read, on the two screen
// sizes: the note and the chart's title do not cover each other, and both
// lie inside the chart, above what it draws under its title.
#include <gtest/gtest.h>

#include <QRect>
#include <functional>

#include "app/windows.h"
#include "data_store/sales_files.h"
#include "goods_catalogue/catalogue_window.h"
#include "monthly_accounts/monthly_window.h"
#include "platform/windows/windows.h"
#include "sales_records/records_window.h"
#include "support/read_faults.h"
#include "support/records.h"
#include "support/window_fixture.h"

namespace {

namespace ds = data_store;
using platform::Control;
using platform::Label;

struct 畫面 {
  int 寬, 高;
};

class 圖表附註 : public shoptest::視窗測試基底, public ::testing::WithParamInterface<畫面> {
 protected:
  void SetUp() override {
    視窗測試基底::SetUp();
    env.setScreen(GetParam().寬, GetParam().高);
    app::registerAllWindows();
    // A customer on account with a sale in every month of 2024.
    shoptest::寫入(ds::月結客戶檔, QStringLiteral("\"客戶1\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
    for (int 月 = 1; 月 <= 12; ++月) {
      shoptest::出售欄 f;
      f.條碼編號 = "1", f.物品類別 = "飲料", f.商品名稱 = "紅茶", f.進貨價 = "10", f.出售金額 = "300", f.數量 = "2";
      f.出售日期 = QStringLiteral("2024年%1月2日").arg(月), f.交易序號 = "A1";
      f.月結客戶名稱 = "客戶1", f.結帳狀況 = "未結帳";
      shoptest::寫入(ds::出售記錄檔名(2024, 月), shoptest::出售行(f));
    }
  }

  // The note shown with its caption naming 末月 as the last month not read,
  // and where it stands against the title and the chart (the rectangle
  // of the chart's parts above what it draws under the title, in the
  // coordinates of the note's container).
  void 檢查(const Label& 附註, const Control& 標題, const QRect& 圖, int 末月) {
    ASSERT_TRUE(附註.visible());
    EXPECT_TRUE(附註.caption().endsWith(QString::number(末月) + u'月')) << 附註.caption().toStdString();
    const QRect 注(附註.left(), 附註.top(), 附註.width(), 附註.height());
    const QRect 題(標題.left(), 標題.top(), 標題.width(), 標題.height());
    EXPECT_FALSE(注.intersects(題)) << "note (" << 注.left() << ", " << 注.top() << ", " << 注.width() << " x "
                                   << 注.height() << "), title (" << 題.left() << ", " << 題.top() << ", "
                                   << 題.width() << " x " << 題.height() << ")";
    EXPECT_TRUE(圖.contains(注)) << "note (" << 注.left() << ", " << 注.top() << ", " << 注.width() << " x "
                                 << 注.height() << ") in " << 圖.width() << " x " << 圖.height();
    EXPECT_TRUE(圖.contains(題));
  }
};

// The months that cannot be read: March, and every month.
const std::vector<int> k未讀表[] = {{3}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};

// For each case of months not read: 查(末月) opens the window, shows the
// chart and checks it, with those month files failing; the windows are
// closed after it.
void 每種未讀(const std::function<void(int 末月)>& 查) {
  for (const std::vector<int>& 未讀 : k未讀表) {
    SCOPED_TRACE(std::to_string(未讀.size()) + " months not read");
    QStringList 檔;
    for (int 月 : 未讀) 檔 << ds::出售記錄檔名(2024, 月);
    const shoptest::讀取故障中 故障(檔, shoptest::k讀取故障例[1].故障);
    查(未讀.back());
    platform::unloadAll();
    shoptest::settle();
  }
}

TEST_P(圖表附註, 月結的年度圖) {
  每種未讀([&](int 末月) {
    auto& w = platform::instance<monthly_accounts::月結視窗>();
    shoptest::show(w);
    env.advance(1000);  // the customers read, the year's chart built, maximised on a small screen
    檢查(w.分析附註, w.計量標籤, QRect(0, 0, w.scaleWidth(), w.查詢視窗.top()), 末月);
  });
}

TEST_P(圖表附註, 商品視窗的年度圖) {
  每種未讀([&](int 末月) {
    auto& w = platform::instance<goods_catalogue::出售設定>();
    shoptest::show(w);
    env.advance(1000);
    shoptest::click(w.出售分析);
    檢查(w.未讀附註, w.計量標籤, QRect(0, 0, w.年分析窗.width(), w.查詢視窗.top()), 末月);
  });
}

TEST_P(圖表附註, 記錄視窗的年度分析) {
  每種未讀([&](int 末月) {
    auto& w = platform::instance<sales_records::查詢記錄>();
    shoptest::show(w);
    env.advance(1000);
    w.統計分析.onMouseUp(platform::vbLeftButton, 0, 0, 0);
    env.advance(300);
    檢查(w.分析附註, w.分析年, QRect(0, 0, w.統計分析窗.width(), w.Picture1.top()), 末月);
  });
}

INSTANTIATE_TEST_SUITE_P(螢幕, 圖表附註, ::testing::Values(畫面{800, 600}, 畫面{1024, 768}),
                         [](const auto& i) { return std::to_string(i.param.寬); });

}  // namespace
