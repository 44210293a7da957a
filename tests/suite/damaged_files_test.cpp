// Every main path, with one of the files that it uses missing, empty, cut short or changed at random.
// ZQR_SOAK multiplies the number of cases. A path's name and the number of a case are its seed.

#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <filesystem>
#include <limits>
#include <random>

#include "tests/suite/main_paths.h"
#include "tests/support/file_watch.h"
#include "tests/support/snapshot.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

constexpr int kMostProcessorSeconds = 20;

enum class Damage { Missing, Empty, CutShort, Bytes, Words, Doubles, Texts, Pages };
constexpr auto kDamageNames =
    std::to_array<std::string_view>({"missing", "empty", "cut short", "bytes changed", "words changed",
                                     "doubles changed", "texts changed", "a page replaced"});

class Vandal {
public:
    Vandal(std::string_view path_name, int case_number) {
        std::vector<int> words(path_name.begin(), path_name.end());
        words.push_back(case_number);
        std::seed_seq seed(words.begin(), words.end());
        random_.seed(seed);
    }

    // A file is missing or empty in one way only, so later rounds draw from the other kinds.
    Damage choose(std::size_t round, std::size_t first) {
        using enum Damage;
        if (round < kDamageNames.size()) return static_cast<Damage>((first + round) % kDamageNames.size());
        return any_of(
            std::array{CutShort, Bytes, Bytes, Words, Words, Words, Doubles, Doubles, Texts, Pages});
    }

    void damage(const std::string& path, std::string bytes, Damage kind) {
        if (kind == Damage::Missing) {
            std::filesystem::remove(path);
            return;
        }
        if (kind == Damage::Empty) {
            bytes.clear();
        } else if (kind == Damage::CutShort) {
            bytes.resize(below(bytes.size()) / any_size());
        } else if (kind == Damage::Pages) {
            replace_page(bytes);
        } else {
            for (std::size_t hits = 1 + below(any_of(std::array{2, 8, 60})); hits > 0; --hits) {
                const std::string patch = patch_of(kind, bytes.size());
                put(bytes, kind == Damage::Doubles ? double_place(bytes) : place(bytes), patch);
            }
        }
        write_file(path, bytes);
    }

private:
    std::size_t below(std::size_t limit) { return random_() % std::max<std::size_t>(limit, 1); }
    std::size_t any_size() { return 1 + below(2) * below(20); }

    template <typename T, std::size_t N>
    T any_of(const std::array<T, N>& choices) {
        return choices[below(N)];
    }

    template <typename T>
    static std::string bytes_of(T value) {
        const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
        return {bytes.begin(), bytes.end()};
    }

    static void put(std::string& bytes, std::size_t offset, const std::string& patch) {
        if (offset < bytes.size()) patch.copy(&bytes[offset], bytes.size() - offset);
    }

    // Mostly where the formats keep their headers, counts and links, and where the latest records are.
    std::size_t place(const std::string& bytes) {
        constexpr std::size_t kNodeLinks = 249, kBlockLinks = 490;
        const std::size_t page = below(bytes.size()) / kPageSize * kPageSize;
        std::size_t offset =
            any_of(std::array{below(32), below(kPageSize), page + below(8), page + kNodeLinks + below(6),
                              kBlockLinks + below(22), page + kBlockLinks + below(22),
                              bytes.size() - below(4 * kPageSize), below(bytes.size())});
        if (offset >= bytes.size()) offset = below(bytes.size());

        // Much of a file is filling, which nothing reads.
        const std::size_t used = bytes.find_first_not_of('\0', offset);
        return below(2) == 0 && used != std::string::npos ? used : offset;
    }

    // Where a double of an everyday size stands, if the file has one.
    std::size_t double_place(const std::string& bytes) {
        const std::size_t sign_byte = bytes.find_first_of("\x40\xC0", below(bytes.size()));
        const bool found = sign_byte != std::string::npos && sign_byte >= sizeof(double);
        return found ? sign_byte + 1 - sizeof(double) : place(bytes);
    }

    std::string patch_of(Damage kind, std::size_t file_size) {
        using Limits = std::numeric_limits<double>;
        switch (kind) {
        case Damage::Words:
            return bytes_of(static_cast<std::uint16_t>(any_of(std::to_array<std::size_t>(
                {0, 1, 2, below(file_size / kPageSize + 3), below(100), kMarketDate + below(20), 0x7FFF,
                 0x8000, 0xFFFF, below(0x10000)}))));
        case Damage::Doubles:
            return bytes_of(
                any_of(std::array{Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(),
                                  Limits::lowest(), Limits::denorm_min(), 1e39, 1e15, -1.0, 0.0}));
        case Damage::Texts:
            return any_of(std::to_array<std::string>(
                {"nan", "inf", "1e99", "-1", "0", "99999999", "        ", "..\\", "%s%n", "\0\0\0\0"s}));
        default: return bytes_of(static_cast<char>(below(256)));
        }
    }

    // With zeros, with ones or with another page, which makes loops of the links.
    void replace_page(std::string& bytes) {
        const auto any_page = [&] { return below(bytes.size()) / kPageSize * kPageSize; };
        const std::string other = bytes.substr(any_page(), kPageSize);
        const std::string page =
            any_of(std::array{other, other, std::string(kPageSize, '\0'), std::string(kPageSize, '\xFF')});
        put(bytes, any_page(), page);
    }

    std::mt19937 random_;
};

class DamagedFiles : public SuiteTest, public ::testing::WithParamInterface<MainPath> {
protected:
    DamagedFiles() {
        load_used_sample(console);
        sound_ = take_snapshot();
    }

    // Those that the path uses when all are sound.
    void find_files() {
        const FileWatch watch;
        const Walk done = walk(console, GetParam());
        EXPECT_THAT(done.missed_steps, IsEmpty());
        EXPECT_THAT(done.messages, IsEmpty());
        for (const std::string& path : watch.accessed_files()) {
            if (sound_.contains(path)) files.push_back(path);
        }
        restore(sound_);
        EXPECT_THAT(walk(console, with_help(GetParam())).missed_steps, IsEmpty());
    }

    // In a process of its own, so that a crash or a hang can be reported with its case. Returns the next
    // case.
    int run_until_trouble(int first, int end) {
        void* const shared =
            mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        int& n = *static_cast<int*>(shared);
        n = first;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            for (; n < end; ++n) run_case(n);
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        if (n < end) {
            const bool hangs = WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF;
            ADD_FAILURE() << "Case " << n << (hangs ? " hangs: " : " crashes: ") << set_up_case(n);
        }
        const int next = n + 1;
        munmap(shared, sizeof(int));
        return next;
    }

    std::vector<std::string> files;

private:
    // Returns what was done to which file. The paths begin with different files and kinds of damage.
    std::string set_up_case(int n) const {
        const std::size_t shift = GetParam().name.size();
        const std::size_t file = (n + shift) % files.size();
        Vandal vandal(GetParam().name, n);
        const Damage damage = vandal.choose(n / files.size(), file + shift);
        restore(sound_);
        vandal.damage(files[file], sound_.at(files[file]), damage);
        return (files[file] + ", ").append(kDamageNames[static_cast<int>(damage)]);
    }

    void run_case(int n) {
        const bool hits_messages = set_up_case(n).find(".MSG") != std::string::npos;
        const itimerval patience{.it_value = {.tv_sec = kMostProcessorSeconds}};
        setitimer(ITIMER_PROF, &patience, nullptr);
        walk(console, hits_messages ? with_help(GetParam()) : GetParam());
    }

    Snapshot sound_;
};

TEST_P(DamagedFiles, NeitherCrashNorHang) {
    find_files();
    ASSERT_THAT(files, Not(IsEmpty()));
    const int cases = static_cast<int>(files.size()) * soak_factor();
    for (int n = 0; n < cases;) n = run_until_trouble(n, cases);
    RecordProperty("cases", cases);
    RecordProperty("files", ::testing::PrintToString(files));
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, ::testing::ValuesIn(main_paths()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace zqr::test
