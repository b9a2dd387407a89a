// Starts a program and prints, in milliseconds, how long after its start its window named
// `title` first shows a pixel that is not black, looking every millisecond along the
// window's middle row; then ends the program with SIGTERM. Prints "timeout" after ten
// seconds without one.
//
//   x11_first_pixel <title> <program> [arguments...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

double NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// A window may go, or not be viewable yet, between two looks: those errors only mean
// "not yet".
int IgnoreError(Display*, XErrorEvent*) { return 0; }

Window FindByTitle(Display* display, Window under, const std::string& title, int depth = 0) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, under, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      if (title == name) found = children[i];
      XFree(name);
    }
    if (!found && depth < 2) found = FindByTitle(display, children[i], title, depth + 1);
  }
  if (children) XFree(children);
  return found;
}

bool MiddleRowLit(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  XImage* row = XGetImage(display, window, 0, attributes.height / 2, static_cast<unsigned>(attributes.width),
                          1, AllPlanes, ZPixmap);
  if (!row) return false;
  bool lit = false;
  for (int x = 0; x < attributes.width && !lit; ++x) lit = (XGetPixel(row, x, 0) & 0xffffff) != 0;
  XDestroyImage(row);
  return lit;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: x11_first_pixel <title> <program> [arguments...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_first_pixel: no display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);
  const std::string title = argv[1];
  const double start = NowMs();
  pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  double lit = -1;
  Window window = 0;
  while (NowMs() - start < 10000) {
    if (!window) window = FindByTitle(display, DefaultRootWindow(display), title);
    if (window && MiddleRowLit(display, window)) {
      lit = NowMs() - start;
      break;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) {
      child = 0;
      break;
    }
    usleep(1000);
  }
  if (child > 0) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  }
  XCloseDisplay(display);
  if (lit < 0) {
    std::printf("timeout\n");
    return 1;
  }
  std::printf("%.0f\n", lit);
  return 0;
}
