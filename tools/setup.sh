# Shared by ./run and ./check: installs the Debian packages that are missing.
# shellcheck shell=bash

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

missing_packages() {
    local pkg
    grep -v -e '^#' -e '^[[:space:]]*$' "$here/packages.txt" | while read -r pkg; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" = installed ] || echo "$pkg"
    done
}

install_missing_packages() {
    local missing
    missing="$(missing_packages | tr '\n' ' ')"
    missing="${missing% }"
    [ -z "$missing" ] && return 0
    echo "Installing missing packages: $missing"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "error: these Debian packages are missing: $missing" >&2
            echo "Install them as root: apt-get install $missing" >&2
            return 1
        fi
    fi
    # shellcheck disable=SC2086
    if ! { "${sudo[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq $missing; }; then
        echo "error: could not install these Debian packages: $missing" >&2
        return 1
    fi
}
