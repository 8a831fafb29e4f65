/*
 * Writes down the calls that movement modules make on line animations and compares them as
 * strings. RecordingLine stands in for a real animation on the effect's object or on a child of
 * it. OnAssetLoaded binds the lines that are there to the movement, and from then on the active
 * module drives them in each step. A test therefore loads first, steps next and reads the recorded
 * calls last.
 */
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "EffectSystem/Runtime/Movement/EffectMoveLineRendererModule.h"
#include "EffectSystem/Runtime/Movement/EffectSplinePathMovementModule.h"
#include "EffectSystem/Tests/Movement/MovementStage.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem::Tests
{
namespace
{
using testing::ElementsAre;

/// A line-renderer animation that writes down what its module asks of it.
class RecordingLine : public Behaviour, public ILineRendererControlBehaviour
{
    PMR_DESCRIBED;

public:
    Ref<Transform> startTransform() const override { return nullptr; }
    Ref<Transform> endTransform() const override { return nullptr; }
    bool manualMode() const override { return true; }
    void setManualMode(bool) override {}
    // The negative speeds leave the module's own in force: with connectSpeed 10 the tip in the
    // first test moves from z = 1 to z = 3 in 0.2 s.
    float connectSpeed() const override { return -1; }
    float disconnectSpeed() const override { return -1; }
    void Bind(const Ref<EffectMovementGenericBehaviour>& movement) override
    {
        bound = movement;
        calls.push_back("bind");
    }
    void StartLink() override { calls.push_back("start"); }
    void SetLinkState(LinkEffectState state) override { calls.push_back(Format("state {0}", static_cast<int>(state))); }
    void InvokeEndLinkEvent() override { calls.push_back("end"); }
    bool ManualUpdate(float deltaTime, Vector3 startPos, Vector3 currentPos, Vector3 endPos) override
    {
        // Only z is recorded, which is enough because the paths in these tests run along the z
        // axis.
        calls.push_back(Format("update {0} {1} {2} {3}", deltaTime, startPos.z, currentPos.z, endPos.z));
        return true;
    }
    void OnRecycle() override { calls.push_back("recycle"); }

    Ref<EffectMovementGenericBehaviour> bound;
    std::vector<std::string> calls;
};

PMR_REFLECT(RecordingLine, Behaviour)
{
}

TEST(LineAnimations, ALinkingModuleBindsTheLinesOnItsObjectDrivesThemAndPutsThemAway)
{
    MovementStage stage;
    const auto line = SceneObject::Create("Beam", stage.transform())->AddComponent<RecordingLine>();
    const auto hidden = SceneObject::Create("Hidden", stage.transform());
    const auto inactive = hidden->AddComponent<RecordingLine>();
    // Deactivated before OnAssetLoaded, so the search for lines must pass it over.
    hidden->SetActive(false);

    const auto module = stage.movement->GetModule<EffectMoveLineRendererModule>();
    module->connectSpeed = 10;
    module->SetPositions({0, 0, 1}, {0, 0, 5});
    stage.movement->OnAssetLoaded();
    EXPECT_EQ(line->bound, stage.movement);
    module->StartConnect();
    stage.Step(0.2f);
    stage.movement->DisableGameComponent();
    // The whole sequence in order: StartConnect already sends an update with no time passed, the
    // step then adds 10 * 0.2 to the start, and disabling the component recycles the line.
    EXPECT_THAT(line->calls, ElementsAre("bind", "start", "state 0", "update 0 1 1 5", "update 0.2 1 3 5", "recycle"));
    EXPECT_TRUE(inactive->calls.empty());
}

TEST(LineAnimations, ASplineFlightDrivesItsLinesWithTheProjectilesPlaceAndReportsTheirEnd)
{
    MovementStage stage;
    const auto line = stage.holder->AddComponent<RecordingLine>();
    const auto module = stage.movement->GetModule<EffectSplinePathMovementModule>();
    module->setPathData(New<BSplinePath25DPathData>());
    module->pathData()->easeFunc = Ease::Linear;
    module->Play({0, 0, 0}, {0, 0, 8}, Quaternion::identity, 8, 1, 0,
                 EffectSplinePathMovementModule::PlayOptionFlags::None);
    // The flight is already playing when the lines are bound, so late loading must still reach the
    // running module.
    stage.movement->OnAssetLoaded();
    stage.Step(0.25f);
    // With linear easing a quarter of the way to z = 8 is 2, passed as the current position
    // between start 0 and end 8.
    EXPECT_EQ(line->calls.back(), "update 0.25 0 2 8");

    const auto link = stage.movement->GetModule<EffectMoveLineRendererModule>();
    // Registered by hand, because the loading step that binds lines ran before this module was
    // fetched.
    link->Register(line);
    link->SetPositions({0, 0, 0}, {0, 0, 3});
    link->StartDisconnect();
    // Disconnecting takes no time here, so the end event is the line's last call without a further
    // step.
    EXPECT_EQ(line->calls.back(), "end");
}
} // namespace
} // namespace Palomir::EffectSystem::Tests
