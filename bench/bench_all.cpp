// Runs every bench program and prints one table of all their rows: for each
// operation, quiet and beside busy processes, its first call in a fresh
// process and that call's ratio to its floor (the floor's own first call),
// its repeated calls and their ratio, and the machine's load average; then
// the memory a program says it held at each step of its work (the quiet
// runs').
//
//   bench_all [--rounds=N] [--busy=N] [--cpus=LIST] [--wait=S] [program...]
//
// The programs: those named, or every *_bench beside this one. Every round
// runs each program quiet; then every round runs it again with --busy=N (4;
// 0: quiet only), so that no quiet run starts while the load of the busy
// ones is still decaying. The quiet runs first wait (up to S seconds, 180
// by default; 0: not at all) for the load to fall under 1. With several rounds every figure is the
// median of the rounds. Every run is
// pinned to the processors LIST names (taskset's form, "2,3" or "0-1"; the
// first two this may use by default; "all": not pinned), and so are the
// busy processes and the fresh processes it starts. The load is the
// one-minute load average as each run ends (the busy processes included).
// Each run's output goes to a log file in a folder named at the end.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct 設定 {
  int 輪數 = 1;
  int 忙碌 = 4;
  std::string 處理器;  // empty: the default
  int 等候秒 = 180;     // the longest wait for the load to fall
  std::vector<std::string> 程式;
};

// One row of one run.
struct 數字 {
  double 首次 = NAN, 首次底 = NAN, 重複 = NAN, 重複底 = NAN;
};

// What one program's runs gave, by mode (0 quiet, 1 busy).
struct 一列 {
  std::string 程式, 操作;
  std::vector<數字> 次[2];
  std::string 未執行;  // the reason, when the row did not run
};

// A program's memory at one step of its work (MiB), one figure set a quiet
// run: peak, resident, anonymous, heap in use, freed heap kept.
struct 記憶體列 {
  std::string 程式, 時點;
  std::vector<std::vector<double>> 次;
};

struct 一次執行 {
  double 負載 = NAN;
  int 忙碌 = -1;  // busy processes that ran; -1: not said
  bool 成功 = false;
  double 秒 = 0;
  double 處理器秒 = 0;  // of the program and the processes it waited for
};

double 中位數(std::vector<double> v) {
  v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), v.end());
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double 讀數(const std::string& s) { return s == "-" || s.empty() ? NAN : std::strtod(s.c_str(), nullptr); }

double 負載() {
  std::ifstream f("/proc/loadavg");
  double a = NAN;
  f >> a;
  return a;
}

// Waits, up to that many seconds, for the one-minute load average to fall
// under 1, so that the quiet runs are quiet (a build or an earlier busy run
// decays slowly).
void 等負載降下(int 秒) {
  const auto 起 = std::chrono::steady_clock::now();
  bool 說了 = false;
  while (負載() >= 1.0 && std::chrono::steady_clock::now() - 起 < std::chrono::seconds(秒)) {
    if (!說了) std::fprintf(stderr, "waiting for the load (%.2f) to fall under 1\n", 負載());
    說了 = true;
    sleep(5);
  }
}

// The processors of a taskset-style list ("0-1,4").
bool 處理器集合(const std::string& list, cpu_set_t* set) {
  CPU_ZERO(set);
  std::stringstream ss(list);
  std::string part;
  bool any = false;
  while (std::getline(ss, part, ',')) {
    int a = 0, b = 0;
    if (std::sscanf(part.c_str(), "%d-%d", &a, &b) == 2) {
    } else if (std::sscanf(part.c_str(), "%d", &a) == 1) {
      b = a;
    } else {
      return false;
    }
    for (int i = a; i <= b && i < CPU_SETSIZE; ++i) {
      CPU_SET(i, set);
      any = true;
    }
  }
  return any;
}

// Columns a text takes on a terminal: wide characters (CJK, full-width
// forms) two, others one.
int 寬度(const std::string& s) {
  int w = 0;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned cp = c;
    int n = 1;
    if (c >= 0xf0) cp = c & 7, n = 4;
    else if (c >= 0xe0) cp = c & 15, n = 3;
    else if (c >= 0xc0) cp = c & 31, n = 2;
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 63);
    i += n;
    w += (cp >= 0x1100 && (cp <= 0x115f || (cp >= 0x2e80 && cp <= 0xa4cf) || (cp >= 0xac00 && cp <= 0xd7a3) ||
                           (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xfe30 && cp <= 0xfe4f) ||
                           (cp >= 0xff00 && cp <= 0xff60) || (cp >= 0xffe0 && cp <= 0xffe6) || cp >= 0x20000))
             ? 2
             : 1;
  }
  return w;
}
std::string 左齊(const std::string& s, int w) { return s + std::string(std::max(0, w - 寬度(s)), ' '); }

std::string 格式(double v, const char* f) {
  if (std::isnan(v)) return "-";
  char s[64];
  std::snprintf(s, sizeof s, f, v);
  return s;
}

// One run of a program; its rows added to 列 (in the order first seen).
一次執行 執行(const std::string& 程式, int 忙碌, int 模式, const cpu_set_t* 處理器, const fs::path& 記錄,
             std::vector<一列>& 列, std::vector<記憶體列>& 記憶) {
  一次執行 r;
  const fs::path 列檔 = 記錄.string() + ".rows";
  fs::remove(列檔);
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (處理器) sched_setaffinity(0, sizeof(cpu_set_t), 處理器);
    setenv("BENCH_ROWS", 列檔.c_str(), 1);
    const int fd = open(記錄.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      close(fd);
    }
    const std::string 忙 = "--busy=" + std::to_string(忙碌);
    if (忙碌 > 0) execl(程式.c_str(), 程式.c_str(), 忙.c_str(), static_cast<char*>(nullptr));
    else execl(程式.c_str(), 程式.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage 用量{};
  if (pid > 0) wait4(pid, &status, 0, &用量);
  r.處理器秒 = double(用量.ru_utime.tv_sec + 用量.ru_stime.tv_sec) + (用量.ru_utime.tv_usec + 用量.ru_stime.tv_usec) / 1e6;
  r.秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.負載 = 負載();
  r.成功 = pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const std::string 名 = fs::path(程式).filename().string();
  std::ifstream f(列檔);
  for (std::string line; std::getline(f, line);) {
    std::vector<std::string> 欄;
    std::stringstream ss(line);
    for (std::string x; std::getline(ss, x, '\t');) 欄.push_back(x);
    if (欄.size() == 3 && 欄[0] == "busy") {
      r.忙碌 = std::atoi(欄[2].c_str());
      continue;
    }
    if (欄.size() == 8 && 欄[0] == "memory") {
      if (模式 != 0) continue;  // the quiet runs' alone
      auto it = std::find_if(記憶.begin(), 記憶.end(), [&](const 記憶體列& x) { return x.程式 == 名 && x.時點 == 欄[2]; });
      if (it == 記憶.end()) {
        記憶.push_back({名, 欄[2], {}});
        it = 記憶.end() - 1;
      }
      std::vector<double> 數;
      for (size_t k = 3; k < 8; ++k) 數.push_back(讀數(欄[k]));
      it->次.push_back(std::move(數));
      continue;
    }
    if (欄.size() < 4 || (欄[0] != "row" && 欄[0] != "notrun")) continue;
    auto it = std::find_if(列.begin(), 列.end(), [&](const 一列& x) { return x.程式 == 名 && x.操作 == 欄[2]; });
    if (it == 列.end()) {
      列.push_back({名, 欄[2], {}, {}});
      it = 列.end() - 1;
    }
    if (欄[0] == "notrun") it->未執行 = 欄[3];
    else if (欄.size() == 7) it->次[模式].push_back({讀數(欄[3]), 讀數(欄[4]), 讀數(欄[5]), 讀數(欄[6])});
  }
  fs::remove(列檔);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  設定 s;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--rounds=", 0) == 0) s.輪數 = std::max(1, std::atoi(a.c_str() + 9));
    else if (a.rfind("--busy=", 0) == 0) s.忙碌 = std::max(0, std::atoi(a.c_str() + 7));
    else if (a.rfind("--cpus=", 0) == 0) s.處理器 = a.substr(7);
    else if (a.rfind("--wait=", 0) == 0) s.等候秒 = std::max(0, std::atoi(a.c_str() + 7));
    else if (a.rfind("--", 0) == 0) {
      std::fprintf(stderr, "usage: %s [--rounds=N] [--busy=N] [--cpus=LIST|all] [--wait=S] [program...]\n", argv[0]);
      return 2;
    } else {
      s.程式.push_back(fs::absolute(a).string());
    }
  }
  const fs::path 這裡 = fs::read_symlink("/proc/self/exe").parent_path();
  if (s.程式.empty()) {
    for (const auto& e : fs::directory_iterator(這裡)) {
      const std::string n = e.path().filename().string();
      if (e.is_regular_file() && n.size() > 6 && n.compare(n.size() - 6, 6, "_bench") == 0 &&
          access(e.path().c_str(), X_OK) == 0)
        s.程式.push_back(e.path().string());
    }
    std::sort(s.程式.begin(), s.程式.end());
  }
  if (s.程式.empty()) {
    std::fprintf(stderr, "no bench program found beside %s\n", 這裡.c_str());
    return 1;
  }

  // The processors: those named, or the first two this may run on.
  cpu_set_t 集合;
  const cpu_set_t* 處理器 = nullptr;
  std::string 處理器說明 = "not pinned";
  if (s.處理器 != "all") {
    if (s.處理器.empty()) {
      cpu_set_t 可用;
      sched_getaffinity(0, sizeof 可用, &可用);
      CPU_ZERO(&集合);
      for (int i = 0, n = 0; i < CPU_SETSIZE && n < 2; ++i)
        if (CPU_ISSET(i, &可用)) {
          CPU_SET(i, &集合);
          s.處理器 += (n++ ? "," : "") + std::to_string(i);
        }
    } else if (!處理器集合(s.處理器, &集合)) {
      std::fprintf(stderr, "not a list of processors: %s\n", s.處理器.c_str());
      return 2;
    }
    處理器 = &集合;
    處理器說明 = "pinned to processors " + s.處理器;
  }

  char 模板[] = "/tmp/bench_all-XXXXXX";
  const fs::path 記錄夾 = mkdtemp(模板) ? 模板 : fs::temp_directory_path();
  std::vector<一列> 列;
  std::vector<記憶體列> 記憶;
  std::map<std::string, std::vector<double>> 負載們[2];
  std::vector<std::string> 失敗, 忙碌不足;
  double 每輪秒[2] = {0, 0}, 每輪處理器秒 = 0;
  const int 模式數 = s.忙碌 > 0 ? 2 : 1;
  for (int 模式 = 0; 模式 < 模式數; ++模式) {
    if (模式 == 0) 等負載降下(s.等候秒);
    for (int 輪 = 1; 輪 <= s.輪數; ++輪) {
      for (const std::string& p : s.程式) {
        const std::string 名 = fs::path(p).filename().string();
        const fs::path 記錄 = 記錄夾 / (名 + (模式 ? ".busy." : ".quiet.") + std::to_string(輪) + ".log");
        const 一次執行 r = 執行(p, 模式 ? s.忙碌 : 0, 模式, 處理器, 記錄, 列, 記憶);
        每輪秒[模式] += r.秒;
        if (!模式) 每輪處理器秒 += r.處理器秒;
        負載們[模式][名].push_back(r.負載);
        // (Beside busy processes the processor time would count theirs.)
        const std::string 處理器時間 = 模式 ? "" : " (" + 格式(r.處理器秒, "%.1f") + " s of processor time)";
        std::fprintf(stderr, "round %d %-5s %-24s %6.1f s%s  load %.2f%s\n", 輪, 模式 ? "busy" : "quiet", 名.c_str(),
                     r.秒, 處理器時間.c_str(), r.負載, r.成功 ? "" : "  FAILED");
        if (!r.成功) 失敗.push_back(名 + (模式 ? " (busy, round " : " (quiet, round ") + std::to_string(輪) + ")");
        if (模式 && r.忙碌 != s.忙碌)
          忙碌不足.push_back(名 + ": " + (r.忙碌 < 0 ? std::string("not said") : std::to_string(r.忙碌)) +
                             " (round " + std::to_string(輪) + ")");
      }
    }
  }

  std::printf("\nEvery bench row, %s; %s%s. first: the first call in a fresh process against its floor's\n"
              "first call; repeated: the calls repeated in one process against the floor's. Load: the one-minute\n"
              "load average as each program's run ended (busy processes included).\n\n",
              處理器說明.c_str(), s.輪數 > 1 ? "medians of " : "", s.輪數 > 1 ? (std::to_string(s.輪數) + " rounds").c_str() : "one round");
  const int 程寬 = 18, 操寬 = 38;
  std::printf("%s%s%-5s %10s %7s %12s %7s %6s\n", 左齊("program", 程寬).c_str(), 左齊("operation", 操寬).c_str(),
              "", "first ms", "ratio", "repeated ms", "ratio", "load");
  std::string 上一個;
  for (const 一列& r : 列) {
    std::string 程式 = r.程式;
    if (程式.size() > 6 && 程式.compare(程式.size() - 6, 6, "_bench") == 0) 程式.resize(程式.size() - 6);
    if (程式 == 上一個) 程式.clear();
    else 上一個 = 程式;
    if (!r.未執行.empty() && r.次[0].empty() && r.次[1].empty()) {
      std::printf("%s%snot run: %s\n", 左齊(程式, 程寬).c_str(), 左齊(r.操作, 操寬).c_str(), r.未執行.c_str());
      continue;
    }
    for (int 模式 = 0; 模式 < 模式數; ++模式) {
      std::vector<double> 首, 首比, 重, 重比;
      for (const 數字& n : r.次[模式]) {
        首.push_back(n.首次);
        首比.push_back(n.首次 / n.首次底);
        重.push_back(n.重複);
        重比.push_back(n.重複 / n.重複底);
      }
      std::printf("%s%s%-5s %10s %7s %12s %7s %6s\n", 左齊(模式 ? "" : 程式, 程寬).c_str(),
                  左齊(模式 ? "" : r.操作, 操寬).c_str(), 模式 ? "busy" : "quiet", 格式(中位數(首) * 1e3, "%.3f").c_str(),
                  格式(中位數(首比), "%.2f").c_str(), 格式(中位數(重) * 1e3, "%.3f").c_str(),
                  格式(中位數(重比), "%.2f").c_str(), 格式(中位數(負載們[模式][r.程式]), "%.2f").c_str());
    }
  }
  if (!記憶.empty()) {
    std::printf("\nMemory at each step of a program's work, MiB (quiet runs%s): the peak resident so far,\n"
                "the resident, its anonymous part (without pages of files), the heap in use, the freed heap kept.\n\n",
                s.輪數 > 1 ? ", medians" : "");
    std::printf("%s%s %8s %9s %8s %8s %9s\n", 左齊("program", 程寬).c_str(), 左齊("when", 操寬).c_str(), "peak",
                "resident", "anon", "heap in", "heap kept");
    上一個.clear();
    for (const 記憶體列& m : 記憶) {
      std::string 程式 = m.程式;
      if (程式.size() > 6 && 程式.compare(程式.size() - 6, 6, "_bench") == 0) 程式.resize(程式.size() - 6);
      if (程式 == 上一個) 程式.clear();
      else 上一個 = 程式;
      std::printf("%s%s", 左齊(程式, 程寬).c_str(), 左齊(m.時點, 操寬).c_str());
      for (size_t k = 0; k < 5; ++k) {
        std::vector<double> v;
        for (const auto& 數 : m.次) v.push_back(數[k]);
        std::printf(" %*s", k == 1 || k == 4 ? 9 : 8, 格式(中位數(v), "%.1f").c_str());
      }
      std::printf("\n");
    }
  }
  std::printf("\nOne round took %.0f s quiet (%.0f s of processor time)", 每輪秒[0] / s.輪數, 每輪處理器秒 / s.輪數);
  if (模式數 > 1) std::printf(" and %.0f s beside %d busy processes", 每輪秒[1] / s.輪數, s.忙碌);
  std::printf(" (%d programs).\n", int(s.程式.size()));
  if (模式數 > 1) {
    if (忙碌不足.empty()) std::printf("Busy processes that ran to the end of every busy run: %d, as asked.\n", s.忙碌);
    for (const std::string& x : 忙碌不足) std::printf("Busy processes that ran, fewer than asked: %s\n", x.c_str());
  }
  for (const std::string& x : 失敗) std::printf("Failed (see its log): %s\n", x.c_str());
  std::printf("Logs: %s\n", 記錄夾.c_str());
  return 失敗.empty() && 忙碌不足.empty() ? 0 : 1;
}
