/*
 * Checks the settings page against hand-placed bytes, the behaviour when the page cannot be read,
 * and the paths built from directory settings. Tests reset the shared settings() before each read,
 * so that values from an earlier step cannot pass for values from the file. Encoding serves as the
 * way to compare colours: colour_bytes turns a Settings into a page and takes out the colour
 * block.
 */
#include "lib/settings/settings.h"

#include <filesystem>

#include "lib/files/file_access.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using SettingsFile = SuiteTest;

std::string page_by_hand() {
    std::string page(kPageSize, '\0');
    const auto put = [&page](std::size_t offset, std::string_view bytes) {
        page.replace(offset, bytes.size(), bytes);
    };
    put(0, hex("B1 15 00 05 01"));
    put(5, "C:\\DATA");
    // Directories take 30 bytes each from 5 on, so 65 is the third, (65 - 5) / 30 = 2 counted from
    // 0.
    put(65, "OPT\\");
    put(185, "DMY.EGAHPLyFD");
    // Each colour byte holds its own index, so a field read from a wrong offset shows a wrong
    // number: field_edit must be 11 and 12.
    for (int offset = 200; offset < 235; ++offset) page[offset] = static_cast<char>(offset - 200);
    put(240, hex("0A 00"));
    put(258, hex("0B 01"));
    return page;
}

TEST_F(SettingsFile, IsReadFromItsOffsets) {
    write_file("QMXPARMS.IDX", page_by_hand());
    settings() = {};
    ASSERT_TRUE(prm_access_settings());

    const Settings& read = settings();
    EXPECT_EQ(read.market_date, date(1995, 3, 15));
    EXPECT_EQ(read.graphics_board, 5);
    EXPECT_TRUE(read.colour_display && read.printer_check);
    // A missing closing backslash is added, and one that is there is not doubled.
    EXPECT_THAT(read.directories, ElementsAre("C:\\DATA\\", "\\", "OPT\\", "\\", "\\", "\\"));
    EXPECT_THAT(read.date_order.letters, ElementsAre('D', 'M', 'Y'));
    EXPECT_EQ(read.date_order.delimiter, '.');
    EXPECT_EQ(read.board_name + read.printer_type, "EGAHPL");
    EXPECT_EQ(read.storage_type, PriceType::Fraction);
    EXPECT_EQ(read.display_type, PriceType::TwoDecimals);
    EXPECT_EQ(colours().field_edit, (ColourPair{11, 12}));
    EXPECT_EQ(colours().library_frame, (ColourPair{20, 21}));
    EXPECT_EQ(colours().graph_curve, 30);
    EXPECT_THAT(read.holidays, ElementsAre(10, 0, 0, 0, 0, 0, 0, 0, 0, 267));

    SettingsPage written{};
    prm_encode_settings_page(read, written);
    // The s suffix keeps the zero bytes, at which a plain literal would end. The small y read as
    // true is written back as Y.
    EXPECT_EQ(as_text(written).substr(185, 17), "DMY.EGAHPLYFD\0\0\0\1"s);
}

std::string colour_bytes(const Settings& source) {
    SettingsPage page{};
    prm_encode_settings_page(source, page);
    return as_text(page).substr(200, 35);
}

// Colours of 0 would draw black on black, so a program without a page takes those of a new working
// directory. Nothing else changes.
TEST_F(SettingsFile, WithoutAPageOnlyTheColoursAreSet) {
    const std::string readable = colour_bytes(prm_standard_settings());
    // If the standard colours were all 0, the comparisons below would pass on cleared settings and
    // prove nothing.
    ASSERT_NE(readable, std::string(35, '\0'));

    settings() = {};
    console.then(shows("FILE OPEN ERROR - QMXPARMS.IDX")).press(Key::Space);
    EXPECT_FALSE(prm_access_settings());
    EXPECT_EQ(colour_bytes(settings()), readable);
    EXPECT_EQ(settings().market_date, 0);
    EXPECT_THAT(settings().directories, Each(IsEmpty()));

    settings() = {};
    // A date set beforehand shows that this read fills in the colours and leaves other settings
    // alone.
    settings().market_date = kMarketDate;
    write_file("QMXPARMS.IDX", "");
    EXPECT_TRUE(prm_access_settings());
    EXPECT_EQ(colour_bytes(settings()), readable);
    EXPECT_EQ(settings().market_date, kMarketDate);

    // A file that cannot be opened: here a directory of that name.
    std::filesystem::remove("QMXPARMS.IDX");
    std::filesystem::create_directory("QMXPARMS.IDX");
    settings() = {};
    console.then(shows("FILE OPEN ERROR - QMXPARMS.IDX")).press(Key::Space);
    EXPECT_FALSE(prm_access_settings());
    EXPECT_EQ(colour_bytes(settings()), readable);
    // A script step left over would mean that an expected error window did not open.
    EXPECT_TRUE(console.script_finished());
}

TEST_F(SettingsFile, ANameCannotLeadOutOfItsDirectory) {
    // The file lies beside the TICKERS directory, where either form of the dots would lead if the
    // name were used as given.
    write_file("SECRET.DTA", "x");
    EXPECT_EQ(prm_data_path(DataDirectory::Ticker, "XYZ.DTA"), "TICKERS\\XYZ.DTA");
    EXPECT_FALSE(fil_exists(prm_data_path(DataDirectory::Ticker, "..\\SECRET.DTA")));
    EXPECT_FALSE(fil_exists(prm_data_path(DataDirectory::Ticker, "../SECRET.DTA")));
}

}  // namespace
}  // namespace zqr::test
