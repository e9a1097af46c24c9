#pragma once
// The statement print page on a small form of its own, with the page's
// surroundings (the print area, the bars and the hint strip) and a listed
// month of transactions.
#include <array>
#include <vector>

#include <QString>

#include "monthly_accounts/statement.h"
#include "platform/core/values.h"
#include "platform/windows/controls.h"

namespace monthly_accounts_test {

// A form with the page's surroundings: the print area, the bars and the
// hint strip, and a listed month of transactions.
class 頁窗 : public platform::Form {
 public:
  頁窗() {
    Move(0, 0, 15000, 10500);
    說明框.Move(0, 10500 - 600, 15000, 300);
    列印範圍.Move(120, 960, 14760, 9000);
    捲軸上下.Move(14700, 60, 255, 8000);
    捲軸左右.Move(60, 9600, 12000, 255);
    頁.交易顯示筆數 = [this] { return static_cast<int>(列.size()); };
    頁.交易顯示格 = [this](int r, int k) { return 列[static_cast<size_t>(r)][static_cast<size_t>(k)]; };
    頁.顯示欄 = [this](int k) { return 欄[static_cast<size_t>(k)]; };
    頁.客戶 = [this] { return 客戶; };
    頁.提示 = [this](const QString& s) { 提示文字 = s; };
  }
  platform::PictureBox 說明框{this, "說明框"};
  platform::PictureBox 列印範圍{this, "列印範圍"};
  platform::VScrollBar 捲軸上下{this, "捲軸上下"};
  platform::HScrollBar 捲軸左右{this, "捲軸左右"};
  monthly_accounts::對帳單頁 頁{*this, 列印範圍, 捲軸上下, 捲軸左右, 說明框};

  std::vector<std::array<QString, 11>> 列;
  std::array<bool, 10> 欄{true, true, true, true, true, true, true, true, true, true};
  QString 客戶 = QStringLiteral("大同商行");
  QString 提示文字;

  // n transactions: line k sells item k for 100 * (k + 1).
  void 填入(int n) {
    列.clear();
    double sum = 0;
    for (int k = 0; k < n; ++k) {
      const double amt = 100.0 * (k + 1);
      sum += amt;
      列.push_back({QStringLiteral("A%1").arg(k), QStringLiteral("類"), QStringLiteral("品%1").arg(k),
                   QStringLiteral("規"), platform::numberText(amt), QStringLiteral("1"),
                   platform::numberText(amt), QStringLiteral("%1日").arg(k % 28 + 1), QStringLiteral("月結"),
                   platform::numberText(sum), QString::number(k)});
    }
  }
};

}  // namespace monthly_accounts_test
