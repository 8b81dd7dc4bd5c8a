#pragma once

#include <QImage>
#include <QRegion>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace brainspin {

// Copies parts of a picture straight into a window of the X server, as a plain pixel copy to
// the window's device context would: no paint event, no backing store, no round trip. It serves
// the reel frames, dozens a second, which would otherwise each wait for the server to finish
// reading the toolkit's shared memory before the next could be painted.
//
// Only for a window of 24-bit depth whose server takes 32-bit little-endian pixels, the layout of
// an RGB32 picture in memory; elsewhere (another window system, another depth) Open returns
// nothing and the toolkit's own painting serves.
class X11WindowCopy {
 public:
  // The copier for the native window `window` (a window id of the toolkit's X connection).
  static std::unique_ptr<X11WindowCopy> Open(unsigned long window);
  ~X11WindowCopy();
  X11WindowCopy(const X11WindowCopy&) = delete;
  X11WindowCopy& operator=(const X11WindowCopy&) = delete;

  // Copies `area` of `picture` to the same place in the window and sends it at once. False, with
  // nothing sent, when the picture's pixels are not 32-bit RGB words.
  bool Copy(const QImage& picture, const QRegion& area);

 private:
  X11WindowCopy(xcb_connection_t* connection, uint32_t window, uint32_t gc, uint32_t maxRequestBytes);

  xcb_connection_t* connection_;
  uint32_t window_;
  uint32_t gc_;
  uint32_t maxRequestBytes_;
  // The rows of one rectangle, side by side, as one request carries them.
  std::vector<uint32_t> rows_;
};

}  // namespace brainspin
