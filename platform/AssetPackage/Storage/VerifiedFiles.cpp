/*
 * Checks bundle bytes against the manifest's size and digest while they are written to the cache
 * or read back. Writer and reader both pass each piece through a `BundleCheck`, whose `Finish`
 * must come after the last piece.
 */
#include "AssetPackage/Storage/VerifiedFiles.h"

#include "Base/Errors.h"
#include "Base/IO/File.h"

#include <algorithm>

namespace Engine
{

void BundleCheck::Append(ByteSpan bytes)
{
    if (std::ssize(bytes) > m_BytesLeft)
    {
        throw FormatError("The file is longer than the manifest lists.");
    }
    m_BytesLeft -= std::ssize(bytes);
    m_Digest.Append(bytes);
}

void BundleCheck::Finish()
{
    if (m_BytesLeft != 0 || m_Digest.Finish() != m_ListedDigest)
    {
        throw FormatError("The file does not match the manifest.");
    }
}

void VerifyingWriter::Write(ByteSpan bytes)
{
    // Checking first keeps bytes beyond the listed size off the disk.
    m_Check.Append(bytes);
    OpenFile().Write(bytes);
}

void VerifyingWriter::Finish()
{
    m_Check.Finish();
    OpenFile().Commit(false); // A file that a power cut spoils fails its check when it is loaded.
}

// `Finish` comes through here too, so a bundle of no bytes still gets its file.
AtomicFile& VerifyingWriter::OpenFile()
{
    if (!m_File)
    {
        Directory::CreateForFile(m_Path);
        m_File.emplace(m_Path);
    }
    return *m_File;
}

VerifyingReader::VerifyingReader(const BundleInfo& bundle, std::string path)
    : m_Check(bundle), m_File(std::move(path)), m_Size(static_cast<std::size_t>(bundle.size))
{
    if (m_File.length() != bundle.size)
    {
        throw FormatError("The file's size is not the one that the manifest lists.");
    }
    m_Bytes.reserve(m_Size);
}

bool VerifyingReader::ReadPiece()
{
    constexpr std::size_t k_PieceSize = std::size_t{512} * 1024;
    const std::size_t start = m_Bytes.size();
    // A file of 1,200,000 bytes grows to 524,288, then 1,048,576, then 1,200,000. The size never
    // passes the reserved capacity, so nothing is moved.
    m_Bytes.resize(std::min(start + k_PieceSize, m_Size));
    const MutableByteSpan piece = MutableByteSpan(m_Bytes).subspan(start);
    if (!m_File.TryFill(piece))
    {
        throw IOError("The file ended early.");
    }
    m_Check.Append(piece);
    if (m_Bytes.size() < m_Size)
    {
        return false;
    }
    m_Check.Finish();
    return true;
}

float VerifyingReader::progress() const
{
    return m_Size > 0 ? static_cast<float>(m_Bytes.size()) / static_cast<float>(m_Size) : 1.0f;
}

} // namespace Engine
