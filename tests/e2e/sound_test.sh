#!/usr/bin/env bash
# Sound: without an audio device the game says so once and plays; with OpenAL Soft's
# wave-file writer as the device, a won attempt is heard, and not while M mutes it.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"

# The writer's configuration; with no file named it cannot open, which is no device.
# Without dither, silence is exactly 0.
write_audio_config() {
    printf '[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\ndither = false\n[wave]\nfile = %s\n' \
        "$1" >"$WORK/alsoft.conf"
}
export ALSOFT_DRIVERS=wave ALSOFT_CONF="$WORK/alsoft.conf"

# loudest WAVE FROM [TO]: the largest sample magnitude of the recording between two byte
# offsets of the file (the writer completes its header only when the game ends).
loudest() {
    python3 - "$@" <<'PY'
import array, sys
data = open(sys.argv[1], 'rb').read()
start = data.index(b'data') + 8
first = max(start, int(sys.argv[2]))
first += (first - start) % 4 and 4 - (first - start) % 4
last = int(sys.argv[3]) if len(sys.argv) > 3 else len(data)
last -= (last - start) % 4
samples = array.array('h', data[first:last]) if last > first else []
print(max((abs(s) for s in samples), default=0))
PY
}

# No device: one line after the level is loaded, nothing on standard error, and the game plays.
write_audio_config ""
start_game
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
key space
wait_for_text "$REGION_BANNER" 'You ?won' 60
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
expected=$'Loaded levels: 1\nalpha\nLoading level: alpha\nNo audio device: playing without sound'
[[ "$(cat "$WORK/stdout")" == "$expected" ]] || fail "standard output without a device"
[[ ! -s "$WORK/stderr" ]] || fail "standard error: $(cat "$WORK/stderr")"

# Recorded: the launch is silent while M mutes; after M again the landing is heard. At a
# quarter of the speed the flight outlasts the muted launch on a fast machine too.
write_audio_config "$WORK/game.wav"
start_game
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
key slash slash m space
sleep 0.8
muted_until=$(stat -c %s "$WORK/game.wav")
key m
wait_for_text "$REGION_BANNER" 'You ?won' 60
sleep 1.2
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
expected=$'Loaded levels: 1\nalpha\nLoading level: alpha'
[[ "$(cat "$WORK/stdout")" == "$expected" ]] || fail "standard output with a device"
quiet=$(loudest "$WORK/game.wav" 0 "$muted_until")
heard=$(loudest "$WORK/game.wav" "$muted_until")
echo "loudest sample while muted: $quiet, after: $heard"
((quiet == 0)) || fail "sound while muted"
((heard > 4000)) || fail "no sound after unmuting"
echo "ok"
