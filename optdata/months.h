#pragma once

// Counting in expiration months, which run from 1 to 12 and belong to no year.

#include "lib/calendar/day_number.h"

namespace zqr::optdata {

constexpr int opt_month_after(int month, int months) {
    return (month - 1 + months) % kMonthsPerYear + 1;
}

// From 0 to 11.
constexpr int opt_months_between(int from, int to) {
    return (to - from + kMonthsPerYear) % kMonthsPerYear;
}

}  // namespace zqr::optdata
