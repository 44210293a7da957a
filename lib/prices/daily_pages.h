#pragma once

// What the price files and the market file have in common: a record for each weekday, in pages.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "lib/prices/price_file.h"

namespace zqr {

struct RecordPlace {
    int page = 0;
    std::size_t offset = 0;
};

// The records start on a page of their own and never run over a page's end. A weekend has the place of the
// Monday after it. Nothing for a day before the first.
std::optional<RecordPlace> tkr_record_place(DayNumber first_day, DayNumber day, int first_page,
                                            std::size_t record_size);

// A header's first, last and third day, which follow each other from an offset.
DaySpan tkr_decode_days(const Page& header, std::size_t offset);
void tkr_encode_days(const DaySpan& days, Page& header, std::size_t offset);

// The page of a place, among the pages of a file being put together. They grow to hold it.
Page& tkr_page_at(std::vector<Page>& pages, const RecordPlace& place);

// Makes the pages a file's whole content. After a failure the file is as it was.
[[nodiscard]] bool tkr_write_pages(std::string_view path, std::span<const Page> pages);

}  // namespace zqr
