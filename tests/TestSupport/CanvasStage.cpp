/*
 * Builds panels for canvas tests and plays clicks on them.
 */
#include "TestSupport/CanvasStage.h"

namespace TestSupport
{

using namespace Engine;

Ref<SceneObject> CanvasStage::AddPanel(const Ref<Transform>& parent) const
{
    Ref<SceneObject> panel = SceneObject::Create("Panel", parent ? parent : canvas->transform());
    // Done before the components are added, so that they stay asleep until the test activates the
    // panel.
    panel->SetActive(false);
    panel->AddComponent<RectTransform>();
    panel->AddComponent<Graphic>();
    return panel;
}

void CanvasStage::Click() const
{
    Press();
    Release();
}

} // namespace TestSupport
