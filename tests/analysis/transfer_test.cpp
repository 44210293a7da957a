/*
 * Drives the saving of an analysed position into an account's transaction file and compares the
 * records found there with expected text. A fixture puts the account MAIN, its commission schedule
 * and a three-leg position into the shared state, and a test changes what it needs before saving.
 * Some tests store directly and check the outcome; others script keys for the dialogs and look at
 * the screen in between. Either way the account is opened again to read what was stored. The last
 * two tests go the other way and sum stored shares back into the holdings of the state.
 */
#include "analysis/transfer.h"

#include "analysis/account.h"
#include "analysis/position/leg.h"
#include "analysis/position/situation.h"
#include "analysis/screens/transfer_dialog.h"
#include "lib/commission/commission_files.h"
#include "lib/text/text.h"
#include "pfstore/transaction.h"
#include "tests/analysis/screen_fixture.h"
#include "tests/support/file_fault.h"
#include "tests/support/market_fixture.h"
#include "tests/support/sample_data.h"

namespace zqr::test {
namespace {

using namespace analysis;

// Charges an option trade 20.00 for up to 2 contracts and 30.00 for more, and a stock trade 40.00.
void add_steps_commission() {
    // The bracket is chosen by the number of contracts, and a quantity equal to a threshold still
    // belongs to the bracket below it: 2 contracts cost 20, 5 cost 30.
    const CommissionSchedule options{.name = "STEPS",
                                     .base = CommissionVariable::Quantity,
                                     .bracket_count = 2,
                                     .thresholds = {0, 2},
                                     .fixed_amounts = {20, 30}};
    // One bracket with a fixed amount makes the fee independent of size: 500 shares and 100 shares
    // both cost 40.
    const CommissionSchedule stock{.name = "STOCK", .bracket_count = 1, .fixed_amounts = {40}};
    std::optional<IndexedFile> schedules = com_open_schedules();
    std::optional<IndexedFile> rules = com_open_rules();
    // A failed ASSERT returns from this function only. That needs a void function, which is why
    // the files are filled here and not in the constructor that calls it.
    ASSERT_TRUE(schedules && rules);
    int number = 0;
    for (const CommissionSchedule* schedule : {&stock, &options}) {
        ASSERT_TRUE(com_store_schedule(*schedules, *schedule));
        // Both rules share the code STEPS and differ in class, so a trade's class picks its
        // schedule. A rule refers to its schedule by name, so the two names must agree. Stock gets
        // rule 0 and options rule 1.
        const CommisRecord rule{
            .code = "STEPS",
            .rule_number = number++,
            .rule_class = schedule == &stock ? CommissionClass::Equity : CommissionClass::Option,
            .conditions = {{{">", 0.0}}},
            .schedule_name = schedule->name};
        ASSERT_TRUE(com_store_rule(*rules, rule));
    }
}

// Gives every test an account MAIN without transactions and a position of 5 short options, 2 long
// options and 500 shares, of which 300 are still to be bought. The stock stands in the last slot
// on purpose for the order checks: stored records must start with it.
class PositionTransfer : public AnalysisScreenTest {
protected:
    // The legs' commissions are those that the analysis shows for MAIN.
    PositionTransfer() {
        add_ticker();
        add_steps_commission();
        AccountRec main = standard_account();
        // The account and the state get the same code, so the fees worked out on saving agree with
        // the commissions written into the legs below: 30, 20 and 40.
        main.commission_code = state.commission_code = "STEPS";
        add_account(main);
        state.account_code = "MAIN";
        state.position = {{{{.side = Side::Short,
                             .units = 100,
                             .price = 2.25,
                             .quantity = 5,
                             .symbol = "XYZDJ",
                             .commission = 30},
                            {.side = Side::Long,
                             .units = 100,
                             .price = 2.0,
                             .quantity = 2,
                             .symbol = "XYZPJ",
                             .commission = 20},
                            {.kind = LegKind::Stock,
                             .units = 1,
                             .price = 50,
                             .quantity = 500,
                             .extra_shares = 300,
                             .symbol = "XYZ",
                             .commission = 40}}},
                          3};
    }

    // Opens the account anew on each call, so that a test reads what has been stored and not
    // something left in an earlier handle.
    static OpenAccount open(std::string_view code) { return pm_open_account(code).value(); }

    // Key, kind, issue, ticker, quantity x units, price, fees, cost and price types of each record.
    static std::vector<std::string> records(std::string_view code) {
        // The handle stays open for the whole walk, because each step to the next transaction goes
        // through it.
        OpenAccount account = open(code);
        std::vector<std::string> lines;
        for (auto at = pm_first_transaction(account.transactions); at;
             at = pm_next_transaction(account.transactions)) {
            const TransactionRecord& r = at->record;
            // The key's text ends in its suffix: a star for a strategy's header, a letter for a
            // leg and a blank for a single transaction, hence the two spaces in "1000  SE". %g
            // keeps six significant digits, so a cost of 31357.24 reads 31357.2.
            lines.push_back(txt_printf("%s %c%c %s %dx%d %g %g %g %c%c", at->key.text().c_str(),
                                       static_cast<char>(r.kind), static_cast<char>(r.issue),
                                       r.ticker.c_str(), r.quantity, r.units, r.price, r.fees, r.cost,
                                       static_cast<char>(r.storage_type), static_cast<char>(r.display_type)));
        }
        return lines;
    }

    // Fetches one record whole, for the fields that the text lines leave out, such as the stop and
    // the dates.
    static TransactionRecord main_record(const TransactionKey& key) {
        OpenAccount account = open("MAIN");
        return pm_get_transaction(account.transactions, key).value();
    }

    // Skips the dialogs. The transfer is built from the state at each call, so a change made to a
    // leg between two calls shows up in the second one only.
    StoreOutcome store() const { return ana_store_position(ana_make_transfer(state), "MAIN"); }

    // Looks at the screen at the moment it is called. Being static and without arguments, it can
    // also be queued as a step between scripted keys.
    static void expect_no_confirmation() { EXPECT_THAT(screen_text(), Not(HasSubstr("Position saved"))); }

    // Puts shares of a ticker into an account's file.
    static void hold(std::string_view code, const TransactionKey& key, char kind, std::string_view ticker,
                     std::int16_t quantity) {
        // The key's number decides what a later save gets: after holdings under 1000 and 1001 the
        // next position is stored as 1002.
        OpenAccount account = open(code);
        ASSERT_TRUE(pm_store_transaction(account.transactions, key,
                                         {.number = saturate<std::int16_t>(key.number),
                                          .kind = TransactionKind{kind},
                                          .issue = SecurityType::Stock,
                                          .ticker = std::string(ticker),
                                          .quantity = quantity,
                                          .units = 1}));
    }
};

// The stock moves from the last slot to letter A, and the options follow in slot order as B and C.
// The header's cost is the net premium plus all fees: 24275 + 90 = 24365. The legs have a cost of
// 0, so the amount is not counted twice.
TEST_F(PositionTransfer, SeveralLegsBecomeAStrategyWithTheStockFirst) {
    ASSERT_EQ(store(), StoreOutcome::Stored);

    // The net premium is 25000 - 1125 + 400.
    EXPECT_THAT(records("MAIN"),
                ElementsAre("1000* PP SPREAD 1x1 24275 90 24365 DD", "1000A BS XYZ 500x1 50 40 0 DD",
                            "1000B SE XYZDJ 5x100 2.25 30 0 FF", "1000C BE XYZPJ 2x100 2 20 0 FF"));
    const TransactionRecord header = main_record({1000, KeySuffix::Header});
    EXPECT_EQ(header.date, kMarketDate);
    EXPECT_EQ(header.last_update, kMarketDate);
    EXPECT_EQ(header.stop_type, StopType::Variable);
    // The stop lies a tenth below the net premium: 24275 x 0.9 = 21847.5.
    EXPECT_DOUBLE_EQ(header.stop, 21847.5);
    // With prices unchanged only the fees count, once for opening and once for closing: 2 x 90 =
    // 180 lost.
    EXPECT_EQ(header.profit, -180.0);
    EXPECT_EQ(header.action, "HP");
    // Leg indexes start at 0, so index 1 is record 1000B. The stop belongs to the header alone.
    EXPECT_EQ(main_record(TransactionKey::leg(1000, 1)).stop_type, StopType::None);
}

// A single leg needs no header and carries the cost itself. Sold, the fee reduces the proceeds:
// 1125 - 30 = 1095. Bought, it adds to the outlay: 1125 + 30 = 1155.
TEST_F(PositionTransfer, OneLegBecomesAPlainTransactionUnderTheNextNumber) {
    state.position.leg_count = 1;
    ASSERT_EQ(store(), StoreOutcome::Stored);
    state.ticker_kind = TickerKind::Index;
    state.position.slots[0].side = Side::Long;
    ASSERT_EQ(store(), StoreOutcome::Stored);

    EXPECT_THAT(records("MAIN"),
                ElementsAre("1000  SE XYZDJ 5x100 2.25 30 1095 FF", "1001  BI XYZDJ 5x100 2.25 30 1155 FF"));
    // For a sold option the stop lies a tenth above the price, since a rise is what loses money:
    // 2.25 x 1.1 = 2.475.
    EXPECT_DOUBLE_EQ(main_record({1000, KeySuffix::Single}).stop, 2.475);
}

// The loss of 180 on 24365 in one day gives -180 / 24365 x 360, about -265.96 percent, and the
// record keeps it without the fraction.
TEST_F(PositionTransfer, APositionOfAnEarlierDateIsEvaluatedOnThatDate) {
    state.pricing_date = kMarketDate - 9;
    ASSERT_EQ(store(), StoreOutcome::Stored);

    // Fees of twice 90 on a cost of 24365, in one day of 360.
    EXPECT_EQ(main_record({1000, KeySuffix::Header}).annual_return_percent, -265);
}

// Letters go by a leg's place in the position, not by a count of saved legs, so B stays unused
// here and the long option keeps C. The net premium loses the sold option: 25000 + 400 = 25400,
// and the fees drop to 60.
TEST_F(PositionTransfer, ALegWithoutQuantityLeavesItsLetterFree) {
    state.position.slots[0].quantity = 0;
    ASSERT_EQ(store(), StoreOutcome::Stored);
    EXPECT_THAT(records("MAIN"),
                ElementsAre("1000* PP SPREAD 1x1 25400 60 25460 DD", "1000A BS XYZ 500x1 50 40 0 DD",
                            "1000C BE XYZPJ 2x100 2 20 0 FF"));
}

TEST_F(PositionTransfer, EachAccountGetsItsOwnAnswerToTheShareDialog) {
    AccountRec second = standard_account();
    second.code = "OTHER";
    add_account(second);
    // The code survives only where the stock is saved too. MAIN declines the shares and its
    // remaining options are stored as SPREAD, while OTHER keeps COVCWR.
    state.strategy_code = "COVCWR";

    // Keys and checks are queued here and run in turn once the dialog reads them, so each check
    // sees the screen left by the keys before it. That is why the script comes before the call. An
    // answer of 0 removes the stock leg, and the options then start at letter A.
    console.type("y\r").then(shows("Total shares of stock to be purchased:   300")).type("0\r");
    console.then(shows("Position saved to account: MAIN"));
    // 501 is more than the 500 shares of the leg, so the dialog stays and shows 500 instead. With
    // 100 shares the net premium is 5000 - 1125 + 400 = 4275.
    console.type("other\r501\r").then(shows("Enter number of shares: 500")).type("100\r");
    console.then(shows("Position saved to account: OTHER")).type("\r");
    ana_ask_to_save_position(state);

    EXPECT_THAT(records("MAIN"),
                ElementsAre("1000* PP SPREAD 1x1 -725 50 -675 DD", "1000A SE XYZDJ 5x100 2.25 30 0 FF",
                            "1000B BE XYZPJ 2x100 2 20 0 FF"));
    // Without a commission code OTHER pays no fees.
    EXPECT_THAT(records("OTHER"), ElementsAre("1000* PP COVCWR 1x1 4275 0 4275 DD",
                                              "1000A BS XYZ 100x1 50 0 0 DD", testing::_, testing::_));
}

// Each account pays 20.00 and 10 cents a share or contract on what it saves, whatever the analysis showed.
TEST_F(PositionTransfer, OtherSharesAreSavedWithTheirOwnCommission) {
    add_commission("FLAT", 20, 0.1);
    AccountRec flat = standard_account();
    flat.commission_code = state.commission_code = "FLAT";
    add_account(flat);
    flat.code = "OTHER";
    add_account(flat);

    // Enter in the share dialog takes the 300 offered, so the stock costs 20 + 300 x 0.1 = 50. The
    // 40 in the leg, worked out by another schedule, must not reach the record.
    console.type("y\r\r").then(shows("Position saved to account: MAIN"));
    // Typing 400 changes the stock's fee to 20 + 400 x 0.1 = 60 and the header's to 60 + 20.5 +
    // 20.2 = 100.7.
    console.type("other\r400\r").then(shows("Position saved to account: OTHER")).type("\r");
    ana_ask_to_save_position(state);

    EXPECT_THAT(records("MAIN"),
                ElementsAre("1000* PP SPREAD 1x1 14275 90.7 14365.7 DD", "1000A BS XYZ 300x1 50 50 0 DD",
                            "1000B SE XYZDJ 5x100 2.25 20.5 0 FF", "1000C BE XYZPJ 2x100 2 20.2 0 FF"));
    EXPECT_THAT(records("OTHER"), ElementsAre("1000* PP SPREAD 1x1 19275 100.7 19375.7 DD",
                                              "1000A BS XYZ 400x1 50 60 0 DD", testing::_, testing::_));
}

// MAIN holds 500 XYZ and analyses a covered write of 700 shares and 7 calls, so it buys 200. Each account
// is offered the shares that it does not hold itself: OTHER, whose shares are short or of another ticker, all
// 700, and FULL none. An account that is not in the list holds none, and is refused once, when it would be
// stored into. The stock pays 20.00 and 10 cents a share of what is saved.
TEST_F(PositionTransfer, EachAccountIsOfferedTheSharesThatItDoesNotHold) {
    add_commission("FLAT", 20, 0.1);
    AccountRec flat = standard_account();
    flat.commission_code = state.commission_code = "FLAT";
    for (const char* code : {"MAIN", "OTHER", "FULL"}) {
        flat.code = code;
        add_account(flat);
    }
    hold("MAIN", {1000}, 'B', "XYZ", 500);
    hold("OTHER", {1000}, 'S', "XYZ", 300);
    hold("OTHER", {1001}, 'B', "ABC", 900);
    // The ticker is compared without regard to case, and several holdings add up: 400 + 300 covers
    // all 700 shares.
    hold("FULL", {1000}, 'B', "xyz", 400);
    hold("FULL", {1001}, 'B', "XYZ", 300);
    // Agrees with the 500 shares put into MAIN's file above, and with the leg below: 700 needed
    // less 500 held leaves 200 extra.
    state.held_long_shares = 500;
    state.strategy_code = "COVCWR";
    state.position = {{{{.side = Side::Short,
                         .units = 100,
                         .price = 2.25,
                         .quantity = 7,
                         .symbol = "XYZDJ",
                         .commission = 20.7},
                        {.kind = LegKind::Stock,
                         .units = 1,
                         .price = 50,
                         .quantity = 700,
                         .extra_shares = 200,
                         .symbol = "XYZ",
                         .commission = 40}}},
                      2};
    // Returns a check to be queued, holding its own copy of the number. The label takes 24 of the
    // 28 columns compared and the number is padded to the other 4, so digits left over from an
    // earlier account would be noticed.
    const auto offers = [](int shares) {
        return [shares] {
            EXPECT_THAT(screen_row(14), HasSubstr(txt_printf("to be purchased:   %d", shares)));
            EXPECT_EQ(screen_at(16, 25, 28), txt_printf("Enter number of shares: %-4d", shares));
        };
    };
    const auto offers_none = [] {
        EXPECT_THAT(screen_text(), Not(HasSubstr("to be purchased")));
        EXPECT_EQ(screen_at(16, 25, 28), "Enter number of shares: 0   ");
    };

    console.type("y\r").then(offers(200)).type("\r").then(shows("Position saved to account: MAIN"));
    console.type("other\r").then(offers(700)).type("\r").then(shows("Position saved to account: OTHER"));
    console.type("full\r").then(offers_none).type("\r").then(shows("Position saved to account: FULL"));
    // The offer comes before the account is looked up for storing, so the share dialog still
    // appears and the refusal follows its Enter.
    console.type("none\r").then(offers(700)).type("\r");
    expect_help(Help::UnknownAccount).type("\r");
    // True because MAIN, the analysed account, received 200 shares; what the later accounts did
    // makes no difference.
    EXPECT_TRUE(ana_ask_to_save_position(state));

    EXPECT_THAT(records("MAIN"), testing::Contains("1001A BS XYZ 200x1 50 40 0 DD"));
    EXPECT_THAT(records("OTHER"),
                ElementsAre(testing::_, testing::_, "1002* PP COVCWR 1x1 33425 110.7 33535.7 DD",
                            "1002A BS XYZ 700x1 50 90 0 DD", "1002B SE XYZDJ 7x100 2.25 20.7 0 FF"));
    // With no shares to buy just one leg is left, so it is stored as a single transaction with its
    // own cost: 1575 - 20.7 = 1554.3.
    EXPECT_THAT(records("FULL"),
                ElementsAre(testing::_, testing::_, "1002  SE XYZDJ 7x100 2.25 20.7 1554.3 FF"));
}

// The sample's code STD charges an option trade 15.00 and 1.25 a contract, a stock trade 22.50 and 0.1 % from
// 2,500 and 38.50 and 0.02 % from 20,000, and each trade at least 25.00. SMALL takes 25 % off; MAIN nothing.
TEST_F(PositionTransfer, AnotherAccountPaysItsOwnCommission) {
    load_sample();
    // The state now follows SMALL, so the commissions computed below include its discount. MAIN,
    // saved from the same state later, must not inherit them.
    ana_adopt_account(state, pm_open_account("SMALL").value().account);
    state.ticker = "UPCO";
    state.stock_price = 62.375;
    const auto option = [](Side side, std::int16_t quantity, const char* code, double price) {
        return PositionLeg{.side = side, .units = 100, .price = price, .quantity = quantity, .symbol = code};
    };
    state.position = {{{option(Side::Short, 2, "UPCAL", 3.0),
                        option(Side::Short, 2, "UPCAM", 0.5625),
                        option(Side::Long, 1, "UPCAK", 7.625),
                        {.kind = LegKind::Stock,
                         .units = 1,
                         .price = 62.375,
                         .quantity = 500,
                         .extra_shares = 500,
                         .symbol = "UPCO"}}},
                      4};
    // The situation is taken from the whole state, so the legs have to be in place before their
    // commissions are worked out.
    const Situation situation = pos_situation(state);
    for (PositionLeg& leg : state.position.legs()) leg.commission = pos_leg_cost(leg, situation).commission;

    // 100 shares into SMALL, none into MAIN, then the 500 offered into MAIN.
    console.type("y\r").then(shows("Total shares of stock to be purchased:   500")).type("100\r");
    console.then(shows("Position saved to account: SMALL")).type("main\r0\r");
    // Naming MAIN again stores a second position under 1001 and leaves the first, without stock,
    // as it was. Its share fee of 44.7375 becomes 44.74.
    console.then(shows("Position saved to account: MAIN")).type("main\r\r");
    console.then(shows("Position saved to account: MAIN")).type("\r");
    ana_ask_to_save_position(state);

    // SMALL: each option 25.00 less 25 %, and 100 shares (22.50 + 6.2375) less 25 %: 21.553125.
    EXPECT_THAT(
        records("SMALL"),
        ElementsAre("1000* PP SPREAD 1x1 6287.5 77.8 6365.3 DD", "1000A BS UPCO 100x1 62.375 21.55 0 FF",
                    "1000B SE UPCAL 2x100 3 18.75 0 FF", "1000C SE UPCAM 2x100 0.5625 18.75 0 FF",
                    "1000D BE UPCAK 1x100 7.625 18.75 0 FF"));
    // MAIN: each option 25.00, and 500 shares 38.50 + 6.2375.
    EXPECT_THAT(records("MAIN"),
                ElementsAre("1000* PP SPREAD 1x1 50 75 125 DD", "1000A SE UPCAL 2x100 3 25 0 FF",
                            "1000B SE UPCAM 2x100 0.5625 25 0 FF", "1000C BE UPCAK 1x100 7.625 25 0 FF",
                            "1001* PP SPREAD 1x1 31237.5 119.74 31357.2 DD",
                            "1001A BS UPCO 500x1 62.375 44.74 0 FF", "1001B SE UPCAL 2x100 3 25 0 FF",
                            "1001C SE UPCAM 2x100 0.5625 25 0 FF", "1001D BE UPCAK 1x100 7.625 25 0 FF"));
}

// A saved leg is charged the fee that the portfolio proposes for the same trade, worked out from the
// account's schedule whatever the analysis showed, and a strategy the sum of its legs' fees.
TEST_F(PositionTransfer, SavesTheFeesThatTheBrokerCharges) {
    for (const HalfCentAccount& account : add_half_cent_fees()) {
        SCOPED_TRACE(account.code);
        ana_adopt_account(state, pm_open_account(account.code).value().account);
        // Also sets the leg count back to zero, so that no leg of the previous account is saved
        // with this one.
        state.position = {};
        for (const HalfCentTrade& trade : account.trades) {
            const bool stock = trade.ticker == "XYZ";
            state.position.slots[state.position.leg_count++] = {
                .kind = stock ? LegKind::Stock : LegKind::Option,
                .side = trade.sold ? Side::Short : Side::Long,
                .units = saturate<std::int16_t>(stock ? 1 : 100),
                .price = trade.price,
                .quantity = trade.quantity,
                .extra_shares = stock ? trade.quantity : std::int16_t{0},
                .symbol = trade.ticker};
        }
        // Needs all legs of the account, hence a second loop after the one that fills the slots.
        const Situation situation = pos_situation(state);
        for (PositionLeg& leg : state.position.legs())
            leg.commission = pos_leg_cost(leg, situation).commission;
        ASSERT_EQ(ana_store_position(ana_make_transfer(state), account.code), StoreOutcome::Stored);

        OpenAccount stored = open(account.code);
        const auto fees = [&](const TransactionKey& key) {
            return pm_get_transaction(stored.transactions, key).value().fees;
        };
        // One trade is stored without a header or a letter, so its fee is found under the single
        // key.
        if (account.trades.size() == 1) {
            EXPECT_EQ(fees({1000, KeySuffix::Single}), account.fees);
            continue;
        }
        // Compares by position, which holds only while an account's stock trade, if it has one,
        // comes first in its list: saving puts the stock at letter A whatever its slot.
        for (std::size_t i = 0; i < account.trades.size(); ++i) {
            EXPECT_EQ(fees(TransactionKey::leg(1000, static_cast<int>(i))), account.trades[i].fee);
        }
        EXPECT_EQ(fees({1000, KeySuffix::Header}), account.fees);
    }
}

// Shares saved into the analysed account change the holdings it is analysed with; shares elsewhere do not.
TEST_F(PositionTransfer, TheAnswerSaysWhetherSharesWentIntoTheAnalysedAccount) {
    AccountRec second = standard_account();
    second.code = "OTHER";
    add_account(second);
    // The keys answer the question, the account and the shares in that order, and a last Enter at
    // the account prompt ends the dialog. Escape at the shares returns to the account prompt
    // without saving.
    const std::pair<std::string_view, bool> cases[] = {
        {"y\r\r\r", true},              // MAIN with its 300 shares
        {"y\r0\r\r", false},            // MAIN without the stock
        {"y\r\x1bother\r\r\r", false},  // nothing to MAIN, the shares to OTHER
        {"y\r0\rmain\r\r\r", true},     // MAIN without the stock, then with it
    };
    // The cases run on the same files, so what one of them saves is still there for the next.
    for (const auto& [keys, holdings_changed] : cases) {
        console.type(keys);
        EXPECT_EQ(ana_ask_to_save_position(state), holdings_changed) << keys;
    }
    // OTHER holds none of the shares, so it is offered all 500.
    EXPECT_THAT(records("OTHER"), Contains(HasSubstr(" BS XYZ 500x1 ")));
}

TEST_F(PositionTransfer, NoAndEscapeStoreNothing) {
    // Enter alone counts as no. The longer scripts back out later: at the account prompt, and at
    // the share dialog followed by the account prompt.
    for (const std::string_view keys : {"n", "\r", "\x1b", "y\x1b", "y\r\x1b\x1b"}) {
        console.type(keys);
        ana_ask_to_save_position(state);
    }
    EXPECT_THAT(records("MAIN"), IsEmpty());
}

TEST_F(PositionTransfer, AnUnknownAccountTakesAnEarlierConfirmationAway) {
    // Cuts off the stock in the third slot, so no share dialog comes between the account and the
    // confirmation.
    state.position.leg_count = 2;
    // The first Enter saves into MAIN and puts the confirmation on the screen that the failing
    // second account has to clear.
    console.type("\rnone\r")
        .then(shows_help(Help::UnknownAccount))
        .press(Key::Esc)
        .then(expect_no_confirmation)
        .press(Key::Esc);
    ana_offer_transfer(state);
}

TEST_F(PositionTransfer, AFullAccountIsLeftAsItIs) {
    {
        // The block ends the handle's life before the dialog opens the same account. With the last
        // number taken, no number is left for the new position.
        OpenAccount account = open("MAIN");
        ASSERT_TRUE(pm_store_transaction(account.transactions, {kLastTransactionNumber},
                                         {.number = kLastTransactionNumber}));
    }
    console.type("\r\r")
        .then(shows_help(Help::AccountFull))
        .press(Key::Esc)
        .then(expect_no_confirmation)
        .press(Key::Esc);
    ana_offer_transfer(state);
    EXPECT_EQ(records("MAIN").size(), 1U);
}

TEST_F(PositionTransfer, AFailedWriteStoresNothingAndIsNotConfirmed) {
    ASSERT_EQ(store(), StoreOutcome::Stored);
    const std::vector<std::string> before = records("MAIN");
    // How many keys are wanted depends on where the fault strikes, so Escape stands ready to close
    // whatever is still open after the two scripted Enters.
    console.set_key_source([] { return Key::Esc; });

    // Moves the fault one write further on each pass, so that a strategy of four records is
    // interrupted at every stage. The loop ends with the first pass that finishes before its fault
    // is reached.
    for (int n = 1;; ++n) {
        const FileFault fault(n);
        console.type("\r\r");
        ana_offer_transfer(state);
        if (!fault.struck()) break;
        expect_no_confirmation();
        EXPECT_EQ(records("MAIN"), before) << "write " << n;
    }
    EXPECT_THAT(screen_text(), HasSubstr("Position saved"));
    // Four records from the store at the start and four from the one pass that went through; a
    // leftover of any failed pass would raise the count.
    EXPECT_EQ(records("MAIN").size(), 8U);
}

TEST_F(PositionTransfer, TheSavedSharesOfThisTickerAloneCountAsHoldings) {
    // A reference into the state, so each change below applies to the next store.
    PositionLeg& stock = state.position.slots[2];
    ASSERT_EQ(store(), StoreOutcome::Stored);
    stock.symbol = "xyz";
    ASSERT_EQ(store(), StoreOutcome::Stored);
    stock.side = Side::Short;
    ASSERT_EQ(store(), StoreOutcome::Stored);
    stock.symbol = "ABC";
    ASSERT_EQ(store(), StoreOutcome::Stored);

    EXPECT_TRUE(ana_sum_account_holdings(state));
    // The stores under XYZ and xyz give 500 each. The third counts as short, the fourth belongs to
    // ABC, and the option legs saved along with them add nothing.
    EXPECT_EQ(state.held_long_shares, 1000.0);
    EXPECT_EQ(state.held_short_shares, 500.0);
}

// A covered write entered in the portfolio on shares already held: its stock leg has kind H, and the
// shares are the account's as much as bought ones. Its underlying and its short call are not shares held.
TEST_F(PositionTransfer, AHeldStockLegCountsAsLongShares) {
    {
        OpenAccount account = open("MAIN");
        const TransactionRecord stock{.number = 1000,
                                      .kind = TransactionKind::Held,
                                      .issue = SecurityType::Stock,
                                      .ticker = "XYZ",
                                      .quantity = 300};
        TransactionRecord call = stock;
        call.kind = TransactionKind::Sell;
        call.issue = SecurityType::EquityOption;
        call.ticker = "XYZDJ";
        call.quantity = 3;
        // A copy of the stock with the same ticker and quantity, told apart by its kind alone.
        // Were it counted, the long shares would come to 600.
        TransactionRecord underlying = stock;
        underlying.kind = TransactionKind::None;
        ASSERT_TRUE(pm_store_strategy_legs(account.transactions, 1000,
                                           {.legs = {stock, call}, .underlying = underlying}));
        ASSERT_TRUE(pm_store_transaction(account.transactions, {1000, KeySuffix::Header},
                                         {.number = 1000,
                                          .kind = TransactionKind::Position,
                                          .issue = SecurityType::Position,
                                          .ticker = "COVCWR",
                                          .quantity = 1}));
    }
    EXPECT_TRUE(ana_sum_account_holdings(state));
    // Only the leg of kind H counts. The 3 sold contracts do not appear among the short shares
    // either.
    EXPECT_EQ(state.held_long_shares, 300.0);
    EXPECT_EQ(state.held_short_shares, 0.0);
}

}  // namespace
}  // namespace zqr::test
