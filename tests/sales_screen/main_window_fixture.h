#pragma once
// The main window in a temporary program folder, with every window registered
// and a fixed screen and clock; small data files are written in the test itself.
#include <gtest/gtest.h>

#include <QFile>

#include "app/windows.h"
#include "data_store/data_store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "sales_screen/main_window.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/records.h"
#include "ui_common/main_window_link.h"

using sales_screen::主視窗;

namespace 主視窗測試 {

class 測試 : public ::testing::Test {
 protected:
  shoptest::TestEnv env;

  void SetUp() override {
    data_store::重設共用資料();
    platform::setSyncEnabled(false);
    app::registerAllWindows();
  }
  void TearDown() override { data_store::重設共用資料(); }

  // The window made and loaded (the load step runs), then shown as the
  // program shows it.
  主視窗& 開啟() {
    主視窗& w = platform::instance<主視窗>();
    if (env.endCalls == 0) shoptest::show(w);
    return w;
  }
  // Start-up through the second start step and the first reload.
  主視窗& 啟動完成() {
    主視窗& w = 開啟();
    env.advance(250);
    env.advance(150);
    return w;
  }

  // A file with this text in code page 950 (its folder made first).
  static void 寫檔(const QString& 檔名, const QString& 內容) { shoptest::寫入(檔名, 內容); }
  // The settings file with these entries (the others empty), written as it
  // stands over the one a case before left.
  static void 寫設定(std::initializer_list<std::pair<int, QString>> 值) {
    std::array<QString, 19> e;
    for (const auto& [i, v] : 值) e[static_cast<size_t>(i)] = v;
    寫檔(data_store::設定資料檔, shoptest::設定行(e));
    data_store::設定值 = {};
  }
  // One goods record (30 fields) linked to one stock product.
  static QString 商品行(const QString& 條碼, const QString& 類別, const QString& 名稱,
                      const QString& 規格 = QStringLiteral("盒")) {
    return shoptest::商品行({條碼, 類別, 名稱, 規格, "60", "100", "90", "", "", "", "", "0", "", "", "",
                            {類別 + 名稱 + 規格}});
  }
  // One stock lot (16 fields) with its quantity and warning level.
  static QString 庫存行(const QString& 名稱, const QString& 規格, const QString& 數量,
                      const QString& 不足量, int 格式碼 = 42) {
    return shoptest::庫存行({"A1", "飲料", 名稱, 規格, "2024年5月1日", "20", 數量, 不足量, "", "", "0", "", "", "", "",
                            QString::number(格式碼)});
  }
  static void 寫商品(const QStringList& 行) { 寫檔(data_store::出售設定檔, 行.join(QString())); }
  static void 寫庫存(const QStringList& 行) { 寫檔(data_store::庫存商品檔, 行.join(QString())); }

  // The window of the catalog by name, when it is loaded.
  static platform::Form* 視窗(const char* 名) { return platform::findWindow(QString::fromUtf8(名)); }
  static bool 顯示中(const char* 名) {
    platform::Form* f = 視窗(名);
    return f && f->Visible;
  }
  // Press and release on a picture button, as the mouse does.
  static void 按(platform::Control& c) {
    shoptest::mouseDown(c);
    shoptest::mouseUp(c);
  }
};

}  // namespace 主視窗測試
