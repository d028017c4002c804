#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install` does for
# a user or a package, and checks the tree: the files there and nothing
# else, a valid desktop entry, the puzzle file type, an icon of each size,
# the manual pages, and programs that run from the prefix.
#   install_tree_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD=$(cd "$1" && pwd)
SOURCE=$(cd "$2" && pwd)
PREFIX=$(mktemp -d)
WORK=$(mktemp -d)
trap 'rm -rf "$PREFIX" "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
cd "$PREFIX"

ICON_SIZES=(16 32 48 64 128 256)
expected=(
  bin/tavrolin
  bin/tavrolin-cli
  libexec/tavrolin/tavrolin-cli-draw
  share/applications/tavrolin.desktop
  share/man/man1/tavrolin-cli.1.gz
  share/man/man1/tavrolin.1.gz
  share/mime/packages/tavrolin.xml
)
for size in "${ICON_SIZES[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/tavrolin.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(find . -type f -printf '%P\n' | sort) >"$WORK/files" ||
  fail "installed files differ from the list (< expected, > installed):$(echo; cat "$WORK/files")"

# The icon: a PNG of its folder's size.
for size in "${ICON_SIZES[@]}"; do
  icon=share/icons/hicolor/${size}x${size}/apps/tavrolin.png
  header=$(od -An -tx1 -N24 "$icon" 2>/dev/null | tr -d ' \n')
  printf -v dimensions '%08x%08x' "$size" "$size"
  [ "${header:0:16}" = 89504e470d0a1a0a ] && [ "${header:32:16}" = "$dimensions" ] || fail "$icon is not a ${size}x${size} PNG"
done

# The desktop entry: valid, in both languages, opening the puzzle type.
entry=share/applications/tavrolin.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
for line in 'Name=Tavrolin' 'Name\[ja\]=簡易タヴロリン' 'Comment=.+' 'Comment\[ja\]=.+' 'Exec=tavrolin %f' 'Icon=tavrolin' \
  'MimeType=application/x-tavrolin-puzzle;'; do
  grep -Eqx "$line" "$entry" || fail "$entry has no line $line"
done

# The puzzle file type: the desktop's own tool reads it, with *.tvr and the icon.
cp -r share/mime "$WORK/mime"
update-mime-database "$WORK/mime" 2>"$WORK/mime.log" || fail "update-mime-database: $(cat "$WORK/mime.log")"
grep -q ':application/x-tavrolin-puzzle:\*\.tvr$' "$WORK/mime/globs2" || fail "no *.tvr glob for the puzzle type"
grep -qx 'application/x-tavrolin-puzzle:tavrolin' "$WORK/mime/icons" || fail "the puzzle type has not the program's icon"

# The manual pages, and every command of tavrolin-cli in its page.
zcat share/man/man1/tavrolin.1.gz | grep -q '^\.TH TAVROLIN 1' || fail "tavrolin.1.gz is no manual page"
zcat share/man/man1/tavrolin-cli.1.gz >"$WORK/cli.1" && grep -q '^\.TH TAVROLIN-CLI 1' "$WORK/cli.1" ||
  fail "tavrolin-cli.1.gz is no manual page"
bin/tavrolin-cli --help >"$WORK/help" || fail "tavrolin-cli --help from the prefix"
commands=$(sed -n '/^commands:/,/^$/s/^  \([a-z-]*\) .*/\1/p' "$WORK/help")
[ -n "$commands" ] || fail "no commands in tavrolin-cli --help"
for command in $commands; do
  grep -Eq "^\.BI? $command( |$)" "$WORK/cli.1" || fail "the manual page of tavrolin-cli lacks the command $command"
done

# The programs run from the prefix with their pictures inside them.
bin/tavrolin-cli png "$SOURCE/examples/solved.tvr" "$WORK/solved.png" &&
  [ "$(od -An -tx1 -N8 "$WORK/solved.png" | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "tavrolin-cli png from the prefix"
bin/tavrolin --help >"$WORK/usage" 2>&1 && grep -q 'FILE.tvr' "$WORK/usage" || fail "tavrolin --help from the prefix"
bin/tavrolin one.tvr two.tvr 2>/dev/null
[ $? -eq 2 ] || fail "tavrolin with two files does not end with status 2"
if readelf -d bin/tavrolin bin/tavrolin-cli libexec/tavrolin/tavrolin-cli-draw | grep -Eq 'R(UN)?PATH'; then fail "an installed program keeps a library path"; fi

[ "$failures" -eq 0 ] && echo "install tree: all checks passed"
exit $((failures != 0))
