/*
 * Checks option codes, their sort keys and the indexed list that keeps options under both. The
 * list tests write through store(), read back through listed(), which loads the list by its root,
 * and end in a check of the index files. One code can stand for several strikes, so the sort key
 * carries the real one.
 */
#include "optmodel/option_list.h"

#include "tests/support/index_check.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

constexpr OptionType kCall = OptionType::Call, kPut = OptionType::Put;

TEST(OptionCode, NamesMonthTypeAndStrike) {
    // Calls use the month letters A to L and puts M to X, while the sort key keeps A to L and adds
    // C or P. The strike letter counts steps of 5 and starts over after 20: 45 is the 9th, I, and
    // 105 the 21st, A again. Half steps have letters of their own: 7.50 is U, and both 2.50 and
    // 27.50 are Z.
    const std::tuple<OptionSortKey, std::string, std::string> cases[] = {
        {{3, kCall, 4500}, "ABCCI", "CC04500"},  {{12, kPut, 750}, "ABCXU", "LP00750"},
        {{1, kPut, 2250}, "ABCMX", "AP02250"},   {{1, kCall, 2750}, "ABCAZ", "AC02750"},
        {{1, kCall, 250}, "ABCAZ", "AC00250"},   {{1, kCall, 10000}, "ABCAT", "AC10000"},
        {{1, kCall, 10500}, "ABCAA", "AC10500"}, {{6, kPut, 100500}, "ABCRA", "FP100500"},
    };
    for (const auto& [key, code, text] : cases) {
        EXPECT_EQ(opt_make_code("ABC", key), code);
        EXPECT_EQ(opt_sort_key_text(key), text);
        EXPECT_EQ(opt_parse_sort_key(text), key);
    }
    EXPECT_FALSE(opt_parse_sort_key(""));
    // M would be month 13.
    EXPECT_FALSE(opt_parse_sort_key("MC04500"));
    EXPECT_EQ(opt_code_root("TAB"), "T");
    EXPECT_EQ(opt_code_root("T"), "");
}

TEST(OptionCode, PairsIndexRoots) {
    EXPECT_EQ(opt_map_index_root(RootMapping::ToFileRoot, "XOZ"), "XOC");
    // The first three letters decide, so a full code works as well as a root.
    EXPECT_EQ(opt_map_index_root(RootMapping::ToFileRoot, "SPZAB"), "SPX");
    EXPECT_EQ(opt_map_index_root(RootMapping::ToCodeRoot, "NYA"), "NYI");
    EXPECT_FALSE(opt_map_index_root(RootMapping::ToFileRoot, "OEX"));
    EXPECT_FALSE(opt_map_index_root(RootMapping::ToCodeRoot, "OE"));
}

class OptionList : public SuiteTest {
protected:
    // This body runs before the members are destroyed, so the index is checked with the list still
    // open.
    ~OptionList() override { expect_sound_index(name, 64); }

    void store(const std::string& code, OptionSortKey key) {
        ASSERT_TRUE(opt_store_option(list, {.code = code, .key = key, .listing_date = "03/14/95"}));
    }

    static std::vector<std::string> listed() {
        const OptionPriceTable table = opt_load_option_list("ABC").value();
        std::vector<std::string> options;
        for (const OptionPriceEntry& option : table) {
            options.push_back(option.code + ' ' + opt_sort_key_text(option.key));
        }
        return options;
    }

    std::string name = opt_list_name("ABC");
    IndexedFile list = opt_open_list(name).value();
};

TEST_F(OptionList, WritesTheRecordAndLoadsInKeyOrder) {
    EXPECT_THAT(listed(), IsEmpty());
    store("ABCXU", {12, kPut, 750});
    store("ABCOI", {3, kPut, 4500});
    store("ABCCI", {3, kCall, 4500});

    EXPECT_EQ(file_bytes(name + ".DAT").substr(0, 64),
              "ABCXUDecPut\0  7.50100\0ALP0075003/14/95"s + std::string(26, '\0'));
    EXPECT_THAT(listed(), ElementsAre("ABCCI CC04500", "ABCOI CP04500", "ABCXU LP00750"));
    EXPECT_EQ(opt_find_option(list, "ABCOI").value().multiplier, 100);
    EXPECT_FALSE(opt_find_option(list, "ABCOJ"));
}

TEST_F(OptionList, AnEmptyMultiplierIsTheStandardOne) {
    store("ABCCI", {3, kCall, 4500});
    IdxEntry entry = list.first().value();
    entry.record.set_text(5, "");
    EXPECT_EQ(opt_decode_list_record(entry).value().multiplier, 100);
}

TEST_F(OptionList, AStrikeFrom1000UpComesBackAsItself) {
    store("ABCAT", {1, kCall, 10022});
    // Cut to five digits, 1002.25 would share the sort key AC10022 with the 100.22 option above.
    store("ABCAZ", {1, kCall, 100225});

    EXPECT_THAT(listed(), ElementsAre("ABCAT AC10022", "ABCAZ AC100225"));
    const OptionListRecord high = opt_find_option(list, "ABCAZ").value();
    EXPECT_EQ(high.key.strike_hundredths, 100225);
    ASSERT_TRUE(opt_delete_option(list, high));
    EXPECT_THAT(listed(), ElementsAre("ABCAT AC10022"));
    EXPECT_FALSE(list.get("ABCAZ", kByOptionCode));
}

TEST_F(OptionList, KeepsOneRecordUnderEachCodeAndSortKey) {
    store("ABCAI", {1, kCall, 4500});
    store("ABCAJ", {1, kCall, 5000});

    // 145 has the same strike letter as 45, so the new option replaces the old one under its code.
    store("ABCAI", {1, kCall, 14500});
    EXPECT_THAT(listed(), ElementsAre("ABCAJ AC05000", "ABCAI AC14500"));
    store("ABCAZ", {1, kCall, 5000});
    EXPECT_THAT(listed(), ElementsAre("ABCAZ AC05000", "ABCAI AC14500"));
    EXPECT_FALSE(list.get("ABCAJ", kByOptionCode));
    // Meets ABCAI at 145 by code and ABCAZ at 50 by sort key; both give way to the one new record.
    store("ABCAI", {1, kCall, 5000});
    EXPECT_THAT(listed(), ElementsAre("ABCAI AC05000"));
    EXPECT_EQ(opt_find_option(list, "ABCAI").value().key.strike_hundredths, 5000);
}

}  // namespace
}  // namespace zqr::test
