#pragma once
// 自動排列: a table of text cells shown as column-aligned lines of a list
// box. Every cell is filled up on the right with blanks to its column's
// widest code-page-950 byte length + 2, and a row's cells are joined without
// separator; the list's fixed-pitch font draws a Chinese character exactly
// twice as wide as a letter, so the columns line up. A column whose heading
// is empty (a column the user switched off) adds nothing to any line.
//
// The list shows the heading first, then the data rows from the last to
// the first (every line put in at the top): list line j >= 1 shows data row
// n - j of n rows.
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/windows/controls.h"

namespace ui_common {

// One cell of an aligned line: its text (a text and a mark written after
// it may lie apart), its code-page-950 byte length and its column's widest
// byte length. A filled cell is followed by blanks up to that width + 2.
struct 排列格 {
  QStringView 文, 後;
  int 位元組 = 0, 欄寬 = 0;
  bool 填 = true;
};

// Copies `t` to `p` and returns the end. A plain loop: the library's copy
// of short runs leaves the vector unit in a state that slows the loops
// after it several times over (measured on lists of 10,000 rows).
inline QChar* 抄入(QChar* p, QStringView t) {
  for (const QChar ch : t) *p++ = ch;
  return p;
}

// The aligned line of the cells 格(0) ... 格(n - 1), joined without
// separator and built in one piece.
template <class 取格>
QString 排成一行(qsizetype n, 取格&& 格) {
  // Each cell with the blanks after it (none for a cell wider than its column).
  QVarLengthArray<std::pair<排列格, int>, 24> 格們(n);
  qsizetype 長 = 0;
  for (qsizetype c = 0; c < n; ++c) {
    auto& [x, 空] = 格們[c];
    x = 格(c);
    空 = x.填 ? std::max(x.欄寬 + 2 - x.位元組, 0) : 0;
    長 += x.文.size() + x.後.size() + 空;
  }
  QString s(長, Qt::Uninitialized);
  QChar* p = s.data();
  for (const auto& [x, 空] : 格們) {
    p = 抄入(抄入(p, x.文), x.後);
    p = std::fill_n(p, 空, QChar(u' '));
  }
  return s;
}

// Fills the list with 行數 lines, line j built by 行(j) (line 0 the
// heading): a list that builds the lines it draws is given the source (行
// keeps alive what it needs), a sorted list every line. The list is hidden
// while it is filled, and shown again when it was. With 原行, the lines
// replace the list's lines in place, shown all the while: line j continues
// the line 原行(j) was (-1: a new line; see ListBox::setLines), so that a
// click pressed on a line still listed picks it.
void 填入行(platform::ListBox& 清單, int 行數, std::function<QString(int)> 行,
            const std::function<int(int)>& 原行 = nullptr);

class 自動排列 {
 public:
  // With 末欄不填 the last shown column is not filled up (a running amount
  // at the line's end).
  explicit 自動排列(QStringList 表頭, bool 末欄不填 = false);
  // A copy shares the cells until either side changes; there is no move
  // (a table moved from stays whole).
  自動排列(const 自動排列&) = default;
  自動排列& operator=(const 自動排列&) = default;

  // A data row (missing cells read as empty, cells beyond the heading's are
  // ignored).
  void 加入(const QStringList& 列);
  void 加入(std::initializer_list<QString> 列) { 加入(std::data(列), static_cast<qsizetype>(列.size())); }
  template <size_t N>
  void 加入(const std::array<QString, N>& 列) { 加入(列.data(), static_cast<qsizetype>(N)); }
  void 加入(const QString* 格, qsizetype 格數);
  // Cells as views of texts that need live only through the call (the
  // characters are copied at once).
  template <size_t N>
  void 加入(const std::array<QStringView, N>& 列) { 加入(列.data(), static_cast<qsizetype>(N)); }
  void 加入(const QStringView* 格, qsizetype 格數);
  // Cells given as texts the table keeps (a share of each text's buffer,
  // taken once per buffer, its characters not copied: a table of thousands
  // of rows read from one file holds the file's text once) or as views
  // copied at once. A text's characters never change under a share (a
  // change to a shared text gives it a buffer of its own).
  struct 來源格 {
    來源格() = default;
    來源格(const QString& t) : 文(t), 原(&t) {}
    來源格(QStringView t) : 文(t) {}
    // A part of a text's characters (a view that lies within `所在`), kept
    // through a share of that text's buffer.
    來源格(QStringView 部分, const QString& 所在) : 文(部分), 原(&所在) {}
    QStringView 文;
    const QString* 原 = nullptr;
  };
  template <size_t N>
  void 加入(const std::array<來源格, N>& 列) { 加入(列.data(), static_cast<qsizetype>(N)); }
  void 加入(const 來源格* 格, qsizetype 格數);
  void 清除();
  // Room for 列數 more rows holding 字數 characters in all, for a table
  // filled in one go.
  void 預留(qsizetype 列數, qsizetype 字數);
  int 筆數() const { return d_->筆數; }
  const QStringList& 表頭() const { return d_->表頭; }
  // The cells of data row r (built on each call).
  QStringList 列(int r) const;

  // Widest byte length per column, the heading included (a column switched
  // off: its heading's, its cells are not measured).
  const std::vector<int>& 欄寬() const { return d_->欄寬; }
  // The aligned line of the heading (-1) or of data row r.
  QString 行(int r) const { return d_->行(r); }
  // Empties the list and fills it: the heading, then rows n-1 down to 0.
  // The list is hidden while it is filled, and shown again when it was.
  // The list builds its lines from the table when it draws them: it shares
  // the table's cells, which stay as they are when this table changes or
  // goes away afterwards.
  // With 原行, as 填入行 with it (line j continuing line 原行(j)).
  void 填入(platform::ListBox& 清單, const std::function<int(int)>& 原行 = nullptr) const;
  // The data row a list line shows (-1 for the heading or no line).
  int 列號(const platform::ListBox& 清單, int 行號) const;

 private:
  struct 資料 {
    QStringList 表頭;
    bool 末欄不填 = false;
    int 末欄 = -1;  // the last column with a heading
    std::vector<int> 顯示欄;  // the columns with a heading
    int 筆數 = 0;
    // The data cells, row by row (as many a row as the heading has), each a
    // view of characters the table holds: copied into one of its blocks
    // (a block never moves nor grows once a cell lies in it), or in the
    // buffer of a text it keeps a share of.
    std::vector<QStringView> 格們;
    std::vector<std::shared_ptr<char16_t[]>> 塊;
    char16_t* 塊頭 = nullptr;  // free room of the last block: [塊頭, 塊頭 + 塊餘)
    qsizetype 塊餘 = 0;
    std::vector<QString> 持有;
    // The buffers last met among 持有 (a row's texts mostly share a few).
    std::array<const void*, 4> 近持有{};
    std::vector<int> 欄寬;
    QStringView 格(size_t i) const { return 格們[i]; }
    QString 行(int r) const;
    // The characters of `t` copied into a block; a view of them.
    QStringView 抄(QStringView t);
    // `文`, characters of `原`, kept through a share of `原`'s buffer (a
    // text without a buffer of its own is copied).
    QStringView 借(const QString& 原, QStringView 文) {
      const void* const d = 原.data_ptr().d;
      // Most often the same buffer as the cell before.
      return d && d == 近持有[0] && !文.isEmpty() ? 文 : 借入(原, 文);
    }
    QStringView 借入(const QString& 原, QStringView 文);
    // Room for at least n characters copied in a fresh block.
    void 新塊(qsizetype n);
  };
  // The cells are shared with the lists filled from them; a change after a
  // fill works on its own copy.
  資料& 改();
  std::shared_ptr<資料> d_;
};

// 轉至Excel: the listed table as tab-separated text for a spreadsheet: the
// heading line, then the data lines in the order given; every cell as
// stored, one TAB between cells, every line (the last too) ending CR LF.
// With 每格後TAB every cell (the last of a line too) is followed by a TAB
// (the records window's daily list). A cell that holds a line break, a TAB
// or a double quote is written in double quotes, each double quote in it
// doubled, as spreadsheets write and paste such a cell: one cell, not a
// row or a column more (a remark of several lines).
QString 轉至Excel文字(const QStringList& 表頭, const std::vector<QStringList>& 列, bool 每格後TAB = false);

// A cell of the spreadsheet text: its length as written, and written at p
// (the end returned).
inline bool Excel格加引號(QStringView t) {
  for (const QChar ch : t)
    if (ch == u'\n' || ch == u'\r' || ch == u'\t' || ch == u'"') return true;
  return false;
}
inline qsizetype Excel格長(QStringView t) {
  return Excel格加引號(t) ? t.size() + 2 + t.count(u'"') : t.size();
}
inline QChar* 寫入Excel格(QChar* p, QStringView t) {
  if (!Excel格加引號(t)) return 抄入(p, t);
  *p++ = u'"';
  for (const QChar ch : t) {
    if (ch == u'"') *p++ = ch;
    *p++ = ch;
  }
  *p++ = u'"';
  return p;
}

// The same text from cells given one by one: 列數 data lines, line r of
// 格數(r) cells, cell c given by 格(r, c) (a text or a view); built in one
// piece, no list per line.
template <class 數, class 取格>
QString 轉至Excel文字(const QStringList& 表頭, qsizetype 列數, 數&& 格數, 取格&& 格, bool 每格後TAB = false) {
  // Line -1 is the heading.
  auto 列格數 = [&](qsizetype r) -> qsizetype { return r < 0 ? 表頭.size() : 格數(r); };
  auto 列格 = [&](qsizetype r, qsizetype c) -> QStringView {
    return r < 0 ? QStringView(表頭[c]) : QStringView(格(r, c));
  };
  qsizetype 長 = 0;
  for (qsizetype r = -1; r < 列數; ++r) {
    const qsizetype n = 列格數(r);
    for (qsizetype c = 0; c < n; ++c) 長 += Excel格長(列格(r, c));
    長 += (n > 0 ? n - 1 : 0) + (每格後TAB && n > 0 ? 1 : 0) + 2;
  }
  QString s(長, Qt::Uninitialized);
  QChar* p = s.data();
  for (qsizetype r = -1; r < 列數; ++r) {
    const qsizetype n = 列格數(r);
    for (qsizetype c = 0; c < n; ++c) {
      if (c > 0) *p++ = u'\t';
      p = 寫入Excel格(p, 列格(r, c));
    }
    if (每格後TAB && n > 0) *p++ = u'\t';
    *p++ = u'\r';
    *p++ = u'\n';
  }
  return s;
}
// Puts the text on the clipboard and reads it back: only when the clipboard
// holds exactly that text is the done message shown ("完成記憶載入..." in
// the title "載入完成 提示", exclamation icon); otherwise the user is told
// that it did not get there. True when done.
bool 轉至Excel(const QString& 文字,
               const QString& 完成訊息 = QStringLiteral(
                   "完成記憶載入，請開啟 Excel 程式後，在表單處點擊滑鼠右鍵，貼上即可將完成轉移"),
               const QString& 完成標題 = QStringLiteral("載入完成 提示"));

}  // namespace ui_common
