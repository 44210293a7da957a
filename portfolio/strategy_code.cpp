/*
 * Holds which strategy type is chosen, as an index into a fixed table, beside a code of the user's
 * own. The constructor finds the stored code's place, step goes round the table and current reads
 * the choice.
 */
#include "portfolio/strategy_code.h"

#include <algorithm>
#include <array>

#include "lib/text/text.h"

namespace zqr::portfolio {
namespace {

constexpr std::array<StrategyCode, 18> kStrategyCodes{{
    {"        ", "-> User Defined"},
    {"SPREAD", "-> User Defined Spread"},
    {"BLSPRD", "-> Bull Spread"},
    {"BRSPRD", "-> Bear Spread"},
    {"BLTSPRD", "-> Bullish Time Spread"},
    {"NEUTSPRD", "-> Neutral Time Spread"},
    {"BRTSRPD", "-> Bearish Time Spread"},  // spelled so in the users' files
    {"DIAGBL", "-> Diagonal Bull Spread"},
    {"DIAGBR", "-> Diagonal Bear Spread"},
    {"BUTTRFLY", "-> Butterfly Spread"},
    {"BSTRDL", "-> Buy Straddle"},
    {"SSTRDL", "-> Sell Straddle"},
    {"BSTRGL", "-> Buy Strangle"},
    {"SSTRGL", "-> Sell Strangle"},
    {"SCSTRDL", "-> Sell Covered Straddle"},
    {"SCSTRGL", "-> Sell Covered Strangle"},
    {"VARRCWR", "-> Var. Ratio Call Write"},
    {"COVCWR", "-> Covered Call Write"},
}};

// Positions in the table above, which must keep these two entries first.
constexpr std::size_t kUserDefined = 0, kSpread = 1;

}  // namespace

StrategyChoice::StrategyChoice(std::string_view stored_code) : own_code_(kStrategyCodes[kUserDefined].code) {
    const auto* const known = std::ranges::find(kStrategyCodes, stored_code, &StrategyCode::code);
    if (known != kStrategyCodes.end()) {
        index_ = known - kStrategyCodes.begin();
    } else if (stored_code.empty()) {
        index_ = kSpread;
    } else {
        own_code_ = stored_code;
    }
}

// For a user's own code the view points into this object, so it must not outlive it.
StrategyCode StrategyChoice::current() const {
    return {index_ == kUserDefined ? own_code_ : kStrategyCodes[index_].code, kStrategyCodes[index_].name};
}

void StrategyChoice::step() {
    // From the last entry, 17, the step gives 18 % 18 = 0; when there is no own code to offer, it
    // goes on to 1.
    index_ = (index_ + 1) % kStrategyCodes.size();
    if (index_ == kUserDefined && txt_trim(own_code_).empty()) index_ = kSpread;
}

}  // namespace zqr::portfolio
