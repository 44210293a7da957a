#pragma once

// Where the fields lie in the header page of a ticker file and of a group file.

#include <cstddef>

#include "lib/prices/price_file.h"

namespace zqr {

// The fields that both kinds of file have. The symbol is as wide as the offset of the name.
struct PriceHeaderLayout {
    static constexpr int kPage = 1;
    static constexpr std::size_t kSymbol = 0, kNameWidth = 35;

    std::size_t name;
    std::size_t kind;
    std::size_t days;
    std::size_t trend_lines;
};

struct TickerFileHeader {
    static constexpr PriceHeaderLayout kLayout{.name = 8, .kind = 43, .days = 72, .trend_lines = 96};
    static constexpr std::size_t kStorageType = 44, kDisplayType = 45, kOptionsFlag = 54, kStatus = 55;
};

struct GroupFileHeader {
    static constexpr PriceHeaderLayout kLayout{.name = 5, .kind = 40, .days = 47, .trend_lines = 69};
};

constexpr PriceHeaderLayout tkr_header_layout(PriceFormat format) {
    return format == PriceFormat::Ticker ? TickerFileHeader::kLayout : GroupFileHeader::kLayout;
}

}  // namespace zqr
