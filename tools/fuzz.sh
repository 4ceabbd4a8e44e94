#!/usr/bin/env bash
# Runs the fuzzer, seeded with the content. Arguments go to libFuzzer: tools/fuzz.sh -runs=1000000
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages ci
build sanitize content_fuzzer
cd "$project/build/sanitize"
mkdir -p corpus
tests/content_fuzzer -dict="$project/tests/fuzz/tokens.dict" -max_len=8192 -timeout=10 "$@" corpus "$project/content"
