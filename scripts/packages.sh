# Installs the Debian packages named in the arguments that are missing: with apt-get when run as root,
# otherwise it says what to install and fails. Sourced by ./run and ./test.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q >/dev/null || return 1
        apt-get install -y -q "${missing[@]}" >/dev/null || return 1
    else
        echo "Korvale needs these packages; install them first (as root):" >&2
        echo "  apt-get install ${missing[*]}" >&2
        return 1
    fi
}
