#include "AssetPackage/Loading/Provider.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Handles.h"
#include "AssetPackage/Loading/BundleLoader.h"
#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Reflection/Type.h"
#include "Base/Text/Format.h"

namespace Engine
{
namespace
{

/// The progress at which the bundles are in memory and the objects remain to be made.
constexpr float k_BundlesLoadedProgress = 0.9f;

} // namespace

Provider::Provider(LoadRequest request, const Ref<BundleLoader>& loader)
    : m_Request(std::move(request)), m_Loader(loader)
{
}

Provider::Provider(LoadRequest request, std::string error) : m_Request(std::move(request))
{
    Fail(std::move(error));
}

bool Provider::CanServe(const LoadRequest& request) const
{
    return request == m_Request && request.kind != LoadRequest::Kind::Scene && status() != OperationStatus::Failed &&
           !Contains(m_Objects, nullptr);
}

void Provider::RemoveHandle(const HandleBase& handle)
{
    RemoveFirst(m_Handles, &handle);
}

bool Provider::isReferenced() const
{
    if (m_Request.kind == LoadRequest::Kind::Scene && hasSucceeded())
    {
        return m_Scene != nullptr;
    }
    return m_IsLoading || !m_Handles.empty();
}

void Provider::Destroy()
{
    Fail("The load was abandoned.");
    for (const Ref<HandleBase>& handle : std::exchange(m_Handles, {}))
    {
        handle->Release();
    }
    Scenes::Unload(m_Scene);
    m_Objects.clear();
    m_Assets.clear();
}

ByteSpan Provider::rawBytes() const
{
    return hasSucceeded() ? m_Loader->GetEntry(m_Request.assetPath).content : ByteSpan();
}

std::string Provider::rawFilePath() const
{
    return hasSucceeded() && m_Loader->bundle().isRaw ? m_Loader->filePath() : std::string();
}

PackageOperation::StepResult Provider::Step()
{
    const Ref<BundleLoader> loader = m_Loader.Lock();
    const bool isReady = Await(*loader);
    setProgress(k_BundlesLoadedProgress * loader->progress());
    if (isReady && !isSuspended && !std::exchange(m_IsLoading, true))
    {
        Load(*loader);
        Succeed();
    }
    return StepResult::Yield;
}

void Provider::Load(BundleLoader& loader)
{
    const std::string& path = m_Request.assetPath;
    const BundleEntry& entry = loader.GetEntry(path);
    switch (m_Request.kind)
    {
    case LoadRequest::Kind::Asset:
    case LoadRequest::Kind::SubAssets:
        AddObjectsOf(loader, path);
        break;
    case LoadRequest::Kind::AllAssets:
        for (const std::string& assetPath : loader.bundle().assets)
        {
            if (PackageFiles::GetKind(assetPath) != AssetFileKind::Scene)
            {
                AddObjectsOf(loader, assetPath);
            }
        }
        break;
    case LoadRequest::Kind::Scene:
        m_Scene = Documents::ReadScene(AsText(entry.content), path, sceneMode, loader.MakeResolver(m_Assets));
        break;
    case LoadRequest::Kind::RawFile:
        break;
    }

    if (m_Request.kind == LoadRequest::Kind::Asset && m_Objects.empty())
    {
        throw CastError(Format("'{0}' is not a {1}.", path, m_Request.type->fullName()));
    }
}

void Provider::AddObjectsOf(BundleLoader& loader, const std::string& assetPath)
{
    const Ref<LoadedAsset> asset = loader.LoadAsset(assetPath);
    m_Assets.push_back(asset);
    for (const Ref<EngineObject>& object : asset->objects())
    {
        if (m_Request.type == nullptr || m_Request.type->IsAssignableFrom(object->GetType()))
        {
            m_Objects.push_back(object);
        }
    }
}

void Provider::OnFinished()
{
    m_IsLoading = false;
    if (!hasSucceeded())
    {
        m_Objects.clear();
    }
    for (const Ref<HandleBase>& handle : std::vector(m_Handles))
    {
        handle->NotifyCompleted();
    }
}

} // namespace Engine
