#pragma once

#include "Base/Collections/OrderedMap.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataReader.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataWritter.h"

#include <memory_resource>

namespace Palomir
{

/// A record that can store itself.
class IPmrBinarySerializer : public virtual Object
{
public:
    virtual void WriteTo(PmrBinaryDataWritter& writer) const = 0;
    virtual void ReadFrom(PmrBinaryDataReader& reader) = 0;
};

/// The header of a binary data file (docs/data-files.md). Its fields are the writing tool's: nothing here checks them.
class IBinaryDataFile : public virtual Object
{
public:
    virtual int fileVersion() const = 0;
    virtual const std::string& fileCrc() const = 0;
    virtual const std::string& fileTextHeader() const = 0;
};

/// Collects records and writes them as a file in which each distinct text is stored once.
/// Nothing reaches the disk before `Close`; a writer that is dropped without it leaves the old file as it was.
class PmrBinaryDataFileWritter : public PmrBinaryDataWritter, public IBinaryDataFile
{
public:
    static constexpr std::uint32_t MAGIC = 0xABCDEF;

    explicit PmrBinaryDataFileWritter(std::string filePath);

    using PmrBinaryDataWritter::Write;
    /// Stores the text's index in the file's table. None stays distinct from the empty text.
    void Write(std::optional<std::string_view> text) override;
    /// Replaces the file atomically; its directory must exist. Later calls do nothing.
    void Close() override;

    int fileVersion() const override { return m_FileVersion; }
    const std::string& fileCrc() const override { return m_FileCrc; }
    const std::string& fileTextHeader() const override { return m_FileTextHeader; }
    void setFileVersion(int version) { m_FileVersion = version; }
    void setFileCrc(std::string crc) { m_FileCrc = std::move(crc); }
    void setFileTextHeader(std::string header) { m_FileTextHeader = std::move(header); }

private:
    CompactByteBuffer MakeHeader() const;

    std::pmr::monotonic_buffer_resource m_TextStorage; ///< Packs the characters of the table together.
    OrderedMap<std::string_view, int> m_StringTable;   ///< Each text with its index, in order of first use.
    std::string m_FilePath;
    int m_FileVersion = 0;
    std::string m_FileCrc = "<fileCrc>";
    std::string m_FileTextHeader;
};

/// Reads such a file: `BeginRead`, the records, `EndRead`. Each reader has its own table, so files may be interleaved.
class PmrBinaryDataFileReader : public PmrBinaryDataReader, public IBinaryDataFile
{
public:
    explicit PmrBinaryDataFileReader(Bytes bytes);
    explicit PmrBinaryDataFileReader(std::string_view path);

    /// Reads the header and the table; raises FormatError when the bytes are no such file.
    void BeginRead();
    /// Reads the closing mark without comparing it, since a caller need not have read every record.
    void EndRead();
    /// Raises RangeError on an index outside the file's table.
    std::optional<std::string> ReadString() override;

    int fileVersion() const override { return m_FileVersion; }
    const std::string& fileCrc() const override { return m_FileCrc; }
    const std::string& fileTextHeader() const override { return m_FileTextHeader; }

private:
    void ExpectMagic();

    std::vector<std::string> m_StringTable;
    int m_FileVersion = 0;
    std::string m_FileCrc;
    std::string m_FileTextHeader;
};

} // namespace Palomir
