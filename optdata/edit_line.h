#pragma once

#include <optional>
#include <string>

#include "lib/screen/keyboard.h"
#include "optmodel/option_list.h"
#include "optmodel/ticker_list.h"

namespace zqr::optdata {

// The line of the option list screen on which one option is typed in, field by field.
class EditLine {
public:
    enum class Field { Code, Month, Type, Strike, Multiplier, Status };

    EditLine(const TiclistRecord& ticker, std::string listing_date);

    // Edits the current field and returns the key that left it.
    Key edit();

    // Takes what was typed and goes on to the next field, or stays when that makes no sense. A code brings up
    // its option from the list, or a new one. True once the last field is taken.
    bool accept(IndexedFile& list);

    void go_back();
    void return_to_code();
    void clear();

    Field field() const { return field_; }
    const std::string& code() const { return field_ == Field::Code ? text_ : option_.code; }
    const OptionListRecord& option() const { return option_; }

    // The option as the list holds it; nothing for a new one.
    const std::optional<OptionListRecord>& listed() const { return listed_; }

    int code_length() const;

    // The month and type that a code stands for. Nothing unless it is one of the ticker's codes.
    std::optional<OptionSortKey> read_code(std::string_view code) const;

private:
    void go_to(Field field);
    std::string stored_text() const;
    bool take_text();
    bool take_code(IndexedFile& list);

    std::string root_;
    std::string alternate_root_;
    bool is_index_;
    std::string listing_date_;

    Field field_ = Field::Code;
    std::string text_;  // of the current field
    OptionListRecord option_;
    std::optional<OptionListRecord> listed_;
};

}  // namespace zqr::optdata
