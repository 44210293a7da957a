#include "lib/text/text.h"
#include "portfolio/account_update.h"
#include "tests/portfolio/portfolio_fixture.h"

namespace zqr::test {
namespace {

using ::testing::ElementsAreArray;
using Keys = std::vector<Key>;

void append(Keys& keys, Key key, int times = 1) {
    keys.insert(keys.end(), times, key);
}

// Down only moves the list on the entry line, so there a field is left with Enter after it.
void pass_entry_fields(Keys& keys, int fields, bool by_down) {
    for (int i = 0; i < fields; ++i) {
        if (by_down) append(keys, Key::Down);
        append(keys, Key::Enter);
    }
}

int fields_below_legs(StopType stop_type) {
    if (stop_type == StopType::TrendLine) return 2;  // the strategy type and the underlying's price
    const bool range = stop_type == StopType::Outside || stop_type == StopType::Between;
    return range ? 5 : 1;
}

// From the first leg's kind out of the strategy window. Enter goes through each leg's fields in turn. Down
// goes down one column of the legs, which Enter reaches on the first leg, and then through the rest.
void pass_window(Keys& keys, const TransactionRecord& header, const StrategyLegs& strategy,
                 std::optional<int> column) {
    std::vector<bool> options;
    for (const TransactionRecord& leg : strategy.legs) {
        if (!leg.ticker.empty()) options.push_back(is_option(leg.issue));
    }
    const int legs = static_cast<int>(options.size());
    ASSERT_TRUE(options.front()) << "the first leg has every column";
    if (column) {
        append(keys, Key::Enter, *column);
        append(keys, Key::Down, legs + (legs < kMaxLegs ? 1 : 0) + fields_below_legs(header.stop_type));
        return;
    }
    for (const bool option : options) append(keys, Key::Enter, option ? 6 : 5);
    if (legs < kMaxLegs && options.back()) append(keys, Key::Enter);  // the next leg's empty kind
    append(keys, Key::Enter, fields_below_legs(header.stop_type));
}

struct Pass {
    std::string way;
    Keys keys;
};

// Each way through a stored transaction's fields from its date on.
std::vector<Pass> passes(const TransactionRecord& main, const StrategyLegs& strategy) {
    const int stop = main.stop_type == StopType::Fixed ? 1 : 0;
    std::vector<Pass> all;
    if (main.kind != TransactionKind::Position) {
        const int fields = (main.issue == SecurityType::Index ? 3 : 5) + stop;
        for (const bool by_down : {false, true}) {
            Pass& pass = all.emplace_back(Pass{by_down ? "by Down and Enter" : "by Enter"});
            pass_entry_fields(pass.keys, fields, by_down);
        }
        return all;
    }
    constexpr std::array kColumns{"kind", "issue", "ticker", "quantity", "price", "units"};
    std::vector<std::optional<int>> columns{std::nullopt};
    for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) columns.emplace_back(column);
    for (const std::optional<int> column : columns) {
        Pass& pass = all.emplace_back(Pass{column ? "by Down from the "s + kColumns[*column] : "by Enter"});
        pass_entry_fields(pass.keys, 2, column.has_value());
        pass_window(pass.keys, main, strategy, column);
        pass_entry_fields(pass.keys, stop, column.has_value());
    }
    return all;
}

// Each kind of stored transaction, entered yesterday and updated today, is opened and passed through every
// field without a change, by Enter and by Down. Its records stay on file byte for byte.
class PassThroughTest : public PortfolioTest {
protected:
    PassThroughTest() {
        add_level_trend_lines(48, 60);
        add_ticker(
            {.symbol = "IDX", .kind = TickerKind::Index, .root = "", .closes = std::vector(30, 480.0)});
        add_ticker(
            {.symbol = "MID", .kind = TickerKind::Index, .root = "MID", .closes = std::vector(30, 480.0)});
        list_options("MID", {quote("MID", 4, OptionType::Call, 480), quote("MID", 4, OptionType::Call, 490)});
        add_quotes("MID", kMarketDate,
                   {quote("MID", 4, OptionType::Call, 480, 6, 6.5),
                    quote("MID", 4, OptionType::Call, 490, 2, 2.25)});
        add_quotes(
            "XYZ", kMarketDate,
            {quote("XYZ", 4, OptionType::Call, 50, 3, 3.25), quote("XYZ", 4, OptionType::Call, 55, 1, 1.125),
             quote("XYZ", 4, OptionType::Put, 45, 0.5, 0.625),
             quote("XYZ", 4, OptionType::Put, 50, 2.5, 2.75)});
    }

    // The account's records file, one record of 108 bytes to a line of hex digits, so that a failure shows
    // which record and which bytes changed.
    static std::vector<std::string> records() {
        constexpr std::size_t kRecordSize = kTransactionBounds.back();
        const std::string bytes = file_bytes(pm_transactions_name("MAIN") + ".DAT");
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < bytes.size(); start += kRecordSize) {
            std::string& line = lines.emplace_back();
            for (const char byte : bytes.substr(start, kRecordSize)) {
                line += txt_printf("%02X", static_cast<unsigned char>(byte));
            }
        }
        return lines;
    }

    // Fees as another program may have stored them: by another account's rates, or in single precision.
    static void replace_fees(int number, const std::vector<std::pair<char, double>>& fees) {
        IndexedFile file = open();
        for (const auto& [suffix, amount] : fees) {
            const TransactionKey key{number, KeySuffix{suffix}};
            std::optional<TransactionRecord> found = pm_get_transaction(file, key);
            ASSERT_TRUE(found) << key.text();
            TransactionRecord& record = *found;
            record.cost += amount - record.fees;
            record.fees = amount;
            ASSERT_TRUE(pm_store_transaction(file, key, record));
        }
    }

    static std::pair<TransactionRecord, StrategyLegs> read_transaction(int number) {
        IndexedFile file = open();
        std::optional<TransactionRecord> main = pm_get_transaction(file, {number, KeySuffix::Single});
        if (!main) main = pm_get_transaction(file, {number, KeySuffix::Header});
        return {main.value(), pm_read_strategy_legs(file, number).value()};
    }

    void pass_through(int number, const Keys& keys) {
        enter().type(std::to_string(number));  // four digits fill the field
        for (const Key key : keys) console.press(key);
        leave();
    }
};

TEST_F(PassThroughTest, EveryFieldPassedThroughLeavesTheRecordsAsTheyWere) {
    const struct {
        const char* kind;
        std::string keys;  // from the kind on
        std::vector<std::pair<char, double>> stored_fees;
    } cases[] = {
        {"stock with a fixed stop and a typed fee", "BSFXYZ\r48\r100\r10\r45\r", {}},
        {"short sale of a stock with a typed fee", "SSVXYZ\r52\r100\r12.5\r", {}},
        {"stock with a trend-line stop", "BSTXYZ\r48\r100\r9\r", {}},
        {"equity option with a typed fee", "BEVXYZDJ\r2.5\r2\r12\r", {}},
        {"written index option with a fixed stop", "SIFXYZPJ\r3\r1\r7.5\r4\r", {}},
        {"option with a fee in single precision", "BEVXYZDK\r1\r3\r\r", {{' ', static_cast<double>(28.76F)}}},
        {"index with a variable stop", "BXVIDX\r470\r", {}},
        {"index with a fixed stop", "BXFIDX\r470\r450\r", {}},
        {"strategy of one leg with typed units", "PVBEXYZDJ\r10\r2.4375\r50\r\r\r", {}},
        {"strategy of two legs with a fixed stop", "PFBEXYZDJ\r2\r2.5\r\rSEXYZDK\r2\r1\r\r\r\r450\r", {}},
        {"strategy of two legs with fees at another account's rates",
         "PVBEXYZDJ\r3\r2.5\r\rSEXYZDK\r3\r1\r\r\r\r",
         {{'A', 18.75}, {'B', 18.75}, {'*', 37.5}}},
        {"strategy of three legs with a trend-line stop",
         "PTBEXYZPI\r2\r1\r75\rSEXYZDK\r1\r1.5\r\rBSXYZ\r100\r48\r\r\r",
         {}},
        {"strategy of four legs outside a range",
         "PSBEXYZDJ\r1\r2.5\r\rSEXYZDK\r1\r1\r\rBEXYZPJ\r1\r2\r50\rSEXYZPI\r1\r0.5\r\r\r\r45\r55\rO",
         {}},
        {"strategy of four legs between two stops",
         "PSBEXYZDJ\r1\r2.5\r\rSEXYZDK\r2\r1\r\rSEXYZPI\r1\r0.5\r60\rBSXYZ\r100\r48\r\r\r49\r55\rB",
         {}},
        {"stock with a variable stop", "BSVXYZ\r48\r100\r\r", {}},
        {"covered write with a stock leg already held", "PVSEXYZDK\r1\r1\r\rHSXYZ\r100\r48\r\r", {}},
        {"strategy of index options outside a range",
         "PSBIMIDDP\r1\r6\r\rSIMIDDR\r1\r3\r\r\r\r\r470\r490\rO",
         {}},
        {"stock with a fee whose cents do not fit its field", "BSVXYZ\r48\r100\r\r", {{' ', 11334.38}}},
    };
    int number = kFirstTransactionNumber;
    for (const auto& c : cases) {
        enter_all("\r031495" + c.keys);
        ASSERT_NO_FATAL_FAILURE(replace_fees(number++, c.stored_fees)) << c.kind;
    }
    ASSERT_EQ(portfolio::pm_update_account("MAIN"), portfolio::BatchOutcome::GoOn);
    ASSERT_EQ(stored("1000").current, 50);
    ASSERT_EQ(stored("1008A").current, 3);  // today's bid, shown as its stock's prices are
    ASSERT_EQ(stored("1008A").display_type, PriceType::TwoDecimals);
    const std::vector<std::string> before = records();

    number = kFirstTransactionNumber;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto [main, strategy] = read_transaction(number);
        for (const Pass& pass : passes(main, strategy)) {
            SCOPED_TRACE(pass.way);
            pass_through(number, pass.keys);
            ASSERT_THAT(records(), ElementsAreArray(before));
        }
        ++number;
    }
}

}  // namespace
}  // namespace zqr::test
