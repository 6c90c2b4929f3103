#pragma once

#include <map>
#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BitField.h"

class Camera;
class ChannelAssigns;
class Texture;
namespace Vorna { class Material; }

// One sprite of a flare, placed on the line from the flare's point (0) to the view centre (1).
struct FlareElement
{
    UInt32 m_ImageIndex = 0;
    float m_Position = 0.0f;
    float m_Size = 0.5f;
    ColorRGBAf m_Color = ColorRGBAf(1.0f, 1.0f, 1.0f, 0.0f);
    bool m_UseLightColor = true;
    bool m_Rotate = false;
    bool m_Zoom = true;
    bool m_Fade = true;

    static const char* GetTypeString() { return "FlareElement"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// A flare's image sheet, how the sheet is cut into images, and its sprites.
class Flare : public NamedObject
{
    REGISTER_DERIVED_CLASS(Flare, NamedObject)
    DECLARE_OBJECT_SERIALIZE(Flare)

public:
    Flare(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;

    std::vector<FlareElement>& GetElements() { return m_Elements; }
    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    int GetTextureLayout() const { return m_TextureLayout; }
    void SetTextureLayout(int layout) { m_TextureLayout = layout; }
    bool GetUseFog() const { return m_UseFog; }
    void SetUseFog(bool fog) { m_UseFog = fog; }

    // The image's cell: u from left to right, and a band measured from the sheet's top.
    struct ImageCell
    {
        float uLeft, uRight, fromTop, toTop;
    };
    ImageCell GetImageCell(UInt32 image) const;
    // Caches the half texel of the sheet the first time after load.
    void PrepareHalfTexel();

    static void InitializeClass() {}
    // The flare manager goes with the class.
    static void CleanupClass();

private:
    std::vector<FlareElement> m_Elements;
    PPtr<Texture> m_FlareTexture;
    int m_TextureLayout;
    bool m_UseFog;
    float m_HalfTexelU, m_HalfTexelV;
};

// A bright point (or a direction, for a far light) that shows its flare where it is visible.
class LensFlare : public Behaviour
{
    REGISTER_DERIVED_CLASS(LensFlare, Behaviour)
    DECLARE_OBJECT_SERIALIZE(LensFlare)

public:
    LensFlare(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // Hands the flare manager the current values while registered.
    void UpdateFlare();

    Flare* GetFlare() const;
    void SetFlare(Flare* flare);
    const ColorRGBAf& GetColor() const { return m_Color; }
    void SetColor(const ColorRGBAf& color);
    float GetBrightness() const { return m_Brightness; }
    void SetBrightness(float brightness);
    UInt32 GetIgnoreLayers() const { return m_IgnoreLayers.m_Bits; }
    void SetIgnoreLayers(UInt32 layers) { m_IgnoreLayers.m_Bits = layers; }
    bool GetDirectional() const { return m_Directional; }
    void SetDirectional(bool directional) { m_Directional = directional; }
    int GetHandle() const { return m_Handle; }

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}

private:
    PPtr<Flare> m_Flare;
    ColorRGBAf m_Color;
    float m_Brightness;
    BitField m_IgnoreLayers;
    bool m_Directional;
    int m_Handle;
};

// On a camera's game object: the camera draws the visible flares after its scene.
class FlareLayer : public Behaviour
{
    REGISTER_DERIVED_CLASS(FlareLayer, Behaviour)
    DECLARE_OBJECT_SERIALIZE(FlareLayer)

public:
    FlareLayer(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}

    void AddToManager() override;
    void RemoveFromManager() override;

    static void InitializeClass() {}
    static void CleanupClass() {}
};

// Every registered flare, and per camera a fading brightness for each.
class FlareManager
{
public:
    struct FlareEntry
    {
        ColorRGBAf color;
        Vector3f position;
        SInt32 flare;
        UInt32 layer;
        UInt32 ignoreLayers;
        float brightness;
        UInt8 directional;
        UInt8 used;
    };

    FlareManager();

    int AddFlare();
    void UpdateFlare(int handle, SInt32 flare, const Vector3f& position, bool directional, float brightness, const ColorRGBAf& color,
                     UInt32 layer, UInt32 ignoreLayers);
    void DeleteFlare(int handle);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);

    // Fades the current camera's brightness values towards visibility, then draws its flares.
    void RenderFlares();
    void UpdateVisibility();
    void RenderFlare(Flare& flare, const Vector3f& point, float brightness, const ColorRGBAf& color, const ChannelAssigns& channels);

    const std::vector<FlareEntry>& GetEntries() const { return m_Entries; }
    // Null when the camera has no list.
    const std::vector<float>* GetBrightness(const Camera& camera) const;

    Vorna::Material* GetMaterial() const;
    void LoadMaterial();

private:
    std::vector<float>* FindBrightness(const Camera& camera);
    // Lists of cameras that are gone are dropped.
    void DropLostCameras();

    std::vector<FlareEntry> m_Entries;
    // By the camera's instance ID.
    std::map<SInt32, std::vector<float>> m_Brightness;
    PPtr<Vorna::Material> m_Material;
};

FlareManager& GetFlareManager();
// Forgets the process-wide manager (tests and shutdown).
void CleanupFlareManager();
// Fills the camera's flare step and the light's flare hooks.
void InstallFlareHooks();

int RegisterClass_Flare();
int RegisterClass_LensFlare();
int RegisterClass_FlareLayer();
