/*
 * Plays scripted keystrokes into the entry line of an account and checks the screen and the stored
 * records. The console calls queue keys and checks in order, and leave() lets the script run, so
 * records are read after it. In the key strings a return accepts what a field proposes, while a
 * full field, such as a six-digit date or a one-letter kind, moves on without one. Typing the
 * number of a stored transaction starts a change of it.
 */
#include <cstdlib>

#include "lib/settings/settings.h"
#include "lib/text/text.h"
#include "pfstore/last_selection.h"
#include "portfolio/account_update.h"
#include "tests/portfolio/portfolio_fixture.h"
#include "tests/support/file_fault.h"

namespace zqr::test {
namespace {

using portfolio::Help;
using EntryLineTest = PortfolioTest;

TEST_F(EntryLineTest, StoresAPurchaseByteForByte) {
    enter().then(shows("Main account")).then(shows("03/15/95")).type("\r031195BSFXYZ\r50\r100\r\r45\r");
    console.then(shows(" 1000 03/10/95 B S F XYZ           50.00   100    5000.00   25.00    5025.00"));
    leave();

    // A Saturday means the Friday. The profit is -50, which is -1 percent, and -59 a year after six days.
    const std::string fifty = hex("0000000000004940");
    // E803 is number 1000 and AC15 the Friday, which comes again near the end as the date of the
    // last update. The three fifties in a row are current, high and low; the stop of 45 and an
    // empty second stop follow.
    EXPECT_THAT(
        file_bytes(pm_transactions_name("MAIN") + ".DAT"),
        HasSubstr(
            hex("E803 AC15 4200 5300 4600 58595A000000000000 6400") + fifty +
            hex("0000000000003940 0000000000A1B340") + fifty + fifty + fifty +
            hex("0000000000804640 0000000000000000 00000000000049C0 FFFF C5FF 0100 AC15 482000 4400 4400")));
    EXPECT_EQ(pm_read_last_selection(LastSelectionFile::Account), "MAIN");
}

TEST_F(EntryLineTest, WorksOutCostAndStopForEachIssue) {
    add_level_trend_lines(48, 60);
    // In the first case 3 1/2 fills the price field, so the next 2 is the quantity: 3.5 * 2 * 100
    // + 25 = 725. A V stop lies 10 percent below a purchase (3.15) and above a sale (3.85). The
    // sale at 50 is already past its stop of 49, hence CS. A fee of -3 is stored as 0, and a price
    // of 0 is asked for again.
    const struct {
        const char* keys;
        int quantity, units;
        double fees, cost, stop;
        const char* action;
    } cases[] = {
        {"BEVXYZDJ\r3 1/22\r\r", 2, 100, 25, 725, 3.15, "H "},
        {"SIVXYZDJ\r3.5\r2\r\r", 2, 100, 25, 675, 3.85, "HS"},
        {"SSFXYZ\r50\r10\r9.5\r49\r", 10, 1, 9.5, 490.5, 49, "CS"},
        {"BSTXYZ\r50\r10\r-3\r", 10, 1, 0, 500, 48, "H "},
        {"BXFSPX\r0\r480.25\r470\r", 1, 1, 0, 480.25, 470, "H "},
        {"BXVSPX\r480\r", 1, 1, 0, 480, 432, "H "},
    };
    int number = kFirstTransactionNumber;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        enter_all("\r\r"s + c.keys);
        const TransactionRecord record = stored(std::to_string(number++));
        EXPECT_EQ(record.quantity, c.quantity);
        EXPECT_EQ(record.units, c.units);
        EXPECT_DOUBLE_EQ(record.fees, c.fees);
        EXPECT_DOUBLE_EQ(record.cost, c.cost);
        EXPECT_DOUBLE_EQ(record.stop, c.stop);
        EXPECT_EQ(record.action, c.action);
        EXPECT_EQ(record.current, record.price);
    }
}

TEST_F(EntryLineTest, ChangesEachIssueToEachOfItsStopsAndDeletesIt) {
    add_level_trend_lines(48, 60);
    // Cost and stop are those after the change. The first case gives 51 * 20 + 25 = 1045; in the
    // third a typed fee of 10 gives 500 - 10 = 490, with the stop 10 percent above 50.
    const struct {
        const char* entered;
        const char* changed;  // from the kind of stop on
        double cost, stop;
    } cases[] = {
        {"BSVXYZ\r50\r10\r\r", "F51\r20\r\r47\r", 1045, 47},
        {"BSFXYZ\r50\r10\r\r47\r", "T\r\r\r", 525, 48},
        {"SSTXYZ\r50\r10\r\r", "V\r\r10\r", 490, 55},
        {"BEVXYZDJ\r4\r2\r\r", "F\r3\r\r2 1/2", 1225, 2.5},
        {"SEFXYZDJ\r4\r2\r\r6\r", "TV6\r\r\r", 1175, 6.6},  // no trend line for an option
        {"BIVXYZDJ\r4\r1\r\r", "F\r\r\r3\r", 425, 3},
        {"BXVXYZ\r50\r", "F52\r46\r", 52, 46},
        {"BXFXYZ\r50\r46\r", "T\r", 50, 48},
        {"BXTXYZ\r50\r", "V\r", 50, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        // The return after 1000 passes the date. Each case deletes its transaction at the end, so
        // the next one gets the number 1000 again.
        enter_all("\r\r"s + c.entered + "1000\r" + c.changed);
        EXPECT_DOUBLE_EQ(stored("1000").cost, c.cost);
        EXPECT_DOUBLE_EQ(stored("1000").stop, c.stop);
        enter().type("1000").press(Key::CtrlBackspace);
        leave();
        EXPECT_THAT(stored_keys(), IsEmpty());
    }
}

TEST_F(EntryLineTest, AsksForTheUnitsOfAnUnlistedOption) {
    enter().type("\r\rBEVXYZDZ\r").then(shows_help(Help::OptionNotListed)).press(Key::Esc);
    // Zero is refused and leads back to the ticker. Later 150 fills its field, so the 2 after it
    // is already the price: 2 * 150 + 25 = 325.
    console.then(shows(" Number of Contracts ")).type("0\r").then(shows("Ticker Symbol:"));
    console.type("\r").press(Key::Esc, 2).then(shows("Ticker Symbol:"));
    console.type("\r").press(Key::Esc).type("150").type("2\r1\r\r");
    leave();
    EXPECT_EQ(stored("1000").cost, 325);
}

TEST_F(EntryLineTest, WarnsOfAStopWithoutTrendLines) {
    enter().type("\r\rBSTXYZ\r50\r10\r\r").then(shows_help(Help::NoTrendLines)).press(Key::Esc);
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("1000 "));
}

TEST_F(EntryLineTest, ChangingKeepsThePricesSinceEntryUnlessTheDateChanges) {
    add_stock(1000);
    TransactionRecord record = stored("1000");
    record.price = 40.125;  // finer than the ticker's two decimals
    record.move_to(60);
    {
        IndexedFile file = open();
        ASSERT_TRUE(pm_store_transaction(file, {1000}, record));
    }
    // The return on the price has to keep 40.125 and not the two decimals of the field: 200 *
    // 40.125 + 25 = 8050.
    enter_all("1000\r\r\r200\r\r");
    EXPECT_EQ(stored("1000").cost, 8050);
    EXPECT_EQ(stored("1000").high, 60);

    // With a new date the old high of 60 no longer counts, and the prices start again at the 41.25
    // typed here.
    enter_all("1000030995\r41.25\r\r\r");
    EXPECT_EQ(stored("1000").high, 41.25);
    EXPECT_EQ(stored("1000").last_update, date(1995, 3, 9));
    EXPECT_THAT(stored_keys(), ElementsAre("1000 "));
}

TEST_F(EntryLineTest, ACorrectedPriceIsFollowedAfreshFromTheDate) {
    add_ticker({.closes = {50, 50, 50, 70, 50, 55}});
    add_stock(1000);
    TransactionRecord mistyped = stored("1000");
    mistyped.price = 500;  // and updated since
    mistyped.reset_prices();
    mistyped.move_to(50);
    mistyped.last_update = kMarketDate;
    {
        IndexedFile file = open();
        ASSERT_TRUE(pm_store_transaction(file, {1000}, mistyped));
    }
    // The correction from 500 to 50 resets high and low and puts last_update back to the entry
    // date. The next update therefore walks the whole week again and finds the 70 in it.
    enter_all("1000\r\r50\r\r\r");
    TransactionRecord record = stored("1000");
    EXPECT_EQ(record.high, 50);
    EXPECT_EQ(record.low, 50);
    EXPECT_EQ(record.last_update, kMarketDate - 7);
    EXPECT_EQ(record.stop, 45);
    EXPECT_EQ(record.action, "H ");

    // From 50 up to 70 since the date: the stop keeps half the gain.
    portfolio::pm_update_account("MAIN");
    record = stored("1000");
    EXPECT_EQ(record.current, 55);
    EXPECT_EQ(record.high, 70);
    // Half the gain from 50 to 70 puts the stop at 60. The current 55 is below it, hence the S.
    EXPECT_EQ(record.stop, 60);
    EXPECT_EQ(record.action, "S ");
}

// The broker charged 10 where the account's schedule says 25.
TEST_F(EntryLineTest, ATypedFeeStaysUntilTheQuantityOrThePriceIsCorrected) {
    enter_all("\r\rBSVXYZ\r50\r100\r10\r");
    portfolio::pm_update_account("MAIN");
    const TransactionRecord typed = stored("1000");
    ASSERT_EQ(typed.fees, 10);
    ASSERT_EQ(typed.cost, 5010);

    // The five returns pass date, kind of stop, price, quantity and fee. None of them corrects
    // anything, so the typed fee and the updated values have to stay.
    enter_all("1000\r\r\r\r\r");
    EXPECT_EQ(stored("1000"), typed);

    enter_all("1000\r\r50.5\r\r\r");
    EXPECT_EQ(stored("1000").fees, 25);
    EXPECT_EQ(stored("1000").cost, 5075);
}

// A broker's fee can come out at a fraction of a cent, or hold the rest of single precision: 34.50 less 25 %
// is 25.875, and 41.10 is 41.099998... as a float. The fee is what the field shows, new or worked out again:
// the commission to the cent, a half cent up as a broker charges it: 21.615 is 21.62, though single
// precision holds 21.6149998.
TEST_F(EntryLineTest, AProposedFeeIsStoredAsItsFieldShowsIt) {
    // After the code come a fixed amount, an amount for each contract and a percentage of the
    // principal: OPT charges 20 + 0.75 * 10 = 27.50 for ten contracts.
    add_commission("HALF", 34.5);
    add_commission("TENTH", 41.1);
    add_commission("OPT", 20, 0.75);
    add_commission("STK", 22.5, 0, 0.1);
    add_commission("RATE", 9.99, 0, 0.25);
    add_account({.code = "DISC", .name = "Discount account", .commission_code = "HALF", .discount = 0.25});
    add_account({.code = "FLT", .name = "Float account", .commission_code = "TENTH"});
    add_account({.code = "OPTS", .name = "Options account", .commission_code = "OPT", .discount = 0.25});
    add_account({.code = "STKS", .name = "Stock account", .commission_code = "STK"});
    add_account({.code = "RATE", .name = "Rate account", .commission_code = "RATE"});
    // The order of the rows matters: those whose keys begin with 1000 or 1001 correct a
    // transaction that an earlier row stored in the same account.
    const struct {
        const char* account;
        const char* keys;  // up to the fees
        const char* key;
        const char* shown;
        double principal;
    } cases[] = {
        {"DISC", "\r\rBSVXYZ\r60\r200\r", "1000", "25.88", 12000},
        {"FLT", "\r\rSSVXYZ\r62\r300\r", "1000", "41.10", 18600},
        {"DISC", "1000\r\r\r150\r", "1000", "25.88", 9000},           // a corrected quantity
        {"FLT", "1000\r\r61\r\r", "1000", "41.10", 18300},            // a corrected price
        {"OPTS", "\r\rBEVXYZDJ\r3.5\r10\r", "1000", "20.63", 3500},   // 27.50 less 25 %: 20.625
        {"OPTS", "\r\rSEVXYZDK\r1.25\r18\r", "1001", "25.13", 2250},  // 33.50 less 25 %: 25.125
        {"OPTS", "1000\r\r\r18\r", "1000", "25.13", 6300},            // a corrected quantity
        {"STKS", "\r\rSSVXYZ\r31.25\r100\r", "1000", "25.63", 3125},  // 3.125 + 22.50
        {"STKS", "\r\rBSVXYZ\r33.75\r100\r", "1001", "25.88", 3375},  // 3.375 + 22.50
        {"STKS", "1001\r\r31.25\r\r", "1001", "25.63", 3125},         // a corrected price
        {"RATE", "\r\rBSVXYZ\r46.5\r100\r", "1000", "21.62", 4650},   // 11.625 + 9.99
        {"RATE", "\r\rBSVXYZ\r46.5\r300\r", "1001", "44.87", 13950},  // 34.875 + 9.99
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account + " "s + c.keys);
        std::string shown;
        console.type(c.account + "\r"s).type(c.keys).then(shows("Fees/Commissions:"));
        // The field is read before the return accepts it. The function runs inside leave(), so
        // shown is captured by reference and has its text only after that call.
        console.then([&] { shown = txt_trim(screen_at(21, 48, 7)); }).type("\r");
        leave();
        const TransactionRecord record = stored(c.key, c.account);
        const double fees = std::strtod(c.shown, nullptr);
        EXPECT_EQ(shown, c.shown);
        // The comparison is exact, so a stored 25.875 would not pass for the 25.88 on the screen.
        EXPECT_EQ(record.fees, fees);
        EXPECT_EQ(record.cost, c.principal + (record.kind == TransactionKind::Sell ? -fees : fees));
    }
}

// The fee is worked out from the schedule's figures as they were written, and rounded once. It keeps its
// cents when the field has no room for them.
TEST_F(EntryLineTest, ProposesTheFeeThatTheBrokerCharges) {
    for (const HalfCentAccount& account : add_half_cent_fees()) {
        for (const HalfCentTrade& trade : account.trades) {
            SCOPED_TRACE(account.code + " " + trade.ticker);
            const bool option = trade.ticker != "XYZ";
            // %g writes six significant digits, so a price that needs more would be entered
            // differently from the one used for the principal below.
            const std::string keys =
                txt_printf("\r\r%c%cV%s\r%g\r%d\r", trade.sold ? 'S' : 'B', option ? 'E' : 'S',
                           trade.ticker.c_str(), trade.price, trade.quantity);
            std::string shown;
            console.type(account.code + "\r").type(keys).then(shows("Fees/Commissions:"));
            console.then([&] { shown = txt_trim(screen_at(21, 48, 7)); }).type("\r");
            leave();
            IndexedFile file = open(account.code);
            // An account gets several trades in turn. Each new number follows the highest one, so
            // the last transaction is the one just entered.
            const TransactionRecord record = pm_last_transaction(file).value().record;
            const double principal = trade.quantity * trade.price * (option ? 100 : 1);
            EXPECT_EQ(shown, trade.shown);
            EXPECT_EQ(record.fees, trade.fee);
            EXPECT_EQ(record.cost, trade.sold ? principal - trade.fee : principal + trade.fee);
        }
    }
}

// A code's rules are charged whole, also where the keys of a longer code that begins with its name lie
// among its own.
TEST_F(EntryLineTest, ACommissionCodeKeepsAllItsRulesBesideALongerName) {
    for (const auto& [code, charged] : add_extending_commission_codes()) {
        SCOPED_TRACE(code);
        add_account({.code = code, .name = "Account " + code, .commission_code = code});
        std::string shown;
        console.type(code + "\r\r\rBSVXYZ\r50\r100\r").then(shows("Fees/Commissions:"));
        console.then([&] { shown = txt_trim(screen_at(21, 48, 7)); }).type("\r");
        leave();
        EXPECT_EQ(shown, txt_printf("%.2f", charged));
        EXPECT_EQ(stored("1000", code).fees, charged);
    }
}

// Bought a week ago with a trend-line stop and updated today, when the lower line has risen from 45 to 46.
TEST_F(EntryLineTest, APassedThroughDateChangesNothing) {
    // The lower line climbs one point a week, from 44 to 45, and reaches 46 when drawn on to
    // today. The upper one stays at 60.
    ASSERT_TRUE(tkr_write_trend_lines(
        {{{kMarketDate - 14, 44, kMarketDate - 7, 45}, {kMarketDate - 14, 60, kMarketDate - 7, 60}}}, "XYZ"));
    enter_all("\r030895BSTXYZ\r50\r10\r\r");
    portfolio::pm_update_account("MAIN");
    const TransactionRecord updated = stored("1000");
    ASSERT_EQ(updated.last_update, kMarketDate);
    ASSERT_EQ(updated.stop, 46);

    // Working the stop out again for the entry date would bring back 45, so returning through an
    // unchanged date must not start that.
    enter_all("1000\r\r\r\r\r");
    const TransactionRecord passed = stored("1000");
    EXPECT_EQ(passed.stop, 46);
    EXPECT_EQ(passed, updated);
}

// Passing through a price changes nothing, even one whose 32nds are too long for the field: 11110 15/16.
TEST_F(EntryLineTest, PricesInThirtySecondsAboveTenThousandPassThrough) {
    add_ticker({.symbol = "BIG", .price_type = PriceType::Fraction, .root = "", .closes = {12345.5}});
    // The fraction 1/2 fills the price field, which makes the last 2 the quantity. The stop at the
    // end fills its field too and needs no return.
    enter_all("\r\rBSFBIG\r12345 1/22\r\r11110.9375");
    EXPECT_DOUBLE_EQ(stored("1000").price, 12345.5);
    EXPECT_DOUBLE_EQ(stored("1000").stop, 11110.9375);

    const TransactionRecord before = stored("1000");
    // Six returns pass the fields from date to stop. A field that refused its own proposal would
    // ring the bell.
    enter_all("1000\r\r\r\r\r\r");
    EXPECT_EQ(stored("1000"), before);
    EXPECT_EQ(console.bells(), 0);
}

TEST_F(EntryLineTest, StoresNothingThatWasNotFinished) {
    add_stock(1000);
    const TransactionRecord before = stored("1000");
    // Three entries are broken off here: a change of 1000 by Esc after a new date, price and
    // quantity, a new purchase by Ctrl-Backspace, and a number that is typed and then left. The
    // unfinished date 03 is asked for again.
    enter().type("1000030195F7\r5\r").press(Key::Esc);
    console.type("\r").press(Key::Left).then(shows("Transaction number:"));
    console.type("\r03\r").then(shows("Transaction date:")).type("\rBSVXYZ\r").press(Key::CtrlBackspace);
    console.press(Key::CtrlBackspace).type("1234");
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("1000 "));
    EXPECT_EQ(stored("1000"), before);
}

TEST_F(EntryLineTest, LeftFromTheDateStoresAListedTransaction) {
    add_stock(1000);
    // Going back from the date with Left stores the new date, whereas Esc in the test above gives
    // it up.
    enter().type("1000030195").press(Key::Left, 2);
    leave();
    EXPECT_EQ(stored("1000").date, date(1995, 3, 1));
}

TEST_F(EntryLineTest, AChangedKindLeavesNothingOfTheStrategy) {
    // Four steps back lead to the kind again. Choosing a purchase there must leave no header, leg
    // or underlying behind, so the plain key is the only one stored.
    enter().type("\r\rPV" + spread_legs).press(Key::Left, 4).then(shows("Strategy (P)osition"));
    console.type("BSVXYZ\r50\r10\r\r");
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("1000 "));
    EXPECT_EQ(stored("1000").ticker, "XYZ");
}

TEST_F(EntryLineTest, ProposesNoNumberAfterTheLast) {
    add_stock(9998);
    enter().type("\r\rBXVSPX\r480\r").type("\r").then(shows_help(Help::AccountFull)).press(Key::Esc);
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("9998 ", "9999 "));
}

TEST_F(EntryLineTest, AFailedStoreIsShownAndCanBeTriedAgain) {
    // The fault has to begin just before the last return, or it could strike an earlier file
    // access, so the script itself creates it. The optional keeps it alive after the lambda ends,
    // and the second return succeeds because it strikes only once.
    std::optional<FileFault> fault;
    enter().type("\r\rBSVXYZ\r50\r10\r").then([&] { fault.emplace(1); }).type("\r");
    console.then(shows("ERROR")).press(Key::Space).then(shows_help(Help::NotStored)).press(Key::Esc);
    console.then([] { EXPECT_THAT(screen_row(5), Not(HasSubstr("XYZ"))); }).type("\r");
    console.then([] { EXPECT_THAT(screen_row(5), HasSubstr("XYZ")); });
    leave();
    EXPECT_EQ(stored("1000").cost, 525);
}

TEST_F(EntryLineTest, SwitchesTheColumnsInMidField) {
    // The half-typed XY has to outlast the round through all three sets of columns.
    enter().type("\r\rSSFXYZ\r50\r100\r\r49\r").type("\r\rBSVXY+");
    console.then(shows("Stop Loss Analysis")).then(shows("50.00      50.00      50.00      49.00  CS"));
    console.then([] { EXPECT_EQ(colours_at(5, 76), colours().field_display.blinking()); }).type("+");
    console.then(shows("Current Portfolio"))
        .then(shows("50.00    4975.00     -50.00   -1     -361  │"))
        .type("+");
    console.then(shows("Enter Transaction")).then(shows("1001 03/15/95 B S V XY ")).press(Key::Esc);
    leave();
}

TEST_F(EntryLineTest, ScrollsAndDeletesInALongList) {
    for (int number = 1000; number < 1030; ++number) add_stock(number);
    // Row 5 is the top of the list, which holds 13 transactions. PgDn and Down lead from 1000 to
    // 1014, the last page begins at 1029 - 12 = 1017, and a page up from there is 1004.
    const auto top_is = [](const char* number) {
        return [number] { EXPECT_EQ(screen_at(5, 2, 4), number); };
    };
    enter().then([] { EXPECT_EQ(screen_at(1, 70, 8), "03/08/95"); });
    console.press(Key::PgDn).press(Key::Down).then(top_is("1014")).press(Key::Up).then(top_is("1013"));
    console.press(Key::CtrlEnd).then(top_is("1017")).press(Key::CtrlPgUp).then(top_is("1004"));
    // After a deletion the next transaction moves to the top. Behind 1029 there is none, so the
    // list starts again at 1000.
    console.type("1004").press(Key::CtrlBackspace).then(top_is("1005")).then(shows("1017 "));
    console.type("1029").then(top_is("1029")).press(Key::CtrlBackspace).then(top_is("1000"));
    leave();
    EXPECT_EQ(stored_keys().size(), 28U);
}

TEST_F(EntryLineTest, OffersTheLastAccountAndAsksAgainForAnUnknownOne) {
    pm_save_last_selection(LastSelectionFile::Account, "MAIN");
    // The unknown code brings the question back, and the bare return then takes the saved MAIN.
    console.type("NONE\r").then(shows("Account code:")).type("\r").then(shows("Main account"));
    leave();
}

}  // namespace
}  // namespace zqr::test
