"""What the receiver's lines should leave on the screen: an independent
reading of the sentence rules, used to check replays of real logs."""
import math
import re


_NUMBER = re.compile(r"[ \t\n\v\f\r]*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)")


def _decimal(text):
    """The longest leading number with '.' as the separator, else 0."""
    match = _NUMBER.match(text)
    return float(match.group(1)) if match else 0.0


def _coordinate(field, degree_digits):
    if len(field) < degree_digits + 1:
        return None
    degrees = 0
    for c in field[:degree_digits]:
        degrees = degrees * 10 + (ord(c) - 48)
    return (_decimal(field[degree_digits:]) + 60 * degrees) * 60


def _signed(value, hemisphere, positive):
    if hemisphere is None:
        return value
    return value if hemisphere[:1] == positive else -value


def lines_of(data):
    """Lines as the dialog's drain cuts them: at CR or LF, at most 200 bytes."""
    lines, current = [], bytearray()
    for byte in data:
        if byte in (10, 13):
            if current:
                lines.append(bytes(current))
            current = bytearray()
        elif len(current) < 200:
            current.append(byte)
    return lines


def last_fix(data):
    """(longitude, latitude) of the last GLL or GGA that the dialog takes as a
    fix, or None. The first line of a run is never read."""
    fix = None
    for raw in lines_of(data)[1:]:
        text = raw.split(b"\0", 1)[0].decode("latin-1")
        if not 11 <= len(text) <= 199 or not text.startswith("$GP"):
            continue
        if "*" in text:
            text = text[: text.rindex("*")]
        fields = text[3:].split(",")
        get = lambda k: fields[k] if k < len(fields) else None
        if fields[0] == "GLL":
            lat, ns, lon, ew = get(1), get(2), get(3), get(4)
        elif fields[0] == "GGA":
            lat, ns, lon, ew = get(2), get(3), get(4), get(5)
        else:
            continue
        lat_value = _coordinate(lat, 2) if lat is not None else None
        lon_value = _coordinate(lon, 3) if lon is not None else None
        if lat_value is None or lon_value is None:
            continue
        fix = (_signed(lon_value, ew, "E"), _signed(lat_value, ns, "N"))
    return fix


def split(value):
    """Degrees, minutes, seconds and hemisphere index as the dialog shows them."""
    s = math.trunc(value + 0.5) if value >= 0 else math.trunc(value - 0.5)
    a = abs(s)
    return (1 if s <= 0 else 0), a // 3600, (a % 3600) // 60, a % 60
