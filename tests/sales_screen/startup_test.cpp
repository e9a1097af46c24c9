// Start-up of the main window: screen sizes, settings read at load, the
// function restriction, the notices about older files and the states.
#include <QDir>
#include <QLockFile>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "main_window_fixture.h"
#include "system_windows/upgrade_window.h"
#include "ui_common/picture_store.h"

using namespace platform;
namespace ds = data_store;

namespace 主視窗測試 {
namespace {

struct 螢幕例 {
  int 寬, 高;
  int 視窗寬, 視窗高;
  bool 有招牌;  // the sign and the maximise button are shown
};

class 螢幕大小 : public 測試, public ::testing::WithParamInterface<螢幕例> {};

TEST_P(螢幕大小, 視窗大小與置中) {
  const 螢幕例 c = GetParam();
  env.setScreen(c.寬, c.高);
  主視窗& w = 開啟();
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::啟動中);
  // Before the second start step: design size, centred, not laid out.
  EXPECT_EQ(w.Width, 12000);
  EXPECT_EQ(w.Height, 9000);
  EXPECT_FALSE(w.種類清單框.Visible);
  env.advance(250);
  EXPECT_EQ(w.Width, c.視窗寬);
  EXPECT_EQ(w.Height, c.視窗高);
  EXPECT_EQ(w.Left, (c.寬 * 15 - c.視窗寬) / 2);
  EXPECT_EQ(w.Top, (c.高 * 15 - c.視窗高) / 2);
  EXPECT_EQ(w.招牌.Visible, c.有招牌);
  EXPECT_EQ(w.放大視窗.Visible, c.有招牌);
  EXPECT_EQ(w.縮小視窗.Top, c.有招牌 ? 720 : 360);
  // The hub row: all nine shown, closed up from the sign (or from 120).
  const int 起點 = c.有招牌 ? 3615 : 120;
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(w.功能按鈕(k).Visible) << k;
    EXPECT_EQ(w.功能按鈕(k).Left, 起點 + (k - 1) * 1215) << k;
    EXPECT_EQ(w.功能按鈕(k).Top, 120);
  }
  // The beginner hint frames the stock button wherever it stands.
  EXPECT_EQ(w.新手閃爍.Left, 起點 - 15);
  // Laid out for its size: sale area, hint strip, window buttons, frame.
  EXPECT_EQ(w.限制範圍.Left, 3120);
  EXPECT_EQ(w.限制範圍.Top, c.視窗高 - 5295 - 630);
  EXPECT_EQ(w.限制範圍.Width, c.視窗寬 - 3120 - 240);
  EXPECT_EQ(w.限制範圍.Height, 5295);
  EXPECT_EQ(w.出售表格.Width, w.限制範圍.Width);
  EXPECT_EQ(w.說明框.Top, c.視窗高 - 390);
  EXPECT_EQ(w.說明框.Width, c.視窗寬 - 90);
  EXPECT_EQ(w.關閉區域.Left, c.視窗寬 - 450 - 60);
  EXPECT_EQ(w.產品圖形.Left, c.視窗寬 - 2085);
  EXPECT_EQ(w.清單陰影(0).Top, w.限制範圍.Top - w.清單陰影(0).Height);
  EXPECT_TRUE(w.種類清單框.Visible);
  EXPECT_TRUE(w.Visible);
  ASSERT_EQ(w.persistentLayer().size(), 4u);
  EXPECT_EQ(w.persistentLayer()[0].x2, c.視窗寬 - 15);
  EXPECT_EQ(w.persistentLayer()[3].color, RGB(128, 128, 128));
  // Data folders made; the reload comes 150 ms later.
  for (const char* 夾 : {"\\會員資料", "\\月結資料", "\\出售資料", "\\圖形資料"})
    EXPECT_TRUE(folderExists(QString::fromUtf8(夾))) << 夾;
  EXPECT_TRUE(w.讀取檔案.Enabled);
  EXPECT_FALSE(w.調整視窗大小.Enabled);
  env.advance(150);
  EXPECT_FALSE(w.讀取檔案.Enabled);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
}

INSTANTIATE_TEST_SUITE_P(螢幕, 螢幕大小,
                         ::testing::Values(螢幕例{800, 600, 12000, 9000, false},
                                           螢幕例{1024, 768, 15000, 10500, true},
                                           螢幕例{1280, 1024, 15000, 10500, true},
                                           螢幕例{1000, 750, 12000, 9000, true},
                                           螢幕例{640, 480, 12000, 9000, true}));

TEST_F(測試, 全部九鈕在15000寬的視窗中止於關閉鈕欄) {
  主視窗& w = 啟動完成();
  EXPECT_EQ(w.系統功能.Left + w.系統功能.Width, 14490);
  EXPECT_EQ(w.關閉區域.Left, 14490);
}

// ---- Settings read by the load step ---------------------------------------------

TEST_F(測試, 出貨單欄位與列印記憶) {
  struct 例 {
    QString 欄位, 記憶;
    QString 欄位後;
    std::array<QString, 6> 記憶後;
  };
  const QString 零 = QStringLiteral("0");
  const 例 表[] = {
      {"0011111111", "8 3 5 5 5 5", "001111111111", {"8", "3", 零, 零, 零, 零}},
      {"001010101000", "8 3", "001010101000", {零, 零, 零, 零, 零, 零}},
      {"", "", "001111111111", {}},
  };
  for (const 例& c : 表) {
    SCOPED_TRACE(c.欄位.toStdString());
    寫設定({{16, c.欄位}, {17, c.記憶}});
    開啟();
    EXPECT_EQ(ds::設定值[16], c.欄位後);
    EXPECT_EQ(ds::列印記憶, c.記憶後);
    unloadAll();
    ds::重設共用資料();
  }
}

TEST_F(測試, 沒有設定檔時只有出貨單欄位取預設_不寫檔_選項旗標照讀) {
  寫檔(ds::選項檔, QStringLiteral("\"售完列印\",\"1\"\r\n\"售完設定\",\"0\"\r\n"));
  主視窗& w = 開啟();
  EXPECT_TRUE(ds::售完列印旗標);
  EXPECT_FALSE(ds::售完設定旗標);
  // A new shop prints every column of the delivery note, as after a
  // restart; the other entries stay empty and no settings file is made.
  for (size_t k = 0; k < ds::設定值.size(); ++k)
    EXPECT_EQ(ds::設定值[k], k == 16 ? QStringLiteral("001111111111") : QString()) << k;
  EXPECT_EQ(ds::列印記憶, (std::array<QString, 6>{}));
  EXPECT_TRUE(w.啟動密碼.isEmpty());
  EXPECT_TRUE(w.調整視窗大小.Enabled);
  EXPECT_FALSE(w.安全保護.Enabled);
  EXPECT_FALSE(w.金額切換(1).Value);
  env.advance(400);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
  EXPECT_FALSE(fileExists(ds::設定資料檔));
}

TEST_F(測試, 收款幣別選擇快速金額) {
  const std::pair<QString, int> 表[] = {{"1", 0}, {"2", 1}, {"", -1}, {"3", -1}};
  for (const auto& [幣別, 選項] : 表) {
    SCOPED_TRACE(幣別.toStdString());
    寫設定({{4, 幣別}});
    主視窗& w = 開啟();
    // Other values choose nothing: the design's choice (the first) stays.
    if (選項 == 0) {
      EXPECT_TRUE(w.金額切換(0).Value);
    }
    EXPECT_EQ(w.金額切換(1).Value, 選項 == 1);
    unloadAll();
    ds::重設共用資料();
  }
}

TEST_F(測試, 列印排列沒有設定檔也照讀) {
  // A designer save later rewrites the file from the table: the table must
  // hold what the file holds even when there are no settings.
  QString 行;
  for (int i = 1; i <= 17; ++i) 行 += (i > 1 ? QStringLiteral(",") : QString()) + QStringLiteral("\"%1\"").arg(i == 1 ? 7 : i);
  寫檔(ds::列印記錄檔, 行 + QStringLiteral("\r\n"));
  開啟();
  EXPECT_EQ(ds::列印記錄筆數, 1);
}

TEST_F(測試, 第二份程式顯示訊息並結束) {
  QLockFile 別份(platform::path(QStringLiteral(".程式執行中.lock")));
  ASSERT_TRUE(別份.tryLock(0));
  releaseSingleInstance();
  // The lock file of the other copy is held: this copy refuses to start.
  QLockFile 探測(platform::path(QStringLiteral(".程式執行中.lock")));
  ASSERT_FALSE(探測.tryLock(0));
  開啟();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, QStringLiteral("程式已經執行中，無法同時開啟二個"));
  EXPECT_EQ(env.boxes[0].title, QStringLiteral("錯誤提示"));
  EXPECT_EQ(env.boxes[0].icon(), vbCritical);
  EXPECT_EQ(env.endCalls, 1);
}

TEST_F(測試, 舊版設定檔先提示再升級) {
  寫檔(ds::舊設定檔, QStringLiteral("\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\"\r\n"));
  開啟();
  ASSERT_GE(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, QStringLiteral("程式發現 舊版設定記錄，請點選確定進行自動升級"));
  EXPECT_EQ(env.boxes[0].title, QStringLiteral("升級提示"));
  EXPECT_EQ(env.boxes[0].icon(), vbInformation);
  EXPECT_EQ(env.endCalls, 1);  // the upgrade ends the program
  EXPECT_TRUE(fileExists(ds::設定資料檔));
}

TEST_F(測試, 舊版設定檔轉換失敗時當作沒有設定檔繼續啟動) {
  // A record of three fields cannot be converted.
  寫檔(ds::舊設定檔, QStringLiteral("\"1\",\"2\",\"3\"\r\n"));
  主視窗& w = 開啟();
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[0].title, QStringLiteral("升級提示"));
  EXPECT_EQ(env.boxes[1].text, QStringLiteral("升級 設定資料，發現錯誤，程式將無法升級的，設定檔案 進行刪除 "
                                              "請重新設定系統功能"));
  EXPECT_EQ(env.endCalls, 0);
  EXPECT_FALSE(fileExists(ds::舊設定檔));
  EXPECT_FALSE(fileExists(ds::設定資料檔));
  EXPECT_TRUE(w.啟動密碼.isEmpty());
  EXPECT_TRUE(w.調整視窗大小.Enabled);
  env.advance(400);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
  EXPECT_EQ(env.boxes.size(), 2u);
}

// ---- Function restriction -----------------------------------------------------------

TEST_F(測試, 功能限制隱藏按鈕並收攏) {
  struct 例 {
    const char* 密碼;
    const char* 旗標;
    std::vector<int> 隱藏;
  };
  const 例 表[] = {
      {"AB", "10111111", {2}},
      {"AB", "11110011", {5, 6}},
      {"", "00000000", {}},
      {"AB", "1x1", {}},  // no digit, or missing: the button stays
      {"AB", "00000000", {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const 例& c : 表) {
    SCOPED_TRACE(c.旗標);
    寫設定({{11, QString::fromUtf8(c.密碼)}, {12, QString::fromUtf8(c.旗標)}});
    主視窗& w = 啟動完成();
    int x = 3615;
    for (int k = 1; k <= 9; ++k) {
      const bool 藏 = std::find(c.隱藏.begin(), c.隱藏.end(), k) != c.隱藏.end();
      EXPECT_EQ(w.功能按鈕(k).Visible, !藏) << k;
      if (藏) continue;
      EXPECT_EQ(w.功能按鈕(k).Left, x) << k;
      x += 1215;
    }
    // The settings window's unlock shows all and closes them up again.
    w.解除功能限制();
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(w.功能按鈕(k).Left, 3615 + (k - 1) * 1215);
    unloadAll();
    ds::重設共用資料();
  }
}

// ---- Notices about older files ------------------------------------------------------

TEST_F(測試, 舊月結收款記錄提示一次後刪除) {
  寫檔(QStringLiteral("\\月結資料\\未結款記錄.bat"), QStringLiteral("x\r\n"));
  開啟();
  env.advance(250);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text,
            QStringLiteral("更新提示! 此版後 [月結功能] 將使用新的，收款記錄，舊版收款資料將不續用\r\n"
                           "程式將會自動刪除舊記錄，請至 [月結功能] 重新設定已經收款的月份"));
  EXPECT_EQ(env.boxes[0].title, QStringLiteral("更新提示"));
  EXPECT_EQ(env.boxes[0].icon(), vbInformation);
  EXPECT_FALSE(fileExists(QStringLiteral("\\月結資料\\未結款記錄.bat")));
  env.advance(150);
  EXPECT_EQ(env.boxes.size(), 1u);
}

TEST_F(測試, 舊版商品檔交給資料升級視窗不重載) {
  寫檔(QStringLiteral("\\出售商品.bat"), QStringLiteral("x\r\n"));
  主視窗& w = 開啟();
  // The upgrade's backup notice comes with the main window already hidden.
  int 通知 = 0;
  env.onBox = [&](const shoptest::ShownBox& b) {
    if (b.title == "備份提示") {
      ++通知;
      EXPECT_FALSE(w.Visible);
    }
    return 1;
  };
  env.advance(250);
  EXPECT_EQ(通知, 1);
  EXPECT_FALSE(w.Visible);
  EXPECT_TRUE(顯示中("版本升級"));
  EXPECT_FALSE(w.讀取檔案.Enabled);
  EXPECT_FALSE(w.調整視窗大小.Enabled);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::版本升級中);
  env.advance(1000);
  EXPECT_FALSE(w.Visible);
  // Leaving the upgrade window ends the program.
  shoptest::click(static_cast<system_windows::版本升級*>(視窗("版本升級"))->完成更新(1));
  EXPECT_EQ(env.endCalls, 1);
}

// The start draws the store's pictures the window shows, and only those:
// the rest looks of the hub and of the window's corner buttons (and the sale
// button's grey look, shown while the goods are read), not the pressed looks,
// nor the pictures of the boxes that open later (checkout, number pad) or of
// other windows. Checked in a fresh process, where no earlier test has drawn
// any picture yet.
TEST_F(測試, 啟動只畫出畫面上的圖) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        寫商品({商品行("4710001", "飲料", "綠茶")});
        寫庫存({庫存行("綠茶", "盒", "10", "2")});
        主視窗& w = 啟動完成();
        (void)w.widget()->grab();
        QStringList 已畫 = ui_common::圖庫::已畫出();
        已畫.sort();
        std::fprintf(stderr, "drawn: %s.\n", qPrintable(已畫.join(u' ')));
        std::fflush(stderr);
        std::_Exit(w.目前狀態() == 主視窗::狀態::出售待命 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0),
      "drawn: 出售圖1 出售灰 庫存圖1 放大_凸 會員圖1 月結圖1 查詢圖1 系統圖1 維修圖1 縮小_凸 通訊圖1 進貨圖1 "
      "關閉暗\\.\n");
}

TEST_F(測試, 沒有庫存檔時新手提示閃爍到按下庫存功能) {
  主視窗& w = 啟動完成();
  ASSERT_TRUE(w.新手提示.Enabled);
  const bool 起 = w.新手閃爍.Visible;
  env.advance(300);
  EXPECT_NE(w.新手閃爍.Visible, 起);
  env.advance(300);
  EXPECT_EQ(w.新手閃爍.Visible, 起);
  EXPECT_EQ(w.新手閃爍.Left, 3600);
  按(w.庫存功能);
  EXPECT_FALSE(w.新手提示.Enabled);
  EXPECT_FALSE(w.新手閃爍.Visible);
}

TEST_F(測試, 功能限制藏起庫存功能時新手提示不閃) {
  寫設定({{11, QStringLiteral("AB")}, {12, QStringLiteral("01111111")}});
  主視窗& w = 啟動完成();
  ASSERT_FALSE(w.庫存功能.Visible);
  ASSERT_TRUE(w.新手提示.Enabled);
  for (int i = 0; i < 4; ++i) {
    env.advance(300);
    EXPECT_FALSE(w.新手閃爍.Visible);
  }
}

TEST_F(測試, 點擊空白處關閉彈出框但保留交易) {
  主視窗& w = 啟動完成();
  w.帳目筆數 = 2;
  w.結算框.Visible = true;
  w.查詢窗.Visible = true;
  w.商品清單框.Visible = true;
  w.會員模式 = true;
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::結帳中);
  shoptest::click(w, 10500, 3500);
  EXPECT_FALSE(w.結算框.Visible);
  EXPECT_FALSE(w.查詢窗.Visible);
  EXPECT_FALSE(w.商品清單框.Visible);
  EXPECT_FALSE(w.會員模式);
  EXPECT_EQ(w.帳目筆數, 2);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::交易進行中);
}

}  // namespace
}  // namespace 主視窗測試

namespace 主視窗測試 {
namespace {

// An action stopped after its commit point is completed before the settings
// are read; one stopped before it is dropped; no temporary file stays.
TEST_F(測試, 上次中斷的存檔在讀取資料前完成或捨棄) {
  for (const bool 已提交 : {true, false}) {
    SCOPED_TRACE(已提交);
    寫設定({{6, "E3"}});
    const QString 月檔 = ds::出售記錄檔名(2024, 5);
    寫檔(月檔, QStringLiteral("\"a\",\"b\",\"c\",\"\",1,2,3,\"\",\"\",\"2024年5月1日\",\"\",\"\",\"\",\"E3\",43\r\n"));
    const QByteArray 舊月檔 = platform::readAll(月檔), 舊設定 = platform::readAll(ds::設定資料檔);
    ds::設定值[6] = QStringLiteral("E4");
    platform::FileTransaction t(ds::存檔提交檔);
    t.replace(ds::設定資料檔, ds::設定資料改寫().內容);
    t.appendRecords(月檔, "\"x\",\"b\",\"c\",\"\",1,2,3,\"\",\"\",\"2024年5月15日\",\"\",\"\",\"\",\"E4\",43\r\n");
    ds::重設共用資料();
    platform::setStepHook([已提交](const char* step) {
      if (std::string(step) == (已提交 ? "committed" : "record written")) throw std::runtime_error("killed");
    });
    EXPECT_THROW(t.commit(), std::runtime_error);
    platform::setStepHook(nullptr);

    開啟();
    EXPECT_EQ(ds::設定值[6], 已提交 ? "E4" : "E3");
    EXPECT_EQ(platform::readAll(月檔).count("\r\n"), 已提交 ? 2 : 1);
    if (!已提交) {
      EXPECT_EQ(platform::readAll(月檔), 舊月檔);
      EXPECT_EQ(platform::readAll(ds::設定資料檔), 舊設定);
    }
    EXPECT_EQ(QDir(platform::path(QStringLiteral("\\出售資料"))).entryList({"*~", "*.jnl"}, QDir::Files),
              QStringList());
    EXPECT_TRUE(env.boxes.empty());  // silently
    unloadAll();
    ds::重設共用資料();
  }
}

}  // namespace
}  // namespace 主視窗測試

namespace 主視窗測試 {
namespace {

// An action stopped after its commit point whose files the start cannot put
// in place (a disk that refuses the write): the start says so and ends,
// having read no table (its files are part old, part new); once the disk
// takes the write, the next start completes it first.
TEST_F(測試, 上次中斷的存檔無法完成時說明並結束_不讀任何表) {
  寫設定({{6, "E3"}});
  const QString 月檔 = ds::出售記錄檔名(2024, 5);
  寫檔(月檔, QStringLiteral("\"a\",\"b\",\"c\",\"\",1,2,3,\"\",\"\",\"2024年5月1日\",\"\",\"\",\"\",\"E3\",43\r\n"));
  寫商品({商品行("4710001", "飲料", "綠茶")});
  寫庫存({庫存行("綠茶", "盒", "10", "0")});
  ds::設定值[6] = QStringLiteral("E4");
  platform::FileTransaction t(ds::存檔提交檔);
  t.replace(ds::設定資料檔, ds::設定資料改寫().內容);
  t.appendRecords(月檔, "\"x\",\"b\",\"c\",\"\",1,2,3,\"\",\"\",\"2024年5月15日\",\"\",\"\",\"\",\"E4\",43\r\n");
  ds::重設共用資料();
  platform::setStepHook([](const char* step) {
    if (std::string(step) == "committed") throw std::runtime_error("killed");
  });
  EXPECT_THROW(t.commit(), std::runtime_error);
  platform::setStepHook(nullptr);

  const QString 月檔全名 = platform::path(月檔);
  platform::setWriteFaultHook([月檔全名](const QString& p) { return p == 月檔全名 ? EROFS : 0; });
  QStringList 讀過;
  platform::setReadHook([&讀過](const QString& p) { 讀過 << p; });
  開啟();
  platform::setReadHook(nullptr);
  platform::setWriteFaultHook(nullptr);
  EXPECT_EQ(env.endCalls, 1);
  ASSERT_EQ(env.boxes.size(), 1u) << "one message";
  EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("上次的存檔沒有完成"))) << env.boxes[0].text.toStdString();
  EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("程式將會結束")));
  EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("唯讀")));
  for (const QString& f : {ds::設定資料檔, ds::出售設定檔, ds::庫存商品檔, ds::選項檔, ds::列印記錄檔})
    EXPECT_FALSE(讀過.contains(platform::path(f))) << f.toStdString() << " was read";
  EXPECT_TRUE(fileExists(ds::存檔提交檔)) << "the record stands";
  EXPECT_EQ(platform::readAll(月檔).count("\r\n"), 1);
  unloadAll();
  ds::重設共用資料();
  env.boxes.clear();
  env.endCalls = 0;

  開啟();
  EXPECT_EQ(env.endCalls, 0);
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_EQ(ds::設定值[6], "E4");
  EXPECT_EQ(platform::readAll(月檔).count("\r\n"), 2);
  EXPECT_FALSE(fileExists(ds::存檔提交檔));
}

}  // namespace
}  // namespace 主視窗測試
