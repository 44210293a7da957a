#!/usr/bin/env bash
# Builds everything into build/ and runs the tests. Arguments go to CMake:
#
#     ./test.sh [-DZQR_WARNINGS_AS_ERRORS=ON]
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/scripts/common.sh"

require_test_packages
build_and_test default "$@"
