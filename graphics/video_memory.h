#pragma once

// Adapter memory as bytes. Offsets count from the start of the adapter's segment, and only the EGA and VGA
// have more planes than plane 0. Bytes outside the memory are not written, and read as 0.

#include "lib/files/bytes.h"

namespace zqr {

// The bytes of each plane, from offset 0, that hold the screen of the current graphics mode.
int gr_page_size();

void gr_read_video_memory(int plane, int offset, Bytes bytes);
void gr_write_video_memory(int plane, int offset, ConstBytes bytes);

// Copies within the adapter, all planes at once.
void gr_copy_video_memory(int from_offset, int to_offset, int count);

// Copy character cells, two bytes each, at an offset in bytes. In a graphics mode they reach plane 0.
void gr_text_screen_get(int offset, Bytes cells);
void gr_text_screen_put(int offset, ConstBytes cells);

}  // namespace zqr
