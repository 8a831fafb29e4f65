#pragma once

#include "Base/CodePackages/CodePackage.h"
#include "TestSupport/BuildProducts.h"

namespace Palomir
{

/// Holds `Game.Rule`, with an int `level`, and its subclass `Game.StrictRule`.
inline const CodePackage& LoadRulesPackage()
{
    return CodePackage::Load(TestSupport::ReadCodePackage("Palomir.Hotfix.Rules"));
}

/// Holds `Game.Preview` and another `Game.Rule`.
inline const CodePackage& LoadEditorPackage()
{
    return CodePackage::Load(TestSupport::ReadCodePackage("Palomir.Hotfix.RulesEditor"));
}

} // namespace Palomir
