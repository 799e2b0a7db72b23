# What the test scripts share, sourced by them after setting check_name: `fail TEXT` prints a
# failure under the script's name and counts it; `finish TEXT` prints TEXT when nothing failed
# and, as the script's last command, gives its status.
failures=0
fail() {
  echo "$check_name: FAILED: $*"
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] && echo "$check_name: $*"
  [ "$failures" -eq 0 ]
}
