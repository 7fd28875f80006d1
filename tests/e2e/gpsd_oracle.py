"""gpsd's own decoder, gpsdecode, as the judge of where a receiver's log
leaves the position."""
import json
import subprocess


def fixes(data):
    """(lat, lon) in degrees of each position gpsd reports for `data` (a log's
    bytes), in order."""
    out = subprocess.run(["gpsdecode", "-j"], input=data, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, check=True).stdout
    found = []
    for line in out.decode("utf-8", "replace").splitlines():
        try:
            report = json.loads(line)
        except ValueError:
            continue
        if report.get("class") == "TPV" and report.get("mode", 0) >= 2 and "lat" in report and "lon" in report:
            found.append((report["lat"], report["lon"]))
    return found


def last_fix(data):
    """(longitude, latitude) in arc-seconds of the last position gpsd reports
    for `data`, or None when it reports none."""
    found = fixes(data)
    if not found:
        return None
    lat, lon = found[-1]
    return (lon * 3600.0, lat * 3600.0)
