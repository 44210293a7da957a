// Random keys into every function on the sample. ZQR_SOAK multiplies the number of keys. A test's name and
// the number of a round are that round's seed; ZQR_ROUND is the number of the first.

#include <sys/time.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>

#include "lib/files/file_access.h"
#include "lib/settings/settings.h"
#include "pfstore/account.h"
#include "pfstore/transaction.h"
#include "platform/graphics/adapter.h"
#include "standins/menu.h"
#include "tests/suite/random_typist.h"
#include "tests/support/index_check.h"
#include "tests/support/market_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

// A visit's own keys. Once they are used up, next_key() answers with Esc alone until the program
// ends.
constexpr int kKeysInAVisit = 600;
constexpr int kMostEscapes = 30;
constexpr int kMostProcessorSeconds = 20;  // between two keys

constexpr SuiteFunction kMenu{"Menu", standins::menu_main};

// Unless it is set again in time, the timer's signal ends the process. 0 stops it.
void set_watchdog(int processor_seconds) {
    // The interval stays zero, so the timer fires once. ITIMER_PROF counts processor time, so a
    // busy machine does not cut a slow test short, but a program caught in a loop is ended.
    const itimerval timer{.it_value = {.tv_sec = processor_seconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

// --- What must hold of the screen

bool shows_word(std::string_view screen, std::string_view word) {
    // The search goes on one character after a hit inside a longer word. In "finance: nan" the
    // "nan" of "finance" has letters around it and is passed over, and the second one counts.
    for (std::size_t at = screen.find(word); at != std::string_view::npos; at = screen.find(word, at + 1)) {
        const auto is_letter = [&](std::size_t i) {
            // For a word at the very start, at - 1 wraps round to the largest size_t, and the
            // comparison with size() makes that no letter. The mask keeps the argument of isalpha
            // from being negative.
            return i < screen.size() && std::isalpha(screen[i] & 0xFF);
        };
        if (!is_letter(at - 1) && !is_letter(at + word.size())) return true;
    }
    return false;
}

// No key makes a figure that is no number, nor a file that cannot be read.
bool shows_trouble(std::string_view screen) {
    return shows_word(screen, "nan") || shows_word(screen, "inf") || shows_word(screen, "FILE ACCESS ERROR");
}

// --- What must hold of the files

std::size_t record_length_of(const std::string& name) {
    if (name.starts_with("PFT")) return kTransactionLayout.record_length;
    if (name.ends_with("OPT")) return 64;
    return name == "SCHEDULE" ? 256 : 128;
}

// Looks only at indexes below the current directory, not at those directly in it. The stem serves
// twice: with its directory it names the file to check, and alone it gives the record length.
void expect_sound_indexed_files() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        const std::filesystem::path& file = entry.path();
        const bool in_data_directory = file.parent_path() != ".";
        if (!in_data_directory || file.extension() != ".IDX") continue;
        expect_sound_index((file.parent_path() / file.stem()).string(), record_length_of(file.stem()));
    }
}

// Headers may have any finite price, options one of zero or more, and everything else must cost
// something. Only an underlying may have a quantity that is not positive.
void expect_sound_record(const TransactionKey& key, const TransactionRecord& record) {
    EXPECT_EQ(record.number, key.number);
    EXPECT_THAT(record.ticker, Not(IsEmpty()));
    EXPECT_EQ(record.kind == TransactionKind::Position, key.suffix == KeySuffix::Header);
    EXPECT_TRUE(record.quantity > 0 || key.suffix == KeySuffix::Underlying);

    // A strategy may bring money in, and the analysis saves an option without a quote at no price.
    EXPECT_TRUE(record.price > 0 || key.suffix == KeySuffix::Header ||
                (record.price == 0 && is_option(record.issue)));
    // One infinite or undefined term makes the whole sum so, which lets a single check cover all
    // nine figures.
    EXPECT_TRUE(std::isfinite(record.price + record.fees + record.cost + record.current + record.high +
                              record.low + record.stop + record.second_stop + record.profit));
}

// A number has either a single transaction, or a header with at least its first leg.
void expect_whole_positions(std::string_view account_code) {
    OpenAccount account = pm_open_account(account_code).value();
    std::map<int, std::string> suffixes;
    for (auto entry = pm_first_transaction(account.transactions); entry;
         entry = pm_next_transaction(account.transactions)) {
        SCOPED_TRACE(entry->key.text());
        expect_sound_record(entry->key, entry->record);
        // Suffixes are strung together in the order of the walk, so the pattern below checks their
        // order too. "*AB" passes, while "*B" lacks its first leg, "*AA" has it twice, and " A"
        // mixes a single transaction with a leg.
        suffixes[entry->key.number] += static_cast<char>(entry->key.suffix);
    }
    for (const auto& [number, found] : suffixes) {
        EXPECT_THAT(found, ::testing::MatchesRegex(" |\\*AB?C?D?U?")) << account_code << ' ' << number;
    }
}

void expect_sound_files() {
    expect_sound_indexed_files();
    expect_whole_positions("MAIN");
    expect_whole_positions("SMALL");
}

// --- The runs

class RandomKeys : public SuiteTest {
protected:
    // Adds two awkward tickers to the sample: BARE with one close and no volatility, and PENNY
    // with closes down to 1/32. The typist knows both by name.
    RandomKeys() {
        load_used_sample(console);
        add_ticker({.symbol = "BARE", .root = "BAR", .volatility = 0, .closes = {50.0}});
        add_ticker({.symbol = "PENNY",
                    .price_type = PriceType::Fraction,
                    .root = "PEN",
                    .price_file_status = PriceFileStatus::Current,
                    .closes = {0.25, 0.03125, 0.5, 0.125}});
        list_options("PENNY", {quote("PEN", 4, OptionType::Call, 5), quote("PEN", 4, OptionType::Put, 5)});
    }
    // A timer left running would end the process in the middle of a later test.
    ~RandomKeys() override { set_watchdog(0); }

    // Plays rounds until the keys are used up. Each starts on the same files.
    void play(int keys, const std::function<void()>& round) {
        // Taken here and not in the constructor, so that what a test sets up before play(), such
        // as its graphics board, is part of every round's start.
        const Snapshot start = take_snapshot();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const char* const first_round = std::getenv("ZQR_ROUND");
        // The count is looked at only between rounds, so the last round is always played to its
        // end. The first failure stops the loop, and the trace then names the round to repeat.
        for (int n = first_round == nullptr ? 0 : std::atoi(first_round);
             keys_pressed_ < keys * soak_factor() && !HasFailure(); ++n) {
            SCOPED_TRACE("round " + std::to_string(n));
            // The seed depends on nothing that earlier rounds did, so ZQR_ROUND can start at a
            // failed round directly. Renaming a test, or a function in its parameter, changes all
            // its rounds.
            std::vector<int> words(name.begin(), name.end());
            words.push_back(n);
            std::seed_seq seed(words.begin(), words.end());
            random_.seed(seed);
            restore(start);
            // Drawn after the seeding, so that a repeated round makes the same choice, and after
            // restore(), which would otherwise undo it.
            if (random_() % 2 == 0) forget_criteria();
            round();
            expect_sound_files();
        }
        RecordProperty("keys", keys_pressed_);
    }

    // Leftover keys of the visit before are dropped, or they would be typed into this function.
    // The steps must last until run_function() returns, because the typist only refers to them.
    void visit(const SuiteFunction& function, std::span<const PathStep> steps) {
        typist_.emplace(random_, steps);
        typed_.clear();
        keys_left_ = kKeysInAVisit;
        console.set_key_source([this] { return next_key(); });
        set_watchdog(kMostProcessorSeconds);
        run_function(function);
    }

    // Along one of the function's main paths, if it has any.
    void visit(const SuiteFunction& function) {
        std::vector<std::span<const PathStep>> paths;
        for (const MainPath& path : main_paths()) {
            if (path.function.name == function.name) paths.emplace_back(path.steps);
        }
        // Without a path the typist gets no steps and lives on moves, answers and nonsense.
        visit(function, paths.empty() ? std::span<const PathStep>() : paths[random_() % paths.size()]);
    }

    // Chooses paths, dates and keys alike, so that one seed fixes the whole round.
    std::mt19937 random_;

private:
    static void forget_criteria() {
        for (const std::string_view name : {"ZQRMARG.DAT", "ZQRSCRN.DAT"}) {
            EXPECT_TRUE(fil_delete_checked(prm_data_path(DataDirectory::Option, name)));
        }
    }

    // Called whenever the program wants a key. Only keys from the typist count towards the length
    // of the test; the closing Escs do not.
    Key next_key() {
        set_watchdog(kMostProcessorSeconds);
        if (--keys_left_ < 0) return escape();
        // The screen is read only when the queue is empty, so an answer of several keys is typed
        // to its end even if the screen changes meanwhile.
        if (typed_.empty()) look_and_type();
        const Key key = typed_.front();
        typed_.pop_front();
        ++keys_pressed_;
        return key;
    }

    void look_and_type() {
        const std::string screen = screen_text();
        // Only the first trouble is reported, as the same figure may stay on the screen for many
        // keys.
        if (!HasFailure() && shows_trouble(screen)) ADD_FAILURE() << screen;
        const std::vector<Key> keys = typist_->keys_for(screen);
        typed_.assign(keys.begin(), keys.end());

        // Now and then Esc comes while the program computes.
        const bool interrupts = keys.size() == 1 && random_() % 50 == 0;
        if (interrupts && screen.find(kEndOfRun) == std::string::npos) {
            console.interrupt(Key::Esc, static_cast<int>(random_() % 4));
        }
    }

    Key escape() {
        // The negative of keys_left_ is the number of Escs so far, counted from 1. The 15th tries
        // to mend the criteria form, and the 31st gives up.
        if (-keys_left_ == kMostEscapes / 2) reset_selection_criteria();
        if (-keys_left_ > kMostEscapes) {
            ADD_FAILURE() << "Esc does not lead out of this screen:\n" << screen_text();
            // The program would go on asking for keys and run_function() would never return, so a
            // failure alone could not end the test.
            std::abort();
        }
        return Key::Esc;
    }

    // This one form rightly keeps the user for as long as its limits contradict each other.
    void reset_selection_criteria() {
        constexpr int kFieldsAndMessages = 24;
        if (screen_text().find(" Option Selection Criteria ") == std::string::npos) return;
        for (int n = 0; n < kFieldsAndMessages; ++n) console.press(Key::CtrlEnter).press(Key::Down);
    }

    // Made anew for each visit with emplace(), since a typist holds a reference and cannot be
    // assigned.
    std::optional<RandomTypist> typist_;
    std::deque<Key> typed_;
    int keys_left_ = 0;
    // Runs on through all visits and rounds of a test.
    int keys_pressed_ = 0;
};

// The keys are for the whole test, before soak_factor() multiplies them.
struct Share {
    SuiteFunction function;
    int keys = 0;
};

// PrintToStringParamName makes this text part of the test's name, so it must be unique and a valid
// name. It also enters the seed.
void PrintTo(const Share& share, std::ostream* out) {
    *out << share.function.name;
}

class RandomKeysInOne : public RandomKeys, public ::testing::WithParamInterface<Share> {};

TEST_P(RandomKeysInOne, LeaveItsFilesSound) {
    play(GetParam().keys, [&] {
        // A round counts at most 4 * 600 = 2400 keys, so the 4000 of Analysis take two rounds or
        // more. The 10 of Reports still buy a whole one.
        for (int visits = 0; visits < 4; ++visits) visit(GetParam().function);
    });
}

INSTANTIATE_TEST_SUITE_P(, RandomKeysInOne,
                         ::testing::Values(Share{kAnalysis, 4000}, Share{kOptionList, 3000},
                                           Share{kOptionPrices, 3000}, Share{kVolatility, 1000},
                                           Share{kMarginCriteria, 500}, Share{kSelectionCriteria, 500},
                                           Share{kManager, 6000}, Share{kUpdate, 100},
                                           Share{kReorganise, 100}, Share{kReports, 10}, Share{kMenu, 200}),
                         ::testing::PrintToStringParamName());

// Each program then meets the odd data that the others took, on a market date that may lie before or after
// it.
TEST_F(RandomKeys, InAllFunctionsByTurnsLeaveTheFilesSound) {
    play(6000, [&] {
        for (int visits = 0; visits < 16; ++visits) {
            const MainPath& path = main_paths()[random_() % main_paths().size()];
            visit(path.function, path.steps);
            // The offset is added to the fixed date and not to the last one, so the dates do not
            // drift. Three times in eight the date stays as it was.
            settings().market_date = kMarketDate;
            settings().market_date += std::to_array<DayNumber>({0, 0, 0, 5, 5, -7, 40, 400})[random_() % 8];
            // run_function() blanks the settings in memory, so a new date reaches the next program
            // only through the file.
            write_settings_file();
        }
    });
}

struct Board {
    int number = 0;
    bool colour = false;
};

// Both parts are needed to tell Board{3, false} from Board{3, true}, as test names must differ.
void PrintTo(const Board& board, std::ostream* out) {
    *out << "Board" << board.number << (board.colour ? "Colour" : "Monochrome");
}

class RandomKeysInTheGraph : public RandomKeys, public ::testing::WithParamInterface<Board> {};

TEST_P(RandomKeysInTheGraph, LeadBackToTheTextScreen) {
    settings().graphics_board = GetParam().number;
    settings().colour_display = GetParam().colour;
    write_settings_file();

    constexpr std::string_view kAnalysisMenu = "Enter (D)ata";
    std::vector<PathStep> steps{{"Enter ticker symbol", "upco\r031595main\rb\r"}};
    // Asks for the graph up to 60 times in a visit. A step is used up when it is taken, so one
    // step would give one graph.
    steps.insert(steps.end(), kKeysInAVisit / 10, {kAnalysisMenu, "g"});
    play(300, [&] {
        // Replaces the first step's keys before every visit. One outcome is "upco", "031595main"
        // and "b", each with Enter.
        steps.front().keys =
            std::array{"upco\r", "downe\r", "broad\r"}[random_() % 3] + "031595main\r"s +
            std::array{"b\r", "w\r", "s\r\r\x1b", "ol100\r\x1b", "ob2\r\n\x1b"}[random_() % 5];
        visit(kAnalysis, steps);
        // Whatever the keys did in the graph, the program must have left graphics mode by the time
        // it returns.
        EXPECT_FALSE(platform::graphics_adapter().mode());
    });
}

INSTANTIATE_TEST_SUITE_P(, RandomKeysInTheGraph,
                         ::testing::Values(Board{1, false}, Board{2, false}, Board{3, false}, Board{3, true},
                                           Board{4, true}, Board{5, false}, Board{5, true}, Board{6, true}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace zqr::test
