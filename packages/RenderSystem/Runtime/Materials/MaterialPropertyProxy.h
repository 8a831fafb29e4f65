#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scenes/Behaviour.h"

#include <array>
#include <string>
#include <vector>

namespace Palomir
{

/// Copies up to four float values into a material late in every frame, each under the shader property its slot names;
/// whatever animates the value fields decides what the material shows. It drives its target material itself, or a
/// private copy of it that dies with the component. The slots are prepared at creation (in play mode) and again by
/// `InitPropID`: renaming a slot at run time without that keeps the old property.
class MaterialPropertyProxy : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr int k_SlotCount = 4;

    enum class SlotKind
    {
        Float,
        Color,
        Vector,
    };

    /// Chooses the driven material: the target, or its copy, made once.
    void InitialzeMaterial();
    virtual void OnInstanceMaterialCreate();
    virtual bool EnableTargetMaterial() { return true; }
    /// Rebuilds the update actions, as `InitPropID` does.
    virtual void InitProperty();
    virtual void InitPropID();
    virtual void UpdateProps();
    void OnMaterialChange();

    void InitFloatPropID();
    void InitFloats() { InitFloatPropID(); }

    /// What the inspector does when a slot's name is edited: no name clears the slot; otherwise the slot takes the
    /// property's id and the driven material's value. Then the update actions are rebuilt.
    void OnSlotNameEdited(SlotKind kind, int slot);

    const Ref<Material>& animatedMaterial() const { return m_AnimatedMaterial; }
    /// How many slots are in use.
    int updateActionCount() const { return static_cast<int>(m_UpdateActions.size()); }

protected:
    /// One slot in use: it writes the value field it points at, read when it runs.
    struct UpdateAction
    {
        SlotKind kind;
        int id;
        const void* value;
    };

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void AddUpdateAction(SlotKind kind, int id, const void* value);
    virtual void ReadSlotFromMaterial(SlotKind kind, int slot);

    Ref<Material> m_TargetMaterial;
    bool m_UseMaterialInstance = false;
    bool m_HasCreateMaterialInstance = false;
    std::vector<UpdateAction> m_UpdateActions;
    Ref<Material> m_AnimatedMaterial;
    Ref<Material> m_TargetMaterialInstance;

    /// The three fields of a slot, in slot order.
    template <class Owner, class T>
    struct SlotFields
    {
        int Owner::* id;
        std::string Owner::* name;
        T Owner::* value;
    };
    using FloatSlot = SlotFields<MaterialPropertyProxy, float>;
    static const std::array<FloatSlot, k_SlotCount>& floatSlots();

    int m_FloatPropertyID0 = 0;
    std::string m_FloatPropertyName0;
    float m_FloatProperty0 = 0.0f;
    int m_FloatPropertyID1 = 0;
    std::string m_FloatPropertyName1;
    float m_FloatProperty1 = 0.0f;
    int m_FloatPropertyID2 = 0;
    std::string m_FloatPropertyName2;
    float m_FloatProperty2 = 0.0f;
    int m_FloatPropertyID3 = 0;
    std::string m_FloatPropertyName3;
    float m_FloatProperty3 = 0.0f;
};

/// A material property proxy with four colour and four vector slots besides the floats.
class MaterialPropertyAdvanceProxy : public MaterialPropertyProxy
{
    PMR_DESCRIBED;

public:
    void InitProperty() override;
    void InitPropID() override;

    void InitColorPropID();
    void InitVectorPropID();
    void InitColors() { InitColorPropID(); }
    void InitVectors() { InitVectorPropID(); }

protected:
    void ReadSlotFromMaterial(SlotKind kind, int slot) override;

    using ColorSlot = SlotFields<MaterialPropertyAdvanceProxy, Color>;
    using VectorSlot = SlotFields<MaterialPropertyAdvanceProxy, Vector4>;
    static const std::array<ColorSlot, k_SlotCount>& colorSlots();
    static const std::array<VectorSlot, k_SlotCount>& vectorSlots();

    int m_ColorPropertyID0 = 0;
    std::string m_ColorPropertyName0;
    Color m_ColorProperty0;
    int m_ColorPropertyID1 = 0;
    std::string m_ColorPropertyName1;
    Color m_ColorProperty1;
    int m_ColorPropertyID2 = 0;
    std::string m_ColorPropertyName2;
    Color m_ColorProperty2;
    int m_ColorPropertyID3 = 0;
    std::string m_ColorPropertyName3;
    Color m_ColorProperty3;
    int m_VectorPropertyID0 = 0;
    std::string m_VectorPropertyName0;
    Vector4 m_VectorProperty0;
    int m_VectorPropertyID1 = 0;
    std::string m_VectorPropertyName1;
    Vector4 m_VectorProperty1;
    int m_VectorPropertyID2 = 0;
    std::string m_VectorPropertyName2;
    Vector4 m_VectorProperty2;
    int m_VectorPropertyID3 = 0;
    std::string m_VectorPropertyName3;
    Vector4 m_VectorProperty3;
};

/// The same for the material of a user-interface graphic: without a target it drives the graphic's own material (or
/// a copy of it), and gives the graphic the driven material. It prepares its slots in the editor too.
class UIGraphicMaterialProperty : public MaterialPropertyAdvanceProxy
{
    PMR_DESCRIBED;

public:
    void OnInstanceMaterialCreate() override;
    bool EnableTargetMaterial() override { return true; }
    void InitialzeGraphicMaterial();

    /// What the inspector does when the graphic field changes: forgets the copy and starts again.
    void OnGraphicChanged();
    /// The editor's check: without a graphic it takes the one beside it, and starts again when that has a material.
    void OnValidate() override;

protected:
    void Awake() override;

private:
    Ref<Graphic> m_Graphic;
};

} // namespace Palomir
