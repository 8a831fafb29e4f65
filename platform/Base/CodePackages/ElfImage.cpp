#include "Base/CodePackages/ElfImage.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace Engine::Detail
{

namespace
{

[[noreturn]] void Refuse(std::string_view reason)
{
    throw FormatError(Format("The bytes are no code package: {0}", reason));
}

ByteSpan Slice(ByteSpan bytes, std::uint64_t offset, std::uint64_t size)
{
    if (offset > bytes.size() || size > bytes.size() - offset)
    {
        Refuse(Format("{0} bytes at offset {1} lie beyond their end", size, offset));
    }
    return bytes.subspan(offset, size);
}

template <class T>
std::vector<T> ReadRecords(ByteSpan bytes)
{
    std::vector<T> records(bytes.size() / sizeof(T));
    std::copy_n(bytes.data(), records.size() * sizeof(T), reinterpret_cast<std::uint8_t*>(records.data()));
    return records;
}

/// Checks that the section-header table and every section with contents lie within the bytes. The linker puts the
/// table last, so this is what finds a file cut short after its loaded segments.
void CheckSections(ByteSpan bytes, const Elf64_Ehdr& header)
{
    if (header.e_shoff == 0)
    {
        return;
    }
    if (header.e_shentsize != sizeof(Elf64_Shdr))
    {
        Refuse("their section headers have a size of their own");
    }
    // With more sections than the header can count, the first section header holds the count.
    const Elf64_Shdr first = ReadRecords<Elf64_Shdr>(Slice(bytes, header.e_shoff, sizeof(Elf64_Shdr))).front();
    const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    if (count > (bytes.size() - header.e_shoff) / sizeof(Elf64_Shdr))
    {
        Refuse(Format("their {0} section headers at offset {1} lie beyond their end", count, header.e_shoff));
    }
    for (const Elf64_Shdr& section : ReadRecords<Elf64_Shdr>(Slice(bytes, header.e_shoff, count * sizeof(Elf64_Shdr))))
    {
        if (section.sh_type != SHT_NOBITS)
        {
            Slice(bytes, section.sh_offset, section.sh_size);
        }
    }
}

std::vector<Elf64_Phdr> ReadSegments(ByteSpan bytes)
{
    const Elf64_Ehdr header = ReadRecords<Elf64_Ehdr>(Slice(bytes, 0, sizeof(Elf64_Ehdr))).front();
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_type != ET_DYN || header.e_phentsize != sizeof(Elf64_Phdr))
    {
        Refuse("they are not a 64-bit shared object");
    }
    const auto segments = ReadRecords<Elf64_Phdr>(Slice(bytes, header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr)));
    for (const Elf64_Phdr& segment : segments)
    {
        Slice(bytes, segment.p_offset, segment.p_filesz);
    }
    CheckSections(bytes, header);
    return segments;
}

std::uint64_t DynamicEntry(ByteSpan bytes, const std::vector<Elf64_Phdr>& segments, Elf64_Sxword tag)
{
    const auto dynamic = std::ranges::find(segments, Elf64_Word{PT_DYNAMIC}, &Elf64_Phdr::p_type);
    if (dynamic != segments.end())
    {
        for (const Elf64_Dyn& entry : ReadRecords<Elf64_Dyn>(Slice(bytes, dynamic->p_offset, dynamic->p_filesz)))
        {
            if (entry.d_tag == tag)
            {
                return entry.d_un.d_val;
            }
        }
    }
    Refuse("they carry no name");
}

} // namespace

std::string ReadSharedObjectName(ByteSpan bytes)
{
    const std::vector<Elf64_Phdr> segments = ReadSegments(bytes);
    const std::uint64_t address = DynamicEntry(bytes, segments, DT_STRTAB) + DynamicEntry(bytes, segments, DT_SONAME);
    for (const Elf64_Phdr& segment : segments)
    {
        if (segment.p_type == PT_LOAD && address - segment.p_vaddr < segment.p_filesz)
        {
            const ByteSpan text = Slice(bytes, segment.p_offset, segment.p_filesz).subspan(address - segment.p_vaddr);
            return {text.begin(), std::ranges::find(text, 0)};
        }
    }
    Refuse("their name lies outside them");
}

} // namespace Engine::Detail
