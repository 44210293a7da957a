/*
 * Pins down the bytes of ticker, group and market files by building images by hand and comparing
 * whole files with them. An Image is written to the path the library computes, opened, then read
 * or rewritten and fetched again with file_bytes. Ticker and group records start at 1024 and do
 * not cross a 512-byte page. A record's index counts weekdays from the file's first day, so
 * offsets here depend on kFirstDay being a Wednesday.
 */
#include "lib/prices/price_file.h"

#include "lib/prices/market_file.h"
#include "lib/prices/trend_lines.h"
#include "tests/support/file_fault.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using ::testing::FieldsAre;
using ::testing::FloatNear;
using ::testing::Optional;

// The first day of every file here is the market date, a Wednesday: B1 15.
constexpr DayNumber kFirstDay = kMarketDate;

// A file's bytes, put together by hand.
struct Image {
    explicit Image(std::size_t pages) : bytes(pages * kPageSize, '\0') {}

    // The part must fit inside the image, since std::string::replace would otherwise lengthen it.
    // Later puts in a chain overwrite earlier ones.
    Image& put(std::size_t offset, const std::string& part) {
        bytes.replace(offset, part.size(), part);
        return *this;
    }

    std::string bytes;
};

// The letters are the kind, the storage type and the display type.
Image ticker_image(std::size_t pages, const std::string& letters) {
    // Offset 72 holds three little-endian days: the first, 5553, the last, 5558, and a third,
    // 5554, which a header rewrite sets anew.
    return Image(pages)
        .put(0, "XYZ")
        .put(8, "Xyz Corp")
        .put(43, letters)
        .put(54, "YA")
        .put(72, hex("B1 15 B6 15 B2 15"));
}

Image group_image() {
    return Image(3).put(0, "BANKSAll banks").put(40, "GQ").put(47, hex("B1 15 B6 15 B2 15")).put(90, "kept");
}

class PriceFileTest : public SuiteTest {
protected:
    PriceFile open(const Image& image) {
        write_file(path, image.bytes);
        return tkr_open_price_file("XYZ", Quiet::No).value();
    }

    const std::string path = tkr_file_path("XYZ", PriceFormat::Ticker);
    const std::string group_path = tkr_file_path("BANKS", PriceFormat::Group);
};

TEST_F(PriceFileTest, ReadsAndWritesEachStorageType) {
    // An F price is a 16-bit whole part and a byte of 32nds, so 0C 00 0C is 12 + 12/32 = 12.375; D
    // has a byte of hundredths instead. An SFD record takes 16 bytes. 56 days are 40 weekdays, and
    // 40 = 32 + 8 lands on the second record page, 8 × 16 = 128 bytes in.
    const struct {
        const char* letters;
        int days_later;
        std::size_t offset;
        const char* bytes;
        DayRecord record;
    } cases[] = {
        // Index 40 at 32 to a page; 21 at 21; the Monday after, index 3; 25 at 25; 42 at 42.
        {"SFD",
         56,
         1536 + 128,
         "0C 00 0C 0D 00 1F 0B 00 00 FF FF 01 A0 86 01 00",
         {12.375, 13.96875, 11, 65535.03125, 100000}},
        {"OII",
         29,
         1536,
         "70 11 01 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00",
         {70000, 2, 3, 4, 5, 6}},
        {"FDD",
         5,
         1024 + 60,
         "01 00 19 02 00 32 03 00 4B 04 00 00 05 00 00 00 06 00 00 00",
         {1.25, 2.5, 3.75, 4, 5, 6}},
        {"S44",
         35,
         1536,
         "01 00 C4 09 02 00 88 13 03 00 71 02 04 00 00 00 05 00 00 00",
         {1.25, 2.5, 3.0625, 4, 5}},
        {"S?D", 58, 1536, "01 00 02 00 03 00 04 00 05 00 00 00", {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters);
        const Image image = ticker_image(c.offset / kPageSize + 1, c.letters).put(c.offset, hex(c.bytes));
        const DayNumber day = day_add(kFirstDay, c.days_later);
        const DayRecord& r = c.record;
        PriceFile prices = open(image);
        EXPECT_THAT(tkr_read_day(prices, day),
                    Optional(FieldsAre(r.open, r.high, r.low, r.close, r.volume, r.open_interest)));

        // Without the delete, bytes left from the image could pass for what the create call wrote.
        ASSERT_EQ(fil_delete(path), SysError::None);
        ASSERT_TRUE(tkr_create_ticker_file(prices.header, std::array{DatedRecord{day, r}}));
        EXPECT_EQ(file_bytes(path), image.bytes);
    }
}

TEST_F(PriceFileTest, WeekendReadsMondayAndEarlierDaysReadZeros) {
    // The x page lies just before the records, where an unchecked index of -1 would read. Saturday
    // takes Monday's index 3, at 3 × 16 = 48, and the close follows three 3-byte prices.
    PriceFile prices =
        open(ticker_image(3, "SFF").put(512, std::string(512, 'x')).put(1024 + 48 + 9, hex("2A")));
    EXPECT_EQ(tkr_read_day(prices, kFirstDay + 3).value().close, 42);
    for (const int days : {1, 60, 9000}) {
        EXPECT_THAT(tkr_read_day(prices, day_add(kFirstDay, -days)), Optional(FieldsAre(0, 0, 0, 0, 0, 0)));
    }
}

TEST_F(PriceFileTest, ReadingBeyondTheEndExtendsTheFileAndKeepsAShortLastPage) {
    Image image = ticker_image(5, "SFF").put(2048 + 9, hex("2A"));
    image.bytes.resize(2048 + 16);
    PriceFile prices = open(image);
    // 32 weeks hold 160 weekdays, which fill 5 record pages; after the 2 pages in front, this day
    // opens the eighth page.
    const DayNumber on_page_8 = kFirstDay + 32 * 7;
    {
        // The fault lasts for this block only, so the same read can succeed after it and extend
        // the file.
        const FileFault fault(1);
        console.then(shows("OUT OF DISK SPACE")).press(Key::Enter);
        EXPECT_FALSE(tkr_read_day(prices, on_page_8));
    }
    EXPECT_EQ(tkr_read_day(prices, on_page_8).value().close, 0);
    EXPECT_EQ(file_bytes(path), Image(8).put(0, image.bytes).bytes);
}

TEST_F(PriceFileTest, FallsBackOnTheGroupFile) {
    // No ticker file is written here, so the open falls through to the group file, whose close is
    // in hundredths: 12 + 25/100.
    write_file(group_path, group_image().put(1024 + 9, hex("0C 00 19")).bytes);
    PriceFile prices = tkr_open_price_file("BANKS", Quiet::No).value();
    EXPECT_EQ(prices.header.name, "All banks");
    EXPECT_EQ(tkr_read_day(prices, kFirstDay).value().close, 12.25);

    EXPECT_FALSE(tkr_open_price_file("NONE", Quiet::Yes));
    console.then(shows("FILE OPEN ERROR - NONE")).press(Key::Enter);
    EXPECT_FALSE(tkr_open_price_file("NONE", Quiet::No));
    EXPECT_THAT(tkr_file_path("CON", PriceFormat::Ticker), HasSubstr("\\CONXX.DTA"));
}

TEST_F(PriceFileTest, HeaderRewriteChoosesTheThirdDayAndKeepsOtherBytes) {
    // After the increment the last day is 5559. With a limit of 5560, or with force, the third day
    // becomes that last day; with a limit of 5559 it becomes 5558.
    const std::pair<HeaderRewrite, const char*> cases[] = {
        {{.day_limit = 5559}, "B7 15 B6 15"},
        {{.day_limit = 5560}, "B7 15 B7 15"},
        {{.day_limit = 5559, .force = true}, "B7 15 B7 15"},
    };
    for (const auto& [rewrite, days] : cases) {
        Image image = ticker_image(3, "SFD").put(46, "abcdefgh").put(56, "ijklmnopqrs").put(96, "lines");
        PriceFile prices = open(image);
        ++prices.header.days.last_day;
        EXPECT_TRUE(tkr_close_price_file(prices, rewrite));
        EXPECT_EQ(file_bytes(path), image.put(74, hex(days)).bytes);
    }

    write_file(group_path, group_image().bytes);
    PriceFile group = tkr_open_group_file("BANKS", Quiet::No).value();
    EXPECT_TRUE(tkr_write_group_header(group, {}));
    EXPECT_EQ(file_bytes(group_path), group_image().put(51, hex("B6 15")).bytes);
}

TEST_F(PriceFileTest, ShortHeaderIsNotRewritten) {
    Image image = ticker_image(1, "SFF");
    // 100 bytes still cover the days at 72, so opening works, but the header page is incomplete
    // and the rewrite closes the file without changing it.
    image.bytes.resize(100);
    PriceFile prices = open(image);
    EXPECT_FALSE(tkr_write_ticker_header(prices, {}));
    EXPECT_FALSE(prices.file.is_open());
    EXPECT_EQ(file_bytes(path), image.bytes);
}

TEST_F(PriceFileTest, TrendLinesLieInEitherHeaderAndAreErasedFromTheLast) {
    // A line takes ten bytes: a 16-bit day and a 24-bit price in hundredths, twice. B0 04 00 is
    // 1200, or 12.00. Two lines fill 69 to 88 in a group header, just short of the text at 90.
    const std::string first = hex("64 00 E8 03 00 6E 00 B0 04 00"),
                      second = hex("00 01 A0 86 01 01 01 A1 86 01");
    TrendLines lines{{{100, 10.0F, 110, 12.0F}, {256, 1000.0F, 257, 1000.01F}}};
    write_file(group_path, group_image().bytes);
    ASSERT_TRUE(tkr_write_trend_lines(lines, "BANKS"));
    EXPECT_EQ(file_bytes(group_path), group_image().put(69, first + second).bytes);

    write_file(path, ticker_image(3, "SFF").put(96, first + second).bytes);
    lines = tkr_read_trend_lines("XYZ").value();
    ASSERT_TRUE(tkr_erase_trend_line(lines, "XYZ"));
    EXPECT_EQ(file_bytes(path), ticker_image(3, "SFF").put(96, first).bytes);
    // The line rises 0.2 a day and runs on past both ends: 10 + 15 × 0.2 = 13, and 10 - 10 × 0.2 =
    // 8 below.
    EXPECT_THAT(tkr_trend_values_at(lines, 115), ElementsAre(FloatNear(13.0F, 1e-5F), 0.0F));
    EXPECT_THAT(tkr_trend_values_at(lines, 90), ElementsAre(FloatNear(8.0F, 1e-5F), 0.0F));

    ASSERT_TRUE(tkr_erase_trend_line(lines, "XYZ"));
    EXPECT_EQ(file_bytes(path), ticker_image(3, "SFF").bytes);
    EXPECT_FALSE(tkr_read_trend_lines("NONE"));
}

TEST_F(PriceFileTest, MarketFileHasItsHeaderOverTheFirstRecord) {
    const MarketDayRecord record{1, 2, 3, 4, 5, 6, 7, 8, 9, 0xF000000A};
    const std::string bytes =
        hex("01 00 02 00 03 00 04 00 05 00 06 00 07 00 00 00 08 00 00 00 09 00 00 00 0A 00 00 F0");
    // 23 days are 17 weekdays; with 16 records of 32 bytes to a page, that is 512 + 32 = 544. The
    // three header days replace the first six bytes of record 0, so its first three values are not
    // kept.
    const DayNumber index_17 = kFirstDay + 23;
    ASSERT_TRUE(mkt_create_file({kFirstDay, index_17, kFirstDay + 1},
                                std::array<DatedMarketRecord, 2>{{{kFirstDay, record}, {index_17, record}}}));
    EXPECT_EQ(file_bytes(mkt_file_path()),
              Image(2).put(0, bytes).put(0, hex("B1 15 C8 15 B2 15")).put(544, bytes).bytes);

    Page page{};
    fil_put_text(page, 32, bytes);
    EXPECT_THAT(mkt_decode_day(page, 32), FieldsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 0xF000000A));
    EXPECT_FALSE(mkt_record_place(kFirstDay, kFirstDay - 1));
}

}  // namespace
}  // namespace zqr::test
