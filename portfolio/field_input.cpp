#include "portfolio/field_input.h"

#include <algorithm>

#include "lib/forms/field_editor.h"
#include "lib/forms/price_field.h"
#include "lib/prices/price_text.h"
#include "lib/text/text.h"
#include "pfstore/stops.h"

namespace zqr::portfolio {
namespace {

struct PriceTypes {
    PriceType storage;
    PriceType display;
};

// An option's own record is no guide: an update gives it the types of its underlying.
PriceTypes price_types(TransactionRecord record) {
    if (is_option(record.issue)) return {PriceType::Fraction, PriceType::Fraction};
    if (record.issue == SecurityType::Position) return {PriceType::TwoDecimals, PriceType::TwoDecimals};
    pm_set_price_types(record);
    return {record.storage_type, record.display_type};
}

FieldResult edit_price(const FieldDesc& field, double price, PriceTypes types) {
    std::string initial = price > 0.0 ? prc_field_text(price, types.storage) : "";
    // 32nds that the field cannot hold whole are left out, as in the list; cut, they would read as no price.
    if (txt_length(initial) > field.width()) initial.resize(std::min(initial.find(' '), initial.size()));
    FieldResult result = prc_edit_price_field(field, initial, types.storage, types.display);

    // Passing through the field must not round a price that is finer than its text.
    if (!initial.empty() && result.value == prc_parse_price(initial).value) result.value = price;
    return result;
}

}  // namespace

Move move_for(Key key) {
    switch (key) {
    case Key::Enter:
    case Key::CtrlEnter:
    case Key::Right: return Move::Forward;
    case Key::Left: return Move::Back;
    case Key::Up: return Move::Up;
    case Key::Down: return Move::Down;
    case Key::Esc: return Move::Cancel;
    case Key::CtrlBackspace: return Move::Delete;
    case Key::Plus: return Move::Stay;
    default: return is_printable(key) ? Move::Forward : Move::Stay;  // a character that filled the field
    }
}

FieldResult edit_field(const FieldDesc& field, const FieldResult& content, const TransactionRecord& record) {
    if (field.type == FieldType::Price) return edit_price(field, content.value, price_types(record));
    return fld_edit(field, content.text);
}

std::optional<FieldResult> ask_field(const FieldDesc& field, std::string_view initial) {
    FieldResult result{.text = std::string(initial)};
    for (;;) {
        result = fld_edit(field, result.text);
        if (result.key == Key::Esc) return std::nullopt;
        // An empty answer can mean every account, which a stray arrow key must not choose.
        if (move_for(result.key) == Move::Forward && !is_extended(result.key)) return result;
    }
}

}  // namespace zqr::portfolio
