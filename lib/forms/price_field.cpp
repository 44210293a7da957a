/*
 * Edits a price field from its prompt to its result. Keys go to apply_editing_key() or, as
 * characters, to prc_type_char(), until one of them ends the edit and the text parses as a price.
 * fit_to_storage() then turns that price into one the storage type can hold and says whether a
 * warning is due. The text returned is written from this stored price, not from what was typed.
 */
#include "lib/forms/price_field.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "lib/forms/field_editor.h"
#include "lib/forms/price_typing.h"
#include "lib/help/help.h"
#include "lib/prices/price_text.h"
#include "lib/screen/machine.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

// --- What the storage type makes of a price

// By StorageWarning.
constexpr std::array<std::array<std::string_view, 3>, 4> kWarnings{{
    {"The storage type for this ticker is an Integer.  You have entered",
     "a fraction or decimal.  The fraction or decimal portion of the", "ticker price will be truncated."},
    {"You have entered a fraction or decimal number larger than what is",
     "allowable for this ticker's storage type.  The ticker price will", "be limited to 65535."},
    {"The storage type for this ticker is Fraction.  The decimal price",
     "that you have entered can not be converted directly into a stock",
     "fraction.  Your entry will be converted into the closest fraction."},
    {"The storage type for this ticker is a 2 Digit Decimal. The ticker",
     "price that you have entered can not be converted into a two digit",
     "decimal and will be rounded to two decimal places."},
}};

// The value is what the storage type keeps. The warning is empty when that is the typed price,
// apart from noise.
struct StoredPrice {
    double value = 0.0;
    std::optional<StorageWarning> warning;
};

double nearest_fraction(double value) {
    // If kFractionParts is 32, 12.99 gives 415.68 parts, rounded to 416, which is 13.
    return std::round(value * kFractionParts) / kFractionParts;
}

// Reading decimals leaves a last bit of noise, which is no reason for a warning.
StoredPrice rounded(double value, double nearest, StorageWarning warning) {
    constexpr double kNoise = 1e-9;
    // The rounded value is returned here too, so the noise is dropped without a warning.
    if (std::abs(nearest - value) < kNoise) return {nearest};
    return {nearest, warning};
}

StoredPrice fit_to_storage(double value, PriceType storage) {
    if (value == std::trunc(value)) {
        // An Integer price has no limit here, as prc_type_char() already keeps whole numbers
        // within 32 bits. The other types stop at kMaxWholePrice.
        if (storage == PriceType::Integer || value <= kMaxWholePrice) return {value};
        return {kMaxWholePrice, StorageWarning::Limited};
    }
    switch (storage) {
    // Whole prices have returned above, so something is cut off here and the warning is due: 12.75
    // becomes 12.
    case PriceType::Integer: return {std::trunc(value), StorageWarning::Truncated};
    case PriceType::Fraction:
        // Tests the rounded price, since rounding can carry it to the next whole number. A
        // fraction just above kMaxWholePrice that does not round up that far is kept.
        if (nearest_fraction(value) >= kMaxWholePrice + 1) return {kMaxWholePrice, StorageWarning::Limited};
        return rounded(value, nearest_fraction(value), StorageWarning::NearestFraction);
    case PriceType::TwoDecimals:
        // Writing the price and reading it back gives exactly the value its stored text stands
        // for. 12.346 comes back as 12.35, which differs by more than the noise and so warns.
        return rounded(value, prc_parse_price(prc_format_stored(value, storage)).value,
                       StorageWarning::TwoDecimals);
    default: return {value};
    }
}

// --- The keys

bool leaves_field(Key key) {
    constexpr std::array kLeavingKeys{Key::Enter, Key::CtrlEnter, Key::Esc, Key::Plus, Key::CtrlBackspace};
    return fld_is_paging_key(key) || std::ranges::find(kLeavingKeys, key) != kLeavingKeys.end();
}

// The insert mode stays as the user set it.
void clear_text(FieldText& edit) {
    edit.text.clear();
    edit.position = 0;
}

// False for a key that neither moves the cursor nor deletes.
bool apply_editing_key(Key key, FieldText& edit) {
    switch (key) {
    case Key::Home:
    case Key::CtrlLeft: edit.position = 0; break;
    case Key::End:
    case Key::CtrlRight: edit.position = txt_length(edit.text); break;
    case Key::Left: fld_cursor_left(edit); break;
    // fld_cursor_right() would stop on the field's last position. Here the cursor may go past a
    // full text, from where Backspace can delete its last character.
    case Key::Right: edit.position = std::min(edit.position + 1, txt_length(edit.text)); break;
    case Key::Ins: fld_toggle_insert(edit); break;
    case Key::Del: fld_delete_char(edit); break;
    case Key::Backspace:
        // At the start of the text there is nothing to the left, and Backspace must not delete the
        // character under the cursor.
        if (fld_backspace_move(edit)) fld_delete_char(edit);
        break;
    case Key::CtrlD: clear_text(edit); break;
    case Key::CtrlK: fld_delete_to_end(edit); break;
    default: return false;
    }
    return true;
}

// Returns the key that ended the editing.
Key edit_text(const FieldDesc& field, FieldText& edit) {
    for (;;) {
        const Key key = fld_show_and_wait(field, edit);
        if (leaves_field(key)) return key;
        if (key == Key::F1) hlp_show_message(field.help);
        // Extended keys that have no use here are ignored, so only characters reach
        // prc_type_char().
        if (apply_editing_key(key, edit) || is_extended(key)) continue;

        const PriceKeystroke keystroke = prc_type_char(key_char(key), edit);
        if (keystroke == PriceKeystroke::Refused) sys_beep();
        // Returns the character itself as the key, as with the 8 of "12 3/8". fld_is_enter()
        // counts it as Enter.
        if (keystroke == PriceKeystroke::Completed) return key;
    }
}

// A text that is no price is cleared, and the parser's message stays on the prompt line for the next try.
FieldResult edit_until_valid(const FieldDesc& field, std::string_view initial) {
    // Made once, outside the loop, so that the insert mode lasts from one try to the next.
    FieldText edit(field, initial);
    for (;;) {
        const Key key = edit_text(field, edit);
        // Every key that ends the edit comes through this test, Esc included, so the caller must
        // look at the result's key as well as its value.
        const ParsedPrice price = prc_parse_price(edit.text);
        if (price.error == PriceError::None) return {.key = key, .text = edit.text, .value = price.value};
        sys_beep();
        clear_text(edit);
    }
}

}  // namespace

// Rounding first keeps 12.99 from being written as "12 1/1", which nothing can read.
std::string prc_field_text(double value, PriceType format) {
    return prc_format_stored(format == PriceType::Fraction ? nearest_fraction(value) : value, format);
}

FieldResult prc_edit_price_field(const FieldDesc& field, std::string_view initial, PriceType storage,
                                 PriceType format) {
    scr_show_prompt(colours().field_edit, field.prompt);
    kbd_flush();
    const FieldResult typed = edit_until_valid(field, initial);
    // Shows the typed text while a warning is up. The stored price replaces it after the warning.
    fld_show(field, colours().field_edit, typed.text);

    const StoredPrice price = fit_to_storage(typed.value, storage);
    if (price.warning) prc_show_storage_warning(*price.warning);

    const std::string text = prc_field_text(price.value, format);
    // Only the shown text is cut to the width; the result carries the whole of it.
    fld_show(field, colours().field_display, std::string_view(text).substr(0, field.width()));
    // Must follow the warning, which puts back the prompt line it covered when it closes.
    scr_blank(kPromptLine);
    return {.key = typed.key, .text = text, .value = price.value};
}

void prc_show_storage_warning(StorageWarning warning) {
    constexpr Rect kWindow{.top = 5, .left = 8, .bottom = 15, .right = 75};
    constexpr int kFirstTextRow = 10, kPromptCol = 21;
    // Both must be saved before anything is drawn. Their destructors put the screen back after the
    // key at the end.
    const SavedRect under_window(kWindow);
    const SavedRect under_prompt(kPromptLine);

    const ColourPair frame = colours().library_frame;
    scr_open_window(kWindow, FrameStyle::Blank, {frame, frame.fg}, " ERROR - Storage Type Inconsistancy ");
    // The text begins on the left edge, so only the top and the bottom of the frame stay.
    scr_clear_rect({kWindow.top + 1, kWindow.left, kWindow.bottom - 1, kWindow.right},
                   colours().library_text);
    int row = kFirstTextRow;
    // The enumerator's number is the row in kWarnings, so a new StorageWarning needs its row at
    // the same place.
    for (const std::string_view line : kWarnings[static_cast<int>(warning)]) {
        scr_print_at(row++, kWindow.left, colours().library_text, line);
    }
    scr_clear_rect(kPromptLine, colours().help_prompt);
    scr_print_at(kPromptRow, kPromptCol, colours().help_prompt, kAnyKeyPrompt);
    // The key only closes the window and is dropped.
    kbd_get_key();
}

}  // namespace zqr
