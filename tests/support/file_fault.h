#pragma once

namespace zqr::test {

// Makes one write or rename fail for lack of disk space: the n-th, counted from 1, after this was made.
// To try every n:
//
//     for (int n = 1;; ++n) { const FileFault fault(n); ...; if (!fault.struck()) break; }
class FileFault {
public:
    enum class Kind {
        Once,
        DiskStaysFull,  // from the n-th call on, every write stops at the end that its file has
    };

    explicit FileFault(int n, Kind kind = Kind::Once);
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    int calls() const { return calls_; }
    bool struck() const { return calls_ >= failing_call_; }

    // Counts a call and tells whether it is the one to fail.
    bool strikes() const { return ++calls_ == failing_call_ && kind_ == Kind::Once; }

    bool disk_is_full() const { return kind_ == Kind::DiskStaysFull && struck(); }

private:
    int failing_call_;
    Kind kind_;
    mutable int calls_ = 0;
};

// Makes one read fail with an input/output error: the n-th, counted from 1, after this was made.
class ReadFault {
public:
    explicit ReadFault(int n);
    ~ReadFault();
    ReadFault(const ReadFault&) = delete;
    ReadFault& operator=(const ReadFault&) = delete;

    // Counts a call and tells whether it is the one to fail.
    bool strikes() const { return ++calls_ == failing_call_; }

private:
    int failing_call_;
    mutable int calls_ = 0;
};

}  // namespace zqr::test
