# Installs the Debian packages named in the arguments that are missing: with apt-get when run as root,
# showing what it unpacks and sets up, otherwise it says what to install and fails. Sourced by ./run and
# ./test.
package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        package_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Korvale needs these packages; install them first (as root):" >&2
        echo "  apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "Installing the Debian packages ${missing[*]} ..."
    export DEBIAN_FRONTEND=noninteractive
    echo "  apt-get update"
    apt-get update -q >/dev/null || return 1
    echo "  apt-get install ${missing[*]}"
    apt-get install -y -q "${missing[@]}" 2>&1 | grep -E '^(Unpacking|Setting up|E:) ' || true
    for package in "${missing[@]}"; do
        if ! package_installed "$package"; then
            echo "Could not install $package." >&2
            return 1
        fi
    done
}

# Installs the packages that only some tests need (the browser that renders the handouts), when run as
# root; where they cannot be had, says so and goes on: those tests are then skipped and say why.
offer_packages() {
    if [ "$(id -u)" -ne 0 ]; then
        local package
        for package in "$@"; do
            package_installed "$package" || echo "Not installing $package (not root): the tests that need it are skipped."
        done
        return 0
    fi
    ensure_packages "$@" || echo "Could not install $*: the tests that need it are skipped."
}
