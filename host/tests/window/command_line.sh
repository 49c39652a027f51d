#!/bin/sh
# The real executable's command line, read before any window could open (there is no display
# here, so an attempt to open one would fail with another message and status 1): --help and
# --version print and exit 0, anything else but one file name prints one usage line on
# standard error and exits 2.
#   command_line.sh <executable>
set -u
program=$1
usage='usage: fk-mod-tool [--help | --version | FILE]'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect <status> <standard output's first line> <standard error> -- <arguments...>
expect() {
  status=$1 out=$2 err=$3
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" -ne "$status" ] || [ "$(head -n 1 "$work/out")" != "$out" ] ||
    [ "$(cat "$work/err")" != "$err" ]; then
    echo "FAILED: $*: status $got (expected $status)"
    echo "  output: $(cat "$work/out")"
    echo "  errors: $(cat "$work/err")"
    failed=1
  else
    echo "ok: $* -> $got"
  fi
}

expect 0 "$usage" '' -- --help
grep -q -- '--version  show the version and exit' "$work/out" || { echo "FAILED: --help lists --version"; failed=1; }
expect 0 'FK Mod Tool 1.0.0' '' -- --version
for arguments in '-x' '-' '--' '--verbose' '-tiny.fkmod' 'a.fkmod b.fkmod' '--help a.fkmod' \
  'a.fkmod --version'; do
  # Word splitting makes the cases' separate arguments.
  # shellcheck disable=SC2086
  expect 2 '' "$usage" -- $arguments
done
exit $failed
