/*
 * Gives tests of the option price file a ticker that is in the ticker list and has a price file
 * holding just its header. The constructor stores both from the ticker member; a test that changes
 * the member must call store_ticker() to bring the files in line.
 */
#pragma once

#include "lib/calendar/date_text.h"
#include "optmodel/option_price_file.h"
#include "tests/support/suite_test.h"

namespace zqr::test {

// The ticker ACME with the root ACM, listed and with an empty price file from 1 March 1995.
class ListedTickerTest : public SuiteTest {
protected:
    ListedTickerTest() { store_ticker(); }

    void store_ticker() {
        IndexedFile list = opt_open_ticlist().value();
        EXPECT_TRUE(opt_store_ticlist_record(list, ticker));
        EXPECT_TRUE(opt_write_price_header(ticker));
    }

    // Read back from the list on disk, since entering prices changes the stored record and not the
    // ticker member.
    static TiclistRecord stored_ticker() {
        return opt_decode_ticlist_record(opt_open_ticlist()->get("ACME").value());
    }

    // Storing writes the price header anew, which drops the days already in the file.
    void turn_current() {
        ticker.price_file_status = PriceFileStatus::Current;
        store_ticker();
    }

    TiclistRecord ticker{.ticker = "ACME",
                         .name = "Acme Works",
                         .kind = TickerKind::Stock,
                         .storage_type = PriceType::Fraction,
                         .display_type = PriceType::TwoDecimals,
                         .options_flag = 'Y',
                         .status = 'A',
                         .option_root = "ACM",
                         .dividend_date = "03/15/95",
                         .dividend_text = "1.20",
                         .volatility_text = "30",
                         .first_price_date = "03/01/95",
                         .price_file_status = PriceFileStatus::Historical};
    std::string path = opt_price_file_path("ACM");
};

}  // namespace zqr::test
