using VornaEngine;

// Ground-plane helpers: x and z only, compass yaw in degrees (0 along +z, 90 along +x).
public static class MathUtil
{
    const float DegreesPerRadian = 57.29578f;
    const float RadiansPerDegree = 0.017453292f;
    const float ZeroLength = 1e-12f;

    public static float HorizontalSqrMagnitude(Vector3 v)
    {
        return v.x * v.x + v.z * v.z;
    }

    public static float HorizontalSqrDistance(Vector3 a, Vector3 b)
    {
        float dx = b.x - a.x;
        float dz = b.z - a.z;
        return dx * dx + dz * dz;
    }

    public static float HorizontalMagnitude(Vector3 v)
    {
        return Mathf.Sqrt(HorizontalSqrMagnitude(v));
    }

    public static float HorizontalDistance(Vector3 a, Vector3 b)
    {
        return Mathf.Sqrt(HorizontalSqrDistance(a, b));
    }

    public static float Yaw(Vector3 v)
    {
        return Mathf.Atan2(v.x, v.z) * DegreesPerRadian;
    }

    public static float YawBetween(Vector3 a, Vector3 b)
    {
        return Mathf.Atan2(b.x - a.x, b.z - a.z) * DegreesPerRadian;
    }

    public static float YawOrDefault(Vector3 v, float fallback, float minLength)
    {
        return minLength * minLength < HorizontalSqrMagnitude(v) ? Yaw(v) : fallback;
    }

    public static float YawBetweenOrDefault(Vector3 a, Vector3 b, float fallback, float minLength)
    {
        return YawOrDefault(b - a, fallback, minLength);
    }

    public static Vector3 DirectionFromYaw(float yaw)
    {
        float r = yaw * RadiansPerDegree;
        return new Vector3(Mathf.Sin(r), 0, Mathf.Cos(r));
    }

    public static Quaternion QuaternionFromAngle(float yaw)
    {
        float h = yaw * 0.5f * RadiansPerDegree;
        return new Quaternion(0, Mathf.Sin(h), 0, Mathf.Cos(h));
    }

    // A vector without horizontal length comes back whole, y included.
    public static Vector3 FlatNormalized(Vector3 v)
    {
        float length = HorizontalMagnitude(v);
        if (length > ZeroLength)
            return new Vector3(v.x / length, 0, v.z / length);
        return v;
    }

    public static float HorizontalDot(Vector3 a, Vector3 b)
    {
        return a.x * b.x + a.z * b.z;
    }

    public static float HorizontalCross(Vector3 a, Vector3 b)
    {
        return a.z * b.x - a.x * b.z;
    }

    public static Vector3 Abs(Vector3 v)
    {
        return new Vector3(Mathf.Abs(v.x), Mathf.Abs(v.y), Mathf.Abs(v.z));
    }
}
