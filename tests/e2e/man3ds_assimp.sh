#!/usr/bin/env bash
# An independent 3DS reader (assimp) and ours agree: on the rider model we generate, and
# on a small two-box file that assimp writes itself.
set -euo pipefail
cd "$BUILD_DIR"
command -v assimp >/dev/null || { echo "assimp is not installed (scripts/install-deps.sh)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

counts() { awk '/^Vertices:/ {v = $2} /^Faces:/ {f = $2} END {print v "/" f}'; }

agree() {
    local file=$1 ours theirs
    ours=$(./show3ds "$file" | counts)
    theirs=$(assimp info "$file" 2>/dev/null | counts)
    echo "$file: vertices/faces ours $ours, assimp $theirs"
    [ "$ours" != "/" ] && [ "$ours" = "$theirs" ]
}

agree objects/man.3ds

# Two boxes of 8 corners and 12 triangles each, as separate objects.
{
    for box in 0 1; do
        echo "o box$box"
        for z in 0 1; do for y in 0 1; do for x in 0 1; do echo "v $((x + 3 * box)) $y $z"; done; done; done
        b=$((8 * box))
        for f in "1 3 4" "1 4 2" "5 6 8" "5 8 7" "1 2 6" "1 6 5" "2 4 8" "2 8 6" "4 3 7" "4 7 8" "3 1 5" "3 5 7"; do
            set -- $f
            echo "f $(($1 + b)) $(($2 + b)) $(($3 + b))"
        done
    done
} > "$work/boxes.obj"
assimp export "$work/boxes.obj" "$work/boxes.3ds" >/dev/null
agree "$work/boxes.3ds"
[ "$(./show3ds "$work/boxes.3ds" | counts)" = "16/24" ]

# The reader's own report walks assimp's file to its end, through both meshes.
dump=$(./show3ds --dump "$work/boxes.3ds")
[ "$(grep -c '^Chunk Trimesh detected$' <<<"$dump")" -eq 2 ]
[ "$(tail -n 1 <<<"$dump")" = "EndOfFile" ]
echo "ok"
