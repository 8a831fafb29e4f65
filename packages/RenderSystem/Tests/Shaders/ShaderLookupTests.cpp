/*
 * Checks how shaders, textures and materials are found by name, how variant collections are warmed
 * up and when property ids become readable. Helpers build named assets, put them into a field of a
 * loader asset and add a loader that wakes with it. The shader lookup is static and outlasts the
 * loader that filled it.
 */
#include "Base/Errors.h"
#include "RenderSystem/Runtime/PmrRenderSystem.h"
#include "RenderSystem/Runtime/Shaders/PmrShader.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderLoaderBehaviour.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderPropertyID.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;

template <class T>
Ref<T> Named(std::string name)
{
    Ref<T> asset = New<T>();
    asset->setName(std::move(name));
    return asset;
}

template <class T>
Ref<PmrShaderLoaderAsset> AssetWith(std::string_view field, const std::vector<Ref<T>>& entries)
{
    Ref<PmrShaderLoaderAsset> asset = CreateAsset<PmrShaderLoaderAsset>();
    // The field is picked by its name as a string, so renaming the member means changing the
    // callers too.
    SetField(asset, field, entries);
    return asset;
}

Ref<PmrShaderLoaderBehaviour> AddLoader(const Ref<PmrShaderLoaderAsset>& asset)
{
    // Asleep until its asset is set, so that the asset is there when the loader first becomes
    // active.
    Ref<PmrShaderLoaderBehaviour> loader = AddAsleep<PmrShaderLoaderBehaviour>();
    SetField(loader, "m_ShaderLoaderAsset", asset);
    loader->sceneObject()->SetActive(true);
    return loader;
}

TEST(PmrShader, AnswersFromTheEngineUntilALoaderTakesOverForGood)
{
    const auto known = Shader::CreateBuiltin("Known");
    EXPECT_EQ(PmrShader::FindShader("Known"), known);
    EXPECT_EQ(PmrShader::FindShader("Listed"), nullptr);

    const auto listed = Named<Shader>("Listed");
    // The loader is destroyed right after it wakes, and two frames let that take effect; its list
    // still answers. Known is not in the list, so it now throws, where an unlisted name gave null
    // before.
    Destroy(AddLoader(AssetWith<Shader>("m_BuiltinShaders", {listed})));
    StepFrames(2);

    EXPECT_FALSE(PmrShaderLoaderBehaviour::hasInstance());
    EXPECT_EQ(PmrShader::FindShader("Listed"), listed);
    EXPECT_THAT([] { PmrShader::FindShader("Known"); }, testing::ThrowsMessage<FileNotFoundError>("Known"));
}

TEST(PmrShaderLoaderAsset, FindsTexturesByKindAndRefusesTwinNames)
{
    const auto noise = Named<Texture2D>("Noise");
    const auto asset = AssetWith<Texture>("m_BuiltinTextures", {noise});
    // Two materials of one name can be stored; the error comes with the lookup.
    SetField(asset, "m_BuiltinMaterials", std::vector{Named<Material>("Twin"), Named<Material>("Twin")});

    EXPECT_EQ(asset->FindTexture<Texture2D>("Noise"), noise);
    // The name exists, but its texture is of another kind, which gives null and no error.
    EXPECT_EQ(asset->FindTexture<Cubemap>("Noise"), nullptr);
    EXPECT_THROW(asset->FindMaterial("Twin"), DuplicateKeyError);
}

TEST(PmrShaderLoaderBehaviour, WarmsOneCollectionUpAfterEachDelay)
{
    const std::vector collections{New<ShaderVariantCollection>(), New<ShaderVariantCollection>()};
    AddLoader(AssetWith("m_PreWarmUpShaders", collections));

    // Two default steps do not reach the first delay. The step of 1.0 then warms one collection
    // only, though 0.05 more is enough for the second, so a long frame does not catch up on
    // several.
    StepFrames(2);
    EXPECT_FALSE(collections[0]->isWarmedUp());
    StepFrame(1.0f);
    EXPECT_TRUE(collections[0]->isWarmedUp());
    EXPECT_FALSE(collections[1]->isWarmedUp());
    StepFrame(0.05f);
    EXPECT_TRUE(collections[1]->isWarmedUp());
}

TEST(PmrShaderPropertyID, ReadsZeroUntilInitialised)
{
    // Holds only while nothing in the same process has called Initialize before.
    EXPECT_EQ(PmrShaderPropertyID::propID_MainTex(), 0);
    PmrRenderSystem::Initialize();
    EXPECT_EQ(Shader::PropertyName(PmrShaderPropertyID::propID_MainTex()), "_MainTex");
    // Accessor and property names differ from here on, as with propID_Gary and _Gray; the string
    // is the name shaders use.
    EXPECT_EQ(Shader::PropertyName(PmrShaderPropertyID::propID_Gary()), "_Gray");
    EXPECT_EQ(Shader::PropertyName(PmrShaderPropertyID::propID_GradientTexture()), "_GradientTex");
    EXPECT_EQ(Shader::PropertyName(PmrShaderPropertyID::propID_FlashColor()), "_FlashColorValue");
}

} // namespace

} // namespace Palomir
