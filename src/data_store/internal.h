#pragma once
// Helpers shared by the store's sources (not part of the public interface).
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "data_store/files.h"
#include "data_store/repair.h"
#include "data_store/store.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/shared_text.h"
#include "platform/core/values.h"

namespace data_store {
class 表格變更;
struct 進貨摘要;
}  // namespace data_store

namespace data_store::detail {

// Takes a field just read into a table cell (the cell's old text goes back
// into the reader's list, to be let go when the next record is read).
inline void 取欄(QString& cell, QString& field) { cell.swap(field); }

// While a 進貨記錄共讀 lives: the summary of the month file as it reads now,
// worked out of the one read of it the 共讀 keeps (null when none lives, or
// the file is not there or cannot be read: the caller reads it).
const 進貨摘要* 共讀摘要(int 年, int 月);

// A pick table's copies of the texts just read: shares of the same buffer,
// as texts read from one file share the file's decoded text, counted on it
// together; the cells' old texts (of the table read before) are let go
// together too.
struct 品名複製 {
  explicit 品名複製(qsizetype 筆數) : 份(3 * 筆數) {}
  void operator()(QString& cell, const QString& text) { 份.assign(cell, text, 舊); }
  platform::TextReleases 舊;
  platform::TextShares 份;
};

// The goods file's bytes as a load read them, slot i's record at 範圍[i]
// (start, length): the bytes its saves keep, when none are kept yet
// (see 編碼快取::採用).
void 採用出售位元組(const QByteArray& bytes, const std::vector<std::pair<qsizetype, qsizetype>>& 範圍);
// The goods file's bytes kept for its next save (see 編碼快取::位元組);
// and the stock file's.
const QByteArray& 出售位元組();
const QByteArray& 庫存位元組();
// Those bytes as they were before the last content made with 留前 (see
// 出售表改寫), while no content was made since; else empty.
QByteArray 出售寫出前();
QByteArray 庫存寫出前();
// A goods or stock file's bytes: 已知 (the bytes the table's saves keep)
// when the file holds just them, shared rather than read into fresh memory;
// else read.
platform::FileRead 讀檔(const QString& 檔, const QByteArray& 已知);

// A text, or a part of one: where its characters lie and the text whose
// buffer holds them (the save's record cache and the goods' stock keys
// look at texts so).
struct 文段 {
  文段(const QString& s) : 源(&s), 長(s.size()) {}  // the whole text
  文段(const QString& s, qsizetype from, qsizetype n) : 源(&s), 起(from), 長(n) {}
  文段(QString&&) = delete;  // a part of a text that goes at once
  const char16_t* 字() const { return reinterpret_cast<const char16_t*>(源->constData()) + 起; }
  const QArrayData* 塊() const { return 源->data_ptr().d; }

  const QString* 源;
  qsizetype 起 = 0, 長 = 0;
};

// Whether the nonempty texts lie one after another in one counted buffer,
// each followed by one character, as a read leaves a record's fields (an
// empty one taking no room). If so, `span` becomes a share of that buffer
// from the first one's start to the last one's end (a null text when all
// are empty).
inline bool 連續(const 文段* 段, size_t n, QString& span) {
  const 文段* first = nullptr;
  const char16_t* end = nullptr;
  for (size_t k = 0; k < n; ++k) {
    const 文段& s = 段[k];
    if (s.長 == 0) continue;
    if (!s.塊()) return false;  // raw data or a literal: nothing holds it
    if (!first) first = &s;
    else if (s.塊() != first->塊() || s.字() != end + 1) return false;
    end = s.字() + s.長;
  }
  if (!first) {
    span = QString();
    return true;
  }
  QString::DataPointer share = first->源->data_ptr();  // counts one share
  share.ptr = const_cast<char16_t*>(first->字());
  share.size = end - first->字();
  span = QString(std::move(share));
  return true;
}

// The nonempty texts copied one after another into a text of their own,
// each followed by a 0 (the layout 連續 finds).
inline QString 連續複製(const 文段* 段, size_t n) {
  qsizetype total = 0;
  for (size_t k = 0; k < n; ++k)
    if (段[k].長) total += 段[k].長 + 1;
  QString copy(total, Qt::Uninitialized);
  char16_t* p = reinterpret_cast<char16_t*>(copy.data());
  for (size_t k = 0; k < n; ++k) {
    const qsizetype m = 段[k].長;
    if (m == 0) continue;
    std::memcpy(p, 段[k].字(), size_t(m) * sizeof(char16_t));
    p[m] = 0;
    p += m + 1;
  }
  return copy;
}

// The goods file's records: 30 fields, of which the stock links 2 to 15
// (#17 to #30) are left empty by every item that links fewer products; a
// spreadsheet that saves the file back leaves them out where no item has
// them. Every reader of the file, and its repair, takes them so.
inline constexpr platform::FieldCount 出售記錄欄{30, 16};

// A field written as a bare number: the number the text begins with.
inline double 數值(const QString& s) { return platform::Val(s); }

// Whether a read into a table of `容量` records, `筆數` of them read, stops
// before the next record: the rest of the file is then its tail, kept as
// it is.
inline bool 讀滿(const platform::RecordReader& reader, int 筆數, int 容量) {
  return 筆數 >= 容量 && !reader.atEnd();
}

// A record's fields as RecordReader::next() reads them.
inline QStringList 欄文字(const platform::RecordSlices& f) {
  QStringList texts;
  texts.reserve(f.size());
  for (qsizetype k = 0; k < f.size(); ++k) texts.append(f.text(k));
  return texts;
}

// Whether every field of a record lies in its bytes as RecordWriter::text()
// writes it: a rewrite that writes them all as texts may copy the record.
inline bool 全為寫入文字(const platform::RecordSlices& f) {
  for (qsizetype k = 0; k < f.size(); ++k)
    if (!f.placedAsText(k)) return false;
  return f.readsBack();
}

// A rewrite that copies the records lying as they would be written puts
// each other record after them this way: written by 寫(w) into `w` (its
// room kept from one such record to the next), then appended to `out`.
template <class Write>
void 附加寫成(QByteArray& out, platform::RecordWriter& w, Write&& 寫) {
  w.reuse(w.take());
  寫(w);
  out += w.bytes();
}

// The next record of a file whose table holds `容量` records. Once `筆數`
// reached it, the rest of the file is kept verbatim in 狀態.尾段 (every
// rewrite puts it back), the user is told once a run, and End is returned.
platform::RecordReader::Status 下一筆(platform::RecordReader& reader, QStringList& f, platform::FieldCount 欄數,
                                     int 筆數, int 容量, 檔案狀態& 狀態, const QString& 容量訊息);
// The file a shared table of goods or stock was last read from or written
// to, as bytes, for a window's save that finds the file changed since: the
// user's change is what differs between these records and the table. The
// bytes are held here, or are the ones the table's saves keep (快取: no
// second copy of the file while they are the same).
struct 表基準 {
  enum class 源 { 無, 快取, 自有 };
  源 來源 = 源::無;
  QByteArray 位元組;  // when 自有
  bool 如寫 = false;  // the bytes are records as this program writes them
  // The table's slot each record of the bytes was written from, for bytes
  // a write made of the table in another order or with slots left out
  // (until the table is read again, its slots are not the file's places).
  // Empty: record i is slot i (a read, or a write of every slot in order).
  std::vector<int> 槽序;
  // A content made from the table for a write, not known yet to be stored:
  // it is the file once the table's file is no longer the one 待寫前 names
  // (the write brought the state up to the file written).
  bool 有待寫 = false;
  源 待寫來源 = 源::無;
  QByteArray 待寫位元組;
  bool 待寫如寫 = false;
  std::vector<int> 待寫槽序;
  platform::ReadStatus 待寫前;
};
inline 表基準 出售基準, 庫存基準;
// A load read the table from `bytes` whole; 快取 is what the table's saves
// keep now (the same buffer when the load handed its bytes to them).
// (`如寫`: the bytes are records as this program writes them.)
void 基準已讀(表基準& b, const QByteArray& bytes, const QByteArray& 快取, bool 如寫 = false);
// The table's content was made for a write of the slots 槽序 (the kept
// bytes 快取 may have changed with it): known as the file once it is stored.
void 基準待寫(表基準& b, const QByteArray& 內容, const QByteArray& 快取, const platform::ReadStatus& 上次讀取,
              bool 如寫, const std::vector<int>& 槽序);
// A content made for a write settled by the table's state 上次讀取: the
// base once it was written, dropped once it was not. (A read settles it
// before it records its outcome: a failed read would leave nothing to tell
// whether the write was stored.)
void 解決待寫(表基準& b, const platform::ReadStatus& 上次讀取);
// The kept bytes are about to be dropped: the base keeps its own share.
void 基準自留(表基準& b, const QByteArray& 快取);
// The goods and stock files' records as a load keeps them (`尾段`: what
// follows the capacity; `損壞`: a record that is not whole), for the saves'
// merge; and one record written as a save writes it.
// With 界: where each record starts and the last ends, when every record
// of the bytes is taken (none left out or damaged, none past the capacity);
// else it is left empty.
std::vector<出售商品> 解讀出售記錄(const QByteArray& bytes, QByteArray* 尾段, bool* 損壞,
                                   std::vector<qsizetype>* 界 = nullptr);
std::vector<庫存批> 解讀庫存記錄(const QByteArray& bytes, bool 略過售完, QByteArray* 尾段, bool* 損壞,
                                 std::vector<qsizetype>* 界 = nullptr);
// Whether a goods or stock record as it lies in the bytes (its fields found
// with 出售記錄欄 / 庫存記錄欄) loads as just this record and is kept.
// `格式碼`: the stock layout mark of the record before, kept by the caller
// from one record to the next.
inline constexpr platform::FieldCount 庫存記錄欄{16};
bool 出售讀來同(const platform::RecordSlices& f, const 出售商品& r);
bool 庫存讀來同(const platform::RecordSlices& f, const 庫存批& r, QString& 格式碼);
void 寫入出售記錄(platform::RecordWriter& w, const 出售商品& r);
void 寫入庫存記錄(platform::RecordWriter& w, const 庫存批& r);
// The goods and stock files' content from the table (slots 槽序), without
// the checks; with an action's changes over the table when given. 留前:
// the bytes kept can be had as they were before (出售寫出前), for a base
// that is those bytes when the content is not stored.
檔案改寫 出售表改寫(const std::vector<int>& 槽序, const 表格變更* 變更 = nullptr, bool 留前 = false);
檔案改寫 庫存表改寫(const std::vector<int>& 槽序, const 表格變更* 變更 = nullptr, bool 留前 = false);
// Whether a shared table holds its file as it is now: its last read came
// whole (or found no file) and the file is still that one (or still not
// there).
bool 仍是讀取的檔案(const QString& 檔名, const 檔案狀態& 狀態);
// Keeps a shared file's read outcome in its state. A file that could not be
// read is told once (when it first fails, or fails for another reason) and
// not again until it has been read, unless 暫不提示 holds (the start tells
// it in its own message); false when it could not be read.
bool 記下讀取(const platform::FileRead& r, const QString& 檔名, 檔案狀態& 狀態);
// A file whose read came whole but whose content could not be taken (no
// memory for it), or a write refused for a file that cannot be read: from
// now on the file counts as one that could not be read, in the file layer
// and in its shared table's state.
void 記下無法讀取(const QString& 檔名, const QString& 原因);
// After a write of a file from its shared table: the state takes the file
// as written (a later write of the table goes over it).
void 記下寫入(const QString& 檔名);
// The settings file was written from the entries (settings.cpp); and back
// to none read.
void 設定已寫入();
void 忘記設定讀取值();
// In the middle of an action (暫不修復損壞) a damaged file is not loaded
// at all: the table stays the one read before, whole, and the file waits
// for the next load's repair (記下損壞待修 at its first record of `bytes`
// that is no whole record of 欄數 fields): 待修. At the checkout
// (修復後繼續) it is repaired first, before the table is touched: 已修復
// (read it again), or 待修 as above where the repair could not be made.
enum class 載前損壞 { 無, 待修, 已修復 };
載前損壞 載前查損壞(const QByteArray& bytes, platform::FieldCount 欄數, const QString& 檔名, 檔案狀態& 狀態,
                 修復實例 實例);
// A read that found damage at line 行 while repairs wait (暫不修復損壞): the
// file counts as one that could not be read (told by the caller, or once
// as a failed read is), with the damage as its reason.
void 記下損壞待修(const QString& 檔名, 檔案狀態& 狀態, int 行);
// A reader's parse that threw (no memory): the file is marked as not read,
// told once as a failed read is (unless 暫不提示無法讀取).
void 解析失敗(const QString& 檔名, 檔案狀態& 狀態, const std::exception& e);
void 拒絕容量(const QString& 訊息);

// Writes a goods record's stock link: as quoted text, or bare as it stood
// when it was read bare with a double quote in it (`0"`), which quoted text
// would lose (see goods_file.cpp).
void 寫入材料鍵(platform::RecordWriter& w, const QString& key);

// Appends without telling the user (the caller reports). A file that
// reads as UTF-8 text (see 讀取資料檔) is not appended to: it is rewritten
// whole, its text in code page 950 with the records after it, so that no
// code page 950 record ever follows its UTF-8 lines; one that cannot be
// read is refused (as Unreadable).
platform::Result 附加記錄(const QString& 檔名, const QByteArray& 記錄);
// (The same over the file a read found: see save_merge.h.)

// Whether a record a reader of a file without a repair of its own read
// (status `st`, starting on line 行) is kept. A sound record is; so is one
// with a quote inside a field (its text read whole), but the file counts as
// damaged from that line (told, and not rewritten until mended) while the
// reading goes on: the mend then keeps that record and every one after it.
// Any other damage stops the reading there, and its line is the one told.
inline bool 保留記錄(platform::RecordReader::Status st, int 行, bool& 損壞, int& 損壞行) {
  using S = platform::RecordReader::Status;
  if (st == S::Ok) return true;
  if (st == S::QuoteInField) {
    if (!損壞) 損壞行 = 行;
    損壞 = true;
    return true;
  }
  損壞 = true;
  損壞行 = 行;
  return false;
}

// Reads a file's records of 欄數 fields strictly into 內容.記錄 (room made
// for its lines first), each new record given its fields by
// 填(record, fields). Reading stops at the first record of another field
// count or with a quote left open: 內容.損壞行 is then the 1-based line it
// starts on (the records before it are kept). A record with a quote inside a
// field is kept and the reading goes on (保留記錄). 內容.讀完 tells that the
// reading reached the file's end. 界 (when given) gets where each record
// starts, and where the reading ended.
template <class 內容型, class 填記錄>
void 嚴格讀取(const QByteArray& bytes, platform::FieldCount 欄數, 內容型& 內容, 填記錄&& 填,
              std::vector<qsizetype>* 界 = nullptr) {
  platform::RecordReader reader(bytes);
  內容.記錄.reserve(static_cast<size_t>(reader.lineCount()));
  QStringList f;
  for (;;) {
    const int 行 = reader.lineNumber();
    const platform::RecordReader::Status st = reader.next(f, 欄數);
    if (st == platform::RecordReader::Status::End) {
      內容.讀完 = true;
      break;
    }
    if (!保留記錄(st, 行, 內容.損壞, 內容.損壞行)) break;
    if (界) 界->push_back(reader.recordStart());
    填(內容.記錄.emplace_back(), f);
  }
  if (界) 界->push_back(reader.position());
}

}  // namespace data_store::detail
