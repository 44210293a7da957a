/*
 * Turns a position into transaction records and stores them in an account. A single leg becomes
 * one plain record; several legs become one record each plus a header, all under the same
 * transaction number and told apart by their keys. A caller makes the Transfer, can cut its stock
 * leg to the shares still to be traded, and then stores it. Storing works on a copy whose leg fees
 * are recomputed first, because the leg records and the header both take their fees from the legs.
 */
#include "analysis/transfer.h"

#include <algorithm>

#include "analysis/account.h"
#include "analysis/position/leg.h"
#include "lib/commission/commission.h"
#include "lib/numbers/money.h"
#include "pfstore/stops.h"

namespace zqr::analysis {
namespace {

// Stands in the header's ticker when there is no strategy code, as after ana_limit_transfer_shares
// has dropped the stock leg.
constexpr std::string_view kUnnamedStrategy = "SPREAD";

TransactionRecord new_record(const Transfer& transfer, int number, double price) {
    TransactionRecord record{.number = saturate<std::int16_t>(number),
                             .date = transfer.date,
                             .price = price,
                             .last_update = transfer.date};
    record.reset_prices();
    return record;
}

TransactionRecord leg_record(const Transfer& transfer, int number, const PositionLeg& leg) {
    TransactionRecord record = new_record(transfer, number, leg.price);
    record.kind = is_long(leg) ? TransactionKind::Buy : TransactionKind::Sell;
    record.ticker = leg.symbol;
    record.quantity = leg.quantity;
    record.units = leg.units;
    record.fees = leg.commission;
    if (is_stock(leg)) {
        record.issue = SecurityType::Stock;
        pm_set_price_types(record);
    } else {
        record.issue = transfer.on_index ? SecurityType::IndexOption : SecurityType::EquityOption;
        record.storage_type = record.display_type = PriceType::Fraction;
    }
    return record;
}

Transaction single_transaction(const Transfer& transfer, int number) {
    const PositionLeg& leg = transfer.position.slots.front();
    TransactionRecord record = leg_record(transfer, number, leg);
    record.stop_type = StopType::Variable;
    // Here the side is applied to the fee and the premium goes in as it is. The strategy header
    // does the reverse: its premiums carry the side and the fees are added plainly.
    record.cost = pos_premium(leg) + by_side(leg, record.fees);
    return {{number, KeySuffix::Single}, record};
}

Transaction strategy_header(const Transfer& transfer, int number) {
    double net_premium = 0.0;
    double fees = 0.0;
    for (const PositionLeg& leg : transfer.position.legs()) {
        // Legs without a quantity are left out here as in store_legs, so the header sums just the
        // legs that get a record.
        if (leg.quantity <= 0) continue;
        net_premium += by_side(leg, pos_premium(leg));
        fees += leg.commission;
    }
    TransactionRecord record = new_record(transfer, number, net_premium);
    record.kind = TransactionKind::Position;
    record.issue = SecurityType::Position;
    record.stop_type = StopType::Variable;
    record.ticker = transfer.strategy_code.empty() ? kUnnamedStrategy : transfer.strategy_code;
    // With a quantity and a unit count of 1, the record's price is the net premium of the whole
    // position.
    record.quantity = record.units = 1;
    record.fees = sum_at_cents(fees);
    record.cost = net_premium + record.fees;
    record.storage_type = record.display_type = PriceType::TwoDecimals;
    return {{number, KeySuffix::Header}, record};
}

// The portfolio has the stock first, where the analysis has it last.
bool store_legs(const Transfer& transfer, int number, IndexedFile& file) {
    // Reorders a copy, so the transfer keeps its stock leg last. Option A, option B, stock become
    // stock in slot 0, A in 1 and B in 2; the partition is stable, which keeps the options in
    // their order.
    PositionLegTable position = transfer.position;
    const std::span legs = position.legs();
    std::stable_partition(legs.begin(), legs.end(), is_stock);
    for (int slot = 0; slot < position.leg_count; ++slot) {
        const PositionLeg& leg = legs[slot];
        // The slot number of a skipped leg stays unused; later legs are not renumbered.
        if (leg.quantity <= 0) continue;
        if (!pm_store_transaction(file, TransactionKey::leg(number, slot),
                                  leg_record(transfer, number, leg))) {
            return false;
        }
    }
    return true;
}

bool store_records(const Transfer& transfer, int number, OpenAccount& account) {
    const bool is_strategy = transfer.position.leg_count > 1;
    // The legs are written before the main record is evaluated and stored. A false from any step
    // ends the work and makes the caller's all_or_nothing fail.
    if (is_strategy && !store_legs(transfer, number, account.transactions)) return false;

    Transaction main = is_strategy ? strategy_header(transfer, number) : single_transaction(transfer, number);
    return pm_evaluate_position(main.record, account, transfer.date) &&
           pm_store_transaction(account.transactions, main.key, main.record);
}

// What the account's broker charges for opening the leg, to the cent; nothing for a trade of nothing, as in
// the analysis.
double opening_fee(const PositionLeg& leg, const AccountRec& account) {
    const double principal = pos_premium(leg);
    if (principal <= 0.0) return 0.0;
    const ChargedTrade trade{.type = is_stock(leg) ? SecurityType::Stock : SecurityType::EquityOption,
                             .principal = principal,
                             .quantity = leg.quantity,
                             .user_value = leg.price};
    // If no fee can be computed the leg is charged 0 and the position is still stored.
    return com_compute_fee(account.commission_code, trade, ana_account_discount(account)).value_or(0.0);
}

// The position with the fees that the receiving account pays for the contracts or shares that it stores.
Transfer charged_to(const Transfer& transfer, const AccountRec& account) {
    Transfer charged = transfer;
    // Replaces the commissions of the analysis, which were worked out for its own account.
    for (PositionLeg& leg : charged.position.legs()) leg.commission = opening_fee(leg, account);
    return charged;
}

}  // namespace

Transfer ana_make_transfer(const AnalysisState& state) {
    return {state.position, state.strategy_code, state.pricing_date, state.is_index()};
}

std::int16_t ana_shares_to_trade(const AnalysisState& state, std::string_view account_code,
                                 const PositionLeg& stock) {
    if (account_code == state.account_code) return stock.extra_shares;
    const Holdings holdings = ana_account_holdings(account_code, state.ticker).value_or(Holdings{});
    const double held = is_long(stock) ? holdings.long_shares : holdings.short_shares;
    // A leg of 500 shares with 200 held leaves 300 to trade; with 600 held the difference is
    // negative and becomes 0.
    return saturate<std::int16_t>(std::max(stock.quantity - held, 0.0));
}

void ana_limit_transfer_shares(Transfer& transfer, std::int16_t shares) {
    // The last leg is taken without a look at its kind, so call this only when the position ends
    // in a stock leg. Dropping it just lowers the count: one option with stock then has one leg
    // and is stored as a plain transaction.
    transfer.position.legs().back().quantity = shares;
    if (shares > 0) return;
    --transfer.position.leg_count;
    transfer.strategy_code.clear();
}

StoreOutcome ana_store_position(const Transfer& transfer, std::string_view account_code) {
    std::optional<OpenAccount> account = pm_open_account(account_code);
    if (!account) return StoreOutcome::UnknownAccount;

    IndexedFile& file = account->transactions;
    const std::optional<int> number = pm_next_free_number(file);
    // No number can mean a full account or a file that could not be read; only the file's own
    // state tells them apart.
    if (!number) return file.failed() ? StoreOutcome::Failed : StoreOutcome::AccountFull;

    const Transfer charged = charged_to(transfer, account->account);
    const bool stored = file.all_or_nothing([&] { return store_records(charged, *number, *account); });
    return stored ? StoreOutcome::Stored : StoreOutcome::Failed;
}

}  // namespace zqr::analysis
