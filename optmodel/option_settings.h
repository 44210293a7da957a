#pragma once

// The one-line settings files of the option data directory.

#include <string>
#include <string_view>

namespace zqr {

enum class SettingsFileKind {
    InterestRate = 1,    // interate.dat
    StrategyFlags = 2,   // strategy.dat
    VolatilityDate = 3,  // voldate.dat
};

// Empty when the file is missing.
std::string opt_read_setting(SettingsFileKind kind);

// A failure is shown in the file error window.
void opt_write_setting(SettingsFileKind kind, std::string_view text);

// In percent.
inline constexpr double kDefaultInterestRate = 4.3;
double opt_read_interest_rate();
void opt_write_interest_rate(double percent);

}  // namespace zqr
