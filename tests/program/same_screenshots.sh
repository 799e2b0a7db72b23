# Sourced by the program checks that play a replay two ways: compares the screenshots of the two
# runs' folders byte for byte.
#
#   same_screenshots WHO FOLDER_A FOLDER_B   prints each screenshot of A that B does not match
#                                            (prefixed "WHO: "), and the number of screenshots
#                                            compared; fails when one differs or A has none

same_screenshots() {
  local who="$1" a="$2" b="$3" shots shot differ=0
  shots="$(cd "$a" && find . -name '*.png' | sort)"
  if [ -z "$shots" ]; then
    echo "$who: no screenshot to compare" >&2
    return 1
  fi
  while IFS= read -r shot; do
    if ! cmp -s "$a/$shot" "$b/$shot"; then
      echo "$who: $shot differs" >&2
      differ=$((differ + 1))
    fi
  done <<<"$shots"
  [ "$differ" -eq 0 ] || return 1
  wc -l <<<"$shots"
}
