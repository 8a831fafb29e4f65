/*
 * Checks components that copy their named float, colour and vector slots into a material on each
 * stepped frame. A proxy is added to an inactive object, its fields are set, and activating the
 * object then picks the material (the target itself or a private copy) and builds one update
 * action per named slot. The actions work with property ids looked up at that moment, so a changed
 * value shows on the next frame while a changed name needs another preparation. Outside play mode,
 * activation prepares the material but no actions; these come with a slot name edit.
 */
#include "Base/Errors.h"
#include "Engine/Application/Application.h"
#include "Engine/Canvas/Image.h"
#include "RenderSystem/Runtime/Materials/MaterialPropertyProxy.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

#include <utility>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using SlotKind = MaterialPropertyProxy::SlotKind;

class MaterialPropertyProxies : public testing::Test
{
protected:
    // Activation is what prepares the proxy, so call this after the fields are set; a name set
    // later is not picked up by itself.
    void Wake(const Ref<MaterialPropertyProxy>& proxy) const { proxy->sceneObject()->SetActive(true); }

    const Ref<Material> target = New<Material>(Shader::CreateBuiltin("Water"));
};

TEST_F(MaterialPropertyProxies, WriteOnlyTheNamedSlotsIntoTheTargetItselfEveryLateFrame)
{
    target->SetFloat("_Wave", 7);
    const auto proxy = AddAsleep<MaterialPropertyProxy>();
    SetField(proxy, "m_TargetMaterial", target);
    SetField(proxy, "m_FloatPropertyName1", std::string("_Depth"));
    SetField(proxy, "m_FloatPropertyName3", std::string("_Foam"));
    // Slot 0 has a value but no name, so it gets no action: the count below is 2, for slots 1 and
    // 3.
    SetField(proxy, "m_FloatProperty0", 5.0f);
    SetField(proxy, "m_FloatProperty1", 0.5f);
    Wake(proxy);
    EXPECT_EQ(proxy->updateActionCount(), 2);
    EXPECT_EQ(proxy->animatedMaterial(), target);

    StepFrame();
    EXPECT_EQ(target->GetFloat("_Depth"), 0.5f);
    EXPECT_EQ(target->GetFloat("_Foam"), 0.0f);
    EXPECT_EQ(target->GetFloat("_Wave"), 7.0f);
    SetField(proxy, "m_FloatProperty1", 0.75f); // As an animation would.
    StepFrame();
    EXPECT_EQ(target->GetFloat("_Depth"), 0.75f);

    // Renaming a slot without preparing again keeps the old property.
    SetField(proxy, "m_FloatPropertyName1", std::string("_Other"));
    StepFrame();
    EXPECT_FALSE(target->HasProperty("_Other"));
    // Looks the names up again, after which slot 1 writes its current 0.75 to the new property.
    proxy->InitPropID();
    StepFrame();
    EXPECT_EQ(target->GetFloat("_Other"), 0.75f);
}

TEST_F(MaterialPropertyProxies, DriveAPrivateCopyMadeOnceThatDiesWithThem)
{
    const auto proxy = AddAsleep<MaterialPropertyAdvanceProxy>();
    SetField(proxy, "m_TargetMaterial", target);
    SetField(proxy, "m_UseMaterialInstance", true);
    SetField(proxy, "m_ColorPropertyName2", std::string("_Tint"));
    SetField(proxy, "m_ColorProperty2", Color::red);
    SetField(proxy, "m_VectorPropertyName0", std::string("_Flow"));
    SetField(proxy, "m_VectorProperty0", Vector4(1, 2, 3, 4));
    Wake(proxy);
    const Ref<Material> copy = proxy->animatedMaterial();
    ASSERT_NE(copy, target);
    EXPECT_EQ(copy->hideFlags, HideFlags::DontSave);
    // Preparing again must keep the copy, or values already written to it and references to it
    // would be lost.
    proxy->InitialzeMaterial();
    EXPECT_EQ(proxy->animatedMaterial(), copy);

    StepFrame();
    EXPECT_EQ(copy->GetColor("_Tint"), Color::red);
    EXPECT_EQ(copy->GetVector("_Flow"), Vector4(1, 2, 3, 4));
    EXPECT_FALSE(target->HasProperty("_Tint"));

    proxy->OnInstanceMaterialCreate();
    EXPECT_NE(proxy->animatedMaterial(), copy) << "a fresh copy";
    // Held beyond the proxy's life on purpose: a Ref compares equal to nullptr once its object is
    // destroyed, which shows that the proxy took its copy with it.
    const Ref<Material> second = proxy->animatedMaterial();
    DestroyImmediate(proxy);
    EXPECT_EQ(second, nullptr);
}

TEST_F(MaterialPropertyProxies, InTheEditorPrepareTheMaterialOnlyAndReadEditedSlotsFromIt)
{
    // Set before the proxy wakes, because activation is where play mode and editor behaviour part.
    Application::environment().isPlaying = false;
    target->SetColor("_Tint", Color::green);
    const auto proxy = AddAsleep<MaterialPropertyAdvanceProxy>();
    SetField(proxy, "m_TargetMaterial", target);
    SetField(proxy, "m_FloatPropertyName0", std::string("_Depth"));
    Wake(proxy);
    EXPECT_EQ(proxy->animatedMaterial(), target);
    EXPECT_EQ(proxy->updateActionCount(), 0);

    SetField(proxy, "m_ColorPropertyName1", std::string("_Tint"));
    // The edit hook takes the id from the new name and pulls the material's current value into the
    // slot, so naming a slot does not overwrite green with the slot's default. It also rebuilds
    // the actions: _Depth and _Tint make 2.
    proxy->OnSlotNameEdited(SlotKind::Color, 1);
    EXPECT_EQ(GetField<Color>(proxy, "m_ColorProperty1"), Color::green);
    EXPECT_EQ(GetField<int>(proxy, "m_ColorPropertyID1"), Shader::PropertyToID("_Tint"));
    EXPECT_EQ(proxy->updateActionCount(), 2);

    SetField(proxy, "m_ColorPropertyName1", std::string());
    // Clearing the name puts id and value back to their defaults and drops the slot's action,
    // which leaves the one for _Depth.
    proxy->OnSlotNameEdited(SlotKind::Color, 1);
    EXPECT_EQ(GetField<int>(proxy, "m_ColorPropertyID1"), 0);
    EXPECT_EQ(GetField<Color>(proxy, "m_ColorProperty1"), Color());
    EXPECT_EQ(proxy->updateActionCount(), 1);

    // Float slots run from 0 to 3, so 4 is the first index past the end; a negative index is
    // refused in the same way.
    for (const auto [kind, slot] :
         {std::pair(SlotKind::Float, 4), std::pair(SlotKind::Color, -1), std::pair(SlotKind::Vector, 4)})
    {
        EXPECT_THROW(proxy->OnSlotNameEdited(kind, slot), RangeError) << slot;
    }
}

TEST_F(MaterialPropertyProxies, AGraphicsProxyWithoutTargetDrivesACopyOfTheGraphicsMaterial)
{
    const auto image = AddAsleep<Image>("Icon");
    image->setMaterial(target);
    const auto proxy = image->AddComponent<UIGraphicMaterialProperty>();
    proxy->OnValidate();
    SetField(proxy, "m_UseMaterialInstance", true);
    SetField(proxy, "m_FloatPropertyName2", std::string("_Glow"));
    SetField(proxy, "m_FloatProperty2", 2.0f);
    // No target material was set, so on activation the proxy starts from the image's material and
    // gives the image the copy to draw with.
    image->sceneObject()->SetActive(true);

    const Ref<Material> copy = proxy->animatedMaterial();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, target);
    EXPECT_EQ(image->material(), copy);
    StepFrame();
    EXPECT_EQ(copy->GetFloat("_Glow"), 2.0f);

    // A new copy must also be handed to the image, otherwise the proxy would animate a material
    // that is no longer drawn.
    proxy->OnInstanceMaterialCreate();
    EXPECT_EQ(image->material(), proxy->animatedMaterial());
    EXPECT_NE(image->material(), copy);
}

} // namespace

} // namespace Palomir
