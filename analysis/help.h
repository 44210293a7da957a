#pragma once

namespace zqr::analysis {

// The messages of ZQRMOD9C.MSG.
enum class Help {
    // The prompts and the menu
    Ticker = 1,
    CurrentValue = 2,
    SaveQuestion = 4,
    NoPriceHistory = 6,
    Account = 16,
    IndexMenu = 23,
    StockMenu = 24,
    TickerNotListed = 27,
    NoOptionPriceFile = 28,
    TickerWithoutOptions = 29,
    NoTickerList = 30,
    NoOptionList = 31,
    PricesMissing = 32,
    NoAccountList = 39,
    UnknownAccount = 40,

    // (D)ata and (P)rices
    Capital = 3,
    Volatility = 7,
    InterestRate = 8,
    Dividend = 9,
    AnalysisDate = 10,
    Bid = 11,
    Ask = 12,
    ShortExpiryAllowed = 35,
    IndicatedValueFarOff = 36,
    IndicatedValue = 53,

    // (O)ptions
    OptionCommand = 13,
    Contracts = 14,
    OptionChoice = 15,
    OptionOrStockCommand = 33,
    Shares = 34,
    StockAlone = 37,

    // (I)nfo
    UnitsPerContract = 17,
    LongShares = 18,
    ShortShares = 19,
    RatioNumerator = 20,
    RatioDenominator = 21,
    RatioReduced = 38,

    // The evaluation and the searches
    StrategySelection = 22,
    TimeOutOfRange = 25,
    ChoosePosition = 26,
    StrategyInactive = 41,

    // The profit graph
    GraphDate = 42,
    GraphIndicatedValue = 43,
    GraphVolatility = 44,
    GraphDividend = 45,
    GraphInterestRate = 46,
    Graph = 47,
    GraphAxes = 48,
    GraphAxesContinued = 49,
    GraphQuantities = 50,
    GraphGreeks = 51,

    // The transfer to the portfolio
    TransferShares = 5,
    TransferAccount = 52,
    AccountFull = 60,
};

}  // namespace zqr::analysis
