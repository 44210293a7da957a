#include "lib/prices/market_file.h"

#include <vector>

#include "lib/settings/settings.h"

namespace zqr {
namespace {

constexpr int kFirstRecordPage = 1;
constexpr std::size_t kHeaderDays = 0;

// One day's record: six counts of 16 bits, four volumes of 32 bits and four spare bytes.
namespace field {
constexpr std::size_t kAdvancing = 0, kDeclining = 2, kCount3 = 4, kCount4 = 6, kNewHighs = 8, kNewLows = 10;
constexpr std::size_t kUpVolume = 12, kDownVolume = 16, kThirdVolume = 20, kTotalVolume = 24, kSize = 32;
}  // namespace field

std::uint32_t get_volume(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(fil_get_int32(bytes, offset));
}

void put_volume(Bytes bytes, std::size_t offset, std::uint32_t volume) {
    fil_put_int32(bytes, offset, static_cast<std::int32_t>(volume));
}

}  // namespace

std::string mkt_file_path() {
    return prm_data_path(DataDirectory::Market, "MKTDATA.DAT");
}

std::optional<RecordPlace> mkt_record_place(DayNumber first_day, DayNumber day) {
    return tkr_record_place(first_day, day, kFirstRecordPage, field::kSize);
}

DaySpan mkt_decode_header(const Page& first_page) {
    return tkr_decode_days(first_page, kHeaderDays);
}

void mkt_encode_header(const DaySpan& days, Page& first_page) {
    tkr_encode_days(days, first_page, kHeaderDays);
}

MarketDayRecord mkt_decode_day(const Page& page, std::size_t offset) {
    const ConstBytes bytes = ConstBytes(page).subspan(offset, field::kSize);
    return {.advancing = fil_get_int16(bytes, field::kAdvancing),
            .declining = fil_get_int16(bytes, field::kDeclining),
            .count3 = fil_get_int16(bytes, field::kCount3),
            .count4 = fil_get_int16(bytes, field::kCount4),
            .new_highs = fil_get_int16(bytes, field::kNewHighs),
            .new_lows = fil_get_int16(bytes, field::kNewLows),
            .up_volume = get_volume(bytes, field::kUpVolume),
            .down_volume = get_volume(bytes, field::kDownVolume),
            .third_volume = get_volume(bytes, field::kThirdVolume),
            .total_volume = get_volume(bytes, field::kTotalVolume)};
}

void mkt_encode_day(const MarketDayRecord& record, Page& page, std::size_t offset) {
    const Bytes bytes = Bytes(page).subspan(offset, field::kSize);
    fil_put_int16(bytes, field::kAdvancing, record.advancing);
    fil_put_int16(bytes, field::kDeclining, record.declining);
    fil_put_int16(bytes, field::kCount3, record.count3);
    fil_put_int16(bytes, field::kCount4, record.count4);
    fil_put_int16(bytes, field::kNewHighs, record.new_highs);
    fil_put_int16(bytes, field::kNewLows, record.new_lows);
    put_volume(bytes, field::kUpVolume, record.up_volume);
    put_volume(bytes, field::kDownVolume, record.down_volume);
    put_volume(bytes, field::kThirdVolume, record.third_volume);
    put_volume(bytes, field::kTotalVolume, record.total_volume);
}

bool mkt_create_file(const DaySpan& span, std::span<const DatedMarketRecord> days) {
    const auto last_place = mkt_record_place(span.first_day, span.last_day);
    std::vector<Page> pages(last_place ? last_place->page : kFirstRecordPage);
    for (const auto& [day, record] : days) {
        const auto place = mkt_record_place(span.first_day, day);
        if (place) mkt_encode_day(record, tkr_page_at(pages, *place), place->offset);
    }
    mkt_encode_header(span, pages.front());
    return tkr_write_pages(mkt_file_path(), pages);
}

}  // namespace zqr
