// The goods window's frame and panels: size by screen and the stored window
// state, the sale options with the data check, the category order with its
// backup, the yearly chart, the picture chooser, and the pads and
// drop-downs as the entry form uses them.
#include "fixture.h"

#include <QImage>

#include "data_store/settings.h"
#include "goods_catalogue/logic.h"
#include "platform/core/dates.h"
#include "support/read_faults.h"
#include "ui_common/main_window_link.h"

using namespace goods_test;

namespace {

// Four goods over two lots: A1 and A4 both link to 飲料綠茶大, A2 links to 零食餅乾小, and A3 links to 無此批,
// which names no lot. The tests count on this: the data check has only A3 to drop, and 飲料 occurs
// twice, with 零食 between.
class 面板測試 : public 視窗測試 {
 protected:
  void SetUp() override {
    視窗測試::SetUp();
    寫(ds::庫存商品檔, 庫存行("飲料", "綠茶", "大") + 庫存行("零食", "餅乾", "小", "12.5"));
    寫(ds::出售設定檔, 商品行("A1", "飲料", "綠茶", "大") + 商品行("A2", "零食", "餅乾", "小") +
                          商品行("A3", "飲料", "紅茶", "中", "30", "0", "無此批") +
                          商品行("A4", "文具", "筆", "", "10", "0", "飲料綠茶大"));
  }
};

// Each window is unloaded and settled before the next opens, so every opening takes the screen
// size and entry 13 afresh.
TEST_F(面板測試, SizeByScreenAndTheStoredWindowState) {
  env.setScreen(800, 600);
  出售設定& w = 開啟();
  EXPECT_EQ(w.WindowState, 2) << "an 800 x 600 screen opens maximised";
  EXPECT_FALSE(w.放大視窗.visible());
  EXPECT_EQ(w.縮小視窗.top(), 360);
  platform::Unload(w);
  shoptest::settle();

  env.setScreen(1024, 768);
  出售設定& w2 = 開啟();
  EXPECT_EQ(w2.width(), 15000);
  EXPECT_EQ(w2.height(), 10500);
  EXPECT_EQ(w2.WindowState, 0);
  EXPECT_EQ(w2.說明框.top(), 10500 - 390);
  // An empty entry 13 toggled: eleven digits, this window's the second.
  shoptest::click(w2.放大視窗);
  EXPECT_EQ(ds::設定值[13], "02000000000");
  EXPECT_EQ(w2.WindowState, 2);
  EXPECT_EQ(讀(ds::設定資料檔), 設定檔({{13, "02000000000"}}));
  // An entry that is short and holds a letter is mended on the way: the click puts 0 over the x in
  // the second place, keeps 1, 1 and 2 in theirs and fills up with zeros to eleven digits.
  ds::設定值[13] = "1x12";
  shoptest::click(w2.放大視窗);
  EXPECT_EQ(ds::設定值[13], "10120000000");
  EXPECT_EQ(讀(ds::設定資料檔), 設定檔({{13, "10120000000"}}));
  platform::Unload(w2);
  shoptest::settle();
  // Two digits are enough here. The second one, 2, maximises the window on the same screen where
  // w2 opened at 0 with the entry empty.
  ds::設定值[13] = "12";
  出售設定& w3 = 開啟();
  EXPECT_EQ(w3.WindowState, 2) << "the stored state maximises the window";
}

// Button 3 closes only the chart, which was opened over tab 0, so the tab's choice must survive
// it. Button 0 closes the tab's own panel and clears the choice.
TEST_F(面板測試, ClosingAPanelUnsetsTheTabsButTheChartKeepsThem) {
  出售設定& w = 開啟();
  頁(w, 0);
  ASSERT_TRUE(w.查詢清單.visible());
  shoptest::click(w.出售分析);
  EXPECT_TRUE(w.年分析窗.visible());
  shoptest::click(w.關閉視窗(3));
  EXPECT_FALSE(w.年分析窗.visible());
  EXPECT_TRUE(w.功能選項(0).value());
  shoptest::click(w.關閉視窗(0));
  EXPECT_FALSE(w.功能選項(0).value());
  EXPECT_FALSE(w.查詢清單.visible());
  EXPECT_FALSE(w.選項框.visible());
}

TEST_F(面板測試, SaleOptionsStoreTheirFlagsAndTheDataCheckRewrites) {
  // The entry holds two ones, which come up as ticks in boxes 1 and 2 while box 0 stays clear. It
  // is compared again after the panel opens, because setting a box from code must not count as the
  // user's click.
  ds::設定值[16] = "000110000000";
  出售設定& w = 開啟();
  shoptest::click(w.出貨設定);
  EXPECT_TRUE(w.出貨設定窗.visible());
  EXPECT_EQ(w.列印顯項(1).value(), 1);
  EXPECT_EQ(w.列印顯項(2).value(), 1);
  EXPECT_EQ(w.列印顯項(0).value(), 0);
  EXPECT_EQ(ds::設定值[16], "000110000000") << "filling the boxes saves nothing";
  EXPECT_FALSE(w.售完列印選擇(1).enabled()) << "no delivery-note arrangement";
  EXPECT_TRUE(w.出售自動檢測.enabled());
  // The greyed option and its caption (after the round mark) lie clear of
  // the button beside it.
  {
    const auto& o = w.售完列印選擇(1);
    EXPECT_LE(o.left() + o.width(), w.設定出貨單.left());
    EXPECT_LE(270 + textWidthTwips(o.font(), o.caption()), o.width());
  }

  // Choosing an option takes effect at once, without a save button: the flag changes, a message
  // confirms it and the note moves level with the chosen option. Choosing option 0 below also
  // shows the value as it reaches the options file.
  shoptest::click(w.售完資料選擇(1));
  EXPECT_TRUE(ds::售完設定旗標);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "設定完成");
  EXPECT_EQ(w.售檔選說.top(), w.售完資料選擇(1).top());
  shoptest::click(w.售完資料選擇(0));
  EXPECT_FALSE(ds::售完設定旗標);
  EXPECT_EQ(讀(ds::選項檔), "\"售完設定\",\"0\"\r\n");

  // A stored value other than 1 chooses the first option.
  ds::選項表[0].選項值 = "2";
  // The print option greyed above depends on the print records, so both the row and the count are
  // set. The next click on 出貨設定 fills the open panel again from these tables.
  ds::列印記錄表[0][0] = "8";
  ds::列印記錄筆數 = 1;
  shoptest::click(w.出貨設定);
  EXPECT_TRUE(w.售完資料選擇(0).value());
  EXPECT_TRUE(w.售完列印選擇(1).enabled());

  // The data check drops the good whose first link names no lot.
  env.boxes.clear();
  // A4 stays although no lot bears its own category and name: what counts is its link 飲料綠茶大, which
  // names the first lot. Only A3 goes, and the rest keep their order.
  shoptest::click(w.出售自動檢測);
  EXPECT_EQ(訊息(), (QStringList{"出售資料 檢查中 請稍後 ", "出售資料 檢查完畢"}));
  EXPECT_EQ(讀(ds::出售設定檔), 商品行("A1", "飲料", "綠茶", "大") + 商品行("A2", "零食", "餅乾", "小") +
                                  商品行("A4", "文具", "筆", "", "10", "0", "飲料綠茶大"));
  EXPECT_FALSE(w.出貨設定窗.visible());
}

TEST_F(面板測試, ADataCheckOnAReadOnlyFileChangesNothing) {
  出售設定& w = 開啟();
  shoptest::click(w.出貨設定);
  const QByteArray 前 = platform::readAll(ds::出售設定檔);
  // The file is locked only after its bytes are taken and the panel is open, so the rewrite is the
  // step that fails. The second box is then the error instead of the end message, and the panel
  // stays open, where a finished check closes it.
  設為唯讀(ds::出售設定檔);
  shoptest::click(w.出售自動檢測);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, "錯誤提示");
  EXPECT_EQ(platform::readAll(ds::出售設定檔), 前);
  EXPECT_TRUE(w.出貨設定窗.visible());
}

TEST_F(面板測試, CategoryOrderWritesTheGoodsInItsOrderAndKeepsTheBackup) {
  出售設定& w = 開啟();
  const QByteArray 原檔 = platform::readAll(ds::出售設定檔);
  shoptest::click(w.調整排列);
  ASSERT_TRUE(w.修改排列窗.visible());
  // Each category is listed once, in the order the goods file first names it; 飲料 does not return
  // for A3.
  EXPECT_EQ(清單(w.預設排列), (QStringList{"飲料", "零食", "文具"}));
  w.預設排列_MouseUp();  // nothing chosen: nothing moves
  EXPECT_EQ(w.修改排列.listCount(), 0);
  // Choosing an entry and releasing the mouse moves it to the end of the new order. Saving is
  // offered only once all three have been moved.
  for (const char* c : {"文具", "飲料", "零食"}) {
    w.預設排列.ListIndex = w.預設排列.findExact(c);
    w.預設排列_MouseUp();
  }
  EXPECT_TRUE(w.儲存新排列.enabled());
  // Choosing an entry in the new order sends it back to the first list, and saving is refused
  // while a category is left there. Moved again, 文具 lands at the end: 飲料, 零食, 文具.
  w.修改排列.ListIndex = 0;  // take 文具 back
  EXPECT_FALSE(w.儲存新排列.enabled());
  w.預設排列.ListIndex = 0;
  w.預設排列_MouseUp();
  EXPECT_EQ(清單(w.修改排列), (QStringList{"飲料", "零食", "文具"}));
  shoptest::click(w.儲存新排列);
  EXPECT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "完成提示");
  EXPECT_EQ(platform::readAll(ds::出售設定備份檔), 原檔);
  // The file takes the categories from the bottom of the list upwards: 文具, 零食, 飲料. Inside a
  // category the goods keep their former order, so A1 still stands before A3.
  EXPECT_EQ(讀(ds::出售設定檔), 商品行("A4", "文具", "筆", "", "10", "0", "飲料綠茶大") + 商品行("A2", "零食", "餅乾", "小") +
                                  商品行("A1", "飲料", "綠茶", "大") + 商品行("A3", "飲料", "紅茶", "中", "30", "0", "無此批"));
  EXPECT_FALSE(w.修改排列窗.visible());
}

// The backup is the file as it stood before each save, and stays so while
// the goods file goes on changing.
TEST_F(面板測試, TheBackupOfACategoryOrderIsLeftAloneByLaterChanges) {
  開啟();
  const QByteArray 原檔 = platform::readAll(ds::出售設定檔);
  // The same steps without the panel: the categories give a slot order, the order gives a rewrite,
  // and the rewrite is written with a backup. The result is false if no rewrite could be made or
  // if writing it failed.
  auto 排列 = [](const QStringList& 類別) {
    const std::optional<ds::檔案改寫> w = ds::出售設定改寫(goods_catalogue::類別排列槽序(類別));
    return w && ds::備份並改寫出售設定(*w);
  };
  ASSERT_TRUE(排列({"文具", "零食", "飲料"}));
  const QByteArray 第一次 = platform::readAll(ds::出售設定檔);
  // The order must really change the file; if both versions were equal, the backup checks below
  // could not tell them apart.
  ASSERT_NE(第一次, 原檔);
  ds::出售商品 新品;
  新品.條碼編號 = "A5";
  新品.物品類別 = "零食";
  新品.商品名稱 = "糖果";
  新品.材料鍵.設(0, "零食餅乾小");
  ASSERT_TRUE(ds::新增出售商品(新品));
  EXPECT_EQ(platform::readAll(ds::出售設定備份檔), 原檔) << "a good added after the save reached the backup";
  const QByteArray 加入後 = platform::readAll(ds::出售設定檔);
  // The goods are read again so that the slots of the next order are those of the file as it now
  // stands, with A5 and the first new order in it.
  ASSERT_TRUE(ds::讀取出售設定());
  ASSERT_TRUE(排列({"飲料", "零食", "文具"}));
  EXPECT_EQ(platform::readAll(ds::出售設定備份檔), 加入後);
  EXPECT_TRUE(platform::listFolder(QStringLiteral("\\出售資料"), QStringLiteral("*.tmp~")).isEmpty());
}

TEST_F(面板測試, ACategoryOrderThatCannotBeWrittenKeepsBothFiles) {
  // The earlier backup has a text of its own, so that one put back can be told from one
  // overwritten with the goods file.
  寫(ds::出售設定備份檔, "舊備份\r\n");
  出售設定& w = 開啟();
  const QByteArray 原檔 = platform::readAll(ds::出售設定檔);
  shoptest::click(w.調整排列);
  // Each move takes one entry out of the list, so taking the first one repeatedly empties it and
  // ends the loop.
  while (w.預設排列.listCount() > 0) {
    w.預設排列.ListIndex = 0;
    w.預設排列_MouseUp();
  }
  設為唯讀(ds::出售設定檔);
  shoptest::click(w.儲存新排列);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "錯誤提示");
  EXPECT_EQ(platform::readAll(ds::出售設定檔), 原檔);
  EXPECT_EQ(讀(ds::出售設定備份檔), "舊備份\r\n") << "the old backup is put back";
}

TEST_F(面板測試, TheChartSumsAYearAndAskForAFourDigitYear) {
  寫(ds::出售記錄檔名(2024, 2),
     "\"1\",\"A\",\"x\",\"\",10,300,2,\"\",\"\",\"2024年2月1日\",\"\",\"\",\"\",\"B1\",43\r\n");
  寫(ds::出售記錄檔名(2024, 4),
     "\"1\",\"A\",\"x\",\"\",10,150,1,\"\",\"\",\"2024年4月1日\",\"\",\"\",\"\",\"D1\",43\r\n");
  出售設定& w = 開啟();
  shoptest::click(w.出售分析);
  EXPECT_EQ(w.分析年.text(), "2024年");
  EXPECT_EQ(w.分析年.List(0), "2007年");
  // February has income 300 and cost 10 x 2 = 20, so profit 280. With April's 150 and 10, the
  // totals in cell 0 are income 450, cost 30 and profit 420.
  EXPECT_EQ(w.月收入(2).caption(), "300");
  EXPECT_EQ(w.月成本(2).caption(), "20");
  EXPECT_EQ(w.月利潤(2).caption(), "280");
  EXPECT_EQ(w.月收入(0).caption(), "450");
  EXPECT_EQ(w.月利潤(0).caption(), "420");
  // The best month reaches top 360, which is 1875 above the base at 2235. April has half the
  // income: 937.5 is rounded to 938, which gives top 1297. The middle part starts 105 lower at
  // 1402 and ends at 2340. A month without sales stays at the base.
  EXPECT_EQ(w.收入劑量(2).top(), 360);
  EXPECT_EQ(w.收入劑量(4).top(), 2235 - 938);
  EXPECT_EQ(w.中間(4).top(), 2235 - 938 + 105);
  EXPECT_EQ(w.中間(4).height(), 2340 - (2235 - 938 + 105));
  EXPECT_EQ(w.收入劑量(5).top(), 2235);

  // A damaged month: the warning, then the repair of that month.
  寫(ds::出售記錄檔名(2024, 6), "\"1\",\"A\"\r\n");
  shoptest::click(w.出售分析);
  ASSERT_GE(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "檔案需修復提示");
}

// A month file that is there but cannot be read: the chart names it and its
// reason, shows the months that read, and repairs nothing.
TEST_F(面板測試, TheChartNamesAMonthThatCannotBeRead) {
  寫(ds::出售記錄檔名(2024, 2),
     "\"1\",\"A\",\"x\",\"\",10,300,2,\"\",\"\",\"2024年2月1日\",\"\",\"\",\"\",\"B1\",43\r\n");
  QString 四月;
  // Eighty rows of 63 bytes make 5040, past the 4096 asserted below. They also give April an
  // income of 80 x 150 = 12000, which would show at once if it slipped into a total.
  for (int i = 0; i < 80; ++i)
    四月 += "\"1\",\"A\",\"x\",\"\",10,150,1,\"\",\"\",\"2024年4月1日\",\"\",\"\",\"\",\"D1\",43\r\n";
  寫(ds::出售記錄檔名(2024, 4), 四月);
  const QByteArray 前 = platform::readAll(ds::出售記錄檔名(2024, 4));
  ASSERT_GT(前.size(), 4096);
  出售設定& w = 開啟();
  for (const shoptest::讀取故障例& 故障 : shoptest::k讀取故障例) {
    SCOPED_TRACE(故障.名);
    env.boxes.clear();
    {
      // The fault lasts only as long as this object, so the inner braces end it before the file's
      // bytes are compared below.
      shoptest::讀取故障中 讀不到({ds::出售記錄檔名(2024, 4)}, 故障.故障);
      shoptest::click(w.出售分析);
    }
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_TRUE(shoptest::無法讀取訊息(env.boxes[0].text, {ds::出售記錄檔名(2024, 4)}))
        << env.boxes[0].text.toStdString();
    EXPECT_TRUE(w.年分析窗.visible());
    EXPECT_EQ(w.月收入(2).caption(), "300");
    EXPECT_EQ(w.月收入(0).caption(), "300");
    // The month says it was not read, and the totals say they leave it out.
    EXPECT_EQ(w.月收入(4).caption(), ds::未讀格);
    EXPECT_EQ(w.月利潤(4).caption(), ds::未讀格);
    EXPECT_TRUE(w.未讀附註.visible());
    EXPECT_EQ(w.未讀附註.caption(), "合計不含無法讀取的月份：4月");
    EXPECT_EQ(platform::readAll(ds::出售記錄檔名(2024, 4)), 前);
  }
  // Read again, the month counts and the note goes.
  env.boxes.clear();
  shoptest::click(w.出售分析);
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_EQ(w.月收入(4).caption(), "12000");
  EXPECT_EQ(w.月收入(0).caption(), "12300");
  EXPECT_FALSE(w.未讀附註.visible());
}

TEST_F(面板測試, PictureGridTakesPlainBmpNamesAndTheBlankCellNamesNothing) {
  env.setScreen(1000, 700);  // the design size: a surface 11625 twips wide
  出售設定& w = 開啟();
  頁(w, 1);
  platform::makeFolder("\\圖形資料");
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::red);
  for (const char* n : {"a.bmp", "b.BMP", "c.jpg", "d.bmp", "e.bmp", "f.bmp", "g.bmp", "h.bmp", "i.bmp"})
    img.save(platform::path(QStringLiteral("\\圖形資料\\") + n), "BMP");
  shoptest::click(w.讀檔);
  EXPECT_EQ(env.boxes.size(), 1u) << "the reminder of the down-sizing program";
  EXPECT_TRUE(w.外框.visible());
  // All the files hold BMP data, so the name alone decides: c.jpg is left out, and so is b.BMP
  // because of its capitals.
  EXPECT_EQ(清單(w.List1), (QStringList{"a.bmp", "d.bmp", "e.bmp", "f.bmp", "g.bmp", "h.bmp", "i.bmp"}));
  // Seven cells on a surface 11625 twips wide: six in the first row.
  ASSERT_EQ(w.圖形框.Count(), 7);
  // Cells lie 1740 apart from 240 on, so the sixth starts at 240 + 5 x 1740 = 8940. A seventh
  // would start at 10680 and its step would pass 11625, so it opens a second row at 1980. Two rows
  // make the height 240 + 2 x 1740 = 3720.
  EXPECT_EQ(w.圖形框(5).left(), 8940);
  EXPECT_EQ(w.圖形框(6).left(), 240);
  EXPECT_EQ(w.圖形框(6).top(), 1980);
  EXPECT_EQ(w.顯示區.height(), 3720);
  shoptest::click(w.圖形框(3));
  EXPECT_EQ(w.圖檔名稱.text(), "f.bmp");
  EXPECT_TRUE(w.增加.visible());
  EXPECT_FALSE(w.外框.visible());
}

// A picture whose name holds a character the goods file cannot hold is not
// named in the form (it would be stored as "?"): the name stays, and the
// user is told which character, as when it is typed.
TEST_F(面板測試, APictureNameTheFileCannotHoldIsKeptOutAndTold) {
  出售設定& w = 開啟();
  頁(w, 1);
  platform::makeFolder("\\圖形資料");
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::red);
  for (const QString& n : {QStringLiteral("a.bmp"), QStringLiteral("한.bmp")})
    img.save(platform::path(QStringLiteral("\\圖形資料\\") + n), "BMP");
  shoptest::click(w.讀檔);
  ASSERT_EQ(清單(w.List1), (QStringList{"a.bmp", "한.bmp"}));
  w.圖檔名稱.Text = "old.bmp";
  env.boxes.clear();
  shoptest::click(w.圖形框(1));
  EXPECT_EQ(w.圖檔名稱.text(), "old.bmp");
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, "「한」無法存入檔案");
  w.圖形框_Click(0);  // (the grid closed with the pick)
  EXPECT_EQ(w.圖檔名稱.text(), "a.bmp");
  EXPECT_EQ(env.boxes.size(), 1u);
}

TEST_F(面板測試, AnEmptyPictureFolderIsReportedOnceAndTheBlankCellNamesNothing) {
  出售設定& w = 開啟();
  頁(w, 1);
  // Moving over the button is enough to report the empty folder, and it disables the button. The
  // handlers are therefore called directly below, to show that even then the name stays.
  shoptest::mouseMove(w.讀檔);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "提示");
  EXPECT_FALSE(w.讀檔.enabled());
  w.圖檔名稱.Text = "old.bmp";
  w.讀檔_Click();
  w.圖形框_Click(0);
  EXPECT_EQ(w.圖檔名稱.text(), "old.bmp");
}

TEST_F(面板測試, ThePadChainsAndMovesFromTheMultiBuyCountToItsPrice) {
  出售設定& w = 開啟();
  頁(w, 1);
  w.庫存清單.ListIndex = 1;
  w.庫存清單_DblClick();
  shoptest::click(w.定價);
  ASSERT_TRUE(w.數字框.visible());
  EXPECT_EQ(w.鍵盤.鍵盤目標, 3);
  EXPECT_EQ(w.操縱說明1.caption(), "請輸入 出售價");
  // Each top is measured inside its own container, so the three are added to get the field's place
  // in the window; the pad opens 360 below that.
  const int 上 = w.增加.top() + w.建立表.top() + w.定價.top() + 360;
  EXPECT_EQ(w.數字框.top(), 上);
  for (int k : {1, 2, 14, 3, 16, 2, 10}) shoptest::click(w.鍵盤.數字按鈕(k));
  EXPECT_EQ(w.定價.text(), "30");
  EXPECT_FALSE(w.數字框.visible());
  EXPECT_EQ(w.單件價格.caption(), "單件30元");
  // The count field follows the end of the price caption with a gap of 120, so it shifts whenever
  // the price text changes its width.
  EXPECT_EQ(w.多件數.left(), w.單件價格.left() + w.單件價格.width() + 120);
  EXPECT_TRUE(w.商品儲存.visible());

  shoptest::click(w.多件數);
  // Button 10 accepts the entry. After a count the pad does not close but goes on to the price for
  // that count, target 9, with the 3 just entered shown in its prompt.
  for (int k : {3, 10}) shoptest::click(w.鍵盤.數字按鈕(k));
  EXPECT_TRUE(w.數字框.visible());
  EXPECT_EQ(w.鍵盤.鍵盤目標, 9);
  EXPECT_EQ(w.操縱說明1.caption(), "請輸入 購買 3件 優惠金額");
  for (int k : {8, 0, 10}) shoptest::click(w.鍵盤.數字按鈕(k));
  EXPECT_EQ(w.多件價.text(), "80");
  EXPECT_TRUE(w.商品儲存.visible());
}

TEST_F(面板測試, TheHistoryDropDownOffersTheCatalogueLatestFirst) {
  出售設定& w = 開啟();
  頁(w, 1);
  shoptest::click(w.物品類別);
  ASSERT_TRUE(w.歷史清單框.visible());
  // The goods are gone through from the last slot back and each category is taken once: 文具 from
  // A4, 飲料 from A3, 零食 from A2. Choosing 飲料 fills the field, refills the list with that category's
  // names in the same order and moves the focus on.
  EXPECT_EQ(清單(w.歷史.清單), (QStringList{"文具", "飲料", "零食"}));
  w.歷史.清單.ListIndex = 1;
  EXPECT_EQ(w.物品類別.text(), "飲料");
  EXPECT_EQ(清單(w.歷史.清單), (QStringList{"紅茶", "綠茶"}));
  EXPECT_TRUE(w.商品名稱.hasFocus());
}

TEST_F(面板測試, TheDeadlinePickerListsYearsThroughNextYear) {
  出售設定& w = 開啟();
  // The expected last year comes from the platform's date, so the test holds in whatever year it
  // runs.
  const int 今年 = platform::today().year;
  EXPECT_EQ(w.年(1).List(0), "2006年");
  EXPECT_EQ(w.年(1).List(w.年(1).listCount() - 1), QString::number(今年 + 1) + "年");
  EXPECT_FALSE(w.出售期限.visible());
}

}  // namespace

namespace {

// The main window as the goods window sees it.
class 假主視窗 : public ui_common::主視窗介面 {
 public:
  // The form must stay the first member: the controls below take its address when they are built,
  // and they are destroyed before it.
  platform::Form 窗;
  platform::ListBox 分類{&窗, "分類清單"};
  platform::Timer 重載{&窗, "讀取檔案"};
  platform::TextBox 兌點{&窗, "兌點金額"};
  platform::Form& 視窗() override { return 窗; }
  platform::ListBox& 分類清單() override { return 分類; }
  platform::Timer& 讀取檔案() override { return 重載; }
  platform::TextBox& 兌點金額() override { return 兌點; }
  void 讀取點數折扣() override {}
};

TEST_F(面板測試, LeavingByTheButtonOrTheWindowSystemBringsTheMainWindowBack) {
  for (bool 由視窗系統 : {false, true}) {
    SCOPED_TRACE(由視窗系統);
    假主視窗 m;
    m.分類.AddItem("飲料");
    m.窗.Visible = false;
    // The provider keeps a reference to m, which dies at the end of each pass, so it has to be
    // cleared before then. The checks in between are EXPECTs, which do not leave the test early.
    ui_common::setMainWindowProvider([&m]() -> ui_common::主視窗介面& { return m; });
    出售設定& w = 開啟();
    if (由視窗系統) w.widget()->close();
    else shoptest::click(w.離開視窗);
    shoptest::settle();
    EXPECT_FALSE(platform::isLoaded<出售設定>());
    EXPECT_TRUE(m.窗.visible());
    // The emptied category list and the started timer are how the main window is made to load its
    // data again. The entry added above makes the emptying visible.
    EXPECT_EQ(m.分類.listCount(), 0);
    EXPECT_TRUE(m.重載.enabled());
    ui_common::setMainWindowProvider({});
  }
}

TEST_F(面板測試, DeleteAndTheStateEntryOnReadOnlyFilesChangeNothing) {
  出售設定& w = 開啟();
  頁(w, 0);
  w.查詢清單.ListIndex = 1;
  const QByteArray 前 = platform::readAll(ds::出售設定檔);
  設為唯讀(ds::出售設定檔);
  // The answer is for the question that deleting asks first; the second box is the error from the
  // locked file.
  env.answers({platform::vbYes});
  shoptest::click(w.刪除);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, "錯誤提示");
  EXPECT_EQ(platform::readAll(ds::出售設定檔), 前);
  EXPECT_TRUE(w.刪除.enabled()) << "the list and its choice stay";

  // The settings file has to exist before it can be locked, so one is written first. The click on
  // the window-state button then fails at storing the entry.
  寫(ds::設定資料檔, "\"\"\r\n");
  設為唯讀(ds::設定資料檔);
  const QByteArray 設定前 = platform::readAll(ds::設定資料檔);
  shoptest::click(w.放大視窗);
  EXPECT_EQ(env.boxes.back().title, "錯誤提示");
  EXPECT_EQ(platform::readAll(ds::設定資料檔), 設定前);
}

}  // namespace

namespace {

TEST_F(面板測試, ScrollOffsetsOfATallGridPassSixteenBits) {
  出售設定& w = 開啟();
  for (const char* 樣 : {"0", "1"}) {
    SCOPED_TRACE(樣);
    w.顯示區.Tag = 樣;
    w.VScroll1.Max = 400;
    // Going back to 0 makes the step to 300 a real change in the second pass too. The offsets are
    // 300 x 1700 = 510000 and, with Tag 1, 300 x 1240 = 372000, both far beyond the 32767 of a
    // signed sixteen-bit number.
    w.VScroll1.Value = 0;
    w.VScroll1.Value = 300;
    EXPECT_EQ(w.顯示區.top(), -300 * (QString(樣) == "1" ? 1240 : 1700));
  }
}

}  // namespace
