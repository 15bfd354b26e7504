# cmake --install into a temporary prefix: the three programs in bin/, the shipped data files in share/korvale/
# and the manual pages in share/man/man1/, each page rendered by man without a warning.
set -euo pipefail
build_dir=$(cd "${1:?build directory}" && pwd)
source_dir=$(cd "${2:?source directory}" && pwd)
prefix=$(mktemp -d "${TMPDIR:-/tmp}/korvale-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v man >/dev/null || fail "man is not installed"
cmake --install "$build_dir" --prefix "$prefix" >"$prefix/install.log" 2>&1 ||
    { cat "$prefix/install.log" >&2; fail "cmake --install did not succeed"; }

for program in korvale reindex additems; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
    cmp -s "$build_dir/$program" "$prefix/bin/$program" || fail "bin/$program is not the program built"
done

for file in items.asc itemsptr.dat alloctab.eu alloctab.pfc help.txt words.txt itemsext.asc exchorig.txt exch2019.txt targets.txt; do
    cmp -s "$source_dir/data/$file" "$prefix/share/korvale/$file" || fail "share/korvale/$file is not the shipped file"
done

for page in korvale reindex additems; do
    path="$prefix/share/man/man1/$page.1"
    [ -f "$path" ] || fail "share/man/man1/$page.1 is not installed"
    warnings=$(MANWIDTH=80 man --warnings -l "$path" 2>&1 >"$prefix/$page.txt") || fail "man could not render $page.1"
    [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
    grep -q "^NAME" "$prefix/$page.txt" && grep -Eq "^ *$page +- " "$prefix/$page.txt" ||
        fail "$page.1 does not render its NAME section"
    grep -q "help.txt" "$prefix/$page.txt" || fail "$page.1 does not point to help.txt"
done

echo "PASS: install_test"
