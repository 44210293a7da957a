/*
 * Names the help messages by their number in the message file, so that callers never write the
 * bare figures; the values must agree with that file, and 12 has no name here.
 */
#pragma once

namespace zqr::portfolio {

// The messages of ZQRMOD6.MSG.
enum class Help {
    Account = 2,
    Number = 3,
    Date = 4,
    Kind = 5,
    Issue = 6,
    Ticker = 7,
    Quantity = 8,
    Price = 9,
    Fees = 10,
    Units = 11,
    StrategyType = 13,
    StopType = 14,
    Stop = 15,
    Cost = 16,
    LongStop = 17,
    ShortStop = 18,
    StopRange = 19,
    OptionNotListed = 20,
    NoTrendLines = 21,
    LegKind = 22,
    LegTicker = 23,
    LegIssue = 24,
    UnderlyingPrice = 25,
    StopsSwapped = 26,
    UpdateStopped = 27,
    AccountFull = 28,
    NotStored = 29,
    NoUnderlying = 30,
};

}  // namespace zqr::portfolio
