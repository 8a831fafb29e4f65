#pragma once

namespace Palomir::Player
{

/// Stands for the Java side of an Android application without an SDK: an activity that is ready at once and has no
/// splash screen, and a tool class that names no platform. Game code may define further methods on both.
void RegisterJavaHost();

} // namespace Palomir::Player
