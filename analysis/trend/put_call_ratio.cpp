/*
 * Works out the implied volatility and put/call figures of a ticker's options for the pricing date
 * and prints them. The day's ratio is first put into the ticker's history, a ring of slots indexed
 * by a running count of weekdays, and is then compared with the mean of the latest slots. The
 * history is passed on in memory, so the comparison works even if the file could not be read or
 * written.
 */
#include "analysis/trend/put_call_ratio.h"

#include <algorithm>
#include <string>

#include "analysis/trend/series.h"
#include "lib/files/file_change.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"

namespace zqr::analysis {
namespace {

constexpr std::string_view kHistorySuffix = "pcr.hst";
// Pages are counted from 1: this is the page that is read at offset 0.
constexpr int kHistoryPage = 1;

// One page of 16-bit slots: each weekday's put/call ratio in percent, 0 for none. The slots are used round
// and round.
struct PcrHistoryFile {
    static constexpr int kSlotCount = 244;
    static constexpr std::size_t kSlotSize = 2;

    Page page{};

    std::int16_t ratio(int weekday_count) const { return fil_get_int16(page, offset(weekday_count)); }
    void set_ratio(int weekday_count, std::int16_t ratio) {
        fil_put_int16(page, offset(weekday_count), ratio);
    }

    static std::size_t offset(int weekday_count) {
        // The remainder of a negative number is negative in C++, so the slot count is added before
        // the second remainder. A count of 250 gives slot 6 and byte 12; a count of -3, which
        // looking back from a small count can produce, gives slot 241 and byte 482.
        return (weekday_count % kSlotCount + kSlotCount) % kSlotCount * kSlotSize;
    }
};

constexpr int kMeanWeekdays = 10;

constexpr int kFiguresRow = 15;
constexpr int kCallColumn = 60, kPutColumn = 65, kRatioColumn = 75;

// No figure here is negative, whatever volumes a damaged price file holds.
std::int16_t whole_percent(double percent) {
    return round_to<std::int16_t>(std::max(percent, 0.0));
}

// The volume must be the total of the options whose volatility is above 0, or the weights do not
// add up to 1. Volumes of 30 and 10 with volatilities of 20 and 40 and a total of 40 give 15 + 10
// = 25.
std::int16_t mean_iv(std::span<const ValuedOption> options, std::int16_t ValuedOption::*iv, double volume) {
    if (volume <= 0) return 0;
    double mean = 0.0;
    for (const ValuedOption& option : options) {
        if (option.*iv > 0) mean += option.volume / volume * option.*iv;
    }
    return whole_percent(mean);
}

// Returns the history with the ratio in it. A file that cannot be read is left as it is.
PcrHistoryFile store_ratio(const std::string& ticker, int weekday_count, std::int16_t ratio) {
    const std::string path = prm_data_path(DataDirectory::Option, ticker + std::string(kHistorySuffix));
    File file = fil_open_checked(path, OpenMode::UpdateOrCreate);
    PcrHistoryFile history;
    const bool read = file.is_open() && fil_read_at(file, 0, history.page).has_value();
    // The ratio goes in after the read, which would otherwise overwrite it, and regardless of
    // whether the read worked, since the caller needs today's slot either way.
    history.set_ratio(weekday_count, ratio);
    if (read) {
        FileChange change(file);
        change.write(kHistoryPage, history.page);
        if (change.commit()) fil_close_checked(file);
    }
    return history;
}

std::int16_t percent_of_recent_mean(std::int16_t ratio, const PcrHistoryFile& history, int weekday_count) {
    int count = 0;
    double sum = 0.0;
    for (int back = 0; back < kMeanWeekdays; ++back) {
        const int stored = history.ratio(weekday_count - back);
        // Empty slots are left out of the count as well as the sum, so days without a ratio do not
        // pull the mean down.
        if (stored <= 0) continue;
        ++count;
        sum += stored;
    }
    // Today's ratio is part of its own mean. With 120 today and 80 on the nine weekdays before,
    // the mean is 84 and the result about 143; with no earlier ratios it is 100.
    return whole_percent(count > 0 ? ratio / (sum / count) * kToPercent : 0.0);
}

}  // namespace

PutCallFigures trd_calc_put_call_ratio(const AnalysisState& state) {
    const IvSums& sums = state.iv_sums;
    const std::int16_t ratio =
        whole_percent(sums.call_volume > 0 ? sums.put_volume / sums.call_volume * kToPercent : 0.0);
    const int weekday_count = day_count_weekdays(state.pricing_date);
    // The ratio must be stored before the comparison below, which reads today's slot from the
    // returned history.
    const PcrHistoryFile history = store_ratio(state.ticker, weekday_count, ratio);
    return {
        .mean_call_iv = mean_iv(state.options, &ValuedOption::call_iv, sums.call_iv_volume),
        .mean_put_iv = mean_iv(state.options, &ValuedOption::put_iv, sums.put_iv_volume),
        .relative_ratio = percent_of_recent_mean(ratio, history, weekday_count),
    };
}

void trd_show_put_call_ratio(const PutCallFigures& figures) {
    const auto print = [](int column, int figure) { scr_print(kFiguresRow, column, std::to_string(figure)); };
    print(kCallColumn, figures.mean_call_iv);
    print(kPutColumn, figures.mean_put_iv);
    constexpr int kThreeDigits = 100;
    // Starting one column earlier keeps the last digit in place: 85 from column 75 and 143 from
    // column 74 both end in column 76.
    print(figures.relative_ratio < kThreeDigits ? kRatioColumn : kRatioColumn - 1, figures.relative_ratio);
}

}  // namespace zqr::analysis
