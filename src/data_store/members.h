#pragma once
// Members (會員客戶.bat) and the points programme (積分優惠.bat) as the sales
// screen's checkout reads and writes them; the member window reads the same
// files.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "data_store/files.h"
#include "data_store/save_merge.h"
#include "platform/core/values.h"

namespace data_store {

inline const QString 會員客戶檔 = QStringLiteral("\\會員資料\\會員客戶.bat");
// The temporary file the checkout rewrites the member file through (same
// folder, no dot before "bat").
inline const QString 會員暫存檔名 = QStringLiteral("會員客戶_bat");
inline const QString 積分優惠檔 = QStringLiteral("\\會員資料\\積分優惠.bat");

// One member, 11 fields, every field as text.
struct 會員記錄 {
  QString 會員卡號, 登記日期, 消費金額, 會員姓名, 電話, 生日, 地址, 已兌點數, 備用1, 備用2, 備註;
};

struct 會員檔 {
  // The read: absent, read (its stamp the file the records came from), or
  // there but not read (no permission, an I/O error, a read cut short, no
  // memory): then nothing was read, and nothing may write the file until it
  // reads again.
  platform::ReadStatus 讀取;
  bool 損壞 = false;  // reading stopped at a record without 11 fields, or
                      // a record had a quote inside a field (read on)
  int 損壞行 = 0;     // 1-based line of that record
  std::vector<會員記錄> 記錄;  // in file order: index = record number
  bool 讀完 = false;  // the reading reached the file's end: every record
                      // was read (damage, if any, a quote inside a field)
  // Reading stopped at the limit it was given: 餘下 holds the rest of the
  // file verbatim, which every rewrite writes back after the records.
  bool 已滿 = false;
  QByteArray 餘下;
};

// The members the member window lists; the rest of a longer file is kept.
inline constexpr int 會員容量 = 32500;
inline const QString 會員已滿訊息 =
    QStringLiteral("非常抱歉! 本軟體最多只能讀取 32500 項客戶資料，現在讀取資料已滿");

// Reads the member file; at a damaged record it stops and keeps the records
// read before it. The remark (#11) may run over several lines. With 上限
// above 0, reading stops after that many members (已滿) and keeps the rest
// of the file in 餘下.
會員檔 讀取會員客戶檔(int 上限 = 0);

// Lets go of a table of members as read (their texts are shares of the
// file's decoded text): the shares are counted off together, not one
// atomic count per field. The table is left empty.
void 放開會員表(std::vector<會員記錄>& 記錄);
// A copy of a table of members, for a change to be made on it: the texts
// of the file's one decoded text are shared with their count taken in one
// step, not one atomic count per field.
std::vector<會員記錄> 複製會員表(const std::vector<會員記錄>& 記錄);

// The message telling which line of the member file is damaged and that only
// what came before it was read, or, when the reading went on to the end
// (讀完), that every member was read.
QString 會員檔損壞說明(const 會員檔& 檔);

// The member window's own forms of the member file:
// a new member appended: the texts quoted, spending and redeemed points the
// bare number 0, the spares empty texts;
QByteArray 會員視窗新記錄(const 會員記錄& r);
// the whole table written back (after a change or a redemption): fields 1
// to 8 quoted, the spares the bare numbers 0 and 0, the remark quoted; then
// the members beyond the listed ones as they were read;
檔案改寫 會員表改寫(const std::vector<會員記錄>& 記錄, const QByteArray& 餘下,
                   std::optional<platform::FileStamp> 讀取戳記 = std::nullopt);
// the table without member `刪除序號` (-1: none left out), every field
// quoted, each member's spares as read.
// `讀取戳記` (of both rewrites) is the read the table came from: the content
// then goes only over that file (another program's change since is
// refused, not lost).
檔案改寫 會員刪除改寫(const std::vector<會員記錄>& 記錄, int 刪除序號, const QByteArray& 餘下,
                     std::optional<platform::FileStamp> 讀取戳記 = std::nullopt);

// The member file as a window's save puts the user's change on the file as
// it reads now (data_store::儲存變更): a member is known by his key, the
// registration date followed by the name (as his sales lines name him),
// and his 11 fields are compared as the list shows them (a redeemed "0"
// as nothing).
記錄規則<會員記錄> 會員規則();
// The whole-file form of a member window's save: 覆蓋 the table's form
// (會員表改寫), 刪除 the delete's (會員刪除改寫). Members only added after
// the file's last one are appended in the new member's form instead, the
// file's bytes kept as they are.
enum class 會員寫法 { 覆蓋, 刪除 };
// The save of the member window: the file read as the window reads it (up
// to 會員容量); `餘下` is the rest of a longer file, the window's own, which
// every read of the save replaces with the file's and every rewrite writes
// back after the members.
存檔方式<會員記錄> 會員存檔方式(會員寫法 寫法, QByteArray& 餘下);
// A read of the member file as such a save starts from.
所讀<會員記錄> 會員所讀(會員檔 檔);
// The member window's save of one member: 新 in place of member 位, or
// member 位 removed (新 nothing), or 新 added after the last (位 the table's
// size). Over the file the table was read from, the change is made in the
// table itself and written from it, with no copy of tens of thousands of
// members; a write refused there (another program wrote the file meanwhile,
// or the write failed) puts the table back as it was, and so does every
// save over a file that is no longer the one read: the change is then
// 儲存變更's over a copy, worked out over the file as it is now and every
// refusal told. 基準 as 儲存變更 leaves it.
存檔結果 儲存一位會員(const 存檔方式<會員記錄>& 方式, 所讀<會員記錄>& 基準, size_t 位, std::optional<會員記錄> 新);
// The same made ready for an action over several files (準備變更): 新 in
// place of member 位. Over the file the table was read from, only the new
// content is made (the table is written with 新 at its place, no copy of
// it): 變更.一筆; otherwise 準備變更's over a copy.
存檔結果 準備一位會員(const 存檔方式<會員記錄>& 方式, 所讀<會員記錄>& 基準, size_t 位, 會員記錄 新,
                    待存變更<會員記錄>& 變更);

// The record the checkout appends for a member registered at the till:
// card number, today's date, the sale's total (a bare number), name, phone,
// then six empty texts.
QByteArray 新會員記錄(const QString& 會員卡號, const QString& 登記日期, platform::Currency 消費金額,
                      const QString& 會員姓名, const QString& 電話);

// The member the checkout picked, in the member file as it reads now: the
// record at `記錄序號` (his line when the lists were filled) while it is
// still the member listed (card, name and phone as the lists showed them),
// else the one member of the file that is (another program added or
// removed members before him); -1 when there is none, or more than one.
int 找回會員(const std::vector<會員記錄>& 記錄, int 記錄序號, const QString& 卡號, const QString& 姓名,
             const QString& 電話);

// The member file as the checkout rewrites it after a sale to member
// `記錄序號` of `檔` (a read of the whole file): every record in order,
// fields 1, 2, 4 to 7 and 11 as read, field 3 as read (the chosen member's:
// the value read plus `加額`, as text), field 8 as a bare number, the spares
// empty. Written through 會員暫存檔名, and only over the file `檔` read (a
// file written since is read again by the caller).
檔案改寫 會員消費改寫(const 會員檔& 檔, int 記錄序號, platform::Currency 加額);

// A member's points: the whole part of spending / money per point while
// money per point is above 0 (spending equal to it earns 1), else 0.
long long 會員點數(double 消費金額, double 兌點金額);

// The rate of a discount written in 折: the number "0." followed by its
// digits, so "9" is 0.9, "85" is 0.85 and "8.5" is 0.85 (the point is not a
// digit). Nothing when the text gives no rate between 0 and 1.
std::optional<double> 折扣率(const QString& 折數);

// The points programme as the checkout uses it.
struct 點數折扣 {
  platform::ReadStatus 讀取;  // absent, read, or there but not read
  QString 兌點金額;  // money per point as number text, from the last line read
  // Discount rows ("打折優惠"), in file order, at most 17: points needed and
  // the discount digits, each as the number text of its field.
  std::vector<std::pair<QString, QString>> 打折列;
};
inline constexpr int 打折列容量 = 17;
// Reads 積分優惠.bat; a line that is not a whole 9-field record is passed
// over.
點數折扣 讀取點數折扣檔();

// One row of the points programme as the member window keeps it: the texts
// of its five cells.
struct 積分優惠列 {
  QString 兌點數, 優惠方式 = QStringLiteral("優惠方式"), 兌商品, 兌存量, 兌備註;
  bool operator==(const 積分優惠列&) const = default;
};
inline constexpr int 積分優惠列數 = 17;

struct 積分優惠內容 {
  // Absent, read (its stamp the file the rows came from), or there but not
  // read: then no row was read.
  platform::ReadStatus 讀取;
  // Rows 0 to 16 from the first 17 lines; a line that is not in use (no
  // points, no kind or no goods text) or not a whole 9-field record reads
  // as an empty row.
  std::vector<積分優惠列> 列 = std::vector<積分優惠列>(積分優惠列數);
  QString 兌點金額;  // field 8 of the last whole line among the rows
  std::vector<int> 損壞行;  // 1-based lines among the rows that were no whole record
  std::vector<int> 引號行;  // 1-based lines among the rows read whole, a field of
                           // which had a quote inside (the row kept)
  int 多餘行數 = 0;          // lines after the 17th, not read as rows
};

// Reads the points programme for the member window.
積分優惠內容 讀取積分優惠檔();

// Whether a row is an offer in use: points other than 0, a kind picked and
// a goods text (for a discount, the 折 number).
bool 積分優惠使用中(const 積分優惠列& r);

// A row tidied as the save stores it: a row not in use is emptied (its kind
// text kept); a discount's 折 number becomes the number text of its value
// ("09" becomes "9") and the row is emptied when that is below 1 or 100 or
// more. True when the row was emptied.
bool 整理積分優惠列(積分優惠列& r);

// The offers file as the member window writes it: exactly the rows given
// (17), each as points, kind, goods, stock, two empty texts, remark, money
// per point and the layout mark 32; numbers bare, texts quoted. Goes only
// over the file of the read `讀取戳記` (the read the rows were edited from).
檔案改寫 積分優惠改寫(const std::vector<積分優惠列>& 列, const QString& 兌點金額,
                     std::optional<platform::FileStamp> 讀取戳記 = std::nullopt);

// The points programme saved over the offers file as it reads now
// (data_store::儲存變更): each row by its place and the money per point on
// its own, compared as written. `已讀` is the window's read of the file, the
// rows and money per point as shown from it (for a file that could not be
// read: what was shown in its place); `列` and `兌點金額` what the window
// holds now. On 已儲存 and 衝突 `已讀` becomes the file as it now is, for
// the window to show; every other outcome is told and leaves it. A damaged
// file the window read (its broken lines shown as empty rows) is mended by
// this save, the damaged file kept beside it first: the caller asks the user
// before it calls.
存檔結果 儲存積分優惠(積分優惠內容& 已讀, const std::vector<積分優惠列>& 列, const QString& 兌點金額);
// The same change made ready for an action over several files (檔案交易),
// 已儲存 meaning ready; once the action is stored, 積分優惠已儲存 makes
// `已讀` the file written.
using 積分優惠變更 = 待存變更<QStringList>;
存檔結果 準備積分優惠(積分優惠內容& 已讀, const std::vector<積分優惠列>& 列, const QString& 兌點金額,
                     積分優惠變更& 變更);
void 積分優惠已儲存(積分優惠內容& 已讀, 積分優惠變更 變更);

}  // namespace data_store
