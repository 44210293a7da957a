/*
 * Checks the option price file down to its bytes: how a day's options are packed, found, replaced
 * and dropped, and what survives damage and failed writes. Block 1 is the header, whose weekday
 * slots name the first block of a day's chain; a data block holds 20 records of 25 bytes and a
 * link to the next. Blocks that a day gives up go on a free list and are used again.
 * opt_save_day_prices stores a table as given, while opt_enter_day_prices also compacts the day
 * and moves the range of days the file keeps.
 */
#include <cmath>
#include <random>

#include "lib/text/text.h"
#include "tests/optmodel/listed_ticker.h"
#include "tests/support/file_fault.h"

namespace zqr::test {
namespace {

// Day 5553 is weekday 3967, which has slot 63.
constexpr std::size_t kMarketSlot = 2 * 63;
// Places of words within a 512-byte block. The slots fill bytes 0 to 487, 244 of two bytes, and
// 3967 modulo 244 is 63. Byte 505 holds the next block in a data block, but the last block in the
// header.
constexpr std::size_t kNext = 505, kLastBlock = 505, kFreeHead = 507;

OptionPriceTable quotes(int count, float bid = 1.0F) {
    OptionPriceTable options;
    for (int n = 0; n < count; ++n) {
        options.push_back({txt_printf("A%04d", n), {4, OptionType::Call, 500 * (n + 1)}, bid, bid + 0.25F});
    }
    return options;
}

// Steps from Monday to Friday: 6 weekdays after Wednesday 1 March 1995 is Thursday 9 March.
DayNumber weekdays_after(DayNumber day, int count) {
    return static_cast<DayNumber>(day_from_weekday_count(day_count_weekdays(day) + count));
}

class OptionPriceFile : public ListedTickerTest {
protected:
    int word(int block, std::size_t offset) const {
        return fil_get_word(fil_bytes_of(file_bytes(path)), (block - 1) * kPageSize + offset);
    }

    void patch(int block, std::size_t offset, const std::string& bytes) const {
        patch_file(path, (block - 1) * kPageSize + offset, bytes);
    }

    std::size_t count_on(DayNumber day) const { return opt_load_day_prices(path, day).options.size(); }
};

TEST_F(OptionPriceFile, HasTheSharedLayout) {
    const OptionPriceEntry option{"ACMPI", {4, OptionType::Put, 4500}, 2.5F, 300.125F, 70000, 513};
    ASSERT_TRUE(opt_save_day_prices(path, kMarketDate, {&option, 1}));

    std::string header(488, '\0');
    header[kMarketSlot] = 2;
    // Days 5539 and 5553, 1 and 15 March, appear as A3 15 and B1 15, the volatility of 30 as 1E 00
    // and the historical status as H.
    header += hex("00 00 B1 15") + "ACME\0\0"s + hex("1E 00") + 'H' + hex("A3 15 B1 15 02 00 00 00 78 00 00");
    // Strike 4500 is 94 11 00, bid 2.5 is 2 units and 16 32nds, and ask 300.125 is 300 units and 4
    // 32nds. 1A marks the end of the day.
    std::string block = "ACMPIDP" + hex("94 11 00 02 00 10 00 2C 01 04 00 70 11 01 01 02 00 00 1A");
    block.resize(kPageSize);
    EXPECT_EQ(file_bytes(path), header + block);

    const OptionPriceEntry read = opt_lookup_day_prices(path, kMarketDate, "ACMPI").value();
    EXPECT_EQ(std::tie(read.key, read.bid, read.ask, read.volume, read.open_interest),
              std::tie(option.key, option.bid, option.ask, option.volume, option.open_interest));
    EXPECT_FALSE(opt_lookup_day_prices(path, kMarketDate, "ACMP"));
    EXPECT_EQ(opt_load_day_prices(opt_price_file_path("X"), kMarketDate).status, DayPricesStatus::CannotOpen);
}

TEST_F(OptionPriceFile, KeepsEvery32ndAndRoundsOtherPrices) {
    // 2.10 is 67.2 32nds and is kept as 67, or 2.09375; 2.9999 rounds up into the next unit.
    std::vector<std::pair<float, float>> cases{
        {2.10F, 2.09375F}, {0.03F, 0.03125F}, {2.9999F, 3.0F}, {-1.0F, 0.0F}};
    // 1024 units are 32,768 32nds, one more than a signed 16-bit word holds. Steps of 0.03125 are
    // exact in binary, so the loop meets units + 1 without drift.
    for (const float units : {0.0F, 1023.0F, 1024.0F, 4100.0F, 9998.0F}) {
        for (float price = units; price <= units + 1; price += 0.03125F) cases.emplace_back(price, price);
    }
    OptionPriceTable options;
    // These options share the code A0000, so they are compared by place and not looked up.
    for (const auto& [price, kept] : cases) options.push_back(quotes(1, price).front());
    ASSERT_TRUE(opt_save_day_prices(path, kMarketDate, options));

    const OptionPriceTable loaded = opt_load_day_prices(path, kMarketDate).options;
    ASSERT_EQ(loaded.size(), cases.size());
    for (std::size_t n = 0; n < cases.size(); ++n) {
        EXPECT_EQ(loaded[n].bid, cases[n].second) << cases[n].first;
    }
}

// A price typed with two decimals is kept at the nearest 32nd, and a price above 0 is never kept as none,
// so that the day's compaction keeps the option.
TEST_F(OptionPriceFile, KeepsTheNearest32ndOfATypedPrice) {
    std::vector<std::pair<float, float>> cases{{0.001F, 0.03125F}, {0.015F, 0.03125F}, {0.05F, 0.0625F},
                                               {0.99F, 1.0F},      {1.99F, 2.0F},      {9998.99F, 9999.0F}};
    for (const int units : {0, 1, 4100}) {
        for (int n = 1; n < 32; ++n) {
            // Rounding to cents moves a price by up to 0.005, or 0.16 of a 32nd, so the nearest
            // 32nd is still the exact price it came from.
            const double exact = units + n / 32.0;
            cases.emplace_back(static_cast<float>(std::round(exact * 100) / 100), static_cast<float>(exact));
        }
    }
    OptionPriceTable options = quotes(static_cast<int>(cases.size()));
    for (std::size_t n = 0; n < cases.size(); ++n) options[n].bid = cases[n].first;
    ASSERT_TRUE(opt_enter_day_prices(path, kMarketDate, options));

    EXPECT_EQ(count_on(kMarketDate), cases.size());
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const auto stored = opt_lookup_day_prices(path, kMarketDate, options[n].code);
        EXPECT_EQ(stored ? stored->bid : -1.0F, cases[n].second) << cases[n].first;
    }
}

TEST_F(OptionPriceFile, ChainsBlocksAndUsesThemAgain) {
    ASSERT_TRUE(opt_save_day_prices(path, kMarketDate, quotes(41)));
    // 41 options fill blocks 2 and 3 and put one in block 4. A full block has its end mark at byte
    // 500 when the chain ends there, and 0 when it goes on.
    EXPECT_THAT((std::vector{word(2, 500), word(2, kNext), word(3, kNext), word(4, 25), word(4, kNext)}),
                ElementsAre(0, 3, 4, 0x1A, 0));
    EXPECT_EQ(file_bytes(path).substr(2 * kPageSize, 5), "A0020");
    EXPECT_TRUE(opt_lookup_day_prices(path, kMarketDate, "A0040"));

    ASSERT_TRUE(opt_save_day_prices(path, kMarketDate, quotes(20)));
    EXPECT_THAT((std::vector{word(1, kMarketSlot), word(2, 500), word(2, kNext)}), ElementsAre(2, 0x1A, 0));
    EXPECT_THAT((std::vector{word(1, kFreeHead), word(3, 0), word(4, 0)}), ElementsAre(3, 4, 0));
    EXPECT_EQ(count_on(kMarketDate), 20U);

    // 60 options need three blocks: 3 and 4 off the free list, then a new block 5.
    ASSERT_TRUE(opt_save_day_prices(path, kMarketDate - 1, quotes(60)));
    EXPECT_THAT((std::vector{word(1, kMarketSlot - 2), word(3, kNext), word(4, kNext), word(1, kLastBlock)}),
                ElementsAre(3, 4, 5, 5));
}

TEST_F(OptionPriceFile, CompactionKeepsTheQuotedOptionsOfEveryBlock) {
    OptionPriceTable options = quotes(243);
    options[0].bid = options[100].ask = 0;
    ASSERT_TRUE(opt_enter_day_prices(path, kMarketDate, options));
    const OptionPriceTable kept = opt_load_day_prices(path, kMarketDate).options;
    ASSERT_EQ(kept.size(), 241U);
    // A0000 without a bid and A0100 without an ask are gone, so place 99 holds A0101.
    EXPECT_EQ(kept.front().code + kept[99].code + kept.back().code, "A0001A0101A0242");

    ASSERT_TRUE(opt_save_day_prices(path, kMarketDate, quotes(3, 0)));
    ASSERT_TRUE(opt_compact_day_prices(path, kMarketDate));
    EXPECT_EQ(word(1, kMarketSlot), 0);
    EXPECT_EQ(opt_load_day_prices(path, kMarketDate).status, DayPricesStatus::NoPrices);
}

TEST_F(OptionPriceFile, ADayNeverGetsAtTheSlotOfAnother) {
    ASSERT_TRUE(opt_enter_day_prices(path, kMarketDate, quotes(1)));
    const std::string before = file_bytes(path);
    // 244 weekdays either way lead to the same slot 63, so a filled slot does not prove that the
    // day asked for has prices.
    for (const DayNumber other : {weekdays_after(kMarketDate, 244), weekdays_after(kMarketDate, -244)}) {
        EXPECT_FALSE(opt_lookup_day_prices(path, other, "A0000"));
        EXPECT_TRUE(opt_delete_price_days(path, other, other));
        EXPECT_TRUE(opt_compact_day_prices(path, other));
    }
    console.then(shows("FILE WRITE ERROR")).press(Key::Enter);
    EXPECT_FALSE(opt_enter_day_prices(path, weekdays_after(kMarketDate, -244), quotes(2)));
    EXPECT_EQ(file_bytes(path), before);

    EXPECT_TRUE(opt_delete_price_days(path, kMarketDate - 9, kMarketDate));
    EXPECT_EQ(count_on(kMarketDate), 0U);
}

TEST_F(OptionPriceFile, AHistoricalFileKeeps244Weekdays) {
    const DayNumber first = date(1995, 3, 1);
    for (int n = 0; n < 7; ++n) ASSERT_TRUE(opt_enter_day_prices(path, weekdays_after(first, n), quotes(1)));
    ASSERT_TRUE(opt_enter_day_prices(path, weekdays_after(first, 243), quotes(1)));
    EXPECT_EQ(count_on(first), 1U);

    // Weekday 249 moves the first day on by 6, to 9 March. The day 244 after the old first one
    // shares its slot, which must have been emptied. The last block stays 9 because the new day
    // uses a block of the dropped ones.
    ASSERT_TRUE(opt_enter_day_prices(path, weekdays_after(first, 249), quotes(2)));
    EXPECT_EQ(opt_read_price_header("ACM", LastDay::Stored).first_day, date(1995, 3, 9));
    EXPECT_EQ(stored_ticker().first_price_date, "03/09/95");
    EXPECT_EQ(count_on(date(1995, 3, 9)), 1U);
    EXPECT_EQ(count_on(weekdays_after(first, 244)), 0U);
    EXPECT_EQ(count_on(weekdays_after(first, 249)), 2U);
    EXPECT_EQ(word(1, kLastBlock), 9);
}

TEST_F(OptionPriceFile, ACurrentFileStartsEmptyAndKeepsOneDay) {
    ASSERT_TRUE(opt_enter_day_prices(path, kMarketDate - 1, quotes(30)));
    turn_current();
    EXPECT_EQ(file_bytes(path).size(), kPageSize);
    EXPECT_EQ(opt_read_price_header("ACM", LastDay::Due).last_day, kMarketDate);

    ASSERT_TRUE(opt_enter_day_prices(path, kMarketDate, quotes(1)));
    // An earlier day also replaces the stored one, and takes over its block.
    ASSERT_TRUE(opt_enter_day_prices(path, kMarketDate - 2, quotes(2)));
    EXPECT_EQ(word(1, kMarketSlot), 0);
    EXPECT_EQ(count_on(kMarketDate - 2), 2U);
    EXPECT_EQ(word(1, kLastBlock), 2);
    EXPECT_EQ(stored_ticker().first_price_date, "03/13/95");
}

TEST_F(OptionPriceFile, TheHeaderTellsWhichDayIsDue) {
    const auto read = [](std::string_view root, LastDay last_day) {
        const PriceDirectory directory = opt_read_price_header(root, last_day);
        return std::tuple(directory.status, directory.first_day, directory.last_day);
    };
    using enum PriceDirectoryStatus;
    const DayNumber first = date(1995, 3, 1);
    EXPECT_EQ(read("X", LastDay::Due), std::tuple(Missing, kMarketDate - 244, kMarketDate));
    EXPECT_EQ(read("ACM", LastDay::Due), std::tuple(Behind, first, first));

    ASSERT_TRUE(opt_enter_day_prices(path, date(1995, 3, 10), quotes(1)));
    // 10 March 1995 is a Friday, so the next day due is Monday the 13th.
    EXPECT_EQ(read("ACM", LastDay::Due), std::tuple(Behind, first, date(1995, 3, 13)));
    EXPECT_EQ(read("ACM", LastDay::Stored), std::tuple(UpToDate, first, date(1995, 3, 10)));
}

TEST_F(OptionPriceFile, SurvivesBadLinks) {
    ASSERT_TRUE(opt_save_day_prices(path, kMarketDate, quotes(41)));
    // Block 3 now points back to block 2. Reading must stop after the 40 options of these two and
    // not go round.
    patch(3, kNext, hex("02 00"));
    EXPECT_EQ(count_on(kMarketDate), 40U);

    // A free list that leads into the day's chain.
    patch(1, kFreeHead, hex("03 00"));
    ASSERT_TRUE(opt_save_day_prices(path, kMarketDate - 1, quotes(1)));
    EXPECT_EQ(count_on(kMarketDate), 40U);

    // Block 9 is past the end of the file. The failed lookup also clears the slot, so even a
    // lookup can write to the file.
    patch(1, kMarketSlot, hex("09 00"));
    EXPECT_FALSE(opt_lookup_day_prices(path, kMarketDate, "A0000"));
    EXPECT_EQ(word(1, kMarketSlot), 0);
}

TEST_F(OptionPriceFile, TakesADayWhateverItsBlocksHold) {
    std::mt19937 random(7);
    ASSERT_TRUE(opt_save_day_prices(path, kMarketDate, quotes(100)));
    const std::string sound = file_bytes(path);
    for (int run = 0; run < 50; ++run) {
        std::string bytes = sound;
        for (std::size_t n = kPageSize; n < bytes.size(); ++n) {
            // The values stay below 8, so no code letters or 1A mark remain and the day reads as
            // empty, while the words they form can pass for block numbers.
            bytes[n] = static_cast<char>(random() % 2 * (random() % 8));
        }
        // The file has six blocks, so 1 names the header and 7 a block past the end.
        bytes[kFreeHead] = static_cast<char>(random() % 8);
        write_file(path, bytes);
        EXPECT_EQ(count_on(kMarketDate), 0U);
        ASSERT_TRUE(opt_enter_day_prices(path, kMarketDate, quotes(70)));
        EXPECT_EQ(count_on(kMarketDate), 70U);
    }
}

TEST_F(OptionPriceFile, AFailedWriteLeavesWhatWasStored) {
    turn_current();
    ASSERT_TRUE(opt_enter_day_prices(path, kMarketDate - 1, quotes(30)));
    const std::string before = file_bytes(path);
    console.set_key_source([] { return Key::Enter; });
    // Tries fault after fault until the entry goes through. A refusal without a struck fault ends
    // the test, which would otherwise loop on.
    for (int n = 1;; ++n) {
        const FileFault fault(n);
        if (opt_enter_day_prices(path, kMarketDate, quotes(50, 2))) break;
        ASSERT_TRUE(fault.struck());
        EXPECT_EQ(file_bytes(path), before) << n;
        EXPECT_EQ(stored_ticker().first_price_date, "03/14/95") << n;
    }
    EXPECT_EQ(count_on(kMarketDate), 50U);
}

}  // namespace
}  // namespace zqr::test
