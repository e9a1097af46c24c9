// What a window shows after a save refused because the file changed: the
// chosen record found again by its key (or dropped), and each field of its
// form from the fresh read with the user's typing kept where the file kept
// the field as it was read.
#include <gtest/gtest.h>

#include "data_store/refusal.h"
#include "data_store/files.h"

namespace data_store {
namespace {

struct 例 {
  const char* 名;
  QStringList 原, 打, 現, 應;
  std::vector<bool> 他改;
  bool 仍有修改;
};

TEST(拒絕後, EachFieldIsTheUsersWhereTheFileKeptItElseTheFiles) {
  const 例 例們[] = {
      {"nothing typed: the file's", {"a", "1"}, {"a", "1"}, {"b", "2"}, {"b", "2"}, {false, false}, false},
      {"typed, the file kept it: the user's", {"a", "1"}, {"x", "1"}, {"a", "2"}, {"x", "2"}, {false, false}, true},
      {"typed, the file changed it too: the file's", {"a", "1"}, {"x", "1"}, {"b", "1"}, {"b", "1"}, {true, false},
       false},
      {"typed as the file now holds it", {"a"}, {"b"}, {"b"}, {"b"}, {false}, false},
      {"a field the file added", {"a"}, {"a"}, {"a", "n"}, {"a", "n"}, {false, false}, false},
  };
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名);
    const 拒絕後表單 f = 拒絕後欄位(c.原, c.打, c.現);
    EXPECT_EQ(f.欄, c.應);
    EXPECT_EQ(f.他改, c.他改);
    EXPECT_EQ(f.仍有修改, c.仍有修改);
  }
}

// A record: its key and one more field.
struct 記 {
  QString 鍵, 值;
};

TEST(拒絕後, TheChoiceIsFoundByItsKeyOrDropped) {
  const auto 鍵 = [](const 記& r) { return r.鍵; };
  const auto 欄 = [](const 記& r) { return QStringList{r.鍵, r.值}; };
  const std::vector<記> 現{{"k", "1"}, {"m", "2"}, {"m", "3"}, {"n", "4"}, {"n", "4"}};
  struct 找例 {
    記 所選;
    int 位;
  } 例們[] = {
      {{"k", "9"}, 0},   // the one record of its key, whatever else changed
      {{"m", "3"}, 2},   // of two of its key, the one as chosen
      {{"m", "5"}, -1},  // of two, none as chosen
      {{"n", "4"}, -1},  // two as chosen: not told apart
      {{"z", "1"}, -1},  // gone
  };
  for (const 找例& c : 例們) {
    SCOPED_TRACE(c.所選.鍵.toStdString() + c.所選.值.toStdString());
    const 拒絕後選擇 s = 拒絕後重選(現, c.所選, 欄(c.所選), 鍵, 欄);
    EXPECT_EQ(s.位, c.位);
    if (s.位 >= 0) {
      EXPECT_EQ(s.表單.欄, 欄(現[static_cast<size_t>(s.位)]));
    }
  }
}

// A write refused for damage names the file first, says nothing was
// written, what to do, and when the program does its part: the goods and
// stock files are repaired by the next load, with a copy kept; a month's
// purchases wait for the user's mend.
TEST(拒絕後, ADamagedFileIsToldWithWhatToDoAndWhenItIsRepaired) {
  const QString 月檔 = QStringLiteral("\\進貨資料\\2026年3月進貨記錄.bat");
  for (const QString& 檔 : {出售設定檔, 庫存商品檔, 月檔}) {
    SCOPED_TRACE(檔.toStdString());
    const QString 說明 = 損壞不寫入說明(檔);
    EXPECT_TRUE(說明.startsWith(檔)) << 說明.toStdString();
    EXPECT_TRUE(說明.contains(QStringLiteral("這次沒有寫入")));
    EXPECT_TRUE(說明.contains(QStringLiteral("修好損壞的那一行")) && 說明.contains(QStringLiteral("再操作一次即可儲存")));
    if (檔 == 月檔) {
      EXPECT_FALSE(說明.contains(QStringLiteral("自動修復")));
    } else {
      EXPECT_TRUE(說明.contains(QStringLiteral("下次載入資料時")) && 說明.contains(QStringLiteral("自動修復")));
      EXPECT_TRUE(說明.contains(備份檔名(檔)));
    }
  }
}

}  // namespace
}  // namespace data_store
