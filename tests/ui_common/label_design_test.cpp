// The label designer shared by the print designers: snapping, adding,
// reusing and deleting labels, their text and look, and arrangements saved
// to and loaded from 列印記錄.zip with the memory in settings entry 17.
#include "ui_common/label_design.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "data_store/data_store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "support/harness.h"

namespace {

namespace ds = data_store;
using ui_common::標籤排列設計;

class 設計視窗 : public platform::Form {
 public:
  explicit 設計視窗(const ui_common::標籤設計參數& 參數) : 設計{紙張, 工具列, 頁面, 參數} {
    Width = 15000;
    Height = 10000;
    BorderStyle = 0;
    頁面.Move(0, 0, 15000, 10000);
    工具列.Move(0, 0, 15000, 1005);
    紙張.Move(1000, 1200, 12000, 8000);
    設計.提示 = [this](const QString& s) { 提示 = s; };
    設計.已增加 = [this] { ++已增加次數; };
  }
  platform::PictureBox 頁面{this, "頁面"};
  platform::PictureBox 工具列{&頁面, "工具列"};
  platform::PictureBox 紙張{&頁面, "紙張"};
  標籤排列設計 設計;
  QString 提示;
  int 已增加次數 = 0;
};

class 標籤設計測試 : public ::testing::Test {
 protected:
  shoptest::TestEnv env;
  std::unique_ptr<設計視窗> w;

  void SetUp() override {
    ds::重設共用資料();
    platform::makeFolder(QStringLiteral("\\出售資料"));
    platform::makeFolder(QStringLiteral("\\月結資料"));
    env.setToday(2026, 1, 5);
  }
  void TearDown() override {
    w.reset();
    shoptest::settle();
    ds::重設共用資料();
  }
  標籤排列設計& 開(const ui_common::標籤設計參數& p = ui_common::出貨單標籤參數) {
    w = std::make_unique<設計視窗>(p);
    shoptest::show(*w);
    return w->設計;
  }
  static QString 讀(const QString& f) { return platform::cp950::decode(platform::readAll(f)); }
  static void 寫(const QString& f, const QString& s) {
    ASSERT_TRUE(platform::replaceFile(f, platform::cp950::encode(s)).ok);
  }
  static ui_common::排列頁面 A4頁() {
    return {"A4", "0", "240", "360", "0", "30", "0", "101", "12"};
  }
};

// ---- Snapping --------------------------------------------------------------------

TEST(標籤吸附, 在一百與一百三十之間) {
  std::array<int, 100> X{}, Y{};
  X.fill(-5000);
  Y.fill(-5000);
  X[3] = 1000;
  Y[3] = 2000;
  struct 例 {
    int left, top;
    int 期左, 期上;
    bool 線;
  } 表[] = {
      {1130, 500, 1130, 500, false},  // exactly 130 away: no guide
      {1129, 500, 1129, 500, true},   // inside 130: guide, no jump
      {1100, 500, 1100, 500, true},   // exactly 100: guide, no jump
      {1099, 500, 1000, 500, true},   // inside 100: jumps
      {901, 500, 1000, 500, true},
      {300, 2099, 300, 2000, true},   // the top snaps the same way
      {300, 2100, 300, 2100, true},
      {300, 2130, 300, 2130, false},
  };
  for (const 例& e : 表) {
    const ui_common::吸附結果 r = 標籤排列設計::吸附(e.left, e.top, X, Y, 36);
    EXPECT_EQ(r.left, e.期左) << e.left << "," << e.top;
    EXPECT_EQ(r.top, e.期上) << e.left << "," << e.top;
    EXPECT_EQ(r.有虛線, e.線) << e.left << "," << e.top;
  }
  // Slots past the limit take no part; a later match moves the guide.
  X[40] = 1050;
  EXPECT_EQ(標籤排列設計::吸附(1060, 500, X, Y, 36).left, 1000);
  X[5] = 1050;
  const auto r = 標籤排列設計::吸附(1080, 2050, X, Y, 36);
  // Slot 3 snaps the place to (1000, 2000); slot 5, tested after it, is
  // 50 from that left and snaps it again; its guide is the one shown.
  EXPECT_EQ(r.left, 1050);
  EXPECT_EQ(r.top, 2000);
  EXPECT_EQ(r.x1, 1050);
  EXPECT_EQ(r.y1, 2000);
  EXPECT_EQ(r.y2, -5000);
}

TEST_F(標籤設計測試, 拖曳時吸附並顯示虛線_放開時記住位置) {
  auto& d = 開();
  d.增加標籤();
  d.增加標籤();
  d.標籤文字(0).Move(2000, 3000);
  d.對齊點X[0] = 2000;
  d.對齊點Y[0] = 3000;
  d.標籤文字_MouseDown(1, platform::vbLeftButton, 30, 30);
  EXPECT_EQ(d.對齊點X[1], 10);
  // Dragged by (1950, 2950) from (120, 120): left 2040 snaps to 2000, top 3040 to 3000.
  d.標籤文字_MouseMove(1, platform::vbLeftButton, 1950, 2950);
  EXPECT_EQ(d.標籤文字(1).left(), 2000);
  EXPECT_EQ(d.標籤文字(1).top(), 3000);
  EXPECT_TRUE(d.虛線.visible());
  d.標籤文字_MouseUp(1);
  EXPECT_FALSE(d.虛線.visible());
  EXPECT_EQ(d.對齊點X[1], 2000);
  EXPECT_EQ(d.對齊點Y[1], 3000);
  // Without the left button only the hint.
  d.標籤文字_MouseMove(1, 0, 500, 500);
  EXPECT_EQ(w->提示, "按住滑鼠左鍵，可移動標籤位置");
  EXPECT_EQ(d.標籤文字(1).left(), 2000);
  // Past the paper's left edge the place is kept as it is.
  d.標籤文字_MouseDown(1, platform::vbLeftButton, 0, 0);
  d.標籤文字_MouseMove(1, platform::vbLeftButton, -2500, 0);
  EXPECT_EQ(d.標籤文字(1).left(), -500);
}

// ---- Adding, reusing, deleting -----------------------------------------------------

TEST_F(標籤設計測試, 增加重用與刪除標籤) {
  auto& d = 開();
  d.增加標籤();
  const platform::Label& l0 = d.標籤文字(0);
  EXPECT_TRUE(l0.visible());
  EXPECT_EQ(l0.caption(), "文字標籤 : 0");
  EXPECT_EQ(l0.left(), 120);
  EXPECT_EQ(l0.top(), 120);
  EXPECT_EQ(l0.fontName(), "新細明體");
  EXPECT_EQ(l0.fontSize(), 12);
  EXPECT_EQ(l0.foreColor(), platform::vbWindowText);
  EXPECT_EQ(d.點選.text(), "0");
  EXPECT_TRUE(d.文字選窗.visible());
  EXPECT_EQ(d.文字輸入區.text(), "文字標籤 : 0");
  EXPECT_EQ(d.標籤數, 1);
  EXPECT_EQ(w->已增加次數, 1);

  for (int i = 1; i < 5; ++i) d.增加標籤();
  d.標籤文字_MouseDown(2, platform::vbLeftButton, 0, 0);
  d.刪除標籤();
  EXPECT_FALSE(d.標籤文字(2).visible());
  EXPECT_EQ(d.點選.text(), "");
  EXPECT_FALSE(d.文字選窗.visible());
  EXPECT_EQ(d.對齊點X[2], 10);
  d.標籤文字_MouseDown(4, platform::vbLeftButton, 0, 0);
  d.標籤文字(2).Move(3000, 3000);
  d.增加標籤();  // slot 2 again, without choosing it
  EXPECT_TRUE(d.標籤文字(2).visible());
  EXPECT_EQ(d.標籤文字(2).caption(), "文字標籤 : 2");
  EXPECT_EQ(d.標籤文字(2).left(), 120);
  EXPECT_EQ(d.點選.text(), "4");
  EXPECT_EQ(d.標籤數, 5);
  d.增加標籤();
  EXPECT_EQ(d.點選.text(), "5");
  EXPECT_EQ(d.標籤數, 6);
}

TEST_F(標籤設計測試, 上限訊息_刪除後仍然計算已用的槽) {
  auto& d = 開();
  for (int i = 0; i < 36; ++i) d.增加標籤();
  EXPECT_TRUE(env.boxes.empty());
  d.增加標籤();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, "抱歉_列印標籤最多只能使用36個");
  EXPECT_EQ(env.boxes[0].title, "錯誤提示");
  EXPECT_EQ(env.boxes[0].icon(), platform::vbCritical);
  EXPECT_FALSE(d.標籤文字(36).visible());
  d.刪除標籤();  // the chosen one, slot 35
  d.增加標籤();
  EXPECT_EQ(env.boxes.size(), 2u);
  EXPECT_FALSE(d.標籤文字(35).visible());
  // The statement designer's limit is 37; its message still says 36.
  auto& s = 開(ui_common::對帳單標籤參數);
  for (int i = 0; i < 37; ++i) s.增加標籤();
  EXPECT_TRUE(s.標籤文字(36).visible());
  s.增加標籤();
  EXPECT_EQ(env.boxes.back().text, "抱歉_列印標籤最多只能使用36個");
}

// ---- Text and look -----------------------------------------------------------------

TEST_F(標籤設計測試, 文字_空白_引號與熱鍵) {
  auto& d = 開();
  d.增加標籤();
  shoptest::typeText(d.文字輸入區, "店\"名");
  EXPECT_EQ(d.文字輸入區.text(), "店名");  // the whole text was selected, then replaced
  EXPECT_EQ(d.標籤文字(0).caption(), "店名");
  d.文字輸入區.Text = "";
  EXPECT_EQ(d.標籤文字(0).caption(), "空白 標籤");
  d.文字輸入區.Text = " ";
  EXPECT_EQ(d.標籤文字(0).caption(), "空白 標籤");
  // A character code page 950 cannot hold is refused like the quote.
  int k = 0x00E9;  // é
  d.文字輸入區_KeyPress(k);
  EXPECT_EQ(k, 0);
  k = u'店';
  d.文字輸入區_KeyPress(k);
  EXPECT_EQ(k, u'店');
  const struct {
    int key;
    const char* text;
  } 熱鍵[] = {{platform::vbKeyF1, "客戶標籤"}, {platform::vbKeyF1 + 1, "2026年1月5日"},
              {platform::vbKeyF1 + 2, "(會員卡號)"}, {platform::vbKeyF1 + 3, "(會員姓名)"}};
  for (const auto& h : 熱鍵) {
    shoptest::pressKey(d.文字輸入區, h.key);
    EXPECT_EQ(d.標籤文字(0).caption(), QString::fromUtf8(h.text));
  }
  d.文字輸入區_MouseMove();
  EXPECT_EQ(w->提示, "熱鍵功能　F1:客戶　F2:日期　F3:會員卡號　F4:會員姓名");  // ideographic spaces
  EXPECT_EQ(d.文字輸入區.backColor(), 0x48D1FEu);
  // The statement designer has F1 and F2 only.
  auto& s = 開(ui_common::對帳單標籤參數);
  s.增加標籤();
  shoptest::pressKey(s.文字輸入區, platform::vbKeyF1 + 2);
  EXPECT_EQ(s.標籤文字(0).caption(), "文字標籤 : 0");
}

TEST_F(標籤設計測試, 字型大小樣式與色盤) {
  auto& d = 開();
  d.增加標籤();
  // A typed size applies nothing; a size from the list does; an empty box
  // or one above 255 applies nothing.
  d.大小.Text = "20";
  EXPECT_EQ(d.標籤文字(0).fontSize(), 12);
  d.大小.ListIndex = d.大小.findExact("14");
  EXPECT_EQ(d.標籤文字(0).fontSize(), 14);
  d.大小.Text = "";
  d.大小_Click();
  d.大小.Text = "300";
  d.大小_Click();
  EXPECT_EQ(d.標籤文字(0).fontSize(), 14);
  d.大小.Text = "011.5";
  EXPECT_EQ(d.大小.text(), "12");  // a whole number, halves to even

  int 樣式次數 = 0;
  d.樣式顯示 = [&](int, bool) { ++樣式次數; };
  d.切換樣式(0);
  d.切換樣式(2);
  EXPECT_TRUE(d.標籤文字(0).fontBold());
  EXPECT_TRUE(d.標籤文字(0).fontUnderline());
  d.切換樣式(0);
  EXPECT_FALSE(d.標籤文字(0).fontBold());
  EXPECT_EQ(樣式次數, 3);

  // The palette: a swatch (standard red, k = 1) gives its colour.
  d.切換色盤();
  ASSERT_TRUE(d.色彩選項.visible());
  const int x = (5 + 16 * 1 + 5) * 15, y = 135 * 15;
  d.色彩選項_MouseUp(x, y);
  EXPECT_EQ(d.標籤文字(0).foreColor(), platform::RGB(255, 0, 0));
  EXPECT_EQ(d.選色.backColor(), platform::RGB(255, 0, 0));
  EXPECT_FALSE(d.色彩選項.visible());
  // A heading band gives its light grey-blue.
  d.切換色盤();
  d.色彩選項_MouseUp(150 * 15, 110 * 15);
  EXPECT_EQ(d.標籤文字(0).foreColor(), platform::RGB(221, 231, 238));
  // Released outside, or no label chosen: nothing changes.
  d.切換色盤();
  d.色彩選項_MouseUp(-15, 100);
  d.色彩選項_MouseUp(100, d.色彩選項.height() + 15);
  EXPECT_EQ(d.標籤文字(0).foreColor(), platform::RGB(221, 231, 238));
  d.點選.Text = "";
  d.色彩選項_MouseUp(x, y);
  EXPECT_EQ(d.標籤文字(0).foreColor(), platform::RGB(221, 231, 238));
}

TEST(色盤圖, 色塊的顏色) {
  shoptest::ensureApplication();
  const QImage img = ui_common::色盤圖().image();
  ASSERT_EQ(img.width(), 165);
  ASSERT_EQ(img.height(), 146);
  EXPECT_EQ(img.pixel(5 + 16 * 3 + 5, 30), qRgb(31, 73, 125));     // base row
  EXPECT_EQ(img.pixel(5 + 16 * 9, 41), qRgb(253, 234, 218));       // variant 1
  EXPECT_EQ(img.pixel(5 + 16 * 4 + 10, 103), qRgb(36, 64, 97));    // variant 5
  EXPECT_EQ(img.pixel(5 + 16 * 9 + 10, 141), qRgb(112, 48, 160));  // standard
  EXPECT_EQ(img.pixel(120, 10), qRgb(0, 0, 0));                    // automatic
  EXPECT_EQ(img.pixel(0, 0), qRgb(134, 134, 134));                 // frame
}

// ---- Saving and loading ------------------------------------------------------------

// Arrangement 2 of the statements and one delivery-note record of number 7.
const QString 舊檔 =
    "2,\"標楷體\",14,\"100\",\"A4\",0,\"255\",\"對帳單\",300,400,1000,500,0,0,0,\"100\",10\r\n"
    "7,\"新細明體\",12,\"000\",\"B5\",1,\"0\",\"舊的\",100,100,240,240,0,0,0,\"100\",10\r\n";

TEST_F(標籤設計測試, 儲存的位元組_記憶與其他排列不變) {
  寫(ds::列印記錄檔, 舊檔);
  ds::讀取列印記錄();
  ds::列印記憶 = {"0", "2", "0", "0", "0", "0"};
  auto& d = 開();
  for (int i = 0; i < 3; ++i) d.增加標籤();
  d.標籤文字(0).Move(-300, 500);
  d.標籤文字(0).ForeColor = platform::RGB(192, 0, 0);
  d.標籤文字(0).FontBold = true;
  d.標籤文字(0).FontSize = 9.75;
  d.標籤文字(2).Caption = "2026年1月5日";
  d.點選.Text = "1";
  d.刪除標籤();
  ASSERT_TRUE(d.儲存排列(9, A4頁()));
  const QString 新 =
      "9,\"新細明體\",10,\"100\",\"A4\",0,\"192\",\"文字標籤 : 0\",500,-300,240,360,0,30,0,\"101\",12\r\n"
      "9,\"新細明體\",12,\"000\",\"A4\",0,\"-2147483640\",\"日期標籤\",120,120,240,360,0,30,0,\"101\",12\r\n";
  EXPECT_EQ(讀(ds::列印記錄檔), 舊檔 + 新);
  EXPECT_EQ(ds::列印記錄筆數, 4);
  EXPECT_EQ(ds::列印記憶[0], "9");
  EXPECT_EQ(ds::列印記憶[1], "2");
  QString 設定;
  for (int i = 0; i < 19; ++i) 設定 += QStringLiteral("\"%1\",").arg(i == 17 ? "9 2 0 0 0 0" : "");
  EXPECT_EQ(讀(ds::設定資料檔), 設定 + "\"\",\"\",\"47\"\r\n");
  EXPECT_FALSE(platform::fileExists(ds::存檔提交檔));

  // A second save under the same number replaces the first.
  d.標籤文字(0).Visible = false;
  ASSERT_TRUE(d.儲存排列(9, A4頁()));
  EXPECT_EQ(讀(ds::列印記錄檔), 舊檔 + 新.section("\r\n", 1, 1) + "\r\n");
  // And under 7 the old delivery-note record goes, the statement stays.
  ASSERT_TRUE(d.儲存排列(7, A4頁()));
  EXPECT_TRUE(讀(ds::列印記錄檔).startsWith(舊檔.section("\r\n", 0, 0) + "\r\n9,"));
  EXPECT_FALSE(讀(ds::列印記錄檔).contains("舊的"));
  EXPECT_EQ(ds::列印記憶[0], "7");
}

TEST_F(標籤設計測試, 拒絕的儲存不改變任何東西) {
  寫(ds::列印記錄檔, 舊檔);
  ds::讀取列印記錄();
  ds::列印記憶 = {"7", "2", "0", "0", "0", "0"};
  auto& d = 開();
  // No visible label.
  d.增加標籤();
  d.刪除標籤();
  EXPECT_FALSE(d.儲存排列(8, A4頁()));
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "問題提示");
  // A text size that cannot be stored.
  d.增加標籤();
  auto 頁 = A4頁();
  頁.文字大小 = "300";
  EXPECT_FALSE(d.儲存排列(8, 頁));
  // The capacity: 450 records there, two more would pass 451.
  QString 滿;
  for (int i = 0; i < 450; ++i) 滿 += "3,\"新細明體\",12,\"000\",\"A4\",0,\"0\",\"x\",0,0,0,0,0,0,0,\"100\",10\r\n";
  寫(ds::列印記錄檔, 滿);
  ds::讀取列印記錄();
  d.增加標籤();
  EXPECT_FALSE(d.儲存排列(8, A4頁()));
  EXPECT_EQ(env.boxes.back().text, "列印記錄已達 451 筆上限，無法再增加，資料沒有儲存");
  EXPECT_EQ(讀(ds::列印記錄檔), 滿);
  EXPECT_EQ(ds::列印記錄筆數, 450);
  EXPECT_EQ(ds::列印記憶[0], "7");
  EXPECT_FALSE(platform::fileExists(ds::設定資料檔));
  // One label fits exactly.
  d.刪除標籤();
  EXPECT_TRUE(d.儲存排列(8, A4頁()));
  EXPECT_EQ(ds::列印記錄筆數, 451);
}

TEST_F(標籤設計測試, 設定檔寫不成時兩個檔案都不變) {
  寫(ds::列印記錄檔, 舊檔);
  ds::讀取列印記錄();
  ds::列印記憶 = {"7", "2", "0", "0", "0", "0"};
  // The disk refuses the settings file's new content, so the action stops
  // before its commit point.
  platform::setWriteFaultHook([](const QString& full) { return full.contains("設定資料") ? ENOSPC : 0; });
  auto& d = 開();
  d.增加標籤();
  EXPECT_FALSE(d.儲存排列(10, A4頁()));
  platform::setWriteFaultHook(nullptr);
  EXPECT_EQ(讀(ds::列印記錄檔), 舊檔);
  EXPECT_EQ(ds::列印記憶[0], "7");
  EXPECT_EQ(ds::設定值[ds::設定項::列印記憶字串], "");
  EXPECT_EQ(env.boxes.back().title, "錯誤提示");
}

TEST_F(標籤設計測試, 讀取排列_日期標籤為今天_空白區) {
  寫(ds::列印記錄檔,
     舊檔 + "7,\"標楷體\",16,\"011\",\"B5\",1,\"-2147483640\",\"日期標籤\",200,-100,240,240,0,0,0,\"100\",10\r\n");
  ds::讀取列印記錄();
  ds::列印記憶 = {"7", "2", "0", "0", "0", "0"};
  auto& d = 開();
  const auto 首 = d.讀取排列(7);
  ASSERT_TRUE(首.has_value());
  EXPECT_EQ((*首)[ds::列印項::紙張大小], "B5");
  EXPECT_EQ(d.標籤數, 2);
  EXPECT_EQ(d.標籤文字(0).caption(), "舊的");
  const platform::Label& l = d.標籤文字(1);
  EXPECT_EQ(l.caption(), "2026年1月5日");
  EXPECT_EQ(l.fontName(), "標楷體");
  EXPECT_EQ(l.fontSize(), 16);
  EXPECT_FALSE(l.fontBold());
  EXPECT_TRUE(l.fontItalic());
  EXPECT_TRUE(l.fontUnderline());
  EXPECT_EQ(l.foreColor(), platform::vbWindowText);
  EXPECT_EQ(l.left(), -100);
  EXPECT_EQ(d.對齊點X[1], -100);
  EXPECT_EQ(d.對齊點Y[1], 200);
  // A number never saved: every label cleared, the message, memory kept.
  EXPECT_FALSE(d.讀取排列(11).has_value());
  EXPECT_EQ(d.標籤數, 0);
  EXPECT_FALSE(d.標籤文字(0).visible());
  EXPECT_EQ(env.boxes.back().text, "空白區 : 此記錄區中尚未 儲存排列 記錄");
  EXPECT_EQ(env.boxes.back().title, "空白區");
  EXPECT_EQ(ds::列印記憶[0], "7");
}

// A load replaces the labels: the choice goes with them (and the delete
// area the window shows with it), and any label can be chosen and deleted
// afterwards, the one chosen before the load too.
TEST_F(標籤設計測試, 讀取排列後沒有選定_每個標籤都可再選定與刪除) {
  寫(ds::列印記錄檔, 舊檔);
  ds::讀取列印記錄();
  auto& d = 開();
  std::vector<bool> 選擇;
  d.選擇改變 = [&](bool 選中) { 選擇.push_back(選中); };
  ASSERT_TRUE(d.讀取排列(7).has_value());
  d.標籤文字_MouseDown(0, platform::vbLeftButton, 0, 0);
  ASSERT_EQ(d.點選.text(), "0");
  選擇.clear();
  ASSERT_TRUE(d.讀取排列(7).has_value());
  EXPECT_EQ(d.點選.text(), "");
  EXPECT_FALSE(d.文字選窗.visible());
  EXPECT_EQ(選擇, std::vector<bool>({false}));
  d.標籤文字_MouseDown(0, platform::vbLeftButton, 0, 0);
  EXPECT_EQ(選擇, std::vector<bool>({false, true}));
  EXPECT_TRUE(d.文字選窗.visible());
  d.刪除標籤();
  EXPECT_FALSE(d.標籤文字(0).visible());
}

}  // namespace
