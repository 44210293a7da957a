/*
 * Moves the shared settings between a Settings object and the fixed offsets of a page. Reading has
 * two steps: prm_decode_settings_page() stores the numbers and colours and hands back the texts,
 * which prm_apply_settings_fields() then interprets. Writing does both at once. The two directions
 * use the same offsets, text places and colour list, so a change to the layout reaches both. The
 * running program works on the one object behind settings(), which colours() and prm_data_path()
 * also read.
 */
#include "lib/settings/settings.h"

#include <algorithm>

#include "lib/files/file_access.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

namespace page_at {
constexpr std::size_t kMarketDate = 0, kDisplayKind = 2, kGraphicsBoard = 3, kColourDisplay = 4,
                      kHolidays = 240;
}

// The places follow one another without gaps, from offset 5 to 197, so a wider text would run into
// the next one. Their order must be that of SettingsField, because the texts are found by its
// numbers.
struct TextPlace {
    std::size_t offset;
    std::size_t width;
};

// By SettingsField.
// clang-format off
constexpr std::array<TextPlace, kSettingsFieldCount> kTextPlaces{{
    {5, 30},  {35, 30}, {65, 30}, {95, 30}, {125, 30}, {155, 30},  // directories
    {185, 1}, {186, 1}, {187, 1}, {188, 1},                        // date order and delimiter
    {189, 3}, {192, 3}, {195, 1},                                  // board, printer, printer check
    {196, 1}, {197, 1},                                            // price types
}};
// clang-format on

// Calls visit(offset, colour) for each colour that has a role.
void for_each_colour(auto& roles, auto visit) {
    // The foreground is at the offset and the background in the byte after it. The role is const
    // or not as the roles passed in are, which lets one list serve both reading and writing.
    const auto pair = [&visit](std::size_t offset, auto& role) {
        visit(offset, role.fg);
        visit(offset + 1, role.bg);
    };
    // Bytes 202 to 208, 224 to 227 and 229 are not visited, so writing the settings leaves them as
    // they were in the page.
    pair(200, roles.screen_text);
    pair(209, roles.field_display);
    pair(211, roles.field_edit);
    pair(213, roles.window_frame);
    visit(215, roles.window_title);
    pair(216, roles.library_text);
    pair(218, roles.help_prompt);
    pair(220, roles.library_frame);
    pair(222, roles.graph_field);
    visit(228, roles.graph_grid);
    visit(230, roles.graph_curve);
}

std::size_t holiday_offset(int slot) {
    return page_at::kHolidays + slot * sizeof(DayNumber);
}

// The counterpart of prm_apply_settings_fields(): turns the fields back into texts. The list must
// stay in the order of SettingsField, as each text is written to the place with the same index.
SettingsTexts texts_of(const Settings& source) {
    const auto letter = [](auto value) { return std::string(1, static_cast<char>(value)); };
    // The names are bound by position, in the order of DataDirectory. A change in the number of
    // directories stops this from compiling.
    const auto& [market, ticker, option, group, portfolio, report] = source.directories;
    const auto& [first, second, third] = source.date_order.letters;
    return {market,
            ticker,
            option,
            group,
            portfolio,
            report,
            letter(first),
            letter(second),
            letter(third),
            letter(source.date_order.delimiter),
            source.board_name,
            source.printer_type,
            source.printer_check ? "Y" : "N",
            letter(source.storage_type),
            letter(source.display_type)};
}

}  // namespace

Settings& settings() {
    // Made on the first call, so it is ready however early another part of the program asks, and
    // the reference stays valid afterwards.
    static Settings the_settings;
    return the_settings;
}

std::string prm_data_path(DataDirectory directory, std::string_view name) {
    constexpr char kRefusedInNames = '?';
    std::string plain_name(name);
    // A name "A/B" becomes "A?B". The directory is joined on afterwards, so its own backslashes
    // are kept.
    std::ranges::replace_if(
        plain_name, [](char c) { return c == '\\' || c == '/' || c == ':'; }, kRefusedInNames);
    return settings().directories.at(static_cast<std::size_t>(directory)) + plain_name;
}

bool prm_access_settings() {
    File file = fil_open_checked(kSettingsFileName, OpenMode::Update);
    SettingsPage page;
    // A failed read and an empty file are treated alike: both give 0 here and lead to the standard
    // colours.
    if (file.is_open() && fil_read_at(file, 0, page).value_or(0) > 0) {
        // The decoding is an argument, so it has filled in the numbers and colours before the
        // texts are applied to the same object.
        prm_apply_settings_fields(prm_decode_settings_page(page, settings()), settings());
    } else {
        // Colours of 0 would draw black on black.
        settings().colours = prm_standard_settings().colours;
    }
    // The result tells of opening and closing, not of the read: an empty file that closes well
    // still gives true.
    return file.is_open() && fil_close_checked(file);
}

SettingsTexts prm_decode_settings_page(const SettingsPage& page, Settings& target) {
    target.market_date = fil_get_signed_word(page, page_at::kMarketDate);
    target.display_kind = fil_get_byte(page, page_at::kDisplayKind);
    target.graphics_board = fil_get_byte(page, page_at::kGraphicsBoard);
    // Just the value 1 means colour; any other byte counts as false.
    target.colour_display = fil_get_byte(page, page_at::kColourDisplay) == 1;
    for_each_colour(target.colours,
                    [&](std::size_t offset, int& number) { number = fil_get_byte(page, offset); });
    for (int slot = 0; slot < kHolidaySlots; ++slot) {
        target.holidays[slot] = fil_get_signed_word(page, holiday_offset(slot));
    }

    SettingsTexts texts;
    // Texts come out in the order of kTextPlaces, which makes their index a SettingsField.
    std::ranges::transform(kTextPlaces, texts.begin(),
                           [&](TextPlace place) { return fil_get_text(page, place.offset, place.width); });
    return texts;
}

void prm_apply_settings_fields(const SettingsTexts& texts, Settings& target) {
    using enum SettingsField;
    const auto text = [&](SettingsField field) { return texts.at(static_cast<std::size_t>(field)); };
    // Single letters are compared and stored in upper case, so a "y" in the page counts as "Y".
    const auto letter = [&](SettingsField field) { return txt_upper(txt_first(text(field))); };

    for (int i = 0; i < kDataDirectoryCount; ++i) {
        // The six directories are the first six texts, so one index serves both arrays. "MARKET"
        // becomes "MARKET\", which prm_data_path() relies on when it adds a name directly.
        target.directories[i] = texts[i].ends_with('\\') ? texts[i] : texts[i] + '\\';
    }
    target.date_order = {{letter(FirstDatePart), letter(SecondDatePart), letter(ThirdDatePart)},
                         letter(DateDelimiter)};
    target.board_name = text(GraphicsBoard);
    target.printer_type = text(PrinterType);
    if (letter(PrinterCheck) == 'Y') target.printer_check = true;
    target.storage_type = static_cast<PriceType>(letter(StorageType));
    target.display_type = static_cast<PriceType>(letter(DisplayType));
}

void prm_encode_settings_page(const Settings& source, SettingsPage& page) {
    const auto put_byte = [&page](std::size_t offset, int number) {
        fil_put_byte(page, offset, saturate<std::uint8_t>(number));
    };
    fil_put_word(page, page_at::kMarketDate, source.market_date);
    put_byte(page_at::kDisplayKind, source.display_kind);
    put_byte(page_at::kGraphicsBoard, source.graphics_board);
    put_byte(page_at::kColourDisplay, source.colour_display ? 1 : 0);
    // put_byte takes an offset and a number, just what for_each_colour() passes, so it serves as
    // the visitor unchanged.
    for_each_colour(source.colours, put_byte);
    for (int slot = 0; slot < kHolidaySlots; ++slot) {
        fil_put_word(page, holiday_offset(slot), source.holidays[slot]);
    }

    const SettingsTexts texts = texts_of(source);
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        // The place gives the width of the field, so a text shorter than it is padded.
        fil_put_padded_text(page, kTextPlaces[i].offset, kTextPlaces[i].width, texts[i]);
    }
}

// Members not named here keep their defaults: no market date, display kind 0 for colour text, no
// printer check and holidays of 0. prm_access_settings() takes the colours alone from this object
// when it has no page to read.
Settings prm_standard_settings() {
    using namespace colour;
    constexpr int kEgaHighResolution = 5;
    return {
        .graphics_board = kEgaHighResolution,
        .colour_display = true,
        .directories = {"MARKET\\", "TICKERS\\", "OPTIONS\\", "GROUPS\\", "ACCOUNTS\\", "REPORTS\\"},
        .date_order = kMonthDayYear,
        .board_name = "VGA",
        .printer_type = "OTH",
        .storage_type = PriceType::TwoDecimals,
        .display_type = PriceType::TwoDecimals,
        .colours =
            {
                .screen_text = {kLightGrey, kBlue},
                .field_display = {kWhite, kBlue},
                .field_edit = {kBlack, kCyan},
                .window_frame = {kLightCyan, kBlue},
                .window_title = kYellow,
                .library_text = {kWhite, kBlack},
                .help_prompt = {kBlack, kLightGrey},
                // A help title is written in the frame's background colour. Dark grey shows as black there,
                // which leaves the title legible.
                .library_frame = {kLightCyan, kDarkGrey},
                .graph_field = {kWhite, kCyan},
                .graph_grid = kLightGrey,
                .graph_curve = kYellow,
            },
    };
}

}  // namespace zqr
