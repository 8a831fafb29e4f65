#pragma once

#include "Base/Objects/Ref.h"

#include <cstdint>
#include <string>

namespace Palomir
{

/// What the scene editor's data asks of the game's configuration: model paths and entity names.
class ISESceneEditorConfigService : public virtual Object
{
public:
    virtual std::string GetModelPath(const std::string& type, const std::string& assetId) = 0;
    virtual std::string GetModelPath(const std::string& type, std::int32_t assetId) = 0;
    virtual std::string GetGameEntityName(const std::string& type, std::int32_t id) = 0;
};

/// The static holder of the scene editor's configuration service.
class SESceneEditorLocator
{
public:
    static constexpr std::int32_t SceneIDField = 10000;
    static constexpr std::int32_t SceneFubenIDField = 1000000;

    /// Answers the empty string to everything.
    class EmptyServices final : public ISESceneEditorConfigService
    {
    public:
        std::string GetModelPath(const std::string&, const std::string&) override { return {}; }
        std::string GetModelPath(const std::string&, std::int32_t) override { return {}; }
        std::string GetGameEntityName(const std::string&, std::int32_t) override { return {}; }
    };

    /// An `EmptyServices` at first.
    static const Ref<ISESceneEditorConfigService>& configService();
    static void setConfigService(Ref<ISESceneEditorConfigService> service);

private:
    static Ref<ISESceneEditorConfigService>& Slot();
};

} // namespace Palomir
