#!/usr/bin/env python3
"""Writes the seed inputs of every fuzz target into OUT/<target>/.

  make_seeds.py OUT RES_FILE [NMEA_DIR]

RES_FILE is the compiled resource file of the build; NMEA_DIR holds receiver
logs (*.log), cut here into pieces at line ends, each piece a seed."""
import pathlib
import struct
import sys

# The drain fuzzer's mode byte: bit 0 "Use GPS target", bit 1 first line
# spent, bits 2-4 the bytes per tick (4: 480, 6: all, 7: flood).
NMEA_MODES = (0b10011, 0b11011, 0b00010, 0b11101)
NMEA_PIECE = 600
NMEA_LINES = [
    b"$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*74\r\n",
    b"$GPGLL,5026.2500,N,03027.5000,E,101530,A*29\r\n",
    b"$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20\r\n",
    b"$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n",
    b"$GPGSV,2,2,08,15,40,083,46,16,17,308,41,17,07,344,39,18,22,228,45*7F\r\n",
    b"$GPGGA,,,,,,0,00,,,M,,M,,*66\r\n",
]

PROFILES = {
    "tarnik.ini": b"[GPS]\nCom=1\nMyLong=109800\nMyLat=181575\n[Interface]\nLanguage=1\n[Ports]\nCOM1=/dev/ttyUSB0\n",
    "crlf-bom.ini": b"\xef\xbb\xbf[GPS]\r\nMyLat = \"12.5\" \r\nCom=0x3\r\n\r\n[Interface]\r\nLanguage=-1\r\n",
    "odd.ini": b"lead=1\n[ GPS ]\n;Com=2\nmylat=1\n[gps]\nMyLat=2\n[Ports\nCOM1\n[]\n=x\n\x1a",
}

# The typed-text fuzzer's control byte: My QTH's DMS edits 0-5, its locator
# 6, its hemisphere buttons 7-10; the target's the same from 11.
TYPED = {
    "my-dms": b"\x0030\n\x0127\n\x0230\n\x0350\n\x0426\n\x0515\n\x07\n\x09",
    "my-locator": b"\x06ko50aa\n\x06KO50AA \n\x06KO5",
    "both-sides": b"\x06KO50AA\n\x11JN58TD\n\x0b12\n\x12\n\x14\n\x0e48",
}

RT_STRING, RT_DIALOG, RT_DLGINIT = 6, 5, 240


def read_id(data, pos):
    (first,) = struct.unpack_from("<H", data, pos)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, pos + 2)[0], pos + 4
    end = pos
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[pos:end].decode("utf-16-le"), end + 2


def resources(data):
    pos = 0
    while pos + 8 <= len(data):
        size, header = struct.unpack_from("<II", data, pos)
        rtype, at = read_id(data, pos + 8)
        name, at = read_id(data, at)
        at = (at + 3) & ~3
        language = struct.unpack_from("<H", data, at + 6)[0]
        yield rtype, name, language, data[pos + header:pos + header + size]
        pos = (pos + header + size + 3) & ~3


# tarnik-cli command lines, one word per line.
CLI_WORDS = {
    "locator-decimal": ["locator", "50.4375", "-121.5", "--chars", "10"],
    "locator-dms": ["locator", "50\u00b026'15\"N", "030d27m30sE", "--json"],
    "locator-spread": ["locator", "50", "26", "15", "N", "30", "27.5", "E", "--chars=8"],
    "centre": ["centre", "jo50aa00ax"],
    "path": ["--json", "path", "JO50AA", "-33.8678,151 12 30 E", "--ellipsoid"],
}


def wsjtx_text(text):
    return struct.pack(">I", len(text)) + text


def wsjtx_header(kind, rig):
    return struct.pack(">III", 0xADBCCBDA, 3, kind) + wsjtx_text(rig)


# WSJT-X 2.6's Heartbeat and Status as it sends them.
WSJTX_HEARTBEAT = wsjtx_header(0, b"rig") + struct.pack(">I", 3) + wsjtx_text(b"2.6.1") + wsjtx_text(b"")
WSJTX_STATUS = (wsjtx_header(1, b"rig") + struct.pack(">Q", 14074000) + wsjtx_text(b"FT8") + wsjtx_text(b"")
                + wsjtx_text(b"") + wsjtx_text(b"FT8") + b"\0\0\0" + struct.pack(">II", 1500, 1500)
                + wsjtx_text(b"R1ABC") + wsjtx_text(b"JO01") + wsjtx_text(b"") + b"\0" + wsjtx_text(b"")
                + b"\0\0" + struct.pack(">II", 20, 15) + wsjtx_text(b"Default") + wsjtx_text(b""))


def write(out, target, name, data):
    directory = out / target
    directory.mkdir(parents=True, exist_ok=True)
    (directory / name).write_bytes(data)


def nmea_pieces(log):
    piece = b""
    for line in log.splitlines(keepends=True):
        if piece and len(piece) + len(line) > NMEA_PIECE:
            yield piece
            piece = b""
        piece += line
    if piece:
        yield piece


def main():
    out, res = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    nmea_dir = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None

    for i, mode in enumerate(NMEA_MODES):
        write(out, "nmea_drain_fuzzer", f"lines-{i}", bytes([mode]) + b"".join(NMEA_LINES))
    if nmea_dir and nmea_dir.is_dir():
        for log in sorted(nmea_dir.glob("*.log")):
            for k, piece in enumerate(nmea_pieces(log.read_bytes())):
                mode = NMEA_MODES[k % len(NMEA_MODES)]
                write(out, "nmea_drain_fuzzer", f"{log.stem}-{k}", bytes([mode]) + piece)

    # gpsd's watch stream: its JSON objects between the receiver's lines.
    json = (b'{"class":"VERSION","release":"3.22","proto_major":3,"proto_minor":14}\r\n'
            b'{"class":"WATCH","enable":true,"json":false,"nmea":true}\r\n')
    write(out, "gpsd_stream_fuzzer", "watch", bytes([7]) + json + b"".join(NMEA_LINES) + json)
    if nmea_dir and nmea_dir.is_dir():
        for log in sorted(nmea_dir.glob("*.log"))[:4]:
            piece = next(nmea_pieces(log.read_bytes()), b"")
            write(out, "gpsd_stream_fuzzer", log.stem, bytes([len(piece) % 251]) + json + piece)

    # The core fuzzer: the same lines at LF, an empty line between two epochs.
    core_lines = b"".join(NMEA_LINES).replace(b"\r\n", b"\n")
    write(out, "nmea_core_fuzzer", "lines", b"\x03" + core_lines + b"\n" + core_lines + b"\n" * 6)
    if nmea_dir and nmea_dir.is_dir():
        for log in sorted(nmea_dir.glob("*.log")):
            for k, piece in enumerate(nmea_pieces(log.read_bytes())):
                lines = piece.replace(b"\r\n", b"\n").replace(b"\r", b"\n")
                write(out, "nmea_core_fuzzer", f"{log.stem}-{k}", bytes([k % 4]) + lines + b"\n")

    # The datagram fuzzer: a length byte (top bit: the second sender) per datagram.
    beat, status = WSJTX_HEARTBEAT, WSJTX_STATUS
    write(out, "wsjtx_datagram_fuzzer", "heard",
          bytes([len(beat)]) + beat + bytes([len(status)]) + status + bytes([0x80 | len(beat)]) + beat)

    for name, text in PROFILES.items():
        write(out, "profile_fuzzer", name, text)
    for name, text in TYPED.items():
        write(out, "typed_text_fuzzer", name, text)

    for name, words in CLI_WORDS.items():
        write(out, "cli_args_fuzzer", name, "\n".join(words).encode("utf-8"))

    data = res.read_bytes()
    write(out, "res_file_fuzzer", "Tarnik.res", data)
    for rtype, name, language, body in resources(data):
        label = f"{rtype}-{name}-{language}"
        if rtype == RT_DIALOG:
            write(out, "dialog_template_fuzzer", label, body)
        elif rtype == RT_STRING:
            first_id = (name - 1) * 16
            write(out, "string_table_fuzzer", label, struct.pack("<H", first_id) + body)
        elif rtype == RT_DLGINIT:
            write(out, "dlg_init_fuzzer", label, body)


if __name__ == "__main__":
    main()
