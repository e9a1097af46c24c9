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
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bench {

// The children asked for by `--busy=N` (taken out of the command line before
// anything else reads it), started by 開始 (after the data are made), each
// spinning on its own until this goes.
class 忙碌程序 {
 public:
  忙碌程序(int& argc, char** argv) {
    int k = 1;
    for (int i = 1; i < argc; ++i) {
      if (std::strncmp(argv[i], "--busy=", 7) == 0) 要_ = std::atoi(argv[i] + 7);
      else argv[k++] = argv[i];
    }
    argc = k;
    argv[argc] = nullptr;
  }
  void 開始() {
    for (int i = 0; i < 要_; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never left spinning after the program
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
      if (pid > 0) 子_.push_back(pid);
    }
    if (要_ > 0) std::fprintf(stderr, "%d busy processes beside the measurements\n", 數());
  }
  ~忙碌程序() {
    for (const pid_t pid : 子_) kill(pid, SIGKILL);
    for (const pid_t pid : 子_) waitpid(pid, nullptr, 0);
  }
  忙碌程序(const 忙碌程序&) = delete;
  忙碌程序& operator=(const 忙碌程序&) = delete;
  int 數() const { return static_cast<int>(子_.size()); }

 private:
  int 要_ = 0;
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
