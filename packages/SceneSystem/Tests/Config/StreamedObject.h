#pragma once

#include "Core/Runtime/SceneObjects/ISceneObj.h"
#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir::Tests
{

/// A scene-object component that counts what the streaming asks of it.
class StreamedObject : public Behaviour, public ISceneObj
{
public:
    void SetObjActive(bool active) override
    {
        ++activations;
        sceneObject()->SetActive(active);
    }
    bool IsObjActive() const override { return sceneObject()->activeSelf(); }
    void DestroyObj() override
    {
        ++destructions;
        Destroy(sceneObject());
    }

    int activations = 0;
    int destructions = 0;
};

} // namespace Palomir::Tests
