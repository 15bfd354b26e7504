# The handout pages in a real browser, where one is installed: a headless Chromium renders each page of the
# report tests' fixtures to an image and prints it to PDF; a full day prints on two pages at most. Without
# a browser the test is skipped (exit status 77).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

browser=""
for candidate in chromium chromium-browser google-chrome; do
    if command -v "$candidate" >/dev/null; then browser=$(command -v "$candidate"); break; fi
done
if [ -z "$browser" ]; then
    echo "SKIP: no browser installed (chromium)"
    exit 77
fi

pages="$E2E_WORK/pages"
mkdir -p "$pages"
KORVALE_HANDOUT_PAGES="$pages" "$E2E_BUILD/test_reports" --gtest_filter=Handout.PagesForTheChecker > "$E2E_PRIVATE/pages.log" 2>&1 ||
    e2e_fail "the report tests did not write their pages: $(cat "$E2E_PRIVATE/pages.log")"

# The browser reads a file and nothing else: no profile, no updates, no network of its own.
render() {
    timeout 90 "$browser" --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$E2E_PRIVATE/profile" "$@" > "$E2E_PRIVATE/browser.log" 2>&1
}

for name in JANE MONDAY STEW FULLDAY; do
    page="$pages/$name.html"
    [ -f "$page" ] || e2e_fail "no page $name.html"
    render --window-size=900,1200 --screenshot="$pages/$name.png" "file://$page" ||
        e2e_fail "the browser did not render $name.html: $(tail -5 "$E2E_PRIVATE/browser.log")"
    [ "$(head -c 8 "$pages/$name.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || e2e_fail "$name.png is no image"
    # A page drawn blank compresses to a few kilobytes; one with its tables and charts does not.
    [ "$(stat -c %s "$pages/$name.png")" -gt 20000 ] || e2e_fail "$name.png looks empty"
    render --no-pdf-header-footer --print-to-pdf="$pages/$name.pdf" "file://$page" ||
        e2e_fail "the browser did not print $name.html: $(tail -5 "$E2E_PRIVATE/browser.log")"
    count=$(grep -ao '/Count [0-9]*' "$pages/$name.pdf" | awk '{ if ($2 > n) n = $2 } END { print n + 0 }')
    [ "$count" -ge 1 ] && [ "$count" -le 2 ] || e2e_fail "$name.html prints on $count pages"
done
e2e_pass
