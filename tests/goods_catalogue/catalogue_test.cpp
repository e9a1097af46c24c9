// The goods window: the list and its choice, the columns option, the entry
// check, and every write of the goods file with its exact bytes, including
// the writes that fail.
#include "fixture.h"

#include "data_store/settings.h"
#include "goods_catalogue/logic.h"
#include "app/windows.h"
#include "support/read_faults.h"

#include <QImage>
#include <sys/stat.h>

using namespace goods_test;

namespace {

class 清單測試 : public 視窗測試 {
 protected:
  void SetUp() override {
    視窗測試::SetUp();
    寫(ds::庫存商品檔, 庫存行("飲料", "綠茶", "大") + 庫存行("零食", "餅乾", "小", "12.5") +
                          庫存行("飲料", "紅茶", "中", "30", "5", "S3"));
    寫(ds::出售設定檔, 商品行("A1", "飲料", "綠茶", "大", "25", "5") + 商品行("A2", "零食", "餅乾", "小", "40", "9") +
                          商品行("A3", "飲料", "紅茶", "中", "30", "9") + 商品行("A4", "零食", "糖", "", "10", "0"));
  }
};

TEST_F(清單測試, ListShowsTheNewestFirstAndAChoiceNamesItsSlot) {
  出售設定& w = 開啟();
  頁(w, 0);
  const QStringList l = 清單(w.查詢清單);
  ASSERT_EQ(l.size(), 5);
  EXPECT_TRUE(l[0].startsWith("條碼號"));
  EXPECT_TRUE(l[1].startsWith("A4"));
  EXPECT_TRUE(l[4].startsWith("A1"));
  // Columns line up by code-page-950 bytes: "名稱" and the names are padded
  // to the widest plus 2.
  const int 名稱起 = platform::cp950::byteLength(l[0].left(l[0].indexOf("名稱")));
  EXPECT_EQ(platform::cp950::byteLength(l[3].left(l[3].indexOf("餅乾"))), 名稱起);
  EXPECT_TRUE(w.列印.enabled());
  EXPECT_FALSE(w.功能選項(2).enabled());

  w.查詢清單.ListIndex = 1;
  EXPECT_EQ(w.選定商品, 3);
  EXPECT_TRUE(w.功能選項(2).enabled());
  EXPECT_TRUE(w.刪除.enabled());
  w.查詢清單.ListIndex = 0;
  EXPECT_FALSE(w.刪除.enabled());
  EXPECT_EQ(w.選定商品, 3);

  // Under a filter: the heading, then slot 2, slot 0.
  w.查詢清單.ListIndex = 1;
  w.顯示種類.ListIndex = w.顯示種類.findExact("飲料");
  env.advance(250);
  const QStringList f = 清單(w.查詢清單);
  ASSERT_EQ(f.size(), 3);
  EXPECT_TRUE(f[1].startsWith("A3"));
  EXPECT_FALSE(w.刪除.enabled()) << "a rebuilt list has no chosen line";
  w.查詢清單.ListIndex = 2;
  EXPECT_EQ(w.選定商品, 0);
}

TEST_F(清單測試, CategoriesOnceIgnoringCaseAndTheRankingWithItsTies) {
  寫(ds::出售設定檔, 讀(ds::出售設定檔) + 商品行("A5", "drink", "水", "", "10", "0") +
                        商品行("A6", "Drink", "汽水", "", "10", "0"));
  出售設定& w = 開啟();
  QStringList 種類;
  for (int i = 0; i < w.顯示種類.listCount(); ++i) 種類 << w.顯示種類.List(i);
  EXPECT_EQ(種類, (QStringList{"● 全部種類 ●", "drink", "零食", "飲料"}));
  EXPECT_EQ(w.顯示種類.text(), "● 全部種類 ●");
  // 5, 9, 9, 0, 0, 0: the tie goes to the higher slot, then the last unsold.
  EXPECT_EQ(w.排名商品(0).caption(), "紅茶");
  EXPECT_EQ(w.排名商品(1).caption(), "餅乾");
  EXPECT_EQ(w.排名商品(2).caption(), "綠茶");
  EXPECT_EQ(w.排名售量(2).caption(), "5");
  EXPECT_EQ(w.排名商品(3).caption(), "汽水");
  EXPECT_EQ(w.排名商品(4).caption(), "");
  EXPECT_EQ(w.排名售量(15).caption(), "0");
  EXPECT_EQ(w.總出量.caption(), "出售商品數量 : 23");
  EXPECT_EQ(w.總項數.caption(), "出售商品數量 6 項");
  EXPECT_EQ(w.總項數2.caption(), w.總項數.caption());
}

TEST_F(清單測試, ColumnBoxesAreSavedAndRestored) {
  出售設定& w = 開啟();
  頁(w, 0);
  for (int k : {0, 4, 11}) shoptest::click(w.顯示選項(k));
  env.advance(250);
  EXPECT_EQ(讀(ds::選項檔), "\"出售勾選\",\"011101111110\"\r\n");
  EXPECT_TRUE(清單(w.查詢清單)[0].startsWith("分類"));
  // The newest good under the nine shown columns: code, cost and remark
  // leave nothing, each shown cell is filled to its column's widest + 2.
  const auto 空 = [](int n) { return QString(n, u' '); };
  EXPECT_EQ(清單(w.查詢清單)[1], "零食" + 空(2) + "糖" + 空(4) + 空(6) + "10" + 空(4) + 空(8) + 空(8) + 空(6) +
                                     空(12) + "0" + 空(9));
  platform::Unload(w);
  shoptest::settle();
  出售設定& w2 = 開啟();
  EXPECT_EQ(w2.顯示選項(0).value(), 0);
  EXPECT_EQ(w2.顯示選項(1).value(), 1);
  EXPECT_EQ(w2.顯示選項(11).value(), 0);
}

TEST_F(清單測試, ThePickListShowsEveryLotAndFiltersByCategoryThenName) {
  寫(ds::庫存商品檔, 讀(ds::庫存商品檔) + "\"S4\",\"飲料\",\"綠茶\",\"小\",\"2024年5月1日\",\"8\",\"0\",\"1\","
                                          "\"2024年1月2日\",\"6個月\",\"1\",\"\",\"\",\"\",\"冷藏\",42\r\n");
  出售設定& w = 開啟();
  頁(w, 1);
  const auto 空 = [](int n) { return QString(n, u' '); };
  QStringList l = 清單(w.庫存清單);
  ASSERT_EQ(l.size(), 5);
  EXPECT_TRUE(l[0].startsWith("條碼號" + 空(2) + "分類"));
  // Newest lot first; a reminder of 1 shows as 開, of 0 as nothing.
  EXPECT_EQ(l[1], "S4" + 空(6) + "飲料" + 空(2) + "綠茶" + 空(2) + "小" + 空(4) + "2024年5月1日" + 空(2) + "8" +
                      空(7) + "0" + 空(7) + "1" + 空(9) + "2024年1月2日" + 空(2) + "6個月" + 空(5) + "開" + 空(8) +
                      "冷藏" + 空(2));
  EXPECT_EQ(l[2], "S3" + 空(6) + "飲料" + 空(2) + "紅茶" + 空(2) + "中" + 空(4) + "2024年5月1日" + 空(2) + "30" +
                      空(6) + "5" + 空(7) + "1" + 空(9) + 空(14) + 空(10) + 空(10) + 空(6));

  w.查詢種類.ListIndex = w.查詢種類.findExact("飲料");
  l = 清單(w.庫存清單);
  ASSERT_EQ(l.size(), 4);
  EXPECT_TRUE(l[1].startsWith("S4") && l[2].startsWith("S3") && l[3].startsWith("S1"));
  ASSERT_TRUE(w.查詢名稱.visible());
  w.查詢名稱.ListIndex = w.查詢名稱.findExact("綠茶");
  l = 清單(w.庫存清單);
  ASSERT_EQ(l.size(), 3);
  EXPECT_TRUE(l[1].startsWith("S4") && l[2].startsWith("S1"));
  // A double click under the filter links the lot its line shows.
  w.庫存清單.ListIndex = 2;
  w.庫存清單_DblClick();
  EXPECT_EQ(w.庫存材料(0).caption(), "綠茶");
  EXPECT_EQ(w.庫存進價(0).tag(), "大");
  EXPECT_EQ(w.庫存進價(0).caption(), "10");
}

// ---- Entry check -------------------------------------------------------------------

class 輸入測試 : public 清單測試 {
 protected:
  出售設定* w = nullptr;
  void SetUp() override {
    清單測試::SetUp();
    w = &開啟();
    頁(*w, 1);
  }
  // Links stock lot `列` of the pick list (line 1 is the last lot).
  void 連結(int 行) {
    w->庫存清單.ListIndex = 行;
    w->庫存清單_DblClick();
  }
};

TEST_F(輸入測試, TheAddTabStartsBlankAndALinkProposesTheNames) {
  EXPECT_EQ(w->條碼編號.text(), "");
  EXPECT_EQ(w->共計售量.caption(), "共計數量 0");
  EXPECT_TRUE(w->條碼編號.hasFocus());
  EXPECT_EQ(w->操縱說明1.caption().left(8), "若您有條碼槍，直");
  連結(3);  // 飲料 綠茶 大
  EXPECT_EQ(w->物品類別.text(), "飲料");
  EXPECT_EQ(w->商品名稱.text(), "綠茶");
  EXPECT_EQ(w->條碼編號.text(), "S1");
  連結(1);  // 飲料 紅茶 中 (S3)
  EXPECT_EQ(w->物品類別.text(), "飲料");
  EXPECT_EQ(w->商品名稱.text(), "");
  EXPECT_EQ(w->條碼編號.text(), "");
  EXPECT_EQ(w->共計售量.caption(), "共計數量 2");
  EXPECT_EQ(w->出售成本.caption(), "共計成本 40");
  w->移除連結(0);
  EXPECT_EQ(w->出售成本.caption(), "共計成本 30");
  連結(2);  // fills the freed row 0
  EXPECT_EQ(w->庫存材料(0).caption(), "餅乾");
  EXPECT_EQ(w->出售成本.caption(), "共計成本 42.5");
  EXPECT_EQ(w->物品類別.text(), "") << "two categories propose none";
}

struct 檢查例 {
  const char* 名稱;
  const char *類別, *名稱欄, *定價, *優惠, *多件數, *多件價;
  bool 連結;
  bool 可存;
  const char* 提示;
  const char* 後優惠;
  const char* 後多件數;
};

const 檢查例 檢查表[] = {
    {"no category", "", "茶", "20", "", "", "", true, false, "請輸入出售品 種類", "", ""},
    {"no name", "飲料", "", "20", "", "", "", true, false, "請輸入出售品 名稱", "", ""},
    {"no list price", "飲料", "茶", "", "", "", "", true, false, "請輸入出售 定價", "", ""},
    {"a zero promotion price is emptied", "飲料", "茶", "20", "0", "", "", true, true, "資料正確可進行儲存", "", ""},
    {"half a multi-buy pair", "飲料", "茶", "20", "", "3", "", true, false, "請輸入 購買 3件 優惠金額", "", "3"},
    {"multi-buy of one, then no link", "飲料", "茶", "20", "", "1", "90", false, false,
     "請點擊 庫存清單二下 插入，要出售的商品", "", ""},
    {"no stock link", "飲料", "茶", "20", "", "", "", false, false, "請點擊 庫存清單二下 插入，要出售的商品", "", ""},
    {"complete", "飲料", "茶", "012", "", "3", "50", true, true, "資料正確可進行儲存", "", "3"},
};

TEST_F(輸入測試, TheCheckTestsEveryRuleInOneRun) {
  for (const 檢查例& c : 檢查表) {
    SCOPED_TRACE(c.名稱);
    for (int k = 0; k < 15; ++k)
      if (!w->庫存材料(k).caption().isEmpty()) w->移除連結(k);
    if (c.連結) 連結(1);
    w->多件數.Text = c.多件數;
    w->多件價.Text = c.多件價;
    w->優惠價.Text = c.優惠;
    w->物品類別.Text = c.類別;
    w->商品名稱.Text = c.名稱欄;
    w->定價.Text = c.定價;
    env.boxes.clear();
    w->建檔流程();
    EXPECT_EQ(w->商品儲存.visible(), c.可存);
    EXPECT_EQ(w->操縱說明1.caption(), QString::fromUtf8(c.提示));
    EXPECT_EQ(w->優惠價.text(), QString::fromUtf8(c.後優惠));
    EXPECT_EQ(w->多件數.text(), QString::fromUtf8(c.後多件數));
    if (QString(c.多件數) == "1") {
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_EQ(env.boxes[0].title, "優惠數量問題");
      EXPECT_EQ(w->多件價.text(), "");
    }
  }
  EXPECT_EQ(w->定價.text(), "12") << "the number boxes are tidied";
}

TEST_F(輸入測試, KeysTheBoxesRefuse) {
  shoptest::typeText(w->定價, "1a2.5");
  EXPECT_EQ(w->定價.text(), "12.5");
  // The check tidies 12.0 to 12 as the 0 is typed; typing goes on at the end.
  w->定價.Text = "";
  shoptest::typeText(w->定價, "12.05");
  EXPECT_EQ(w->定價.text(), "125");
  shoptest::typeText(w->多件數, "2.5");
  EXPECT_EQ(w->多件數.text(), "25");
  shoptest::typeText(w->物品類別, "飲\"料,");
  EXPECT_EQ(w->物品類別.text(), "飲料,");
  w->備註.SetFocus();
  platform::Clipboard.SetText(QStringLiteral("備\"註\U0001F600"));
  shoptest::pasteCtrlV(w->備註);
  EXPECT_EQ(w->備註.text(), "備註") << "no quote and nothing code page 950 cannot hold";
}

// ---- Writes --------------------------------------------------------------------------

TEST_F(輸入測試, SaveAppendsOneRecordOnce) {
  const QString 前 = 讀(ds::出售設定檔);
  連結(3);
  連結(2);
  w->物品類別.Text = "飲,料";
  w->商品名稱.Text = "組合";
  w->定價.Text = "88";
  w->備註.Text = "第一組";
  ASSERT_TRUE(w->商品儲存.visible());
  shoptest::click(w->商品儲存);
  shoptest::click(w->商品儲存);  // a second press before the form is blanked
  ASSERT_EQ(訊息(), QStringList{"完成資料紀錄"});
  const QString 新 = QStringLiteral(
      "\"S1\",\"飲料\",\"組合\",\"\",22.5,\"88\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"第一組\",\"\","
      "\"飲料綠茶大\",\"零食餅乾小\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  EXPECT_EQ(讀(ds::出售設定檔), 前 + 新);
  EXPECT_EQ(w->物品類別.text(), "飲料");
  env.advance(300);
  EXPECT_EQ(ds::出售商品筆數, 5);
  EXPECT_EQ(w->商品名稱.text(), "") << "the form is blank for the next good";
  EXPECT_TRUE(w->功能選項(1).value());
}

TEST_F(輸入測試, SaveChecksAndRefusesWithoutALinkOrOnAReadOnlyFile) {
  const QByteArray 前 = platform::readAll(ds::出售設定檔);
  w->物品類別.Text = "飲料";
  w->商品名稱.Text = "組合";
  w->定價.Text = "88";
  w->商品儲存.Visible = true;  // shown by an earlier run of the check
  shoptest::click(w->商品儲存);
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_EQ(platform::readAll(ds::出售設定檔), 前);

  連結(1);
  w->圖檔名稱.Text = "a,b.bmp";
  shoptest::click(w->商品儲存);
  EXPECT_EQ(訊息(), QStringList{"發現 出售圖形 檔案名稱錯誤，請修改此圖形名稱，圖形名稱請勿使用符號"});
  w->圖檔名稱.Text = "";
  env.boxes.clear();
  設為唯讀(ds::出售設定檔);
  shoptest::click(w->商品儲存);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "錯誤提示");
  EXPECT_EQ(platform::readAll(ds::出售設定檔), 前);
  EXPECT_EQ(w->商品名稱.text(), "紅茶") << "the form is kept";
}

TEST_F(輸入測試, ACopiedGoodStartsUnsoldAndABarcodeFindsAGood) {
  shoptest::typeText(w->條碼編號, "A2\r");
  EXPECT_EQ(w->商品名稱.text(), "餅乾");
  EXPECT_EQ(w->定價.text(), "40");
  EXPECT_EQ(w->賣出數量.text(), "");
  EXPECT_EQ(w->庫存材料(0).caption(), "餅乾");
  // A code that names another good: nothing of A2 stays in the new one
  // (its fields and stock link given back).
  w->條碼編號.Text = "ZZ";
  EXPECT_EQ(w->商品名稱.text(), "");
  EXPECT_EQ(w->定價.text(), "");
  EXPECT_EQ(w->庫存材料(0).caption(), "");
  w->商品名稱.Text = "自訂";
  shoptest::typeText(w->條碼編號, "\r");
  EXPECT_EQ(w->條碼編號.text(), "ZZ");
  EXPECT_EQ(w->商品名稱.text(), "自訂") << "no match keeps the form";
}

TEST_F(清單測試, ModifyRewritesTheFileKeepingEachRecordsOwnDeadline) {
  寫(ds::出售設定檔, 商品行("A1", "飲料", "綠茶", "大", "25", "5", QString(), "2025年1月1日") +
                        商品行("A2", "零食", "餅乾", "小", "40", "9", QString(), "X"));
  出售設定& w = 開啟();
  頁(w, 0);
  w.查詢清單.ListIndex = 1;  // A2
  頁(w, 2);
  EXPECT_EQ(w.賣出數量.text(), "9");
  EXPECT_TRUE(w.商品修改.visible());
  w.定價.Text = "45";
  shoptest::click(w.商品修改);
  EXPECT_EQ(訊息(), QStringList{"完成資料修改"});
  EXPECT_EQ(讀(ds::出售設定檔), 商品行("A1", "飲料", "綠茶", "大", "25", "5", QString(), "2025年1月1日") +
                                  商品行("A2", "零食", "餅乾", "小", "45", "9", QString(), "X"));
  env.advance(500);
  EXPECT_TRUE(w.功能選項(0).value());
  EXPECT_EQ(清單(w.查詢清單).size(), 3);
}

TEST_F(清單測試, AFailedModifyReloadsTheTableAndSaysNoSuccess) {
  出售設定& w = 開啟();
  頁(w, 0);
  w.查詢清單.ListIndex = 3;  // A2, linked to a lot
  頁(w, 2);
  const QByteArray 前 = platform::readAll(ds::出售設定檔);
  設為唯讀(ds::出售設定檔);
  w.定價.Text = "45";
  shoptest::click(w.商品修改);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "錯誤提示");
  EXPECT_EQ(platform::readAll(ds::出售設定檔), 前);
  EXPECT_EQ(std::as_const(ds::出售商品表)[1].定價, "40") << "the table is what the file holds";
  EXPECT_EQ(w.定價.text(), "45") << "the form is kept";
}

// Another program writes the goods file while the window shows it: a
// modify of another good is stored at once over what it wrote, which
// stays. A file whose rights were taken meanwhile is refused with its
// reason, and stored once they are back.
TEST_F(清單測試, AModifyNeverWritesOverAFileWrittenOrLockedSinceItWasRead) {
  出售設定& w = 開啟();
  頁(w, 0);
  w.查詢清單.ListIndex = 3;  // A2
  頁(w, 2);
  // (Another size: a rewrite in place within one tick of the clock is not
  // told by the file's times.)
  const QString 別的程式寫的 = 商品行("A1", "飲料", "綠茶", "大", "199", "5") + 商品行("A2", "零食", "餅乾", "小", "40", "9") +
                               商品行("A3", "飲料", "紅茶", "中", "30", "9") + 商品行("A4", "零食", "糖", "", "10", "0");
  寫(ds::出售設定檔, 別的程式寫的);
  env.boxes.clear();
  w.定價.Text = "45";
  shoptest::click(w.商品修改);
  EXPECT_EQ(訊息(), QStringList{"完成資料修改"});
  EXPECT_EQ(std::as_const(ds::出售商品表)[0].定價, "199") << "the table is the file written";
  EXPECT_EQ(std::as_const(ds::出售商品表)[1].定價, "45");
  EXPECT_EQ(讀(ds::出售設定檔), 商品行("A1", "飲料", "綠茶", "大", "199", "5") + 商品行("A2", "零食", "餅乾", "小", "45", "9") +
                                  商品行("A3", "飲料", "紅茶", "中", "30", "9") + 商品行("A4", "零食", "糖", "", "10", "0"));

  // The rights taken (the change time moves; reads fail as they would).
  env.advance(500);
  頁(w, 0);
  w.查詢清單.ListIndex = 3;
  頁(w, 2);
  const QByteArray 檔 = QFile::encodeName(platform::path(ds::出售設定檔));
  ASSERT_EQ(::chmod(檔.constData(), 0600), 0);
  const QByteArray 鎖前 = platform::readAll(ds::出售設定檔);
  {
    shoptest::讀取故障中 讀不到({ds::出售設定檔}, {EACCES, -1, -1, false});
    env.boxes.clear();
    w.定價.Text = "50";
    shoptest::click(w.商品修改);
    // One press, one message.
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_TRUE(shoptest::無法讀取訊息(env.boxes[0].text, {ds::出售設定檔})) << env.boxes[0].text.toStdString();
    EXPECT_TRUE(env.boxes[0].text.contains("沒有讀取這個檔案的權限"));
  }
  EXPECT_EQ(platform::readAll(ds::出售設定檔), 鎖前);
  ::chmod(檔.constData(), 0644);
}

// A modify refused because another program changed the good meanwhile:
// the good is found again by its code and names (another program removed
// a good before it, so its place moved), the form shows the file with the
// user's typing kept where the file kept the field, and the other
// program's price where both changed it. Pressed again, the change goes
// on that good, every other good as the file holds it. A good the file no
// longer holds closes the form.
TEST_F(清單測試, ARefusedModifyFindsTheGoodAgainByItsNames) {
  const auto 貨 = [](const QString& 條碼, const QString& 類別, const QString& 名稱, const QString& 規格,
                     const QString& 定價, const QString& 賣出, const QString& 備註 = {}) {
    QString s = 商品行(條碼, 類別, 名稱, 規格, 定價, 賣出);
    if (!備註.isEmpty()) s.replace(QStringLiteral(",\"\",\"\",\"%1\"").arg(類別 + 名稱 + 規格),
                                  QStringLiteral(",\"%1\",\"\",\"%2\"").arg(備註, 類別 + 名稱 + 規格));
    return s;
  };
  const QString A2 = 貨("A2", "零食", "餅乾", "小", "40", "9"), A4 = 貨("A4", "零食", "糖", "", "10", "0");
  ASSERT_TRUE(貨("A3", "飲料", "紅茶", "中", "30", "9", "新茶").contains("\"新茶\",\"\",\"飲料紅茶中\""));
  for (const bool 移除 : {false, true}) {
    SCOPED_TRACE(移除 ? "the good removed" : "the good's price changed");
    寫(ds::出售設定檔, 貨("A1", "飲料", "綠茶", "大", "25", "5") + A2 + 貨("A3", "飲料", "紅茶", "中", "30", "9") + A4);
    platform::unloadAll();
    shoptest::settle();
    出售設定& w = 開啟();
    頁(w, 0);
    w.查詢清單.ListIndex = 2;  // A3
    頁(w, 2);
    ASSERT_EQ(w.選定商品, 2);
    ASSERT_EQ(w.商品名稱.text(), "紅茶");
    // Another program takes A1 out and, unless it removes A3 too, changes
    // A3's price.
    const QString 他寫 = 移除 ? A2 + A4 : A2 + 貨("A3", "飲料", "紅茶", "中", "35", "9") + A4;
    寫(ds::出售設定檔, 他寫);
    env.boxes.clear();
    w.定價.Text = "33";
    w.備註.Text = "新茶";
    shoptest::click(w.商品修改);
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_TRUE(env.boxes[0].text.contains("其他程式變更")) << env.boxes[0].text.toStdString();
    EXPECT_EQ(讀(ds::出售設定檔), 他寫);
    if (移除) {
      EXPECT_FALSE(w.商品修改.visible()) << "nothing left to change";
      EXPECT_TRUE(w.功能選項(0).value());
      EXPECT_FALSE(w.功能選項(2).enabled());
      env.advance(500);
      EXPECT_EQ(清單(w.查詢清單).size(), 3);
      continue;
    }
    EXPECT_EQ(w.選定商品, 1) << "A3 where the file holds it now";
    EXPECT_TRUE(w.商品修改.visible());
    // The tab in use stays usable and shows its caption (it was left
    // pressed and off, its caption not drawn).
    {
      platform::OptionButton& 頁鈕 = w.功能選項(2);
      EXPECT_TRUE(頁鈕.value());
      EXPECT_TRUE(頁鈕.enabled());
      const QImage 有字 = 頁鈕.widget()->grab().toImage();
      頁鈕.Caption = QString();
      const QImage 無字 = 頁鈕.widget()->grab().toImage();
      頁鈕.Caption = QStringLiteral("修改出售");
      int 字點 = 0;
      for (int y = 0; y < 有字.height(); ++y)
        for (int x = 0; x < 有字.width(); ++x) 字點 += 有字.pixel(x, y) != 無字.pixel(x, y);
      EXPECT_GT(字點, 20) << "the caption is drawn";
    }
    EXPECT_EQ(w.商品名稱.text(), "紅茶");
    EXPECT_EQ(w.定價.text(), "35") << "the other program's price, over the user's";
    EXPECT_EQ(w.備註.text(), "新茶") << "the user's typing the file left alone";
    EXPECT_EQ(w.庫存材料(0).caption(), "紅茶");

    env.boxes.clear();
    shoptest::click(w.商品修改);
    EXPECT_EQ(訊息(), QStringList{"完成資料修改"});
    EXPECT_EQ(讀(ds::出售設定檔), A2 + 貨("A3", "飲料", "紅茶", "中", "35", "9", "新茶") + A4) << "A4 kept";
  }
}

// The list shows a tax or multi-buy of "0" as nothing; the shared table
// keeps "0", so that a later save (a modify of another good here) changes
// none of them, stored over another program's change of one of them.
TEST_F(清單測試, TheListShowsAZeroAsNothingAndTheTableKeepsIt) {
  // A1 with a tax, multi-buy count and price of "0".
  QString A1 = 商品行("A1", "飲料", "綠茶", "大", "25", "5");
  A1.replace(QStringLiteral("\"25\",\"\",\"\",\"\",\"\",\"\""), QStringLiteral("\"25\",\"\",\"\",\"0\",\"0\",\"0\""));
  ASSERT_TRUE(A1.contains("\"0\",\"0\",\"0\",\"5\""));
  QString A1改 = A1;
  A1改.replace(QStringLiteral("\"0\",\"0\",\"0\",\"5\""), QStringLiteral("\"7\",\"0\",\"0\",\"5\""));
  const QString A2 = 商品行("A2", "零食", "餅乾", "小", "40", "9");
  寫(ds::出售設定檔, A1 + A2);
  出售設定& w = 開啟();
  頁(w, 0);
  const QStringList l = 清單(w.查詢清單);
  ASSERT_EQ(l.size(), 3);
  EXPECT_FALSE(l[2].contains(" 0 ")) << l[2].toStdString();
  const ds::出售商品& g = std::as_const(ds::出售商品表)[0];
  EXPECT_EQ(g.稅金, "0");
  EXPECT_EQ(g.多件數, "0");
  EXPECT_EQ(g.多件價, "0");
  // A sale of A2 at the till rewrites the goods file from the table.
  {
    寫(ds::設定資料檔, 設定檔({{6, "E3"}}));
    ASSERT_TRUE(ds::讀取設定資料());
    ASSERT_EQ(賣一件(1, 40).結果, sales_screen::儲存結果::完成);
  }
  const QString A2售 = 商品行("A2", "零食", "餅乾", "小", "40", "10");
  EXPECT_EQ(讀(ds::出售設定檔), A1 + A2售) << "A1's 0s stay";
  // A1's form shows them as nothing; saved unchanged, they stay "0".
  w.查詢清單.ListIndex = 2;
  頁(w, 2);
  EXPECT_EQ(w.稅金.text(), "");
  EXPECT_EQ(w.多件數.text(), "");
  w.定價.Text = "26";
  shoptest::click(w.商品修改);
  A1.replace("\"25\"", "\"26\"");
  A1改.replace("\"25\"", "\"26\"");
  EXPECT_EQ(讀(ds::出售設定檔), A1 + A2售);
  // Another program sets A1's tax; a modify of A2 stores over it.
  env.advance(500);
  頁(w, 0);
  寫(ds::出售設定檔, A1改 + A2售);
  env.boxes.clear();
  w.查詢清單.ListIndex = 1;  // A2
  頁(w, 2);
  w.定價.Text = "45";
  shoptest::click(w.商品修改);
  EXPECT_EQ(訊息(), QStringList{"完成資料修改"});
  EXPECT_EQ(讀(ds::出售設定檔), A1改 + 商品行("A2", "零食", "餅乾", "小", "45", "10"));
}

TEST_F(清單測試, DeleteAsksAndWritesTheOthers) {
  出售設定& w = 開啟();
  頁(w, 0);
  w.查詢清單.ListIndex = 3;  // A2
  env.answers({platform::vbNo, platform::vbYes});
  shoptest::click(w.刪除);
  EXPECT_EQ(訊息(), QStringList{"確定刪除 餅乾 的資料嗎?"});
  EXPECT_TRUE(w.刪除.enabled());
  shoptest::click(w.刪除);
  EXPECT_EQ(讀(ds::出售設定檔), 商品行("A1", "飲料", "綠茶", "大", "25", "5") + 商品行("A3", "飲料", "紅茶", "中", "30", "9") +
                                  商品行("A4", "零食", "糖", "", "10", "0"));
  EXPECT_FALSE(w.刪除.enabled());
  EXPECT_EQ(env.boxes.size(), 2u) << "no completion message";
  env.advance(500);
  EXPECT_EQ(清單(w.查詢清單).size(), 4);
}

TEST_F(清單測試, TheTenThousandAndFirstGoodIsRefusedBeforeAnyWrite) {
  QString 檔;
  for (int i = 0; i < ds::商品容量; ++i) 檔 += 商品行(QString::number(i), "飲料", "綠茶", "大");
  寫(ds::出售設定檔, 檔);
  出售設定& w = 開啟();
  頁(w, 1);
  w.庫存清單.ListIndex = 1;
  w.庫存清單_DblClick();
  w.定價.Text = "50";
  ASSERT_TRUE(w.商品儲存.visible());
  const QByteArray 前 = platform::readAll(ds::出售設定檔);
  shoptest::click(w.商品儲存);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains("10000"));
  EXPECT_EQ(platform::readAll(ds::出售設定檔), 前);
}

}  // namespace

namespace {

TEST_F(清單測試, RecordsBeyondTheCapacityStayAfterARewrite) {
  QString 檔;
  for (int i = 0; i <= ds::商品容量; ++i) 檔 += 商品行(QString::number(i), "飲料", "綠茶", "大");
  寫(ds::出售設定檔, 檔);
  出售設定& w = 開啟();
  ASSERT_EQ(ds::出售商品筆數, ds::商品容量);
  w.選定商品 = 0;
  env.answers({platform::vbYes});
  env.boxes.clear();
  w.刪除_Click();
  EXPECT_EQ(讀(ds::出售設定檔), 檔.mid(檔.indexOf("\r\n") + 2)) << "the 10,001st record is written back as read";
}

TEST_F(清單測試, TheDesignersColumnBoxesSaveEntry16UnlessTheOptionsAreFilling) {
  出售設定& w = 開啟();
  shoptest::click(w.出貨設定);
  EXPECT_EQ(ds::設定值[16], "") << "an empty entry leaves the boxes unticked and unsaved";
  for (int k = 0; k < 8; ++k) EXPECT_EQ(w.列印顯項(k).value(), 0);
  w.列印顯項(2).Value = 1;
  EXPECT_EQ(ds::設定值[16], "000010000000");
  EXPECT_EQ(讀(ds::設定資料檔), 設定檔({{16, "000010000000"}}));
  shoptest::click(w.關閉視窗(4));
  EXPECT_FALSE(w.列印範圍.visible());
  shoptest::click(w.出貨設定);
  shoptest::click(w.設定出貨單);
  EXPECT_TRUE(w.列印範圍.visible());
  EXPECT_FALSE(w.出貨設定窗.visible());
}

}  // namespace

namespace {

TEST_F(清單測試, ThePrintButtonPrintsTheListThroughTheListPrintingPage) {
  app::registerAllWindows();
  出售設定& w = 開啟();
  頁(w, 0);
  shoptest::click(w.列印);
  platform::Form* p = platform::findWindow("P_列印");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->visible());
  EXPECT_EQ(p->tag(), "1");
  shoptest::click(shoptest::find(*p, "確定列印"));
  ASSERT_EQ(env.printer->documents.size(), 1u);
  QStringList 印出;
  for (const auto& page : env.printer->documents[0].pages)
    for (const auto& op : page) 印出 << op.text;
  EXPECT_TRUE(印出.join("|").contains("A4")) << 印出.join("|").toStdString();
}

}  // namespace
