#pragma once

// The four files of the market: MKTDATA.DAT and the ticker files of INDU, NYA and SPX.

#include <optional>

#include "lib/prices/market_file.h"

namespace zqr::analysis {

struct MarketDataFile {
    File file;
    DaySpan days;
    int cached_page_number = 0;  // 0 for none
    Page cached_page{};
};

struct MarketFiles {
    MarketDataFile data;
    PriceFile indu;
    PriceFile nya;
    PriceFile spx;
};

std::optional<MarketDataFile> trd_open_market_data(Quiet quiet);
std::optional<MarketFiles> trd_open_market_files(Quiet quiet);

// Nothing after an error. A day before the first reads as zeros; so does one beyond the end of the file,
// which is extended up to it.
std::optional<MarketDayRecord> trd_read_market_day(MarketDataFile& data, DayNumber day);

// Writes the four headers back and closes the files. False when one of them failed.
bool trd_close_market_files(MarketFiles& files, const HeaderRewrite& rewrite);

}  // namespace zqr::analysis
