// The window's three clipboard exports as tab-separated text: the year
// table as it shows, the month table with each supplier's paid mark, and
// the listed purchases with their running amounts.
#include "platform/core/services.h"
#include "purchases/purchases_window.h"
#include "ui_common/aligned_list.h"

namespace purchases {

using namespace platform;

std::optional<QString> 進貨商窗::匯出文字(int Index) const {
  std::vector<QStringList> 列;
  switch (Index) {
    case 0: {
      // Seven rows of fourteen captions, as they show; no guard.
      for (const ControlArray<Label>* 組 :
           {&月標籤, &進貨數量, &月結費用, &現金費用, &已結費用, &未結費用, &上下共計}) {
        QStringList r;
        for (int i = 0; i <= 13; ++i) r << (組->exists(i) ? (*組)(i).caption() : QString());
        列.push_back(std::move(r));
      }
      const QStringList 首 = 列.front();
      列.erase(列.begin());
      return ui_common::轉至Excel文字(首, 列);
    }
    case 1: {
      if (月表列數 < 2) return std::nullopt;
      for (int i = 1; i < 月表列數 && i < static_cast<int>(月表內容.size()); ++i) {
        const QStringList& r = 月表內容[static_cast<size_t>(i)];
        const bool 已結 = i < static_cast<int>(已結勾.size()) && 已結勾[static_cast<size_t>(i)] == 1;
        列.push_back({r.value(0), r.value(1), r.value(2), r.value(3),
                     已結 ? QStringLiteral("已結") : QStringLiteral("╳未結")});
      }
      return ui_common::轉至Excel文字({QStringLiteral("廠商"), QStringLiteral("進貨量"), QStringLiteral("月結"),
                                       QStringLiteral("現金"), QStringLiteral("結帳狀況")},
                                      列);
    }
    case 2: {
      if (進貨清單.listCount() == 0 || 顯示表.empty()) return std::nullopt;
      // The list's order: the last row first.
      const qsizetype n = static_cast<qsizetype>(顯示表.size());
      return ui_common::轉至Excel文字(
          {QStringLiteral("廠商"), QStringLiteral("進貨日"), QStringLiteral("分類"), QStringLiteral("名稱"),
           QStringLiteral("規格"), QStringLiteral("進貨價"), QStringLiteral("數量"), QStringLiteral("金額"),
           QStringLiteral("結算方式"), QStringLiteral("累積金額")},
          n, [](qsizetype) { return qsizetype(10); },
          [&](qsizetype r, qsizetype c) -> const QString& {
            const size_t k = static_cast<size_t>(n - 1 - r);
            return c < 9 ? 顯示表[k][static_cast<size_t>(c)] : 累積金額[k];
          });
    }
    default:
      return std::nullopt;
  }
}

void 進貨商窗::轉至Excel_MouseUp(int Index) {
  const std::optional<QString> 文字 = 匯出文字(Index);
  if (!文字) {
    MsgBox(QStringLiteral("查資料無法進行 Excel 轉入"), vbCritical, QStringLiteral("轉入問題 提示"));
    return;
  }
  ui_common::轉至Excel(*文字);
}

}  // namespace purchases
