// The reload of the shared tables, the low-stock hint, the points discount
// rows and the pick-list panels.
#include "main_window_fixture.h"

using namespace platform;
namespace ds = data_store;

namespace 主視窗測試 {
namespace {

const QString 無庫存 = QStringLiteral("找不到 庫存商品記錄，請至 [庫存功能] 建立庫存商品資料");
const QString 無商品 = QStringLiteral("找不到 出售商品記錄，請至 [出售功能] 建立出售商品資料");

TEST_F(測試, 重載沒有任何檔案) {
  主視窗& w = 啟動完成();
  EXPECT_EQ(w.操縱說明1.Caption, 無庫存);
  EXPECT_EQ(w.操縱說明2.Caption, 無庫存);
  EXPECT_FALSE(w.出售功能.Enabled);
  EXPECT_EQ(w.分類清單.ListCount, 0);
  EXPECT_FALSE(w.庫存不足提示.Enabled);
  EXPECT_TRUE(w.商品輸入方式(0).Value);  // an empty entry 2 is the barcode mode
  EXPECT_TRUE(w.條碼編號.Visible);
  EXPECT_TRUE(w.條碼編號.hasFocus());
  EXPECT_FALSE(fileExists(ds::設定資料檔));  // the mode already stored: nothing written
}

TEST_F(測試, 重載有商品沒有庫存) {
  寫商品({商品行("1", "B", "甲"), 商品行("2", "A", "乙"), 商品行("3", "B", "丙"), 商品行("4", "", "丁"),
          商品行("5", "A", "戊"), 商品行("6", "b", "己")});
  主視窗& w = 啟動完成();
  ASSERT_EQ(w.分類清單.ListCount, 3);
  EXPECT_EQ(w.分類清單.List(0), "B");
  EXPECT_EQ(w.分類清單.List(1), "A");
  EXPECT_EQ(w.分類清單.List(2), "b");  // categories are compared exactly
  EXPECT_EQ(w.分類清單.ListIndex, -1);
  EXPECT_EQ(w.操縱說明1.Caption, 無庫存);
  EXPECT_FALSE(w.出售功能.Enabled);
  EXPECT_TRUE(w.庫存不足提示.Enabled);
}

TEST_F(測試, 重載有庫存沒有商品) {
  寫庫存({庫存行("可樂", "罐", "10", "")});
  主視窗& w = 啟動完成();
  EXPECT_TRUE(w.出售功能.Enabled);
  EXPECT_EQ(w.操縱說明1.Caption, 無商品);
  EXPECT_EQ(ds::庫存商品筆數, 1);
  EXPECT_FALSE(w.庫存不足提示.Enabled);
  EXPECT_FALSE(w.新手提示.Enabled);
}

TEST_F(測試, 清單模式重載後顯示分類清單) {
  寫設定({{2, "1"}});
  寫商品({商品行("1", "飲料", "可樂"), 商品行("2", "零食", "餅乾")});
  寫庫存({庫存行("可樂", "罐", "10", "")});
  主視窗& w = 啟動完成();
  EXPECT_TRUE(w.商品輸入方式(1).Value);
  EXPECT_TRUE(w.分類清單.Visible);
  EXPECT_FALSE(w.條碼編號.Visible);
  EXPECT_EQ(w.分類清單.Height, 3 * 240);
  EXPECT_EQ(w.種類清單框.Height, w.分類清單.Top + 3 * 240 + 160);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("請選擇清單中要出售的 商品分類"));
  // A later reload refills the list and fits the box to it again.
  寫商品({商品行("1", "飲料", "可樂"), 商品行("2", "零食", "餅乾"), 商品行("3", "麵包", "吐司")});
  w.讀取檔案.Enabled = true;
  env.advance(150);
  EXPECT_TRUE(w.分類清單.Visible);
  EXPECT_EQ(w.分類清單.Height, 4 * 240);
}

TEST_F(測試, 同一模式重載也重排輸入區但保留缺檔提示) {
  寫設定({{2, "1"}});
  寫商品({商品行("1", "飲料", "可樂"), 商品行("2", "零食", "餅乾")});
  主視窗& w = 啟動完成();
  w.分類清單.ListIndex = 0;
  w.分類清單_MouseUp();
  ASSERT_TRUE(w.商品清單框.Visible);
  // Back from another window: the reload closes the open pick boxes as a
  // fresh choice of the mode would, and the missing stock file is still told.
  w.讀取檔案.Enabled = true;
  env.advance(150);
  EXPECT_TRUE(w.商品輸入方式(1).Value);
  EXPECT_FALSE(w.商品清單框.Visible);
  EXPECT_FALSE(w.出售清單框.Visible);
  EXPECT_TRUE(w.分類清單.Visible);
  EXPECT_EQ(w.操縱說明1.Caption, 無庫存);
  EXPECT_FALSE(fileExists(ds::設定資料檔) && Val(ds::設定值[2]) != 1);
}

TEST_F(測試, 舊格式庫存交給資料升級) {
  寫商品({商品行("1", "飲料", "可樂")});
  寫庫存({庫存行("可樂", "罐", "10", "", 33)});
  int 通知 = 0;
  env.onBox = [&](const shoptest::ShownBox& b) {
    if (b.title == "備份提示") {
      ++通知;
      EXPECT_FALSE(platform::instance<主視窗>().Visible);
    }
    return 1;
  };
  主視窗& w = 啟動完成();
  EXPECT_EQ(通知, 1);
  EXPECT_FALSE(w.Visible);
  EXPECT_TRUE(顯示中("版本升級"));
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::版本升級中);
  EXPECT_FALSE(w.讀取檔案.Enabled);
  EXPECT_FALSE(w.庫存不足提示.Enabled);
  EXPECT_EQ(w.分類清單.ListCount, 1);  // both tables were loaded first
}

// ---- Low-stock hint -------------------------------------------------------------------

TEST_F(測試, 庫存不足的批次輪流顯示並閃爍) {
  寫商品({商品行("1", "飲料", "可樂")});
  寫庫存({庫存行("可樂", "罐", "5", "5"), 庫存行("雪碧", "瓶", "9", ""), 庫存行("果汁", "盒", "0", "0"),
          庫存行("茶", "包", "10", "3"), 庫存行("咖啡", "杯", "2", "4")});
  主視窗& w = 啟動完成();
  env.advance(250);  // the list is built
  EXPECT_EQ(w.不足提示筆數, 3);
  EXPECT_TRUE(w.切換文字.Enabled);
  EXPECT_TRUE(w.提示閃爍.Enabled);
  EXPECT_FALSE(w.庫存不足提示.Enabled);
  // The pulse: 200 ms steps through the reds.
  env.advance(200);
  EXPECT_EQ(w.操縱說明1.ForeColor, 0x0000FFu);
  env.advance(200);
  EXPECT_EQ(w.操縱說明1.ForeColor, 0x0000DCu);
  env.advance(2500 - 400);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("可樂 罐 庫存量不足"));
  env.advance(2500);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("果汁 盒 庫存量不足"));
  env.advance(2500);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("咖啡 杯 庫存量不足"));
  env.advance(2500);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("可樂 罐 庫存量不足"));
  EXPECT_EQ(w.操縱說明2.Caption, w.操縱說明1.Caption);
  // Stopped by goods entry: colour back, timers off, the text stays.
  w.停止庫存提示();
  EXPECT_FALSE(w.切換文字.Enabled);
  EXPECT_FALSE(w.提示閃爍.Enabled);
  EXPECT_EQ(w.操縱說明1.ForeColor, 0x0000C0u);
  env.advance(5000);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("可樂 罐 庫存量不足"));
}

// Each hint holds a text of its own size, not a copy of the stock file's
// decoded text grown to make room for the rest of that file.
TEST_F(測試, 每筆不足提示只佔自己的長度) {
  寫商品({商品行("1", "飲料", "可樂")});
  QStringList 批;
  for (int i = 0; i < 200; ++i) 批 << 庫存行(QStringLiteral("商品%1").arg(i), "個", "1", "2");
  寫庫存(批);
  主視窗& w = 啟動完成();
  env.advance(250);
  ASSERT_EQ(w.不足提示筆數, 200);
  EXPECT_EQ(w.不足提示表[0], QStringLiteral("商品0 個 庫存量不足"));
  for (int i = 0; i < w.不足提示筆數; ++i) EXPECT_LE(w.不足提示表[static_cast<size_t>(i)].capacity(), 32) << i;
}

TEST_F(測試, 不足清單縮短時從第一筆重來) {
  寫商品({商品行("1", "飲料", "可樂")});
  QStringList 五筆;
  for (const char* 名 : {"一", "二", "三", "四", "五"}) 五筆 << 庫存行(QString::fromUtf8(名), "個", "1", "2");
  寫庫存(五筆);
  主視窗& w = 啟動完成();
  env.advance(250 + 4 * 2500);
  ASSERT_EQ(w.操縱說明1.Caption, QStringLiteral("四 個 庫存量不足"));
  env.advance(2500);
  ASSERT_EQ(w.操縱說明1.Caption, QStringLiteral("五 個 庫存量不足"));
  寫庫存({庫存行("六", "個", "1", "2"), 庫存行("七", "個", "1", "2")});
  w.讀取檔案.Enabled = true;
  env.advance(150 + 250);
  EXPECT_EQ(w.不足提示筆數, 2);
  env.advance(2500);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("六 個 庫存量不足"));
}

TEST_F(測試, 沒有不足的批次時不啟動提示) {
  寫商品({商品行("1", "飲料", "可樂")});
  寫庫存({庫存行("可樂", "罐", "9", "5"), 庫存行("雪碧", "瓶", "1", "")});
  主視窗& w = 啟動完成();
  env.advance(250);
  EXPECT_EQ(w.不足提示筆數, 0);
  EXPECT_FALSE(w.切換文字.Enabled);
  EXPECT_FALSE(w.提示閃爍.Enabled);
  EXPECT_EQ(w.操縱說明1.ForeColor, 0x0000C0u);
}

// ---- Points discount rows --------------------------------------------------------------

TEST_F(測試, 讀取點數折扣) {
  QString 檔;
  for (int i = 1; i <= 17; ++i) {
    QString 方式 = QStringLiteral("兌換商品"), 點 = QStringLiteral("0"), 商品 = QString();
    if (i == 3) { 方式 = QStringLiteral("打折優惠"); 點 = QStringLiteral("100"); 商品 = QStringLiteral("9折"); }
    if (i == 5) { 方式 = QStringLiteral("打折優惠"); 點 = QStringLiteral("300.50"); 商品 = QStringLiteral("85"); }
    檔 += QStringLiteral("\"%1\",\"%2\",\"%3\",\"\",\"\",\"\",\"\",\"%4\",\"\"\r\n")
              .arg(點, 方式, 商品, i == 17 ? QStringLiteral("50.0") : QStringLiteral("10"));
  }
  寫檔(QStringLiteral("\\會員資料\\積分優惠.bat"), 檔);
  主視窗& w = 啟動完成();
  EXPECT_EQ(w.打折筆數, 2);
  EXPECT_EQ(w.打折優惠表[0][0], "100");
  EXPECT_EQ(w.打折優惠表[1][0], "9");
  EXPECT_EQ(w.打折優惠表[0][1], "300.5");
  EXPECT_EQ(w.打折優惠表[1][1], "85");
  EXPECT_EQ(w.兌點金額.Text, "50");
  // Read again through the link after one discount row went: the count
  // drops, the old second row stays unused.
  檔.replace(QStringLiteral("\"300.50\",\"打折優惠\""), QStringLiteral("\"300.50\",\"兌換商品\""));
  寫檔(QStringLiteral("\\會員資料\\積分優惠.bat"), 檔);
  ui_common::主視窗().讀取點數折扣();
  EXPECT_EQ(w.打折筆數, 1);
  EXPECT_EQ(w.打折優惠表[0][1], "300.5");
}

// ---- Pick-list panels and the input box's hints ------------------------------------------

TEST_F(測試, 分類框依項目數與視窗高度) {
  主視窗& w = 啟動完成();
  w.Height = 9000;
  w.分類清單.Top = 1440;
  w.分類清單.AddItem("飲料");
  w.重排種類框();
  EXPECT_EQ(w.分類清單.Height, 480);
  EXPECT_EQ(w.種類清單框.Height, 480 + 1440 + 160);
  EXPECT_EQ(w.種類清單框.Left, 240);
  EXPECT_EQ(w.種類清單框.Top, 720);
  EXPECT_EQ(w.種類清單框.Width, 2535);
  EXPECT_EQ(w.種類倒角(3).Top, w.種類清單框.Height - 90);
  EXPECT_EQ(w.種類倒角(3).Left, 2535 - 90);
  for (int i = 0; i < 60; ++i) w.分類清單.AddItem(QString::number(i));
  w.重排種類框();
  EXPECT_EQ(w.分類清單.Height, 9000 - 720 - 1440 - 585);
  EXPECT_EQ(w.分類清單.Width, 2295);
  // The frame is in the box's persistent image.
  ASSERT_EQ(w.種類清單框.persistentLayer().size(), 2u);
  EXPECT_EQ(w.種類清單框.persistentLayer()[0].color, RGB(0, 48, 166));
}

TEST_F(測試, 名稱框與規格框寬度跟著最寬的項目) {
  主視窗& w = 啟動完成();
  w.Height = 9000;
  w.商品清單.AddItem("甲");
  w.清單長度.Tag = "1500";
  w.重排商品框();
  EXPECT_EQ(w.商品清單.Width, 1740);
  EXPECT_EQ(w.商品清單框.Width, 1980);
  EXPECT_EQ(w.商品清單框.Left, w.種類清單框.Left + w.種類清單框.Width + 120);
  EXPECT_TRUE(w.商品清單框.Visible);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("請點選 要出售的 商品名稱"));
  // The goods list follows right of the rightmost panel.
  EXPECT_TRUE(w.出售清單框.Visible);
  EXPECT_EQ(w.出售清單框.Left, w.商品清單框.Left + 1980 + 120);
  for (int i = 0; i < 60; ++i) w.商品清單.AddItem(QString::number(i));
  w.重排商品框();
  EXPECT_EQ(w.商品清單.Width, 1980);
  EXPECT_EQ(w.商品清單框.Width, 2220);
  EXPECT_EQ(w.商品清單.Height, 9000 - 720 - 360 - 585);

  w.規格清單.AddItem("大");
  w.清單長度.Tag = "600";
  w.重排規格框();
  EXPECT_EQ(w.規格清單框.Left, w.商品清單框.Left + w.商品清單框.Width + 120);
  EXPECT_EQ(w.規格清單框.Width, 600 + 480);
  EXPECT_EQ(w.出售清單框.Left, w.規格清單框.Left + w.規格清單框.Width + 120);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("請點選 要出售的 商品規格"));
}

TEST_F(測試, 輸入框的滑鼠提示) {
  主視窗& w = 啟動完成();
  // No goods: the same hint on every move, in every mode.
  shoptest::mouseMove(w.種類清單框, 1500, 1380);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("找不到 商品記錄，請至 [商品管理] 建立出售商品記錄"));
  寫商品({商品行("1", "飲料", "可樂")});
  w.讀取檔案.Enabled = true;
  env.advance(150);
  shoptest::mouseMove(w.種類清單框, 1605, 1395);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("請使用 條碼槍 輸入要出售的商品條碼，增加出售商品"));
  // A pointer standing still changes nothing.
  w.操縱說明1.Caption = QStringLiteral("x");
  w.種類清單框_MouseMove(0, 0, 1605, 1395);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("x"));
  w.商品輸入方式(1).Value = true;
  w.分類清單.Clear();
  w.種類清單框_MouseMove(0, 0, 700, 300);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("找不到 商品分類資料，請至 [出售功能] 建立出售商品資料"));
  w.分類清單.AddItem("飲料");
  w.種類清單框_MouseMove(0, 0, 800, 300);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("請選擇 清單中 要出售的商品資料，增加出售商品"));
  w.商品輸入方式(2).Value = true;
  w.種類清單框_MouseMove(0, 0, 900, 300);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("請選擇，出售商品資料輸入方式，可採用 條碼 或 清單 方式輸入"));
  // Choosing another mode stores it once.
  ds::讀取設定資料();
  EXPECT_EQ(ds::設定值[2], "2");
}

}  // namespace
}  // namespace 主視窗測試
