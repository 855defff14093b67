"""Debian's machine-readable copyright format (copyright-format 1.0), through python3-debian:
reading the copyright files that credit a collection's files one by one, and writing one
from credit records."""
import functools
import io
import textwrap

from debian import copyright as debian_copyright

COMMENT_WIDTH = 88

# The licences by their SPDX names (the credits use them) and by the format's short names.
SHORT_NAMES = {
    "GPL-2.0-or-later": "GPL-2+",
    "GPL-3.0-only": "GPL-3",
    "GPL-3.0-or-later": "GPL-3+",
    "CC0-1.0": "CC0-1.0",
    "CC-BY-SA-3.0": "CC-BY-SA-3.0",
    "MIT": "Expat",
    "OFL-1.1": "OFL-1.1",
}

_GPL = """This program is free software: you can redistribute it and/or modify it
under the terms of the GNU General Public License as published by the Free
Software Foundation, {terms}.

This program is distributed in the hope that it will be useful, but WITHOUT
ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS
FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.

On Debian systems, the complete text of the GNU General Public License
version {version} can be found in "/usr/share/common-licenses/GPL-{version}"."""

# The licences whose full text Debian keeps in /usr/share/common-licenses: a notice that
# points there stands for the text.
COMMON_NOTICES = {
    "GPL-2.0-or-later": _GPL.format(terms="either version 2 of the License, or (at your option) any later version",
                                    version=2),
    "GPL-3.0-only": _GPL.format(terms="version 3 of the License", version=3),
    "GPL-3.0-or-later": _GPL.format(terms="either version 3 of the License, or (at your option) any later version",
                                    version=3),
    "CC0-1.0": """To the extent possible under law, the authors have dedicated all copyright and
related and neighboring rights to this work to the public domain worldwide.
This work is distributed without any warranty.

On Debian systems, the complete text of the CC0 1.0 Universal licence can be
found in "/usr/share/common-licenses/CC0-1.0".""",
}


@functools.lru_cache(maxsize=8)
def Parse(text):
    """The parsed copyright file `text` (kept: a build asks about many files of one)."""
    return debian_copyright.Copyright(io.StringIO(text), strict=False)


def FilesEntry(text, path):
    """{"copyright", "license"} of `path` in the copyright file `text`: the last Files
    paragraph with a pattern that matches it, as the format defines; None when none does."""
    paragraph = Parse(text).find_files_paragraph(path)
    if paragraph is None:
        return None
    licence = paragraph.license
    return {"copyright": (paragraph.copyright or "").strip(), "license": licence.synopsis if licence else ""}


def LicenceText(text, name):
    """The text of the stand-alone License paragraph `name` of the copyright file `text`."""
    for paragraph in Parse(text).all_license_paragraphs():
        if paragraph.license.synopsis == name and paragraph.license.text.strip():
            return paragraph.license.text.strip("\n") + "\n"
    raise KeyError(f"no 'License: {name}' paragraph")


def _Multiline(text, width=None):
    """A field's value of several lines, each after the first one continued by a space;
    with a width, each line is wrapped to it."""
    lines = text.splitlines()
    if width:
        lines = [part for line in lines
                 for part in (textwrap.wrap(line, width, break_long_words=False, break_on_hyphens=False) or [""])]
    return debian_copyright.format_multiline_lines(lines)


def Document(upstream_name, comment, records, licence_text):
    """A copyright file: a Files paragraph per record ({"files": [patterns], "holders":
    [lines], "license": SPDX name, optional "comment"}), in order (a later one wins for a file
    that two match), then a License paragraph per licence named: the notice of COMMON_NOTICES,
    else `licence_text(name)`, the full text."""
    out = debian_copyright.Copyright()
    out.header.upstream_name = upstream_name
    out.header.comment = _Multiline(comment, COMMENT_WIDTH)
    for record in records:
        paragraph = debian_copyright.FilesParagraph.create(
            list(record["files"]), _Multiline("\n".join(record["holders"])),
            debian_copyright.License(SHORT_NAMES[record["license"]]))
        if record.get("comment"):
            paragraph.comment = _Multiline(record["comment"], COMMENT_WIDTH)
        out.add_files_paragraph(paragraph)
    for licence in sorted({r["license"] for r in records}):
        text = COMMON_NOTICES.get(licence) or licence_text(licence)
        out.add_license_paragraph(debian_copyright.LicenseParagraph.create(
            debian_copyright.License(SHORT_NAMES[licence], text.strip("\n"))))
    return out.dump()
