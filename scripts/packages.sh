# Installs the Debian packages a step needs, when any is missing.
# Usage: source scripts/packages.sh; kestrix_packages build run|test|package|win32

KESTRIX_BUILD_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev
  libgmock-dev libpulse-dev libsndfile1-dev libsodium-dev libsystemd-dev libxcb1-dev libmosquitto-dev fonts-dejavu-core fonts-urw-base35
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n fonts-noto-core fonts-noto-cjk"
# lupdate/lrelease and their CMake support (qt6-tools-dev, qt6-l10n-tools) make
# the translations; qt6-translations-l10n gives Qt's own texts (a message
# box's button) in each language; the fit tests measure the texts on the
# fonts a workstation shows them in: DejaVu and URW for the Latin scripts,
# Noto (fonts-noto-core: Arabic) and Noto CJK (Chinese).
KESTRIX_RUN_PACKAGES="xvfb xauth pulseaudio-utils x11-xkb-utils qt6-translations-l10n"
# at-spi2-core, python3-pyatspi and gir1.2-atspi-2.0: the accessibility bus and a
# screen reader's view of the real program (tests/gui/atspi_lib.py).
KESTRIX_TEST_PACKAGES="xvfb xauth xdotool x11-utils x11-xkb-utils procps imagemagick pulseaudio pulseaudio-utils
  xserver-xephyr openbox x11-xserver-utils clang-format clang-tidy dbus python3-dbusmock
  systemd-journal-remote chromium systemd-container libpam-systemd libglib2.0-bin e2fsprogs passwd util-linux
  mosquitto mosquitto-clients openssl nodejs gdb at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi"
KESTRIX_PACKAGE_PACKAGES="build-essential debhelper dpkg-dev lintian desktop-file-utils appstream"
# The Windows cross build and its tests under wine on a virtual display;
# python3 makes the Windows program's translations (scripts/translation_table.py).
KESTRIX_WIN32_PACKAGES="g++-mingw-w64-x86-64-posix wine wine64 fonts-wine libgtest-dev python3 xvfb xauth
  xdotool imagemagick"

kestrix_packages() {
  local wanted="" missing="" pkg
  for step in "$@"; do
    case "$step" in
      build) wanted="$wanted $KESTRIX_BUILD_PACKAGES" ;;
      run) wanted="$wanted $KESTRIX_RUN_PACKAGES" ;;
      test) wanted="$wanted $KESTRIX_TEST_PACKAGES" ;;
      package) wanted="$wanted $KESTRIX_PACKAGE_PACKAGES" ;;
      win32) wanted="$wanted $KESTRIX_WIN32_PACKAGES" ;;
    esac
  done
  for pkg in $wanted; do
    if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
      missing="$missing $pkg"
    fi
  done
  [ -z "$missing" ] && return 0
  echo "Installing missing Debian packages:$missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}
