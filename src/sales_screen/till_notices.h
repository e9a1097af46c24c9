#pragma once
// The till's hint line tells what a scan, a pick or a reload met in a data
// file, where a scanner's keys cannot close it: one short line, the file's
// name first, then what happened, then what to do (or what the program
// does), short enough to show whole on the hint line of a 800 x 600 screen.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/core/files.h"

namespace sales_screen {

// The file's own name, without its folder ("\出售資料\出售設定.bat" ->
// "出售設定.bat").
QString 檔案名稱(const QString& 檔名);

// Files that could not be read (or whose damage waits for the checkout's
// repair), while the till keeps the tables read before. Files told the same
// way share one notice.
QString 未讀提示(const std::vector<platform::ReadStatus>& 檔案);

// Files read as UTF-8 text: the program writes them as Big5 next time.
QString UTF8提示(const QStringList& 檔案);

// A file holding more records than the table takes: the rest stays unread
// in the file.
QString 容量提示(const QStringList& 檔案);

// Runs 讀 (reads of the goods and stock files) with the readers' own box
// for a file past its capacity held back; gives the files that passed it in
// these reads and were not told before, for the hint line (told once a run,
// as the box would be).
QStringList 容量另告(const std::function<void()>& 讀);

}  // namespace sales_screen
