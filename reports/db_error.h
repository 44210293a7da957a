#pragma once

#include <initializer_list>
#include <string_view>

namespace zqr::reports {

// The database error numbers that this program raises or acts on. The window knows the texts of more.
enum class DbError {
    Creating = 100,
    Opening = 120,
    Reading = 140,
    Writing = 160,
    Closing = 180,
    NotADatabase = 200,
    UnrecognizedField = 270,
    ClosingIndex = 310,
    KeyTooLong = 370,
    WrongType = 550,
    OutOfMemory = 900,
    MemoryAllocation = 920,
    OverwrittenMemory = 950,
};

// The database error window, with room for two lines of details. It waits for a key and then restores the
// screen. After the three memory errors the program ends with status 1.
void rpt_db_error(DbError error, std::initializer_list<std::string_view> details);

}  // namespace zqr::reports
