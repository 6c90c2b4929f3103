/*
 * Tests a matrix stack that saves matrices: Push stores the given matrix, and after Pop GetMatrix
 * gives back the one pushed last. The stack starts at depth 1 with identity and goes up to depth
 * 16. The last test does the same through PushDeviceMatrices and PopDeviceMatrices, which save and
 * restore the view, world and projection matrices of a device.
 */
#include <gtest/gtest.h>

#include "Runtime/Graphics/MatrixStack/MatrixStack.h"
#include "Tests/Runtime/Graphics/ImageLogCapture.h"
#include "Tests/Runtime/GfxDevice/ScopedNullGfxDevice.h"

namespace
{
Matrix4x4f Translation(float x)
{
    Matrix4x4f m;
    // The three axes get different values, so swapped components would show. For x other than 0
    // the result is never identity.
    m.SetTranslate(Vector3f(x, 2 * x, 3 * x));
    return m;
}

bool Equal(const Matrix4x4f& a, const Matrix4x4f& b)
{
    // Exact comparison is right here, since the stack should hand back the stored values without
    // any arithmetic.
    for (int i = 0; i < 16; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

bool IsIdentity(const Matrix4x4f& m)
{
    Matrix4x4f identity;
    identity.SetIdentity();
    return Equal(identity, m);
}
} // namespace

TEST(MatrixStack, FifteenPushesFitAndPopBackInReverseOrder)
{
    ImageLogCapture log;
    MatrixStack stack;
    EXPECT_TRUE(IsIdentity(stack.GetMatrix()));
    for (int i = 1; i <= 15; ++i)
        stack.Push(Translation(float(i)));
    // Depth starts at 1, so 15 pushes reach 16, the most the stack takes.
    EXPECT_EQ(16, stack.GetDepth());
    for (int i = 15; i >= 1; --i)
    {
        stack.Pop();
        EXPECT_TRUE(Equal(Translation(float(i)), stack.GetMatrix())) << "pop back to push " << i;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST(MatrixStack, PushesPastTheDepthAndPopsAtTheBottomLogAndChangeNothing)
{
    ImageLogCapture log;
    MatrixStack stack;
    stack.Pop();
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ("Matrix stack empty", log.Entries()[0].message);
    EXPECT_EQ("Runtime/Graphics/MatrixStack/MatrixStack.cpp", log.Entries()[0].file);
    EXPECT_EQ(kError, log.Entries()[0].mode);
    EXPECT_EQ(1, stack.GetDepth());
    EXPECT_TRUE(IsIdentity(stack.GetMatrix()));

    // Pushes 1 to 15 fit; 16 and 17 are refused with one message each. Together with the earlier
    // pop that makes 3 entries, and the next pop finds 15 on top.
    for (int i = 1; i <= 17; ++i)
        stack.Push(Translation(float(i)));
    ASSERT_EQ(3u, log.Entries().size());
    EXPECT_EQ("Matrix stack full depth reached", log.Entries()[1].message);
    EXPECT_EQ("Matrix stack full depth reached", log.Entries()[2].message);
    stack.Pop();
    EXPECT_TRUE(Equal(Translation(15.0f), stack.GetMatrix()));

    stack.Reset();
    EXPECT_EQ(1, stack.GetDepth());
    EXPECT_TRUE(IsIdentity(stack.GetMatrix()));
}

TEST(MatrixStack, DeviceMatricesSurvivePushChangePop)
{
    ImageLogCapture log;
    ScopedNullGfxDevice scoped;
    GfxDevice& device = scoped.device;
    // These stacks are shared by the whole program, so whatever earlier users left on them must go
    // first.
    GetViewMatrixStack().Reset();
    GetWorldMatrixStack().Reset();
    GetProjectionMatrixStack().Reset();

    // A pop with nothing pushed still sets the device, from the bottom slots.
    device.SetViewMatrix(Translation(5));
    device.SetWorldMatrix(Translation(5));
    device.SetProjectionMatrix(Translation(5));
    PopDeviceMatrices(device);
    // One message from each of the three stacks.
    EXPECT_EQ(3u, log.Entries().size());
    EXPECT_TRUE(IsIdentity(device.GetViewMatrix()));
    EXPECT_TRUE(IsIdentity(device.GetWorldMatrix()));
    EXPECT_TRUE(IsIdentity(device.GetProjectionMatrix()));

    Matrix4x4f projection;
    projection.SetOrtho(0, 1, 0, 1, -1, 100);
    device.SetViewMatrix(Translation(1));
    device.SetWorldMatrix(Translation(2));
    device.SetProjectionMatrix(projection);
    PushDeviceMatrices(device);
    device.SetViewMatrix(Translation(7));
    device.SetWorldMatrix(Translation(8));
    device.SetProjectionMatrix(Translation(9));
    PopDeviceMatrices(device);

    EXPECT_TRUE(Equal(Translation(1), device.GetViewMatrix()));
    EXPECT_TRUE(Equal(Translation(2), device.GetWorldMatrix()));
    EXPECT_TRUE(Equal(projection, device.GetProjectionMatrix()));
    // Still the 3 messages from before: a balanced push and pop logs nothing.
    EXPECT_EQ(3u, log.Entries().size());
}
