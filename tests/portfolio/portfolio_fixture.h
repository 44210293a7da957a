#pragma once

#include <string>
#include <vector>

#include "lib/help/help.h"
#include "lib/prices/trend_lines.h"
#include "pfstore/transaction.h"
#include "portfolio/help.h"
#include "portfolio/manager.h"
#include "portfolio/program.h"
#include "tests/support/market_fixture.h"
#include "tests/support/suite_test.h"

namespace zqr::test {

// XYZ closes at 50, and has the April options XYZDJ, XYZDK (calls) and XYZPI, XYZPJ (puts).
// The account MAIN pays 25 for each trade.
class PortfolioTest : public SuiteTest {
protected:
    PortfolioTest() {
        add_ticker();
        list_options("XYZ", {quote("XYZ", 4, OptionType::Call, 50), quote("XYZ", 4, OptionType::Call, 55),
                             quote("XYZ", 4, OptionType::Put, 45), quote("XYZ", 4, OptionType::Put, 50)});
        add_commission("FLAT", 25);
        AccountRec account = standard_account();
        account.commission_code = "FLAT";
        add_account(account);
    }

    // The script between these two runs on the entry line of MAIN.
    platform::MemoryConsole& enter() { return console.type("MAIN\r"); }
    void leave() {
        console.then(shows("Transaction number:")).press(Key::Esc, 2);
        portfolio::pm_run_manager();
    }
    void enter_all(std::string_view keys) {
        enter().type(keys);
        leave();
    }

    static IndexedFile open(std::string_view code = "MAIN") {
        return std::move(pm_open_account(code).value().transactions);
    }

    static TransactionRecord stored(std::string_view key, std::string_view code = "MAIN") {
        IndexedFile file = open(code);
        const auto record = pm_get_transaction(file, TransactionKey::parse(key));
        EXPECT_TRUE(record) << key << " is not on file";
        return record.value_or(TransactionRecord{});
    }

    static std::vector<std::string> stored_keys() {
        IndexedFile file = open();
        std::vector<std::string> keys;
        for (auto entry = file.first(); entry; entry = file.next()) keys.push_back(entry->key);
        return keys;
    }

    // 100 XYZ, bought at 40 a week ago and not updated since.
    static void add_stock(int number, std::string_view code = "MAIN") {
        TransactionRecord record{.number = saturate<std::int16_t>(number),
                                 .date = kMarketDate - 7,
                                 .kind = TransactionKind::Buy,
                                 .issue = SecurityType::Stock,
                                 .stop_type = StopType::Variable,
                                 .ticker = "XYZ",
                                 .quantity = 100,
                                 .price = 40,
                                 .cost = 4000,
                                 .units = 1,
                                 .last_update = kMarketDate - 7};
        record.reset_prices();
        IndexedFile file = open(code);
        ASSERT_TRUE(pm_store_transaction(file, {number}, record));
    }

    static void add_level_trend_lines(float first, float second) {
        ASSERT_TRUE(tkr_write_trend_lines({{{kMarketDate - 14, first, kMarketDate - 7, first},
                                            {kMarketDate - 14, second, kMarketDate - 7, second}}},
                                          "XYZ"));
    }

    // The keys for two legs and the empty row after them: 2 XYZDJ bought at 3.50, 2 XYZDK sold at 1.25.
    static inline const std::string spread_legs = "BEXYZDJ\r2\r3.5\r\rSEXYZDK\r2\r1.25\r\r\r";

private:
    HelpFile help_{portfolio::kHelpFile};
};

}  // namespace zqr::test
