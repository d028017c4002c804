#!/usr/bin/env bash
# Builds the puzzle file's fuzz target with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer (in build-fuzz/) and runs it:
#   tools/fuzz.sh [RUNS [LIBFUZZER OPTIONS...]]     RUNS defaults to 1000000
# The run starts from the seed corpus and the reproducers in tests/fuzz/ and
# keeps what it adds in build-fuzz/corpus/; an input that breaks a promise
# is written to build-fuzz/artifacts/. Copy it into tests/fuzz/reproducers/
# once it is understood: ./test replays that folder.
source "$(dirname "$0")/setup.sh"

PACKAGES=(clang libclang-rt-14-dev)
install_missing_packages
configure_and_build "$TOP/build-fuzz" -DTAVROLIN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo

runs=${1:-1000000}
shift || true
mkdir -p "$TOP/build-fuzz/corpus" "$TOP/build-fuzz/artifacts"
# The harness writes each input to a file: memory is faster than a disk.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
exec "$TOP/build-fuzz/tests/fuzz/puzzle_file_fuzzer" -runs="$runs" -max_len=4200 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$TOP/build-fuzz/artifacts/" "$@" \
  "$TOP/build-fuzz/corpus" "$TOP/tests/fuzz/corpus" "$TOP/tests/fuzz/reproducers"
