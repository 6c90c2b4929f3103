#pragma once

#include "Runtime/BaseClasses/ObjectDefines.h"

struct Ray;
struct RaycastHit;

// Base of the engine's once-per-player settings and services, reached by manager-table slot.
// The hooks below are how the player loop drives the physics and network managers.
class GameManager : public Object
{
    REGISTER_DERIVED_ABSTRACT_CLASS(GameManager, Object)

public:
    GameManager(MemLabelId label, ObjectCreationMode mode);
    // Clears every manager-table slot that holds this manager.
    ~GameManager() override;

    virtual void OnUpdateDone() {}
    virtual void OnBeforeFixedSteps() {}
    virtual void OnBeforeRender() {}
    virtual void FixedUpdate() {}
    virtual void OnAfterFixedSteps() {}
    virtual void RebuildWorld() {}
    virtual bool RaycastAny(const Ray& ray, float maxDistance, int layerMask) { return false; }
    // The closest hit within the distance on the mask's layers; the hit is written only on true.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask) { return false; }
    virtual void OnZeroTimeStep() {}
    virtual void OnPlayerQuit() {}
    virtual void NetworkUpdate() {}

    template<class TransferFunction> void Transfer(TransferFunction& transfer) { Super::Transfer(transfer); }
};

// Base of the project-wide managers read from the main data file.
class GlobalGameManager : public GameManager
{
    REGISTER_DERIVED_ABSTRACT_CLASS(GlobalGameManager, GameManager)

public:
    GlobalGameManager(MemLabelId label, ObjectCreationMode mode);

    // A manager is named after its class.
    const char* GetName() const override { return GetClassName().c_str(); }

    template<class TransferFunction> void Transfer(TransferFunction& transfer) { Super::Transfer(transfer); }
};

// Base of the managers every level file brings along.
class LevelGameManager : public GameManager
{
    REGISTER_DERIVED_ABSTRACT_CLASS(LevelGameManager, GameManager)

public:
    LevelGameManager(MemLabelId label, ObjectCreationMode mode);

    const char* GetName() const override { return GetClassName().c_str(); }

    template<class TransferFunction> void Transfer(TransferFunction& transfer) { Super::Transfer(transfer); }
};

int RegisterClass_GameManager();
int RegisterClass_GlobalGameManager();
int RegisterClass_LevelGameManager();
