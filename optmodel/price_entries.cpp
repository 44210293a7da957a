/*
 * Turns a day's option quotes into the bytes of its chain of blocks and back. Encoding packs
 * fixed-size entries into block after block and puts one end mark behind the last; decoding walks
 * the links in order and stops at that mark. Both directions share the same offsets, so a change
 * of layout has to suit reader and writer alike.
 */
#include "optmodel/price_entries.h"

#include <algorithm>

#include "lib/numbers/saturate.h"

namespace zqr {
namespace {

// One option's quote. A price is two words: whole units and 32nds.
namespace entry {
constexpr std::size_t kCode = 0, kMonth = 5, kType = 6, kStrike = 7, kBid = 10, kAsk = 14, kVolume = 18,
                      kOpenInterest = 21, kSize = 25;
constexpr std::size_t kFractionOfPrice = 2;
}  // namespace entry

// The end mark follows a day's last entry. Behind a full block stands either the mark or 0.
constexpr std::size_t kEntriesPerBlock = 20, kEntriesEnd = kEntriesPerBlock * entry::kSize;
constexpr std::uint8_t kEndMark = 0x1A;

constexpr int kTicksPerUnit = 32;
constexpr float kMaxPrice = 32767.0F;

// Both words are joined as 32nds before the one division: 5 and 8 make 168 ticks, which is 5.25.
float get_price(ConstBytes bytes, std::size_t offset) {
    const int ticks =
        fil_get_word(bytes, offset) * kTicksPerUnit + fil_get_word(bytes, offset + entry::kFractionOfPrice);
    return static_cast<float>(ticks) / kTicksPerUnit;
}

// A price between two 32nds is kept at the nearer, as the price fields round, and a price above 0 at 1/32 at
// least: a quote kept as no price would be dropped with its option.
int price_in_ticks(float price) {
    return std::max(round_to<int>(price * kTicksPerUnit), 1);
}

// A price of 0 or less is stored as 0. The cap comes before the conversion to ticks, so 40000
// becomes 32767 and 0, while 0.01 becomes 0 and 1.
void put_price(Bytes bytes, std::size_t offset, float price) {
    const int ticks = price > 0 ? price_in_ticks(std::min(price, kMaxPrice)) : 0;
    fil_put_word(bytes, offset, ticks / kTicksPerUnit);
    fil_put_word(bytes, offset + entry::kFractionOfPrice, ticks % kTicksPerUnit);
}

std::int32_t get_count(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::int32_t>(fil_get_uint24(bytes, offset));
}

void put_count(Bytes bytes, std::size_t offset, std::int32_t count) {
    fil_put_uint24(bytes, offset, std::min(saturate<std::uint32_t>(count), kMaxUint24));
}

OptionPriceEntry decode_entry(ConstBytes bytes) {
    return {.code = fil_get_text(bytes, entry::kCode, kOptionCodeLength),
            .key = {.month = fil_get_char(bytes, entry::kMonth) - 'A' + 1,
                    .type = opt_type_of(fil_get_char(bytes, entry::kType)),
                    .strike_hundredths = get_count(bytes, entry::kStrike)},
            .bid = get_price(bytes, entry::kBid),
            .ask = get_price(bytes, entry::kAsk),
            .volume = get_count(bytes, entry::kVolume),
            .open_interest = get_count(bytes, entry::kOpenInterest)};
}

void encode_entry(const OptionPriceEntry& option, Bytes bytes) {
    fil_put_padded_text(bytes, entry::kCode, kOptionCodeLength, option.code);
    // The call's letter serves puts too, because the type has a byte of its own and decoding
    // counts the month from A, whatever the type.
    fil_put_char(bytes, entry::kMonth, opt_month_letter(option.key.month, OptionType::Call));
    fil_put_char(bytes, entry::kType, static_cast<char>(option.key.type));
    put_count(bytes, entry::kStrike, option.key.strike_hundredths);
    put_price(bytes, entry::kBid, option.bid);
    put_price(bytes, entry::kAsk, option.ask);
    put_count(bytes, entry::kVolume, option.volume);
    put_count(bytes, entry::kOpenInterest, option.open_interest);
}

}  // namespace

std::vector<OptionPriceEntry> opt_decode_day_entries(std::span<const ChainLink> chain) {
    std::vector<OptionPriceEntry> options;
    for (const ChainLink& link : chain) {
        for (std::size_t offset = 0; offset < kEntriesEnd; offset += entry::kSize) {
            if (fil_get_byte(link.block, offset) == kEndMark) return options;
            options.push_back(decode_entry(ConstBytes(link.block).subspan(offset, entry::kSize)));
        }
        // Twenty entries fill bytes 0 to 499. Byte 500 then tells whether the day goes on: 0 leads
        // to the next link, and any other value ends the day even if the chain is longer.
        if (fil_get_byte(link.block, kEntriesEnd) != 0) break;
    }
    return options;
}

std::vector<OptionPriceBlock> opt_encode_day_entries(std::span<const OptionPriceEntry> options) {
    std::vector<OptionPriceBlock> blocks(1);
    std::size_t offset = 0;
    for (const OptionPriceEntry& option : options) {
        // A block is added only when another entry needs it: 20 entries give one block with the
        // mark at byte 500, and 21 give two with the mark at byte 25 of the second.
        if (offset == kEntriesEnd) {
            blocks.emplace_back();
            offset = 0;
        }
        encode_entry(option, Bytes(blocks.back()).subspan(offset, entry::kSize));
        offset += entry::kSize;
    }
    // Without options the mark lands on byte 0, so an empty day decodes to no entries.
    fil_put_byte(blocks.back(), offset, kEndMark);
    return blocks;
}

}  // namespace zqr
