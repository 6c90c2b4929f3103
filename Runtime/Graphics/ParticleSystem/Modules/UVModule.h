/*
 * Declares the module that animates particles over a texture sheet, either across all tiles or
 * within one row. Its setters store values as given, and CheckConsistency brings them into range.
 */
#pragma once

#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"

// Picks the texture-sheet frame of each particle.
class UVModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(UVModule, false)
public:
    UVModule();

    // The values are serialized as integers, so renumbering them would change the meaning of saved
    // data.
    enum { kWholeSheet = 0, kSingleRow = 1 };

    void CheckConsistency() override;
    void Update(const ParticleStore& ps, ParticleRenderArrays& out) const;

    MinMaxCurve& GetFrameOverTime() { return m_Curve; }
    int GetTilesX() const { return m_TilesX; }
    int GetTilesY() const { return m_TilesY; }
    // Zero or negative counts stay until CheckConsistency raises them to 1.
    void SetTiles(int x, int y) { m_TilesX = x; m_TilesY = y; }
    int GetAnimationType() const { return m_AnimationType; }
    void SetAnimationType(int type) { m_AnimationType = type; }
    int GetRowIndex() const { return m_RowIndex; }
    void SetRowIndex(int row) { m_RowIndex = row; }
    float GetCycles() const { return m_Cycles; }
    void SetCycles(float cycles) { m_Cycles = cycles; }
    bool GetRandomRow() const { return m_RandomRow; }
    void SetRandomRow(bool value) { m_RandomRow = value; }

private:
    MinMaxCurve m_Curve;
    int m_TilesX;
    int m_TilesY;
    int m_AnimationType;
    // Used only in single-row mode with m_RandomRow off.
    int m_RowIndex;
    float m_Cycles;
    bool m_RandomRow;
};
