// The year analysis: the unreceived months of every customer and the chart
// of the year's sales on account.
#include <QHash>
#include <QSet>

#include "data_store/repair.h"
#include "data_store/sales_files.h"
#include "monthly_accounts/monthly_window.h"
#include "monthly_accounts/rules.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "ui_common/aligned_list.h"
#include "ui_common/chart_note.h"

namespace monthly_accounts {

using namespace platform;
namespace ds = data_store;

namespace {
// One collected unreceived month: year text, month text, customer, amount
// (empty until a line on account adds to it).
using 未收列 = std::array<QString, 4>;
}  // namespace

void 月結視窗::讀取整年分析(std::vector<platform::ReadStatus>* 未讀檔案) {
  // Files that are there but did not read: left out, and named.
  std::vector<platform::ReadStatus> 自己的;
  std::vector<platform::ReadStatus>& 失敗 = 未讀檔案 ? *未讀檔案 : 自己的;
  const QString 年文 = 年月結表.text();
  // 1. The unreceived months, customer by customer in table order.
  std::vector<未收列> 未收表;
  // Per customer name, the collected rows with their month number.
  QHash<QString, std::vector<std::pair<int, int>>> 依客戶;
  // The settlement files there are, from one listing of their folder:
  // asking the file system about each of up to 32,500 customers costs far
  // more than reading the files that exist. A name that reaches into
  // another folder is asked about on its own.
  const QStringList 結算檔名 = listFolder(QStringLiteral("\\月結資料"), QStringLiteral("*.zip"));
  const QSet<QString> 有結算檔(結算檔名.cbegin(), 結算檔名.cend());
  auto 有檔 = [&](const QString& 名) {
    if (名.contains(u'\\') || 名.contains(u'/')) return fileExists(ds::客戶結算檔(名));
    return 有結算檔.contains(名 + QStringLiteral(".zip"));
  };
  for (int i = 0; i < 月結客戶筆數; ++i) {
    const QString& 名 = 月結客戶表[static_cast<size_t>(i)].客戶名稱;
    if (名.isEmpty() || !有檔(名)) continue;
    const ds::結算檔內容 檔 = ds::讀取結算檔(名);
    if (檔.讀取.unreadable()) {
      失敗.push_back(檔.讀取);
      continue;
    }
    if (檔.損壞) {
      // Skipped whole, and told once while the window is open.
      const QString 檔名 = ds::客戶結算檔(名);
      if (std::find(已報告損壞.begin(), 已報告損壞.end(), 檔名) == 已報告損壞.end()) {
        已報告損壞.push_back(檔名);
        MsgBox(QStringLiteral("客戶結算檔案 %1 已損壞 (第 %2 行)，年度分析不列入這個客戶").arg(檔名).arg(檔.損壞行),
               vbExclamation, QStringLiteral("檔案損壞提示"));
      }
      continue;
    }
    // Each month as the statement shows it: by the file's last record of
    // it (rows another program left before it, or of no month, count not).
    const std::array<int, 13> 月列 = ds::各月末筆(檔.記錄, 年文);
    for (int m = 1; m <= 12; ++m) {
      if (月列[static_cast<size_t>(m)] < 0) continue;
      const ds::結算記錄& r = 檔.記錄[static_cast<size_t>(月列[static_cast<size_t>(m)])];
      if (Val(r.已收) != 0) continue;
      依客戶[名].push_back({static_cast<int>(未收表.size()), m});
      未收表.push_back({r.結算年, r.結算月 + u'月', 名, QString()});
    }
  }
  // 2.-3. The chart's place and the bars' pictures.
  查詢視窗.Move(360, 1440);
  for (int k = 1; k <= 12; ++k) {
    收入劑量(k).Picture = 收入劑量(0).picture();
    中間(k).Picture = 中間(0).picture();
    底座(k).Picture = 底座(0).picture();
  }
  // 4. The year's month files.
  std::array<Currency, 13> 月結額{};
  std::vector<int> 未讀月;  // month files there that could not be read
  const int 年 = 年份文字有效(年文) ? static_cast<int>(Val(年文)) : 0;
  for (int m = 1; 年 && m <= 12; ++m) {
    const ds::出售記錄檔 檔 = ds::切片讀取出售記錄檔(年, m, nullptr, [&](const RecordSlices& 欄, int) {
      if (!欄.isEmpty(10) && !欄.equals(10, u"0")) 月結額[static_cast<size_t>(m)] += Currency::fromDouble(欄.number(5));
      if (依客戶.isEmpty() || !欄.equals(11, u"未結帳")) return;
      const auto it = 欄.withText(10, [&](QStringView 客) { return 依客戶.constFind(客.toString()); });
      if (it == 依客戶.cend()) return;
      for (const auto& [列, 月] : *it)
        if (月 == m) {
          QString& 額 = 未收表[static_cast<size_t>(列)][3];
          額 = numberText(Val(額) + 欄.number(5));
        }
    });
    if (檔.讀取.unreadable()) {
      失敗.push_back(檔.讀取);
      未讀月.push_back(m);
    }
    if (檔.損壞) {
      MsgBox(QStringLiteral("讀取交易資料，發現錯誤，程式將自動修復，交易記錄檔案，點擊 [確定] 進行修復"), vbExclamation,
             QStringLiteral("檔案需修復提示"));
      ds::修復出售記錄(年, m);
      if (!未讀檔案) ds::報告無法讀取(自己的);
      return;
    }
  }
  // An unreceived month whose month file could not be read is listed with
  // its amount not read (not left out as a month without lines).
  if (!未讀月.empty())
    for (未收列& r : 未收表)
      if (std::find(未讀月.begin(), 未讀月.end(), static_cast<int>(Val(r[1]))) != 未讀月.end()) r[3] = ds::未讀格;
  // 5. The list: the header, then the listed months in the reverse of
  // their collection; the widths count every collected month.
  未收表.push_back({QStringLiteral("年份"), QStringLiteral("月份"), QStringLiteral("客戶"), QStringLiteral("月結金額")});
  std::array<int, 3> 寬{};
  for (const 未收列& r : 未收表)
    for (size_t c = 0; c < 3; ++c) 寬[c] = std::max(寬[c], cp950::byteLength(r[c]));
  QStringList 行們;
  未收清單列.clear();
  for (auto it = 未收表.rbegin(); it != 未收表.rend(); ++it) {
    const 未收列& r = *it;
    if (r[3].isEmpty()) continue;
    未收清單列.emplace_back(it == 未收表.rbegin() ? QString() : r[0], it == 未收表.rbegin() ? QString() : r[2]);
    行們.push_back(ui_common::排成一行(4, [&](qsizetype c) {
      const size_t i = static_cast<size_t>(c);
      return ui_common::排列格{r[i], {}, c < 3 ? cp950::byteLength(r[i]) : 0, c < 3 ? 寬[i] : 0, c < 3};
    }));
  }
  未結客戶清單.Clear();
  未結客戶清單.AddItems(行們);
  // 6. The chart.
  Currency 最大{};
  for (int k = 1; k <= 12; ++k) {
    收入劑量(k).Top = 2235;
    中間(k).Top = -3000;
    // A month not read is no month of 0: it says so (and gets no bar).
    const bool 未讀 = std::find(未讀月.begin(), 未讀月.end(), k) != 未讀月.end();
    月收入(k).Caption = 未讀 ? ds::未讀格 : 月結額[static_cast<size_t>(k)].text();
    if (月結額[static_cast<size_t>(k)] > 最大) 最大 = 月結額[static_cast<size_t>(k)];
  }
  // The months the year's figures leave out, beside the chart's title,
  // until it reads whole.
  const QString 附註 = ds::未讀月份附註(未讀月);
  分析附註.Caption = 附註;
  分析附註.BackStyle = 0;
  分析附註.ForeColor = Color(0x000000C0);
  放分析附註();
  分析附註.Visible = !附註.isEmpty();
  if (最大.raw() != 0) {
    for (int k = 1; k <= 12; ++k) {
      const double 值 = Val(月收入(k).caption());
      if (值 <= 0) continue;
      const double 比 = Currency::fromDouble(最大.toDouble() / 值).toDouble();
      const long long h = roundEven(Currency::fromDouble(1875 / 比).toDouble());
      收入劑量(k).Top = 2235 - static_cast<int>(h);
    }
    for (int k = 1; k <= 12; ++k) {
      if (收入劑量(k).top() > 2235) continue;
      中間(k).Top = 收入劑量(k).top() + 收入劑量(k).height();
      中間(k).Height = 2340 - 中間(k).top();
    }
  }
  if (!未讀檔案) ds::報告無法讀取(自己的);
}

void 月結視窗::放分析附註() {
  // As far right as the window reaches (an 800-pixel screen's is the
  // narrowest), above the bars.
  ui_common::標題旁附註(分析附註, 計量標籤, scaleWidth() - 120, 查詢視窗.top());
}

void 月結視窗::年月結表_Click() {
  // While the customers are still to be read, their reading builds the
  // analysis (in the year chosen by then). A hidden window builds none: a
  // typed year's box losing the focus as the window closes reports a
  // choice.
  if (讀取客戶資料.enabled() || !visible()) return;
  讀取整年分析();
}

}  // namespace monthly_accounts
