// The purchases window driven offscreen: opening by screen size and entry
// 13, the window buttons and the exit, the supplier picker and the
// supplier's goods, the entry grid with its pop-ups, pad and date picker,
// the save of purchases as new lots, and the stock-supplier panel.
#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>

#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/purchase_files.h"
#include "data_store/settings.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "purchases/fixture.h"
#include "purchases/purchases_window.h"
#include "support/read_faults.h"
#include "support/harness.h"
#include "support/main_window_stub.h"
#include "ui_common/main_window_link.h"

namespace purchases {
namespace {

using namespace platform;
namespace ds = data_store;

// A stock lot line: code, category, name, variant, quantity, supplier,
// reminder and low-stock level as given.
QString 批行(const QString& 類別, const QString& 名稱, const QString& 廠商, const QString& 量 = u"5"_qs,
             const QString& 提醒 = u"1"_qs, const QString& 不足 = u"3"_qs) {
  return u"\"471\",\""_qs + 類別 + u"\",\""_qs + 名稱 + u"\",\"大\",\"2026年1月2日\",\"10\",\""_qs + 量 + u"\",\""_qs +
         不足 + u"\",\"\",\"6個月\",\""_qs + 提醒 + u"\",\""_qs + 廠商 + u"\",\"\",\"\",\"備\",42\r\n"_qs;
}

const QString k通訊行 =
    u"\"%1\",\"\",\"王\",\"\",\"\",\"\",\"\",\"\",\"\",\"%2\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"_qs;

class 進貨視窗測試 : public 進貨測試基底 {
 protected:
  // The entry panel open with a supplier chosen.
  進貨商窗& 進貨(const QString& 廠商 = u"甲商"_qs) {
    進貨商窗& w = 開啟();
    w.新增進貨鈕_MouseUp();
    w.進貨廠商2.Text = 廠商;
    return w;
  }
  // A row from the goods list's line `行`.
  void 加入(進貨商窗& w, int 行 = 0) {
    w.供貨清單.ListIndex = 行;
    w.供貨清單_MouseUp();
  }
  // The pointer over cell (r, k), then a click there.
  void 點(進貨商窗& w, int r, int k) {
    const int x = k == 0 ? w.欄界位置[0] / 2 : (w.欄界位置[static_cast<size_t>(k - 1)] + w.欄界位置[static_cast<size_t>(k)]) / 2;
    const int y = (w.列界位置[static_cast<size_t>(r - 1)] + w.列界位置[static_cast<size_t>(r)]) / 2;
    w.出售表格_MouseMove(x, y);
    w.出售表格_MouseUp();
  }
  void 按鍵(進貨商窗& w, std::initializer_list<int> 鍵) {
    for (int k : 鍵) w.鍵盤.數字按鈕_MouseUp(k);
  }
  // A complete row: category, name, price and quantity through the editor and the pad.
  void 填列(進貨商窗& w, int r, const QString& 類別, const QString& 名稱, std::initializer_list<int> 價,
            std::initializer_list<int> 量) {
    點(w, r, 3);
    w.修改區.Text = 類別;
    int enter = 13;
    w.修改區_KeyPress(enter);
    點(w, r, 4);
    w.修改區.Text = 名稱;
    enter = 13;
    w.修改區_KeyPress(enter);
    點(w, r, 6);
    w.修改區.Text = QString();
    按鍵(w, 價);
    按鍵(w, {10});
    點(w, r, 7);
    w.修改區.Text = QString();
    按鍵(w, 量);
    按鍵(w, {10});
  }
};

// ---- Opening and the window buttons ---------------------------------------------------

using shoptest::開啟例;

class 開啟尺寸 : public 進貨視窗測試, public ::testing::WithParamInterface<開啟例> {};

TEST_P(開啟尺寸, ScreenAndEntry13DecideSizeAndState) {
  ASSERT_TRUE(QDir(env.folder() + u"/進貨資料"_qs).removeRecursively());
  進貨商窗& w = 依例開啟(GetParam());
  EXPECT_TRUE(folderExists(u"\\進貨資料"_qs));
  EXPECT_EQ(w.表格列數, 1);
  EXPECT_FALSE(w.新進貨窗.visible());
}

INSTANTIATE_TEST_SUITE_P(螢幕, 開啟尺寸,
                         ::testing::Values(開啟例{1024, 768, "", 15000, false, true},
                                           開啟例{1023, 768, "", 12000, false, true},
                                           開啟例{800, 600, "", 0, true, false},
                                           開啟例{800, 601, "", 12000, false, true},
                                           開啟例{1280, 1024, "00000200000", 0, true, true},
                                           開啟例{1280, 1024, "20000", 15000, false, true},
                                           開啟例{1280, 1024, "22222022222", 15000, false, true}));

TEST_F(進貨視窗測試, MaximiseButtonStoresCharacterSixAndRestoresToThePanels) {
  ds::設定值[13] = u"12a4"_qs;
  進貨商窗& w = 開啟();
  ASSERT_EQ(w.windowState(), 0);
  shoptest::click(w.放大視窗);
  EXPECT_EQ(w.windowState(), 2);
  EXPECT_EQ(ds::設定值[13], u"12040200000"_qs);
  EXPECT_EQ(讀檔(ds::設定資料檔), shoptest::只有項13的設定檔(u"12040200000"_qs));
  shoptest::click(w.放大視窗);
  EXPECT_EQ(w.windowState(), 0);
  EXPECT_EQ(ds::設定值[13], u"12040000000"_qs);
  EXPECT_EQ(w.width(), 11895);
  EXPECT_EQ(w.height(), 8640);
}

// Each month caption fits between its neighbours and the last ends before
// the month table's export button.
TEST_F(進貨視窗測試, MonthCaptionsStayClearOfEachOtherAndTheExportButton) {
  進貨商窗& w = 開啟();
  for (int m = 1; m <= 12; ++m) {
    const Label& l = w.查詢月份(m);
    SCOPED_TRACE(l.caption().toStdString());
    EXPECT_GE(l.width(), textWidthTwips(l.font(), l.caption()));
    const int 右 = l.left() + l.width();
    EXPECT_LE(右, m < 12 ? w.查詢月份(m + 1).left() : w.轉至Excel(1).left());
  }
}

using shoptest::假主視窗;

TEST_F(進貨視窗測試, ExitAndASystemCloseShowTheSalesScreenAndDropTheGrid) {
  假主視窗 主;
  ui_common::setMainWindowProvider([&主]() -> ui_common::主視窗介面& { return 主; });
  for (int 方式 : {0, 1}) {
    SCOPED_TRACE(方式);
    主.Visible = false;
    主.重載.Enabled = false;
    主.分類.AddItem(u"飲料"_qs);
    進貨商窗& w = 進貨();
    加入(w);
    if (方式 == 0) shoptest::click(w.關閉視窗(0));
    if (方式 == 1) w.widget()->close();  // Alt+F4, the task bar
    shoptest::settle();
    EXPECT_FALSE(isLoaded<進貨商窗>());
    EXPECT_TRUE(主.visible());
    EXPECT_TRUE(主.重載.Enabled);
    EXPECT_EQ(主.分類.listCount(), 0);
  }
  EXPECT_EQ(開啟().表格列數, 1) << "rows not saved are gone with the window";
  ui_common::setMainWindowProvider(nullptr);
}

struct 關閉例 {
  int 序;
  const char* 面板;
  bool 年表上;
};

class 關閉圖 : public 進貨視窗測試, public ::testing::WithParamInterface<關閉例> {};

TEST_P(關閉圖, EachHidesItsPanelTheEditorAndThePad) {
  const 關閉例 c = GetParam();
  進貨商窗& w = 進貨();
  加入(w);
  點(w, 1, 6);  // editor and pad open
  ASSERT_TRUE(w.數字框.visible());
  Control& 面板 = shoptest::find(w, QString::fromUtf8(c.面板));
  面板.Visible = true;
  w.年進貨表上.Visible = false;
  w.關閉視窗_Click(c.序);
  EXPECT_FALSE(面板.visible());
  EXPECT_FALSE(w.修改框.visible());
  EXPECT_FALSE(w.數字框.visible());
  EXPECT_EQ(w.年進貨表上.visible(), c.年表上);
  EXPECT_EQ(w.表格列數, 2) << "closing a panel keeps the grid";
}

INSTANTIATE_TEST_SUITE_P(七個, 關閉圖,
                         ::testing::Values(關閉例{1, "保質期限框", false}, 關閉例{2, "修改排列窗", true},
                                           關閉例{3, "廠商框", false}, 關閉例{4, "新進貨窗", true},
                                           關閉例{5, "日期選項(0)", false}, 關閉例{6, "修改窗", false}));

TEST_F(進貨視窗測試, FontSizeTakesPicksOnly) {
  進貨商窗& w = 開啟();
  EXPECT_EQ(w.文字大小.Style, 2);
  EXPECT_EQ(w.文字大小.listCount(), 3);
  w.文字大小.ListIndex = 2;
  EXPECT_EQ(w.進貨清單.fontSize(), 12);
}

// ---- Supplier picker and the supplier's goods ----------------------------------------------

TEST_F(進貨視窗測試, PickerListsTheKindInFileOrderAndWidensOnly) {
  寫檔(ds::通訊簿檔, k通訊行.arg(u"廠商"_qs, u"甲行"_qs) + k通訊行.arg(u"客戶"_qs, u"乙行"_qs) +
                        k通訊行.arg(u"廠商"_qs, u"甲行"_qs) + k通訊行.arg(u"廠商"_qs, u"丁行"_qs));
  進貨商窗& w = 進貨(QString());
  shoptest::click(w.進貨廠商2);
  ASSERT_TRUE(w.廠商框.visible());
  EXPECT_EQ(w.廠商框.top(), w.新進貨窗.top() + w.進貨廠商2.top() + 360);
  ASSERT_EQ(w.廠商清單.listCount(), 3);
  EXPECT_EQ(w.廠商清單.List(0), u"甲行"_qs);
  EXPECT_EQ(w.廠商清單.List(1), u"甲行"_qs);
  EXPECT_EQ(w.廠商清單.List(2), u"丁行"_qs);
  w.挑選廠商(2).Value = true;
  EXPECT_EQ(w.廠商清單.List(0), u"查無進貨廠商"_qs);
  w.廠商清單.ListIndex = 1;
  EXPECT_TRUE(w.廠商框.visible()) << "a hint line is no name";
  w.挑選廠商(1).Value = true;
  w.廠商清單.ListIndex = 0;
  EXPECT_EQ(w.進貨廠商2.text(), u"乙行"_qs);
  EXPECT_FALSE(w.廠商框.visible());

  // A long name widens list and panel; a later short list keeps the widths.
  const QString 長名 = QString(40, QChar(u'長'));
  寫檔(ds::通訊簿檔, k通訊行.arg(u"廠商"_qs, 長名));
  w.挑選廠商(0).Value = true;
  const int 寬 = w.廠商清單.width();
  EXPECT_GT(寬, 2520);
  EXPECT_EQ(w.廠商框.width(), 寬 + 240);
  寫檔(ds::通訊簿檔, k通訊行.arg(u"廠商"_qs, u"短"_qs));
  w.挑選廠商(0).Value = false;
  w.挑選廠商(0).Value = true;
  EXPECT_EQ(w.廠商清單.width(), 寬);

  // Damage: told with its line; the names before it listed.
  寫檔(ds::通訊簿檔, k通訊行.arg(u"廠商"_qs, u"甲行"_qs) + u"\"廠商\",\"短\"\r\n"_qs);
  env.boxes.clear();
  shoptest::click(w.進貨廠商2);
  EXPECT_EQ(w.廠商清單.listCount(), 1);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"第 2 行"_qs));
}

// The book is read at every opening: a change of the same length shows, a
// removed book leaves the list empty, and damage is told again each time.
TEST_F(進貨視窗測試, PickerFollowsTheBookAtEveryOpening) {
  進貨商窗& w = 進貨(QString());
  auto 開 = [&] {
    env.boxes.clear();
    shoptest::click(w.進貨廠商2);
  };
  auto 名單 = [&] {
    QStringList l;
    for (int i = 0; i < w.廠商清單.listCount(); ++i) l << w.廠商清單.List(i);
    return l;
  };
  寫檔(ds::通訊簿檔, k通訊行.arg(u"廠商"_qs, u"甲行"_qs) + k通訊行.arg(u"客戶"_qs, u"乙行"_qs));
  開();
  EXPECT_EQ(名單(), QStringList{u"甲行"_qs});
  寫檔(ds::通訊簿檔, k通訊行.arg(u"廠商"_qs, u"丙行"_qs) + k通訊行.arg(u"客戶"_qs, u"乙行"_qs));
  開();
  EXPECT_EQ(名單(), QStringList{u"丙行"_qs}) << "same size, other bytes";
  w.挑選廠商(1).Value = true;
  EXPECT_EQ(名單(), QStringList{u"乙行"_qs});
  w.挑選廠商(0).Value = true;
  EXPECT_EQ(名單(), QStringList{u"丙行"_qs});
  ASSERT_TRUE(deleteFile(ds::通訊簿檔).ok);
  開();
  EXPECT_EQ(w.廠商清單.listCount(), 0);
  寫檔(ds::通訊簿檔, k通訊行.arg(u"廠商"_qs, u"甲行"_qs) + u"\"廠商\"\r\n"_qs);
  for (int 次 = 0; 次 < 2; ++次) {
    開();
    EXPECT_EQ(名單(), QStringList{u"甲行"_qs});
    ASSERT_EQ(env.boxes.size(), 1u) << 次;
    EXPECT_TRUE(env.boxes[0].text.contains(u"第 2 行"_qs));
  }
}

TEST_F(進貨視窗測試, SupplierGoodsListEachGoodsOnceAfterTheNewGoodsLine) {
  寫檔(ds::庫存商品檔, 批行(u"飲料"_qs, u"紅茶"_qs, u"甲商"_qs) + 批行(u"零食"_qs, u"餅"_qs, u"乙商"_qs) +
                          批行(u"飲料"_qs, u"紅茶"_qs, u"甲商"_qs) + 批行(u"飲料"_qs, u"綠茶"_qs, u"甲商"_qs) +
                          批行(u"飲料"_qs, u"紅茶"_qs, u"甲商"_qs));
  ds::讀取庫存資料();
  進貨商窗& w = 進貨();
  ASSERT_EQ(w.供貨清單.listCount(), 3);
  EXPECT_EQ(w.供貨清單.List(0), u"【新增】進貨商品"_qs);
  EXPECT_EQ(w.供貨清單.List(1), u"飲料紅茶大"_qs);
  EXPECT_EQ(w.供貨清單.ItemData(1), 0);
  EXPECT_EQ(w.供貨清單.List(2), u"飲料綠茶大"_qs);
  EXPECT_EQ(w.供貨清單.ItemData(2), 3);
  EXPECT_GE(w.供貨清單.width(), 1760);
  w.進貨廠商2.Text = QString();
  EXPECT_EQ(w.供貨清單.listCount(), 3) << "an empty supplier leaves the list";
  w.進貨廠商2.Text = u"丙商"_qs;
  ASSERT_EQ(w.供貨清單.listCount(), 1) << "a supplier without lots can still buy new goods";
  EXPECT_EQ(w.供貨清單.List(0), u"【新增】進貨商品"_qs);
}

// ---- Rows ------------------------------------------------------------------------------------

TEST_F(進貨視窗測試, RowsFromTheNewGoodsLineAndFromALot) {
  寫檔(ds::庫存商品檔, 批行(u"飲料"_qs, u"紅茶"_qs, u"甲商"_qs, u"5"_qs, u"1"_qs, u"4"_qs) +
                          批行(u"飲料"_qs, u"綠茶"_qs, u"甲商"_qs, u"5"_qs, u"0"_qs));
  ds::讀取庫存資料();
  進貨商窗& w = 進貨();
  EXPECT_TRUE(w.進貨儲存_遮.visible());
  加入(w, 0);
  加入(w, 1);
  加入(w, 2);
  ASSERT_EQ(w.表格列數, 4);
  EXPECT_FALSE(w.進貨儲存_遮.visible());
  EXPECT_TRUE(w.出售表格.visible());
  const 表格列 新品{u" ╳"_qs, u"甲商"_qs, {}, {}, {}, {}, u"0"_qs, u"0"_qs, u"0"_qs, u"月結"_qs,
                     u"2026年12月13日"_qs, {}, {}, u"不提醒"_qs, {}, {}};
  EXPECT_EQ(w.表格內容[1], 新品);
  const 表格列 舊品{u" ╳"_qs, u"甲商"_qs, u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"10"_qs, u"0"_qs, u"0"_qs,
                     u"月結"_qs, u"2026年12月13日"_qs, {}, u"6個月"_qs, u"提醒"_qs, {}, u"4"_qs};
  EXPECT_EQ(w.表格內容[2], 舊品);
  EXPECT_EQ(w.表格內容[3][13], u"不提醒"_qs);
  EXPECT_EQ(w.表格內容[0][14], u"備註"_qs);
}

TEST_F(進貨視窗測試, The999thRowIsRefusedBeforeItIsWritten) {
  進貨商窗& w = 進貨();
  for (int i = 0; i < 998; ++i) 加入(w);
  ASSERT_EQ(w.表格列數, 999);
  EXPECT_TRUE(env.boxes.empty());
  加入(w);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"抱歉進貨表格只能記錄 999 進貨資料，請先儲存，再繼續其他商品進貨"_qs);
  EXPECT_EQ(w.表格列數, 999);
  EXPECT_EQ(w.表格內容[999], 表格列{}) << "the refused row leaves no trace";
  // The last row is reached and edited like the first.
  點(w, 998, 4);
  EXPECT_EQ(w.選定格, (std::array<int, 2>{4, 998}));
  w.修改區.Text = u"末"_qs;
  int enter = 13;
  w.修改區_KeyPress(enter);
  EXPECT_EQ(w.表格內容[998][4], u"末"_qs);
}

TEST_F(進貨視窗測試, DrawingSizesRowsByTheFontAndPutsTheScrollBars) {
  for (auto [大小, 行高] : {std::pair{0, 255}, std::pair{1, 285}, std::pair{2, 325}}) {
    進貨商窗& w = 進貨();
    w.文字大小.ListIndex = 大小;
    for (int i = 0; i < 40; ++i) 加入(w);
    EXPECT_EQ(w.修改框.height(), 行高 + 15);
    EXPECT_EQ(w.列界位置[0], 45 + 行高);
    EXPECT_EQ(w.列界位置[3], 45 + 4 * 行高);
    EXPECT_TRUE(w.捲軸上下.visible());
    EXPECT_EQ(w.捲軸上下.left(), w.限制範圍.left() + w.限制範圍.width());
    w.捲軸上下.Value = 2;
    EXPECT_EQ(w.出售表格.top(), -735);
    Unload(w);
    shoptest::settle();
  }
}

struct 指向例 {
  int dx, dy;  // from a boundary: -1 left/above, 0 on it, 1 right/below
  int 欄, 列;
};

class 指向 : public 進貨視窗測試, public ::testing::WithParamInterface<指向例> {};

// The pointer near the boundary after column 4 and row 2 (from cell (1,1)).
TEST_P(指向, StrictBoundariesKeepThePreviousCell) {
  const 指向例 c = GetParam();
  進貨商窗& w = 進貨();
  for (int i = 0; i < 3; ++i) 加入(w);
  w.出售表格_MouseMove(w.欄界位置[0] + 10, w.列界位置[0] + 10);
  ASSERT_EQ(w.指向格, (std::array<int, 2>{1, 1}));
  w.出售表格_MouseMove(w.欄界位置[4] + c.dx, w.列界位置[2] + c.dy);
  EXPECT_EQ(w.指向格, (std::array<int, 2>{c.欄, c.列}));
}

INSTANTIATE_TEST_SUITE_P(邊界, 指向,
                         ::testing::Values(指向例{-1, -1, 4, 2}, 指向例{1, 1, 5, 3}, 指向例{0, 0, 1, 1},
                                           指向例{0, 1, 1, 3}, 指向例{1, 0, 5, 1}));

TEST_F(進貨視窗測試, PointerPastTheLastColumnOrOnTheHeadingKeepsItsCell) {
  進貨商窗& w = 進貨();
  加入(w);
  w.出售表格_MouseUp();
  EXPECT_FALSE(w.修改框.visible()) << "a click before any row was pointed at does nothing";
  EXPECT_EQ(w.表格列數, 2);
  w.出售表格_MouseMove(w.欄界位置[13] + 5, w.列界位置[0] + 5);
  w.出售表格_MouseMove(w.欄界位置[14] + 500, 10);
  EXPECT_EQ(w.指向格, (std::array<int, 2>{14, 1}));
}

struct 欄動作例 {
  int 欄;
  const char* 彈出;  // the pop-up shown, "" none
  bool 編輯;
};

class 欄動作 : public 進貨視窗測試, public ::testing::WithParamInterface<欄動作例> {};

TEST_P(欄動作, EachColumnOpensItsPopUpAndTheEditor) {
  const 欄動作例 c = GetParam();
  進貨商窗& w = 進貨();
  加入(w);
  加入(w);
  點(w, 2, c.欄);
  EXPECT_EQ(w.選定格, (std::array<int, 2>{c.欄, 2}));
  EXPECT_EQ(w.修改框.visible(), c.編輯);
  if (c.編輯) {
    EXPECT_EQ(w.修改區.text(), w.表格內容[2][static_cast<size_t>(c.欄)]);
  }
  for (const char* 名 : {"數字框", "結算窗", "日期選項(0)", "保質期限框", "提醒窗"})
    EXPECT_EQ(shoptest::find(w, QString::fromUtf8(名)).visible(), QString::fromUtf8(名) == QString::fromUtf8(c.彈出)) << 名;
  EXPECT_EQ(w.表格列數, 3);
}

INSTANTIATE_TEST_SUITE_P(欄, 欄動作,
                         ::testing::Values(欄動作例{1, "", false}, 欄動作例{8, "", false}, 欄動作例{2, "", true},
                                           欄動作例{5, "", true}, 欄動作例{14, "", true}, 欄動作例{6, "數字框", true},
                                           欄動作例{7, "數字框", true}, 欄動作例{9, "結算窗", true},
                                           欄動作例{10, "日期選項(0)", true}, 欄動作例{11, "日期選項(0)", true},
                                           欄動作例{12, "保質期限框", true}, 欄動作例{13, "提醒窗", true}));

TEST_F(進貨視窗測試, DeleteMarkRemovesTheRowAndTheHeadingActsOnTheLastPointed) {
  進貨商窗& w = 進貨();
  for (int i = 0; i < 5; ++i) 加入(w);
  for (int r = 1; r <= 5; ++r) w.表格內容[static_cast<size_t>(r)][4] = QString::number(r);
  點(w, 3, 0);
  ASSERT_EQ(w.表格列數, 5);
  EXPECT_EQ(w.表格內容[3][4], u"4"_qs);
  EXPECT_EQ(w.表格內容[4][4], u"5"_qs);
  EXPECT_EQ(w.表格內容[5], 表格列{});
  // A click on the heading acts on row 3, pointed at last.
  w.出售表格_MouseMove(w.欄界位置[0] / 2, w.列界位置[0] / 2);
  w.出售表格_MouseUp();
  EXPECT_EQ(w.表格列數, 4);
  EXPECT_EQ(w.表格內容[3][4], u"5"_qs);
  // The row pointed at no longer exists: nothing is deleted.
  點(w, 3, 0);
  w.出售表格_MouseUp();
  EXPECT_EQ(w.表格列數, 3);
  EXPECT_EQ(w.表格內容[2][4], u"2"_qs);
}

struct 鍵例 {
  int 欄;
  int 鍵;
  bool 收;
};

class 編輯鍵 : public 進貨視窗測試, public ::testing::WithParamInterface<鍵例> {};

TEST_P(編輯鍵, RefusedKeys) {
  const 鍵例 c = GetParam();
  進貨商窗& w = 進貨();
  加入(w);
  點(w, 1, c.欄);
  int k = c.鍵;
  w.修改區_KeyPress(k);
  EXPECT_EQ(k != 0, c.收);
}

INSTANTIATE_TEST_SUITE_P(鍵, 編輯鍵,
                         ::testing::Values(鍵例{4, 'a', true}, 鍵例{4, 34, false}, 鍵例{4, 44, false},
                                           鍵例{4, 22, false}, 鍵例{4, 0x4E00, true}, 鍵例{4, 0x00E9, false},
                                           鍵例{6, '5', false}, 鍵例{7, 13, false}, 鍵例{14, ' ', true}));

TEST_F(進貨視窗測試, EnterStoresTheCleanedTextOfAnyLength) {
  進貨商窗& w = 進貨();
  加入(w);
  點(w, 1, 4);
  shoptest::typeText(w.修改區, u"★新\"品,"_qs);
  int enter = 13;
  w.修改區_KeyPress(enter);
  EXPECT_EQ(w.表格內容[1][4], u"新品"_qs);
  EXPECT_FALSE(w.修改框.visible());
  點(w, 1, 14);
  w.修改區.Text = QString(300, QChar(u'備')) + u"★"_qs;
  enter = 13;
  w.修改區_KeyPress(enter);
  EXPECT_EQ(w.表格內容[1][14], QString(300, QChar(u'備')));
  點(w, 1, 4);
  w.修改區.Text = QString();
  enter = 13;
  w.修改區_KeyPress(enter);
  EXPECT_EQ(w.表格內容[1][4], QString());
  // Pasted text goes through the same filter.
  點(w, 1, 5);
  Clipboard.SetText(u"大\"號"_qs);
  shoptest::pasteCtrlV(w.修改區);
  EXPECT_FALSE(w.修改區.text().contains(u'"'));
}

// The cell editor takes the input method of its column: the barcode, the
// price, the quantity and the dates take plain keys (a scanner's digits
// reach the cell with chewing on), the names and the remark compose. A
// press on another cell keeps what the editor shows, a name committed by
// chewing's Enter included; Esc leaves the cell as it was.
TEST_F(進貨視窗測試, CellEditorFollowsItsColumnAndAPressOnAnotherCellKeepsItsText) {
  進貨商窗& w = 進貨();
  加入(w);
  加入(w);
  const std::pair<int, bool> 欄們[] = {{2, false}, {3, true},   {4, true},  {5, true},  {6, false},
                                       {7, false}, {10, false}, {11, false}, {14, true}};
  for (const auto& [k, 組字] : 欄們) {
    點(w, 1, k);
    ASSERT_TRUE(w.修改框.visible()) << k;
    QInputMethodQueryEvent 問(Qt::ImEnabled);
    QCoreApplication::sendEvent(w.修改區.widget(), &問);
    EXPECT_EQ(問.value(Qt::ImEnabled).toBool(), 組字) << "column " << k;
  }
  // A cell's centre in the grid, in twips.
  auto 格心 = [&](int r, int k) {
    return std::pair{(w.欄界位置[static_cast<size_t>(k - 1)] + w.欄界位置[static_cast<size_t>(k)]) / 2,
                     (w.列界位置[static_cast<size_t>(r - 1)] + w.列界位置[static_cast<size_t>(r)]) / 2};
  };
  auto 按格 = [&](int r, int k) {
    const auto [x, y] = 格心(r, k);
    shoptest::mouseMove(w.出售表格, x, y);
    shoptest::click(w.出售表格, x, y);
  };
  // The name through the input method, its Enter's release after it.
  按格(1, 4);
  ASSERT_TRUE(w.修改框.visible());
  ASSERT_EQ(w.選定格, (std::array<int, 2>{4, 1}));
  w.修改區.SetFocus();
  QInputMethodEvent 組("ㄌㄩˋ", {});
  QCoreApplication::sendEvent(w.修改區.widget(), &組);
  QInputMethodEvent 選字;
  選字.setCommitString(u"綠茶"_qs);
  QCoreApplication::sendEvent(w.修改區.widget(), &選字);
  QKeyEvent 放開(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, u"\r"_qs);
  QCoreApplication::sendEvent(w.修改區.widget(), &放開);
  EXPECT_EQ(w.修改區.text(), u"綠茶"_qs);
  // A press on the next cell stores it and opens the editor there.
  按格(1, 5);
  EXPECT_EQ(w.表格內容[1][4], u"綠茶"_qs);
  EXPECT_EQ(w.選定格, (std::array<int, 2>{5, 1}));
  EXPECT_TRUE(w.修改框.visible());
  // Typed plain into the barcode cell, kept by a press on a row below.
  按格(1, 2);
  shoptest::typeText(w.修改區, u"4710009"_qs);
  按格(2, 3);
  EXPECT_EQ(w.表格內容[1][2], u"4710009"_qs);
  // Esc gives the typing up: the cell keeps its text.
  const QString 原 = w.表格內容[2][3];
  shoptest::typeText(w.修改區, u"改"_qs);
  shoptest::typeText(w.修改區, u"\x1b"_qs);
  EXPECT_FALSE(w.修改框.visible());
  按格(2, 4);
  EXPECT_EQ(w.表格內容[2][3], 原);
}

TEST_F(進貨視窗測試, PopUpChoicesAndTheirMessages) {
  進貨商窗& w = 進貨();
  加入(w);
  // Settlement.
  點(w, 1, 9);
  EXPECT_TRUE(w.結算方式(0).value());
  w.結算方式(1).Value = true;
  EXPECT_EQ(w.表格內容[1][9], u"現金"_qs);
  EXPECT_FALSE(w.結算窗.visible());
  // A reminder needs the production date and the shelf life.
  點(w, 1, 13);
  w.提醒方式(1).Value = true;
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"請先設定 ( 生產日期 與 保質日期 ) 再設定本功能"_qs);
  EXPECT_EQ(env.boxes[0].title, u"提示"_qs);
  EXPECT_EQ(w.表格內容[1][13], u"不提醒"_qs);
  EXPECT_FALSE(w.提醒窗.visible());
  // Shelf life 無限: the reminder goes off and cannot be set.
  w.表格內容[1][13] = u"提醒"_qs;
  點(w, 1, 12);
  w.保期選擇(11).Value = true;
  EXPECT_EQ(w.表格內容[1][12], u"無限"_qs);
  EXPECT_EQ(w.表格內容[1][13], u"不提醒"_qs);
  點(w, 1, 13);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].text, u"保質日期設定成 [無限] 將無法設定 [過期提醒]"_qs);
  EXPECT_FALSE(w.提醒窗.visible());
  EXPECT_FALSE(w.修改框.visible());
  // Opening on a known period marks it; on a typed text the marks stay.
  w.表格內容[1][12] = u"6個月"_qs;
  點(w, 1, 12);
  EXPECT_TRUE(w.保期選擇(4).value());
  w.表格內容[1][12] = u"半年"_qs;
  點(w, 1, 12);
  EXPECT_TRUE(w.保期選擇(4).value());
}

// ---- Pad and date picker -----------------------------------------------------------------------

struct 鍵盤例 {
  int 欄;
  std::vector<int> 鍵;
  const char* 格;
  const char* 金額;
};

class 鍵盤 : public 進貨視窗測試, public ::testing::WithParamInterface<鍵盤例> {};

TEST_P(鍵盤, SequencesSettleIntoTheCellAndTheAmount) {
  const 鍵盤例 c = GetParam();
  進貨商窗& w = 進貨();
  加入(w);
  w.表格內容[1][6] = u"12.5"_qs;
  w.表格內容[1][7] = u"3"_qs;
  點(w, 1, c.欄);
  ASSERT_TRUE(w.數字框.visible());
  EXPECT_EQ(w.數字框.left(), w.新進貨窗.left() + w.限制範圍.left() + w.出售表格.left() + w.修改框.left() + w.修改框.width() + 60);
  for (int k : c.鍵) w.鍵盤.數字按鈕_MouseUp(k);
  w.鍵盤.數字按鈕_MouseUp(10);
  EXPECT_EQ(w.表格內容[1][static_cast<size_t>(c.欄)], QString::fromUtf8(c.格));
  EXPECT_EQ(w.表格內容[1][8], QString::fromUtf8(c.金額));
  EXPECT_FALSE(w.數字框.visible());
  EXPECT_EQ(w.鍵盤目標, 0);
}

INSTANTIATE_TEST_SUITE_P(按鍵, 鍵盤,
                         ::testing::Values(鍵盤例{7, {5}, "5", "62.5"},
                                           鍵盤例{7, {1, 2, 14, 3}, "15", "187.5"},
                                           鍵盤例{7, {2, 14, 3, 16, 4}, "20", "250"},
                                           鍵盤例{7, {5, 14, 16, 2}, "10", "125"},
                                           鍵盤例{7, {7, 17, 0}, "0", "0"},
                                           鍵盤例{7, {1, 11, 5}, "15", "187.5"},
                                           鍵盤例{6, {1, 11, 2, 11, 3}, "1.2", "3.6"},
                                           鍵盤例{6, {1, 17, 3}, "0.3333", "0.9999"},
                                           鍵盤例{6, {1, 2, 3, 12}, "12", "36"},
                                           鍵盤例{6, {13}, "0", "0"}));

TEST_F(進貨視窗測試, PadKeepsInsideTheWindowAndTypedKeysNeverReachTheCell) {
  進貨商窗& w = 進貨();
  for (int i = 0; i < 30; ++i) 加入(w);
  點(w, 29, 7);
  EXPECT_LE(w.數字框.top() + w.數字框.height(), w.height() - 120);
  int k = '9';
  w.修改區_KeyPress(k);
  EXPECT_EQ(k, 0);
  w.關閉視窗_Click(1);
  EXPECT_FALSE(w.數字框.visible());
  EXPECT_EQ(w.表格內容[29][7], u"0"_qs);
}

TEST_F(進貨視窗測試, DatePickerWritesOnlyDatesAndKeepsPurchaseDatesInThisYear) {
  進貨商窗& w = 進貨();
  加入(w);
  ASSERT_EQ(w.年選項(0).listCount(), 2026 - 2007 + 2);
  EXPECT_EQ(w.年選項(0).List(0), u"2007年"_qs);
  EXPECT_EQ(w.年選項(0).List(w.年選項(0).listCount() - 1), u"2027年"_qs);
  // Production date, empty: this month, the day a placeholder.
  點(w, 1, 11);
  EXPECT_EQ(w.功能標籤->caption(), u"生產日期選項"_qs);
  EXPECT_TRUE(w.年選項(0).enabled());
  EXPECT_EQ(w.日選項(0).text(), u"日"_qs);
  EXPECT_EQ(w.日選項(0).listCount(), 31);
  w.日選項(0).ListIndex = 14;
  EXPECT_EQ(w.表格內容[1][11], u"2026年12月15日"_qs);
  EXPECT_FALSE(w.日期選項(0).visible());
  // 2008年1月31日, then February: no such day, the cell keeps its date.
  w.表格內容[1][11] = u"2008年1月31日"_qs;
  點(w, 1, 11);
  w.月選項(0).ListIndex = 1;
  EXPECT_EQ(w.日選項(0).listCount(), 29);
  EXPECT_EQ(w.日選項(0).text(), u"日"_qs);
  EXPECT_EQ(w.表格內容[1][11], u"2008年1月31日"_qs);
  點(w, 1, 11);
  w.月選項(0).ListIndex = 2;
  EXPECT_EQ(w.日選項(0).listCount(), 31);
  EXPECT_EQ(w.表格內容[1][11], u"2008年3月31日"_qs);
  EXPECT_TRUE(w.日期選項(0).visible());
  // Purchase date: the year fixed to this year.
  w.表格內容[1][10] = u"2024年2月29日"_qs;
  點(w, 1, 10);
  EXPECT_EQ(w.功能標籤->caption(), u"進貨日期選項"_qs);
  EXPECT_FALSE(w.年選項(0).enabled());
  EXPECT_EQ(w.年選項(0).text(), u"2026年"_qs);
  EXPECT_EQ(w.日選項(0).text(), u"日"_qs) << "2026 has no 29 February";
  shoptest::click(w.今天(0));
  EXPECT_EQ(w.表格內容[1][10], u"2026年12月13日"_qs);
  // Keys never change the lists.
  點(w, 1, 11);
  shoptest::typeText(w.日選項(0), u"7"_qs);
  EXPECT_EQ(w.日選項(0).text(), u"31日"_qs);
}

// ---- Save --------------------------------------------------------------------------------------

const QString k十二月 = u"\\進貨資料\\2026年12月進貨記錄.bat"_qs;
const QString k十一月 = u"\\進貨資料\\2026年11月進貨記錄.bat"_qs;

TEST_F(進貨視窗測試, SaveAppendsToTheMonthsOfTheDatesAndAddsLots) {
  寫檔(ds::庫存商品檔, 批行(u"飲料"_qs, u"紅茶"_qs, u"甲商"_qs));
  ds::讀取庫存資料();
  const QString 舊庫存 = 讀檔(ds::庫存商品檔);
  寫檔(k十一月, u"\"乙商\",\"2026年11月1日\",\"零食\",\"餅\",\"\",\"5\",\"2\",\"10\",\"現金\",\"\",\"\",35\r\n"_qs);
  const QString 舊十一月 = 讀檔(k十一月);
  進貨商窗& w = 進貨();
  加入(w, 1);  // the lot's goods
  加入(w, 0);  // new goods
  加入(w, 0);  // left incomplete
  填列(w, 1, u"飲料"_qs, u"紅茶"_qs, {1, 11, 5}, {4});
  填列(w, 2, u"文具"_qs, u"原子筆"_qs, {8}, {1, 0});
  w.表格內容[2][10] = u"2026年11月30日"_qs;
  w.表格內容[2][13] = u"提醒"_qs;
  w.表格內容[3][3] = u"雜"_qs;
  // The editor still open with typed text: stored as Enter would.
  點(w, 2, 14);
  w.修改區.Text = u"贈品"_qs;
  env.boxes.clear();
  shoptest::click(w.進貨儲存);  // pressed and released by the mouse
  ASSERT_EQ(env.boxes.size(), 3u);
  EXPECT_EQ(env.boxes[0].text, u"第3行 的 進貨資料，尚未輸入 種類 或 名稱 無法儲存"_qs);
  EXPECT_EQ(env.boxes[1].text, u"第3行 的 進貨資料，尚未輸入 金額 或 數量  無法儲存"_qs);
  EXPECT_EQ(env.boxes[1].title, u"資料不足 提示"_qs);
  EXPECT_EQ(env.boxes[2].text, u"完成 新增進貨記錄，並自動增加，庫存商品 與 數量"_qs);
  EXPECT_EQ(讀檔(k十二月),
            u"\"甲商\",\"2026年12月13日\",\"飲料\",\"紅茶\",\"大\",\"1.5\",\"4\",\"6\",\"月結\",\"\",\"\",35\r\n"_qs);
  EXPECT_EQ(讀檔(k十一月), 舊十一月 + u"\"甲商\",\"2026年11月30日\",\"文具\",\"原子筆\",\"\",\"8\",\"10\",\"80\",\"月結\",\"\",\"\",35\r\n"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔),
            舊庫存 +
                u"\"471\",\"飲料\",\"紅茶\",\"大\",\"2026年12月13日\",\"1.5\",\"4\",\"3\",\"\",\"6個月\",\"1\",\"甲商\",\"\",\"\",\"\",42\r\n"_qs +
                u"\"\",\"文具\",\"原子筆\",\"\",\"2026年11月30日\",\"8\",\"10\",\"\",\"\",\"\",\"1\",\"甲商\",\"\",\"\",\"贈品\",42\r\n"_qs);
  EXPECT_EQ(ds::庫存商品筆數, 3);
  // The row kept back stays alone in the grid.
  ASSERT_EQ(w.表格列數, 2);
  EXPECT_EQ(w.表格內容[1][3], u"雜"_qs);
  EXPECT_FALSE(w.進貨儲存_遮.visible());
}

TEST_F(進貨視窗測試, SaveChecksDatesAndNegativeNumbers) {
  進貨商窗& w = 進貨();
  加入(w);
  w.表格內容[1][3] = u"文具"_qs;
  w.表格內容[1][4] = u"筆"_qs;
  w.表格內容[1][6] = u"5"_qs;
  w.表格內容[1][7] = u"-3"_qs;
  w.表格內容[1][10] = u"2026年2月30日"_qs;
  w.進貨儲存_MouseUp();
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[0].text, u"第1行 的 進貨資料，尚未輸入 金額 或 數量  無法儲存"_qs);
  EXPECT_EQ(env.boxes[1].text, u"第1行 的 進貨資料，進貨日期 不是日期 無法儲存"_qs);
  EXPECT_EQ(env.boxes[1].title, u"資料不足 提示"_qs);
  EXPECT_FALSE(fileExists(k十二月));
  EXPECT_FALSE(fileExists(ds::庫存商品檔));
  EXPECT_EQ(w.表格列數, 2);
}

// A save that cannot store everything stores nothing: every file as before,
// the grid kept, no completion message. The cause mended, the same press
// stores the purchase once and says so.
TEST_F(進貨視窗測試, RefusedOrFailedSavesLeaveEveryFileAsItWasAndTheSamePressStoresOnceMended) {
  寫檔(ds::庫存商品檔, 批行(u"飲料"_qs, u"紅茶"_qs, u"甲商"_qs));
  const QString 舊庫存 = 讀檔(ds::庫存商品檔);
  const QString 壞 = u"\"乙商\",\"2026年11月1日\",\"零食\"\r\n"_qs;
  // 0 a damaged month file, 1 the stock full, 2 a write that fails (the disk
  // full), 3 the stock file another program added a lot to, which cannot be
  // read at the press (an unchanged file is not read again: its rewrite
  // goes over what was read).
  const QString 他批 = 批行(u"零食"_qs, u"餅"_qs, u"乙商"_qs);
  for (int 情況 : {0, 1, 2, 3}) {
    SCOPED_TRACE(情況);
    寫檔(ds::庫存商品檔, 舊庫存);
    deleteFile(k十一月);
    deleteFile(k十二月);
    ds::讀取庫存資料();
    進貨商窗& w = 進貨();
    加入(w);
    加入(w);
    填列(w, 1, u"文具"_qs, u"筆"_qs, {2}, {3});
    填列(w, 2, u"文具"_qs, u"尺"_qs, {4}, {5});
    w.表格內容[2][10] = u"2026年11月2日"_qs;
    if (情況 == 0) 寫檔(k十一月, 壞);
    if (情況 == 1) ds::庫存商品筆數 = ds::商品容量 - 1;
    if (情況 == 2)
      setWriteFaultHook([](const QString& p) { return p.contains(u"11月進貨") ? 28 : 0; });
    if (情況 == 3) 寫檔(ds::庫存商品檔, 舊庫存 + 他批);
    const QString 按前庫存 = 讀檔(ds::庫存商品檔);
    std::optional<shoptest::讀取故障中> 讀不到;
    if (情況 == 3) 讀不到.emplace(QStringList{ds::庫存商品檔}, platform::ReadFault{EIO, -1, -1, false});
    env.boxes.clear();
    w.進貨儲存_MouseUp();
    setWriteFaultHook(nullptr);
    讀不到.reset();
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
    if (情況 == 1) {
      EXPECT_EQ(env.boxes[0].text, u"庫存資料已達 10000 筆上限，無法再增加，資料沒有儲存"_qs);
    }
    EXPECT_EQ(讀檔(ds::庫存商品檔), 按前庫存);
    EXPECT_FALSE(fileExists(k十二月));
    EXPECT_EQ(fileExists(k十一月), 情況 == 0);
    if (情況 == 0) {
      EXPECT_EQ(讀檔(k十一月), 壞);
    }
    EXPECT_EQ(w.表格列數, 3);

    // Mended: the damaged file put aside, the stock back to its size, the
    // disk and the read right again. The same press stores it all once.
    if (情況 == 0) deleteFile(k十一月);
    if (情況 == 1) ds::讀取庫存資料();
    env.boxes.clear();
    w.進貨儲存_MouseUp();
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, u"完成 新增進貨記錄，並自動增加，庫存商品 與 數量"_qs);
    EXPECT_EQ(讀檔(k十二月).count(u"筆"_qs), 1);
    EXPECT_EQ(讀檔(k十一月).count(u"尺"_qs), 1);
    const QString 存後庫存 = 讀檔(ds::庫存商品檔);
    EXPECT_TRUE(存後庫存.startsWith(按前庫存));
    EXPECT_EQ(存後庫存.count(u"筆"_qs), 1);
    EXPECT_EQ(存後庫存.count(u"尺"_qs), 1);
    // A stray second press stores nothing more.
    env.boxes.clear();
    w.進貨儲存_MouseUp();
    EXPECT_EQ(讀檔(k十二月).count(u"筆"_qs), 1);
    EXPECT_EQ(讀檔(ds::庫存商品檔), 存後庫存);
    Unload(w);
    shoptest::settle();
  }
}

// ---- Stock suppliers -------------------------------------------------------------------------------

TEST_F(進貨視窗測試, StockSuppliersGoOnlyToLotsWithoutOne) {
  寫檔(ds::通訊簿檔, k通訊行.arg(u"廠商"_qs, u"丙商"_qs));
  寫檔(ds::庫存商品檔, 批行(u"飲料"_qs, u"紅茶"_qs, QString()) + 批行(u"飲料"_qs, u"紅茶"_qs, u"甲商"_qs) +
                          批行(u"零食"_qs, u"餅"_qs, QString()) + 批行(u"飲料"_qs, u"紅茶"_qs, QString()));
  ds::讀取庫存資料();
  進貨商窗& w = 開啟();
  w.查詢庫存_Click();
  ASSERT_TRUE(w.修改排列窗.visible());
  EXPECT_FALSE(w.年進貨表上.visible());
  ASSERT_EQ(w.未確認庫存.listCount(), 3);
  EXPECT_EQ(w.未確認庫存.List(0), u"飲料紅茶大"_qs);
  EXPECT_EQ(w.未確認庫存.width(), 3000);
  EXPECT_EQ(w.確認庫存.left(), 3480);
  w.未確認庫存.ListIndex = 0;
  EXPECT_EQ(w.確認庫存.listCount(), 1);
  EXPECT_TRUE(w.儲存灰.visible()) << "no supplier yet";
  shoptest::click(w.進貨廠商);
  w.廠商清單.ListIndex = 0;
  EXPECT_EQ(w.進貨廠商.text(), u"丙商"_qs);
  EXPECT_FALSE(w.儲存灰.visible());
  env.boxes.clear();
  shoptest::click(w.儲存庫存廠商);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"完成清單中，庫存商品記錄"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 批行(u"飲料"_qs, u"紅茶"_qs, u"丙商"_qs) + 批行(u"飲料"_qs, u"紅茶"_qs, u"甲商"_qs) +
                                      批行(u"零食"_qs, u"餅"_qs, QString()) + 批行(u"飲料"_qs, u"紅茶"_qs, u"丙商"_qs));
  EXPECT_TRUE(w.儲存灰.visible());
  EXPECT_EQ(w.確認庫存.listCount(), 0);
  // 重新排列 drops the supplier: the save stays covered.
  w.查詢庫存_Click();
  EXPECT_EQ(w.未確認庫存.listCount(), 1);
  EXPECT_TRUE(w.儲存灰.visible());
  // Every lot named: the warning, the panel closed.
  w.未確認庫存.ListIndex = 0;
  w.進貨廠商.Text = u"丙商"_qs;
  w.儲存庫存廠商_MouseUp();
  w.關閉視窗_Click(2);
  env.boxes.clear();
  w.查詢庫存_Click();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"無需設定 提示"_qs);
  EXPECT_FALSE(w.修改排列窗.visible());
}

// Suppliers stored on lots while another program wrote the stock file: the
// user's change goes on the file as it is now at this press (the other
// program's lot and supplier kept), and the table is that file.
TEST_F(進貨視窗測試, StockSuppliersStoredOverAFileWrittenMeanwhileKeepWhatTheOtherProgramWrote) {
  寫檔(ds::通訊簿檔, k通訊行.arg(u"廠商"_qs, u"丙商"_qs));
  寫檔(ds::庫存商品檔, 批行(u"飲料"_qs, u"紅茶"_qs, QString()) + 批行(u"零食"_qs, u"餅"_qs, QString()));
  ds::讀取庫存資料();
  進貨商窗& w = 開啟();
  w.查詢庫存_Click();
  ASSERT_EQ(w.未確認庫存.listCount(), 2);
  w.未確認庫存.ListIndex = 0;
  w.進貨廠商.Text = u"丙商"_qs;
  // The other program puts a lot of its own first.
  寫檔(ds::庫存商品檔, 批行(u"零食"_qs, u"糖"_qs, u"乙商"_qs) + 批行(u"飲料"_qs, u"紅茶"_qs, QString()) +
                         批行(u"零食"_qs, u"餅"_qs, QString()));
  env.boxes.clear();
  w.儲存庫存廠商_MouseUp();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"完成清單中，庫存商品記錄"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 批行(u"零食"_qs, u"糖"_qs, u"乙商"_qs) + 批行(u"飲料"_qs, u"紅茶"_qs, u"丙商"_qs) +
                                      批行(u"零食"_qs, u"餅"_qs, QString()));
  ASSERT_EQ(ds::庫存商品筆數, 3);
  const char16_t* 廠商[] = {u"乙商", u"丙商", u""};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(std::as_const(ds::庫存商品表)[i].進貨廠商, QString::fromUtf16(廠商[i])) << i;
  Unload(w);
  shoptest::settle();
}

}  // namespace
}  // namespace purchases
