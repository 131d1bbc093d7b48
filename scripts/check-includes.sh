#!/usr/bin/env bash
# Holds the tree to its one line of libraries: every library of src/ links only folders
# that src/CMakeLists.txt lists before its own, and every file includes only what its
# place reaches:
#   src/X/          its own folder and the folders its library links (directly or through them);
#   tests/X/        (X a folder of src/) what src/X reaches, the test support of tests/support/
#                   and its own folder's files;
#   tests/support/  any folder of src/ and itself;
#   tests/Y/, bench/ (Y no folder of src/) what the libraries its CMakeLists.txt links reach,
#                   and, in tests/, the test support.
# Every form of #include is read, however spaced. A project header is named from src/ (or
# support/ from tests/) and exists there; a file of the same folder is named bare; a path
# that climbs ("../") or starts at "./" or "/" is a breach in itself. The links are read
# from each folder's CMakeLists.txt. Prints each breach and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t order < <(sed -n 's/^add_subdirectory(\([a-z_]*\))$/\1/p' src/CMakeLists.txt)
declare -A rank folderOf links
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

# The quor_ libraries a CMakeLists.txt links.
linkedLibraries() { tr '\n' ' ' < "$1" | grep -oE 'target_link_libraries\([^)]*\)' | grep -oE 'quor_[a-z_]+' || true; }

# Which folder builds which library.
for dir in "${order[@]}"; do
    for lib in $(tr '\n' ' ' < "src/$dir/CMakeLists.txt" | grep -oE '(add_library|add_executable)\( *[a-z_]+' | sed 's/.*( *//'); do
        folderOf[$lib]=$dir
    done
done

failed=0
breach() { echo "$*" >&2; failed=1; }
# The folders each folder's libraries link directly, all listed before it.
for dir in "${order[@]}"; do
    deps=""
    for lib in $(linkedLibraries "src/$dir/CMakeLists.txt"); do
        dep=${folderOf[$lib]:-}
        [[ -z $dep || $dep == "$dir" ]] && continue
        if (( rank[$dep] >= rank[$dir] )); then
            breach "src/$dir links $lib (src/$dep), which src/CMakeLists.txt lists after it"
        fi
        deps+=" $dep"
    done
    links[$dir]=$deps
done

# Everything a folder reaches through its links, itself included, as " a b c ".
reach() {
    local seen=" " queue=("$@") next
    for next in "$@"; do seen+="$next "; done
    while ((${#queue[@]})); do
        next=${queue[0]}
        queue=("${queue[@]:1}")
        for dep in ${links[$next]}; do
            [[ $seen == *" $dep "* ]] && continue
            seen+="$dep "
            queue+=("$dep")
        done
    done
    echo "$seen"
}

# What the libraries that a CMakeLists.txt links reach.
linkedReach() {
    local folders=() lib
    for lib in $(linkedLibraries "$1"); do
        [[ -n ${folderOf[$lib]:-} ]] && folders+=("${folderOf[$lib]}")
    done
    if ((${#folders[@]})); then reach "${folders[@]}"; else echo " "; fi
}

# Checks every include of the files in folder $1 against the src folders $2 may
# reach (" a b "); $3 is "support" where test support may be included.
checkFolder() {
    local folder=$1 allowed=$2 support=$3 file line text path top
    while IFS= read -r hit; do
        file=${hit%%:*}
        hit=${hit#*:}
        line=${hit%%:*}
        text=${hit#*:}
        if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
            path=${BASH_REMATCH[1]}
        elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]*)\> ]]; then
            path=${BASH_REMATCH[1]}
            # A system header: its first folder is none of ours.
            top=${path%%/*}
            [[ $path != */* || ( -z ${rank[$top]+x} && $top != support ) ]] && continue
        else
            breach "$file:$line includes no plain path: $text"
            continue
        fi
        if [[ $path == /* || $path == ./* || $path == ../* || $path == */../* || $path == */.. ]]; then
            breach "$file:$line includes \"$path\" by a relative or absolute path; name it from src/ or the file's own folder"
            continue
        fi
        if [[ $path != */* ]]; then
            [[ -f ${file%/*}/$path ]] && continue
            breach "$file:$line includes \"$path\", which is not in ${file%/*}/"
            continue
        fi
        top=${path%%/*}
        if [[ $top == support && $support == support ]]; then
            [[ -f tests/$path ]] && continue
            breach "$file:$line includes \"$path\", which is not in tests/support/"
        elif [[ -n ${rank[$top]+x} ]]; then
            if [[ ! -f src/$path ]]; then
                breach "$file:$line includes \"$path\", which is not in src/ (a file of its own folder is named bare)"
            elif [[ $allowed != *" $top "* ]]; then
                breach "$file:$line includes $top/, which $folder may not reach"
            fi
        else
            breach "$file:$line includes \"$path\", which names no folder it may include"
        fi
    done < <(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
             xargs -0 -r grep -nE '^[[:space:]]*#[[:space:]]*include' /dev/null || true)
}

for dir in "${order[@]}"; do checkFolder "src/$dir" "$(reach "$dir")" ""; done

everything=" ${order[*]} "
for folder in tests/*/; do
    folder=${folder%/}
    name=${folder#tests/}
    if [[ $name == support ]]; then
        checkFolder "$folder" "$everything" support
    elif [[ -n ${rank[$name]+x} ]]; then
        checkFolder "$folder" "$(reach "$name")" support
    elif [[ -f $folder/CMakeLists.txt ]]; then
        checkFolder "$folder" "$(linkedReach "$folder/CMakeLists.txt")" support
    else
        checkFolder "$folder" " " support
    fi
done
checkFolder bench "$(linkedReach bench/CMakeLists.txt)" ""

exit $failed
