#pragma once

#include "Base/Callbacks/Delegate.h"

#include <string>

namespace Palomir
{

/// The bridge to the platform's native SDK: calls by name with JSON data, and one callback for all that comes back.
/// `SDKFactory` holds the current one.
class ISDK : public virtual Object
{
public:
    /// Is given the name of the SDK's function and its JSON text.
    using Callback = Action<const std::string&, const std::string&>;

    virtual std::string Execute(const std::string& name, const std::string& jsonData) = 0;
    virtual void ExecuteAsync(const std::string& name, const std::string& jsonData) = 0;
    /// Replaces the earlier one.
    virtual void SetCallback(Callback callbackFunction) = 0;
    virtual bool IsInitSuccess() = 0;
    /// The channel's part of the entry request's query.
    virtual std::string GetEntryURLAppendText() = 0;
    virtual void HideSplash() = 0;
};

/// The base of the bridges, which takes the channel from the configuration.
class ISDK_Base : public ISDK
{
public:
    static std::string GetEntryURLAppendTextImpl();

    std::string GetEntryURLAppendText() override { return GetEntryURLAppendTextImpl(); }
};

/// A bridge to nothing, which is ready from the start.
class EmptySDK : public ISDK_Base
{
public:
    std::string Execute(const std::string& /*name*/, const std::string& /*jsonData*/) override { return {}; }
    void ExecuteAsync(const std::string& /*name*/, const std::string& /*jsonData*/) override {}
    void SetCallback(Callback /*callbackFunction*/) override {}
    bool IsInitSuccess() override { return true; }
    void HideSplash() override {}
};

/// Windows has no SDK.
class ISDK_Windows : public EmptySDK
{
};

/// Nor has the browser.
class ISDK_WebGL : public EmptySDK
{
};

} // namespace Palomir
