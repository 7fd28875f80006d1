"""A receiver's log cut the way it was sent: one epoch per second, the
sentences between two fix times, and which epochs carry a fix."""
import functools
import re

_FIX_TIME = {"GGA": 1, "RMC": 1, "GNS": 1, "GLL": 5}
_TALKER = re.compile(rb"^\$[A-OQ-Z][A-Z]")
_COORDINATE = re.compile(r"^\d+(\.\d*)?$")


def lines_of(data):
    """Lines at CR or LF, without empty ones."""
    return [line for line in re.split(rb"[\r\n]", data) if line]


def _fields(line):
    """The fields of a sentence whose checksum holds (or is absent), else None."""
    text = line.split(b"\0", 1)[0]
    if not 11 <= len(text) <= 199 or not _TALKER.match(text):
        return None
    if b"*" in text:
        body, _, digits = text[1:].rpartition(b"*")
        if len(digits) != 2 or functools.reduce(lambda a, b: a ^ b, body, 0) != int(digits, 16):
            return None
        text = b"$" + body
    return text[3:].decode("latin-1").split(",")


def _time(fields):
    at = _FIX_TIME.get(fields[0])
    return fields[at] if at is not None and at < len(fields) and fields[at] else None


def _coordinates_read(lat, lon):
    def reads(field, digits):
        return (len(field) > digits and _COORDINATE.match(field) is not None
                and float(field[digits:] or 0) < 60)
    return reads(lat, 2) and reads(lon, 3) and abs(int(lat[:2])) <= 90 and int(lon[:3]) <= 180


def says_fix(fields):
    """Whether a sentence states a fix and carries a position that reads."""
    get = lambda k: fields[k] if k < len(fields) else None
    kind = fields[0]
    if kind == "GGA":
        valid, at = (get(6) or "0").isdigit() and int(get(6) or "0") not in (0, 8), 2
    elif kind == "GLL":
        valid, at = get(6) is None or get(6).startswith("A"), 1
    elif kind == "RMC":
        valid, at = (get(2) or "").startswith("A"), 3
    elif kind == "GNS":
        valid, at = any(c not in "NS" for c in get(6) or ""), 2
    else:
        return False
    lat, lon = get(at), get(at + 2)
    return valid and lat is not None and lon is not None and _coordinates_read(lat, lon)


def epochs(data):
    """[(bytes, has_fix)]: a new epoch begins at each fix sentence whose time
    differs from the epoch's. The first line of a run is never read."""
    result, current, current_time, has_fix = [], [], None, False
    for number, line in enumerate(lines_of(data)):
        fields = _fields(line)
        time = _time(fields) if fields else None
        if time is not None and time != current_time and current:
            result.append((b"".join(current), has_fix))
            current, has_fix = [], False
        if time is not None:
            current_time = time
        current.append(line + b"\r\n")
        has_fix = has_fix or (number > 0 and fields is not None and says_fix(fields))
    if current:
        result.append((b"".join(current), has_fix))
    return result
