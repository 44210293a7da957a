#pragma once

// The layout of MKTDATA.DAT: the market's breadth and volume, one record for each weekday from the file's
// first day. The header lies over the first six bytes of the first day's record.

#include <cstdint>
#include <span>
#include <string>

#include "lib/prices/daily_pages.h"

namespace zqr {

struct MarketDayRecord {
    std::int16_t advancing = 0;
    std::int16_t declining = 0;
    std::int16_t count3 = 0;
    std::int16_t count4 = 0;
    std::int16_t new_highs = 0;
    std::int16_t new_lows = 0;
    std::uint32_t up_volume = 0;
    std::uint32_t down_volume = 0;
    std::uint32_t third_volume = 0;
    std::uint32_t total_volume = 0;  // 0 when not given
};

std::string mkt_file_path();

// Where a day's record lies. Nothing for a day before the first.
std::optional<RecordPlace> mkt_record_place(DayNumber first_day, DayNumber day);

DaySpan mkt_decode_header(const Page& first_page);
void mkt_encode_header(const DaySpan& days, Page& first_page);

MarketDayRecord mkt_decode_day(const Page& page, std::size_t offset);
void mkt_encode_day(const MarketDayRecord& record, Page& page, std::size_t offset);

// --- For the programs that collect market data

struct DatedMarketRecord {
    DayNumber day = 0;  // a weekday, not before the file's first day
    MarketDayRecord record;
};

// Writes the file anew.
[[nodiscard]] bool mkt_create_file(const DaySpan& span, std::span<const DatedMarketRecord> days);

}  // namespace zqr
