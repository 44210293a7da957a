/*
 * Turns transaction records into fixed 108-byte images and back, and reads, stores and deletes
 * them in an indexed file under a key of four digits and a suffix. Records found in the file pass
 * through decode_record() and stored ones through encode_record(), so the two must agree on the
 * offsets in the field namespace. The parts of a strategy share one number and are reached by
 * index through part_key() and part_of(). Changes to several records run inside all_or_nothing(),
 * so that one failure abandons the whole change.
 */
#include "pfstore/transaction.h"

#include <algorithm>

#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

constexpr int kNumberDigits = 4;

// One record. A letter is followed by a NUL, and prices are doubles.
namespace field {
// Each offset is the previous one plus that field's width: 2 bytes for a letter or a 16-bit
// integer, 8 for a double. The ticker's 9 bytes put the quantity at the odd offset 19, so an
// ordinary struct, with its padding, would not match these bytes. The last letter starts at 106
// and ends at 108, the record length in kTransactionBounds. Moving a field makes records already
// stored unreadable.
constexpr std::size_t kNumber = 0, kDate = 2, kKind = 4, kIssue = 6, kStopType = 8, kTicker = 10;
constexpr std::size_t kQuantity = 19, kPrice = 21, kFees = 29, kCost = 37, kCurrent = 45, kHigh = 53;
constexpr std::size_t kLow = 61, kStop = 69, kSecondStop = 77, kProfit = 85, kReturn = 93;
constexpr std::size_t kAnnualReturn = 95, kUnits = 97, kLastUpdate = 99, kAction = 101;
constexpr std::size_t kStorageType = 104, kDisplayType = 106;
constexpr std::size_t kTickerWidth = 9, kActionWidth = 3;
}  // namespace field

TransactionRecord decode_record(ConstBytes bytes) {
    // The initialisers must stay in the order of the members of TransactionRecord. A kind or stop
    // type outside the enum's list is kept as it is, and encode_record() writes the same byte
    // back.
    return {.number = fil_get_int16(bytes, field::kNumber),
            .date = fil_get_int16(bytes, field::kDate),
            .kind = TransactionKind{fil_get_char(bytes, field::kKind)},
            .issue = SecurityType{fil_get_char(bytes, field::kIssue)},
            .stop_type = StopType{fil_get_char(bytes, field::kStopType)},
            .ticker = fil_get_text(bytes, field::kTicker, field::kTickerWidth),
            .quantity = fil_get_int16(bytes, field::kQuantity),
            .price = fil_get_double(bytes, field::kPrice),
            .fees = fil_get_double(bytes, field::kFees),
            .cost = fil_get_double(bytes, field::kCost),
            .current = fil_get_double(bytes, field::kCurrent),
            .high = fil_get_double(bytes, field::kHigh),
            .low = fil_get_double(bytes, field::kLow),
            .stop = fil_get_double(bytes, field::kStop),
            .second_stop = fil_get_double(bytes, field::kSecondStop),
            .profit = fil_get_double(bytes, field::kProfit),
            .return_percent = fil_get_int16(bytes, field::kReturn),
            .annual_return_percent = fil_get_int16(bytes, field::kAnnualReturn),
            .units = fil_get_int16(bytes, field::kUnits),
            .last_update = fil_get_int16(bytes, field::kLastUpdate),
            .action = fil_get_text(bytes, field::kAction, field::kActionWidth),
            .storage_type = PriceType{fil_get_char(bytes, field::kStorageType)},
            .display_type = PriceType{fil_get_char(bytes, field::kDisplayType)}};
}

IdxRecord encode_record(const TransactionRecord& record) {
    IdxRecord encoded(kTransactionLayout);
    const Bytes bytes = encoded.bytes();
    fil_put_int16(bytes, field::kNumber, record.number);
    fil_put_int16(bytes, field::kDate, record.date);
    fil_put_char(bytes, field::kKind, static_cast<char>(record.kind));
    fil_put_char(bytes, field::kIssue, static_cast<char>(record.issue));
    fil_put_char(bytes, field::kStopType, static_cast<char>(record.stop_type));
    fil_put_padded_text(bytes, field::kTicker, field::kTickerWidth, record.ticker);
    fil_put_int16(bytes, field::kQuantity, record.quantity);
    fil_put_double(bytes, field::kPrice, record.price);
    fil_put_double(bytes, field::kFees, record.fees);
    fil_put_double(bytes, field::kCost, record.cost);
    fil_put_double(bytes, field::kCurrent, record.current);
    fil_put_double(bytes, field::kHigh, record.high);
    fil_put_double(bytes, field::kLow, record.low);
    fil_put_double(bytes, field::kStop, record.stop);
    fil_put_double(bytes, field::kSecondStop, record.second_stop);
    fil_put_double(bytes, field::kProfit, record.profit);
    fil_put_int16(bytes, field::kReturn, record.return_percent);
    fil_put_int16(bytes, field::kAnnualReturn, record.annual_return_percent);
    fil_put_int16(bytes, field::kUnits, record.units);
    fil_put_int16(bytes, field::kLastUpdate, record.last_update);
    fil_put_padded_text(bytes, field::kAction, field::kActionWidth, record.action);
    fil_put_char(bytes, field::kStorageType, static_cast<char>(record.storage_type));
    fil_put_char(bytes, field::kDisplayType, static_cast<char>(record.display_type));
    return encoded;
}

std::optional<Transaction> decode_if_any(const std::optional<IdxEntry>& entry) {
    if (!entry) return std::nullopt;
    return pm_decode_transaction(*entry);
}

// A reading that tells an absent record, which comes back empty, from an error, which gives nothing.
// The file's failed() cannot: it stays set after an earlier write that the user is now trying again.
std::optional<Transaction> read_or_empty(IndexedFile& file, IdxOp op, std::string key = {}) {
    // The operation can change the key as well as the record: pm_next_free_number() passes an
    // empty key with Last and then reads the number found out of it.
    IdxEntry entry{std::move(key), IdxRecord(kTransactionLayout)};
    const int result = idx_perform_op(file.slot(), 0, op, entry.key, entry.record);
    if (result == kIdxFailed) return std::nullopt;
    // An absent record gives number 0 and no ticker, which StrategyLegs takes as a part that does
    // not exist.
    return result == 0 ? Transaction{} : pm_decode_transaction(entry);
}

// The parts of a strategy position by index: its legs, and then its underlying.
constexpr int kStrategyParts = kMaxLegs + 1;

// Indexes 0 to 3 give the suffixes A to D and index 4 gives U, so part 2 of position 1000 has the
// key 1000C.
constexpr TransactionKey part_key(int number, int index) {
    return index < kMaxLegs ? TransactionKey::leg(number, index)
                            : TransactionKey{number, KeySuffix::Underlying};
}

// Takes a const strategy for storing and a changeable one for reading. Its order of parts must
// match that of part_key(), or legs would land under each other's keys.
auto& part_of(auto& strategy, int index) {
    return index < kMaxLegs ? strategy.legs[index] : strategy.underlying;
}

}  // namespace

TransactionKey TransactionKey::parse(std::string_view text) {
    // The length is tested before the fifth character is read. A key that has lost its trailing
    // blank, such as 1000, therefore still parses as Single, whose suffix is that blank.
    return {.number = txt_to_int(text.substr(0, kNumberDigits)),
            .suffix = txt_length(text) > kNumberDigits ? KeySuffix{text[kNumberDigits]} : KeySuffix::Single};
}

std::string TransactionKey::text() const {
    // The zero padding makes keys sorted as text also sorted by number: 42 becomes 0042. A number
    // above 9999 would push the suffix out of the place where parse() looks for it.
    return txt_printf("%0*d", kNumberDigits, number) + static_cast<char>(suffix);
}

Transaction pm_decode_transaction(const IdxEntry& entry) {
    return {.key = TransactionKey::parse(entry.key), .record = decode_record(entry.record.bytes())};
}

std::optional<TransactionRecord> pm_get_transaction(IndexedFile& file, const TransactionKey& key) {
    const auto record = file.get(key.text());
    if (!record) return std::nullopt;
    return decode_record(record->bytes());
}

std::optional<Transaction> pm_first_transaction(IndexedFile& file) {
    return decode_if_any(file.first());
}

std::optional<Transaction> pm_next_transaction(IndexedFile& file) {
    return decode_if_any(file.next());
}

std::optional<Transaction> pm_last_transaction(IndexedFile& file) {
    return decode_if_any(file.last());
}

std::optional<StrategyLegs> pm_read_strategy_legs(IndexedFile& file, int number) {
    StrategyLegs strategy;
    for (int i = 0; i < kStrategyParts; ++i) {
        auto part = read_or_empty(file, IdxOp::Get, part_key(number, i).text());
        // Only an error ends the reading here. A missing leg passes as an empty record, so a
        // position of two legs comes back with the other two lacking a ticker.
        if (!part) return std::nullopt;
        part_of(strategy, i) = std::move(part->record);
    }
    return strategy;
}

std::optional<int> pm_next_free_number(IndexedFile& file) {
    const auto last = read_or_empty(file, IdxOp::Last);
    // The last key may be that of a leg or an underlying; only its number counts. An empty file
    // gives 0, and 0 + 1 is then raised to 1000, while a last number of 1234 gives 1235. Gaps left
    // lower down by deletions are not filled.
    if (!last || last->key.number >= kLastTransactionNumber) return std::nullopt;
    return std::max(last->key.number + 1, kFirstTransactionNumber);
}

bool pm_store_transaction(IndexedFile& file, const TransactionKey& key, const TransactionRecord& record) {
    // The record's own number is stored as it stands and is not set from the key.
    return file.store(key.text(), encode_record(record));
}

bool pm_store_strategy_legs(IndexedFile& file, int number, const StrategyLegs& legs) {
    return file.all_or_nothing([&] {
        for (int i = 0; i < kStrategyParts; ++i) {
            const TransactionRecord& part = part_of(legs, i);
            // A part without a ticker is skipped, not deleted: a record already stored under its
            // key stays. The header is not written here either.
            if (!part.ticker.empty() && !pm_store_transaction(file, part_key(number, i), part)) return false;
        }
        return true;
    });
}

bool pm_delete_transaction(IndexedFile& file, const TransactionKey& key) {
    return file.all_or_nothing([&] {
        if (!file.remove(key.text())) return false;
        // Single records, and legs or underlyings named by their own key, end here. Only a header
        // takes its parts with it.
        if (key.suffix != KeySuffix::Header) return true;
        for (int i = 0; i < kStrategyParts; ++i) {
            // All five keys are tried, though a position may have fewer parts, so this relies on
            // remove() not failing for an absent key.
            if (!file.remove(part_key(key.number, i).text())) return false;
        }
        return true;
    });
}

}  // namespace zqr
