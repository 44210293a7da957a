#include "lib/prices/daily_pages.h"

namespace zqr {
namespace {

// From the offset of a header's days.
constexpr std::size_t kFirstDay = 0, kLastDay = 2, kThirdDay = 4;

}  // namespace

std::optional<RecordPlace> tkr_record_place(DayNumber first_day, DayNumber day, int first_page,
                                            std::size_t record_size) {
    const int index = day_count_weekdays(day) - day_count_weekdays(first_day);
    if (day < first_day || index < 0) return std::nullopt;
    const int per_page = static_cast<int>(kPageSize / record_size);
    return RecordPlace{.page = first_page + index / per_page, .offset = index % per_page * record_size};
}

DaySpan tkr_decode_days(const Page& header, std::size_t offset) {
    const DayNumber last_day = fil_get_signed_word(header, offset + kLastDay);
    return {.first_day = fil_get_signed_word(header, offset + kFirstDay),
            .last_day = last_day,
            .third_day = fil_get_signed_word(header, offset + kThirdDay),
            .working_last_day = last_day};
}

void tkr_encode_days(const DaySpan& days, Page& header, std::size_t offset) {
    fil_put_word(header, offset + kFirstDay, days.first_day);
    fil_put_word(header, offset + kLastDay, days.last_day);
    fil_put_word(header, offset + kThirdDay, days.third_day);
}

Page& tkr_page_at(std::vector<Page>& pages, const RecordPlace& place) {
    if (std::ssize(pages) < place.page) pages.resize(place.page);
    return pages[place.page - 1];
}

bool tkr_write_pages(std::string_view path, std::span<const Page> pages) {
    return fil_write_start(path, std::as_bytes(pages), OldTail::Cut);
}

}  // namespace zqr
