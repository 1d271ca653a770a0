// Clocks and medians shared by the benchmarks. On a shared machine the wall
// clock also counts the time other programs had the processor, so each
// benchmark reports processor time beside it.
#pragma once

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Processor time of this process, user and system.
inline double CpuMilliseconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
inline double CpuSeconds() {
  return CpuMilliseconds() / 1e3;
}

// The largest resident set the process has had so far.
inline long PeakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

struct Timing {
  double wall = -1, cpu = -1;  // milliseconds; -1 when a run failed
};

// Medians of reps runs of f, which returns false on failure.
template <class F>
Timing Median(int reps, F&& f) {
  std::vector<double> wall, cpu;
  for (int i = 0; i < reps; ++i) {
    const auto a = std::chrono::steady_clock::now();
    const double c = CpuMilliseconds();
    if (!f()) return {};
    cpu.push_back(CpuMilliseconds() - c);
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

}  // namespace bench
