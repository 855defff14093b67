"""Reader of compiled resource bundles (".rcc" files, format versions 1 to 3).

Layout, all numbers big-endian: the magic "qres", the format version, then the
offsets of the tree, the data and the names blocks (version 3 adds a flags word).
The tree is a table of nodes, the root first. A node is the offset of its name,
its flags (2 = directory, 1 = zlib-compressed, 4 = zstd-compressed), then for a
directory its child count and the index of its first child, for a file its
country, language and the offset of its data; from version 2 on every node ends
with its modification time. A name is its length in UTF-16 units, a hash, and
the UTF-16 text; a file's data is its byte length and the bytes. Compressed data
begins with the uncompressed length (4 bytes), then the zlib stream.
"""
import struct
import zlib

MAGIC = b"qres"
FLAG_COMPRESSED = 0x01
FLAG_DIRECTORY = 0x02
FLAG_COMPRESSED_ZSTD = 0x04


class RccError(ValueError):
    pass


class Bundle:
    """The files of one bundle by path ("animals/cow.ogg"); data read on demand."""

    def __init__(self, blob):
        if blob[:4] != MAGIC:
            raise RccError("not a resource bundle (no qres magic)")
        self._blob = blob
        self.version, self._tree, self._data, self._names = self._Unpack(">IIII", 4)
        if not 1 <= self.version <= 3:
            raise RccError(f"unsupported resource bundle version {self.version}")
        self._node_size = 14 if self.version == 1 else 22
        self._files = {}
        self._Walk(0, "", depth=0)

    @classmethod
    def Open(cls, path):
        with open(path, "rb") as f:
            return cls(f.read())

    def Paths(self):
        return sorted(self._files)

    def Read(self, path):
        """The file's bytes, uncompressed."""
        try:
            flags, offset = self._files[path]
        except KeyError:
            raise KeyError(f"{path!r} is not in the bundle") from None
        (size,) = self._Unpack(">I", self._data + offset)
        start = self._data + offset + 4
        raw = self._blob[start:start + size]
        if len(raw) != size:
            raise RccError(f"{path}: data runs past the end of the bundle")
        if flags & FLAG_COMPRESSED_ZSTD:
            raise RccError(f"{path}: zstd-compressed entries are not supported")
        if flags & FLAG_COMPRESSED:
            (expected,) = struct.unpack(">I", raw[:4])
            data = zlib.decompress(raw[4:])
            if len(data) != expected:
                raise RccError(f"{path}: uncompressed to {len(data)} bytes, expected {expected}")
            return data
        return raw

    def _Unpack(self, fmt, at):
        end = at + struct.calcsize(fmt)
        if at < 0 or end > len(self._blob):
            raise RccError("truncated resource bundle")
        return struct.unpack(fmt, self._blob[at:end])

    def _Node(self, index):
        """(name offset, flags, child count, first child) of a directory;
        (name offset, flags, None, data offset) of a file."""
        at = self._tree + index * self._node_size
        name_offset, flags = self._Unpack(">IH", at)
        if flags & FLAG_DIRECTORY:
            count, first = self._Unpack(">II", at + 6)
            return name_offset, flags, count, first
        _country, _language, data_offset = self._Unpack(">HHI", at + 6)
        return name_offset, flags, None, data_offset

    def _Name(self, offset):
        (length,) = self._Unpack(">H", self._names + offset)
        start = self._names + offset + 6
        return self._blob[start:start + 2 * length].decode("utf-16-be")

    def _Walk(self, index, prefix, depth):
        if depth > 64:
            raise RccError("resource tree nested too deep")
        _, flags, count, first = self._Node(index)
        if not flags & FLAG_DIRECTORY:
            raise RccError("the root of the resource tree is not a directory")
        for child in range(first, first + count):
            name_offset, child_flags, _, data_offset = self._Node(child)
            path = prefix + self._Name(name_offset)
            if child_flags & FLAG_DIRECTORY:
                self._Walk(child, path + "/", depth + 1)
            else:
                self._files[path] = (child_flags, data_offset)
