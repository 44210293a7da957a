#pragma once

namespace zqr {

// How a ticker's prices are stored or shown. Files may hold other letters, which are carried as they are.
enum class PriceType : char {
    None = '\0',
    Fraction = 'F',  // whole units and 32nds
    Integer = 'I',
    TwoDecimals = 'D',
    FourDecimals = '4',
    SixDecimals = '6',  // for texts only
};

// A fraction counts in these parts of a unit.
inline constexpr int kFractionParts = 32;

// The most whole units that a price holds, unless it is an integer.
inline constexpr int kMaxWholePrice = 65535;

}  // namespace zqr
