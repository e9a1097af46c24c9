#pragma once
// Members (會員客戶.bat) and the points programme (積分優惠.bat) as the sales
// screen's checkout reads and writes them; the member window reads the same
// files.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "data_store/files.h"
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
  bool 存在 = false;  // the file was there and could be opened
  bool 損壞 = false;  // reading stopped at a record without 11 fields
  int 損壞行 = 0;     // 1-based line of that record
  std::vector<會員記錄> 記錄;  // in file order: index = record number
};

// Reads the whole member file; at a damaged record it stops and keeps the
// records read before it.
會員檔 讀取會員客戶檔();

// The record the checkout appends for a member registered at the till:
// card number, today's date, the sale's total (a bare number), name, phone,
// then six empty texts.
QByteArray 新會員記錄(const QString& 會員卡號, const QString& 登記日期, platform::Currency 消費金額,
                      const QString& 會員姓名, const QString& 電話);

// The member file as the checkout rewrites it after a sale to member
// `記錄序號`: every record in order, fields 1, 2, 4 to 7 and 11 as read,
// field 3 as read (the chosen member's: the value read plus `加額`, as
// text), field 8 as a bare number, the spares empty. Written through
// 會員暫存檔名.
檔案改寫 會員消費改寫(const std::vector<會員記錄>& 記錄, int 記錄序號, platform::Currency 加額);

// A member's points: the whole part of spending / money per point while
// money per point is above 0 (spending equal to it earns 1), else 0.
long long 會員點數(double 消費金額, double 兌點金額);

// The rate of a discount written in 折: the number "0." followed by its
// digits, so "9" is 0.9, "85" is 0.85 and "8.5" is 0.85 (the point is not a
// digit). Nothing when the text gives no rate between 0 and 1.
std::optional<double> 折扣率(const QString& 折數);

// The points programme as the checkout uses it.
struct 點數折扣 {
  bool 存在 = false;
  QString 兌點金額;  // money per point as number text, from the last line read
  // Discount rows ("打折優惠"), in file order, at most 17: points needed and
  // the discount digits, each as the number text of its field.
  std::vector<std::pair<QString, QString>> 打折列;
};
inline constexpr int 打折列容量 = 17;
// Reads 積分優惠.bat; a line that is not a whole 9-field record is passed
// over.
點數折扣 讀取點數折扣檔();

}  // namespace data_store
