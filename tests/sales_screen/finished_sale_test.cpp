// Storing a sale without the window: the files it writes, byte for byte,
// the transaction numbers, members, stock taken through the goods' stock
// links with its warnings, sold-out goods, and a failed write that leaves
// every file and table as it was.
#include "sales_screen/finished_sale.h"

#include <QDir>
#include <cerrno>
#include <functional>

#include "data_store/data_store.h"
#include "data_store/members.h"
#include "platform/core/files.h"
#include "sales_screen/checkout_fixture.h"
#include "support/read_faults.h"

using platform::Currency;
using namespace sales_screen;
namespace ds = data_store;
using checkout_test::商品行;
using checkout_test::庫存行;

namespace {

const QString 月檔 = QStringLiteral("\\出售資料\\2024年5月出售記錄.bat");
const QString 提示標題 = QStringLiteral("無法扣除 庫存數量提示");

// The settings record with every entry empty but the last transaction
// number (entry 6): 19 entries, two spares and "47".
QString 設定行(const QString& 序號) {
  std::array<QString, 19> 設定值;
  設定值[6] = 序號;
  return shoptest::設定行(設定值);
}

class 儲存交易測試 : public checkout_test::結帳測試 {
 protected:
  // Goods: 紅茶 (two stock links), 綠茶 (one link); stock lots of both.
  void 標準資料() {
    寫入(ds::出售設定檔, 商品行("4710001", "飲料", "紅茶", "600ml", "12", "50", "3", {"茶葉紅茶葉包", "瓶子600ml"}) +
                             商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", {"茶葉綠茶葉包"}));
    寫入(ds::庫存商品檔, 庫存行("茶葉", "紅茶葉", "包", "10") + 庫存行("瓶子", "600ml", "", "20") +
                             庫存行("茶葉", "綠茶葉", "包", "4"));
    ds::設定值[6] = QStringLiteral("E3");
    載入();
  }
  static void 載入() {
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
  }
  // The member picked from the lists: record n, listed with these texts;
  // the boxes show the listed card and phone and the name given.
  static 會員輸入 選定會員(int n, const QString& 卡號, const QString& 姓名, const QString& 電話,
                           const QString& 名字框) {
    會員輸入 m;
    m.卡號 = 卡號;
    m.姓名 = 名字框;
    m.電話 = 電話;
    m.記錄序號 = n;
    m.列出卡號 = 卡號;
    m.列出姓名 = 姓名;
    m.列出電話 = 電話;
    return m;
  }
  static 交易輸入 現金(std::vector<出售列> rows) {
    交易輸入 in;
    in.列 = std::move(rows);
    for (const 出售列& r : in.列) in.累積金額 += r.成交價;
    return in;
  }
};

TEST_F(儲存交易測試, 現金交易寫入月檔設定庫存與商品檔) {
  標準資料();
  const 已存交易 t = 儲存交易(現金({列(0, 2, 100), 列(1, 1.5, 60)}));
  ASSERT_EQ(t.結果, 儲存結果::完成);
  EXPECT_EQ(t.交易序號, "E4");
  EXPECT_TRUE(env.boxes.empty());
  檔案應為(月檔,
           "\"4710001\",\"飲料\",\"紅茶\",\"600ml\",12,100,2,\"p.bmp\",\"\",\"2024年5月15日\",\"\",\"\",\"\",\"E4\",43\r\n"
           "\"4710002\",\"飲料\",\"綠茶\",\"600ml\",10,60,1.5,\"p.bmp\",\"\",\"2024年5月15日\",\"\",\"\",\"\",\"E4\",43\r\n");
  檔案應為(ds::設定資料檔, 設定行("E4"));
  // Sold counts raised; stock taken from every link of each row.
  檔案應為(ds::出售設定檔, 商品行("4710001", "飲料", "紅茶", "600ml", "12", "50", "5", {"茶葉紅茶葉包", "瓶子600ml"}) +
                               商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "1.5", {"茶葉綠茶葉包"}));
  檔案應為(ds::庫存商品檔, 庫存行("茶葉", "紅茶葉", "包", "8") + 庫存行("瓶子", "600ml", "", "18") +
                               庫存行("茶葉", "綠茶葉", "包", "2.5"));
  EXPECT_EQ(ds::設定值[6], "E4");
}

TEST_F(儲存交易測試, 月結交易記下客戶與結帳狀況) {
  struct 例 {
    bool 記帳;
    const char* 狀況;
  };
  for (const 例& c : {例{true, "未結帳"}, 例{false, ""}}) {
    SCOPED_TRACE(c.狀況);
    platform::deleteFile(月檔);
    標準資料();
    交易輸入 in = 現金({列(1, 1, 40)});
    in.月結 = true;
    in.記帳 = c.記帳;
    in.月結客戶 = QStringLiteral("大同行");
    ASSERT_EQ(儲存交易(in).結果, 儲存結果::完成);
    檔案應為(月檔, QStringLiteral("\"4710002\",\"飲料\",\"綠茶\",\"600ml\",10,40,1,\"p.bmp\",\"\",\"2024年5月15日\","
                                  "\"大同行\",\"%1\",\"\",\"E4\",43\r\n")
                       .arg(QString::fromUtf8(c.狀況)));
  }
}

TEST_F(儲存交易測試, 選定的會員累加消費金額並寫入會員鍵) {
  標準資料();
  寫入(ds::會員客戶檔,
       "\"A1\",\"2023年1月2日\",0,\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n"
       "\"B7\",\"2023年3月4日\",\"1250.5\",\"李大華\",\"0922\",\"1980年1月1日\",\"台北\",\"3\",0,0,\"常客\"\r\n"
       "\"C9\",\"2024年1月1日\",\"10\",\"陳三\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  交易輸入 in = 現金({列(0, 1, 45), 列(1, 1, 36)});  // already discounted
  // The name box edited after the pick.
  in.會員 = 選定會員(1, QStringLiteral("B7"), QStringLiteral("李大華"), QStringLiteral("0922"), QStringLiteral("李大"));
  const 已存交易 t = 儲存交易(in);
  ASSERT_EQ(t.結果, 儲存結果::完成);
  EXPECT_EQ(t.會員姓名, "李大華");
  EXPECT_EQ(t.會員卡號, "B7");
  // Order and count kept; only the member's spending grows; #8 bare, the
  // spares empty.
  檔案應為(ds::會員客戶檔,
           "\"A1\",\"2023年1月2日\",\"0\",\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n"
           "\"B7\",\"2023年3月4日\",\"1331.5\",\"李大華\",\"0922\",\"1980年1月1日\",\"台北\",3,\"\",\"\",\"常客\"\r\n"
           "\"C9\",\"2024年1月1日\",\"10\",\"陳三\",\"\",\"\",\"\",0,\"\",\"\",\"\"\r\n");
  EXPECT_FALSE(platform::fileExists(QStringLiteral("\\會員資料\\會員客戶_bat")));
  const QString 行 = 內容(月檔);
  EXPECT_EQ(行.count(QStringLiteral("\"2023年3月4日李大華\",\"E4\",43")), 2) << 行.toStdString();
}

// The sale's amount goes onto the member file as it reads at the press:
// a file that could not be read is stored once mended, another program's
// changes (other members, the member's own spending, members removed
// before him) are kept, and a member no longer there stores nothing.
TEST_F(儲存交易測試, 會員消費加在按下時的會員檔上) {
  const QString 甲 = QStringLiteral("\"A1\",\"2023年1月2日\",0,\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n");
  const QString 李 = QStringLiteral("\"B7\",\"2023年3月4日\",\"%1\",\"李大華\",\"0922\",\"\",\"台北\",\"3\",0,0,\"常客\"\r\n");
  const QString 他人 = QStringLiteral("\"T1\",\"2024年5月1日\",80,\"他人\",\"0933\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  // The members as the checkout rewrites them (#8 bare, the spares empty).
  const QString 存甲 = QStringLiteral("\"A1\",\"2023年1月2日\",\"0\",\"王小明\",\"%1\",\"\",\"\",0,\"\",\"\",\"\"\r\n");
  const QString 存李 = QStringLiteral("\"B7\",\"2023年3月4日\",\"%1\",\"李大華\",\"0922\",\"\",\"台北\",3,\"\",\"\",\"常客\"\r\n");
  const QString 存他人 = QStringLiteral("\"T1\",\"2024年5月1日\",\"80\",\"他人\",\"0933\",\"\",\"\",0,\"\",\"\",\"\"\r\n");
  struct 例 {
    const char* 名;
    QString 按下時;  // the member file when the sale is stored ("": removed)
    bool 無法讀取;   // ... and its read fails at the first press
    QString 存後;    // the member file after ("": the sale is refused)
  };
  const 例 例們[] = {
      {"not read, then mended", 甲 + 李.arg("1250.5"), true, 存甲.arg("0911") + 存李.arg("1331.5")},
      {"another program changed another member and added one", QString(甲).replace("0911", "0955") + 李.arg("1250.5") + 他人,
       false, 存甲.arg("0955") + 存李.arg("1331.5") + 存他人},
      {"another program added to his spending", 甲 + 李.arg("1300"), false, 存甲.arg("0911") + 存李.arg("1381")},
      {"another program removed the member before him", 李.arg("1250.5"), false, 存李.arg("1331.5")},
      {"the member file removed", QString(), false, QString()},
  };
  shoptest::讀取故障 故障;
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名);
    env.boxes.clear();
    platform::deleteFile(月檔);
    標準資料();
    // The lists were filled from this file.
    寫入(ds::會員客戶檔, 甲 + 李.arg("1250.5"));
    if (c.按下時.isEmpty())
      platform::deleteFile(ds::會員客戶檔);
    else
      寫入(ds::會員客戶檔, c.按下時);
    交易輸入 in = 現金({列(0, 1, 45), 列(1, 1, 36)});
    in.會員 = 選定會員(1, QStringLiteral("B7"), QStringLiteral("李大華"), QStringLiteral("0922"), QStringLiteral("李大華"));
    if (c.無法讀取) {
      故障.設定({ds::會員客戶檔}, {EIO, -1, -1, false});
      EXPECT_EQ(儲存交易(in).結果, 儲存結果::失敗);
      故障.停止();
      EXPECT_EQ(內容(ds::會員客戶檔), c.按下時);
      EXPECT_FALSE(platform::fileExists(月檔));
      env.boxes.clear();
    }
    const 已存交易 t = 儲存交易(in);
    if (c.存後.isEmpty()) {
      EXPECT_EQ(t.結果, 儲存結果::會員已變更);
      EXPECT_FALSE(platform::fileExists(ds::會員客戶檔));
      EXPECT_FALSE(platform::fileExists(月檔));
      continue;
    }
    ASSERT_EQ(t.結果, 儲存結果::完成);
    EXPECT_TRUE(env.boxes.empty());
    檔案應為(ds::會員客戶檔, c.存後);
    EXPECT_EQ(內容(月檔).count(QStringLiteral("\"2023年3月4日李大華\",\"E4\",43")), 2);
    故障.解除();
  }
}

TEST_F(儲存交易測試, 櫃檯新會員附加到會員檔) {
  標準資料();
  交易輸入 in = 現金({列(1, 2, 80)});
  會員輸入 m;
  m.卡號 = QStringLiteral("K12");
  m.姓名 = QStringLiteral("林,一\"號");  // typed characters the files cannot carry
  m.電話 = QStringLiteral("02-555");
  in.會員 = m;
  ASSERT_EQ(儲存交易(in).結果, 儲存結果::完成);
  檔案應為(ds::會員客戶檔,
           "\"K12\",\"2024年5月15日\",80,\"林一號\",\"02-555\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  EXPECT_TRUE(內容(月檔).contains(QStringLiteral("\"2024年5月15日林一號\",\"E4\",43")));
}

TEST_F(儲存交易測試, 會員不寫入的情形) {
  標準資料();
  寫入(ds::會員客戶檔, "\"A1\",\"2023年1月2日\",0,\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n");
  const QByteArray 原會員 = platform::readAll(ds::會員客戶檔);
  struct 例 {
    const char* 名稱;
    QString 姓名;
    int 序號;
    QString 列出姓名;
    儲存結果 結果;
    QString 訊息;
  };
  const 例 cases[] = {
      {"no name", QString(), -1, QString(), 儲存結果::缺會員姓名, QStringLiteral("會員姓名一定要輸入")},
      {"only characters that are cleaned", QStringLiteral("\",★"), -1, QString(), 儲存結果::缺會員姓名,
       QStringLiteral("會員姓名一定要輸入")},
      {"picked record changed", QStringLiteral("王小明"), 0, QStringLiteral("王大明"), 儲存結果::會員已變更,
       QStringLiteral("會員資料已經變更，找不到選擇的會員，請重新選擇會員")},
      // (A member whose line moved is found again by his card, name and
      // phone: one the file no longer holds at all stores nothing.)
      {"picked record gone", QStringLiteral("陳三"), 3, QStringLiteral("陳三"), 儲存結果::會員已變更,
       QStringLiteral("會員資料已經變更，找不到選擇的會員，請重新選擇會員")},
  };
  for (const 例& c : cases) {
    SCOPED_TRACE(c.名稱);
    env.boxes.clear();
    交易輸入 in = 現金({列(0, 1, 50)});
    in.會員 = 選定會員(c.序號, QStringLiteral("A1"), c.列出姓名, QStringLiteral("0911"), c.姓名);
    EXPECT_EQ(儲存交易(in).結果, c.結果);
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, c.訊息);
    EXPECT_EQ(env.boxes[0].title, "錯誤提示");
    // Nothing written, no number used.
    EXPECT_EQ(platform::readAll(ds::會員客戶檔), 原會員);
    EXPECT_FALSE(platform::fileExists(月檔));
    EXPECT_FALSE(platform::fileExists(ds::設定資料檔));
    EXPECT_EQ(ds::設定值[6], "E3");
    EXPECT_EQ(std::as_const(ds::出售商品表)[0].賣出數量, "3");
  }
}

// A member file that is there but cannot be read: no sale for a member is
// stored, neither for one picked from it nor for one registered at the till
// once its read failed; nothing is written, no number is used, and the
// message names the file.
TEST_F(儲存交易測試, 會員檔無法讀取時不儲存會員交易) {
  標準資料();
  QString 會員;
  for (int i = 0; i < 80; ++i)
    會員 += QStringLiteral("\"A%1\",\"2023年1月2日\",0,\"會員%1\",\"0911\",\"\",\"\",0,\"\",\"\",\"常客\"\r\n").arg(i);
  寫入(ds::會員客戶檔, 會員);
  ASSERT_GT(platform::fileSize(ds::會員客戶檔), 4096);
  const QByteArray 原會員 = platform::readAll(ds::會員客戶檔);
  shoptest::讀取故障 故障;
  for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
    for (const bool 新會員 : {false, true}) {
      SCOPED_TRACE(std::string(例.名) + (新會員 ? ", a member registered at the till" : ", a member picked"));
      env.boxes.clear();
      故障.設定({ds::會員客戶檔}, 例.故障);
      ASSERT_TRUE(ds::讀取會員客戶檔().讀取.unreadable());  // as the checkout's member lookup found it
      交易輸入 in = 現金({列(0, 1, 50)});
      if (新會員) {
        會員輸入 m;
        m.姓名 = QStringLiteral("林一");
        in.會員 = m;
      } else {
        in.會員 = 選定會員(0, QStringLiteral("A0"), QStringLiteral("會員0"), QStringLiteral("0911"), QStringLiteral("會員0"));
      }
      EXPECT_NE(儲存交易(in).結果, 儲存結果::完成);
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(env.boxes[0].text.contains(ds::會員客戶檔)) << env.boxes[0].text.toStdString();
      EXPECT_EQ(env.boxes[0].title, "錯誤提示");
      故障.解除();
      EXPECT_EQ(platform::readAll(ds::會員客戶檔), 原會員);
      EXPECT_FALSE(platform::fileExists(月檔));
      EXPECT_FALSE(platform::fileExists(ds::設定資料檔));
      EXPECT_EQ(ds::設定值[6], "E3");
      EXPECT_EQ(std::as_const(ds::出售商品表)[0].賣出數量, "3");
    }
  }
}

// A member file whose last record was cut off (no line end after it, a
// field cut inside or after it): damage, told; neither a sale for a member
// picked from it nor one for a member registered at the till stores
// anything (the cut 1234 never stored as 12, nor closed by an append).
TEST_F(儲存交易測試, 會員檔最後一筆被截斷時不儲存會員交易) {
  標準資料();
  const QString 首 = u"\"A1\",\"2023年1月2日\",0,\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n"_qs;
  for (const QString& 截斷 : {u"\"B2\",\"2023年3月4日\",500,\"李大華\",\"0922\",\"\",\"\",12"_qs,
                             u"\"B2\",\"2023年3月4日\",500,\"李大華\",\"0922\",\"\",\"\",1234,"_qs})
    for (const bool 新會員 : {false, true}) {
      SCOPED_TRACE(截斷.toStdString() + (新會員 ? ", a member registered at the till" : ", a member picked"));
      寫入(ds::會員客戶檔, 首 + 截斷);
      const QByteArray 原會員 = platform::readAll(ds::會員客戶檔);
      env.boxes.clear();
      交易輸入 in = 現金({列(0, 1, 50)});
      if (新會員) {
        會員輸入 m;
        m.姓名 = QStringLiteral("林一");
        in.會員 = m;
      } else {
        in.會員 = 選定會員(0, QStringLiteral("A1"), QStringLiteral("王小明"), QStringLiteral("0911"),
                           QStringLiteral("王小明"));
      }
      EXPECT_NE(儲存交易(in).結果, 儲存結果::完成);
      ASSERT_EQ(env.boxes.size(), 1u);
      // The file first, the line, what to do and that the sale waits for it.
      const QString& 說明 = env.boxes[0].text;
      EXPECT_TRUE(說明.startsWith(ds::會員客戶檔)) << 說明.toStdString();
      EXPECT_TRUE(說明.contains(u"第 2 行損壞"_qs) && 說明.contains(u"請用文字編輯器修好這一行"_qs) &&
                  說明.contains(u"修復之後再結帳一次即可儲存"_qs))
          << 說明.toStdString();
      EXPECT_EQ(platform::readAll(ds::會員客戶檔), 原會員);
      EXPECT_FALSE(platform::fileExists(月檔));
      EXPECT_FALSE(platform::fileExists(ds::設定資料檔));
      EXPECT_EQ(std::as_const(ds::出售商品表)[0].賣出數量, "3");
    }
}

TEST_F(儲存交易測試, 沒有出售列時什麼都不寫) {
  標準資料();
  EXPECT_EQ(儲存交易(交易輸入{}).結果, 儲存結果::無出售列);
  EXPECT_FALSE(platform::fileExists(月檔));
  EXPECT_FALSE(platform::fileExists(ds::設定資料檔));
  EXPECT_TRUE(env.boxes.empty());
}

TEST(交易序號, 依月份字母接續或重新開始) {
  struct 例 {
    const char* 上次;
    int 月;
    const char* 下一;
  };
  for (const 例& c : {例{"", 3, "C1"}, 例{"C41", 3, "C42"}, 例{"C41", 4, "D1"}, 例{"L9", 12, "L10"},
                      例{"L9", 1, "A1"}, 例{"C", 3, "C1"}}) {
    EXPECT_EQ(下一交易序號(QString::fromUtf8(c.上次), c.月), QString::fromUtf8(c.下一)) << c.上次;
  }
}

TEST_F(儲存交易測試, 交易序號跨月重新開始_沒有設定檔時建立) {
  標準資料();
  ds::設定值[6].clear();
  env.setToday(2024, 5, 31);
  EXPECT_EQ(儲存交易(現金({列(1, 1, 40)})).交易序號, "E1");
  EXPECT_EQ(儲存交易(現金({列(1, 1, 40)})).交易序號, "E2");
  env.setToday(2024, 6, 1);
  EXPECT_EQ(儲存交易(現金({列(1, 1, 40)})).交易序號, "F1");
  EXPECT_TRUE(內容(QStringLiteral("\\出售資料\\2024年6月出售記錄.bat")).contains(QStringLiteral("\"F1\",43")));
  EXPECT_EQ(內容(月檔).count(QStringLiteral("\r\n")), 2);
  // The settings file did not exist: it holds the number and empty entries.
  檔案應為(ds::設定資料檔, 設定行("F1"));
}

TEST_F(儲存交易測試, 售完設定決定售完的庫存與商品是否留在檔案) {
  for (bool 售完設定 : {false, true}) {
    SCOPED_TRACE(售完設定);
    env.boxes.clear();
    寫入(ds::出售設定檔, 商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", {"茶葉綠茶葉包"}) +
                             商品行("4710003", "飲料", "奶茶", "", "10", "40", "0", {"茶葉紅茶葉包"}));
    寫入(ds::庫存商品檔, 庫存行("茶葉", "綠茶葉", "包", "5") + 庫存行("茶葉", "紅茶葉", "包", "9"));
    ds::售完設定旗標 = 售完設定;
    載入();
    ASSERT_EQ(儲存交易(現金({列(0, 5, 200)})).結果, 儲存結果::完成);
    EXPECT_TRUE(env.boxes.empty());
    const QString 奶茶 = 商品行("4710003", "飲料", "奶茶", "", "10", "40", "0", {"茶葉紅茶葉包"});
    if (售完設定) {
      檔案應為(ds::出售設定檔, 奶茶);
      檔案應為(ds::庫存商品檔, 庫存行("茶葉", "紅茶葉", "包", "9"));
    } else {
      檔案應為(ds::出售設定檔, 商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "5", {"茶葉綠茶葉包"}) + 奶茶);
      檔案應為(ds::庫存商品檔, 庫存行("茶葉", "綠茶葉", "包", "0") + 庫存行("茶葉", "紅茶葉", "包", "9"));
    }
  }
}

TEST_F(儲存交易測試, 庫存不足或找不到時逐項警告) {
  struct 例 {
    const char* 名稱;
    QStringList 鍵;        // the goods item's stock links
    QString 庫存;          // stock file
    double 數量;
    bool 售完設定;
    QString 庫存後;        // stock file after the sale
    QStringList 訊息;      // warnings in order
    bool 商品留下;
  };
  const QString 葉 = QStringLiteral("茶葉綠茶葉包"), 瓶 = QStringLiteral("瓶子600ml");
  const QString 缺貨 = QStringLiteral("(茶葉綠茶葉包) 已無庫存數量，無法進行數量扣除，請至庫存功能中進行補貨");
  const QString 刪除 = QStringLiteral("(茶葉綠茶葉包) 庫存數量，已經銷售完畢，程式將自動刪除此 [出售商品] 資料");
  const 例 cases[] = {
      {"two lots cover it", {葉}, 庫存行("茶葉", "綠茶葉", "包", "3") + 庫存行("茶葉", "綠茶葉", "包", "5"), 6, false,
       庫存行("茶葉", "綠茶葉", "包", "0") + 庫存行("茶葉", "綠茶葉", "包", "2"), {}, true},
      {"short, sold-out option off", {葉}, 庫存行("茶葉", "綠茶葉", "包", "1") + 庫存行("茶葉", "綠茶葉", "包", "1"), 5,
       false, 庫存行("茶葉", "綠茶葉", "包", "0") + 庫存行("茶葉", "綠茶葉", "包", "0"), {缺貨}, true},
      {"short, sold-out option on", {葉}, 庫存行("茶葉", "綠茶葉", "包", "2"), 5, true, QString(), {刪除}, false},
      {"no lot for a link", {QStringLiteral("茶葉烏龍包")}, 庫存行("茶葉", "綠茶葉", "包", "2"), 1, false,
       庫存行("茶葉", "綠茶葉", "包", "2"),
       {QStringLiteral("庫存中找不到 (茶葉烏龍包) 商品，無法進行數量扣除\r\n請至出售功能中 [出售設定] 進行檢測")},
       true},
      {"second link short after the first was taken", {瓶, 葉},
       庫存行("瓶子", "600ml", "", "9") + 庫存行("茶葉", "綠茶葉", "包", "1"), 2, false,
       庫存行("瓶子", "600ml", "", "7") + 庫存行("茶葉", "綠茶葉", "包", "0"), {缺貨}, true},
      {"a lot below 0 gives nothing", {葉}, 庫存行("茶葉", "綠茶葉", "包", "-2") + 庫存行("茶葉", "綠茶葉", "包", "4"), 3,
       false, 庫存行("茶葉", "綠茶葉", "包", "-2") + 庫存行("茶葉", "綠茶葉", "包", "1"), {}, true},
      {"decimal quantities", {葉}, 庫存行("茶葉", "綠茶葉", "包", "0.3"), 0.1, false,
       庫存行("茶葉", "綠茶葉", "包", "0.2"), {}, true},
  };
  for (const 例& c : cases) {
    SCOPED_TRACE(c.名稱);
    env.boxes.clear();
    const QString 商品 = 商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", c.鍵);
    寫入(ds::出售設定檔, 商品);
    寫入(ds::庫存商品檔, c.庫存);
    ds::售完設定旗標 = c.售完設定;
    載入();
    ASSERT_EQ(儲存交易(現金({列(0, c.數量, 40)})).結果, 儲存結果::完成);
    檔案應為(ds::庫存商品檔, c.庫存後);
    QStringList shown;
    for (const shoptest::ShownBox& b : env.boxes) {
      shown << b.text;
      EXPECT_EQ(b.icon(), platform::vbExclamation);
      EXPECT_EQ(b.title, c.售完設定 ? QStringLiteral("自動刪除 提示") : 提示標題);
    }
    EXPECT_EQ(shown, c.訊息);
    // The line is written with the full quantity all the same.
    EXPECT_TRUE(內容(月檔).contains(QStringLiteral(",%1,\"p.bmp\"").arg(platform::numberText(c.數量))));
    EXPECT_EQ(內容(ds::出售設定檔).isEmpty(), !c.商品留下);
    platform::deleteFile(月檔);
  }
}

TEST_F(儲存交易測試, 寫入失敗時每個檔案與表格都不變) {
  // Each file of the sale made read-only in turn: no file changes, the
  // tables are as before, the failure is told, and the sale's number is
  // still free.
  for (const QString& 唯讀 : {ds::會員客戶檔, ds::設定資料檔, 月檔, ds::庫存商品檔, ds::出售設定檔}) {
    SCOPED_TRACE(唯讀.toStdString());
    env.boxes.clear();
    標準資料();
    寫入(ds::會員客戶檔, "\"A1\",\"2023年1月2日\",\"5\",\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n");
    ds::儲存設定資料();
    寫入(月檔, "\"x\",\"飲料\",\"紅茶\",\"\",1,2,3,\"\",\"\",\"2024年5月1日\",\"\",\"\",\"\",\"E3\",43\r\n");
    const QString files[] = {ds::會員客戶檔, ds::設定資料檔, 月檔, ds::庫存商品檔, ds::出售設定檔};
    std::vector<QByteArray> before;
    for (const QString& f : files) before.push_back(platform::readAll(f));
    設為唯讀(唯讀);

    交易輸入 in = 現金({列(0, 2, 100), 列(1, 4, 160)});
    in.會員 = 選定會員(0, QStringLiteral("A1"), QStringLiteral("王小明"), QStringLiteral("0911"),
                      QStringLiteral("王小明"));
    EXPECT_EQ(儲存交易(in).結果, 儲存結果::失敗);

    for (size_t i = 0; i < std::size(files); ++i)
      EXPECT_EQ(platform::readAll(files[i]), before[i]) << files[i].toStdString();
    EXPECT_FALSE(platform::fileExists(QStringLiteral("\\會員資料\\會員客戶_bat")));
    EXPECT_EQ(ds::設定值[6], "E3");
    for (const char* 夾 : {"出售資料", "會員資料"})
      EXPECT_EQ(QDir(platform::path(QString::fromUtf8(夾))).entryList({"*~", "*.jnl"}, QDir::Files), QStringList());
    EXPECT_EQ(std::as_const(ds::出售商品表)[0].賣出數量, "3");
    EXPECT_EQ(std::as_const(ds::出售商品表)[1].賣出數量, "0");
    EXPECT_EQ(std::as_const(ds::庫存商品表)[2].庫存數量, "4");
    // One message: the failed write; no stock warning of the sale that was not stored.
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].title, "錯誤提示");
    EXPECT_TRUE(env.boxes[0].text.contains(platform::path(唯讀)) ||
                env.boxes[0].text.contains(唯讀))
        << env.boxes[0].text.toStdString();
    QFile::setPermissions(platform::path(唯讀), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

}  // namespace

namespace {

TEST_F(儲存交易測試, 磁碟已滿時檔案不變_說明原因_序號不再使用) {
  // The disk fills up at each file of a member sale in turn: no file
  // changes (the month file gets no line), the message gives the reason, and
  // the next sale gets the number the failed one would have had.
  const QString files[] = {ds::會員客戶檔, ds::設定資料檔, 月檔, ds::庫存商品檔, ds::出售設定檔};
  for (const QString& 滿 : files) {
    SCOPED_TRACE(滿.toStdString());
    env.boxes.clear();
    標準資料();
    寫入(ds::會員客戶檔, "\"A1\",\"2023年1月2日\",\"5\",\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n");
    ds::儲存設定資料();
    寫入(月檔, "\"x\",\"飲料\",\"紅茶\",\"\",1,2,3,\"\",\"\",\"2024年5月1日\",\"\",\"\",\"\",\"E3\",43\r\n");
    std::vector<QByteArray> before;
    for (const QString& f : files) before.push_back(platform::readAll(f));
    const QString full = platform::path(滿);
    platform::setWriteFaultHook([full](const QString& p) { return p.startsWith(full) ? ENOSPC : 0; });
    交易輸入 in = 現金({列(0, 2, 100)});
    in.會員 = 選定會員(0, QStringLiteral("A1"), QStringLiteral("王小明"), QStringLiteral("0911"),
                      QStringLiteral("王小明"));
    EXPECT_EQ(儲存交易(in).結果, 儲存結果::失敗);
    platform::setWriteFaultHook(nullptr);
    for (size_t i = 0; i < std::size(files); ++i)
      EXPECT_EQ(platform::readAll(files[i]), before[i]) << files[i].toStdString();
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("磁碟空間不足"))) << env.boxes[0].text.toStdString();
    EXPECT_FALSE(env.boxes[0].text.contains(QStringLiteral("Unknown")));
    const 已存交易 t = 儲存交易(現金({列(1, 1, 40)}));
    ASSERT_EQ(t.結果, 儲存結果::完成);
    EXPECT_EQ(t.交易序號, "E4");
    EXPECT_EQ(內容(月檔).count(QStringLiteral("\r\n")), 2);
    platform::deleteFile(月檔);
  }
}

// A sale that was not stored takes no number, whatever refused it: the
// next sale stored, once the cause is mended, has the number the refused
// one would have had, and no number is left out of the month file.
TEST_F(儲存交易測試, 沒有儲存的交易不用掉序號_下一筆用同一個序號) {
  struct 例 {
    const char* 名;
    std::function<void()> 拒絕;  // makes the next store fail
  };
  const auto 讀不到 = [](const QString& 檔) {
    // As a read of it found it since it was last read.
    return [檔] {
      platform::rememberUnreadable(檔, QStringLiteral("磁碟讀取錯誤"));
      platform::setReadFaultHook([全名 = platform::path(檔)](const QString& p) {
        return p == 全名 ? platform::ReadFault{EIO, -1, -1, false} : platform::ReadFault{};
      });
    };
  };
  const auto 磁碟已滿 = [](const QString& 檔) {
    return [檔] { platform::setWriteFaultHook([全名 = platform::path(檔)](const QString& p) {
      return p.startsWith(全名) ? ENOSPC : 0;
    }); };
  };
  int 他方次數 = 0;
  const 例 例們[] = {
      {"the month file cannot be read", 讀不到(月檔)},
      {"the settings file cannot be read", 讀不到(ds::設定資料檔)},
      {"the goods file cannot be read", 讀不到(ds::出售設定檔)},
      {"the stock file cannot be read", 讀不到(ds::庫存商品檔)},
      {"the member file cannot be read", 讀不到(ds::會員客戶檔)},
      {"the disk is full at the month file", 磁碟已滿(月檔)},
      {"the disk is full at the settings file", 磁碟已滿(ds::設定資料檔)},
      {"the disk is full at the stock file", 磁碟已滿(ds::庫存商品檔)},
      // Another program writes the stock file again at every try of the
      // sale (each time of its own size): the sale is refused as a conflict.
      {"another program keeps writing the stock file",
       [&他方次數] {
         platform::setReadHook([&他方次數](const QString& p) {
           if (p != platform::path(ds::會員客戶檔)) return;
           ++他方次數;
           shoptest::寫入(ds::庫存商品檔, 庫存行("茶葉", "紅茶葉", "包", "10") + 庫存行("瓶子", "600ml", "", "20") +
                                              庫存行("茶葉", "綠茶葉", "包", QStringLiteral("4") + QString(他方次數, u'0')));
         });
       }},
  };
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名);
    env.boxes.clear();
    標準資料();
    寫入(ds::會員客戶檔, "\"A1\",\"2023年1月2日\",\"5\",\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n");
    ds::儲存設定資料();
    寫入(月檔, "\"x\",\"飲料\",\"紅茶\",\"\",1,2,3,\"\",\"\",\"2024年5月1日\",\"\",\"\",\"\",\"E3\",43\r\n");
    const QByteArray 原月檔 = platform::readAll(月檔);
    c.拒絕();
    交易輸入 in = 現金({列(0, 1, 50)});
    in.會員 = 選定會員(0, QStringLiteral("A1"), QStringLiteral("王小明"), QStringLiteral("0911"),
                      QStringLiteral("王小明"));
    const 已存交易 拒 = 儲存交易(in);
    // Mended: the disk and the reads are right again, nothing else wrote.
    platform::setReadHook(nullptr);
    platform::setReadFaultHook(nullptr);
    platform::setWriteFaultHook(nullptr);
    EXPECT_EQ(拒.結果, 儲存結果::失敗);
    EXPECT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(platform::readAll(月檔), 原月檔);
    EXPECT_EQ(ds::設定值[6], "E3");

    // The same sale stored once mended, then the next: E4 and E5.
    const 已存交易 t = 儲存交易(in);
    ASSERT_EQ(t.結果, 儲存結果::完成);
    EXPECT_EQ(t.交易序號, "E4");
    EXPECT_EQ(儲存交易(現金({列(1, 1, 40)})).交易序號, "E5");
    QStringList 序號;
    for (const QString& 行 : 內容(月檔).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      序號 << 行.split(u',').value(13);
    EXPECT_EQ(序號, (QStringList{"\"E3\"", "\"E4\"", "\"E5\""}));
    EXPECT_EQ(ds::設定值[6], "E5");
    platform::forgetFailedReads();
    platform::deleteFile(月檔);
  }
}

}  // namespace
