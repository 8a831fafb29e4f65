#pragma once

#include "Core/Runtime/Application/PmrApplication.h"

namespace Palomir
{

/// A bare application component, for tests of whatever registers with `PmrApplication`.
class TestApplication : public PmrApplicationBehaviourAbstract
{
public:
    static Ref<TestApplication> Create() { return SceneObject::Create("Application")->AddComponent<TestApplication>(); }
};

} // namespace Palomir
