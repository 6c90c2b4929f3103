using VornaEngine;
using VornaTest;

[TestFixture]
public class MathUtilTests
{
    static void Near(float expected, float actual, float tolerance, string what)
    {
        Assert.IsTrue(Mathf.Abs(expected - actual) <= tolerance, what + ": expected " + expected.ToString("R") + ", got " + actual.ToString("R"));
    }

    static void Near(Vector3 expected, Vector3 actual, float tolerance, string what)
    {
        Assert.IsTrue((expected - actual).magnitude <= tolerance, what + ": expected " + expected.ToString("F6") + ", got " + actual.ToString("F6"));
    }

    [Test]
    public void YawIsCompassDegreesOnTheGround()
    {
        Near(90, MathUtil.Yaw(new Vector3(1, 5, 0)), 1e-4f, "+x");
        Near(180, MathUtil.Yaw(new Vector3(0, 0, -1)), 1e-4f, "-z");
        Near(0, MathUtil.Yaw(new Vector3(0, -3, 2)), 0, "+z");
        Near(-45, MathUtil.Yaw(new Vector3(-1, 0, 1)), 1e-4f, "-x+z");
        Near(-90, MathUtil.YawBetween(new Vector3(5, 0, 5), new Vector3(2, 9, 5)), 1e-4f, "between");
    }

    [Test]
    public void YawOrDefaultComparesSquaredHorizontalLengths()
    {
        Assert.AreEqual(45f, MathUtil.YawOrDefault(new Vector3(0.1f, 0, 0), 45, 0.5f));
        Assert.AreEqual(45f, MathUtil.YawOrDefault(new Vector3(0, 100, 0), 45, 0), "a vertical vector has no yaw");
        Near(90, MathUtil.YawOrDefault(new Vector3(0.6f, 0, 0), 45, 0.5f), 1e-4f, "longer than the minimum");
        Near(90, MathUtil.YawOrDefault(new Vector3(1e-3f, 0, 0), 45, 0), 1e-4f, "minimum 0");
        Assert.AreEqual(7f, MathUtil.YawBetweenOrDefault(new Vector3(1, 0, 1), new Vector3(1, 4, 1.2f), 7, 0.5f));
        Near(0, MathUtil.YawBetweenOrDefault(new Vector3(1, 0, 1), new Vector3(1, 4, 2), 7, 0.5f), 1e-4f, "between, long enough");
    }

    [Test]
    public void FlatNormalizedDropsTheHeightButKeepsAVerticalVectorWhole()
    {
        Near(new Vector3(0.6f, 0, 0.8f), MathUtil.FlatNormalized(new Vector3(3, 7, 4)), 1e-6f, "(3, 7, 4)");
        Vector3 vertical = MathUtil.FlatNormalized(new Vector3(0, 3, 0));
        Assert.IsTrue(vertical.x == 0 && vertical.y == 3 && vertical.z == 0, "(0, 3, 0) unchanged, got " + vertical);
        Vector3 tiny = new Vector3(1e-13f, 2, 0);
        Assert.IsTrue(MathUtil.FlatNormalized(tiny) == tiny, "below the threshold");
    }

    [Test]
    public void RotationsFromYawTurnForwardOntoTheDirection()
    {
        Near(new Vector3(1, 0, 0), MathUtil.QuaternionFromAngle(90) * new Vector3(0, 0, 1), 1e-6f, "90 turns +z onto +x");
        foreach (float yaw in new[] { -170f, -90f, -30f, 0f, 15f, 135f, 179f })
        {
            Vector3 direction = MathUtil.DirectionFromYaw(yaw);
            Near(direction, MathUtil.QuaternionFromAngle(yaw) * Vector3.forward, 1e-5f, "yaw " + yaw);
            Near(direction, Quaternion.Euler(0, yaw, 0) * Vector3.forward, 1e-5f, "engine rotation, yaw " + yaw);
            Near(yaw, MathUtil.Yaw(direction), 1e-3f, "round trip");
        }
    }

    [Test]
    public void HorizontalMeasuresIgnoreHeight()
    {
        Vector3 a = new Vector3(1, 100, 2);
        Vector3 b = new Vector3(4, -50, 6);
        Assert.AreEqual(25f, MathUtil.HorizontalSqrDistance(a, b));
        Assert.AreEqual(5f, MathUtil.HorizontalDistance(a, b));
        Assert.AreEqual(5f, MathUtil.HorizontalSqrMagnitude(a));
        Near(Mathf.Sqrt(5), MathUtil.HorizontalMagnitude(a), 1e-6f, "magnitude");
        Assert.AreEqual(16f, MathUtil.HorizontalDot(a, b));
        Assert.AreEqual(Vector3.Cross(a, b).y, MathUtil.HorizontalCross(a, b));
        Vector3 abs = MathUtil.Abs(new Vector3(-1, 2, -3));
        Assert.IsTrue(abs == new Vector3(1, 2, 3), "abs " + abs);
    }
}
