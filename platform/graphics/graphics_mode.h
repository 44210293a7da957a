#pragma once

// The graphics modes of the display adapters, and where their pixels lie in adapter memory.

#include <algorithm>
#include <optional>

namespace zqr::platform {

// A pixel's place: (0, 0) is the top left, and y grows downward.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

// A rectangle of pixels, all four edges included.
struct Box {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    constexpr int width() const { return x2 - x1 + 1; }
    constexpr int height() const { return y2 - y1 + 1; }
    constexpr Point centre() const { return {(x1 + x2 + 1) / 2, (y1 + y2 + 1) / 2}; }
    constexpr bool contains(Point p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }

    constexpr Box moved_by(Point p) const { return {x1 + p.x, y1 + p.y, x2 + p.x, y2 + p.y}; }

    constexpr Point nearest_to(Point p) const {
        return {std::max(x1, std::min(p.x, x2)), std::max(y1, std::min(p.y, y2))};
    }

    // The part that lies in another box. Without any, its width or height is 0 or less.
    constexpr Box within(const Box& other) const {
        return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2),
                std::min(y2, other.y2)};
    }

    bool operator==(const Box&) const = default;
};

namespace video_mode {
inline constexpr int kCga320 = 4, kCga320Grey = 5, kCga640 = 6, kMonoText = 7;
inline constexpr int kEga320 = 13, kEga640x200 = 14, kEgaMono = 15, kEga640x350 = 16, kHercules = 20;

// Added to a mode number, it keeps what adapter memory holds.
inline constexpr int kKeepMemory = 128;
}  // namespace video_mode

enum class AdapterKind { EgaVga, Hercules, Cga };

inline constexpr int kBitsPerByte = 8;

// The most of a plane that the processor sees at a time.
inline constexpr int kSegmentSize = 0x10000;

struct GraphicsMode {
    int number = 0;
    AdapterKind adapter = AdapterKind::EgaVga;
    int width = 0;
    int height = 0;
    int colours = 0;
    int bits_per_pixel = 1;  // in each plane
    int planes = 1;
    int banks = 1;  // neighbouring scan lines lie in different banks

    static constexpr int kBankSize = 0x2000;

    constexpr Box bounds() const { return {0, 0, width - 1, height - 1}; }
    constexpr int pixels_per_byte() const { return kBitsPerByte / bits_per_pixel; }
    constexpr int pixel_mask() const { return (1 << bits_per_pixel) - 1; }
    constexpr int bytes_per_line() const { return width / pixels_per_byte(); }

    // What a pixel of a colour holds. With two colours, all but colour 0 are lit.
    constexpr int pixel_value(int colour) const {
        const int bits = bits_per_pixel * planes;
        return bits == 1 ? static_cast<int>(colour != 0) : colour & ((1 << bits) - 1);
    }

    // The bytes of each plane from the first pixel to the last.
    constexpr int page_size() const { return byte_offset({width - 1, height - 1}) + 1; }

    // The byte that holds a pixel of the screen, and how far up in it. The leftmost pixel has the top bits.
    constexpr int byte_offset(Point p) const {
        return kBankSize * (p.y % banks) + bytes_per_line() * (p.y / banks) + p.x / pixels_per_byte();
    }
    constexpr int bit_shift(int x) const {
        return kBitsPerByte - bits_per_pixel * (x % pixels_per_byte() + 1);
    }
};

// Nothing for a text mode and for a mode that no adapter has.
std::optional<GraphicsMode> find_graphics_mode(int number);

}  // namespace zqr::platform
