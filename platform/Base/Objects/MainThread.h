#pragma once

namespace Engine
{

/// The thread that objects, the engine's log and its other shared services belong to: the one that loaded the
/// platform, which is the process's first. Those services are not guarded, so a call from a worker thread races with
/// the frame. The sanitizer builds check it; the others pay nothing.
class MainThread
{
public:
    static bool IsCurrent();

    /// Whether `Require` checks at all: in the sanitizer builds only.
    static bool isChecked();

    /// Ends the process with a message that names the service when called from another thread, in the sanitizer builds.
    /// `service` is a static text such as "EngineLog".
    static void Require(const char* service);
};

} // namespace Engine
