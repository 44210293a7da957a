/*
 * Plays scripted keys against the option list screen and its rollover, then reopens the list files
 * to compare codes, sort keys or raw bytes. A script has to be complete before the screen is
 * started, because checks queued with then() look at the screen at their point between the keys.
 * The fixtures build on each other: one ticker with helpers to fill and read lists, then lists
 * with expired March options, then a loaded sample with its own date. A sort key is a month
 * letter, C or P, and the strike in cents, so XYZOI with CP04500 is the March 45.00 put.
 */
#include "optdata/list_screen.h"

#include <map>

#include "lib/calendar/market_calendar.h"
#include "optdata/list_files.h"
#include "optdata/rollover_dialog.h"
#include "optmodel/option_price_file.h"
#include "standins/data/load.h"
#include "standins/data/sample.h"
#include "tests/optdata/option_data_test.h"
#include "tests/support/file_fault.h"
#include "tests/support/index_check.h"

namespace zqr::test {
namespace {

using namespace optdata;
using enum OptionType;

constexpr std::size_t kRecordLength = 64;

class ListScreenTest : public OptionDataTest {
protected:
    ListScreenTest() { add_ticker(); }

    // Ends the script from the code field, and plays it.
    void run() {
        // The first Esc goes from the code field back to the ticker, the second leaves the screen.
        // Scripts that already end on the ticker field press one Esc and start the screen
        // themselves.
        console.press(Key::Esc, 2);
        opt_run_list_screen();
    }

    // Each code with its sort key. Both key orders must hold the same options.
    static std::vector<std::string> listed(std::string_view ticker = "XYZ") {
        expect_sound_index(opt_list_name(ticker), kRecordLength);
        IndexedFile list = opt_open_list(opt_list_name(ticker)).value();
        std::vector<std::string> options;
        // Field 1 holds the code and field 7 a copy of the sort key. This pass pairs the stored
        // code with the index key, the next one the index key with the stored sort key, so a
        // record and an index that disagree show up. The returned order is that of the sort keys.
        for (auto entry = list.first(); entry; entry = list.next()) {
            options.push_back(entry->record.text(1) + " " + entry->key);
        }
        std::vector<std::string> by_code;
        for (auto entry = list.first(kByOptionCode); entry; entry = list.next()) {
            by_code.push_back(entry->key + " " + entry->record.text(7));
        }
        EXPECT_THAT(by_code, ::testing::UnorderedElementsAreArray(options));
        return options;
    }

    static std::string list_bytes(std::string_view ticker = "XYZ") {
        return file_bytes(opt_list_name(ticker) + ".DAT") + file_bytes(opt_list_name(ticker) + ".IDX");
    }

    // Calls from April on, twenty to a month and then puts likewise.
    static void list_many(int count) {
        OptionPriceTable options;
        for (int n = 0; n < count; ++n) {
            // n = 25 gives the April put at 55.00, n = 42 the May call at 40.00. The twenty
            // strikes from 30 to 125 have twenty different code letters, so no two options of a
            // month and type collide.
            options.push_back(quote("XYZ", 4 + n / 40, n % 40 < 20 ? Call : Put, 30 + n % 20 * 5));
        }
        list_options("XYZ", options);
    }

    // Opens the series dialog for March alone.
    void start_march_series() { console.press(Key::CtrlEnter).type("ynn").press(Key::Esc); }
};

// Month and type appear as soon as the fifth letter is typed, taken from the code: O stands for a
// March put.
TEST_F(ListScreenTest, ATypedOptionIsStoredByteForByte) {
    console.type("xyz\r")
        .then(shows("name XYZ Corporation"))
        .type("xyzoi")
        .then(shows_at(21, 2, "XYZOI   Mar    Put "));
    console.type("\r\r").type("\r45\r").then(shows_at(21, 24, " 45.00     100    A")).type("\r\r");
    console.then(shows_at(5, 2, "XYZOI   Mar    Put     45.00     100    A"))
        .then(shows_at(21, 2, std::string(44, ' ')));
    run();
    // Fields have fixed widths and are filled up with zero bytes: Put takes four bytes as Call
    // does, and 100 takes four as well. The 38 bytes of fields and 26 zeros make the 64 of a
    // record.
    EXPECT_EQ(file_bytes(opt_list_name("XYZ") + ".DAT").substr(0, kRecordLength),
              "XYZOIMarPut\0 45.00100\0ACP0450003/01/95"s + std::string(26, '\0'));
    EXPECT_THAT(listed(), ElementsAre("XYZOI CP04500"));
}

TEST_F(ListScreenTest, OnlyTheTickersCodesAndRealMonthsAreTaken) {
    add_ticker({.symbol = "SPX",
                .kind = TickerKind::Index,
                .root = "SPX",
                .price_file_status = PriceFileStatus::Current});
    console.type("spx\r");
    for (const char* code : {"spxd\r", "spzda", "spxza", "abcda"}) {
        console.type(code).then(shows("Enter option ticker code"));
    }
    console.type("spx\rspzda").type("abc").then(shows("Enter expiration month")).type("mayp1005\r50\ri");
    // The option is called up again and confirmed with five Enters. That must store it over
    // itself, which is why the list may hold no second entry at the end.
    console.then(shows_at(5, 2, "SPZDA   May    Put    1005.00    50     I")).type("spzda\r\r\r\r\r");
    run();
    IndexedFile list = opt_open_list(opt_list_name("SPX")).value();
    const IdxEntry entry = list.first().value();
    // A strike of 1005.00 needs six digits, so this key is one character longer than those of
    // strikes below 1000.
    EXPECT_EQ(entry.key + " " + entry.record.text(8), "EP100500 02/28/95");
    EXPECT_FALSE(list.next());
}

// XYZDI moves to June and 47.50 under its old code, so its old sort key has to go. Esc in the
// middle of an edit drops the 60 typed for XYZDK. Ctrl-Backspace deletes XYZDJ although another
// month was just typed, and does nothing for the unlisted XYZDL.
TEST_F(ListScreenTest, AChangedOptionKeepsOneRecordAndADeletedOneNone) {
    list_options("XYZ", {quote("XYZ", 4, Call, 45), quote("XYZ", 4, Call, 50), quote("XYZ", 4, Call, 55)});
    console.type("xyz\rxyzdi").then(shows_at(21, 24, " 45.00")).type("jun\r47.5\r\r\r");
    console.type("xyzdk\r\r60").press(Key::Esc).type("\r").then(shows_at(21, 24, " 55.00")).press(Key::Esc);
    console.press(Key::CtrlHome).type("xyzdjsep").press(Key::CtrlBackspace).then(shows_at(5, 2, "XYZDK"));
    console.type("xyzdl").press(Key::CtrlBackspace);
    run();
    EXPECT_THAT(listed(), ElementsAre("XYZDK DC05500", "XYZDI FC04750"));
}

TEST_F(ListScreenTest, CtrlBackspaceOnTheCodeDeletesTheList) {
    list_many(3);
    console.type("xyz\r").press(Key::CtrlBackspace).then(shows("Enter ticker symbol")).press(Key::Esc);
    opt_run_list_screen();
    EXPECT_FALSE(fil_exists(opt_list_name("XYZ") + ".IDX") || fil_exists(opt_list_name("XYZ") + ".DAT"));
}

// The list shows thirteen rows. From XYZDG, the second option, a page down leads to the fifteenth,
// XYZDT. Ctrl-End puts the 28th, XYZPM, on top so that the last of the 40 fills the bottom row,
// and Down cannot go further.
TEST_F(ListScreenTest, KeysMoveThroughTheList) {
    list_many(40);
    const std::pair<Key, const char*> moves[] = {
        {Key::Up, "XYZDF"},   {Key::Down, "XYZDG"}, {Key::PgDn, "XYZDT"},     {Key::CtrlEnd, "XYZPM"},
        {Key::Down, "XYZPM"}, {Key::PgUp, "XYZDT"}, {Key::CtrlHome, "XYZDF"},
    };
    console.type("xyz\r");
    for (const auto& [key, top] : moves) console.press(key).then(shows_at(5, 2, top));
    console.type("xyzpj").press(Key::CtrlS).then(shows_at(5, 2, "XYZPJ")).press(Key::Esc);
    // An incomplete code finds the first option that begins with it, here the 30.00 put.
    console.type("xyzp").press(Key::CtrlS).then(shows_at(5, 2, "XYZPF"));
    run();
}

// Confirming a listed option at 242 passes without a message. XYZLJ becomes the 243rd and is
// stored, and the help tells that the list is now full; the next new code is refused until a
// deletion makes room.
TEST_F(ListScreenTest, TheListTakes243OptionsAndCanShrinkAgain) {
    list_many(242);
    console.type("xyz\rxyzdf\r\r\r\r\r").then(shows("Enter option ticker code"));
    console.type("xyzlj\r\r50\r\r\r");
    expect_help(Help::ListFull);
    console.type("xyzlk\r");
    expect_help(Help::ListFull);
    console.type("xyzdf").press(Key::CtrlBackspace).type("xyzlk\r\r55\r\r\r");
    expect_help(Help::ListFull);
    run();
    EXPECT_EQ(listed().size(), 243);
}

TEST_F(ListScreenTest, UnusableTickersAreExplained) {
    add_ticker({.symbol = "PLAIN", .root = ""});
    add_ticker({.symbol = "LOST", .root = "LST"});
    fil_delete(opt_price_file_path("LST"));
    // Two pages of x make an index that exists but cannot be opened, so the error window comes
    // first and the help after it.
    write_file(opt_list_name("XYZ") + ".IDX", std::string(2 * kPageSize, 'x'));
    for (const auto& [ticker, message] : {std::pair{"nope\r", Help::NotListed},
                                          {"plain\r", Help::NoOptionsToList},
                                          {"lost\r", Help::NoPriceFile}}) {
        console.type(ticker);
        expect_help(message);
    }
    console.type("xyz\r").then(shows("FILE OPEN ERROR")).press(Key::Enter);
    expect_help(Help::CannotOpenList);
    console.press(Key::Esc);
    opt_run_list_screen();
}

// Three months of seven calls, 40.00 to 70.00, and seven puts, 30.00 to 60.00, give the 42
// options. Answering n to the last question replaces the list, so the September call is gone.
TEST_F(ListScreenTest, TheProposedSeriesReplacesTheList) {
    list_options("XYZ", {quote("XYZ", 9, Call, 45)});
    console.type("xyz\r")
        .press(Key::CtrlEnter)
        .then(shows_at(7, 59, "Mar     Y"))
        .then(shows_at(14, 59, "Oct     N"));
    console.press(Key::Esc).then(shows_at(8, 73, "70")).then(shows_at(10, 73, "30")).type("\r\r\r\r\r");
    console.then(shows_at(16, 77, "Y")).type("n");
    console.then(shows_at(5, 2, "XYZCH   Mar    Call    40.00")).then([] {
        // Thirteen rows from row 5 end at row 17. List lines below that would mean that the screen
        // was overrun.
        EXPECT_THAT(screen_row(18) + screen_row(19), Not(HasSubstr("XYZ")));
    });
    run();
    const std::vector<std::string> options = listed();
    EXPECT_EQ(options.size(), 3 * 14);
    EXPECT_EQ(options.back(), "XYZQL EP06000");
    EXPECT_EQ(list_bytes().substr(0, 46), "XYZCHMarCall 40.00100\0ACC0400003/01/95"s + std::string(8, '\0'));
    EXPECT_FALSE(idx_exists(opt_work_list_name("XYZ")));
}

// A low end of 1 is moved up to 2.50 at once. The three refusals leave the dialog open for
// correction, and the final range of 20.00 to 30.00 gives four calls. The 25.00 call was listed
// before and must not appear twice, and y keeps the September call.
TEST_F(ListScreenTest, ASeriesIsCheckedAndAdded) {
    list_options("XYZ", {quote("XYZ", 3, Call, 25), quote("XYZ", 9, Call, 45)});
    console.type("xyz\r");
    start_march_series();
    console.type("1\r").then(shows_at(6, 73, "2.50")).type("20\r0\r");
    expect_help(Help::HalfARange);
    console.type("10\r");
    expect_help(Help::LowAboveHigh);
    console.type("120").press(Key::Down).type("0\r0\r10\ry");
    expect_help(Help::RangeTooWide);
    console.type("30\r\r\r10\ry");
    run();
    EXPECT_THAT(listed(), ElementsAre("XYZCD CC02000", "XYZCX CC02250", "XYZCE CC02500", "XYZCF CC03000",
                                      "XYZII IC04500"));
}

TEST_F(ListScreenTest, HalfARangeThatWasPassedWithDownIsLeftOut) {
    console.type("xyz\r");
    start_march_series();
    // Down leaves the calls with a low end of 0 beside a proposed high end, and such a half range
    // counts as none. The last question proposes N here, where the list is empty, and Y in the
    // tests whose list holds options.
    console.type("0").press(Key::Down, 2).type("45\r45\r\r").then(shows_at(16, 77, "N")).type("\r");
    run();
    EXPECT_THAT(listed(), ElementsAre("XYZOI CP04500"));
}

// The comparison takes in the index as well as the records, so even a rewrite with the same
// options but another layout would fail.
TEST_F(ListScreenTest, GivingUpASeriesChangesNothing) {
    list_many(3);
    const std::string before = list_bytes();
    console.type("xyz\r").press(Key::CtrlEnter).type("nnn").press(Key::Esc);
    start_march_series();
    console.type("\r\r").press(Key::Esc).then(shows_at(8, 73, "  ")).press(Key::Esc);
    run();
    EXPECT_EQ(list_bytes(), before);
}

// Eight months of twenty calls and twenty puts would make 320. Six months fill 240 places, and the
// last three go to the September calls at 30.00, 35.00 and 40.00.
TEST_F(ListScreenTest, ASeriesEndsAtThe243rdOption) {
    console.type("xyz\r")
        .press(Key::CtrlEnter)
        .type("yyyyyyyy")
        .press(Key::Esc)
        .type("30\r125\r30\r125\r\r\r");
    expect_help(Help::ListFull);
    run();
    const std::vector<std::string> options = listed();
    EXPECT_EQ(options.size(), 243);
    EXPECT_EQ(options.back(), "XYZIH IC04000");
}

// March's options expire on the 17th.
class RolloverTest : public ListScreenTest {
protected:
    RolloverTest() {
        add_ticker({.symbol = "ABC", .root = "AB"});
        list_options("ABC", {quote("AB", 3, Put, 20)});
        // The January call belongs to the coming January. It must not count as expired although
        // its month number is below March's.
        list_options("XYZ", {quote("XYZ", 3, Call, 50), quote("XYZ", 3, Put, 45), quote("XYZ", 4, Call, 50),
                             quote("XYZ", 1, Call, 50)});
        settings().market_date = date(1995, 3, 20);
    }
};

// January, March and April are listed, so May is the first free month after March. Answering n to
// the second question keeps the rollover to this list, and ABC keeps its March put.
TEST_F(RolloverTest, OneListMovesToTheProposedMonth) {
    console.type("xyz\r")
        .then(shows("Your Mar option tickers have expired."))
        .then(shows("Jan Mar Apr"))
        .then(shows_at(10, 63, "May"));
    console.type("\r")
        .then(shows(" ROLLOVER ALL OPTION LISTS "))
        .type("n")
        .then(shows_at(7, 2, "XYZEJ   May"));
    run();
    EXPECT_THAT(listed(), ElementsAre("XYZAJ AC05000", "XYZDJ DC05000", "XYZEJ EC05000", "XYZQI EP04500"));
    EXPECT_EQ(list_bytes().substr(3 * kRecordLength, 38), "XYZQIMayPut\0 45.00100\0AEP0450003/01/95"s);
    EXPECT_THAT(listed("ABC"), ElementsAre("ABOD CP02000"));
}

// The month typed for XYZ sets a shift of one, which ABC then gets too. The March 50.00 call
// becomes the April one that is listed already, so four options end as three.
TEST_F(RolloverTest, AllListsMoveByTheSameShift) {
    console.type("xyz\r").type("xxx").type("apr").type("y");
    run();
    EXPECT_THAT(listed(), ElementsAre("XYZAJ AC05000", "XYZDJ DC05000", "XYZPI DP04500"));
    EXPECT_THAT(listed("ABC"), ElementsAre("ABPD DP02000"));
}

TEST_F(RolloverTest, AListWithNothingExpiredIsRewrittenByCodeAndADamagedOneLeftAlone) {
    add_ticker({.symbol = "LATE", .root = "LAT"});
    list_options("LATE", {quote("LAT", 5, Put, 20), quote("LAT", 6, Call, 20)});
    write_file(opt_list_name("ABC") + ".DAT", "");
    const std::string damaged = list_bytes("ABC");

    console.then(shows("ERROR")).press(Key::Enter);
    opt_run_rollover("XYZ", {.shift = 2, .all_lists = true});
    EXPECT_THAT(listed("LATE"), ElementsAre("LATQD EP02000", "LATFD FC02000"));
    // By sort key the May put LATQD comes first, so LATFD at the start of the file shows that the
    // records were written in code order.
    EXPECT_EQ(list_bytes("LATE").substr(0, kOptionCodeLength), "LATFD");
    EXPECT_EQ(list_bytes("ABC"), damaged);
}

// Expiration day itself does not count as expired: on the 17th no rollover question comes up, and
// the two Escs from run() are enough to leave.
TEST_F(RolloverTest, NothingMovesOnEscOnTheSameMonthOrBeforeTheExpiration) {
    const std::string before = list_bytes();
    console.type("xyz\r").press(Key::Esc, 2).type("xyz\rmar");
    run();
    settings().market_date = date(1995, 3, 17);
    console.type("xyz\r");
    run();
    EXPECT_EQ(list_bytes(), before);
}

TEST_F(RolloverTest, AnyFailedWriteIsShownAndLeavesTheOldList) {
    const std::string before = list_bytes();

    // Saves the holidays of the expiration years beforehand.
    for (const int year : {1995, 1996}) day_get_kind(date(year, 1, 19));
    // Pass n lets the nth file operation that FileFault counts fail. Each struck pass must show
    // one window, remove its work list and leave the old list whole, so the next pass starts from
    // the same state. The first pass without a fault ends the loop, and that one has moved the
    // list. The checks are ASSERTs because later passes mean nothing after a failure.
    for (int n = 1;; ++n) {
        int windows = 0;
        // Counts the requests for a key, one for each error window, and answers each with Enter so
        // that the rollover can go on.
        console.set_key_source([&] { return ++windows, Key::Enter; });
        const FileFault fault(n);
        opt_run_rollover("XYZ", {.shift = 2});
        ASSERT_EQ(windows, fault.struck() ? 1 : 0) << n;
        ASSERT_FALSE(idx_exists(opt_work_list_name("XYZ"))) << n;
        if (!fault.struck()) break;
        ASSERT_EQ(list_bytes(), before) << n;
    }
    EXPECT_THAT(listed(), ::testing::Contains("XYZEJ EC05000"));
}

// The work list's name must stay different from the list's even when the ticker has eight letters,
// or the rollover would write over the list it is reading.
TEST_F(RolloverTest, ALongTickersWorkListIsNotItsOwnList) {
    list_options("ABCDEFGH", {quote("AB", 3, Call, 20)});
    opt_run_rollover("ABCDEFGH", {.shift = 1});
    EXPECT_THAT(listed("ABCDEFGH"), ElementsAre("ABDD DC02000"));
}

// The made-up sample on 30 December 2026, when December's options have expired. UPCO, DOWNE and LEVEL list
// seven calls and seven puts in each of January, February, March and May, under their standard codes.
class SampleListTest : public ListScreenTest {
protected:
    static constexpr std::size_t kSampleOptions = 56;

    SampleListTest() {
        const DayNumber day = date(2026, 12, 30);
        EXPECT_THAT(standins::dat_write_sample("sample", day), IsEmpty());
        // The date is cleared and saved first, so that the check below can pass only if loading
        // the folder sets it.
        settings().market_date = 0;
        write_settings_file();
        EXPECT_THAT(standins::dat_load_folder("sample"), IsEmpty());
        EXPECT_EQ(settings().market_date, day);
    }

    // Scripts a June series of calls alone, added to the list.
    void add_june_calls(std::string_view low, std::string_view high) {
        // The dialog offers January first: three times n turns off January to March, two Enters
        // leave April and May as they are, and y turns June on. The two zeros in the second line
        // leave out the puts.
        console.press(Key::CtrlEnter).type("nnn\r\ry").press(Key::Esc);
        console.type(std::string(low) + "\r" + std::string(high) + "\r0\r0\r\ry");
    }

    static std::string record_of(std::string_view ticker, std::string_view code) {
        IndexedFile list = opt_open_list(opt_list_name(ticker)).value();
        const std::optional<IdxRecord> record = list.get(code, kByOptionCode);
        return record ? as_text(record->bytes()) : "";
    }

    // Every record's bytes by its sort key.
    static std::map<std::string, std::string> records(std::string_view ticker) {
        IndexedFile list = opt_open_list(opt_list_name(ticker)).value();
        std::map<std::string, std::string> by_key;
        for (auto entry = list.first(); entry; entry = list.next()) {
            by_key[entry->key] = as_text(entry->record.bytes());
        }
        return by_key;
    }

    // An inactive call of UPCO's for 10 shares, as it may have been typed.
    static void list_upco_call(std::string_view code, int month, int strike, std::string_view listing_date) {
        IndexedFile list = opt_open_list(opt_list_name("UPCO")).value();
        // An ASSERT in a helper returns from the helper alone and the test goes on, but it is
        // still marked as failed.
        ASSERT_TRUE(opt_store_option(list, {.code = std::string(code),
                                            .key = {month, Call, strike * 100},
                                            .multiplier = 10,
                                            .status = OptionStatus::Inactive,
                                            .listing_date = std::string(listing_date)}));
    }
};

// Strike letters repeat every 100 dollars: 55.00 and 155.00 are both K, 60.00 and 160.00 both L.
// Of the six strikes from 55 to 80, the 60.00 finds its code taken by the 62.50 call, so five are
// added. Of the twelve from 105 to 160, K and L are taken, so ten are.
TEST_F(SampleListTest, ASeriesLeavesOutTheOptionsWhoseCodesAreListed) {
    console.type("upco\rupcfl\r\r\r62.5\r10\r\r");  // a June 62.50 call under the 60.00's standard code
    add_june_calls("55", "80");
    console.then(shows_at(21, 2, "1 option left out: its code is taken"));
    expect_help(Help::OptionsLeftOut);
    add_june_calls("105", "160");
    console.then(shows_at(21, 2, "2 options left out: their codes are taken"));
    expect_help(Help::OptionsLeftOut);
    run();

    const std::vector<std::string> options = listed("UPCO");
    EXPECT_EQ(options.size(), kSampleOptions + 1 + 5 + 10);
    EXPECT_THAT(options, ::testing::IsSupersetOf({"UPCFK FC05500", "UPCFL FC06250", "UPCFM FC06500",
                                                  "UPCFA FC10500", "UPCFJ FC15000"}));
    EXPECT_EQ(record_of("UPCO", "UPCFL"), "UPCFLJunCall 62.5010\0\0AFC0625012/30/26"s + std::string(8, '\0'));
    EXPECT_EQ(record_of("UPCO", "UPCFK").substr(0, 23), "UPCFKJunCall 55.00100\0A"s);
}

// An option counts as listed by its month, type and strike, whatever its code. The 85.00 call is
// there as UPCFZ, so the series passes over it without a message, although its standard code UPCFQ
// belongs to the 185.00 call. The inactive 65.00 call keeps its status, multiplier and date.
TEST_F(SampleListTest, ASeriesLeavesTheOptionsListedAlreadyAsTheyAre) {
    list_upco_call("UPCFM", 6, 65, "12/03/26");  // under the series' own code
    list_upco_call("UPCFQ", 6, 185, "12/03/26");
    std::map<std::string, std::string> expected = records("UPCO");
    console.type("upco\rupcfz\r\r\r85\r10\ri");  // under a code of its own: the series' is the 185.00's
    add_june_calls("65", "90");
    console.then([] { EXPECT_THAT(screen_row(21), Not(HasSubstr("left out"))); });
    run();

    expected["FC07000"] = "UPCFNJunCall 70.00100\0AFC0700012/30/26"s + std::string(8, '\0');
    expected["FC07500"] = "UPCFOJunCall 75.00100\0AFC0750012/30/26"s + std::string(8, '\0');
    expected["FC08000"] = "UPCFPJunCall 80.00100\0AFC0800012/30/26"s + std::string(8, '\0');
    expected["FC08500"] = "UPCFZJunCall 85.0010\0\0IFC0850012/30/26"s + std::string(8, '\0');
    expected["FC09000"] = "UPCFRJunCall 90.00100\0AFC0900012/30/26"s + std::string(8, '\0');
    EXPECT_THAT(records("UPCO"), ::testing::ContainerEq(expected));
    EXPECT_THAT(listed("UPCO"), ::testing::IsSupersetOf({"UPCFM FC06500", "UPCFZ FC08500"}));
}

TEST_F(SampleListTest, ARolloverMergesAnExpiredOptionIntoTheListedOneAsItIs) {
    list_upco_call("UPCAK", 1, 55, "12/03/26");
    list_upco_call("UPCAZ", 1, 85, "12/03/26");  // under a code of its own: the rollover's is the 185.00's
    list_upco_call("UPCAQ", 1, 185, "12/03/26");
    list_options("UPCO",
                 {quote("UPC", 12, Call, 55), quote("UPC", 12, Call, 80), quote("UPC", 12, Call, 85)});
    std::map<std::string, std::string> expected = records("UPCO");
    console.type("upco\r").then(shows("Your Dec option tickers have expired.")).type("jan").type("n");
    console.then([] { EXPECT_THAT(screen_row(21), Not(HasSubstr("not rolled"))); });
    run();

    // The December 55.00 and 85.00 calls have gone into the January ones; the 80.00 call had none.
    for (const char* key : {"LC05500", "LC08000", "LC08500"}) expected.erase(key);
    // The moved option gets a new month, code and sort key but keeps its own listing date, unlike
    // an option added by a series, which takes the market date.
    expected["AC08000"] = "UPCAPJanCall 80.00100\0AAC0800003/01/95"s + std::string(8, '\0');
    EXPECT_THAT(records("UPCO"), ::testing::ContainerEq(expected));
    EXPECT_EQ(record_of("UPCO", "UPCAK"), "UPCAKJanCall 55.0010\0\0IAC0550012/03/26"s + std::string(8, '\0'));
    EXPECT_THAT(listed("UPCO"), ::testing::IsSupersetOf({"UPCAZ AC08500", "UPCAP AC08000"}));
}

// Two outcomes stand side by side. The December 60.00 call meets the same option in January and
// merges into it. The 165.00 call would need UPCAM, which the 65.00 call holds, so it stays in
// December unchanged. Of 58 options 57 remain.
TEST_F(SampleListTest, ARolloverLeavesAnOptionWhoseNewCodeIsListed) {
    list_options("UPCO", {quote("UPC", 12, Call, 60), quote("UPC", 12, Call, 165)});
    const std::string january_65 = record_of("UPCO", "UPCAM"), december_165 = record_of("UPCO", "UPCLM");
    console.type("upco\r").then(shows("Your Dec option tickers have expired.")).type("jan").type("n");
    console.then(shows_at(21, 2, "1 option not rolled: its code is taken"));
    expect_help(Help::OptionsNotRolled);
    run();

    // The December 60.00 call has become the January one, which the list held already.
    const std::vector<std::string> options = listed("UPCO");
    EXPECT_EQ(options.size(), kSampleOptions + 1);
    EXPECT_THAT(options, ::testing::IsSupersetOf({"UPCAL AC06000", "UPCAM AC06500", "UPCLM LC16500"}));
    EXPECT_EQ(record_of("UPCO", "UPCAM"), january_65);
    EXPECT_EQ(record_of("UPCO", "UPCLM"), december_165);
}

TEST_F(SampleListTest, TheRolloverOfAllListsLeavesSuchOptionsInEachList) {
    list_options("UPCO", {quote("UPC", 12, Call, 60), quote("UPC", 12, Call, 165)});
    list_options("DOWNE", {quote("DWN", 12, Put, 60), quote("DWN", 12, Put, 135)});
    // The message adds up the lists: the 165.00 call of UPCO and the 135.00 put of DOWNE each find
    // their new code taken by another strike.
    console.then(shows_at(21, 2, "2 options not rolled: their codes are taken"));
    expect_help(Help::OptionsNotRolled);
    opt_run_rollover("UPCO", {.shift = 1, .all_lists = true});

    const std::vector<std::string> upco = listed("UPCO"), downe = listed("DOWNE");
    EXPECT_EQ(upco.size(), kSampleOptions + 1);
    EXPECT_THAT(upco, ::testing::IsSupersetOf({"UPCAM AC06500", "UPCLM LC16500"}));
    EXPECT_EQ(downe.size(), kSampleOptions + 1);
    EXPECT_THAT(downe, ::testing::IsSupersetOf({"DWNML AP06000", "DWNMG AP03500", "DWNXG LP13500"}));
}

// The eight Enters pass the eight months and leave the proposal as it is. Most of the proposed
// options are in the sample already, and just the 80.00 call is new in each of the three months,
// hence the 3. May lies outside the series and its record must not change.
TEST_F(SampleListTest, EnterOnEveryFieldAddsASeriesToAListWithOptions) {
    const std::vector<std::string> before = listed("UPCO");
    const std::string may_45 = record_of("UPCO", "UPCEI");
    console.type("upco\r").press(Key::CtrlEnter).press(Key::Enter, 8).press(Key::Esc);
    console.type("\r\r\r\r\r").then(shows_at(16, 77, "Y")).type("\r");
    run();

    // Calls of 55.00 to 80.00 and puts of 45.00 to 70.00 in January, February and March.
    const std::vector<std::string> options = listed("UPCO");
    EXPECT_EQ(options.size(), kSampleOptions + 3);
    EXPECT_THAT(options, ::testing::IsSupersetOf(before));
    EXPECT_THAT(options, ::testing::IsSupersetOf({"UPCAP AC08000", "UPCBP BC08000", "UPCCP CC08000"}));
    EXPECT_EQ(record_of("UPCO", "UPCEI"), may_45);
}

}  // namespace
}  // namespace zqr::test
