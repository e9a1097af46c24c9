#include "data_store/store.h"
#include "platform/core/files.h"

#include "data_store/goods_stock.h"
#include "data_store/internal.h"
#include "data_store/options.h"
#include "data_store/print_store.h"
#include "data_store/repair.h"
#include "data_store/settings.h"

#include <QScopeGuard>
#include <cerrno>
#include <utility>

#include "platform/core/records.h"

namespace data_store {

std::array<qsizetype, 材料鍵組::個數> 材料鍵組::起點() const {
  std::array<qsizetype, 個數> out;
  qsizetype at = 0;
  for (size_t k = 0; k < 個數; ++k) {
    out[k] = at;
    if (長_[k]) at += 長_[k] + 1;
  }
  return out;
}

const QString 材料鍵組::operator[](size_t k) const {
  if (長_[k] == 0) return QString();
  qsizetype at = 0;
  for (size_t j = 0; j < k; ++j)
    if (長_[j]) at += 長_[j] + 1;
  QString::DataPointer share = 文字_.data_ptr();  // counts one share
  share.ptr += at;
  share.size = 長_[k];
  return QString(std::move(share));
}

bool 材料鍵組::operator==(const 材料鍵組& o) const {
  if (長_ != o.長_) return false;
  const QChar* p = 文字_.constData();
  const QChar* q = o.文字_.constData();
  if (p == q) return true;
  for (size_t k = 0; k < 個數; ++k) {
    const qsizetype n = 長_[k];
    if (n == 0) continue;
    if (QStringView(p, n) != QStringView(q, n)) return false;
    p += n + 1;
    q += n + 1;
  }
  return true;
}

void 材料鍵組::設(size_t k, const QString& 鍵) {
  std::array<QString, 個數> 鍵們;
  for (size_t j = 0; j < 個數; ++j) 鍵們[j] = j == k ? 鍵 : (*this)[j];
  設全部(鍵們.data());
}

void 材料鍵組::設全部(const QString* 鍵們) {
  std::array<detail::文段, 個數> 段{鍵們[0], 鍵們[1], 鍵們[2],  鍵們[3],  鍵們[4],  鍵們[5],  鍵們[6], 鍵們[7],
                                    鍵們[8], 鍵們[9], 鍵們[10], 鍵們[11], 鍵們[12], 鍵們[13], 鍵們[14]};
  for (size_t k = 0; k < 個數; ++k) 長_[k] = static_cast<quint32>(鍵們[k].size());
  QString span;
  if (detail::連續(段.data(), 個數, span)) 文字_ = std::move(span);
  else 文字_ = detail::連續複製(段.data(), 個數);
}

檔案狀態* 共用檔狀態(const QString& 檔名) {
  const QString full = platform::path(檔名);
  for (auto [f, 狀態] : {std::pair{&出售設定檔, &出售設定狀態}, {&庫存商品檔, &庫存資料狀態}, {&設定資料檔, &設定資料狀態},
                         {&選項檔, &選項狀態}, {&列印記錄檔, &列印記錄狀態}})
    if (platform::path(*f) == full) return 狀態;
  return nullptr;
}

namespace {
const QString 損壞待修格式 = QStringLiteral("第 %1 行損壞，尚未修復（程式下次載入資料或結帳時自動修復，"
                                           "修復前的檔案保留備份）");
QString 損壞待修原因(int 行) { return 損壞待修格式.arg(行); }
}  // namespace

int 損壞待修行(const platform::ReadStatus& r) {
  if (!r.unreadable()) return 0;
  const int 行 = r.reason.section(u' ', 1, 1).toInt();
  return 行 > 0 && r.reason == 損壞待修原因(行) ? 行 : 0;
}

namespace detail {

bool 仍是讀取的檔案(const QString& 檔名, const 檔案狀態& 狀態) {
  const platform::ReadStatus& r = 狀態.上次讀取;
  if (r.unreadable()) return false;
  platform::FileStamp 現在;
  const bool 有 = platform::fileStamp(檔名, &現在);
  if (有 != r.read()) return false;
  return !有 || 現在 == r.stamp;
}

載前損壞 載前查損壞(const QByteArray& bytes, platform::FieldCount 欄數, const QString& 檔名, 檔案狀態& 狀態,
                 修復實例 實例) {
  if (!暫不修復損壞 && !修復後繼續) return 載前損壞::無;
  platform::RecordReader reader(bytes);
  platform::RecordSlices f;
  int 行 = 0;
  for (;;) {
    行 = reader.lineNumber();
    const platform::RecordReader::Status st = reader.nextSlices(f, 欄數);
    if (st == platform::RecordReader::Status::End) return 載前損壞::無;
    if (st != platform::RecordReader::Status::Ok) break;
  }
  // At the checkout the file is repaired before its table is touched, so a
  // repair that cannot be made (no line kept, no room for the copy) leaves
  // the table read before whole.
  if (!暫不修復損壞 && 自動修復(實例, 檔名) == 修復結果::已修復) return 載前損壞::已修復;
  記下損壞待修(檔名, 狀態, 行);
  return 載前損壞::待修;
}

void 記下損壞待修(const QString& 檔名, 檔案狀態& 狀態, int 行) {
  platform::FileRead r;
  r.outcome = platform::ReadOutcome::Unreadable;
  r.error = EILSEQ;
  r.reason = 損壞待修原因(行);
  記下讀取(r, 檔名, 狀態);
}

}  // namespace detail

bool 讀取最新共用檔(const std::vector<QString>& 檔名, std::vector<platform::ReadStatus>& 失敗, bool* 已重讀) {
  bool 全部 = true;
  for (const QString& f : 檔名) {
    檔案狀態* 狀態 = 共用檔狀態(f);
    if (!狀態 || detail::仍是讀取的檔案(f, *狀態)) continue;
    if (已重讀) *已重讀 = true;
    // Told by the caller, with what became of its action. (Put back also
    // when a read ends the program or throws.)
    const bool 暫不提示 = std::exchange(暫不提示無法讀取, true);
    // In the middle of an action: damage is told and waits for the next
    // load's repair, never a repair that ends the program; at the checkout
    // (修復後繼續) it is repaired there and the program goes on.
    const bool 暫不修 = std::exchange(暫不修復損壞, !修復後繼續);
    const auto 還原 = qScopeGuard([暫不提示, 暫不修] {
      暫不提示無法讀取 = 暫不提示;
      暫不修復損壞 = 暫不修;
    });
    if (狀態 == &出售設定狀態) {
      讀取出售設定();
    } else if (狀態 == &庫存資料狀態) {
      讀取庫存資料();
    } else if (狀態 == &設定資料狀態) {
      設定資料同步();
    } else if (狀態 == &選項狀態) {
      讀取選項設定();
      依選項設定旗標();
    } else {
      讀取列印記錄();
    }
    if (狀態->上次讀取.unreadable()) {
      失敗.push_back(狀態->上次讀取);
      全部 = false;
    }
  }
  return 全部;
}

void 重設共用資料() {
  // The reads made ahead end first: one still going would remember its
  // outcome after the memory was cleared.
  放棄預讀();
  platform::forgetFailedReads();
  忘記預備寫入();
  出售商品表.清空();
  出售商品筆數 = 0;
  出售品名表.清空();
  庫存商品表.清空();
  庫存商品筆數 = 0;
  庫存品名表.清空();
  舊版庫存旗標 = false;
  庫存格式碼.clear();
  設定值 = {};
  選項表.清空();
  選項筆數 = 0;
  售完列印旗標 = false;
  售完設定旗標 = false;
  列印記錄表.清空();
  列印記錄筆數 = 0;
  列印記憶 = {};
  暫存字串.clear();
  選定序號 = 0;
  出售設定狀態 = {};
  庫存資料狀態 = {};
  列印記錄狀態 = {};
  選項狀態 = {};
  設定資料狀態 = {};
  detail::出售基準 = {};
  detail::庫存基準 = {};
  detail::忘記設定讀取值();
}

}  // namespace data_store
