// Starts a program and reports how long it takes until a top-level window whose name starts with
// a prefix is mapped, and the program's resident memory a moment later. For bench/startup.sh.
//   startup_probe PREFIX SETTLE_MS PROGRAM [ARGS...]
// Prints "mapped_ms=N rss_kb=N" and ends the program (SIGTERM, then SIGKILL if it does not end).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

bool NameStartsWith(Display* display, Window window, const char* prefix) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return false;
  const bool match = std::strncmp(name, prefix, std::strlen(prefix)) == 0;
  XFree(name);
  return match;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_probe PREFIX SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const char* prefix = argv[1];
  const int settleMs = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_probe: cannot open the display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[3], argv + 3);
    _exit(127);
  }
  long mappedMs = -1;
  while (mappedMs < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && NameStartsWith(display, event.xmap.window, prefix)) {
      mappedMs =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long rss = ResidentKb(child);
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
  XCloseDisplay(display);
  std::printf("mapped_ms=%ld rss_kb=%ld\n", mappedMs, rss);
  return 0;
}
