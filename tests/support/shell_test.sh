# What every shell test starts with: a scratch folder removed on exit and a count of
# failures. Sourced, not run: . "$(dirname "$0")/../support/shell_test.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
