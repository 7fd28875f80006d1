#!/usr/bin/env python3
"""Checks a compiled Tarnik.res, or the resources linked into Tarnik.exe,
against the resource tables: every dialog's style, size, caption, font and
controls (order, ids, classes, styles, positions, texts), the string table,
the port lists' bytes, the icon's six images (32 bits with alpha, the 256 px one
as PNG), the version and the manifest.

    check_res.py Tarnik.res|Tarnik.exe [--dump]

Exits non-zero and names every difference when the file does not match.
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

WS_POPUP, WS_CHILD, WS_VISIBLE, WS_DISABLED = 0x80000000, 0x40000000, 0x10000000, 0x08000000
WS_CAPTION, WS_BORDER, WS_VSCROLL, WS_SYSMENU = 0x00C00000, 0x00800000, 0x00200000, 0x00080000
WS_GROUP, WS_TABSTOP = 0x00020000, 0x00010000
DS_SETFONT, DS_MODALFRAME = 0x40, 0x80
WS_EX_APPWINDOW = 0x00040000
ES_AUTOHSCROLL, ES_READONLY = 0x80, 0x800
BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX, BS_GROUPBOX, BS_AUTORADIOBUTTON = 0, 1, 3, 7, 9
SS_LEFT, SS_ICON, SS_NOPREFIX = 0, 3, 0x80
CBS_DROPDOWNLIST = 3
BUTTON, EDIT, STATIC, COMBOBOX = 0x80, 0x81, 0x82, 0x85
RT_ICON, RT_DIALOG, RT_STRING, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST, RT_DLGINIT = 3, 5, 6, 14, 16, 24, 240
EN, RU = 1033, 1049
STATIC_ID = -1
IDC_ABOUT_VERSION = 1100  # completed with the version at run time

# Control kinds: window class and style bits besides WS_CHILD and WS_VISIBLE.
EDIT_BOX = (EDIT, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL)
RADIO = (BUTTON, BS_AUTORADIOBUTTON)
LABEL = (STATIC, SS_LEFT | WS_GROUP)
HIDDEN = 1 << 40   # marks a control without WS_VISIBLE


def kind(base, extra=0):
    return (base[0], base[1] | extra)


# (id, kind, English text, Russian text or None for "same", English rect, Russian rect or None)
MAIN_CONTROLS = [
    (STATIC_ID, LABEL, "WW &locator", "&локатор", (13, 18, 39, 8), (13, 20, 28, 8)),
    (1002, EDIT_BOX, "", None, (14, 29, 45, 14), (14, 33, 45, 14)),
    (STATIC_ID, (BUTTON, BS_GROUPBOX), "&My QTH", "&Мой QTH", (8, 7, 226, 62), None),
    (1000, EDIT_BOX, "", None, (82, 18, 22, 14), None),
    (1008, EDIT_BOX, "", None, (116, 18, 22, 14), None),
    (1010, EDIT_BOX, "", None, (150, 18, 22, 14), None),
    (1005, kind(RADIO, WS_GROUP | WS_TABSTOP), "E&ast", "В&ост.", (190, 17, 30, 10), (190, 17, 34, 10)),
    (1006, RADIO, "Wes&t", "З&ап.", (190, 28, 33, 10), (190, 28, 31, 10)),
    (1018, kind(EDIT_BOX, WS_GROUP), "", None, (82, 46, 22, 14), None),
    (1020, EDIT_BOX, "", None, (116, 46, 22, 14), None),
    (1022, EDIT_BOX, "", None, (150, 46, 22, 14), None),
    (1007, kind(RADIO, WS_GROUP | WS_TABSTOP), "N&orth", "С&ев.", (190, 43, 33, 10), (190, 43, 31, 10)),
    (1009, RADIO, "Sout&h", "Ю&жн.", (190, 54, 35, 10), (190, 54, 33, 10)),
    (STATIC_ID, LABEL, "WW lo&cator", "лока&тор", (16, 88, 39, 8), (16, 90, 28, 8)),
    (1028, kind(EDIT_BOX, WS_GROUP), "", None, (16, 102, 45, 14), None),
    (1017, (BUTTON, BS_AUTOCHECKBOX | WS_DISABLED | WS_TABSTOP), "&Use GPS target", "&Цель из GPS",
     (10, 124, 65, 10), None),
    (STATIC_ID, (BUTTON, BS_GROUPBOX), "Ta&rget QTH", "QTH &корреспондента", (8, 74, 226, 62), None),
    (1025, EDIT_BOX, "", None, (83, 85, 22, 14), None),
    (1026, EDIT_BOX, "", None, (117, 85, 22, 14), None),
    (1027, EDIT_BOX, "", None, (151, 85, 22, 14), None),
    (1011, kind(RADIO, WS_GROUP | WS_TABSTOP), "&East", "&Вост.", (191, 83, 30, 10), (191, 83, 34, 10)),
    (1012, RADIO, "&West", "&Зап.", (191, 94, 33, 10), (191, 94, 31, 10)),
    (1029, kind(EDIT_BOX, WS_GROUP), "", None, (83, 114, 22, 14), None),
    (1030, EDIT_BOX, "", None, (117, 114, 22, 14), None),
    (1031, EDIT_BOX, "", None, (151, 114, 22, 14), None),
    (1013, kind(RADIO, WS_GROUP | WS_TABSTOP), "&North", "&Сев.", (191, 110, 33, 10), (191, 110, 31, 10)),
    (1014, RADIO, "&South", "&Южн.", (191, 121, 35, 10), (191, 121, 33, 10)),
    (STATIC_ID, LABEL, "D&istance", "&Расстояние", (8, 161, 29, 8), (8, 161, 41, 8)),
    (1003, kind(EDIT_BOX, WS_GROUP | ES_READONLY), "", None, (44, 160, 91, 14), (53, 160, 91, 14)),
    (STATIC_ID, LABEL, "&Direction", "Аз&имут", (8, 142, 29, 8), (8, 142, 26, 8)),
    (1004, kind(EDIT_BOX, ES_READONLY), "", None, (44, 140, 45, 14), (53, 140, 45, 14)),
    (1, (BUTTON, BS_DEFPUSHBUTTON | WS_DISABLED | WS_TABSTOP | HIDDEN), "OK", None,
     (281, 149, 18, 14), None),
    (STATIC_ID, LABEL, "o", None, (106, 15, 8, 8), None),
    (STATIC_ID, LABEL, "'", None, (141, 18, 8, 8), None),
    (STATIC_ID, LABEL, "''", None, (176, 18, 8, 8), None),
    (STATIC_ID, LABEL, "o", None, (106, 42, 8, 8), None),
    (STATIC_ID, LABEL, "'", None, (141, 45, 8, 8), None),
    (STATIC_ID, LABEL, "''", None, (176, 45, 8, 8), None),
    (STATIC_ID, LABEL, "o", None, (107, 84, 8, 8), None),
    (STATIC_ID, LABEL, "'", None, (142, 87, 8, 8), None),
    (STATIC_ID, LABEL, "''", None, (177, 87, 8, 8), None),
    (STATIC_ID, LABEL, "o", None, (107, 112, 8, 8), None),
    (STATIC_ID, LABEL, "'", None, (142, 115, 8, 8), None),
    (STATIC_ID, LABEL, "''", None, (177, 115, 8, 8), None),
    (STATIC_ID, LABEL, "&GPS", None, (124, 145, 16, 8), None),
    (1015, (COMBOBOX, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL), "", None,
     (145, 143, 90, 124), None),
    (1016, (STATIC, SS_LEFT), "", None, (12, 50, 70, 8), None),
    (1019, (STATIC, SS_LEFT), "", None, (152, 162, 83, 8), None),
    (57670, (BUTTON, BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP | HIDDEN), "Help", None,
     (259, 110, 50, 14), None),
]

ICON_CONTROL = (STATIC, SS_ICON)
ABOUT_TEXT = (STATIC, SS_LEFT | WS_GROUP | SS_NOPREFIX)
ABOUT_OK = (BUTTON, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP)
ABOUT_CONTROLS = {
    EN: [(STATIC_ID, ICON_CONTROL, 128, (11, 17, 20, 20)),
         (IDC_ABOUT_VERSION, ABOUT_TEXT, "Tarnik Version", (40, 10, 119, 8)),
         (STATIC_ID, LABEL, "Locator, distance and bearing", (40, 25, 119, 8)),
         (1, ABOUT_OK, "OK", (178, 7, 32, 14))],
    RU: [(STATIC_ID, ICON_CONTROL, 128, (11, 11, 21, 20)),
         (IDC_ABOUT_VERSION, ABOUT_TEXT, "Tarnik Версия", (45, 13, 119, 8)),
         (1, ABOUT_OK, "OK", (178, 7, 32, 14)),
         (STATIC_ID, LABEL, "Локатор, расстояние, азимут", (44, 27, 101, 8))],
}

STRINGS = {EN: {101: "&About Tarnik...", 102: "Russian"},
           RU: {101: "О программе Tarnik...", 102: "Русский"}}
PORTS = {EN: ["None"] + [f"Com{n}" for n in range(1, 10)],
         RU: ["-"] + [f"Com{n}" for n in range(1, 10)]}
DLGINIT_SIZES = {EN: 132, RU: 129}


ICON_SIZES = (16, 20, 24, 32, 48, 256)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def image_pixels(image):
    """Width, height and bits per pixel of an RT_ICON image: a PNG (read from
    its IHDR, 8-bit RGBA counting as 32) or a DIB with its AND mask."""
    if image.startswith(PNG_SIGNATURE):
        width, height, depth, colour = struct.unpack_from(">IIBB", image, 16)
        return width, height, depth * 4 if colour == 6 else None
    header, width, doubled, _, bits = struct.unpack_from("<IiiHH", image, 0)
    return (width, doubled // 2, bits) if header == 40 else None


class Reader:
    def __init__(self, data, pos=0):
        self.data, self.pos = data, pos

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.data, self.pos)
        self.pos += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def align(self, n):
        self.pos = (self.pos + n - 1) // n * n

    def sz_or_ord(self):
        first = self.take("H")
        if first == 0xFFFF:
            return self.take("H")
        chars = []
        while first != 0:
            chars.append(first)
            first = self.take("H")
        return bytes(struct.pack(f"<{len(chars)}H", *chars)).decode("utf-16-le")


def parse_res(data):
    """Returns {(type, name, language): bytes}."""
    resources = {}
    pos = 0
    while pos + 8 <= len(data):
        data_size, header_size = struct.unpack_from("<II", data, pos)
        r = Reader(data, pos + 8)
        rtype = r.sz_or_ord()
        name = r.sz_or_ord()
        r.align(4)
        _, _, language, _, _ = r.take("IHHII")
        start = pos + header_size
        if data_size or rtype:
            resources[(rtype, name, language)] = data[start:start + data_size]
        pos = (start + data_size + 3) // 4 * 4
    return resources


def parse_pe(data):
    """The resources of a PE executable, as parse_res gives them."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    resource_rva, _ = struct.unpack_from("<II", data, directories + 2 * 8)
    table = []
    for n in range(sections):
        _, size, rva, raw_size, raw = struct.unpack_from("<8sIIII", data, optional + optional_size + 40 * n)
        table.append((rva, max(size, raw_size), raw))

    def offset(rva):
        for start, size, raw in table:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"RVA {rva:#x} outside every section")

    base = offset(resource_rva)

    def name_of(value):
        if value & 0x80000000 == 0:
            return value
        at = base + (value & 0x7FFFFFFF)
        length = struct.unpack_from("<H", data, at)[0]
        return data[at + 2:at + 2 + 2 * length].decode("utf-16-le")

    def entries(at):
        named, ids = struct.unpack_from("<HH", data, base + at + 12)
        for n in range(named + ids):
            yield struct.unpack_from("<II", data, base + at + 16 + 8 * n)

    resources = {}
    for rtype, types in entries(0):
        for name, names in entries(types & 0x7FFFFFFF):
            for language, leaf in entries(names & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, base + leaf)
                start = offset(rva)
                resources[(name_of(rtype), name_of(name), language)] = data[start:start + size]
    return resources


def parse_dialog(data):
    r = Reader(data)
    extended = struct.unpack_from("<HH", data, 0) == (1, 0xFFFF)
    if extended:
        _, _, help_id, exstyle, style, count, x, y, cx, cy = r.take("HHIIIHhhhh")
    else:
        style, exstyle, count, x, y, cx, cy = r.take("IIHhhhh")
        help_id = None
    dialog = {"extended": extended, "style": style, "exstyle": exstyle, "help": help_id,
              "rect": (x, y, cx, cy), "menu": r.sz_or_ord(), "class": r.sz_or_ord(),
              "caption": r.sz_or_ord()}
    if style & DS_SETFONT:
        if extended:
            points, weight, italic, charset = r.take("HHBB")
            dialog["font"] = (points, weight, italic, charset, r.sz_or_ord())
        else:
            dialog["font"] = (r.take("H"), r.sz_or_ord())
    controls = []
    for _ in range(count):
        r.align(4)
        if extended:
            _, cexstyle, cstyle, x, y, cx, cy, cid = r.take("IIIhhhhi")
        else:
            cstyle, cexstyle, x, y, cx, cy, cid = r.take("IIhhhhH")
            cid = -1 if cid == 0xFFFF else cid
        cls = r.sz_or_ord()
        text = r.sz_or_ord()
        extra = r.take("H")
        r.pos += extra
        controls.append({"id": cid, "class": cls, "style": cstyle, "exstyle": cexstyle,
                         "rect": (x, y, cx, cy), "text": text})
    dialog["controls"] = controls
    return dialog


def parse_strings(block):
    r = Reader(block)
    entries = []
    for _ in range(16):
        n = r.take("H")
        entries.append(block[r.pos:r.pos + 2 * n].decode("utf-16-le"))
        r.pos += 2 * n
    return entries


def parse_dlginit(data):
    r = Reader(data)
    records = []
    while True:
        control = r.take("H")
        if control == 0:
            break
        message, length = r.take("HI")
        records.append((control, message, data[r.pos:r.pos + length]))
        r.pos += length
    return records, r.pos


class Checker:
    def __init__(self):
        self.errors = []

    def equal(self, what, actual, expected):
        if actual != expected:
            self.errors.append(f"{what}: {actual!r}, expected {expected!r}")


def check_controls(c, what, controls, expected):
    c.equal(f"{what} control count", len(controls), len(expected))
    for n, (actual, (cid, (cls, style), text, rect)) in enumerate(zip(controls, expected), 1):
        where = f"{what} control {n} (id {cid})"
        hidden = style & HIDDEN
        style &= ~HIDDEN
        c.equal(f"{where} id", actual["id"], cid)
        c.equal(f"{where} class", actual["class"], cls)
        c.equal(f"{where} style", hex(actual["style"]),
                hex(WS_CHILD | (0 if hidden else WS_VISIBLE) | style))
        c.equal(f"{where} exstyle", actual["exstyle"], 0)
        c.equal(f"{where} rect", actual["rect"], rect)
        c.equal(f"{where} text", actual["text"], text)


def access_key(text):
    """The character after the first single '&', case-folded; None without one."""
    i = 0
    while i + 1 < len(text):
        if text[i] == "&":
            if text[i + 1] != "&":
                return text[i + 1].casefold()
            i += 1
        i += 1
    return None


def check_access_keys(c, what, controls, every_label):
    """No access key twice in a dialog; with every_label, each visible button
    and label with a word in it has one (the degree marks have none)."""
    seen = {}
    for n, control in enumerate(controls, 1):
        text, style = control["text"], control["style"]
        takes_keys = control["class"] == BUTTON or (
            control["class"] == STATIC and style & 0x1F == SS_LEFT and not style & SS_NOPREFIX)
        if not isinstance(text, str) or not takes_keys:
            continue
        key = access_key(text)
        if key is None:
            if every_label and style & WS_VISIBLE and sum(ch.isalpha() for ch in text) > 1:
                c.errors.append(f"{what} control {n} {text!r} has no access key")
            continue
        if key in seen:
            c.errors.append(f"{what} access key {key!r} on both {seen[key]!r} and {text!r}")
        seen[key] = text


def check(resources):
    c = Checker()
    for language in (EN, RU):
        tag = "en" if language == EN else "ru"

        main = resources.get((RT_DIALOG, 102, language))
        if main is None:
            c.errors.append(f"dialog 102 {tag} missing")
        else:
            d = parse_dialog(main)
            c.equal(f"dialog 102 {tag} extended", d["extended"], True)
            c.equal(f"dialog 102 {tag} help id", d["help"], 0)
            c.equal(f"dialog 102 {tag} style", hex(d["style"]),
                    hex(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT))
            c.equal(f"dialog 102 {tag} exstyle", d["exstyle"], WS_EX_APPWINDOW)
            c.equal(f"dialog 102 {tag} rect", d["rect"], (0, 0, 242, 182))
            c.equal(f"dialog 102 {tag} menu/class", (d["menu"], d["class"]), ("", ""))
            c.equal(f"dialog 102 {tag} caption", d["caption"], "Tarnik")
            c.equal(f"dialog 102 {tag} font", d["font"], (8, 0, 0, 1, "MS Sans Serif"))
            rows = MAIN_CONTROLS if language == EN else MAIN_CONTROLS[:48]
            expected = []
            for cid, (cls, style), en_text, ru_text, en_rect, ru_rect in rows:
                text = en_text if language == EN or ru_text is None else ru_text
                rect = en_rect if language == EN or ru_rect is None else ru_rect
                expected.append((cid, (cls, style), text, rect))
            check_controls(c, f"dialog 102 {tag}", d["controls"], expected)
            check_access_keys(c, f"dialog 102 {tag}", d["controls"], True)

        about = resources.get((RT_DIALOG, 100, language))
        if about is None:
            c.errors.append(f"dialog 100 {tag} missing")
        else:
            d = parse_dialog(about)
            c.equal(f"dialog 100 {tag} extended", d["extended"], False)
            c.equal(f"dialog 100 {tag} style", hex(d["style"]),
                    hex(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT))
            c.equal(f"dialog 100 {tag} exstyle", d["exstyle"], 0)
            c.equal(f"dialog 100 {tag} rect", d["rect"], (0, 0, 217, 55 if language == EN else 42))
            c.equal(f"dialog 100 {tag} caption", d["caption"],
                    "About Tarnik" if language == EN else "О программе")
            c.equal(f"dialog 100 {tag} font", d["font"], (8, "MS Sans Serif"))
            check_controls(c, f"dialog 100 {tag}", d["controls"], ABOUT_CONTROLS[language])
            check_access_keys(c, f"dialog 100 {tag}", d["controls"], False)

        block = resources.get((RT_STRING, 7, language))
        if block is None:
            c.errors.append(f"string block 7 {tag} missing")
        else:
            entries = parse_strings(block)
            for n, text in enumerate(entries):
                c.equal(f"string {96 + n} {tag}", text, STRINGS[language].get(96 + n, ""))

        init = resources.get((RT_DLGINIT, 102, language))
        if init is None:
            c.errors.append(f"dlginit 102 {tag} missing")
        else:
            c.equal(f"dlginit 102 {tag} size", len(init), DLGINIT_SIZES[language])
            records, end = parse_dlginit(init)
            c.equal(f"dlginit 102 {tag} records", records,
                    [(1015, 0x0403, p.encode() + b"\0") for p in PORTS[language]])
            c.equal(f"dlginit 102 {tag} end", end, len(init))

    group = resources.get((RT_GROUP_ICON, 128, EN))
    if group is None:
        c.errors.append("icon group 128 missing")
    else:
        _, kind_, count = struct.unpack_from("<HHH", group, 0)
        c.equal("icon group type", kind_, 1)
        images = []
        for n in range(count):
            w, h, colours, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * n)
            images.append((w, h, colours, bits))
            image = resources.get((RT_ICON, icon_id, EN))
            if image is None:
                c.errors.append(f"icon image {icon_id} missing")
                continue
            c.equal(f"icon image {icon_id} size", len(image), size)
            c.equal(f"icon image {icon_id} pixels", image_pixels(image), (w or 256, h or 256, bits))
        c.equal("icon images (width, height, colours, bits)", sorted(images),
                sorted((n % 256, n % 256, 0, 32) for n in ICON_SIZES))

    version = resources.get((RT_VERSION, 1, EN))
    if version is None:
        c.errors.append("version resource missing")
    else:
        key = "VS_VERSION_INFO".encode("utf-16-le")
        at = version.find(key)
        fixed = (at + len(key) + 2 + 3) // 4 * 4
        signature, _, fms, fls, pms, pls = struct.unpack_from("<IIIIII", version, fixed)
        c.equal("version signature", hex(signature), hex(0xFEEF04BD))
        c.equal("file version", (fms >> 16, fms & 0xFFFF, fls >> 16, fls & 0xFFFF), (1, 0, 1, 1))
        c.equal("product version", (pms >> 16, pms & 0xFFFF, pls >> 16, pls & 0xFFFF), (1, 0, 1, 1))
    check_manifest(c, resources.get((RT_MANIFEST, 1, EN)))
    return c.errors


ASM_V1, ASM_V3 = "urn:schemas-microsoft-com:asm.v1", "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
# Vista, 7, 8, 8.1, 10 and 11.
SUPPORTED_OS = {"{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}


def check_manifest(c, manifest):
    if manifest is None:
        c.errors.append("manifest missing")
        return
    try:
        root = ElementTree.fromstring(manifest)
    except ElementTree.ParseError as error:
        c.errors.append(f"manifest is not XML: {error}")
        return
    ns = {"v1": ASM_V1, "v3": ASM_V3, "compat": COMPATIBILITY, "s2005": SETTINGS_2005, "s2016": SETTINGS_2016}
    c.equal("manifest root", root.tag, f"{{{ASM_V1}}}assembly")
    identity = root.find("v1:assemblyIdentity", ns)
    c.equal("manifest identity", None if identity is None else
            (identity.get("name"), identity.get("version"), identity.get("processorArchitecture")),
            ("Tarnik", "1.0.1.1", "x86"))
    controls = [(a.get("name"), a.get("version"), a.get("publicKeyToken"))
                for a in root.findall("v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", ns)]
    c.equal("manifest common controls", controls,
            [("Microsoft.Windows.Common-Controls", "6.0.0.0", "6595b64144ccf1df")])
    settings = "v3:application/v3:windowsSettings/"
    aware = root.find(settings + "s2005:dpiAware", ns)
    awareness = root.find(settings + "s2016:dpiAwareness", ns)
    c.equal("manifest dpiAware", None if aware is None else aware.text, "true/pm")
    c.equal("manifest dpiAwareness", None if awareness is None else
            [part.strip() for part in awareness.text.split(",")], ["PerMonitorV2", "PerMonitor"])
    c.equal("manifest supported OS",
            {entry.get("Id") for entry in root.findall("compat:compatibility/compat:application/compat:supportedOS", ns)}, SUPPORTED_OS)
    level = root.find("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel", ns)
    c.equal("manifest execution level", None if level is None else level.get("level"), "asInvoker")


def icon_images(resources):
    """(RT_ICON id, width, height, bits, "PNG" or "DIB") of icon 128's images."""
    group = resources.get((RT_GROUP_ICON, 128, EN), b"")
    rows = []
    for n in range(struct.unpack_from("<H", group, 4)[0] if len(group) >= 6 else 0):
        icon_id = struct.unpack_from("<H", group, 6 + 14 * n + 12)[0]
        image = resources.get((RT_ICON, icon_id, EN), b"")
        pixels = image_pixels(image) if len(image) >= 26 else None
        if pixels:
            rows.append((icon_id, *pixels, "PNG" if image.startswith(PNG_SIGNATURE) else "DIB"))
    return rows


def dump(resources):
    for icon_id, width, height, bits, form in icon_images(resources):
        print(f"icon 128 image {icon_id}: {width}x{height}, {bits} bits, {form}")
    for (rtype, name, language), data in sorted(resources.items(), key=str):
        print(f"type {rtype} name {name} language {language}: {len(data)} bytes")
        if rtype == RT_DIALOG:
            d = parse_dialog(data)
            print(f"  style {d['style']:#010x} ex {d['exstyle']:#x} rect {d['rect']} "
                  f"caption {d['caption']!r} font {d.get('font')}")
            for ctl in d["controls"]:
                print(f"  {ctl['id']:6} {ctl['class']!s:>4} {ctl['style']:#010x} "
                      f"{ctl['rect']} {ctl['text']!r}")


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    with open(argv[0], "rb") as f:
        data = f.read()
    resources = parse_pe(data) if data[:2] == b"MZ" else parse_res(data)
    if "--dump" in argv:
        dump(resources)
    errors = check(resources)
    for error in errors:
        print(error)
    name = argv[0].replace("\\", "/").rsplit("/", 1)[-1]
    print(f"{name}: " + ("OK" if not errors else f"{len(errors)} differences"))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
