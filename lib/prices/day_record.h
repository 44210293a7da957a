#pragma once

// How a day's prices lie in a price file: open, high, low and close by the storage type, the volume, and
// for futures and options the open interest.

#include <optional>

#include "lib/prices/daily_pages.h"
#include "lib/prices/price_file.h"

namespace zqr {

class DayRecordLayout {
public:
    static constexpr int kFirstPage = 3;

    explicit DayRecordLayout(const TickerHeaderRec& header);

    // Nothing for a day before the file's first.
    std::optional<RecordPlace> place(DayNumber day) const;

    DayRecord decode(const Page& page, std::size_t offset) const;

    // Prices are rounded to what the storage type holds.
    void encode(const DayRecord& record, Page& page, std::size_t offset) const;

private:
    std::size_t size() const;

    DayNumber first_day_;
    PriceType storage_type_;
    bool has_open_interest_;
};

}  // namespace zqr
