/*
 * Checks when a screen point counts as lying over a listed scene object, by casting from a camera
 * at a panel with two markers.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Framework/Runtime/Touch/TouchPickThisSceneObjectsListAsGUI.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using Marker = TouchPickThisSceneObjectsListAsGUI;

TEST(TouchPicking, AnObjectCountsAsInterfaceWhileAnyOfItsMarkersIsEnabled)
{
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    const auto panel = SceneObject::Create();
    panel->transform()->setPosition({0, 0, 5});
    panel->AddComponent<BoxCollider>();
    const auto first = panel->AddComponent<Marker>();
    const auto second = panel->AddComponent<Marker>();
    const auto destroyed = SceneObject::Create();
    // Leaves a destroyed object in the shared list; the queries below must survive it and drop it,
    // so that one entry remains.
    Marker::s_SceneObjectListAsGUI().push_back(destroyed);
    DestroyImmediate(destroyed);
    const Vector2 centre(960, 540);

    first->setEnabled(false);
    EXPECT_FALSE(Marker::IsOverListedObject(*camera, Vector2::zero));
    EXPECT_TRUE(Marker::IsOverListedObject(*camera, centre));
    EXPECT_EQ(Marker::s_SceneObjectListAsGUI().size(), 1);

    second->setEnabled(false);
    // The camera is now listed with an enabled marker but has no collider, so the ray still hits
    // only the panel, whose markers are both off.
    camera->AddComponent<Marker>();
    EXPECT_FALSE(Marker::IsOverListedObject(*camera, centre));
}

} // namespace
} // namespace Palomir
