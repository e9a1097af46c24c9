// Goods and stock read ahead on threads of their own while the start waits:
// a load takes what they read only when it is what the load would read
// itself, and leaves damage, the capacity and changed files to the load.
#include "data_store/goods_stock.h"
#include "fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace data_store::testing {
namespace {

QString 商品行(const QString& code, const QString& name, const QStringList& links) {
  return shoptest::商品行({code, u"飲料"_qs, name, u"瓶"_qs, u"12.5"_qs, u"20"_qs, u"18"_qs, u"15"_qs, u"1"_qs,
                          u"3"_qs, u"50"_qs, u"7"_qs, u"2024年5月1日"_qs, u"冷藏"_qs, u"a.jpg"_qs, links});
}

QString 庫存行(const QString& name, const QString& qty, const QString& mark = u"42"_qs) {
  return shoptest::庫存行({u"S-"_qs + name, u"飲料"_qs, name, u"瓶"_qs, u"2024年1月2日"_qs, u"10"_qs, qty, u"2"_qs,
                          u"2024年1月1日"_qs, u"30天"_qs, u"1"_qs, u"甲商"_qs, QString(), u"P"_qs + name, u"備"_qs, mark});
}

// The shared tables as a load left them: every slot up to one past the
// count (a load leaves the last record it did not count there), the pick
// rows, the flags and the file states.
QStringList 表況() {
  QStringList out;
  out << QString::number(出售商品筆數) << QString::number(庫存商品筆數) << 庫存格式碼
      << QString::number(舊版庫存旗標) << QString::number(出售設定狀態.損壞) << QString::number(庫存資料狀態.損壞)
      << QString::fromLatin1(出售設定狀態.尾段.toHex()) << QString::fromLatin1(庫存資料狀態.尾段.toHex());
  const auto& 出售 = std::as_const(出售商品表);
  const auto& 庫存 = std::as_const(庫存商品表);
  for (int i = 0; i <= 出售商品筆數; ++i) {
    const 出售商品& r = 出售[i];
    QStringList f{r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.出售成本, r.定價, r.會員價, r.優惠價,
                  r.稅金,     r.多件數,   r.多件價,   r.賣出數量, r.出售期限, r.備註, r.圖檔名稱};
    for (const QString& k : r.材料鍵) f << k;
    const 品名& p = std::as_const(出售品名表)[i];
    f << p.物品類別 << p.商品名稱 << p.規格名稱;
    out << u"出售 "_qs + f.join(u'|');
  }
  for (int i = 0; i <= 庫存商品筆數; ++i) {
    const 庫存批& r = 庫存[i];
    const 品名& p = std::as_const(庫存品名表)[i];
    out << u"庫存 "_qs + QStringList{r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.進貨日期, r.進貨價, r.庫存數量,
                                     r.不足提示量, r.生產日期, r.保質期, r.過期提醒, r.進貨廠商, r.備註, r.商品代號,
                                     p.物品類別, p.商品名稱, p.規格名稱}
                              .join(u'|');
  }
  return out;
}

class 預讀測試 : public 資料夾測試 {
 protected:
  // Loads both files as the reload does.
  void 載入() {
    讀取結果 = {讀取出售設定(), 讀取庫存資料()};
  }
  std::pair<bool, bool> 讀取結果;
};

struct 案例 {
  const char* 名稱;
  QString 商品, 庫存;
  bool 售完;
};

// Whatever the files hold, a load that takes the reads made ahead leaves
// the tables, flags and messages exactly as a load of the files does.
TEST_F(預讀測試, TakenReadsLoadWhatTheFilesLoad) {
  const QString 商品 = 商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}) +
                       商品行(u"A2"_qs, u"無料"_qs, {u"0"_qs}) +                           // no link
                       商品行(QString(), QString(), {u"k"_qs}).replace(u"\"飲料\""_qs, u"\"\""_qs)
                           .replace(u"\"瓶\""_qs, u"\"\""_qs) +                            // deleted
                       商品行(u"A4"_qs, u"奶茶"_qs, {QString(), u"飲料奶茶瓶"_qs}) +
                       商品行(u"A5"_qs, u"末"_qs, {});                                     // last, not counted
  const QString 庫存 = 庫存行(u"甲"_qs, u"0"_qs) + 庫存行(u"乙"_qs, u"3"_qs) + 庫存行(u"丙"_qs, u"-2"_qs) +
                       庫存行(u"丁"_qs, u"5"_qs, u"31"_qs) + 庫存行(u"戊"_qs, u"0"_qs, u"x"_qs);
  const 案例 cases[] = {
      {"sold-out option on", 商品, 庫存, true},
      {"sold-out option off", 商品, 庫存, false},
      {"empty files", QString(), QString(), true},
  };
  for (const 案例& c : cases) {
    SCOPED_TRACE(c.名稱);
    寫入(出售設定檔, c.商品);
    寫入(庫存商品檔, c.庫存);
    重設共用資料();
    售完設定旗標 = c.售完;
    載入();
    const QStringList 直讀 = 表況();
    const auto 直讀結果 = 讀取結果;
    if (!c.商品.isEmpty()) {
      // What the fixture is for: a record left past the count, the older
      // layout mark.
      EXPECT_EQ(std::as_const(出售商品表)[出售商品筆數].條碼編號, u"A5"_qs);
      EXPECT_TRUE(舊版庫存旗標);
    }

    重設共用資料();
    售完設定旗標 = c.售完;
    const int 採用 = 預讀採用次數();
    預讀出售與庫存();
    等候預讀();
    載入();
    EXPECT_EQ(預讀採用次數(), 採用 + 2);
    EXPECT_EQ(表況(), 直讀);
    EXPECT_EQ(讀取結果, 直讀結果);

    // Again over the tables just loaded (their slots in use).
    預讀出售與庫存();
    等候預讀();
    載入();
    EXPECT_EQ(預讀採用次數(), 採用 + 4);
    EXPECT_EQ(表況(), 直讀);
    EXPECT_TRUE(訊息記錄.empty());
  }
}

// A file written after it was read ahead is read by the load itself: a
// replace through a temporary name, and a rewrite in place. A read ahead is
// taken once; and dropped with the shared data.
TEST_F(預讀測試, FilesChangedMeanwhileAreReadAgain) {
  寫入(出售設定檔, 商品行(u"A1"_qs, u"舊"_qs, {u"k"_qs}));
  寫入(庫存商品檔, 庫存行(u"舊"_qs, u"1"_qs));
  const int 採用 = 預讀採用次數();
  預讀出售與庫存();
  等候預讀();
  const QByteArray 新商品 = platform::cp950::encode(商品行(u"B1"_qs, u"新"_qs, {u"k"_qs}) + 商品行(u"B2"_qs, u"二"_qs, {u"k"_qs}));
  ASSERT_TRUE(platform::replaceFile(出售設定檔, 新商品));
  寫入(庫存商品檔, 庫存行(u"新新"_qs, u"1"_qs));
  載入();
  EXPECT_EQ(預讀採用次數(), 採用);
  ASSERT_EQ(出售商品筆數, 2);
  EXPECT_EQ(出售商品表[0].商品名稱, u"新"_qs);
  ASSERT_EQ(庫存商品筆數, 1);
  EXPECT_EQ(庫存商品表[0].商品名稱, u"新新"_qs);

  // Taken once: the next load reads the file.
  預讀出售與庫存();
  等候預讀();
  載入();
  EXPECT_EQ(預讀採用次數(), 採用 + 2);
  寫入(庫存商品檔, 庫存行(u"三"_qs, u"1"_qs) + 庫存行(u"四"_qs, u"1"_qs));
  載入();
  EXPECT_EQ(預讀採用次數(), 採用 + 2);
  EXPECT_EQ(庫存商品筆數, 2);

  // Dropped with the shared data (as between two tests).
  預讀出售與庫存();
  重設共用資料();
  載入();
  EXPECT_EQ(預讀採用次數(), 採用 + 2);
  EXPECT_EQ(出售商品筆數, 2);
}

// A rewrite in place of the same size whose modification time is put back
// (a restore, a copy that keeps times) leaves the file number, the size and
// the modification time as they were: the load still reads the file.
TEST_F(預讀測試, ASameSizeRewriteWithItsTimePutBackIsReadAgain) {
  struct 檔案 {
    QString 檔名, 舊, 新;
  };
  const 檔案 files[] = {
      {出售設定檔, 商品行(u"A1"_qs, u"舊"_qs, {u"k"_qs}), 商品行(u"A1"_qs, u"新"_qs, {u"k"_qs})},
      {庫存商品檔, 庫存行(u"舊"_qs, u"1"_qs), 庫存行(u"新"_qs, u"1"_qs)},
  };
  for (const 檔案& f : files) 寫入(f.檔名, f.舊);
  const int 採用 = 預讀採用次數();
  預讀出售與庫存();
  等候預讀();
  for (const 檔案& f : files) {
    SCOPED_TRACE(f.檔名.toStdString());
    const QByteArray name = QFile::encodeName(platform::path(f.檔名));
    struct stat before {};
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    // The system's clock past the file's last change first, so that the
    // rewrite's change time differs however coarse the clock.
    for (int i = 0; i < 2000; ++i) {
      timespec now{};
      ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
      if (now.tv_sec > before.st_ctim.tv_sec ||
          (now.tv_sec == before.st_ctim.tv_sec && now.tv_nsec > before.st_ctim.tv_nsec))
        break;
      ::usleep(1000);
    }
    寫入(f.檔名, f.新);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  }
  載入();
  EXPECT_EQ(預讀採用次數(), 採用);
  ASSERT_EQ(出售商品筆數, 1);
  EXPECT_EQ(出售商品表[0].商品名稱, u"新"_qs);
  ASSERT_EQ(庫存商品筆數, 1);
  EXPECT_EQ(庫存商品表[0].商品名稱, u"新"_qs);
}

// The sold-out option changed after the stock was read ahead: the load
// reads the stock under the option as it is now.
TEST_F(預讀測試, SoldOutOptionChangedMeanwhile) {
  寫入(出售設定檔, 商品行(u"A1"_qs, u"綠茶"_qs, {u"k"_qs}));
  寫入(庫存商品檔, 庫存行(u"甲"_qs, u"0"_qs) + 庫存行(u"乙"_qs, u"3"_qs));
  售完設定旗標 = false;
  const int 採用 = 預讀採用次數();
  預讀出售與庫存();
  等候預讀();
  售完設定旗標 = true;
  載入();
  EXPECT_EQ(預讀採用次數(), 採用 + 1);  // the goods only
  ASSERT_EQ(庫存商品筆數, 1);
  EXPECT_EQ(庫存商品表[0].商品名稱, u"乙"_qs);
}

// Damage and the capacity are the load's: its repair, its messages, the
// records beyond the capacity kept.
TEST_F(預讀測試, DamageAndTheCapacityAreLeftToTheLoad) {
  QString cut = 商品行(u"A2"_qs, u"紅茶"_qs, {u"飲料紅茶瓶"_qs});
  cut = cut.left(cut.lastIndexOf(u"\r\n"_qs));
  for (int i = 0; i < 20; ++i) cut = cut.left(cut.lastIndexOf(u','));  // its stock link lost too
  寫入(出售設定檔, 商品行(u"A1"_qs, u"綠茶"_qs, {u"飲料綠茶瓶"_qs}) + cut);
  QString lots;
  for (int i = 0; i < 商品容量; ++i) lots += 庫存行(QString::number(i), u"1"_qs);
  寫入(庫存商品檔, lots + 庫存行(u"多"_qs, u"1"_qs));
  const int 採用 = 預讀採用次數();
  預讀出售與庫存();
  等候預讀();
  EXPECT_THROW(讀取出售設定(), platform::ProgramEnd);
  // Warned, the line dropped told, done.
  EXPECT_EQ(標題(), (QStringList{u"自動修復提示"_qs, u"完成修復提示"_qs, u"完成修復提示"_qs}));
  EXPECT_EQ(結束次數, 1);
  ASSERT_TRUE(讀取庫存資料());
  EXPECT_EQ(庫存商品筆數, 商品容量);
  EXPECT_EQ(訊息記錄.size(), 4u);  // the capacity told
  EXPECT_FALSE(庫存資料狀態.尾段.isEmpty());
  EXPECT_EQ(預讀採用次數(), 採用);
}

}  // namespace
}  // namespace data_store::testing
