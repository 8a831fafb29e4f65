/*
 * Passes each read straight to the disk, so a file changed between two calls gives its new
 * content.
 */
#include "AssetPackageSupport/Runtime/Archives/PmrFileArchive.h"

#include "Base/IO/File.h"

namespace Palomir
{

Bytes PmrVirtualFileArchive::bytes() const
{
    return File::ReadAllBytes(m_FilePath);
}

std::string PmrVirtualFileArchive::text() const
{
    return File::ReadAllText(m_FilePath);
}

} // namespace Palomir
