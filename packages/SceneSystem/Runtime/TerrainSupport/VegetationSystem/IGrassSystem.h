#pragma once

#include "Base/Objects/Object.h"

#include <vector>

namespace Terrain::VegetationSystem
{

class GrassTrunkData;

/// What a grass trunk and the culling system see of the component that draws the trunks.
class IGrassSystem : public virtual Object
{
public:
    /// Notes that a trunk's culling state changed.
    virtual void SetDirty() = 0;
    /// The effective sparse value of each level of detail, nearest first; 0 thins nothing.
    virtual const std::vector<int>& lodSparse() const = 0;
    virtual int vegetationTypeCount() const = 0;
    virtual void setVegetationTypeCount(int value) = 0;
    /// Adds the trunk's children to the draw lists of its distance band.
    virtual void AddBuffer(GrassTrunkData& data) = 0;
    /// Empties every draw list.
    virtual void ClearBuffer() = 0;
    /// Records or issues the draws of every draw list.
    virtual void Render() = 0;
    virtual bool drawGizmos() const = 0;
    virtual bool debugMode() const = 0;
};

} // namespace Terrain::VegetationSystem
