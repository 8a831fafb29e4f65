/*
 * Requests skeleton data by path and starts an animation on track 0 when the data arrives. The
 * name and loop flag wait in fields between request and callback, so the values set last are the
 * ones played. One loader, taken on the first load, serves later loads until the graphic gives it
 * back.
 */
#include "GUI/Runtime/Animations/PmrSkeletonGraphic.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrSkeletonGraphic, SkeletonGraphic)
{
    PMR_FIELD(animationName);
    PMR_FIELD(isLoop);
}

PmrSkeletonGraphic::~PmrSkeletonGraphic()
{
    // A graphic that was never active gets no `OnDestroy`.
    RecycleLoader();
}

void PmrSkeletonGraphic::PlayAnimation(std::string path, std::string name, bool loop)
{
    isLoop = loop;
    animationName = std::move(name);
    Load(path);
}

void PmrSkeletonGraphic::Load(const std::string& assetPath)
{
    if (!m_PmrSkeletonDataAssetLoader)
    {
        m_PmrSkeletonDataAssetLoader = PmrSkeletonDataAssetLoader::Get();
        m_PmrSkeletonDataAssetLoader->onAssetLoaded = Bind(this, &PmrSkeletonGraphic::OnSkeletonDataAssetLoad);
    }
    m_PmrSkeletonDataAssetLoader->Load(assetPath);
}

void PmrSkeletonGraphic::OnSkeletonDataAssetLoad(const Ref<AssetHandle>& handle, const Value& /*userData*/)
{
    skeletonDataAsset = handle->GetAssetObject<SkeletonDataAsset>();
    if (!skeletonDataAsset)
    {
        Initialize(true); // Drops the tracks of an earlier asset.
        return;
    }
    if (!animationName.empty())
    {
        animationState()->SetAnimation(0, animationName, isLoop);
    }
}

void PmrSkeletonGraphic::ChangeAnimation(const std::string& name, bool loop)
{
    if (const Ref<SkeletonTracks>& tracks = animationState())
    {
        tracks->SetAnimation(0, name, loop);
    }
}

void PmrSkeletonGraphic::OnDestroy()
{
    RecycleLoader();
}

void PmrSkeletonGraphic::RecycleLoader()
{
    // The field is emptied before the loader is recycled, so when the destructor follows
    // `OnDestroy` it finds null and doesn't recycle a second time.
    if (const Ref<PmrSkeletonDataAssetLoader> loader = std::exchange(m_PmrSkeletonDataAssetLoader, nullptr))
    {
        loader->Recycle();
    }
}

} // namespace Palomir
