/*
 * Lists the unused cache files once, in its first step, then deletes one file a step.
 */
#include "AssetPackage/Operations/ClearCacheOperation.h"

#include "AssetPackage/Storage/PackageStore.h"
#include "Base/IO/File.h"

namespace Engine
{

PackageOperation::StepResult ClearCacheOperation::Step()
{
    if (!m_Files)
    {
        m_Files = m_Store->FindUnusedCacheFiles();
    }
    // Checked before the division below, so an empty list succeeds without dividing by zero.
    if (m_DeletedCount == m_Files->size())
    {
        Succeed();
        return StepResult::Yield;
    }
    File::Delete((*m_Files)[m_DeletedCount++]);
    setProgress(static_cast<float>(m_DeletedCount) / static_cast<float>(m_Files->size()));
    return StepResult::Continue;
}

} // namespace Engine
