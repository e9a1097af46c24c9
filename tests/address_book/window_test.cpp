// The address book E_1 driven offscreen: opening by screen size and the
// saved display choice, the aligned list, the filter and the searches, the
// column boxes, the export and the print page, adding, changing and
// deleting entries byte for byte, what the boxes refuse, and a book that is
// damaged, full or cannot be written.
#include <gtest/gtest.h>

#include <QFile>

#include "address_book/address_book_window.h"
#include "app/windows.h"
#include "data_store/address_book.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/window_fixture.h"

namespace address_book {
namespace {

using namespace platform;
namespace ds = data_store;

// A record as the window appends it (#17 bare), or as a rewrite leaves it
// (`引號`: every field quoted).
QString 記錄行(const QString& 分類, const QString& 姓名, const QString& 公司 = QString(),
               const QString& 電話 = QString(), const QString& 傳真 = QString(), const QString& 備註 = QString(),
               bool 引號 = false) {
  const QString q = u"\""_qs;
  auto f = [&](const QString& s) { return q + s + q; };
  // A record has 21 fields. Only category, name, company, phone, fax and remark vary; the address
  // 台北市 and 批發 are the same in each record, so a test can also tell whether a rewrite kept fields
  // it never touched. #17 is the one field whose quoting depends on `引號`.
  QStringList 欄{f(分類), f({}), f(姓名), f({}), f(電話), f(傳真), f({}), f(u"台北市"_qs), f({}), f(公司),
                 f({}), f(u"批發"_qs), f({}), f({}), f({}), f({}), 引號 ? f(u"2"_qs) : u"2"_qs, f({}),
                 f({}), f(備註), f({})};
  return 欄.join(u',') + u"\r\n"_qs;
}

class 通訊簿視窗 : public shoptest::單窗測試基底<E_1, 500> {
 protected:
  void SetUp() override {
    單窗測試基底::SetUp();
    app::registerAllWindows();
  }
  // Three entries, oldest first.
  void 三筆() {
    shoptest::寫入(ds::通訊簿檔, 記錄行(u"廠商"_qs, u"王大明"_qs, u"甲公司"_qs, u"02-1234"_qs, u"03-9999"_qs) +
                                     記錄行(u"服務業"_qs, u"Li"_qs, u"乙修理"_qs, u"03-555"_qs) +
                                     記錄行(u"客戶"_qs, u"陳小春"_qs, u"丙商行"_qs, u"0912"_qs, u"02-7777"_qs, u"常客"_qs));
  }
  // The heading is included as element 0, so the first entry is element 1.
  QStringList 行(const E_1& w) {
    QStringList out;
    for (int i = 0; i < w.話簿清單2.listCount(); ++i) out << w.話簿清單2.List(i);
    return out;
  }
  // The record numbers the list shows, top to bottom.
  std::vector<int> 列出(const E_1& w) {
    std::vector<int> out;
    for (int i = 1; i < w.話簿清單2.listCount(); ++i) out.push_back(w.清單列號(i));
    return out;
  }
  QString 檔() { return cp950::decode(readAll(ds::通訊簿檔)); }
  // Chooses list line `行號` as a click does.
  void 點選(E_1& w, int 行號) {
    runHandler(&w, [&] { w.話簿清單2.ListIndex = 行號; });
    shoptest::settle();
  }
  // Opens list line `行號` for a change, as a double click does.
  void 雙擊(E_1& w, int 行號) {
    // The double-click handler is called without a line of its own, so the line has to be chosen
    // first, as the first click of a real double click would do.
    點選(w, 行號);
    runHandler(&w, [&] { w.話簿清單2_DblClick(); });
    shoptest::settle();
  }
  // A new service entry named 甲, saved.
  void 新增一筆(E_1& w) {
    // The category is needed as well as the name, since the save button stays disabled without
    // both. The helper returns before any reload: a test that wants the entry in the list advances
    // the time itself.
    shoptest::click(w.新增話簿);
    shoptest::click(w.類別(0));
    shoptest::typeText(w.姓名, u"甲"_qs);
    shoptest::click(w.話簿儲存2);
  }
  std::vector<QString> 標題() {
    std::vector<QString> t;
    for (const auto& b : env.boxes) t.push_back(b.title);
    return t;
  }
};

// ---- Opening ----------------------------------------------------------------------------

TEST_F(通訊簿視窗, TheScreenWidthDecidesTheSize) {
  struct 例 {
    int 寬;
    int W, H, 清單寬, 清單高;
  };
  // 1024 and 1023 are the two sides of the limit at which the larger size applies. At 15 twips per
  // pixel the centred left edge is (15360 - 15000) / 2 = 180 for the first and (15345 - 12000) / 2
  // = 1672, rounded down, for the second.
  for (const 例& c : {例{1024, 15000, 10500, 14520, 8460}, 例{1023, 12000, 9000, 11535, 6750}}) {
    env.setScreen(c.寬, 768);
    E_1& w = 開啟();
    EXPECT_EQ(w.width(), c.W) << c.寬;
    EXPECT_EQ(w.height(), c.H);
    EXPECT_EQ(w.話簿清單2.width(), c.清單寬);
    EXPECT_EQ(w.話簿清單2.height(), c.清單高);
    EXPECT_EQ(w.修改說明.top(), 1680 + c.清單高 + 60);
    EXPECT_EQ(w.離開.left(), c.W - 1005 - 120);
    EXPECT_EQ(w.left(), (c.寬 * 15 - c.W) / 2) << "centred";
    EXPECT_EQ(w.BorderStyle, 0);
    Unload(w);
    shoptest::settle();
  }
}

TEST_F(通訊簿視窗, Entry18AppliesOnlyWhenElevenCharactersLong) {
  struct 例 {
    const char* 項;
    int 分類;
    const char* 欄;
  };
  // The first character is the filter, the other ten are the column boxes 0 to 9. Ten or twelve
  // characters fall back to filter 3 with all columns on. With eleven, a first character that is
  // no filter (9 or x) becomes 3 while the columns still apply: 91111100000 gives filter 3 and
  // 1111100000.
  const 例 表[] = {
      {"", 3, "1111111111"},           {"2111111111", 3, "1111111111"},  {"211111111111", 3, "1111111111"},
      {"21111111111", 2, "1111111111"}, {"01010101010", 0, "1010101010"}, {"91111100000", 3, "1111100000"},
      {"x0000000001", 3, "0000000001"},
  };
  三筆();
  for (const 例& c : 表) {
    ds::設定值[ds::設定項::通訊簿顯示選項] = QString::fromUtf8(c.項);
    E_1& w = 開啟();
    EXPECT_TRUE(w.文字尋找(c.分類).value()) << c.項;
    EXPECT_EQ(w.查詢功能窗.tag(), QString::number(c.分類));
    QString 欄;
    for (int k = 0; k <= 9; ++k) 欄 += QString::number(w.顯示選項B(k).value());
    EXPECT_EQ(欄, QString::fromUtf8(c.欄)) << c.項;
    EXPECT_EQ(ds::設定值[ds::設定項::通訊簿顯示選項], QString::fromUtf8(c.項)) << "opening saves nothing";
    // No settings file may appear either, so merely looking at the book leaves the disk alone.
    EXPECT_FALSE(fileExists(ds::設定資料檔));
    Unload(w);
    shoptest::settle();
  }
}

// ---- The list ------------------------------------------------------------------------------

TEST_F(通訊簿視窗, LinesArePaddedToTheWidestCellAndNewestFirst) {
  三筆();
  // Category, name and phone.
  ds::設定值[ds::設定項::通訊簿顯示選項] = u"31001100000"_qs;
  E_1& w = 開啟();
  EXPECT_TRUE(w.話簿清單2.visible());
  EXPECT_TRUE(w.顯示選項窗2.visible());
  EXPECT_TRUE(w.列印.visible());
  // A column is as wide as its widest cell, heading included, plus two blanks, a Chinese character
  // counting as two. 服務業 is 6 wide, so the category column takes 8 and 類別 gets four blanks; 公司電話
  // is 8 wide, so that column takes 10 and 0912 gets six.
  EXPECT_EQ(行(w), (QStringList{u"類別    姓名    公司電話  "_qs, u"客戶    陳小春  0912      "_qs,
                                u"服務業  Li      03-555    "_qs, u"廠商    王大明  02-1234   "_qs}));
  // A cell wider than its heading, a remark over two lines shown on one.
  shoptest::click(w.顯示選項B(9));
  env.advance(200);
  EXPECT_EQ(行(w)[0], u"類別    姓名    公司電話  備註  "_qs);
  EXPECT_EQ(行(w)[1], u"客戶    陳小春  0912      常客  "_qs);
  // No column: lines without text.
  for (int k : {0, 3, 4, 9}) shoptest::click(w.顯示選項B(k));
  env.advance(200);
  // The heading and the three entries keep their lines even when no column is left to show, so
  // line numbers still lead to the same records.
  EXPECT_EQ(行(w), (QStringList{QString(), QString(), QString(), QString()}));
}

TEST_F(通訊簿視窗, SearchesMatchThePrefixWithinTheFilter) {
  三筆();
  struct 例 {
    int 分類, 框;
    const char* 文字;
    std::vector<int> 列;
  };
  // Filters 0, 1 and 2 are 服務業, 客戶 and 廠商, 3 is everything; box 0 searches the company, 1 the
  // name, 2 both phone and fax. So 02 finds record 0 by its phone 02-1234 and record 2 by its fax
  // 02-7777. Case counts (l does not find Li), and 03-5556 is longer than the stored 03-555, so it
  // finds nothing.
  const 例 表[] = {
      {3, 0, "甲", {0}},          {3, 0, "", {2, 1, 0}},  {3, 1, "L", {1}},    {3, 1, "l", {}},
      {3, 2, "02", {2, 0}},       {3, 2, "0912", {2}},    {3, 2, "03", {1, 0}}, {3, 2, "03-5556", {}},
      {2, 1, "陳", {}},           {2, 1, "王", {0}},      {1, 2, "02", {2}},   {0, 0, "乙", {1}},
  };
  E_1& w = 開啟();
  for (const 例& c : 表) {
    shoptest::click(w.文字尋找(c.分類));
    env.advance(200);
    // Typed only after the filter has taken effect, because a change of filter empties the search
    // boxes and would wipe the text.
    w.查詢B(c.框).Text = QString::fromUtf8(c.文字);
    env.advance(200);
    EXPECT_EQ(列出(w), c.列) << c.分類 << ' ' << c.框 << ' ' << c.文字;
    // The panel of column boxes is shown only while the list has an entry.
    EXPECT_EQ(w.顯示選項窗2.visible(), !c.列.empty());
  }
  // A filter empties the search boxes.
  shoptest::click(w.文字尋找(3));
  env.advance(200);
  EXPECT_EQ(w.查詢B(0).text() + w.查詢B(1).text() + w.查詢B(2).text(), QString());
  EXPECT_EQ(列出(w), (std::vector<int>{2, 1, 0}));
}

TEST_F(通訊簿視窗, FilterAndColumnsAreSavedInEntry18) {
  三筆();
  E_1& w = 開啟();
  shoptest::click(w.文字尋找(2));
  env.advance(200);
  EXPECT_EQ(ds::設定值[ds::設定項::通訊簿顯示選項], u"21111111111"_qs);
  EXPECT_EQ(列出(w), std::vector<int>{0});
  shoptest::click(w.顯示選項B(2));
  env.advance(200);
  // Box k is character k + 2 of the entry, counted from 1: switching off box 2 turns the fourth
  // character to 0.
  EXPECT_EQ(ds::設定值[ds::設定項::通訊簿顯示選項], u"21101111111"_qs);
  EXPECT_TRUE(cp950::decode(readAll(ds::設定資料檔)).contains(u"\"21101111111\""_qs));
  EXPECT_FALSE(行(w)[0].contains(u"服務項目"_qs));
  // The clear button lists everything again.
  shoptest::mouseDown(w.清除表格);
  shoptest::mouseUp(w.清除表格);
  env.advance(200);
  // Clearing sets only the filter digit back to 3; the column switched off before stays off.
  EXPECT_EQ(ds::設定值[ds::設定項::通訊簿顯示選項], u"31101111111"_qs);
  EXPECT_EQ(列出(w), (std::vector<int>{2, 1, 0}));
}

// A reload, a filter, a search and a list made anew let go of the chosen
// entry.
TEST_F(通訊簿視窗, TheChoiceGoesWithTheListItWasMadeIn) {
  三筆();
  E_1& w = 開啟();
  // Each pass makes the same choice and then lets go of it in a different way: a search, a filter,
  // a reload, a changed column.
  for (int 步 = 0; 步 < 4; ++步) {
    點選(w, 1);
    ASSERT_TRUE(w.選定.has_value());
    EXPECT_EQ(w.選定->記錄序號, 2);
    EXPECT_TRUE(w.刪除.enabled());
    if (步 == 0) w.查詢B(1).Text = u"陳"_qs;
    if (步 == 1) shoptest::click(w.文字尋找(1));
    // Enabling this timer is how a test asks for a reload of the book.
    if (步 == 2) w.讀電話簿資料.Enabled = true;
    if (步 == 3) shoptest::click(w.顯示選項B(5));  // the list is made anew
    env.advance(500);
    EXPECT_FALSE(w.選定.has_value()) << 步;
    EXPECT_FALSE(w.刪除.enabled()) << 步;
    shoptest::click(w.文字尋找(3));
    env.advance(200);
  }
  // The heading line chooses nothing.
  點選(w, 2);
  // An entry was chosen just before, so this shows that the heading also drops an existing choice.
  點選(w, 0);
  EXPECT_FALSE(w.選定.has_value());
  EXPECT_FALSE(w.刪除.enabled());
}

TEST_F(通訊簿視窗, ExportPutsATabAfterEveryCell) {
  三筆();
  ds::設定值[ds::設定項::通訊簿顯示選項] = u"31001100000"_qs;
  E_1& w = 開啟();
  shoptest::mouseDown(w.轉至Excel);
  shoptest::mouseUp(w.轉至Excel);
  // The cells go out without the padding of the list, and the last cell of a row has its tab too.
  EXPECT_EQ(Clipboard.GetText(), u"類別\t姓名\t公司電話\t\r\n客戶\t陳小春\t0912\t\r\n服務業\tLi\t03-555\t\r\n"
                                 "廠商\t王大明\t02-1234\t\r\n"_qs);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"載入完成 提示"_qs);
  for (int k : {0, 3, 4}) shoptest::click(w.顯示選項B(k));
  w.轉至Excel_MouseUp();
  // Without columns each of the four lines is still exported as an empty row.
  EXPECT_EQ(Clipboard.GetText(), u"\r\n\r\n\r\n\r\n"_qs);
}

// A remark of two lines goes to the spreadsheet as one cell: in double
// quotes, so that a paste keeps it in its row.
TEST_F(通訊簿視窗, ExportQuotesARemarkOfTwoLines) {
  shoptest::寫入(ds::通訊簿檔, 記錄行(u"客戶"_qs, u"陳小春"_qs, {}, {}, {}, u"第一行\r\n第二行"_qs));
  // Columns 0, 3 and 9: category, name and remark.
  ds::設定值[ds::設定項::通訊簿顯示選項] = u"31001000001"_qs;
  E_1& w = 開啟();
  w.轉至Excel_MouseUp();
  EXPECT_EQ(Clipboard.GetText(), u"類別\t姓名\t備註\t\r\n客戶\t陳小春\t\"第一行\r\n第二行\"\t\r\n"_qs);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"載入完成 提示"_qs);
}

TEST_F(通訊簿視窗, PrintsTheListThroughTheListPrintingPage) {
  三筆();
  E_1& w = 開啟();
  點選(w, 2);
  EXPECT_TRUE(w.列印.enabled());
  點選(w, 0);
  EXPECT_FALSE(w.列印.enabled()) << "the heading line is no entry to print from";
  點選(w, 1);
  shoptest::click(w.列印);
  const shoptest::PrintedList printed = shoptest::printFromListPage(env);
  EXPECT_EQ(printed.subject, u"9"_qs);
  ASSERT_EQ(printed.documents, 1);
  EXPECT_TRUE(printed.texts.contains(w.話簿清單2.List(0)));
  EXPECT_TRUE(printed.texts.contains(w.話簿清單2.List(3)));
}

// ---- Adding, changing, deleting -------------------------------------------------------------

TEST_F(通訊簿視窗, WithoutABookTheFirstSaveCreatesIt) {
  E_1& w = 開啟();
  EXPECT_TRUE(w.新增話簿窗2.visible());
  EXPECT_TRUE(w.話簿儲存2.visible());
  EXPECT_FALSE(w.話簿儲存2.enabled());
  EXPECT_FALSE(w.話簿清單2.visible());
  // A name without a category cannot be saved; a category and a name can.
  shoptest::typeText(w.姓名, u"林美"_qs);
  EXPECT_FALSE(w.話簿儲存2.enabled());
  shoptest::click(w.類別(1));
  EXPECT_TRUE(w.話簿儲存2.enabled());
  // The button follows the boxes both ways: emptying the name disables it again although the
  // category is still chosen.
  w.姓名.Text = QString();
  EXPECT_FALSE(w.話簿儲存2.enabled());
  shoptest::typeText(w.姓名, u"林,美★"_qs);
  shoptest::typeText(w.公司名稱, u"美商”行"_qs);
  w.備註2.Text = u"週一休\r\n月底結帳"_qs;
  shoptest::click(w.話簿儲存2);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"電話簿資料新增完成"_qs);
  EXPECT_EQ(env.boxes[0].title, u"完成提示"_qs);
  // The comma, the star and the closing quotation mark typed above are not in the stored record,
  // while the line break inside the remark is kept within its quotes.
  shoptest::檔案應為(ds::通訊簿檔, u"\"客戶\",\"\",\"林美\",\"\",\"\",\"\",\"\",\"\",\"\",\"美商行\",\"\",\"\",\"\",\"\","
                                   "\"\",\"\",2,\"\",\"\",\"週一休\r\n月底結帳\",\"\"\r\n"_qs);
  env.advance(500);
  EXPECT_FALSE(w.新增話簿窗2.visible());
  EXPECT_TRUE(w.話簿清單2.visible());
  EXPECT_EQ(w.話簿清單2.listCount(), 2);
  // The panel opened again is empty.
  shoptest::click(w.新增話簿);
  EXPECT_EQ(w.姓名.text(), QString());
  EXPECT_EQ(w.備註2.text(), QString());
  EXPECT_FALSE(w.類別(1).value());
}

TEST_F(通訊簿視窗, AnEntryAddedAfterARewriteComesBareAtTheEnd) {
  const QString 舊 = 記錄行(u"廠商"_qs, u"王大明"_qs, {}, {}, {}, {}, true);
  shoptest::寫入(ds::通訊簿檔, 舊);
  E_1& w = 開啟();
  shoptest::click(w.新增話簿);
  shoptest::click(w.類別(2));
  shoptest::typeText(w.姓名, u"Amy"_qs);
  shoptest::click(w.話簿儲存2);
  env.advance(500);
  // The earlier record stays quoted byte for byte, which shows that adding appends and does not
  // rewrite the book.
  shoptest::檔案應為(ds::通訊簿檔, 舊 + u"\"廠商\",\"\",\"Amy\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                                         "\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"_qs);
  EXPECT_EQ(列出(w), (std::vector<int>{1, 0})) << "the new entry is the first line";
}

TEST_F(通訊簿視窗, AChangeMovesTheEntryToTheEndInOneRewrite) {
  三筆();
  E_1& w = 開啟();
  雙擊(w, 3);
  ASSERT_TRUE(w.修改項.has_value());
  EXPECT_EQ(w.修改項->記錄序號, 0);
  EXPECT_TRUE(w.新增話簿窗2.visible());
  EXPECT_TRUE(w.話簿修改2.visible());
  EXPECT_FALSE(w.話簿清單2.visible());
  EXPECT_FALSE(w.列印.enabled());
  EXPECT_TRUE(w.類別(2).value());
  EXPECT_EQ(w.姓名.text(), u"王大明"_qs);
  EXPECT_EQ(w.傳真.text(), u"03-9999"_qs);
  EXPECT_TRUE(w.話簿修改2.enabled());
  shoptest::click(w.類別(1));
  w.姓名.Text = u"王小明"_qs;
  shoptest::click(w.話簿修改2);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"電話簿資料修改完成"_qs);
  EXPECT_EQ(env.boxes[0].title, u"完成修改提示"_qs);
  // The two untouched records move up and come out fully quoted, the changed one follows with #17
  // bare. Its address and 批發, which the test did not edit, are carried over.
  shoptest::檔案應為(ds::通訊簿檔, 記錄行(u"服務業"_qs, u"Li"_qs, u"乙修理"_qs, u"03-555"_qs, {}, {}, true) +
                                       記錄行(u"客戶"_qs, u"陳小春"_qs, u"丙商行"_qs, u"0912"_qs, u"02-7777"_qs,
                                              u"常客"_qs, true) +
                                       記錄行(u"客戶"_qs, u"王小明"_qs, u"甲公司"_qs, u"02-1234"_qs, u"03-9999"_qs));
}

TEST_F(通訊簿視窗, DeleteAsksAndRemovesTheChosenEntry) {
  三筆();
  const QString 原 = 檔();
  E_1& w = 開啟();
  點選(w, 2);
  // Answering no also keeps the choice, so the second press below needs no new click on the list.
  env.answers({vbNo});
  shoptest::click(w.刪除);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"確定刪除 Li 的通訊記錄資料嗎 ?"_qs);
  EXPECT_EQ(env.boxes[0].title, u"刪除資料"_qs);
  EXPECT_EQ(檔(), 原);
  env.answers({vbYes});
  shoptest::click(w.刪除);
  shoptest::檔案應為(ds::通訊簿檔, 記錄行(u"廠商"_qs, u"王大明"_qs, u"甲公司"_qs, u"02-1234"_qs, u"03-9999"_qs, {}, true) +
                                       記錄行(u"客戶"_qs, u"陳小春"_qs, u"丙商行"_qs, u"0912"_qs, u"02-7777"_qs,
                                              u"常客"_qs, true));
  EXPECT_FALSE(w.刪除.enabled());
  env.advance(500);
  // The remaining records are numbered anew from 0 after the reload.
  EXPECT_EQ(列出(w), (std::vector<int>{1, 0}));
  // Deleting the last entries leaves an empty book and the entry panel.
  for (int i = 0; i < 2; ++i) {
    點選(w, 1);
    env.answers({vbYes});
    shoptest::click(w.刪除);
    env.advance(500);
  }
  EXPECT_TRUE(fileExists(ds::通訊簿檔));
  // The file stays with zero bytes instead of being removed.
  EXPECT_EQ(readAll(ds::通訊簿檔), QByteArray());
  EXPECT_TRUE(w.新增話簿窗2.visible());
}

TEST_F(通訊簿視窗, ADoubleClickEmptiesThePanelBeforeFillingIt) {
  shoptest::寫入(ds::通訊簿檔, 記錄行(u"廠商"_qs, u"王大明"_qs, {}, {}, {}, u"備"_qs) + 記錄行(u"其他"_qs, u"趙"_qs));
  E_1& w = 開啟();
  // Opened first so that the panel holds a category and a remark that could linger when the next
  // entry is shown.
  雙擊(w, 2);  // 王大明
  EXPECT_TRUE(w.類別(2).value());
  shoptest::click(w.關閉新增窗(1));
  env.advance(500);
  雙擊(w, 1);  // 趙, of no category the panel offers
  EXPECT_EQ(w.姓名.text(), u"趙"_qs);
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(w.類別(i).value());
  EXPECT_EQ(w.新增類別, QString());
  EXPECT_FALSE(w.話簿修改2.enabled()) << "no category, nothing to save";
}

TEST_F(通訊簿視窗, ClosingThePanelWithoutABookReopensIt) {
  E_1& w = 開啟();
  shoptest::typeText(w.姓名, u"甲"_qs);
  shoptest::click(w.關閉新增窗(1));
  EXPECT_TRUE(w.新增話簿窗2.visible());
  EXPECT_TRUE(w.功能選項(0).value());
  EXPECT_FALSE(fileExists(ds::通訊簿檔));
}

// ---- What the boxes refuse, and failed writes -------------------------------------------------

TEST_F(通訊簿視窗, StoredBoxesRefuseQuotesAndWhatTheCodePageCannotHold) {
  E_1& w = 開啟();
  for (TextBox* t : w.輸入框()) {
    // The quotation mark and the Hangul character are dropped one by one; the characters around
    // them are kept, so 甲乙 remains.
    shoptest::typeText(*t, u"甲\"한乙"_qs);
    EXPECT_EQ(t->text(), u"甲乙"_qs) << t->name().toStdString();
    t->Text = QString();
    // Pasting is refused by every way (the pasted text would bypass the
    // typing rules of the box).
    Clipboard.SetText(u"丙丁"_qs);
    shoptest::pasteCtrlV(*t);
    shoptest::pasteShiftInsert(*t);
    shoptest::pasteFromMenu(*t);
    EXPECT_EQ(t->text(), QString()) << t->name().toStdString();
  }
}

TEST_F(通訊簿視窗, AReadOnlyBookIsLeftUnchangedAndNoSuccessIsShown) {
  三筆();
  const QByteArray 原 = readAll(ds::通訊簿檔);
  E_1& w = 開啟();
  QFile::setPermissions(path(ds::通訊簿檔), QFileDevice::ReadOwner);
  // Add.
  新增一筆(w);
  // Change.
  shoptest::click(w.關閉新增窗(1));
  env.advance(500);
  雙擊(w, 1);
  // Nothing was edited, yet the save still tries to write and so meets the read-only file.
  shoptest::click(w.話簿修改2);
  // Delete.
  env.answers({vbYes});
  shoptest::click(w.刪除);
  QFile::setPermissions(path(ds::通訊簿檔), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(readAll(ds::通訊簿檔), 原);
  // One failure each for adding and changing; deleting asks its question first and fails only
  // after the yes.
  EXPECT_EQ(標題(), (std::vector<QString>{u"錯誤提示"_qs, u"錯誤提示"_qs, u"刪除資料"_qs, u"錯誤提示"_qs}));
  EXPECT_TRUE(w.新增話簿窗2.visible()) << "the change stays in its panel";
  EXPECT_EQ(w.姓名.text(), u"陳小春"_qs);
}

TEST_F(通訊簿視窗, ARecordChangedSinceTheChoiceIsNotTouched) {
  三筆();
  E_1& w = 開啟();
  點選(w, 1);
  // The book again has three records, so record 2 still exists, but it is now 又一人 and not 陳小春.
  // Going by the number alone would delete the wrong entry; the content has to match as well.
  shoptest::寫入(ds::通訊簿檔, 記錄行(u"廠商"_qs, u"王大明"_qs) + 記錄行(u"客戶"_qs, u"別人"_qs) +
                                   記錄行(u"客戶"_qs, u"又一人"_qs));
  const QString 變 = 檔();
  env.answers({vbYes});
  shoptest::click(w.刪除);
  EXPECT_EQ(檔(), 變);
  // The question comes first and the refusal second: the difference is told after the yes.
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, u"錯誤提示"_qs);
  env.advance(500);
  EXPECT_TRUE(w.話簿清單2.List(1).contains(u"又一人"_qs)) << "the list is read again";
}

TEST_F(通訊簿視窗, ADamagedBookIsListedAndWrittenOnlyAfterItsMend) {
  // The second record has two fields instead of 21, with a good record on either side of it.
  const QString 壞 = 記錄行(u"廠商"_qs, u"王大明"_qs) + u"\"客戶\",\"缺欄\"\r\n"_qs + 記錄行(u"客戶"_qs, u"陳"_qs);
  shoptest::寫入(ds::通訊簿檔, 壞);
  env.answers({vbNo});
  E_1& w = 開啟();
  ASSERT_GE(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"第 2 行"_qs));
  EXPECT_TRUE(env.boxes[0].text.contains(u"通訊簿.bat"_qs));
  // The heading and 王大明: listing ends at the damaged record, so 陳 behind it does not appear.
  EXPECT_EQ(w.話簿清單2.listCount(), 2) << "what was read is listed";
  新增一筆(w);
  EXPECT_EQ(env.boxes.back().title, u"錯誤提示"_qs);
  shoptest::檔案應為(ds::通訊簿檔, 壞);
  // Offered again at the next load; accepted, the damaged file is kept.
  Unload(w);
  shoptest::settle();
  env.answers({vbYes});
  E_1& w2 = 開啟();
  shoptest::檔案應為(u"\\會員資料\\通訊簿_修復前備份.bat"_qs, 壞);
  // The mended book holds only what came before the damage, rewritten with every field quoted; 陳
  // remains in the backup alone.
  shoptest::檔案應為(ds::通訊簿檔, 記錄行(u"廠商"_qs, u"王大明"_qs, {}, {}, {}, {}, true));
  EXPECT_EQ(w2.話簿清單2.listCount(), 2);
}

TEST_F(通訊簿視窗, AFullBookLists3000AndTakesNoMore) {
  QString 書;
  // One record more than the 3000 the window reads.
  for (int i = 0; i < 3001; ++i) 書 += 記錄行(u"廠商"_qs, QStringLiteral("人%1").arg(i));
  shoptest::寫入(ds::通訊簿檔, 書);
  E_1& w = 開啟();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"非常抱歉! 本軟體最多只能讀取 3000 項通訊簿資料，現在讀取資料已滿"_qs);
  EXPECT_EQ(w.話簿清單2.listCount(), 3001);
  // 人2999 is the 3000th record and so the newest one listed; 人3000 is left out of the list but
  // stays in the file, as the last check shows.
  EXPECT_TRUE(w.話簿清單2.List(1).contains(u"人2999"_qs));
  新增一筆(w);
  EXPECT_EQ(env.boxes.back().title, u"錯誤提示"_qs);
  shoptest::檔案應為(ds::通訊簿檔, 書);
}

// ---- Leaving ---------------------------------------------------------------------------------

TEST_F(通訊簿視窗, TheExitAndTheWindowSystemsCloseLeaveAlike) {
  for (bool 系統 : {false, true}) {
    E_1& w = 開啟();
    if (系統)
      w.onSystemClose();
    else
      shoptest::click(w.離開);
    shoptest::settle();
    // The window has to be unloaded, not just hidden, whichever way it was closed.
    EXPECT_FALSE(isLoaded<E_1>()) << 系統;
  }
}

}  // namespace
}  // namespace address_book
