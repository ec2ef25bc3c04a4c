# The Debian packages each command needs, sourced by run.sh and test.sh.
# shellcheck disable=SC2034
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-dejavu-core fonts-liberation2 fonts-arphic-uming)
test_packages=("${build_packages[@]}" python3 libgtest-dev libgmock-dev libbenchmark-dev binutils-mingw-w64-x86-64 clang-format
  desktop-file-utils appstream dpkg-dev file pkgconf libxcb1-dev
  orca xvfb xdotool dbus-daemon at-spi2-core libgtk-3-bin lintian qt6-wayland)
