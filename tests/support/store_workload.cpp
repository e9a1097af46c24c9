/*
 * Makes a set of shop files that agree, stores sales and returns on them in a forked child that
 * dies by SIGKILL, and recounts the files afterwards. The parent waits for the child's ready byte,
 * kills it or lets it kill itself at a chosen file step, reaps it and runs the recovery. The check
 * then takes the month file as the truth and derives the totals of the other files from it. Data
 * must be made first, and checked with the same sizes; several kills may come between.
 */
#include "support/store_workload.h"

#include <QDateTime>
#include <QDir>
#include <map>
#include <random>
#include <set>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data_store/data_store.h"
#include "data_store/members.h"
#include "data_store/returns.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"
#include "platform/core/values.h"
#include "sales_screen/finished_sale.h"

namespace store_workload {

namespace ds = data_store;
using platform::Currency;

namespace {

constexpr double 起始庫存 = 1e6;  // never runs short: every take is exact
constexpr int 年 = 2024, 月 = 5;  // today is 2024年5月15日: letter E

QString 條碼(int g) { return QStringLiteral("471%1").arg(g, 6, 10, QChar(u'0')); }
QString 類別(int g) { return QStringLiteral("類%1").arg(g % 7); }
QString 品名(int g) { return QStringLiteral("商品%1").arg(g); }
QString 鍵(int k) { return QStringLiteral("材%1料件").arg(k); }  // category + name, no variant
// Neighbouring lots, wrapping at the end: with 3 links and 40 lots, item 13 gets lots 39, 0 and 1.
// They are distinct only while 連結數 is not above 庫存數.
int 連結(const 規模& s, int g, int i) { return (g * s.連結數 + i) % s.庫存數; }
// Registration date and name, which must match what 產生資料 writes into the member's record. Day m +
// 1 is a real January date for up to 31 members.
QString 會員鍵(int m) { return QStringLiteral("2023年1月%1日會員%2").arg(m + 1).arg(m); }

void 固定今天() {
  platform::setClock([] { return QDateTime(QDate(年, 月, 15), QTime(10, 0)); });
}

}  // namespace

void 產生資料(const 規模& s) {
  固定今天();
  for (const char* d : {"\\出售資料", "\\月結資料", "\\會員資料"}) platform::makeFolder(QString::fromUtf8(d));
  // Totals gathered while the month lines are written; the goods, stock and member files come
  // after, since they are written from them.
  std::vector<double> 賣出(size_t(s.商品數), 0), 庫存(size_t(s.庫存數), 起始庫存), 消費(size_t(s.會員數), 0);
  platform::RecordWriter month;
  for (int i = 0; i < s.月行數; ++i) {
    // With 3 members m runs 0, 1, 2, 3, and 3 stands for a sale without a member, so every fourth
    // line has none.
    const int g = i % s.商品數, q = 1000, m = i % (s.會員數 + 1);
    const double a = 100;
    賣出[size_t(g)] += q;
    for (int j = 0; j < s.連結數; ++j) 庫存[size_t(連結(s, g, j))] -= q;
    if (m < s.會員數) 消費[size_t(m)] += a;
    month.text(條碼(g)).text(類別(g)).text(品名(g)).text(QString()).number(5).number(a).number(q);
    month.text(QString()).text(QString()).text(QStringLiteral("2024年5月1日")).text(QString()).text(QString());
    month.text(m < s.會員數 ? 會員鍵(m) : QString()).text(QStringLiteral("E%1").arg(i / 2 + 1));
    month.bare(QStringLiteral("43")).endRecord();
  }
  platform::replaceFile(ds::出售記錄檔名(年, 月), month.bytes());
  platform::RecordWriter goods;
  for (int g = 0; g < s.商品數; ++g) {
    goods.text(條碼(g)).text(類別(g)).text(品名(g)).text(QString()).text(QStringLiteral("5"));
    goods.text(QStringLiteral("12")).text(QStringLiteral("0")).text(QStringLiteral("0")).text(QStringLiteral("0"));
    goods.text(QStringLiteral("0")).text(QStringLiteral("0")).text(platform::numberText(賣出[size_t(g)]));
    goods.text(QString()).text(QString()).text(QStringLiteral("p.bmp"));
    for (int j = 0; j < 15; ++j) goods.text(j < s.連結數 ? 鍵(連結(s, g, j)) : QString());
    goods.endRecord();
  }
  platform::replaceFile(ds::出售設定檔, goods.bytes());
  platform::RecordWriter stock;
  for (int k = 0; k < s.庫存數; ++k) {
    stock.text(QStringLiteral("S%1").arg(k)).text(QStringLiteral("材%1").arg(k)).text(QStringLiteral("料件"));
    stock.text(QString()).text(QStringLiteral("2024年1月2日")).text(QStringLiteral("4"));
    stock.text(platform::numberText(庫存[size_t(k)])).text(QStringLiteral("1")).text(QString()).text(QString());
    stock.text(QStringLiteral("0")).text(QStringLiteral("甲商行")).text(QString()).text(QString()).text(QString());
    stock.bare(QStringLiteral("42")).endRecord();
  }
  platform::replaceFile(ds::庫存商品檔, stock.bytes());
  platform::RecordWriter members;
  for (int m = 0; m < s.會員數; ++m) {
    members.text(QStringLiteral("C%1").arg(m)).text(QStringLiteral("2023年1月%1日").arg(m + 1));
    members.text(platform::numberText(消費[size_t(m)])).text(QStringLiteral("會員%1").arg(m));
    members.text(QStringLiteral("09%1").arg(m)).text(QString()).text(QString()).number(0);
    members.text(QString()).text(QString()).text(QString()).endRecord();
  }
  platform::replaceFile(ds::會員客戶檔, members.bytes());
  ds::重設共用資料();
  // The last number used, rounded up for an odd line: 30 lines give E15, 31 give E16.
  ds::設定值[6] = QStringLiteral("E%1").arg((s.月行數 + 1) / 2);
  ds::儲存設定資料();
}

namespace {

// The reset comes first because a forked child starts with a copy of the parent's tables.
void 載入() {
  ds::重設共用資料();
  ds::讀取設定資料();
  ds::讀取出售設定();
  ds::讀取庫存資料();
}

void 一筆出售(std::mt19937& rnd) {
  const int n = std::uniform_int_distribution<int>(1, 5)(rnd);
  sales_screen::交易輸入 in;
  for (int i = 0; i < n; ++i) {
    // Needs at least one goods item loaded: the distribution allows no range from 0 to -1.
    const int g = std::uniform_int_distribution<int>(0, ds::出售商品筆數 - 1)(rnd);
    const ds::出售商品& r = std::as_const(ds::出售商品表)[g];
    sales_screen::出售列 row;
    row.商品序號 = g;
    row.條碼編號 = r.條碼編號;
    row.物品類別 = r.物品類別;
    row.商品名稱 = r.商品名稱;
    row.規格名稱 = r.規格名稱;
    row.出售日期 = QStringLiteral("2024年5月15日");
    row.出售成本 = Currency::fromText(r.出售成本);
    // At least two pieces, so that a later return can take one from the line. The amount uses 12,
    // the price 產生資料 gives each item.
    row.購買量 = std::uniform_int_distribution<int>(2, 4)(rnd);
    row.成交價 = Currency::fromDouble(row.購買量 * 12);
    in.累積金額 += row.成交價;
    in.列.push_back(std::move(row));
  }
  // -1 means no member, and so does an index past the end of the member file.
  const int m = std::uniform_int_distribution<int>(-1, 2)(rnd);
  const ds::會員檔 會員 = ds::讀取會員客戶檔();
  if (m >= 0 && m < int(會員.記錄.size())) {
    const ds::會員記錄& r = 會員.記錄[size_t(m)];
    sales_screen::會員輸入 mi;
    mi.卡號 = mi.列出卡號 = r.會員卡號;
    mi.姓名 = mi.列出姓名 = r.會員姓名;
    mi.電話 = mi.列出電話 = r.電話;
    mi.記錄序號 = m;
    in.會員 = mi;
  }
  sales_screen::儲存交易(in);
}

// One piece of a line that holds at least two comes back, no money back:
// the line keeps its amount, so the member's spending still agrees.
void 一筆退貨(std::mt19937& rnd) {
  const ds::出售記錄檔 f = ds::讀取出售記錄檔(年, 月);
  if (f.記錄.empty()) return;
  const int start = std::uniform_int_distribution<int>(0, int(f.記錄.size()) - 1)(rnd);
  // Goes once round the lines from a random start (of 5 lines, from 3: 3, 4, 0, 1, 2), so a line
  // with two pieces is found if there is one; otherwise nothing is returned.
  for (int i = 0; i < int(f.記錄.size()); ++i) {
    const int n = (start + i) % int(f.記錄.size());
    if (platform::Val(f.記錄[size_t(n)].數量) < 2) continue;
    ds::退貨內容 c;
    c.行 = {年, 月, n, f.記錄[size_t(n)]};
    c.退貨數量 = 1;
    ds::退回出售記錄(c);
    // The sales screen reloads its tables after a return.
    ds::讀取出售設定();
    ds::讀取庫存資料();
    return;
  }
}

}  // namespace

void 執行(種類 k, int 殺於步驟, unsigned seed, int readyFd, int 次數) {
  固定今天();
  platform::setMessageBoxHandler([](const QString&, int, const QString&) { return int(platform::vbOK); });
  // Exit codes 3 here and 4 below are neither 0 nor a SIGKILL, so 殺一次 reports them as false.
  platform::setEndHandler([] { _exit(3); });
  載入();
  // Sent only after the load, so that a timed kill falls into the storing of actions and not into
  // the loading.
  if (readyFd >= 0) {
    const char c = 1;
    if (::write(readyFd, &c, 1) != 1) _exit(4);
  }
  int steps = 0;
  // Set after the load, so its steps are not counted. The hook refers to locals of this function,
  // which stay alive because it never returns.
  if (殺於步驟 > 0)
    platform::setStepHook([&](const char*) {
      if (++steps == 殺於步驟) ::raise(SIGKILL);
    });
  std::mt19937 rnd(seed);
  for (int i = 0; 次數 == 0 || i < 次數; ++i) {
    const bool 出售 = k == 種類::出售 || (k == 種類::交替 && i % 2 == 0);
    if (出售) 一筆出售(rnd);
    else 一筆退貨(rnd);
  }
  // Ends without the exit handlers and the buffered output copied from the parent, which would
  // otherwise run or be written twice.
  _exit(0);
}

bool 殺一次(種類 k, int 殺於步驟, int 延遲微秒, unsigned seed, int 次數, platform::Recovery* 恢復) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::close(fds[0]);
    // Never returns, so the child cannot run on into the parent's part below.
    執行(k, 殺於步驟, seed, fds[1], 次數);
  }
  ::close(fds[1]);
  char c = 0;
  // The parent's own write end is closed by now, so a child that dies before it is ready ends this
  // read with 0 bytes instead of leaving it waiting.
  const bool ready = ::read(fds[0], &c, 1) == 1;
  ::close(fds[0]);
  // With a step given the child kills itself, and the parent only waits for it.
  if (ready && 殺於步驟 <= 0) {
    ::usleep(useconds_t(延遲微秒));
    ::kill(pid, SIGKILL);
  }
  // The child must be gone before the recovery touches the files it was writing.
  int status = 0;
  ::waitpid(pid, &status, 0);
  const bool ok = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                  (WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The next start.
  const platform::Recovery r = ds::完成未竟存檔();
  if (恢復) *恢復 = r;
  return ok;
}

QString 檢查(const 規模& s) {
  using platform::RecordReader;
  // Reads a whole file into `rows` and gives an empty text, or what is wrong at the first record
  // without exactly 欄數 fields.
  auto 讀 = [](const QString& 檔名, int 欄數, std::vector<QStringList>& rows) -> QString {
    bool ok = false;
    RecordReader r(platform::readAll(檔名, &ok));
    if (!ok) return 檔名 + QStringLiteral(" missing");
    QStringList f;
    for (;;) {
      const RecordReader::Status st = r.next(f, 欄數);
      if (st == RecordReader::Status::End) return {};
      if (st != RecordReader::Status::Ok) return 檔名 + QStringLiteral(" damaged at line %1").arg(r.lineNumber());
      rows.push_back(f);
    }
  };
  std::vector<QStringList> goods, stock, month, members, settings;
  QString err;
  // Stops at the first file with an error, so `err` keeps that one's text.
  if (!(err = 讀(ds::出售設定檔, 30, goods)).isEmpty() || !(err = 讀(ds::庫存商品檔, 16, stock)).isEmpty() ||
      !(err = 讀(ds::出售記錄檔名(年, 月), 15, month)).isEmpty() ||
      !(err = 讀(ds::會員客戶檔, 11, members)).isEmpty() || !(err = 讀(ds::設定資料檔, 22, settings)).isEmpty())
    return err;
  if (int(goods.size()) != s.商品數 || int(stock.size()) != s.庫存數 || int(members.size()) != s.會員數 ||
      settings.size() != 1)
    return QStringLiteral("record counts changed");
  std::map<QString, double> 賣出, 庫存用量, 消費;
  std::map<QString, QStringList> 連結們;
  // Fields from index 15 on are the item's stock keys, found later by its barcode.
  for (const QStringList& g : goods) 連結們[g[0]] = g.mid(15);
  std::set<int> 序號;
  for (const QStringList& l : month) {
    const double q = platform::Val(l[6]);
    賣出[l[0]] += q;
    for (const QString& k : 連結們[l[0]])
      if (!k.isEmpty()) 庫存用量[k] += q;
    if (!l[12].isEmpty()) 消費[l[12]] += platform::Val(l[5]);
    if (!l[13].startsWith(u'E')) return QStringLiteral("transaction number ") + l[13];
    // A set, since the lines of one transaction repeat its number.
    序號.insert(int(platform::Val(l[13].mid(1))));
  }
  for (const QStringList& g : goods)
    if (platform::Val(g[11]) != 賣出[g[0]])
      return QStringLiteral("sold count of %1: %2, lines %3").arg(g[0], g[11]).arg(賣出[g[0]]);
  for (const QStringList& k : stock) {
    // Category, name and variant, the same text as 鍵: "材5" + "料件" + "" for lot 5.
    const QString key = k[1] + k[2] + k[3];
    // What is left plus what the lines took must be the starting stock: 997000 + 3000 = 1000000.
    // These are whole numbers, exact in a double, so no tolerance is needed.
    if (platform::Val(k[6]) + 庫存用量[key] != 起始庫存)
      return QStringLiteral("stock of %1: %2, lines take %3").arg(key, k[6]).arg(庫存用量[key]);
  }
  for (int m = 0; m < s.會員數; ++m)
    if (platform::Val(members[size_t(m)][2]) != 消費[會員鍵(m)])
      return QStringLiteral("spending of member %1: %2, lines %3").arg(m).arg(members[size_t(m)][2]).arg(消費[會員鍵(m)]);
  const int last = int(platform::Val(settings[0][6].mid(1)));
  // Smallest 1, largest `last` and `last` distinct numbers together mean no gap: 1, 2, 4 with last
  // 4 fails, having only three.
  if (序號.empty() || *序號.begin() != 1 || *序號.rbegin() != last || int(序號.size()) != last)
    return QStringLiteral("transaction numbers 1..%1 in the month file, settings say %2")
        .arg(序號.empty() ? 0 : *序號.rbegin())
        .arg(settings[0][6]);
  for (const char* d : {"", "出售資料", "會員資料", "月結資料"}) {
    const QStringList left = QDir(platform::path(QString::fromUtf8(d)))
                                 .entryList({"*~", "*.jnl", "ABC.txt", "會員客戶_bat"}, QDir::Files);
    if (!left.isEmpty()) return QStringLiteral("left behind: ") + left.join(u' ');
  }
  return {};
}

}  // namespace store_workload
