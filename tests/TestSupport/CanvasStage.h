#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Canvas/Graphic.h"

namespace TestSupport
{

/// A canvas with an event system, and a pointer to work its controls with.
struct CanvasStage
{
    /// Screen points on and off a panel that has not been moved.
    static constexpr Engine::Vector2 k_Centre{960, 540};
    static constexpr Engine::Vector2 k_Outside{0, 0};

    /// An inactive object with a graphic of 100 by 100, in the middle of the parent or else of the screen.
    Engine::Ref<Engine::SceneObject> AddPanel(const Engine::Ref<Engine::Transform>& parent = nullptr) const;

    void Press(Engine::Vector2 point = k_Centre) const { events->PressPointer(point); }
    void Release(Engine::Vector2 point = k_Centre) const { events->ReleasePointer(point); }
    void Click() const;

    Engine::Ref<Engine::Canvas> canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    Engine::Ref<Engine::EventSystem> events = canvas->AddComponent<Engine::EventSystem>();
};

} // namespace TestSupport
