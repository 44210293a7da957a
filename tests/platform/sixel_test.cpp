/*
 * Checks the sixel text made from a small raster and the choice of a whole-number pixel size for a
 * given room.
 */
#include "platform/terminal/sixel.h"

#include <gtest/gtest.h>

namespace zqr::test {
namespace {

using namespace platform;

TEST(Sixel, EachBandHoldsItsColoursInRuns) {
    constexpr EgaColour kBlue = 1, kBrown = 20;
    const Raster raster{3, 2, {kBlue, kBlue, kBrown, kBrown, kBlue, kBlue}};
    EXPECT_EQ(encode_sixel(raster, {2, 4}),
              "\x1BP0;1q\"1;1;6;8#0;2;0;0;67#1;2;67;33;0"
              "#0NN~~oo$#1oo??NN$-"
              "#0?\?!4B$#1BB$\x1B\\");
}

TEST(Sixel, PixelsAreAsLargeAsFitsAMonitorsShape) {
    struct Case {
        PixelSize screen, room;
        std::optional<PixelSize> pixel;
    };
    // At 1 by 2 a screen of 640 by 200 needs 400 lines, so a room of 380 gives no size at all
    // rather than a flattened 1 by 1.
    for (const auto& [screen, room, pixel] : {
             Case{{640, 350}, {800, 480}, PixelSize{1, 1}},
             Case{{640, 350}, {1000, 1000}, PixelSize{1, 1}},
             Case{{640, 350}, {1900, 1060}, PixelSize{2, 3}},
             Case{{640, 200}, {800, 480}, PixelSize{1, 2}},
             Case{{720, 348}, {800, 480}, PixelSize{1, 1}},
             Case{{640, 200}, {800, 380}, std::nullopt},
             Case{{640, 350}, {480, 312}, std::nullopt},
             Case{{640, 350}, {}, std::nullopt},
         }) {
        EXPECT_EQ(choose_pixel_size(screen, room), pixel) << room.width << " by " << room.height;
    }
}

}  // namespace
}  // namespace zqr::test
