#include "optdata/rollover.h"

#include <algorithm>

#include "optdata/months.h"
#include "optmodel/expiration.h"

namespace zqr::optdata {
namespace {

constexpr int kMonthsTried = 9;

void move_to_month(OptionListRecord& option, int month) {
    option.key.month = month;
    const std::size_t month_letter = opt_code_root(option.code).size();
    option.code.replace(month_letter, 1, 1, opt_month_letter(month, option.key.type));
}

}  // namespace

MonthsUsed opt_months_used(std::span<const OptionListRecord> options) {
    MonthsUsed months;
    for (const OptionListRecord& option : options) months.insert(option.key.month);
    return months;
}

std::optional<int> opt_expired_month(const MonthsUsed& months, DayNumber day) {
    for (const int month : months) {
        if (opt_years_to_expiry(month, day).day < day) return month;
    }
    return std::nullopt;
}

std::optional<int> opt_propose_rollover_month(const MonthsUsed& months, int expired_month) {
    for (int shift = 1; shift <= kMonthsTried; ++shift) {
        if (const int month = opt_month_after(expired_month, shift); !months.contains(month)) return month;
    }
    return std::nullopt;
}

std::vector<OptionListRecord> opt_roll_options(std::vector<OptionListRecord> options,
                                               std::optional<int> expired_month, int shift) {
    std::ranges::stable_sort(options, {}, &OptionListRecord::code);
    for (OptionListRecord& option : options) {
        if (option.key.month == expired_month) {
            move_to_month(option, opt_month_after(option.key.month, shift));
        }
    }
    return options;
}

}  // namespace zqr::optdata
