#!/usr/bin/env bash
# Makes the README's pictures again, from the example puzzles in examples/,
# with the program's own drawing: the window in creation, solving and
# solved mode (tavrolin-cli png) and the printed page (tavrolin-cli pdf,
# turned into a picture by pdftoppm). Installs what it lacks (Debian, as
# root or through sudo) and builds the program first.
#   tools/make_readme_pictures.sh
source "$(dirname "$0")/setup.sh"
PACKAGES=(poppler-utils)
install_missing_packages
configure_and_build "$BUILD_DIR" >/dev/null

CLI=$BUILD_DIR/cli/tavrolin-cli
PICTURES=$TOP/docs
mkdir -p "$PICTURES"
for mode in creating solving solved; do
  "$CLI" png "$TOP/examples/$mode.tvr" "$PICTURES/$mode.png"
done
page=$(mktemp --suffix=.pdf)
trap 'rm -f "$page"' EXIT
"$CLI" pdf "$TOP/examples/creating.tvr" "$page"
pdftoppm -png -r 50 -singlefile "$page" "$PICTURES/page"
ls -l "$PICTURES"
