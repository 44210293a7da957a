#pragma once

// Rectangles of the screen, kept in memory.

#include <cstddef>
#include <vector>

#include "graphics/modes.h"
#include "lib/files/bytes.h"

namespace zqr {

// Two 16-bit words, the width in pixels and the height, and then the rows from the top. A row starts on a
// byte. On the EGA and VGA it has its bytes of plane 0, then those of planes 1, 2 and 3.
using Image = std::vector<std::byte>;

enum class RasterOperation { ExclusiveOr = 0, Replace = 1, ReplaceInverted = 2, Or = 3, And = 4 };

// The part of a rectangle that lies on the screen. Its rows are copied byte by byte from the byte that holds
// its top left corner, as many bytes as its width takes.
Image gr_get_image(const Box& area);

// Draws an image with its first pixel at a point: as many whole rows as it really holds, and only on the
// screen. All the pixels of its bytes are written, also those beyond its width.
void gr_put_image(Point at, ConstBytes image, RasterOperation operation);

// The drivers' own routines, among which those two choose.
Image gr_get_image_ega(const Box& area);
void gr_put_image_ega(Point at, ConstBytes image, RasterOperation operation);
Image gr_get_image_cga_herc(const Box& area);
void gr_put_image_cga_herc(Point at, ConstBytes image, RasterOperation operation);

}  // namespace zqr
