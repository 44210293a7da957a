/*
 * Scripts the keys for each main path and plays them to the real programs through a console in
 * memory. A path is a list of steps, each a text to wait for on the screen and the keys to type
 * when it appears. walk() lets a Guide supply every key that the running function asks for, and
 * returns the messages that it met and the steps that never came up. load_used_sample() uses the
 * same walks to prepare the data, so the paths start from files that the programs have written
 * themselves.
 */
#include "tests/suite/main_paths.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <iostream>

#include "lib/settings/settings.h"
#include "optmodel/criteria_files.h"
#include "tests/support/market_fixture.h"
#include "tests/support/report_fixture.h"
#include "tests/support/sample_data.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using Steps = std::vector<PathStep>;

Steps operator+(Steps first, const Steps& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// These strings must stay above the steps that use them, because objects at namespace level are
// initialised in the order in which they are defined.
const std::string esc = "\x1b", ctrl_enter = "\n", ctrl_backspace = "\x7f";

// Stands for F1 among the keys of a step.
constexpr char kHelpMark = '?';

// --- The analysis

constexpr std::string_view kMenu = "Enter (D)ata", kStrategies = "(I)nactivate", kGraph = "(R)eformat";

// The last step is marked optional: if the question about the current value does not come up, it
// is passed over without being counted as missed.
Steps open_analysis(const std::string& ticker) {
    return {{"Enter ticker symbol", ticker + "\r"},
            {"Accept current market date", "\r"},
            {"Enter account symbol", "main\r"},
            {"Enter current value", "60\r", true}};
}

Steps search_straight(const std::string& command) {
    return {{kMenu, command}, {" Choose Position ", "\r"}};
}

// The same prompt may occur in several steps. They are used up in order, so the strategies get
// Enter the first time and Esc the second.
const Steps search_all{{kMenu, "s"}, {kStrategies, "\r"}, {" Choose Position ", "\r"}, {kStrategies, esc}};
const Steps draw_graph{{kMenu, "g"}, {kGraph, "rvd"}, {kGraph, esc}};
const Steps edit_data{{kMenu, "d"}, {"annual volatility", "\r"}, {"risk free", "6.5\r" + esc}};
const Steps type_position{
    {kMenu, "o"}, {"(B)uy Option", "b2\r" + ctrl_enter}, {"(B)uy Option", "l100\r"}, {"(B)uy Option", esc}};
const Steps transfer{{kMenu, esc},
                     {"Do you wish to save", "y"},
                     {"Enter account name", "\r"},
                     {"Transfer Stock", "100\r", true},
                     {"Position saved", esc}};

// --- The option data

constexpr std::string_view kOptionCode = "Enter option ticker code", kExpired = " ROLLOVER ";

const Steps open_list{{"Enter ticker symbol", "upco\r"}, {kExpired, esc}};

Steps build_series(const std::string& add_to_list) {
    return open_list + Steps{{kOptionCode, ctrl_enter},
                             {"to include month", "nyy" + esc},
                             {"call low strike", "40\r80\r40\r80\r\r"},
                             {"Add new series", add_to_list}};
}

Steps roll_over(const std::string& all_lists) {
    return {{"Enter ticker symbol", "upco\r"}, {kExpired, "\r"}, {"rollover all your", all_lists}};
}

Steps enter_prices(const std::string& ticker, const std::string& day) {
    return {{"Enter ticker symbol", ticker + "\r"},
            {"Accept current market date", day},
            {"market bid price", "12.5\r12.75\r10\r200\r" + esc}};
}

// An empty ticker leaves a bare Enter, which is how AllVolatilities is asked for.
Steps compute_volatility(const std::string& ticker) {
    return {{"Enter the ticker symbol", ticker + "\r"}, {"First Date to", "\r"}, {"Last Date to", "\r"}};
}

// --- The criteria

// The form cannot be left while a pair of its limits makes no sense. Ctrl-Enter takes a limit away.
Steps edit_selection() {
    constexpr std::string_view kFirstField = "low short market";
    std::string lift_limits;
    for (int i = 0; i < SelectionCriteriaFile::kValueCount; ++i) lift_limits += ctrl_enter + "\r";
    // The second step applies only if Esc did not close the form. It goes through all kValueCount
    // limits, clearing each and moving on with Enter, and then tries Esc again.
    return {{kFirstField, "2\r" + esc}, {kFirstField, lift_limits + esc, true}};
}

// --- The portfolio

constexpr std::string_view kNumber = "Transaction number:", kDate = "Transaction date:";

Steps in_account(const std::string& account, const Steps& steps) {
    return Steps{{"Account code:", account}, {kNumber, "+++"}} + steps;
}

const Steps buy_stock{
    {kNumber, "\r"},     {kDate, "030195"},       {"(S)ell Short", "BST"},   {"Ticker Symbol:", "UPCO\r"},
    {"Price: ", "60\r"}, {"Quantity: ", "100\r"}, {"Fees/Commissions", "\r"}};
const Steps write_option{
    {kNumber, "\r"},    {kDate, "030695"},     {"(S)ell Short", "SEV"},   {"Ticker Symbol:", "UPCDL\r"},
    {"Price: ", "3\r"}, {"Quantity: ", "2\r"}, {"Fees/Commissions", "\r"}};
const Steps enter_spread{{kNumber, "\r"},
                         {kDate, "030895"},
                         {"(S)ell Short", "PS"},
                         {"(B)uy, (S)ell  or", "BEUPCDK\r2\r7\r\r"},
                         {"(B)uy, (S)ell  or", "SEUPCDM\r2\r1.5\r\r\r"},
                         {"Strategy Type: Toggle", "\r"},
                         {"Underlying Price:", "62\r"},
                         {"Long Stop:", "55\r"},
                         {"Short Stop:", "70\r"},
                         {"Stop Range:", "O"},
                         {kNumber, "+"}};
// This number and the one in delete_spread rely on load_used_sample entering the stock, the option
// and the spread in that order. Reordering those entries would aim the steps at other
// transactions.
const Steps change_stock{{kNumber, "1000"}, {kDate, "\rV"}, {"Price: ", "59\r\r\r"}};
const Steps delete_spread{{kNumber, "1002"}, {kDate, ctrl_backspace}};
const Steps all_accounts{{"Enter for all", "\r"}};

// --- The guide

class Guide {
public:
    // Only iterators are kept, so the steps must outlive the guide.
    Guide(const Steps& steps, AfterMessage after_message)
        : next_(steps.begin()), end_(steps.end()), after_message_(after_message) {}

    // Runs whenever the program wants a key, and decides from the screen as it is at that moment.
    // Closing screens, help and messages come before the script. Keys of a step that are still
    // waiting stay in keys_ and are typed once such a screen is gone.
    Key next_key() {
        const std::string screen = screen_text();
        const auto shown = [&](std::string_view text) { return screen.find(text) != std::string::npos; };
        if (shown(kEndOfRun)) return Key::Space;
        if (shown("Press ESCape to quit.")) return escape(screen);  // the graph's help
        if (shown("Press any key") || shown("key to go to")) {
            // A message that returns after every key would otherwise go on for ever. The abort
            // also ends the child process in DamagedFiles, where it is reported as a crash.
            if (walk_.messages.size() == kMostMessages) give_up(screen);
            walk_.messages.push_back(screen);
            return Key::Space;
        }
        // The rest of the script is dropped from the first message on, including the waiting keys
        // of the current step.
        if (after_message_ == AfterMessage::Leave && !walk_.messages.empty()) return escape(screen);
        if (keys_.empty()) {
            // Looks ahead from the next step, so steps whose prompt does not appear are skipped,
            // and of several visible prompts the earliest in the script wins. When nothing
            // matches, Esc leads out of the program.
            const auto step = std::find_if(next_, end_, [&](const PathStep& s) { return shown(s.prompt); });
            if (step == end_) return escape(screen);
            pass_over_until(step);
            // A step needs at least one key, since the front of keys_ is read straight afterwards.
            keys_.assign(step->keys.begin(), step->keys.end());
            ++next_;
        }
        // The mark is always turned into F1, so a script cannot type a question mark.
        const Key key = keys_.front() == kHelpMark ? Key::F1 : key_for(keys_.front());
        keys_.pop_front();
        return key;
    }

    Walk finish() {
        // Steps still left when the program ends count as missed too, unless they are optional.
        pass_over_until(end_);
        return walk_;
    }

private:
    static constexpr std::size_t kMostMessages = 200;
    static constexpr int kMostEscapes = 30;

    [[noreturn]] static void give_up(const std::string& screen) {
        std::cerr << "There is no way out of this screen:\n" << screen;
        std::abort();
    }

    Key escape(const std::string& screen) {
        // The count runs over the whole walk, not per screen: the 31st Esc gives up. An Esc
        // written in a step is not counted.
        if (++escapes_ > kMostEscapes) give_up(screen);
        return Key::Esc;
    }

    void pass_over_until(Steps::const_iterator step) {
        for (; next_ != step; ++next_) {
            if (!next_->optional) walk_.missed_steps.push_back(next_->prompt);
        }
    }

    Steps::const_iterator next_, end_;
    AfterMessage after_message_;
    std::deque<char> keys_;
    int escapes_ = 0;
    Walk walk_;
};

// XYZ, whose option price file keeps only the latest day.
void add_ticker_with_one_day() {
    const OptionPriceTable options{quote("XYZ", 4, OptionType::Call, 50, 2.25, 2.5)};
    add_ticker({.price_file_status = PriceFileStatus::Current, .first_option_day = kMarketDate});
    list_options("XYZ", options);
    add_quotes("XYZ", kMarketDate, options);
}

}  // namespace

const std::vector<MainPath>& main_paths() {
    // Built at the first call, which must come after the step constants above are initialised. The
    // names serve as test names, so they must be unique and made of letters, digits or
    // underscores. DamagedFiles also seeds its damage from them, so renaming a path changes its
    // cases.
    static const std::vector<MainPath> paths{
        {"SearchAndTransfer", kAnalysis, open_analysis("upco") + search_all + transfer},
        {"TypedPositionAndGraph", kAnalysis,
         open_analysis("upco") + edit_data + type_position + draw_graph + transfer},
        {"IndexAnalysis", kAnalysis, open_analysis("broad") + search_straight("b") + transfer},
        {"AddOption", kOptionList,
         open_list + Steps{{kOptionCode, "upcgj"}, {"expiration month for", "\r\r50\r\r\r"}}},
        {"DeleteOption", kOptionList,
         open_list + Steps{{kOptionCode, "upcdj"}, {"expiration month for", ctrl_backspace}}},
        {"AddSeries", kOptionList, build_series("y")},
        {"ReplaceList", kOptionList, build_series("n")},
        {"RollOneList", kOptionList, roll_over("n")},
        {"RollAllLists", kOptionList, roll_over("y")},
        {"NewDaysPrices", kOptionPrices, enter_prices("upco", "\r")},
        {"PricesThatReplaceADay", kOptionPrices, enter_prices("xyz", "032095")},
        {"CorrectedPrices", kOptionPrices, enter_prices("upco", "031495")},
        {"OneVolatility", kVolatility, compute_volatility("upco") + Steps{{"(N)o to save", "y"}}},
        {"AllVolatilities", kVolatility, compute_volatility("")},
        {"MarginCriteria", kMarginCriteria, {{"(Y)es or (N)o", "n8.1\r" + esc}}},
        {"SelectionCriteria", kSelectionCriteria, edit_selection()},
        {"FirstTransaction", kManager, in_account("small", buy_stock)},
        {"OptionTransaction", kManager, in_account("main\r", write_option)},
        {"StrategyPosition", kManager, in_account("main\r", enter_spread)},
        {"ChangedTransaction", kManager, in_account("main\r", change_stock)},
        {"DeletedPosition", kManager, in_account("main\r", delete_spread)},
        {"Update", kUpdate, all_accounts},
        {"Reorganise", kReorganise, all_accounts},
        {"Reports", kReports, {}},
    };
    return paths;
}

MainPath with_help(MainPath path) {
    // The keys "y" become "?y": F1 comes first, and "y" follows when the help is closed. Help
    // screens that ask for any key are recorded as messages, so a caller cannot expect messages to
    // be empty here.
    for (PathStep& step : path.steps) step.keys.insert(0, 1, kHelpMark);
    return path;
}

// GoogleTest finds this by its name and argument type, and PrintToStringParamName builds the test
// names from it.
void PrintTo(const MainPath& path, std::ostream* out) {
    *out << path.name;
}

void load_used_sample(platform::MemoryConsole& console) {
    load_sample();
    std::filesystem::remove_all("sample");
    write_report_tables(scattered_detail_rows(60));
    list_options("UPCO", {quote("UPC", 3, OptionType::Call, 60), quote("UPC", 3, OptionType::Put, 60)});
    list_options("DOWNE", {quote("DWN", 3, OptionType::Call, 45)});
    add_ticker_with_one_day();
    settings().market_date = date(1995, 3, 20);
    write_settings_file();

    const auto use = [&](const SuiteFunction& function, const Steps& steps) {
        const Walk done = walk(console, {function.name, function, steps});
        // A sample that could not be prepared is thus reported under the function concerned,
        // before any path starts from it.
        EXPECT_THAT(done.missed_steps, IsEmpty()) << function.name;
        EXPECT_THAT(done.messages, IsEmpty()) << function.name;
    };
    use(kMarginCriteria, {{"(Y)es or (N)o", "n" + esc}});
    use(kSelectionCriteria, {{"low short market", "1\r" + esc}});
    use(kManager, in_account("main\r", buy_stock + write_option + enter_spread));
    use(kAnalysis,
        open_analysis("upco") + Steps{{kMenu, "s"}, {kStrategies, esc}} + search_straight("w") + transfer);
    // The script ends at the menu, so the guide types Esc until the program is left.
    use(kAnalysis, open_analysis("broad"));
    use(kReports, {});
}

Walk walk(platform::MemoryConsole& console, const MainPath& path, AfterMessage after_message) {
    // The guide goes by the text on the screen, so what an earlier run left there could be taken
    // for a prompt or a message.
    scr_clear_screen();
    Guide guide(path.steps, after_message);
    console.set_key_source([&guide] { return guide.next_key(); });
    run_function(path.function);
    // The key source refers to the local guide and must be removed before the guide goes out of
    // scope.
    console.set_key_source({});
    return guide.finish();
}

}  // namespace zqr::test
