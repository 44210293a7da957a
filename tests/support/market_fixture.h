#pragma once

// Small pieces of market data for the sandbox, written with the libraries' own writers.

#include <string>
#include <vector>

#include "optmodel/option_table.h"
#include "optmodel/ticker_list.h"
#include "pfstore/account.h"
#include "tests/support/sandbox.h"

namespace zqr::test {

struct TickerFixture {
    std::string symbol = "XYZ";
    std::string name = "XYZ Corporation";
    TickerKind kind = TickerKind::Stock;
    PriceType price_type = PriceType::TwoDecimals;
    std::string root = "XYZ";  // empty for a ticker without options
    std::string dividend = "0.00";
    int volatility = 30;
    PriceFileStatus price_file_status = PriceFileStatus::Historical;
    DayNumber first_option_day = kMarketDate - 14;

    // One for each trading day, the last on last_day. A day opens at its close and ranges 1 % around it.
    std::vector<double> closes = std::vector(30, 50.0);
    DayNumber last_day = kMarketDate;
};

// The ticker's record in the Master Ticker List, its price file and its empty option price file.
void add_ticker(const TickerFixture& ticker = {});

// An option under its standard code: quote("XYZ", 4, OptionType::Call, 50, 2.25, 2.5).
OptionPriceEntry quote(std::string_view root, int month, OptionType type, double strike, double bid = 0.0,
                       double ask = 0.0);

// Puts options on a ticker's list.
void list_options(std::string_view symbol, const OptionPriceTable& options);

// Enters a day's quotes into a root's option price file.
void add_quotes(std::string_view root, DayNumber day, const OptionPriceTable& options);

// "MAIN": a capital of 10,000, stops of 90, 50 and 20 percent, no commission code and no cut-off.
AccountRec standard_account();
void add_account(const AccountRec& account = standard_account());

// A commission code that charges a fixed amount for each trade, another for each share or contract, and a
// percent of the principal.
void add_commission(std::string_view code, double fixed, double per_unit = 0.0, double percent = 0.0);

// A trade whose fee comes to a half cent or more. XYZ is traded in shares, XYZDJ and XYZDK in contracts
// of 100.
struct HalfCentTrade {
    std::string ticker;
    bool sold = false;
    std::int16_t quantity = 0;
    double price = 0.0;
    double fee = 0.0;   // what the broker charges: to the cent, a half cent up
    std::string shown;  // as much of it as the fees column has room for
};

// An account whose commission code, of the same name, charges its trades.
struct HalfCentAccount {
    std::string code;
    std::vector<HalfCentTrade> trades;
    double fees = 0.0;  // of all its trades as the legs of one strategy
};

// A schedule of shares and one of contracts, each with and without a discount, and a fee above 10,000.
// The legs of OPT are charged 35.63, of which the sum in binary is a hair below, and those of OPTD 46.25.
std::vector<HalfCentAccount> add_half_cent_fees();

struct ChargedCode {
    std::string code;
    double charged = 0.0;  // for any stock trade
};

// Codes whose names extend each other, and so have their keys between those of another: AB beside AB0,
// Z with twelve rules beside Z1, and Q7, Q70 and Q700.
std::vector<ChargedCode> add_extending_commission_codes();

}  // namespace zqr::test
