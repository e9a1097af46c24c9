// The data upgrade window: the first stage (old goods file into stock lots,
// item codes, the old files removed only after everything was written) and
// the second stage (goods' item-code links into 庫存鍵, both files in the
// current layout), on small old-format files written here.
#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "system_windows/upgrade_window.h"
#include "fixture.h"
#include "platform/core/records.h"

using namespace platform;
using namespace system_windows;
using data_store::設定值;
using sys_test::檔案應為;
using sys_test::讀出;
using sys_test::視窗測試;

namespace {

const QString 成功訊息 =
    QStringLiteral("已經升級完畢，注意! 升級後的出售與庫存格式不同，請勿將舊版資料檔案，複製回此版中使用");

// One record of the oldest goods file: 23 fields, the ones carried over
// named, the others filled so that a mix-up would show.
QString 舊記錄(const QString& 條碼, const QString& 類別, const QString& 名稱, const QString& 數量,
              const QString& 進價, const QString& 備註) {
  QStringList f = {條碼, 類別, 名稱, "規格", "2008年3月1日", 數量, "2", "不用8", 進價, "不用10",
                   "不用11", "不用12", "2008年1月1日", "30天", 備註};
  for (int k = 16; k <= 23; ++k) f << QStringLiteral("不用%1").arg(k);
  return u'"' + f.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n");
}

// The stock lot the first stage writes for it.
QString 新庫存(const QString& 條碼, const QString& 類別, const QString& 名稱, const QString& 數量,
              const QString& 進價, const QString& 備註, const QString& 代號) {
  return QStringLiteral("\"%1\",\"%2\",\"%3\",\"規格\",\"2008年3月1日\",\"%4\",\"%5\",\"2\",\"2008年1月1日\","
                        "\"30天\",0,\"\",\"\",\"%6\",\"%7\",34\r\n")
      .arg(條碼, 類別, 名稱, 進價, 數量, 代號, 備註);
}

const QString 現有庫存 = QStringLiteral(
    "\"900\",\"飲料\",\"綠茶\",\"瓶\",\"2024年1月2日\",\"10\",\"5\",\"1\",\"\",\"\",\"0\",\"甲廠\",\"\",\"\","
    "\"\",42\r\n");

class 升級視窗 : public 視窗測試 {
 public:
  版本升級& 開啟() {
    版本升級& w = instance<版本升級>();
    shoptest::show(w);
    return w;
  }
  void 舊檔(int 筆數) {
    QString s;
    for (int i = 1; i <= 筆數; ++i)
      s += 舊記錄(QString::number(100 + i), "文具", QStringLiteral("筆%1").arg(i), QString::number(i * 3),
                  QString::number(i * 10), i == 2 ? "舊, 備註" : "");
    sys_test::寫入(舊出售商品檔, s);
  }
  void 清單檔() {
    makeFolder(舊清單資料夾);
    for (const char* n : {"商品分類.txt", "商品規格.txt", "商品項目.txt"})
      sys_test::寫入(舊清單資料夾 + "\\" + QString::fromUtf8(n), "\"x\"\r\n");
  }
};

TEST_F(升級視窗, 開啟時提醒備份_依舊版旗標顯示第一或第二段) {
  {
    版本升級& w = 開啟();
    ASSERT_EQ(env->boxes.size(), 1u);
    EXPECT_EQ(env->boxes[0].text, "注意! 確保您的記錄資料安全，請先將全部檔案備份後，再進行升級");
    EXPECT_EQ(env->boxes[0].title, "備份提示");
    EXPECT_EQ(env->boxes[0].icon(), vbExclamation);
    EXPECT_TRUE(w.確定升級.Visible);
    EXPECT_FALSE(w.二段升級.Visible);
    EXPECT_FALSE(w.完成更新(0).Visible);
    EXPECT_TRUE(w.提示二.Caption().startsWith("注意事項!\r\n升級後 (商品資料)"));
    // Leaving before a stage ends the program and changes nothing.
    shoptest::click(w.完成更新(1));
    EXPECT_EQ(env->endCalls, 1);
  }
  unloadAll();
  shoptest::settle();
  data_store::舊版庫存旗標 = true;
  版本升級& w = 開啟();
  EXPECT_FALSE(w.確定升級.Visible);
  EXPECT_TRUE(w.二段升級.Visible);
  EXPECT_EQ(w.提示二.Caption(),
            "注意事項!\r\n升級後，完成後請先執行【出售功能】\r\n若無出現錯誤提示，表示順利升級成功");
}

TEST_F(升級視窗, 第一段_舊商品成為庫存_代號接續_舊檔移除) {
  舊檔(3);
  清單檔();
  sys_test::寫入(data_store::庫存商品檔, 現有庫存);
  設定值[7] = "00110011001";  // the stock window's display flags
  版本升級& w = 開啟();
  shoptest::click(w.確定升級);
  檔案應為(data_store::庫存商品檔, 現有庫存 + 新庫存("101", "文具", "筆1", "3", "10", "", "1RE") +
                                      新庫存("102", "文具", "筆2", "6", "20", "舊, 備註", "2RE") +
                                      新庫存("103", "文具", "筆3", "9", "30", "", "3RE"));
  EXPECT_EQ(設定值[7], "3RE");
  std::array<QString, 19> e;
  e[7] = "3RE";
  檔案應為(data_store::設定資料檔, shoptest::設定行(e));
  EXPECT_FALSE(fileExists(舊出售商品檔));
  EXPECT_FALSE(folderExists(舊清單資料夾));
  EXPECT_TRUE(w.完成更新(0).Visible);
  EXPECT_FALSE(w.確定升級.Enabled);
  ASSERT_EQ(env->boxes.size(), 2u);
  EXPECT_EQ(env->boxes[1].text, 成功訊息);
  EXPECT_EQ(env->boxes[1].title, "完成提示");
  EXPECT_EQ(env->boxes[1].icon(), vbExclamation);
  shoptest::click(w.完成更新(0));
  EXPECT_EQ(env->endCalls, 1);

  // The lots read back as lots of the current program (34 is no old layout).
  data_store::讀取庫存資料();
  EXPECT_EQ(data_store::庫存商品筆數, 4);
  EXPECT_FALSE(data_store::舊版庫存旗標);

  // A later run in the same month goes on from the last code.
  unloadAll();
  shoptest::settle();
  舊檔(1);
  shoptest::click(開啟().確定升級);
  EXPECT_TRUE(讀出(data_store::庫存商品檔).endsWith(新庫存("101", "文具", "筆1", "3", "10", "", "4RE")));
}


TEST_F(升級視窗, 第一段_代號字尾依年月_範圍外的年份只有月份字母) {
  struct 案例 {
    int 年, 月;
    const char* 原代號;
    QStringList 代號;
  } 案例表[] = {
      {2008, 3, "9BC", {"10BC", "11BC"}},   // same month: continues
      {2008, 4, "9BC", {"1BD", "2BD"}},     // a new month starts at 1
      {2040, 3, "1C", {"1C", "1C"}},        // no year letter: never continues
      {2032, 12, "", {"1ZL", "2ZL"}},
  };
  for (const 案例& c : 案例表) {
    SCOPED_TRACE(c.年);
    unloadAll();
    shoptest::settle();
    env->setToday(c.年, c.月, 1);
    deleteFile(data_store::庫存商品檔);
    舊檔(2);
    設定值[7] = QString::fromUtf8(c.原代號);
    shoptest::click(開啟().確定升級);
    const QStringList lines = 讀出(data_store::庫存商品檔).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(splitRecord(lines[i]).at(13), c.代號[i]);
    EXPECT_EQ(設定值[7], c.代號[1]);
  }
}

TEST_F(升級視窗, 第一段_空的舊檔_不建庫存仍移除舊檔並成功) {
  sys_test::寫入(舊出售商品檔, "");
  清單檔();
  sys_test::寫入(舊清單資料夾 + "\\自己的.txt", "留著");
  版本升級& w = 開啟();
  shoptest::click(w.確定升級);
  EXPECT_FALSE(fileExists(data_store::庫存商品檔));
  EXPECT_FALSE(fileExists(data_store::設定資料檔));
  EXPECT_FALSE(fileExists(舊出售商品檔));
  // The folder keeps a file the program did not make, so it stays.
  EXPECT_TRUE(fileExists(舊清單資料夾 + "\\自己的.txt"));
  EXPECT_FALSE(fileExists(舊清單資料夾 + "\\商品分類.txt"));
  EXPECT_EQ(env->boxes.back().text, 成功訊息);
}

TEST_F(升級視窗, 第一段_不完整或超過容量或寫不進去_什麼都不變也不說成功) {
  struct 案例 {
    const char* 名稱;
    std::function<void(升級視窗&)> 準備;
    const char* 訊息開頭;
  } 案例表[] = {
      {"少一個欄位",
       [](升級視窗& t) {
         t.舊檔(2);
         QString s = sys_test::讀出(舊出售商品檔);
         s += QStringLiteral("\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\","
                             "\"14\",\"15\",\"16\",\"17\",\"18\",\"19\",\"20\",\"21\",\"22\"\r\n");
         sys_test::寫入(舊出售商品檔, s);
       },
       "舊版商品資料 \\出售商品.bat 第 3 行"},
      {"超過一萬筆庫存",
       [](升級視窗& t) {
         t.舊檔(2);
         QString s;
         for (int i = 0; i < 9999; ++i) s += 現有庫存;
         sys_test::寫入(data_store::庫存商品檔, s);
       },
       "舊版商品資料有 2 筆，加上現有的 9999 筆"},
      {"庫存檔唯讀",
       [](升級視窗& t) {
         t.舊檔(2);
         sys_test::寫入(data_store::庫存商品檔, 現有庫存);
         sys_test::設為唯讀(data_store::庫存商品檔);
       },
       "檔案寫入失敗"},
  };
  for (const 案例& c : 案例表) {
    SCOPED_TRACE(c.名稱);
    unloadAll();
    shoptest::settle();
    deleteFile(data_store::庫存商品檔);
    deleteFile(data_store::設定資料檔);
    c.準備(*this);
    清單檔();
    const QByteArray 舊 = readAll(舊出售商品檔), 庫存 = readAll(data_store::庫存商品檔);
    env->boxes.clear();
    版本升級& w = 開啟();
    shoptest::click(w.確定升級);
    ASSERT_EQ(env->boxes.size(), 2u);
    EXPECT_TRUE(env->boxes[1].text.startsWith(QString::fromUtf8(c.訊息開頭))) << env->boxes[1].text.toStdString();
    EXPECT_EQ(env->boxes[1].title, "錯誤提示");
    EXPECT_EQ(readAll(舊出售商品檔), 舊);
    EXPECT_EQ(readAll(data_store::庫存商品檔), 庫存);
    EXPECT_TRUE(fileExists(舊清單資料夾 + "\\商品分類.txt"));
    EXPECT_FALSE(w.完成更新(0).Visible);
    EXPECT_TRUE(w.確定升級.Enabled);
    EXPECT_EQ(env->endCalls, 0);
    QFile::setPermissions(path(data_store::庫存商品檔), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

// Stock of the older layout: item codes in field 14, layout mark below 34.
const QString 舊版庫存 = QStringLiteral(
    "\"1\",\"文具\",\"筆\",\"紅\",\"2008年1月1日\",\"10\",\"5\",\"1\",\"\",\"\",\"0\",\"\",\"\",\"7AB\",\"第一批\",33\r\n"
    "\"2\",\"文具\",\"筆\",\"藍\",\"2008年1月2日\",\"11\",\"0\",\"1\",\"\",\"\",\"0\",\"乙廠\",\"\",\"2AB\",\"\",33\r\n"
    "\"3\",\"文具\",\"尺\",\"長\",\"2008年1月3日\",\"12\",\"4\",\"1\",\"\",\"\",\"1\",\"\",\"\",\"7AB\",\"同代號\",33\r\n"
    "\"4\",\"紙\",\"影印紙\",\"A4\",\"2024年1月3日\",\"99\",\"8\",\"1\",\"\",\"\",\"0\",\"\",\"\",\"\",\"新的\",42\r\n");

QString 出售(const QString& 條碼, const QStringList& 鍵) {
  return shoptest::商品行(
      {條碼, "文具", "商品" + 條碼, "規格", "5", "20", "18", "15", "0", "0", "0", "3", "", "備註", "", 鍵});
}

// The lot in the current layout: fields 13 and 14 empty, mark 42.
QString 新版(const QString& s) {
  QStringList f = splitRecord(s.trimmed());
  QString out;
  for (int k = 0; k < 15; ++k) out += u'"' + (k == 12 || k == 13 ? QString() : f[k]) + QStringLiteral("\",");
  return out + QStringLiteral("42\r\n");
}

TEST_F(升級視窗, 第二段_商品代號換成庫存鍵_兩檔改為新版格式) {
  for (bool 售完 : {false, true}) {
    SCOPED_TRACE(售完);
    unloadAll();
    shoptest::settle();
    data_store::重設共用資料();
    sys_test::寫入(data_store::庫存商品檔, 舊版庫存);
    sys_test::寫入(data_store::出售設定檔,
                   出售("A", {"7AB", "", "2AB"}) + 出售("B", {"9ZZ", "2AB", "0"}) + 出售("C", {"文具筆紅"}));
    // As the reload leaves things: both tables loaded, the old layout seen.
    data_store::售完設定旗標 = 售完;
    data_store::讀取庫存資料();
    data_store::讀取出售設定();
    ASSERT_TRUE(data_store::舊版庫存旗標);
    env->boxes.clear();
    版本升級& w = 開啟();
    shoptest::click(w.二段升級);

    // A code held by two lots links to the first in file order; a code of
    // no lot stays; a sold-out lot's code still links.
    檔案應為(data_store::出售設定檔, 出售("A", {"文具筆紅", "", "文具筆藍"}) + 出售("B", {"9ZZ", "文具筆藍"}) +
                                          出售("C", {"文具筆紅"}));
    const QStringList lots = 舊版庫存.split("\r\n", Qt::SkipEmptyParts);
    QString expected;
    for (int i = 0; i < lots.size(); ++i)
      if (!(售完 && i == 1)) expected += 新版(lots[i]);
    檔案應為(data_store::庫存商品檔, expected);
    ASSERT_EQ(env->boxes.size(), 2u);
    EXPECT_EQ(env->boxes[1].text, 成功訊息);
    EXPECT_TRUE(w.完成更新(0).Visible);
    // With UPGRADE_PNG set, the finished second stage is saved there.
    if (const QByteArray png = qgetenv("UPGRADE_PNG"); !png.isEmpty()) {
      shoptest::settle();
      EXPECT_TRUE(w.widget()->grab().toImage().save(QString::fromLocal8Bit(png)));
    }
    data_store::讀取庫存資料();
    EXPECT_FALSE(data_store::舊版庫存旗標);
  }
}

TEST_F(升級視窗, 第二段_寫不進去時不說成功_兩檔與記憶體回到原樣) {
  // The goods file is written first, the stock file second: either failing
  // leaves both files as they were.
  for (const QString& 唯讀檔 : {data_store::出售設定檔, data_store::庫存商品檔}) {
    SCOPED_TRACE(唯讀檔.toStdString());
    unloadAll();
    shoptest::settle();
    data_store::重設共用資料();
    for (const QString& f : {data_store::出售設定檔, data_store::庫存商品檔})
      QFile::setPermissions(path(f), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sys_test::寫入(data_store::庫存商品檔, 舊版庫存);
    const QString goods = 出售("A", {"7AB"});
    sys_test::寫入(data_store::出售設定檔, goods);
    data_store::讀取庫存資料();
    data_store::讀取出售設定();
    sys_test::設為唯讀(唯讀檔);
    env->boxes.clear();
    版本升級& w = 開啟();
    shoptest::click(w.二段升級);
    檔案應為(data_store::出售設定檔, goods);
    檔案應為(data_store::庫存商品檔, 舊版庫存);
    ASSERT_EQ(env->boxes.size(), 2u);
    EXPECT_EQ(env->boxes[1].title, "錯誤提示");
    EXPECT_FALSE(w.完成更新(0).Visible);
    EXPECT_TRUE(w.二段升級.Enabled);
    EXPECT_EQ(std::as_const(data_store::出售商品表)[0].材料鍵[0], "7AB");
    EXPECT_TRUE(data_store::舊版庫存旗標);
  }
}

}  // namespace
