#pragma once

#include "Core/Runtime/Pools/ObjectRecyclablePool.h"
#include "Engine/Rendering/Renderer.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Palomir
{

using RendererList = std::vector<Ref<Renderer>>;
using RendererAction = Action<const Ref<Renderer>&>;

/// A cached list of renderers that are changed together. It skips a layer or a visibility that it has applied already.
///
/// In safe mode a change goes from the last renderer to the first and drops the destroyed ones. Otherwise, and always
/// in `SetMaterialKeyword`, a destroyed renderer raises `NullReferenceError`.
class RendererGroupBase : public IRecyclable
{
public:
    static constexpr std::string_view k_AlreadyCachedMessage =
        "[RendererGroup.CacheRenderers] CacheRenderers already called";

    /// The live list.
    const std::shared_ptr<RendererList>& renderers() const { return m_Renderers; }
    /// Appends the renderers to the caller's list.
    void GetRenderers(RendererList& renderers) const;

    /// Takes every renderer on and below the object, active or not. A second call before a recycle only logs an error.
    void CacheRenderers(const Ref<SceneObject>& sceneObject);

    /// The first form copies. The second shares the caller's list, which a recycle then empties.
    void SetRenderers(std::span<const Ref<Renderer>> renderers);
    void SetRenderers(std::shared_ptr<RendererList> renderers);

    /// `errorCount` is not used.
    void RemoveNullElementsFromRenderers(int errorCount);

    /// A negative layer is ignored.
    void SetRendererLayer(int layer);
    void SetRendererEnable(bool flag);
    void SetRendererPropertyBlock(const Ref<MaterialPropertyBlock>& block);
    void SetRendererProperty(const RendererAction& onRendererFound);
    /// Changes each renderer's own materials, never the shared ones.
    void SetMaterialKeyword(std::string_view keyword, bool isEnable);

    /// Makes the next `SetRendererEnable` apply, whatever it is given.
    void ForgetRendererEnable() { m_RendererEnableFlag = k_NoneYet; }

    void OnRecycle() override;

protected:
    RendererGroupBase();

    virtual bool isInSafeMode() const = 0;

private:
    static constexpr int k_NoneYet = -1;

    void OnRendererChangeLayerFlag(const Ref<Renderer>& renderer) const;
    void OnRendererChangeEnableFlag(const Ref<Renderer>& renderer) const;
    void OnSetRendererPropertyBlock(const Ref<Renderer>& renderer) const;

    void AdoptPooledList(RendererList list);
    void ForgetAppliedState();

    RendererAction m_OnRendererChangeLayerFlag;
    RendererAction m_OnRendererChangeEnableFlag;
    RendererAction m_OnSetRendererPropertyBlock;
    Ref<MaterialPropertyBlock> m_TempMaterialPropertyBlock; ///< Set only while it is being applied.
    std::shared_ptr<RendererList> m_Renderers = std::make_shared<RendererList>();
    int m_RendererLayer = k_NoneYet;
    int m_RendererEnableFlag = k_NoneYet; ///< 0 hidden, 1 shown.
    bool m_HasInitialized = false;
};

/// Gives the renderer-group class `Group` a pool and a safe mode of its own. Do not use a group after `Recycle`.
template <class Group>
class RendererGroupOf : public RendererGroupBase
{
public:
    static inline bool safeMode = false;

    static Ref<Group> Create() { return ObjectRecyclablePool<Group>::Get(); }
    static void Recycle(Ref<Group> group) { ObjectRecyclablePool<Group>::Recycle(std::move(group)); }

protected:
    bool isInSafeMode() const final { return safeMode; }
};

} // namespace Palomir
