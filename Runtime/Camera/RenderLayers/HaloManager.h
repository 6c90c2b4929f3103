#pragma once

#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Camera/Renderable.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"

namespace Vorna { class Material; }

// A soft glow sprite around its game object, drawn by the level's halo manager.
class Halo : public Behaviour
{
    REGISTER_DERIVED_CLASS(Halo, Behaviour)
    DECLARE_OBJECT_SERIALIZE(Halo)

public:
    Halo(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // Hands the halo manager the current values while registered.
    void UpdateHalo();

    const ColorRGBA32& GetColor() const { return m_Color; }
    void SetColor(const ColorRGBA32& color) { m_Color = color; UpdateHalo(); }
    float GetSize() const { return m_Size; }
    void SetSize(float size) { m_Size = size; UpdateHalo(); }
    int GetHandle() const { return m_Handle; }

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}

private:
    ColorRGBA32 m_Color;
    float m_Size;
    int m_Handle;
};

// Kept for old data; halos are drawn for every camera.
class HaloLayer : public Behaviour
{
    REGISTER_DERIVED_CLASS(HaloLayer, Behaviour)
    DECLARE_OBJECT_SERIALIZE(HaloLayer)

public:
    HaloLayer(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}

    void AddToManager() override {}
    void RemoveFromManager() override {}
};

// The level's halos, drawn in one strip when a camera's render loop reaches queue 3000.
class HaloManager : public LevelGameManager, public Renderable
{
    REGISTER_DERIVED_CLASS(HaloManager, LevelGameManager)
    DECLARE_OBJECT_SERIALIZE(HaloManager)

public:
    struct HaloRecord
    {
        Vector3f position;
        ColorRGBA32 color;
        float size;
        int handle;
        UInt32 layer;
    };

    HaloManager(MemLabelId label, ObjectCreationMode mode);
    ~HaloManager() override;

    void AwakeAfterLoad(int awakeMode) override;
    void Render() override;

    int AddHalo();
    void UpdateHalo(int handle, const Vector3f& position, const ColorRGBA32& color, float size, UInt32 layer);
    void DeleteHalo(int handle);
    const std::vector<HaloRecord>& GetHalos() const { return m_Halos; }

    static Vorna::Material* GetHaloMaterial();
    static void InitializeClass() {}
    // Forgets the halo material.
    static void CleanupClass();

private:
    std::vector<HaloRecord> m_Halos;
    bool m_IsRenderable;
};

// Null without a level.
HaloManager* GetHaloManager();
// Fills the light's halo hooks.
void InstallHaloHooks();

int RegisterClass_Halo();
int RegisterClass_HaloLayer();
int RegisterClass_HaloManager();
