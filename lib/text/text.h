#pragma once

// Small operations on texts. Positions count from 0. Those that edit in place return a count, or a
// small negative code for a bad argument.

#include <string>
#include <string_view>

namespace zqr {

constexpr bool txt_is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr char txt_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr bool txt_is_letter(char c) {
    return txt_upper(c) >= 'A' && txt_upper(c) <= 'Z';
}
constexpr bool txt_is_empty(std::string_view text) {
    return text.empty();
}

// The length as an int, for arithmetic on screen columns.
constexpr int txt_length(std::string_view text) {
    return static_cast<int>(text.size());
}

// The character at a position; NUL outside the text.
constexpr char txt_char_at(std::string_view text, int pos) {
    return pos >= 0 && pos < txt_length(text) ? text[pos] : '\0';
}

// The first character: the answer in a one-letter field. NUL for an empty text.
constexpr char txt_first(std::string_view text) {
    return txt_char_at(text, 0);
}

// The way back, for a character or a code that is one.
template <typename Letter>
std::string txt_of_letter(Letter letter) {
    return letter == Letter{'\0'} ? std::string() : std::string(1, static_cast<char>(letter));
}

std::string txt_upper(std::string_view text);
bool txt_equal_ignoring_case(std::string_view a, std::string_view b);

// Without blanks at either end.
std::string txt_trim(std::string_view text);

// Fills up to the width in front or behind. A longer text stays as it is.
std::string txt_pad_left(std::string_view text, int width, char fill = ' ');
std::string txt_pad_right(std::string_view text, int width);

// A figure right-aligned, or stars when it is too long: cut short, it would read as another.
std::string txt_fit_figure(std::string_view figure, int width);

// Exactly width characters: the text without its trailing blanks, right-aligned. A longer text loses its
// leftmost characters.
std::string txt_right_justify(std::string_view text, int width);

[[gnu::format(printf, 1, 2)]] std::string txt_printf(const char* format, ...);

// The steps of txt_filter(), applied in this order. They combine with '|'.
enum class TextFilter : unsigned {
    RemoveBlanks = 1,
    KeepLetters = 2,  // and blanks
    KeepDigits = 4,   // and blanks
    TrimLeading = 8,
    TrimTrailing = 16,
    CollapseBlanks = 32,
    UpperCase = 64,
    LowerCase = 128,
};
constexpr TextFilter operator|(TextFilter a, TextFilter b) {
    return static_cast<TextFilter>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
std::string txt_filter(std::string_view source, TextFilter steps);

// Return count; -1 for a negative count, -2 for a negative position, -3 for one beyond the end.
int txt_insert_chars(int pos, int count, char ch, std::string& text);
int txt_insert_front(int count, char ch, std::string& text);
int txt_append_chars(int count, char ch, std::string& text);

// Return how many characters went, with the same codes.
int txt_delete(int pos, int count, std::string& text);
int txt_drop_tail(int count, std::string& text);

// Blanks the last characters and returns how many; -2 for a negative count.
int txt_blank_tail(int count, std::string& text);

// Copy a part of src into dst, which may hold dst_size - 1 characters, and return its length.
// txt_left: -1 negative count, -2 no size, -3 count does not fit.
// txt_mid: -1 negative position, -2 no size, -3 position beyond the end, -4 negative count, -5 does not fit.
int txt_left(std::string_view src, std::string& dst, int count, int dst_size);
int txt_mid(std::string_view src, std::string& dst, int pos, int count, int dst_size);

// Write over dst from pos, which may grow to limit - 1 characters, and return how many were written.
// -1 negative position, -2 no limit, -3 position beyond the end, -4 bad count.
int txt_overwrite(std::string_view src, std::string& dst, int pos, int count, int limit);
int txt_overwrite_fill(char ch, std::string& dst, int pos, int count, int limit);

// The first position of a needle, or -1. An empty needle is never found; NUL is found at the end.
int txt_find(std::string_view needle, std::string_view text);
int txt_find_char(char ch, std::string_view text);

}  // namespace zqr
