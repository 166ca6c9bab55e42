#!/bin/bash
# layers_test.sh SRC LAYERS: each line of LAYERS is "FOLDER:USED;USED;..." (the folders whose
# libraries FOLDER's libraries link). Fails on every include of a header from a folder that
# is neither FOLDER nor reached from it through those links, and on links that run in a circle.
set -u
src=$1
declare -A uses
while IFS=: read -r folder used; do
    uses[$folder]="${uses[$folder]:-} ${used//;/ }"
done < "$2"

# The folders reached from a folder, itself included.
reach() {
    local -A seen=()
    local todo=("$1") folder next
    while ((${#todo[@]})); do
        folder=${todo[0]}
        todo=("${todo[@]:1}")
        [[ -n ${seen[$folder]:-} ]] && continue
        seen[$folder]=1
        for next in ${uses[$folder]:-}; do todo+=("$next"); done
    done
    echo "${!seen[@]}"
}

faults=0
for folder in "${!uses[@]}"; do
    allowed=" $(reach "$folder") "
    for used in ${uses[$folder]}; do
        if [[ " $(reach "$used") " == *" $folder "* ]]; then
            echo "$folder and $used use each other: the links must point one way"
            faults=$((faults + 1))
        fi
    done
    for file in "$src/$folder"/*.cpp "$src/$folder"/*.hpp; do
        [[ -e $file ]] || continue
        while IFS= read -r line; do
            header=${line#*\"}
            header=${header%\"*}
            included=${header%/*}
            [[ $included == "$header" || -z ${uses[$included]+known} ]] && continue
            if [[ $allowed != *" $included "* ]]; then
                echo "${file#"$src"/}: includes $header, but $folder does not use $included"
                faults=$((faults + 1))
            fi
        done < <(grep -h '^#include "' "$file")
    done
done
if ((faults)); then
    echo "$faults faults against the folders' links"
    exit 1
fi
echo "every include of ${#uses[@]} folders follows their links"
