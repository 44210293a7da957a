/*
 * Keeps a symbol's two trend lines in the header page of its price file and works out their prices
 * on a given day. Reading and writing each open the file for themselves, so callers hold only the
 * lines and the symbol. A write reads the whole header page, replaces the lines' bytes and puts
 * the page back, which preserves the other fields.
 */
#include "lib/prices/trend_lines.h"

#include "lib/prices/price_header.h"

namespace zqr {
namespace {

// One line. The two follow each other in the header.
namespace field {
// A day takes two bytes and a price three, so one line fills 2 + 3 + 2 + 3 = 10 bytes.
constexpr std::size_t kFirstDay = 0, kFirstPrice = 2, kSecondDay = 5, kSecondPrice = 7, kSize = 10;
}

// Returns a view into the page, not a copy, so encoding into it changes the page. In a ticker file
// the second line starts at 96 + 10 = 106, in a group file at 79.
Bytes line_bytes(Page& header, PriceFormat format, std::size_t index) {
    return Bytes(header).subspan(tkr_header_layout(format).trend_lines + index * field::kSize, field::kSize);
}

TrendLine decode_line(ConstBytes bytes) {
    return {.first_day = fil_get_int16(bytes, field::kFirstDay),
            .first_price = fil_get_packed3(bytes, field::kFirstPrice),
            .second_day = fil_get_int16(bytes, field::kSecondDay),
            .second_price = fil_get_packed3(bytes, field::kSecondPrice)};
}

void encode_line(const TrendLine& line, Bytes bytes) {
    fil_put_int16(bytes, field::kFirstDay, line.first_day);
    fil_put_packed3(bytes, field::kFirstPrice, line.first_price);
    fil_put_int16(bytes, field::kSecondDay, line.second_day);
    fil_put_packed3(bytes, field::kSecondPrice, line.second_price);
}

float value_at(const TrendLine& line, DayNumber day) {
    // Equal days would make the slope divide by zero.
    if (!line.is_set() || line.first_day == line.second_day) return 0.0F;
    const float slope =
        (line.second_price - line.first_price) / static_cast<float>(line.second_day - line.first_day);
    // The line runs on beyond its two points: through 20 on day 100 and 25 on day 110 the slope is
    // 0.5, and day 120 gives 60 + (20 - 50) = 30.
    return slope * day + (line.first_price - slope * line.first_day);
}

}  // namespace

std::optional<TrendLines> tkr_read_trend_lines(std::string_view symbol) {
    const auto prices = tkr_open_price_file(symbol, Quiet::Yes);
    Page header{};
    if (!prices || !fil_read_at(prices->file, 0, header)) return std::nullopt;

    TrendLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = decode_line(line_bytes(header, prices->format, i));
    }
    return lines;
}

bool tkr_write_trend_lines(const TrendLines& lines, std::string_view symbol) {
    auto prices = tkr_open_price_file(symbol, Quiet::No);
    Page header{};
    if (!prices || !fil_read_at(prices->file, 0, header)) return false;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        encode_line(lines[i], line_bytes(header, prices->format, i));
    }
    // Closed without a rewrite, so the third day stays as it is on file. If the write fails, the
    // file closes when prices goes out of scope.
    return fil_write_page(prices->file, PriceHeaderLayout::kPage, header) && tkr_close_price_file(*prices);
}

bool tkr_erase_trend_line(TrendLines& lines, std::string_view symbol) {
    TrendLine& last_set = lines.back().is_set() ? lines.back() : lines.front();
    if (!last_set.is_set()) return true;
    // last_set refers into the caller's array, so the line is cleared there even when the write
    // then fails.
    last_set = {};
    return tkr_write_trend_lines(lines, symbol);
}

std::array<float, 2> tkr_trend_values_at(const TrendLines& lines, DayNumber day) {
    return {value_at(lines.front(), day), value_at(lines.back(), day)};
}

}  // namespace zqr
