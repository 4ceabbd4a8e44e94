#!/usr/bin/env bash
# Packs a generated tree with the tool and with zip, and then measures the tool's memory with a 1 GB file in the tree.
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/tree/{0..39}
lua5.4 "$bench/make_tree.lua" "$work/tree"
cd "$work/tree"
pack=("$bench/../build/contentkit" pack BuildArchive ours.zip --root . --out ..)

# measure FORMAT FILE COMMAND...: appends one figure of GNU time to FILE.
measure() { command time --format "$1" --append --output "$2" "${@:3}" >/dev/null; }
median() { sort -n "$1" | sed -n 3p; }
ratio() { lua5.4 -e "print(('%.3f'):format($1 / $2))"; }

for _ in 1 2 3 4 5; do
  rm -f ../ours.zip ../peer.zip
  measure %e ../ours.time "${pack[@]}"
  measure %e ../peer.time zip -qr ../peer.zip .
done
unzip -tq ../ours.zip >/dev/null
echo "Packing:           $(ratio "$(median ../ours.time)" "$(median ../peer.time)") of the time of zip -qr (goal: 0.6)," \
  "$(ratio "$(wc -c <../ours.zip)" "$(wc -c <../peer.zip)") of its size (goal: 1.02)"

head -c 64M /dev/urandom >large.dds
truncate --size 1G large.dds
measure %M ../memory "${pack[@]}"
unzip -tq ../ours.zip >/dev/null
echo "With a 1 GB file:  $(($(<../memory) / 1024)) MB of memory (goal: under 100)"
