# shellcheck shell=bash
# What ./play and ./test share. They set $root to the project's folder before they read this.
: "${root:?}"

# Prints the packages in the given sections of the list.
packages_of() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
                          on && NF && !/^#/ { print $1 }' "$root/tools/packages.txt"
}

# Installs what is missing from the given sections of the list.
install_packages() {
    local packages missing
    mapfile -t packages < <(packages_of "$@")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [[ -d $root/build ]] ||
            echo "This is not Debian. The build needs your system's counterparts of: ${packages[*]}" >&2
        return
    fi

    mapfile -t missing < <(printf '%s\n' "${packages[@]}" | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    # One source that cannot be reached fails the update, while the others may well have all that is needed.
    "${apt[@]}" update </dev/null >&2 || true
    if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}" </dev/null >&2; then
        echo "Could not install the packages. As root, run: apt-get install ${missing[*]}" >&2
        return 1
    fi
}

# Builds a preset of CMakePresets.json in build/PRESET. Progress goes to standard error.
build() {
    local folder=$root/build/$1
    # What was configured before the project was moved or copied is of no use.
    if [[ -f $folder/CMakeCache.txt ]] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt"; then
        rm -rf "$folder"
    fi
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
    cmake --build "$folder" >&2
}
