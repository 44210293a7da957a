#pragma once

// How a day's quotes lie in its chain of blocks, for option_price_file.cpp.

#include <span>
#include <vector>

#include "optmodel/price_blocks.h"

namespace zqr {

// The entries of a day's chain, however many and whatever they hold.
std::vector<OptionPriceEntry> opt_decode_day_entries(std::span<const ChainLink> chain);

// The blocks for a day's entries, not yet linked. There is always at least one.
std::vector<OptionPriceBlock> opt_encode_day_entries(std::span<const OptionPriceEntry> options);

}  // namespace zqr
