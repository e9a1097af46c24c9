#pragma once
// The start-up every bench program shares: an offscreen application set up
// as the program sets itself up (font, key tracking), the capacity-sized
// data generated into a temporary program folder, files written without
// syncing, virtual time for timers, a fixed today in the data's year, and
// message boxes that answer themselves (No to a question, OK to the rest)
// and are counted.
//
//   int main(int argc, char** argv) {
//     bench::啟動 start(argc, argv, bench::啟動設定().月份(1));
//     if (!start) return 1;
//     const auto s = bench::執行(argc, argv);
//     ...
//   }
#include <QString>
#include <QTemporaryDir>
#include <memory>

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
  // Virtual time moves on (due timers tick), then pending events run.
  static void 前進(int ms);
  // Pending events run (queued calls, deferred deletes, repaints).
  static void 處理事件();

 private:
  std::unique_ptr<QCoreApplication> app_;
  QTemporaryDir dir_;
  QString 資料夾_;
  bool 就緒_ = false;
};

}  // namespace bench
