#!/usr/bin/env bash
# Builds the suite, prepares a working directory and starts the menu in it.
#
#     ./run.sh [DIR]
#
# DIR is workspace/ beside this script unless given. A new one gets made-up sample data; data that is
# already there is never overwritten.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/scripts/common.sh"

readonly bin=$root/build/bin
readonly sample_folder=SAMPLE

# The programs find a file in any letter case.
holds() {
    [[ -n $(find . -maxdepth 1 -iname "$1" -print -quit) ]]
}

# Links are renewed, since the sources may have moved. A real file of the same name is the user's and stays.
link_programs_and_messages() {
    local file name
    for file in "$bin"/*; do
        name=${file##*/}
        [[ $name == *.* ]] || name+=.EXE
        if [[ -L $name ]] || ! holds "$name"; then
            ln -sfn "$file" "$name"
        fi
    done
}

# Without settings, data files can only be the user's own, which the sample must not be mixed into.
load_sample() {
    if [[ -n $(find . -type f \( -iname '*.idx' -o -iname '*.dat' -o -iname '*.dta' \) -print -quit) ]]; then
        say "$PWD holds data files but no QMXPARMS.IDX. Put that file back, or name a new directory."
        exit 1
    fi
    say "Filling $PWD with made-up sample data."
    [[ -e $sample_folder ]] || "$bin/ZQRDATA" sample "$sample_folder"
    "$bin/ZQRDATA" load "$sample_folder"
}

if (($# > 1)) || [[ ${1-} == -* ]]; then
    say "Usage: $0 [DIR]"
    exit 2
fi
directory=${1:-$root/workspace}

require_build_packages
configure default -DZQR_WARNINGS_AS_ERRORS=OFF
build default --target suite

mkdir -p "$directory"
cd "$directory"
holds QMXPARMS.IDX || load_sample
link_programs_and_messages
exec ./ZQR.EXE
