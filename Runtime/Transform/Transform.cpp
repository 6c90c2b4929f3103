#include "Runtime/Transform/Transform.h"

#include <cmath>
#include <string.h>

#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

using Vorna::GameObject;

namespace
{
const float kScaleEpsilon = 0.0001f;
const float kInverseScaleEpsilon = 0.00001f;
const float kAxisEpsilon = 0.00001f;
// Transforms updated without recursion by one matrix-cache query.
const int kMatrixCacheStackSize = 31;
const int kMaxPathNesting = 2000;

int s_FindByPathNesting = 0;

int CalculateTransformType(const Vector3f& scale)
{
    bool uniform = Abs(scale.x - scale.y) < kScaleEpsilon && Abs(scale.y - scale.z) < kScaleEpsilon;
    if (uniform)
    {
        if (Abs(scale.x - 1.0f) < kScaleEpsilon)
            return kNoScaleTransform;
        if (scale.x > 0.0f)
            return kUniformScaleTransform;
        return kNonUniformScaleTransform | kOddNegativeScaleTransform;
    }
    int type = kNonUniformScaleTransform;
    if (scale.x <= 0.0f || scale.y <= 0.0f || scale.z <= 0.0f)
        type |= kOddNegativeScaleTransform;
    return type;
}

Matrix3x3f RotationAndScale(const Quaternionf& rotation, const Vector3f& scale)
{
    Matrix3x3f rotationMatrix;
    QuaternionToMatrix(rotation, rotationMatrix);
    Matrix3x3f scaleMatrix;
    scaleMatrix.SetScale(scale);
    return rotationMatrix * scaleMatrix;
}

// A stack that keeps its first N entries inline: walks of ordinary hierarchies do not allocate.
template<class T, int N>
class InlineStack
{
public:
    InlineStack() : m_Size(0) {}
    void push(const T& value)
    {
        if (m_Size < N)
            m_Inline[m_Size] = value;
        else
            m_Overflow.push_back(value);
        m_Size++;
    }
    T pop()
    {
        m_Size--;
        if (m_Size < N)
            return m_Inline[m_Size];
        T value = m_Overflow.back();
        m_Overflow.pop_back();
        return value;
    }
    bool empty() const { return m_Size == 0; }
    int size() const { return m_Size; }
    const T& operator[](int index) const { return index < N ? m_Inline[index] : m_Overflow[index - N]; }

private:
    T m_Inline[N];
    std::vector<T> m_Overflow;
    int m_Size;
};

// The transform's ancestors from the root down, then the transform itself.
class ChainFromRoot
{
public:
    explicit ChainFromRoot(const Transform& transform)
    {
        for (const Transform* t = &transform; t != NULL; t = t->GetParent())
            m_Chain.push(t);
    }
    int size() const { return m_Chain.size(); }
    const Transform& operator[](int fromRoot) const { return *m_Chain[m_Chain.size() - 1 - fromRoot]; }

private:
    InlineStack<const Transform*, 32> m_Chain;
};

int HierarchyChildCount(GameObject& gameObject)
{
    Transform* transform = gameObject.QueryComponentExactType<Transform>();
    return transform != NULL ? transform->GetChildrenCount() : 0;
}

GameObject* HierarchyChild(GameObject& gameObject, int index)
{
    Transform* transform = gameObject.QueryComponentExactType<Transform>();
    Transform* child = transform != NULL ? transform->GetChild(index) : NULL;
    return child != NULL ? child->GetGameObject() : NULL;
}

bool MatchesName(const char* name, const char* path, size_t length)
{
    return strlen(name) == length && strncmp(name, path, length) == 0;
}
} // namespace

Transform::Transform(MemLabelId label, ObjectCreationMode mode)
    : Vorna::Component(label, mode),
      m_LocalRotation(Quaternionf::identity()),
      m_LocalPosition(Vector3f::zero),
      m_LocalScale(Vector3f::one),
      m_CachedTransformMatrix(Matrix4x4f::identity),
      m_CachedTransformType(kNoScaleTransform),
      m_HasCachedTransformMatrix(false),
      m_InternalTransformType(kNoScaleTransform),
      m_Children(stl_allocator<CachedPPtr<Transform> >(kMemTransform))
{
}

Transform::~Transform()
{
}

void Transform::InitializeClass()
{
    static const Vorna::GameObjectHierarchyHooks kHooks = { &HierarchyChildCount, &HierarchyChild };
    Vorna::SetGameObjectHierarchyHooks(&kHooks);
}

void Transform::CleanupClass()
{
    Vorna::SetGameObjectHierarchyHooks(NULL);
}

void Transform::RecalculateTransformType()
{
    m_InternalTransformType = (UInt8)CalculateTransformType(m_LocalScale);
}

int Transform::GetSupportedMessages()
{
    GameObject* gameObject = GetGameObject();
    return gameObject != NULL && gameObject->WillHandleMessage(kTransformChanged) ? kSupportsTransformChanged : 0;
}

void Transform::SendTransformChanged(int mask)
{
    struct Pending
    {
        Transform* transform;
        int mask;
    };
    InlineStack<Pending, 32> pending;
    pending.push(Pending{ this, mask });
    while (!pending.empty())
    {
        Pending current = pending.pop();
        Transform& transform = *current.transform;
        transform.m_HasCachedTransformMatrix = false;

        GameObject* gameObject = transform.GetGameObject();
        if (gameObject != NULL)
        {
            int supported = gameObject->GetSupportedMessages();
            if (supported == -1)
                supported = gameObject->UpdateSupportedMessages();
            if (supported & kSupportsTransformChanged)
                gameObject->SendMessage(kTransformChanged, current.mask, kMessageParameterInt);
        }

        // Children in order, each subtree before the next child.
        for (int i = transform.GetChildrenCount() - 1; i >= 0; i--)
        {
            Transform* child = transform.GetChild(i);
            if (child != NULL)
                pending.push(Pending{ child, current.mask | kPositionChanged });
        }
    }
}

void Transform::InvalidateMatrixCacheRecursively()
{
    InlineStack<Transform*, 32> pending;
    pending.push(this);
    while (!pending.empty())
    {
        Transform* transform = pending.pop();
        transform->m_HasCachedTransformMatrix = false;
        for (int i = 0; i < transform->GetChildrenCount(); i++)
        {
            Transform* child = transform->GetChild(i);
            if (child != NULL)
                pending.push(child);
        }
    }
}

// Local values

void Transform::SetLocalPosition(const Vector3f& position)
{
    m_LocalPosition = position;
    SendTransformChanged(kPositionChanged);
}

void Transform::SetLocalRotation(const Quaternionf& rotation)
{
    m_LocalRotation = NormalizeSafe(rotation);
    SendTransformChanged(kRotationChanged);
}

void Transform::SetLocalRotationRaw(const Quaternionf& rotation)
{
    m_LocalRotation = rotation;
    SendTransformChanged(kRotationChanged);
}

void Transform::SetLocalScale(const Vector3f& scale)
{
    m_LocalScale = scale;
    RecalculateTransformType();
    SendTransformChanged(kPositionChanged | kRotationChanged | kScaleChanged);
}

void Transform::SetLocalTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale)
{
    m_LocalPosition = position;
    m_LocalRotation = NormalizeSafe(rotation);
    m_LocalScale = scale;
    RecalculateTransformType();
    SendTransformChanged(kPositionChanged | kRotationChanged | kScaleChanged);
}

void Transform::SetLocalEulerAngles(const Vector3f& degrees)
{
    SetLocalRotation(EulerToQuaternion(degrees * kDeg2Rad));
}

Vector3f Transform::GetLocalEulerAngles() const
{
    return QuaternionToEuler(NormalizeSafe(m_LocalRotation)) * kRad2Deg;
}

// World values

Vector3f Transform::GetPosition() const
{
    Vector3f position = m_LocalPosition;
    for (const Transform* father = GetParent(); father != NULL; father = father->GetParent())
        position = father->m_LocalRotation * Scale(position, father->m_LocalScale) + father->m_LocalPosition;
    return position;
}

void Transform::SetPosition(const Vector3f& position)
{
    Transform* father = GetParent();
    SetLocalPosition(father != NULL ? father->InverseTransformPoint(position) : position);
}

Quaternionf Transform::GetRotation() const
{
    Quaternionf rotation = m_LocalRotation;
    for (const Transform* father = GetParent(); father != NULL; father = father->GetParent())
        rotation = father->m_LocalRotation * rotation;
    return rotation;
}

void Transform::SetRotation(const Quaternionf& rotation)
{
    Transform* father = GetParent();
    SetLocalRotationRaw(NormalizeSafe(father != NULL ? Conjugate(father->GetRotation()) * rotation : rotation));
}

void Transform::SetRotationRaw(const Quaternionf& rotation)
{
    Transform* father = GetParent();
    SetLocalRotationRaw(father != NULL ? Conjugate(father->GetRotation()) * rotation : rotation);
}

void Transform::GetPositionAndRotation(Vector3f& position, Quaternionf& rotation) const
{
    position = m_LocalPosition;
    rotation = m_LocalRotation;
    for (const Transform* father = GetParent(); father != NULL; father = father->GetParent())
    {
        position = father->m_LocalRotation * Scale(position, father->m_LocalScale) + father->m_LocalPosition;
        rotation = father->m_LocalRotation * rotation;
    }
}

int Transform::GetPositionAndRotationWithTransformType(Vector3f& position, Quaternionf& rotation) const
{
    position = m_LocalPosition;
    rotation = m_LocalRotation;
    int bits = m_InternalTransformType;
    for (const Transform* father = GetParent(); father != NULL; father = father->GetParent())
    {
        position = father->m_LocalRotation * Scale(position, father->m_LocalScale) + father->m_LocalPosition;
        rotation = father->m_LocalRotation * rotation;
        bits |= father->m_InternalTransformType;
    }
    return NormalizeTransformType(bits);
}

void Transform::SetPositionAndRotation(const Vector3f& position, const Quaternionf& rotation)
{
    SetPositionAndRotationWithoutNotification(position, rotation);
    SendTransformChanged(kPositionChanged | kRotationChanged);
}

void Transform::SetPositionAndRotationWithoutNotification(const Vector3f& position, const Quaternionf& rotation)
{
    Transform* father = GetParent();
    if (father != NULL)
    {
        m_LocalPosition = father->InverseTransformPoint(position);
        m_LocalRotation = NormalizeSafe(Conjugate(father->GetRotation()) * rotation);
    }
    else
    {
        m_LocalPosition = position;
        m_LocalRotation = NormalizeSafe(rotation);
    }
}

void Transform::SetPositionWithoutNotification(const Vector3f& position)
{
    Transform* father = GetParent();
    m_LocalPosition = father != NULL ? father->InverseTransformPoint(position) : position;
}

Vector3f Transform::TransformPoint(const Vector3f& point) const
{
    Vector3f result = point;
    for (const Transform* t = this; t != NULL; t = t->GetParent())
        result = t->m_LocalRotation * Scale(result, t->m_LocalScale) + t->m_LocalPosition;
    return result;
}

Vector3f Transform::InverseScaled(const Vector3f& v) const
{
    Vector3f result;
    for (int i = 0; i < 3; i++)
        result[i] = Abs(m_LocalScale[i]) <= kInverseScaleEpsilon ? 0.0f : v[i] / m_LocalScale[i];
    return result;
}

Vector3f Transform::InverseTransformPoint(const Vector3f& point) const
{
    ChainFromRoot chain(*this);
    Vector3f result = point;
    for (int i = 0; i < chain.size(); i++)
    {
        const Transform& t = chain[i];
        result = Conjugate(t.m_LocalRotation) * (result - t.m_LocalPosition);
        if (t.m_InternalTransformType != kNoScaleTransform)
            result = t.InverseScaled(result);
    }
    return result;
}

Vector3f Transform::TransformDirection(const Vector3f& direction) const
{
    return GetRotation() * direction;
}

Vector3f Transform::InverseTransformDirection(const Vector3f& direction) const
{
    return Conjugate(GetRotation()) * direction;
}

Matrix3x3f Transform::GetWorldRotationAndScale() const
{
    ChainFromRoot chain(*this);
    Matrix3x3f result = Matrix3x3f::identity;
    for (int i = 0; i < chain.size(); i++)
        result = result * RotationAndScale(chain[i].m_LocalRotation, chain[i].m_LocalScale);
    return result;
}

void Transform::SetWorldRotationAndScale(const Matrix3x3f& worldRotationAndScale)
{
    Vector3f previousScale = m_LocalScale;
    m_LocalScale = Vector3f::one;
    Matrix3x3f inverse = GetWorldRotationAndScale();
    // A father with zero scale leaves nothing to solve for: the scale stays as it was.
    if (inverse.Invert())
    {
        Matrix3x3f local = inverse * worldRotationAndScale;
        m_LocalScale = Vector3f(local.Get(0, 0), local.Get(1, 1), local.Get(2, 2));
    }
    else
        m_LocalScale = previousScale;
    RecalculateTransformType();
    SendTransformChanged(kPositionChanged | kRotationChanged | kScaleChanged);
}

Matrix3x3f Transform::GetWorldScale() const
{
    Matrix3x3f inverseRotation;
    QuaternionToMatrix(Conjugate(GetRotation()), inverseRotation);
    return inverseRotation * GetWorldRotationAndScale();
}

Vector3f Transform::GetWorldScaleLossy() const
{
    Matrix3x3f scale = GetWorldScale();
    return Vector3f(scale.Get(0, 0), scale.Get(1, 1), scale.Get(2, 2));
}

Vector3f Transform::GetOffsetPosition(const Vector3f& point, const Vector3f& localOffset) const
{
    return point + (TransformPoint(localOffset) - GetPosition());
}

void Transform::SetPositionWithLocalOffset(const Vector3f& point, const Vector3f& localOffset)
{
    SetPosition(GetOffsetPosition(point, localOffset));
}

void Transform::RotateAround(const Vector3f& worldAxis, float radians)
{
    Vector3f localAxis = InverseTransformDirection(worldAxis);
    if (SqrMagnitude(localAxis) <= kAxisEpsilon)
        return;
    m_LocalRotation = Normalize(m_LocalRotation * AxisAngleToQuaternion(Normalize(localAxis), radians));
    SendTransformChanged(kRotationChanged);
}

void Transform::RotateAroundLocal(const Vector3f& localAxis, float radians)
{
    if (SqrMagnitude(localAxis) <= kAxisEpsilon)
        return;
    m_LocalRotation = Normalize(AxisAngleToQuaternion(Normalize(localAxis), radians) * m_LocalRotation);
    SendTransformChanged(kRotationChanged);
}

// Matrices

int Transform::NormalizeTransformType(int bits) const
{
    if (bits & kNonUniformScaleTransform)
        bits &= ~kUniformScaleTransform;
    if (bits & kOddNegativeScaleTransform)
    {
        Vector3f scale = GetWorldScaleLossy();
        int negative = (scale.x < 0.0f) + (scale.y < 0.0f) + (scale.z < 0.0f);
        if ((negative & 1) == 0)
            bits &= ~kOddNegativeScaleTransform;
    }
    return bits;
}

int Transform::CalculateLocalMatrix(Matrix4x4f& matrix) const
{
    if (m_InternalTransformType == kNoScaleTransform)
        matrix.SetTR(m_LocalPosition, m_LocalRotation);
    else
        matrix.SetTRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    return m_InternalTransformType;
}

int Transform::UpdateLocalToWorldMatrixCache(Matrix4x4f& matrix)
{
    if (m_HasCachedTransformMatrix)
    {
        matrix = m_CachedTransformMatrix;
        return m_CachedTransformType;
    }

    Transform* stack[kMatrixCacheStackSize];
    int count = 0;
    Transform* above = this;
    while (above != NULL && !above->m_HasCachedTransformMatrix && count < kMatrixCacheStackSize)
    {
        stack[count++] = above;
        above = above->GetParent();
    }

    // A chain longer than the stack: the rest is computed without caching each step.
    int runningBits = 0;
    if (count == kMatrixCacheStackSize && above != NULL)
        runningBits = above->UpdateLocalToWorldMatrixCacheRecursive();

    for (int i = count - 1; i >= 0; i--)
    {
        Transform& entry = *stack[i];
        Matrix4x4f local;
        int localType = entry.CalculateLocalMatrix(local);
        Transform* father = i == count - 1 ? above : stack[i + 1];
        if (father != NULL)
        {
            MultiplyMatrices4x4(father->m_CachedTransformMatrix, local, entry.m_CachedTransformMatrix);
            runningBits |= father->m_CachedTransformType | localType;
        }
        else
        {
            entry.m_CachedTransformMatrix = local;
            runningBits |= localType;
        }
        entry.m_CachedTransformType = (UInt8)entry.NormalizeTransformType(runningBits);
        entry.m_HasCachedTransformMatrix = true;
    }

    matrix = m_CachedTransformMatrix;
    return m_CachedTransformType;
}

int Transform::UpdateLocalToWorldMatrixCacheRecursive()
{
    if (m_HasCachedTransformMatrix)
        return m_CachedTransformType;

    Matrix4x4f matrix;
    int bits = CalculateLocalMatrix(matrix);
    for (Transform* ancestor = GetParent(); ancestor != NULL; ancestor = ancestor->GetParent())
    {
        Matrix4x4f product;
        if (ancestor->m_HasCachedTransformMatrix)
        {
            MultiplyMatrices4x4(ancestor->m_CachedTransformMatrix, matrix, product);
            matrix = product;
            bits |= ancestor->m_CachedTransformType;
            break;
        }
        Matrix4x4f local;
        bits |= ancestor->CalculateLocalMatrix(local);
        MultiplyMatrices4x4(local, matrix, product);
        matrix = product;
    }
    m_CachedTransformMatrix = matrix;
    m_CachedTransformType = (UInt8)NormalizeTransformType(bits);
    m_HasCachedTransformMatrix = true;
    return bits;
}

Matrix4x4f Transform::GetLocalToWorldMatrix()
{
    Matrix4x4f matrix;
    UpdateLocalToWorldMatrixCache(matrix);
    return matrix;
}

Matrix4x4f Transform::GetWorldToLocalMatrix() const
{
    Matrix4x4f result = Matrix4x4f::identity;
    for (const Transform* t = this; t != NULL; t = t->GetParent())
    {
        Matrix4x4f inverseLocal;
        inverseLocal.SetTRInverse(t->m_LocalPosition, t->m_LocalRotation);
        if (t->m_InternalTransformType != kNoScaleTransform)
        {
            Matrix4x4f inverseScale;
            inverseScale.SetScale(t->InverseScaled(Vector3f::one));
            inverseLocal = inverseScale * inverseLocal;
        }
        result = result * inverseLocal;
    }
    return result;
}

Matrix4x4f Transform::WorldTR(bool inverse) const
{
    Vector3f position;
    Quaternionf rotation;
    GetPositionAndRotation(position, rotation);
    Matrix4x4f matrix;
    if (inverse)
        matrix.SetTRInverse(position, rotation);
    else
        matrix.SetTR(position, rotation);
    return matrix;
}

Matrix4x4f Transform::GetWorldMatrixWithoutScale() const
{
    return WorldTR(false);
}

Matrix4x4f Transform::GetInverseWorldMatrixWithoutScale() const
{
    return WorldTR(true);
}

int Transform::GetWorldMatrixSplitScale(Matrix4x4f& matrix, Matrix4x4f& scaleMatrix, float& uniformScale) const
{
    uniformScale = m_LocalScale.x;
    int bits = CalculateLocalMatrix(matrix);
    for (const Transform* ancestor = GetParent(); ancestor != NULL; ancestor = ancestor->GetParent())
    {
        Matrix4x4f local;
        Matrix4x4f product;
        bits |= ancestor->CalculateLocalMatrix(local);
        MultiplyMatrices4x4(local, matrix, product);
        matrix = product;
        uniformScale *= ancestor->m_LocalScale.x;
    }

    if ((bits & kNonUniformScaleTransform) == 0)
    {
        scaleMatrix.SetIdentity();
        return bits;
    }

    bits = NormalizeTransformType(bits);
    scaleMatrix = GetInverseWorldMatrixWithoutScale() * matrix;
    scaleMatrix.SetPosition(Vector3f::zero);
    matrix = GetWorldMatrixWithoutScale();
    uniformScale = 1.0f;
    return bits;
}

int Transform::GetWorldScaleMatrix(Matrix4x4f& scaleMatrix)
{
    Matrix4x4f localToWorld;
    int type = UpdateLocalToWorldMatrixCache(localToWorld);
    if (type & (kUniformScaleTransform | kNonUniformScaleTransform))
    {
        scaleMatrix = GetInverseWorldMatrixWithoutScale() * localToWorld;
        scaleMatrix.SetPosition(Vector3f::zero);
    }
    else
        scaleMatrix.SetIdentity();
    return type;
}

// Hierarchy

Transform* Transform::GetChild(int index) const
{
    if ((unsigned)index >= m_Children.size())
        return NULL;
    return m_Children[index].Resolve();
}

Transform& Transform::GetRoot()
{
    Transform* root = this;
    while (Transform* father = root->GetParent())
        root = father;
    return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t != NULL; t = t->GetParent())
    {
        if (t == &ancestor)
            return true;
    }
    return false;
}

int Transform::GetDepth() const
{
    int depth = 0;
    for (const Transform* father = GetParent(); father != NULL; father = father->GetParent())
        depth++;
    return depth;
}

void Transform::RemoveFromParentChildren()
{
    Transform* father = GetParent();
    if (father == NULL)
        return;
    TransformComList& siblings = father->m_Children;
    for (TransformComList::iterator i = siblings.begin(); i != siblings.end(); ++i)
    {
        if (i->Resolve() == this)
        {
            siblings.erase(i);
            return;
        }
    }
}

bool Transform::SetParent(Transform* newFather, int options)
{
    GameObject* gameObject = GetGameObject();
    if (gameObject != NULL && gameObject->IsDestroying())
        return false;
    if (newFather != NULL)
    {
        GameObject* fatherObject = newFather->GetGameObject();
        if (fatherObject != NULL && fatherObject->IsDestroying())
            return false;
        if (newFather->IsChildOf(*this))
            return false;
    }

    Vector3f worldPosition = GetPosition();
    Quaternionf worldRotation = GetRotation();
    Matrix3x3f worldRotationAndScale = GetWorldRotationAndScale();

    RemoveFromParentChildren();
    if (newFather != NULL)
        newFather->m_Children.push_back(CachedPPtr<Transform>(this));
    m_Father = newFather;

    if (options & kWorldPositionStays)
    {
        SetRotation(worldRotation);
        SetPosition(worldPosition);
        SetWorldRotationAndScale(worldRotationAndScale);
        SendTransformChanged(kParentingChanged);
    }
    else
        SendTransformChanged(kPositionChanged | kRotationChanged | kScaleChanged | kParentingChanged);

    InvalidateMatrixCacheRecursively();
    return true;
}

void Transform::DetachChildren()
{
    // A child that refuses (it is being destroyed) is stepped over instead of retried forever.
    int index = 0;
    while (index < GetChildrenCount())
    {
        Transform* child = GetChild(index);
        if (child == NULL)
        {
            m_Children.erase(m_Children.begin() + index);
            continue;
        }
        if (!child->SetParent(NULL, kWorldPositionStays))
            index++;
    }
}

void Transform::SendMessageToHierarchy(const MessageIdentifier& message, MessageData& data)
{
    InlineStack<Transform*, 32> pending;
    pending.push(this);
    while (!pending.empty())
    {
        Transform* transform = pending.pop();
        GameObject* gameObject = transform->GetGameObject();
        if (gameObject != NULL)
            gameObject->SendMessageToComponents(message, data);
        for (int i = transform->GetChildrenCount() - 1; i >= 0; i--)
        {
            Transform* child = transform->GetChild(i);
            if (child != NULL)
                pending.push(child);
        }
    }
}

Transform* Transform::FindByPath(const char* path)
{
    struct NestingGuard
    {
        NestingGuard() { s_FindByPathNesting++; }
        ~NestingGuard() { s_FindByPathNesting--; }
    } guard;
    if (s_FindByPathNesting > kMaxPathNesting || path == NULL)
        return NULL;

    if (path[0] == '/')
        return FindActiveTransformFromRoots(path);

    const char* slash = strchr(path, '/');
    size_t length = slash != NULL ? (size_t)(slash - path) : strlen(path);

    if (length == 2 && path[0] == '.' && path[1] == '.')
    {
        Transform* father = GetParent();
        if (slash == NULL)
            return father;
        return father != NULL ? father->FindByPath(slash + 1) : NULL;
    }

    for (int i = 0; i < GetChildrenCount(); i++)
    {
        Transform* child = GetChild(i);
        GameObject* childObject = child != NULL ? child->GetGameObject() : NULL;
        if (childObject == NULL || !MatchesName(childObject->GetName(), path, length))
            continue;
        return slash != NULL ? child->FindByPath(slash + 1) : child;
    }
    return NULL;
}

Transform* FindActiveTransformFromRoots(const char* path)
{
    if (path == NULL)
        return NULL;
    bool rootsOnly = false;
    if (path[0] == '/')
    {
        path++;
        rootsOnly = true;
    }
    if (path[0] == 0)
        return NULL;

    Vorna::GameObjectList* lists[2] = { &Vorna::GetActiveTaggedGameObjects(), &Vorna::GetActiveUntaggedGameObjects() };
    for (int l = 0; l < 2; l++)
    {
        for (Vorna::GameObjectList::iterator i = lists[l]->begin(); i != lists[l]->end(); ++i)
        {
            GameObject& gameObject = **i;
            const char* name = gameObject.GetName();
            size_t length = strlen(name);
            // The name must be a whole path component: "Cam" does not stand for "Camera".
            if (strncmp(path, name, length) != 0 || (path[length] != 0 && path[length] != '/'))
                continue;
            const char* rest = path + length;
            if (*rest == '/')
                rest++;
            Transform* transform = gameObject.QueryComponentExactType<Transform>();
            if (transform == NULL || (rootsOnly && transform->GetParent() != NULL))
                continue;
            if (*rest == 0 && gameObject.IsActive())
                return transform;
            Transform* found = transform->FindByPath(rest);
            GameObject* foundObject = found != NULL ? found->GetGameObject() : NULL;
            if (foundObject != NULL && foundObject->IsActive())
                return found;
        }
    }
    return NULL;
}

// Life cycle

void Transform::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    InvalidateMatrixCacheRecursively();
    if ((awakeMode & kDidLoadFromDisk) == 0)
    {
        RecalculateTransformType();
        SendTransformChanged(kPositionChanged | kRotationChanged | kScaleChanged);
    }
}

void Transform::Reset()
{
    Super::Reset();
    m_LocalRotation = Quaternionf::identity();
    m_LocalPosition = Vector3f::zero;
    m_LocalScale = Vector3f::one;
    RecalculateTransformType();
    SendTransformChanged(kPositionChanged | kRotationChanged | kScaleChanged | kParentingChanged);
}

void Transform::CheckConsistency()
{
    Super::CheckConsistency();

    float* values[10] = { &m_LocalRotation.x, &m_LocalRotation.y, &m_LocalRotation.z, &m_LocalRotation.w,
                          &m_LocalPosition.x, &m_LocalPosition.y, &m_LocalPosition.z,
                          &m_LocalScale.x, &m_LocalScale.y, &m_LocalScale.z };
    for (int i = 0; i < 10; i++)
    {
        if (!std::isfinite(*values[i]))
            *values[i] = 0.0f;
    }
    m_LocalRotation = NormalizeSafe(m_LocalRotation);
    RecalculateTransformType();

    // The father links decide the hierarchy; they must form a tree below this transform's game object.
    GameObject* gameObject = GetGameObject();
    if (gameObject == NULL || gameObject->QueryComponentExactType(GetClassIDStatic()) != this)
    {
        if (GetParent() != NULL || !m_Children.empty())
            ReportInconsistency(*this, "CheckConsistency: Transform is not the Transform of a game object. Taking it out of the hierarchy.", __FILE__, __LINE__, GetInstanceID());
        RemoveFromParentChildren();
        m_Father = NULL;
        for (size_t i = 0; i < m_Children.size(); i++)
        {
            Transform* child = m_Children[i].Resolve();
            if (child != NULL && child->GetParent() == this)
                child->m_Father = NULL;
        }
        m_Children.clear();
        return;
    }
    BreakFatherCycles();

    Transform* father = GetParent();
    if (father != NULL)
    {
        bool listed = false;
        for (int i = 0; i < father->GetChildrenCount() && !listed; i++)
            listed = father->GetChild(i) == this;
        if (!listed)
            father->m_Children.push_back(CachedPPtr<Transform>(this));
    }

    for (size_t i = 0; i < m_Children.size();)
    {
        Transform* child = m_Children[i].Resolve();
        if (child == NULL)
        {
            ReportInconsistency(*this, "CheckConsistency: Transform child can't be loaded", __FILE__, __LINE__, GetInstanceID());
            m_Children.erase(m_Children.begin() + i);
            continue;
        }
        if (child->GetParent() != this)
        {
            ReportInconsistency(*child, "CheckConsistency: Transform child has another parent", __FILE__, __LINE__, child->GetInstanceID());
            m_Children.erase(m_Children.begin() + i);
            continue;
        }
        bool repeated = false;
        for (size_t j = 0; j < i && !repeated; j++)
            repeated = m_Children[j].GetRawWord() == m_Children[i].GetRawWord();
        if (repeated)
        {
            ReportInconsistency(*child, "CheckConsistency: Transform child is listed twice", __FILE__, __LINE__, child->GetInstanceID());
            m_Children.erase(m_Children.begin() + i);
            continue;
        }
        i++;
    }
}

void Transform::BreakFatherCycles()
{
    // Floyd's walk up the father links; a cycle is cut where the two walkers meet.
    for (;;)
    {
        Transform* slow = this;
        Transform* fast = this;
        Transform* meeting = NULL;
        while (fast != NULL && meeting == NULL)
        {
            fast = fast->GetParent();
            if (fast == NULL)
                break;
            fast = fast->GetParent();
            slow = slow->GetParent();
            if (fast != NULL && fast == slow)
                meeting = fast;
        }
        if (meeting == NULL)
            return;
        ReportInconsistency(*meeting, "CheckConsistency: Transform is its own ancestor. Making it a root.", __FILE__, __LINE__, meeting->GetInstanceID());
        meeting->RemoveFromParentChildren();
        meeting->m_Father = NULL;
    }
}

template<class TransferFunction>
void Transform::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_LocalRotation, "m_LocalRotation", kSimpleEditorMask);
    transfer.Transfer(m_LocalPosition, "m_LocalPosition", kSimpleEditorMask);
    transfer.Transfer(m_LocalScale, "m_LocalScale", kSimpleEditorMask);
    RecalculateTransformType();
    if (!transfer.IsCloningObject())
    {
        transfer.Transfer(m_Children, "m_Children", kHideInEditorMask | kStrongPPtrMask | kIgnoreWithInspectorUndoMask);
        transfer.Transfer(m_Father, "m_Father", kHideInEditorMask | kIgnoreWithInspectorUndoMask);
    }
}

IMPLEMENT_CLASS_HAS_INIT(Transform)
IMPLEMENT_OBJECT_SERIALIZE(Transform)
