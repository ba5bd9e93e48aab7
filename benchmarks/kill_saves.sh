#!/usr/bin/env bash
# Kills wattmere-cli saves at random moments and reports what each left: the target must always
# be the earlier analysis or the new one, whole, and nothing may stay in the temporary folder or
# beside the target once a later save of it has run.
#
#   benchmarks/kill_saves.sh [COUNT]     (300 by default; the CLI from build/ or WATTMERE_CLI)
#
# Three rounds of COUNT saves over an existing file, each killed after a random delay (SIGKILL
# mostly, some SIGTERM and SIGINT): on this file system; with unnamed temporary files refused
# (an LD_PRELOAD shim, as on file systems without them, where the temporary file has a name
# while it is written); and, deterministically, killed at the rename under strace.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${WATTMERE_CLI:-$root/build/src/wattmere-cli}
count=${1:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out" "$work/tmp"
target="$work/out/plant.KVX"
example="$root/examples/fan-supply.KVX"

# Each side of the replacement, without the date line (a run across midnight changes it).
save() { TMPDIR="$work/tmp" "$cli" save --yes "$example" "$@" -o "$target" >/dev/null 2>&1; }
content() { grep -av '^DATE' "$1"; }
save --set A104=0.11
content "$target" >"$work/a"
save --set A104=0.22
content "$target" >"$work/b"

# A shim that refuses O_TMPFILE, as a file system without unnamed temporary files does.
cat >"$work/no_tmpfile.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
static int refuse(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }
#define WRAP(name, ...)                                                                  \
    int name(__VA_ARGS__, int flags, ...) {                                              \
        va_list ap; va_start(ap, flags); int mode = va_arg(ap, int); va_end(ap);         \
        if (refuse(flags)) { errno = EOPNOTSUPP; return -1; }
WRAP(open, const char* path)
    static int (*real)(const char*, int, ...);
    if (!real) real = dlsym(RTLD_NEXT, "open");
    return real(path, flags, mode);
}
WRAP(open64, const char* path)
    static int (*real)(const char*, int, ...);
    if (!real) real = dlsym(RTLD_NEXT, "open64");
    return real(path, flags, mode);
}
EOF
cc -shared -fPIC -O2 -o "$work/no_tmpfile.so" "$work/no_tmpfile.c" -ldl

# The mean time of an unkilled save, in microseconds: the kills fall anywhere up to 1.5 times it.
start=$(date +%s%N)
for _ in 1 2 3 4 5; do save --set A104=0.22; done
mean_us=$((($(date +%s%N) - start) / 5000))

intact=0 broken=0 killed=0 finished=0 most_beside=0 runs_leaving=0
leftovers_beside() { find "$work/out" -mindepth 1 ! -path "$target" | wc -l; }
leftovers_tmp() { find "$work/tmp" -mindepth 1 | wc -l; }

check_target() {
    content "$target" >"$work/now"
    if cmp -s "$work/now" "$work/a" || cmp -s "$work/now" "$work/b"; then
        intact=$((intact + 1))
    else
        broken=$((broken + 1))
    fi
    local beside
    beside=$(leftovers_beside)
    [ "$beside" -gt "$most_beside" ] && most_beside=$beside
    [ "$beside" -gt 0 ] && runs_leaving=$((runs_leaving + 1))
    return 0
}

round() {
    local name=$1 preload=$2
    intact=0 broken=0 killed=0 finished=0 most_beside=0 runs_leaving=0
    local signals=(KILL KILL KILL KILL KILL KILL KILL KILL TERM INT)
    for ((i = 0; i < count; i++)); do
        local edit=A104=0.11
        ((i % 2)) && edit=A104=0.22
        TMPDIR="$work/tmp" LD_PRELOAD="$preload" \
            "$cli" save --yes "$example" --set "$edit" -o "$target" >/dev/null 2>&1 &
        local pid=$!
        local delay_us=$((RANDOM * 32768 + RANDOM))
        delay_us=$((delay_us % (mean_us * 3 / 2 + 1)))
        sleep "$(printf '%d.%06d' $((delay_us / 1000000)) $((delay_us % 1000000)))"
        kill -s "${signals[RANDOM % ${#signals[@]}]}" "$pid" 2>/dev/null || true
        if wait "$pid" 2>/dev/null; then finished=$((finished + 1)); else killed=$((killed + 1)); fi
        check_target
    done
    local beside_end tmp_end
    beside_end=$(leftovers_beside)
    tmp_end=$(leftovers_tmp)
    LD_PRELOAD="$preload" save --set A104=0.11
    printf '%s: %d saves, %d killed, %d finished; target intact %d/%d (broken %d); ' \
        "$name" "$count" "$killed" "$finished" "$intact" "$count" "$broken"
    printf 'a leftover beside the target after %d runs, at most %d at once, %d at the end, ' \
        "$runs_leaving" "$most_beside" "$beside_end"
    printf '%d after one more save; ' "$(leftovers_beside)"
    printf 'temporary folder %d\n' "$tmp_end"
}

echo "wattmere-cli save takes $((mean_us / 1000)) ms on average here; kills fall in 0..$((mean_us * 3 / 2000)) ms"
round "unnamed temporary files" ""
round "named temporary files" "$work/no_tmpfile.so"

# Killed between the naming and the rename, every time: the leftover is there until the next
# save of the same file removes it.
if command -v strace >/dev/null; then
    left=0 removed=0 intact=0 broken=0
    for ((i = 0; i < 20; i++)); do
        # In a subshell, whose report of the kill goes nowhere.
        (
            TMPDIR="$work/tmp" strace -f -o /dev/null -e inject=rename:signal=SIGKILL \
                "$cli" save --yes "$example" --set A104=0.22 -o "$target" >/dev/null 2>&1 || true
        ) 2>/dev/null
        [ "$(leftovers_beside)" -eq 1 ] && left=$((left + 1))
        check_target
        save --set A104=0.11
        [ "$(leftovers_beside)" -eq 0 ] && removed=$((removed + 1))
    done
    printf 'killed at the rename: 20 saves, a leftover after %d, removed by the next save %d/20, ' \
        "$left" "$removed"
    printf 'target intact %d/20; temporary folder %d\n' "$intact" "$(leftovers_tmp)"
fi
