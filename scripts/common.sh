# shellcheck shell=bash
# What run.sh, test.sh and .ci/run share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly root

say() {
    echo "$*" >&2
}

# Whether the machine has what a Debian package brings, from wherever it came.
provides() {
    case $1 in
    g++) command -v c++ ;;
    ninja-build) command -v ninja ;;
    libncurses-dev) has_header curses.h ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    libgmock-dev) has_header gmock/gmock.h ;;
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    libdbd-xbase-perl) perl -MXBase -e 1 ;;
    *) command -v "$1" ;;
    esac >/dev/null 2>&1
}

has_header() {
    printf '#if !__has_include(<%s>)\n#error\n#endif\n' "$1" | c++ -x c++ -E -
}

apt_get() {
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" >&2
}

# Installs those of the named Debian packages that are missing, or ends the script with their names.
require_packages() {
    local package missing=()
    for package in "$@"; do
        provides "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if command -v apt-get >/dev/null; then
        say "Installing missing packages with apt: ${missing[*]}"
        apt_get update || true # the lists at hand may do
        apt_get install --yes --no-install-recommends "${missing[@]}" && return 0
    fi
    say "Please install these Debian packages, or their like, and try again: ${missing[*]}"
    exit 1
}

require_build_packages() {
    require_packages g++ cmake ninja-build libncurses-dev "$@"
}

require_test_packages() {
    require_build_packages libgtest-dev libgmock-dev libbenchmark-dev tmux libdbd-xbase-perl
}

# configure PRESET [CMAKE OPTION...]
configure() {
    (cd "$root" && cmake --log-level=WARNING --preset "$@" >/dev/null)
}

# build PRESET [BUILD OPTION...]
build() {
    (cd "$root" && cmake --build --preset "$@")
}

# build_and_test PRESET [CMAKE OPTION...]
build_and_test() {
    configure "$@"
    build "$1"
    (cd "$root" && ctest --preset "$1" --parallel "$(nproc)")
}
