#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Strings.h"
#include "Engine/Scenes/Behaviour.h"

namespace EngineTests
{
using namespace Engine;

/// Writes every call it receives into one shared journal, as "object.Hook", and then runs the test's own reaction.
class Recorder : public Behaviour
{
public:
    /// The journal's entries since the last call, separated by spaces.
    static std::string TakeJournal() { return Join(" ", std::exchange(Journal(), {})); }

    Action<std::string_view> onHook;

    // Authored.
    int number = 0;
    Ref<Recorder> peer;
    Ref<EngineObject> asset;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("Enable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("Late"); }
    void OnDisable() override { Record("Disable"); }
    void OnDestroy() override { Record("Destroy"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    static std::vector<std::string>& Journal() { return Immortal<std::vector<std::string>, Recorder>(); }

    void Record(std::string_view hook)
    {
        Journal().push_back(Format("{0}.{1}", name(), hook));
        onHook.InvokeIfSet(hook);
    }
};

inline Ref<Recorder> AddRecorder(std::string name, const Ref<Component>& parent = nullptr)
{
    return SceneObject::Create(std::move(name), parent ? parent->transform() : nullptr)->AddComponent<Recorder>();
}

} // namespace EngineTests
