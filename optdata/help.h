/*
 * Names the help messages by number, so that a field description can point to its text. The values
 * are written out because they must match the numbers in the message file.
 */
#pragma once

namespace zqr::optdata {

// The messages of ZQRMOD9A.MSG.
enum class Help {
    Ticker = 1,
    OptionCode = 2,
    Month = 3,
    OptionType = 4,
    Multiplier = 5,
    Status = 6,
    LowStrike = 7,
    HighStrike = 8,
    SeriesMultiplier = 9,
    AddToList = 10,
    Bid = 11,
    Ask = 12,
    Volume = 13,
    OpenInterest = 14,
    NoPriceFile = 15,
    VolatilityTicker = 16,
    FirstDate = 17,
    LastDate = 18,
    SaveVolatility = 19,
    CannotOpenList = 20,
    NotListed = 21,
    NoOptionsToList = 22,
    RangeTooWide = 23,
    NoOptionsToPrice = 24,
    // The edit line uses this along with 2 to 6, so numbers do not follow screen order.
    StrikePrice = 25,
    EmptyList = 26,
    RolloverMonth = 27,
    ListFull = 28,
    PeriodTooLong = 29,
    SeriesMonth = 30,
    LowAboveHigh = 31,
    HalfARange = 32,
    // The numbering skips 33, so this value cannot be left to count on from the one before.
    NoTickerList = 34,
    NoTickerFile = 35,
    NoTickerData = 36,
    OptionsLeftOut = 37,
    OptionsNotRolled = 38,
};

}  // namespace zqr::optdata
