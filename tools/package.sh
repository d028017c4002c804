#!/usr/bin/env bash
# Builds the Debian package (tavrolin_VERSION_ARCH.deb in build-package/)
# from a release build, with CPack. Installs what it lacks (Debian, as root
# or through sudo): the build's packages and dpkg-shlibdeps, which names the
# libraries the package depends on.
#   tools/package.sh
source "$(dirname "$0")/setup.sh"
PACKAGES=(dpkg-dev file)
install_missing_packages

PACKAGE_DIR=$TOP/build-package
configure_and_build "$PACKAGE_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
(cd "$PACKAGE_DIR" && cpack -G DEB >/dev/null)
ls "$PACKAGE_DIR"/tavrolin_*.deb
