#include "optdata/list_files.h"

#include <tuple>

#include "lib/settings/settings.h"
#include "lib/text/text.h"
#include "optmodel/option_price_file.h"

namespace zqr::optdata {
namespace {

bool fill_new_list(const std::string& name, const std::function<bool(CountedList&)>& fill) {
    std::optional<CountedList> list = CountedList::open(name);
    return list && list->all_or_nothing([&] { return fill(*list); });
}

}  // namespace

std::optional<CountedList> CountedList::open(std::string_view name) {
    std::optional<IndexedFile> file = opt_open_list(name);
    if (!file) return std::nullopt;
    const auto options = opt_read_list_records(*file);
    if (!options) return std::nullopt;
    return CountedList(std::move(*file), static_cast<int>(options->size()));
}

bool CountedList::store(const OptionListRecord& option) {
    return all_or_nothing([&] {
        const std::optional<OptionListRecord> namesake = opt_find_option(file_, option.code);
        if (namesake && namesake->key != option.key) --count_;
        if (!file_.get(opt_sort_key_text(option.key), kBySortKey)) ++count_;
        return opt_store_option(file_, option);
    });
}

bool CountedList::code_is_taken(const OptionListRecord& option) {
    const std::optional<OptionListRecord> holder = opt_find_option(file_, option.code);
    return holder && holder->key != option.key;
}

bool CountedList::holds(const OptionSortKey& key) {
    // An empty list is not searched, since a search gives an empty key order its first page: the list's key
    // orders then take their pages in the order in which they get their first options.
    return count_ > 0 && file_.get(opt_sort_key_text(key), kBySortKey).has_value();
}

bool CountedList::remove(const OptionListRecord& option) {
    if (!opt_delete_option(file_, option)) return false;
    --count_;
    return true;
}

bool CountedList::all_or_nothing(const std::function<bool()>& work) {
    const int count_before = count_;
    if (file_.all_or_nothing(work)) return true;
    count_ = count_before;
    return false;
}

std::string opt_work_list_name(std::string_view ticker) {
    // Cut to eight characters, a long ticker's work name could be that of a real list. No ticker has a '$'
    // inside.
    const std::string_view stem = txt_length(ticker) <= kMaxOptionTickerLength ? ticker : "LIST$";
    return prm_data_path(DataDirectory::Option, std::string(stem) + "333");
}

bool opt_rewrite_list(std::string_view ticker, const std::function<bool(CountedList&)>& fill) {
    const std::string work_name = opt_work_list_name(ticker);
    if (!idx_delete_files(work_name)) return false;
    if (fill_new_list(work_name, fill) && idx_replace_files(work_name, opt_list_name(ticker))) return true;
    std::ignore = idx_delete_files(work_name);
    return false;
}

}  // namespace zqr::optdata
