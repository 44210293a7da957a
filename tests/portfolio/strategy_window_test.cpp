/*
 * Drives the account manager with scripted keys and checks the strategy window through the screen
 * text and the records it leaves on file. The keys and screen checks queued after enter() run only
 * when leave() starts the manager, so stored() and stored_keys() are read after it. In the window
 * Enter takes a leg's kind, issue, ticker, quantity, price and, for an option, units, then goes on
 * to the strategy type and the fields its stop needs. A position is kept as a header under
 * "1000*", legs from "1000A" on and, for stops on the underlying, a record under "1000U".
 */
#include <functional>

#include "lib/settings/settings.h"
#include "lib/text/text.h"
#include "portfolio/account_update.h"
#include "portfolio/strategy_code.h"
#include "tests/portfolio/portfolio_fixture.h"
#include "tests/support/file_fault.h"

namespace zqr::test {
namespace {

using portfolio::Help;
using portfolio::StrategyChoice;

// A code that is not among the known ones joins the choices instead of being replaced, so stepping
// past it does not lose it: 18 steps lead from BRTSPRD back to BRTSPRD. Without such a code the
// choices wrap from COVCWR straight to SPREAD.
TEST(StrategyChoiceTest, KeepsAnUnknownCodeOnOfferAndSkipsABlankOne) {
    EXPECT_EQ(StrategyChoice("").current().code, "SPREAD");
    StrategyChoice last("COVCWR");
    last.step();
    EXPECT_EQ(last.current().code, "SPREAD");

    StrategyChoice own("BRTSPRD");
    EXPECT_EQ(own.current().name, "-> User Defined");
    for (int i = 0; i < 18; ++i) own.step();
    EXPECT_EQ(own.current().code, "BRTSPRD");
}

class StrategyWindowTest : public PortfolioTest {
protected:
    // Opens 1000 with a kind of stop, and goes down past its two legs to the strategy type.
    platform::MemoryConsole& reopen(const std::string& stop) {
        // The first Enter leaves the date, and the stop is either a new letter or an Enter that
        // keeps the stored one. Three Downs are needed for two legs, because the empty row after
        // them takes one too.
        return enter().type("1000\r" + stop).press(Key::Down, 3);
    }
};

TEST_F(StrategyWindowTest, StoresFourLegsWithTheirTotals) {
    // The two Enters take the proposed number and date. A price of 0 is refused, so the prompt
    // stays on the price until 4 is typed there.
    enter().type("\r\rPFBEXYZDJ\r2\r0\r").then(shows("Price: Transaction price")).type("4\r\r");
    console.type("SEXYZDK\r2\r3.5\r\r").then(shows("2.) S E XYZDK    2     3 1/2      100        -700.00"));
    // Three digits fill the units, so 150 takes no Enter, and a stock leg has no units to pass.
    // The net price is 800 - 700 + 300 + 502.50 = 902.50, and four fees of 25 bring the cost to
    // 1002.50. The fourth leg fills the window, so the strategy type follows with no empty row
    // between.
    console.then(shows("total        100.00")).type("BEXYZPJ\r1\r2\r150").type("BSXYZ\r10\r50.25\r");
    console.type("  ")
        .then(shows("BRSPRD    -> Bear Spread"))
        .type("\r")
        .then(shows("Stop price"))
        .type("800\r");
    console.then(shows("1000 03/15/95 P P F BRSPRD       902.50     1     902.50  100.00    1002.50"));
    console.then(shows("1000 03/15/95 B S   XYZ           50.25    "));
    leave();

    EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A", "1000B", "1000C", "1000D"));
    const TransactionRecord header = stored("1000*");
    EXPECT_EQ(header.current, 902.5);
    EXPECT_EQ(header.low, 902.5);
    EXPECT_EQ(header.stop, 800);
    EXPECT_EQ(header.action, "HP");
    // A sold leg keeps a positive quantity and price. The sale shows in its kind, and the minus
    // sign comes in only when the legs are added up for the header.
    EXPECT_EQ(stored("1000B"), (TransactionRecord{.number = 1000,
                                                  .date = kMarketDate,
                                                  .kind = TransactionKind::Sell,
                                                  .issue = SecurityType::EquityOption,
                                                  .ticker = "XYZDK",
                                                  .quantity = 2,
                                                  .price = 3.5,
                                                  .fees = 25,
                                                  .current = 3.5,
                                                  .high = 3.5,
                                                  .low = 3.5,
                                                  .units = 100,
                                                  .last_update = kMarketDate,
                                                  .storage_type = PriceType::Fraction,
                                                  .display_type = PriceType::Fraction}));
}

TEST_F(StrategyWindowTest, ChangesFourLegsUnderEachKindOfStopAndDeletesThem) {
    add_level_trend_lines(48, 60);
    const std::string legs = "BEXYZDJ\r1\r4\r\rSEXYZDK\r1\r2\r\rBEXYZPJ\r1\r3\r\rSEXYZPI\r1\r1\r\r";
    // The legs cost 400 net at first and 800 once the first quantity is 2, so the variable stop is
    // 90% of that, 720. With the underlying at 50, the stop shown is the nearer of the two: 52 out
    // of 45 and 52, 49 out of 49 and 55. The action turns to CP in the last case because 50 lies
    // between its stops.
    const struct {
        std::string letter, below_legs;
        double stop;
        const char* action;
    } cases[] = {
        {"F", "\r450\r", 450, "HP"},      {"V", "\r", 720, "HP"},           {"T", "\r\r", 48, "HP"},
        {"S", "\r\r45\r52\rO", 52, "HP"}, {"S", "\r\r49\r55\rB", 49, "CP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter + c.below_legs);
        enter().type("\r\rP" + c.letter + legs + c.below_legs);
        // Five Enters pass the date, the stop, and the first leg's kind, issue and ticker, so the
        // 2 lands in the quantity. Four Downs then go down that column past four legs to the
        // strategy type, where the same closing keys as before apply.
        console.type("1000\r\r\r\r\r2").press(Key::Down, 4).type(c.below_legs);
        leave();
        EXPECT_EQ(stored("1000*").cost, 900);
        EXPECT_DOUBLE_EQ(stored("1000*").stop, c.stop);
        EXPECT_EQ(stored("1000*").action, c.action);
        // The position is deleted whole so that the next case is numbered 1000 again, as its keys
        // expect.
        enter().type("1000").press(Key::CtrlBackspace);
        leave();
        EXPECT_THAT(stored_keys(), IsEmpty());
    }
}

TEST_F(StrategyWindowTest, TakesARangeInOrderAndDropsItWithItsStop) {
    enter().type("\r\rPS" + spread_legs + "\r").then(shows("Underlying: XYZ                   Price: 50.00"));
    // The first Enter takes the underlying's price, and a stop of 0 is refused. 110 and 90 are
    // then put in order, with a help window to say so, which has to be closed before the range
    // letter.
    console.type("\r0\r110\r90\r").then(shows_help(Help::StopsSwapped)).press(Key::Esc).type("B");
    leave();
    EXPECT_EQ(stored("1000U").stop, 90);
    EXPECT_EQ(stored("1000U").second_stop, 110);
    EXPECT_EQ(stored("1000U").issue, SecurityType::Stock);
    // 50 is outside 90 to 110, so a stop of the "between" kind is not met yet. Lowering the first
    // stop to 45 below puts 50 inside the range and turns the action to CP.
    EXPECT_EQ(stored("1000*").action, "HP");

    reopen("\r").type("\r\r45\r\r\r");
    leave();
    EXPECT_EQ(stored("1000*").stop_type, StopType::Between);
    EXPECT_EQ(stored("1000*").action, "CP");

    // A variable stop needs no underlying, so the U record has to go with the range. The stop
    // becomes 90% of the net price: 700 - 250 = 450, hence 405.
    reopen("V").type("\r");
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A", "1000B"));
    EXPECT_EQ(stored("1000*").stop, 405);
}

TEST_F(StrategyWindowTest, AStoredPositionGetsItsUnderlyingWithATrendLineStop) {
    enter_all("\r\rPV" + spread_legs + "\r");
    // The higher line is given first on purpose: the window sorts the two levels, and the stop
    // stored is 48, the one nearer to 50.
    add_level_trend_lines(60, 48);
    reopen("T").type("\r").then(shows("Low Stop:  48.00       High Stop:  60.00")).type("\r");
    leave();
    EXPECT_EQ(stored("1000U").current, 50);
    EXPECT_EQ(stored("1000*").stop, 48);
}

TEST_F(StrategyWindowTest, RefusesAStopOnAnUnknownUnderlying) {
    enter()
        .type("\r\rPSBEABCDJ\r")
        .then(shows_help(Help::OptionNotListed))
        .press(Key::Esc)
        .type("1\r2\r\r\r\r");
    // The unlisted option alone does not stop the entry, as its quantity, price and units are
    // still taken. The refusal comes on leaving the strategy type, where the cursor stays, and Esc
    // from there stores nothing.
    console.then(shows_help(Help::NoUnderlying))
        .press(Key::Esc)
        .then(shows("Toggle space bar"))
        .press(Key::Esc);
    leave();
    EXPECT_THAT(stored_keys(), IsEmpty());
}

TEST_F(StrategyWindowTest, NoWayLeadsPastAnUnfinishedLeg) {
    // Neither Enter nor Down leaves the first leg while its kind is empty.
    enter().type("\r\rPV\r").press(Key::Down).then(shows("(B)uy, (S)ell  or"));
    console.type("BSXYZ\r").type("100").press(Key::Down).type("\r").then(shows("Price: Transaction price"));
    // After a stock leg Enter goes on to the strategy type, so Up is needed to come back to the
    // empty second row. The cost proves both legs: 5000 - 125 + 2 × 25 = 4925.
    console.type("50\r").press(Key::Up).type("SEXYZDK\r1\r1.25\r\r\r\r");
    leave();
    EXPECT_EQ(stored("1000*").cost, 4925);
}

TEST_F(StrategyWindowTest, LeftFromTheDateStoresOnlyACompletePosition) {
    enter_all("\r\rPV" + spread_legs + "\r");
    const TransactionRecord before = stored("1000*");
    for (const std::string stop : {"S", "T"}) {
        // The first Left goes from the first leg's kind to the date, and the second tries to leave
        // the date, which would store the position. The new stop still lacks its underlying, so
        // the date stays on screen and Esc drops the change.
        enter().type("1000\r" + stop).press(Key::Left, 2).then(shows("Transaction date:")).press(Key::Esc);
        leave();
    }
    // Here the third leg is the unfinished part, with only X as its ticker. The Lefts go back
    // through that leg, up the kinds of the two above it and to the date, and the last one is
    // refused there.
    enter().type("1000\r\r").press(Key::Down, 2).type("BSX").press(Key::Left, 7);
    console.then(shows("Transaction date:")).press(Key::Esc);
    leave();
    EXPECT_EQ(stored("1000*"), before);

    // The same two Lefts do store the position when what is left of it is complete. The remaining
    // leg moves up to the key 1000A.
    enter().type("1000\r\r").press(Key::CtrlBackspace).press(Key::Left, 2);
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A"));
}

TEST_F(StrategyWindowTest, LeftFromTheDateStoresNoUnderlyingWithoutAPrice) {
    enter_all("\r\rPV" + spread_legs + "\r");
    add_level_trend_lines(60, 48);
    settings().market_date = kMarketDate + 7;  // beyond the last close
    // Three Enters bring the cursor to the first leg's quantity. Four Lefts go back to the date,
    // and the fifth is refused because a trend-line stop needs a price for the underlying.
    enter().type("1000\rT\r\r\r").press(Key::Left, 5).then(shows("Transaction date:")).press(Key::Esc);
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A", "1000B"));
}

// Each leg is charged the fee that the entry line proposes for the same trade, and the strategy the sum of
// its legs' fees.
TEST_F(StrategyWindowTest, ChargesEachLegTheFeeThatTheBrokerCharges) {
    for (const HalfCentAccount& account : add_half_cent_fees()) {
        SCOPED_TRACE(account.code);
        std::string keys = "\r\rPV";
        for (const HalfCentTrade& trade : account.trades) {
            const bool option = trade.ticker != "XYZ";
            // An option gets one more Enter than a stock, for the units that its list proposes.
            keys += txt_printf("%c%c%s\r%d\r%g\r%s", trade.sold ? 'S' : 'B', option ? 'E' : 'S',
                               trade.ticker.c_str(), trade.quantity, trade.price, option ? "\r" : "");
        }
        // Only after an option does Enter stop at the next row's empty kind. After a stock it is
        // already on the strategy type, and an extra Enter here would be one too many.
        if (account.trades.back().ticker != "XYZ") keys += "\r";  // the next leg's empty kind
        console.type(account.code + "\r").type(keys + "\r");
        leave();

        for (std::size_t i = 0; i < account.trades.size(); ++i) {
            const TransactionKey key = TransactionKey::leg(1000, static_cast<int>(i));
            EXPECT_EQ(stored(key.text(), account.code).fees, account.trades[i].fee);
        }
        const TransactionRecord header = stored("1000*", account.code);
        EXPECT_EQ(header.fees, account.fees);
        EXPECT_EQ(header.cost, header.price + account.fees);
    }
}

// Units typed for a listed option and for one missing from its list stay until the leg is given another
// option, which brings its own.
TEST_F(StrategyWindowTest, TypedUnitsStayUntilTheLegGetsAnotherTicker) {
    // XYZDZ is not in the list, so its help window has to be closed before the quantity. The 150
    // fills the units in both legs, and the last two Enters pass the empty third kind and the
    // strategy type.
    enter().type("\r\rPVBEXYZDJ\r1\r2\r150").type("BEXYZDZ\r").press(Key::Esc).type("1\r2\r150\r\r");
    // Six Enters pass the first leg. Entering the second leg's ticker again brings the same help
    // window, even though nothing in it has changed.
    console.type("1000\r\r").type("\r\r\r\r\r\r").type("\r\r\r").press(Key::Esc).type("\r\r\r\r\r");
    leave();
    EXPECT_EQ(stored("1000A").units, 150);
    EXPECT_EQ(stored("1000B").units, 150);

    enter().type("1000\r\r\r\rXYZDK\r\r\r").then(shows("1.) B E XYZDK    1     2          100"));
    // From the second leg's kind, three Downs pass that leg, the empty row and the strategy type.
    // Its ticker is not visited, so no help window opens this time.
    console.type("\r").press(Key::Down, 3);
    leave();
    EXPECT_EQ(stored("1000A").units, 100);
    EXPECT_EQ(stored("1000B").units, 150);
}

// An empty kind goes on to the next leg that has one, or to the strategy type, and deletes nothing.
TEST_F(StrategyWindowTest, AnEmptiedKindKeepsItsLeg) {
    // The last Enter of spread_legs would pass the empty third row, so it is cut off and the stock
    // is typed there instead.
    enter_all("\r\rPV" + spread_legs.substr(0, spread_legs.size() - 1) + "BSXYZ\r10\r50\r\r");
    const std::vector<std::string> keys = stored_keys();
    ASSERT_THAT(keys, ElementsAre("1000*", "1000A", "1000B", "1000C"));
    std::vector<TransactionRecord> before;
    for (const std::string& key : keys) before.push_back(stored(key));
    const std::string records = file_bytes(pm_transactions_name("MAIN") + ".DAT");

    // Ctrl-D empties the second leg's kind and Enter moves on to the third. The second leg is
    // still shown and counted: 700 - 250 + 500 = 950.
    enter().type("1000\r\r").press(Key::Down).press(Key::CtrlD).type("\r");
    console.then(shows("2.) S E XYZDK    2     1 1/4      100        -250.00"))
        .then(shows("total        950.00"))
        .press(Key::CtrlD)
        .type("\r")
        .then(shows("Toggle space bar"))
        .type("\r");
    leave();
    EXPECT_EQ(stored_keys(), keys);
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(stored(keys[i]), before[i]) << keys[i];
    EXPECT_EQ(file_bytes(pm_transactions_name("MAIN") + ".DAT"), records);
}

TEST_F(StrategyWindowTest, ACorrectedLegPriceRestartsThePosition) {
    enter_all("\r031495PV" + spread_legs + "\r");
    {
        // As an update would have left a position whose first leg was entered at 35.
        IndexedFile file = open();
        // The highs become 4500, 35 and 12.5, which could not come from the prices entered, so it
        // shows at once whether they were kept or started afresh.
        for (const char* key : {"1000*", "1000A", "1000B"}) {
            TransactionRecord record = stored(key);
            record.high = record.high * 10;
            record.last_update = kMarketDate;
            ASSERT_TRUE(pm_store_transaction(file, TransactionKey::parse(key), record));
        }
    }
    const std::string to_the_price = "1000\r\r\r\r\r\r";
    // Enter on an unchanged price is no correction, so the raised highs must survive the whole
    // pass.
    enter().type(to_the_price + "\r\r").press(Key::Down, 2).type("\r");
    leave();
    EXPECT_EQ(stored("1000*").high, 4500);
    EXPECT_EQ(stored("1000A").high, 35);
    EXPECT_EQ(stored("1000B").high, 12.5);
    EXPECT_EQ(stored("1000B").last_update, kMarketDate);

    // The header starts again at 750 - 250 = 500 with its stop at 450. The second leg, whose own
    // fields were not touched, goes back to its entry price and date as well.
    enter().type(to_the_price + "3.75\r\r").press(Key::Down, 2).type("\r");
    leave();
    const TransactionRecord header = stored("1000*");
    EXPECT_EQ(header.high, 500);
    EXPECT_EQ(header.stop, 450);
    EXPECT_EQ(header.action, "HP");
    EXPECT_EQ(stored("1000A").high, 3.75);
    EXPECT_EQ(stored("1000B").high, 1.25);
    EXPECT_EQ(stored("1000B").last_update, date(1995, 3, 14));
}

// 10 XYZDJ bought at 2 7/16 a day ago, for 2,437.50, are worth 3,000 at today's bid of 3. Passing through the
// position changes nothing. A corrected quantity or units makes it a tenth of that, followed afresh from its
// date: at 243.75 until the next update finds it at 300.
TEST_F(StrategyWindowTest, ACorrectedLegQuantityOrUnitsRestartsThePosition) {
    add_quotes("XYZ", kMarketDate, {quote("XYZ", 4, OptionType::Call, 50, 3, 3.25)});
    const std::string to_the_quantity = "1000\r\r\r\r\r";
    const struct {
        const char* corrected;
        // Either way the position is a tenth of its size: 1 × 100 × 2.4375 or 10 × 10 × 2.4375 is
        // 243.75. Ctrl-D empties the field before the new number is typed.
        std::string before_emptying, after_emptying;  // the keys from the quantity on, around Ctrl-D
    } cases[] = {{"quantity", "", "1\r\r\r"}, {"units", "\r\r", "10\r"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corrected);
        enter_all("\r031495PVBEXYZDJ\r10\r2 7/16\r\r\r\r");
        portfolio::pm_update_account("MAIN");
        const TransactionRecord updated = stored("1000*");
        ASSERT_EQ(updated.high, 3000);
        enter_all(to_the_quantity + "\r\r\r\r\r");
        EXPECT_EQ(stored("1000*"), updated);
        EXPECT_EQ(stored("1000A").last_update, kMarketDate);

        enter().type(to_the_quantity + c.before_emptying).press(Key::CtrlD).type(c.after_emptying + "\r\r");
        leave();
        TransactionRecord header = stored("1000*");
        EXPECT_EQ(header.price, 243.75);
        EXPECT_EQ(header.high, 243.75);
        EXPECT_EQ(header.last_update, date(1995, 3, 14));

        portfolio::pm_update_account("MAIN");
        header = stored("1000*");
        EXPECT_EQ(header.current, 300);
        EXPECT_EQ(header.high, 300);
        // The entry of 243.75 plus half of the 56.25 gained, which is above the 270 that 90% of
        // the high would give.
        EXPECT_EQ(header.stop, 271.875);  // keeps half the gain
        EXPECT_EQ(header.action, "HP");
        enter().type("1000").press(Key::CtrlBackspace);
        leave();
    }
}

// Bought a day ago: 10 XYZDJ at 2 7/16 and 10 XYZDK at 1 1/4, bid 3 and 9/16 today (asked 3 3/8 and 5/8).
// A position that comes to hold something else is followed afresh from its date, and the next update
// finds what a reorganisation finds, with no high left over from what it held before.
TEST_F(StrategyWindowTest, APositionThatHoldsSomethingElseRestarts) {
    add_quotes("XYZ", kMarketDate,
               {quote("XYZ", 4, OptionType::Call, 50, 3, 3.375),
                quote("XYZ", 4, OptionType::Call, 55, 0.5625, 0.625)});
    struct Figures {
        double current, high, stop;
        const char* action;
    };
    // Deleting the second leg takes the old high from 3687.5 to 2437.5. The new ticker keeps the
    // typed price, so it starts at 2437.5 and drops to 562.5 at its own bid. The sold leg counts
    // as negative: it starts at -243.75 with its stop at that same figure, and is then valued at
    // the asked price of 3 3/8, which is -337.5 and below the stop.
    const struct {
        const char* change;
        std::string legs;
        std::function<void()> keys;  // from the first leg's kind on, until the position is stored
        double updated_high;
        Figures changed, next_update;
    } cases[] = {
        {"second leg deleted",
         "BEXYZDJ\r10\r2 7/16\r\rBEXYZDK\r10\r1.25\r\r",
         [&] { console.press(Key::Down).press(Key::CtrlBackspace).press(Key::Down).type("\r"); },
         3687.5,
         {2437.5, 2437.5, 2193.75, "HP"},
         {3000, 3000, 2718.75, "HP"}},
        {"ticker changed",
         "BEXYZDJ\r10\r2 7/16\r\r",
         [&] { console.type("\r\r").press(Key::CtrlD).type("XYZDK\r\r\r\r\r\r"); },
         3000,
         {2437.5, 2437.5, 2193.75, "HP"},
         {562.5, 2437.5, 2193.75, "CP"}},
        {"kind changed",
         "BEXYZDJ\r1\r2 7/16\r\r",
         [&] { console.type("S").press(Key::Down, 2).type("\r"); },
         300,
         {-243.75, -243.75, -243.75, "HP"},
         {-337.5, -243.75, -243.75, "CP"}},
    };
    // The figures are compared as one tuple, so a failure prints them together. The action is made
    // a string so that its text is compared.
    const auto has_figures = [](const Figures& f) {
        return ::testing::ResultOf(
            [](const TransactionRecord& r) { return std::tuple(r.current, r.high, r.stop, r.action); },
            std::tuple(f.current, f.high, f.stop, std::string(f.action)));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        enter_all("\r031495PV" + c.legs + "\r\r");
        portfolio::pm_update_account("MAIN");
        // This makes sure that there is an old high to lose before the position is changed.
        ASSERT_EQ(stored("1000*").high, c.updated_high);

        enter().type("1000\r\r");
        c.keys();
        leave();
        const TransactionRecord changed = stored("1000*");
        EXPECT_THAT(changed, has_figures(c.changed));
        EXPECT_EQ(changed.low, changed.price);
        EXPECT_EQ(changed.last_update, date(1995, 3, 14));

        portfolio::pm_update_account("MAIN");
        const TransactionRecord updated = stored("1000*");
        EXPECT_THAT(updated, has_figures(c.next_update));
        // The reorganisation runs after the update and must arrive at the same header, so a figure
        // left from the former holding would show as a difference.
        portfolio::pm_reorganise_account("MAIN");
        EXPECT_EQ(stored("1000*"), updated);
        enter().type("1000").press(Key::CtrlBackspace);
        leave();
    }
}

TEST_F(StrategyWindowTest, DeletesALegOnlyWhenThePositionIsStored) {
    enter_all("\r\rPV" + spread_legs + "\r");
    // Ctrl-Backspace takes the leg out of the window only, and the second leg moves up to row 1.
    // Esc then leaves both legs on file.
    enter().type("1000\r\r").press(Key::CtrlBackspace).then(shows("1.) S E XYZDK")).press(Key::Esc);
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A", "1000B"));

    enter().type("1000\r\r").press(Key::CtrlBackspace).press(Key::Down, 2).type("\r");
    console.then([] { EXPECT_THAT(screen_row(7), Not(HasSubstr("1000"))); });
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A"));
    EXPECT_EQ(stored("1000A").ticker, "XYZDK");
    // What remains is one sale for 250, with a single fee of 25: -250 + 25 = -225.
    EXPECT_EQ(stored("1000*").cost, -225);
}

TEST_F(StrategyWindowTest, DeletesAWholePositionAndNumbersOnAfterOne) {
    // The range gives the position a U record besides its header and legs. Deleting 1000 has to
    // remove all of them, while the index trade that follows keeps its number 1001.
    enter().type("\r\rPS" + spread_legs + "\r\r45\r55\r\r").type("\r\rBXVSPX\r480\r");
    console.type("1000").press(Key::CtrlBackspace).then([] {
        EXPECT_THAT(screen_text(), Not(HasSubstr("XYZ")));
    });
    leave();
    EXPECT_THAT(stored_keys(), ElementsAre("1001 "));
}

TEST_F(StrategyWindowTest, AFailedWriteLeavesTheStoredPositionWhole) {
    enter_all("\r\rPV" + spread_legs + "\r");
    const std::string path = pm_transactions_name("MAIN") + ".DAT";
    const std::string before = file_bytes(path);
    // Each round sets the fault for a higher n, until one no longer strikes because the store has
    // finished first. A round that was struck must leave the file as it was, which also gives the
    // next round the same start.
    for (int n = 1;; ++n) {
        std::optional<FileFault> fault;
        bool struck = false;
        // The fault is set just before the Enter that stores and lifted right after it, so that
        // opening the account and reading the position are not disturbed.
        enter().type("1000\r\r").press(Key::CtrlBackspace).press(Key::Down, 2).then([&] {
            fault.emplace(n);
        });
        console.type("\r").then([&] {
            struck = fault->struck();
            fault.reset();
        });
        // How many windows a failed write leaves open is not fixed here, so Esc is supplied for as
        // long as the manager asks for keys, in place of leave().
        console.set_key_source([] { return Key::Esc; });
        portfolio::pm_run_manager();
        if (!struck) break;
        ASSERT_EQ(file_bytes(path), before) << n;
        ASSERT_THAT(stored_keys(), ElementsAre("1000*", "1000A", "1000B")) << n;
    }
    EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A"));
}

}  // namespace
}  // namespace zqr::test
