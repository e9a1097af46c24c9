// The settings window: what it shows at load, the saves of the password,
// the restriction, the table colour and the picture size (byte-exact on the
// settings file), the restart messages, refusals and failed saves, the
// unlock, the help pages and the exit.
#include <QWidget>

#include "data_store/files.h"
#include "data_store/settings.h"
#include "data_store/text.h"
#include "system_windows/help_pages.h"
#include "system_windows/settings_window.h"
#include "fixture.h"

#include <QDir>
#include <QUrl>

using namespace platform;
using namespace system_windows;
using data_store::設定值;
using shoptest::設定行;
using sys_test::檔案應為;
using sys_test::視窗測試;

namespace {

// The scrambled text of a password with the key "A" (65), as the encoder
// makes it when the random draw is 0.
QString 編碼A(const QString& 密碼) {
  QString s = QStringLiteral("41");
  for (char c : cp950::encode(密碼))
    s += QStringLiteral("%1").arg((static_cast<unsigned char>(c) + 65) % 256, 2, 16, QLatin1Char('0')).toUpper();
  return s;
}

class 設定視窗 : public 視窗測試 {
 protected:
  void SetUp() override {
    視窗測試::SetUp();
    setRandomSource([] { return 0.0; });
    ui_common::setMainWindowProvider([this]() -> ui_common::主視窗介面& { return 主; });
  }
  // The entries in memory and in the file, as the main window's start left
  // them.
  // The settings file holds e, read as the program reads it.
  void 已有設定(std::array<QString, 19> e) {
    sys_test::寫入(data_store::設定資料檔, 設定行(e));
    ASSERT_TRUE(data_store::讀取設定資料());
    ASSERT_EQ(設定值, e);
  }
  SETUP& 開啟() {
    SETUP& w = instance<SETUP>();
    shoptest::show(w);
    return w;
  }
  // A press and release on a picture button.
  void 按下放開(Control& c) {
    shoptest::mouseDown(c);
    shoptest::mouseUp(c);
  }
  sys_test::假主視窗 主;
};

TEST_F(設定視窗, 沒有設定檔_開啟時選灰色並建立設定檔) {
  SETUP& w = 開啟();
  檔案應為(data_store::設定資料檔, 設定行({"", "", "", "0"}));
  EXPECT_TRUE(w.交易表格色彩(0).Value);
  EXPECT_EQ(w.顏色示範.FillColor(), RGB(192, 192, 192));
  EXPECT_TRUE(w.圖形設定(0).Visible);
  EXPECT_TRUE(w.圖形設定(1).Visible);
  EXPECT_EQ(w.密碼.Text(), "");
  EXPECT_FALSE(w.儲存.Enabled);
  EXPECT_TRUE(w.儲存.Picture() == w.儲存圖(1).Picture());
  EXPECT_EQ(w.限制密碼.Tag(), "");
  for (int k = 0; k < 8; ++k) {
    EXPECT_TRUE(w.限定鈕(k).Enabled);
    EXPECT_FALSE(w.限定鈕(k).Picture().isNull());
  }
  EXPECT_FALSE(w.儲存限制.Visible);
  EXPECT_TRUE(env->boxes.empty());
}

TEST_F(設定視窗, 開啟時依設定顯示密碼圖形大小與顏色) {
  std::array<QString, 19> e;
  e[1] = data_store::密碼編碼("1234");
  e[3] = "2";
  e[5] = "留著";
  e[10] = "1";
  已有設定(e);
  SETUP& w = 開啟();
  EXPECT_EQ(w.密碼.Text(), "1234");
  EXPECT_TRUE(w.儲存.Enabled);  // works, though it looks greyed
  EXPECT_TRUE(w.儲存.Picture() == w.儲存圖(1).Picture());
  EXPECT_TRUE(w.圖形設定(0).Visible);
  EXPECT_FALSE(w.圖形設定(1).Visible);
  EXPECT_TRUE(w.交易表格色彩(2).Value);
  EXPECT_EQ(w.顏色示範.FillColor(), RGB(255, 255, 142));
  EXPECT_EQ(w.限制密碼.Tag(), "");
  檔案應為(data_store::設定資料檔, 設定行(e));

  // A colour entry that names no colour selects none and stays as it is.
  Unload(w);
  shoptest::settle();
  e[3] = "7";
  已有設定(e);
  SETUP& w2 = 開啟();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(w2.交易表格色彩(i).Value);
  檔案應為(data_store::設定資料檔, 設定行(e));
}

TEST_F(設定視窗, 儲存啟動密碼_寫入編碼後結束程式) {
  for (const QString& 密碼 : {QStringLiteral("ab12"), QStringLiteral("密碼"), QString()}) {
    SCOPED_TRACE(密碼.toStdString());
    std::array<QString, 19> e;
    e[1] = data_store::密碼編碼("舊的");
    e[6] = "C12";
    已有設定(e);
    env->boxes.clear();
    env->endCalls = 0;
    SETUP& w = 開啟();
    EXPECT_EQ(w.密碼.Text(), "舊的");
    w.密碼.Text = "";
    shoptest::typeText(w.密碼, 密碼);
    EXPECT_EQ(w.密碼.Text(), 密碼);
    EXPECT_TRUE(w.儲存.Picture() == w.儲存圖(0).Picture());
    shoptest::click(w.儲存);
    e[0] = "43";
    e[1] = 密碼.isEmpty() ? QString() : 編碼A(密碼);
    e[3] = "0";
    檔案應為(data_store::設定資料檔, 設定行(e));
    EXPECT_EQ(data_store::密碼解碼(e[1]), 密碼);
    ASSERT_EQ(env->boxes.size(), 1u);
    EXPECT_EQ(env->boxes[0].text, "完成密碼設定、程式須關閉、重新啟動後才能生效");
    EXPECT_EQ(env->boxes[0].title, "完成提示");
    EXPECT_EQ(env->boxes[0].flags, 0);
    EXPECT_EQ(env->endCalls, 1);
    Unload(w);
    shoptest::settle();
  }
}

TEST_F(設定視窗, 密碼欄拒絕雙引號貼上與無法儲存的字元) {
  SETUP& w = 開啟();
  Clipboard.SetText("xyz");
  for (TextBox* box : {&w.密碼, &w.限制密碼}) {
    shoptest::typeText(*box, "a\"b");
    shoptest::pasteCtrlV(*box);
    EXPECT_EQ(box->Text(), "ab");
    box->Text = "";
  }
  // A password that could not come back from the file is refused at saving:
  // nothing is written and the program goes on.
  const QByteArray before = readAll(data_store::設定資料檔);
  w.密碼.Text = QStringLiteral("ab한");
  shoptest::click(w.儲存);
  w.限制密碼.Text = QStringLiteral("x한");
  按下放開(w.儲存限制);
  EXPECT_EQ(readAll(data_store::設定資料檔), before);
  ASSERT_EQ(env->boxes.size(), 2u);
  for (const auto& b : env->boxes) {
    EXPECT_EQ(b.title, "錯誤提示");
    EXPECT_TRUE(b.text.startsWith("密碼含有無法儲存的字元"));
  }
  EXPECT_EQ(env->endCalls, 0);
  EXPECT_EQ(設定值[1], "");
  EXPECT_EQ(設定值[11], "");
}

TEST_F(設定視窗, 儲存功能限制_旗標與密碼) {
  std::array<QString, 19> e;
  e[2] = "1";
  e[17] = "0 0 0 0 0 0";
  已有設定(e);
  SETUP& w = 開啟();
  // Taking 出售 and 月結 away, and putting 出售 back again, then 通訊 away.
  for (int k : {1, 4, 1, 1, 6}) shoptest::click(w.限定鈕(k));
  EXPECT_TRUE(w.限定鈕(1).Picture().isNull());
  EXPECT_EQ(w.限制說明.Caption(), "輸入密碼 限制功能使用");
  EXPECT_FALSE(w.儲存限制.Visible);
  shoptest::typeText(w.限制密碼, "9876");
  EXPECT_TRUE(w.儲存限制.Visible);
  shoptest::mouseDown(w.儲存限制);
  EXPECT_TRUE(w.儲存限制.Picture().isNull());  // pressed: the panel shows through
  shoptest::mouseUp(w.儲存限制);
  e[0] = "43";
  e[3] = "0";
  e[11] = 編碼A("9876");
  e[12] = "10110101";
  檔案應為(data_store::設定資料檔, 設定行(e));
  ASSERT_EQ(env->boxes.size(), 1u);
  EXPECT_EQ(env->boxes[0].text, "完成 限制功能 設定、程式將自動關閉、重新執行後 功能將進行限制");
  EXPECT_EQ(env->boxes[0].title, "完成提示");
  EXPECT_EQ(env->boxes[0].flags, 0);
  EXPECT_EQ(env->endCalls, 1);
}

TEST_F(設定視窗, 鎖定的限制_正確密碼解除後可移除限制) {
  std::array<QString, 19> e;
  e[1] = data_store::密碼編碼("12");
  e[3] = "3";
  e[10] = "1";
  e[11] = data_store::密碼編碼("ok");
  e[12] = "1011111";  // written outside: the eighth flag is missing
  已有設定(e);
  SETUP& w = 開啟();
  // With SETUP_PNG set, the locked window as the user sees it is saved there.
  if (const QByteArray png = qgetenv("SETUP_PNG"); !png.isEmpty()) {
    shoptest::settle();
    EXPECT_TRUE(w.widget()->grab().toImage().save(QString::fromLocal8Bit(png)));
  }
  EXPECT_EQ(w.限制密碼.Tag(), "ok");
  EXPECT_EQ(w.限制密碼.PasswordChar(), "*");
  EXPECT_EQ(w.限制說明.Caption(), "輸入密碼 解除功能限制");
  for (int k = 0; k < 8; ++k) {
    EXPECT_FALSE(w.限定鈕(k).Enabled);
    EXPECT_EQ(w.限定鈕(k).Picture().isNull(), k == 1) << k;
  }
  // Locked: the toggles take no click, a wrong password does nothing.
  shoptest::click(w.限定鈕(0));
  EXPECT_FALSE(w.限定鈕(0).Picture().isNull());
  shoptest::typeText(w.限制密碼, "o");
  EXPECT_FALSE(w.儲存限制.Visible);
  EXPECT_TRUE(env->boxes.empty());
  shoptest::typeText(w.限制密碼, "k");
  ASSERT_EQ(env->boxes.size(), 1u);
  EXPECT_EQ(env->boxes[0].text, "密碼正確、已經解除 (主畫面 功能限制 )、使用完畢後 請關閉程式");
  EXPECT_EQ(env->boxes[0].title, "完成提示");
  EXPECT_EQ(主.解除次數, 1);
  EXPECT_EQ(w.限制密碼.Text(), "");
  EXPECT_EQ(w.限制密碼.PasswordChar(), "");
  EXPECT_EQ(w.限制密碼.Tag(), "");
  EXPECT_EQ(w.限制說明.Caption(), "需 修改密碼 請重新輸入");
  EXPECT_LE(platform::textWidthTwips(w.限制說明.Font(), w.限制說明.Caption()), w.限制說明.Width());  // one line
  EXPECT_FALSE(w.儲存限制.Visible);
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(w.限定鈕(k).Enabled);
  const QByteArray before = readAll(data_store::設定資料檔);

  // Saving with an empty password removes the restriction.
  shoptest::typeText(w.限制密碼, "z\b");
  EXPECT_TRUE(w.儲存限制.Visible);
  按下放開(w.儲存限制);
  e[0] = "43";
  e[11] = "";
  e[12] = "";
  檔案應為(data_store::設定資料檔, 設定行(e));
  ASSERT_EQ(env->boxes.size(), 2u);
  EXPECT_EQ(env->boxes[1].text, "解除 限制功能 設定、程式將自動關閉");
  EXPECT_EQ(env->endCalls, 1);
  EXPECT_NE(readAll(data_store::設定資料檔), before);
}

TEST_F(設定視窗, 表格顏色每次點選即儲存) {
  SETUP& w = 開啟();
  for (int i : {3, 1, 4, 0, 2}) {
    SCOPED_TRACE(i);
    shoptest::click(w.交易表格色彩(i));
    EXPECT_EQ(w.顏色示範.FillColor(), SETUP::示範色(i));
    std::array<QString, 19> e;
    e[3] = QString::number(i);
    檔案應為(data_store::設定資料檔, 設定行(e));
  }
  EXPECT_EQ(SETUP::示範色(3), RGB(226, 177, 255));
  EXPECT_TRUE(env->boxes.empty());
}

TEST_F(設定視窗, 圖形大小_儲存並提示但不結束_再開啟時顯示) {
  SETUP& w = 開啟();
  shoptest::click(w.圖形設定(1));
  EXPECT_TRUE(w.圖形設定(0).Visible);
  EXPECT_FALSE(w.圖形設定(1).Visible);
  std::array<QString, 19> e;
  e[3] = "0";
  e[10] = "1";
  檔案應為(data_store::設定資料檔, 設定行(e));
  ASSERT_EQ(env->boxes.size(), 1u);
  EXPECT_EQ(env->boxes[0].text, "完成圖形大小設定、程式須關閉、重新啟動後才能生效");
  EXPECT_EQ(env->boxes[0].title, "完成圖形大小設定");
  EXPECT_EQ(env->boxes[0].flags, 0);
  EXPECT_EQ(env->endCalls, 0);
  EXPECT_TRUE(w.Visible);

  Unload(w);
  shoptest::settle();
  SETUP& again = 開啟();
  EXPECT_TRUE(again.圖形設定(0).Visible);
  EXPECT_FALSE(again.圖形設定(1).Visible);
  shoptest::click(again.圖形設定(0));
  EXPECT_EQ(設定值[10], "0");
}

TEST_F(設定視窗, 儲存失敗_顯示錯誤_視窗留著_不結束_設定不變) {
  std::array<QString, 19> e;
  e[1] = data_store::密碼編碼("1");
  e[3] = "1";
  已有設定(e);
  sys_test::設為唯讀(data_store::設定資料檔);
  const QByteArray before = readAll(data_store::設定資料檔);
  const auto 原設定 = 設定值;
  SETUP& w = 開啟();  // selecting the stored colour saves, and fails
  ASSERT_EQ(env->boxes.size(), 1u);
  env->boxes.clear();

  shoptest::click(w.交易表格色彩(4));
  EXPECT_TRUE(w.交易表格色彩(1).Value);  // back to what the file holds
  shoptest::click(w.圖形設定(1));
  EXPECT_TRUE(w.圖形設定(1).Visible);
  EXPECT_FALSE(w.圖形設定(0).Visible);
  w.密碼.Text = "2";
  shoptest::click(w.儲存);
  shoptest::typeText(w.限制密碼, "7");
  按下放開(w.儲存限制);

  ASSERT_EQ(env->boxes.size(), 4u);
  for (const auto& b : env->boxes) {
    EXPECT_EQ(b.title, "錯誤提示");
    EXPECT_EQ(b.icon(), vbCritical);
  }
  EXPECT_EQ(env->endCalls, 0);
  EXPECT_TRUE(isLoaded<SETUP>());
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(readAll(data_store::設定資料檔), before);
  EXPECT_EQ(設定值, 原設定);
}

TEST_F(設定視窗, 說明網頁_選擇後以瀏覽器開啟) {
  makeFolder("\\說明");
  for (const auto& 頁 : system_windows::網頁表) sys_test::寫入(頁.路徑, "<html></html>");
  SETUP& w = 開啟();
  EXPECT_EQ(w.開啟網頁.Tag(), "0");
  按下放開(w.開啟網頁);
  shoptest::click(w.網頁選擇(2));
  EXPECT_FALSE(w.網頁選擇(2).Visible);
  EXPECT_TRUE(w.網頁選擇(0).Visible);
  EXPECT_TRUE(w.網頁選擇(1).Visible);
  EXPECT_EQ(w.開啟網頁.Tag(), "2");
  shoptest::mouseDown(w.開啟網頁);
  EXPECT_TRUE(w.開啟網頁.Picture().isNull());
  shoptest::mouseUp(w.開啟網頁);
  EXPECT_FALSE(w.開啟網頁.Picture().isNull());
  ASSERT_EQ(env->urls.size(), 2u);
  EXPECT_EQ(env->urls[0], QUrl::fromLocalFile(path("\\說明\\guide.html")).toString());
  EXPECT_EQ(env->urls[1], QUrl::fromLocalFile(path("\\說明\\about.html")).toString());
  EXPECT_TRUE(env->boxes.empty());

  // A page missing from the program folder is reported, not opened.
  deleteFile("\\說明\\about.html");
  按下放開(w.開啟網頁);
  EXPECT_EQ(env->urls.size(), 2u);
  ASSERT_EQ(env->boxes.size(), 1u);
  EXPECT_EQ(env->boxes[0].title, "錯誤提示");
}

TEST(說明網頁, 三頁隨程式提供_繁體中文) {
  for (const auto& 頁 : system_windows::網頁表) {
    const QString name = 頁.路徑.section('\\', -1);
    QFile f(QStringLiteral(HELP_SOURCE_DIR) + u'/' + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains("lang=\"zh-Hant\"")) << name.toStdString();
    EXPECT_TRUE(html.contains("<title>" + 頁.名稱 + "</title>") || 頁.名稱 == "關於本程式")
        << name.toStdString();
  }
  EXPECT_EQ(system_windows::網頁表[0].路徑, "\\說明\\guide.html");
}

// The guide has a section for each window of the hub, headed by its button,
// and one for returns and exchanges at the till; its first steps go
// supplier, purchase, goods, as a new shop starts.
TEST(說明網頁, 使用說明_每個功能一節_開始步驟依序) {
  QFile f(QStringLiteral(HELP_SOURCE_DIR "/guide.html"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(f.readAll());
  // The nine hub buttons, as their pictures name them.
  for (const char* 功能 : {"庫存功能", "出售功能", "會員功能", "維修功能", "月結功能", "進貨功能", "通訊功能", "記錄查詢",
                           "系統功能"}) {
    const QString 標題 = QString::fromUtf8("（") + QString::fromUtf8(功能) + QString::fromUtf8("）</h2>");
    EXPECT_TRUE(html.contains(標題)) << 功能;
  }
  EXPECT_TRUE(html.contains(QStringLiteral("<h2>退貨與換貨</h2>")));
  // The goods window's section tells how the delivery note's columns are chosen.
  EXPECT_TRUE(html.contains(QStringLiteral("表格 內容顯示選項")));
  const qsizetype 起 = html.indexOf(QStringLiteral("<h2>開始使用</h2>"));
  ASSERT_GE(起, 0);
  const QString 步驟 = html.mid(起, html.indexOf(QStringLiteral("</ol>"), 起) - 起);
  const qsizetype 廠商 = 步驟.indexOf(QStringLiteral("【通訊功能】")), 進貨 = 步驟.indexOf(QStringLiteral("【進貨功能】")),
                  商品 = 步驟.indexOf(QStringLiteral("【出售功能】"));
  EXPECT_GE(廠商, 0);
  EXPECT_LT(廠商, 進貨);
  EXPECT_LT(進貨, 商品);
}

TEST_F(設定視窗, 說明列與離開) {
  SETUP& w = 開啟();
  shoptest::mouseMove(w, 120, 4000);
  shoptest::mouseMove(w.密碼功能, 60, 60);
  EXPECT_EQ(w.操縱說明1.Caption(), "防止其他人使用本軟體，可以設定密碼保護");
  EXPECT_EQ(w.操縱說明2.Caption(), w.操縱說明1.Caption());
  shoptest::click(w.密碼);
  EXPECT_EQ(w.操縱說明1.Caption(), "若暫時離開可按 [Shift]+[Esc] 鍵啟動密碼保護");
  shoptest::mouseMove(w.顏色功能, 60, 60);
  EXPECT_EQ(w.操縱說明2.Caption(), "出售交易表格，顏色更換設定");
  shoptest::mouseMove(w, 120, 4000);
  EXPECT_EQ(w.操縱說明1.Caption(), "");
  EXPECT_EQ(w.操縱說明2.Caption(), "");

  // The exit button lights once, and its surface puts the normal look back.
  shoptest::mouseMove(w.離開);
  EXPECT_EQ(w.離開鈕->目前外觀(), ui_common::外觀::亮);
  EXPECT_TRUE(w.離開.Picture() == w.小離開(1).Picture());
  shoptest::mouseMove(w, 120, 4000);
  EXPECT_EQ(w.離開鈕->目前外觀(), ui_common::外觀::凸);
  EXPECT_TRUE(w.離開.Picture() == w.小離開(0).Picture());

  // Dragging the free surface moves the window.
  const int left = w.Left, top = w.Top;
  shoptest::mouseDown(w, vbLeftButton, 120, 4000);
  shoptest::mouseMove(w, 270, 4090);
  // The window moved under the pointer: it is at the press point again.
  shoptest::mouseUp(w, vbLeftButton, 120, 4000);
  EXPECT_EQ(w.Left - left, 150);
  EXPECT_EQ(w.Top - top, 90);

  主.表單.Visible = false;
  shoptest::click(w.離開);
  shoptest::settle();
  EXPECT_TRUE(主.表單.Visible);
  EXPECT_FALSE(isLoaded<SETUP>());
  EXPECT_EQ(env->endCalls, 0);

  // Closed by the window system, it leaves by its exit too.
  SETUP& w2 = 開啟();
  主.表單.Visible = false;
  w2.hostWidget()->close();
  shoptest::settle();
  EXPECT_TRUE(主.表單.Visible);
  EXPECT_FALSE(isLoaded<SETUP>());
}

}  // namespace
