/*
 * Builds orthonormal frames and moves or blends vectors by direction and length. Slerp and
 * RotateTowards turn a unit direction with an axis-angle matrix and treat length separately. Both
 * need a rotation axis, so they fall back to straight-line movement when a vector is too short or
 * the two are nearly parallel, and take an axis from OrthoNormalVector when they are nearly
 * opposite.
 */
#include "Runtime/Math/Vector3.h"

#include "Runtime/Math/Matrix3x3.h"

Vector3f OrthoNormalVector(const Vector3f& n)
{
    // n must be unit length. Choosing the plane by |z| against 1/sqrt(2) keeps the divisor at
    // 0.707 or more. (0, 0, 1) gives (0, -1, 0).
    if (Abs(n.z) > 0.70710677f)
    {
        const float length = std::sqrt(n.y * n.y + n.z * n.z);
        return Vector3f(0.0f, -n.z / length, n.y / length);
    }
    const float length = std::sqrt(n.x * n.x + n.y * n.y);
    return Vector3f(-n.y / length, n.x / length, 0.0f);
}

static void OrthoNormalizeNormal(Vector3f* normal)
{
    // Too short to have a direction: the x axis stands in, so later steps still get a unit normal.
    const float length = Magnitude(*normal);
    if (length > 0.00001f)
        *normal /= length;
    else
        *normal = Vector3f(1.0f, 0.0f, 0.0f);
}

void OrthoNormalize(Vector3f* normal, Vector3f* tangent)
{
    // The normal must be unit length before the projection below, which removes the tangent's part
    // along it. The normal keeps its direction; the tangent gives way.
    OrthoNormalizeNormal(normal);

    *tangent -= *normal * Dot(*normal, *tangent);
    const float length = Magnitude(*tangent);
    if (length < 0.00001f)
        *tangent = OrthoNormalVector(*normal);
    else
        *tangent /= length;
}

void OrthoNormalize(Vector3f* normal, Vector3f* tangent, Vector3f* binormal)
{
    OrthoNormalizeNormal(normal);

    *tangent -= *normal * Dot(*normal, *tangent);
    float length = Magnitude(*tangent);
    if (length > 0.00001f)
        *tangent /= length;
    else
        *tangent = OrthoNormalVector(*normal);

    // Normal and tangent are already perpendicular, so both dots can be taken up front. The
    // binormal keeps the side it was on, so the frame may have either handedness; only the
    // fallback fixes it as normal x tangent.
    const float dotNormal = Dot(*normal, *binormal);
    const float dotTangent = Dot(*tangent, *binormal);
    *binormal -= *normal * dotNormal;
    *binormal -= *tangent * dotTangent;
    length = Magnitude(*binormal);
    if (length > 0.00001f)
        *binormal /= length;
    else
        *binormal = Cross(*normal, *tangent);
}

Vector3f Slerp(const Vector3f& a, const Vector3f& b, float t)
{
    const float lengthA = Magnitude(a);
    const float lengthB = Magnitude(b);
    if (lengthA < 0.00001f || lengthB < 0.00001f)
        return Lerp(a, b, t);

    const float cosine = Dot(a, b) / (lengthA * lengthB);
    // Nearly parallel vectors have a cross product too small to give an axis. The two cosine
    // limits also keep acos within its domain.
    if (cosine > 0.99999f)
        return Lerp(a, b, t);

    const Vector3f direction = a / lengthA;
    Matrix3x3f rotation;
    if (cosine < -0.99999f)
        rotation.SetAxisAngle(OrthoNormalVector(direction), t * kPI);
    else
        rotation.SetAxisAngle(Normalize(Cross(a, b)), t * std::acos(cosine));
    // Length is blended linearly, apart from the turn: halfway from (2, 0, 0) to (0, 4, 0) is
    // length 3 at 45 degrees.
    return rotation.MultiplyVector3(direction) * (lengthA + (lengthB - lengthA) * t);
}

Vector3f RotateTowards(const Vector3f& current, const Vector3f& target, float maxRadians, float maxMagnitudeDelta)
{
    const float currentLength = Magnitude(current);
    const float targetLength = Magnitude(target);
    if (currentLength > 0.00001f && targetLength > 0.00001f)
    {
        const Vector3f currentDirection = current / currentLength;
        const Vector3f targetDirection = target / targetLength;
        const float cosine = Dot(currentDirection, targetDirection);
        // Skipped when the directions already agree; the linear step below then changes the
        // length.
        if (cosine <= 0.99999f)
        {
            Matrix3x3f rotation;
            if (cosine < -0.99999f)
                rotation.SetAxisAngle(OrthoNormalVector(currentDirection), maxRadians);
            else
                rotation.SetAxisAngle(Normalize(Cross(currentDirection, targetDirection)),
                                      FloatMin(std::acos(cosine), maxRadians));
            return rotation.MultiplyVector3(currentDirection) * MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
        }
    }
    return MoveTowards(current, target, maxMagnitudeDelta);
}

Vector3f MoveTowards(const Vector3f& current, const Vector3f& target, float maxDistance)
{
    const Vector3f delta = target - current;
    const float sqrDistance = SqrMagnitude(delta);
    // Within reach the target itself is returned, so repeated steps end on it exactly. Otherwise
    // (0, 0, 0) towards (3, 4, 0) by 2 gives (1.2, 1.6, 0).
    if (sqrDistance > maxDistance * maxDistance)
    {
        const float distance = std::sqrt(sqrDistance);
        if (distance > 0.00001f)
            return current + delta / distance * maxDistance;
        return current;
    }
    return target;
}

Vector3f NormalizeRobust(const Vector3f& v, float& invOriginalLength)
{
    Vector3f c;
    float largest = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        // Tiny components become exactly 0, which makes the comparison with 0 below reliable.
        c[i] = Abs(v[i]) < 0.00001f ? 0.0f : v[i];
        largest = FloatMax(largest, Abs(c[i]));
    }
    if (largest == 0.0f)
    {
        // No direction left: the y axis is returned, and the zero inverse length tells the caller
        // so.
        invOriginalLength = 0.0f;
        return Vector3f(0.0f, 1.0f, 0.0f);
    }
    // Scaling the largest component to 1 keeps the squares from overflowing. (0, 3, 4) becomes (0,
    // 0.75, 1) with length 1.25, so the inverse length is 1 / (4 * 1.25) = 0.2.
    c /= largest;
    const float length = Magnitude(c);
    invOriginalLength = 1.0f / (largest * length);
    return c / length;
}

Vector3f NormalizeRobust(const Vector3f& v)
{
    float invLength;
    return NormalizeRobust(v, invLength);
}
