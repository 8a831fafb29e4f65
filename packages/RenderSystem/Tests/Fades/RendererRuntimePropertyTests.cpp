/*
 * Exercises the records that fade a renderer's properties, calling their steps by hand in the
 * order a fade uses: initialise, before the fade, change by a fraction, after the fade. It
 * compares the renderer's own material copies with the shared material, which must keep its values
 * and be shown again after a fade-in. Material fades add profiles, matched to the renderer's slots
 * by position, and their failure cases are checked as well.
 */
#include "Base/Errors.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "RenderSystem/Runtime/Fades/MaterialFadeProerty.h"
#include "RenderSystem/Runtime/Fades/RendererRuntimeProperty.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using eValueSource = RendererRuntimeProperty::eValueSource;
using Mode = MaterialFadeProfile::Mode;

class RendererRuntimeProperties : public testing::Test
{
protected:
    // These start values, 0.8 for alpha and blue at 0.9 opacity, are what the fade-outs below set
    // off from.
    RendererRuntimeProperties()
    {
        shared->SetFloat("_Alpha", 0.8f);
        shared->SetColor("_Color", Color::blue.WithAlpha(0.9f));
        renderer->setSharedMaterials({shared});
    }

    // Builds a record of the given type on the fixture's renderer by writing the private fields
    // that authoring would fill.
    template <class T>
    Ref<T> MakeRecord(std::string property) const
    {
        Ref<T> record = New<T>();
        SetField(record, "m_renderer", Ref<Renderer>(renderer));
        SetField(record, "m_nameHashString", std::move(property));
        return record;
    }

    // Takes the shared material's shader as the source shader, so that the profile matches
    // materials made with it.
    Ref<MaterialFadeProfile> MakeProfile(Mode mode, std::string property) const
    {
        const auto profile = CreateAsset<MaterialFadeProfile>();
        profile->m_Mode = mode;
        profile->m_AlphaPropName = std::move(property);
        profile->m_SourceShader = shared->shader;
        return profile;
    }

    const Ref<Material> shared = New<Material>(Shader::CreateBuiltin("Wall"));
    const Ref<MeshRenderer> renderer = SceneObject::Create("Wall")->AddComponent<MeshRenderer>();
};

// The plain record has no value to move, so it switches the renderer itself: off before a
// fade-out, still off after it, and on again by the end of a fade-in.
TEST_F(RendererRuntimeProperties, APlainPropertyHidesItsRendererForTheWholeFade)
{
    const auto record = MakeRecord<RendererRuntimeProperty>("_Alpha");
    ASSERT_TRUE(record->DOIntialize());
    record->OnBeforeFade(true);
    EXPECT_FALSE(renderer->enabled());
    record->OnAfterFadeOut();
    EXPECT_FALSE(renderer->enabled());
    record->OnBeforeFade(false);
    record->OnAfterFadeIn();
    EXPECT_TRUE(renderer->enabled());
}

// A fade-out starts from the value the material has and moves in a straight line to the target.
TEST_F(RendererRuntimeProperties, AFloatMovesFromTheMaterialsValueToItsTargetAndBack)
{
    const auto record = MakeRecord<RendererRuntimeFloat>("_Alpha");
    SetField(record, "m_nameHashFloat", 0.0f);
    SetField(record, "m_nameHashDefaultSrcFloat", 0.8f);
    ASSERT_TRUE(record->DOIntialize());

    record->OnBeforeFade(true);
    // Reads through `material()`, the renderer's own copy, on each call.
    const auto own = [&] { return renderer->material()->GetFloat("_Alpha"); };
    record->ChangeValue(0.25f);
    // A quarter of the way from 0.8 to 0 is 0.6.
    EXPECT_FLOAT_EQ(own(), 0.6f);
    record->ChangeValue(1.5f);
    // A fraction of 1.5 is held to 1, so the value stops at the target of 0.
    EXPECT_EQ(own(), 0.0f);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 0.8f) << "only the renderer's own copy fades";

    // From an Input source a fade-in goes from the default to the default.
    SetField(record, "m_valueSource", eValueSource::Input);
    record->OnBeforeFade(false);
    record->ChangeValue(0);
    // At fraction 0 the value is already 0.8, although the material stood at 0: the start comes
    // from the default and not from the material.
    EXPECT_FLOAT_EQ(own(), 0.8f);
    record->OnAfterFadeIn();
    EXPECT_FLOAT_EQ(own(), 0.8f);
}

// A record with a shader swaps it into the renderer's material and turns its keyword on for as
// long as the fade lasts.
TEST_F(RendererRuntimeProperties, AColourWithAShaderSwapsItForTheFadeAndGivesTheSharedMaterialBack)
{
    const auto fadeShader = Shader::CreateBuiltin("Wall/Fade");
    const auto record = MakeRecord<RendererRuntimeColor>("_Color");
    SetField(record, "m_shader", fadeShader);
    SetField(record, "m_keyword", std::string("FADING"));
    SetField(record, "m_nameHashColor", Color::clear);
    SetField(record, "m_nameHashDefaultSrcColor", Color::white);
    ASSERT_TRUE(record->DOIntialize());

    record->OnBeforeFade(true);
    EXPECT_EQ(renderer->material()->shader, fadeShader);
    EXPECT_TRUE(renderer->material()->IsKeywordEnabled("FADING"));
    record->ChangeValue(0.5f);
    // Halfway from blue at 0.9 opacity to clear, both the blue part and the alpha are halved, to
    // 0.5 and 0.45.
    EXPECT_THAT(Vector4(renderer->material()->GetColor("_Color")), IsNear(Vector4(0, 0, 0.5f, 0.45f)));
    // Turns the fade round without an after-fade call in between, as happens when a blocker is
    // unblocked in mid-fade.
    record->OnBeforeFade(false);
    record->ChangeValue(1);
    EXPECT_EQ(renderer->material()->GetColor("_Color"), Color::white);
    record->OnAfterFadeIn();
    EXPECT_EQ(renderer->sharedMaterial(), shared);
}

// The first profile drives slot 0 and the second slot 1. The two slots differ in mode, so one run
// covers a float alpha and the alpha of a colour.
TEST_F(RendererRuntimeProperties, MaterialFadesKeepTheirCopiesAndRestoreTheSharedMaterialsAfterAFadeIn)
{
    const auto other = New<Material>(shared->shader);
    other->SetColor("_Color", Color::blue);
    renderer->setSharedMaterials({shared, other});
    const auto fade = MakeRecord<MaterialFadeProerty>({});
    const auto colorAlpha = MakeProfile(Mode::ColorAlpha, "_Color");
    colorAlpha->m_Color = Color(1, 0, 0, 0.2f);
    SetField(fade, "m_Profiles",
             std::vector<MaterialFadeProfileSetting>{{.profile = MakeProfile(Mode::Alpha, "_Alpha")},
                                                     {.profile = colorAlpha}});
    ASSERT_TRUE(fade->DOIntialize());
    // Sets the current colour apart from the stored default: the fade-out must start from green,
    // and the fade-in must end at blue.
    other->SetColor("_Color", Color::green); // After the runner took its default.

    fade->OnBeforeFade(true);
    // Kept to show that the same copies last through the fade-out and into the fade-in.
    const std::vector<Ref<Material>> copies = renderer->sharedMaterials();
    ASSERT_NE(copies[0], shared);
    fade->ChangeValue(0.5f);
    EXPECT_FLOAT_EQ(copies[0]->GetFloat("_Alpha"), 0.4f);
    // Alpha goes from 1 to 0.2, so it is 0.6 halfway. The profile's red is ignored and the green
    // stays.
    EXPECT_THAT(Vector4(copies[1]->GetColor("_Color")), IsNear(Vector4(0, 1, 0, 0.6f))) << "only alpha fades";
    fade->ChangeValue(1);
    fade->OnAfterFadeOut();
    EXPECT_EQ(renderer->sharedMaterials(), copies) << "the faded copies stay";

    fade->OnBeforeFade(false);
    fade->ChangeValue(0.5f);
    EXPECT_FLOAT_EQ(copies[0]->GetFloat("_Alpha"), 0.4f);
    // The way back starts at green with alpha 0.2 and ends at blue with alpha 1, so halfway gives
    // (0, 0.5, 0.5, 0.6).
    EXPECT_THAT(Vector4(copies[1]->GetColor("_Color")), IsNear(Vector4(0, 0.5f, 0.5f, 0.6f)));
    fade->ChangeValue(1);
    EXPECT_EQ(copies[1]->GetColor("_Color"), Color::blue) << "the default of when the runner was made";
    fade->OnAfterFadeIn();
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<Ref<Material>>{shared, other}));
}

// A record left with no runner answers false, which keeps it out of a blocker's list, while one
// set up wrongly raises an error.
TEST_F(RendererRuntimeProperties, MaterialFadesWithoutAUsableProfileTakeNoPart)
{
    const auto fade = MakeRecord<MaterialFadeProerty>({});
    const auto off = MakeProfile(Mode::Alpha, "_Alpha");
    // Three ways to be unusable: switched off, a mode that does nothing, and no profile at all.
    SetField(fade, "m_Profiles",
             std::vector<MaterialFadeProfileSetting>{
                 {.profile = off, .enabled = false}, {.profile = MakeProfile(Mode::DontCare, "_Alpha")}, {}});
    EXPECT_FALSE(fade->DOIntialize());
    // Asked twice, because the first answer must not make the second call report success.
    EXPECT_FALSE(fade->DOIntialize());

    // A setting beyond the renderer's material slots is an authoring fault.
    const auto tooMany = MakeRecord<MaterialFadeProerty>({});
    // Two settings against a renderer with one material slot; here the same profile is enabled in
    // both.
    SetField(tooMany, "m_Profiles", std::vector<MaterialFadeProfileSetting>{{.profile = off}, {.profile = off}});
    EXPECT_THROW(tooMany->DOIntialize(), RangeError);
    EXPECT_THROW(tooMany->DOIntialize(), RangeError) << "a record that failed is not taken for one made";

    // The renderer loses a slot between the making of the runners and the fade.
    const auto second = New<Material>(shared->shader);
    renderer->setSharedMaterials({shared, second});
    const auto shrunk = MakeRecord<MaterialFadeProerty>({});
    SetField(shrunk, "m_Profiles",
             std::vector<MaterialFadeProfileSetting>{{.profile = MakeProfile(Mode::Alpha, "_Alpha")},
                                                     {.profile = MakeProfile(Mode::Alpha, "_Alpha")}});
    ASSERT_TRUE(shrunk->DOIntialize());
    // Two runners now face one slot, and the fade must raise an error rather than reach past the
    // end of the materials.
    renderer->setSharedMaterials({shared});
    EXPECT_THROW(shrunk->OnBeforeFade(true), RangeError);
    // Changing the value after the failed start raises the same error instead of working on half a
    // set of copies.
    EXPECT_THROW(shrunk->ChangeValue(0.5f), RangeError);
}

// The source shader must be the same, and a name pattern, where one is set, must match the
// material's name in lower case.
TEST_F(RendererRuntimeProperties, ProfilesMatchBySourceShaderAndLowerCaseName)
{
    const auto profile = MakeProfile(Mode::Alpha, "_Alpha");
    shared->setName("Stone_WALL_02");
    EXPECT_TRUE(profile->IsMatch(*shared));
    // The name is searched as "stone_wall_02", so a pattern in lower case finds it, and the rest
    // of the name may follow.
    profile->m_NameStringRegex = "^stone_wall";
    EXPECT_TRUE(profile->IsMatch(*shared));
    shared->setName("Brick_WALL");
    EXPECT_FALSE(profile->IsMatch(*shared));
    EXPECT_FALSE(profile->IsMatch(*New<Material>(Shader::CreateBuiltin("Other"))));

    const auto broken = MakeProfile(Mode::Alpha, "_Alpha");
    // An unclosed group is no valid pattern. The error appears when a material is matched, not
    // when the field is set.
    broken->m_NameStringRegex = "(";
    EXPECT_THROW(broken->IsMatch(*shared), ArgumentError);
    EXPECT_EQ(profile->alphaPropID(), Shader::PropertyToID("_Alpha"));
}

} // namespace

} // namespace Palomir
