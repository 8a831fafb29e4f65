/*
 * Connects the handles that callers hold to the provider that does the loading. A handle joins its
 * provider when it is made and leaves it in Release, which clears m_Provider; the queries about
 * the load test that pointer and fall back to fixed answers. Queries that reveal the outcome also
 * set m_IsWatched, which keeps ReportIfUnwatched from logging a failure that the caller can see.
 */
#include "AssetPackage/Handles.h"

#include "AssetPackage/Loading/Provider.h"
#include "AssetPackage/Operations/OperationQueue.h"
#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Engine/Scenes/Instantiate.h"

namespace Engine
{

HandleBase::HandleBase(std::string assetPath, Ref<Provider> provider)
    : m_AssetPath(std::move(assetPath)), m_Provider(std::move(provider))
{
    // A failed load keeps nothing alive, and may have no loader that would ever destroy its provider.
    if (m_Provider->status() != OperationStatus::Failed)
    {
        m_Provider->AddHandle(this);
    }
}

bool HandleBase::isDone() const
{
    m_IsWatched = true;
    return !m_Provider || m_Provider->isDone();
}

OperationStatus HandleBase::status() const
{
    m_IsWatched = true;
    return m_Provider ? m_Provider->status() : OperationStatus::None;
}

float HandleBase::progress() const
{
    // Does not count as watching, since a progress value does not tell that a load failed.
    return m_Provider ? m_Provider->progress() : 0.0f;
}

std::string HandleBase::lastError() const
{
    m_IsWatched = true;
    return m_Provider ? m_Provider->error() : "The handle was released.";
}

void HandleBase::WaitForAsyncComplete()
{
    m_IsWatched = true;
    if (m_Provider)
    {
        m_Provider->WaitForCompletion();
    }
}

void HandleBase::Release()
{
    // The pointer is cleared first, so a call that comes back here during the release finds the
    // handle released and does nothing.
    if (const Ref<Provider> provider = std::exchange(m_Provider, nullptr))
    {
        // Keeps the handle alive until ClearListeners has run, should RemoveHandle drop the last
        // other reference.
        const Ref<HandleBase> self = this;
        provider->RemoveHandle(*this);
        ClearListeners();
    }
}

void HandleBase::ReportIfUnwatched(bool hasListeners) const
{
    // Asks the provider directly, because the handle's own status() would mark it as watched.
    if (!m_IsWatched && !hasListeners && m_Provider && m_Provider->status() == OperationStatus::Failed)
    {
        EngineLog::Error(
            Format("The load of '{0}' failed, and nobody waits on it: {1}", m_AssetPath, m_Provider->error()));
    }
}

const std::vector<Ref<EngineObject>>& HandleBase::objects() const
{
    // The result is a reference, so the empty list must outlive the call as well.
    return hasSucceeded() ? m_Provider->objects() : Immortal<const std::vector<Ref<EngineObject>>, HandleBase>();
}

Ref<EngineObject> AssetHandle::assetObject() const
{
    return objects().empty() ? nullptr : objects().front();
}

Bytes RawFileHandle::GetRawFileData() const
{
    // Copied, so the result stays usable after the handle is released.
    const ByteSpan content = bytes();
    return {content.begin(), content.end()};
}

std::string RawFileHandle::GetRawFileText() const
{
    return DecodeTextFile(bytes());
}

std::string RawFileHandle::GetRawFilePath() const
{
    return isValid() ? provider()->rawFilePath() : std::string();
}

ByteSpan RawFileHandle::bytes() const
{
    return isValid() ? provider()->rawBytes() : ByteSpan();
}

Ref<Scene> SceneHandle::scene() const
{
    return isValid() ? provider()->scene() : nullptr;
}

void SceneHandle::UnSuspend()
{
    if (isValid())
    {
        provider()->isSuspended = false;
    }
}

Ref<PackageOperation> SceneHandle::UnloadAsync()
{
    // The captured reference keeps the handle alive until the operation has run.
    return OperationQueue::Instance().Start(New<CallOperation>([self = Ref(this)] { self->Unload(); }));
}

void SceneHandle::Unload()
{
    if (!isValid())
    {
        throw InvalidOperationError(lastError());
    }
    // Must come before Release, which clears the provider pointer.
    provider()->Destroy();
    Release();
}

Ref<SceneObject> AssetHandle::InstantiateSync(const Ref<Transform>& parent, bool worldPositionStays) const
{
    const Ref<SceneObject> original = GetAssetObject<SceneObject>();
    return original ? Instantiate(original, parent, worldPositionStays) : nullptr;
}

} // namespace Engine
