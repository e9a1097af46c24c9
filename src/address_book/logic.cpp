/*
 * Turns the saved display entry into settings and back, and reduces the book to lists of record
 * numbers. The window filters by category first, keeps that result as the base, and runs each
 * search on the base, so a shorter search text brings rows back. The numbers are indexes into the
 * book they were made from and are not checked against another one.
 */
#include "address_book/logic.h"

#include <algorithm>

#include "ui_common/aligned_list.h"

namespace address_book {

using data_store::通訊記錄;

QString 分類名稱(int Index) {
  switch (Index) {
    case 0: return QStringLiteral("服務業");
    case 1: return QStringLiteral("客戶");
    case 2: return QStringLiteral("廠商");
    default: return QStringLiteral("全部");
  }
}

顯示設定 讀取顯示設定(const QString& 項) {
  顯示設定 s;
  if (項.size() != 11) return s;
  const QChar c = 項[0];
  // "21000000001" gives category 2 with only the first and the last column shown; the columns
  // start at k + 1, after the filter digit.
  s.分類 = c >= u'0' && c <= u'3' ? c.unicode() - u'0' : 全部分類;
  for (int k = 0; k < 10; ++k) s.欄[static_cast<size_t>(k)] = 項[k + 1] == u'1';
  return s;
}

QString 顯示設定文字(const 顯示設定& 設定) {
  QString s = QString::number(設定.分類);
  for (bool on : 設定.欄) s += on ? u'1' : u'0';
  return s;
}

const QStringList& 欄標題() {
  static const QStringList t = {"類別", "公司名稱", "服務項目", "姓名", "公司電話",
                                "傳真電話", "地址",     "網站",     "電子信箱", "備註"};
  return t;
}

const QString& 欄位文字(const 通訊記錄& r, int k) {
  // Column k to field number of the record; 面板記錄 writes the same numbers, and the order must match
  // 欄標題. k must be 0 to 9.
  static constexpr int 欄號[10] = {0, 9, 11, 2, 4, 5, 7, 8, 12, 19};
  return r.欄[static_cast<size_t>(欄號[k])];
}

std::vector<int> 分類篩選(const std::vector<通訊記錄>& 書, int 分類) {
  std::vector<int> out;
  out.reserve(書.size());
  // Records hold their category as text, so the comparison is by name, not by index.
  const QString 名 = 分類名稱(分類);
  for (size_t i = 0; i < 書.size(); ++i)
    if (分類 == 全部分類 || 書[i].記錄分類() == 名) out.push_back(static_cast<int>(i));
  return out;
}

std::vector<int> 查詢篩選(const std::vector<通訊記錄>& 書, const std::vector<int>& 底表, int 框,
                          const QString& 文字) {
  if (文字.isEmpty()) return 底表;
  std::vector<int> out;
  for (int i : 底表) {
    const 通訊記錄& r = 書[static_cast<size_t>(i)];
    const bool 符合 = 框 == 0   ? r.公司名稱().startsWith(文字)
                      : 框 == 1 ? r.姓名().startsWith(文字)
                                : r.電話().startsWith(文字) || r.傳真().startsWith(文字);
    if (符合) out.push_back(i);
  }
  return out;
}

QString 匯出格(const QString& 文字) {
  qsizetype n = 文字.size();
  while (n > 0 && 文字[n - 1] == u' ') --n;
  // Most cells end in no blank: the same text, shared.
  return n == 文字.size() ? 文字 : 文字.left(n);
}

QStringView 清單格(const QString& 文字, QString& 換) {
  qsizetype n = 文字.size();
  while (n > 0 && 文字[n - 1] == u' ') --n;
  const QStringView v = QStringView(文字).left(n);
  // One pass over the cell without a branch a character (a search per
  // character is many times slower over thousands of short cells).
  const char16_t* c = v.utf16();
  bool 換行 = false;
  for (qsizetype i = 0; i < n; ++i) 換行 |= (c[i] == u'\r') | (c[i] == u'\n');
  if (!換行) return v;
  // The view returned below points into 換, so the caller keeps 換 unchanged while using it; 排列清單
  // has one per column. "A", CR, LF, "B" becomes "A", two blanks, "B", the length unchanged.
  換 = v.toString();
  for (QChar& c : 換)
    if (c == u'\r' || c == u'\n') c = u' ';
  return 換;
}

QString 匯出內容(const std::vector<通訊記錄>& 書, const std::vector<int>& 顯示表,
                 const std::array<bool, 10>& 欄) {
  QStringList 表頭;
  for (int k = 0; k < 10; ++k)
    if (欄[static_cast<size_t>(k)]) 表頭 << 欄標題()[k];
  std::vector<QStringList> 列;
  列.reserve(顯示表.size());
  for (auto it = 顯示表.rbegin(); it != 顯示表.rend(); ++it) {
    QStringList cells;
    for (int k = 0; k < 10; ++k)
      if (欄[static_cast<size_t>(k)]) cells << 匯出格(欄位文字(書[static_cast<size_t>(*it)], k));
    列.push_back(std::move(cells));
  }
  return ui_common::轉至Excel文字(表頭, 列, true);
}

}  // namespace address_book
