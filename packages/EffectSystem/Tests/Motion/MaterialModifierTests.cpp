/*
 * Exercises components that write material state and reads the results back from renderer property
 * blocks, materials and shader globals. A typical test adds a component to a sleeping object,
 * fills its private fields, wakes the object and then steps time by hand, so the settings are in
 * place before the component first runs. Two fixtures share a scene between tests: one with a
 * two-slot renderer for switching shader pass states, one with a tinted and an untinted renderer
 * for fades. Fade checks rely on exact step lengths, since the expected alpha is elapsed time over
 * phase length.
 */
#include "EffectSystem/Runtime/Motion/EffectModifierFade.h"
#include "EffectSystem/Runtime/Motion/MaterialPropertyBlockColor.h"
#include "EffectSystem/Runtime/Motion/MaterialPropertyBlockValue.h"
#include "EffectSystem/Runtime/Motion/MaterialShaderPassProperty.h"
#include "EffectSystem/Runtime/Motion/Thunder.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderPropertyID.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{
namespace
{

using namespace TestSupport;

// Reads into a new block on every call, so a check can't see values left over from an earlier
// read.
Ref<MaterialPropertyBlock> BlockOf(const Renderer& renderer)
{
    const auto block = New<MaterialPropertyBlock>();
    renderer.GetPropertyBlock(block);
    return block;
}

TEST(PropertyBlockValues, ChangeOnlyAMatchingValueAndRefreshOncePerChange)
{
    const auto modifier = AddAsleep<MaterialPropertyValueModifier>("Values");
    const auto renderer = modifier->AddComponent<MeshRenderer>();
    const auto glow = New<MaterialPropertyBlockFloatValue>();
    glow->propertyName = "_Glow";
    const auto tint = New<MaterialPropertyBlockColorValue>();
    tint->propertyName = "_Tint";
    const auto steps = New<MaterialPropertyBlockIntValue>();
    steps->propertyName = "_Steps";
    const auto arc = New<MaterialPropertyBlockVectorArrayValue>();
    arc->propertyName = "_Arc";
    // The list mixes four value types behind one base type. The setter has to find an entry by its
    // name and then fit the argument to that entry's type.
    SetField(modifier, "m_MaterialPropertyBlockValueArray",
             std::vector<Ref<MaterialPropertyBlockValue>>{glow, tint, steps, arc});
    modifier->sceneObject()->SetActive(true);
    // The dirty checks below need a clean start, so one frame runs before anything is changed.
    StepFrame();

    // No entry carries this name, so the call must neither add one nor mark the modifier as
    // changed.
    MaterialPropertyBlockValueUtils::SetMaterialProperty(*modifier, Shader::PropertyToID("_Missing"), 1.0f);
    EXPECT_FALSE(modifier->dirty());
    MaterialPropertyBlockValueUtils::SetMaterialProperty(*modifier, Shader::PropertyToID("_Glow"), 0.75f);
    MaterialPropertyBlockValueUtils::SetMaterialProperty(*modifier, Shader::PropertyToID("_Steps"), 3);
    // Kept in a variable because the block is compared with the same points after the refresh.
    const std::vector<Vector4> arcPoints{Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8)};
    MaterialPropertyBlockValueUtils::SetMaterialProperty(*modifier, Shader::PropertyToID("_Arc"), arcPoints);
    EXPECT_TRUE(modifier->dirty());
    // An unknown name is ignored, but a known name with the wrong type is an error: _Tint holds a
    // colour and gets an int.
    EXPECT_THROW(MaterialPropertyBlockValueUtils::SetMaterialProperty(*modifier, Shader::PropertyToID("_Tint"), 2),
                 CastError);

    // The renderer's own values survive: the block is read first.
    const auto own = New<MaterialPropertyBlock>();
    // These names belong to no entry of the modifier. A refresh that wrote a block holding only
    // its own entries would wipe them, both the float and the array.
    own->SetFloat("_Own", 9);
    own->SetVectorArray("_OwnArc", {Vector4(9, 9, 9, 9)});
    renderer->SetPropertyBlock(own);
    modifier->Refresh();
    EXPECT_FALSE(modifier->dirty());
    EXPECT_EQ(BlockOf(*renderer)->GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(BlockOf(*renderer)->GetInt("_Steps"), 3);
    EXPECT_EQ(BlockOf(*renderer)->GetVectorArray("_Arc"), arcPoints);
    EXPECT_EQ(BlockOf(*renderer)->GetFloat("_Own"), 9.0f);
    EXPECT_EQ(BlockOf(*renderer)->GetVectorArray("_OwnArc").size(), 1u);

    // Taking the block away makes any further write visible: the modifier is clean after the last
    // refresh, so a second one must leave the renderer without a block.
    renderer->SetPropertyBlock(nullptr);
    modifier->Refresh(); // no change since: nothing written
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST(PropertyModifiers, WriteTheirOneFloatEveryFrame)
{
    const auto modifier = AddAsleep<MaterialPropertyModifier>("Float");
    const auto renderer = modifier->AddComponent<MeshRenderer>();
    SetField(modifier, "m_PropertyName", std::string("_Cut"));
    modifier->sceneObject()->SetActive(true);
    // Two different values in two frames show that the block follows the property instead of
    // keeping its first value.
    modifier->setPropertyValue(0.4f);
    StepFrame();
    EXPECT_EQ(BlockOf(*renderer)->GetFloat("_Cut"), 0.4f);
    modifier->setPropertyValue(0.6f);
    StepFrame();
    EXPECT_EQ(BlockOf(*renderer)->GetFloat("_Cut"), 0.6f);
}

// A renderer with two material slots, whose first material starts with pass states 0, 8 and 0.
// They differ from the usual values 2, 4 and 1 on purpose: a test can then tell restoring the
// found values from writing the usual ones.
struct PassStates : testing::Test
{
    PassStates()
    {
        material->SetInt("_Cull", 0);
        material->SetInt("_ZTest", 8);
        material->SetInt("_ZWrite", 0);
        renderer->setSharedMaterials({material, New<Material>()});
        // The shared materials are also set as the renderer's own, because the tests look for the
        // component's writes in the fixture's material itself.
        renderer->setMaterials(renderer->sharedMaterials());
    }

    // Builds a switch for the given material slot that is awake but not yet enabled. With
    // restoreToLast it puts back the values it found, otherwise it writes the usual ones. _ZWrite
    // gets no target, so the tests can check that an unset state is left alone while the switch is
    // on.
    Ref<MaterialShaderPassProperty> AddSwitch(int index, bool restoreToLast)
    {
        const auto pass = AddAsleep<MaterialShaderPassProperty>("Switch");
        pass->setTargetRenderer(renderer);
        SetField(pass, "m_MaterialIndex", index);
        SetField(pass, "m_RestoreToLastValue", restoreToLast);
        SetField(pass, "m_Keywords", std::vector<std::string>{"_OVERLAY"});
        // The fraction is cut off, not rounded: 1.9 must reach the material as 1.
        pass->setTargetCull(1.9f);
        pass->setTargetZTest(3);
        // Disabled before the object wakes, so that waking applies nothing and the test picks the
        // moment of the switch.
        pass->setEnabled(false);
        pass->sceneObject()->SetActive(true);
        return pass;
    }

    // Member initialisers run before the constructor body, which already uses both of these.
    Ref<Material> material = New<Material>();
    Ref<MeshRenderer> renderer = SceneObject::Create("Pass")->AddComponent<MeshRenderer>();
};

TEST_F(PassStates, SwitchWhileEnabledAndRestoreTheUsualValues)
{
    const auto pass = AddSwitch(0, false);
    pass->setEnabled(true);
    EXPECT_EQ(material->GetInt("_Cull"), 1);
    EXPECT_EQ(material->GetInt("_ZTest"), 3);
    EXPECT_EQ(material->GetInt("_ZWrite"), 0); // no target
    EXPECT_TRUE(material->IsKeywordEnabled("_OVERLAY"));
    pass->setEnabled(false);
    // The material held 0 and 8 before the switch. Without restoreToLast those are not brought
    // back; the usual 2 and 4 are written instead.
    EXPECT_EQ(material->GetInt("_Cull"), 2);
    EXPECT_EQ(material->GetInt("_ZTest"), 4);
    // Restoring covers _ZWrite too, although the switch had no target for it and left it at 0
    // while enabled.
    EXPECT_EQ(material->GetInt("_ZWrite"), 1);
    EXPECT_FALSE(material->IsKeywordEnabled("_OVERLAY"));
}

TEST_F(PassStates, RestoreWhatWasFoundOrNothingForAMissingMaterial)
{
    const auto pass = AddSwitch(0, true);
    pass->setEnabled(true);
    pass->setEnabled(false);
    EXPECT_EQ(material->GetInt("_Cull"), 0);
    EXPECT_EQ(material->GetInt("_ZTest"), 8);

    // The renderer has only slots 0 and 1, so index 3 finds no material. The switch still records
    // that it is on, and clears that record when disabled, but the first material must keep its 0.
    const auto beyond = AddSwitch(3, false);
    beyond->setEnabled(true);
    EXPECT_TRUE(beyond->hasModified());
    EXPECT_EQ(material->GetInt("_Cull"), 0);
    beyond->setEnabled(false);
    EXPECT_FALSE(beyond->hasModified());
}

// Converting NaN or a float beyond the int range to int is undefined in C++, so the targets must
// be brought into range first: NaN becomes 0 and the two huge values become the largest and
// smallest int.
TEST_F(PassStates, AnimatedTargetsOutsideTheIntegersStayDefined)
{
    const auto pass = AddSwitch(0, false);
    pass->setTargetCull(std::numeric_limits<float>::quiet_NaN());
    pass->setTargetZTest(1e20f);
    pass->setTargetZWrite(-1e20f);
    EXPECT_EQ(pass->targetCull(), 0.0f);
    // The largest int has no exact float and rounds to 2147483648, so the expected value goes
    // through the same cast.
    EXPECT_EQ(pass->targetZTest(), static_cast<float>(std::numeric_limits<int>::max()));
    EXPECT_EQ(pass->targetZWrite(), static_cast<float>(std::numeric_limits<int>::min()));
}

// An object that sleeps until the test wakes it, with two renderers below it. One material has
// _TintColor and can be faded; the other lacks it, which covers renderers that a fade can only
// show or hide.
struct Fades : testing::Test
{
    Fades()
    {
        PmrShaderPropertyID::Initialize();
        tinted->SetColor("_TintColor", Color(1, 0.5f, 0, 1));
        // The root is put to sleep before the children are made, so the whole hierarchy exists
        // when a fade added to it first wakes.
        root->SetActive(false);
        tintedRenderer = SceneObject::Create("Tinted", root->transform())->AddComponent<MeshRenderer>();
        tintedRenderer->setSharedMaterial(tinted);
        plainRenderer = SceneObject::Create("Plain", root->transform())->AddComponent<MeshRenderer>();
        plainRenderer->setSharedMaterial(New<Material>());
    }

    // Reads the block, not the material: the fade's colour goes to the block, while the material's
    // own tint supplies the starting colour (1, 0.5, 0, 1).
    Color TintNow() const { return BlockOf(*tintedRenderer)->GetColor("_TintColor"); }

    Ref<SceneObject> root = SceneObject::Create("Effect");
    Ref<Material> tinted = New<Material>();
    Ref<MeshRenderer> tintedRenderer;
    Ref<MeshRenderer> plainRenderer;
};

TEST_F(Fades, AFadeOutEndsAtItsEndValueWithTheRenderersHidden)
{
    const auto fade = root->AddComponent<EffectModifierFade>();
    SetField(fade, "m_Duration", 0.5f);
    SetField(fade, "m_ChangeRenderer", true);
    root->SetActive(true);
    // Waking alone starts no fade; the component stays off until Play.
    EXPECT_FALSE(fade->enabled());
    // The renderer without a tint still gets an entry, but with no colour data. The entry is there
    // so that the renderer can be hidden and shown along with the others.
    ASSERT_EQ(fade->materialColorInfoList().size(), 2u);
    EXPECT_EQ(fade->materialColorInfoList()[1]->colorData, nullptr);

    fade->Play(0);
    // 0.2 s of a 0.5 s fade from alpha 1 to 0 leaves 1 - 0.2 / 0.5 = 0.6. Red, green and blue stay
    // as they were.
    StepFrame(0.2f);
    EXPECT_THAT(TintNow(), IsNear(Color(1, 0.5f, 0, 0.6f)));
    StepFrame(0.2f);
    StepFrame(0.2f); // passes the end: the end value, not 0.2 short of it
    EXPECT_THAT(TintNow(), IsNear(Color(1, 0.5f, 0, 0)));
    EXPECT_FALSE(fade->enabled());
    EXPECT_FALSE(tintedRenderer->enabled());
    EXPECT_FALSE(plainRenderer->enabled());
    // Hiding needs no colour, so the untinted renderer must not have been given a block.
    EXPECT_FALSE(plainRenderer->HasPropertyBlock());

    // A fade-in shows them before its first colour.
    fade->Play(1);
    EXPECT_TRUE(tintedRenderer->enabled());
    EXPECT_TRUE(plainRenderer->enabled());
    // Three steps of 0.2 s make 0.6 s, past the 0.5 s duration, so the alpha stops at exactly 1.
    StepFrames(3, 0.2f);
    EXPECT_THAT(TintNow(), IsNear(Color(1, 0.5f, 0, 1)));
}

// Runs one full cycle: show, disappear, hide, appear, show. Only the disappear phase lasts 1 s,
// the others 0.5 s, so a phase timed with another one's length gives a wrong alpha.
TEST_F(Fades, ALoopRunsEachPhaseOverItsOwnLengthAndDropsTheRest)
{
    const auto loop = root->AddComponent<EffectModifierFadeLoop>();
    loop->showTime = 0.5f;
    loop->hideTime = 0.5f;
    loop->appearTime = 0.5f;
    loop->disappearTime = 1.0f;
    root->SetActive(true);
    loop->Play(1);
    EXPECT_EQ(loop->fadeState(), FadeState::SHOW);

    // The show phase ends at 0.5 s, but the two steps take 0.6 s. The extra 0.1 s is dropped, so
    // the next phase starts from zero.
    StepFrames(2, 0.3f);
    EXPECT_EQ(loop->fadeState(), FadeState::DISAPPEAR);
    StepFrame(0.5f);
    EXPECT_THAT(TintNow(), IsNear(Color(1, 0.5f, 0, 0.5f))); // over its own second, not the appear time
    // 0.5 + 0.6 = 1.1 s passes the 1 s phase. The alpha ends at 0 and the renderers are switched
    // off for the hide phase.
    StepFrame(0.6f);
    EXPECT_EQ(loop->fadeState(), FadeState::HIDE);
    EXPECT_THAT(TintNow(), IsNear(Color(1, 0.5f, 0, 0)));
    EXPECT_FALSE(tintedRenderer->enabled());
    StepFrame(0.6f);
    EXPECT_EQ(loop->fadeState(), FadeState::APPEAR);
    EXPECT_TRUE(tintedRenderer->enabled());
    // Half of the 0.5 s appear phase gives alpha 0.5. Had the 0.1 s left over from hiding been
    // carried along, it would be 0.7.
    StepFrame(0.25f);
    EXPECT_THAT(TintNow(), IsNear(Color(1, 0.5f, 0, 0.5f)));
    StepFrame(0.3f);
    EXPECT_EQ(loop->fadeState(), FadeState::SHOW);
    EXPECT_THAT(TintNow(), IsNear(Color(1, 0.5f, 0, 1)));
}

TEST_F(Fades, APhaseOfNoLengthIsOverAtOnce)
{
    const auto fade = root->AddComponent<EffectModifierFade>();
    const auto loop = root->AddComponent<EffectModifierFadeLoop>();
    root->SetActive(true);
    fade->Play(1);
    StepFrame(0.0f); // no time passes: 0 of 0 seconds is the end, not a colour of 0 / 0
    EXPECT_THAT(TintNow(), IsNear(Color(1, 0.5f, 0, 1)));
    // Both components sit on the same object and write the same tint, so the first is stopped
    // before the other plays.
    fade->Stop();

    loop->Play(1);
    // Called directly, without stepping a frame, so no time has passed since Play.
    loop->UpdateRender();
    EXPECT_THAT(TintNow(), IsNear(Color(1, 0.5f, 0, 1)));
}

TEST(PropertyBlockPools, KeepAtMost128AndClearWhatComesBack)
{
    // All 130 blocks are held at the same time. Giving each back before taking the next would
    // reuse one block and never reach the limit of 128.
    std::vector<Ref<MaterialPropertyBlock>> blocks;
    for (int i = 0; i < 130; ++i)
    {
        blocks.push_back(MaterialPropertyBlockUtlis::GetFromPool());
    }
    // One block gets a plain value and one an array, because clearing has to cover both kinds.
    blocks[0]->SetFloat("_Used", 1);
    blocks[1]->SetVectorArray("_Used", {Vector4(1, 1, 1, 1)});
    for (const auto& block : blocks)
    {
        MaterialPropertyBlockUtlis::Recycle(block);
    }
    EXPECT_EQ(MaterialPropertyBlockUtlis::pooledCount(), 128);
    EXPECT_TRUE(blocks[0]->isEmpty());
    EXPECT_TRUE(blocks[1]->isEmpty());

    const auto record = MaterialPropertyBlockColor::Get();
    record->nameId = Shader::PropertyToID("_Color");
    record->startColor = Color(0, 0, 0, 0);
    record->endColor = Color(1, 1, 1, 1);
    const auto renderer = SceneObject::Create("Colored")->AddComponent<MeshRenderer>();
    record->renderer = renderer;
    const auto scratch = MaterialPropertyBlockUtlis::emptyMaterialPropertyBlock();
    // A factor of 2 is held at the end colour; without the limit the result would be (2, 2, 2, 2).
    EXPECT_TRUE(record->SetLerpColor(*scratch, 2.0f));
    EXPECT_THAT(BlockOf(*renderer)->GetColor("_Color"), IsNear(Color(1, 1, 1, 1)));
    // The record still refers to the destroyed renderer. Setting a colour must then report failure
    // and reset the name id instead of writing.
    DestroyImmediate(renderer->sceneObject());
    EXPECT_FALSE(record->SetColor(*scratch, Color::red));
    EXPECT_EQ(record->nameId, 0);
    MaterialPropertyBlockColor::Recycle(record);
    EXPECT_EQ(record->renderer, nullptr);
}

TEST(Thunders, FlashTheGlobalLightByTheCurveWhileEnabled)
{
    const auto thunder = AddAsleep<Thunder>("Thunder");
    thunder->DiffuseDir = {0, -1, 0, 0};
    thunder->lightningCurve = AnimationCurve::Linear(0, 0, 1, 1);
    thunder->sceneObject()->SetActive(true);
    // Checked before any frame is stepped: waking alone has to publish the keyword and the light
    // direction.
    EXPECT_TRUE(Shader::IsKeywordEnabled("LIGHTNING_ON"));
    EXPECT_THAT(Shader::globals().GetVector("_GlobalDiffLightDir"), IsNear(Vector4(0, -1, 0, 0)));
    StepSeconds(0.5f);
    // The curve rises from 0 to 1 in one second, so half a second gives about 0.5. The tolerance
    // allows for time advancing in whole frames.
    EXPECT_NEAR(thunder->DiffuseColor.r, 0.5f, 0.05f);
    EXPECT_THAT(Shader::globals().GetColor("_GlobalDiffLightColor"), IsNear(thunder->DiffuseColor));
    // The keyword is global and outlives the component, so disabling has to switch it off.
    thunder->setEnabled(false);
    EXPECT_FALSE(thunder->IsOpenThunder);
    EXPECT_FALSE(Shader::IsKeywordEnabled("LIGHTNING_ON"));
}

} // namespace
} // namespace Palomir::EffectSystem
