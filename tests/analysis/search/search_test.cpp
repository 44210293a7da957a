/*
 * Checks the search functions on quotes listed in state: which positions they build, how many lots
 * they offer, how far they report to have come and which candidates they keep. A search takes its
 * legs from state.options, sizes them on the capital and the commissions, and returns an outcome
 * with a list of candidates, best first. The sizing tests work out the expected figures by hand or
 * pass the found position to pos_evaluate and pos_eval_position, so that the search and the
 * economics box must agree. Margins, ratio and commission code also live in state, so tests that
 * loop over cases set what differs before each search.
 */
#include "analysis/search/search.h"

#include <vector>

#include "analysis/position/evaluate.h"
#include "analysis/search/screening.h"
#include "lib/numbers/money.h"
#include "tests/analysis/position_fixture.h"
#include "tests/support/file_watch.h"

namespace zqr::test {
namespace {

using namespace analysis;
using enum StrategyNumber;
using Texts = std::vector<std::string>;
using ::testing::UnorderedElementsAre;

class SearchTest : public PositionTest {
protected:
    // One bid and ask for all, so that what a strategy builds depends on strikes, months and types
    // alone.
    void list_options(std::initializer_list<OptionSortKey> keys) {
        for (const OptionSortKey& key : keys) list_option(key, 1.0F, 1.25F);
    }

    // Gathers what the search hands to its trying callback, in that order, and drops the returned
    // result, so a position counts here whether or not it becomes a candidate. The callback
    // answers true each time and the search goes on.
    Texts tried(StrategyNumber strategy) {
        Texts positions;
        const auto note = [&](const PositionLegTable& position) {
            positions.push_back(describe(position));
            return true;
        };
        strat_find_strategies(state, std::array{strategy}, {.trying = note});
        return positions;
    }

    Texts found_straight(Side side) {
        Texts positions;
        for (const CandidatePosition& found : strat_find_straight(state, side, state.capital).candidates) {
            positions.push_back(describe(found.position));
        }
        return positions;
    }

    SearchOutcome outcome_of(StrategyNumber strategy) {
        return strat_find_strategies(state, std::array{strategy}).outcome;
    }
};

TEST_F(SearchTest, EachStrategyBuildsItsLegs) {
    list_options({call(kApril, 45), call(kApril, 50), call(kApril, 55), call(kApril, 60), put(kApril, 45),
                  put(kApril, 50), call(kJune, 40), call(kJune, 50), call(kJune, 55), put(kJune, 45),
                  put(kJune, 55)});
    // With the stock at 50 the strikes decide what is built: a covered write takes calls above 50,
    // and a time spread sells April against June at one strike. A butterfly needs its outer
    // strikes at equal distances, so April 50 between 45 and 55 is built, while June 50, between
    // 40 and 55, is not. The positions stand in the order in which the search builds them, and the
    // comparison below holds it to that order.
    const struct {
        StrategyNumber strategy;
        std::string_view code;
        Texts positions;
    } cases[] = {
        {BullSpread, "BLSPRD", {"+Apr55C -Apr60C"}},
        {BearSpread, "BRSPRD", {"-Apr45P +Apr50P", "-Jun45P +Jun55P"}},
        {BullishTimeSpread, "BLTSPRD", {"-Apr55C +Jun55C"}},
        {NeutralTimeSpread, "NEUTSPRD", {"-Apr50C +Jun50C"}},
        {BearishTimeSpread, "BRTSPRD", {"-Apr45P +Jun45P"}},
        {DiagonalBullSpread, "DIAGBL", {"-Apr45C +Jun40C", "-Apr50C +Jun40C", "-Apr55C +Jun40C"}},
        {DiagonalBearSpread, "DIAGBR", {"-Apr45P +Jun55P", "-Apr50P +Jun55P"}},
        {Butterfly, "BUTTRFLY", {"-Apr50C +Apr45C +Apr55C", "-Apr55C +Apr50C +Apr60C"}},
        {BuyStraddle, "BSTRDL", {"+Apr45C +Apr45P", "+Apr50C +Apr50P", "+Jun55C +Jun55P"}},
        {SellStraddle, "SSTRDL", {"-Apr45C -Apr45P", "-Apr50C -Apr50P", "-Jun55C -Jun55P"}},
        {BuyStrangle,
         "BSTRGL",
         {"+Apr45C +Apr50P", "+Apr50C +Apr45P", "+Apr55C +Apr45P", "+Apr55C +Apr50P", "+Jun50C +Jun45P",
          "+Jun50C +Jun55P", "+Jun55C +Jun45P"}},
        {SellStrangle,
         "SSTRGL",
         {"-Apr45C -Apr50P", "-Apr50C -Apr45P", "-Apr55C -Apr45P", "-Apr55C -Apr50P", "-Jun50C -Jun45P",
          "-Jun50C -Jun55P", "-Jun55C -Jun45P"}},
        {SellCoveredStraddle,
         "SCSTRDL",
         {"-Apr45C -Apr45P +stock", "-Apr50C -Apr50P +stock", "-Jun55C -Jun55P +stock"}},
        {SellCoveredStrangle,
         "SCSTRGL",
         {"-Apr45C -Apr50P +stock", "-Apr50C -Apr45P +stock", "-Apr55C -Apr45P +stock",
          "-Apr55C -Apr50P +stock", "-Jun50C -Jun45P +stock", "-Jun50C -Jun55P +stock",
          "-Jun55C -Jun45P +stock"}},
        {VariableRatioWrite,
         "VARRCWR",
         {"-Apr45C -Apr55C +stock", "-Apr45C -Apr60C +stock", "-Jun40C -Jun55C +stock"}},
        {CoveredCallWrite, "COVCWR", {"-Apr55C +stock", "-Apr60C +stock", "-Jun55C +stock"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tried(c.strategy), c.positions) << c.code;
        EXPECT_EQ(strat_strategy_code(c.strategy), c.code);
    }
}

TEST_F(SearchTest, StrikesAreComparedInWholeUnits) {
    // Both 52 and 52.5 count as 52: neither strike is the higher one for a spread, and the put of
    // 52 matches either call for a straddle.
    list_options({call(kJune, 52), call(kJune, 52.5), put(kJune, 52)});
    EXPECT_THAT(tried(BullSpread), IsEmpty());
    EXPECT_THAT(tried(BuyStraddle), ElementsAre("+Jun52C +Jun52P", "+Jun52.5C +Jun52P"));
}

TEST_F(SearchTest, MonthsArePairedByNameAndOrderedByExpiration) {
    // Seen from November 1995 the December options expire first and January's follow in 1996, so
    // December is sold as the near leg against January, although 12 is the greater month number.
    state.pricing_date = date(1995, 11, 1);
    state.analysis_date = date(1995, 11, 17);
    for (int month = 1; month <= 12; ++month) list_options({call(month, 50)});
    list_options({put(kDecember, 50)});
    EXPECT_THAT(tried(BuyStraddle), ElementsAre("+Dec50C +Dec50P"));
    EXPECT_THAT(tried(NeutralTimeSpread), ::testing::Contains("-Dec50C +Jan50C"));
    EXPECT_THAT(tried(NeutralTimeSpread), Not(::testing::Contains("-Jan50C +Dec50C")));
}

TEST_F(SearchTest, OptionsOutOfTimeOrWithoutThePriceNeededStayOut) {
    list_options({call(kMarch, 55), call(kApril, 55), call(kDecember, 55)});
    // There is no bid on the 55 and no ask on the 60: the 55 can be bought but not written, the 60
    // written but not bought. That leaves +Jun55C -Jun60C as the spread and keeps the June 55 out
    // of the covered writes.
    list_option(call(kJune, 55), 0.0F, 0.25F);
    list_option(call(kJune, 60), 0.125F, 0.0F);
    EXPECT_THAT(tried(CoveredCallWrite), ElementsAre("-Apr55C +stock", "-Jun60C +stock"));
    EXPECT_THAT(tried(BullSpread), ElementsAre("+Jun55C -Jun60C"));

    // This is the day after the April expiration, so the April call can no longer be used.
    state.analysis_date = date(1995, 4, 22);
    EXPECT_THAT(tried(CoveredCallWrite), ElementsAre("-Jun60C +stock"));
}

TEST_F(SearchTest, TheOutcomeSaysHowFarTheSearchCame) {
    EXPECT_EQ(outcome_of(BullSpread), SearchOutcome::NothingToTry);

    list_option(call(kJune, 55), 1.0F, 1.25F);
    list_option(call(kJune, 60), 0.5F, 0.625F);
    EXPECT_EQ(outcome_of(BullSpread), SearchOutcome::Found);
    state.candidate_cutoff = 90.0F;
    EXPECT_EQ(outcome_of(BullSpread), SearchOutcome::NothingProfitable);
    state.candidate_cutoff = 0.0F;
    state.indicated_value = 45.0;
    EXPECT_EQ(outcome_of(BullSpread), SearchOutcome::NothingProfitable);
    // The indicated value is still 45, where the spread does not pay either. A single spread needs
    // 1.25 - 0.50, or 75 a contract, and the outcome names the step that fails first.
    set_capital(74.0);
    EXPECT_EQ(outcome_of(BullSpread), SearchOutcome::NothingAffordable);
}

TEST_F(SearchTest, SearchingAllStrategiesTouchesNoFileOnceTheCommissionsAreLoaded) {
    charge_commissions();
    for (const int month : {kApril, kJune}) {
        for (const double strike : {45, 50, 55, 60}) list_options({call(month, strike), put(month, strike)});
    }
    std::vector<StrategyNumber> all;
    for (int n = 1; n <= strat_strategy_count(state); ++n) all.push_back(static_cast<StrategyNumber>(n));

    const FileWatch watch;
    // The first run reads the commissions, and the watch must notice that, or the quiet second run
    // would prove nothing. Asking the watch also starts it afresh: the same object reports no
    // access after the second search.
    strat_find_strategies(state, all);
    EXPECT_TRUE(watch.saw_access());

    const SearchResult result = strat_find_strategies(state, all);
    EXPECT_FALSE(watch.saw_access());
    ASSERT_EQ(result.outcome, SearchOutcome::Found);
    // A commission above zero shows that the second run charged the loaded rates and did not
    // simply do without them.
    EXPECT_GT(result.candidates.front().economics.commissions, 0.0);
}

// A lot of stock needs 2500 a contract's shares, a covered call brings in 250, and an uncovered one ties up
// its margin of 500: the lots are sized on that, not on the 1250 with its premium that writing it needs.
TEST_F(SearchTest, ACoveredCallWriteFillsTheCapitalAtEveryRatioAndIsWhatItsBoxShows) {
    list_option(call(kJune, 55), 2.5F, 2.75F);
    // The stock side of the ratio is lots, in hundreds of shares, and the written side is calls.
    // At 1/2 a lot with its two calls needs 2500 - 250 + 500 = 2750, so 3 lots take 8250 and a
    // fourth would bring 11,000. At 2/3 two lots with three calls need 5000 - 500 + 500 = 5000,
    // and twice that is 10,000, which gives 6 calls and 400 shares.
    const struct {
        std::int16_t lots, calls;
        int contracts, shares;
        double invested;
    } ratios[] = {
        {1, 1, 4, 400, 10000 - 1000},
        {1, 2, 6, 300, 7500 - 750 + 3 * 500},
        {1, 3, 9, 300, 7500 - 750 + 6 * 500},
        {2, 1, 2, 400, 10000 - 500},
        {2, 3, 6, 400, 10000 - 1000 + 2 * 500},
        {3, 1, 1, 300, 7500 - 250},
        {3, 2, 2, 300, 7500 - 500},
    };
    for (const auto& [lots, calls, contracts, shares, invested] : ratios) {
        SCOPED_TRACE(txt_printf("%d/%d", lots, calls));
        state.write_ratio_numerator = lots;
        state.write_ratio_denominator = calls;
        const SearchResult result = strat_find_strategies(state, std::array{CoveredCallWrite});
        EXPECT_EQ(result.outcome, SearchOutcome::Found);
        // A failed EXPECT does not stop the test, and front() on an empty list is undefined; the
        // other ratios still run.
        if (result.candidates.empty()) continue;
        const CandidatePosition& found = result.candidates.front();
        EXPECT_EQ(found.position.slots[0].quantity, contracts);
        EXPECT_EQ(found.position.slots[1].quantity, shares);
        EXPECT_NEAR(found.economics.cash_outlay, invested, 0.01);

        // The same position goes through the evaluation that the box shows. Its figures must equal
        // those the search worked out, so a change that reaches just one of the two calculations
        // shows up here.
        const PriceOutcomeTables tables =
            pos_evaluate(found.position, PositionKind::CoveredWrite, situation());
        const Economics box = pos_eval_position(found.position, tables, situation());
        EXPECT_DOUBLE_EQ(box.cash_outlay, found.economics.cash_outlay);
        EXPECT_DOUBLE_EQ(box.total_investment, found.economics.total_investment);
        EXPECT_DOUBLE_EQ(box.additional_maintenance, found.economics.additional_maintenance);
        EXPECT_DOUBLE_EQ(box.profit, found.economics.profit);
        EXPECT_DOUBLE_EQ(box.position_return, found.economics.position_return);
        EXPECT_DOUBLE_EQ(box.cash_return, found.economics.cash_return);
        EXPECT_EQ(box.break_even_probability, found.economics.break_even_probability);
    }
}

// At 70 percent a lot of stock needs 3500, less the call's 600, and its loan of 1500 is called below 20
// only: at 45 nothing is due, and 6000 carries two lots.
TEST_F(SearchTest, ACoveredCallWriteIsSizedOnTheLoanOfItsStock) {
    list_option(call(kJune, 55), 6.0F, 6.25F);
    state.margins.long_stock_initial = 0.7F;
    state.margins.maintenance_excluded = false;
    state.indicated_value = 45.0;
    set_capital(6000.0);
    const SearchResult result = strat_find_strategies(state, std::array{CoveredCallWrite});
    ASSERT_EQ(result.candidates.size(), 1U);
    const CandidatePosition& found = result.candidates.front();
    EXPECT_EQ(found.position.slots[0].quantity, 2);
    EXPECT_EQ(found.position.slots[1].quantity, 200);
    EXPECT_NEAR(found.economics.cash_outlay, 2 * 2900, 0.01);
    // The total adds the loan of 1500 a lot, which is the 5000 of stock less the 3500 paid in.
    EXPECT_NEAR(found.economics.total_investment, 2 * 2900 + 2 * 1500, 0.01);
    EXPECT_EQ(found.economics.additional_maintenance, 0.0);
}

// The most lots whose requirement, as the sizing counts it, and opening commissions fit in the capital; one
// lot more would not fit.
TEST_F(SearchTest, ASearchLeavesRoomInTheCapitalForTheOpeningCommissions) {
    struct Quote {
        OptionSortKey key;
        float bid, ask;
    };
    const struct {
        const char* position;
        StrategyNumber strategy;
        std::string_view commission_code;
        double capital, indicated;
        std::vector<Quote> options;
        int contracts, shares;
        double outlay;
    } cases[] = {
        // 75 a spread, and on each leg 20 a trade and 1.50 a contract: 127 x 78 + 40 = 9946; 128 need
        // 10,024.
        {"+Jun55C -Jun60C",
         BullSpread,
         "FEES",
         10000,
         60,
         {{call(kJune, 55), 1.0F, 1.25F}, {call(kJune, 60), 0.5F, 0.625F}},
         127,
         0,
         127 * 75 + 2 * (20 + 1.5 * 127)},
        // 400 a straddle; the put's 2 percent stays below the minimum: 3600 + 45 + 30; 10 need 4080.
        {"+Jun50C +Jun50P",
         BuyStraddle,
         "MINIMUM",
         4000,
         56,
         {{call(kJune, 50), 2.25F, 2.5F}, {put(kJune, 50), 1.25F, 1.5F}},
         9,
         0,
         9 * 400 + 0.02 * 9 * 250 + 30},
        // Each leg alone needs 1000 a contract. The call governs, the put's premium of 350 comes off, and
        // the two legs' 2.00 a contract come on top: 15 x 654 = 9810; 16 need 10,464.
        {"-Jun50C -Jun50P",
         SellStraddle,
         "EACH",
         10020,
         50,
         {{call(kJune, 50), 4.0F, 4.25F}, {put(kJune, 50), 3.5F, 3.75F}},
         15,
         0,
         15 * 1000 - 15 * 350 + 15 * 4},
        // The same at 9810: the 20 percent margin, in single precision, puts a few hundredths of a cent on
        // the 9810 that 15 need, and to the cent they fit.
        {"-Jun50C -Jun50P",
         SellStraddle,
         "EACH",
         9810,
         50,
         {{call(kJune, 50), 4.0F, 4.25F}, {put(kJune, 50), 3.5F, 3.75F}},
         15,
         0,
         15 * 1000 - 15 * 350 + 15 * 4},
        // Two lots of stock to a call: a lot is 200 shares at 2500 a hundred, less the call's 250, with 20 +
        // 1.50 a call and 30 + 1 percent for the stock: 4750 + 21.50 + 130; 2 lots need 9500 + 253.
        {"-Jun55C +stock",
         CoveredCallWrite,
         "FEES",
         9700,
         52,
         {{call(kJune, 55), 2.5F, 2.75F}},
         1,
         200,
         4750 + 21.5 + 130},
        // Written at a quarter, a call 10 out of the money needs 5 percent of the stock, 250, and 2.00 a
        // contract: 198 x 252 = 49,896; 199 need 50,148.
        {"-Jun60C", StraightWrite, "EACH", 50000, 45, {{call(kJune, 60), 0.25F, 0.375F}}, 198, 0, 198 * 252},
    };
    // These make the schedules known that the rows name by code; set_up() then selects one through
    // commission_code.
    charge_commissions();
    charge_by_quantity();
    charge_with_minimum();
    // The options are sized on their initial margin, which maintenance never passes.
    state.margins.maintenance_excluded = true;
    state.margins.option_maintenance_margin = 0.02F;
    // Two lots of stock go to a call, which matters to the covered write alone; the other rows
    // have no stock leg.
    state.write_ratio_numerator = 2;
    // Takes the row as auto because the type of cases has no name. The options are cleared before
    // the row's own are listed, as quotes left from an earlier row would offer the search other
    // positions.
    const auto set_up = [&](const auto& c) {
        state.commission_code = c.commission_code;
        set_capital(c.capital);
        state.indicated_value = c.indicated;
        state.options.clear();
        for (const Quote& quote : c.options) list_option(quote.key, quote.bid, quote.ask);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        set_up(c);

        const SearchResult result = c.strategy == StraightWrite
                                        ? strat_find_straight(state, Side::Short, c.capital)
                                        : strat_find_strategies(state, std::array{c.strategy});
        EXPECT_EQ(result.outcome, SearchOutcome::Found);
        if (result.candidates.empty()) continue;
        const CandidatePosition& found = result.candidates.front();
        EXPECT_EQ(describe(found.position), c.position);
        EXPECT_EQ(found.position.slots[0].quantity, c.contracts);
        const PositionLeg& last = found.position.legs().back();
        EXPECT_EQ(is_stock(last) ? last.quantity : 0, c.shares);
        EXPECT_NEAR(found.economics.cash_outlay, c.outlay, 0.005);
        EXPECT_LE(money_in_cents(found.economics.cash_outlay), money_in_cents(c.capital));
    }

    // A single spread needs 75 and 43 of commissions.
    set_up(cases[0]);
    set_capital(118.0);
    // Whether the spread pays does not matter here, so NothingProfitable or a later outcome will
    // do; this relies on the outcomes being declared in the order of how far a search came.
    EXPECT_GE(outcome_of(BullSpread), SearchOutcome::NothingProfitable);
    set_capital(117.99);
    EXPECT_EQ(outcome_of(BullSpread), SearchOutcome::NothingAffordable);
}

// What the box of a chosen candidate shows that it needs: its cash outlay with the opening commissions and,
// where the criteria count it, the additional maintenance.
double needed_by_box(const PositionLegTable& position, PositionKind kind, const Situation& situation) {
    const Economics box = pos_eval_position(position, pos_evaluate(position, kind, situation), situation);
    // Maintenance adds to the need when the criteria include it and it is positive; a negative
    // figure must not make a position look cheaper.
    const bool counted = !situation.margins.maintenance_excluded && box.additional_maintenance > 0.0;
    return box.cash_outlay + (counted ? box.additional_maintenance : 0.0);
}

bool fits(double needed, double capital) {
    // Compared in whole cents, as the amounts are shown: 9742.625 becomes 9742.63 and fits in
    // 9742.63 but not in 9742.62, and the traces that single precision margins leave disappear.
    return money_in_cents(needed) <= money_in_cents(capital);
}

// Every candidate of every kind of search is offered at the most lots that its box shows to fit in the
// capital: one lot more does not.
TEST_F(SearchTest, EveryCandidateIsTheMostLotsThatItsBoxShowsToFit) {
    struct Quote {
        OptionSortKey key;
        float bid, ask;
    };
    // The order matters: the value is the index into the array of commission codes in the loop
    // below.
    enum class Charge { None, Fees, Each, Eighths, LessAbove };
    struct Ratio {
        std::int16_t lots = 1, calls = 1;
    };
    // Written a point above its value and bought a quarter below it, in eighths, so that every kind pays.
    const auto quotes = [&](std::initializer_list<OptionSortKey> keys) {
        constexpr double kEighths = 8.0;
        // The this-> is needed, since the new variable already hides the member function of the
        // same name in its own initializer.
        const Situation situation = this->situation();
        std::vector<Quote> quoted;
        for (const OptionSortKey& key : keys) {
            const double years = opt_years_to_expiry(key.month, state.pricing_date).years;
            const double value =
                mdl_option_value(situation.model_inputs(key, state.stock_price, years)).value;
            const auto eighths = [&](double price) {
                // Rounds to the nearest eighth, with one eighth as the least: an option worth 2.30
                // is written at 3.30, which becomes 3.25, and bought at 2.05, which becomes 2.00.
                // At a worth of 0.10 the purchase would come to -0.15, and the minimum makes it
                // 0.125. Eighths are exact in a float, so storing the quotes adds no rounding of
                // its own.
                return static_cast<float>(std::max(std::round(price * kEighths), 1.0) / kEighths);
            };
            quoted.push_back({key, eighths(value + 1.0), eighths(value - 0.25)});
        }
        return quoted;
    };
    // June and September, calls and puts on both sides of 50, so that spreads within a month,
    // spreads across months and positions with stock all find legs. The quotes are worked out
    // once, before the loop changes the state, and are the same for the rows that share them.
    const std::vector<Quote> market =
        quotes({call(kJune, 40), call(kJune, 45), call(kJune, 50), call(kJune, 55), call(kJune, 60),
                put(kJune, 40), put(kJune, 45), put(kJune, 50), put(kJune, 55), put(kJune, 60),
                call(kSeptember, 50), call(kSeptember, 55), put(kSeptember, 45), put(kSeptember, 50)});
    // A row that stops early takes the defaults below: capital 10,000, indicated value 52,
    // maintenance left out, ratio 1/1, fees, a stock and no expected count. An empty {} in the
    // ratio's place also means 1/1.
    const struct {
        const char* what;
        std::vector<StrategyNumber> strategies;  // all, when empty
        std::vector<Quote> options;
        double capital = 10000.0, indicated = 52.0;
        bool maintenance = false;
        Ratio ratio;
        Charge charge = Charge::Fees;
        bool index = false;
        int lots = 0;  // of the best candidate, worked out apart; 0 where many are checked
    } cases[] = {
        {"every strategy", {}, market},
        {"every strategy, maintenance counted", {}, market, 10000.0, 60.0, true},
        {"every strategy, index", {}, market, 10000.0, 52.0, false, {}, Charge::Each, true},
        // The put of 62, 12 in the money, is quoted below its worth at 9.50 and books 1000, 20 percent of the
        // stock; the stock of a call of 45 books 2250 less its 750. 3 x 2500 + 3 x 1.50 x 2 + 2 x 20 + 30 + 1
        // percent of 15,000 = 7729; 4 need 10,282.
        {"covered strangle, a put deep in the money",
         {SellCoveredStrangle},
         {{call(kJune, 45), 7.5F, 7.75F}, {put(kJune, 62), 9.5F, 9.75F}},
         10100.0,
         56.0,
         false,
         {},
         Charge::Fees,
         false,
         3},
        // Out of the money by 5, the put of 45 books 500 beside the call's lot of 2500 - 437.50: 7 x 2562.50
        // = 17,937.50; 8 need 20,500.
        {"covered strangle, a put out of the money",
         {SellCoveredStrangle},
         quotes({call(kJune, 50), put(kJune, 45)}),
         20000.0,
         52.0,
         false,
         {},
         Charge::None,
         false,
         7},
        // The call governs at 1000, less the put's 350: 10 lots are the capital exactly, with 20 percent
        // in single precision a hair above it.
        {"sold straddle, the capital met exactly",
         {SellStraddle},
         {{call(kJune, 50), 4.0F, 4.25F}, {put(kJune, 50), 3.5F, 3.75F}},
         6500.0,
         50.0,
         false,
         {},
         Charge::None,
         false,
         10},
        {"sold strangle", {SellStrangle}, market, 50000.0, 52.0, false, {}, Charge::Each},
        {"sold strangle, maintenance counted", {SellStrangle}, market, 50000.0, 58.0, true},
        {"sold strangle, index", {SellStrangle}, market, 50000.0, 51.0, false, {}, Charge::Fees, true},
        {"covered calls, 2/3", {CoveredCallWrite}, market, 50000.0, 52.0, false, {2, 3}},
        {"covered calls, 1/2", {CoveredCallWrite}, market, 50000.0, 52.0, true, {1, 2}},
        {"covered calls, 1/3", {CoveredCallWrite}, market, 50000.0, 52.0, false, {1, 3}},
        {"variable ratio write", {VariableRatioWrite}, market, 50000.0, 46.0, false},
        {"variable ratio write, maintenance counted", {VariableRatioWrite}, market, 50000.0, 46.0, true},
        {"variable ratio write, no commission",
         {VariableRatioWrite},
         market,
         50000.0,
         52.0,
         false,
         {},
         Charge::None},
        {"covered straddle", {SellCoveredStraddle}, market, 20000.0, 52.0, false},
        {"covered straddle, maintenance counted", {SellCoveredStraddle}, market, 20000.0, 54.0, true},
        {"straight write", {StraightWrite}, market, 50000.0, 52.0, false, {}, Charge::Each},
        {"straight write, maintenance counted", {StraightWrite}, market, 50000.0, 58.0, true},
        {"straight buy", {StraightBuy}, market, 50000.0, 52.0, false},
        // 41 calls at 2.375 need 9737.50 and 5.125 of commissions, shown as 9742.63.
        {"straight buy, half a cent over",
         {StraightBuy},
         {{call(kJune, 50), 2.25F, 2.375F}},
         9742.62,
         52.0,
         false,
         {},
         Charge::Eighths,
         false,
         40},
        {"straight buy, to the cent",
         {StraightBuy},
         {{call(kJune, 50), 2.25F, 2.375F}},
         9742.63,
         52.0,
         false,
         {},
         Charge::Eighths,
         false,
         41},
        // 99 calls at 0.50 pay 2.5 percent, 5073.75; 100 pay 1 percent, 5050.
        {"straight buy, the upper bracket cheaper",
         {StraightBuy},
         {{call(kJune, 55), 0.375F, 0.5F}},
         5060.0,
         52.0,
         false,
         {},
         Charge::LessAbove,
         false,
         100},
    };
    charge_commissions();
    charge_by_quantity();
    charge_in_eighths();
    charge_less_above();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        state.commission_code = std::array{"", "FEES", "EACH", "EIGHTHS", "BULK"}[static_cast<int>(c.charge)];
        state.ticker_kind = c.index ? TickerKind::Index : TickerKind::Stock;
        state.margins.maintenance_excluded = !c.maintenance;
        state.write_ratio_numerator = c.ratio.lots;
        state.write_ratio_denominator = c.ratio.calls;
        state.indicated_value = c.indicated;
        set_capital(c.capital);
        state.options.clear();
        for (const Quote& quote : c.options) list_option(quote.key, quote.bid, quote.ask);

        // Taken after the state is filled for the row, since the box of each candidate is worked
        // out from it.
        const Situation situation = this->situation();
        const auto searched = [&](const std::vector<StrategyNumber>& strategies) {
            const StrategyNumber first = strategies.front();
            if (first != StraightBuy && first != StraightWrite)
                return strat_find_strategies(state, strategies);
            return strat_find_straight(state, first == StraightBuy ? Side::Long : Side::Short, c.capital);
        };
        // Tests a candidate from both sides: the size offered fits, and one lot more does not. The
        // kind comes from the candidate's own strategy, because a search over several strategies
        // can mix kinds.
        const auto check = [&](const SearchResult& result) {
            for (const CandidatePosition& found : result.candidates) {
                SCOPED_TRACE(describe(found.position));
                const PositionKind kind = strat_strategy(found.strategy).kind;
                EXPECT_TRUE(fits(needed_by_box(found.position, kind, situation), c.capital));
                EXPECT_DOUBLE_EQ(found.economics.cash_outlay,
                                 pos_eval_position(found.position,
                                                   pos_evaluate(found.position, kind, situation), situation)
                                     .cash_outlay);

                // One lot more: so many contracts of each leg as a lot holds, and its shares.
                const int first_per_lot = kind == PositionKind::Butterfly      ? 2
                                          : kind == PositionKind::CoveredWrite ? c.ratio.calls
                                                                               : 1;
                // The first leg of a butterfly is its sold middle, two contracts a lot, and that
                // of a covered write is its calls. At a ratio of 2/3 six calls are 2 lots, and one
                // lot more makes 6 + 3 = 9 calls and 400 + 200 = 600 shares. The divisions come
                // out even because a leg holds a whole number for each lot; a candidate of less
                // than one lot would make lots 0 and the division below undefined.
                const int lots = found.position.slots[0].quantity / first_per_lot;
                PositionLegTable more = found.position;
                for (PositionLeg& leg : more.legs()) {
                    const auto quantity = static_cast<std::int16_t>(leg.quantity + leg.quantity / lots);
                    if (is_stock(leg)) {
                        pos_set_stock_leg(leg, leg.side, quantity, situation);
                    } else {
                        leg.quantity = quantity;
                    }
                }
                EXPECT_FALSE(fits(needed_by_box(more, kind, situation), c.capital));
            }
        };

        std::vector<StrategyNumber> all = c.strategies;
        if (all.empty()) {
            // Each strategy alone, so that every kind is checked, and then all of them.
            for (int n = 1; n <= strat_strategy_count(state); ++n) {
                all.push_back(static_cast<StrategyNumber>(n));
                // The joint search keeps at most ten candidates, too few to cover all the
                // strategies.
                check(searched({all.back()}));
            }
        }
        const SearchResult result = searched(all);
        EXPECT_EQ(result.outcome, SearchOutcome::Found);
        if (result.candidates.empty()) continue;
        // The rows with a count have one contract of the first leg to a lot, so its quantity is
        // the number of lots.
        if (c.lots > 0) {
            EXPECT_EQ(result.candidates.front().position.slots[0].quantity, c.lots);
        }
        check(result);
    }
}

TEST_F(SearchTest, TheListKeepsTheTenBestAndTheOrderOfEquals) {
    CandidateList list;
    // Numbers the recorded candidates in their profit field, so that the order of the list can be
    // read back; a refused candidate uses up a number as well.
    int serial = 0;
    const auto record = [&](double position_return) {
        return strat_record_candidate(
            list, {.economics = {.profit = 1.0 * ++serial, .position_return = position_return}});
    };
    for (const double position_return : {5, 9, 5, 1, 2, 3, 4, 6, 7, 8}) EXPECT_TRUE(record(position_return));
    // The list is full and its lowest return is 1, so an equal 1.0 is refused, while 1.5 is taken
    // and pushes out number 4.
    EXPECT_FALSE(record(1.0));
    EXPECT_TRUE(record(1.5));

    std::vector<double> serials;
    for (const CandidatePosition& candidate : list) serials.push_back(candidate.economics.profit);
    // Numbers 1 and 3 both return 5 and keep the order in which they came. The last is 12 because
    // 11 was refused.
    EXPECT_THAT(serials, ElementsAre(2, 10, 9, 8, 1, 3, 7, 6, 5, 12));
}

TEST_F(SearchTest, TheSelectionCriteriaAreThoseOfTheSide) {
    state.selection = {.short_iv_low = 0.1F,
                       .short_iv_high = 0.5F,
                       .long_iv_low = 0.5F,
                       .long_iv_high = 0.1F,
                       .bid_min = 1.0F,
                       .bid_max = 2.0F,
                       .ask_min = 1.5F,
                       .ask_max = 3.0F,
                       .short_tv_low = 0.5F,
                       .short_tv_high = 0.25F,
                       .long_tv_low = 0.25F,
                       .long_tv_high = 0.5F,
                       .volume_min = 10,
                       .open_interest_min = 100};
    state.any_volume = state.any_open_interest = true;
    // The limits themselves pass: a bid of 1.00 or 2.00, an ask of 3.00, a volume of 10 and an
    // open interest of 100. Past them, a bid of 2.50 blocks writing and an ask of 1.25 buying,
    // while a volume of 9 or an open interest of 99 blocks both. An implied volatility of 30 suits
    // either side, 20 leaves only buying, 40 only writing and 0 neither. With bid and ask at 2.00,
    // a value of 3.00 leaves only buying and 1.00 only writing.
    const struct {
        float bid, ask, value;
        std::int16_t implied;
        int volume, open_interest;
        bool bought, sold;
    } cases[] = {
        {2.0F, 2.0F, 2.0F, 30, 10, 100, true, true},  {2.0F, 2.0F, 2.0F, 30, 9, 100, false, false},
        {2.0F, 2.0F, 2.0F, 30, 10, 99, false, false}, {1.0F, 1.25F, 1.25F, 30, 10, 100, false, true},
        {2.5F, 3.0F, 2.5F, 30, 10, 100, true, false}, {2.0F, 2.0F, 3.0F, 30, 10, 100, true, false},
        {2.0F, 2.0F, 1.0F, 30, 10, 100, false, true}, {2.0F, 2.0F, 2.0F, 20, 10, 100, true, false},
        {2.0F, 2.0F, 2.0F, 40, 10, 100, false, true}, {2.0F, 2.0F, 2.0F, 0, 10, 100, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const ValuedOption option{
            {"XYZRJ", put(kJune, 50), c.bid, c.ask, c.volume, c.open_interest}, c.value, 0, c.implied};
        EXPECT_EQ(strat_option_passes_screen(option, Side::Long, state), c.bought);
        EXPECT_EQ(strat_option_passes_screen(option, Side::Short, state), c.sold);
    }

    // The minimums of 10 and 100 are still set, but with both flags off they are not applied, and
    // a quote that gives neither figure passes.
    state.any_volume = state.any_open_interest = false;
    const ValuedOption untraded{{"XYZFJ", call(kJune, 50), 2.0F, 2.0F}, 2.0F, 30};
    EXPECT_TRUE(strat_option_passes_screen(untraded, Side::Long, state));
}

TEST_F(SearchTest, AStraightSearchStaysWithinTenAndKeepsToItsCondition) {
    // With the stock at 50, the strikes of 37.5 and 62.5 are 12.5 away and stay out, while 40 and
    // 60 are exactly ten away and stay in.
    for (const OptionSortKey& key : {call(kMarch, 50), call(kJune, 37.5), call(kJune, 40), call(kJune, 50),
                                     call(kJune, 60), call(kJune, 62.5), put(kJune, 45), put(kJune, 50)}) {
        list_option(key, 20.0F, 0.125F);  // so that every one pays, bought or sold
    }
    state.selection.buy_condition = MoneyCondition::InTheMoney;
    // A strike equal to the stock price counts as in the money, for the call and the put alike,
    // which is why both are missing from the writes out of the money below.
    EXPECT_THAT(found_straight(Side::Long), ElementsAre("+Jun40C", "+Jun50C", "+Jun50P"));
    EXPECT_EQ(found_straight(Side::Short).size(), 5U);
    state.selection.sell_condition = MoneyCondition::OutOfTheMoney;
    EXPECT_THAT(found_straight(Side::Short), UnorderedElementsAre("-Jun60C", "-Jun45P"));
}

TEST_F(SearchTest, AStraightBuyGivesUpAContractForTheCommission) {
    charge_commissions();
    list_option(call(kJune, 50), 1.75F, 2.0F);
    const auto contracts_for = [&](double capital) {
        const SearchResult result = strat_find_straight(state, Side::Long, capital);
        return result.candidates.empty() ? 0 : result.candidates.front().position.slots[0].quantity;
    };
    // Five calls need 1000 + 20 + 5 x 1.50 = 1027.50, so 1028 buys them and 1027 only four.
    EXPECT_EQ(contracts_for(1028.0), 5);
    EXPECT_EQ(contracts_for(1027.0), 4);
    // One call needs 200 + 21.50 = 221.50, just above the capital.
    EXPECT_EQ(strat_find_straight(state, Side::Long, 221.0).outcome, SearchOutcome::NothingAffordable);
}

}  // namespace
}  // namespace zqr::test
