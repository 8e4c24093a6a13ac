#!/usr/bin/env bash
# The Debian packages the Windows leg needs: the MinGW-w64 cross compiler, Wine to run the tests, zip
# tools for the package. As root it installs them; otherwise it prints the line to run.
set -euo pipefail
exec "$(dirname "$0")/../deps.sh" g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine zip unzip xz-utils dpkg-dev
