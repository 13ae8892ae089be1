#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each of them for a
# given number of seconds, one at a time, on a copy of its committed seed corpus.
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]   (default: 20 s, every target)
# A target that meets a crash, hang, leak or sanitizer report fails the script (the
# others still run); the input that did it is kept in build-fuzz/artifacts/, the log in
# build-fuzz/logs/
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
case $seconds in
  '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [seconds-per-target] [target...]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBREEZORA_FUZZ=ON -DBREEZORA_WITH_GL=OFF -DBUILD_TESTING=OFF >/dev/null
# Two jobs at most: the build machines are shared.
cmake --build build-fuzz -j2 --target fuzzers

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$src" .cpp)
    targets+=("${name%_fuzz}")
  done
fi

mkdir -p build-fuzz/logs build-fuzz/artifacts
failed=0
for target in "${targets[@]}"; do
  program=build-fuzz/${target}_fuzz
  [ -x "$program" ] || { echo "fuzz: no target $target" >&2; exit 2; }
  # The fuzzer adds what it finds to its working corpus; the committed seeds stay as they are.
  work=build-fuzz/corpus/$target
  rm -rf "$work"
  mkdir -p "$work"
  cp -r tests/fuzz/corpus/"$target"/. "$work"/ 2>/dev/null || true
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix=build-fuzz/artifacts/"$target"-)
  [ -f tests/fuzz/"$target".options ] && read -r -a extra <tests/fuzz/"$target".options &&
    options+=("${extra[@]}")
  [ -f tests/fuzz/"$target".dict ] && options+=(-dict=tests/fuzz/"$target".dict)
  log=build-fuzz/logs/$target.log
  status=0
  "$program" "${options[@]}" "$work" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
  features=$(grep -o 'ft: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
  corpus=$(find "$work" -type f | wc -l)
  if [ $status -eq 0 ]; then
    echo "fuzz $target: ${runs:-0} runs in ${seconds} s, coverage ${coverage:-?} edges, ${features:-?} features, corpus $corpus"
  else
    echo "fuzz $target: FAILED (status $status) after ${runs:-?} runs; log $log" >&2
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -n 20 >&2 || true
    failed=1
  fi
done
exit $failed
