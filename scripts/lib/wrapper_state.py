"""Prints the wrapper's saved-state entry ("filterState") for a processor state that holds the
given parameters, as ID=VALUE words in the parameters' own units; the processor gives every
other parameter its default when it restores the state.
Usage: wrapper_state.py ID=VALUE ..."""
import sys
from xml.sax.saxutils import quoteattr

# JUCE's own base64 (MemoryBlock::toBase64Encoding): the byte count, a dot, then 6 bits per
# character, least significant bit first.
JUCE_BASE64 = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"
BITS_PER_CHARACTER = 6


def encode_juce_base64(data):
    bits = int.from_bytes(data, "little")
    characters = (len(data) * 8 + BITS_PER_CHARACTER - 1) // BITS_PER_CHARACTER
    mask = (1 << BITS_PER_CHARACTER) - 1
    return f"{len(data)}." + "".join(JUCE_BASE64[bits >> (i * BITS_PER_CHARACTER) & mask] for i in range(characters))


parameters = "".join(f"<PARAM id={quoteattr(word.partition('=')[0])} value={quoteattr(word.partition('=')[2])}/>"
                     for word in sys.argv[1:])
state = f'<?xml version="1.0" encoding="UTF-8"?>\n<Parameters patchName="measured">{parameters}</Parameters>\n'
print(f'  <VALUE name="filterState" val="{encode_juce_base64(state.encode())}"/>')
