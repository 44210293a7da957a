#pragma once

#include <type_traits>

namespace zqr {

// The number of a message in a message file. Each program names its messages in an enum, which converts.
class HelpId {
public:
    constexpr HelpId() = default;  // no message
    constexpr explicit HelpId(int number) : number_(number) {}

    template <typename Enum>
    constexpr HelpId(Enum message, std::enable_if_t<std::is_enum_v<Enum>>* = nullptr)
        : number_(static_cast<int>(message)) {}

    constexpr int number() const { return number_; }

private:
    int number_ = 0;
};

}  // namespace zqr
