"""What a Windows executable asks of the system: its machine, the system and
subsystem versions it needs, its subsystem and its import table (each DLL
with the functions taken from it), read from the PE file itself; the
sections that make up the file, by name and size; and the size of a
resource."""

import struct

IMAGE_FILE_MACHINE_I386 = 0x14C
IMAGE_SUBSYSTEM_WINDOWS_GUI = 2
IMAGE_SUBSYSTEM_WINDOWS_CUI = 3
PE32_MAGIC = 0x10B
IMPORT_DIRECTORY = 1
RESOURCE_DIRECTORY = 2
RESOURCE_SUBDIRECTORY = 0x80000000
RESOURCE_TABLE_HEADER_SIZE = 16
RESOURCE_ENTRY_SIZE = 8
IMPORT_DESCRIPTOR_SIZE = 20
IMPORT_BY_ORDINAL = 0x80000000
SECTION_NAME_SIZE = 8
IMAGE_SCN_CNT_CODE = 0x20
IMAGE_SCN_MEM_EXECUTE = 0x20000000
SYMBOL_SIZE = 18


class PeFormatError(Exception):
    pass


class PeImage:
    def __init__(self, path):
        with open(path, "rb") as image:
            self.data = image.read()
        if self.data[:2] != b"MZ":
            raise PeFormatError("%s: no MZ header" % path)
        pe_offset = self._unpack("<I", 0x3C)
        if self.data[pe_offset:pe_offset + 4] != b"PE\0\0":
            raise PeFormatError("%s: no PE signature" % path)
        header = pe_offset + 4
        self.machine, section_count = self._unpack("<HH", header)
        self._string_table = self._unpack("<I", header + 8) + SYMBOL_SIZE * self._unpack("<I", header + 12)
        optional_size = self._unpack("<H", header + 16)
        optional = header + 20
        magic = self._unpack("<H", optional)
        if magic != PE32_MAGIC:
            raise PeFormatError("%s: not a 32-bit PE image (magic %#x)" % (path, magic))
        self.os_version = self._unpack("<HH", optional + 40)
        self.subsystem_version = self._unpack("<HH", optional + 48)
        self.subsystem = self._unpack("<H", optional + 68)
        directory_count = self._unpack("<I", optional + 92)
        self._directories = [self._unpack("<II", optional + 96 + 8 * n) for n in range(directory_count)]
        sections = optional + optional_size
        self._sections = []
        # (name, bytes in the file) of each section, in the file's order.
        self.section_sizes = []
        # The names of the sections that hold code or may be executed.
        self.executable_sections = []
        for n in range(section_count):
            header = sections + 40 * n
            virtual_size, virtual_address, raw_size, raw_offset = self._unpack("<IIII", header + 8)
            characteristics = self._unpack("<I", header + 36)
            self._sections.append((virtual_address, max(virtual_size, raw_size), raw_offset))
            self.section_sizes.append((self._section_name(header), raw_size))
            if characteristics & (IMAGE_SCN_CNT_CODE | IMAGE_SCN_MEM_EXECUTE):
                self.executable_sections.append(self._section_name(header))

    def _section_name(self, header):
        """A name of up to eight characters is in the section header; a longer
        one is "/N", N its offset in the string table after the symbols."""
        name = self.data[header:header + SECTION_NAME_SIZE].rstrip(b"\0").decode("ascii")
        if name.startswith("/") and name[1:].isdigit():
            start = self._string_table + int(name[1:])
            return self.data[start:self.data.index(b"\0", start)].decode("ascii")
        return name

    def _unpack(self, layout, offset):
        size = struct.calcsize(layout)
        if offset < 0 or offset + size > len(self.data):
            raise PeFormatError("truncated image")
        values = struct.unpack_from(layout, self.data, offset)
        return values[0] if len(values) == 1 else values

    def _file_offset(self, rva):
        for virtual_address, size, raw_offset in self._sections:
            if virtual_address <= rva < virtual_address + size:
                return rva - virtual_address + raw_offset
        raise PeFormatError("address %#x lies in no section" % rva)

    def _text_at(self, rva):
        start = self._file_offset(rva)
        end = self.data.index(b"\0", start)
        return self.data[start:end].decode("ascii")

    def imports(self):
        """The import table in its order: (DLL name as written, [function
        name, or ordinal number for a function imported by ordinal])."""
        if len(self._directories) <= IMPORT_DIRECTORY or self._directories[IMPORT_DIRECTORY][0] == 0:
            return []
        descriptor = self._file_offset(self._directories[IMPORT_DIRECTORY][0])
        table = []
        while True:
            name_table, _, _, name, address_table = self._unpack("<IIIII", descriptor)
            if not (name_table or name or address_table):
                return table
            table.append((self._text_at(name), self._functions_at(name_table or address_table)))
            descriptor += IMPORT_DESCRIPTOR_SIZE

    def _functions_at(self, rva):
        functions = []
        entry = self._file_offset(rva)
        while True:
            thunk = self._unpack("<I", entry)
            if thunk == 0:
                return functions
            if thunk & IMPORT_BY_ORDINAL:
                functions.append(thunk & 0xFFFF)
            else:
                functions.append(self._text_at(thunk + 2))  # after the two-byte hint
            entry += 4

    def resource_size(self, resource_type, resource_id):
        """The bytes of the resource of that numeric type and id (its first
        language); None when the image holds no such resource."""
        if len(self._directories) <= RESOURCE_DIRECTORY or self._directories[RESOURCE_DIRECTORY][0] == 0:
            return None
        root = self._file_offset(self._directories[RESOURCE_DIRECTORY][0])
        entry = self._resource_entry(root, root, resource_type)
        entry = None if entry is None else self._resource_entry(root, entry, resource_id)
        entry = None if entry is None else self._resource_entry(root, entry, None)
        if entry is None:
            return None
        return self._unpack("<I", entry + 4)

    def _resource_entry(self, root, table, wanted_id):
        """The file offset of what the table's entry with that numeric id
        points to (the first entry's when wanted_id is None): a table below
        it, or at the last level the resource's data entry. Entries point
        from the root of the resource tree."""
        named, numbered = self._unpack("<HH", table + 12)
        for n in range(named + numbered):
            name, target = self._unpack("<II", table + RESOURCE_TABLE_HEADER_SIZE + RESOURCE_ENTRY_SIZE * n)
            if wanted_id is None or (n >= named and name == wanted_id):
                return root + (target & ~RESOURCE_SUBDIRECTORY)
        return None
