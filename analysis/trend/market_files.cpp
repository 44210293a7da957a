/*
 * Opens the market data file and the three index files as one set, serves day records through a
 * cache of one page, and writes the headers back on closing. Pages count from 1, and the first
 * holds the header together with the earliest records. Reading a day beyond the end can make the
 * data file grow, so even a read needs it open for update.
 */
#include "analysis/trend/market_files.h"

#include <utility>

#include "lib/files/file_change.h"

namespace zqr::analysis {
namespace {

constexpr int kHeaderPage = 1;

// A page cut short at the end does not count.
int whole_pages(const File& file) {
    return saturate<int>(file.size() / std::int64_t{kPageSize});
}

// For a page that the file must have.
bool read_whole_page(const File& file, int n, Page& page) {
    if (n <= whole_pages(file)) return fil_read_page(file, n, page);
    fil_show_damage_error();
    return false;
}

// Adds zeros behind the file's real end, which may lie beyond the last day of its header.
bool extend_to_page(File& file, int last_page) {
    FileChange change(file);
    for (int n = whole_pages(file) + 1; n <= last_page; ++n) {
        Page page{};
        // With three and a half pages on disk the loop starts at page 4, whose first half must be
        // read so that it is written back with the zeros behind it.
        if (!fil_read_at(file, (n - 1) * std::int64_t{kPageSize}, page)) return false;
        change.write(n, page);
    }
    return change.empty() || change.commit();
}

bool cache_page(MarketDataFile& data, int n) {
    if (n == data.cached_page_number) return true;
    // Cleared first, since a failed read may leave the cached page changed, and the old number
    // would then vouch for the wrong contents.
    data.cached_page_number = 0;

    const auto last_place = mkt_record_place(data.days.first_day, data.days.last_day);
    const bool beyond_last_day = !last_place || n > last_place->page;
    // Only pages past the one with the header's last day may be added. One missing before that is
    // damage, which read_whole_page reports.
    if (beyond_last_day && !extend_to_page(data.file, n)) return false;
    if (!read_whole_page(data.file, n, data.cached_page)) return false;
    data.cached_page_number = n;
    return true;
}

bool write_header(MarketDataFile& data, const HeaderRewrite& rewrite) {
    Page page{};
    // Read first because the page also holds day records, which the write must keep.
    if (!read_whole_page(data.file, kHeaderPage, page)) return false;
    data.days.third_day = rewrite.third_day(data.days);
    mkt_encode_header(data.days, page);
    return fil_write_page(data.file, kHeaderPage, page);
}

}  // namespace

std::optional<MarketDataFile> trd_open_market_data(Quiet quiet) {
    File file = fil_open_checked(mkt_file_path(), OpenMode::Update, quiet);
    Page page{};
    if (!file.is_open() || !read_whole_page(file, kHeaderPage, page)) return std::nullopt;
    return MarketDataFile{.file = std::move(file), .days = mkt_decode_header(page)};
}

std::optional<MarketFiles> trd_open_market_files(Quiet quiet) {
    auto data = trd_open_market_data(quiet);
    if (!data) return std::nullopt;
    auto indu = tkr_open_ticker_file("INDU", quiet);
    if (!indu) return std::nullopt;
    auto nya = tkr_open_ticker_file("NYA", quiet);
    if (!nya) return std::nullopt;
    auto spx = tkr_open_ticker_file("SPX", quiet);
    if (!spx) return std::nullopt;
    return MarketFiles{std::move(*data), std::move(*indu), std::move(*nya), std::move(*spx)};
}

std::optional<MarketDayRecord> trd_read_market_day(MarketDataFile& data, DayNumber day) {
    const auto place = mkt_record_place(data.days.first_day, day);
    if (!place) return MarketDayRecord{};
    if (!cache_page(data, place->page)) return std::nullopt;

    MarketDayRecord record = mkt_decode_day(data.cached_page, place->offset);
    // The header's day numbers stand where the first record would have these counts.
    if (place->page == kHeaderPage && place->offset == 0) {
        record.advancing = record.declining = record.count3 = 0;
    }
    return record;
}

bool trd_close_market_files(MarketFiles& files, const HeaderRewrite& rewrite) {
    // A failure is noted but stops nothing, so one bad header does not keep the others from being
    // written.
    bool done = write_header(files.data, rewrite);
    if (!fil_close_checked(files.data.file)) done = false;
    for (PriceFile* index : {&files.indu, &files.nya, &files.spx}) {
        if (!tkr_write_ticker_header(*index, rewrite)) done = false;
    }
    return done;
}

}  // namespace zqr::analysis
