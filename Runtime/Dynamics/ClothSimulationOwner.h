#pragma once

// What a kit cloth's user data points at: the component that takes the cloth's results after its
// scene stepped (on the worker thread that stepped it, for the cloth scene pool).
class ClothSimulationOwner
{
public:
    virtual ~ClothSimulationOwner() {}
    virtual void WriteBackSimulation() = 0;
    // The kit cloth goes with its scene: the owner lets go of it without releasing it.
    virtual void KitSceneReleased() = 0;
};
