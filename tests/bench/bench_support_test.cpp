// The bench programs' shared support, through a small bench program of its
// own (probe_bench): the busy processes `--busy=N` asks for run beside the
// measurements, also when the program starts itself again with the memory
// setting; each row gives the first call, timed in a fresh process, beside
// the repeated calls; bench_all gathers the rows of a program, quiet and
// busy, into one table, and its memory rows into another.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Without the benchmark library there are no bench programs to run.
#ifndef BENCH_PROBE
#define BENCH_PROBE ""
#define BENCH_ALL ""
#endif
#define NEEDS_BENCH() \
  if (!*BENCH_PROBE) GTEST_SKIP() << "no bench programs (no benchmark library)"

namespace {

// Short runs: each benchmark repeated for 5 ms (less than the first call).
const std::string k短 = "--benchmark_min_time=0.005";

struct 輸出 {
  int 狀態 = -1;
  QString 文字;  // standard output and error
};

// The program run with these arguments, the environment changed as given
// (a variable with no value taken out), its output gathered.
輸出 執行(const std::vector<std::string>& args, const std::vector<std::pair<const char*, std::optional<QByteArray>>>& 環境) {
  QTemporaryDir dir;
  const QString 檔 = dir.filePath(QStringLiteral("out"));
  const pid_t pid = fork();
  if (pid == 0) {
    for (const auto& [名, 值] : 環境) {
      if (值) setenv(名, 值->constData(), 1);
      else unsetenv(名);
    }
    FILE* f = std::fopen(QFile::encodeName(檔).constData(), "w");
    if (!f) _exit(126);
    dup2(fileno(f), STDOUT_FILENO);
    dup2(fileno(f), STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  輸出 r;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.狀態 = WEXITSTATUS(status);
  QFile f(檔);
  if (f.open(QIODevice::ReadOnly)) r.文字 = QString::fromUtf8(f.readAll());
  return r;
}

// Without the memory setting in the environment the program starts itself
// again with it, and the flag must come through that start.
TEST(BenchSupport, BusyProcessesRunBesideTheMeasurements) {
  NEEDS_BENCH();
  struct 例 {
    const char* 名;
    std::vector<std::string> 參數;
    std::optional<QByteArray> 設定;
    QString 期望;  // empty: no busy process said to have run
  };
  const 例 例們[] = {
      {"started again with the setting", {BENCH_PROBE, "--busy=2", k短}, std::nullopt,
       QStringLiteral("2 busy processes ran beside the measurements")},
      {"with a setting of its own", {BENCH_PROBE, k短, "--busy=2"}, QByteArray("glibc.malloc.hugetlb=0"),
       QStringLiteral("2 busy processes ran beside the measurements")},
      {"quiet", {BENCH_PROBE, k短}, std::nullopt, QString()},
  };
  for (const 例& e : 例們) {
    SCOPED_TRACE(e.名);
    const 輸出 r = 執行(e.參數, {{"GLIBC_TUNABLES", e.設定}, {"BENCH_ROWS", std::nullopt}});
    ASSERT_EQ(r.狀態, 0) << r.文字.toStdString();
    if (e.期望.isEmpty()) EXPECT_FALSE(r.文字.contains(QStringLiteral("busy processes"))) << r.文字.toStdString();
    else EXPECT_TRUE(r.文字.contains(e.期望)) << r.文字.toStdString();
  }
}

// The row's first call comes from processes of its own: 40 ms there (the
// process's first call), against 1 ms repeated (the repeated calls never
// count the first, even when it alone is longer than the run asked for);
// and the first call of the floor (1 ms) is its own too. The probe gives
// each call's time itself, so every figure is exact on any machine, under
// any load: what is checked is which call's time lands in which column.
TEST(BenchSupport, FirstCallIsTimedInAFreshProcess) {
  NEEDS_BENCH();
  QTemporaryDir dir;
  const QString 列 = dir.filePath(QStringLiteral("rows")), 號 = dir.filePath(QStringLiteral("pids"));
  const 輸出 r = 執行({BENCH_PROBE, k短}, {{"BENCH_ROWS", QFile::encodeName(列)}, {"BENCH_PROBE_PIDS", QFile::encodeName(號)}});
  ASSERT_EQ(r.狀態, 0) << r.文字.toStdString();

  QFile rows(列);
  ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
  const QStringList 欄 = QString::fromUtf8(rows.readAll()).trimmed().split(u'\t');
  ASSERT_EQ(欄.size(), 7) << 欄.join(u'|').toStdString();
  EXPECT_EQ(欄[0], QStringLiteral("row"));
  EXPECT_EQ(欄[1], QStringLiteral("probe_bench"));
  EXPECT_EQ(欄[2], QStringLiteral("probe"));
  const double 首次 = 欄[3].toDouble(), 首次底 = 欄[4].toDouble(), 重複 = 欄[5].toDouble(), 重複底 = 欄[6].toDouble();
  EXPECT_NEAR(首次, 0.040, 1e-9);
  EXPECT_NEAR(首次底, 0.001, 1e-9);
  EXPECT_NEAR(重複, 0.001, 1e-9);
  EXPECT_NEAR(重複底, 0.001, 1e-9);

  // The program's own process and three more called it: its first call is
  // timed in three fresh processes (the median counts).
  QFile pids(號);
  ASSERT_TRUE(pids.open(QIODevice::ReadOnly));
  std::set<QString> 程序;
  for (const QString& p : QString::fromUtf8(pids.readAll()).split(u'\n', Qt::SkipEmptyParts)) 程序.insert(p);
  EXPECT_EQ(程序.size(), 4u);

  // The printed table: both figures and both ratios.
  static const QRegularExpression 行(QStringLiteral(R"(\nprobe\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\n)"));
  const QRegularExpressionMatch m = 行.match(r.文字);
  ASSERT_TRUE(m.hasMatch()) << r.文字.toStdString();
  EXPECT_NEAR(m.captured(1).toDouble(), 首次 * 1e3, 0.01);
  EXPECT_NEAR(m.captured(3).toDouble(), 首次 / 首次底, 0.01);
  EXPECT_NEAR(m.captured(4).toDouble(), 重複 * 1e3, 0.01);
}

// A row whose action was refused shows no time: the table says why, and
// the rows file has the reason, no figures.
TEST(BenchSupport, ARefusedActionShowsNoTimeButTheReason) {
  NEEDS_BENCH();
  QTemporaryDir dir;
  const QString 列 = dir.filePath(QStringLiteral("rows"));
  const 輸出 r = 執行({BENCH_PROBE, k短}, {{"BENCH_ROWS", QFile::encodeName(列)}, {"BENCH_PROBE_REFUSE", "1"}});
  ASSERT_EQ(r.狀態, 0) << r.文字.toStdString();
  static const QRegularExpression 行(QStringLiteral(R"(\nprobe\s+not run: not stored\n)"));
  EXPECT_TRUE(行.match(r.文字).hasMatch()) << r.文字.toStdString();
  QFile rows(列);
  ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(rows.readAll()), QStringLiteral("notrun\tprobe_bench\tprobe\tnot stored\n"));
}

// One table of the program's row, quiet and beside one busy process, and
// one of its memory rows. The quiet run does not wait for the machine's
// load to fall (the figures are the probe's own, see above).
TEST(BenchSupport, BenchAllGathersEveryRowQuietAndBusy) {
  NEEDS_BENCH();
  const 輸出 r = 執行({BENCH_ALL, "--rounds=1", "--busy=1", "--cpus=all", "--wait=0", BENCH_PROBE},
                      {{"BENCH_ROWS", std::nullopt}, {"BENCH_PROBE_MEMORY", "1"}});
  ASSERT_EQ(r.狀態, 0) << r.文字.toStdString();
  static const QRegularExpression 行(
      QStringLiteral(R"(\nprobe\s+probe\s+quiet\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+[\d.]+\n\s+busy\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+[\d.]+\n)"));
  const QRegularExpressionMatch m = 行.match(r.文字);
  ASSERT_TRUE(m.hasMatch()) << r.文字.toStdString();
  for (int mode : {0, 4}) {
    EXPECT_NEAR(m.captured(mode + 1).toDouble(), 40.0, 0.01);  // first ms
    EXPECT_NEAR(m.captured(mode + 2).toDouble(), 40.0, 0.01);  // its ratio to its floor's
    EXPECT_NEAR(m.captured(mode + 3).toDouble(), 1.0, 0.01);   // repeated ms
    EXPECT_NEAR(m.captured(mode + 4).toDouble(), 1.0, 0.01);   // its ratio
  }
  EXPECT_TRUE(r.文字.contains(QStringLiteral("Busy processes that ran to the end of every busy run: 1, as asked.")))
      << r.文字.toStdString();
  static const QRegularExpression 記憶(QStringLiteral(R"(\nprobe\s+probe step\s+1\.0\s+2\.0\s+3\.0\s+4\.0\s+5\.0\n)"));
  EXPECT_TRUE(記憶.match(r.文字).hasMatch()) << r.文字.toStdString();
}

}  // namespace
