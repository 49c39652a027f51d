/*
 * Wraps the linked-in RGBA bytes in a pixbuf after checking their length, so a wrongly sized table
 * throws instead of being read past its end.
 */
#include "platform/window/window_icon.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern const std::uint8_t kWindowIconRgba[];
extern const std::size_t kWindowIconRgbaSize;

namespace fk {
namespace {

constexpr int kWindowIconSize = 32;

}  // namespace

GObjectPtr<GdkPixbuf> windowIcon() {
    // 32 * 32 pixels * 4 bytes (red, green, blue, alpha) = 4096 bytes, with a row stride of 128.
    if (kWindowIconRgbaSize != kWindowIconSize * kWindowIconSize * 4) {
        throw std::invalid_argument("the window icon is not 32 x 32 RGBA");
    }
    // The bytes are static: the pixbuf borrows them and frees nothing.
    return GObjectPtr<GdkPixbuf>(gdk_pixbuf_new_from_data(kWindowIconRgba, GDK_COLORSPACE_RGB, TRUE,
                                                          8, kWindowIconSize, kWindowIconSize,
                                                          kWindowIconSize * 4, nullptr, nullptr));
}

}  // namespace fk
