#include "Engine/Web/DownloadWriter.h"

#include "Base/IO/File.h"

namespace Engine
{

void FileDownloadWriter::Write(ByteSpan bytes)
{
    if (!m_File)
    {
        Directory::CreateForFile(m_Path);
        m_File.emplace(m_Path, FileMode::Create, FileAccess::Write);
    }
    m_File->Write(bytes);
}

void FileDownloadWriter::Finish()
{
    Write({}); // An empty body makes a file too.
    m_File.reset();
}

} // namespace Engine
