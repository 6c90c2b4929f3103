/*
 * Holds the settings that shape the drawing of legacy particles, together with the texture-sheet
 * frames they animate through, behind the Renderer interface. Scales, size limit and render mode
 * go straight from inline setters into their fields, with no range check on the way. The frame
 * rectangles are handed out as a bare pointer plus a separate count, so a reader needs both.
 */
#pragma once

#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Utilities/dynamic_array.h"

// Draws the particles of the legacy emitter on its game object as billboards, streaks or
// axis-aligned quads with an optional texture-sheet animation, all in one dynamic chunk.
class ParticleRenderer : public Renderer
{
    REGISTER_DERIVED_CLASS(ParticleRenderer, Renderer)
    DECLARE_OBJECT_SERIALIZE(ParticleRenderer)

public:
    // The mode travels as a plain int through GetRenderMode and SetRenderMode, so renumbering an
    // entry changes what an int held elsewhere means.
    enum RenderMode
    {
        kBillboard = 0,
        kStretchedForward = 1,
        kSortedBillboard = 2,
        kStretched = 3,
        kHorizontalBillboard = 4,
        kVerticalBillboard = 5,
    };

    ParticleRenderer(MemLabelId label, ObjectCreationMode mode);

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void UpdateTransformInfo() override;
    void TransformChanged() override;
    void Render(int subsetIndex, const ChannelAssigns& channels) override;

    void BuildUVFrames();
    void SetXTile(int tiles);
    void SetYTile(int tiles);
    void SetCycles(float cycles);
    void SetUVFrames(const Rectf* frames, int count);
    int GetXTile() const { return m_XTile; }
    int GetYTile() const { return m_YTile; }
    float GetCycles() const { return m_Cycles; }
    int GetFrameCount() const { return m_FrameCount; }
    // Points into m_Frames without a copy: a resize of the array can leave the pointer dangling,
    // so fetch it again after the frames change.
    const Rectf* GetFrames() const { return m_Frames.data(); }

    int GetRenderMode() const { return m_StretchParticles; }
    // Takes an int outside RenderMode as it is; 3, for instance, selects kStretched.
    void SetRenderMode(int mode) { m_StretchParticles = mode; }
    float GetLengthScale() const { return m_LengthScale; }
    void SetLengthScale(float value) { m_LengthScale = value; }
    float GetVelocityScale() const { return m_VelocityScale; }
    void SetVelocityScale(float value) { m_VelocityScale = value; }
    float GetMaxParticleSize() const { return m_MaxParticleSize; }
    void SetMaxParticleSize(float value) { m_MaxParticleSize = value; }
    float GetCameraVelocityScale() const { return m_CameraVelocityScale; }
    void SetCameraVelocityScale(float value) { m_CameraVelocityScale = value; }

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass() {}

private:
    int m_StretchParticles;
    float m_LengthScale;
    float m_VelocityScale;
    float m_MaxParticleSize;
    int m_XTile;
    int m_YTile;
    float m_Cycles;
    float m_CameraVelocityScale;
    int m_FrameCount;
    dynamic_array<Rectf> m_Frames;
};

int RegisterClass_ParticleRenderer();
