#pragma once

// Changes to an option list's files as a whole.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "optmodel/option_list.h"

namespace zqr::optdata {

// An open option list that knows how many options it holds.
class CountedList {
public:
    // Nothing after the file error window.
    static std::optional<CountedList> open(std::string_view name);

    IndexedFile& file() { return file_; }
    int count() const { return count_; }
    bool is_full() const { return count_ >= kMaxListedOptions; }

    // The option takes the place of those with its code or its month, type and strike.
    [[nodiscard]] bool store(const OptionListRecord& option);
    // Whether an option of another month, type or strike has the option's code: storing the option would take
    // that one away.
    bool code_is_taken(const OptionListRecord& option);
    // Whether an option of the key's month, type and strike is listed.
    bool holds(const OptionSortKey& key);
    [[nodiscard]] bool remove(const OptionListRecord& option);

    [[nodiscard]] bool all_or_nothing(const std::function<bool()>& work);

private:
    CountedList(IndexedFile file, int count) : file_(std::move(file)), count_(count) {}

    IndexedFile file_;
    int count_;
};

// The name under which a ticker's new list is written.
std::string opt_work_list_name(std::string_view ticker);

// Has an empty list filled, which then replaces the ticker's closed list. After a failure, which has been
// shown, the old list is whole.
[[nodiscard]] bool opt_rewrite_list(std::string_view ticker, const std::function<bool(CountedList&)>& fill);

}  // namespace zqr::optdata
