#pragma once

#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/LinkedList.h"

// The component that hears the scene: it hands the kit's 3D listener its place and motion, and
// moves the filter units of its game object onto the master group.
class AudioListener : public AudioBehaviour
{
    REGISTER_DERIVED_CLASS(AudioListener, AudioBehaviour)
    DECLARE_OBJECT_SERIALIZE(AudioListener)

public:
    AudioListener(MemLabelId label, ObjectCreationMode mode);
    ~AudioListener() override;

    void Update() override;
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    void PushAttributes();
    void AttachFilters();
    void DetachEffectFilters();

    const Vector3f& GetLastPosition() const { return m_LastPosition; }
    int GetVelocityUpdateMode() const { return m_VelocityUpdateMode; }
    void SetVelocityUpdateMode(int mode) { m_VelocityUpdateMode = mode; }

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}

private:
    void ResolveVelocityMode();

    Vector3f m_LastPosition;
    int m_VelocityUpdateMode;
    ListNode<AudioListener> m_Node;
};

// The zero vector for lengths up to 1e-5.
Vector3f NormalizeSafe(const Vector3f& v);

int RegisterClass_AudioListener();
