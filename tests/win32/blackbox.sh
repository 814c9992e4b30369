#!/usr/bin/env bash
# qv42.exe used as a person uses it: started under Wine on a virtual screen in a tool folder whose
# name has Japanese characters and a blank, keys pressed with xdotool. Checks what the tool leaves
# in its folder, byte for byte, and saves screenshots of the dialog and of its message boxes.
#
# Then the faults of the real system after the dialog opened (a read-only folder, a full disk, a
# file held by another program, a file replaced by a folder): each box read back, both files
# compared byte for byte.
#
# Usage: blackbox.sh <qv42.exe> <work folder under build/> <FaultHelper.exe>
set -uo pipefail

usage() { echo "usage: blackbox.sh <qv42.exe> <work folder under build/> <FaultHelper.exe>" >&2; exit 2; }
[ $# -eq 3 ] || usage
[ -f "$1" ] || { echo "blackbox.sh: no program $1" >&2; usage; }
[ -n "$2" ] || { echo "blackbox.sh: the work folder is empty" >&2; usage; }
[ -f "$3" ] || { echo "blackbox.sh: no helper $3" >&2; usage; }

exe="$(readlink -f "$1")"
work="$(mkdir -p "$2" && cd "$2" && pwd)"
helper="$(readlink -f "$3")"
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

# ended <pid>: waits (30 s at most) for the process to end; its exit code is then in ended_code
ended() {
  local _
  ended_code=""
  for _ in $(seq 300); do
    kill -0 "$1" 2>/dev/null || { ended_code=0; wait "$1" 2>/dev/null || ended_code=$?; return 0; }
    sleep 0.1
  done
  return 1
}

# shot <window id> <file>: once the window has finished painting, that is when two shots a
# quarter of a second apart are alike (5 s at most); on a loaded machine the first paint of the
# dialog can take longer than finding its window.
shot() {
  mkdir -p "$shots"
  local previous="$shots/previous-$2" _
  import -window "$1" "$previous" 2>/dev/null
  for _ in $(seq 20); do
    sleep 0.25
    import -window "$1" "$shots/$2" 2>/dev/null
    compare -metric AE "$previous" "$shots/$2" null: >/dev/null 2>&1 && break
    cp "$shots/$2" "$previous"
  done
  rm -f "$previous"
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
  check "$scenario: with exit code 0" [ "$ended_code" = 0 ]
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

# === Faults of the real system, after the dialog opened; then OK. ===
# The tool folder as the tool sees it, and the texts its boxes must show.
winpath() { printf 'Z:%s' "${1//\//\\}"; }
app_dir="$(winpath "$tool")\\"
# Each failed save names its cause and the one thing to do about it.
cause_read_only="書き込みが許可されていません|フォルダとファイルが読み取り専用でないかを確かめ"
cause_disk_full="ディスクに空きがありません|ディスクの空きを増やし"
cause_held="ほかのソフトがファイルを開いています|そのソフトでファイルを閉じ"
answer_lost() {  # answer_lost <cause>
  printf '作図データを「%sJWC_TEMP.TXT」に書き込めなかったため、寸法は作図されません（%s）。\n%sてから、もう一度実行して下さい。' \
    "$app_dir" "${1%%|*}" "${1#*|}"
}
settings_lost() {  # settings_lost <cause>
  printf '作図データはJWC_TEMP.TXTに書き込みましたが、設定ファイル「%sqv41.dat」を保存出来ませんでした（%s）。次回はこの寸法の前から続きます。\n%s、Jw_cadで今回の作図を元に戻してから、もう一度実行して下さい。' \
    "$app_dir" "${1%%|*}" "${1#*|}"
}
settings_unreadable="設定ファイル「${app_dir}qv41.dat」を読み込めませんでした（ほかのソフトがファイルを開いています）。
そのソフトでファイルを閉じてから、もう一度実行して下さい。"
host_file_missing="Jw_cadからのデータ（JWC_TEMP.TXT）が「${app_dir}」にありません。Jw_cadがこのフォルダにファイルを書き込めなかったため、寸法を作図出来ません。
qv41とqv42のファイルを、Jw_cadが書き込めるフォルダ（読み取り専用でなく、Program Filesの下でもないフォルダ）に移してから、もう一度実行して下さい。"
host_file_held="Jw_cadからのデータ「${app_dir}JWC_TEMP.TXT」を読み込めなかったため、寸法を作図出来ません（ほかのソフトがファイルを開いています）。
そのソフトでファイルを閉じてから、もう一度実行して下さい。"
fault_table="$work/faults.md"
printf '| fault | box | JWC_TEMP.TXT | qv41.dat | left in the folder |\n|---|---|---|---|---|\n' >"$fault_table"

mounted=0
unmount_tool() {
  while [ "$mounted" -gt 0 ]; do umount "$tool" 2>/dev/null || umount -l "$tool"; mounted=$((mounted - 1)); done
}
at_exit unmount_tool

# can_mount: whether this user may mount (root in most containers); the faults that need it are
# skipped, and said so, where it may not.
probe="$work/mount-probe"
mkdir -p "$probe"
if mount -t tmpfs -o size=64k tmpfs "$probe" 2>/dev/null; then umount "$probe"; can_mount=1; else can_mount=0; fi

# describe <path> <golden file>: what a file is now, for the table
describe() {
  if [ -d "$1" ]; then echo "a folder, as the fault left it"
  elif [ ! -e "$1" ]; then echo "missing"
  elif cmp -s "$1" "$golden/right_side/before/$2"; then echo "as before"
  elif cmp -s "$1" "$golden/right_side/after/$2"; then echo "the answer"
  else echo "changed"; fi
}

# Files in the tool folder beyond the tool and its two files (the fault's own fillers aside).
leftovers() { (cd "$tool" && ls -A | grep -vxE 'qv42\.exe|JWC_TEMP\.TXT|qv41\.dat|filler.*' | tr '\n' ' '); }

# fault_run <label> <inject command> <box title> <expected text> <JWC_TEMP.TXT> <qv41.dat>
#   Opens the dialog on right_side, runs the inject command, presses Enter (OK), reads the box
#   back, dismisses it; then each file must be "before", "after" or "folder".
fault_run() {
  local label="$1" inject="$2" box_title="$3" expected="$4" want_temp="$5" want_dat="$6"
  start_tool
  local id text=""
  id="$(window "$title")"
  check "$label: the dialog opens" [ -n "$id" ]
  if [ -n "$id" ]; then
    eval "$inject"
    press "$id" Return
    text="$(cd "$work" && "$WINE" "$helper" box "$box_title" 2>/dev/null)"
    check "$label: the box says what happened and what to do" [ "$text" = "$expected" ]
    [ "$text" = "$expected" ] || printf '  box text: %s\n' "$text"
    local box
    box="$(xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | grep -vx "$id" | tail -n 1)"
    [ -n "$box" ] && press "$box" Return
  fi
  check "$label: the tool ends" ended "$tool_pid"
  check "$label: with exit code 0" [ "$ended_code" = 0 ]
  local file want
  for file in JWC_TEMP.TXT qv41.dat; do
    want="$want_temp"; [ "$file" = qv41.dat ] && want="$want_dat"
    case "$want" in
      folder) check "$label: $file is still the folder" [ -d "$tool/$file" ] ;;
      *) check "$label: $file $want" same "$tool/$file" "$golden/right_side/$want/$file" ;;
    esac
  done
  check "$label: no temporary file left" [ -z "$(leftovers)" ]
  local shown="none"
  [ -n "$text" ] && shown="${text%%$'\n'*}"
  printf '| %s | %s | %s | %s | %s |\n' "$label" "$shown" "$(describe "$tool/JWC_TEMP.TXT" JWC_TEMP.TXT)" \
    "$(describe "$tool/qv41.dat" qv41.dat)" "$(leftovers)" >>"$fault_table"
  stop_tool
}

# The box titles: notices in the plain box (the application's title), refusals in "確認".
plain="$title"

if [ "$can_mount" -eq 1 ]; then
  prepare right_side JWC_TEMP.TXT qv41.dat
  fault_run "read-only tool folder (bind remount)" \
    'mount --bind "$tool" "$tool" && mounted=$((mounted + 1)) && mount -o remount,bind,ro "$tool"' \
    "$plain" "$(answer_lost "$cause_read_only")" before before
  unmount_tool

  for kind in "disk full:size=16m" "no inodes left:nr_inodes=64"; do
    label="${kind%%:*}" options="${kind#*:}"
    rm -rf "$tool"; mkdir -p "$tool"
    mount -t tmpfs -o "$options" tmpfs "$tool" && mounted=$((mounted + 1))
    cp "$exe" "$tool/qv42.exe"
    cp "$golden/right_side/before/JWC_TEMP.TXT" "$golden/right_side/before/qv41.dat" "$tool/"
    if [ "$label" = "disk full" ]; then
      fill='dd if=/dev/zero of="$tool/filler" bs=64k 2>/dev/null; true'
    else
      fill='for n in $(seq 200); do : 2>/dev/null >"$tool/filler$n" || break; done'
    fi
    fault_run "$label (tmpfs)" "$fill" "$plain" "$(answer_lost "$cause_disk_full")" before before
    unmount_tool
  done
else
  echo "skip: read-only folder, full disk, no inodes (this user may not mount)"
fi

# Another program holds a file open without sharing (FaultHelper, under the same Wine).
hold_file() {  # hold_file <name>: starts the holder and waits until it holds
  : >"$work/hold.out"
  (cd "$work" && exec "$WINE" "$helper" hold "${app_dir}$1" 60) >"$work/hold.out" 2>>"$work/wine.log" &
  holder=$!
  for _ in $(seq 150); do grep -q held "$work/hold.out" && return 0; sleep 0.2; done
  return 1
}
release() {
  [ -n "$holder" ] || return 0
  kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null; holder=""
}
holder=""

prepare right_side JWC_TEMP.TXT qv41.dat
fault_run "JWC_TEMP.TXT held open without sharing" 'hold_file JWC_TEMP.TXT' \
  "$plain" "$(answer_lost "$cause_held")" before before
release
prepare right_side JWC_TEMP.TXT qv41.dat
fault_run "qv41.dat held open without sharing" 'hold_file qv41.dat' \
  "$plain" "$(settings_lost "$cause_held")" after before
release

# start_refused <label> <expected text> [screenshot]: the tool, started now, refuses in a box
# before any dialog; Enter ends it, and neither file is touched.
start_refused() {
  local label="$1" expected="$2" picture="${3:-}" text box
  start_tool
  text="$(cd "$work" && "$WINE" "$helper" box "確認" 2>/dev/null)"
  check "$label: the box names the file and the cause" [ "$text" = "$expected" ]
  [ "$text" = "$expected" ] || printf '  box text: %s\n' "$text"
  check "$label: no dialog behind the box" [ "$(windows_named "$title")" -eq 0 ]
  box="$(window "確認")"
  [ -n "$box" ] && [ -n "$picture" ] && shot "$box" "$picture"
  [ -n "$box" ] && press "$box" Return
  check "$label: the tool ends" ended "$tool_pid"
  release
  check "$label: qv41.dat untouched" same "$tool/qv41.dat" "$golden/right_side/before/qv41.dat"
  if [ -e "$tool/JWC_TEMP.TXT" ]; then
    check "$label: JWC_TEMP.TXT untouched" same "$tool/JWC_TEMP.TXT" "$golden/right_side/before/JWC_TEMP.TXT"
  fi
  printf '| %s | %s | %s | %s | %s |\n' "$label" "${text%%$'\n'*}" \
    "$(describe "$tool/JWC_TEMP.TXT" JWC_TEMP.TXT)" "$(describe "$tool/qv41.dat" qv41.dat)" "$(leftovers)" >>"$fault_table"
  stop_tool
}

# A file held already when the tool starts: the start is refused, naming the file and why.
for held in qv41.dat JWC_TEMP.TXT; do
  prepare right_side JWC_TEMP.TXT qv41.dat
  if hold_file "$held"; then
    expected="$settings_unreadable"
    [ "$held" = JWC_TEMP.TXT ] && expected="$host_file_held"
    start_refused "$held held at the start" "$expected"
  else
    check "$held held at the start: the holder holds" false
    release
  fi
done

# A file replaced by a folder while the dialog is open.
prepare right_side JWC_TEMP.TXT qv41.dat
fault_run "JWC_TEMP.TXT replaced by a folder" 'rm "$tool/JWC_TEMP.TXT" && mkdir "$tool/JWC_TEMP.TXT"' \
  "$plain" "$(answer_lost "$cause_read_only")" folder before
prepare right_side JWC_TEMP.TXT qv41.dat
fault_run "qv41.dat replaced by a folder" 'rm "$tool/qv41.dat" && mkdir "$tool/qv41.dat"' \
  "$plain" "$(settings_lost "$cause_read_only")" after folder

# Read-only files (the attribute): a user who set it meant it, so the file is kept.
prepare right_side JWC_TEMP.TXT qv41.dat
fault_run "read-only JWC_TEMP.TXT" 'chmod a-w "$tool/JWC_TEMP.TXT"' "$plain" \
  "$(answer_lost "$cause_read_only")" before before
prepare right_side JWC_TEMP.TXT qv41.dat
fault_run "read-only qv41.dat" 'chmod a-w "$tool/qv41.dat"' "$plain" \
  "$(settings_lost "$cause_read_only")" after before

# The host's file missing (the host could not write into the folder): told at once, before
# the dialog; nothing is written or created.
prepare right_side qv41.dat
start_refused "JWC_TEMP.TXT missing" "$host_file_missing" host-file-missing.png
check "JWC_TEMP.TXT missing: none created" absent "$tool/JWC_TEMP.TXT"
echo "faults: $fault_table"

echo "screenshots: $shots"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
