#include "Base/Json/Json.h"
#include "Core/Runtime/Objects/PmrManagedObjectLookup.h"
#include "Core/Runtime/References/PmrEngineSceneObjectReference.h"
#include "Core/Runtime/References/PmrNamedChildTransformNodeBehaviour.h"
#include "Core/Runtime/References/PmrNamedEngineEventBehaviour.h"
#include "Core/Runtime/References/PmrNamedSceneObject.h"
#include "Core/Runtime/References/PmrNamedText.h"
#include "Core/Runtime/References/PmrUserDataValue.h"
#include "Engine/Scenes/Instantiate.h"
#include "TestSupport/Authoring.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

TEST(ManagedObjectLookup, KeepsTheFirstObjectOfAnIdAndNeverRemovesIdZero)
{
    struct Nameless : PmrObject
    {
        std::uint32_t objectId() const override { return 0; }
    };
    const auto lookup = New<PmrManagedObjectLookup<PmrObject>>();
    const auto numbered = New<PmrObject>();
    const auto zero = New<Nameless>();
    lookup->OnObjectCreate(numbered);
    lookup->OnObjectCreate(zero);
    EXPECT_THROW(lookup->OnObjectCreate(New<Nameless>()), DuplicateKeyError);

    lookup->OnObjectDestroy(numbered);
    lookup->OnObjectDestroy(zero);

    Ref<PmrObject> found;
    EXPECT_FALSE(lookup->Get(numbered->objectId(), found));
    EXPECT_TRUE(lookup->Get(0, found));
    EXPECT_TRUE(found == zero);
    EXPECT_TRUE(PmrManagedObjectLookupUpdateBehaviour::hasInstance());
}

TEST(References, TakeTheirObjectsNameOnce)
{
    PmrEngineSceneObjectReference reference;
    EXPECT_EQ(reference.name(), "");
    reference.setEngineSceneObject(SceneObject::Create("Tree"));
    EXPECT_EQ(reference.name(), "Tree");
    reference.engineSceneObject()->setName("Stump");
    EXPECT_EQ(reference.name(), "Tree");
}

TEST(References, UserDataIsReadAsItsOwnKind)
{
    const auto values = Json::Read<std::vector<Ref<PmrUserDataValue>>>(R"([
        {"$type": "Palomir.PmrIntUserDataValue", "m_DataId": 7, "m_IntValue": 3},
        {"$type": "Palomir.PmrFloatUserDataValue", "m_FloatValue": 0.5},
        {"$type": "Palomir.PmrStringUserDataValue", "m_StringValue": "x"}])");

    std::string text;
    for (const auto& value : values)
    {
        text +=
            Format("{0}:{1},{2},{3} ", value->dataId(), value->intValue(), value->floatValue(), value->stringValue());
    }
    EXPECT_EQ(text, "7:3,0, 0:0,0.5, 0:0,0,x ");
}

TEST(NamedRecords, CompareTheObjectsNameAndNotTheLabel)
{
    const PmrNamedText record{"Label", SceneObject::Create("Title")->AddComponent<MeshText>()};

    EXPECT_TRUE(record.CompareName("Title"));
    EXPECT_TRUE(record.CompareName(""));
    EXPECT_FALSE(record.CompareName("Label"));
    EXPECT_FALSE(PmrNamedText().CompareName(""));
    EXPECT_FALSE(PmrNamedSceneObject().CompareName(""));
}

TEST(NamedRecords, ACloneFindsAndSwitchesItsOwnNodes)
{
    const auto model = SceneObject::Create();
    const auto left = SceneObject::Create("Left", model->transform());
    const auto right = SceneObject::Create("Right", model->transform());
    TestSupport::SetField(model->AddComponent<PmrNamedChildTransformNodeBehaviour>(), "m_NamedTransformNodes",
                          std::vector<PmrNamedEngineTransformNode>{{"l", "Hand", 1, 0, left->transform()},
                                                                   {"r", "Hand", 2, 0, right->transform()}});
    const auto nodes = Instantiate(model)->GetComponent<PmrNamedChildTransformNodeBehaviour>();

    nodes->HideAll();
    nodes->FindByTag("Hand")->ToggleActive();

    EXPECT_EQ(nodes->FindByTag("hand"), nullptr);
    EXPECT_TRUE(nodes->transform()->Find("Left")->sceneObject()->activeSelf());
    EXPECT_FALSE(nodes->transform()->Find("Right")->sceneObject()->activeSelf());
    EXPECT_TRUE(right->activeSelf());
}

TEST(NamedRecords, EveryEventOfANameFires)
{
    std::string fired;
    std::vector<PmrNamedEngineEvent> records{{"Open", {}}, {"Close", {}}, {"Open", {}}};
    for (int i = 0; i < 3; ++i)
    {
        records[i].engineEvent += [&fired, i] { fired += ToText(i); };
    }
    const auto events = SceneObject::Create()->AddComponent<PmrNamedEngineEventBehaviour>();
    TestSupport::SetField(events, "m_NamedEngineEvent", records);

    events->InvokeNamedEngineEvent("Open");

    EXPECT_EQ(fired, "02");
}

} // namespace

} // namespace Palomir
