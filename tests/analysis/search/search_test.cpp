#include "analysis/search/search.h"

#include <vector>

#include "analysis/position/evaluate.h"
#include "analysis/search/screening.h"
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
    void list_options(std::initializer_list<OptionSortKey> keys) {
        for (const OptionSortKey& key : keys) list_option(key, 1.0F, 1.25F);
    }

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
    list_options({call(kJune, 52), call(kJune, 52.5), put(kJune, 52)});
    EXPECT_THAT(tried(BullSpread), IsEmpty());
    EXPECT_THAT(tried(BuyStraddle), ElementsAre("+Jun52C +Jun52P", "+Jun52.5C +Jun52P"));
}

TEST_F(SearchTest, MonthsArePairedByNameAndOrderedByExpiration) {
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
    list_option(call(kJune, 55), 0.0F, 0.25F);
    list_option(call(kJune, 60), 0.125F, 0.0F);
    EXPECT_THAT(tried(CoveredCallWrite), ElementsAre("-Apr55C +stock", "-Jun60C +stock"));
    EXPECT_THAT(tried(BullSpread), ElementsAre("+Jun55C -Jun60C"));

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
    strat_find_strategies(state, all);
    EXPECT_TRUE(watch.saw_access());

    const SearchResult result = strat_find_strategies(state, all);
    EXPECT_FALSE(watch.saw_access());
    ASSERT_EQ(result.outcome, SearchOutcome::Found);
    EXPECT_GT(result.candidates.front().economics.commissions, 0.0);
}

// A lot of stock needs 2500 a contract's shares, a covered call brings in 250, and an uncovered one needs
// 1250 with its premium to be written and then ties up 500.
TEST_F(SearchTest, ACoveredCallWriteFillsTheCapitalAtEveryRatioAndIsWhatItsBoxShows) {
    list_option(call(kJune, 55), 2.5F, 2.75F);
    const struct {
        std::int16_t lots, calls;
        int contracts, shares;
        double invested;
    } ratios[] = {
        {1, 1, 4, 400, 10000 - 1000},         {1, 2, 4, 200, 5000 - 500 + 2 * 500},
        {1, 3, 6, 200, 5000 - 500 + 4 * 500}, {2, 1, 2, 400, 10000 - 500},
        {2, 3, 3, 200, 5000 - 500 + 500},     {3, 1, 1, 300, 7500 - 250},
        {3, 2, 2, 300, 7500 - 500},
    };
    for (const auto& [lots, calls, contracts, shares, invested] : ratios) {
        SCOPED_TRACE(txt_printf("%d/%d", lots, calls));
        state.write_ratio_numerator = lots;
        state.write_ratio_denominator = calls;
        const SearchResult result = strat_find_strategies(state, std::array{CoveredCallWrite});
        EXPECT_EQ(result.outcome, SearchOutcome::Found);
        if (result.candidates.empty()) continue;
        const CandidatePosition& found = result.candidates.front();
        EXPECT_EQ(found.position.slots[0].quantity, contracts);
        EXPECT_EQ(found.position.slots[1].quantity, shares);
        EXPECT_NEAR(found.economics.cash_outlay, invested, 0.01);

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
        // Each leg alone needs 1000 a contract, and the two legs' 2.00 a contract come on top: 9 x 1004 =
        // 9036; 10 need 10,040. The call governs, and the put's premium comes off the outlay.
        {"-Jun50C -Jun50P",
         SellStraddle,
         "EACH",
         10020,
         50,
         {{call(kJune, 50), 4.0F, 4.25F}, {put(kJune, 50), 3.5F, 3.75F}},
         9,
         0,
         9 * 1000 - 9 * 350 + 9 * 4},
        // The same at 10,040: the 20 percent margin, in single precision, puts a few hundredths of a cent on
        // the 10,040 that 10 need, and to the cent they fit.
        {"-Jun50C -Jun50P",
         SellStraddle,
         "EACH",
         10040,
         50,
         {{call(kJune, 50), 4.0F, 4.25F}, {put(kJune, 50), 3.5F, 3.75F}},
         10,
         0,
         10 * 1000 - 10 * 350 + 10 * 4},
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
    charge_commissions();
    charge_by_quantity();
    charge_with_minimum();
    // The options are sized on their initial margin, which maintenance never passes.
    state.margins.maintenance_excluded = true;
    state.margins.option_maintenance_margin = 0.02F;
    state.write_ratio_numerator = 2;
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
        EXPECT_LE(found.economics.cash_outlay, c.capital);
    }

    // A single spread needs 75 and 43 of commissions.
    set_up(cases[0]);
    set_capital(118.0);
    EXPECT_GE(outcome_of(BullSpread), SearchOutcome::NothingProfitable);
    set_capital(117.99);
    EXPECT_EQ(outcome_of(BullSpread), SearchOutcome::NothingAffordable);
}

TEST_F(SearchTest, TheListKeepsTheTenBestAndTheOrderOfEquals) {
    CandidateList list;
    int serial = 0;
    const auto record = [&](double position_return) {
        return strat_record_candidate(
            list, {.economics = {.profit = 1.0 * ++serial, .position_return = position_return}});
    };
    for (const double position_return : {5, 9, 5, 1, 2, 3, 4, 6, 7, 8}) EXPECT_TRUE(record(position_return));
    EXPECT_FALSE(record(1.0));
    EXPECT_TRUE(record(1.5));

    std::vector<double> serials;
    for (const CandidatePosition& candidate : list) serials.push_back(candidate.economics.profit);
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

    state.any_volume = state.any_open_interest = false;
    const ValuedOption untraded{{"XYZFJ", call(kJune, 50), 2.0F, 2.0F}, 2.0F, 30};
    EXPECT_TRUE(strat_option_passes_screen(untraded, Side::Long, state));
}

TEST_F(SearchTest, AStraightSearchStaysWithinTenAndKeepsToItsCondition) {
    for (const OptionSortKey& key : {call(kMarch, 50), call(kJune, 37.5), call(kJune, 40), call(kJune, 50),
                                     call(kJune, 60), call(kJune, 62.5), put(kJune, 45), put(kJune, 50)}) {
        list_option(key, 20.0F, 0.125F);  // so that every one pays, bought or sold
    }
    state.selection.buy_condition = MoneyCondition::InTheMoney;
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
    EXPECT_EQ(contracts_for(1028.0), 5);
    EXPECT_EQ(contracts_for(1027.0), 4);
    EXPECT_EQ(strat_find_straight(state, Side::Long, 221.0).outcome, SearchOutcome::NothingAffordable);
}

}  // namespace
}  // namespace zqr::test
