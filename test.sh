#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root or through sudo), builds everything in build/
# and runs all tests. Safe to run again: installed packages are left alone and the build is
# incremental.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

source scripts/setup.sh

install_missing
configure_and_build
# Window tests run without a display.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi
ctest --test-dir build --output-on-failure -j"$(nproc)"
