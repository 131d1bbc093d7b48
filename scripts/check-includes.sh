#!/usr/bin/env bash
# Holds src/ to its one line of libraries: every library links only folders that
# src/CMakeLists.txt lists before its own, and every file includes only its own folder and
# the folders its library links (directly or through them). The links are read from each
# folder's CMakeLists.txt. Prints each breach and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

mapfile -t order < <(sed -n 's/^add_subdirectory(\([a-z_]*\))$/\1/p' CMakeLists.txt)
declare -A rank folderOf links
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

# Which folder builds which library.
for dir in "${order[@]}"; do
    for lib in $(tr '\n' ' ' < "$dir/CMakeLists.txt" | grep -oE '(add_library|add_executable)\( *[a-z_]+' | sed 's/.*( *//'); do
        folderOf[$lib]=$dir
    done
done

failed=0
# The folders each folder's libraries link directly, all listed before it.
for dir in "${order[@]}"; do
    deps=""
    for lib in $(tr '\n' ' ' < "$dir/CMakeLists.txt" | grep -oE 'target_link_libraries\([^)]*\)' | grep -oE 'quor_[a-z_]+'); do
        dep=${folderOf[$lib]:-}
        [[ -z $dep || $dep == "$dir" ]] && continue
        if (( rank[$dep] >= rank[$dir] )); then
            echo "src/$dir links $lib (src/$dep), which src/CMakeLists.txt lists after it" >&2
            failed=1
        fi
        deps+=" $dep"
    done
    links[$dir]=$deps
done

# Everything a folder reaches through its links.
reach() {
    local dir=$1 seen=" $1 " queue=("$1") next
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

for dir in "${order[@]}"; do
    allowed=$(reach "$dir")
    while IFS=: read -r file line target; do
        [[ -d $target && $allowed != *" $target "* ]] || continue
        echo "src/$file:$line includes $target/, which src/$dir does not link" >&2
        failed=1
    done < <(grep -rnoE '^#include "[a-z_]+/' "$dir" | sed -E 's/#include "([a-z_]+)\//\1/')
done

exit $failed
