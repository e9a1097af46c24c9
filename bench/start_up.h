#pragma once
// The start-up every bench program shares: an offscreen application set up
// as the program sets itself up (font, key tracking), the capacity-sized
// data generated into a temporary program folder, files written without
// syncing, virtual time for timers, a fixed today in the data's year, and
// message boxes that answer themselves (No to a question, OK to the rest)
// and are counted. `--busy=N` on the command line runs N spinning processes
// beside the measurements (see busy.h).
//
//   int main(int argc, char** argv) {
//     bench::啟動 start(argc, argv, bench::啟動設定().月份(1));
//     if (!start) return 1;
//     const auto s = bench::執行(argc, argv);
//     ...
//   }
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCoreApplication;

namespace bench {

struct 啟動設定 {
  // Month sales files of the capacity-sized data (0: the goods and stock
  // only); with 產生資料 false nothing is generated (an empty folder).
  int 月數 = 12;
  bool 產生資料 = true;
  // An offscreen QApplication; false for a program without windows (one
  // that forks, for instance).
  bool 應用程式 = true;
  // The program folder; empty: a temporary folder removed at the end.
  QString 資料夾;

  啟動設定& 月份(int n) {
    月數 = n;
    return *this;
  }
  啟動設定& 不產生資料() {
    產生資料 = false;
    return *this;
  }
  啟動設定& 不用應用程式() {
    應用程式 = false;
    return *this;
  }
  啟動設定& 在(const QString& folder) {
    資料夾 = folder;
    return *this;
  }
};

class 忙碌程序;

// This program started again (the same environment) with these arguments
// after its name, its standard output gathered into *輸出: the exit status
// as waitpid gives it, or -1 when it did not start (the reason in *輸出).
int 再執行(const std::vector<std::string>& 參數, std::string* 輸出);

// Runs 做 with the file at this program path put aside, as on a shop with
// none of it, and puts it back after.
void 沒有檔案時(const QString& 檔, const std::function<void()>& 做);

class 啟動 {
 public:
  啟動(int& argc, char** argv, 啟動設定 設定 = {});
  ~啟動();
  啟動(const 啟動&) = delete;
  啟動& operator=(const 啟動&) = delete;

  // False when the program folder could not be made.
  explicit operator bool() const { return 就緒_; }
  QString 資料夾() const { return 資料夾_; }
  // Message boxes shown so far.
  int 訊息數() const;
  // True in a process that 執行 (report.h) started afresh to time one
  // benchmark's first call: the folder is the starting process's, nothing
  // is generated, and the program makes no data of its own and runs no
  // warm-up before 執行 either (the first call is the process's first).
  static bool 量首次();
  // The program folder of the 啟動 in place (empty when none).
  static QString 現用資料夾();
  // Virtual time moves on (due timers tick), then pending events run.
  static void 前進(int ms);
  // Pending events run (queued calls, deferred deletes, repaints).
  static void 處理事件();

 private:
  std::unique_ptr<QCoreApplication> app_;
  std::unique_ptr<忙碌程序> 忙碌_;
  std::optional<QTemporaryDir> dir_;
  QString 資料夾_;
  bool 就緒_ = false;
};

}  // namespace bench
