#!/bin/sh
# Packages as a machine without dpkg-dev would: dpkg-shlibdeps is hidden in a mount namespace of
# the test's own, behind a file that cannot be run. cpack must then fail with a message saying
# what is missing, and make no package. A user other than root makes the namespace inside a user
# namespace of their own; skipped (77) where neither can be made.
# Run as: check_packaging_tools.sh BUILD_TREE WORK_FOLDER
build=$1 work=$2
if unshare --mount true 2>/dev/null; then
  namespace="unshare --mount"
elif unshare --map-root-user --mount true 2>/dev/null; then
  namespace="unshare --map-root-user --mount"
else
  echo "no mount namespace can be made here: skipped"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
$namespace sh -c "mount --bind /dev/null /usr/bin/dpkg-shlibdeps && cpack -G DEB --config '$build/CPackConfig.cmake' -B '$work'" \
  >"$work/cpack.log" 2>&1
status=$?
if [ "$status" -eq 0 ] || ! grep -q "dpkg-shlibdeps is missing" "$work/cpack.log" || ls "$work"/*.deb >/dev/null 2>&1; then
  echo "cpack without dpkg-shlibdeps ended with $status:"; cat "$work/cpack.log"; exit 1
fi
echo "cpack refused to package without dpkg-shlibdeps"
