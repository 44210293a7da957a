#pragma once

// COMM.ER in the current directory, where batch work writes its problems.

#include <string_view>

#include "lib/calendar/day_number.h"

namespace zqr {

inline constexpr std::string_view kErrorLogName = "COMM.ER";

enum class ErrorLogSource { Communications = 1, DbUpdate, KpwPro, Reports, Portfolio };

struct ErrorLogEntry {
    ErrorLogSource source = ErrorLogSource::Portfolio;
    std::string_view ticker;  // may be empty
    DayNumber day = 0;
    std::string_view message;
};

// Append an entry, wrapped when it is long, or a plain line. False after the file error window.
bool fil_append_error_log(const ErrorLogEntry& entry);
bool fil_append_log_line(std::string_view text);

}  // namespace zqr
