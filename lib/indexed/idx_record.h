#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/files/bytes.h"

namespace zqr {

// How the records of an indexed file are cut into fields, numbered from 1: field i runs from bounds[i - 1]
// up to bounds[i]. Bytes beyond the last bound belong to other programs and are left as they are.
struct FieldLayout {
    std::span<const std::uint16_t> bounds;
    std::uint16_t record_length = 0;
};

// The fields of one record, all NULs to begin with.
class IdxRecord {
public:
    explicit IdxRecord(const FieldLayout& layout) : layout_(layout), bytes_(layout.bounds.back()) {}

    const FieldLayout& layout() const { return layout_; }

    // All fields, back to back.
    Bytes bytes() { return bytes_; }
    ConstBytes bytes() const { return bytes_; }

    Bytes field(int n) { return bytes().subspan(start(n), width(n)); }
    ConstBytes field(int n) const { return bytes().subspan(start(n), width(n)); }

    // Up to the field's width or its first NUL; trailing blanks stay.
    std::string text(int n) const { return fil_get_text(bytes_, start(n), width(n)); }
    char letter(int n) const { return fil_get_char(bytes_, start(n)); }

    // Cut to the field's width, or filled up with NULs.
    void set_text(int n, std::string_view text) { fil_put_padded_text(bytes_, start(n), width(n), text); }
    void set_letter(int n, char letter) { set_text(n, {&letter, 1}); }

private:
    std::size_t start(int n) const { return layout_.bounds[n - 1]; }
    std::size_t width(int n) const { return layout_.bounds[n] - start(n); }

    FieldLayout layout_;
    std::vector<std::byte> bytes_;
};

}  // namespace zqr
