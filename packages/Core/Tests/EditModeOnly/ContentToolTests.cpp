#include "Core/Runtime/EditModeOnly/BakeNavMeshToMesh.h"
#include "Core/Runtime/EditModeOnly/MeshColliderToBoxCollider.h"
#include "Core/Runtime/EditModeOnly/PmrEditModeAssetRefContext.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Scene.h"
#include "TestSupport/Authoring.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;

TEST(PmrEditModeAssetRefContext, HoldsEachObjectOnceAndNumbersTheUnnamed)
{
    const auto context = New<EditorModeOnly::PmrEditModeAssetRefContext>();
    const auto add = [&](const Ref<Mesh>& mesh, const std::string& name) {
        return context->AddClipEngineObject(mesh, PmrEngineObjectType::TypeAsset, name).name();
    };
    const auto first = New<Mesh>();

    EXPECT_EQ(add(first, ""), "@0");
    EXPECT_EQ(add(New<Mesh>(), "rock"), "rock");
    EXPECT_EQ(add(first, "other"), "@0");
    EXPECT_EQ(add(New<Mesh>(), ""), "@2");
}

TEST(MeshColliderToBoxCollider, ReplacesEvenAnInactiveMeshByABoxOfItsSize)
{
    const auto tool = SceneObject::Create()->AddComponent<MeshColliderToBoxCollider>();
    tool->boxMesh = New<Mesh>();
    const auto rock = SceneObject::Create("Rock", tool->transform());
    rock->SetActive(false);
    const auto filter = rock->AddComponent<MeshFilter>();
    const auto collider = rock->AddComponent<MeshCollider>();
    collider->sharedMesh = New<Mesh>();
    collider->sharedMesh->setVertices({{-1, -2, -3}, {1, 2, 3}});

    tool->Build();

    EXPECT_EQ(rock->GetComponent<BoxCollider>()->bounds().size(), Vector3(2, 4, 6));
    EXPECT_EQ(filter->sharedMesh, tool->boxMesh);
    EXPECT_FALSE(collider);
}

TEST(BakeNavMeshToMesh, TakesTheScenesFolderWhenValidated)
{
    Scenes::Load("Town", LoadSceneMode::Single, {}, "Assets/Maps/Town.scene");
    const auto baker = SceneObject::Create()->AddComponent<BakeNavMeshToMesh>();
    EditorCalls::Validate(*baker);
    EXPECT_EQ(GetField<std::string>(baker, "m_FileDir"), "Assets/Maps");
}

} // namespace

} // namespace Palomir
