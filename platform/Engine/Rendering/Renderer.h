#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RendererLighting.h"
#include "Engine/Scenes/EngineComponent.h"

#include <typeinfo>
#include <vector>

namespace Engine
{

class LODGroup;

/// Whether a renderer casts shadows, and whether it is drawn otherwise.
enum class ShadowCastingMode
{
    Off = 0,
    On = 1,
    TwoSided = 2,
    ShadowsOnly = 3,
};

/// The messages that the render pass sends to the components beside a renderer.
class IRendererReceiver : public virtual Object
{
public:
    /// Once for each camera that is about to draw the renderer.
    virtual void OnBeforeObjectRender() {}
    virtual void OnBecomeVisible() {}
    /// No camera saw it in this frame, or it was switched off while visible.
    virtual void OnBecomeInvisible() {}
};

/// Something that cameras draw. It keeps what it would be drawn with, and is really culled by its bounds and layer.
class Renderer : public EngineComponent
{
    PMR_DESCRIBED;

public:
    /// The box around it in world space.
    virtual Bounds bounds() const;

    /// Whether a camera saw it in the last render pass.
    bool isVisible() const { return m_IsVisible; }

    /// The materials as they are, which other renderers may use too. The singular forms mean the first.
    const std::vector<Ref<Material>>& sharedMaterials() const { return m_Materials; }
    void setSharedMaterials(const std::vector<Ref<Material>>& materials) { m_Materials = materials; }
    Ref<Material> sharedMaterial() const;
    void setSharedMaterial(Ref<Material> material);

    /// These first replace each shared material by a copy of the renderer's own, named "... (Instance)".
    const std::vector<Ref<Material>>& materials();
    Ref<Material> material();
    /// Takes these as its own materials, which `materials` then gives back without copying.
    void setMaterials(const std::vector<Ref<Material>>& materials);

    /// Copies the block's values in place of those the renderer carries; an empty reference leaves it none.
    void SetPropertyBlock(const Ref<MaterialPropertyBlock>& block);
    /// Copies the values that the renderer carries in place of the block's.
    void GetPropertyBlock(const Ref<MaterialPropertyBlock>& block) const;
    bool HasPropertyBlock() const { return !m_BlockValues.isEmpty(); }

    int sortingLayer = 0; ///< The id of a `SortingLayer`.
    /// The name of `sortingLayer` in the registry; setting an unregistered name chooses the default layer.
    std::string sortingLayerName() const;
    void setSortingLayerName(std::string_view name);
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    unsigned renderingLayerMask = 1u; ///< The rendering layers it is in, which lights and passes select by.
    int sortingOrder = 0;

    // Baked and probe lighting: state that the lighting tools and tests read.
    int lightmapIndex = -1;                              ///< In `LightmapSettings::lightmaps`; -1 for none.
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f}; ///< Scale x, scale y, offset x, offset y in the lightmap.
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    MotionVectorGenerationMode motionVectorGenerationMode = MotionVectorGenerationMode::Object;

protected:
    /// The box around it in its transform's space.
    virtual Bounds localBounds() const = 0;

    LiveComponents& liveList() const final;
    void OnLiveChanged(bool isLive) override;

private:
    friend class RenderPipeline;
    friend class LODGroup;

    static LiveComponents& live();

    void MakeOwn(Ref<Material>& material);
    void SetVisible(bool isVisible);
    /// Notes that a camera saw it in this frame.
    void MarkSeen(int frame);
    /// Whether every visible renderer has been seen in this frame, which leaves none for the frame's end to turn
    /// invisible. It may answer false when that is not so, never true.
    static bool AllVisibleWereSeen();
    /// Tells the receivers beside it that a camera is about to draw it. Most renderers have none, which is known
    /// from their components' classes without a cast.
    void SendBeforeObjectRender();

    std::vector<Ref<Material>> m_Materials;

    std::vector<Weak<Material>> m_OwnMaterials;
    std::vector<const std::type_info*> m_ComponentClasses; ///< Of the object's components when last looked at.
    bool m_HasReceiver = false;                            ///< Whether one of those classes is a receiver.
    ShaderProperties m_BlockValues;
    bool m_IsVisible = false;
    int m_LastSeenFrame = 0;

    // Set by the level-of-detail group that lists it, when it chooses a level for a camera's turn.
    Weak<LODGroup> m_LODGroup;   ///< Empty for a renderer of no group, which culling then asks nothing more.
    int m_LODTurn = 0;           ///< The turn for which `m_IsInChosenLOD` holds.
    bool m_IsInChosenLOD = true; ///< Whether the chosen level lists it.
};

} // namespace Engine
