/*
 * Compares the 4x4 matrix kernels bit for bit with a plain scalar product. Seeded random matrices
 * go through both ScalarProduct and the kernel, and ExpectSameBits demands identical results, so a
 * kernel has to add the four products in the same order and round each one. The check is repeated
 * with the output stored over an input. Transpose and copy are tested element by element or byte
 * by byte.
 */
#include "Runtime/Math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace MatrixKernelsTest
{

Matrix4x4f RandomMatrix(std::mt19937& rng)
{
    // Magnitudes from 1/16 to 4 with either sign: no products or sums come near the denormals.
    std::uniform_real_distribution<float> magnitude(0.0625f, 4.0f);
    Matrix4x4f m;
    for (int i = 0; i < 16; ++i)
        m[i] = (rng() & 1) ? magnitude(rng) : -magnitude(rng);
    return m;
}

// Column j = ((a.C0 b[4j] + a.C1 b[4j+1]) + a.C2 b[4j+2]) + a.C3 b[4j+3], each product rounded.
Matrix4x4f ScalarProduct(const Matrix4x4f& a, const Matrix4x4f& b)
{
    Matrix4x4f r;
    for (int j = 0; j < 4; ++j)
        for (int row = 0; row < 4; ++row)
        {
            // Storage is column by column: element (row, column) is at 4 * column + row. For j = 1
            // and row = 2 the result is r[6] = a[2] b[4] + a[6] b[5] + a[10] b[6] + a[14] b[7].
            float sum = a[row] * b[4 * j];
            sum = sum + a[4 + row] * b[4 * j + 1];
            sum = sum + a[8 + row] * b[4 * j + 2];
            sum = sum + a[12 + row] * b[4 * j + 3];
            r[4 * j + row] = sum;
        }
    return r;
}

void ExpectSameBits(const Matrix4x4f& expected, const Matrix4x4f& actual)
{
    // Unlike ==, memcmp also tells -0 from 0, and it allows no tolerance.
    EXPECT_EQ(0, std::memcmp(expected.m_Data, actual.m_Data, sizeof(expected.m_Data)));
}

class MatrixKernels : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(MatrixKernels, ProductMatchesTheScalarOrderWithSeparateAndAliasedOutput)
{
    std::mt19937 rng(GetParam());
    const Matrix4x4f a = RandomMatrix(rng), b = RandomMatrix(rng);
    const Matrix4x4f expected = ScalarProduct(a, b);

    Matrix4x4f separate;
    MatrixProduct4x4(a, b, separate);
    ExpectSameBits(expected, separate);

    // A kernel that stored a result column before it had read all of the first input would spoil
    // the later columns here.
    Matrix4x4f intoA = a;
    MatrixProduct4x4(intoA, b, intoA);
    ExpectSameBits(expected, intoA);

    Matrix4x4f intoB = b;
    MatrixProduct4x4(a, intoB, intoB);
    ExpectSameBits(expected, intoB);

    Matrix4x4f self = a;
    MatrixProduct4x4(self, self, self);
    ExpectSameBits(ScalarProduct(a, a), self);

    Matrix4x4f alias = a;
    MultiplyMatrices4x4(alias, b, alias);
    ExpectSameBits(expected, alias);
}

TEST_P(MatrixKernels, ArrayAndSkinProductsMatchTheScalarOrder)
{
    std::mt19937 rng(GetParam());
    // The seeds 1, 2, 3, 17 and 1234 give lengths 2, 3, 4, 3 and 5.
    const int n = 1 + int(GetParam() % 5);
    std::vector<Matrix4x4f> a(n), b(n), out(n);
    for (int i = 0; i < n; ++i)
    {
        a[i] = RandomMatrix(rng);
        b[i] = RandomMatrix(rng);
    }
    const Matrix4x4f base = RandomMatrix(rng);

    MatrixProductArray4x4(a.data(), b.data(), out.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectSameBits(ScalarProduct(a[i], b[i]), out[i]);

    // Grouping matters: float products are not associative, so base * (a * b) and (base * a) * b
    // can differ in the last bits.
    SkinMatrixProduct(base, a.data(), b.data(), out.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectSameBits(ScalarProduct(base, ScalarProduct(a[i], b[i])), out[i]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatrixKernels, ::testing::Values(1u, 2u, 3u, 17u, 1234u));

TEST(MatrixKernels, TransposeSwapsRowsAndColumnsAlsoInPlace)
{
    std::mt19937 rng(5);
    const Matrix4x4f m = RandomMatrix(rng);
    Matrix4x4f t;
    MatrixTranspose4x4(m.m_Data, t.m_Data);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m[4 * c + r], t[4 * r + c]);

    Matrix4x4f inPlace = m;
    MatrixTranspose4x4(inPlace.m_Data, inPlace.m_Data);
    ExpectSameBits(t, inPlace);
}

TEST(MatrixKernels, CopyMatrixCopiesAllSixteenElements)
{
    std::mt19937 rng(6);
    const Matrix4x4f m = RandomMatrix(rng);
    float out[17];
    // The seventeenth float is a guard that shows a write past the sixteen elements (64 bytes).
    out[16] = 42.0f;
    CopyMatrix(m.m_Data, out);
    EXPECT_EQ(0, std::memcmp(m.m_Data, out, 64));
    EXPECT_EQ(42.0f, out[16]);
}

}
