# What the scripts that play the real program at the desk share. A script sources it, calls
# `on_display "$@"` first, and then `start PROGRAM ARGUMENTS...` in a work folder of its own.
# Kept when KEEP is set: the work folder, with the trace, the dumps and the program's errors.

# Runs the calling script again on a virtual display of its own, with --inside and the program's
# absolute path as its first arguments. Exits 77, a skip, where there is no virtual display or no
# xdotool.
on_display() {
    [[ ${1-} != --inside ]] || return 0
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
    exec "$(dirname "${BASH_SOURCE[0]}")/../support/with-display" "$0" --inside "$(realpath "$1")"
}

# A new work folder, entered; it goes at the end, with every process named in `started`.
started=()
enter_work_folder() {
    work=$(mktemp -d)
    cd "$work" || exit 1
    trap finish EXIT
}
finish() {
    local process
    for process in ${started[@]+"${started[@]}"}; do kill "$process" 2>/dev/null || true; done
    for process in ${started[@]+"${started[@]}"}; do wait "$process" 2>/dev/null || true; done
    cd /
    [[ -n ${KEEP-} ]] || rm -rf "$work"
}

# Starts PROGRAM at the desk with its trace in `trace` and its errors in `errors`; it plays the
# script lines written to descriptor 3.
start() {
    [[ -n ${work-} ]] || enter_work_folder
    mkfifo commands
    "$1" --desktop --trace --data-dir data "${@:2}" --script - <commands >trace 2>errors &
    pid=$!
    started+=("$pid")
    exec 3>commands
}

fail() { echo "FAIL: $* (in $work)"; grep -E ' (event|warning|error) ' trace || true; exit 1; }

# Trace lines up to here are left out of what `await` looks at.
seen=0
mark() { seen=$(wc -l <trace); }

# Waits until the trace holds TEXT, a pattern of grep, after the mark: at most SECONDS, 30 by
# default.
await() {
    for _ in $(seq $((${2:-30} * 10))); do
        tail -n "+$((seen + 1))" trace | grep -q -- "$1" && return
        sleep 0.1
    done
    fail "no '$1' in the trace"
}

# Writes the active objects to NAME.json, by default to the next number, and waits until it has
# been written. The last dump's name is in `last`.
dumps=0
dump() {
    dumps=$((dumps + 1))
    last=${1:-$dumps}
    rm -f "$last.json"
    echo "dump $last.json" >&3
    for _ in $(seq 100); do [[ -s $last.json ]] && return; sleep 0.1; done
    fail "no dump $last"
}

# The world position "X Y Z" of the object at PATH in the dump NAME, by default the last one:
# where [NAME] PATH
where() {
    local name=$last
    if (($# == 2)); then name=$1 && shift; fi
    awk -v path="\"path\": \"$1\"," '
        index($0, path) { found = 1; skip = 1; next }
        found && skip { skip = 0; next }
        found && n < 3 { gsub(/[ ,]/, ""); printf "%s ", $0; n++ }' "$name.json"
}

# Whether the object at PATH is active in the dump NAME.
has() { grep -q "\"path\": \"$2\"," "$1.json"; }
