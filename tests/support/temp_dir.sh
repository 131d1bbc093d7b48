# Sourced by the test scripts that run something as another user, which must reach the
# script's folder: as tests/support/temp_dir.h does for the C++ tests.
#   temp_dir_for_users: makes a new folder of mode 0755 (mktemp -d) and prints its path: under
#     TMPDIR, but for root only where every user may search each folder of its path, else
#     under /tmp. TMPDIR may be a folder of one's own (under /root, of mode 0700), and no
#     folder above it is the tests' to open.

# Whether every user may search the folder and each folder above it.
every_user_may_search() {
    local path
    path=$(realpath -e -- "$1" 2> /dev/null) || return 1
    while :; do
        [ -d "$path" ] && [ $((0$(stat -c %a -- "$path") & 1)) = 1 ] || return 1
        [ "$path" = / ] && return 0
        path=$(dirname -- "$path")
    done
}

temp_dir_for_users() {
    local place=${TMPDIR:-/tmp} dir
    if [ "$(id -u)" = 0 ] && ! every_user_may_search "$place"; then
        every_user_may_search /tmp || {
            echo "no folder for the tests that every user may reach: neither $place (TMPDIR) nor /tmp" >&2
            return 1
        }
        place=/tmp
    fi
    dir=$(mktemp -d -p "$place") && chmod 755 "$dir" && printf '%s\n' "$dir"
}
