// A save puts the user's change on the file as it is now.
#include <gtest/gtest.h>

#include "data_store/fixture.h"
#include "data_store/save_merge.h"
#include "platform/core/records.h"

namespace data_store::testing {
namespace {

// A record "key,a,b" as text: records are written "k1=a|b;k2=..." in the
// cases below.
using 筆 = QStringList;

std::vector<筆> 表(const QString& s) {
  std::vector<筆> out;
  if (s.isEmpty()) return out;
  for (const QString& r : s.split(u';')) out.push_back(r.split(u','));
  return out;
}
QString 文(const std::vector<筆>& t) {
  QStringList rs;
  for (const 筆& r : t) rs << r.join(u',');
  return rs.join(u';');
}

記錄規則<筆> 規則() {
  記錄規則<筆> r;
  r.鍵 = [](const 筆& x) { return x.value(0); };
  r.欄 = [](const 筆& x) { return x; };
  r.組 = [](const QStringList& f) { return f; };
  r.取大 = [](const QString& key, int field) { return key == QStringLiteral("no") && field == 1; };
  return r;
}

struct 合併例 {
  const char* 說明;
  const char* 基準;
  const char* 畫面;
  const char* 現讀;
  const char* 結果;  // nullptr: a conflict
};

const 合併例 合併例表[] = {
    {"nothing changed anywhere", "a,1,x;b,2,y", "a,1,x;b,2,y", "a,1,x;b,2,y", "a,1,x;b,2,y"},
    {"the user's edit over another program's edit of another record", "a,1,x;b,2,y", "a,9,x;b,2,y",
     "a,1,x;b,2,Y", "a,9,x;b,2,Y"},
    {"the user's edit over another program's edit of another field", "a,1,x", "a,9,x", "a,1,X", "a,9,X"},
    {"both made the same edit", "a,1,x", "a,9,x", "a,9,x", "a,9,x"},
    {"both edited the same field", "a,1,x", "a,9,x", "a,8,x", nullptr},
    {"the record the user edited is gone", "a,1,x;b,2,y", "a,9,x;b,2,y", "b,2,y", nullptr},
    {"the user removed a record, another program added one", "a,1,x;b,2,y", "b,2,y", "a,1,x;b,2,y;c,3,z",
     "b,2,y;c,3,z"},
    {"the user removed a record another program changed", "a,1,x;b,2,y", "b,2,y", "a,5,x;b,2,y", nullptr},
    {"both removed the same record", "a,1,x;b,2,y", "b,2,y", "b,2,y", "b,2,y"},
    {"the user added at the end, another program too", "a,1,x", "a,1,x;n,5,u", "a,1,x;c,3,z",
     "a,1,x;c,3,z;n,5,u"},
    {"the user added in the middle", "a,1,x;b,2,y", "a,1,x;n,5,u;b,2,y", "a,1,x;b,2,y;c,3,z",
     "a,1,x;n,5,u;b,2,y;c,3,z"},
    {"both added the very same record", "a,1,x", "a,1,x;n,5,u", "a,1,x;n,5,u", "a,1,x;n,5,u"},
    {"both added a record by one name, not the same", "a,1,x", "a,1,x;n,5,u", "a,1,x;n,6,u", nullptr},
    {"a file never read: what the user typed goes on the file", "", "n,5,u", "a,1,x;b,2,y",
     "a,1,x;b,2,y;n,5,u"},
    {"defaults shown for a file never read: one field typed", "h,-,-,-", "h,-,mine,-", "h,T1,T2,T3",
     "h,T1,mine,T3"},
    {"a counter merges as the larger", "no,10,x", "no,11,x", "no,15,x", "no,15,x"},
    {"a counter merges as the larger, ours larger", "no,10,x", "no,16,x", "no,15,x", "no,16,x"},
    {"the user's order over the file's additions", "a,1;b,2;c,3", "c,3;a,1;b,2", "a,1;b,2;c,3;d,4",
     "c,3;a,1;b,2;d,4"},
    {"both reordered", "a,1;b,2;c,3", "c,3;a,1;b,2", "b,2;a,1;c,3", nullptr},
    {"records of one name matched in order", "a,1;a,2", "a,1;a,9", "a,1;a,2;a,3", "a,1;a,9;a,3"},
};

TEST(三方合併測試, 使用者的變更放在現在的檔案上) {
  for (const 合併例& c : 合併例表) {
    SCOPED_TRACE(c.說明);
    const 合併結果<筆> m = 三方合併(表(QString::fromUtf8(c.基準)), 表(QString::fromUtf8(c.畫面)),
                                   表(QString::fromUtf8(c.現讀)), 規則());
    if (!c.結果) {
      EXPECT_TRUE(m.衝突);
      continue;
    }
    ASSERT_FALSE(m.衝突);
    EXPECT_EQ(文(m.記錄), QString::fromUtf8(c.結果));
  }
}

// The save itself, over a real file written by "another program" between
// the window's read and its save.
class 儲存變更測試 : public 資料夾測試 {
 protected:
  const QString 檔 = QStringLiteral("\\月結資料\\合併.bat");
  存檔方式<筆> 方式() {
    存檔方式<筆> m;
    m.檔名 = 檔;
    m.規則 = 規則();
    m.讀 = [this] {
      所讀<筆> r;
      platform::FileRead f = platform::readFile(檔);
      if (f.read()) {
        platform::RecordReader reader(f.bytes);
        QStringList fields;
        while (reader.next(fields, 3) == platform::RecordReader::Status::Ok) r.記錄.push_back(fields);
      }
      r.讀取 = std::move(f);
      return r;
    };
    m.寫成 = [](const std::vector<筆>& t) {
      platform::RecordWriter w;
      for (const 筆& r : t) w.text(r[0]).text(r[1]).text(r[2]).endRecord();
      return w.take();
    };
    return m;
  }
  所讀<筆> 讀() { return 方式().讀(); }
};

TEST_F(儲存變更測試, 未變的檔案直接寫入畫面) {
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
  所讀<筆> 基準 = 讀();
  EXPECT_EQ(儲存變更(方式(), 基準, 表(QStringLiteral("a,9,x;b,2,y"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"a\",\"9\",\"x\"\r\n\"b\",\"2\",\"y\"\r\n"));
  // The window's read is now the file written: the next save goes over it.
  EXPECT_EQ(儲存變更(方式(), 基準, 表(QStringLiteral("b,2,y"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"b\",\"2\",\"y\"\r\n"));
  EXPECT_TRUE(訊息記錄.empty());
}

TEST_F(儲存變更測試, 其他程式寫過的檔案保留其他程式的記錄) {
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
  所讀<筆> 基準 = 讀();
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n"));
  EXPECT_EQ(儲存變更(方式(), 基準, 表(QStringLiteral("a,9,x"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"a\",\"9\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n"));
  EXPECT_EQ(文(基準.記錄), QStringLiteral("a,9,x;c,3,z"));
  EXPECT_TRUE(訊息記錄.empty());
}

TEST_F(儲存變更測試, 同一欄被其他程式改過則不儲存並重新讀取) {
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
  所讀<筆> 基準 = 讀();
  const QString 其他 = QStringLiteral("\"a\",\"7\",\"x\"\r\n");
  寫入(檔, 其他);
  EXPECT_EQ(儲存變更(方式(), 基準, 表(QStringLiteral("a,9,x"))), 存檔結果::衝突);
  檔案應為(檔, 其他);
  EXPECT_EQ(文(基準.記錄), QStringLiteral("a,7,x"));  // the window shows the fresh read
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_TRUE(訊息記錄[0].文字.startsWith(QStringLiteral("檔案在讀取之後已經被其他程式變更")));
}

TEST_F(儲存變更測試, 讀取失敗的檔案修復之後只存使用者輸入的) {
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
  platform::setReadFaultHook([](const QString&) {
    platform::ReadFault f;
    f.openError = EACCES;
    return f;
  });
  所讀<筆> 基準 = 讀();  // shows nothing
  ASSERT_TRUE(基準.讀取.unreadable());
  EXPECT_EQ(儲存變更(方式(), 基準, 表(QStringLiteral("n,5,u"))), 存檔結果::無法讀取);
  檔案應為(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
  platform::setReadFaultHook(nullptr);
  // Mended: the very next press stores what was typed, over the file.
  EXPECT_EQ(儲存變更(方式(), 基準, 表(QStringLiteral("n,5,u"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n\"n\",\"5\",\"u\"\r\n"));
  platform::forgetFailedReads();
}

TEST_F(儲存變更測試, 執行中被刪除的檔案由畫面寫回) {
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
  所讀<筆> 基準 = 讀();
  platform::deleteFile(檔);
  EXPECT_EQ(儲存變更(方式(), 基準, 表(QStringLiteral("a,9,x"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"a\",\"9\",\"x\"\r\n"));
}

// A counter counted in an order of its own (a letter, then a number).
TEST(三方合併測試, 計數依自訂次序取大) {
  記錄規則<筆> r = 規則();
  r.小於 = [](const QString& a, const QString& b) {
    return a.left(1) != b.left(1) ? a.left(1) < b.left(1) : a.mid(1).toInt() < b.mid(1).toInt();
  };
  EXPECT_EQ(文(三方合併(表(u"no,A9,x"_qs), 表(u"no,A10,x"_qs), 表(u"no,A12,x"_qs), r).記錄), u"no,A12,x"_qs);
  EXPECT_EQ(文(三方合併(表(u"no,A9,x"_qs), 表(u"no,B1,x"_qs), 表(u"no,A12,x"_qs), r).記錄), u"no,B1,x"_qs);
}

// The change prepared for an action of several files: the content goes
// only over the file as it was read now, and once stored the window's read
// is the file written.
TEST_F(儲存變更測試, 準備的變更只寫在剛讀到的檔案上) {
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
  所讀<筆> 基準 = 讀();
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n"));
  檔案改寫 改寫;
  std::vector<筆> 合併;
  ASSERT_EQ(準備變更(方式(), 基準, 表(QStringLiteral("a,9,x")), 改寫, 合併), 存檔結果::已儲存);
  EXPECT_EQ(文(合併), QStringLiteral("a,9,x;c,3,z"));
  檔案應為(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n"));  // not written yet
  ASSERT_TRUE(改寫.讀取戳記.has_value());
  ASSERT_TRUE(寫入檔案(改寫));
  記下儲存(檔, 基準, 合併);
  檔案應為(檔, QStringLiteral("\"a\",\"9\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n"));
  // Written by another program before the action is stored: refused.
  ASSERT_EQ(準備變更(方式(), 基準, 表(QStringLiteral("a,8,x;c,3,z")), 改寫, 合併), 存檔結果::已儲存);
  寫入(檔, QStringLiteral("\"b\",\"2\",\"y\"\r\n"));
  EXPECT_FALSE(寫入檔案(改寫));
  檔案應為(檔, QStringLiteral("\"b\",\"2\",\"y\"\r\n"));
}

}  // namespace
}  // namespace data_store::testing
