/*
 * Gives the graphics tests a library in a known state and ways to read back what was drawn, as
 * colours of pixels or as raw bytes of video memory.
 */
#pragma once

#include <string>
#include <vector>

#include "graphics/device_state.h"
#include "graphics/text.h"
#include "graphics/video_memory.h"
#include "tests/support/suite_test.h"

namespace zqr::test {

// Rows of pixels: '.' for colour 0, and a hexadecimal digit for any other.
using Drawing = std::vector<std::string>;

// Starts with a fresh library and an empty screen of 640 by 350 in 16 colours.
class GraphicsTest : public SuiteTest {
protected:
    GraphicsTest() { start(video_mode::kEga640x350); }

    static void start(int mode) {
        // The reset comes first, so that no setting of an earlier mode lasts, and the adapter is
        // picked before a mode is set on it.
        gr_device() = {};
        if (mode == video_mode::kHercules) gr_select_hercules(HerculesConfiguration::TwoPages);
        if (mode < video_mode::kMonoText) gr_select_cga();
        gr_set_mode(mode, 0, 0);
    }

    static Drawing pixels(const Box& box) {
        Drawing rows;
        // Both corners belong to the box.
        for (int y = box.y1; y <= box.y2; ++y) {
            std::string& row = rows.emplace_back();
            for (int x = box.x1; x <= box.x2; ++x) row += ".123456789ABCDEF"[gr_read_pixel(x, y)];
        }
        return rows;
    }

    static int lit_pixels() {
        int count = 0;
        for (const std::string& row : pixels(gr_save_state().screen.bounds())) {
            for (const char pixel : row) count += pixel != '.' ? 1 : 0;
        }
        return count;
    }

    static std::string memory(int plane, int offset, int count) {
        // Holds zeros to begin with, so a byte that the read leaves unfilled comes back as 00.
        std::vector<std::byte> bytes(count);
        gr_read_video_memory(plane, offset, bytes);
        return as_text(bytes);
    }
};

}  // namespace zqr::test
