#!/usr/bin/env bash
# Publishes the sample on a loopback server and plays it four times: newly installed, again, after an update, and with
# a damaged scene that the server cannot replace. Each play must print what the game is expected to say.
#
# Usage: demo.sh <folder>, where <folder>/bin has Palomir's apps and <folder>/sample is the sample's build folder.
set -euo pipefail

readonly BUILD=${1:?Usage: demo.sh <build folder>}
SAMPLE=$(dirname "${BASH_SOURCE[0]}")
WORK=$(mktemp -d)
readonly SAMPLE WORK
server_id=
trap '[[ -z $server_id ]] || kill "$server_id"; rm -rf "$WORK"' EXIT

fail() {
    echo "The demo has failed: $1" >&2
    exit 1
}

# Any static file server will do; this one logs each request. Sets server_url.
start_server() {
    mkdir "$WORK/server"
    echo 1 >"$WORK/server/point"
    local banner
    exec {banner}< <(exec python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$WORK/server" 2>>"$WORK/requests")
    server_id=$!
    read -r -u "$banner" && [[ $REPLY =~ port\ ([0-9]+) ]] || fail "the server did not start."
    server_url=http://127.0.0.1:${BASH_REMATCH[1]}
}

# The authored content, and what the build has made, at the paths where the code looks for it.
gather_content() {
    cp -r "$SAMPLE/Content" "$WORK/content"
    local code=$WORK/content/Assets/GameAssets/Data/Dll
    install -D "$BUILD/sample/Palomir.Hotfix.UpdateSystem.dll" "$code/Updater_PAK/Palomir.Hotfix.UpdateSystem.dll.bytes"
    install -D "$BUILD/sample/Palomir.Hotfix.Game.dll" "$code/Normal_PAK/Palomir.Hotfix.Game.dll.bytes"
    install -D "$BUILD/sample/Patrol.bytes" "$WORK/content/Assets/Trees/Patrol.bytes"
    install -D "$BUILD/sample/Arrow.bytes" "$WORK/content/Assets/GameAssets/Prefabs/Preloads/Config/Ballistics/Arrow.bytes"
}

# publish <version> [packer option]...
publish() {
    "$BUILD/bin/palomir-pack" build --private-key "$WORK/private.key" --content "$WORK/content" \
        --output "$WORK/server/Android" --version "$@"
    echo "{ \"cdnVersion\": \"$1\" }" >"$WORK/server/entry.json"
}

# What every clean play must print: the map and its paths, the mail window, the arrow and the last line.
readonly EXPECTED_LINES=(
    "The miller reaches (8.00, 10.00)"
    "Letters from the village: the red dot says 3 unread, 1,207 letters kept"
    "hits the target at (0.0, 1.0, 8.0)"
    "The night is over after 2 watches at the quiet gate and the quiet mill"
)

# play <title> <how many bundles it should fetch>
play() {
    printf '\n== %s\n' "$1"
    : >"$WORK/requests"
    timeout --foreground 120 "$BUILD/bin/palomir-player" --app "$WORK/app" --data "$WORK/data" \
        </dev/null 2>"$WORK/errors" | tee "$WORK/output" || echo "The player has exited with $?." >>"$WORK/errors"
    [[ ! -s $WORK/errors ]] || fail "$(<"$WORK/errors")"
    local line
    for line in "${EXPECTED_LINES[@]}"; do
        grep -qF "$line" "$WORK/output" || fail "the game did not say \"$line\"."
    done

    local fetched
    fetched=$(grep -c 'GET .*\.bundle' "$WORK/requests" || true)
    echo "== Bundles fetched: $fetched"
    ((fetched == $2)) || fail "it should have fetched $2."
}

# A damaged first scene that the server can no longer mend: the game must say so and exit with an error.
play_damaged() {
    printf '\n== %s\n' "$1"
    local bundle
    bundle=$(grep -rl --include='*.bundle' 'Village/Village.scene' "$WORK/data" | head -n 1)
    [[ -n $bundle ]] || fail "the scene's bundle is not in the cache."
    printf 'damaged' | dd of="$bundle" bs=1 seek=40 conv=notrunc status=none
    rm "$WORK/server/Android/$(basename "$bundle")"
    local code=0
    timeout --foreground 120 "$BUILD/bin/palomir-player" --app "$WORK/app" --data "$WORK/data" \
        </dev/null 2>"$WORK/errors" || code=$?
    ((code != 0 && code != 124)) || fail "the player should have exited with an error, not $code."
    grep -q "Cannot open the scene 'Assets/Village/Village.scene'" "$WORK/errors" ||
        fail "the player did not say why: $(<"$WORK/errors")"
    (($(grep -c 'assetPath=Assets/Village/Village.scene' "$WORK/errors") == 1)) ||
        fail "the player should have said why once: $(<"$WORK/errors")"
    echo "== The player has exited with $code, saying:"
    cat "$WORK/errors"
}

start_server
gather_content

# The application is only a configuration, a picture and the public key: all code and content come from the server.
cp -r "$SAMPLE/App" "$WORK/app"
sed -i "s|@SERVER@|$server_url|g" "$WORK/app/AppConfig.json"
"$BUILD/bin/palomir-pack" keygen --private-key "$WORK/private.key"
publish 1.0 --builtin "$WORK/app" --builtin-key-only

play "The first start downloads everything" "$(find "$WORK/server" -name '*.bundle' | wc -l)"
play "The second start finds it all in the cache" 0

echo
echo "The wolves have gone back to the hills." >"$WORK/content/Assets/Village/News.txt"
publish 1.1
play "After an update it downloads only what has changed" 1
play_damaged "A damaged scene that the server cannot replace ends the game with its error"

echo
echo "The demo has passed: four plays, each as expected."
