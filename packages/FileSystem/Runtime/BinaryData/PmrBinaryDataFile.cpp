/*
 * Stores records behind a header that holds each distinct text once, while the records keep only
 * indices into that table. The table is complete only after the last record, so the content
 * gathers in memory until Close writes header, content and closing mark in that order. On the way
 * back, BeginRead must load the table before any text is read, because ReadString looks its index
 * up there.
 */
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"

#include "Base/Collections/Lists.h"
#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{
namespace
{

// As an unsigned integer this takes the five-byte form, so a missing text costs more than a low
// index.
constexpr int k_NoTextIndex = -1;

} // namespace

// The text header starts as a copy of the path. It is made from the member, since the argument has
// been moved from, and so relies on m_FilePath being declared first.
PmrBinaryDataFileWritter::PmrBinaryDataFileWritter(std::string filePath)
    : m_FilePath(std::move(filePath)), m_FileTextHeader(m_FilePath)
{
}

void PmrBinaryDataFileWritter::Write(std::optional<std::string_view> text)
{
    if (!text)
    {
        Write(k_NoTextIndex);
    }
    else if (const int* index = m_StringTable.Find(*text))
    {
        Write(*index);
    }
    else
    {
        // The index is the table's size before the text is added: with two texts kept, the third
        // gets 2.
        Write(CountOf(m_StringTable));
        // The table's keys are views, so the characters need a copy that lives as long as the
        // writer.
        auto* kept = static_cast<char*>(m_TextStorage.allocate(text->size(), 1));
        m_StringTable.Add({kept, text->copy(kept, text->size())}, CountOf(m_StringTable));
    }
}

void PmrBinaryDataFileWritter::Close()
{
    if (isClosed())
    {
        return;
    }
    // The closing mark stays out of the content, so that a failed write can be tried again.
    CompactByteBuffer closing;
    closing.WriteUint(MAGIC);

    AtomicFile file(m_FilePath);
    file.Write(MakeHeader().bytes());
    file.Write(bytes());
    file.Write(closing.bytes());
    file.Commit();

    PmrBinaryDataWritter::Close();
    EngineLog::Info(m_FilePath);
}

CompactByteBuffer PmrBinaryDataFileWritter::MakeHeader() const
{
    CompactByteBuffer header;
    header.WriteUint(MAGIC);
    header.WriteUint(static_cast<std::uint32_t>(m_FileVersion));
    header.WriteString(m_FileCrc);
    header.WriteString(m_FileTextHeader);
    header.WriteSize(m_StringTable.size());
    // A text's place in this list is the index that the records hold, so the order must not
    // change.
    for (const auto& [text, index] : m_StringTable)
    {
        header.WriteString(text);
    }
    header.WriteUint(MAGIC);
    return header;
}

PmrBinaryDataFileReader::PmrBinaryDataFileReader(Bytes bytes) : PmrBinaryDataReader(std::move(bytes))
{
}

PmrBinaryDataFileReader::PmrBinaryDataFileReader(std::string_view path) : PmrBinaryDataReader(File::ReadAllBytes(path))
{
}

void PmrBinaryDataFileReader::BeginRead()
{
    ExpectMagic();
    m_FileVersion = ReadInt();
    m_FileCrc = m_BinaryReader.ReadString();
    m_FileTextHeader = m_BinaryReader.ReadString();
    // A stored text takes at least its size byte, so the default minimum ties this allocation to
    // the bytes left.
    m_StringTable.resize(static_cast<size_t>(ReadSize()));
    for (std::string& text : m_StringTable)
    {
        text = m_BinaryReader.ReadString();
    }
    ExpectMagic();
}

void PmrBinaryDataFileReader::EndRead()
{
    m_BinaryReader.ReadUint();
}

std::optional<std::string> PmrBinaryDataFileReader::ReadString()
{
    const int index = ReadInt();
    return index != k_NoTextIndex ? std::optional(At(m_StringTable, index)) : std::nullopt;
}

void PmrBinaryDataFileReader::ExpectMagic()
{
    if (m_BinaryReader.ReadUint() != PmrBinaryDataFileWritter::MAGIC)
    {
        m_BinaryReader.Fail("This is no binary data file: its header has a wrong magic number");
    }
}

} // namespace Palomir
