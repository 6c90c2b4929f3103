#pragma once

#include <string>
#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Math/Vector3.h"

// Three rows by four columns, kept column by column in memory; written row by row.
struct Matrix3x4f
{
    float m_Data[12];

    float& Get(int row, int column) { return m_Data[row + column * 3]; }
    float Get(int row, int column) const { return m_Data[row + column * 3]; }

    static const char* GetTypeString() { return "Matrix3x4f"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// Nine spherical-harmonics coefficients, each an (r, g, b) triple.
struct LightProbeCoefficients
{
    enum { kCount = 27 };
    float sh[kCount];

    // Stored under the lightmap record's type name by the bake.
    static const char* GetTypeString() { return "LightmapData"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// A cell of the probes: four corner probes, or, when indices[3] is negative, a hull triangle
// extruded outwards along its corners' hull rays (-1: a cubic, else a quadratic extrusion).
struct Tetrahedron
{
    int indices[4];
    int neighbors[4];
    Matrix3x4f matrix;

    static const char* GetTypeString() { return "Tetrahedron"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// Baked light probes: positions, a coefficient set per probe, the cells and the hull rays. Any
// point is lit by the blend of the corner probes of the cell that holds it.
class LightProbes : public NamedObject
{
    REGISTER_DERIVED_CLASS(LightProbes, NamedObject)
    DECLARE_OBJECT_SERIALIZE(LightProbes)

public:
    LightProbes(MemLabelId label, ObjectCreationMode mode);
    ~LightProbes() override {}

    void AwakeAfterLoad(int awakeMode) override;

    // Fills 27 coefficients and 4 weights for the position. rememberedCell (or null) is the
    // renderer's cell of its last lookup: the walk starts there when startCell is out of range.
    void GetInterpolatedLightProbe(const Vector3f& position, int* rememberedCell, int& startCell, float* coefficients, float* weights) const;
    // Refused, with an error, unless count is 27 × the probe count.
    bool SetCoefficients(const float* values, int count);

    int GetPositionCount() const { return int(m_Positions.size()); }
    // 0 for damaged data, which lights nothing.
    int GetTetrahedraSize() const { return m_Valid ? int(m_Tetrahedra.size()) : 0; }
    const std::vector<Vector3f>& GetPositions() const { return m_Positions; }
    const std::vector<LightProbeCoefficients>& GetCoefficients() const { return m_Coefficients; }

    // For data made in code: sets everything and checks it as loading does.
    void SetBakedData(const std::vector<Vector3f>& positions, const std::vector<LightProbeCoefficients>& coefficients,
                      const std::vector<Tetrahedron>& tetrahedra, const std::vector<Vector3f>& hullRays);
    // Weights of the position in the cell; a negative one means the position lies outside it.
    void GetTetrahedronWeights(int cell, const Vector3f& position, float weights[4]) const;

    // The offset of an outer cell's cubic extrusion (t³ + a·t² + b·t + c = 0), in double.
    static float SolveCubic(float a, float b, float c);
    static float SolveQuadratic(float a, float b, float c);

private:
    // False, with the error logged, when an index or an array size does not fit.
    bool Validate();

    std::vector<Vector3f> m_Positions;
    std::vector<LightProbeCoefficients> m_Coefficients;
    std::vector<Tetrahedron> m_Tetrahedra;
    std::vector<Vector3f> m_HullRays;
    bool m_Valid;
};

int RegisterClass_LightProbes();

// The probe set of the current lightmap settings, or null.
LightProbes* GetLightProbes();
