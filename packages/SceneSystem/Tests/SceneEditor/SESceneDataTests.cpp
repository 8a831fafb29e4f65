/*
 * Scene data is saved, loaded and fed broken bytes here, and the trigger rectangles and visible
 * spheres that go with it are checked on their own. `Rect` and `Chunk` build the records that the
 * tests store or switch. Two things outlive a single test: the static `FileVersion`, which must be
 * put back after a change, and the map manager set in the service locator.
 */
#include "Engine/Scenes/SceneObject.h"
#include "FacadeSupport/GameContent.h"
#include "SceneSystem/Runtime/SceneEditor/SESceneData.h"
#include "SceneSystem/Runtime/SceneEditor/SEVisibleSphere.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "SceneSystem/Tests/SceneEditor/RecordingMapManager.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::SceneEditor::Tests
{

namespace
{

using namespace TestSupport;
using Palomir::Tests::RecordingMapManager;
using testing::ElementsAre;

// Without `args` the optional stays empty, which is not the same as passing an empty list; the
// save test uses both.
Ref<SETriggerRectData> Rect(std::int32_t id, std::optional<std::vector<std::string>> args = {})
{
    const auto rect = New<SETriggerRectData>();
    rect->id = id;
    rect->name = "Rect" + std::to_string(id);
    rect->tag = 5;
    rect->left = 1.0f;
    rect->bottom = 2.0f;
    rect->right = 3.0f;
    rect->top = 4.0f;
    rect->args = std::move(args);
    return rect;
}

Ref<SceneObjConfig> Chunk(std::string name)
{
    const auto config = New<SceneObjConfig>();
    config->name = std::move(name);
    return config;
}

TEST(SESceneData, SavesAndLoadsEveryFieldInOrderAndRaisesTheNextTriggerId)
{
    TemporaryFolder folder;
    const std::string path = folder.PathOf("Scene.bytes");
    const auto scene = New<SESceneData>();
    scene->sceneID = 12;
    scene->sceneName = "Harbour";
    scene->gridUnit = 0.5f;
    scene->maxTriggerID = 4;
    scene->triggetRects.Add(9, Rect(9, std::vector<std::string>{"a", "", "c"}));
    scene->triggetRects.Add(3, Rect(3));
    // The key 5 differs from the rectangle's id 3 on purpose.
    scene->triggetRects.Add(5, Rect(3, std::vector<std::string>{}));
    scene->clientTriggerAssetbundleName = "Triggers";
    scene->SceneChunkList = {Chunk("one"), Chunk("two")};
    scene->SceneAudioList = {Chunk("hum")};
    scene->selectiveObstacleAssetbundleName = "Obstacles";

    LogCapture log;
    scene->SaveToFile(path);
    // Saving changes the scene itself: the highest key is 9 and the old maximum 4, so the next id
    // becomes 10. A second save starts from 10 and gives 11, although no rectangle was added.
    EXPECT_EQ(scene->maxTriggerID, 10);
    EXPECT_TRUE(log.Contains("SESceneData Saved to " + path));
    scene->SaveToFile(path);
    EXPECT_EQ(scene->maxTriggerID, 11);

    const Ref<SESceneData> read = SESceneData::LoadFromFile(path);
    EXPECT_EQ(read->sceneID, 12);
    EXPECT_EQ(read->sceneName, "Harbour");
    EXPECT_EQ(read->gridUnit, 0.5f);
    // The raised value is the one in the file, so the id is increased before the writing.
    EXPECT_EQ(read->maxTriggerID, 11);
    ASSERT_EQ(read->triggetRects.size(), 3u);
    // The entries keep the order in which they were added, 9 before 3, and are not sorted by key.
    EXPECT_EQ(read->triggetRects.EntryAt(0).first, 9);
    EXPECT_EQ(read->triggetRects.EntryAt(1).first, 3);
    const Ref<SETriggerRectData>& first = read->triggetRects.EntryAt(0).second;
    EXPECT_EQ(first->name, "Rect9");
    EXPECT_EQ(first->tag, 5);
    EXPECT_EQ(first->top, 4.0f);
    EXPECT_THAT(first->args.value(), ElementsAre("a", "", "c"));
    EXPECT_FALSE(read->triggetRects.EntryAt(1).second->args); // absent stays absent
    EXPECT_FALSE(read->triggetRects.EntryAt(2).second->args); // an empty list is stored as none
    EXPECT_FALSE(first->sceneObjConfigList);
    EXPECT_TRUE(read->SceneEffectList.empty());
    ASSERT_EQ(read->SceneChunkList.size(), 2u);
    EXPECT_EQ(read->SceneChunkList[1]->name, "two");
    EXPECT_EQ(read->SceneAudioList[0]->name, "hum");
    EXPECT_EQ(read->clientTriggerAssetbundleName, "Triggers");
    EXPECT_EQ(read->selectiveObstacleAssetbundleName, "Obstacles");
}

/// A record with rectangles under the keys given, in the inline form.
Bytes RecordWithKeys(std::initializer_list<std::int32_t> keys)
{
    const auto writer = New<PmrBinaryDataWritter>();
    writer->Write(SESceneData::FileVersion);
    writer->Write(1);
    writer->Write(std::string_view("S"));
    writer->Write(1.0f);
    writer->Write(0);
    writer->Write(static_cast<int>(keys.size()));
    for (const std::int32_t key : keys)
    {
        writer->Write(key);
        Rect(key)->Write(*writer);
    }
    return writer->bytes();
}

TEST(SESceneData, ARepeatedRectangleKeyRaisesAndCountsBeyondTheBytesAreRefused)
{
    const auto reader = New<PmrBinaryDataReader>(RecordWithKeys({1, 2, 2}));
    const auto scene = New<SESceneData>();
    EXPECT_THROW(scene->Read(*reader), DuplicateKeyError);
    // The read fails at the third entry and does not undo the first two, so a scene whose read
    // threw is left partly filled.
    EXPECT_EQ(scene->triggetRects.size(), 2u);

    Bytes huge = RecordWithKeys({});
    // With no keys the record ends in its count of zero. Changing the last byte turns that into a
    // count of at least 127 with no bytes behind it, which must be refused before any entry is
    // read.
    huge.back() = 0x7F;
    const auto hugeReader = New<PmrBinaryDataReader>(huge);
    EXPECT_THROW(New<SESceneData>()->Read(*hugeReader), FormatError);

    const auto writer = New<PmrBinaryDataWritter>();
    Rect(1)->Write(*writer);
    Bytes manyArgs = writer->bytes();
    // The same for a rectangle: without arguments its record ends in the argument count.
    manyArgs.back() = 0x7F;
    const auto argsReader = New<PmrBinaryDataReader>(manyArgs);
    EXPECT_THROW(New<SETriggerRectData>()->Read(*argsReader), FormatError);

    EXPECT_THROW(SESceneData::LoadFromBytes(Bytes{1, 2, 3}), FormatError);
}

TEST(SESceneData, AnotherVersionIsLoggedAndTheRestIsNotRead)
{
    TemporaryFolder folder;
    const std::string path = folder.PathOf("Old.bytes");
    const auto old = New<SESceneData>();
    old->sceneID = 3;
    old->SaveToFile(path);

    SESceneData::FileVersion = 7;
    LogCapture log;
    const Ref<SESceneData> read = SESceneData::LoadFromFile(path);
    // Put back before the checks, as the static is shared with the other tests. The file was saved
    // under version 0 and read while 7 was expected, which is the order in the logged message.
    SESceneData::FileVersion = 0;
    // The saved id was 3; a version mismatch returns a scene with default values rather than
    // throwing.
    EXPECT_EQ(read->sceneID, 0);
    EXPECT_THAT(log.errors(), ElementsAre("File version not match 0 7 " + path));
    EXPECT_THROW(SESceneData::LoadFromFile(folder.PathOf("Missing.bytes")), FileNotFoundError);
}

TEST(SETriggerRectData, SwitchingShowsOrHidesItsObjectsOnceAndTellsTheMapManager)
{
    GameContent content;
    content.AddTemplate("Assets/Bare.template");
    content.Launch();
    const auto manager = New<RecordingMapManager>();
    SceneSystemLocator::setMapManagerService(manager);
    const Ref<SETriggerRectData> rect = Rect(1);

    rect->setIsMActive(true); // no list: only the map manager hears of it
    ASSERT_EQ(manager->obstacles.size(), 1u);
    rect->setIsMActive(false);

    rect->sceneObjConfigList = std::vector<Ref<SceneObjConfig>>{Chunk("a"), Chunk("b")};
    for (const Ref<SceneObjConfig>& config : *rect->sceneObjConfigList)
    {
        config->assetBundleName = "Assets/Bare.template";
    }
    rect->setIsMActive(true);
    // Repeating the current state does nothing. Of the five calls in this test four change the
    // state, on, off, on, off, and the map manager hears of just those.
    rect->setIsMActive(true);
    EXPECT_TRUE(rect->IsMActive());
    for (const Ref<SceneObjConfig>& config : *rect->sceneObjConfigList)
    {
        EXPECT_EQ(config->isVisible(), true);
    }
    rect->setIsMActive(false);
    EXPECT_EQ((*rect->sceneObjConfigList)[1]->isVisible(), false);

    ASSERT_EQ(manager->obstacles.size(), 4u);
    EXPECT_EQ(manager->obstacles[2].first, rect);
    EXPECT_TRUE(manager->obstacles[2].second);
    EXPECT_FALSE(manager->obstacles[3].second);
    for (const Ref<SceneObjConfig>& config : *rect->sceneObjConfigList)
    {
        // Releases the objects the configs loaded while `content` still exists.
        config->Kill(true);
    }
}

TEST(SEVisibleSphere, FixesItsCentreWhenCreatedOnlyWhenDataOnly)
{
    const auto sphere = AddAsleep<SEVisibleSphere>("Sphere");
    sphere->transform()->setPosition({10.0f, 0.0f, 5.0f});
    sphere->offset = {0.0f, 1.0f, 0.0f};
    sphere->sceneObject()->SetActive(true);
    // The centre is position plus offset, taken on activation, so the position has to be set
    // before that. Moving the transform later does not change it.
    EXPECT_EQ(sphere->sphereCenter(), Vector3(10.0f, 1.0f, 5.0f));
    EXPECT_EQ(sphere->sphereRadius(), 2.0f);
    sphere->transform()->setPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(sphere->sphereCenter(), Vector3(10.0f, 1.0f, 5.0f));
    EXPECT_EQ(sphere->cameraLayerCullDistanceIndex(), -1);

    const auto placed = AddAsleep<SEVisibleSphere>("Placed");
    SetField(placed, "m_IsVisibleSphereDataOnly", false);
    placed->transform()->setPosition({3.0f, 0.0f, 3.0f});
    placed->sceneObject()->SetActive(true);
    // A sphere that is not data only computes no centre when activated, so it stays at zero
    // despite the position set.
    EXPECT_EQ(placed->sphereCenter(), Vector3::zero);
    EXPECT_FALSE(placed->IsVisibleSphereDataOnly());
}

} // namespace

} // namespace Palomir::SceneSystem::SceneEditor::Tests
