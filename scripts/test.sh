#!/usr/bin/env bash
# Installs what is missing, builds in Release with warnings as errors and runs the whole
# test suite; without a display each test gets a virtual X display of its own.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMFP_WARNINGS_AS_ERRORS=ON
cmake --build "$build" --parallel "$jobs"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"

# The same suite built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer;
# the first error ends the test that met it. The parameter matrix runs its reduced set there.
sanitized="$root/build/asan"
cmake -S "$root" -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMFP_WARNINGS_AS_ERRORS=ON \
    -DMFP_SANITIZE=ON
cmake --build "$sanitized" --parallel "$jobs"
# Mesa's software driver is loaded with the first OpenGL context and unloaded when the display
# closes, before the leak check at exit: the blocks it keeps for the whole process would then be
# reported with no library to name. Preloaded, it stays mapped and they stay reachable.
mesa_driver="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"
preload=()
[[ -f $mesa_driver ]] && preload=(LD_PRELOAD="$mesa_driver")
env "${preload[@]}" \
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1:verify_asan_link_order=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
    ctest --test-dir "$sanitized" --output-on-failure --parallel "$jobs"
