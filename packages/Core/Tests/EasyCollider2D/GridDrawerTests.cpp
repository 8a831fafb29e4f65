/*
 * Builds the grid board of PmrGridDrawer from two templates and checks the tiles and their
 * materials. The component is added asleep so that its fields can be set first, then Build lays
 * the tiles under the root and ToTileMaterialGroup paints what it finds there.
 */
#include "Core/Runtime/EasyCollider2D/PmrGridDrawer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir::Demo
{
TEST(GridDrawer, RebuildsTheBoardAndPaintsItByNameAndTeam)
{
    using namespace TestSupport;
    const auto drawer = AddAsleep<PmrGridDrawer>();
    const Ref<Transform> root = drawer->transform();
    const auto addChild = [&](const char* name) {
        return SceneObject::Create(name, root)->AddComponent<MeshRenderer>();
    };
    const PmrGridDrawer::MaterialGroup look{
        .cell = New<Material>(), .edge = New<Material>(), .playerB = New<Material>()};
    SetField(drawer, "m_GroundRoot", root);
    SetField(drawer, "m_Template", addChild("Cell")->transform());
    SetField(drawer, "m_BorderTemplate", addChild("Edge")->transform());
    SetField(drawer, "m_CellTileMaterialGroup", look);

    drawer->Build();
    drawer->Build();
    // The two templates, 70 cells and 34 border tiles. The second Build must replace the tiles of
    // the first, or there would be 104 more.
    EXPECT_EQ(root->childCount(), 2 + 10 * 7 + 2 * (10 + 7));
    EXPECT_THAT(root->Find("9,6")->position(), IsNear(Vector3(9.5f, 0.1f, 6.5f)));
    EXPECT_THAT(root->Find("border")->position(), IsNear(Vector3(-0.5f, 0.1f, 0.5f)));

    // Added after Build, since painting goes by the children present at that time. The name marks
    // a player and the tag picks the team's material.
    addChild("Player1,2")->sceneObject()->setTag("FightSystem/TeamB");
    drawer->ToTileMaterialGroup();
    const auto paintOf = [&](const char* name) {
        return root->Find(name)->GetComponent<MeshRenderer>()->sharedMaterial();
    };
    EXPECT_EQ(paintOf("0,0"), look.cell);
    EXPECT_EQ(paintOf("border"), look.edge);
    EXPECT_EQ(paintOf("Player1,2"), look.playerB);
    // The template itself is left unpainted.
    EXPECT_FALSE(paintOf("Cell"));
}
} // namespace Palomir::Demo
