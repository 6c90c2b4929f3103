#pragma once

#include "Runtime/BaseClasses/GameObject.h"

// A component that can be switched on and off and takes part in the per-frame passes. It is in
// its managers exactly while it is enabled and its game object is active.
class Behaviour : public Vorna::Component
{
    REGISTER_DERIVED_ABSTRACT_CLASS(Behaviour, Component)
    DECLARE_OBJECT_SERIALIZE(Behaviour)

public:
    Behaviour(MemLabelId label, ObjectCreationMode mode);

    void AwakeAfterLoad(int awakeMode) override;
    void Deactivate(int operation) override;

    // The per-pass work.
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void SetEnabled(bool value);
    // Each subclass links its list nodes into the managers it needs, and unlinks them.
    virtual void AddToManager() = 0;
    virtual void RemoveFromManager() = 0;

    bool GetEnabled() const { return m_Enabled != 0; }
    bool IsAddedToManager() const { return m_IsAddedToManager; }
    // Joins or leaves the managers to match (active and enabled); the flag changes before the call.
    void UpdateEnabledState(bool active);

    static void InitializeClass() {}
    // Creates the four behaviour managers; CleanupClass deletes them.
    static void PostInitializeClass();
    static void CleanupClass();

private:
    UInt8 m_Enabled;
    bool m_IsAddedToManager;
};

int RegisterClass_Behaviour();
