# What the window's end-to-end runs under Xvfb share: finding a window by its name, and the
# picture beside the lists (PaintBox1: 430 x 610 pixels at 745, 5 of the client area) in their
# screenshots. Sourced by the scripts that drive the window (tools/test-window and
# tools/test-windows-*); those that check the picture define step TEXT and shot NAME (a
# screenshot into $work) and set client_x, client_y: where the client area's corner stands in a
# screenshot.
# shellcheck shell=bash disable=SC2154  # work, client_x and client_y are the caller's

# The id of the first visible window whose name matches $1, polled for up to $2 seconds; polled
# rather than waited for with xdotool's --sync, as a search ends with an X error (BadWindow)
# when a window closes while it is listed.
find_window() {
  local deadline=$((SECONDS + $2)) found
  while :; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [ -n "$found" ] && { echo "$found"; return 0; }
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# How many pixels of the picture differ between screenshots $1 and $2.
picture_difference() {
  local crop="[430x610+$((client_x + 745))+$((client_y + 5))]"
  compare -metric AE "$work/$1$crop" "$work/$2$crop" null: 2>&1 || true
}

# Screenshot $2 once its picture is ($3 = same) or is not ($3 = changed) that of screenshot $1;
# polled for some 30 s, as a busy machine may be slow to draw.
shot_picture() {
  local difference=
  for _ in $(seq 50); do
    shot "$2"
    difference=$(picture_difference "$1" "$2")
    [[ $difference =~ ^[0-9]+$ ]] || { step "compare: $difference"; return 1; }
    case $3 in
      same) [ "$difference" -eq 0 ] && return 0 ;;
      changed) [ "$difference" -gt 0 ] && return 0 ;;
    esac
    sleep 0.2
  done
  step "the picture of $2 is not $3 from that of $1 ($difference pixels differ)"
  return 1
}
