/*
 * Opens, reads, rewrites and creates the price files of symbols. Opening a file decodes its header
 * into a PriceFile, which from then on carries the header, the open file and one cached page
 * through the other calls. Reading a day works out the record's place from that header and goes
 * through the cache. Writing the header also closes the file, so it has to be the last call on a
 * PriceFile. Creating a file needs no open one: its pages are built in memory and written
 * together.
 */
#include "lib/prices/price_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lib/prices/day_record.h"
#include "lib/prices/price_header.h"
#include "lib/settings/settings.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

// Page numbers count from 1 and the records start on page 3, so this is 2. It is the size of a
// file that has no records.
constexpr int kPagesBeforeRecords = DayRecordLayout::kFirstPage - 1;

// The symbol's width is the offset of the name behind it: 8 characters in a ticker file, 5 in a
// group file.
TickerHeaderRec decode_header(const Page& page, PriceFormat format) {
    const PriceHeaderLayout layout = tkr_header_layout(format);
    TickerHeaderRec header{.symbol = fil_get_text(page, PriceHeaderLayout::kSymbol, layout.name),
                           .name = fil_get_text(page, layout.name, PriceHeaderLayout::kNameWidth),
                           .kind = TickerKind{fil_get_char(page, layout.kind)},
                           .storage_type = PriceType::TwoDecimals,
                           .display_type = PriceType::TwoDecimals,
                           .days = tkr_decode_days(page, layout.days)};
    // The offsets below hold for ticker files alone. In a group file, 54 and 55 lie between the
    // start of the days at 47 and the trend lines at 69, so they would pick up unrelated bytes.
    if (format == PriceFormat::Group) return header;

    header.storage_type = PriceType{fil_get_char(page, TickerFileHeader::kStorageType)};
    header.display_type = PriceType{fil_get_char(page, TickerFileHeader::kDisplayType)};
    header.options_flag = fil_get_char(page, TickerFileHeader::kOptionsFlag);
    header.status = fil_get_char(page, TickerFileHeader::kStatus);
    return header;
}

// Changes only the bytes of the known fields. To keep the rest of a header, the caller must pass
// the page as it was read from the file.
void encode_header(const TickerHeaderRec& header, PriceFormat format, Page& page) {
    const PriceHeaderLayout layout = tkr_header_layout(format);
    fil_put_padded_text(page, PriceHeaderLayout::kSymbol, layout.name, header.symbol);
    fil_put_padded_text(page, layout.name, PriceHeaderLayout::kNameWidth, header.name);
    fil_put_char(page, layout.kind, static_cast<char>(header.kind));
    tkr_encode_days(header.days, page, layout.days);
    if (format == PriceFormat::Group) return;

    fil_put_char(page, TickerFileHeader::kStorageType, static_cast<char>(header.storage_type));
    fil_put_char(page, TickerFileHeader::kDisplayType, static_cast<char>(header.display_type));
    fil_put_char(page, TickerFileHeader::kOptionsFlag, header.options_flag);
    fil_put_char(page, TickerFileHeader::kStatus, header.status);
}

// DOS takes these names for devices, whatever their extension.
bool is_device_name(std::string_view symbol) {
    constexpr std::array<std::string_view, 4> kDevices{"AUX", "CON", "PRN", "NUL"};
    return std::ranges::any_of(kDevices, [&](auto name) { return txt_equal_ignoring_case(name, symbol); });
}

// prices holds a file exactly when status is Open.
struct Opening {
    OpenStatus status;
    std::optional<PriceFile> prices;
};

Opening open_file(std::string_view symbol, PriceFormat format, Quiet quiet) {
    const std::string path = tkr_file_path(symbol, format);
    File file(path, OpenMode::Update);
    const OpenStatus status = fil_check_open(file, path, quiet);
    if (status != OpenStatus::Open) return {status};

    Page page{};
    // An unreadable header counts as Failed, not NotFound, so that tkr_open_price_file does not go
    // on to look for a group file.
    if (!fil_read_at(file, 0, page)) return {OpenStatus::Failed};
    return {status,
            PriceFile{.format = format, .header = decode_header(page, format), .file = std::move(file)}};
}

// Fills the cache with a page, after extending a file that ends before it. The records of a last page that
// was cut short are kept.
bool load_page(PriceFile& prices, int page) {
    // The offset just behind the page, as pages count from 1: page 3 ends at 3 * kPageSize.
    const std::int64_t end = page * std::int64_t{kPageSize};
    const std::int64_t size = prices.file.size();
    // Forgets the cached page first. A failed read may leave the buffer half changed, and with the
    // old number still in place the next call would take it for a good page.
    prices.cached_page_number = 0;
    // Zeros are added from the old end up to the end of the page, and an all-zero record is a day
    // without prices.
    if (size < end && !fil_write_at(prices.file, size, std::vector<std::byte>(end - size))) {
        return false;
    }
    if (!fil_read_page(prices.file, page, prices.cached_page)) return false;
    prices.cached_page_number = page;
    return true;
}

bool write_header_and_close(PriceFile& prices, PriceFormat format, const HeaderRewrite& rewrite) {
    Page page{};
    // Reads the page anew, so that the bytes outside the known fields go back unchanged.
    bool written = fil_read_page(prices.file, PriceHeaderLayout::kPage, page);
    if (written) {
        prices.header.days.third_day = rewrite.third_day(prices.header.days);
        encode_header(prices.header, format, page);
        written = fil_write_page(prices.file, PriceHeaderLayout::kPage, page);
    }
    // Closes even when reading or writing failed. The result is kept in a variable of its own,
    // because a call placed behind && would be skipped after a failure.
    const bool closed = fil_close_checked(prices.file);
    return written && closed;
}

}  // namespace

std::string tkr_file_path(std::string_view symbol, PriceFormat format) {
    // The symbol CON gives CONXX.DTA, and so does a later lookup, since reading and creating both
    // take their path from here.
    const std::string name = std::string(symbol) + (is_device_name(symbol) ? "XX" : "");
    return format == PriceFormat::Ticker ? prm_data_path(DataDirectory::Ticker, name + ".DTA")
                                         : prm_data_path(DataDirectory::Group, name + ".IDD");
}

std::optional<PriceFile> tkr_open_ticker_file(std::string_view symbol, Quiet quiet) {
    return open_file(symbol, PriceFormat::Ticker, quiet).prices;
}

std::optional<PriceFile> tkr_open_group_file(std::string_view symbol, Quiet quiet) {
    return open_file(symbol, PriceFormat::Group, quiet).prices;
}

std::optional<PriceFile> tkr_open_price_file(std::string_view symbol, Quiet quiet) {
    for (const PriceFormat format : {PriceFormat::Ticker, PriceFormat::Group}) {
        Opening opening = open_file(symbol, format, Quiet::Yes);
        // Only a missing ticker file leads on to the group file. With any other status the search
        // ends here, with the open file or with nothing.
        if (opening.status != OpenStatus::NotFound) return std::move(opening.prices);
    }
    if (quiet == Quiet::No) fil_show_open_error(FileErrorKind::NotFound, symbol);
    return std::nullopt;
}

std::optional<DayRecord> tkr_read_day(PriceFile& prices, DayNumber day) {
    const DayRecordLayout layout(prices.header);
    const auto place = layout.place(day);
    if (!place) return DayRecord{};
    // Days on the same page as the last one read need no file access, so reading in day order
    // loads each page once.
    if (place->page != prices.cached_page_number && !load_page(prices, place->page)) return std::nullopt;
    return layout.decode(prices.cached_page, place->offset);
}

bool tkr_write_ticker_header(PriceFile& prices, const HeaderRewrite& rewrite) {
    // The layout comes from the function and not from prices.format. The file must therefore be a
    // ticker file, or the fields would land at the wrong offsets.
    return write_header_and_close(prices, PriceFormat::Ticker, rewrite);
}

bool tkr_write_group_header(PriceFile& prices, const HeaderRewrite& rewrite) {
    return write_header_and_close(prices, PriceFormat::Group, rewrite);
}

bool tkr_close_price_file(PriceFile& prices, std::optional<HeaderRewrite> rewrite) {
    // Without a rewrite, changes made to prices.header in memory do not reach the file.
    return rewrite ? write_header_and_close(prices, prices.format, *rewrite) : fil_close_checked(prices.file);
}

bool tkr_create_ticker_file(const TickerHeaderRec& header, std::span<const DatedRecord> days) {
    const DayRecordLayout layout(header);
    const auto last_place = layout.place(header.days.last_day);
    // The last day's page number is also the number of pages needed. They start as zeros, so
    // weekdays missing from days read as days without prices.
    std::vector<Page> pages(last_place ? last_place->page : kPagesBeforeRecords);
    encode_header(header, PriceFormat::Ticker, pages.front());
    for (const auto& [day, record] : days) {
        // A day before the file's first has no place and is left out.
        if (const auto place = layout.place(day)) {
            layout.encode(record, tkr_page_at(pages, *place), place->offset);
        }
    }
    return tkr_write_pages(tkr_file_path(header.symbol, PriceFormat::Ticker), pages);
}

}  // namespace zqr
