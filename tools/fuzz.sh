#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-fuzz/) and runs one of them:
#   tools/fuzz.sh [puzzle-file|text-puzzle] [RUNS [LIBFUZZER OPTIONS...]]
# The target is the puzzle file's unless named; RUNS defaults to 1000000.
# The run starts from the target's seed corpus and reproducers in tests/fuzz/
# and keeps what it adds in build-fuzz/corpus/ (build-fuzz/text-corpus/); an
# input that breaks a promise is written to build-fuzz/artifacts/. Copy it
# into the target's reproducers folder once it is understood: ./test replays
# those folders.
source "$(dirname "$0")/setup.sh"

target=puzzle-file
if [ $# -gt 0 ] && [[ ! $1 =~ ^[0-9]+$ ]]; then
  target=$1
  shift
fi
case $target in
  puzzle-file) program=puzzle_file_fuzzer prefix="" max_len=4200 ;;
  text-puzzle) program=text_puzzle_fuzzer prefix="text-" max_len=2000 ;;
  *) echo "tools/fuzz.sh: unknown target '$target' (puzzle-file or text-puzzle)" >&2; exit 2 ;;
esac

PACKAGES=(clang libclang-rt-14-dev)
install_missing_packages
configure_and_build "$TOP/build-fuzz" -DTAVROLIN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo

runs=${1:-1000000}
shift || true
mkdir -p "$TOP/build-fuzz/${prefix}corpus" "$TOP/build-fuzz/artifacts"
# The puzzle file's harness writes each input to a file: memory is faster than a disk.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
exec "$TOP/build-fuzz/tests/fuzz/$program" -runs="$runs" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$TOP/build-fuzz/artifacts/" "$@" \
  "$TOP/build-fuzz/${prefix}corpus" "$TOP/tests/fuzz/${prefix}corpus" "$TOP/tests/fuzz/${prefix}reproducers"
