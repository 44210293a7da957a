#pragma once

// Reading CSV files whose first row names the columns. Whatever is wrong with a row is noted as a problem
// and reading goes on, so that one run tells the user about all of them.

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/calendar/day_number.h"

namespace zqr::standins {

// Each as "file:line: reason".
using Problems = std::vector<std::string>;

struct Limits {
    double low = 0.0;
    double high = 0.0;
    std::optional<int> decimals;  // the most that the file keeps, where it keeps a fixed number
};

// One row's cells, by their columns' names in any letter case. A column that the file lacks is empty.
// A cell without a fallback must be filled. After a problem the results are harmless but mean nothing.
class CsvRow {
public:
    CsvRow(std::span<const std::string> columns, std::span<const std::string> cells)
        : columns_(columns), cells_(cells) {}

    std::string_view cell(std::string_view column) const;
    bool has(std::string_view column) const { return !cell(column).empty(); }

    // Plain ASCII; may be empty.
    std::string text(std::string_view column, int max_length);

    // Letters and digits, upper-cased: what may become part of a file's name.
    std::string symbol(std::string_view column, int max_length);

    // The first letter of one of the words, given as "Call|Put". The letter alone stands for its word.
    char choice(std::string_view column, std::string_view words, std::optional<char> fallback = {});

    double number(std::string_view column, Limits limits, std::optional<double> fallback = {});
    std::int64_t whole(std::string_view column, Limits limits, std::optional<double> fallback = {});

    // Written 1995-03-15.
    DayNumber date(std::string_view column);

    // Only a row's first problem is kept: the others tend to follow from it.
    void require(bool condition, std::string_view reason);
    const std::string& problem() const { return problem_; }

private:
    void require_cell(bool condition, std::string_view column, std::string_view expected);

    std::span<const std::string> columns_;
    std::span<const std::string> cells_;
    std::string problem_;
};

// A file or directory of a folder by its name in any letter case; as spelled when there is none.
std::filesystem::path csv_find(const std::filesystem::path& folder, std::string_view name);

// The CSV files of a directory, in order. A missing directory has none.
std::vector<std::filesystem::path> csv_files_in(const std::filesystem::path& directory, Problems& problems);

// Hands each row of a file to the reader. A missing file has no rows.
void csv_read_file(const std::filesystem::path& path, Problems& problems,
                   const std::function<void(CsvRow&)>& read_row);

// Nothing unless the text is a date from 1980 to 2068, the years that the data files can hold.
std::optional<DayNumber> csv_parse_date(std::string_view text);
std::string csv_date_text(DayNumber day);

}  // namespace zqr::standins
