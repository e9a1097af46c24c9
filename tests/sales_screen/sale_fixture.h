#pragma once
// The main window started over a goods file written by the test: a
// temporary program folder, the goods records given, the window's start-up
// and first reload run in virtual time, and helpers to ring goods up.
#include <gtest/gtest.h>

#include <QImage>
#include <initializer_list>

#include "data_store/data_store.h"
#include "platform/core/files.h"
#include "sales_screen/main_window.h"
#include "support/harness.h"
#include "support/window_fixture.h"

using sales_screen::主視窗;

namespace sales_test {

namespace ds = data_store;

// One goods record, the fields the sale uses.
struct 商品 {
  QString 條碼, 類別, 名稱, 規格;
  QString 定價 = "100", 會員價 = "", 優惠價 = "", 稅金 = "", 多件數 = "", 多件價 = "";
  QString 圖檔 = "", 成本 = "60";
};

class 出售測試 : public shoptest::視窗測試基底 {
 protected:
  主視窗* w = nullptr;

  // Writes the goods file (every item linked to one stock product, so that
  // the reader keeps it) and the shared table is emptied again: the window
  // reads the file itself.
  void 寫入商品(const std::vector<商品>& 表) {
    ds::出售商品表.清空();
    for (size_t i = 0; i < 表.size(); ++i) {
      const 商品& s = 表[i];
      ds::出售商品& g = ds::出售商品表[static_cast<int>(i)];
      g = ds::出售商品{};
      g.條碼編號 = s.條碼;
      g.物品類別 = s.類別;
      g.商品名稱 = s.名稱;
      g.規格名稱 = s.規格;
      g.定價 = s.定價;
      g.會員價 = s.會員價;
      g.優惠價 = s.優惠價;
      g.稅金 = s.稅金;
      g.多件數 = s.多件數;
      g.多件價 = s.多件價;
      g.圖檔名稱 = s.圖檔;
      g.出售成本 = s.成本;
      g.材料鍵.設(0, s.類別 + s.名稱 + s.規格);
    }
    ds::出售商品筆數 = static_cast<int>(表.size());
    ASSERT_EQ(ds::存入共用表({.出售槽序 = ds::出售存檔槽序()}), ds::存檔結果::已儲存);
    ds::出售商品表.清空();
    ds::出售商品筆數 = 0;
  }

  // Settings entries for the start (2 input mode, 3 table colour, 10
  // picture size); written to the settings file.
  void 寫入設定(std::initializer_list<std::pair<int, QString>> 值) {
    for (auto& [i, v] : 值) ds::設定值[i] = v;
    ASSERT_TRUE(ds::儲存設定資料());
  }

  // A picture file of the picture folder.
  void 寫入圖片(const QString& 名稱, QColor 色 = Qt::red) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(色);
    ASSERT_TRUE(img.save(platform::path(QStringLiteral("\\圖形資料\\") + 名稱), "PNG"));
  }

  // The window through its start-up: the second start step and the first
  // reload (a 1024-pixel screen gives the 15000 x 10500 window).
  主視窗& 開啟() {
    w = &platform::instance<主視窗>();
    env.advance(250);
    env.advance(150);
    shoptest::show(*w);
    return *w;
  }
  void 重載() {
    w->讀取檔案.Enabled = true;
    env.advance(150);
  }

  void 掃描(const QString& 條碼) { shoptest::typeText(w->條碼編號, 條碼 + QStringLiteral("\r")); }

  // The rows' goods names, in order.
  QStringList 品名() const {
    QStringList l;
    for (int r = 0; r < w->帳目筆數; ++r) l << w->帳目表格.商品名稱[r];
    return l;
  }
  QStringList 清單內容() const {
    QStringList l;
    for (int i = 0; i < w->出售清單.ListCount; ++i) l << w->出售清單.List(i);
    return l;
  }
};

}  // namespace sales_test
