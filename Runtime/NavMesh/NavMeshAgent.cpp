/*
 * Ties a game object's transform to an agent simulated by the shared crowd. AddToManager places
 * the agent and stores its handle; later calls reach the crowd through that handle, and
 * UpdateState refreshes the stop state, repaths, and writes position and rotation back to the
 * transform. Changes made to the transform by others travel the opposite way through
 * OnTransformChanged, which is blocked while agents write. Parameter setters such as SetRadius
 * store the value and push the whole parameter set again through UpdateCrowdParams. Crowd
 * positions exclude the base offset, which is added on the way to the transform.
 */
#include "Runtime/NavMesh/NavMeshAgent.h"

#include <math.h>
#include <string.h>

#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"
#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshHit.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/NavMesh/NavMeshPath.h"
#include "Runtime/NavMesh/NavMeshSettings.h"
#include "Runtime/NavMesh/NavigationRuntime.h"
#include "Runtime/NavMesh/OffMeshLink.h"
#include "Runtime/NavMesh/OffMeshLinkData.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Lower bound for radius and height, applied to the stored fields and again after scaling, so a
// transform scaled to zero still gives the crowd a size above zero.
const float kMinimumAgentSize = 0.00001f;
const float kSpeedLimit = 1e15f;
const float kPi = 3.14159265358979323846f;

// Stops "OnTransformChanged" reaching agents while they write their own transforms.
struct AgentTransformChangeBlock
{
    // The state found on entry is restored rather than forced on, so blocks can nest:
    // WriteTransformPosition opens one inside UpdateState's, and delivery stays off until the
    // outer one ends.
    bool saved;
    AgentTransformChangeBlock() : saved(NavMeshAgent::IsTransformChangeDelivered()) { SetDelivered(false); }
    ~AgentTransformChangeBlock() { SetDelivered(saved); }
    static void SetDelivered(bool delivered)
    {
        // The switch belongs to the class, so while a block is alive no agent receives the
        // message, not just the one being written.
        GetMessageHandler().SetClassMessageEnabled(NavMeshAgent::GetClassIDStatic(), kTransformChanged.messageID, delivered);
    }
};

void OnAgentTransformChangedMessage(Object* receiver, int, MessageData& data)
{
    // The message's integer is the mask of Transform change bits that OnTransformChanged tests.
    static_cast<NavMeshAgent*>(receiver)->OnTransformChanged((int)data.data);
}

Vector3f AgentVector(const float* v)
{
    return Vector3f(v[0], v[1], v[2]);
}

// Brings a difference in radians into the range above -pi up to pi, so that turning takes the
// shorter way. fmodf keeps the sign of its argument, hence the first correction: -4 becomes 2.28,
// while 4 becomes 4 - 6.28 = -2.28.
float WrapAngle(float difference)
{
    const float twoPi = 2.0f * kPi;
    float wrapped = fmodf(difference, twoPi);
    if (wrapped < 0.0f)
        wrapped += twoPi;
    if (wrapped > kPi)
        wrapped -= twoPi;
    return wrapped;
}

// An error that names the agent, so the console can point at it.
void LogAgentError(const std::string& message, const Object& agent)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kError, agent.GetInstanceID());
}

// Fills a hit that no raycast produced. The distance is zero here, and SamplePathPosition
// overwrites it where it has a real one.
void FillNoResultHit(NavMeshHit& hit, const Vector3f& position, UInt32 mask, int hitFlag)
{
    hit.position = position;
    hit.normal = Vector3f(0.0f, 0.0f, 0.0f);
    hit.distance = 0.0f;
    hit.mask = mask;
    hit.hit = hitFlag;
}
} // namespace

// For data read in sequence the order of these calls is the layout, so fields cannot be reordered
// freely. The crowd handle, destination, heading and state flags are left out because they are
// run-time state, set up when the agent joins the crowd or by script calls.
template<class TransferFunction>
void NavMeshAgent::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Radius, "m_Radius");
    transfer.Transfer(m_Speed, "m_Speed");
    transfer.Transfer(m_Acceleration, "m_Acceleration");
    transfer.Transfer(m_AngularSpeed, "m_AngularSpeed");
    transfer.Transfer(m_StoppingDistance, "m_StoppingDistance");
    transfer.Transfer(m_AutoTraverseOffMeshLink, "m_AutoTraverseOffMeshLink");
    transfer.Transfer(m_AutoRepath, "m_AutoRepath");
    // Pads after the two bools so that the floats behind them start at an aligned offset.
    transfer.Align();
    transfer.Transfer(m_Height, "m_Height");
    transfer.Transfer(m_BaseOffset, "m_BaseOffset");
    transfer.Transfer(m_WalkableMask, "m_WalkableMask");
    transfer.TransferWithTypeString(m_ObstacleAvoidanceType, "m_ObstacleAvoidanceType", "int");
}

IMPLEMENT_OBJECT_SERIALIZE(NavMeshAgent)
IMPLEMENT_CLASS_HAS_POSTINIT(NavMeshAgent)

NavMeshAgent::NavMeshAgent(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Radius(0.5f), m_Speed(3.5f), m_Acceleration(8.0f), m_AngularSpeed(120.0f), m_StoppingDistance(0.0f),
      m_AutoTraverseOffMeshLink(true), m_AutoRepath(true), m_Height(2.0f), m_BaseOffset(0.0f), m_WalkableMask(0xFFFFFFFFu),
      m_ObstacleAvoidanceType(4), m_AgentHandle(-1), m_TargetPolygon(kNavNullLink), m_Destination(Vector3f::infinity), m_Heading(HUGE_VALF),
      m_StateFlags(kUpdatePosition | kUpdateRotation)
{
}

NavMeshAgent::~NavMeshAgent()
{
    // Covers an agent destroyed while still placed; the crowd was handed a pointer to it as
    // params.owner.
    LeaveCrowd();
}

void NavMeshAgent::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, OnAgentTransformChangedMessage, kMessageParameterInt);
}

bool NavMeshAgent::IsTransformChangeDelivered()
{
    // Reads the same class-wide switch that AgentTransformChangeBlock writes.
    return GetMessageHandler().HasMessage(kTransformChanged.messageID, GetClassIDStatic());
}

// Puts the serialized fields back to the constructor's defaults and turns both transform updates
// on. The other state bits, the handle and the destination are not touched here, and a placed
// agent's crowd parameters change only with the next UpdateCrowdParams.
void NavMeshAgent::Reset()
{
    Super::Reset();
    m_Radius = 0.5f;
    m_Speed = 3.5f;
    m_Acceleration = 8.0f;
    m_AngularSpeed = 120.0f;
    m_StoppingDistance = 0.0f;
    m_AutoTraverseOffMeshLink = true;
    m_AutoRepath = true;
    m_Height = 2.0f;
    m_BaseOffset = 0.0f;
    m_WalkableMask = 0xFFFFFFFFu;
    m_ObstacleAvoidanceType = 4;
    m_StateFlags |= kUpdatePosition | kUpdateRotation;
}

void NavMeshAgent::ContextualReset()
{
    Super::ContextualReset();
    // These defaults stand when there is no game object or its bounds cannot be calculated.
    float radius = 0.5f, height = 2.0f, baseOffset = 0.0f;
    AABB bounds;
    if (Vorna::GameObject* gameObject = GetGameObject())
    {
        if (CalculateLocalAABB(*gameObject, bounds))
        {
            const Vector3f& c = bounds.GetCenter();
            const Vector3f& e = bounds.GetExtent();
            radius = std::max(c.x + e.x, c.z + e.z);
            height = 2.0f * (c.y + e.y);
            baseOffset = c.y + e.y;
        }
    }
    SetRadius(radius);
    SetHeight(height);
    SetBaseOffset(baseOffset);
}

// Clamps the stored fields in place. UpdateCrowdParams and AddToManager run it before handing
// anything to the crowd, so a negative acceleration or stopping distance ends as 0, and radius and
// height never go in below the minimum.
void NavMeshAgent::CheckConsistency()
{
    Super::CheckConsistency();
    m_Radius = std::max(m_Radius, kMinimumAgentSize);
    m_Height = std::max(m_Height, kMinimumAgentSize);
    m_Speed = std::min(std::max(m_Speed, 0.0f), kSpeedLimit);
    m_Acceleration = std::max(m_Acceleration, 0.0f);
    m_AngularSpeed = std::max(m_AngularSpeed, 0.0f);
    m_StoppingDistance = std::max(m_StoppingDistance, 0.0f);
}

void NavMeshAgent::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Passes freshly loaded values to an agent already in the crowd; for one outside it, only the
    // clamping takes effect.
    UpdateCrowdParams();
}

Transform* NavMeshAgent::GetAgentTransform() const
{
    Vorna::GameObject* gameObject = const_cast<NavMeshAgent*>(this)->GetGameObject();
    return gameObject != NULL ? gameObject->QueryComponent<Transform>() : NULL;
}

CrowdManager* NavMeshAgent::GetCrowd() const
{
    NavigationRuntime* runtime = GetNavigationRuntime();
    return runtime != NULL ? runtime->GetCrowd() : NULL;
}

// Null when the agent has no handle or there is no crowd. The other methods use this as their test
// for being placed, and a result that is not null also means that GetCrowd gives a crowd.
const CrowdAgent* NavMeshAgent::GetCrowdAgent() const
{
    CrowdManager* crowd = InCrowd() ? GetCrowd() : NULL;
    return crowd != NULL ? crowd->GetAgent(m_AgentHandle) : NULL;
}

// Guard for script calls: logs an error with the name of the called function when the agent is not
// placed. After it returns true, callers use GetCrowd and GetCrowdAgent without further null
// checks.
bool NavMeshAgent::CheckInCrowd(const char* word) const
{
    if (GetCrowdAgent() != NULL)
        return true;
    LogAgentError(Format("\"%s\" can only be called on an active agent that has been placed on a NavMesh.", word), *this);
    return false;
}

// The world-space step from the crowd position to the transform position: scaled by the world
// scale, then turned by the rotation. A base offset of 1 with y scale 2 and no rotation gives (0,
// 2, 0). Since a tilted transform tilts the offset, the result holds only for the transform's
// present state.
Vector3f NavMeshAgent::BaseOffsetVector() const
{
    Transform* transform = GetAgentTransform();
    const Vector3f offset(0.0f, m_BaseOffset, 0.0f);
    if (transform == NULL)
        return offset;
    return transform->GetRotation() * Scale(transform->GetWorldScaleLossy(), offset);
}

void NavMeshAgent::FillCrowdParams(CrowdAgentParams& params) const
{
    Vector3f scale(1.0f, 1.0f, 1.0f);
    if (Transform* transform = GetAgentTransform())
        scale = transform->GetWorldScaleLossy();
    // Absolute values keep a mirrored transform from giving a negative size, and the wider
    // horizontal axis decides: radius 0.5 at scale (2, 1, -3) becomes 1.5.
    params.radius = std::max(m_Radius * std::max(fabsf(scale.x), fabsf(scale.z)), kMinimumAgentSize);
    params.height = std::max(m_Height * fabsf(scale.y), kMinimumAgentSize);
    params.maxAcceleration = m_Acceleration;
    params.maxSpeed = m_Speed;
    // These three are on for every agent; obstacle avoidance is added unless its type is 0.
    unsigned char flags = kCrowdSeparation | kCrowdOptimizeVisibility | kCrowdOptimizeTopology;
    if (m_ObstacleAvoidanceType != 0)
        flags |= kCrowdObstacleAvoidance;
    if (m_AutoTraverseOffMeshLink)
        flags |= kCrowdAutoTraverseOffMeshLink;
    params.updateFlags = flags;
    params.obstacleAvoidanceType = (unsigned char)m_ObstacleAvoidanceType;
    params.includeFlags = m_WalkableMask;
    params.owner = const_cast<NavMeshAgent*>(this);
}

void NavMeshAgent::UpdateCrowdParams()
{
    // Clamping comes before the crowd test, so the setters keep the fields in range for an agent
    // that is not placed as well.
    CheckConsistency();
    CrowdManager* crowd = GetCrowd();
    if (!InCrowd() || crowd == NULL)
        return;
    CrowdAgentParams params;
    FillCrowdParams(params);
    crowd->UpdateAgentParameters(m_AgentHandle, params);
}

void NavMeshAgent::AddToManager()
{
    // Agents are placed only while the game is playing; otherwise the component just holds its
    // settings.
    if (!IsGamePlaying())
        return;
    NavigationRuntime* runtime = GetNavigationRuntime();
    CrowdManager* crowd = runtime != NULL ? runtime->GetCrowd() : NULL;
    // A missing runtime, crowd or query is reported in the same way, and the agent stays unplaced.
    if (crowd == NULL || crowd->GetNavMeshQuery() == NULL)
    {
        LogAgentError("Failed to create agent because there is no valid NavMesh", *this);
        return;
    }
    CheckConsistency();
    CrowdAgentParams params;
    FillCrowdParams(params);
    Vector3f position(0.0f, 0.0f, 0.0f);
    if (Transform* transform = GetAgentTransform())
        position = transform->GetPosition();
    // The transform stands above the crowd position by the base offset, so the offset comes off
    // before the crowd looks for the mesh. A transform at height 3 with an unscaled, upright
    // offset of 1 is placed from height 2.
    if (m_BaseOffset != 0.0f)
        position = position - BaseOffsetVector();

    const int handle = crowd->AddAgent(position.GetPtr(), params);
    if (handle == -1)
    {
        LogAgentError("Failed to create agent because it is not close enough to the NavMesh", *this);
        return;
    }
    m_AgentHandle = handle;
    const CrowdAgent* agent = crowd->GetAgent(handle);
    // Until a script asks for something else, the destination is the agent's own place on the
    // mesh. As the target polygon is set too, a first SetDestination inside that polygon adjusts
    // the target instead of requesting a new path.
    m_TargetPolygon = agent->corridor.GetFirstPoly();
    m_Destination = AgentVector(agent->corridor.GetPos());
    // The filter starts from the project's layer costs when the layers are available, so costs set
    // earlier through SetLayerCost are replaced each time the agent joins.
    if (QueryFilter* filter = crowd->GetAgentFilter(handle))
    {
        if (const NavMeshLayers* layers = GetNavMeshLayersPtr())
        {
            for (int layer = 0; layer < NavMeshLayers::kLayerCount; layer++)
                filter->SetAreaCost(layer, layers->GetLayer(layer).cost);
        }
    }
    // Infinity marks the heading as unread; UpdateRotation then takes the yaw from the transform.
    m_Heading = HUGE_VALF;
}

void NavMeshAgent::RemoveFromManager()
{
    LeaveCrowd();
}

// Shared by the destructor and RemoveFromManager. The handle is cleared even when the crowd is
// already gone, so a second call finds nothing to remove, and the null target polygon makes
// HasPath false.
void NavMeshAgent::LeaveCrowd()
{
    if (InCrowd())
    {
        if (CrowdManager* crowd = GetCrowd())
            crowd->RemoveAgent(m_AgentHandle);
    }
    m_AgentHandle = -1;
    m_TargetPolygon = kNavNullLink;
}

// Reacts to changes made by others, since agents block the message for their own writes. A moved
// transform repositions the crowd agent, a turned one only drops the cached heading, and a scaled
// one pushes the parameters again because radius and height depend on the scale.
void NavMeshAgent::OnTransformChanged(int mask)
{
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == NULL)
        return;
    if (mask & Transform::kPositionChanged)
    {
        if (Transform* transform = GetAgentTransform())
        {
            const Vector3f position = transform->GetPosition() - BaseOffsetVector();
            GetCrowd()->SetAgentPosition(m_AgentHandle, position.GetPtr());
        }
    }
    if (mask & Transform::kRotationChanged)
        m_Heading = HUGE_VALF;
    if (mask & Transform::kScaleChanged)
        UpdateCrowdParams();
}

bool NavMeshAgent::SetDestination(const Vector3f& target)
{
    if (!CheckInCrowd("SetDestination"))
        return false;
    CrowdManager* crowd = GetCrowd();
    NavMeshQuery* query = crowd->GetNavMeshQuery();
    PolyRef ref = 0;
    Vector3f nearest = target;
    // The target is first snapped to a polygon, searched with the agent's own filter and the
    // crowd's extents. When that fails, the old destination, path and stop flag remain.
    if (NavStatusFailed(query->FindNearestPolyForDestination(target.GetPtr(), crowd->GetQueryExtents(), crowd->GetAgentFilter(m_AgentHandle), &ref,
                                                             nearest.GetPtr())))
        return false;
    // A target on another polygon needs a new path request, while one on the same polygon only
    // adjusts the end of the present path. After ResetPath the stored polygon is the null link, so
    // the next call requests again.
    if (m_TargetPolygon == kNavNullLink || m_TargetPolygon != ref)
    {
        if (!crowd->RequestMoveTarget(m_AgentHandle, ref, nearest.GetPtr()))
            return false;
        m_TargetPolygon = ref;
    }
    else if (!crowd->AdjustMoveTarget(m_AgentHandle, ref, nearest.GetPtr()))
        return false;
    m_Destination = nearest;
    // A new destination also lifts a script's stop, but not the loss of transform updates from
    // Stop(true); Resume brings those back.
    m_StateFlags &= ~kStoppedByScript;
    return true;
}

Vector3f NavMeshAgent::GetDestination() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    // While a request is pending the corridor may still end at the previous target, so the point
    // that was asked for is returned instead.
    if (agent != NULL && HasPath() && !agent->pendingRequest)
        return AgentVector(agent->corridor.GetTarget());
    return m_Destination;
}

void NavMeshAgent::Stop(bool stopUpdates)
{
    if (!CheckInCrowd("Stop"))
        return;
    // Only a flag is set here; UpdateState turns it into a crowd stop on its next run. The path is
    // kept, so Resume can continue along it.
    m_StateFlags |= kStoppedByScript;
    // With stopUpdates the velocity is zeroed at once and the transform is left to the script.
    if (stopUpdates)
    {
        const float zero[3] = { 0.0f, 0.0f, 0.0f };
        GetCrowd()->SetAgentVelocity(m_AgentHandle, zero);
        m_StateFlags &= ~(kUpdatePosition | kUpdateRotation);
    }
}

void NavMeshAgent::Resume()
{
    if (!CheckInCrowd("Resume"))
        return;
    m_StateFlags &= ~kStoppedByScript;
    // The setters are used rather than the bare bits because they also move the crowd agent to the
    // transform and read the heading again; both may have changed while updates were off.
    if (!GetUpdatePosition())
        SetUpdatePosition(true);
    if (!GetUpdateRotation())
        SetUpdateRotation(true);
}

// Drops the path but keeps m_Destination, which lets UpdateState ask for the same place again. The
// null target polygon makes HasPath false at once.
void NavMeshAgent::ResetPath()
{
    if (!CheckInCrowd("ResetPath"))
        return;
    GetCrowd()->ResetPath(m_AgentHandle);
    m_StateFlags &= ~(kInsideStoppingDistance | kStoppedByScript);
    m_TargetPolygon = kNavNullLink;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path)
{
    if (GetCrowdAgent() == NULL)
        return false;
    ResetPath();
    // An invalid or empty path still counts as success: the old path has been cleared by now, and
    // the agent is simply left without one.
    if (path.status == NavMeshPath::kStatusInvalid || path.polygonCount <= 0)
        return true;
    const int count = std::min(path.polygonCount, (int)NavMeshPath::kMaxPolygons);
    GetCrowd()->SetCorridorPath(m_AgentHandle, path.targetPosition.GetPtr(), path.polygons, count, path.status == NavMeshPath::kStatusPartial);
    return true;
}

void NavMeshAgent::CopyPath(NavMeshPath& path) const
{
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == NULL)
    {
        path.polygonCount = 0;
        path.status = NavMeshPath::kStatusInvalid;
        return;
    }
    // The path has a fixed array, so a longer corridor is cut to its size.
    const int count = std::min(agent->corridor.GetPathCount(), (int)NavMeshPath::kMaxPolygons);
    memcpy(path.polygons, agent->corridor.GetPath(), sizeof(PolyRef) * (size_t)count);
    path.polygonCount = count;
    path.sourcePosition = AgentVector(agent->corridor.GetPos());
    path.targetPosition = AgentVector(agent->corridor.GetTarget());
    path.status = GetPathStatus();
}

int NavMeshAgent::CalculatePolygonPath(const Vector3f& target, NavMeshPath& path)
{
    if (!CheckInCrowd("CalculatePolygonPath"))
        return 0;
    NavMesh* mesh = GetLevelNavMesh();
    if (mesh == NULL)
        return 0;
    // The search starts from the corridor position rather than the transform, which includes the
    // base offset. The result goes only into path; the agent keeps its own corridor unless the
    // path is handed to SetPath.
    return mesh->CalculatePathPolygons(AgentVector(GetCrowdAgent()->corridor.GetPos()), target, *GetCrowd()->GetAgentFilter(m_AgentHandle), path);
}

bool NavMeshAgent::Raycast(const Vector3f& target, NavMeshHit& hit)
{
    if (!CheckInCrowd("Raycast"))
        return false;
    NavMesh* mesh = GetLevelNavMesh();
    if (mesh == NULL)
        return false;
    return mesh->Raycast(AgentVector(GetCrowdAgent()->corridor.GetPos()), target, hit, *GetCrowd()->GetAgentFilter(m_AgentHandle));
}

// As in Raycast, false comes back with the hit untouched when the agent is not placed or the level
// has no mesh.
bool NavMeshAgent::DistanceToEdge(NavMeshHit& hit)
{
    if (!CheckInCrowd("DistanceToEdge"))
        return false;
    NavMesh* mesh = GetLevelNavMesh();
    if (mesh == NULL)
        return false;
    return mesh->FindClosestEdge(AgentVector(GetCrowdAgent()->corridor.GetPos()), hit, *GetCrowd()->GetAgentFilter(m_AgentHandle));
}

// Walks the agent's corners from its corridor position. True means that the narrowed filter
// refuses the starting polygon or that a segment is blocked within maxDistance; false covers the
// cases where the walk meets no obstacle.
bool NavMeshAgent::SamplePathPosition(unsigned int areaMask, float maxDistance, NavMeshHit& hit)
{
    if (!CheckInCrowd("SamplePathPosition"))
        return false;
    CrowdManager* crowd = GetCrowd();
    const CrowdAgent* agent = GetCrowdAgent();
    NavMeshQuery* query = crowd->GetNavMeshQuery();
    // A copy, so the area mask narrows this search only and the agent's own filter keeps its
    // flags.
    QueryFilter filter = *crowd->GetAgentFilter(m_AgentHandle);
    filter.SetIncludeFlags(filter.GetIncludeFlags() & areaMask);

    PolyRef current = agent->corridor.GetFirstPoly();
    // On an off-mesh link the polygon comes from the traversal, so the reported mask is that of
    // the link.
    if (agent->state == kCrowdAgentStateOffMesh)
    {
        if (const OffMeshLinkTraversal* traversal = crowd->GetAgentTraversal(m_AgentHandle))
            current = traversal->polyRef;
    }
    const UInt32 currentMask = query->GetPolyFlags(current);

    // Without corners or distance there is nothing to walk, and the hit describes the agent's own
    // position.
    if (agent->ncorners == 0 || maxDistance <= 0.0f)
    {
        FillNoResultHit(hit, AgentVector(agent->pos), currentMask, 0);
        return false;
    }
    const PolyRef first = agent->corridor.GetFirstPoly();
    // The mask may exclude the very polygon the corridor starts on; that counts as a hit at
    // distance 0.
    if (!query->PassesFilter(first, &filter))
    {
        FillNoResultHit(hit, AgentVector(agent->corridor.GetPos()), currentMask, 1);
        return true;
    }

    NavMesh* mesh = GetLevelNavMesh();
    Vector3f previous = AgentVector(agent->corridor.GetPos());
    float travelled = 0.0f;
    for (int j = 0; j < agent->ncorners; j++)
    {
        const Vector3f corner = AgentVector(&agent->cornerVerts[j * 3]);
        // The ray measures from the start of its segment, so the distance already travelled is
        // added. A block farther away than maxDistance is not reported and is left to the range
        // test below.
        if (mesh != NULL && mesh->Raycast(previous, corner, hit, filter) && travelled + hit.distance <= maxDistance)
        {
            hit.distance = travelled + hit.distance;
            return true;
        }
        const float segment = Magnitude(corner - previous);
        if (maxDistance < travelled + segment)
        {
            // With maxDistance 5, 3 travelled and a segment of 4, t is (5 - 3) / 4 = 0.5, the
            // middle of the segment. The guard avoids dividing by a zero length.
            const float t = segment > 0.0f ? (maxDistance - travelled) / segment : 0.0f;
            FillNoResultHit(hit, Lerp(previous, corner, t), query->GetPolyFlags(agent->cornerPolys[j]), 0);
            hit.distance = maxDistance;
            return false;
        }
        travelled += segment;
        previous = corner;
    }
    return false;
}

// Infinity stands for a distance that is not known: the agent is not placed, or the end of the
// path lies beyond the corners at hand. UpdateState relies on this, because no stopping distance
// is greater than infinity.
float NavMeshAgent::GetRemainingDistance() const
{
    if (!CheckInCrowd("GetRemainingDistance"))
        return HUGE_VALF;
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent->ncorners > 0)
    {
        const int last = agent->ncorners - 1;
        // Without the end flag the last corner is only a point on the way, not the target.
        if (!(agent->cornerFlags[last] & kStraightPathEnd))
            return HUGE_VALF;
        return navVdist(agent->pos, &agent->cornerVerts[last * 3]);
    }
    // With no corners, a corridor of one polygon holds both agent and target, so the direct
    // distance is used; with any other count it cannot be told.
    if (agent->corridor.GetPathCount() != 1)
        return HUGE_VALF;
    return navVdist(agent->pos, agent->corridor.GetTarget());
}

void NavMeshAgent::WriteTransformPosition(const Vector3f& crowdPosition)
{
    Transform* transform = GetAgentTransform();
    if (transform == NULL)
        return;
    // Without the block this write would come back through OnTransformChanged and reposition the
    // crowd agent.
    AgentTransformChangeBlock block;
    transform->SetPosition(m_BaseOffset != 0.0f ? crowdPosition + BaseOffsetVector() : crowdPosition);
}

void NavMeshAgent::Move(const Vector3f& offset)
{
    if (!CheckInCrowd("Move"))
        return;
    CrowdManager* crowd = GetCrowd();
    const Vector3f target = AgentVector(GetCrowdAgent()->pos) + offset;
    crowd->MoveAgent(m_AgentHandle, target.GetPtr());
    // The transform gets the position the crowd settled on, which is read again after the move
    // because it need not be the requested target.
    if (GetUpdatePosition())
        WriteTransformPosition(AgentVector(GetCrowdAgent()->pos));
}

Vector3f NavMeshAgent::GetNextPosition() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == NULL)
    {
        Transform* transform = GetAgentTransform();
        return transform != NULL ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    }
    // Adding the base offset makes the result comparable with the transform position returned for
    // an unplaced agent.
    return AgentVector(agent->pos) + BaseOffsetVector();
}

void NavMeshAgent::SetNextPosition(const Vector3f& position)
{
    if (GetCrowdAgent() == NULL)
        return;
    const Vector3f lowered = position - Vector3f(0.0f, m_BaseOffset, 0.0f);
    GetCrowd()->MoveAgent(m_AgentHandle, lowered.GetPtr());
}

Vector3f NavMeshAgent::GetVelocity() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    return agent != NULL ? AgentVector(agent->prevPos) : Vector3f(0.0f, 0.0f, 0.0f);
}

void NavMeshAgent::SetVelocity(const Vector3f& velocity)
{
    if (GetCrowdAgent() != NULL)
        GetCrowd()->SetAgentVelocity(m_AgentHandle, velocity.GetPtr());
}

Vector3f NavMeshAgent::GetDesiredVelocity() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    return agent != NULL ? AgentVector(agent->nvel) : Vector3f(0.0f, 0.0f, 0.0f);
}

Vector3f NavMeshAgent::GetSteeringTarget() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == NULL)
    {
        Transform* transform = GetAgentTransform();
        return transform != NULL ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    }
    return AgentVector(GetCrowd()->GetSteeringTarget(agent));
}

Vector3f NavMeshAgent::GetPathEndPosition() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    return agent != NULL ? AgentVector(agent->corridor.GetTarget()) : Vector3f(0.0f, 0.0f, 0.0f);
}

bool NavMeshAgent::HasPath() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    // Either corners or a corridor of several polygons make a path; a single polygon without
    // corners does not. The null link rules out what is left after ResetPath.
    return agent != NULL && m_TargetPolygon != kNavNullLink && (agent->ncorners > 0 || agent->corridor.GetPathCount() > 1);
}

bool NavMeshAgent::PathPending() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    return agent != NULL && agent->pendingRequest != 0;
}

int NavMeshAgent::GetPathStatus() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == NULL || !agent->corridor.IsValid())
        return NavMeshPath::kStatusInvalid;
    return agent->corridor.IsPartial() ? NavMeshPath::kStatusPartial : NavMeshPath::kStatusComplete;
}

// Compares the corridor's snapshot with the mesh's change counter, so a path is stale once the
// counter has moved on. A snapshot of 0 counts as stale whatever the counter says, and so does a
// missing mesh.
bool NavMeshAgent::IsPathStale() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == NULL)
        return false;
    const unsigned int snapshot = agent->corridor.GetStateSnapshot();
    TiledNavMesh* mesh = GetCrowd()->GetNavMesh();
    return snapshot == 0 || mesh == NULL || snapshot != mesh->GetChangeCounter();
}

bool NavMeshAgent::IsOnOffMeshLink() const
{
    const CrowdAgent* agent = GetCrowdAgent();
    return agent != NULL && agent->state == kCrowdAgentStateOffMesh;
}

void NavMeshAgent::CompleteOffMeshLink()
{
    if (!CheckInCrowd("CompleteOffMeshLink"))
        return;
    GetCrowd()->CompleteOffMeshLink(m_AgentHandle);
}

OffMeshLinkData NavMeshAgent::GetCurrentOffMeshLinkData() const
{
    OffMeshLinkData data;
    data.valid = 0;
    data.activated = 0;
    data.linkInstanceID = 0;
    data.linkType = 0;
    data.startPos = Vector3f(0.0f, 0.0f, 0.0f);
    data.endPos = Vector3f(0.0f, 0.0f, 0.0f);
    // The zeroed data, with valid at 0, is the answer when the agent is not on a link or its
    // traversal or mesh is missing.
    if (!IsOnOffMeshLink())
        return data;
    CrowdManager* crowd = GetCrowd();
    const OffMeshLinkTraversal* traversal = crowd->GetAgentTraversal(m_AgentHandle);
    TiledNavMesh* mesh = crowd->GetNavMesh();
    if (traversal == NULL || mesh == NULL)
        return data;
    unsigned short flags = 0, kind = 0;
    unsigned int owner = 0;
    mesh->GetOffMeshConnectionStateFlags(traversal->polyRef, &flags);
    mesh->GetOffMeshConnectionLinkKind(traversal->polyRef, &kind);
    // The owner is read only when the flag says there is one; otherwise linkInstanceID stays 0.
    if (flags & kOffMeshOwnerIdSet)
        mesh->GetOffMeshConnectionOwnerId(traversal->polyRef, &owner);
    data.valid = 1;
    data.activated = (flags & kOffMeshActivated) ? 1 : 0;
    data.linkInstanceID = (int)owner;
    data.linkType = kind;
    data.startPos = AgentVector(traversal->startPos);
    data.endPos = AgentVector(traversal->endPos);
    return data;
}

void NavMeshAgent::ActivateCurrentOffMeshLink(bool activated)
{
    if (!IsOnOffMeshLink())
        return;
    CrowdManager* crowd = GetCrowd();
    const OffMeshLinkTraversal* traversal = crowd->GetAgentTraversal(m_AgentHandle);
    TiledNavMesh* mesh = crowd->GetNavMesh();
    if (traversal == NULL || mesh == NULL)
        return;
    unsigned short flags = 0;
    if (NavStatusFailed(mesh->GetOffMeshConnectionStateFlags(traversal->polyRef, &flags)))
        return;
    // A connection without an owner has no component to switch, so its state is changed through
    // the settings. An owned one is switched through its OffMeshLink component instead.
    if (!(flags & kOffMeshOwnerIdSet))
    {
        if (NavMeshSettings* settings = GetNavMeshSettingsPtr())
            settings->SetOffMeshConnectionActivated(traversal->polyRef, activated);
        return;
    }
    unsigned int owner = 0;
    mesh->GetOffMeshConnectionOwnerId(traversal->polyRef, &owner);
    // The owner is stored as an instance ID, which may no longer resolve or may name another kind
    // of object, so the class is checked before the cast.
    Object* object = PPtr<Object>((SInt32)owner).Resolve();
    if (object != NULL && object->GetClassID() == OffMeshLink::GetClassIDStatic())
        static_cast<OffMeshLink*>(object)->SetActivated(activated);
}

float NavMeshAgent::GetLayerCost(unsigned int layer) const
{
    if (!CheckInCrowd("GetLayerCost"))
        return 0.0f;
    // The index is unsigned, so a negative value from a caller arrives as a very large one and
    // this single comparison rejects both ends.
    if (layer >= (unsigned int)NavMeshLayers::kLayerCount)
    {
        ErrorString("Index out of bounds");
        return 0.0f;
    }
    const QueryFilter* filter = GetCrowd()->GetAgentFilter(m_AgentHandle);
    return filter != NULL ? filter->GetAreaCost((int)layer) : 0.0f;
}

void NavMeshAgent::SetLayerCost(unsigned int layer, float cost)
{
    if (!CheckInCrowd("SetLayerCost"))
        return;
    if (layer >= (unsigned int)NavMeshLayers::kLayerCount)
    {
        ErrorString("Index out of bounds");
        return;
    }
    // Changes this agent's filter only; the project's layer costs stay as they are.
    if (QueryFilter* filter = GetCrowd()->GetAgentFilter(m_AgentHandle))
        filter->SetAreaCost((int)layer, cost);
}

// The raw value is stored first and clamped inside UpdateCrowdParams, so SetRadius(-1) leaves
// m_Radius at the minimum size. Height, angular speed and acceleration follow the same pattern
// with their own lower bounds.
void NavMeshAgent::SetRadius(float value)
{
    m_Radius = value;
    UpdateCrowdParams();
}

void NavMeshAgent::SetHeight(float value)
{
    m_Height = value;
    UpdateCrowdParams();
}

void NavMeshAgent::SetSpeed(float value)
{
    // Both signs are limited here, and CheckConsistency then raises negatives to 0: -5 ends as 0
    // and 1e20 as 1e15.
    m_Speed = std::min(std::max(value, -kSpeedLimit), kSpeedLimit);
    UpdateCrowdParams();
}

void NavMeshAgent::SetAngularSpeed(float value)
{
    m_AngularSpeed = value;
    UpdateCrowdParams();
}

void NavMeshAgent::SetAcceleration(float value)
{
    m_Acceleration = value;
    UpdateCrowdParams();
}

void NavMeshAgent::SetObstacleAvoidanceType(int value)
{
    m_ObstacleAvoidanceType = value;
    UpdateCrowdParams();
}

void NavMeshAgent::SetAutoTraverseOffMeshLink(bool value)
{
    m_AutoTraverseOffMeshLink = value;
    UpdateCrowdParams();
}

void NavMeshAgent::SetWalkableMask(UInt32 value)
{
    // Leaving early keeps an unchanged mask from marking a good path stale.
    if (value == m_WalkableMask)
        return;
    m_WalkableMask = value;
    const CrowdAgent* agent = GetCrowdAgent();
    // A path found under the old mask may cross polygons that are now excluded, and a partial one
    // may now be completed, so it is marked before the new mask is pushed.
    if (agent != NULL && (HasPath() || agent->corridor.IsPartial()))
        GetCrowd()->MarkPathStale(m_AgentHandle);
    UpdateCrowdParams();
}

// No crowd parameter depends on the base offset, so only the transform is moved, and only while
// the agent controls its position.
void NavMeshAgent::SetBaseOffset(float value)
{
    m_BaseOffset = value;
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent != NULL && GetUpdatePosition())
        WriteTransformPosition(AgentVector(agent->pos));
}

void NavMeshAgent::SetUpdatePosition(bool value)
{
    if (value)
        m_StateFlags |= kUpdatePosition;
    else
        m_StateFlags &= ~kUpdatePosition;
    // Turning updates on brings the crowd agent to the transform and not the reverse; otherwise
    // the next UpdateState would pull the transform back to where the crowd had the agent.
    if (!value || GetCrowdAgent() == NULL)
        return;
    if (Transform* transform = GetAgentTransform())
    {
        const Vector3f position = transform->GetPosition() - BaseOffsetVector();
        GetCrowd()->SetAgentPosition(m_AgentHandle, position.GetPtr());
    }
}

void NavMeshAgent::SetUpdateRotation(bool value)
{
    if (value)
        m_StateFlags |= kUpdateRotation;
    else
        m_StateFlags &= ~kUpdateRotation;
    // The transform may have been turned while updates were off, so the heading starts again from
    // its present yaw.
    if (value)
        m_Heading = ReadTransformYaw();
}

float NavMeshAgent::ReadTransformYaw() const
{
    Transform* transform = GetAgentTransform();
    return transform != NULL ? QuaternionToEuler(transform->GetRotation()).y : 0.0f;
}

void NavMeshAgent::UpdateState(float dt)
{
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == NULL)
        return;
    CrowdManager* crowd = GetCrowd();
    const float remaining = GetRemainingDistance();

    // HasPath keeps an idle agent, which can have a small remaining distance, from counting as
    // arrived. With a stopping distance of 2, a remaining 1.5 is inside, while an unknown,
    // infinite distance never is.
    const bool inside = m_StoppingDistance > remaining && HasPath();
    if (inside)
        m_StateFlags |= kInsideStoppingDistance;
    else
        m_StateFlags &= ~kInsideStoppingDistance;
    // Decided anew on every update, so an agent halted only by its stopping distance moves again
    // once the condition no longer holds, without a call to Resume.
    if (m_StateFlags & (kStoppedByScript | kInsideStoppingDistance))
        crowd->SetAgentStopped(m_AgentHandle);
    else
        crowd->ClearAgentStopped(m_AgentHandle);

    if (m_AutoRepath)
    {
        const bool invalid = !agent->corridor.IsValid();
        // A partial path on a changed mesh is retried only when the agent is within its own radius
        // of the path's end, which avoids a new search on every update along the way.
        const bool stalePartial = !IsOnOffMeshLink() && agent->corridor.IsPartial() && IsPathStale() && remaining <= agent->params.radius;
        if (invalid || stalePartial)
        {
            // Copied because SetDestination takes a reference and itself writes m_Destination.
            const Vector3f destination = m_Destination;
            ResetPath();
            SetDestination(destination);
        }
    }

    // Arrival ends the path, except while a request is pending, which the reset would disturb. The
    // flag is tested again here because a repath just above clears it.
    if ((m_StateFlags & kInsideStoppingDistance) && !PathPending())
        ResetPath();

    // Covers the rotation write as well, which has no block of its own.
    AgentTransformChangeBlock block;
    if (m_StateFlags & kUpdatePosition)
        WriteTransformPosition(AgentVector(agent->pos));
    if (m_StateFlags & kUpdateRotation)
        UpdateRotation(dt);
}

void NavMeshAgent::UpdateRotation(float dt)
{
    Transform* transform = GetAgentTransform();
    const CrowdAgent* agent = GetCrowdAgent();
    if (transform == NULL || agent == NULL)
        return;
    // Infinity means the heading was dropped, by joining the crowd or by an outside rotation, so
    // it is read from the transform again.
    if (m_Heading == HUGE_VALF)
        m_Heading = ReadTransformYaw();
    const float vx = agent->vel[0], vz = agent->vel[2];
    const float horizontal = vx * vx + vz * vz;
    // This is the squared speed, so below about 0.03 units per second the agent keeps its heading
    // instead of following a direction that is mostly noise.
    if (horizontal > 0.001f)
    {
        // With x as the first argument, heading 0 faces along +z and a velocity along +x gives
        // pi/2.
        const float target = atan2f(vx, vz);
        const float difference = WrapAngle(target - m_Heading);
        // Degrees per second become radians per second: 120 gives about 2.09.
        const float turnRate = m_AngularSpeed / 360.0f * 2.0f * kPi;
        // The turn eases out as the difference shrinks and quickens with speed, up to the turn
        // rate. For a difference of 0.5, speed 3 and dt 0.1, 0.5 * 4 = 2.0 is below 2.09, so the
        // step is 0.2.
        const float step = dt * std::min(fabsf(difference) * (sqrtf(horizontal) + 1.0f), turnRate);
        const float sign = difference > 0.0f ? 1.0f : (difference < 0.0f ? -1.0f : 0.0f);
        // Taking the smaller value keeps a long frame from turning past the target.
        m_Heading += sign * std::min(fabsf(difference), step);
    }
    // The rotation is rebuilt from the heading alone, so pitch and roll are not kept, and it is
    // written even when the agent stands still.
    transform->SetRotation(AxisAngleToQuaternion(Vector3f::yAxis, m_Heading));
}
