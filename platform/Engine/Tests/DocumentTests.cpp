/*
 * Writes scenes and assets out as text documents, reads them back, and checks that references,
 * ownership and error messages come through. The scenes are built from recorders in the active
 * scene; Route and Stop give an asset that owns plain objects linked among themselves. A Single
 * load replaces the active scene, so handles taken before it go empty, while an Additive one lets
 * a test go on building on what it has.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Tests/Recorder.h"

#include <gmock/gmock.h>

namespace EngineTests
{

struct Stop : virtual Object
{
    Weak<Stop> next;
};

struct Route : SettingsAsset
{
    // Keeps the count seen at the moment of enabling: 2 after a read shows that the list was
    // filled before this hook ran.
    void OnEnable() override { stopsWhenEnabled = stops.size(); }

    std::vector<Ref<Stop>> stops;
    std::size_t stopsWhenEnabled = 0;
};

PMR_REFLECT(Stop, Object)
{
    PMR_FIELD(next);
}

PMR_REFLECT(Route, SettingsAsset)
{
    PMR_FIELD(stops);
}

namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Documents, SceneSurvivesARoundTripWithItsReferences)
{
    const Ref<EngineObject> text = New<TextAsset>();
    const auto a = AddRecorder("a");
    a->peer = AddRecorder("b", AddRecorder("second"));
    a->peer->transform()->setLocalPosition({1, 2, 3});
    a->asset = text;
    // A third root besides a and second. It must stay out of the document, which is why the loaded
    // scene has 2 roots.
    AddRecorder("unsaved")->sceneObject()->hideFlags = HideFlags::DontSave;
    const std::string document = Documents::WriteScene(
        *Scenes::activeScene(), [&](auto asset) { return asset == text ? "Assets/Text.txt" : ""; });
    EXPECT_THAT(Documents::FindAssetPaths(document, ""), testing::ElementsAre("Assets/Text.txt"));

    const auto scene =
        Documents::ReadScene(document, "Assets/Town.scene", LoadSceneMode::Single, [&](auto) { return text; });
    EXPECT_FALSE(a);
    EXPECT_EQ(scene->name(), "Town");
    EXPECT_EQ(scene->GetRootObjects().size(), 2U);
    const auto loaded = SceneObject::Find("a")->GetComponent<Recorder>();
    EXPECT_EQ(loaded->peer->sceneObject(), SceneObject::Find("second/b"));
    EXPECT_EQ(loaded->peer->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(loaded->asset, text);
}

TEST(Documents, AssetKeepsForwardLinksAmongWhatItOwns)
{
    const auto route = New<Route>();
    route->stops = {New<Stop>(), New<Stop>()};
    // Stop 0 points at a stop later in the list, so the reader meets the link before its target.
    route->stops[0]->next = route->stops[1];

    const auto loaded = Documents::ReadAsset(Documents::WriteAsset(route), "Route.asset").Cast<Route>();
    EXPECT_EQ(loaded->stopsWhenEnabled, 2U);
    EXPECT_EQ(loaded->stops[0]->next, loaded->stops[1]);

    const auto stranger = New<Stop>();
    // The stranger is in no list of the route, so the asset does not own it; the writer raises
    // instead of dropping the link.
    route->stops[1]->next = stranger;
    EXPECT_THROW(Documents::WriteAsset(route), InvalidOperationError);
}

TEST(Documents, WhatTheWriterWritesTheReaderReads)
{
    Ref<Transform> deepest = nullptr;
    // The chain grows by one object each turn. At 100 it must be both written and read back, and
    // at 127 the writer itself must refuse.
    for (int depth = 1; depth <= 127; ++depth)
    {
        deepest = SceneObject::Create(Format("{0}", depth), deepest)->transform();
        if (depth == 100)
        {
            const std::string document = Documents::WriteScene(*Scenes::activeScene());
            Documents::ReadScene(document, "Deep.scene", LoadSceneMode::Additive);
        }
    }
    EXPECT_THAT([] { Documents::WriteScene(*Scenes::activeScene()); },
                ThrowsMessage<FormatError>(HasSubstr("nested more than 256 levels deep")));
}

TEST(Documents, ErrorNamesFileAndPlaceAndLeavesNothingBehind)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"("$type":"Game.Nothing")", ": unknown type Game.Nothing"},
        {R"("$type":"Engine.TextAsset")", ": Engine.TextAsset is not a Engine.Component"},
        {R"("$type":"EngineTests.Recorder","number":"x")", ".number: \"x\" is not a int"},
        {R"("$type":"EngineTests.Recorder","numbr":1)", ": EngineTests.Recorder has no authored field numbr"},
        {R"("$type":"EngineTests.Recorder","peer":{"$ref":"x"})", ".peer: nothing has the id \"x\""},
        {R"("$type":"EngineTests.Recorder","peer":{})", ".peer: a EngineTests.Recorder stands in the hierarchy"},
        {R"("$type":"EngineTests.Recorder","asset":{"$asset":"Gone"})", ".asset: there is no asset Gone"},
    };
    const auto bystander = AddRecorder("bystander");
    for (const auto& [component, message] : cases)
    {
        // The faulty component sits in the second root, behind an empty one, so each message has
        // to give the place as $roots[1].$components[0].
        const std::string document = R"({"$roots":[{},{"$components":[{)" + component + "}]}]}";
        EXPECT_THAT([&] { Documents::ReadScene(document, "Bad.scene", LoadSceneMode::Single); },
                    ThrowsMessage<FormatError>(HasSubstr("Bad.scene at $roots[1].$components[0]" + message)));
    }
    // The load was Single, yet the old scene is still there: a read that fails must do so before
    // anything is unloaded.
    EXPECT_TRUE(bystander);
    EXPECT_THAT(Scenes::templateScene()->GetRootObjects(), testing::IsEmpty());
}

} // namespace
} // namespace EngineTests
