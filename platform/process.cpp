#include "platform/process.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/dos_path.h"
#include "platform/terminal/signals.h"

namespace zqr::platform {
namespace {

void append_words(std::vector<std::string>& words, std::string_view text) {
    for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
        const std::size_t end = text.find(' ', start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
}

SysError start_error(int error_number) {
    switch (error_number) {
    case ENOENT:
    case ENOTDIR: return SysError::NotFound;
    case EACCES:  // on this system a file without the right to run is no program
    case ENOEXEC: return SysError::NotExecutable;
    case EMFILE:
    case ENFILE: return SysError::TooManyFiles;
    case ENOMEM: return SysError::NoMemory;
    default: return SysError::Other;
    }
}

void print_to(std::FILE* stream, std::string_view text) {
    console().release();
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

void defer_ending_signals() {
    catch_signals();
}

SysError start_program(std::string_view path, std::string_view argument_text) {
    const std::optional<std::string> file = resolve_path(path);
    if (!file || access(file->c_str(), F_OK) != 0) return SysError::NotFound;

    std::vector<std::string> words{std::string(path)};
    append_words(words, argument_text);
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The next program would know nothing of a signal that this one has only noted.
    console().release();
    stop_catching_signals();
    if (const auto signal_number = ending_signal()) end_by_signal(*signal_number);

    execv(file->c_str(), arguments.data());
    const SysError error = start_error(errno);
    catch_signals();
    return error;
}

void end_program(int status) {
    console().release();
    std::exit(status);
}

void print_line(std::string_view text) {
    print_to(stdout, text);
}

void print_error_line(std::string_view text) {
    print_to(stderr, text);
}

}  // namespace zqr::platform
