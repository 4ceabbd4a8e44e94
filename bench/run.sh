#!/usr/bin/env bash
# Builds and runs all benchmarks. Takes about two minutes.
set -euo pipefail
source "$(dirname "$0")/../tools/common.sh"

install_packages
build release
"$project/build/bench/content_bench"
"$project/bench/pack.sh"
