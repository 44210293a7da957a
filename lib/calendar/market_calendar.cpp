/*
 * Tells trading days from weekends and holidays. day_get_kind looks a day up among its year's
 * holidays, which come from a cache, then from the holiday file, and are computed and saved when
 * the file has no record of that year. The searches for a trading day step through the calendar
 * with this lookup. Saved records go before computed ones, so changes to the file last.
 */
#include "lib/calendar/market_calendar.h"

#include <algorithm>

#include "lib/files/file_access.h"
#include "platform/clock.h"

namespace zqr {
namespace {

constexpr std::string_view kHolidayFile = "holiday.idx";
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2069;

// The record of a year lies at (year - 1970) times its size.
namespace record_at {
// The year takes 2 bytes, the names 20 each from byte 2, and the days 2 each from byte 202 to the
// end at 222.
constexpr std::size_t kYear = 0, kNames = 2, kNameWidth = 20, kDays = 202, kSize = 222;
}
using RecordBytes = std::array<std::byte, record_at::kSize>;

std::int64_t record_offset(int year) {
    return (year - kFirstYear) * std::int64_t{record_at::kSize};
}

HolidayRecord decode_record(const RecordBytes& bytes) {
    HolidayRecord record;
    for (int slot = 0; slot < kHolidaySlots; ++slot) {
        record.names[slot] =
            fil_get_text(bytes, record_at::kNames + slot * record_at::kNameWidth, record_at::kNameWidth);
        record.days[slot] = fil_get_int16(bytes, record_at::kDays + slot * sizeof(DayNumber));
    }
    return record;
}

RecordBytes encode_record(int year, const HolidayRecord& record) {
    RecordBytes bytes{};
    fil_put_word(bytes, record_at::kYear, year);
    for (int slot = 0; slot < kHolidaySlots; ++slot) {
        fil_put_padded_text(bytes, record_at::kNames + slot * record_at::kNameWidth, record_at::kNameWidth,
                            record.names[slot]);
        fil_put_int16(bytes, record_at::kDays + slot * sizeof(DayNumber), record.days[slot]);
    }
    return bytes;
}

using Holidays = std::array<DayNumber, kHolidaySlots>;

struct HolidayCache {
    std::array<std::optional<Holidays>, kLastYear - kFirstYear + 1> years;
    // Points into years, so the two must be reset together, as day_clear_holidays does.
    const Holidays* last_used = nullptr;
};
HolidayCache cache;

// Exact from 1901 to 2099, where every fourth year is a leap year.
int year_of(DayNumber day) {
    constexpr int kDaysFrom1968 = 4382, kDaysInFourYears = 1461;
    // Day 0 gives 17528 / 1461 = 11, so 1979, and day 1 gives 17532 / 1461 = 12, so 1980.
    return (day + kDaysFrom1968) * 4 / kDaysInFourYears + 1968;
}

// A year before the file's first has no holidays of its own, and goes by the last ones used.
const Holidays& holidays_of(int year) {
    if (year >= kFirstYear) {
        std::optional<Holidays>& holidays = cache.years.at(year - kFirstYear);
        if (!holidays) holidays = day_load_holidays(year).value_or(HolidayRecord{}).days;
        cache.last_used = &*holidays;
    }
    return cache.last_used != nullptr ? *cache.last_used : settings().holidays;
}

// Stops as well when day_add no longer moves the day, at the end of the range of day numbers. The
// loop would otherwise not end there, and the day returned may then be no trading day.
DayNumber nearest_trading_day(DayNumber day, int step) {
    while (!day_is_trading_day(day) && day_add(day, step) != day) day = day_add(day, step);
    return day;
}

// A holiday on a Saturday is kept on the Friday, one on a Sunday on the Monday.
DayNumber observed(DayNumber day) {
    switch (day_weekday(day)) {
    case DayKind::Saturday: return day_add(day, -1);
    case DayKind::Sunday: return day_add(day, 1);
    default: return day;
    }
}

}  // namespace

DayKind day_get_kind(DayNumber day) {
    const Holidays& holidays = holidays_of(year_of(day));
    // The holidays are searched first, so a holiday that falls on a weekend is reported as
    // Holiday.
    return std::ranges::find(holidays, day) != holidays.end() ? DayKind::Holiday : day_weekday(day);
}

bool day_is_trading_day(DayNumber day) {
    // Depends on the order of DayKind: Saturday, Sunday and Holiday must come after Friday.
    return day_get_kind(day) <= DayKind::Friday;
}

DayNumber day_trading_on_or_before(DayNumber day) {
    return nearest_trading_day(day, -1);
}

DayNumber day_trading_on_or_after(DayNumber day) {
    return nearest_trading_day(day, 1);
}

DayNumber day_get_today() {
    const platform::LocalTime now = platform::local_time();
    return day_from_date(now.day, now.month, now.year);
}

DayNumber day_get_market_today() {
    return day_trading_on_or_before(day_get_today());
}

// Only the remainder by 7 matters to the holiday formulas. It drops by one each year and by two in
// a leap year. Adding 133, which is 19 weeks, keeps the key positive, so that % gives no negative
// remainder. 1989 gives 20 - 22 - 89 + 133 = 42.
int day_year_weekday_key(int year) {
    const int century = year / 100;
    const int yy = year % 100;
    return (100 * century - 400 * (century / 4)) % 28 - yy / 4 - yy + 133;
}

// Finds Easter Sunday by the Gregorian rule and goes back two days. In 1989, h is 1, l is 3 and m
// is 0, so s is 118: 118 / 31 is month 3 and 118 % 31 + 1 is day 26. Easter is 26 March and Good
// Friday the 24th.
DayNumber day_good_friday(int year) {
    const int g = year % 19;
    const int c = year / 100;
    const int h = (19 * g + c - c / 4 - (c - (c + 8) / 25 + 1) / 3 + 15) % 30;
    const int i = year % 100 / 4;
    const int k = year % 100 % 4;
    const int l = (2 * (c % 4) + 2 * i + 32 - h - k) % 7;
    const int m = (g + 11 * h + 22 * l) / 451;
    const int s = h + l - 7 * m + 114;
    const DayNumber easter_sunday = day_from_date(s % 31 + 1, s / 31, year);
    return day_add(easter_sunday, -2);
}

HolidayRecord day_compute_holidays(int year) {
    const int key = day_year_weekday_key(year);
    // The key of a leap year already counts its 29 February, which a date in February has not
    // reached, so the formula for that month adds the day back.
    const int leap = year % 4 == 0 ? 1 : 0;
    // Names and days match by position. Each floating holiday is the earliest possible date plus 0
    // to 6 days: with key 42 for 1989, Labor Day is 45 % 7 + 1, 4 September.
    return {
        .names = {"New Year's Day", "Presidents' Day", "Good Friday", "Memorial Day", "Independence Day",
                  "Labor Day", "Thanksgiving Day", "Christmas Day", "Other", "Other"},
        .days =
            {
                observed(day_from_date(1, 1, year)),
                day_from_date((leap + key + 5) % 7 + 15, 2, year),  // the third Monday
                day_good_friday(year),
                day_from_date((key + 4) % 7 + 25, 5, year),  // the last Monday
                observed(day_from_date(4, 7, year)),
                day_from_date((key + 3) % 7 + 1, 9, year),    // the first Monday
                day_from_date((key + 1) % 7 + 22, 11, year),  // the fourth Thursday
                observed(day_from_date(25, 12, year)),
            },
    };
}

std::optional<HolidayRecord> day_load_holidays(int year) {
    if (year < kFirstYear) return std::nullopt;
    RecordBytes bytes{};
    const bool is_whole =
        File(kHolidayFile, OpenMode::Read).read_at(record_offset(year), bytes).count == bytes.size();
    // The year word tells a record that was written from a place in the file that holds none, even
    // when enough bytes are there.
    if (is_whole && fil_get_word(bytes, record_at::kYear) == year) return decode_record(bytes);

    // A year that cannot be saved still has its holidays for this run; the next run tries again.
    HolidayRecord record = day_compute_holidays(year);
    day_save_holidays(year, record);
    return record;
}

// The cache is left alone: a year that is already in it keeps its old days until
// day_clear_holidays is called. Years before 1970 are refused, as their offset would be negative.
bool day_save_holidays(int year, const HolidayRecord& record) {
    if (year < kFirstYear) return false;
    File file(kHolidayFile, OpenMode::UpdateOrCreate);
    // Closing is part of the check, since a write may fail only when the file is closed.
    return file.write_at(record_offset(year), encode_record(year, record)) == SysError::None &&
           file.close() == SysError::None;
}

void day_clear_holidays() {
    cache = {};
}

}  // namespace zqr
