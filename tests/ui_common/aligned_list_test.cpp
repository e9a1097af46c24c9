// Column-aligned lists and the clipboard export: byte widths of code page
// 950 (a Chinese character counts two), the heading first and the rows
// newest first, switched-off columns left out, the row a line shows, and the
// tab-separated export with its done message.
#include "ui_common/aligned_list.h"

#include <gtest/gtest.h>

#include "platform/core/cp950.h"
#include "platform/core/records.h"
#include "support/harness.h"

namespace {

class 清單視窗 : public platform::Form {
 public:
  清單視窗() { 清單.Move(0, 0, 6000, 3000); }
  platform::ListBox 清單{this, "清單"};
};

TEST(自動排列, 依位元組寬度對齊並由新到舊) {
  shoptest::TestEnv env;
  ui_common::自動排列 表({"分類", "名稱", "定價"});
  表.加入({"飲料", "Cola", "25"});
  表.加入({"零食", "洋芋片XL", "1200"});
  表.加入({"A", "茶"});  // a missing cell reads as empty
  EXPECT_EQ(表.欄寬(), (std::vector<int>{4, 8, 4}));
  EXPECT_EQ(表.行(-1), "分類  名稱      定價  ");
  EXPECT_EQ(表.行(0), "飲料  Cola      25    ");
  EXPECT_EQ(表.行(1), "零食  洋芋片XL  1200  ");
  EXPECT_EQ(表.行(2), "A     茶              ");

  清單視窗 w;
  w.清單.AddItem("old");
  w.清單.Visible = false;
  表.填入(w.清單);
  ASSERT_EQ(w.清單.listCount(), 4);
  EXPECT_FALSE(w.清單.visible());  // left as it was
  EXPECT_EQ(w.清單.List(0), 表.行(-1));
  EXPECT_EQ(w.清單.List(1), 表.行(2));
  EXPECT_EQ(w.清單.List(3), 表.行(0));
  EXPECT_EQ(表.列號(w.清單, 0), -1);
  EXPECT_EQ(表.列號(w.清單, 1), 2);
  EXPECT_EQ(表.列號(w.清單, 3), 0);
  EXPECT_EQ(表.列號(w.清單, 4), -1);

  表.清除();
  EXPECT_EQ(表.筆數(), 0);
  EXPECT_EQ(表.欄寬(), (std::vector<int>{4, 4, 4}));
}

TEST(自動排列, 預留空間不改變內容也不動到共用的表) {
  shoptest::TestEnv env;
  ui_common::自動排列 原({"分類", "名稱", "定價"});
  原.加入({"飲料", "Cola", "25"});
  ui_common::自動排列 預({"分類", "名稱", "定價"});
  預.預留(0, 0);
  預.預留(-3, -1);  // nothing to make room for
  預.加入({"飲料", "Cola", "25"});
  const ui_common::自動排列 留 = 預;  // shares the cells until one side changes
  預.預留(2, 6);   // too little room for the rows that follow: they still fit
  原.加入({"零食", "洋芋片XL", "1200"});
  預.加入({"零食", "洋芋片XL", "1200"});
  原.加入({"A", "茶"});
  預.加入({"A", "茶"});
  EXPECT_EQ(預.筆數(), 3);
  EXPECT_EQ(預.欄寬(), 原.欄寬());
  for (int r = -1; r < 3; ++r) EXPECT_EQ(預.行(r), 原.行(r)) << r;
  EXPECT_EQ(留.筆數(), 1);
  EXPECT_EQ(留.行(0), "飲料  Cola  25    ");
}

TEST(自動排列, 關閉的欄位不佔位置) {
  ui_common::自動排列 表({"條碼號", "", "名稱"});
  表.加入({"4710001", "很長很長的分類", "茶"});
  EXPECT_EQ(表.行(-1), "條碼號   名稱  ");
  EXPECT_EQ(表.行(0), "4710001  茶    ");
}

TEST(自動排列, 末欄不填時最後顯示的欄不補空白) {
  ui_common::自動排列 表({"名稱", "金額", ""}, true);
  表.加入({"茶", "100", "藏"});
  表.加入(std::array<QString, 2>{"咖啡", "5"});
  表.加入(QStringList{"糖", "7", "", "多的一格"});  // beyond the heading: ignored
  EXPECT_EQ(表.行(-1), "名稱  金額");
  EXPECT_EQ(表.行(2), "糖    7");
  EXPECT_EQ(表.列(2), QStringList({"糖", "7", ""}));
  EXPECT_EQ(表.行(0), "茶    100");
  EXPECT_EQ(表.行(1), "咖啡  5");
  EXPECT_EQ(表.列(0), QStringList({"茶", "100", "藏"}));
  EXPECT_EQ(表.列(1), QStringList({"咖啡", "5", ""}));
}

// The line builder: a text and its mark lie apart, a filled cell takes
// blanks to its column's width + 2, and a cell wider than the width its
// caller gives takes none (the line is never shorter than its texts).
TEST(排成一行, 補足欄寬且過寬的格不補) {
  const QString 文[] = {"茶", "咖啡拿鐵", "5"};
  const int 寬[] = {4, 4, 1};
  auto 行 = [&](bool 末填) {
    return ui_common::排成一行(3, [&](qsizetype c) {
      ui_common::排列格 x;
      x.文 = 文[c];
      x.後 = c == 0 ? QStringView(u"*") : QStringView();
      x.位元組 = 2 * static_cast<int>(文[c].size()) + static_cast<int>(x.後.size());
      if (c == 2) x.位元組 = 1;
      x.欄寬 = 寬[c];
      x.填 = c < 2 || 末填;
      return x;
    });
  };
  EXPECT_EQ(行(false), "茶*   咖啡拿鐵5");
  EXPECT_EQ(行(true), "茶*   咖啡拿鐵5  ");
}

// The list draws its lines from the table's cells when it needs them: what
// it shows is the table as it was filled in, whatever the table does after.
TEST(自動排列, 清單保留填入時的內容) {
  shoptest::TestEnv env;
  清單視窗 w;
  w.Show();
  QStringList 當時;
  {
    ui_common::自動排列 表({"名稱", "數量"});
    表.加入({"茶", "1"});
    表.加入({"咖啡豆", "12"});
    表.填入(w.清單);
    for (int i = 0; i < w.清單.listCount(); ++i) 當時 << w.清單.List(i);
    EXPECT_EQ(當時, QStringList({"名稱    數量  ", "咖啡豆  12    ", "茶      1     "}));
    EXPECT_EQ(w.清單.NewIndex(), 2);
    表.加入({"很長的名稱在後", "3"});
    表.清除();
    EXPECT_EQ(w.清單.List(1), 當時[1]);
    表.加入({"水", "2"});
    ui_common::自動排列 複本 = 表;
    複本.加入({"糖", "5"});
    EXPECT_EQ(表.筆數(), 1);
    ui_common::自動排列 移來 = std::move(複本);  // the one moved from stays whole
    EXPECT_EQ(複本.筆數(), 2);
    EXPECT_EQ(移來.行(1), 複本.行(1));
    複本.填入(w.清單);
    EXPECT_EQ(w.清單.listCount(), 3);
    EXPECT_EQ(w.清單.List(1), "糖    5     ");
    表.填入(w.清單);
    表.加入({"鹽", "9"});
  }
  // The table is gone; the list still answers every line.
  ASSERT_EQ(w.清單.listCount(), 2);
  EXPECT_EQ(w.清單.List(0), "名稱  數量  ");
  EXPECT_EQ(w.清單.List(1), "水    2     ");
  EXPECT_EQ(w.清單.findExact("水    2     "), 1);
  w.清單.ListIndex = 1;
  EXPECT_EQ(w.清單.Text(), "水    2     ");
}

// Cells given as texts are kept as shares of their buffers, not copied:
// the list shows them as they were when added, whatever happens to the
// texts after (changed in place, let go), and a text without a buffer of
// its own (raw data that its owner may reuse) is copied at once. Rows
// copied from views sit beside them; a copy of the table added to on both
// sides keeps both whole.
TEST(自動排列, 以文字加入的格共用其緩衝而不受原文字改變影響) {
  shoptest::TestEnv env;
  清單視窗 w;
  w.Show();
  using 格 = ui_common::自動排列::來源格;
  QChar 原始[] = {u'糖', u'包'};
  {
    // Texts of one buffer (as a file's decoded fields are), one of another,
    // raw data and a view of a scratch text that is written over.
    platform::RecordReader 讀(platform::cp950::encode(QStringLiteral("\"咖啡豆\",\"12\",\"茶\",\"1\"\r\n")));
    QStringList 欄;
    ASSERT_EQ(讀.next(欄, 4), platform::RecordReader::Status::Ok);
    QString 另 = QString::number(45);
    QString 暫存 = QStringLiteral("甲");
    const QString 外借 = QString::fromRawData(原始, 2);
    ui_common::自動排列 表({"名稱", "數量", "備註"});
    表.加入(std::array<格, 3>{欄[0], 欄[1], QStringView(暫存)});
    暫存 = QStringLiteral("乙乙");
    表.加入(std::array<格, 3>{欄[2], 另, QStringView(暫存)});
    表.加入(std::array<格, 3>{外借, QString(), QStringView()});
    原始[0] = u'鹽';
    ui_common::自動排列 複本 = 表;
    複本.加入(std::array<格, 3>{欄[3], QStringView(u"9"), 另});
    表.加入({"水", "2"});
    表.填入(w.清單);
    欄[0][0] = u'X';  // a change to a shared text gives it a buffer of its own
    欄.clear();
    另 = QStringLiteral("0");
    EXPECT_EQ(表.欄寬(), (std::vector<int>{6, 4, 4}));
    EXPECT_EQ(複本.行(3), "1       9     45    ");
    EXPECT_EQ(複本.列(2), QStringList({"糖包", "", ""}));
    EXPECT_EQ(複本.筆數(), 4);
  }
  QStringList 行們;
  for (int i = 0; i < w.清單.listCount(); ++i) 行們 << w.清單.List(i);
  EXPECT_EQ(行們, QStringList({"名稱    數量  備註  ", "水      2           ", "糖包                ",
                               "茶      45    乙乙  ", "咖啡豆  12    甲    "}));
  // A part of a text (its trailing blanks cut off) kept the same way.
  QString 地址 = QStringLiteral("台北市") + QStringLiteral("   ");
  ui_common::自動排列 表({"地址"});
  表.加入(std::array<格, 1>{格(QStringView(地址).left(3), 地址)});
  地址[0] = u'新';
  EXPECT_EQ(表.欄寬(), std::vector<int>{6});
  EXPECT_EQ(表.行(0), "台北市  ");
}

// A sorted list puts every line in its own place, the heading too.
TEST(自動排列, 排序的清單逐行排入) {
  shoptest::TestEnv env;
  清單視窗 w;
  w.清單.Sorted = true;
  ui_common::自動排列 表({"名稱"});
  for (const char* n : {"b", "c", "a"}) 表.加入({n});
  表.填入(w.清單);
  QStringList 行們;
  for (int i = 0; i < w.清單.listCount(); ++i) 行們 << w.清單.List(i);
  // (Characters sort before letters, as a Traditional-Chinese system sorts.)
  EXPECT_EQ(行們, QStringList({"名稱  ", "a     ", "b     ", "c     "}));
}

TEST(轉至Excel, 以TAB分隔且每行以CRLF結束) {
  shoptest::TestEnv env;
  EXPECT_EQ(ui_common::轉至Excel文字({"名稱", "進貨價", "累積金額"}, {{"茶", "", "100"}, {"咖啡", "30", "130"}}),
            "名稱\t進貨價\t累積金額\r\n茶\t\t100\r\n咖啡\t30\t130\r\n");
  EXPECT_EQ(ui_common::轉至Excel文字({"累積金額"}, {}), "累積金額\r\n");
  // A TAB after every cell, the last too; a line without cells stays empty.
  EXPECT_EQ(ui_common::轉至Excel文字({"名稱", "金額"}, {{"茶", "100"}, {}}, true), "名稱\t金額\t\r\n茶\t100\t\r\n\r\n");

  // A cell holding a line break, a TAB or a double quote is one cell for a
  // spreadsheet only in double quotes, each quote in it doubled; every
  // other cell as it is.
  struct 格例 {
    const char16_t* 格;
    const char16_t* 寫成;
  };
  const 格例 格們[] = {
      {u"第一行\r\n第二行", u"\"第一行\r\n第二行\""},
      {u"只有\n換行", u"\"只有\n換行\""},
      {u"a\tb", u"\"a\tb\""},
      {u"12\"螢幕", u"\"12\"\"螢幕\""},
      {u"\"", u"\"\"\"\""},
      {u"普通 文字", u"普通 文字"},
      {u"", u""},
  };
  for (const 格例& c : 格們) {
    const QString 格 = QString::fromUtf16(c.格);
    SCOPED_TRACE(格.toStdString());
    EXPECT_EQ(ui_common::轉至Excel文字({"備註", "名稱"}, {{格, "茶"}}),
              u"備註\t名稱\r\n"_qs + QString::fromUtf16(c.寫成) + u"\t茶\r\n"_qs);
    EXPECT_EQ(ui_common::轉至Excel文字({"名稱", "備註"}, {{"茶", 格}}, true),
              u"名稱\t備註\t\r\n茶\t"_qs + QString::fromUtf16(c.寫成) + u"\t\r\n"_qs);
  }

  const QString 文字 = QStringLiteral("名稱\t累積金額\r\n茶\t100\r\n");
  EXPECT_TRUE(ui_common::轉至Excel(文字));
  EXPECT_EQ(platform::Clipboard.GetText(), 文字);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "載入完成 提示");
  EXPECT_EQ(env.boxes[0].icon(), platform::vbExclamation);
}

}  // namespace
