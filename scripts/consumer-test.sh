#!/usr/bin/env bash
# Builds the Debian packages from the normal build folder, unpacks them into
# a throwaway root and uses nothing else: a C program built through
# pkg-config and one built through find_package(Quellstore) save and recover
# an image, the unpacked tavrenol-cli runs on the template it finds under
# share/tavrenol, the library's control files (symbols, shlibs, Multi-Arch,
# no ldconfig scripts) and hardening are as Debian wants them, and lintian
# finds no error or warning in the packages.
#   BUILD_DIR=build scripts/consumer-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${BUILD_DIR:-build}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "consumer-test: $*" >&2
  exit 1
}

echo "== packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/debs" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/debs/*.deb)
[ ${#debs[@]} -eq 3 ] || fail "expected 3 packages, got: ${debs[*]##*/}"
# Packing the same build again gives the same bytes: no time or order of
# this run goes into a package.
sleep 1
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/again" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed the second time"; }
for deb in "${debs[@]}"; do
  cmp -s "$deb" "$work/again/${deb##*/}" || fail "${deb##*/} differs when packed again"
done
root=$work/root
for deb in "${debs[@]}"; do
  echo "${deb##*/}"
  dpkg-deb -x "$deb" "$root"
done
libdir=$(dirname "$(find "$root/usr" -name 'libQuellstore.so.0' | head -1)")
[ -d "$libdir" ] || fail "no libQuellstore.so.0 in the packages"

echo "== pkg-config"
flags=$(PKG_CONFIG_SYSROOT_DIR=$root PKG_CONFIG_LIBDIR=$libdir/pkgconfig PKG_CONFIG_PATH="" \
  PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1 PKG_CONFIG_ALLOW_SYSTEM_LIBS=1 pkg-config --cflags --libs quellstore)
echo "$flags"
# shellcheck disable=SC2086 # the flags are words
cc -Wall -Werror -H "$root/usr/share/doc/libquellstore-dev/examples/consumer.c" $flags -o "$work/pc-consumer" 2>"$work/headers"
grep -q "^\. $root/usr/include/qs_svr_db.h" "$work/headers" || fail "the header did not come from the packages"
LD_LIBRARY_PATH=$libdir "$work/pc-consumer" "$work/pc.img"
loaded=$(LD_LIBRARY_PATH=$libdir ldd "$work/pc-consumer")
grep -q "libQuellstore.so.0 => $libdir/" <<<"$loaded" || fail "the pkg-config consumer did not load the packaged library"

echo "== the library's package"
lib=$(echo "$work"/debs/libquellstore0_*.deb)
dev=$(echo "$work"/debs/libquellstore-dev_*.deb)
control=$work/control
dpkg-deb -e "$lib" "$control"
ls "$control"
for script in preinst postinst prerm postrm; do
  [ ! -e "$control/$script" ] || fail "libquellstore0 has a $script (the trigger runs ldconfig)"
done
grep -qx 'activate-noawait ldconfig' "$control/triggers" || fail "no ldconfig trigger"
grep -qx 'libQuellstore 0 libquellstore0 (>= 0.1)' "$control/shlibs" || fail "shlibs: $(cat "$control/shlibs")"
for deb in "$lib" "$dev"; do
  [ "$(dpkg-deb -f "$deb" Multi-Arch)" = same ] || fail "${deb##*/} is not Multi-Arch: same"
done
# The symbols file names every export of the library, and nothing more (-c4).
mkdir -p "$work/gensymbols/debian"
printf 'Source: tavrenol\n\nPackage: libquellstore0\nArchitecture: any\n' >"$work/gensymbols/debian/control"
(cd "$work/gensymbols" && dpkg-gensymbols -c4 -plibquellstore0 -v0.1 -I"$control/symbols" \
  -e"$libdir/libQuellstore.so.0" -O"$work/symbols.out") || fail "the symbols file does not match the library"
for f in image-format.md examples/consumer.c examples/CMakeLists.txt; do
  [ -f "$root/usr/share/doc/libquellstore-dev/$f" ] || fail "libquellstore-dev does not ship $f"
done

echo "== hardening"
hardened=$(sed -n 's/^TAVRENOL_HARDENING:BOOL=//p' "$build/CMakeCache.txt")
[ "$hardened" = ON ] || echo "the build was configured with TAVRENOL_HARDENING=$hardened; not checked"
[ "$hardened" = ON ] && for elf in "$libdir/libQuellstore.so.0" "$root/usr/bin/tavrenol-cli" "$root/usr/bin/Tavrenol"; do
  [ -f "$elf" ] || continue
  headers=$(readelf -W -l -d "$elf")
  grep -q GNU_RELRO <<<"$headers" || fail "${elf##*/}: no read-only relocations"
  grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$headers" || fail "${elf##*/}: not bound at start-up"
  symbols=$(readelf -W --dyn-syms "$elf")
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "${elf##*/}: no stack protector"
  grep -Eq '__[a-z]+_chk@' <<<"$symbols" || fail "${elf##*/}: no fortified functions"
  echo "${elf##*/}: relro, bind-now, stack protector, fortified functions"
done

echo "== find_package (the example libquellstore-dev ships)"
cmake -S "$root/usr/share/doc/libquellstore-dev/examples" -B "$work/cmake-consumer" -DCMAKE_PREFIX_PATH="$root/usr" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_BUILD_TYPE=Release >"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log" >&2; fail "configuring the CMake consumer failed"; }
grep -q "^Quellstore_DIR:PATH=$root/" "$work/cmake-consumer/CMakeCache.txt" ||
  fail "find_package(Quellstore) did not use the packages"
cmake --build "$work/cmake-consumer" >"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log" >&2; fail "building the CMake consumer failed"; }
"$work/cmake-consumer/consumer" "$work/cmake.img"

echo "== tavrenol-cli"
cli=$root/usr/bin/tavrenol-cli
LD_LIBRARY_PATH=$libdir "$cli" --version
[ ! -e "$root/usr/bin/datadefinition_m520.xml" ] || fail "the template lies in usr/bin"
[ -f "$root/usr/share/tavrenol/datadefinition_m520.xml" ] || fail "no template under usr/share/tavrenol"
printf '%s' '<satellites><sat name="Astra" flags="0" position="192"><transponder frequency="12603500"' \
  ' symbol_rate="22000000" polarization="0" fec_inner="3" system="1" modulation="2"/></sat></satellites>' \
  >"$work/list.xml"
LD_LIBRARY_PATH=$libdir "$cli" convert "$work/list.xml" "$work/list.bin"
LD_LIBRARY_PATH=$libdir "$cli" info "$work/list.bin" >/dev/null
# Without the shared template the same run fails: it was that one in use.
mv "$root/usr/share/tavrenol/datadefinition_m520.xml" "$work/moved.xml"
if LD_LIBRARY_PATH=$libdir "$cli" convert "$work/list.xml" "$work/again.bin" 2>/dev/null; then
  fail "tavrenol-cli converted without its template"
fi
mv "$work/moved.xml" "$root/usr/share/tavrenol/datadefinition_m520.xml"
for page in Tavrenol tavrenol-cli; do
  [ -f "$root/usr/share/man/man1/$page.1.gz" ] || [ "$page" = Tavrenol ] || fail "no manual page $page.1.gz"
done

echo "== desktop files"
# One id for the desktop entry and the metadata, and the entry opens the
# image's MIME type, which the package defines.
share=$root/usr/share
if [ -f "$root/usr/bin/Tavrenol" ]; then
  [ -f "$share/applications/org.tavrenol.tavrenol.desktop" ] || fail "no org.tavrenol.tavrenol.desktop"
  grep -q '<launchable type="desktop-id">org.tavrenol.tavrenol.desktop</launchable>' \
    "$share/metainfo/org.tavrenol.tavrenol.metainfo.xml" || fail "the metadata names another desktop id"
  grep -qx 'MimeType=application/x-quellstore-image;' "$share/applications/org.tavrenol.tavrenol.desktop" ||
    fail "the desktop entry names no MIME type"
  grep -q '<mime-type type="application/x-quellstore-image">' "$share/mime/packages/tavrenol.xml" ||
    fail "the package does not define the image's MIME type"
fi

echo "== lintian"
# Errors and warnings fail, but for one warning: initial-upload-closes-no-bugs
# asks the first upload to Debian to close its ITP bug, and these packages
# have none (they are built from this repository, not uploaded). Info tags
# are printed; one stays: spelling-error-in-binary "mor" in tavrenol-cli is a
# piece of a longer text the compiler keeps apart, in no message.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --display-info --suppress-tags initial-upload-closes-no-bugs "${debs[@]}"
else
  echo "lintian is not installed (scripts/setup.sh installs it); skipped"
fi
echo "consumer-test: passed"
