#pragma once

// The strategy types, whose code a position's header keeps in its ticker field.

#include <string>
#include <string_view>

namespace zqr::portfolio {

struct StrategyCode {
    std::string_view code;
    std::string_view name;
};

// One of the strategy types. A stored code that is not among them is the user's own, and stays on offer.
class StrategyChoice {
public:
    explicit StrategyChoice(std::string_view stored_code);

    StrategyCode current() const;
    void step();

private:
    std::size_t index_ = 0;
    std::string own_code_;
};

}  // namespace zqr::portfolio
