/*
 * Manages the blocks of a price file: the header's fields, the chain of blocks for each day and
 * the list of free blocks. A day maps to a directory slot, the slot to a first block, and each
 * block to the next. The functions change the header in memory and queue block writes in the
 * FileChange of the same PriceBlocks; commit adds the header and writes both together. Blocks from
 * a freed chain are wiped and handed out again before the file grows.
 */
#include "optmodel/price_blocks.h"

#include <algorithm>
#include <limits>
#include <set>

#include "lib/calendar/date_text.h"
#include "lib/text/number_text.h"

namespace zqr {
namespace {

// The header: the directory, then these fields.
namespace offset {
constexpr std::size_t kDividendDay = 490, kTicker = 492, kVolatility = 498, kStatus = 500, kFirstDay = 501,
                      kLastDay = 503, kLastBlock = 505, kFreeHead = 507, kDividend = 509;
}

// The links of a data block and of a free block, which is otherwise all zeros.
constexpr std::size_t kNextBlock = 505;
// A free block must be zero outside this link, because opt_alloc_block recognises it by that.
constexpr std::size_t kNextFreeBlock = 0;

constexpr int kMaxBlock = std::numeric_limits<std::int16_t>::max();

std::size_t slot_offset(DayNumber day) {
    // Days 244 weekdays apart share a slot: counts 1006 and 1250 both leave 30. In C++ a negative
    // count leaves a negative remainder, so -1 is moved up to 243.
    const int remainder = day_count_weekdays(day) % kPriceDirectoryDays;
    return kWordSize * (remainder < 0 ? remainder + kPriceDirectoryDays : remainder);
}

bool is_all_zeros(ConstBytes bytes) {
    return std::ranges::all_of(bytes, [](std::byte byte) { return byte == std::byte{0}; });
}

}  // namespace

int OptionPriceHeader::slot(DayNumber day) const {
    return fil_get_word(bytes, slot_offset(day));
}

void OptionPriceHeader::set_slot(DayNumber day, int block) {
    fil_put_word(bytes, slot_offset(day), block);
}

bool OptionPriceHeader::directory_in_use() const {
    return !is_all_zeros(ConstBytes(bytes).first(kWordSize * kPriceDirectoryDays));
}

DayNumber OptionPriceHeader::first_day() const {
    return fil_get_signed_word(bytes, offset::kFirstDay);
}

DayNumber OptionPriceHeader::last_day() const {
    return fil_get_signed_word(bytes, offset::kLastDay);
}

void OptionPriceHeader::set_days(DayNumber first, DayNumber last) {
    fil_put_word(bytes, offset::kFirstDay, first);
    fil_put_word(bytes, offset::kLastDay, last);
}

bool OptionPriceHeader::covers(DayNumber day) const {
    // The last day is covered even when the header's first day lies after it.
    return day == last_day() || (day >= first_day() && day < last_day());
}

int OptionPriceHeader::last_block() const {
    return fil_get_word(bytes, offset::kLastBlock);
}

void OptionPriceHeader::set_last_block(int block) {
    fil_put_word(bytes, offset::kLastBlock, block);
}

int OptionPriceHeader::free_head() const {
    return fil_get_word(bytes, offset::kFreeHead);
}

void OptionPriceHeader::set_free_head(int block) {
    fil_put_word(bytes, offset::kFreeHead, block);
}

bool OptionPriceHeader::is_data_block(int block) const {
    // Keeps block numbers read from the file within range. It rejects 0, which stands for no
    // block, the header itself and anything past the last block.
    return block > kHeaderBlock && block <= last_block();
}

std::string OptionPriceHeader::ticker() const {
    return fil_get_text(bytes, offset::kTicker, kMaxOptionTickerLength);
}

PriceFileStatus OptionPriceHeader::status() const {
    // The stored letter is cast unchecked, so the result need not be one of the enum's named
    // values.
    return static_cast<PriceFileStatus>(fil_get_char(bytes, offset::kStatus));
}

// Leaves the directory, the day range and the block links untouched, so it can be used on a file
// with prices. The ticker fills its six bytes, 492 to 497, right up to the volatility at 498.
void OptionPriceHeader::describe(const TiclistRecord& record) {
    fil_put_word(bytes, offset::kDividendDay, day_parse_text(record.dividend_date));
    fil_put_padded_text(bytes, offset::kTicker, kMaxOptionTickerLength, record.ticker);
    fil_put_word(bytes, offset::kVolatility, txt_to_int(record.volatility_text));
    fil_put_char(bytes, offset::kStatus, static_cast<char>(record.price_file_status));
    fil_put_packed3(bytes, offset::kDividend, record.annual_dividend());
}

std::optional<OptionPriceHeader> opt_read_header_block(const File& file) {
    OptionPriceHeader header;
    if (!file.is_open() || !fil_read_page(file, kHeaderBlock, header.bytes)) return std::nullopt;
    return header;
}

bool PriceBlocks::commit() {
    OptionPriceHeader stored;
    if (!change.read(kHeaderBlock, stored.bytes)) return false;
    // The header is queued only when it differs from the stored one, so a plain read ends without
    // writing.
    if (stored.bytes != header.bytes) change.write(kHeaderBlock, header.bytes);
    return change.empty() || change.commit();
}

int opt_find_day_block(PriceBlocks& blocks, DayNumber day) {
    OptionPriceHeader& header = blocks.header;
    if (!header.covers(day)) return 0;
    // A slot that points outside the data blocks is emptied in memory; the next commit makes that
    // permanent.
    if (!header.is_data_block(header.slot(day))) header.set_slot(day, 0);
    return header.slot(day);
}

std::vector<ChainLink> opt_read_block_chain(const PriceBlocks& blocks, int first_block) {
    std::vector<ChainLink> chain;
    std::set<int> visited;
    ChainLink link{.number = first_block};
    // Ends at the first number that is no data block, was seen before or cannot be read. The set
    // stops a chain that loops back on itself, and the blocks read until then are still returned.
    while (blocks.header.is_data_block(link.number) && visited.insert(link.number).second &&
           blocks.change.read(link.number, link.block)) {
        chain.push_back(link);
        link.number = fil_get_word(link.block, kNextBlock);
    }
    return chain;
}

// Picks a block and updates the header it is given, but writes nothing to the block. That lets
// opt_write_day_block try an allocation on a copy of the header.
int opt_alloc_block(const FileChange& change, OptionPriceHeader& header) {
    const int head = header.free_head();
    OptionPriceBlock block{};
    if (header.is_data_block(head) && change.read(head, block) &&
        is_all_zeros(ConstBytes(block).subspan(kWordSize))) {
        header.set_free_head(fil_get_word(block, kNextFreeBlock));
        return head;
    }

    // A list that leads to anything but a free block is given up, so that no prices are written over.
    header.set_free_head(0);
    // Block numbers are kept in 16-bit words, so the file cannot grow past block 32767; 0 tells
    // the caller that it is full.
    if (header.last_block() >= kMaxBlock) return 0;
    header.set_last_block(std::max(header.last_block(), kHeaderBlock) + 1);
    return header.last_block();
}

void opt_free_block_chain(PriceBlocks& blocks, int first_block) {
    // The whole chain is read first, since wiping a block destroys its link to the next. Freed in
    // reverse, a chain 5, 8, 9 leaves 5 at the head, followed by 8 and 9.
    std::vector<ChainLink> chain = opt_read_block_chain(blocks, first_block);
    std::ranges::reverse(chain);
    for (const ChainLink& link : chain) {
        OptionPriceBlock freed{};
        fil_put_word(freed, kNextFreeBlock, blocks.header.free_head());
        blocks.change.write(link.number, freed);
        blocks.header.set_free_head(link.number);
    }
}

bool opt_write_day_block(PriceBlocks& blocks, DayNumber day, OptionPriceBlock block, int chain_index,
                         MoreFollow more) {
    OptionPriceHeader& header = blocks.header;
    // The old chain goes to the head of the free list in its order, so the day gets its first block back.
    if (chain_index == 1) opt_free_block_chain(blocks, header.slot(day));
    const int number = opt_alloc_block(blocks.change, header);
    if (number == 0) return false;
    if (chain_index == 1) header.set_slot(day, number);
    // Written before looking ahead, so that a free list leading back to this block finds it in
    // use.
    blocks.change.write(number, block);

    if (more == MoreFollow::Yes) {
        // The copy foretells which block the next call will get, without taking it. The caller
        // must therefore write the chain's blocks one after another, with no other allocation or
        // release between them.
        OptionPriceHeader look_ahead = header;
        fil_put_word(block, kNextBlock, opt_alloc_block(blocks.change, look_ahead));
        blocks.change.write(number, block);
    }
    // A Historical file widens its range to include the day, while in a Current file the day
    // becomes the last one even if it is earlier.
    const DayNumber last_day = header.is_historical() ? std::max(header.last_day(), day) : day;
    header.set_days(std::min(header.first_day(), day), last_day);
    return true;
}

}  // namespace zqr
