/*
 * Numbers the messages that the two criteria screens refer to. Numbers 1 to 27 are attached to
 * fields, and 28 to 33 belong to the rules on pairs. The values are written out so that a new
 * entry does not shift the others.
 */
#pragma once

namespace zqr::criteria {

// The messages of ZQRMOD9B.MSG.
enum class Help {
    ExcludeMaintenance = 1,
    CreditRate = 2,
    DebitRate = 3,
    ShortAccountRate = 4,
    // The three option messages serve the stock option fields and the index option fields alike.
    OptionInitialMargin = 5,
    OptionMaintenanceMargin = 6,
    OptionMinimum = 7,
    LongStockInitialMargin = 8,
    LongStockMaintenanceMargin = 9,
    ShortStockInitialMargin = 10,
    ShortStockMaintenanceMargin = 11,

    LowShortVolatility = 12,
    HighShortVolatility = 13,
    LowLongVolatility = 14,
    HighLongVolatility = 15,
    BidMinimum = 16,
    BidMaximum = 17,
    AskMinimum = 18,
    AskMaximum = 19,
    LowShortValue = 20,
    HighShortValue = 21,
    LowLongValue = 22,
    HighLongValue = 23,
    VolumeMinimum = 24,
    OpenInterestMinimum = 25,
    BuyCondition = 26,
    SellCondition = 27,

    BadShortVolatilityBand = 28,
    BadLongVolatilityBand = 29,
    BadBidRange = 30,
    BadAskRange = 31,
    BadShortValueBand = 32,
    BadLongValueBand = 33,
};

}  // namespace zqr::criteria
