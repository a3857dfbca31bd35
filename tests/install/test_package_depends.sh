#!/usr/bin/env bash
# The two packages of the same programs ask for the same packages: every
# run-time dependency, recommendation and suggestion of the CPack package is in debian/control,
# and debian/control adds only what CPack works out by itself (the libraries
# from the build, Debian's substitution variables).
#   test_package_depends.sh SOURCE_DIR
set -euo pipefail
src=$1

# cpack_list VARIABLE: the packages of a quoted set() in packaging/CMakeLists.txt.
cpack_list() {
  tr '\n' ' ' <"$src/packaging/CMakeLists.txt" |
    grep -oP "set\\($1\\s+\"\\K[^\"]*" | tr ',' '\n' | sed 's/ //g; /^$/d' | sort -u
}
# control_field FIELD: the packages of a field of the binary package.
control_field() {
  awk -v f="$1:" '
    /^Package:/ { binary = 1 }
    binary && $1 == f { on = 1; sub(/^[^:]*:/, ""); print; next }
    binary && on && /^[ \t]/ { print; next }
    { on = 0 }' "$src/debian/control" | tr ',' '\n' | sed 's/ //g; s/(.*//; /^$/d' | sort -u
}

faults=0
compare() { # NAME CPACK_VARIABLE FIELD
  local missing extra
  missing=$(comm -23 <(cpack_list "$2") <(control_field "$3"))
  extra=$(comm -13 <(cpack_list "$2") <(control_field "$3") | grep -vE '^(\$\{.*\}|lib.*)$' || true)
  if [[ -n $missing ]]; then
    echo "FAIL $1: in the CPack package, not in debian/control's $3: $missing"
    faults=1
  fi
  if [[ -n $extra ]]; then
    echo "FAIL $1: in debian/control's $3, not in the CPack package: $extra"
    faults=1
  fi
  [[ -n $(cpack_list "$2") ]] || { echo "FAIL $1: $2 not found"; faults=1; }
}
compare depends CPACK_DEBIAN_PACKAGE_DEPENDS Depends
compare recommends CPACK_DEBIAN_PACKAGE_RECOMMENDS Recommends
compare suggests CPACK_DEBIAN_PACKAGE_SUGGESTS Suggests
[[ $faults == 0 ]] && echo "ok: both packages depend on, recommend and suggest the same packages"
exit $faults
