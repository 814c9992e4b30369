#!/usr/bin/env bash
# qv42.exe used as a person uses it: started under Wine on a virtual screen in a tool folder whose
# name has Japanese characters and a blank, keys pressed with xdotool. Checks what the tool leaves
# in its folder, byte for byte, and saves screenshots of the dialog and of a message box.
#
# Usage: blackbox.sh <qv42.exe> <work folder under build/>
set -uo pipefail

exe="$(readlink -f "$1")"
work="$(mkdir -p "$2" && cd "$2" && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
golden="$root/tests/fixtures/golden"
shots="$work/screenshots"
tool="$work/ツール フォルダ"
title="qv42－水平寸法線の作図＋"
passed=0
failed=0

# A Wine prefix of its own, so that ending its wineserver at the end touches nothing else.
export QV42_WINEPREFIX="$work/wineprefix"
"$root/scripts/wine-setup" || { echo "wine-setup failed"; exit 1; }
source "$root/scripts/wine-env"
if [ ! -f "$WINEPREFIX/.qv42-unmanaged" ]; then
  # No window manager runs on the virtual screen: Wine draws the title bars itself and does not
  # wait for a manager to answer when a window appears or goes.
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.qv42-unmanaged"
fi

# A private virtual screen: keys pressed here can never reach someone's real desktop. At exit the
# Wine session ends first, then the screen its windows are on.
source "$root/scripts/virtual-screen"
virtual_screen_start "$work/xvfb.log" || exit 1
stop_wine() { wineserver -k 2>/dev/null; }
at_exit stop_wine

check() {  # check <description> <command...>
  local what="$1"; shift
  if "$@"; then
    passed=$((passed + 1)); echo "ok:   $what"
  else
    failed=$((failed + 1)); echo "FAIL: $what"
  fi
}

same() { cmp -s "$1" "$2"; }
absent() { [ ! -e "$1" ]; }

# prepare <scenario or ""> [files...]: a fresh tool folder with qv42.exe and the scenario's input
prepare() {
  rm -rf "$tool"
  mkdir -p "$tool"
  cp "$exe" "$tool/qv42.exe"
  local scenario="$1"; shift
  local file
  for file in "$@"; do cp "$golden/$scenario/before/$file" "$tool/$file"; done
}

start_tool() {
  (cd "$tool" && exec "$WINE" "$tool/qv42.exe") >>"$work/wine.log" 2>&1 &
  tool_pid=$!
}

# window <name>: waits (30 s at most) for a visible window of that name; prints its id
window() {
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1
}

# windows_named <name>: how many visible windows have that name now
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

# press <window id> <keys...>: gives the window the keyboard and presses the keys
press() {
  local id="$1"; shift
  timeout 10 xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null
  sleep 0.3
  xdotool key --delay 80 "$@"
}

# ended <pid>: waits (30 s at most) for the process to end
ended() {
  local _
  for _ in $(seq 300); do
    kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null; return 0; }
    sleep 0.1
  done
  return 1
}

shot() {  # shot <window id> <file>
  mkdir -p "$shots"
  import -window "$1" "$shots/$2" 2>/dev/null
}

# A tool that failed to end is ended with its Wine session; the next run starts a fresh one.
stop_tool() {
  kill -0 "$tool_pid" 2>/dev/null || return 0
  wineserver -k 2>/dev/null
  wait "$tool_pid" 2>/dev/null
  wineserver -p 2>/dev/null
}

mkdir -p "$shots"
: > "$work/wine.log"
wineserver -k 2>/dev/null
# One Wine session for all runs: starting it anew for each would cost seconds every time.
wineserver -p 2>/dev/null

# --- Enter runs with the saved settings: both files as the tool core's golden run writes them.
# cp932_exchange reads the host's file in the system code page; Alt+Y is OK's access key.
for run in "right_side Return" "cp932_exchange alt+y"; do
  set -- $run
  scenario="$1" key="$2"
  prepare "$scenario" JWC_TEMP.TXT qv41.dat
  start_tool
  id="$(window "$title")"
  check "$scenario: the dialog opens" [ -n "$id" ]
  if [ -n "$id" ]; then
    [ "$scenario" = right_side ] && shot "$id" dialog.png
    press "$id" "$key"
  fi
  check "$scenario: $key ends the tool" ended "$tool_pid"
  for file in JWC_TEMP.TXT qv41.dat; do
    check "$scenario: $file as the golden run" same "$tool/$file" "$golden/$scenario/after/$file"
  done
  stop_tool
done

# --- Esc and Alt+N (Cancel) write nothing.
for key in Escape alt+n; do
  prepare right_side JWC_TEMP.TXT qv41.dat
  start_tool
  id="$(window "$title")"
  check "$key: the dialog opens" [ -n "$id" ]
  [ -n "$id" ] && press "$id" "$key"
  check "$key ends the tool" ended "$tool_pid"
  for file in JWC_TEMP.TXT qv41.dat; do
    check "$key: $file untouched" same "$tool/$file" "$golden/right_side/before/$file"
  done
  stop_tool
done

# --- Esc after a click into the notes box (Memo1, right of the options) is Cancel too.
prepare right_side JWC_TEMP.TXT qv41.dat
start_tool
id="$(window "$title")"
check "Esc in the notes box: the dialog opens" [ -n "$id" ]
if [ -n "$id" ]; then
  timeout 10 xdotool windowfocus --sync "$id" 2>/dev/null
  xdotool mousemove --window "$id" 400 120 click 1
  sleep 0.3
  xdotool key Escape
fi
check "Esc in the notes box ends the tool" ended "$tool_pid"
for file in JWC_TEMP.TXT qv41.dat; do
  check "Esc in the notes box: $file untouched" same "$tool/$file" "$golden/right_side/before/$file"
done
stop_tool

# --- Without qv41.dat: the refusal box, Enter ends the tool, nothing is created.
prepare right_side JWC_TEMP.TXT
start_tool
id="$(window "確認")"
check "no qv41.dat: the refusal box appears" [ -n "$id" ]
if [ -n "$id" ]; then
  shot "$id" refusal.png
  check "no qv41.dat: no dialog behind the box" [ "$(windows_named "$title")" -eq 0 ]
  press "$id" Return
fi
check "no qv41.dat: Enter ends the tool" ended "$tool_pid"
check "no qv41.dat: JWC_TEMP.TXT untouched" same "$tool/JWC_TEMP.TXT" "$golden/right_side/before/JWC_TEMP.TXT"
check "no qv41.dat: none created" absent "$tool/qv41.dat"
check "no qv41.dat: nothing else created" [ "$(ls -A "$tool" | wc -l)" -eq 2 ]
stop_tool

# --- 1001 typed into Edit7 (the arrow length, ninth in the tab order): a box, the dialog stays.
prepare right_side JWC_TEMP.TXT qv41.dat
start_tool
id="$(window "$title")"
check "Edit7 1001: the dialog opens" [ -n "$id" ]
if [ -n "$id" ]; then
  press "$id" Tab Tab Tab Tab Tab Tab Tab Tab
  xdotool type --delay 80 "1001"
  xdotool key Return
  for _ in $(seq 100); do [ "$(windows_named "$title")" -ge 2 ] && break; sleep 0.1; done
  check "Edit7 1001: a message box appears over the dialog" [ "$(windows_named "$title")" -eq 2 ]
  box="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vx "$id" | tail -n 1)"
  if [ -n "$box" ]; then
    shot "$box" message.png
    press "$box" Return
  fi
  sleep 1
  check "Edit7 1001: the dialog is still open" [ "$(windows_named "$title")" -eq 1 ]
  check "Edit7 1001: the tool still runs" kill -0 "$tool_pid"
  press "$id" Escape
fi
check "Edit7 1001: Esc then ends it" ended "$tool_pid"
check "Edit7 1001: qv41.dat untouched" same "$tool/qv41.dat" "$golden/right_side/before/qv41.dat"
stop_tool

# --- The host's way: cmd runs qv42.bat in the tool folder and must wait for the tool.
prepare right_side JWC_TEMP.TXT qv41.dat
cp "$root/dist/qv42.bat" "$tool/qv42.bat"
(cd "$tool" && exec "$WINE" cmd /c qv42.bat) >>"$work/wine.log" 2>&1 &
bat_pid=$!
id="$(window "$title")"
check "qv42.bat: the dialog opens" [ -n "$id" ]
if [ -n "$id" ]; then
  sleep 1
  check "qv42.bat: cmd waits while the dialog is open" kill -0 "$bat_pid"
  check "qv42.bat: the host's file is not answered yet" same "$tool/JWC_TEMP.TXT" "$golden/right_side/before/JWC_TEMP.TXT"
  press "$id" Return
fi
check "qv42.bat: cmd returns after the tool" ended "$bat_pid"
check "qv42.bat: JWC_TEMP.TXT holds the answer" same "$tool/JWC_TEMP.TXT" "$golden/right_side/after/JWC_TEMP.TXT"

echo "screenshots: $shots"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
