#!/usr/bin/env bash
# Installs the built project as a user gets it, then builds and runs a user's C program against it,
# once found with find_package and once with pkg-config.
#   consumer_test.sh install BUILD WORK ...   cmake --install into WORK/prefix
#   consumer_test.sh deb BUILD WORK ...       cpack -G DEB, then dpkg -x into WORK/root (the package's
#                                             prefix /usr becomes WORK/root/usr)
# The other arguments: the consumer's sources, the project version, the library folder relative to
# the prefix, the C compiler, cmake, cpack. Exit status 77 (skipped) when the Debian tools are missing.
set -euo pipefail
mode=$1 build=$2 work=$3 consumer=$4 version=$5 libdir=$6 cc=$7 cmake=$8 cpack=$9

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ "$mode" = deb ]; then
  for tool in dpkg-deb dpkg; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (package dpkg)"; exit 77; }
  done
fi
rm -rf "$work"
mkdir -p "$work"
case "$mode" in
  install)
    prefix=$work/prefix
    "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"
    define_prefix=()
    ;;
  deb)
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
      { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
    debs=("$work"/package/quelvar_"$version"_*.deb)
    [ -f "${debs[0]}" ] || fail "cpack made no quelvar_${version}_*.deb"
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = quelvar ] || fail "the package is not named quelvar"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
    depends=$(dpkg-deb -f "$deb" Depends)
    for dependency in libc6 libstdc++6; do
      [[ ", $depends," == *", $dependency "* || ", $depends," == *", $dependency,"* ]] ||
        fail "the package does not depend on $dependency (Depends: $depends)"
    done
    dpkg -x "$deb" "$work/root"
    prefix=$work/root/usr
    # The package's quelvar.pc names /usr: pkg-config relocates it to where it was unpacked.
    define_prefix=(--define-prefix)
    ;;
  *) fail "unknown mode $mode" ;;
esac
lib=$prefix/$libdir

# What the prefix holds: the versioned libraries, the public header only, sefgen only, no static
# library.
for name in quelvar quelvarmm; do
  [ "$(readlink "$lib/lib$name.so")" = "lib$name.so.1" ] || fail "lib$name.so is not a link to lib$name.so.1"
  [ "$(readlink "$lib/lib$name.so.1")" = "lib$name.so.$version" ] ||
    fail "lib$name.so.1 is not a link to lib$name.so.$version"
  [ -f "$lib/lib$name.so.$version" ] || fail "lib$name.so.$version is missing"
done
headers=$(cd "$prefix/include" && find . -type f | sort)
[ "$headers" = "./quelvar.h" ] || fail "the installed headers are not quelvar.h alone: $headers"
programs=$(ls "$prefix/bin")
[ "$programs" = sefgen ] || fail "the installed programs are not sefgen alone: $programs"
statics=$(find "$prefix" -name '*.a')
[ -z "$statics" ] || fail "static libraries were installed: $statics"
# sefgen runs from the prefix as it is, without help to find the libraries.
[ "$(env -u LD_LIBRARY_PATH "$prefix/bin/sefgen" versao)" = 103 ] || fail "the installed sefgen does not answer 103"

run_consumer() { # folder program [environment]
  mkdir -p "$1"
  (cd "$1" && env "${@:3}" "$2") || fail "the consumer built with $(basename "$1") failed"
}

# find_package(Quelvar), the prefix in CMAKE_PREFIX_PATH.
"$cmake" -S "$consumer" -B "$work/find_package" -DCMAKE_C_COMPILER="$cc" -DCMAKE_PREFIX_PATH="$prefix" \
  -DQUELVAR_EXPECTED_VERSION="$version" >"$work/find_package.log" ||
  { cat "$work/find_package.log"; fail "the consumer's project did not configure"; }
"$cmake" --build "$work/find_package" >>"$work/find_package.log" ||
  { cat "$work/find_package.log"; fail "the consumer did not build with find_package"; }
run_consumer "$work/run-find_package" "$work/find_package/consumer"

# pkg-config, only the prefix's quelvar.pc in its path.
export PKG_CONFIG_LIBDIR=$lib/pkgconfig PKG_CONFIG_PATH=
[ "$(pkg-config "${define_prefix[@]}" --modversion quelvar)" = "$version" ] || fail "pkg-config does not give $version"
read -r -a flags <<<"$(pkg-config "${define_prefix[@]}" --cflags --libs quelvar)"
"$cc" -std=c99 -Wall -Wextra "$consumer/consumer.c" "${flags[@]}" -o "$work/pkg-config-consumer" ||
  fail "the consumer did not build with pkg-config --cflags --libs quelvar (${flags[*]})"
run_consumer "$work/run-pkg-config" "$work/pkg-config-consumer" LD_LIBRARY_PATH="$lib"
echo "$mode: the prefix holds the libraries, quelvar.h and sefgen; consumers built with find_package and pkg-config ran"
