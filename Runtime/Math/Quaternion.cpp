/*
 * Converts rotations between Euler angles, matrices and unit quaternions, and builds them from
 * directions. Matrices are the common middle step: Euler extraction reads angles off one, while
 * FromToRotation and LookRotation build one and pass it to MatrixToQuaternion. Nothing here keeps
 * state between calls. Quaternion inputs are expected to have unit length, since the matrix
 * formulas do not normalise them.
 */
#include "Runtime/Math/Quaternion.h"

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"

Quaternionf EulerToQuaternion(const Vector3f& euler)
{
    const float hx = euler.x * 0.5f, hy = euler.y * 0.5f, hz = euler.z * 0.5f;
    const Quaternionf qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternionf qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternionf qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    return (qy * qx) * qz;
}

static float WrapEulerAngle(float angle)
{
    // One turn is enough because asin and atan2 return values within [-pi, pi]: -pi/2 becomes 3
    // pi/2. Values down to -0.0001 stay as they are, so rounding noise around zero does not jump
    // to almost a full turn.
    const float kTwoPI = 2.0f * kPI;
    if (angle < -0.0001f)
        angle += kTwoPI;
    if (angle > 6.2830853f)
        angle -= kTwoPI;
    return angle;
}

Vector3f QuaternionToEuler(const Quaternionf& q)
{
    Matrix3x3f m;
    QuaternionToMatrix(q, m);

    Vector3f v;
    // For the order z, x, y this element is -sin(x). Near +-1 the y and z axes line up and atan2
    // would get two tiny arguments, so from 0.999 on, about 2.6 degrees from the pole, x snaps to
    // a quarter turn.
    const float m12 = m.Get(1, 2);
    if (m12 < 0.999f)
    {
        if (m12 > -0.999f)
        {
            v.x = std::asin(-m12);
            v.y = std::atan2(m.Get(0, 2), m.Get(2, 2));
            v.z = std::atan2(m.Get(1, 0), m.Get(1, 1));
        }
        else
        {
            v.x = kPI * 0.5f;
            // Only y - z can be recovered at this pole, so z is set to 0 and y takes it all; at
            // the other pole it is y + z.
            v.y = std::atan2(m.Get(0, 1), m.Get(0, 0));
            v.z = 0.0f;
        }
    }
    else
    {
        v.x = -kPI * 0.5f;
        v.y = std::atan2(-m.Get(0, 1), m.Get(0, 0));
        v.z = 0.0f;
    }

    v.x = WrapEulerAngle(v.x);
    v.y = WrapEulerAngle(v.y);
    v.z = WrapEulerAngle(v.z);
    return v;
}

void QuaternionToMatrix(const Quaternionf& q, Matrix3x3f& m)
{
    QuaternionToRotationElements(q, m);
}

void QuaternionToMatrix(const Quaternionf& q, Matrix4x4f& m)
{
    // The helper writes just the upper-left 3x3, so the rest must already be identity.
    m.SetIdentity();
    QuaternionToRotationElements(q, m);
}

void MatrixToQuaternion(const Matrix3x3f& m, Quaternionf& q)
{
    const float trace = m.Get(0, 0) + m.Get(1, 1) + m.Get(2, 2);
    // For a rotation the trace is 4w^2 - 1, so root is 2w and the differences are 4wx, 4wy and
    // 4wz. Identity: trace 3, root 2, w 1.
    if (trace > 0.0f)
    {
        float root = std::sqrt(trace + 1.0f);
        q.w = 0.5f * root;
        root = 0.5f / root;
        q.x = (m.Get(2, 1) - m.Get(1, 2)) * root;
        q.y = (m.Get(0, 2) - m.Get(2, 0)) * root;
        q.z = (m.Get(1, 0) - m.Get(0, 1)) * root;
    }
    else
    {
        // With w small, dividing by it would lose precision, so the largest diagonal element picks
        // the component to solve first. A half turn about y has diagonal (-1, 1, -1): i = 1, root
        // = 2, y = 1, w = 0.
        static const int kNext[3] = {1, 2, 0};
        int i = 0;
        if (m.Get(1, 1) > m.Get(0, 0))
            i = 1;
        if (m.Get(2, 2) > m.Get(i, i))
            i = 2;
        const int j = kNext[i];
        const int k = kNext[j];

        float root = std::sqrt(m.Get(i, i) - m.Get(j, j) - m.Get(k, k) + 1.0f);
        float* axes[3] = {&q.x, &q.y, &q.z};
        *axes[i] = 0.5f * root;
        root = 0.5f / root;
        q.w = (m.Get(k, j) - m.Get(j, k)) * root;
        *axes[j] = (m.Get(j, i) + m.Get(i, j)) * root;
        *axes[k] = (m.Get(k, i) + m.Get(i, k)) * root;
    }
    q = Normalize(q);
}

Quaternionf FromToRotation(const Vector3f& from, const Vector3f& to)
{
    const float fromLength = Magnitude(from);
    const float toLength = Magnitude(to);
    if (fromLength < 0.00001f || toLength < 0.00001f)
        return Quaternionf::identity();

    Matrix3x3f m;
    m.SetFromToRotation(from / fromLength, to / toLength);
    Quaternionf q;
    MatrixToQuaternion(m, q);
    return q;
}

bool LookRotation(const Vector3f& forward, const Vector3f& up, Quaternionf* result)
{
    const float forwardLength = Magnitude(forward);
    if (forwardLength < 0.00001f)
        return false;
    const Vector3f z = forward / forwardLength;

    // Zero when up is parallel to forward. up is not normalised, so a very short up fails the
    // length test too.
    Vector3f x = Cross(up, z);
    const float xLength = Magnitude(x);
    if (xLength < 0.00001f)
        return false;
    x /= xLength;

    const Vector3f y = Cross(z, x);
    // Written as a negated less-than so that NaN input, which passes the earlier length tests, is
    // rejected here.
    if (!(Abs(SqrMagnitude(y) - 1.0f) < 0.000001f))
        return false;

    Matrix3x3f m;
    m.SetBasis(x, y, z);
    MatrixToQuaternion(m, *result);
    return true;
}

Quaternionf Slerp(const Quaternionf& q1, const Quaternionf& q2, float t)
{
    float dot = Dot(q1, q2);
    Quaternionf to = q2;
    if (dot < 0.0f)
    {
        // q and -q are the same rotation; flipping one picks the shorter arc.
        dot = -dot;
        to = -q2;
    }

    // Below about 18 degrees between the quaternions, Lerp is close enough, and this keeps
    // sin(angle) away from zero and acos within its domain.
    if (dot >= 0.95f)
        return Lerp(q1, to, t);

    const float angle = std::acos(dot);
    return (q1 * std::sin((1.0f - t) * angle) + to * std::sin(t * angle)) / std::sin(angle);
}
