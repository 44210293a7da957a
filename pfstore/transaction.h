#pragma once

// The records of an account's transaction file. A single transaction is one record. A strategy position
// is a header, up to four legs and perhaps its underlying, all under one number.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/calendar/day_number.h"
#include "lib/commission/commission.h"
#include "lib/indexed/indexed_file.h"
#include "lib/prices/price_type.h"

namespace zqr {

inline constexpr int kFirstTransactionNumber = 1000;
inline constexpr int kLastTransactionNumber = 9999;
inline constexpr int kMaxLegs = 4;

// To its indexed file a record is one field.
inline constexpr std::array<std::uint16_t, 2> kTransactionBounds{0, 108};
inline constexpr FieldLayout kTransactionLayout{kTransactionBounds, kTransactionBounds.back()};

// The legs' suffixes run on from FirstLeg.
enum class KeySuffix : char { Single = ' ', Header = '*', FirstLeg = 'A', Underlying = 'U' };

struct TransactionKey {
    int number = 0;
    KeySuffix suffix = KeySuffix::Single;

    static constexpr TransactionKey leg(int number, int index) {
        return {number, static_cast<KeySuffix>(static_cast<char>(KeySuffix::FirstLeg) + index)};
    }
    static TransactionKey parse(std::string_view text);

    // Four digits and the suffix.
    std::string text() const;

    // Whether the record stands for a whole transaction, and is not a leg or an underlying.
    bool is_main() const { return suffix == KeySuffix::Single || suffix == KeySuffix::Header; }

    bool operator==(const TransactionKey&) const = default;
};

// Held is a strategy leg already held when the position was entered; it counts as bought.
enum class TransactionKind : char { None = '\0', Buy = 'B', Sell = 'S', Position = 'P', Held = 'H' };

enum class StopType : char {
    None = '\0',
    Fixed = 'F',
    Variable = 'V',  // by the account's three stop percentages
    TrendLine = 'T',
    Outside = 'O',  // a strategy is closed when its underlying leaves the range between its two stops
    Between = 'B',  // or when it is inside that range
};

// On a strategy's header the prices are values of the whole position.
struct TransactionRecord {
    std::int16_t number = 0;
    DayNumber date = 0;
    TransactionKind kind = TransactionKind::None;
    SecurityType issue = SecurityType::None;
    StopType stop_type = StopType::None;
    std::string ticker;  // or an option code, or a header's strategy code
    std::int16_t quantity = 0;
    double price = 0.0;
    double fees = 0.0;
    double cost = 0.0;
    double current = 0.0;
    double high = 0.0;  // since entry
    double low = 0.0;
    double stop = 0.0;
    double second_stop = 0.0;
    double profit = 0.0;
    std::int16_t return_percent = 0;
    std::int16_t annual_return_percent = 0;
    std::int16_t units = 0;  // shares to a contract; 1 for stock
    DayNumber last_update = 0;
    std::string action;  // two characters: what the stop says to do
    PriceType storage_type = PriceType::None;
    PriceType display_type = PriceType::None;

    // Starts the current price, the high and the low again from the entry price.
    void reset_prices() { current = high = low = price; }

    // Makes a price the current one, and the high or the low when it lies beyond them.
    void move_to(double new_price) {
        current = new_price;
        high = std::max(high, new_price);
        low = std::min(low, new_price);
    }

    bool operator==(const TransactionRecord&) const = default;
};

struct Transaction {
    TransactionKey key;
    TransactionRecord record;
};

// A leg or an underlying without a ticker does not exist.
struct StrategyLegs {
    std::array<TransactionRecord, kMaxLegs> legs;
    TransactionRecord underlying;
};

Transaction pm_decode_transaction(const IdxEntry& entry);

// Nothing when there is no such record, and after an error, which the file's failed() then tells.
std::optional<TransactionRecord> pm_get_transaction(IndexedFile& file, const TransactionKey& key);
std::optional<Transaction> pm_first_transaction(IndexedFile& file);
std::optional<Transaction> pm_next_transaction(IndexedFile& file);
std::optional<Transaction> pm_last_transaction(IndexedFile& file);

// Nothing after an error.
std::optional<StrategyLegs> pm_read_strategy_legs(IndexedFile& file, int number);

// The number after the file's last one. Nothing when that was kLastTransactionNumber, and after an error.
std::optional<int> pm_next_free_number(IndexedFile& file);

// Each of these is one change. A header's key deletes the whole position.
[[nodiscard]] bool pm_store_transaction(IndexedFile& file, const TransactionKey& key,
                                        const TransactionRecord& record);
[[nodiscard]] bool pm_store_strategy_legs(IndexedFile& file, int number, const StrategyLegs& legs);
[[nodiscard]] bool pm_delete_transaction(IndexedFile& file, const TransactionKey& key);

}  // namespace zqr
