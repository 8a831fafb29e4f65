/*
 * Checks the force map from single records up to the renderer that draws them and the components
 * that feed it. Records come from a group, which packs their centres and trail points into a fixed
 * array of matrices; the renderer turns the number the group returns into draw commands, a lone
 * clear or nothing. GroupStage and RendererStage build the two levels, so each test drives just
 * the part it needs. The renderer and the point component share global state, namely the current
 * force target, shader keywords and shader globals, and whichever was enabled last owns it. That
 * makes the order of creating, activating and stepping frames part of what is tested.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "SceneSystem/Runtime/ForceMap/ForceDataSource.h"
#include "SceneSystem/Runtime/ForceMap/ForceMapRenderer.h"
#include "SceneSystem/Runtime/ForceMap/ForcePointBehaviour.h"
#include "SceneSystem/Runtime/ForceMap/GameTerrainLayers.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

#include <array>

namespace Terrain::ForceMap::Tests
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;

// The figures in the slot cases are worked out for a value of 128. If the renderer's maximum
// changes, those expected counts have to be worked out again.
constexpr int k_Slots = ForceMapRenderer::m_FootprintMatrix4x4_Max;

/// A group whose records each have `points` trail points: record r starts at (r, 0, 0) and steps one unit along z
/// for each point, leaving the centre it had.
struct GroupStage
{
    GroupStage(int records, int points)
    {
        for (int record = 0; record < records; ++record)
        {
            const Ref<ForceData> data = group->GetForceData(ForceDataType::Footstep, 1.0f);
            // The centre is set directly because UpdatePosition would leave the origin on the
            // trail as the first point, and records away from the origin would then hold one point
            // more than asked for.
            data->center = Vector3(static_cast<float>(record), 0.0f, 0.0f);
            data->UpdateScale(1.0f);
            for (int point = 0; point < points; ++point)
            {
                // Each step is a whole unit, far above the tenth a record must move before its
                // centre follows, so every call adds one point. With two points, record 1 ends at
                // (1, 0, 2) with (1, 0, 0) and (1, 0, 1) on its trail.
                data->UpdatePosition(Vector3(static_cast<float>(record), 0.0f, static_cast<float>(point + 1)));
            }
            records_.push_back(data);
        }
    }

    // Returns the number of slots filled, 0 when nothing changed since the last call, or -1 on the
    // first call after the last record has gone.
    int Update() { return group->Update(matrices); }

    Ref<ForceDataGroup> group = New<ForceDataGroup>();
    // In order of creation, so index r is the record that started at x = r. A recycled record
    // stays reachable here after the group has let it go.
    std::vector<Ref<ForceData>> records_;
    std::array<Matrix4x4, k_Slots> matrices{};
};

TEST(ForceData, MovesInStepsOfATenthAndLeavesATrailOnlyForALongerLife)
{
    const Ref<ForceDataGroup> group = New<ForceDataGroup>();
    const Ref<ForceData> walker = group->GetForceData(ForceDataType::Footstep, 1.0f);
    const Ref<ForceData> runner = group->GetForceData(ForceDataType::Force, 0.1f);
    EXPECT_EQ(runner->forceDataType(), ForceDataType::Force);

    std::vector<float> centres;
    for (int frame = 1; frame <= 6; ++frame)
    {
        // One step of 0.0502 is too short to move the centre, while two make 0.1004, just over the
        // tenth and clear of rounding. The centre therefore follows on frames 2, 4 and 6 and keeps
        // its place on the odd ones.
        walker->UpdatePosition(Vector3(0.0502f * static_cast<float>(frame), 0.0f, 0.0f));
        runner->UpdatePosition(Vector3(0.0f, 0.0f, static_cast<float>(frame)));
        centres.push_back(walker->center.x);
    }
    EXPECT_NEAR(centres[0], 0.0f, 1e-6f);
    EXPECT_NEAR(centres[1], 0.1004f, 1e-6f);
    EXPECT_NEAR(centres[2], 0.1004f, 1e-6f);
    EXPECT_NEAR(centres[3], 0.2008f, 1e-6f);
    EXPECT_NEAR(centres[4], 0.2008f, 1e-6f);
    EXPECT_NEAR(centres[5], 0.3012f, 1e-6f);
    // The first move leaves the origin on the trail; every move after it the centre it left.
    ASSERT_EQ(walker->tailCount(), 3);
    EXPECT_THAT(walker->tail()[0], IsNear(Vector4(0.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_THAT(walker->tail()[2], IsNear(Vector4(0.2008f, 0.0f, 0.0f, 1.0f)));
    // The runner moved a full unit on each of six frames, so the empty trail comes from its life
    // of 0.1 and not from a lack of movement.
    EXPECT_EQ(runner->tailCount(), 0);
    EXPECT_FLOAT_EQ(runner->center.z, 6.0f);
}

TEST(ForceData, ATrailPointFadesOverTheTrailLife)
{
    const Ref<ForceDataGroup> group = New<ForceDataGroup>();
    const Ref<ForceData> data = group->GetForceData(ForceDataType::Footstep, 1.0f);
    // This single move leaves one point at the origin with weight 1, and the rest of the test
    // watches it fade.
    data->UpdatePosition(Vector3(1.0f, 0.0f, 0.0f));
    int frames = 0;
    float weightAtHalf = 0.0f;
    // The limit ends the loop if the point never fades; frames is then 100 and the upper bound
    // below fails.
    while (frames < 100)
    {
        StepFrame(1.0f / 30.0f);
        ++frames;
        // Update ages the trail and returns false once no point is left, so the weight has to be
        // read after this call and only while it returns true.
        if (!data->Update())
        {
            break;
        }
        if (frames == 15)
        {
            // After 15 steps of a thirtieth of a second, half of the one-second life is spent,
            // which leaves a weight of 0.5. If the loop ended earlier, the variable would still be
            // 0 and the check below would fail.
            weightAtHalf = data->tail()[0].w;
        }
    }
    // Thirty steps add up to one second only to within float rounding, so the point may last one
    // frame longer.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_NEAR(weightAtHalf, 0.5f, 1e-4f);
}

// One row of the slot table. The expected slots are the drawn records times one centre plus the
// trail slots each gets: 10 records with 11 points give 10 * 12 = 120, and the 8 slots left over
// stay unused.
struct SlotCase
{
    int records;
    int pointsEach;
    int expectedSlots;
    int expectedPointsEach;
};

TEST(ForceDataGroup, SharesTheSlotsAfterTheCentresAmongTheTrails)
{
    // 10 records and 200 points leave 118 slots, 11 a record; 100 records and 60 points leave 28, which is none a
    // record; with more records than slots the first 128 centres are drawn and nothing is written beyond them.
    const std::array cases{SlotCase{3, 2, 9, 2}, SlotCase{10, 20, 120, 11}, SlotCase{100, 0, 100, 0},
                           SlotCase{128, 1, 128, 0}, SlotCase{130, 2, 128, 0}};
    for (const SlotCase& slotCase : cases)
    {
        SCOPED_TRACE(testing::Message() << slotCase.records << " records");
        GroupStage stage(slotCase.records, slotCase.pointsEach);
        // GroupStage gives every record the same number of points, so this case starts with none
        // and adds one point to just 60 of its 100 records.
        if (slotCase.records == 100)
        {
            for (int record = 0; record < 60; ++record)
            {
                stage.records_[record]->UpdatePosition(Vector3(static_cast<float>(record), 0.0f, 200.0f));
            }
            // Makes sure the points exist, so that their absence from the matrices comes from the
            // share of 28 / 100 = 0 and not from an empty trail.
            EXPECT_EQ(stage.records_[0]->tailCount(), 1);
        }
        const int slots = stage.Update();
        EXPECT_EQ(slots, slotCase.expectedSlots);
        // The list of records is not cut at the slot limit: with 130 records it holds 130,
        // although only 128 are written.
        EXPECT_EQ(stage.group->renderingForceData().size(), static_cast<std::size_t>(slotCase.records));

        // Each record's centre, then its oldest points, each scaled by its weight.
        const int stride = 1 + slotCase.expectedPointsEach;
        // Records past the limit have no matrix, and reading one for them would run beyond the end
        // of the array.
        const int drawn = std::min(slotCase.records, k_Slots);
        for (int record = 0; record < drawn; ++record)
        {
            // Records lie one after another with the same stride. With 10 records the stride is
            // 12, so record 3 has its centre in slot 36 and its oldest point in slot 37.
            const Matrix4x4& centre = stage.matrices[record * stride];
            EXPECT_EQ(centre, ForceData::Matrix4x4_TS(stage.records_[record]->center, 1.0f));
            if (slotCase.expectedPointsEach > 0)
            {
                const Vector4 oldest = stage.records_[record]->tail()[0];
                EXPECT_EQ(stage.matrices[record * stride + 1],
                          ForceData::Matrix4x4_TS(Vector3(oldest.x, oldest.y, oldest.z), oldest.w));
            }
        }
    }
}

// The three kinds of answer matter to the renderer: a positive count is drawn, 0 leaves the
// texture alone, and -1 asks for one last clear.
TEST(ForceDataGroup, ReportsQuietFramesAndAnEmptyMapOnce)
{
    GroupStage stage(2, 0);
    EXPECT_EQ(stage.Update(), 2);
    EXPECT_EQ(stage.Update(), 0);

    // A change of scale alone is enough to end the quiet, without any movement.
    stage.records_[0]->UpdateScale(3.0f);
    EXPECT_EQ(stage.Update(), 2);
    EXPECT_EQ(stage.matrices[0], ForceData::Matrix4x4_TS(stage.records_[0]->center, 3.0f));

    stage.records_[0]->Recycle();
    stage.records_[1]->Recycle();
    EXPECT_EQ(stage.Update(), -1);
    EXPECT_EQ(stage.Update(), 0);
}

TEST(ForceDataGroup, ARecycledRecordGoesBackToItsGroupAsNew)
{
    GroupStage stage(2, 3);
    const Ref<ForceData> first = stage.records_[0];
    first->UpdateScale(2.5f);
    stage.Update();

    first->Recycle();
    // The second call must do nothing. Were the record put back twice, the free count would be 2
    // and the same record could be handed to two users.
    first->Recycle();
    EXPECT_EQ(first->owner(), nullptr);
    EXPECT_EQ(stage.group->freeCount(), 1);
    EXPECT_EQ(stage.group->forceData().size(), 1U);
    EXPECT_EQ(first->center, Vector3::zero);
    EXPECT_THAT(first->tail(), IsEmpty());

    // The group hands out its free record before making a new one. The scale of 2.5 set above must
    // not survive, while type and trail life come from this call.
    const Ref<ForceData> again = stage.group->GetForceData(ForceDataType::Force, 0.5f);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->owner(), stage.group);
    EXPECT_FLOAT_EQ(again->scale(), 1.0f);
    EXPECT_FLOAT_EQ(again->tailLife(), 0.5f);
    EXPECT_EQ(stage.group->freeCount(), 0);
}

/// A renderer with its orthographic map camera looking straight down, and a target to follow.
struct RendererStage
{
    explicit RendererStage(bool withCamera = true)
    {
        // The component stays asleep until its fields are set, because it takes up its camera and
        // materials when the object is activated at the end of this constructor.
        renderer = AddAsleep<ForceMapRenderer>("ForceMap");
        if (withCamera)
        {
            // As a child of the renderer, the camera keeps its place 50 units above it and moves
            // along when the renderer follows its target.
            camera = SceneObject::Create("ForceMapCamera", renderer->transform())->AddComponent<Camera>();
            camera->orthographic = true;
            camera->orthographicSize = 8.0f;
            camera->nearClipPlane = 1.0f;
            camera->farClipPlane = 101.0f;
            camera->backgroundColor = Color(0.5f, 0.5f, 0.0f, 1.0f);
            camera->transform()->SetPositionAndRotation(Vector3(0.0f, 50.0f, 0.0f),
                                                        Quaternion::Euler(90.0f, 0.0f, 0.0f));
            SetField(renderer, "m_TargetCamera", camera);
        }
        SetField(renderer, "m_FootprintMesh", footprint);
        SetField(renderer, "m_FootprintMaterial", footprintMaterial);
        SetField(renderer, "m_FootprintMaskMesh", mask);
        SetField(renderer, "m_FootprintMaskMaterial", maskMaterial);
        renderer->sceneObject()->SetActive(true);
    }

    // The kinds of the commands now in the renderer's buffer, in recorded order. The list is empty
    // after a frame that recorded nothing.
    std::vector<RenderCommandKind> Kinds() const
    {
        std::vector<RenderCommandKind> kinds;
        for (const RenderCommand& command : renderer->commandBuffer()->commands())
        {
            kinds.push_back(command.kind);
        }
        return kinds;
    }

    const Ref<Mesh> footprint = New<Mesh>();
    const Ref<Mesh> mask = New<Mesh>();
    const Ref<Material> footprintMaterial = New<Material>();
    const Ref<Material> maskMaterial = New<Material>();
    const Ref<Transform> player = SceneObject::Create("Player")->transform();
    // Stays null when the stage is built without a camera.
    Ref<Camera> camera;
    Ref<ForceMapRenderer> renderer;
};

TEST(ForceMapRenderer, ProjectsTheCameraViewOntoTheUnitSquareAndItsDepthRange)
{
    RendererStage stage;
    stage.renderer->transform()->setPosition(Vector3(10.0f, 0.0f, 20.0f));
    const Matrix4x4 projection = stage.renderer->uvProjectionMatrix();

    // The camera stands at (10, 50, 20) looking down with a view 16 units across, so world x runs from 2 to 18 and
    // world z from 12 to 28 over the texture, and depth from 1 to 101 units below it.
    struct Case
    {
        Vector3 world;
        Vector3 expected;
    };
    // For the last point, x gives (14 - 2) / 16 = 0.75, z gives (16 - 12) / 16 = 0.25, and its
    // depth of 26 below the camera gives (26 - 1) / 100 = 0.25.
    const std::array cases{
        Case{{10.0f, 49.0f, 20.0f}, {0.5f, 0.5f, 0.0f}}, Case{{2.0f, -51.0f, 12.0f}, {0.0f, 0.0f, 1.0f}},
        Case{{18.0f, 0.0f, 28.0f}, {1.0f, 1.0f, 0.49f}}, Case{{14.0f, 24.0f, 16.0f}, {0.75f, 0.25f, 0.25f}}};
    for (const Case& point : cases)
    {
        EXPECT_THAT(projection.MultiplyPoint(point.world), IsNear(point.expected, 1e-5f)) << point.world.ToString();
    }
    stage.renderer->UpdateRenderTextureProp();
    EXPECT_EQ(Shader::globals().GetMatrix("_ForceMapProjector"), projection);
}

TEST(ForceMapRenderer, MakesItsTextureAndMaskFromTheCamera)
{
    RendererStage stage;
    const Ref<RenderTexture> texture = stage.renderer->forceMapTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(stage.camera->targetTexture, texture);
    EXPECT_EQ(texture->width(), 256);
    EXPECT_EQ(texture->height(), 256);
    EXPECT_EQ(texture->depth(), 0);
    EXPECT_EQ(texture->format(), RenderTextureFormat::ARGB32);
    // Comes to 26 for the orthographic size of 8 set in the stage.
    EXPECT_FLOAT_EQ(stage.maskMaterial->GetFloat("_Scale"), (0.625f * 8.0f + 8.0f) * 2.0f);
    EXPECT_EQ(stage.maskMaterial->GetColor("_Color"), stage.camera->backgroundColor);
    EXPECT_EQ(ForceMapRenderer::instance(), stage.renderer);
    EXPECT_EQ(ForceDataTarget::forceDataTarget(), Ref<IForceDataTarget>(stage.renderer));
    EXPECT_TRUE(Shader::IsKeywordEnabled(ForceMapRenderer::k_ForceMapKeyword));
    EXPECT_FALSE(Shader::IsKeywordEnabled(ForceMapRenderer::k_PointForceKeyword));

    StepFrame();
    const std::vector<Ref<CommandBuffer>> buffers = stage.camera->GetCommandBuffers(CameraEvent::AfterForwardOpaque);
    ASSERT_EQ(buffers.size(), 1U);
    EXPECT_EQ(buffers[0]->name, "Blending Grass");

    // Destroys only the component, so the camera and its object live on and can be asked what the
    // renderer left behind. The local reference to the texture serves the same purpose.
    DestroyImmediate(stage.renderer);
    EXPECT_EQ(stage.camera->targetTexture, nullptr);
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_THAT(stage.camera->GetCommandBuffers(CameraEvent::AfterForwardOpaque), IsEmpty());
    EXPECT_EQ(ForceMapRenderer::instance(), nullptr);
}

TEST(ForceMapRenderer, DrawsOnlyWhenSomethingChangedAndClearsOnceTheLastSourceIsGone)
{
    RendererStage stage;
    StepFrame();
    // Without a target nothing happens at all.
    EXPECT_FALSE(ForceMapRenderer::isForceMapEnabled());
    EXPECT_THAT(stage.Kinds(), IsEmpty());

    ForceDataTarget::forceDataTarget()->SetTarget(stage.player);
    stage.player->setPosition(Vector3(3.0f, 1.0f, 4.0f));
    const Ref<ForceData> step = stage.renderer->GetForceData(ForceDataType::Footstep, 1.0f);
    // The record starts at the origin, so this move leaves one trail point there; together with
    // the centre that makes the two instances counted below.
    step->UpdatePosition(Vector3(3.0f, 0.0f, 5.0f));
    StepFrame();
    EXPECT_TRUE(ForceMapRenderer::isForceMapEnabled());
    EXPECT_EQ(stage.renderer->transform()->position(), Vector3(3.0f, 1.0f, 4.0f));
    // The first draw leaves clearing to the camera, and from then on the camera clears nothing.
    EXPECT_THAT(stage.Kinds(), ElementsAre(RenderCommandKind::DrawMeshInstanced, RenderCommandKind::DrawMesh));
    EXPECT_EQ(stage.camera->clearFlags, CameraClearFlags::Nothing);
    const RenderCommand& footprints = stage.renderer->commandBuffer()->commands()[0];
    EXPECT_EQ(footprints.mesh, stage.footprint);
    EXPECT_EQ(footprints.material, stage.footprintMaterial);
    EXPECT_EQ(footprints.pass, 0);
    EXPECT_EQ(footprints.submesh, 0);
    EXPECT_NE(footprints.properties, nullptr);
    ASSERT_EQ(footprints.count, 2);
    EXPECT_EQ(footprints.matrices[0], ForceData::Matrix4x4_TS(Vector3(3.0f, 0.0f, 5.0f), 1.0f));
    const RenderCommand& maskDraw = stage.renderer->commandBuffer()->commands()[1];
    EXPECT_EQ(maskDraw.mesh, stage.mask);
    EXPECT_EQ(maskDraw.material, stage.maskMaterial);
    EXPECT_EQ(maskDraw.matrix, Matrix4x4::Translate(Vector3(3.0f, 1.0f, 4.0f)));
    EXPECT_EQ(Shader::globals().GetMatrix("_ForceMapProjector"), stage.renderer->uvProjectionMatrix());
    // The camera ran the recorded draws in its turn.
    int executedDraws = 0;
    for (const RenderCommand& command : stage.camera->executedCommands())
    {
        executedDraws += command.kind == RenderCommandKind::DrawMeshInstanced ? 1 : 0;
    }
    EXPECT_EQ(executedDraws, 1);

    step->UpdatePosition(Vector3(6.0f, 0.0f, 5.0f));
    StepFrame();
    EXPECT_THAT(stage.Kinds(), ElementsAre(RenderCommandKind::ClearRenderTarget, RenderCommandKind::DrawMeshInstanced,
                                           RenderCommandKind::DrawMesh));
    // Since the camera no longer clears, the buffer has to do so before it draws, or old
    // footprints would stay in the texture. The colour is the camera's background.
    const RenderCommand& clear = stage.renderer->commandBuffer()->commands()[0];
    EXPECT_TRUE(clear.clearColor);
    EXPECT_FALSE(clear.clearDepth);
    EXPECT_EQ(Color(clear.vector), Color(0.5f, 0.5f, 0.0f, 1.0f));

    // A trail that has faded leaves a quiet frame: nothing is recorded and the texture keeps its image.
    StepFrames(3, 0.5f);
    // The three steps last 1.5 seconds, longer than the trail life of 1. The record itself is
    // still held, so the count is 0 and not -1.
    EXPECT_EQ(stage.renderer->renderCount(), 0);
    EXPECT_THAT(stage.Kinds(), IsEmpty());

    step->Recycle();
    StepFrame();
    EXPECT_EQ(stage.renderer->renderCount(), -1);
    // The clear comes without the mask or any footprints, and the next frame records nothing more.
    EXPECT_THAT(stage.Kinds(), ElementsAre(RenderCommandKind::ClearRenderTarget));
    StepFrame();
    EXPECT_THAT(stage.Kinds(), IsEmpty());
}

TEST(ForceMapRenderer, WithoutACameraTakesRecordsButNeverRendersAndEndsCleanly)
{
    // Created before the stage, so that errors logged while the renderer wakes up are caught too.
    const LogCapture log;
    RendererStage stage(false);
    stage.renderer->SetTarget(stage.player);
    StepFrame();
    EXPECT_FALSE(stage.renderer->enabled());
    EXPECT_EQ(stage.renderer->forceMapTexture(), nullptr);
    EXPECT_EQ(stage.renderer->uvProjectionMatrix(), Matrix4x4::identity);

    const auto source = SceneObject::Create("Source")->AddComponent<ForceDataSource>();
    // Records come from the group, which does not depend on a camera, so a source still gets one
    // from a renderer that cannot draw.
    EXPECT_NE(source->forceData(), nullptr);
    // The renderer had disabled itself; forcing it on and stepping a frame must not log an error
    // either.
    stage.renderer->setEnabled(true);
    StepFrame();
    DestroyImmediate(stage.renderer->sceneObject());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(ForceDataSource, HoldsARecordWhileEnabledAndNoneWithoutARenderer)
{
    // Has to come before the stage, which registers a renderer that would supply a record.
    const auto orphan = SceneObject::Create("Orphan")->AddComponent<ForceDataSource>();
    StepFrame();
    EXPECT_EQ(orphan->forceData(), nullptr);

    RendererStage stage;
    const auto source = AddAsleep<ForceDataSource>("Source");
    SetField(source, "m_ForceTailLife", 0.5f);
    source->sceneObject()->SetActive(true);
    const Ref<ForceData> data = source->forceData();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->tailLife(), 0.5f);
    EXPECT_EQ(data->forceDataType(), ForceDataType::Footstep);

    source->transform()->setPosition(Vector3(2.0f, 0.0f, 0.0f));
    StepFrame();
    EXPECT_EQ(data->center, Vector3(2.0f, 0.0f, 0.0f));

    source->setEnabled(false);
    EXPECT_EQ(source->forceData(), nullptr);
    EXPECT_EQ(stage.renderer->forceDataGroup()->freeCount(), 1);
    source->setEnabled(true);
    // The record is the same one because disabling the source put it in the group's free list,
    // from where enabling takes it again.
    EXPECT_EQ(source->forceData(), data);
    DestroyImmediate(source->sceneObject());
    EXPECT_THAT(stage.renderer->forceDataGroup()->forceData(), IsEmpty());
}

TEST(ForcePointBehaviour, TakesOverTheShadersUntilTheRendererIsEnabledAgain)
{
    RendererStage stage;
    // The renderer is already active at this point, so activating the component shows the later
    // one taking over both the keywords and the target.
    const auto point = AddAsleep<ForcePointBehaviour>("Point");
    SetField(point, "m_ForceSrcCenterRadius", 3.5f);
    point->sceneObject()->SetActive(true);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ForceMapRenderer::k_ForceMapKeyword));
    EXPECT_TRUE(Shader::IsKeywordEnabled(ForceMapRenderer::k_PointForceKeyword));
    EXPECT_EQ(ForceDataTarget::forceDataTarget(), Ref<IForceDataTarget>(point));

    ForceDataTarget::forceDataTarget()->SetTarget(stage.player);
    stage.player->setPosition(Vector3(1.0f, 2.0f, 3.0f));
    StepFrame();
    EXPECT_FLOAT_EQ(Shader::globals().GetFloat(ForcePointBehaviour::k_RadiusName), 3.5f);
    EXPECT_EQ(Shader::globals().GetVector(ForcePointBehaviour::k_CenterName), Vector4(1.0f, 2.0f, 3.0f, 0.0f));

    // The renderer was enabled all along, so it has to be switched off first for the enabling to
    // happen again. The point component stays active and still loses its place.
    stage.renderer->setEnabled(false);
    stage.renderer->setEnabled(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled(ForceMapRenderer::k_ForceMapKeyword));
    EXPECT_FALSE(Shader::IsKeywordEnabled(ForceMapRenderer::k_PointForceKeyword));
    EXPECT_EQ(ForceDataTarget::forceDataTarget(), Ref<IForceDataTarget>(stage.renderer));
}

TEST(GameTerrainLayers, CountsOnlyTheFiveDistanceCullLayersAsCulling)
{
    std::vector<int> culling;
    for (int layer = 0; layer < 32; ++layer)
    {
        if (GameTerrainLayers::IsCullingLayers(layer))
        {
            culling.push_back(layer);
        }
    }
    EXPECT_THAT(culling, ElementsAre(15, 16, 17, 18, 19));
    // This is 1 << 30, a mask with a single bit that lies outside the culling layers 15 to 19.
    EXPECT_EQ(GameTerrainLayers::terrainLayerMask, 1073741824);
}

} // namespace

} // namespace Terrain::ForceMap::Tests
