/*
 * Decides what an answer in the entry line does to the draft, and which field follows.
 * accept_field() passes the input to the rule for its field, which updates the draft and gives a
 * verdict, and then notes whether the terms of the trade changed; the quantity's rule uses that
 * note to work out the fee again. field_after() derives the path from what the draft holds, and
 * field_before() finds the way back by walking the same path. field_content() gives a field its
 * first content, which the fee's rule also uses to recognise a fee left alone.
 */
#include "portfolio/entry_rules.h"

#include <algorithm>
#include <tuple>

#include "lib/calendar/date_text.h"
#include "lib/calendar/market_calendar.h"
#include "lib/text/text.h"
#include "pfstore/option_info.h"
#include "pfstore/stops.h"
#include "portfolio/transaction_text.h"

namespace zqr::portfolio {
namespace {

Verdict accepted_if(bool condition) {
    return condition ? Verdict::Accepted : Verdict::Refused;
}

// Nothing for a date that is only half typed, which would be read as some far-off day.
std::optional<DayNumber> typed_day(std::string text) {
    // A date without a single digit stands for the market date.
    if (std::ranges::none_of(text, txt_is_digit)) return settings().market_date;
    const DayNumber day = day_parse_text(text);
    std::string whole = day_format_text(day);
    // The text must survive the way to a day number and back. Blanks count as zeros on both sides,
    // so a day padded with a blank equals one padded with a zero.
    std::ranges::replace(text, ' ', '0');
    std::ranges::replace(whole, ' ', '0');
    if (text != whole) return std::nullopt;
    return day;
}

Verdict accept_date(const std::string& text, Draft& draft) {
    const std::optional<DayNumber> typed = typed_day(text);
    if (!typed) return Verdict::Refused;
    // The same date, passed through, leaves the day up to which the prices were followed.
    const DayNumber day = day_trading_on_or_before(*typed);
    // Compared after the move to a trading day, so typing a day without trading that leads to the
    // stored date changes nothing either.
    if (day == draft.record.date) return Verdict::Accepted;
    draft.restarts = true;
    draft.record.date = draft.record.last_update = day;
    return Verdict::Accepted;
}

void accept_kind(TransactionKind kind, Draft& draft) {
    TransactionRecord& record = draft.record;
    const bool is_strategy = kind == TransactionKind::Position;
    if (is_strategy != draft.is_strategy()) {
        // A strategy and a single transaction have no other field in common.
        record = {.number = record.number, .date = record.date, .last_update = record.last_update};
        draft.strategy = {};
        // The suffix is part of the key on file. This is for new drafts: the path leads those that
        // exist past the kind.
        draft.key.suffix = is_strategy ? KeySuffix::Header : KeySuffix::Single;
    }
    record.kind = kind;
    if (is_strategy) {
        record.issue = SecurityType::Position;
        // The stop type is set back on each pass through this field, and its own field comes next
        // to change it.
        record.stop_type = StopType::Variable;
    }
}

void accept_stop_type(char letter, TransactionRecord& record) {
    if (letter != kStopOnUnderlying) {
        record.stop_type = StopType{letter};
    } else if (!is_range(record.stop_type)) {
        record.stop_type = StopType::Outside;
    }
}

Verdict accept_ticker(const std::string& ticker, TransactionRecord& record) {
    record.ticker = ticker;
    // A listed option with no units is refused, while an unlisted one needs the user's number. The
    // ticker is in the record either way, so the caller must hold the user here until it is
    // accepted.
    return look_up_ticker(record) ? accepted_if(record.units > 0) : Verdict::NeedsUnits;
}

// A corrected price is followed afresh from the transaction's date, as a new one is.
Verdict accept_price(double price, Draft& draft) {
    if (price == 0.0) return Verdict::Refused;
    TransactionRecord& record = draft.record;
    if (price != record.price) draft.restarts = true;
    record.price = price;
    // The path skips quantity and fees for an index, so their values and the cost are settled
    // here.
    if (record.issue == SecurityType::Index) {
        record.quantity = 1;
        record.fees = 0.0;
        record.cost = price;
    }
    return Verdict::Accepted;
}

// What the broker's fee depends on, besides the quantity.
auto trade_terms(const TransactionRecord& record) {
    // The tuple holds references, so it is good only while the record lives, and it follows later
    // changes to it.
    return std::tie(record.issue, record.ticker, record.units, record.price);
}

// A fee typed over the computed one stays as long as the trade does. The fee proposed is what the broker
// charges, to the cent, also where the field has no room for all of it.
void accept_quantity(std::int16_t quantity, Draft& draft, const AccountRec& account) {
    TransactionRecord& record = draft.record;
    // Passing through with the same quantity and trade keeps a fee that was typed by hand.
    if (quantity == record.quantity && !draft.trade_changed) return;
    // Has to come before the fee, which is worked out from the record's quantity.
    record.quantity = quantity;
    record.fees = commission(record, account);
    draft.trade_changed = false;
}

// A fee passed through stays as stored, also one with more digits than the field shows.
void accept_fees(const FieldResult& input, TransactionRecord& record) {
    // The comparison is by text, as the field shows it. A typed fee below zero becomes 0.
    if (input.text != field_content(EntryField::Fees, record).text) record.fees = std::max(input.value, 0.0);
    // Fees raise what a purchase costs and lower what a sale brings: with a principal of 700 and
    // fees of 20, the cost is 720 for a buy and 680 for a sell.
    record.cost = principal(record) + (record.kind == TransactionKind::Sell ? -record.fees : record.fees);
}

Verdict store_input(EntryField field, const FieldResult& input, Draft& draft, const AccountRec& account) {
    TransactionRecord& record = draft.record;
    const char letter = txt_first(input.text);
    switch (field) {
    case EntryField::Date: return accept_date(input.text, draft);
    case EntryField::Kind: accept_kind(TransactionKind{letter}, draft); break;
    case EntryField::Issue:
        record.issue = SecurityType{letter};
        // An earlier choice must not carry over, since an option may not have the trend line that
        // a stock may. The stop type is asked next.
        record.stop_type = StopType::Variable;
        break;
    case EntryField::StopType: accept_stop_type(letter, record); break;
    case EntryField::Ticker: return accept_ticker(input.text, record);
    case EntryField::Price: return accept_price(input.value, draft);
    case EntryField::Quantity: accept_quantity(saturate<std::int16_t>(input.value), draft, account); break;
    case EntryField::Fees: accept_fees(input, record); break;
    case EntryField::Stop: record.stop = input.value; break;
    default: break;
    }
    return Verdict::Accepted;
}

}  // namespace

EntryField field_after(EntryField field, const Draft& draft) {
    // A fixed stop needs its price typed, which adds one field at the end of the path; otherwise
    // the path ends with Number, which makes the caller store.
    const EntryField last = draft.record.stop_type == StopType::Fixed ? EntryField::Stop : EntryField::Number;
    switch (field) {
    case EntryField::Number: return EntryField::Date;
    // A transaction on file keeps its kind, issue and ticker, so those fields are left out for it.
    case EntryField::Date: return draft.exists ? EntryField::StopType : EntryField::Kind;
    case EntryField::Kind: return draft.is_strategy() ? EntryField::StopType : EntryField::Issue;
    case EntryField::Issue: return EntryField::StopType;
    case EntryField::StopType:
        if (draft.is_strategy()) return EntryField::Strategy;
        return draft.exists ? EntryField::Price : EntryField::Ticker;
    case EntryField::Ticker: return EntryField::Price;
    case EntryField::Price: return draft.record.issue == SecurityType::Index ? last : EntryField::Quantity;
    case EntryField::Quantity: return EntryField::Fees;
    case EntryField::Fees:
    case EntryField::Strategy: return last;
    default: return EntryField::Number;
    }
}

EntryField field_before(EntryField field, const Draft& draft) {
    // Going back from the strategy window passes over the stop type, which the walk below would
    // give.
    if (field == EntryField::Strategy) return draft.exists ? EntryField::Date : EntryField::Kind;
    EntryField before = EntryField::Number;
    // Walks from the date until the next field is the one asked about. For a stored stock with a
    // fixed stop the path is date, stop type, price, quantity, fees, stop, so the stop gives the
    // fees. The date itself gives Number, as the loop does not run.
    for (EntryField next = EntryField::Date; next != field && next != EntryField::Number;
         next = field_after(next, draft)) {
        before = next;
    }
    return before;
}

// Prices are given as values and the rest as text. A fee of zero shows as an empty field.
FieldResult field_content(EntryField field, const TransactionRecord& record) {
    switch (field) {
    case EntryField::Date: return {.text = date_text(record.date)};
    case EntryField::Kind: return {.text = txt_of_letter(record.kind)};
    case EntryField::Issue: return {.text = txt_of_letter(record.issue)};
    case EntryField::StopType: return {.text = stop_type_text(record.stop_type)};
    case EntryField::Ticker: return {.text = record.ticker};
    case EntryField::Price: return {.value = record.price};
    case EntryField::Quantity: return {.text = count_text(record.quantity)};
    case EntryField::Fees: return {.text = record.fees == 0.0 ? "" : fees_text(record.fees)};
    case EntryField::Stop: return {.value = record.stop};
    default: return {};
    }
}

Verdict accept_field(EntryField field, const FieldResult& input, Draft& draft, const AccountRec& account) {
    // A copy, since the rule changes the draft's record in place.
    const TransactionRecord before = draft.record;
    const Verdict verdict = store_input(field, input, draft, account);
    // The mark is set here and never cleared, so it lasts over several fields until the quantity's
    // step has used it.
    if (trade_terms(draft.record) != trade_terms(before)) draft.trade_changed = true;
    return verdict;
}

bool look_up_ticker(TransactionRecord& record) {
    if (!is_option(record.issue)) {
        pm_set_price_types(record);
        return true;
    }
    const OptionInfoRec info = pm_read_option_info(record.ticker);
    record.storage_type = record.display_type = PriceType::Fraction;
    // Overwrites the units even when the option is not listed, so a number typed by the user must
    // be put in after this call.
    record.units = info.option.multiplier;
    return info.listed;
}

}  // namespace zqr::portfolio
