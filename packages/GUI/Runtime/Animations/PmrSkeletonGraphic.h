#pragma once

#include "AssetPackageSupport/Runtime/Loaders/PmrAssetLoaders.h"
#include "Skeletal/SkeletonGraphic.h"

namespace Palomir
{

/// A skeleton graphic that loads its data asset by asset path and, once it has arrived, plays a named animation on
/// track 0. A newer load replaces a pending one. The loader is recycled with the graphic, which releases the asset.
class PmrSkeletonGraphic : public SkeletonGraphic
{
    PMR_DESCRIBED;

public:
    std::string animationName;
    bool isLoop = false;

    /// Loads the data asset and then plays `name`.
    void PlayAnimation(std::string path, std::string name, bool loop);
    void Load(const std::string& assetPath);
    /// Plays at once on track 0, without loading; nothing without a data asset.
    void ChangeAnimation(const std::string& name, bool loop);

protected:
    /// Takes the asset when it is skeleton data (else none, and nothing plays), then plays `animationName`.
    virtual void OnSkeletonDataAssetLoad(const Ref<AssetHandle>& handle, const Value& userData);
    void OnDestroy() override;

private:
    void RecycleLoader();

    Ref<PmrSkeletonDataAssetLoader> m_PmrSkeletonDataAssetLoader;

public:
    ~PmrSkeletonGraphic() override;
};

} // namespace Palomir
