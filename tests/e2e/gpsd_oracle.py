"""gpsd's own decoder, gpsdecode, as the judge of where a receiver's log
leaves the position."""
import json
import subprocess


def last_fix(data):
    """(longitude, latitude) in arc-seconds of the last position gpsd reports
    for `data` (a log's bytes), or None when it reports none."""
    out = subprocess.run(["gpsdecode", "-j"], input=data, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, check=True).stdout
    fix = None
    for line in out.decode("utf-8", "replace").splitlines():
        try:
            report = json.loads(line)
        except ValueError:
            continue
        if report.get("class") == "TPV" and report.get("mode", 0) >= 2 and "lat" in report and "lon" in report:
            fix = (report["lon"] * 3600.0, report["lat"] * 3600.0)
    return fix
