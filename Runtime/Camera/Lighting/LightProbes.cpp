/*
 * Holds baked light probes and blends their coefficients at a position. Data arrives by loading or
 * through SetBakedData, and Validate then sets the flag that makes GetTetrahedraSize report 0 for
 * damaged arrays. A lookup walks from cell to cell: GetTetrahedronWeights rates the position in
 * the current cell, and the smallest weight picks the neighbour to try next. In cells outside the
 * hull, the cubic or quadratic solver first finds how far the hull triangle must be pushed out to
 * reach the position. The lookup indexes its arrays unchecked, so new data has to pass Validate
 * first.
 */
#include "Runtime/Camera/Lighting/LightProbes.h"

#include <math.h>
#include <string.h>

#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const char* const kMatrixElementNames[12] = {"e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13", "e20", "e21", "e22", "e23"};
const char* const kIndexNames[4] = {"indices[0]", "indices[1]", "indices[2]", "indices[3]"};
const char* const kNeighborNames[4] = {"neighbors[0]", "neighbors[1]", "neighbors[2]", "neighbors[3]"};

// The names are built once into static storage, so the returned pointer stays valid. Eight bytes
// are enough for the longest, "sh[26]", with its terminator. The index must lie in 0 to 26.
const char* CoefficientName(int i)
{
    static char names[LightProbeCoefficients::kCount][8];
    static bool made = false;
    if (!made)
    {
        for (int k = 0; k < LightProbeCoefficients::kCount; ++k)
            snprintf(names[k], sizeof(names[k]), "sh[%d]", k);
        made = true;
    }
    return names[i];
}

// Twice the signed area of the triangle in the plane of the two coordinates.
float ProbeSignedArea(const Vector3f& a, const Vector3f& b, const Vector3f& c, int u, int v)
{
    // Positive when a, b, c turn from the u axis towards the v axis: (0,0), (1,0), (0,1) gives 1,
    // and swapping two corners gives -1.
    return (b[u] - a[u]) * (c[v] - a[v]) - (c[u] - a[u]) * (b[v] - a[v]);
}

// The neighbour across the face opposite the smallest weight; among equal ones the higher
// corner wins.
int ProbeStepCorner(const float w[4])
{
    // The strict comparisons let a tie fall through to the later corner: weights (-1, -1, 0, 3)
    // fail here and return 1 below.
    if (w[0] < w[1] && w[0] < w[2] && w[0] < w[3])
        return 0;
    if (w[1] < w[2] && w[1] < w[3])
        return 1;
    if (w[2] < w[3])
        return 2;
    return 3;
}
} // namespace

template<class TransferFunction>
void Matrix3x4f::Transfer(TransferFunction& transfer)
{
    // Names run row by row while Get addresses memory by column: row 1, column 2 is written as
    // "e12" but sits in m_Data[7].
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            transfer.Transfer(Get(row, column), kMatrixElementNames[row * 4 + column]);
}

template<class TransferFunction>
void LightProbeCoefficients::Transfer(TransferFunction& transfer)
{
    for (int i = 0; i < kCount; ++i)
        transfer.Transfer(sh[i], CoefficientName(i));
}

template<class TransferFunction>
void Tetrahedron::Transfer(TransferFunction& transfer)
{
    for (int i = 0; i < 4; ++i)
        transfer.TransferWithTypeString(indices[i], kIndexNames[i], "SInt32");
    for (int i = 0; i < 4; ++i)
        transfer.TransferWithTypeString(neighbors[i], kNeighborNames[i], "SInt32");
    transfer.Transfer(matrix, "matrix");
}

LightProbes::LightProbes(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode)
    , m_Valid(true)
{
}

template<class TransferFunction>
void LightProbes::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Positions, "bakedPositions");
    transfer.Transfer(m_Coefficients, "bakedCoefficients");
    transfer.Transfer(m_Tetrahedra, "tetrahedra");
    transfer.Transfer(m_HullRays, "hullRays");
}

void LightProbes::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Indices come straight from the loaded data, so they are checked before a lookup can use
    // them.
    m_Valid = Validate();
}

void LightProbes::SetBakedData(const std::vector<Vector3f>& positions, const std::vector<LightProbeCoefficients>& coefficients,
                               const std::vector<Tetrahedron>& tetrahedra, const std::vector<Vector3f>& hullRays)
{
    m_Positions = positions;
    m_Coefficients = coefficients;
    m_Tetrahedra = tetrahedra;
    m_HullRays = hullRays;
    m_Valid = Validate();
}

bool LightProbes::Validate()
{
    const size_t probes = m_Positions.size();
    const int cells = int(m_Tetrahedra.size());
    std::string problem;
    // Without cells the lookup returns zeros before it touches the other arrays, so their sizes
    // need not agree.
    if (m_Tetrahedra.empty())
        return true;
    if (m_Coefficients.size() != probes)
        problem = Format("%d coefficient sets for %d probes", int(m_Coefficients.size()), int(probes));
    else if (m_HullRays.size() != probes)
        problem = Format("%d hull rays for %d probes", int(m_HullRays.size()), int(probes));
    for (int c = 0; c < cells && problem.empty(); ++c)
    {
        const Tetrahedron& cell = m_Tetrahedra[size_t(c)];
        // A negative fourth index marks an outer cell and is not a probe number, so it is left out
        // of the range check.
        const int corners = cell.indices[3] < 0 ? 3 : 4;
        for (int k = 0; k < corners && problem.empty(); ++k)
        {
            if (cell.indices[k] < 0 || size_t(cell.indices[k]) >= probes)
                problem = Format("cell %d names probe %d of %d", c, cell.indices[k], int(probes));
        }
        // All four neighbours must be real cells, in outer cells too, because the walk may follow
        // any of them.
        for (int k = 0; k < 4 && problem.empty(); ++k)
        {
            if (cell.neighbors[k] < 0 || cell.neighbors[k] >= cells)
                problem = Format("cell %d names neighbour %d of %d cells", c, cell.neighbors[k], cells);
        }
    }
    if (problem.empty())
        return true;
    LogMessageString(Format("Light probes '%s' are damaged: %s; they light nothing.", GetName(), problem.c_str()), 0, __FILE__, __LINE__, kError,
                     GetInstanceID());
    return false;
}

bool LightProbes::SetCoefficients(const float* values, int count)
{
    const int probes = int(m_Positions.size());
    // Three probes, for example, need exactly 81 floats; a refused call leaves the stored
    // coefficients as they were.
    if (values == nullptr || count != probes * LightProbeCoefficients::kCount)
    {
        ErrorString(Format("Number of coefficient sets (%i) has to be equal to current light probe count (%i).", count / 27, probes));
        return false;
    }
    // The old array may have had a different length from the positions, so it is sized before the
    // copy.
    m_Coefficients.resize(size_t(probes));
    for (int i = 0; i < probes; ++i)
        memcpy(m_Coefficients[size_t(i)].sh, values + i * LightProbeCoefficients::kCount, sizeof(float) * LightProbeCoefficients::kCount);
    // Coefficients may now fit where they did not.
    m_Valid = Validate();
    return true;
}

float LightProbes::SolveCubic(float a, float b, float c)
{
    const double A = a, B = b, C = c;
    // Substituting t = y - g removes the squared term and leaves y³ + 3p·y + 2q = 0. The sign of d
    // = p³ + q² then tells a single real root or a repeated one (d >= 0) from three distinct ones.
    const double g = A / 3.0;
    const double p = B / 3.0 - g * g;
    const double q = g * g * g - 0.5 * B * g + 0.5 * C;
    const double d = p * p * p + q * q;
    if (d >= 0.0)
    {
        const double s = cbrt(sqrt(d) - q);
        // There p is 0 as well (d = p³ + q² with √d = q), so the root is -g.
        if (s == 0.0)
            return float(-g);
        // Cardano's formula, y = s - p/s. For t³ - 8 = 0, p is 0, q is -4 and d is 16, so s and
        // the result are both 2.
        return float(s - p / s - g);
    }
    // A negative d implies p < 0 and |q| < r, so the square root and acos stay in their domains.
    // Here k is √-p and k - p/k is 2k. As phi/3 lies between 0 and π/3, the largest root results:
    // t³ - 7t + 6 has roots -3, 1 and 2 and gives 2.
    const double r = sqrt(-p * p * p);
    const double k = cbrt(r);
    const double phi = acos(-q / r);
    return float(cos(phi / 3.0) * (k - p / k) - g);
}

float LightProbes::SolveQuadratic(float a, float b, float c)
{
    // With almost no squared term the equation is solved as linear, which avoids dividing by a
    // value near zero; if b vanishes too, the offset is 0.
    if (fabsf(a) < 1e-5f)
        return fabsf(b) > 1e-5f ? -c / b : 0.0f;
    const float d = b * b - 4.0f * a * c;
    if (d < 0.0f)
        return 0.0f;
    // For a positive a this is the larger root: 1, -3, 2 gives (1 + 3) / 2 = 2.
    return (sqrtf(d) - b) * 0.5f / a;
}

void LightProbes::GetTetrahedronWeights(int cellIndex, const Vector3f& p, float weights[4]) const
{
    const Tetrahedron& cell = m_Tetrahedra[size_t(cellIndex)];
    const Matrix3x4f& m = cell.matrix;
    if (cell.indices[3] >= 0)
    {
        // The matrix turns the offset from the fourth corner into the first three weights, and the
        // last is what remains to 1. At that corner the offset is zero, giving (0, 0, 0, 1).
        const Vector3f d = p - m_Positions[size_t(cell.indices[3])];
        weights[0] = m.Get(0, 0) * d.x + m.Get(0, 1) * d.y + m.Get(0, 2) * d.z;
        weights[1] = m.Get(1, 0) * d.x + m.Get(1, 1) * d.y + m.Get(1, 2) * d.z;
        weights[2] = m.Get(2, 0) * d.x + m.Get(2, 1) * d.y + m.Get(2, 2) * d.z;
        weights[3] = 1.0f - weights[0] - weights[1] - weights[2];
        return;
    }
    const Vector3f& q0 = m_Positions[size_t(cell.indices[0])];
    const Vector3f& q1 = m_Positions[size_t(cell.indices[1])];
    const Vector3f& q2 = m_Positions[size_t(cell.indices[2])];
    // This normal faces the side the cell extends to. A position behind the triangle gets -1 as
    // its last weight, so ProbeStepCorner returns 3 and the walk leaves through that face.
    const Vector3f n = Cross(q2 - q0, q1 - q0);
    if (Dot(p - q0, n) < 0.0f)
    {
        weights[0] = weights[1] = weights[2] = 0.0f;
        weights[3] = -1.0f;
        return;
    }
    // The matrix maps the position to the polynomial's coefficients; its root t is the distance
    // factor along the hull rays at which the moved triangle's plane holds the position.
    const float a = m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 2) * p.z + m.Get(0, 3);
    const float b = m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 2) * p.z + m.Get(1, 3);
    const float c = m.Get(2, 0) * p.x + m.Get(2, 1) * p.y + m.Get(2, 2) * p.z + m.Get(2, 3);
    const float t = cell.indices[3] == -1 ? SolveCubic(a, b, c) : SolveQuadratic(a, b, c);
    const Vector3f v0 = q0 + m_HullRays[size_t(cell.indices[0])] * t;
    const Vector3f v1 = q1 + m_HullRays[size_t(cell.indices[1])] * t;
    const Vector3f v2 = q2 + m_HullRays[size_t(cell.indices[2])] * t;
    const Vector3f normal = Cross(v1 - v0, v2 - v0);
    // The triangle is projected along the largest axis of its normal, so the projected area does
    // not collapse when the triangle stands edge-on to a coordinate plane.
    const float ax = fabsf(normal.x), ay = fabsf(normal.y), az = fabsf(normal.z);
    int u, v;
    if (ax >= ay && ax >= az)
        u = 1, v = 2;
    else if (ay >= ax && ay >= az)
        u = 0, v = 2;
    else
        u = 0, v = 1;
    const float area = ProbeSignedArea(v0, v1, v2, u, v);
    // Each weight is the share of the area opposite its corner. The projection may flip the sign
    // of both areas, which cancels in the ratio.
    weights[0] = ProbeSignedArea(p, v1, v2, u, v) / area;
    weights[1] = ProbeSignedArea(v0, p, v2, u, v) / area;
    weights[2] = 1.0f - weights[0] - weights[1];
    weights[3] = 0.0f;
}

void LightProbes::GetInterpolatedLightProbe(const Vector3f& position, int* rememberedCell, int& startCell, float* coefficients,
                                            float* weights) const
{
    for (int i = 0; i < LightProbeCoefficients::kCount; ++i)
        coefficients[i] = 0.0f;
    const int cells = GetTetrahedraSize();
    if (cells == 0)
    {
        startCell = -1;
        weights[0] = weights[1] = weights[2] = weights[3] = 0.0f;
        return;
    }
    // A usable startCell takes precedence over the remembered one. The remembered index may itself
    // be out of range, so the next line checks again and falls back to cell 0.
    if ((startCell < 0 || startCell >= cells) && rememberedCell != nullptr)
        startCell = *rememberedCell;
    int cell = startCell < 0 || startCell >= cells ? 0 : startCell;
    // The step limit ends a walk that would otherwise circle among cells without finding one that
    // holds the position.
    for (int step = 0; step < cells; ++step)
    {
        GetTetrahedronWeights(cell, position, weights);
        if (weights[0] >= 0.0f && weights[1] >= 0.0f && weights[2] >= 0.0f && weights[3] >= 0.0f)
            break;
        cell = m_Tetrahedra[size_t(cell)].neighbors[ProbeStepCorner(weights)];
    }
    // Both outputs receive the cell reached, so a later lookup nearby can start there and take few
    // steps.
    startCell = cell;
    if (rememberedCell != nullptr)
        *rememberedCell = cell;
    const Tetrahedron& found = m_Tetrahedra[size_t(cell)];
    // An outer cell blends just its three hull probes, as its fourth index cannot address a
    // coefficient set.
    const int corners = found.indices[3] < 0 ? 3 : 4;
    for (int i = 0; i < corners; ++i)
    {
        const float* source = m_Coefficients[size_t(found.indices[i])].sh;
        for (int j = 0; j < LightProbeCoefficients::kCount; ++j)
            coefficients[j] += weights[i] * source[j];
    }
}

LightProbes* GetLightProbes()
{
    LightmapSettings* settings = GetLightmapSettingsPtr();
    // The cast does no run-time type check, so the settings must hold a LightProbes object or
    // null.
    return settings != nullptr ? static_cast<LightProbes*>(settings->GetLightProbesObject()) : nullptr;
}

IMPLEMENT_CLASS(LightProbes)
IMPLEMENT_OBJECT_SERIALIZE(LightProbes)
