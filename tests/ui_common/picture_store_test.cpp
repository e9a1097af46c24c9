#include "ui_common/picture_store.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>
#include <stdexcept>

namespace {

void 確保程式() {
  if (qApp) return;
  static int argc = 1;
  static char name[] = "ui_common_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

// A key of the store ("取消圖(1)", "關閉暗") as its name and index.
std::pair<QString, int> 拆鍵(const QString& k) {
  const int i = k.indexOf(u'(');
  return i < 0 ? std::pair(k, -1) : std::pair(k.left(i), k.mid(i + 1).chopped(1).toInt());
}

struct 圖規格 {
  const char* 名稱;
  int 索引;
  int 寬, 高;
};

// Every picture the windows copy, with its size in pixels.
const 圖規格 規格表[] = {
    {"縮小_凸", -1, 21, 21}, {"縮小_亮", -1, 21, 21}, {"縮小_凹", -1, 21, 21},
    {"放大_凸", -1, 21, 21}, {"放大_亮", -1, 21, 21}, {"放大_凹", -1, 21, 21},
    {"關閉暗", -1, 21, 21},  {"關閉亮", -1, 21, 21},  {"關閉凹", -1, 21, 21},
    {"列印_凸", -1, 21, 21}, {"列印_亮", -1, 21, 21}, {"列印_凹", -1, 21, 21},
    {"列印_灰", -1, 21, 21}, {"Excel_凸", -1, 21, 21}, {"Excel_亮", -1, 21, 21},
    {"Excel_凹", -1, 21, 21}, {"Excel_灰", -1, 21, 21}, {"取消圖", 0, 21, 21},
    {"取消圖", 1, 21, 21},   {"取消圖", 2, 21, 21},   {"取消圖", 3, 21, 21},
    {"離開圖", 0, 82, 33},   {"離開圖", 1, 82, 33},   {"離開圖", 2, 82, 33},
    {"小離開", 2, 67, 65},   {"小離開", 3, 67, 65},   {"小離開", 4, 67, 65},
    {"列印圖a", 0, 82, 33},  {"列印圖a", 2, 82, 33},  {"列印圖", -1, 32, 50},
    {"列印圖2", -1, 32, 50}, {"小離圖", -1, 32, 50},  {"小離圖2", -1, 32, 50},
    {"刪退貨圖", 0, 100, 37}, {"刪退貨圖", 1, 100, 37}, {"刪退圖", -1, 396, 109},
    {"數字圖", -1, 124, 115}, {"空圖形", -1, 97, 96},  {"分析色階圖", -1, 593, 166},
    {"現金圖示", -1, 635, 367}, {"月結圖示", -1, 635, 367},
    {"庫存圖1", -1, 77, 29}, {"庫存圖2", -1, 77, 29}, {"庫存灰", -1, 77, 29},
    {"出售圖1", -1, 77, 29}, {"出售圖2", -1, 77, 29}, {"出售灰", -1, 77, 29},
    {"會員圖1", -1, 77, 29}, {"會員圖2", -1, 77, 29}, {"會員灰", -1, 77, 29},
    {"維修圖1", -1, 77, 29}, {"維修圖2", -1, 77, 29},
    {"月結圖1", -1, 77, 29}, {"月結圖2", -1, 77, 29}, {"月結灰", -1, 77, 29},
    {"進貨圖1", -1, 77, 29}, {"進貨圖2", -1, 77, 29}, {"進貨灰", -1, 77, 29},
    {"通訊圖1", -1, 77, 29}, {"通訊圖2", -1, 77, 29},
    {"查詢圖1", -1, 77, 29}, {"查詢圖2", -1, 77, 29}, {"查詢灰", -1, 77, 29},
    {"系統圖1", -1, 77, 29}, {"系統圖2", -1, 77, 29},
};

// Taking a picture from the store draws nothing; its pixels are drawn the
// first time they are shown or asked for, once. Checked in a fresh process,
// where no other test has drawn any picture yet.
TEST(圖庫, 取圖不畫到顯示時才畫一次) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        確保程式();
        std::vector<platform::Picture> 全部;
        for (const QString& k : ui_common::圖庫::名稱表()) {
          const auto 鍵 = 拆鍵(k);
          全部.push_back(ui_common::圖庫::圖(鍵.first, 鍵.second));
        }
        const QStringList 取後 = ui_common::圖庫::已畫出();
        const platform::Picture 關閉 = ui_common::圖庫::圖("關閉暗");
        (void)關閉.image();
        (void)ui_common::圖庫::圖("關閉暗").image();
        std::fprintf(stderr, "drawn: [%s] [%s]\n", qPrintable(取後.join(u' ')),
                     qPrintable(ui_common::圖庫::已畫出().join(u' ')));
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "drawn: \\[\\] \\[關閉暗\\]\n");
}

// The pixels shown are those of the picture drawn by itself, whichever
// pictures were drawn before it: every picture is drawn anew in the store's
// order, as all were once drawn at the start, then shown in the reverse
// order, and the two agree to the pixel.
TEST(圖庫, 顯示時畫的與一次全畫的相同) {
  確保程式();
  const QStringList 名稱 = ui_common::圖庫::名稱表();
  std::vector<QImage> 一次全畫;
  for (const QString& k : 名稱) {
    const auto [n, i] = 拆鍵(k);
    一次全畫.push_back(ui_common::圖庫::另畫(n, i));
  }
  for (int j = int(名稱.size()) - 1; j >= 0; --j) {
    SCOPED_TRACE(名稱[j].toStdString());
    const auto [n, i] = 拆鍵(名稱[j]);
    const platform::Picture p = ui_common::圖庫::圖(n, i);
    EXPECT_EQ(p.image().size(), QSize(p.widthPixels(), p.heightPixels()));
    EXPECT_TRUE(p.image() == 一次全畫[size_t(j)]);
  }
}

TEST(圖庫, 每張圖都在且大小正確) {
  確保程式();
  for (const 圖規格& s : 規格表) {
    SCOPED_TRACE(QStringLiteral("%1(%2)").arg(s.名稱).arg(s.索引).toStdString());
    ASSERT_TRUE(ui_common::圖庫::有(s.名稱, s.索引));
    platform::Picture p = ui_common::圖庫::圖(s.名稱, s.索引);
    EXPECT_EQ(p.widthPixels(), s.寬);
    EXPECT_EQ(p.heightPixels(), s.高);
    EXPECT_EQ(p.Width(), s.寬 * 15);  // twips
  }
}

TEST(圖庫, 同一張圖是共用的而不是重畫) {
  確保程式();
  EXPECT_TRUE(ui_common::圖庫::圖("關閉暗") == ui_common::圖庫::圖("關閉暗"));
  EXPECT_TRUE(ui_common::圖庫::圖("取消圖", 1) == ui_common::圖庫::圖("取消圖", 1));
  EXPECT_FALSE(ui_common::圖庫::圖("取消圖", 1) == ui_common::圖庫::圖("取消圖", 0));
}

TEST(圖庫, 未知的名稱與索引是呼叫者的錯) {
  確保程式();
  EXPECT_FALSE(ui_common::圖庫::有("關閉灰"));      // not carried
  EXPECT_FALSE(ui_common::圖庫::有("取消圖", 4));
  EXPECT_FALSE(ui_common::圖庫::有("取消圖"));      // an array needs its index
  EXPECT_THROW(ui_common::圖庫::圖("不存在的圖"), std::invalid_argument);
}

// How far apart two pictures of one size are: the mean difference of their
// pixels over the channels, 0 to 255.
double 差異(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
    }
  return sum / (3.0 * a.width() * a.height());
}

double 飽和度(const QImage& a) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) sum += a.pixelColor(x, y).hsvSaturationF() * a.pixelColor(x, y).alphaF();
  return sum / (a.width() * a.height());
}

TEST(圖庫, 各外觀一眼可分) {
  確保程式();
  // Every pair of looks of one button differs clearly.
  const std::vector<std::vector<QString>> 組 = {
      {"縮小_凸", "縮小_亮", "縮小_凹"},
      {"放大_凸", "放大_亮", "放大_凹"},
      {"關閉暗", "關閉亮", "關閉凹"},
      {"列印_凸", "列印_亮", "列印_凹", "列印_灰"},
      {"Excel_凸", "Excel_亮", "Excel_凹", "Excel_灰"},
      {"庫存圖1", "庫存圖2", "庫存灰"},
      {"查詢圖1", "查詢圖2", "查詢灰"},
  };
  for (const auto& g : 組)
    for (size_t i = 0; i < g.size(); ++i)
      for (size_t j = i + 1; j < g.size(); ++j) {
        SCOPED_TRACE((g[i] + " / " + g[j]).toStdString());
        EXPECT_GT(差異(ui_common::圖庫::圖(g[i]).image(), ui_common::圖庫::圖(g[j]).image()), 12.0);
      }
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 4; ++j)
      EXPECT_GT(差異(ui_common::圖庫::圖("取消圖", i).image(), ui_common::圖庫::圖("取消圖", j).image()), 12.0);
  // The grey look is grey: hardly any colour, unlike the look at rest.
  for (const char* 名 : {"列印", "Excel"}) {
    EXPECT_LT(飽和度(ui_common::圖庫::圖(QString(名) + "_灰").image()), 0.05);
    EXPECT_GT(飽和度(ui_common::圖庫::圖(QString(名) + "_凸").image()), 0.3);
  }
  EXPECT_LT(飽和度(ui_common::圖庫::圖("出售灰").image()), 0.05);
  EXPECT_GT(飽和度(ui_common::圖庫::圖("出售圖1").image()), 0.3);
}

}  // namespace
