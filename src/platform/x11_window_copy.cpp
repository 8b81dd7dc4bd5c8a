#include "platform/x11_window_copy.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace brainspin {
namespace {

// A request's fixed part before its pixels, and the most one request is made to carry (a server
// with big requests allows far more than any frame needs).
constexpr uint32_t kPutImageHeaderBytes = 24;
constexpr uint64_t kLargestRequestBytes = 4 << 20;

// Whether the server stores depth-24 pixels as 32-bit little-endian words, as RGB32 does.
bool TakesRgb32(xcb_connection_t* c) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
  for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
    if (it.data->depth == 24) return it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
  }
  return false;
}

}  // namespace

std::unique_ptr<X11WindowCopy> X11WindowCopy::Open(unsigned long window) {
  auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 == nullptr ? nullptr : x11->connection();
  if (c == nullptr || window == 0 || !TakesRgb32(c)) return nullptr;
  const auto id = static_cast<xcb_window_t>(window);
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
  const bool depth24 = geometry != nullptr && geometry->depth == 24;
  std::free(geometry);
  if (!depth24) return nullptr;
  const xcb_gcontext_t gc = xcb_generate_id(c);
  // No exposure events for copies: the window's own painting answers exposures.
  const uint32_t values[] = {0};
  xcb_create_gc(c, gc, id, XCB_GC_GRAPHICS_EXPOSURES, values);
  const auto maxBytes =
      static_cast<uint32_t>(std::min<uint64_t>(uint64_t{xcb_get_maximum_request_length(c)} * 4, kLargestRequestBytes));
  return std::unique_ptr<X11WindowCopy>(new X11WindowCopy(c, id, gc, maxBytes));
}

X11WindowCopy::X11WindowCopy(xcb_connection_t* connection, uint32_t window, uint32_t gc, uint32_t maxRequestBytes)
    : connection_(connection), window_(window), gc_(gc), maxRequestBytes_(maxRequestBytes) {}

X11WindowCopy::~X11WindowCopy() {
  // The connection is the application's; once it has gone, so has the server's context with it.
  if (qGuiApp == nullptr) return;
  xcb_free_gc(connection_, gc_);
  xcb_flush(connection_);
}

bool X11WindowCopy::Copy(const QImage& picture, const QRegion& area) {
  // Only a picture whose pixels are 32-bit words with the colour in the low 24 bits.
  const QImage::Format format = picture.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    return false;
  }
  const QRect bounds = picture.rect();
  for (const QRect& r : area) {
    const QRect part = r.intersected(bounds);
    if (part.isEmpty()) continue;
    const auto width = static_cast<uint32_t>(part.width());
    // A request holds as many whole rows as fit under the server's limit.
    const uint32_t rowsPerRequest = std::max<uint32_t>(1, (maxRequestBytes_ - kPutImageHeaderBytes) / (width * 4));
    for (int top = part.top(); top <= part.bottom();) {
      const int rows = std::min<int>(static_cast<int>(rowsPerRequest), part.bottom() - top + 1);
      rows_.resize(static_cast<size_t>(width) * static_cast<size_t>(rows));
      for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(picture.constScanLine(top + y)) + part.left();
        std::memcpy(rows_.data() + static_cast<size_t>(y) * width, line, width * 4);
      }
      xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<uint16_t>(width),
                    static_cast<uint16_t>(rows), static_cast<int16_t>(part.left()), static_cast<int16_t>(top), 0, 24,
                    static_cast<uint32_t>(rows_.size() * 4), reinterpret_cast<const uint8_t*>(rows_.data()));
      top += rows;
    }
  }
  xcb_flush(connection_);
  return true;
}

}  // namespace brainspin
