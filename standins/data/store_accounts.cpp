#include <algorithm>

#include "standins/data/store.h"

namespace zqr::standins {
namespace {

// Stores the values of a map as one change.
template <typename Value, typename Store>
bool store_all(std::optional<IndexedFile> file, const std::map<std::string, Value>& values, Store store) {
    return file && file->all_or_nothing([&] {
        return std::ranges::all_of(values, [&](const auto& entry) { return store(*file, entry.second); });
    });
}

// A code's rules take the place of all that it had.
bool replace_rules(IndexedFile& file, const std::vector<CommisRecord>& rules) {
    for (int number = saturate<int>(rules.size());; ++number) {
        const std::string key = com_rule_key(rules.front().code, number);
        if (!file.get(key)) break;
        if (!file.remove(key)) return false;
    }
    return std::ranges::all_of(rules, [&](const CommisRecord& rule) { return com_store_rule(file, rule); });
}

}  // namespace

bool dat_store_accounts(const DataSet& data) {
    return store_all(com_open_schedules(), data.schedules, com_store_schedule) &&
           store_all(com_open_rules(), data.rules, replace_rules) &&
           store_all(pm_open_account_list(), data.accounts, pm_store_account);
}

}  // namespace zqr::standins
