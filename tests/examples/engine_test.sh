#!/usr/bin/env bash
# engine_test.sh FOLDER [CMAKE_ARGS]: builds examples/engine in FOLDER, as a project of its own that can find no
# package, and checks what it prints.
set -euo pipefail
source "$(dirname "$0")/../../tools/common.sh"

no_packages=(-DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON -DCMAKE_FIND_ROOT_PATH="$1/nowhere"
             -DCMAKE_FIND_ROOT_PATH_MODE_{PACKAGE,LIBRARY,INCLUDE}=ONLY)
cmake -S "$project/examples/engine" -B "$1" --no-warn-unused-cli "${no_packages[@]}" "${@:2}"
cmake --build "$1" --parallel "$(nproc)"
"$1/engine" "$project/content" | diff -u "$project/tests/examples/engine_output.txt" -
