/*
 * Builds, searches and edits plain strings. Trimming and upper-casing a text go through
 * txt_filter(), inserting ends in txt_insert_chars(), deleting in txt_delete() and filling in
 * txt_overwrite(), so that a rule is kept in one place. The in-place calls check their arguments
 * first and leave the text untouched when they return a negative code. Letters are ASCII letters,
 * whatever the locale.
 */
#include "lib/text/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace zqr {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int position_or_none(std::size_t found) {
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

// The code for a bad position or count in a text that is edited in place; 0 when both are good.
int edit_refusal(int pos, int count, std::string_view text) {
    // The position is judged before the count, so -2 wins when both are negative. A position equal
    // to the length is good: inserting there appends, deleting there removes nothing.
    if (pos < 0) return -2;
    if (count < 0) return -1;
    return pos > txt_length(text) ? -3 : 0;
}

// The same for a copy between two texts, one of which has a size and one a position.
int copy_refusal(int pos, int count, int size, std::string_view text) {
    // The codes differ from those of edit_refusal(): here -1 is the position. The text must be the
    // one that pos counts in, the source for txt_mid() but the target for txt_overwrite().
    if (pos < 0) return -1;
    if (size <= 0) return -2;
    if (pos > txt_length(text)) return -3;
    return count < 0 ? -4 : 0;
}

}  // namespace

std::string txt_upper(std::string_view text) {
    return txt_filter(text, TextFilter::UpperCase);
}

bool txt_equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string txt_trim(std::string_view text) {
    return txt_filter(text, TextFilter::TrimLeading | TextFilter::TrimTrailing);
}

std::string txt_pad_left(std::string_view text, int width, char fill) {
    // Without the floor of 0, a text longer than the width would turn a negative difference into a
    // huge unsigned count.
    return std::string(std::max(width - txt_length(text), 0), fill).append(text);
}

std::string txt_pad_right(std::string_view text, int width) {
    return std::string(text).append(std::max(width - txt_length(text), 0), ' ');
}

std::string txt_fit_figure(std::string_view figure, int width) {
    // The width must not be negative, as it becomes the number of stars. "123456" in 5 columns
    // gives "*****".
    return txt_length(figure) > width ? std::string(width, '*') : txt_pad_left(figure, width);
}

std::string txt_right_justify(std::string_view text, int width) {
    const std::string padded = txt_pad_left(txt_filter(text, TextFilter::TrimTrailing), width);
    // The padded text is never shorter than the width, so the subtraction cannot wrap. "abcdef" in
    // a width of 4 starts at 2 and gives "cdef".
    return padded.substr(padded.size() - std::max(width, 0));
}

std::string txt_printf(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The first pass writes nothing and measures. It uses up the argument list, which is why the
    // list is started again for the second pass.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string txt_filter(std::string_view source, TextFilter steps) {
    const auto has = [steps](TextFilter step) { return (steps | step) == steps; };
    std::string text(source);
    if (has(TextFilter::RemoveBlanks)) std::erase(text, ' ');
    if (has(TextFilter::KeepLetters)) {
        std::erase_if(text, [](char c) { return c != ' ' && !txt_is_letter(c); });
    }
    // Together with KeepLetters this leaves blanks alone, since each step removes what the other
    // keeps.
    if (has(TextFilter::KeepDigits)) std::erase_if(text, [](char c) { return c != ' ' && !txt_is_digit(c); });
    if (has(TextFilter::TrimLeading)) text.erase(0, text.find_first_not_of(' '));
    // In a text of blanks nothing is found, and npos + 1 wraps to 0, so the whole text goes.
    if (has(TextFilter::TrimTrailing)) text.erase(text.find_last_not_of(' ') + 1);
    if (has(TextFilter::CollapseBlanks)) {
        const auto both_blank = [](char a, char b) { return a == ' ' && b == ' '; };
        text.erase(std::unique(text.begin(), text.end(), both_blank), text.end());
    }
    for (char& c : text) {
        if (has(TextFilter::UpperCase)) c = txt_upper(c);
        // Runs after the upper-casing, so lower case wins when both steps are asked for.
        if (has(TextFilter::LowerCase)) c = lower(c);
    }
    return text;
}

int txt_insert_chars(int pos, int count, char ch, std::string& text) {
    if (const int refusal = edit_refusal(pos, count, text)) return refusal;
    text.insert(pos, count, ch);
    return count;
}

int txt_insert_front(int count, char ch, std::string& text) {
    return txt_insert_chars(0, count, ch, text);
}

int txt_append_chars(int count, char ch, std::string& text) {
    return txt_insert_chars(txt_length(text), count, ch, text);
}

int txt_delete(int pos, int count, std::string& text) {
    if (const int refusal = edit_refusal(pos, count, text)) return refusal;
    // Deleting 5 characters from position 1 of "abc" removes 2 and returns 2.
    const int removed = std::min(count, txt_length(text) - pos);
    text.erase(pos, removed);
    return removed;
}

int txt_drop_tail(int count, std::string& text) {
    if (count < 0) return -1;
    return txt_delete(std::max(txt_length(text) - count, 0), count, text);
}

int txt_blank_tail(int count, std::string& text) {
    if (count < 0) return -2;
    // The number dropped is the number of blanks put back, so the length stays the same: 2 on
    // "abcde" gives "abc  ", and 9 on "abc" gives three blanks.
    return txt_append_chars(txt_drop_tail(count, text), ' ', text);
}

int txt_left(std::string_view src, std::string& dst, int count, int dst_size) {
    if (count < 0) return -1;
    if (dst_size <= 0) return -2;
    // One place of dst_size stays free, as for a closing NUL: a size of 10 takes at most 9
    // characters.
    if (count >= dst_size) return -3;
    dst = src.substr(0, count);
    return txt_length(dst);
}

int txt_mid(std::string_view src, std::string& dst, int pos, int count, int dst_size) {
    if (const int refusal = copy_refusal(pos, count, dst_size, src)) return refusal;
    if (count >= dst_size) return -5;
    dst = src.substr(pos, count);
    return txt_length(dst);
}

int txt_overwrite(std::string_view src, std::string& dst, int pos, int count, int limit) {
    if (const int refusal = copy_refusal(pos, count, limit, dst)) return refusal;
    // The shortest of the three limits counts: 5 characters at position 7 with a limit of 10 are
    // cut to 2. A position already past the limit gives 0, not an error. Where dst ends sooner,
    // replace() lets it grow.
    const int written = std::max(std::min({count, txt_length(src), limit - 1 - pos}), 0);
    dst.replace(pos, written, src.substr(0, written));
    return written;
}

int txt_overwrite_fill(char ch, std::string& dst, int pos, int count, int limit) {
    constexpr int kMaxCount = 4999;
    // Checked before the filler text is built, so a bad count gives -4 even when the position is
    // bad too.
    if (count < 0 || count > kMaxCount) return -4;
    return txt_overwrite(std::string(count, ch), dst, pos, count, limit);
}

int txt_find(std::string_view needle, std::string_view text) {
    // find() would report an empty needle at position 0.
    return needle.empty() ? -1 : position_or_none(text.find(needle));
}

int txt_find_char(char ch, std::string_view text) {
    return ch == '\0' ? txt_length(text) : position_or_none(text.find(ch));
}

}  // namespace zqr
