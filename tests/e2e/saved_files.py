"""Reads what the application leaves in its HOME: the wrapper's saved processor state, the
application's settings file and patch files."""
import os
import xml.etree.ElementTree as ElementTree

# JUCE's own base64 (MemoryBlock::toBase64Encoding): the byte count, a dot, then 6 bits per
# character, least significant bit first.
JUCE_BASE64 = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"
BITS_PER_CHARACTER = 6


def decode_juce_base64(text):
    count, _, encoded = text.partition(".")
    data = bytearray(int(count))
    for index, character in enumerate(encoded):
        value = JUCE_BASE64.index(character)
        for bit in range(BITS_PER_CHARACTER):
            position = index * BITS_PER_CHARACTER + bit
            if value >> bit & 1 and position // 8 < len(data):
                data[position // 8] |= 1 << position % 8
    return bytes(data)


def wrapper_settings_path(home):
    return os.path.join(home, ".config", "Vorlash.settings")


def app_settings_path(home):
    return os.path.join(home, ".config", "Quenmoor", "Vorlash.qmset")


def wrapper_state(home):
    """The processor state the wrapper saved: its root attributes and {parameter id: value}."""
    root = ElementTree.parse(wrapper_settings_path(home)).getroot()
    for value in root.iter("VALUE"):
        if value.get("name") == "filterState":
            state = ElementTree.fromstring(decode_juce_base64(value.get("val")))
            attributes = dict(state.attrib)
            attributes["parameters"] = {p.get("id"): float(p.get("value")) for p in state.iter("PARAM")}
            return attributes
    return {}


def app_settings(home):
    return dict(ElementTree.parse(app_settings_path(home)).getroot().attrib)


def patch_value(path, parameter):
    for p in ElementTree.parse(path).getroot().iter("PARAM"):
        if p.get("id") == parameter:
            return float(p.get("value"))
    return None


def write_app_settings(home, **attributes):
    """The application's settings file holding just these attributes (the rest stay default)."""
    os.makedirs(os.path.dirname(app_settings_path(home)), exist_ok=True)
    words = " ".join(f'{name}="{value}"' for name, value in attributes.items())
    with open(app_settings_path(home), "w") as f:
        f.write(f"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuenmoorSettings {words}/>\n")
