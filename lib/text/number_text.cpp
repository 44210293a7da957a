#include "lib/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "lib/numbers/money.h"
#include "lib/numbers/saturate.h"
#include "lib/text/text.h"

namespace zqr {

double txt_to_double(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    text = text.substr(0, text.find_first_not_of("0123456789."));

    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? 0.0 - value : value;  // so that "-0" is no negative zero
}

std::int32_t txt_to_int(std::string_view text) {
    return saturate<std::int32_t>(txt_to_double(text));
}

std::string txt_format_two_decimals(double value) {
    // A hair over half a cent, so that the eighths round up whatever the binary error of the sum.
    constexpr double kRounding = kHalfCent + 1e-10;
    const double size = std::isfinite(value) ? std::fabs(value) : 0.0;
    double whole = std::trunc(size);
    int cents = saturate<int>((size + (kRounding - whole)) * kCentsPerUnit);
    if (cents >= kCentsPerUnit) {
        cents = 0;
        whole += 1.0;
    }
    return txt_printf("%s%.0f.%02d", value < 0 ? "-" : "", whole, cents);
}

}  // namespace zqr
