#!/usr/bin/env bash
# Runs a test of the sanitizer build, and once more if LeakSanitizer itself crashed at exit: its
# tracer now and then faults on a thread that Qt is still winding down, and such a run proves
# nothing either way. Every other failure, a reported leak among them, stands.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [[ $status -ne 0 ]] && grep -q 'LeakSanitizer has encountered a fatal error' "$log"; then
    echo "LeakSanitizer crashed at exit; running the test again" >&2
    "$@"
    status=$?
fi
exit "$status"
