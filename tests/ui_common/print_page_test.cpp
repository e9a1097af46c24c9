// The print page model: rows fill pages from the top and a page always takes
// at least one row; the preview on a picture box and the printer receive the
// same texts at the same places; one page can be printed on its own.
#include "ui_common/print_page.h"

#include <gtest/gtest.h>

#include "support/harness.h"

using platform::DrawOp;
using platform::PrintOp;

namespace {

TEST(分頁排列, 列由上而下且每頁至少一列) {
  ui_common::分頁排列 排(1000);
  EXPECT_EQ(排.放列(300), 0);  // a heading
  排.下移(100);
  EXPECT_EQ(排.放列(300, 0), 400);
  EXPECT_EQ(排.放列(300, 1), 700);  // ends at exactly 1000: fits
  EXPECT_EQ(排.放列(300, 2), 0);    // a new page
  EXPECT_EQ(排.放列(5000, 3), 0);   // too tall for any page: below the row before it
  ASSERT_EQ(排.頁.size(), 3u);
  EXPECT_EQ(排.放列(5000, 4), 0);   // ...and alone on its own page
  ASSERT_EQ(排.頁.size(), 4u);
  EXPECT_EQ(排.頁[0].首列, 0);
  EXPECT_EQ(排.頁[1].首列, 2);
  EXPECT_EQ(排.頁[2].首列, 3);
  EXPECT_EQ(排.頁[3].首列, 4);
}

class 預覽視窗 : public platform::Form {
 public:
  預覽視窗() {
    紙張.Move(0, 0, 12000, 16000);
    紙張.AutoRedraw = true;
  }
  platform::PictureBox 紙張{this, "紙張"};
};

TEST(列印頁, 預覽與紙張一致且可只印一頁) {
  shoptest::TestEnv env;
  platform::FontSetting 字;
  字.name = QStringLiteral("細明體");
  字.size = 12;
  std::vector<ui_common::列印頁> 頁(2);
  頁[0].文字(300, 300, QStringLiteral("標題"), 字);
  頁[0].文字(300, 600, QString(), 字);  // nothing to print
  頁[0].線(300, 900, 9000, 900);
  頁[1].文字(300, 0, QStringLiteral("第二頁"), 字, platform::RGB(192, 0, 0));
  ASSERT_EQ(頁[0].內容.size(), 2u);

  預覽視窗 w;
  ui_common::繪出(w.紙張, 頁[0]);
  ASSERT_TRUE(ui_common::列印頁面(頁));
  ASSERT_TRUE(ui_common::列印頁面(頁, 2));
  const auto& docs = env.printer->documents;
  ASSERT_EQ(docs.size(), 2u);
  ASSERT_EQ(docs[0].pages.size(), 2u);
  ASSERT_EQ(docs[1].pages.size(), 1u);
  EXPECT_EQ(docs[1].pages[0], docs[0].pages[1]);

  // The preview holds the same texts and lines at the same places.
  const std::vector<DrawOp>& 預覽 = w.紙張.persistentLayer();
  const std::vector<PrintOp>& 紙 = docs[0].pages[0];
  ASSERT_EQ(預覽.size(), 紙.size());
  EXPECT_EQ(預覽[0].kind, DrawOp::Kind::Text);
  EXPECT_EQ(預覽[0].text, 紙[0].text);
  EXPECT_EQ(預覽[0].x1, 紙[0].x1);
  EXPECT_EQ(預覽[0].y1, 紙[0].y1);
  EXPECT_EQ(預覽[1].kind, DrawOp::Kind::Line);
  EXPECT_EQ(預覽[1].y1, 紙[1].y1);
  EXPECT_EQ(預覽[1].x2, 紙[1].x2);

  env.printer->failPage = 1;
  EXPECT_FALSE(ui_common::列印頁面(頁));
}

}  // namespace
