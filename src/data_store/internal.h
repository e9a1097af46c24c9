#pragma once
// Helpers shared by the store's sources (not part of the public interface).
#include <QByteArray>
#include <QString>

#include "data_store/store.h"
#include "platform/core/files.h"
#include "platform/core/values.h"

namespace data_store::detail {

// A field written as a bare number: the number the text begins with.
inline double 數值(const QString& s) { return platform::Val(s); }

// Tells once a run that a file holds more records than its table; the
// further records stay in the file.
void 提示容量(檔案狀態& 狀態, const QString& 訊息);
// Refusals of a writer, before anything is written.
void 拒絕損壞檔(const QString& 檔名);
void 拒絕容量(const QString& 訊息);

// Appends without telling the user (the caller reports).
platform::Result 附加記錄(const QString& 檔名, const QByteArray& 記錄);

}  // namespace data_store::detail
