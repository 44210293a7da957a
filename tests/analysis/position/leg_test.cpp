#include "analysis/position/leg.h"

#include "tests/analysis/position_fixture.h"
#include "tests/support/market_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;

class LegTest : public PositionTest {};

// A commission by the share or the contract counts those that change hands, not the whole leg.
TEST_F(LegTest, ACommissionCountsTheSharesOrContractsTraded) {
    charge_by_quantity();
    state.held_long_shares = 399.0;
    PositionLeg stock;
    pos_set_stock_leg(stock, Side::Long, 400, situation());
    const PositionLeg calls = sell(5, call(kJune, 55), 1.25);

    const struct {
        const char* trade;
        LegAmount actual;
        double amount, commission;
    } cases[] = {
        {"buying one share beyond the 399 held", pos_leg_cost(stock, situation()), 20000.0, 0.05},
        {"selling 5 contracts", pos_leg_cost(calls, situation()), -625.0, 10.0},
        {"closing 3 of the 5 contracts", pos_leg_value_at_price(calls, 3, 60.0, 5.5, situation()), -1650.0,
         6.0},
        {"closing all 5", pos_leg_value_at_price(calls, 5, 60.0, 5.5, situation()), -2750.0, 10.0},
        {"selling 150 of the shares", pos_leg_value_at_price(stock, 150, 52.0, 0.0, situation()), 7800.0,
         7.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trade);
        EXPECT_DOUBLE_EQ(c.actual.amount, c.amount);
        EXPECT_NEAR(c.actual.commission, c.commission, 1e-5);
    }
}

// A code's rules are charged whole, also where the keys of a longer code that begins with its name lie
// among its own.
TEST_F(LegTest, ACommissionCodeKeepsAllItsRulesBesideALongerName) {
    const PositionLeg stock = shares(100);
    for (const auto& [code, charged] : add_extending_commission_codes()) {
        state.commission_code = code;
        EXPECT_EQ(pos_leg_cost(stock, situation()).commission, charged) << code;
    }
}

}  // namespace
}  // namespace zqr::test
