#!/usr/bin/env bash
# ./run.sh       builds the tool, checks the content and packs the compiled tree into dist/.
# ./run.sh ARGS  builds the tool and passes ARGS to it.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_packages
build release contentkit
(($# == 0)) || exec "$project/build/contentkit" "$@"

cd "$project"
build/contentkit check
build release compiled_tree
build/contentkit pack BuildArchiveSE content.arc --root build/compiled --out dist >build/pack.log
echo "Wrote dist/content.arc: $(unzip -Z1 dist/content.arc | wc -l) files, $(wc -c <dist/content.arc) bytes (log: build/pack.log)"
