# How the scripts take their arguments. A script sets USAGE (its usage lines)
# and sources this file before it installs or builds anything, so that
# --help and a wrong argument are answered at once, touching nothing.

# The usage on standard output, for --help.
show_usage() {
  printf '%s\n' "$USAGE"
}

# refuse_argument MESSAGE: the message and the usage on standard error, then
# exit 2.
refuse_argument() {
  printf '%s: %s\n' "$(basename "$0")" "$1" >&2
  printf '%s\n' "$USAGE" >&2
  exit 2
}

# is_count VALUE: true for a whole number of at least 1.
is_count() {
  [[ "$1" =~ ^[1-9][0-9]*$ ]]
}
