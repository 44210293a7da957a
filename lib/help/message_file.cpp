/*
 * Reads numbered messages out of a block file, and builds such files in memory. A lookup goes from
 * the message number to a directory block, then to an eight-byte entry with the window and a first
 * block, and then along a chain of data blocks, whose records are joined before they are cut into
 * lines. Encoding puts the directory blocks first and the chains behind them. Blocks count from 1,
 * so a block number of 0 can mark an unused entry or the end of a chain.
 */
#include "lib/help/message_file.h"

#include <algorithm>
#include <set>

#include "lib/numbers/saturate.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

// Block 1 is the first directory block. Its entries lie at its start.
struct HelpDirBlock {
    // The 63 entries of 8 bytes take up 504 bytes, which leaves room for the two words at the end
    // of the block.
    static constexpr int kFirstBlock = 1, kEntries = 63;
    static constexpr std::size_t kNextUnusedBlock = 506, kNextBlock = 510;
};

struct HelpDirEntry {
    static constexpr std::size_t kFirstBlock = 0, kLineCount = 2, kTop = 3, kBottom = 4, kLeft = 5,
                                 kRight = 6;
    static constexpr std::size_t kStyle = 7, kSize = 8;
};

// Holds records back to back, which may run on into the next block.
struct HelpDataBlock {
    static constexpr std::size_t kNextBlock = 0, kRecords = 2, kCapacity = kPageSize - kRecords;
};

// A type, a length and a text.
struct HelpRecord {
    static constexpr std::size_t kType = 0, kLength = 1, kText = 2;
    static constexpr char kLine = '^', kLastLine = '\\', kOnlyLine = '|', kEnd = '~';
};

Bytes entry_in(Page& block, int number) {
    // Numbers start over in each block: 63 is the last entry of the first block, and 64 gives (64
    // - 1) % 63 = 0, the first entry of the second. The result points into the block.
    return Bytes(block).subspan((number - 1) % HelpDirBlock::kEntries * HelpDirEntry::kSize,
                                HelpDirEntry::kSize);
}

std::optional<Page> read_directory_block(const File& file, int number) {
    Page block;
    int block_number = HelpDirBlock::kFirstBlock;
    // Runs once more than there are links to follow, since the first pass reads block 1 itself:
    // number 64 gives links = 1 and so two reads. A link of 0 before that means the directory is
    // too short.
    for (int links = (number - 1) / HelpDirBlock::kEntries; links >= 0; --links) {
        if (block_number == 0 || !fil_read_page(file, block_number, block)) return std::nullopt;
        block_number = fil_get_word(block, HelpDirBlock::kNextBlock);
    }
    return block;
}

std::optional<HelpWindow> decode_window(ConstBytes bytes) {
    const Rect area{fil_get_byte(bytes, HelpDirEntry::kTop), fil_get_byte(bytes, HelpDirEntry::kLeft),
                    fil_get_byte(bytes, HelpDirEntry::kBottom), fil_get_byte(bytes, HelpDirEntry::kRight)};
    const auto style = static_cast<FrameStyle>(fil_get_byte(bytes, HelpDirEntry::kStyle));
    if (area.bottom >= kScreenRows || area.right >= kScreenColumns || style > FrameStyle::Corners) {
        return std::nullopt;
    }
    // Edges that are the wrong way round give a width or height of 0 or less and are turned down
    // here, like windows with no room inside the frame.
    if (area.inside().width() <= 0 || area.inside().height() <= 0) return std::nullopt;
    return HelpWindow{
        .area = area, .style = style, .line_count = fil_get_byte(bytes, HelpDirEntry::kLineCount)};
}

void encode_entry(const HelpWindow& window, int first_block, Bytes bytes) {
    const auto put = [bytes](std::size_t offset, int value) {
        fil_put_byte(bytes, offset, saturate<std::uint8_t>(value));
    };
    fil_put_word(bytes, HelpDirEntry::kFirstBlock, first_block);
    put(HelpDirEntry::kLineCount, window.line_count);
    put(HelpDirEntry::kTop, window.area.top);
    put(HelpDirEntry::kBottom, window.area.bottom);
    put(HelpDirEntry::kLeft, window.area.left);
    put(HelpDirEntry::kRight, window.area.right);
    put(HelpDirEntry::kStyle, static_cast<int>(window.style));
}

// The records of a chain, which ends where it leaves the file or comes back to a block it has visited.
std::string read_chain(const File& file, int block_number) {
    std::string records;
    std::set<int> visited;
    Page block;
    while (block_number > 0 && visited.insert(block_number).second) {
        // A block cut short by the end of the file still gives the bytes it has, but its link is
        // not followed. A failed read counts as 0 bytes and ends the chain.
        const std::size_t count =
            fil_read_at(file, (block_number - 1) * std::int64_t{kPageSize}, block).value_or(0);
        for (std::size_t i = HelpDataBlock::kRecords; i < count; ++i) records += fil_get_char(block, i);
        block_number = count == kPageSize ? fil_get_word(block, HelpDataBlock::kNextBlock) : 0;
    }
    return records;
}

void append_chain(std::string_view records, std::vector<Page>& blocks) {
    while (!records.empty()) {
        const std::string_view part = records.substr(0, HelpDataBlock::kCapacity);
        records.remove_prefix(part.size());
        Page& block = blocks.emplace_back();
        // The block just added has the number blocks.size(), so the next one is one higher. 1200
        // bytes of records become parts of 510, 510 and 180, the last with a link of 0.
        fil_put_word(block, HelpDataBlock::kNextBlock,
                     records.empty() ? 0 : static_cast<int>(blocks.size()) + 1);
        fil_put_text(block, HelpDataBlock::kRecords, part);
    }
}

std::string encode_records(std::span<const HelpLine> lines) {
    const char last_type = lines.size() == 1 ? HelpRecord::kOnlyLine : HelpRecord::kLastLine;
    std::string records;
    for (const HelpLine& line : lines) {
        records += &line == &lines.back() ? last_type : HelpRecord::kLine;
        records += static_cast<char>(line.text.size());
        records += line.text;
    }
    return records + HelpRecord::kEnd;
}

// A stored page ends with a line marked Last, which is taken out again when another page begins.
// Two pages with the lines A, B and C, D therefore give A, C and D. The text ends at its first NUL
// or after 82 characters.
void add_line(std::vector<HelpLine>& lines, char type, std::string_view text) {
    const bool starts_page = lines.empty() || lines.back().mark == HelpLineMark::Last;
    HelpLineMark mark = HelpLineMark::Last;
    if (type == HelpRecord::kLine) mark = starts_page ? HelpLineMark::First : HelpLineMark::Further;
    if (!lines.empty() && (mark == HelpLineMark::First || type == HelpRecord::kOnlyLine)) lines.pop_back();
    lines.push_back(
        {mark, std::string(text.substr(0, std::min<std::size_t>(text.find('\0'), kMaxHelpLineLength)))});
}

}  // namespace

Rect HelpWindow::text_area() const {
    Rect text = area.inside();
    if (text.width() > 2) {
        ++text.left;
        --text.right;
    }
    return text;
}

File hlp_open_file(std::string_view name) {
    return fil_open_checked(name, OpenMode::Read, Quiet::Yes);
}

std::optional<HelpMessage> hlp_read_message(const File& file, HelpId id) {
    if (!file.is_open() || id.number() <= 0) return std::nullopt;
    std::optional<Page> block = read_directory_block(file, id.number());
    if (!block) return std::nullopt;
    const ConstBytes bytes = entry_in(*block, id.number());
    const int first_block = fil_get_word(bytes, HelpDirEntry::kFirstBlock);
    const std::optional<HelpWindow> window = decode_window(bytes);
    if (first_block == 0 || !window) return std::nullopt;

    HelpMessage message{*window, hlp_load_lines(file, first_block)};
    if (!message.lines.empty()) {
        txt_mid(message.lines.front().text, message.window.title, kHelpTitleStart, kHelpTitleLength,
                kHelpTitleLength + 1);
    }
    return message;
}

std::vector<HelpLine> hlp_load_lines(const File& file, int first_block) {
    const std::string chain = read_chain(file, first_block);
    std::vector<HelpLine> lines;
    for (std::string_view rest = chain; rest.size() >= HelpRecord::kText;) {
        const char type = rest[HelpRecord::kType];
        // Goes through unsigned char because a plain char may be signed, and a length of 200 would
        // then become a huge size.
        const std::size_t length = static_cast<unsigned char>(rest[HelpRecord::kLength]);
        const bool is_line =
            type == HelpRecord::kLine || type == HelpRecord::kLastLine || type == HelpRecord::kOnlyLine;
        if (!is_line || rest.size() < HelpRecord::kText + length) break;
        add_line(lines, type, rest.substr(HelpRecord::kText, length));
        rest.remove_prefix(HelpRecord::kText + length);
    }
    return lines;
}

std::vector<std::byte> hlp_encode_file(const std::map<int, HelpMessage>& messages) {
    const auto directory_index = [](int number) { return (number - 1) / HelpDirBlock::kEntries; };
    // The map is sorted, so its last key is the highest number and sets the size of the directory:
    // 64 has index 1 and needs 2 blocks. Numbers must be 1 or higher.
    const int directory_blocks = messages.empty() ? 1 : directory_index(messages.rbegin()->first) + 1;
    std::vector<Page> blocks(directory_blocks);
    const auto next_block = [&blocks] { return static_cast<int>(blocks.size()) + 1; };

    for (int block = 1; block < directory_blocks; ++block) {
        fil_put_word(blocks[block - 1], HelpDirBlock::kNextBlock, block + 1);
    }
    for (const auto& [number, message] : messages) {
        // The entry has to be written before the chain is added, while next_block() still gives
        // the chain's first block. Skipped numbers keep a zeroed entry, which hlp_read_message()
        // takes for no message.
        encode_entry(message.window, next_block(), entry_in(blocks[directory_index(number)], number));
        append_chain(encode_records(message.lines), blocks);
    }
    fil_put_word(blocks.front(), HelpDirBlock::kNextUnusedBlock, next_block());

    const ConstBytes bytes = std::as_bytes(std::span(blocks));
    return {bytes.begin(), bytes.end()};
}

}  // namespace zqr
