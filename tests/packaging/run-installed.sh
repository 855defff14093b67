# Sourced by the packaging checks: runs the program of an installed tree ($1, the tree's root
# with usr/bin/tavimo) headless, without --assets, through a short script that opens a card set
# and comes back, and fails unless it reached the study screen and the main menu again.
run_installed() {
  local root="$1" scratch
  scratch="$(mktemp -d)"
  printf 'wait 0.5\ntap AnimalsHome\nwait 1.5\nkey back\nwait 1.5\nquit\n' > "$scratch/script.txt"
  if ! "$root/usr/bin/tavimo" --headless --data-dir "$scratch/data" --script "$scratch/script.txt" \
      --log "$scratch/log.txt" --screenshot "$scratch/menu.png" > "$scratch/out.txt" 2>&1; then
    cat "$scratch/out.txt" >&2
    echo "FAIL: the installed program did not run its script" >&2
    return 1
  fi
  if ! grep -qF "### FBA.LogScreen: Study" "$scratch/log.txt" ||
      [ "$(grep -cF "### FBA.LogScreen: MainMenu" "$scratch/log.txt")" -ne 2 ]; then
    echo "FAIL: the installed program did not open a card set and come back to the menu" >&2
    return 1
  fi
  [ -s "$scratch/menu.png" ] || { echo "FAIL: no screenshot" >&2; return 1; }
  rm -rf "$scratch"
}
