#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/screen/keyboard.h"
#include "tests/suite/main_paths.h"

namespace zqr::test {

// Random keys alone would hardly get past a ticker prompt. So this typist mixes them with the steps of a main
// path, with answers that suit the prompt, and with dates and numbers at and beyond the limits.
class RandomTypist {
public:
    // The path must outlive the typist.
    RandomTypist(std::mt19937& random, std::span<const PathStep> path);

    // The next one or more keys, for a screen as screen_text() gives it.
    std::vector<Key> keys_for(std::string_view screen);

private:
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool chance(int percent) { return below(100) < percent; }
    std::string_view any_of(std::string_view words);

    std::string path_step(std::string_view screen);
    std::vector<Key> answer(std::string_view prompt);
    std::vector<Key> nonsense();
    Key any_key();
    std::string any_date();

    std::mt19937& random_;
    std::span<const PathStep> path_;  // the steps still to come
    int nonsense_percent_;
};

}  // namespace zqr::test
