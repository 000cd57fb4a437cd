#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root or through sudo), builds everything in build/
# and starts the program's window on the example project build/bin/examples/Kontor.adi.
# Safe to run again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

source scripts/setup.sh

install_missing
configure_and_build
exec build/bin/aurelix build/bin/examples/Kontor.adi  # says how to run it (xvfb-run) when there is no display
