#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/graphics_mode.h"
#include "platform/graphics/lettering.h"

namespace zqr::platform {

// One of the EGA's 64 colours. Bits 2, 1 and 0 add two thirds of red, green and blue; bits 5, 4 and 3 one
// third.
using EgaColour = std::uint8_t;
inline constexpr int kEgaColours = 64;
inline constexpr EgaColour kEgaGrey = 7;

using EgaPalette = std::array<EgaColour, 16>;

// The colours of the text screen.
inline constexpr EgaPalette kStandardPalette{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The graphics side of the display adapter. In a text mode it has no memory.
class GraphicsAdapter {
public:
    // Clears the memory, unless the number asks to keep it; the Hercules card, once in graphics, clears only
    // the page that it shows. Any number but a graphics mode's ends graphics.
    void set_mode(int number);
    const std::optional<GraphicsMode>& mode() const { return mode_; }

    // The memory, byte by byte. Outside it nothing is written and 0 is read.
    std::uint8_t byte(int plane, int offset) const {
        return holds(plane, offset) ? memory_[plane * plane_size_ + offset] : std::uint8_t{0};
    }
    void set_byte(int plane, int offset, std::uint8_t value) {
        if (holds(plane, offset)) memory_[plane * plane_size_ + offset] = value;
    }

    // The memory in bulk, which is how a program saves the screen and puts it back. So taking from the
    // screen also saves its lettering, and putting onto the screen brings that back.
    void read(int plane, int offset, std::span<std::byte> bytes);
    void write(int plane, int offset, std::span<const std::byte> bytes);

    // A pixel's value where a mode would keep it; 0 outside that mode's screen.
    int pixel(const GraphicsMode& layout, Point point) const;

    EgaPalette palette = kStandardPalette;
    Lettering lettering;

private:
    bool holds(int plane, int offset) const {
        return mode_ && plane >= 0 && plane < mode_->planes && offset >= 0 && offset < plane_size_;
    }
    bool is_on_screen(int offset) const { return mode_ && offset < mode_->page_size(); }

    std::optional<GraphicsMode> mode_;
    int plane_size_ = 0;
    std::vector<std::uint8_t> memory_;  // plane by plane
    Lettering saved_lettering_;
};

GraphicsAdapter& graphics_adapter();

}  // namespace zqr::platform
