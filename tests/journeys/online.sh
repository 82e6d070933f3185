#!/usr/bin/env bash
# The real game against the real server, over each transport: a new player registers, and comes back the next time.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$work"' EXIT

# Feeds the driver game time until the server has printed a line as often as asked.
play_until() {
    for _ in $(seq 600); do
        [ "$(grep -c "$1" "$printed")" -ge "$2" ] && break
        echo "wait 0.25"
        sleep 0.02
    done
    echo "expect loggedIn == true"
}

for transport in --gzip --socket; do
    printed=$work/printed$transport
    "$bin/tessavine-server" --port 0 $transport >"$printed" &
    until [ -s "$printed" ]; do kill -0 $! && sleep 0.02; done
    for start in 1 2; do
        play_until '^event Game_Enter {"Qua":' $start |
            "$bin/tessavine-play" --no-guide --data-dir "$work/data$transport" --server "$(head -n 1 "$printed")" >"$work/answers"
        if grep '"ok":false' "$work/answers"; then exit 1; fi
    done
    cat "$printed"
    [ "$(grep -oE '^(register|look-up|login|refused)' "$printed" | xargs)" = "register login look-up login" ]
done
