// A save puts the user's change on the file as it is now.
#include <gtest/gtest.h>

#include "data_store/fixture.h"
#include "data_store/members.h"
#include "data_store/purchase_changes.h"
#include "data_store/save_merge.h"
#include "platform/core/records.h"
#include "support/read_faults.h"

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
  bool 基準未讀 = false;  // 基準 is what was shown in place of a file never read
};

const 合併例 合併例表[] = {
    {"a file never read: an edited record it lacks is added", "h,-,-", "h,-,x", "", "h,-,x", true},
    {"a file never read: a record removed as shown goes, one the file holds otherwise stays", "a,1;b,2",
     "", "a,1;b,5", "b,5", true},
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
     "h,T1,mine,T3", true},
    {"defaults shown for a file read: the field the file holds otherwise", "h,-,-,-", "h,-,mine,-", "h,T1,T2,T3",
     nullptr},
    {"a counter merges as the larger", "no,10,x", "no,11,x", "no,15,x", "no,15,x"},
    {"a counter merges as the larger, ours larger", "no,10,x", "no,16,x", "no,15,x", "no,16,x"},
    // (A record another program added at the file's end stays at the end.)
    {"the user's order over the file's additions", "a,1;b,2;c,3", "c,3;a,1;b,2", "a,1;b,2;c,3;d,4",
     "c,3;a,1;b,2;d,4"},
    {"both reordered", "a,1;b,2;c,3", "c,3;a,1;b,2", "b,2;a,1;c,3", nullptr},
    {"records of one name matched in order", "a,1;a,2", "a,1;a,9", "a,1;a,2;a,3", "a,1;a,9;a,3"},
};

// Records without a number of their own: one the user removed (or whose key
// fields the user edited) that the file no longer holds is a conflict.
TEST(三方合併測試, 移除的記錄須仍在檔中) {
  記錄規則<筆> r = 規則();
  r.移除須仍在 = true;
  EXPECT_TRUE(三方合併(表(QStringLiteral("a,1,x;b,2,y")), 表(QStringLiteral("b,2,y")), 表(QStringLiteral("A,1,x;b,2,y")), r).衝突);
  EXPECT_TRUE(三方合併(表(QStringLiteral("a,1,x;b,2,y")), 表(QStringLiteral("z,1,x;b,2,y")), 表(QStringLiteral("A,1,x;b,2,y")), r).衝突)
      << "the key edited by both";
  const 合併結果<筆> m = 三方合併(表(QStringLiteral("a,1,x;b,2,y")), 表(QStringLiteral("z,1,x;b,2,y")),
                                 表(QStringLiteral("a,1,x;b,2,Y")), r);
  ASSERT_FALSE(m.衝突);
  EXPECT_EQ(文(m.記錄), QStringLiteral("z,1,x;b,2,Y"));
}

// The same rule with its key given as the fields it is made of (a large
// table's records grouped without a key made for each).
記錄規則<筆> 鍵欄規則() {
  記錄規則<筆> r = 規則();
  以鍵欄<筆>(r, [](const 筆& x) { return 鍵欄({x.isEmpty() ? QStringView() : QStringView(x.at(0))}); });
  return r;
}

TEST(三方合併測試, 使用者的變更放在現在的檔案上) {
  for (const bool 依鍵欄 : {false, true})
  for (const 合併例& c : 合併例表) {
    SCOPED_TRACE(c.說明);
    SCOPED_TRACE(依鍵欄 ? "by the key's fields" : "by the key");
    const 合併結果<筆> m = 三方合併(表(QString::fromUtf8(c.基準)), 表(QString::fromUtf8(c.畫面)),
                                   表(QString::fromUtf8(c.現讀)), 依鍵欄 ? 鍵欄規則() : 規則(), c.基準未讀);
    if (!c.結果) {
      EXPECT_TRUE(m.衝突);
      continue;
    }
    ASSERT_FALSE(m.衝突);
    EXPECT_EQ(文(m.記錄), QString::fromUtf8(c.結果));
  }
}

// Records that can share a key (members of one name and day, purchases of
// one good from one supplier on one day): what another program did (a
// record of that key removed, a key field changed, a record appended) x
// what the user did to one of them (edited, removed, renamed, added). The
// change is stored only while the file holds that key's records as read,
// records appended after them aside; nothing of the file's is ever lost.
// Records are written "name,day,count,note"; each rule's record is made of
// them.
struct 同鍵例 {
  const char* 說明;
  const char* 現讀;
  const char* 使用者;  // e: record 1's note to "N", r: record 1 removed, n: renamed "黃", a: one added, x: record 2 edited
  const char* 結果;    // nullptr: a conflict
};
constexpr const char* 同鍵基準 = "王,1,10,p1;王,1,20,p2;李,2,5,p3";
const 同鍵例 同鍵例表[] = {
    {"removed one of the key: edit", "王,1,20,p2;李,2,5,p3", "e", nullptr},
    {"removed one of the key: remove", "王,1,20,p2;李,2,5,p3", "r", nullptr},
    {"removed one of the key: rename", "王,1,20,p2;李,2,5,p3", "n", nullptr},
    {"removed one of the key: add", "王,1,20,p2;李,2,5,p3", "a", nullptr},
    {"removed one of the key: another key's record edited", "王,1,20,p2;李,2,5,p3", "x", "王,1,20,p2;李,2,5,N"},
    {"a key field changed: edit", "汪,1,10,p1;王,1,20,p2;李,2,5,p3", "e", nullptr},
    {"a key field changed: remove", "汪,1,10,p1;王,1,20,p2;李,2,5,p3", "r", nullptr},
    {"a key field changed: rename", "汪,1,10,p1;王,1,20,p2;李,2,5,p3", "n", nullptr},
    {"a key field changed: add", "汪,1,10,p1;王,1,20,p2;李,2,5,p3", "a", nullptr},
    {"appended one of the key: edit", "王,1,10,p1;王,1,20,p2;李,2,5,p3;王,1,30,p4", "e",
     "王,1,10,p1;王,1,20,N;李,2,5,p3;王,1,30,p4"},
    {"appended one of the key: remove", "王,1,10,p1;王,1,20,p2;李,2,5,p3;王,1,30,p4", "r",
     "王,1,10,p1;李,2,5,p3;王,1,30,p4"},
    {"appended one of the key: rename", "王,1,10,p1;王,1,20,p2;李,2,5,p3;王,1,30,p4", "n",
     "王,1,10,p1;黃,1,20,p2;李,2,5,p3;王,1,30,p4"},
    {"appended one of the key: add", "王,1,10,p1;王,1,20,p2;李,2,5,p3;王,1,30,p4", "a",
     "王,1,10,p1;王,1,20,p2;李,2,5,p3;王,1,30,p4;王,1,0,p5"},
    // A rename is an edit of that record: over another program's change of
    // another field it is stored; a record gone is a conflict, never added
    // again with its counts at 0.
    {"another field changed: rename", "王,1,10,p1;王,1,25,p2;李,2,5,p3", "n", nullptr},
    {"the renamed record's count changed, the key single", "王,1,10,p1;王,1,20,p2;李,2,9,p3", "m",
     "王,1,10,p1;王,1,20,p2;林,2,9,p3"},
    {"the renamed record gone", "王,1,10,p1;王,1,20,p2", "m", nullptr},
};

// One rule's record from "name,day,count,note".
template <class R>
struct 同鍵檔 {
  std::function<R(const QStringList&)> 記錄;
  std::function<QStringList(const R&)> 文;
  記錄規則<R> 規則;

  std::vector<R> 表(const char* s) const {
    std::vector<R> out;
    for (const QString& r : QString::fromUtf8(s).split(u';')) out.push_back(記錄(r.split(u',')));
    return out;
  }
  QString 文字(const std::vector<R>& t) const {
    QStringList rs;
    for (const R& r : t) rs << 文(r).join(u',');
    return rs.join(u';');
  }
  void 試() const {
    const std::vector<R> 基準 = 表(同鍵基準);
    for (const 同鍵例& c : 同鍵例表) {
      SCOPED_TRACE(c.說明);
      std::vector<R> 畫面 = 基準;
      std::vector<int> 來源 = 依序來源(基準.size());
      const QString u = QString::fromUtf8(c.使用者);
      auto 改 = [&](size_t i, int f, const char* v) {
        QStringList t = 文(畫面[i]);
        t[f] = QString::fromUtf8(v);
        畫面[i] = 記錄(t);
      };
      if (u == u"e") 改(1, 3, "N");
      if (u == u"x") 改(2, 3, "N");
      if (u == u"n") 改(1, 0, "黃");
      if (u == u"m") 改(2, 0, "林");
      if (u == u"r") {
        畫面.erase(畫面.begin() + 1);
        來源 = 依序來源(基準.size(), 1);
      }
      if (u == u"a") {
        畫面.push_back(記錄(QStringList{u"王"_qs, u"1"_qs, u"0"_qs, u"p5"_qs}));
        來源 = 依序來源(基準.size(), -1, 1);
      }
      const 合併結果<R> m = 三方合併(基準, 畫面, 表(c.現讀), 規則, false, &來源);
      if (!c.結果) {
        EXPECT_TRUE(m.衝突);
        continue;
      }
      ASSERT_FALSE(m.衝突);
      EXPECT_EQ(文字(m.記錄), QString::fromUtf8(c.結果));
    }
  }
};

TEST(三方合併測試, 同鍵的會員只在檔案仍如所讀時變更) {
  同鍵檔<會員記錄> t;
  t.記錄 = [](const QStringList& f) {
    會員記錄 m;
    m.會員姓名 = f.value(0);
    m.登記日期 = f.value(1);
    m.消費金額 = f.value(2);
    m.電話 = f.value(3);
    return m;
  };
  t.文 = [](const 會員記錄& m) { return QStringList{m.會員姓名, m.登記日期, m.消費金額, m.電話}; };
  t.規則 = 會員規則();
  t.試();
}

TEST(三方合併測試, 同鍵的進貨只在檔案仍如所讀時變更) {
  同鍵檔<進貨記錄> t;
  t.記錄 = [](const QStringList& f) {
    進貨記錄 x;
    x.進貨廠商 = u"甲商行"_qs;
    x.種類 = u"飲料"_qs;
    x.名稱 = f.value(0);
    x.進貨日期 = f.value(1);
    x.進貨量 = f.value(2);
    x.結算方式 = f.value(3);
    return x;
  };
  t.文 = [](const 進貨記錄& x) { return QStringList{x.名稱, x.進貨日期, x.進貨量, x.結算方式}; };
  t.規則 = 進貨記錄規則();
  t.試();
}

// Purchases of one good from one supplier on other days are told apart by
// the day: the corrected one goes on its own record, whatever another
// program did to the other.
TEST(三方合併測試, 不同日的進貨各自變更) {
  const 記錄規則<進貨記錄> r = 進貨記錄規則();
  auto 筆 = [](const char* 日, const char* 量) {
    進貨記錄 x;
    x.進貨廠商 = u"甲商行"_qs;
    x.名稱 = u"茶"_qs;
    x.進貨日期 = QString::fromUtf8(日);
    x.進貨量 = QString::fromUtf8(量);
    return x;
  };
  const std::vector<進貨記錄> 基準{筆("3月5日", "10"), 筆("3月20日", "20")};
  std::vector<進貨記錄> 畫面 = 基準;
  畫面[0].進貨量 = u"12"_qs;
  const std::vector<int> 來源 = 依序來源(2);
  EXPECT_TRUE(三方合併(基準, 畫面, {筆("3月20日", "20")}, r, false, &來源).衝突) << "the 5th's purchase is gone";
  const 合併結果<進貨記錄> m = 三方合併(基準, 畫面, {筆("3月20日", "25"), 筆("3月5日", "10")}, r, false, &來源);
  ASSERT_FALSE(m.衝突);
  ASSERT_EQ(m.記錄.size(), 2u);
  EXPECT_EQ(m.記錄[0].進貨量, u"25"_qs);
  EXPECT_EQ(m.記錄[1].進貨量, u"12"_qs);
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
  platform::setReadFaultHook(nullptr);
  檔案應為(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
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

// A file whose new records are appended: a change that only adds records
// after the file's last one appends them, every byte the file holds kept
// (here a form the writer would not write); any other change rewrites it.
TEST_F(儲存變更測試, 只在檔尾加入的記錄以附加存入) {
  存檔方式<筆> m = 方式();
  m.附加成 = [](const std::vector<筆>& t) -> std::optional<QByteArray> {
    platform::RecordWriter w;
    for (const 筆& r : t) w.text(r[0]).number(platform::Val(r[1])).text(r[2]).endRecord();
    return w.take();
  };
  寫入(檔, QStringLiteral("\"a\",1,\"x\"\r\n"));
  所讀<筆> 基準 = 讀();
  EXPECT_EQ(儲存變更(m, 基準, 表(QStringLiteral("a,1,x;n,5,u"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"a\",1,\"x\"\r\n\"n\",5,\"u\"\r\n"));
  // Another program added a record since: the user's comes after it.
  寫入(檔, QStringLiteral("\"a\",1,\"x\"\r\n\"n\",5,\"u\"\r\n\"c\",3,\"z\"\r\n"));
  EXPECT_EQ(儲存變更(m, 基準, 表(QStringLiteral("a,1,x;n,5,u;k,6,v"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"a\",1,\"x\"\r\n\"n\",5,\"u\"\r\n\"c\",3,\"z\"\r\n\"k\",6,\"v\"\r\n"));
  EXPECT_EQ(文(基準.記錄), QStringLiteral("a,1,x;n,5,u;c,3,z;k,6,v"));
  // A record changed: the file is written whole.
  EXPECT_EQ(儲存變更(m, 基準, 表(QStringLiteral("a,9,x;n,5,u;c,3,z;k,6,v"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"a\",\"9\",\"x\"\r\n\"n\",\"5\",\"u\"\r\n\"c\",\"3\",\"z\"\r\n\"k\",\"6\",\"v\"\r\n"));
  // A file removed since it was read is made again whole.
  platform::deleteFile(檔);
  EXPECT_EQ(儲存變更(m, 基準, 表(QStringLiteral("a,9,x;n,5,u;c,3,z;k,6,v;e,7,w"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"a\",\"9\",\"x\"\r\n\"n\",\"5\",\"u\"\r\n\"c\",\"3\",\"z\"\r\n\"k\",\"6\",\"v\"\r\n"
                             "\"e\",\"7\",\"w\"\r\n"));
  EXPECT_TRUE(訊息記錄.empty());
}

// A save that is one file of an action over several: made ready over the
// file as it reads now, stored only over that file, made ready again when
// the file changed before the action was stored.
TEST_F(儲存變更測試, 準備的變更只存在準備時的檔案上) {
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
  所讀<筆> 基準 = 讀();
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n"));
  待存變更<筆> 變更;
  ASSERT_EQ(準備變更(方式(), 基準, 表(QStringLiteral("a,9,x")), 變更), 存檔結果::已儲存);
  EXPECT_EQ(文(變更.記錄), QStringLiteral("a,9,x;c,3,z"));
  檔案應為(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n"));  // nothing written yet
  const QString 再改 = QStringLiteral("\"a\",\"1\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n\"d\",\"4\",\"w\"\r\n");
  寫入(檔, 再改);
  {
    檔案交易 交易;
    交易.改寫(變更.改寫);
    platform::Result 拒絕;
    EXPECT_FALSE(交易.提交(QString(), &拒絕));
    EXPECT_EQ(拒絕.refusal, platform::Result::Refusal::Changed);
    檔案應為(檔, 再改);
  }
  ASSERT_EQ(準備變更(方式(), 基準, 表(QStringLiteral("a,9,x")), 變更), 存檔結果::已儲存);
  檔案交易 交易;
  交易.改寫(變更.改寫);
  ASSERT_TRUE(交易.提交());
  變更已儲存(方式(), 基準, std::move(變更));
  檔案應為(檔, QStringLiteral("\"a\",\"9\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n\"d\",\"4\",\"w\"\r\n"));
  EXPECT_EQ(文(基準.記錄), QStringLiteral("a,9,x;c,3,z;d,4,w"));
  // The window's read is the file stored: the next save goes straight on.
  EXPECT_EQ(儲存變更(方式(), 基準, 表(QStringLiteral("a,9,x;c,3,z"))), 存檔結果::已儲存);
  檔案應為(檔, QStringLiteral("\"a\",\"9\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n"));
  // A conflict: nothing ready, the read the file as it is.
  寫入(檔, QStringLiteral("\"a\",\"7\",\"x\"\r\n"));
  EXPECT_EQ(準備變更(方式(), 基準, 表(QStringLiteral("a,8,x;c,3,z")), 變更), 存檔結果::衝突);
  EXPECT_EQ(文(基準.記錄), QStringLiteral("a,7,x"));
}

// A window that showed the design's texts in place of a file it could not
// read (or that was not there): once the file reads, only what was typed
// goes on it; a record of them the file does not hold is stored as shown.
TEST_F(儲存變更測試, 設計的佔位只存使用者輸入的) {
  struct 例 {
    const char* 說明;
    const char* 檔;  // nullptr: not there
    const char* 畫面;
    const char* 結果;
  };
  const 例 例表[] = {
      {"the file holds the record: the typed field alone", "\"h\",\"T1\",\"T2\"\r\n", "h,-,mine",
       "\"h\",\"T1\",\"mine\"\r\n"},
      {"the file holds other records: the shown record added", "\"a\",\"1\",\"x\"\r\n", "h,-,mine",
       "\"a\",\"1\",\"x\"\r\n\"h\",\"-\",\"mine\"\r\n"},
      {"the file is not there: written as shown", nullptr, "h,-,mine", "\"h\",\"-\",\"mine\"\r\n"},
  };
  for (const 例& c : 例表) {
    SCOPED_TRACE(c.說明);
    platform::deleteFile(檔);
    寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
    platform::setReadFaultHook([](const QString&) {
      platform::ReadFault f;
      f.openError = EACCES;
      return f;
    });
    所讀<筆> 基準 = 讀();
    platform::setReadFaultHook(nullptr);
    ASSERT_TRUE(基準.讀取.unreadable());
    基準.記錄 = 表(QStringLiteral("h,-,-"));
    基準.佔位鍵.insert(QStringLiteral("h"));
    platform::deleteFile(檔);
    if (c.檔) 寫入(檔, QString::fromUtf8(c.檔));
    EXPECT_EQ(儲存變更(方式(), 基準, 表(QString::fromUtf8(c.畫面))), 存檔結果::已儲存);
    檔案應為(檔, QString::fromUtf8(c.結果));
    EXPECT_TRUE(基準.佔位鍵.isEmpty()) << "the window's read is now the file written";
    platform::forgetFailedReads();
  }
  EXPECT_TRUE(訊息記錄.empty());
}

// Made ready for a commit with other files: nothing written; the content
// is the change put on the file as it is now, to go only over that file.
TEST_F(儲存變更測試, 準備變更不寫入而交出改寫) {
  寫入(檔, QStringLiteral("\"a\",\"1\",\"x\"\r\n"));
  所讀<筆> 基準 = 讀();
  const QString 他 = QStringLiteral("\"a\",\"1\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n");
  寫入(檔, 他);
  待存變更<筆> 變更;
  const 檔案改寫& w = 變更.改寫;
  ASSERT_EQ(準備變更(方式(), 基準, 表(QStringLiteral("a,9,x")), 變更), 存檔結果::已儲存);
  檔案應為(檔, 他);
  EXPECT_EQ(文(變更.記錄), QStringLiteral("a,9,x;c,3,z"));
  EXPECT_EQ(w.檔名, 檔);
  ASSERT_TRUE(w.讀取戳記.has_value());
  ASSERT_TRUE(寫入檔案(w));
  檔案應為(檔, QStringLiteral("\"a\",\"9\",\"x\"\r\n\"c\",\"3\",\"z\"\r\n"));
  // Written over by another program before the commit: the commit is refused.
  基準 = 讀();
  ASSERT_EQ(準備變更(方式(), 基準, 表(QStringLiteral("a,8,x;c,3,z")), 變更), 存檔結果::已儲存);
  寫入(檔, 他 + QStringLiteral("\"d\",\"4\",\"w\"\r\n"));
  EXPECT_FALSE(寫入檔案(w));
  訊息記錄.clear();
  // The same field changed by another program: a conflict, 基準 the fresh read.
  寫入(檔, QStringLiteral("\"a\",\"7\",\"x\"\r\n"));
  EXPECT_EQ(準備變更(方式(), 基準, 表(QStringLiteral("a,8,x;c,3,z")), 變更), 存檔結果::衝突);
  EXPECT_EQ(文(基準.記錄), QStringLiteral("a,7,x"));
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_TRUE(訊息記錄[0].文字.startsWith(QStringLiteral("檔案在讀取之後已經被其他程式變更")));
}

// A save that reads again only where another program changed the file
// (逐段合併): what it stores is what a merge of the whole file stores (the
// same outcome, the same records, the same bytes, the same window
// afterwards); it reads the whole file only where the user's change and the
// other program's meet, or where the file is not as this program writes it.
class 逐段合併測試 : public 儲存變更測試 {
 protected:
  int 整檔讀數 = 0;  // reads of the whole file by the save
  存檔方式<筆> 逐段方式() {
    存檔方式<筆> m = 方式();
    m.寫一筆 = [](platform::RecordWriter& w, const 筆& r) { w.text(r[0]).text(r[1]).text(r[2]).endRecord(); };
    m.讀段 = [](const QByteArray& bytes) -> std::optional<記錄段<筆>> {
      記錄段<筆> 段;
      platform::RecordReader reader(bytes);
      QStringList fields;
      for (;;) {
        const auto st = reader.next(fields, 3);
        if (st == platform::RecordReader::Status::End) break;
        if (st != platform::RecordReader::Status::Ok) return std::nullopt;
        段.界.push_back(reader.recordStart());
        段.記錄.push_back(fields);
      }
      段.界.push_back(reader.position());
      return 段;
    };
    const auto 讀 = m.讀;
    m.讀自 = [this, 讀](platform::FileRead) {
      ++整檔讀數;
      return 讀();
    };
    m.容量 = 100;
    return m;
  }
  // The same, for a 基準 given as the bytes it was read from (所讀::未解):
  // `來源` is what 解基準 gives once it reads them.
  存檔方式<筆> 位元組方式(const std::vector<int>& 來源) {
    存檔方式<筆> m = 逐段方式();
    m.欄數 = platform::FieldCount(3);
    m.讀來同 = [](const platform::RecordSlices& f, const 筆& r) {
      for (qsizetype k = 0; k < 3; ++k)
        if (!f.equals(k, r[k])) return false;
      return true;
    };
    m.解基準 = [來源, 讀段 = m.讀段](所讀<筆>& b, const std::vector<筆>&) {
      b.記錄 = 讀段(b.位元組)->記錄;
      b.位元組 = QByteArray();
      b.未解 = false;
      return 來源;
    };
    return m;
  }
  // Records "k,v,w;..." as this program writes them.
  static QByteArray 寫(const QString& t) {
    QByteArray out;
    for (const 筆& r : 表(t)) out += ("\"" + r[0] + "\",\"" + r[1] + "\",\"" + r[2] + "\"\r\n").toUtf8();
    return out;
  }
};

TEST_F(逐段合併測試, 只讀回其他程式改過的段_結果與整檔合併相同) {
  const QString 原 = u"a,1,x;b,2,y;c,3,z;d,4,w;e,5,v"_qs;
  struct 例 {
    const char* 說明;
    QByteArray 他;        // the file as another program left it
    const char* 畫面;
    std::vector<int> 來源;
    const char* 結果;     // nullptr: a conflict
    bool 逐段;            // merged by the bytes that changed alone
    QByteArray 讀時 = {};  // the file as the window read it (寫(原) when empty)
    int 位元組逐段 = -1;   // the same, given as bytes (-1: as 逐段, unless one was removed)
  };
  const std::vector<int> 每筆 = 依序來源(5);
  const 例 例表[] = {
      {"another record changed", 寫(u"a,1,x;b,2,y;c,3,z;d,44,w;e,5,v"_qs), "a,9,x;b,2,y;c,3,z;d,4,w;e,5,v", 每筆,
       "a,9,x;b,2,y;c,3,z;d,44,w;e,5,v", true},
      {"the next record changed", 寫(u"a,1,x;b,2,y;c,33,z;d,4,w;e,5,v"_qs), "a,1,x;b,2,y;c,3,z;d,8,w;e,5,v", 每筆,
       "a,1,x;b,2,y;c,33,z;d,8,w;e,5,v", true},
      {"another field of the same record", 寫(u"a,1,X;b,2,y;c,3,z;d,4,w;e,5,v"_qs), "a,9,x;b,2,y;c,3,z;d,4,w;e,5,v",
       每筆, "a,9,X;b,2,y;c,3,z;d,4,w;e,5,v", false},
      {"the same field of the same record", 寫(u"a,7,x;b,2,y;c,3,z;d,4,w;e,5,v"_qs), "a,9,x;b,2,y;c,3,z;d,4,w;e,5,v",
       每筆, nullptr, false},
      {"another record removed", 寫(u"a,1,x;c,3,z;d,4,w;e,5,v"_qs), "a,1,x;b,2,y;c,3,z;d,8,w;e,5,v", 每筆,
       "a,1,x;c,3,z;d,8,w;e,5,v", true},
      {"a record put first", 寫(u"n,0,q;a,1,x;b,2,y;c,3,z;d,4,w;e,5,v"_qs), "a,1,x;b,2,y;c,3,z;d,4,w;e,7,v", 每筆,
       "n,0,q;a,1,x;b,2,y;c,3,z;d,4,w;e,7,v", true},
      {"the user removed one, another was added", 寫(u"a,1,x;b,2,y;c,3,z;d,4,w;e,5,v;f,6,t"_qs), "a,1,x;b,2,y;d,4,w;e,5,v",
       依序來源(5, 2), "a,1,x;b,2,y;d,4,w;e,5,v;f,6,t", true},
      {"the user removed the record another program changed", 寫(u"a,1,x;b,2,y;c,30,z;d,4,w;e,5,v"_qs),
       "a,1,x;b,2,y;d,4,w;e,5,v", 依序來源(5, 2), nullptr, false},
      {"the user added one", 寫(u"a,1,x;b,22,y;c,3,z;d,4,w;e,5,v"_qs), "a,1,x;b,2,y;c,3,z;d,4,w;e,5,v;g,7,u",
       依序來源(5, -1, 1), "a,1,x;b,22,y;c,3,z;d,4,w;e,5,v;g,7,u", true},
      {"both added one of one name", 寫(u"a,1,x;b,2,y;c,3,z;d,4,w;e,5,v;g,6,u"_qs), "a,1,x;b,2,y;c,3,z;d,4,w;e,5,v;g,7,u",
       依序來源(5, -1, 1), nullptr, false},
      {"the user renamed one", 寫(u"a,1,x;b,2,y;c,3,z;d,4,w;e,55,v"_qs), "a2,1,x;b,2,y;c,3,z;d,4,w;e,5,v", 每筆,
       "a2,1,x;b,2,y;c,3,z;d,4,w;e,55,v", true},
      {"renamed to the name of one another program added", 寫(u"a,1,x;b,2,y;c,3,z;d,4,w;e,5,v;a2,0,n"_qs),
       "a2,1,x;b,2,y;c,3,z;d,4,w;e,5,v", 每筆, "a2,1,x;b,2,y;c,3,z;d,4,w;e,5,v;a2,0,n", false},
      {"a record in a form of the other program's own", 寫(u"a,1,x;b,2,y;c,3,z"_qs) + "\"d\",44,\"w\"\r\n" + 寫(u"e,5,v"_qs),
       "a,9,x;b,2,y;c,3,z;d,4,w;e,5,v", 每筆, "a,9,x;b,2,y;c,3,z;d,44,w;e,5,v", true},
      {"every record in the other program's form", QByteArray("\"a\",1,\"x\"\r\n\"b\",2,\"y\"\r\n"
       "\"c\",3,\"z\"\r\n\"d\",4,\"w\"\r\n\"e\",5,\"v\"\r\n"), "a,1,x;b,9,y;c,3,z;d,4,w;e,5,v", 每筆,
       "a,1,x;b,9,y;c,3,z;d,4,w;e,5,v", false},
      {"a damaged record among them", 寫(u"a,1,x;b,2,y"_qs) + "\"c\",\"3\"\r\n" + 寫(u"d,4,w;e,5,v"_qs),
       "a,1,x;b,2,y;c,3,z;d,4,w;e,6,v", 每筆, nullptr, false},
      {"the last record without its line end, the user adds", 寫(原) + "\"f\",\"6\",\"t\"", "a,1,x;b,2,y;c,3,z;d,4,w;e,5,v;g,7,u",
       依序來源(5, -1, 1), "a,1,x;b,2,y;c,3,z;d,4,w;e,5,v;f,6,t;g,7,u", true},
      {"the user changed nothing", 寫(u"a,1,x;b,2,y;c,3,z;d,40,w;e,5,v"_qs), "a,1,x;b,2,y;c,3,z;d,4,w;e,5,v", 每筆,
       "a,1,x;b,2,y;c,3,z;d,40,w;e,5,v", true},
      {"the last two records removed", 寫(u"a,1,x;b,2,y;c,3,z"_qs), "a,9,x;b,2,y;c,3,z;d,4,w;e,5,v", 每筆,
       "a,9,x;b,2,y;c,3,z", true},
      {"written again as it was", 寫(原), "a,1,x;b,2,y;c,8,z;d,4,w;e,5,v", 每筆, "a,1,x;b,2,y;c,8,z;d,4,w;e,5,v", true},
      {"the first and the last record changed, the user's between", 寫(u"a,0,x;b,2,y;c,3,z;d,4,w;e,0,v"_qs),
       "a,1,x;b,2,y;c,8,z;d,4,w;e,5,v", 每筆, "a,0,x;b,2,y;c,8,z;d,4,w;e,0,v", false},
      {"read in a form of another program's own, another record changed",
       寫(u"a,1,x;b,20,y;c,3,z"_qs) + "\"d\",4,\"w\"\r\n" + 寫(u"e,5,v"_qs), "a,9,x;b,2,y;c,3,z;d,4,w;e,5,v", 每筆,
       "a,9,x;b,20,y;c,3,z;d,4,w;e,5,v", true, 寫(u"a,1,x;b,2,y;c,3,z"_qs) + "\"d\",4,\"w\"\r\n" + 寫(u"e,5,v"_qs)},
      {"read in a form of another program's own, the user changed that record",
       寫(u"a,1,x;b,20,y;c,3,z"_qs) + "\"d\",4,\"w\"\r\n" + 寫(u"e,5,v"_qs), "a,1,x;b,2,y;c,3,z;d,7,w;e,5,v", 每筆,
       "a,1,x;b,20,y;c,3,z;d,7,w;e,5,v", false, 寫(u"a,1,x;b,2,y;c,3,z"_qs) + "\"d\",4,\"w\"\r\n" + 寫(u"e,5,v"_qs),
       1},
  };
  for (const 例& c : 例表) {
    SCOPED_TRACE(c.說明);
    struct 存後 {
      存檔結果 r;
      QString 記錄;
      QByteArray 檔;
    };
    const QByteArray 讀時 = c.讀時.isEmpty() ? 寫(原) : c.讀時;
    const auto 存 = [&](const 存檔方式<筆>& m, bool 位元組) {
      寫入位元組(檔, 讀時);
      所讀<筆> 基準 = m.讀();
      if (位元組) {
        基準.記錄.clear();
        基準.位元組 = 讀時;
        基準.未解 = true;
        // Known to be as this program writes them (the file it wrote last).
        基準.位元組如寫 = c.讀時.isEmpty();
      }
      寫入位元組(檔, c.他);
      const 存檔結果 r = 儲存變更(m, 基準, 表(QString::fromUtf8(c.畫面)), 位元組 ? std::vector<int>{} : c.來源);
      訊息記錄.clear();
      return 存後{r, 文(基準.記錄), platform::readAll(檔)};
    };
    const 存後 整 = 存(方式(), false);
    整檔讀數 = 0;
    const 存後 段 = 存(逐段方式(), false);
    EXPECT_EQ(段.r, 整.r);
    EXPECT_EQ(段.記錄, 整.記錄) << "the window afterwards";
    EXPECT_EQ(段.檔, 整.檔) << "the file";
    const int 段讀數 = std::exchange(整檔讀數, 0);
    const 存後 位 = 存(位元組方式(c.來源), true);
    EXPECT_EQ(位.r, 整.r) << "given as bytes";
    EXPECT_EQ(位.記錄, 整.記錄) << "the window afterwards, given as bytes";
    EXPECT_EQ(位.檔, 整.檔) << "the file, given as bytes";
    // Given as bytes, the rows are the records read in order: one removed
    // is merged as a whole.
    const bool 位逐段 = c.位元組逐段 >= 0 ? c.位元組逐段 == 1 : c.逐段 && 表(QString::fromUtf8(c.畫面)).size() >= 5;
    EXPECT_EQ(整檔讀數, 位逐段 ? 0 : 1) << "given as bytes";
    整檔讀數 = 段讀數;
    if (c.結果) {
      EXPECT_EQ(整.r, 存檔結果::已儲存);
      EXPECT_EQ(段.記錄, QString::fromUtf8(c.結果));
    } else {
      EXPECT_NE(整.r, 存檔結果::已儲存);
      EXPECT_EQ(段.檔, c.他) << "nothing stored";
    }
    EXPECT_EQ(整檔讀數, c.逐段 ? 0 : 1) << "the whole file read again";
  }
}

// The file written by another program once more between the merge and the
// write: the save is worked out again over the newer file, from what the
// window holds (not from the records the first merge made).
TEST_F(逐段合併測試, 寫入前又被改過則由畫面再合併一次) {
  寫入位元組(檔, 寫(u"a,1,x;b,2,y;c,3,z;d,4,w"_qs));
  const 存檔方式<筆> m = 逐段方式();
  所讀<筆> 基準 = m.讀();
  寫入位元組(檔, 寫(u"a,1,x;b,2,y;c,33,z;d,4,w"_qs));
  int 寫次 = 0;
  platform::setWriteFaultHook([&](const QString&) {
    if (寫次++ == 0) {
      QFile f(platform::path(檔));
      f.open(QIODevice::WriteOnly | QIODevice::Truncate);
      f.write(寫(u"a,1,x;b,2,y;c,33,z;d,4,w;n,0,q"_qs));
    }
    return 0;
  });
  EXPECT_EQ(儲存變更(m, 基準, 表(u"a,9,x;b,2,y;c,3,z;d,4,w;e,5,v"_qs), 依序來源(4, -1, 1)), 存檔結果::已儲存);
  platform::setWriteFaultHook(nullptr);
  EXPECT_GE(寫次, 2);
  EXPECT_EQ(整檔讀數, 0);
  EXPECT_EQ(文(讀().記錄), u"a,9,x;b,2,y;c,33,z;d,4,w;n,0,q;e,5,v"_qs);
  EXPECT_EQ(文(基準.記錄), u"a,9,x;b,2,y;c,33,z;d,4,w;n,0,q;e,5,v"_qs);
  EXPECT_TRUE(訊息記錄.empty());
}

// The save that reads again only what changed, over a file it cannot read
// (refused, the file byte for byte as it was; once mended the same press
// stores) and over a file removed since the read (made from the window).
TEST_F(逐段合併測試, 讀不到的檔案不寫入_修好再按即存_被刪除則由畫面寫回) {
  const QByteArray 他 = 寫(u"a,1,x;b,22,y;c,3,z"_qs);
  // The read given as records, and as the bytes it was read from.
  for (const bool 位元組 : {false, true}) {
    const 存檔方式<筆> m = 位元組 ? 位元組方式(依序來源(3)) : 逐段方式();
    const auto 讀時 = [&](const QString& t) {
      寫入位元組(檔, 寫(t));
      所讀<筆> 基準 = m.讀();
      if (位元組) {
        基準.記錄.clear();
        基準.位元組 = 寫(t);
        基準.未解 = true;
        基準.位元組如寫 = true;
      }
      return 基準;
    };
    for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
      SCOPED_TRACE(std::string(例.名) + (位元組 ? ", given as bytes" : ", given as records"));
      所讀<筆> 基準 = 讀時(u"a,1,x;b,2,y;c,3,z"_qs);
      寫入位元組(檔, 他);
      {
        const shoptest::讀取故障中 故障({檔}, 例.於(他.size()));
        EXPECT_EQ(儲存變更(m, 基準, 表(u"a,9,x;b,2,y;c,3,z"_qs), 位元組 ? std::vector<int>{} : 依序來源(3)),
                  存檔結果::無法讀取);
      }
      EXPECT_EQ(platform::readAll(檔), 他);
      訊息記錄.clear();
      EXPECT_EQ(儲存變更(m, 基準, 表(u"a,9,x;b,2,y;c,3,z"_qs), 位元組 ? std::vector<int>{} : 依序來源(3)),
                存檔結果::已儲存);
      EXPECT_EQ(platform::readAll(檔), 寫(u"a,9,x;b,22,y;c,3,z"_qs));
      platform::forgetFailedReads();
    }
    所讀<筆> 基準 = 讀時(u"a,1,x;b,2,y"_qs);
    platform::deleteFile(檔);
    EXPECT_EQ(儲存變更(m, 基準, 表(u"a,9,x;b,2,y"_qs), 位元組 ? std::vector<int>{} : 依序來源(2)), 存檔結果::已儲存);
    EXPECT_EQ(platform::readAll(檔), 寫(u"a,9,x;b,2,y"_qs));
  }
  EXPECT_TRUE(訊息記錄.empty());
}

// A counter counted in an order of its own (a letter, then a number).
// A key given by its fields is the key their 接合鍵 makes: the same key
// (and hash) exactly when the joined texts are equal, however the fields
// split them.
TEST(三方合併測試, 鍵欄即其接合鍵) {
  const QString 日 = u"2024年1月1日"_qs, 日王 = u"2024年1月1日王"_qs, 王小明 = u"王小明"_qs, 小明 = u"小明"_qs,
                分 = QString(QChar(0x1f)), 甲 = u"甲"_qs, 乙 = u"乙"_qs, 甲分乙 = 甲 + 分 + 乙, 空;
  struct 例 {
    const char* 說明;
    鍵欄 a, b;
  };
  const 例 例表[] = {
      {"the same fields", 鍵欄({日, 王小明}, false), 鍵欄({日, 王小明}, false)},
      {"one joined text split otherwise", 鍵欄({日, 王小明}, false), 鍵欄({日王, 小明}, false)},
      {"other texts", 鍵欄({日, 王小明}, false), 鍵欄({日, 小明}, false)},
      {"with separators", 鍵欄({甲, 乙}), 鍵欄({甲, 乙})},
      {"a field holding the separator", 鍵欄({甲, 乙, 空}), 鍵欄({甲分乙, 空})},
      {"empty fields", 鍵欄({空, 甲}), 鍵欄({甲, 空})},
  };
  for (const 例& c : 例表) {
    SCOPED_TRACE(c.說明);
    const bool 同 = c.a.接合() == c.b.接合();
    EXPECT_EQ(c.a == c.b, 同);
    if (同) {
      EXPECT_EQ(c.a.雜湊(), c.b.雜湊());
    }
  }
  EXPECT_EQ(接合鍵({甲, 乙}), 甲分乙);
  EXPECT_EQ(接合鍵({日, 王小明}, false), 日 + 王小明);
}

TEST(三方合併測試, 計數依自訂次序取大) {
  記錄規則<筆> r = 規則();
  r.小於 = [](const QString& a, const QString& b) {
    return a.left(1) != b.left(1) ? a.left(1) < b.left(1) : a.mid(1).toInt() < b.mid(1).toInt();
  };
  EXPECT_EQ(文(三方合併(表(u"no,A9,x"_qs), 表(u"no,A10,x"_qs), 表(u"no,A12,x"_qs), r).記錄), u"no,A12,x"_qs);
  EXPECT_EQ(文(三方合併(表(u"no,A9,x"_qs), 表(u"no,B1,x"_qs), 表(u"no,A12,x"_qs), r).記錄), u"no,B1,x"_qs);
}

}  // namespace
}  // namespace data_store::testing
