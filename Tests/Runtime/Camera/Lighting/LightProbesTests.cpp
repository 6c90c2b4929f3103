/*
 * Feeds LightProbes small hand-made sets of probes and cells and compares the blended light with
 * values worked out by hand or by a double-precision model. A lookup walks from the remembered
 * cell across cell faces until the weights fit the point, then blends 27 coefficients from the
 * cell's corners. SetBakedData supplies the positions, coefficient sets, cells and hull rays
 * together and checks that they agree; the remaining tests cover damaged data, replacing the
 * coefficients and the serialized form.
 */
#include "Runtime/Camera/Lighting/LightProbes.h"

#include <gtest/gtest.h>

#include <string.h>

#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Camera/Lighting/LightTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// With the same value in all 27 coefficients, a blend is the weighted sum of the fill values and
// can be read from any coefficient.
LightProbeCoefficients Filled(float value)
{
    LightProbeCoefficients set;
    for (float& c : set.sh)
        c = value;
    return set;
}

// An inner cell whose weights are the matrix rows applied to P - the position of corner 3.
Tetrahedron InnerCell(int a, int b, int c, int d, float scale = 1.0f)
{
    // Zeroing the cell also points its four neighbours at cell 0 until a test sets them.
    Tetrahedron cell = {};
    cell.indices[0] = a;
    cell.indices[1] = b;
    cell.indices[2] = c;
    cell.indices[3] = d;
    // At scale 1 the first three weights are simply the offset from corner 3: an offset of (0.5,
    // 0.5, 0) gives 0.5, 0.5 and 0, and the fourth weight is what is missing to 1.
    for (int row = 0; row < 3; ++row)
        cell.matrix.Get(row, row) = scale;
    return cell;
}

// The weights of a point in the tetrahedron p0..p3 by the inverse of its edge matrix, in double:
// the model the baked matrices follow.
void ModelWeights(const Vector3f p[4], const Vector3f& point, double w[4])
{
    // The columns are the edges from corner 3 to the other corners, so P - p3 = m x w, and the
    // inverse of m turns a point back into its weights.
    double m[3][3];
    for (int k = 0; k < 3; ++k)
    {
        m[0][k] = p[k].x - p[3].x;
        m[1][k] = p[k].y - p[3].y;
        m[2][k] = p[k].z - p[3].z;
    }
    // The corners must not lie in one plane: the determinant would be 0 and the divisions below
    // would fail to give finite weights.
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    double inv[3][3];
    inv[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    inv[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    inv[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    inv[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    inv[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    inv[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    inv[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    inv[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    inv[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    const double d[3] = {point.x - p[3].x, point.y - p[3].y, point.z - p[3].z};
    for (int r = 0; r < 3; ++r)
        w[r] = inv[r][0] * d[0] + inv[r][1] * d[1] + inv[r][2] * d[2];
    // The four weights sum to 1 by construction, which is why the matrix needs only three rows.
    w[3] = 1.0 - w[0] - w[1] - w[2];
}

class LightProbesTest : public LightTest
{
protected:
    // The fixture owns the probes it makes and keeps raw pointers to them, so a test must not
    // destroy one itself.
    LightProbes* Make()
    {
        LightProbes* probes = static_cast<LightProbes*>(Object::CreateObjectByClassID(LightProbes::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        m_Probes.push_back(probes);
        return probes;
    }
    void TearDown() override
    {
        // The probes go before the base fixture is torn down, so they are destroyed while its
        // set-up still stands.
        for (LightProbes* probes : m_Probes)
            DestroySingleObject(probes);
        LightTest::TearDown();
    }
    std::vector<LightProbes*> m_Probes;
};

TEST_F(LightProbesTest, AnInnerCellBlendsItsFourCornersByTheBakedMatrix)
{
    const Vector3f corners[4] = {Vector3f(1, 0.2f, 0), Vector3f(-0.3f, 2, 0.1f), Vector3f(0.2f, 0.4f, 1.7f), Vector3f(-0.5f, -0.6f, -0.4f)};
    // The baked matrix is the inverse of the edge matrix, row by row.
    Tetrahedron cell = InnerCell(0, 1, 2, 3);
    // Builds the inverse column by column: at corner 3 plus one unit along an axis, P - p3 is that
    // unit vector, so the model's first three weights are that column of the matrix.
    for (int axis = 0; axis < 3; ++axis)
    {
        Vector3f unit(0, 0, 0);
        unit[axis] = 1.0f;
        double w[4];
        ModelWeights(corners, corners[3] + unit, w);
        for (int row = 0; row < 3; ++row)
            cell.matrix.Get(row, axis) = float(w[row]);
    }
    // Every face leads back to this one cell, so a weight that rounds to just below 0 on a face or
    // corner cannot send the walk elsewhere.
    for (int k = 0; k < 4; ++k)
        cell.neighbors[k] = 0;
    LightProbes* probes = Make();
    // Hull rays are needed for each probe even though no outer cell uses them here; a different
    // count would make the data count as damaged.
    probes->SetBakedData(std::vector<Vector3f>(corners, corners + 4), {Filled(1), Filled(2), Filled(3), Filled(4)}, {cell},
                         std::vector<Vector3f>(4, Vector3f(0, 0, 0)));
    ASSERT_EQ(1, probes->GetTetrahedraSize());

    const Vector3f centroid = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // An interior point, a point on the face opposite corner 2 and corner 2 itself. The second
    // blends to 0.5 x 1 + 0.3 x 2 + 0.2 x 4 = 1.9, the third to 3.
    const Vector3f points[] = {centroid, corners[0] * 0.5f + corners[1] * 0.3f + corners[3] * 0.2f, corners[2]};
    for (const Vector3f& point : points)
    {
        double model[4];
        ModelWeights(corners, point, model);
        float coefficients[27];
        float weights[4];
        int start = -1;
        // A null remembered cell is allowed; the cell that was used is still reported through
        // start.
        probes->GetInterpolatedLightProbe(point, nullptr, start, coefficients, weights);
        EXPECT_EQ(0, start);
        const double expected = model[0] * 1 + model[1] * 2 + model[2] * 3 + model[3] * 4;
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(model[k], weights[k], 1e-5) << k;
        for (float c : coefficients)
            EXPECT_NEAR(expected, c, 1e-4);
    }
    float coefficients[27];
    float weights[4];
    int start = -1;
    probes->GetInterpolatedLightProbe(centroid, nullptr, start, coefficients, weights);
    // At the centroid the corners count equally: (1 + 2 + 3 + 4) / 4 = 2.5.
    EXPECT_NEAR(2.5f, coefficients[13], 1e-5f);
}

// Cell 0 at the origin steps by its smallest weight: w1 = w2 = -0.5 goes across face 2 to cell 1,
// w0 = w1 = -1 across face 1 to cell 2.
TEST_F(LightProbesTest, TheWalkStepsByTheSmallestWeightAndTheHigherCornerWinsTies)
{
    // The first three positions serve as corner 3 of one cell each. The last merely gives the
    // other corners a valid probe to name, as the weights come from the matrix and corner 3.
    std::vector<Vector3f> positions = {Vector3f(0, 0, 0), Vector3f(0, -1, -1), Vector3f(-1, -1, 0), Vector3f(5, 5, 5)};
    std::vector<Tetrahedron> cells = {InnerCell(3, 3, 3, 0), InnerCell(3, 3, 3, 1), InnerCell(3, 3, 3, 2)};
    // Face k lies opposite corner k, so a step caused by weight k goes to neighbours[k]: face 1 to
    // cell 2, face 2 to cell 1.
    const int around[4] = {0, 2, 1, 0};
    for (int k = 0; k < 4; ++k)
    {
        cells[0].neighbors[k] = around[k];
        cells[1].neighbors[k] = 0;
        cells[2].neighbors[k] = 0;
    }
    LightProbes* probes = Make();
    probes->SetBakedData(positions, {Filled(1), Filled(2), Filled(3), Filled(4)}, cells, std::vector<Vector3f>(4, Vector3f(0, 0, 0)));
    struct Case
    {
        Vector3f point;
        int expectedCell;
    };
    // The first point ties w1 and w2 at -0.5 and takes face 2. Seen from cell 1 at (0, -1, -1) the
    // offset is (0, 0.5, 0.5), giving weights 0, 0.5, 0.5 and 0, so the walk stops there. A weight
    // of 0 counts as inside.
    const Case cases[] = {{Vector3f(0, -0.5f, -0.5f), 1}, {Vector3f(-1, -1, 0), 2}, {Vector3f(0.1f, 0.2f, 0.3f), 0},
                          // On a face of cell 0 (w3 = 0) and at its corner 3 (w0..w2 = 0): inside.
                          {Vector3f(0.5f, 0.5f, 0), 0}, {Vector3f(0, 0, 0), 0}};
    for (const Case& c : cases)
    {
        // Starting from cell 0 makes the first two cases take a step; a start in the expected cell
        // would prove nothing.
        int remembered = 0;
        int start = -1;
        float coefficients[27];
        float weights[4];
        probes->GetInterpolatedLightProbe(c.point, &remembered, start, coefficients, weights);
        EXPECT_EQ(c.expectedCell, remembered) << c.point.x << " " << c.point.y << " " << c.point.z;
        EXPECT_EQ(c.expectedCell, start);
    }
    // A remembered cell past the cell count starts the walk at cell 0.
    int remembered = 40;
    int start = -1;
    float coefficients[27];
    float weights[4];
    probes->GetInterpolatedLightProbe(Vector3f(0, -0.5f, -0.5f), &remembered, start, coefficients, weights);
    EXPECT_EQ(1, remembered);
}

// Hull triangle (0,0,0) (1,0,0) (0,1,0) extruded down along -z; the quadratic rows give t = -z.
TEST_F(LightProbesTest, OutsideTheHullThreeProbesBlendWithNoFourthWeight)
{
    std::vector<Vector3f> positions = {Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1)};
    Tetrahedron outer = {};
    outer.indices[0] = 0;
    outer.indices[1] = 1;
    outer.indices[2] = 2;
    // A negative fourth index marks an outer cell: it has three hull probes and no fourth one.
    outer.indices[3] = -2;
    // For an outer cell the rows give the factors of a t² + b t + c. Here a = 0, b = 1 from the
    // constant column and c = z, so t = -z.
    outer.matrix.Get(1, 3) = 1.0f;
    outer.matrix.Get(2, 2) = 1.0f;
    Tetrahedron inner = InnerCell(1, 2, 3, 0);
    for (int k = 0; k < 4; ++k)
    {
        outer.neighbors[k] = 1;
        inner.neighbors[k] = 0;
    }
    LightProbes* probes = Make();
    // The fourth probe is filled with 100, so even a small share of it would show in the blend.
    probes->SetBakedData(positions, {Filled(1), Filled(2), Filled(3), Filled(100)}, {outer, inner}, std::vector<Vector3f>(4, Vector3f(0, 0, -1)));
    float coefficients[27];
    float weights[4];
    int remembered = -1;
    int start = -1;
    // At z = -2 the offset is t = 2. The hull triangle moved by 2 along its rays lies at z = -2,
    // and (0.2, 0.3) in it has the weights 1 - 0.2 - 0.3 = 0.5, 0.2 and 0.3.
    probes->GetInterpolatedLightProbe(Vector3f(0.2f, 0.3f, -2.0f), &remembered, start, coefficients, weights);
    EXPECT_EQ(0, remembered);
    EXPECT_NEAR(0.5f, weights[0], 1e-5f);
    EXPECT_NEAR(0.2f, weights[1], 1e-5f);
    EXPECT_NEAR(0.3f, weights[2], 1e-5f);
    EXPECT_EQ(0.0f, weights[3]);
    EXPECT_NEAR(0.5f * 1 + 0.2f * 2 + 0.3f * 3, coefficients[0], 1e-5f);

    // Inside the hull: the outer cell sends the walk across its hull face to the inner cell.
    probes->GetTetrahedronWeights(0, Vector3f(0.1f, 0.1f, 0.1f), weights);
    EXPECT_EQ(0.0f, weights[0]);
    EXPECT_EQ(0.0f, weights[1]);
    EXPECT_EQ(0.0f, weights[2]);
    EXPECT_EQ(-1.0f, weights[3]);
    remembered = 0;
    start = -1;
    probes->GetInterpolatedLightProbe(Vector3f(0.1f, 0.1f, 0.1f), &remembered, start, coefficients, weights);
    // In the inner cell the offset from probe 0 is (0.1, 0.1, 0.1), so the fourth weight is 0.7
    // and the walk ends.
    EXPECT_EQ(1, remembered);
}

TEST_F(LightProbesTest, TheExtrusionOffsets)
{
    struct Case
    {
        float a, b, c, expected;
    };
    // (t - 2)(t² + 1); (t - 1)(t - 2)(t - 3) takes its largest root; (t + 1)³ and t³ are the
    // degenerate s = 0 cases.
    const Case cubic[] = {{-2, 1, -2, 2}, {-6, 11, -6, 3}, {3, 3, 1, -1}, {0, 0, 0, 0}, {0, 0, -8, 2}};
    for (const Case& c : cubic)
        EXPECT_NEAR(c.expected, LightProbes::SolveCubic(c.a, c.b, c.c), 1e-5f) << c.a << " " << c.b << " " << c.c;
    // Here the factors are a t² + b t + c. With a = 0 it is a line, 3 / 2 = 1.5; a slope as small
    // as 1e-6 gives 0 instead of a huge offset, as does an equation without real roots. Of two
    // roots the larger is taken.
    const Case quadratic[] = {{0, 2, -3, 1.5f}, {0, 1e-6f, 5, 0}, {1, 0, 1, 0}, {1, -3, 2, 2}, {2, 0, -8, 2}};
    for (const Case& c : quadratic)
        EXPECT_NEAR(c.expected, LightProbes::SolveQuadratic(c.a, c.b, c.c), 1e-5f) << c.a << " " << c.b << " " << c.c;
}

TEST_F(LightProbesTest, WithoutCellsEverythingIsZeroAndTheRememberedCellStays)
{
    LightProbes* probes = Make();
    probes->SetBakedData({Vector3f(0, 0, 0)}, {Filled(3)}, {}, {Vector3f(0, 0, 0)});
    float coefficients[27];
    // The outputs start with values other than 0, so the checks show that the call writes them
    // rather than leaving them alone.
    float weights[4] = {5, 5, 5, 5};
    for (float& c : coefficients)
        c = 9;
    int remembered = 7;
    int start = 3;
    probes->GetInterpolatedLightProbe(Vector3f(1, 2, 3), &remembered, start, coefficients, weights);
    // Start reports -1 for "no cell", but the caller's remembered cell is not touched and can be
    // used again once there are cells.
    EXPECT_EQ(-1, start);
    EXPECT_EQ(7, remembered);
    for (float c : coefficients)
        EXPECT_EQ(0.0f, c);
    for (float w : weights)
        EXPECT_EQ(0.0f, w);
}

TEST_F(LightProbesTest, DamagedCellsLightNothing)
{
    struct Case
    {
        int corner, neighbor, coefficientSets, hullRays;
        const char* problem;
    };
    // Each row breaks one rule and keeps the rest valid. There are four probes and one cell, so
    // corners may be 0 to 3 here and 0 is the one valid neighbour.
    const Case cases[] = {
        {99, 0, 4, 4, "cell 0 names probe 99 of 4"},
        {-3, 0, 4, 4, "cell 0 names probe -3 of 4"},
        {1, 5, 4, 4, "cell 0 names neighbour 5 of 1 cells"},
        {1, -1, 4, 4, "cell 0 names neighbour -1 of 1 cells"},
        {1, 0, 3, 4, "3 coefficient sets for 4 probes"},
        {1, 0, 4, 2, "2 hull rays for 4 probes"},
    };
    for (const Case& c : cases)
    {
        LightProbes* probes = Make();
        probes->SetName("Baked");
        Tetrahedron cell = InnerCell(c.corner, 2, 3, 0);
        // The bad neighbour sits on face 2, so a check of the first face alone would miss it.
        for (int k = 0; k < 4; ++k)
            cell.neighbors[k] = k == 2 ? c.neighbor : 0;
        // The recorder has to exist before SetBakedData, which is where the message is logged. It
        // is new in each round, so the count of 1 covers this case alone.
        LogRecorder log;
        probes->SetBakedData(std::vector<Vector3f>(4, Vector3f(0, 0, 0)), std::vector<LightProbeCoefficients>(size_t(c.coefficientSets), Filled(1)),
                             {cell}, std::vector<Vector3f>(size_t(c.hullRays), Vector3f(0, 0, 1)));
        EXPECT_EQ(1u, log.Count(std::string("Light probes 'Baked' are damaged: ") + c.problem + "; they light nothing.")) << c.problem;
        // All cells are dropped and the positions stay. A lookup then takes the same path as for
        // probes without cells.
        EXPECT_EQ(0, probes->GetTetrahedraSize());
        EXPECT_EQ(4, probes->GetPositionCount());
        float coefficients[27];
        float weights[4];
        int start = -1;
        probes->GetInterpolatedLightProbe(Vector3f(0.1f, 0.1f, 0.1f), nullptr, start, coefficients, weights);
        for (float v : coefficients)
            EXPECT_EQ(0.0f, v);
    }
}

TEST_F(LightProbesTest, SettingCoefficientsNeedsOneSetPerProbe)
{
    LightProbes* probes = Make();
    probes->SetBakedData(std::vector<Vector3f>(4, Vector3f(0, 0, 0)), std::vector<LightProbeCoefficients>(4, Filled(1)), {},
                         std::vector<Vector3f>(4, Vector3f(0, 0, 0)));
    // One float short of four sets: 107 / 27 gives 3 whole sets, the number named in the message.
    std::vector<float> values(27 * 4 - 1, 2.0f);
    LogRecorder log;
    EXPECT_FALSE(probes->SetCoefficients(values.data(), int(values.size())));
    EXPECT_EQ(1u, log.Count("Number of coefficient sets (3) has to be equal to current light probe count (4)."));
    EXPECT_FALSE(probes->SetCoefficients(nullptr, 27 * 4));
    // Both refused calls must leave the old values in place, down to the last coefficient of the
    // last probe.
    EXPECT_EQ(1.0f, probes->GetCoefficients()[3].sh[26]);
    // The added float is number 107, that is coefficient 26 of set 3, so a 7 there shows that the
    // values are read to the end.
    values.push_back(7.0f);
    EXPECT_TRUE(probes->SetCoefficients(values.data(), int(values.size())));
    ASSERT_EQ(4u, probes->GetCoefficients().size());
    EXPECT_EQ(2.0f, probes->GetCoefficients()[0].sh[0]);
    EXPECT_EQ(7.0f, probes->GetCoefficients()[3].sh[26]);
}
} // namespace

namespace
{
TEST_F(LightProbesTest, TheSerializedFormWritesMatricesRowByRowUnderTheBakesTypeNames)
{
    Tetrahedron cell = InnerCell(1, 2, 3, 0);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            cell.matrix.Get(row, column) = float(10 * row + column);
    for (int k = 0; k < 4; ++k)
        cell.neighbors[k] = 0;
    LightProbes* source = Make();
    source->SetName("Round");
    source->SetBakedData({Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1)}, {Filled(1), Filled(2), Filled(3), Filled(4)},
                         {cell}, std::vector<Vector3f>(4, Vector3f(0, 0, 1)));
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*source, bytes);

    // After the name: positions, the coefficient sets, the cell's eight indices and its matrix
    // row by row, the hull rays.
    const size_t nameBytes = 4 + 8;
    // The name, then the positions with their count (4 + 48), the coefficient sets with theirs (4
    // + 432) and the cell count (4) put the cell at byte 504.
    const size_t cellStart = nameBytes + 4 + 4 * 12 + 4 + 4 * 27 * 4 + 4;
    // From there follow 32 bytes of indices, 48 of matrix, the ray count and 48 bytes of rays, 636
    // in all. An added or reordered field changes these sums.
    ASSERT_EQ(cellStart + 8 * 4 + 12 * 4 + 4 + 4 * 12, bytes.size());
    float matrixRead[12];
    memcpy(matrixRead, bytes.data() + cellStart + 8 * 4, sizeof(matrixRead));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(float(10 * (i / 4) + i % 4), matrixRead[i]) << i;
    // In memory the matrix is column by column.
    EXPECT_EQ(10.0f, cell.matrix.m_Data[1]);
    EXPECT_EQ(1.0f, cell.matrix.m_Data[3]);

    LightProbes* loaded = Make();
    DeserializeObjectFromBytes(*loaded, bytes);
    loaded->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_EQ(1, loaded->GetTetrahedraSize());
    EXPECT_EQ(4, loaded->GetPositionCount());
    EXPECT_EQ(3.0f, loaded->GetCoefficients()[2].sh[26]);
    float weights[4];
    // Corner 3 is at the origin, so the offset (1, 0, 0) picks out column 0: 0, 10 and 20. Had
    // loading swapped rows and columns it would be 0, 1 and 2.
    loaded->GetTetrahedronWeights(0, Vector3f(1, 0, 0), weights);
    EXPECT_EQ(0.0f, weights[0]);
    EXPECT_EQ(10.0f, weights[1]);
    EXPECT_EQ(20.0f, weights[2]);

    TypeTree tree;
    BuildTypeTree(*loaded, tree);
    const std::string described = DescribeTree(tree);
    // The names are part of the format: coefficients and indices are separate numbered fields, and
    // matrix elements are named by row, then column.
    const char* const inOrder[] = {"string m_Name",          "vector bakedPositions", "Vector3f data",   "vector bakedCoefficients",
                                   "LightmapData data",      "float sh[0]",           "float sh[26]",    "vector tetrahedra",
                                   "Tetrahedron data",       "SInt32 indices[0]",     "SInt32 neighbors[3]", "Matrix3x4f matrix",
                                   "float e00",              "float e01",             "float e23",       "vector hullRays"};
    size_t at = 0;
    for (const char* line : inOrder)
    {
        // Searching on from the last match checks the order as well as the presence of the fields.
        const size_t found = described.find(line, at);
        ASSERT_NE(std::string::npos, found) << line << "\n" << described;
        at = found;
    }
}
} // namespace
