/*
 * Holds a compile-time table of field descriptions for the settings texts and hands out entries by
 * SettingsField. Three small builders cover the shapes that recur, so that a row comes down to a
 * prompt and, for a choice, its letters. A row's place is its only link to the enum, so the two
 * must change together.
 */
#include "lib/settings/setup_form.h"

namespace zqr {
namespace {

constexpr FieldDesc directory(std::string_view prompt) {
    return {.size = 30, .type = FieldType::UpperWords, .prompt = prompt};
}

constexpr FieldDesc device(std::string_view prompt) {
    return {.size = 4, .type = FieldType::UpperWords, .prompt = prompt};
}

constexpr FieldDesc choice(std::string_view letters, std::string_view prompt) {
    return {.size = 2, .type = FieldType::Choice, .valid_chars = letters, .prompt = prompt};
}

// Three neighbouring rows share this one, since each position of the date order may take any of
// the three letters.
constexpr FieldDesc kDatePart =
    choice("MmDdYy", "Valid date entries are (M)onth, (D)ay and (Y)ear. Press F1 for Help.");

// By SettingsField.
constexpr std::array<FieldDesc, kSettingsFieldCount> kSetupForm{
    directory("Enter market data path.  Press F1 for Help."),
    directory("Enter ticker data path.  Press F1 for Help."),
    directory("Enter option data path.  Press F1 for Help."),
    directory("Enter group/sector data path.  PRESS F1 for Help."),
    directory("Enter zovozi dazeviv data path.  Press F1 for Help."),
    directory("Enter report files data path.  Press F1 for Help."),
    kDatePart,
    kDatePart,
    kDatePart,
    choice("/.", "Valid delimiters are '.' and '/'.  Press F1 for Help."),
    device("Valid graphics board types are CGA, CGC, EGA, VGA, HER. Press F1 for Help."),
    device("Valid printer types are OTH, P24, HPL and HPD. Press F1 for Help."),
    choice("YNyn", "Enter 'Y' to enable a printer check.  Press F1 for Help"),
    choice("DFI4", "Valid storage types are (F)raction, (I)nteger, (D)ecimal, (4)Digit Decimal."),
    choice("DFI4", "Valid display types are (F)raction, (I)nteger, (D)ecimal, (4)Digit Decimal."),
};

}  // namespace

// A value past the table makes at() throw std::out_of_range. The reference is to static storage,
// so it stays valid.
const FieldDesc& prm_setup_field(SettingsField field) {
    return kSetupForm.at(static_cast<std::size_t>(field));
}

}  // namespace zqr
