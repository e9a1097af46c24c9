#pragma once
// A run beside busy processes, as a shop's machine has them (a browser, a
// virus scan, another program at work): `--busy=N` on a bench program's
// command line starts N children that spin until the program ends. And
// what a benchmark cost besides its time, per iteration: the page faults
// (getrusage) and the instructions run in the program and in the kernel on
// its behalf (where the machine lets a program count them), as counters
// that do not move with the machine's load the way times do.
#include <benchmark/benchmark.h>

#include <linux/perf_event.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace bench {

// The children `--busy=N` asks for (啟動 takes the flag), each spinning on
// its own from its start until this goes; at the end it says how many
// really ran beside the measurements: alive, and given time on a processor.
class 忙碌程序 {
 public:
  explicit 忙碌程序(int 數) {
    for (int i = 0; i < 數; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never left spinning after the program
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
      if (pid > 0) 子_.push_back(pid);
    }
    if (數 > 0) std::fprintf(stderr, "%d busy processes started beside the measurements\n", int(子_.size()));
  }
  ~忙碌程序() {
    if (!子_.empty()) {
      double 秒 = 0;
      const int n = 執行中(&秒);
      std::fprintf(stderr, "%d busy processes ran beside the measurements (%.1f s of processor time)\n", n, 秒);
    }
    for (const pid_t pid : 子_) kill(pid, SIGKILL);
    for (const pid_t pid : 子_) waitpid(pid, nullptr, 0);
  }
  忙碌程序(const 忙碌程序&) = delete;
  忙碌程序& operator=(const 忙碌程序&) = delete;

  // How many are alive and have had time on a processor; their processor
  // time in seconds added to *秒.
  int 執行中(double* 秒 = nullptr) const {
    int n = 0;
    for (const pid_t pid : 子_) {
      char 名[64];
      std::snprintf(名, sizeof 名, "/proc/%d/stat", int(pid));
      FILE* f = std::fopen(名, "r");
      if (!f) continue;
      char 行[1024] = {};
      const size_t 長 = std::fread(行, 1, sizeof 行 - 1, f);
      std::fclose(f);
      行[長] = 0;
      // After the command's closing parenthesis: state, then 10 numbers,
      // then the user and system times in clock ticks.
      const char* p = std::strrchr(行, ')');
      char 狀態 = 0;
      unsigned long long u = 0, s = 0;
      if (!p || std::sscanf(p + 1, " %c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &狀態, &u, &s) != 3)
        continue;
      if (狀態 == 'Z' || 狀態 == 'X' || u + s == 0) continue;
      ++n;
      if (秒) *秒 += double(u + s) / double(sysconf(_SC_CLK_TCK));
    }
    return n;
  }

 private:
  std::vector<pid_t> 子_;
};

// Page faults and instructions from its making to 記入, per iteration, as
// the benchmark's counters "faults", "instr" (the program's own) and
// "kinstr" (the kernel's for it); an instruction count the machine does not
// give is left out.
class 成本計數 {
 public:
  成本計數() : 程式_(開計數(true)), 核心_(開計數(false)) {
    getrusage(RUSAGE_SELF, &起_);
    for (const int fd : {程式_, 核心_})
      if (fd >= 0) ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
  }
  ~成本計數() {
    for (const int fd : {程式_, 核心_})
      if (fd >= 0) close(fd);
  }
  成本計數(const 成本計數&) = delete;
  成本計數& operator=(const 成本計數&) = delete;

  void 記入(benchmark::State& state) const {
    rusage 止{};
    getrusage(RUSAGE_SELF, &止);
    const double n = static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
    state.counters["faults"] = static_cast<double>((止.ru_minflt - 起_.ru_minflt) + (止.ru_majflt - 起_.ru_majflt)) / n;
    if (long long v = 0; 程式_ >= 0 && read(程式_, &v, sizeof v) == sizeof v) state.counters["instr"] = v / n;
    if (long long v = 0; 核心_ >= 0 && read(核心_, &v, sizeof v) == sizeof v) state.counters["kinstr"] = v / n;
  }

 private:
  static int 開計數(bool 程式) {
    perf_event_attr a{};
    a.size = sizeof a;
    a.type = PERF_TYPE_HARDWARE;
    a.config = PERF_COUNT_HW_INSTRUCTIONS;
    a.disabled = 1;
    a.exclude_hv = 1;
    a.exclude_kernel = 程式 ? 1 : 0;
    a.exclude_user = 程式 ? 0 : 1;
    return static_cast<int>(syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
  }
  rusage 起_{};
  int 程式_, 核心_;
};

}  // namespace bench
