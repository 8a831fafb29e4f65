/*
 * Follows renderer features from the pipeline asset down to the passes they enqueue. The fixture
 * puts a feature into renderer data, the data into a pipeline asset, and makes that asset the
 * current one, so a stepped frame creates the feature, collects its passes and runs them for the
 * main camera. Passes and features write into one static log, which tests clear between frames to
 * look at a single turn. The later tests disturb a turn from within, by enqueuing passes during
 * clean-up, rendering another camera or raising an error.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "Engine/Rendering/RendererFeatures.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

// Static because passes and features hold no reference to the test. Entries stay until somebody
// clears them.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

struct NamedPass : ScriptableRenderPass
{
    // The event belongs to the base class, so it is assigned in the body. It decides where the
    // pass runs in the turn.
    NamedPass(std::string name, RenderPassEvent event) : name(std::move(name)) { renderPassEvent = event; }

    void OnCameraSetup(ScriptableRenderer&, RenderingData&) override { Log().push_back(name + " setup"); }
    void Execute(ScriptableRenderer&, RenderingData& data) override
    {
        Log().push_back(name + " on " + data.cameraData.camera->name());
    }
    void OnCameraCleanup() override { Log().push_back(name + " cleanup"); }

    std::string name;
};

/// Enqueues a late pass, then an early one.
struct TwoPassFeature : ScriptableRendererFeature
{
    void Create() override
    {
        // Passes are made here once and enqueued again for each turn, so a test can compare these
        // same objects with the executed ones.
        Log().push_back("create");
        late = New<NamedPass>("late", RenderPassEvent::AfterRenderingTransparents);
        early = New<NamedPass>("early", RenderPassEvent::BeforeRenderingOpaques);
    }
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override
    {
        Log().push_back("collect");
        // Enqueued against their event order, so running early first can only come from sorting by
        // event.
        renderer.EnqueuePass(late);
        renderer.EnqueuePass(early);
    }
    void SetupRenderPasses(ScriptableRenderer&, const RenderingData&) override { Log().push_back("set up"); }
    void Dispose() override { Log().push_back("dispose"); }

    Ref<NamedPass> late;
    Ref<NamedPass> early;
};

PMR_REFLECT(TwoPassFeature, ScriptableRendererFeature)
{
}

class RendererFeatures : public testing::Test
{
protected:
    RendererFeatures()
    {
        // The members below are initialised before this body runs, so every asset exists by the
        // time they are linked.
        data->rendererFeatures = {feature};
        pipeline->rendererDataList = {data};
        RenderPipeline::setAsset(pipeline);
    }

    const Ref<TwoPassFeature> feature = CreateAsset<TwoPassFeature>();
    const Ref<UniversalRendererData> data = CreateAsset<UniversalRendererData>();
    const Ref<UniversalRenderPipelineAsset> pipeline = CreateAsset<UniversalRenderPipelineAsset>();
    const Ref<Camera> camera = SceneObject::Create("Main")->AddComponent<Camera>();
};

TEST_F(RendererFeatures, CollectSetUpAndRunTheirPassesByEventInEveryCamerasTurn)
{
    StepFrame();
    // A pass is set up right before it runs, not together with the others, but clean-up waits
    // until both have run.
    EXPECT_THAT(Log(), ElementsAre("create", "collect", "set up", "early setup", "early on Main", "late setup",
                                   "late on Main", "early cleanup", "late cleanup"));
    // An index of -1 asks for the default renderer, here the only one in the list.
    const Ref<ScriptableRenderer> renderer = pipeline->GetRenderer(-1);
    EXPECT_THAT(renderer->executedPasses(), ElementsAre(feature->early, feature->late));

    Log().clear();
    // An inactive feature is not asked for passes, but it is not disposed either, so the log stays
    // empty.
    feature->SetActive(false);
    StepFrame();
    EXPECT_TRUE(Log().empty());
    feature->SetActive(true);

    // Marking the data as changed makes the next frame build its features anew. The old state has
    // to be disposed before Create runs again, which the first log entry confirms.
    data->SetDirty();
    StepFrame();
    EXPECT_THAT(Log(), testing::IsSupersetOf({"dispose", "create"}));
    EXPECT_EQ(Log()[0], "dispose");

    Log().clear();
    // Destroying the asset disposes its features within the call, with no frame needed.
    DestroyImmediate(pipeline);
    EXPECT_THAT(Log(), ElementsAre("dispose"));
}

TEST_F(RendererFeatures, ACameraChoosesItsRendererAndStockPassesRecordWhatTheyDo)
{
    struct StockFeature : ScriptableRendererFeature
    {
        void Create() override { sky = New<DrawSkyboxPass>(RenderPassEvent::BeforeRenderingSkybox); }
        void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override { renderer.EnqueuePass(sky); }
        Ref<DrawSkyboxPass> sky;
    };
    const auto other = CreateAsset<UniversalRendererData>();
    // This feature writes nothing to the log, so any entry there would come from the fixture's own
    // feature.
    other->rendererFeatures = {New<StockFeature>()};
    pipeline->rendererDataList.push_back(other);
    // Index 1 is the data just added. The camera no longer uses the renderer at index 0, whose
    // feature is not even created.
    PipelineCameraData::Of(camera)->SetRenderer(1);
    StepFrame();

    EXPECT_TRUE(Log().empty());
    EXPECT_THAT(pipeline->GetRenderer(1)->commands(), ElementsAre("DrawSkybox"));

    // Counting starts after a first frame has created the renderer and its passes, so only the
    // repeated work is measured, and it must allocate nothing.
    const AllocationCounter allocations;
    StepFrame();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(RendererFeatures, APassMayEnqueuePassesWhileItIsCleanedUp)
{
    /// Asks for more passes from its clean-up, as a pass that schedules the next camera's work would.
    struct GreedyPass : ScriptableRenderPass
    {
        // The renderer is remembered from the run because clean-up is not handed one.
        void Execute(ScriptableRenderer& renderer, RenderingData&) override { owner = &renderer; }
        void OnCameraCleanup() override
        {
            Log().push_back("greedy cleanup");
            // So many additions may force the renderer's pass list to move its storage, which
            // would break a clean-up loop that still held references into it.
            for (int count = 0; count < 64 && owner.Lock(); ++count)
            {
                owner.Lock()->EnqueuePass(New<NamedPass>("extra", RenderPassEvent::AfterRendering));
            }
            // Dropped so that a clean-up without a new run before it enqueues nothing.
            owner = nullptr;
        }
        Weak<ScriptableRenderer> owner;
    };
    struct GreedyFeature : ScriptableRendererFeature
    {
        void Create() override { pass = New<GreedyPass>(); }
        void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override { renderer.EnqueuePass(pass); }
        Ref<GreedyPass> pass;
    };
    // The greedy feature stands first, and the fixture's feature supplies the passes whose
    // clean-up must still happen.
    data->rendererFeatures = {New<GreedyFeature>(), feature};
    data->SetDirty();
    StepFrame();
    EXPECT_THAT(Log(), testing::Contains("greedy cleanup").Times(1));
    EXPECT_THAT(Log(), testing::Contains("late cleanup").Times(1)) << "the passes of the turn are all cleaned up";
    EXPECT_THAT(Log(), testing::Contains("extra cleanup").Times(0)) << "a pass enqueued after its turn does not run";
}

TEST_F(RendererFeatures, ACameraRenderedFromAPassUsesItsOwnBuffersAndARaisingPassFreesTheRenderer)
{
    /// Renders another camera from inside the main camera's passes, then raises once when asked.
    struct ReentrantPass : ScriptableRenderPass
    {
        void Execute(ScriptableRenderer&, RenderingData& data) override
        {
            // Copied before the nested render. The name is read from the data again afterwards, to
            // show that the data still belongs to the main camera.
            const std::string name = data.cameraData.camera->name();
            Log().push_back("pass on " + name);
            if (inner && name == "Main")
            {
                inner->Render();
                Log().push_back("pass still on " + data.cameraData.camera->name());
            }
            // The flag is lowered before raising, so the next run of the pass goes through.
            if (std::exchange(raise, false))
            {
                throw InvalidOperationError("the pass failed");
            }
        }
        Ref<Camera> inner;
        bool raise = false;
    };
    struct ReentrantFeature : ScriptableRendererFeature
    {
        void Create() override { pass = New<ReentrantPass>(); }
        void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override { renderer.EnqueuePass(pass); }
        Ref<ReentrantPass> pass;
    };
    const auto reentrant = New<ReentrantFeature>();
    data->rendererFeatures = {reentrant};
    data->SetDirty();
    const auto inner = SceneObject::Create("Inner")->AddComponent<Camera>();
    inner->setEnabled(false);
    const auto buffer = New<CommandBuffer>("inner's own");
    buffer->SetGlobalFloat(Shader::PropertyToID("_Inner"), 1);
    inner->AddCommandBuffer(CameraEvent::AfterForwardOpaque, buffer);
    // The pass exists only once Create has run, so a frame has to go by before its fields can be
    // set below. What that frame logged is then cleared.
    StepFrame();
    reentrant->pass->inner = inner;
    Log().clear();

    // The renderer is busy with the main camera's passes: the inner camera gets its own buffers, and the main
    // camera's turn goes on with its own data.
    StepFrame();
    // No "pass on Inner" stands between the two entries: the nested render does not run the busy
    // renderer's passes.
    EXPECT_THAT(Log(), ElementsAre("pass on Main", "pass still on Main"));
    EXPECT_EQ(inner->renderCount(), 1);
    EXPECT_FALSE(inner->executedCommands().empty());

    // A pass that raises ends the turn, and the renderer serves the next one.
    reentrant->pass->inner = nullptr;
    // StepFrame must not let the error out, as nothing here catches it.
    reentrant->pass->raise = true;
    StepFrame();
    Log().clear();
    // Rendered on its own, the inner camera does get the feature's pass. A renderer still marked
    // as busy after the error would have left the log empty.
    inner->Render();
    EXPECT_THAT(Log(), ElementsAre("pass on Inner"));
}

} // namespace

} // namespace Engine
