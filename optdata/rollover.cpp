#include "optdata/rollover.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "optdata/months.h"
#include "optmodel/expiration.h"

namespace zqr::optdata {
namespace {

constexpr int kMonthsTried = 9;

OptionListRecord moved_to_month(OptionListRecord option, int month) {
    option.key.month = month;
    const std::size_t month_letter = opt_code_root(option.code).size();
    option.code.replace(month_letter, 1, 1, opt_month_letter(month, option.key.type));
    return option;
}

// The options that keep their month, by code. Only they can hold a code that an expired one is to get, since
// the expired ones all move to one month and keep their strike letters.
std::map<std::string, OptionSortKey> staying_keys(std::span<const OptionListRecord> options,
                                                  std::optional<int> expired_month) {
    std::map<std::string, OptionSortKey> keys;
    for (const OptionListRecord& option : options) {
        if (option.key.month != expired_month) keys.emplace(option.code, option.key);
    }
    return keys;
}

// The months, types and strikes of the options that keep their month.
std::set<OptionSortKey> staying_options(std::span<const OptionListRecord> options,
                                        std::optional<int> expired_month) {
    std::set<OptionSortKey> keys;
    for (const OptionListRecord& option : options) {
        if (option.key.month != expired_month) keys.insert(option.key);
    }
    return keys;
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

RolledOptions opt_roll_options(std::vector<OptionListRecord> options, std::optional<int> expired_month,
                               int shift) {
    std::ranges::stable_sort(options, {}, &OptionListRecord::code);
    const std::map<std::string, OptionSortKey> staying = staying_keys(options, expired_month);
    const std::set<OptionSortKey> listed = staying_options(options, expired_month);
    RolledOptions rolled;
    for (OptionListRecord& option : options) {
        if (option.key.month == expired_month) {
            OptionListRecord moved = moved_to_month(option, opt_month_after(option.key.month, shift));
            // One of the same month, type and strike is the same option: the expired one goes into it, which
            // keeps its code, multiplier, status and listing date.
            if (listed.contains(moved.key)) continue;
            if (staying.contains(moved.code)) {
                ++rolled.not_rolled;
            } else {
                option = std::move(moved);
            }
        }
        rolled.options.push_back(std::move(option));
    }
    return rolled;
}

}  // namespace zqr::optdata
