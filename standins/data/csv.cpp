/*
 * Reads CSV files line by line and checks the cells as they are fetched. csv_read_file passes each
 * line to read_line, which takes the first one with content as the header and hands later ones to
 * the callback as a CsvRow. A getter that meets a bad cell still returns a value, and the row
 * keeps its first problem, which becomes the line's entry in Problems. So a callback has to look
 * at the row's problem before it relies on the values.
 */
#include "standins/data/csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr::standins {
namespace {

// CsvRow::date names the same years in its message, so the two must change together.
constexpr int kFirstYear = 1980, kLastYear = 2068;

// Spreadsheets put this in front of a file in UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A cell in double quotes may hold commas, and a quote written twice. Nothing when a quote stays open.
std::optional<std::vector<std::string>> split_line(std::string_view line) {
    // Starts with one cell, so even an empty line yields one, and header_problem can take the
    // first without a check.
    std::vector<std::string> cells(1);
    bool quoted = false;
    char previous = '\0';
    for (const char character : line) {
        if (character == '"') {
            // A quote right after a closing one was written twice: it is kept and opens the quotes
            // again. So "a""b" gives a"b, while "" alone opens and closes an empty cell.
            if (!quoted && previous == '"') cells.back() += character;
            quoted = !quoted;
        } else if (character == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += character;
        }
        previous = character;
    }
    if (quoted) return std::nullopt;
    // Blanks at the ends go even if they stood inside quotes.
    for (std::string& cell : cells) cell = txt_trim(cell);
    return cells;
}

// Either would otherwise show as a cell that is missing from every row, or as a first row lost.
std::string header_problem(std::span<const std::string> columns) {
    const std::string& first = columns.front();
    // Without commas the whole header is one cell, so a wrong separator shows up inside it.
    if (first.find_first_of(";\t") != std::string::npos) return "the cells must be separated by commas";
    if (csv_parse_date(first)) return "the first row must name the columns";
    return {};
}

// Takes the line as the header when there is none yet. Returns the line's problem, if any.
std::string read_line(std::string_view line, std::vector<std::string>& columns,
                      const std::function<void(CsvRow&)>& read_row) {
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    // The file is read in binary, which leaves the first half of a CR LF line end in place.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto cells = split_line(line);
    if (!cells) return "a quotation mark is not closed";
    // Skips blank lines and rows of nothing but commas, also in front of the header.
    if (std::ranges::all_of(*cells, txt_is_empty)) return {};
    if (columns.empty()) {
        // Kept even if it turns out bad. Otherwise the next row would be taken for the header and
        // bring a problem of its own.
        columns = *cells;
        return header_problem(columns);
    }
    // With equal counts, CsvRow::cell can use a column's position for the cells without a check.
    if (cells->size() != columns.size()) {
        return txt_printf("the row has %zu cells, but the header has %zu", cells->size(), columns.size());
    }
    CsvRow row(columns, *cells);
    read_row(row);
    return row.problem();
}

// Bytes above 127 fail whether char is signed or not: they are either negative or greater than
// '~'.
bool is_plain(char character) {
    return character >= ' ' && character <= '~';
}

// Whether the value has no more decimals than are kept, and would not be rounded. Decimals such as 0.1 are a
// hair off in binary, far less than the tolerance.
bool has_decimals(double value, std::optional<int> decimals) {
    constexpr double kTolerance = 1e-6;
    if (!decimals) return true;
    const double scaled = value * std::pow(10.0, *decimals);
    // For two decimals, 12.34 scales to about 1234 and passes, but 12.345 scales to 1234.5, half a
    // unit off, and fails.
    return std::abs(scaled - std::round(scaled)) < kTolerance;
}

}  // namespace

// An unknown column gives the same empty text as an empty cell. If two columns share a name, the
// first one counts.
std::string_view CsvRow::cell(std::string_view column) const {
    for (std::size_t n = 0; n < columns_.size(); ++n) {
        if (txt_equal_ignoring_case(columns_[n], column)) return cells_[n];
    }
    return {};
}

// An empty cell passes, unlike in symbol.
std::string CsvRow::text(std::string_view column, int max_length) {
    const std::string_view text = cell(column);
    require_cell(txt_length(text) <= max_length && std::ranges::all_of(text, is_plain), column,
                 txt_printf("at most %d ASCII characters", max_length));
    return std::string(text);
}

std::string CsvRow::symbol(std::string_view column, int max_length) {
    const std::string_view text = cell(column);
    const bool is_alphanumeric = std::ranges::all_of(
        text, [](char character) { return txt_is_letter(character) || txt_is_digit(character); });
    // The test for an empty text is needed because all_of holds for no characters at all.
    require_cell(!text.empty() && txt_length(text) <= max_length && is_alphanumeric, column,
                 txt_printf("at most %d letters and digits", max_length));
    return txt_upper(text);
}

// The words are separated by '|', and a cell may hold a whole word or its first letter, in either
// case. For "Buy|Sell", both "sell" and "S" return 'S'. The words must differ in their first
// letter, since that is all the caller gets and the first match wins. The list and its words must
// not be empty.
char CsvRow::choice(std::string_view column, std::string_view words, std::optional<char> fallback) {
    const std::string_view text = cell(column);
    if (text.empty() && fallback) return *fallback;
    for (std::size_t start = 0; start < words.size();) {
        // For the last word find returns npos, and substr cuts the huge count down to what is
        // left.
        const std::string_view word = words.substr(start, words.find('|', start) - start);
        if (txt_equal_ignoring_case(text, word) || txt_equal_ignoring_case(text, word.substr(0, 1))) {
            return word.front();
        }
        start += word.size() + 1;
    }
    require_cell(false, column, "one of " + std::string(words));
    return words.front();
}

double CsvRow::number(std::string_view column, Limits limits, std::optional<double> fallback) {
    const std::string_view text = cell(column);
    if (text.empty() && fallback) return *fallback;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole cell must be used up, so "12x" is no number. A NaN, which from_chars can read,
    // fails both comparisons with the limits.
    const bool is_number = error == std::errc{} && end == text.data() + text.size();
    if (is_number && value >= limits.low && value <= limits.high && has_decimals(value, limits.decimals)) {
        return value;
    }
    std::string expected = txt_printf("a number from %.12g to %.12g", limits.low, limits.high);
    if (limits.decimals) expected += txt_printf(" with at most %d decimals", *limits.decimals);
    require_cell(false, column, expected);
    return limits.low;
}

std::int64_t CsvRow::whole(std::string_view column, Limits limits, std::optional<double> fallback) {
    const double value = number(column, limits, fallback);
    // If number has already failed, its problem stays, as require keeps only the first.
    require_cell(value == std::trunc(value), column, "a whole number");
    return saturate<std::int64_t>(value);
}

DayNumber CsvRow::date(std::string_view column) {
    const auto day = csv_parse_date(cell(column));
    require_cell(day.has_value(), column, "a date from 1980 to 2068 written like 1995-03-15");
    return day.value_or(0);
}

void CsvRow::require(bool condition, std::string_view reason) {
    if (!condition && problem_.empty()) problem_ = reason;
}

void CsvRow::require_cell(bool condition, std::string_view column, std::string_view expected) {
    if (condition) return;
    // Comes first on purpose: once a missing cell is noted, the next call changes nothing, so the
    // row is not told what an absent cell must be.
    require(has(column), std::string(column) + " is missing");
    require(false, std::string(column) + " must be " + std::string(expected));
}

// An exact name wins over one that differs in case. If neither is found, the path comes back as
// asked for, and csv_read_file passes over a file that does not exist. Errors in reading the
// folder end the search without an exception.
std::filesystem::path csv_find(const std::filesystem::path& folder, std::string_view name) {
    std::error_code error;
    if (std::filesystem::exists(folder / name, error)) return folder / name;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        if (txt_equal_ignoring_case(entry->path().filename().string(), name)) return entry->path();
    }
    return folder / name;
}

void csv_read_file(const std::filesystem::path& path, Problems& problems,
                   const std::function<void(CsvRow&)>& read_row) {
    std::error_code error;
    // A missing file is no problem. If its existence cannot be determined, reading goes on, and a
    // failure to open is reported at the end.
    if (!std::filesystem::exists(path, error) && !error) return;

    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> columns;
    std::string line;
    // Counts header and blank lines too, so the number matches the line in an editor.
    for (int number = 1; std::getline(file, line); ++number) {
        const std::string problem = read_line(line, columns, read_row);
        if (!problem.empty()) {
            problems.push_back(txt_printf("%s:%d: %s", path.c_str(), number, problem.c_str()));
        }
    }
    // Reading to the end sets eof. A file that did not open, or broke off, leaves it unset.
    if (!file.eof()) problems.push_back(path.string() + ": cannot be read");
}

std::vector<std::filesystem::path> csv_files_in(const std::filesystem::path& directory, Problems& problems) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error);
         entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (txt_equal_ignoring_case(entry->path().extension().string(), ".csv")) {
            files.push_back(entry->path());
        }
    }
    // A missing folder just means no files. After an error midway, the files found so far are
    // still returned.
    if (error && error != std::errc::no_such_file_or_directory) {
        problems.push_back(directory.string() + ": " + error.message());
    }
    // Directories are listed in no particular order, so sorting gives the same sequence on each
    // run.
    std::ranges::sort(files);
    return files;
}

std::optional<DayNumber> csv_parse_date(std::string_view text) {
    constexpr std::string_view kPicture = "YYYY-MM-DD";
    if (text.size() != kPicture.size()) return std::nullopt;
    // Finds each part by its letter in the picture: in "1995-03-15" the month is read from
    // position 5, where "03-15" gives 3.
    const auto part = [&](char letter) { return txt_to_int(text.substr(kPicture.find(letter))); };
    const int year = part('Y');
    if (year < kFirstYear || year > kLastYear || !day_check_ymd(year, part('M'), part('D'))) {
        return std::nullopt;
    }

    const DayNumber day = day_from_date(part('D'), part('M'), year);
    // Writing the date out again catches what the number parsing lets through, such as
    // "1995/03/15", which comes back with hyphens and so differs.
    if (csv_date_text(day) != text) return std::nullopt;
    return day;
}

// The padding matters to csv_parse_date, which accepts only texts that equal this form.
std::string csv_date_text(DayNumber day) {
    const CalendarDate date = day_to_date(day);
    return txt_printf("%04d-%02d-%02d", date.year, date.month, date.day);
}

}  // namespace zqr::standins
