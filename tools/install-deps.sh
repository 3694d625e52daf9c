#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# clang and its runtime libraries (sanitizers, libFuzzer) serve tools/run-fuzz.sh
# and tools/run-sanitizers.sh.
# The Mesa packages give the virtual X server software OpenGL (llvmpipe), which
# the pixel checks of custom scene-graph geometry need (see aurivox_gl_test).
# Idempotent and non-interactive: does nothing when all packages are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-private-dev qt6-base-private-dev
  qt6-qpa-plugins qt6-svg-dev libqt6svg6
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qt-labs-platform qml6-module-qttest
  qml6-module-qt-labs-folderlistmodel
  libminizip-dev zlib1g-dev qtkeychain-qt6-dev libbenchmark-dev
  fonts-noto-core fonts-noto-extra fonts-noto-mono
  zip python3
  xvfb xauth iproute2
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0
  dbus gnome-keyring libsecret-1-0
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
