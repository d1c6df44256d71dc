# Sourced by the scripts that run the application without a sound card.
# The wrapper's saved audio setup picks JACK (without a sound card ALSA offers no device) and
# leaves the input live; jackd's dummy driver then calls the processor at real-time pace.

# write_wrapper_settings HOME_DIR: the standalone wrapper's settings file under HOME_DIR.
write_wrapper_settings()
{
    mkdir -p "$1/.config"
    cat > "$1/.config/Vorlash.settings" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="audioSetup">
    <DEVICESETUP deviceType="JACK" audioOutputDeviceName="system" audioInputDeviceName="system"
                 audioDeviceRate="48000.0" audioDeviceBufferSize="512"/>
  </VALUE>
  <VALUE name="shouldMuteInput" val="0"/>
</PROPERTIES>
XML
}

# start_jack_dummy NAME LOG: starts the dummy server NAME in the background; sets jack_pid.
start_jack_dummy()
{
    jackd -n "$1" --no-realtime -d dummy -r 48000 -p 512 >"$2" 2>&1 &
    jack_pid=$!
}
