#pragma once

namespace zqr::test {

// Makes one write or rename fail for lack of disk space: the n-th, counted from 1, after this was made.
// To try every n:
//
//     for (int n = 1;; ++n) { const FileFault fault(n); ...; if (!fault.struck()) break; }
class FileFault {
public:
    explicit FileFault(int n);
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    bool struck() const { return calls_ >= failing_call_; }

    // Counts a call and tells whether it is the one to fail.
    bool strikes() const { return ++calls_ == failing_call_; }

private:
    int failing_call_;
    mutable int calls_ = 0;
};

}  // namespace zqr::test
