/*
 * Loads folders of CSV files through the data program and reads the stored result back. The
 * fixture lays out a valid folder, in; a test then overwrites or adds files, loads, and often
 * loads a second folder to see what is kept and what is replaced. A refused load is judged by its
 * message and by a snapshot of the files before and after. The Sample tests at the end write a
 * generated folder, load it and check its quotes against the option model.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/commission/commission.h"
#include "lib/commission/commission_files.h"
#include "lib/prices/market_file.h"
#include "optmodel/expiration.h"
#include "optmodel/option_list.h"
#include "optmodel/option_price_file.h"
#include "optmodel/option_valuation.h"
#include "optmodel/underlying_close.h"
#include "standins/data/data_set.h"
#include "standins/data/load.h"
#include "standins/data/program.h"
#include "standins/data/sample.h"
#include "tests/support/sample_data.h"
#include "tests/support/snapshot.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace standins;
namespace fs = std::filesystem;

const std::string kPrices = "Date,Open,High,Low,Close,Volume\n";
const std::string kQuotes = "Date,Month,Type,Strike,Bid,Ask,Code\n";
const std::string kBreadth = "Date,Advancing,Declining,NewHighs,NewLows,UpVolume,DownVolume\n";

// An existing file is overwritten, which is how tests replace one of the fixture's. The stream is
// a temporary, so the text is written out when the function returns.
void put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TiclistRecord listed(std::string_view ticker) {
    return opt_lookup_ticker(ticker, CheckVolatility::No).record;
}

class DataProgram : public SuiteTest {
protected:
    DataProgram() {
        // As a spreadsheet writes it.
        put("in/tickers.csv",
            "\xEF\xBB\xBFticker,Name,Root,Volatility,DividendDate\r\nacme,\"Acme, \"\"the\"\" works\",ACM,30,1995-04-03\r\n,,,,\r\n");
        put("in/prices/ACME.csv", kPrices + "1995-03-15,46,48,45,47.5,1000\n1995-03-14,45,46,44,45.13,900\n");
        // Only the call brings its own code. The put gets ACMPI: P for an April put, and I, the
        // ninth letter, for 9 * 5 = 45.
        put("in/options/ACME.csv",
            kQuotes + "1995-03-15,Apr,Put,45,0.75,1,\n1995-03-15,Apr,C,46,3,3.25,ACMDZ\n");
        put("in/breadth.csv", kBreadth + "1995-03-13,1200,800,50,20,7000,3000\n");
    }

    // Goes through the command line and returns the exit status; tests that call dat_load_folder
    // instead get the error text, empty on success.
    int run(const std::vector<const char*>& arguments) {
        return dat_main(command_line(arguments), out, errors);
    }

    std::string quote_file = opt_price_file_path("ACM");
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(DataProgram, LoadsIntoAnEmptyDirectory) {
    fs::create_directory("new");
    fs::current_path("new");
    ASSERT_EQ(run({"load", "../in"}), 0) << errors.str();
    EXPECT_THAT(out.str(), HasSubstr("1995-03-15"));

    // Clears the settings in memory, so the market date checked next has to come from the file
    // that the load wrote.
    settings() = {};
    ASSERT_TRUE(prm_access_settings());
    EXPECT_EQ(settings().market_date, kMarketDate);
    EXPECT_EQ(listed("ACME").name, "Acme, \"the\" works");
    EXPECT_NEAR(opt_read_underlying_close("ACME", kMarketDate - 1).price, 45.13, 1e-6);
    EXPECT_EQ(opt_load_option_list("ACME").value().size(), 2U);
    const OptionPriceTable options = opt_load_day_prices(quote_file, kMarketDate).options;
    ASSERT_EQ(options.size(), 2U);
    EXPECT_EQ(options[0].code + options[1].code, "ACMDZACMPI");
    // The file starts on Friday the 10th, and Monday's record follows the header's.
    EXPECT_EQ(file_bytes(mkt_file_path()).substr(0, 4), hex("AC 15 AF 15"));
    // Records are 32 bytes long; 0x04B0 is 1200 advancing and 0x0320 is 800 declining.
    EXPECT_EQ(file_bytes(mkt_file_path()).substr(32, 4), hex("B0 04 20 03"));
}

TEST_F(DataProgram, LoadingAgainKeepsWhatWasThere) {
    put("in/trendlines.csv",
        "Ticker,FirstDate,FirstPrice,SecondDate,SecondPrice\nACME,1995-03-01,40,1995-03-14,44\n");
    ASSERT_THAT(dat_load_folder("in"), IsEmpty());
    // A price entered by hand for an option and day that the second load also has, with 9 and 10.
    // The 0.5 must win. The strike 4500 is 45 in hundredths.
    const OptionPriceEntry typed{"ACMPI", {4, OptionType::Put, 4500}, 0.5F, 0.625F};
    ASSERT_TRUE(opt_enter_day_prices(quote_file, kMarketDate, {&typed, 1}));
    ASSERT_TRUE(opt_update_ticlist("ACME", {.volatility_percent = 41}));

    // The date format changes between the loads, so stored dates must follow: the dividend date
    // 1995-04-03 reads 03.04.95 afterwards.
    put("new/settings.csv", "DateFormat\nDD.MM.YY\n");
    put("new/tickers.csv", "Ticker,Root\nACME,ACM\n");
    put("new/prices/acme.csv", kPrices + "1995-03-16,48,49,47,48.25,\n");
    // The row of 1993 is accepted but does not become the first price date, which is 1 March 1995.
    put("new/options/ACME.csv", kQuotes + "1995-03-15,Apr,Put,45,9,10,\n1995-03-16,May,Put,50,4,5,\n" +
                                    "1993-03-16,May,Put,50,4,5,\n1995-03-01,May,Put,50,6,7,\n");
    put("new/breadth.csv", kBreadth + "1995-03-14,1,2,3,4,5,6\n");
    ASSERT_THAT(dat_load_folder("new"), IsEmpty());

    EXPECT_EQ(settings().market_date, kMarketDate + 1);
    const TiclistRecord ticker = listed("ACME");
    EXPECT_EQ(ticker.volatility_text + ' ' + ticker.dividend_date + ' ' + ticker.first_price_date,
              "41 03.04.95 01.03.95");
    EXPECT_EQ(opt_read_underlying_close("ACME", kMarketDate).price, 47.5);
    EXPECT_EQ(opt_read_underlying_close("ACME", kMarketDate + 1).price, 48.25);
    EXPECT_EQ(tkr_read_trend_lines("ACME").value()[0].second_price, 44.0F);
    EXPECT_EQ(opt_lookup_day_prices(quote_file, kMarketDate, "ACMPI").value().bid, 0.5F);
    EXPECT_EQ(opt_lookup_day_prices(quote_file, kMarketDate + 1, "ACMQJ").value().bid, 4.0F);
    EXPECT_EQ(opt_lookup_day_prices(quote_file, date(1995, 3, 1), "ACMQJ").value().bid, 6.0F);
    EXPECT_EQ(opt_load_option_list("ACME").value().size(), 3U);
    // Monday's 1200 at byte 32 is kept, and Tuesday's record with 1 advancing follows at byte 64.
    EXPECT_EQ(file_bytes(mkt_file_path()).substr(32, 2) + file_bytes(mkt_file_path()).substr(64, 2),
              hex("B0 04 01 00"));
}

TEST_F(DataProgram, EmptyCellsKeepWhatIsStored) {
    put("in/tickers.csv", "Ticker,Name,Kind,Storage,Root,Keep\nACME,Acme,Index,4,ACM,Current\n");
    put("in/prices/ACME.csv", kPrices + "1995-03-14,1,2,1,1.2345,0\n1995-03-15,1,2,1,2,0\n");
    ASSERT_THAT(dat_load_folder("in"), IsEmpty());

    // Only the volatility has a column here; the name, root, kind and Keep are checked to be as
    // before.
    put("volatility/tickers.csv", "Ticker,Volatility\nACME,44\n");
    ASSERT_THAT(dat_load_folder("volatility"), IsEmpty());
    const TiclistRecord ticker = listed("ACME");
    EXPECT_EQ(ticker.name + ticker.option_root + ticker.options_flag + ticker.volatility_text, "AcmeACMY44");
    EXPECT_EQ(ticker.kind, TickerKind::Index);
    EXPECT_EQ(ticker.price_file_status, PriceFileStatus::Current);

    // Keep alone is for the options on file.
    put("historical/tickers.csv", "Ticker,Keep\nACME,Historical\n");
    ASSERT_THAT(dat_load_folder("historical"), IsEmpty());
    EXPECT_EQ(listed("ACME").price_file_status, PriceFileStatus::Historical);
    EXPECT_EQ(opt_read_price_header("ACM", LastDay::Stored).status, PriceDirectoryStatus::UpToDate);
    EXPECT_NEAR(opt_read_underlying_close("ACME", kMarketDate - 1).price, 1.2345, 1e-6);

    put("quotes/tickers.csv", "Ticker,Root\nACME,ACM\n");
    put("quotes/options/ACME.csv", kQuotes + "1995-03-16,Apr,Call,46,4,5,\n");
    ASSERT_THAT(dat_load_folder("quotes"), IsEmpty());
    EXPECT_EQ(opt_lookup_day_prices(quote_file, kMarketDate + 1, "ACMDZ").value().bid, 4.0F);
}

// The way from history to current prices only, which docs/data.md gives.
TEST_F(DataProgram, ANewCurrentFileStartsAtTheMarketDate) {
    ASSERT_THAT(dat_load_folder("in"), IsEmpty());
    // Without this the load would be refused, since a change to Current would lose the history in
    // the file.
    ASSERT_EQ(fil_delete(quote_file), SysError::None);
    put("current/tickers.csv", "Ticker,Root,Keep\nACME,ACM,Current\n");
    put("current/prices/ACME.csv", kPrices + "1995-03-16,48,49,47,48.25,\n");
    ASSERT_THAT(dat_load_folder("current"), IsEmpty());

    const PriceDirectory directory = opt_read_price_header("ACM", LastDay::Stored);
    EXPECT_EQ(directory.status, PriceDirectoryStatus::Current);
    EXPECT_EQ(directory.first_day, kMarketDate + 1);
    EXPECT_EQ(directory.last_day, kMarketDate + 1);
    EXPECT_EQ(listed("ACME").first_price_date, "03/16/95");
    // The list of options is kept apart from the quotes, so it outlives the deleted file.
    EXPECT_EQ(opt_load_option_list("ACME").value().size(), 2U);
}

TEST_F(DataProgram, ABadRowIsNamedAndNothingChanges) {
    const std::array<std::string, 3> cases[] = {
        {"prices/ACME.csv", kPrices + "1995-03-16,1,1,1,1,1\n1995-02-30,1,1,1,1,1",
         "ACME.csv:3: Date must be a date"},
        {"prices/ACME.csv", kPrices + "1995-03-18,1,1,1,1,1", "ACME.csv:2: the date is on a weekend"},
        {"prices/ACME.csv", kPrices + "1995-04-14,1,1,1,1,1", "ACME.csv:2: the date is a market holiday"},
        {"prices/ACME.csv", kPrices + "1995-03-16,1,1,1,nan,1", "Close must be a number from 0 to 65535"},
        {"prices/ACME.csv", kPrices + "1995-03-16,1,1,1,1,1,000", "the row has 7 cells"},
        {"prices/ACME.csv", "Date,Open,High,Low\n1995-03-16,1,1,1", "Close is missing"},
        {"prices/OTHER.csv", kPrices, "OTHER.csv: the ticker is not in tickers.csv"},
        {"options/ACME.csv", kQuotes + "1995-04-14,May,Put,45,1,2,", "no trading day"},
        {"options/ACME.csv", kQuotes + "1995-03-16,May,Put,45,1,2,ACMEI", "Code must be ACMQ"},
        {"options/ACME.csv", kQuotes + "1995-03-16,May,P,5,1,2,\n1995-03-16,May,P,105,1,2,",
         "ACMQA is the code of the strike 5.00"},
        {"options/ACME.csv", kQuotes + "1995-03-16,Apr,Call,47.5,1,2,",
         "ACMDZ is the code of the strike 46.00"},
        {"options/ACME.csv", kQuotes + "1995-03-16,Apr,Put,45,1,2,ACMPX", "has the code ACMPI already"},
        {"options/ACME.csv", kQuotes + "1995-03-16,Apr,Put,45,2,1,", "Bid is above Ask"},
        {"prices/ACME.csv", kPrices + "1995-03-15,0,0,0,0,0", "Close is 0"},
        {"prices/ACME.csv", kPrices + "1995-03-16,46,48,45,475,0", "Close is not between"},
        {"prices/ACME.csv", "1995-03-16,46,48,45,47,0", "ACME.csv:1: the first row must name"},
        {"prices/ACME.csv", "Date;Close\n1995-03-16;47", "ACME.csv:1: the cells must be separated by commas"},
        {"Accounts.CSV",
         "Account,Capital,Commission,InitialStop,ProtectedGain,TrailingStart\nA,1,NONE,90,50,10",
         "the commission code is neither"},
        {"tickers.csv", "Ticker\n../X", "Ticker must be at most 8 letters and digits"},
        {"tickers.csv", "Ticker,Root\nOTHER,ACM", "holds the prices of another ticker"},
        {"tickers.csv", "Ticker,Root,Keep\nACME,ACM,Current", "would lose its history"},
        {"tickers.csv", "Ticker,Keep\nACME,Current", "would lose its history"},
        {"tickers.csv", "Ticker,Keep\nOTHER,Current", "tickers.csv:2: Keep is for a ticker with options"},
        {"settings.csv", "DateFormat\nMM-DD-YY", "settings.csv:2: DateFormat must be"},
        {"settings.csv", "MarketDate\n1995-03-18", "settings.csv:2: the date is on a weekend"},
        {"settings.csv", "MarketDate\n1995-04-14", "settings.csv:2: the date is a market holiday"},
        {"tickers.csv", "Ticker,Volatility\nACME,2",
         "tickers.csv:2: Volatility must be a number from 3 to 500"},
        {"tickers.csv", "Ticker,Volatility\nACME,501",
         "tickers.csv:2: Volatility must be a number from 3 to 500"},
        {"schedules.csv", "Schedule,Percent\nX,0.12345",
         "schedules.csv:2: Percent must be a number from 0 to 200000 with at most 4 decimals"},
        {"schedules.csv", "Schedule,Fixed\nX,2.505",
         "schedules.csv:2: Fixed must be a number from 0 to 20000000 with at most 2 decimals"},
        {"commissions.csv", "Code,Class,Schedule\nSTD,Equity,NONE", "the schedule is not in schedules.csv"},
    };
    put("in/schedules.csv", "Schedule,Fixed\nFLAT,9\n");
    put("in/commissions.csv", "Code,Class,Schedule\nSTD,Option,FLAT\n");
    // The good folder is loaded first, because some cases fail only against stored data, such as
    // the option ACMPI or the history of ACME.
    ASSERT_THAT(dat_load_folder("in"), IsEmpty());
    for (const auto& [name, text, message] : cases) {
        // Folders must not mix, or one case could fail with the message of the one before.
        fs::remove_all("bad");
        // A valid change, unless the case replaces this file: volatility 55 instead of 30. It must
        // not be stored when another file is bad.
        put("bad/tickers.csv", "Ticker,Root,Volatility\nACME,ACM,55\n");
        put("bad/" + name, text);
        const auto before = take_snapshot();
        errors.str("");
        EXPECT_EQ(run({"load", "bad"}), 1) << message;
        EXPECT_THAT(errors.str(), HasSubstr(message));
        EXPECT_TRUE(take_snapshot() == before) << message;
    }
}

TEST_F(DataProgram, TakesWhatTheProgramsTake) {
    put("in/settings.csv", "MarketDate\n1995-03-17\n");
    // 3 and 500 are the ends of the accepted range, which 2 and 501 in the bad rows just miss; 0
    // and an empty cell are taken as well.
    put("in/tickers.csv", "Ticker,Volatility\nACME,3\nLOW,0\nHIGH,500\nNONE,\n");
    put("in/schedules.csv", "Schedule,From,Percent,Fixed,PerUnit\nFINE,0.01,0.1234,2.50,1.0000\n");
    fs::remove_all("in/options");
    ASSERT_THAT(dat_load_folder("in"), IsEmpty());
    // The 17th is later than the last price, on the 15th, and still becomes the market date.
    EXPECT_EQ(settings().market_date, kMarketDate + 2);
    EXPECT_EQ(listed("ACME").volatility_text + ' ' + listed("LOW").volatility_text + ' ' +
                  listed("HIGH").volatility_text + ' ' + listed("NONE").volatility_text,
              "3 0 500 ");
    const CommissionSchedule schedule = com_make_schedule(com_open_schedules()->get("FINE").value());
    EXPECT_NEAR(schedule.rates[0], 0.1234, 1e-12);
    EXPECT_NEAR(schedule.fixed_amounts[0], 2.5, 1e-12);
}

// The files of the prices are there, but not the tickers that they belong to.
TEST_F(DataProgram, AFolderOfPriceFilesAloneLacksTheirTickers) {
    put("alone/prices/ACME.csv", kPrices + "1995-03-16,48,49,47,48.25,\n");
    const auto before = take_snapshot();
    EXPECT_EQ(run({"load", "alone"}), 1);
    EXPECT_THAT(errors.str(), HasSubstr("ACME.csv: the ticker is not in tickers.csv"));
    EXPECT_TRUE(take_snapshot() == before);
}

TEST_F(DataProgram, RefusesAWrongCommandLineAndSparesTheUsersFiles) {
    // 2 stands for a wrong command line, a date in another form included; 1 for a command that
    // could not be carried out.
    EXPECT_EQ(run({"load"}), 2);
    EXPECT_EQ(run({"sample", "out", "03/15/95"}), 2);
    EXPECT_EQ(run({"load", "missing"}), 1);
    EXPECT_EQ(run({"load", "in/prices"}), 1);
    const auto before = take_snapshot("in");
    // The folder holds files that are not a sample's, so it is refused; a sample folder may be
    // written again, as the next test does.
    EXPECT_EQ(run({"sample", "in"}), 1);
    EXPECT_TRUE(take_snapshot("in") == before);
}

TEST_F(DataProgram, TheSampleIsTheSameForTheSameTradingDay) {
    ASSERT_EQ(run({"sample", "friday"}), 0);
    // Writes over the first sample, whose day was not given; the comparison below would show a
    // file that only the first run had written.
    ASSERT_EQ(run({"sample", "friday", "1995-03-10"}), 0);
    // The 12th is a Sunday and falls back to Friday the 10th.
    ASSERT_EQ(run({"sample", "sunday", "1995-03-12"}), 0);
    EXPECT_TRUE(take_snapshot("friday") == take_snapshot("sunday"));
}

TEST_F(DataProgram, ACodesRulesReplaceAllThatItHad) {
    load_sample();
    const auto commission = [](SecurityType type, float principal, std::int16_t quantity) {
        // Drops the tables in memory, so that the rules are read again after a load.
        com_free_tables();
        return com_compute_commission("STD", {type, principal, quantity}, 0).value();
    };
    EXPECT_FLOAT_EQ(commission(SecurityType::Stock, 10000, 200), 32.5F);
    EXPECT_FLOAT_EQ(commission(SecurityType::EquityOption, 4000, 20), 35);
    EXPECT_FLOAT_EQ(commission(SecurityType::EquityOption, 200, 1), 25);

    put("new/schedules.csv", "Schedule,PerUnit\nFLAT,0.65\n");
    // The rule applies to more than 1 contract. 20 contracts cost 20 * 0.65 = 13, while a single
    // one matches no rule and costs 0, no longer the 25 of the sample.
    put("new/commissions.csv", "Code,Class,Schedule,Variable,Test,Value\nSTD,Option,FLAT,Size,>,1\n");
    ASSERT_THAT(dat_load_folder("new"), IsEmpty());
    // Names STD without bringing a commissions.csv, so the stored code must be found and its rules
    // left alone.
    put("later/accounts.csv",
        "Account,Capital,Commission,InitialStop,ProtectedGain,TrailingStart\nA,1,STD,90,50,10");
    ASSERT_THAT(dat_load_folder("later"), IsEmpty());
    EXPECT_FLOAT_EQ(commission(SecurityType::EquityOption, 4000, 20), 13);
    EXPECT_FLOAT_EQ(commission(SecurityType::EquityOption, 200, 1), 0);
    EXPECT_DOUBLE_EQ(pm_open_account("SMALL").value().account.discount, 0.25);
}

// Buying one option at its ask and selling another at its bid costs a fair part of what it can bring.
void expect_no_free_spread(const OptionPriceEntry& bought, const OptionPriceEntry& sold) {
    // The most the spread can bring: a bought call 45 and a sold call 50 give 5, and for puts the
    // sign turns. The caller passes pairs in both orders, so those with a width of 0 or less can
    // be skipped here.
    const double width = (sold.key.strike() - bought.key.strike()) * (bought.key.is_call() ? 1 : -1);
    if (bought.key.type != sold.key.type || bought.key.month != sold.key.month || width <= 0) return;
    EXPECT_GE(bought.ask - sold.bid, 0.125) << bought.code << ' ' << sold.code;
    // The other way round, selling the one and buying the other must bring in less than the width,
    // which is the most that it can cost.
    EXPECT_LT(bought.bid - sold.ask, width) << bought.code << ' ' << sold.code;
}

class Sample : public SuiteTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Sample, HasSoundQuotesOnItsLastDay) {
    const DayNumber day = csv_parse_date(GetParam()).value();
    ASSERT_THAT(dat_write_sample("sample", day), IsEmpty());
    // The load has to set the date from the sample. A stored 15 March 1995 would be later than the
    // sample of 3 March.
    settings().market_date = 0;
    write_settings_file();
    ASSERT_THAT(dat_load_folder("sample"), IsEmpty());
    ASSERT_EQ(settings().market_date, day);
    EXPECT_EQ(opt_load_option_list("BROAD").value().size(), 243U);
    EXPECT_EQ(opt_load_day_prices(opt_price_file_path("BRD"), day).options.size(), 243U);

    for (const char* symbol : {"UPCO", "DOWNE", "LEVEL", "BROAD"}) {
        const TiclistRecord ticker = listed(symbol);
        const ValuationBasis basis{day, opt_read_underlying_close(symbol, day).price,
                                   ticker.annual_dividend(), ticker.volatility(), 4.3};
        const OptionPriceTable options =
            opt_load_day_prices(opt_price_file_path(ticker.option_root), day).options;
        EXPECT_GT(options.size(), 40U) << symbol;
        for (const OptionPriceEntry& option : options) {
            EXPECT_GT(opt_years_to_expiry(option.key.month, day).years, kMinYearsToExpiry) << option.code;
            const double value = opt_value_option(option, basis).value().model.value;
            // The middle of the quote may miss the model by 0.4 percent of the stock price plus
            // 0.1: at a price of 50 by 0.3.
            EXPECT_NEAR((option.bid + option.ask) / 2, value, 0.004 * basis.stock_price + 0.1) << option.code;
            for (const OptionPriceEntry& other : options) expect_no_free_spread(option, other);
        }
    }
}

// The nearest month is at its nearest, has just expired, and lies in the next year.
INSTANTIATE_TEST_SUITE_P(Dates, Sample, ::testing::Values("1995-03-03", "2025-04-21", "2026-12-24"));

}  // namespace
}  // namespace zqr::test
