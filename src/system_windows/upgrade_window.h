#pragma once
// 版本升級: carries the data of older versions into the current layout, in
// two stages. The first converts the oldest goods file "\出售商品.bat" into
// stock lots; the second replaces the item codes that goods link their stock
// by (stock files of the older layout) with 庫存鍵. Each stage checks and
// builds everything first and writes before it removes anything old; every
// way out of the window ends the program, so the next start reads the
// converted data.
#include "platform/windows/windows.h"

namespace system_windows {

class 版本升級 : public platform::Form {
 public:
  版本升級();

  platform::Image 背景圖{this, "背景圖"};
  platform::Label 提示一{this, "提示一"};
  platform::Label 提示二{this, "提示二"};
  platform::CommandButton 確定升級{this, "確定升級"};
  platform::CommandButton 二段升級{this, "二段升級"};
  platform::ControlArray<platform::CommandButton> 完成更新{this, "完成更新"};

  void Form_Load();
  void 確定升級_Click();
  void 二段升級_Click();
  void 完成更新_Click(int index);

 private:
  void 升級完成();
};

// The old goods file and the lists that went with it.
inline const QString 舊出售商品檔 = QStringLiteral("\\出售商品.bat");
inline const QString 舊清單資料夾 = QStringLiteral("\\清單資料");

}  // namespace system_windows
