#!/usr/bin/env bash
# bench/compare's Wine rounds once, so that the harness and the timed builds cannot rot: one round
# of the timed tool and the timed bare window on a private virtual screen, then the tables. Checks
# that each cycle ended by itself, that the tool's answer and settings are the golden run's, and
# that both timed builds reported their steps, the first complete paint among them.
#
# Usage: wine-cycle-once.sh <qv42steps.exe> <qv42baresteps.exe> <work folder under build/>
set -uo pipefail
[ $# -eq 3 ] || { echo "usage: wine-cycle-once.sh <qv42steps.exe> <qv42baresteps.exe> <work folder>" >&2; exit 2; }
tool_exe="$(readlink -f "$1")" bare_exe="$(readlink -f "$2")"
work="$(mkdir -p "$3" && cd "$3" && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"

export QV42_WINEPREFIX="$work/wineprefix"
"$root/scripts/wine-setup" || { echo "wine-setup failed"; exit 1; }
source "$root/scripts/wine-env"
export WINE
source "$root/scripts/virtual-screen"
virtual_screen_start "$work/xvfb.log" || exit 1
stop_wine() { wineserver -k 2>/dev/null; }
at_exit stop_wine
wineserver -p 2>/dev/null

rm -rf "$work/tool" "$work/bare"
mkdir -p "$work/tool" "$work/bare"
cp "$tool_exe" "$work/tool/"
cp "$bare_exe" "$work/bare/"
"$root/bench/wine-rounds" 1 "$work/wine.csv" "$root/tests/fixtures/golden/right_side" \
  "bare window (timed)=bare:$work/bare" "qv42.exe (timed)=tool:$work/tool" || exit 1
"$root/bench/wine-table" "$work/wine.csv" > "$work/table.md" || exit 1
cat "$work/table.md"

failed=0
check() {  # check <description> <command...>
  if "${@:2}"; then echo "ok:   $1"; else echo "FAIL: $1"; failed=1; fi
}
line() { grep "^0,$1," "$work/wine.csv"; }
check "the tool's cycle ended with exit code 0" [ "$(line 'qv42.exe (timed)' | cut -d, -f6)" = 0 ]
check "the bare window's cycle ended with exit code 0" [ "$(line 'bare window (timed)' | cut -d, -f6)" = 0 ]
check "the tool's answer and settings are the golden run's" [ "$(line 'qv42.exe (timed)' | cut -d, -f7)" = same ]
for step in entry shown painted close end; do
  check "the tool reported its step $step" grep -q "^0,qv42.exe (timed),.*[,;]$step=" "$work/wine.csv"
  check "the bare window reported its step $step" grep -q "^0,bare window (timed),.*[,;]$step=" "$work/wine.csv"
done
paints() { awk '/^\| first complete paint/ { on = 1; next } on && /^$/ { on = 0 } on' "$work/table.md"; }
check "the table gives both first paints" [ "$(paints | grep -c '| 1 of 1 |$')" -eq 2 ]
exit $failed
