// compile_messages SOURCE.txt TARGET.MSG

#include <fstream>
#include <iostream>
#include <sstream>

#include "messages/message_compiler.h"

// Exits with 2 for a wrong call and 1 for a failed run.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: compile_messages SOURCE.txt TARGET.MSG\n";
        return 2;
    }
    std::ostringstream source;
    // Inserting a stream buffer fails when it yields no characters, so an empty source is reported
    // here as well as one that cannot be opened.
    if (!(source << std::ifstream(argv[1]).rdbuf())) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }

    const auto [messages, problems] = zqr::messages::msg_compile(source.str());
    for (const auto& [line, reason] : problems) std::cerr << argv[1] << ':' << line << ": " << reason << '\n';
    // Leaves before the target is opened, so a refused source keeps the old target file.
    if (!problems.empty()) return 1;

    const std::vector<std::byte> bytes = zqr::hlp_encode_file(messages);
    std::ofstream target(argv[2], std::ios::binary);
    // The flush brings out write errors that buffering would hide until after the test.
    if (!target.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
