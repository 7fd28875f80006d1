"""The texts of res/Tarnik.rc by language: what the dialogs and the system menu must show."""
import re

from tarnik_session import REPO

RC = REPO / "res" / "Tarnik.rc"
ENGLISH, RUSSIAN = "LANG_ENGLISH", "LANG_RUSSIAN"

# Statements of a dialog whose first argument is the control's text.
_TEXT_KINDS = {"LTEXT", "RTEXT", "CTEXT", "GROUPBOX", "PUSHBUTTON", "DEFPUSHBUTTON",
               "AUTORADIOBUTTON", "RADIOBUTTON", "AUTOCHECKBOX", "CHECKBOX"}
_QUOTED = re.compile(r'"((?:[^"]|"")*)"')


def _unquote(text):
    return text.replace('""', '"')


def _section(language):
    """The lines of the script after `LANGUAGE <language>` up to the next LANGUAGE statement."""
    lines, inside = [], False
    for line in RC.read_text(encoding="utf-8").splitlines():
        if line.startswith("LANGUAGE "):
            inside = line.split()[1].rstrip(",") == language
        elif inside:
            lines.append(line)
    return lines


def file_version():
    """The VERSIONINFO's FILEVERSION as "1.0.1.1"."""
    found = re.search(r"^\s*FILEVERSION\s+([\d\s,]+)$", RC.read_text(encoding="utf-8"), re.M)
    return ".".join(part.strip() for part in found.group(1).split(","))


def dialog(language, name):
    """(caption, texts): one text per control in template order, None where the
    control's text is not the script's (edits, lists, icons) or empty. The
    About box's version line shows the script's words and the file version."""
    lines = _section(language)
    start = next(i for i, line in enumerate(lines) if re.match(rf"{name}\s+DIALOG", line))
    caption, texts, body = None, [], False
    for line in lines[start + 1:]:
        words = line.split()
        if not words:
            continue
        if words[0] == "CAPTION":
            caption = _unquote(_QUOTED.search(line).group(1))
        elif words[0] == "BEGIN":
            body = True
        elif words[0] == "END":
            break
        elif body:
            quoted = _QUOTED.search(line)
            text = _unquote(quoted.group(1)) if quoted and words[0] in _TEXT_KINDS else None
            if text and "IDC_ABOUT_VERSION" in line:
                text += " " + file_version()
            texts.append(text or None)
    return caption, texts


def strings(language):
    """Every string table of the language: {id name: text}."""
    table, inside = {}, False
    for line in _section(language):
        words = line.split(None, 1)
        if not words or words[0] == "BEGIN":
            continue
        if words[0] == "STRINGTABLE":
            inside = True
        elif words[0] == "END":
            inside = False
        elif inside:
            table[words[0]] = _unquote(_QUOTED.search(words[1]).group(1))
    return table
