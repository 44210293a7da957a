#pragma once

// The blocks of a daily option price file, for option_price_file.cpp: the header with its day directory,
// the days' chains and the list of free blocks. No number read from the file is trusted.

#include <optional>
#include <string>
#include <vector>

#include "lib/files/file_change.h"
#include "optmodel/option_price_file.h"

namespace zqr {

// Block 1. Bytes that are not named here stay as they are.
struct OptionPriceHeader {
    Page bytes{};

    // The word of the directory that a day shares with every 244th weekday before and after it.
    int slot(DayNumber day) const;
    void set_slot(DayNumber day, int block);
    bool directory_in_use() const;

    DayNumber first_day() const;
    DayNumber last_day() const;
    void set_days(DayNumber first, DayNumber last);

    // Whether what the day's slot names is that day's own.
    bool covers(DayNumber day) const;

    int last_block() const;
    void set_last_block(int block);
    int free_head() const;
    void set_free_head(int block);
    bool is_data_block(int block) const;

    std::string ticker() const;
    PriceFileStatus status() const;
    bool is_historical() const { return status() == PriceFileStatus::Historical; }

    // Copies the ticker with its dividend, volatility and file status.
    void describe(const TiclistRecord& record);
};

inline constexpr int kHeaderBlock = 1;

// Nothing when the file is missing or shorter than a block.
std::optional<OptionPriceHeader> opt_read_header_block(const File& file);

// An open file with the changes made to it so far, none of which reaches it before commit().
struct PriceBlocks {
    PriceBlocks(File& file, const OptionPriceHeader& stored) : change(file), header(stored) {}

    [[nodiscard]] bool commit();

    FileChange change;
    OptionPriceHeader header;
};

using OptionPriceBlock = Page;

// The first block of a day's chain, or 0. A slot that names no data block is cleared.
int opt_find_day_block(PriceBlocks& blocks, DayNumber day);

struct ChainLink {
    int number = 0;
    OptionPriceBlock block{};
};

// A chain, up to where it ends, breaks off or loops.
std::vector<ChainLink> opt_read_block_chain(const PriceBlocks& blocks, int first_block);

// Takes a free block, or else a new one at the end. 0 when the block numbers are used up.
int opt_alloc_block(const FileChange& change, OptionPriceHeader& header);

void opt_free_block_chain(PriceBlocks& blocks, int first_block);

enum class MoreFollow : bool { No, Yes };

// Writes the chain_index-th block of a day, counted from 1. The first takes the place of the day's old
// chain. False when no block is to be had.
[[nodiscard]] bool opt_write_day_block(PriceBlocks& blocks, DayNumber day, OptionPriceBlock block,
                                       int chain_index, MoreFollow more);

}  // namespace zqr
