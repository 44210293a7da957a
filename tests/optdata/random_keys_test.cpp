/*
 * Feeds long random key scripts to the three option data screens and checks that they use up their
 * input and leave a sound option list.
 */
#include <array>
#include <random>

#include "optdata/list_screen.h"
#include "optdata/price_screen.h"
#include "optdata/volatility_screen.h"
#include "optmodel/option_list.h"
#include "tests/optdata/option_data_test.h"
#include "tests/support/index_check.h"

namespace zqr::test {
namespace {

using namespace optdata;

TEST_F(OptionDataTest, RandomKeysLeaveEveryScreenAndASoundList) {
    constexpr std::array kKeys{Key::Esc,   Key::CtrlEnter, Key::CtrlBackspace, Key::CtrlS,
                               Key::CtrlD, Key::Up,        Key::Down,          Key::Left,
                               Key::Right, Key::PgUp,      Key::PgDn,          Key::Del,
                               Key::Ins,   Key::CtrlHome,  Key::CtrlEnd,       Key::F1};
    constexpr std::array<std::string_view, 14> kTexts{"\r", "\r", "\r\r\r", "xyzcj", "xyzpk", "jun", "y",
                                                      "n",  "5",  "47.5",   "-",     ".",     "0",   "9999"};
    add_ticker();
    settings().market_date = date(1995, 3, 20);
    // Once a script is used up, this source answers with Esc, so a screen left in the middle of a
    // prompt still ends.
    console.set_key_source([] { return Key::Esc; });
    std::mt19937 random(560);
    for (int round = 0; round < 60; ++round) {
        list_options("XYZ", {quote("XYZ", 3, OptionType::Call, 50), quote("XYZ", 4, OptionType::Put, 55)});
        for (int n = 0; n < 150; ++n) {
            if (n % 30 == 0) console.type("xyz\r");
            if (random() % 3 == 0) console.press(kKeys[random() % kKeys.size()]);
            console.type(kTexts[random() % kTexts.size()]);
        }
        // The rounds take the screens in turn, 20 each. A random Esc may leave a screen early, so
        // it is started again until its script is used up.
        const auto screen =
            std::array{opt_run_list_screen, opt_run_price_screen, opt_run_volatility_screen}[round % 3];
        while (!console.script_finished()) screen();
        // Random keys may have deleted the whole list, so a missing one is accepted.
        if (idx_exists(opt_list_name("XYZ"))) expect_sound_index(opt_list_name("XYZ"), 64);
    }
}

}  // namespace
}  // namespace zqr::test
