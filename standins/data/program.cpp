/*
 * Runs the ZQRDATA command: dat_main picks load or sample from the arguments, and both return an
 * exit status. Problems go through report to the error stream, while the message of success goes
 * to the output stream. A command line that fits neither form gets the usage text and status 2.
 */
#include "standins/data/program.h"

#include <algorithm>

#include "lib/calendar/market_calendar.h"
#include "lib/settings/settings.h"
#include "platform/process.h"
#include "standins/data/load.h"
#include "standins/data/sample.h"

namespace zqr::standins {
namespace {

constexpr int kSuccess = 0, kFailure = 1, kWrongCommandLine = 2;
constexpr std::size_t kMaxProblemsShown = 20;

constexpr std::string_view kUsage =
    "Usage: ZQRDATA load FOLDER           load CSV files into the data files of the current directory\n"
    "       ZQRDATA sample FOLDER [DATE]  write made-up CSV files that end on DATE, such as 1995-03-15\n"
    "docs/data.md describes the files.\n";

int report(const Problems& problems, std::ostream& errors) {
    // With 25 problems, the first 20 are printed and then a line for the remaining 5.
    const std::size_t shown = std::min(problems.size(), kMaxProblemsShown);
    for (const std::string& problem : std::span(problems).first(shown)) {
        errors << "ZQRDATA: " << problem << '\n';
    }
    if (shown < problems.size()) errors << "ZQRDATA: and " << problems.size() - shown << " more problems\n";
    return kFailure;
}

int load(const std::string& folder, std::ostream& out, std::ostream& errors) {
    // Comes first so that it covers the whole load, which writes several files that belong
    // together.
    platform::defer_ending_signals();
    if (const Problems problems = dat_load_folder(folder); !problems.empty()) return report(problems, errors);
    // dat_load_folder leaves the new settings in settings(), so this is the date just written.
    out << "Loaded " << folder << ". The market date is " << csv_date_text(settings().market_date) << ".\n";
    return kSuccess;
}

int sample(const std::string& folder, DayNumber last_day, std::ostream& out, std::ostream& errors) {
    if (const Problems problems = dat_write_sample(folder, last_day); !problems.empty()) {
        return report(problems, errors);
    }
    out << "Wrote made-up sample data to " << folder << ".\n";
    return kSuccess;
}

}  // namespace

int dat_main(const CommandLine& command_line, std::ostream& out, std::ostream& errors) {
    const std::string command = command_line.argument(1);
    const std::string folder = command_line.argument(2);
    const std::string date = command_line.argument(3);
    // A date that cannot be parsed leaves last_day empty, which sends the sample command on to the
    // usage text. The load command does not use last_day, but refuses a date argument.
    const auto last_day = date.empty() ? day_get_today() : csv_parse_date(date);
    if (!folder.empty() && command_line.argument(4).empty()) {
        if (command == "load" && date.empty()) return load(folder, out, errors);
        if (command == "sample" && last_day) return sample(folder, *last_day, out, errors);
    }
    errors << kUsage;
    return kWrongCommandLine;
}

}  // namespace zqr::standins
