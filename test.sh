#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to CTest: ./test.sh -R Playback
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_packages
build release
cd "$project"
ctest --preset release --parallel "$(nproc)" "$@"
