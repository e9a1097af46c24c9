#include "report.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "start_up.h"

namespace bench {

namespace {

// The line a process started for a first call hands back on its output:
// the time, or why there is none.
constexpr char k首次標記[] = "first-call\t";
constexpr char k未量標記[] = "first-call-error\t";

double 秒數(const benchmark::BenchmarkReporter::Run& r) {
  return r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
}

// Collects each benchmark's time; with `印出` it also prints them as usual.
class 收集報告 : public benchmark::ConsoleReporter {
 public:
  explicit 收集報告(bool 印出) : 印出_(印出) {}
  結果 秒;

  bool ReportContext(const Context& context) override {
    return 印出_ ? ConsoleReporter::ReportContext(context) : true;
  }
  // With repetitions the median counts; without, the one run. A run that
  // ended in an error counts as not run, whatever its other repetitions did.
  void ReportRuns(const std::vector<Run>& runs) override {
    if (印出_) ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string 名 = r.run_name.str();
      if (r.error_occurred) {
        秒.未完成[名] = r.error_message.empty() ? std::string("ended in an error") : r.error_message;
        continue;
      }
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.iterations <= 0 || !(median || r.run_type == Run::RT_Iteration)) continue;
      if (!median && r.repetitions > 1) continue;
      秒[名] = 秒數(r);
    }
  }
  void Finalize() override {
    if (印出_) ConsoleReporter::Finalize();
  }

 private:
  bool 印出_;
};

// In a process started for a first call: the one benchmark its command
// line names, run once (the library's shortest run: a single call; a
// benchmark registered with a count of its own gives the mean of those
// calls), its time handed back on the output, or the reason it did not
// run; then the process ends (the starting process owns the folder and
// every file in it).
[[noreturn]] void 只量首次(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  收集報告 reporter(false);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const 結果& s = reporter.秒;
  if (s.size() == 1)
    std::printf("%s%.9g\n", k首次標記, s.begin()->second);
  else
    std::printf("%s%s\n", k未量標記,
                !s.未完成.empty() ? s.未完成.begin()->second.c_str() : "no benchmark of that name");
  std::fflush(stdout);
  _exit(0);
}

// The name as a regular expression that matches it alone.
std::string 只配(const std::string& 名) {
  std::string out = "^";
  for (const char c : 名) {
    if (std::strchr(".[]{}()*+?^$|\\", c)) out += '\\';
    out += c;
  }
  return out + "$";
}

// The benchmark's first call in a process of this program started afresh
// (with the environment as it is: the memory setting this process runs
// with), in this process's folder; its time in seconds, or NaN with the
// reason in *原因.
double 首次呼叫(const std::string& 名, std::string* 原因) {
  std::string out;
  const int status = 再執行({"--first-call=" + 啟動::現用資料夾().toLocal8Bit().toStdString(),
                             "--benchmark_filter=" + 只配(名), "--benchmark_min_time=0"},
                            &out);
  if (status < 0) {
    *原因 = out;
    return NAN;
  }
  const size_t 在 = out.find(k首次標記);
  if (在 != std::string::npos) return std::strtod(out.c_str() + 在 + std::strlen(k首次標記), nullptr);
  const size_t 錯 = out.find(k未量標記);
  if (錯 == std::string::npos) {
    *原因 = "the process ended with status " + std::to_string(status);
  } else {
    const size_t 起 = 錯 + std::strlen(k未量標記);
    *原因 = out.substr(起, out.find('\n', 起) - 起);
  }
  return NAN;
}

FILE* 列檔() {
  static FILE* f = [] {
    const char* 名 = std::getenv("BENCH_ROWS");
    return 名 && *名 ? std::fopen(名, "a") : nullptr;
  }();
  return f;
}

void 數字(FILE* f, double 秒) {
  if (std::isnan(秒)) std::fputs("\t-", f);
  else std::fprintf(f, "\t%.9g", 秒);
}

std::string 毫秒(double 秒, int 寬, int 位) {
  char s[64];
  if (std::isnan(秒)) std::snprintf(s, sizeof s, "%*s", 寬, "-");
  else std::snprintf(s, sizeof s, "%*.*f", 寬, 位, 秒 * 1e3);
  return s;
}
std::string 比(double a, double b, int 寬) {
  char s[64];
  if (std::isnan(a) || std::isnan(b) || b <= 0) std::snprintf(s, sizeof s, "%*s", 寬, "-");
  else std::snprintf(s, sizeof s, "%*.2f", 寬, a / b);
  return s;
}

}  // namespace

void 結果::算出(const std::string& 名, std::initializer_list<std::pair<std::string, double>> 項) {
  double 和 = 0, 首 = 0;
  bool 有首次 = true;
  for (const auto& [n, 倍] : 項) {
    if (const auto it = 未完成.find(n); it != 未完成.end()) {
      未完成[名] = it->second;
      return;
    }
    const auto it = find(n);
    if (it == end()) return;
    和 += 倍 * it->second;
    const auto f = 首次.find(n);
    if (f == 首次.end() || 倍 < 0) 有首次 = false;
    else 首 += 倍 * f->second;
  }
  (*this)[名] = 和;
  if (有首次) 首次[名] = 首;
  else 首次.erase(名);
}

bool 結果::印出未執行(const char* 說明, std::initializer_list<std::string> 名, int 寬) const {
  for (const std::string& n : 名)
    if (!n.empty() && !選了(n)) return false;
  const std::string* r = 原因(名);
  if (r) {
    std::printf("%-*s not run: %s\n", 寬, 說明, r->c_str());
    記下未執行(說明, *r);
  }
  return r != nullptr;
}

結果 執行(int& argc, char** argv) {
  if (啟動::量首次()) 只量首次(argc, argv);
  int 首次次數 = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--first-calls=", 0) == 0) {
      首次次數 = std::max(1, std::atoi(a.c_str() + 14));
      for (int k = i; k < argc; ++k) argv[k] = argv[k + 1];
      --argc;
      break;
    }
  }
  // Unless the command line says otherwise (a later flag wins): each
  // benchmark called first for 10 ms untimed, so that a slow one's first
  // call in this process (fonts, tables built once) is never its repeated
  // time, then repeated for 50 ms of processor time, so that every
  // program's run stays short enough to run all of them several times over.
  std::vector<char*> 參數(argv, argv + argc);
  static char 時間[] = "--benchmark_min_time=0.05", 熱身[] = "--benchmark_min_warmup_time=0.01";
  參數.insert(參數.begin() + 1, {時間, 熱身});
  int n = int(參數.size());
  參數.push_back(nullptr);
  benchmark::Initialize(&n, 參數.data());
  收集報告 reporter(true);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  結果 s = std::move(reporter.秒);
  for (const auto& [名, 原因] : s.未完成) s.erase(名);
  if (!啟動::現用資料夾().isEmpty()) {
    std::fprintf(stderr, "first calls, each in a fresh process: %d benchmarks, %d rounds\n", int(s.size()), 首次次數);
    std::map<std::string, std::vector<double>> 各次;
    for (int 輪 = 0; 輪 < 首次次數; ++輪)
      for (const auto& [名, 秒] : s) {
        std::string 原因;
        const double t = 首次呼叫(名, &原因);
        if (std::isnan(t)) std::fprintf(stderr, "first call of %s not measured: %s\n", 名.c_str(), 原因.c_str());
        else 各次[名].push_back(t);
      }
    for (auto& [名, v] : 各次) {
      std::sort(v.begin(), v.end());
      s.首次[名] = v[v.size() / 2];
    }
  }
  return s;
}

void 印出比較(const 結果& s, std::initializer_list<比較> rows) {
  std::printf("\n%-32s %10s %10s %7s %12s %10s %7s\n", "operation", "first ms", "floor ms", "ratio", "repeated ms",
              "floor ms", "ratio");
  for (const 比較& r : rows) {
    if (s.印出未執行(r.名稱, {r.操作, r.底線, r.加上 ? r.加上 : ""})) continue;
    const auto 操作 = s.find(r.操作), 底線 = s.find(r.底線);
    const auto 加上 = r.加上 ? s.find(r.加上) : s.end();
    if (操作 == s.end() || 底線 == s.end() || (r.加上 && 加上 == s.end())) continue;
    const double 底 = 底線->second + (r.加上 ? 加上->second : 0.0);
    auto 首 = [&](const char* 名) {
      const auto it = 名 ? s.首次.find(名) : s.首次.end();
      return it == s.首次.end() ? NAN : it->second;
    };
    const double 首操作 = 首(r.操作), 首底 = 首(r.底線) + (r.加上 ? 首(r.加上) : 0.0);
    std::printf("%-32s %s %s %s %s %s %s\n", r.名稱, 毫秒(首操作, 10, 3).c_str(), 毫秒(首底, 10, 3).c_str(),
                比(首操作, 首底, 7).c_str(), 毫秒(操作->second, 12, 3).c_str(), 毫秒(底, 10, 3).c_str(),
                比(操作->second, 底, 7).c_str());
    記下行(r.名稱, 首操作, 首底, 操作->second, 底);
  }
}

void 記下行(const char* 操作, double 首次秒, double 首次底線秒, double 重複秒, double 重複底線秒) {
  FILE* f = 列檔();
  if (!f) return;
  std::fprintf(f, "row\t%s\t%s", program_invocation_short_name, 操作);
  for (const double v : {首次秒, 首次底線秒, 重複秒, 重複底線秒}) 數字(f, v);
  std::fputc('\n', f);
  std::fflush(f);
}

void 記下未執行(const char* 操作, const std::string& 原因) {
  if (FILE* f = 列檔()) {
    std::fprintf(f, "notrun\t%s\t%s\t%s\n", program_invocation_short_name, 操作, 原因.c_str());
    std::fflush(f);
  }
}

void 記下記憶體(const char* 時點, std::initializer_list<double> 數) {
  FILE* f = 列檔();
  if (!f) return;
  std::fprintf(f, "memory\t%s\t%s", program_invocation_short_name, 時點);
  for (const double v : 數) 數字(f, v);
  std::fputc('\n', f);
  std::fflush(f);
}

void 記下忙碌(int 數) {
  if (FILE* f = 列檔()) {
    std::fprintf(f, "busy\t%s\t%d\n", program_invocation_short_name, 數);
    std::fflush(f);
  }
}

}  // namespace bench
