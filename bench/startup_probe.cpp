// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it takes until a top-level window whose name starts with
// a prefix is mapped, the CPU time its threads had used by then, and a while later its resident
// and private (anonymous) memory and its number of threads. For bench/startup.sh.
//   startup_probe PREFIX SETTLE_MS PROGRAM [ARGS...]
// On Wayland (WAYLAND_DISPLAY set, DISPLAY not) a window is shown when its surface first commits
// a buffer: the program's own protocol log (WAYLAND_DEBUG=client) tells, read as it is written,
// and there the prefix is not looked at.
// Prints "mapped_ms=N cpu_ms=N rss_kb=N anon_kb=N threads=N" and ends the program (SIGTERM, then
// SIGKILL if it does not end).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

namespace {

// A number of /proc/PID/status, such as "VmRSS:" or "Threads:".
long StatusField(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + field.size(), nullptr, 10);
  }
  return -1;
}

// The CPU time of all the program's threads so far, from the scheduler's own clock.
double CpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ns = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
      double onCpu = 0;
      if (schedstat >> onCpu) ns += onCpu;
    }
    closedir(dir);
  }
  return ns / 1e6;
}

bool NameStartsWith(Display* display, Window window, const char* prefix) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return false;
  const bool match = std::strncmp(name, prefix, std::strlen(prefix)) == 0;
  XFree(name);
  return match;
}

// Starts the program with its Wayland protocol log on a pipe, and returns once the log shows a
// surface committing its first buffer; the rest of the log is read and dropped meanwhile.
pid_t StartAndWaitForFirstFrame(char** program, std::chrono::steady_clock::time_point& shown) {
  int log[2];
  if (pipe(log) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(log[1], STDERR_FILENO);
    close(log[0]);
    close(log[1]);
    setenv("WAYLAND_DEBUG", "client", 1);
    execv(program[0], program);
    _exit(127);
  }
  close(log[1]);
  FILE* lines = fdopen(log[0], "r");
  // "[  1234.567]  -> wl_surface@21.attach(wl_buffer@35, 0, 0)", later "-> wl_surface@21.commit()".
  const std::regex attach(R"(-> (wl_surface@\d+)\.attach\(wl_buffer@)");
  const std::regex commit(R"(-> (wl_surface@\d+)\.commit\(\))");
  std::string attached;
  char line[4096];
  while (lines != nullptr && std::fgets(line, sizeof line, lines) != nullptr) {
    std::cmatch match;
    if (std::regex_search(line, match, attach)) {
      attached = match[1];
    } else if (!attached.empty() && std::regex_search(line, match, commit) && match[1] == attached) {
      shown = std::chrono::steady_clock::now();
      std::thread([lines] {
        char rest[4096];
        while (std::fgets(rest, sizeof rest, lines) != nullptr) {
        }
        std::fclose(lines);
      }).detach();
      return child;
    }
  }
  return child;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_probe PREFIX SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const char* prefix = argv[1];
  const int settleMs = std::atoi(argv[2]);
  const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr && std::getenv("DISPLAY") == nullptr;
  Display* display = nullptr;
  pid_t child = -1;
  double mappedMs = -1;
  double cpuMs = 0;
  if (wayland) {
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point shown{};
    child = StartAndWaitForFirstFrame(argv + 3, shown);
    if (child < 0 || shown == std::chrono::steady_clock::time_point{}) {
      std::fprintf(stderr, "startup_probe: the program showed no window\n");
      return 1;
    }
    mappedMs = std::chrono::duration<double, std::milli>(shown - start).count();
    cpuMs = CpuMs(child);
  } else {
    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
      std::fprintf(stderr, "startup_probe: cannot open the display\n");
      return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto start = std::chrono::steady_clock::now();
    child = fork();
    if (child == 0) {
      execv(argv[3], argv + 3);
      _exit(127);
    }
    while (mappedMs < 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && NameStartsWith(display, event.xmap.window, prefix)) {
        mappedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        cpuMs = CpuMs(child);
      }
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long rss = StatusField(child, "VmRSS:");
  const long anon = StatusField(child, "RssAnon:");
  const long threads = StatusField(child, "Threads:");
  kill(child, SIGTERM);
  // A program that catches SIGTERM and goes on is ended by force after 2 s, and that is reported.
  bool ended = false;
  for (int i = 0; i < 40 && !ended; ++i) {
    ended = waitpid(child, nullptr, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!ended) {
    std::fprintf(stderr, "startup_probe: the program went on after SIGTERM; ended with SIGKILL\n");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  if (display != nullptr) XCloseDisplay(display);
  std::printf("mapped_ms=%.1f cpu_ms=%.1f rss_kb=%ld anon_kb=%ld threads=%ld\n", mappedMs, cpuMs, rss, anon, threads);
  return 0;
}
