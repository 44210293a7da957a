#pragma once

#include <map>
#include <string>

namespace zqr::test {

// The bytes of every file in the sandbox or one of its directories, by paths such as "TICKERS/UPCO.DTA".
using Snapshot = std::map<std::string, std::string>;

Snapshot take_snapshot(const std::string& directory = ".");

// Puts the files back, and deletes those that have been made since.
void restore(const Snapshot& snapshot);

}  // namespace zqr::test
