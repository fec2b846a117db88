#!/bin/bash
# Installs what building and testing need on a fresh Debian machine (run as root or with sudo).
set -euo pipefail
packages=(cmake ninja-build g++ g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth googletest
          fonts-wine procps python3 locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
# Wine runs in a German locale (see wine-session.sh).
german_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && return
  $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}
if [ ${#missing[@]} -eq 0 ]; then german_locale; exit 0; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
# wine without recommends: the 64-bit runtime only, never wine32.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
german_locale
