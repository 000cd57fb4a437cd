# Shared by run.sh and test.sh: installs what is missing (Debian 12, as root or through sudo)
# and builds everything in build/. Sourced, not run.

PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools
          qt6-translations-l10n libgtest-dev libgmock-dev googletest libbenchmark-dev
          nlohmann-json3-dev xvfb xauth libgl1-mesa-dev fonts-liberation)
# The Debian package (cpack -G DEB and its test): the library dependency scan.
PACKAGES+=(file dpkg-dev)
# pdftotext: the window tests read the text of the reports they print to PDF.
PACKAGES+=(poppler-utils)
# Only for the fuzz build of .ci/run (libFuzzer comes with clang's runtime libraries).
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Installs the packages named, or PACKAGES when none are.
install_missing() {
    local missing=() pkg wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Run as root or install sudo: ${missing[*]} are missing" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local generator=()
    # A build folder keeps the generator it was made with.
    if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null; then
        generator=(-G Ninja)
    fi
    cmake -S . -B build "${generator[@]}" -DAURELIX_BUILD_UI=ON -DAURELIX_BUILD_TESTS=ON
    cmake --build build -j"$(nproc)"
}
