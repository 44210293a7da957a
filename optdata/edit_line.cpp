/*
 * Runs the entry of one option through six fields, from its code to its status. edit() changes
 * only the typed text; accept() and go_back() carry that text into the option and move to a
 * neighbouring field, whose text is then filled from the option. The code field differs from the
 * rest: it looks the option up in the list or starts a new one. The option being edited and the
 * copy found in the list are kept apart, so a caller can compare them.
 */
#include "optdata/edit_line.h"

#include <array>
#include <utility>

#include "lib/forms/field_editor.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optdata/list_layout.h"
#include "optdata/strike_grid.h"
#include "optmodel/expiration.h"

namespace zqr::optdata {
namespace {

using Field = EditLine::Field;

// Indexed by Field, so the rows must stay in the order of that enum.
constexpr std::array kFields{
    FieldDesc{.row = kEditRow,
              .col = list_col::kCode,
              .size = 6,
              .type = FieldType::UpperWords,
              .help = Help::OptionCode,
              .prompt = "Enter option ticker code, CTRL ENTER for series or ESCape."},
    FieldDesc{.row = kEditRow,
              .col = list_col::kMonth,
              .size = 4,
              .type = FieldType::Words,
              .help = Help::Month,
              .prompt = "Enter expiration month for option, F1 for help, or ESCape to exit."},
    FieldDesc{.row = kEditRow,
              .col = list_col::kType,
              .size = 2,
              .type = FieldType::Choice,
              .help = Help::OptionType,
              .valid_chars = "CP",
              .prompt = "Enter (C)all or (P)ut for the option type, F1 for help, or ESCape to exit."},
    FieldDesc{.row = kEditRow,
              .col = list_col::kStrike,
              .size = 7,
              .type = FieldType::Decimal,
              .help = Help::StrikePrice,
              .min_text = "2.50",
              .max_text = "9999",
              .prompt = "Enter the strike price, F1 for help, or ESCape to exit."},
    FieldDesc{.row = kEditRow,
              .col = list_col::kMultiplier,
              .size = 4,
              .type = FieldType::Integer,
              .help = Help::Multiplier,
              .min_text = "1",
              .max_text = "999",
              .prompt = "Enter contract multiplier, F1 for help, or ESCape to exit."},
    FieldDesc{.row = kEditRow,
              .col = list_col::kStatus,
              .size = 2,
              .type = FieldType::Choice,
              .help = Help::Status,
              .valid_chars = "AI",
              .prompt = "Enter (A)ctive or (I)nactive for status code, F1 for help, or ESCape to exit."},
};

constexpr const FieldDesc& desc_of(Field field) {
    return kFields[static_cast<int>(field)];
}

// Does not check its range: accept() stops at Status and go_back() at Code before they step.
constexpr Field neighbour(Field field, int offset) {
    return static_cast<Field>(static_cast<int>(field) + offset);
}

}  // namespace

// The alternate root copies root_, which works because root_ is declared first. Until a mapping is
// found, read_code() compares with the same root twice.
EditLine::EditLine(const TiclistRecord& ticker, std::string listing_date)
    : root_(ticker.option_root),
      alternate_root_(root_),
      is_index_(ticker.kind == TickerKind::Index),
      listing_date_(std::move(listing_date)) {}

Key EditLine::edit() {
    // A copy, since the table is constant and this screen adds a key that leaves the field.
    FieldDesc desc = desc_of(field_);
    desc.also_left_by = Key::CtrlS;
    FieldResult result = fld_edit(desc, text_);
    text_ = std::move(result.text);
    return result.key;
}

bool EditLine::accept(IndexedFile& list) {
    // False covers both a refused text and a step to the next field; field() tells the two apart.
    if (!(field_ == Field::Code ? take_code(list) : take_text())) return false;
    if (field_ == Field::Status) return true;
    go_to(neighbour(field_, 1));
    return false;
}

void EditLine::go_back() {
    if (field_ == Field::Code) return;
    // The result is ignored on purpose: a blank or an unknown month leaves the stored value alone
    // and does not block the way back.
    take_text();
    go_to(neighbour(field_, -1));
}

void EditLine::return_to_code() {
    // Comes before the code is cleared, because it fills the field with that code. The other way
    // round the field would be empty.
    go_to(Field::Code);
    option_.code.clear();  // so that the code is looked up again, without the changes given up
}

void EditLine::clear() {
    field_ = Field::Code;
    text_.clear();
    option_ = {};
    listed_.reset();
    opt_show_on_edit_line("");
}

// The part behind the root has a fixed length, so a ticker with a shorter root has shorter codes.
int EditLine::code_length() const {
    return txt_length(root_) + kOptionCodeLength - kOptionRootLength;
}

std::optional<OptionSortKey> EditLine::read_code(std::string_view code) const {
    const std::string root = opt_code_root(code);
    if (txt_length(code) != code_length()) return std::nullopt;
    if (root != root_ && root != alternate_root_) return std::nullopt;
    return opt_code_month(code);
}

void EditLine::go_to(Field field) {
    // Set first, as stored_text() goes by the current field.
    field_ = field;
    text_ = stored_text();
    opt_show_list_row(kEditRow, option_);
}

// Gives the text exactly as the field first shows it, cut to its width. take_text() compares with
// it to tell whether anything was typed, so both must see the same form. A strike of 0 shows as an
// empty field.
std::string EditLine::stored_text() const {
    const OptionSortKey& key = option_.key;
    const int width = desc_of(field_).width();
    switch (field_) {
    case Field::Code: return option_.code;
    case Field::Month: return std::string(opt_month_name(key.month));
    case Field::Type: return txt_of_letter(key.type);
    case Field::Strike:
        return key.strike_hundredths > 0 ? txt_format_two_decimals(key.strike()).substr(0, width) : "";
    case Field::Multiplier: return std::to_string(option_.multiplier).substr(0, width);
    case Field::Status: return txt_of_letter(option_.status);
    }
    return {};
}

bool EditLine::take_text() {
    // Also ensures that front() below has a character to read.
    if (txt_trim(text_).empty()) return false;

    // A narrow field may not show all of what is stored.
    if (text_ == stored_text()) return true;

    switch (field_) {
    case Field::Month: {
        const std::optional<int> month = opt_month_of_name(text_);
        // An unknown name keeps the former month, while the return value still reports the
        // refusal.
        option_.key.month = month.value_or(option_.key.month);
        return month.has_value();
    }
    case Field::Type: option_.key.type = opt_type_of(text_.front()); break;
    case Field::Strike: option_.key.strike_hundredths = opt_strike_of(txt_to_double(text_)); break;
    // Stops at the 16-bit limit instead of wrapping: 40000 would become 32767.
    case Field::Multiplier: option_.multiplier = saturate<std::int16_t>(txt_to_int(text_)); break;
    case Field::Status: option_.status = static_cast<OptionStatus>(text_.front()); break;
    // Not reached through accept() or go_back(), which handle the code field themselves.
    case Field::Code: break;
    }
    return true;
}

bool EditLine::take_code(IndexedFile& list) {
    if (is_index_ && text_.size() == root_.size()) {
        alternate_root_ = opt_map_index_root(RootMapping::ToCodeRoot, root_).value_or(root_);
    }
    const std::optional<OptionSortKey> key = read_code(text_);
    if (!key) return false;
    // The same code keeps the option with the changes made so far; a new search would discard
    // them. return_to_code() empties the stored code to get past this line.
    if (text_ == option_.code) return true;

    listed_ = opt_find_option(list, text_);
    // A new option starts with the key read from its code and the listing date given to the
    // constructor, and listed_ stays empty.
    option_ = listed_.value_or(OptionListRecord{.code = text_, .key = *key, .listing_date = listing_date_});
    return true;
}

}  // namespace zqr::optdata
