/*
 * Reads and writes three small text files, one for each SettingsFileKind, with a default for the
 * interest rate. Both directions go through setting_path, and the reader relies on how the writer
 * ends each kind of text.
 */
#include "optmodel/option_settings.h"

#include <array>
#include <tuple>

#include "lib/calendar/date_text.h"
#include "lib/files/file_access.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"

namespace zqr {
namespace {

constexpr std::size_t kMaxSettingLength = 25;

std::string setting_path(SettingsFileKind kind) {
    // The kinds count from 1 and the names from 0, so the order here must follow the enum.
    constexpr std::array<std::string_view, 3> kNames{"interate.dat", "strategy.dat", "voldate.dat"};
    return prm_data_path(DataDirectory::Option, kNames[static_cast<int>(kind) - 1]);
}

}  // namespace

std::string opt_read_setting(SettingsFileKind kind) {
    std::array<std::byte, kMaxSettingLength> bytes{};
    if (!fil_read_start(setting_path(kind), bytes)) return {};
    return fil_get_text(bytes, 0, kind == SettingsFileKind::VolatilityDate ? kDateTextLength : bytes.size());
}

void opt_write_setting(SettingsFileKind kind, std::string_view text) {
    std::string content(text);
    if (kind == SettingsFileKind::StrategyFlags) content += '\0';
    // The date is read back at a fixed length, so a longer text is cut and a shorter one filled
    // with zero bytes.
    if (kind == SettingsFileKind::VolatilityDate) content.resize(kDateTextLength);
    // A rate has no terminator, so the tail of an older text would be read as more digits.
    std::ignore = fil_write_start(setting_path(kind), fil_bytes_of(content), OldTail::Cut);
}

double opt_read_interest_rate() {
    const double percent = txt_to_double(opt_read_setting(SettingsFileKind::InterestRate));
    // Zero means no rate: a stored 0.00 also comes back as 4.3.
    return percent == 0 ? kDefaultInterestRate : percent;
}

void opt_write_interest_rate(double percent) {
    opt_write_setting(SettingsFileKind::InterestRate, txt_format_two_decimals(percent));
}

}  // namespace zqr
