#pragma once

#include "Base/Reflection/Value.h"
#include "Core/Runtime/Commands/PmrRunningState.h"

#include <span>
#include <string>

namespace Palomir
{

/// The contract between the launcher and the hot-update code. The launcher creates the entry type by name, calls
/// `Enter` once, `OnUpdate` every frame until it answers `Success`, and then `Exit`.
class IPmrEntryPoint : public virtual Object
{
public:
    /// Anything but 0 is fatal.
    virtual int resultCode() const = 0;
    virtual const std::string& resultError() const = 0;
    virtual PmrRunningState runningState() const = 0;

    virtual void Enter(std::span<const Value> args) = 0;
    virtual PmrRunningState OnUpdate() = 0;
    virtual void Exit() = 0;
};

/// The base of a hot-update entry type, which supplies `OnEnter`, `OnUpdate` and `OnExit`. The order of the calls is
/// not enforced.
class PmrEntryPoint : public IPmrEntryPoint
{
public:
    int resultCode() const override { return m_ResultCode; }
    void setResultCode(int code) { m_ResultCode = code; }
    const std::string& resultError() const override { return m_ResultError; }
    void setResultError(std::string error) { m_ResultError = std::move(error); }
    PmrRunningState runningState() const override { return m_RunningState; }
    void setRunningState(PmrRunningState state) { m_RunningState = state; }

    void Enter(std::span<const Value> args) override { OnEnter(args); }
    void Exit() override { OnExit(); }

    virtual std::string debugLogTag() const { return {}; }
    virtual bool enableDebugLog() const { return false; }

protected:
    virtual void OnEnter(std::span<const Value> args) = 0;
    virtual void OnExit() = 0;

private:
    int m_ResultCode = 0;
    std::string m_ResultError;
    PmrRunningState m_RunningState = PmrRunningState::Inactive;
};

} // namespace Palomir
