"""Reads and validates the localization tables (RFC 4180 CSV, one column per language).

Validation fails with the file and line of the first fault, because the app's
loader treats a duplicate section, language or token as a fatal data error.
"""
import csv
import io
import os

from .common import LANGS


class LocDataError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")
        self.path = path
        self.line = line


def ReadRows(path):
    """Yields (first line number, fields) per CSV record; quoted fields may span lines."""
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        raise LocDataError(path, 1, "file starts with a byte order mark")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        line = raw[: e.start].count(b"\n") + 1
        raise LocDataError(path, line, "not valid UTF-8") from None
    reader = csv.reader(io.StringIO(text, newline=""), strict=True)
    start = 1
    try:
        for fields in reader:
            yield start, fields
            start = reader.line_num + 1
    except csv.Error as e:
        raise LocDataError(path, reader.line_num, f"malformed CSV: {e}") from None


def ReadSheets(path):
    """sheets.csv: header Name,SheetId; returns the section names in load order."""
    rows = list(ReadRows(path))
    if not rows or rows[0][1] != ["Name", "SheetId"]:
        raise LocDataError(path, 1, "header must be Name,SheetId")
    names = []
    for line, fields in rows[1:]:
        if len(fields) != 2:
            raise LocDataError(path, line, f"expected 2 fields, found {len(fields)}")
        name, sheet_id = fields
        if not name.strip():
            raise LocDataError(path, line, "empty section name")
        if not sheet_id.strip().isdigit():
            raise LocDataError(path, line, f"sheet id is not a number: {sheet_id!r}")
        if name in names:
            raise LocDataError(path, line, f"duplicate section {name!r}")
        names.append(name)
    return names


def ReadSection(path):
    """<Section>.csv: header Token,<languages>; returns {lang: {token: value}} and the token lines."""
    rows = list(ReadRows(path))
    if not rows:
        raise LocDataError(path, 1, "empty file")
    header = rows[0][1]
    if not header or header[0] != "Token":
        raise LocDataError(path, 1, "first column must be Token")
    langs = [h.strip().upper() for h in header[1:]]
    seen = set()
    for lang in langs:
        if lang in seen:
            raise LocDataError(path, 1, f"duplicate language column {lang!r}")
        if lang not in LANGS:
            raise LocDataError(path, 1, f"unknown language column {lang!r}")
        seen.add(lang)
    table = {lang: {} for lang in langs}
    lines = {}
    for line, fields in rows[1:]:
        if len(fields) != len(header):
            raise LocDataError(path, line, f"expected {len(header)} fields, found {len(fields)}")
        token = fields[0]
        if not token.strip():
            raise LocDataError(path, line, "empty token")
        if token in lines:
            raise LocDataError(path, line, f"duplicate token {token!r} (first on line {lines[token]})")
        lines[token] = line
        for lang, value in zip(langs, fields[1:]):
            if not value.strip():
                raise LocDataError(path, line, f"empty value for {token!r} in {lang}")
            table[lang][token] = value
    return table, lines


def LoadLocalization(folder):
    """Validates the whole folder; returns {section: {lang: {token: value}}}."""
    sheets_path = os.path.join(folder, "sheets.csv")
    sections = {}
    for name in ReadSheets(sheets_path):
        path = os.path.join(folder, name + ".csv")
        if not os.path.exists(path):
            raise LocDataError(sheets_path, 1, f"section file {name}.csv is missing")
        table, _ = ReadSection(path)
        missing = [lang for lang in LANGS if lang not in table]
        if missing:
            raise LocDataError(path, 1, f"missing language columns {missing}")
        sections[name] = table
    return sections


def DisplayName(value):
    """The card name shown for a Cards value: the text before the first '@', trimmed."""
    return value.split("@", 1)[0].strip()


def IsHidden(value):
    return "#" in DisplayName(value)
