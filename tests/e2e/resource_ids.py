"""The ids of res/resource.h by name, as the program's code names them: a
test asks for f"text {IDC_FIX_TEXT}" rather than "text 1016", so that it reads
as the dialog's code and follows an id that moves.

Every `#define ID?_NAME value` line of the header becomes a module constant
(IDC_ controls, IDS_ strings, IDM_ menu commands, IDD_ dialogs, IDR_ resources)."""
import re

from tarnik_session import REPO

RESOURCE_H = REPO / "res" / "resource.h"
_DEFINE = re.compile(r"^[ \t]*#define[ \t]+(ID[CSMDR]_\w+)[ \t]+\(?(-?(?:0x[0-9A-Fa-f]+|\d+))\)?[ \t]*$", re.M)


def read(path=RESOURCE_H):
    """{name: value} of the header's ids."""
    return {name: int(value, 0) for name, value in _DEFINE.findall(path.read_text(encoding="utf-8"))}


globals().update(read())
