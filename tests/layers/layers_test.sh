#!/bin/bash
# layers_test.sh SRC LAYERS README: each line of LAYERS is "FOLDER:USED;USED;..." (the folders
# whose libraries FOLDER's libraries link). Fails on every include of a header from a folder
# that is neither FOLDER nor reached from it through those links, on links that run in a
# circle, and on a map that tells them otherwise: the README's table of folders ("May use")
# and the line that opens each folder's main header ("// FOLDER/: ... Uses ...").
set -u
src=$1
declare -A uses
while IFS=: read -r folder used; do
    uses[$folder]="${uses[$folder]:-} ${used//;/ }"
done < "$2"

# reach GRAPH FOLDER: the folders reached from FOLDER in GRAPH (folder -> folders it uses),
# FOLDER included, sorted.
reach() {
    local -n graph=$1
    local -A seen=()
    local todo=("$2") folder next
    while ((${#todo[@]})); do
        folder=${todo[0]}
        todo=("${todo[@]:1}")
        [[ -n ${seen[$folder]:-} ]] && continue
        seen[$folder]=1
        for next in ${graph[$folder]:-}; do todo+=("$next"); done
    done
    printf '%s\n' "${!seen[@]}" | sort | tr '\n' ' '
}

faults=0
for folder in "${!uses[@]}"; do
    allowed=" $(reach uses "$folder")"
    for used in ${uses[$folder]}; do
        if [[ " $(reach uses "$used")" == *" $folder "* ]]; then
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
# The map: "| `FOLDER` | what it holds | USED, USED |" rows, "nothing" for none.
declare -A mapped said
while IFS='|' read -r _ folder _ used _; do
    folder=$(echo "$folder" | tr -d '` ')
    used=$(echo "$used" | tr -d '`' | sed 's/^ *//; s/ *$//')
    said[$folder]=$used
    [[ $used == nothing ]] && used=""
    mapped[$folder]=${used//,/ }
done < <(grep -E '^\| `[a-z_/]+` \|' "$3")
for folder in "${!uses[@]}"; do
    if [[ -z ${mapped[$folder]+known} ]]; then
        echo "the README's map of the folders has no row for $folder"
        faults=$((faults + 1))
        continue
    fi
    if [[ "$(reach mapped "$folder")" != "$(reach uses "$folder")" ]]; then
        echo "the README's map says $folder reaches $(reach mapped "$folder")but it links $(reach uses "$folder")"
        faults=$((faults + 1))
    fi
    opening="// $folder/: "
    headers=$(grep -l --max-count=1 -F "$opening" "$src/$folder"/*.hpp 2>/dev/null |
        while read -r header; do [[ $(head -n 1 "$header") == "$opening"* ]] && echo "$header"; done)
    if [[ $(echo "$headers" | grep -c .) != 1 ]]; then
        echo "$folder needs one main header opening with \"$opening...\", not: $headers"
        faults=$((faults + 1))
    elif [[ $(head -n 1 "$headers") != *". Uses ${said[$folder]}." ]]; then
        echo "${headers#"$src"/} says another use than the README's map: ${said[$folder]}"
        faults=$((faults + 1))
    fi
done

if ((faults)); then
    echo "$faults faults against the folders' links"
    exit 1
fi
echo "every include of ${#uses[@]} folders follows their links, and the map says so"
