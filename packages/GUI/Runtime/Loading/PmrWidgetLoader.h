#pragma once

#include "GUI/Runtime/Loading/PmrWidgetLoadRequest.h"

#include <cstdint>
#include <string>

namespace Palomir
{

/// The widget loader that the GUI locator holds for the game code.
class IPmrWidgetLoaderService : public virtual Object
{
public:
    /// The load id to cancel with, or 0 when the template was delivered within the call.
    virtual std::uint32_t LoadWidget(const std::string& assetPath, PmrWidgetLoadRequest::LoadCallback callback,
                                     Ref<Object> argument, std::uint32_t priority) = 0;
    virtual void CancelLoad(std::uint32_t loadId) = 0;
    virtual void CancelLoad(const std::string& assetPath) = 0;
};

/// Starts loads of widget templates from an asset package. It keeps no state: pending loads are the requests'.
class PmrWidgetLoader : public virtual Object
{
public:
    static constexpr const char* k_DefaultPackageName = "DefaultPackage";

    /// From the package "DefaultPackage".
    std::uint32_t LoadWidget(const std::string& assetPath, PmrWidgetLoadRequest::LoadCallback callback,
                             Ref<Object> argument, std::uint32_t priority);
    /// The callback gets the request whether or not the load succeeded. Raises when there is no such package.
    std::uint32_t LoadWidget(const std::string& packageName, const std::string& assetPath,
                             PmrWidgetLoadRequest::LoadCallback callback, Ref<Object> argument, std::uint32_t priority);
    void CancelLoad(std::uint32_t loadId) { PmrWidgetLoadRequest::CancelLoad(loadId); }
    void CancelLoad(const std::string& assetPath) { PmrWidgetLoadRequest::CancelLoad(assetPath); }
    /// Does nothing.
    void Cancel() {}
};

/// The loader service, always from the package "DefaultPackage".
class PmrWidgetLoaderService : public IPmrWidgetLoaderService
{
public:
    std::uint32_t LoadWidget(const std::string& assetPath, PmrWidgetLoadRequest::LoadCallback callback,
                             Ref<Object> argument, std::uint32_t priority) override;
    void CancelLoad(std::uint32_t loadId) override;
    void CancelLoad(const std::string& assetPath) override;

private:
    Ref<PmrWidgetLoader> m_WidgetLoader = New<PmrWidgetLoader>();
};

} // namespace Palomir
