#pragma once
// The common life of a memory probe: with its window shown, run the event loop for about a
// second, then print the process's peak resident set size.

#include <functional>

namespace vexa::bench {

// The line a probe prints last, followed by the peak in KiB.
inline constexpr char kPeakRssTag[] = "peak_rss_kib";

// Runs the event loop of the QApplication for one second, calling `started` once the loop is
// running, then prints "peak_rss_kib N" on stdout. Returns the exit code for main.
int runThenReportPeakRss(const std::function<void()>& started = {});

}  // namespace vexa::bench
