/*
 * Writes named float, colour and vector fields of a component into a material in each late update.
 * Creation picks the driven material, the target itself or a private copy, and turns each named
 * slot into an update action that holds a property id and a pointer to the value field. LateUpdate
 * runs those actions, so a changed field shows without further calls, while a changed name needs
 * the list rebuilt through InitPropID. The derived classes extend the same list with colours and
 * vectors, and one of them also hands the driven material to a graphic.
 */
#include "RenderSystem/Runtime/Materials/MaterialPropertyProxy.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Scenes/Instantiate.h"

namespace Palomir
{

// Only the target, the copy switch and the slots are listed; the driven material, the copy and the
// actions are worked out again by InitialzeMaterial and InitPropID.
PMR_REFLECT(MaterialPropertyProxy, Behaviour)
{
    PMR_FIELD(m_TargetMaterial);
    PMR_FIELD(m_UseMaterialInstance);
    PMR_FIELD(m_FloatPropertyID0);
    PMR_FIELD(m_FloatPropertyName0);
    PMR_FIELD(m_FloatProperty0);
    PMR_FIELD(m_FloatPropertyID1);
    PMR_FIELD(m_FloatPropertyName1);
    PMR_FIELD(m_FloatProperty1);
    PMR_FIELD(m_FloatPropertyID2);
    PMR_FIELD(m_FloatPropertyName2);
    PMR_FIELD(m_FloatProperty2);
    PMR_FIELD(m_FloatPropertyID3);
    PMR_FIELD(m_FloatPropertyName3);
    PMR_FIELD(m_FloatProperty3);
}

PMR_REFLECT(MaterialPropertyAdvanceProxy, MaterialPropertyProxy)
{
    PMR_FIELD(m_ColorPropertyID0);
    PMR_FIELD(m_ColorPropertyName0);
    PMR_FIELD(m_ColorProperty0);
    PMR_FIELD(m_ColorPropertyID1);
    PMR_FIELD(m_ColorPropertyName1);
    PMR_FIELD(m_ColorProperty1);
    PMR_FIELD(m_ColorPropertyID2);
    PMR_FIELD(m_ColorPropertyName2);
    PMR_FIELD(m_ColorProperty2);
    PMR_FIELD(m_ColorPropertyID3);
    PMR_FIELD(m_ColorPropertyName3);
    PMR_FIELD(m_ColorProperty3);
    PMR_FIELD(m_VectorPropertyID0);
    PMR_FIELD(m_VectorPropertyName0);
    PMR_FIELD(m_VectorProperty0);
    PMR_FIELD(m_VectorPropertyID1);
    PMR_FIELD(m_VectorPropertyName1);
    PMR_FIELD(m_VectorProperty1);
    PMR_FIELD(m_VectorPropertyID2);
    PMR_FIELD(m_VectorPropertyName2);
    PMR_FIELD(m_VectorProperty2);
    PMR_FIELD(m_VectorPropertyID3);
    PMR_FIELD(m_VectorPropertyName3);
    PMR_FIELD(m_VectorProperty3);
}

PMR_REFLECT(UIGraphicMaterialProperty, MaterialPropertyAdvanceProxy)
{
    PMR_FIELD(m_Graphic);
}

namespace
{

/// Gives every named slot its id and an action, in slot order.
template <class Owner, class Slots>
void PrepareSlots(Owner& owner, const Slots& slots, MaterialPropertyProxy::SlotKind kind, auto addAction)
{
    for (const auto& slot : slots)
    {
        const std::string& name = owner.*slot.name;
        // A slot without a name gets no action and keeps its old id: with names in slots 0 and 2
        // only, two actions are added and slots 1 and 3 write nothing.
        if (!name.empty())
        {
            owner.*slot.id = Shader::PropertyToID(name);
            // The action gets the field's address, not its value, so it follows later changes of
            // the field. The owner must stay in place for as long as the action is in use.
            addAction(kind, owner.*slot.id, &(owner.*slot.value));
        }
    }
}

/// As the inspector edits a slot: no name empties it, a name takes the driven material's value.
template <class Owner, class Slot, class Read>
void EditSlot(Owner& owner, const Slot& slot, const Ref<Material>& material, Read read)
{
    const std::string& name = owner.*slot.name;
    if (name.empty())
    {
        owner.*slot.id = 0;
        owner.*slot.value = {};
        return;
    }
    owner.*slot.id = Shader::PropertyToID(name);
    // Without a driven material the slot takes the new id and keeps the value it had.
    if (material)
    {
        owner.*slot.value = read(*material, owner.*slot.id);
    }
}

} // namespace

// Ties each slot number to its three fields through member pointers, so that one template can walk
// the slots of either class. The array position is the slot number: position 2 names
// m_FloatPropertyID2, its name and its value. With the rows in another order, OnSlotNameEdited
// would change the wrong slot.
const std::array<MaterialPropertyProxy::FloatSlot, MaterialPropertyProxy::k_SlotCount>&
MaterialPropertyProxy::floatSlots()
{
    using P = MaterialPropertyProxy;
    static const std::array<FloatSlot, k_SlotCount> slots{{
        {&P::m_FloatPropertyID0, &P::m_FloatPropertyName0, &P::m_FloatProperty0},
        {&P::m_FloatPropertyID1, &P::m_FloatPropertyName1, &P::m_FloatProperty1},
        {&P::m_FloatPropertyID2, &P::m_FloatPropertyName2, &P::m_FloatProperty2},
        {&P::m_FloatPropertyID3, &P::m_FloatPropertyName3, &P::m_FloatProperty3},
    }};
    return slots;
}

// A copy that has been made is kept, along with the values written to it. The flag decides this,
// not the copy pointer, so a fresh copy needs the flag cleared first, as OnInstanceMaterialCreate
// and OnGraphicChanged do.
void MaterialPropertyProxy::InitialzeMaterial()
{
    if (!m_UseMaterialInstance)
    {
        // No copy here: UpdateProps then changes the target itself, and whatever else uses that
        // material shows the change.
        m_AnimatedMaterial = m_TargetMaterial;
        return;
    }
    if (m_HasCreateMaterialInstance)
    {
        return;
    }
    m_HasCreateMaterialInstance = true;
    m_TargetMaterialInstance = m_TargetMaterial ? Instantiate(m_TargetMaterial) : nullptr;
    if (m_TargetMaterialInstance)
    {
        m_TargetMaterialInstance->hideFlags = HideFlags::DontSave;
    }
    m_AnimatedMaterial = m_TargetMaterialInstance;
}

// Clears the flag so that InitialzeMaterial copies the target afresh. The actions hold ids and
// field addresses, not the material, so they stay valid for the new copy.
void MaterialPropertyProxy::OnInstanceMaterialCreate()
{
    m_HasCreateMaterialInstance = false;
    InitialzeMaterial();
}

void MaterialPropertyProxy::InitProperty()
{
    InitPropID();
}

// Clearing comes first because the steps that fill the list only append. An override calls this
// version before it adds its own slots, as anything added earlier would be lost.
void MaterialPropertyProxy::InitPropID()
{
    m_UpdateActions.clear();
    InitFloatPropID();
}

void MaterialPropertyProxy::UpdateProps()
{
    Material& material = *m_AnimatedMaterial;
    for (const UpdateAction& action : m_UpdateActions)
    {
        // The kind tells which type stands behind the untyped pointer, so an action must be added
        // with the kind that matches its field.
        switch (action.kind)
        {
        case SlotKind::Float:
            material.SetFloat(action.id, *static_cast<const float*>(action.value));
            break;
        case SlotKind::Color:
            material.SetColor(action.id, *static_cast<const Color*>(action.value));
            break;
        case SlotKind::Vector:
            material.SetVector(action.id, *static_cast<const Vector4*>(action.value));
            break;
        }
    }
}

void MaterialPropertyProxy::OnMaterialChange()
{
    InitialzeMaterial();
    InitProperty();
}

// Appends without clearing: run a second time on its own with three named slots, it would leave
// six actions and write each value twice.
void MaterialPropertyProxy::InitFloatPropID()
{
    PrepareSlots(*this, floatSlots(), SlotKind::Float,
                 [this](SlotKind kind, int id, const void* value) { AddUpdateAction(kind, id, value); });
}

// Expects the new name to be in the slot's field already. The whole list is rebuilt, not one
// entry, so a cleared slot loses its action and a newly named one gains one.
void MaterialPropertyProxy::OnSlotNameEdited(SlotKind kind, int slot)
{
    ReadSlotFromMaterial(kind, slot);
    InitPropID();
}

void MaterialPropertyProxy::Awake()
{
    InitialzeMaterial();
    // Outside play mode the list is not filled here, so LateUpdate leaves the material alone until
    // something calls InitPropID.
    if (Application::isPlaying())
    {
        InitPropID();
    }
}

void MaterialPropertyProxy::LateUpdate()
{
    // With no action in the list the driven material is not dereferenced, so it may be missing.
    if (!m_UpdateActions.empty())
    {
        UpdateProps();
    }
}

// Destroys only the copy; a target that was driven directly is left alone.
void MaterialPropertyProxy::OnDestroy()
{
    if (m_TargetMaterialInstance)
    {
        DestroyImmediate(m_TargetMaterialInstance);
    }
}

void MaterialPropertyProxy::AddUpdateAction(SlotKind kind, int id, const void* value)
{
    m_UpdateActions.push_back({kind, id, value});
}

// Handles floats only; colour and vector kinds are ignored here and read by the override in
// MaterialPropertyAdvanceProxy.
void MaterialPropertyProxy::ReadSlotFromMaterial(SlotKind kind, int slot)
{
    if (kind == SlotKind::Float)
    {
        EditSlot(*this, At(floatSlots(), slot), m_AnimatedMaterial,
                 [](const Material& material, int id) { return material.GetFloat(id); });
    }
}

const std::array<MaterialPropertyAdvanceProxy::ColorSlot, MaterialPropertyProxy::k_SlotCount>&
MaterialPropertyAdvanceProxy::colorSlots()
{
    using P = MaterialPropertyAdvanceProxy;
    static const std::array<ColorSlot, k_SlotCount> slots{{
        {&P::m_ColorPropertyID0, &P::m_ColorPropertyName0, &P::m_ColorProperty0},
        {&P::m_ColorPropertyID1, &P::m_ColorPropertyName1, &P::m_ColorProperty1},
        {&P::m_ColorPropertyID2, &P::m_ColorPropertyName2, &P::m_ColorProperty2},
        {&P::m_ColorPropertyID3, &P::m_ColorPropertyName3, &P::m_ColorProperty3},
    }};
    return slots;
}

const std::array<MaterialPropertyAdvanceProxy::VectorSlot, MaterialPropertyProxy::k_SlotCount>&
MaterialPropertyAdvanceProxy::vectorSlots()
{
    using P = MaterialPropertyAdvanceProxy;
    static const std::array<VectorSlot, k_SlotCount> slots{{
        {&P::m_VectorPropertyID0, &P::m_VectorPropertyName0, &P::m_VectorProperty0},
        {&P::m_VectorPropertyID1, &P::m_VectorPropertyName1, &P::m_VectorProperty1},
        {&P::m_VectorPropertyID2, &P::m_VectorPropertyName2, &P::m_VectorProperty2},
        {&P::m_VectorPropertyID3, &P::m_VectorPropertyName3, &P::m_VectorProperty3},
    }};
    return slots;
}

void MaterialPropertyAdvanceProxy::InitProperty()
{
    InitPropID();
}

// The base call clears the list and adds the floats; colours and then vectors follow. If two slots
// of one kind name the same property, the higher slot is written last and wins.
void MaterialPropertyAdvanceProxy::InitPropID()
{
    MaterialPropertyProxy::InitPropID();
    InitColorPropID();
    InitVectorPropID();
}

void MaterialPropertyAdvanceProxy::InitColorPropID()
{
    PrepareSlots(*this, colorSlots(), SlotKind::Color,
                 [this](SlotKind kind, int id, const void* value) { AddUpdateAction(kind, id, value); });
}

void MaterialPropertyAdvanceProxy::InitVectorPropID()
{
    PrepareSlots(*this, vectorSlots(), SlotKind::Vector,
                 [this](SlotKind kind, int id, const void* value) { AddUpdateAction(kind, id, value); });
}

void MaterialPropertyAdvanceProxy::ReadSlotFromMaterial(SlotKind kind, int slot)
{
    switch (kind)
    {
    case SlotKind::Float:
        MaterialPropertyProxy::ReadSlotFromMaterial(kind, slot);
        break;
    case SlotKind::Color:
        EditSlot(*this, At(colorSlots(), slot), m_AnimatedMaterial,
                 [](const Material& material, int id) { return material.GetColor(id); });
        break;
    case SlotKind::Vector:
        EditSlot(*this, At(vectorSlots(), slot), m_AnimatedMaterial,
                 [](const Material& material, int id) { return material.GetVector(id); });
        break;
    }
}

// The graphic still holds the earlier material, so it must be handed the new one, or the slots
// would drive a copy it does not show.
void UIGraphicMaterialProperty::OnInstanceMaterialCreate()
{
    MaterialPropertyProxy::OnInstanceMaterialCreate();
    if (m_Graphic)
    {
        m_Graphic->setMaterial(m_AnimatedMaterial);
    }
}

void UIGraphicMaterialProperty::InitialzeGraphicMaterial()
{
    // An assigned target wins; the graphic's own material is taken only when there is none.
    if (!m_TargetMaterial && m_Graphic)
    {
        m_TargetMaterial = m_Graphic->material();
    }
    InitialzeMaterial();
    // Without a material there is nothing to drive, so no slot is prepared and the graphic keeps
    // what it has.
    if (m_AnimatedMaterial)
    {
        InitPropID();
        if (m_Graphic)
        {
            m_Graphic->setMaterial(m_AnimatedMaterial);
        }
    }
}

// Clearing the flag matters only when a copy is used: otherwise InitialzeMaterial would keep the
// copy made before.
void UIGraphicMaterialProperty::OnGraphicChanged()
{
    m_HasCreateMaterialInstance = false;
    InitialzeGraphicMaterial();
}

// The base Awake is not called: the graphic's material has to be taken as the target before the
// driven material is chosen, and InitialzeGraphicMaterial keeps that order.
void UIGraphicMaterialProperty::Awake()
{
    InitialzeGraphicMaterial();
}

void UIGraphicMaterialProperty::OnValidate()
{
    if (m_Graphic)
    {
        return;
    }
    m_Graphic = GetComponent<Graphic>();
    if (m_Graphic && m_Graphic->material())
    {
        OnGraphicChanged();
    }
}

} // namespace Palomir
