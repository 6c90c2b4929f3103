/*
 * Turns particle age into a position on the texture sheet, written to out.sheetIndex as a fraction
 * of the whole sheet. CheckConsistency must run before Update after settings change, because
 * Update divides by the tile counts.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/UVModule.h"

#include <algorithm>
#include <math.h>
#include <stdint.h>

#include <string>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

UVModule::UVModule()
    : ParticleSystemModule(false), m_TilesX(1), m_TilesY(1), m_AnimationType(kWholeSheet), m_RowIndex(0), m_Cycles(1.0f), m_RandomRow(true)
{
}

void UVModule::CheckConsistency()
{
    m_AnimationType = std::min(std::max(m_AnimationType, int(kWholeSheet)), int(kSingleRow));
    m_TilesX = std::max(m_TilesX, 1);
    m_TilesY = std::max(m_TilesY, 1);
    // Frame indices are formed from the tile product: a sheet beyond 65536 tiles is refused.
    if (int64_t(m_TilesX) * int64_t(m_TilesY) > 65536)
    {
        ErrorString("Texture sheet of " + std::to_string(m_TilesX) + " x " + std::to_string(m_TilesY) + " tiles exceeds 65536 tiles; using one tile");
        m_TilesX = 1;
        m_TilesY = 1;
    }
    // Whole cycles only: 2.7 becomes 2 and 0.4 becomes 1.
    m_Cycles = FloatMax(truncf(m_Cycles), 1.0f);
    // Follows the tile checks because the limit depends on the final m_TilesY; a refused sheet
    // leaves row 0.
    m_RowIndex = std::min(std::max(m_RowIndex, 0), m_TilesY - 1);
    m_Curve.SetScalar(clamp(m_Curve.GetScalar(), 0.0f, 1.0f));
    m_Curve.BuildCurves();
}

void UVModule::Update(const ParticleStore& ps, ParticleRenderArrays& out) const
{
    // The share of the sheet one row takes: 4 x 2 tiles give 4 / 8 = 0.5.
    const float a = m_AnimationType == kSingleRow ? float(m_TilesX) * (1.0f / (float(m_TilesX) * float(m_TilesY))) : 1.0f;
    const size_t count = ps.array_size();
    for (size_t i = 0; i < count; ++i)
    {
        const float r = ps.randomValue[i];
        const float f = m_Curve.Evaluate(NormalizedAge(ps, i), r);
        // Two cycles at curve value 0.75 give 1.5, which wraps to 0.5.
        const float d = Repeat(m_Cycles * f, 1.0f);
        if (m_AnimationType == kWholeSheet)
            out.sheetIndex[i] = d;
        else if (m_AnimationType == kSingleRow)
        {
            // The stored random value keeps a particle in one row for life: 4 rows and 0.6 give
            // row 2.
            const float row = m_RandomRow ? floorf(float(m_TilesY) * r) : floorf(float(m_RowIndex) * a * float(m_TilesY));
            // Blends from the row's start to its end: a 0.5, row 1 and d 0.5 give 0.75.
            out.sheetIndex[i] = d * (a * row + a) + (1.0f - d) * (a * row);
        }
    }
}

template<class TransferFunction>
void UVModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_Curve, "frameOverTime");
    transfer.Transfer(m_TilesX, "tilesX");
    transfer.Transfer(m_TilesY, "tilesY");
    transfer.Transfer(m_AnimationType, "animationType");
    transfer.Transfer(m_RowIndex, "rowIndex");
    transfer.Transfer(m_Cycles, "cycles");
    transfer.Transfer(m_RandomRow, "randomRow");
    transfer.Align();
}

INSTANTIATE_PARTICLE_MODULE(UVModule)
