using System.Collections.Generic;
using VornaEngine;

// How the AI walks to its goal: straight, around the units in the way (a detour), or along the
// pathway network when it is obstructed; the line-of-fire check and the record of its moves.
public class UnitAISteering
{
    static readonly List<UnitAI.UnitDisperseData> scratchNearby = new List<UnitAI.UnitDisperseData>(16);
    static readonly List<UnitAI.UnitDisperseData> scratchPending = new List<UnitAI.UnitDisperseData>(16);

    // The part of the cached line a point must lie along.
    enum LineStretch
    {
        Whole,
        BeforeHit,
        AfterHit,
    }

    readonly UnitAI ai;

    public UnitAISteering(UnitAI ai)
    {
        this.ai = ai;
    }

    // ---- steering

    // Either route following moved the unit (true), or the point to walk toward is given.
    internal bool ApproachStep(IAttacked goal, Unit goalUnit, out Vector3 point)
    {
        bool routeActive = false;
        Vector3 gp = goal.GetTransform().position;
        point = gp;
        PathwayPoint goalPoint = !ai.onPath && WasObstructed() && goalUnit != null ? goalUnit.NearestPathwayPoint() : null;
        if (goalPoint != null && PathwayNetwork.Instance != null)
        {
            StartPath(gp, goalPoint);
            ai.detouring = false;
            routeActive = true;
        }
        else
        {
            UnitAI.ApproachMode mode;
            point = ComputeApproachPoint(goal, out mode);
            if (mode == UnitAI.ApproachMode.Direct && ai.onPath)
            {
                UpdatePath(gp, goalUnit != null ? goalUnit.NearestPathwayPoint() : null);
                routeActive = true;
            }
        }
        if (ai.onPath && !routeActive)
            CancelPath();
        return ai.onPath && FollowPath();
    }

    internal Vector3 ComputeApproachPoint(IAttacked goal, out UnitAI.ApproachMode mode)
    {
        float now = Time.time;
        Vector3 gp = goal.GetTransform().position;
        Vector3 op = ai.transform.position;
        Vector3 toG = gp - op;
        float dist = MathUtil.HorizontalMagnitude(toG);
        bool keep = ai.detouring && MathUtil.HorizontalSqrDistance(gp, ai.detourTargetPos) <= 0.0625f * dist * dist + 4f && now <= ai.detourUntil;
        if (!ai.aiParams.directApproach && now - ai.detourComputedAt > 1.0f && dist > ai.bodyRadius + ai.targetRadius && !keep)
            ComputeDetour(goal, op, gp, toG, dist, now);
        if (!ai.detouring)
        {
            mode = UnitAI.ApproachMode.Direct;
            return gp;
        }
        Vector3 seg = UnitAI.Flat(ai.detourPoint - ai.detourStart);
        float segSq = seg.sqrMagnitude;
        if (MathUtil.HorizontalDot(op - ai.detourStart, seg) < segSq)
        {
            mode = UnitAI.ApproachMode.ToDetour;
            return ai.detourPoint;
        }
        mode = UnitAI.ApproachMode.PastDetour;
        Vector3 p = gp + seg;
        float t = MathUtil.HorizontalDot(p - op, seg);
        if (t < 0 && segSq > 0)
            p -= seg * (t / segSq);
        return p;
    }

    void ComputeDetour(IAttacked goal, Vector3 op, Vector3 gp, Vector3 toG, float dist, float now)
    {
        Vector3 fwd = UnitAI.Flat(toG);
        float fl = fwd.magnitude;
        if (fl > 1e-12f)
            fwd /= fl;
        Vector3 right = new Vector3(fwd.z, 0, -fwd.x);
        Vector3 T = new Vector3(0, 0, dist);
        scratchNearby.Clear();
        scratchPending.Clear();
        try
        {
            foreach (Collider c in Physics.OverlapSphere(op, ai.bodyRadius + 4.0f, Unit.UnitLayers))
            {
                Unit u = Unit.FromCollider(c);
                if (u == null || ReferenceEquals(u, ai.OwnUnit) || ReferenceEquals(u, goal) || (u.character != null && u.character.NotBlocking))
                    continue;
                UnitAI.UnitDisperseData e = new UnitAI.UnitDisperseData();
                e.unit = u;
                e.radius = UnitAI.BodyRadiusOf(u);
                e.clearance = ai.bodyRadius + e.radius - 0.1f;
                e.offset = u.transform.position - op;
                e.distance = MathUtil.HorizontalMagnitude(e.offset);
                e.local = new Vector3(MathUtil.HorizontalDot(e.offset, right), 0, MathUtil.HorizontalDot(e.offset, fwd));
                scratchNearby.Add(e);
            }
            Vector3 rightEnd = T, leftEnd = T;
            float rightLength = dist, leftLength = dist;
            Vector3 rightDir = new Vector3(0, 0, 1), leftDir = new Vector3(0, 0, 1);
            int passes = Mathf.Min(scratchNearby.Count, 4);
            List<UnitAI.UnitDisperseData> current = scratchNearby;
            List<UnitAI.UnitDisperseData> other = scratchPending;
            for (int pass = 0; pass < passes && current.Count > 0; pass++)
            {
                other.Clear();
                foreach (UnitAI.UnitDisperseData e in current)
                {
                    bool touchRight = Touches(e, rightEnd, rightLength, rightDir);
                    bool touchLeft = Touches(e, leftEnd, leftLength, leftDir);
                    if (!touchRight && !touchLeft)
                    {
                        other.Add(e);
                        continue;
                    }
                    float push = e.radius + ai.bodyRadius + 0.1f;
                    Vector3 qr = e.local + new Vector3(push, 0, 0);
                    if (rightEnd.x * qr.z < qr.x * rightEnd.z)
                        TakeEdge(qr, ref rightEnd, ref rightLength, ref rightDir);
                    Vector3 ql = e.local - new Vector3(push, 0, 0);
                    if (ql.x * leftEnd.z < leftEnd.x * ql.z)
                        TakeEdge(ql, ref leftEnd, ref leftLength, ref leftDir);
                }
                List<UnitAI.UnitDisperseData> swap = current;
                current = other;
                other = swap;
                other.Clear();
            }
            float rightWay = rightLength + MathUtil.HorizontalDistance(rightEnd, T);
            float leftWay = leftLength + MathUtil.HorizontalDistance(leftEnd, T);
            Vector3 end = leftWay < rightWay ? leftEnd : rightEnd;
            float length = leftWay < rightWay ? leftLength : rightLength;
            if (end.x != 0 && length > 0)
            {
                ai.detouring = true;
                float k = (length + Random.value) / length;
                ai.detourPoint = op + right * (end.x * k) + fwd * (end.z * k);
                ai.detourUntil = now + 0.5f;
                ai.detourStart = op;
                ai.detourTargetPos = gp;
                ai.evadeAfterDetour = false;
            }
            ai.detourComputedAt = now;
        }
        finally
        {
            scratchNearby.Clear();
            scratchPending.Clear();
        }
    }

    static bool Touches(UnitAI.UnitDisperseData e, Vector3 end, float length, Vector3 direction)
    {
        float s = MathUtil.HorizontalDot(e.local, direction);
        if (s > 0 && s < length && Mathf.Abs(MathUtil.HorizontalCross(e.local, direction)) < e.clearance)
            return true;
        return s >= length && MathUtil.HorizontalSqrDistance(e.local, end) < e.clearance * e.clearance;
    }

    static void TakeEdge(Vector3 q, ref Vector3 end, ref float length, ref Vector3 direction)
    {
        end = q;
        length = MathUtil.HorizontalMagnitude(q);
        direction = length > 0 ? new Vector3(q.x / length, 0, q.z / length) : new Vector3(0, 0, 1);
    }

    public bool HasClearLine()
    {
        if (ai.target == null)
            return true;
        Vector3 op = ai.transform.position;
        Vector3 tp = ai.target.GetTransform().position;
        float touch = ai.bodyRadius + ai.targetRadius;
        if ((tp - op).sqrMagnitude < touch * touch)
            return true;
        if (ai.lineCacheValid)
        {
            if (!ai.lineCacheClear && IsOnCachedLine(op, LineStretch.BeforeHit) && IsOnCachedLine(tp, LineStretch.AfterHit))
                return false;
            if (ai.lineCacheClear && IsOnCachedLine(op, LineStretch.Whole) && IsOnCachedLine(tp, LineStretch.Whole))
                return true;
        }
        Vector3 d = tp - op;
        float distance = d.magnitude;
        RaycastHit hit;
        bool blocked = Physics.SphereCast(op, 0.75f, d / distance, out hit, distance, UnitAI.ObstacleLayers & ~Unit.UnitLayers);
        ai.lineCacheClear = !blocked;
        if (blocked)
            ai.lineHit = hit.point;
        ai.lineFrom = op;
        ai.lineTo = tp;
        ai.lineCacheValid = true;
        return !blocked;
    }

    bool IsOnCachedLine(Vector3 p, LineStretch stretch)
    {
        Vector3 a = p - ai.lineFrom;
        Vector3 seg = ai.lineTo - ai.lineFrom;
        float t = Vector3.Dot(a, seg);
        float segSq = seg.sqrMagnitude;
        float hitT = ai.lineCacheClear ? 0.5f : Vector3.Dot(ai.lineHit - ai.lineFrom, seg);
        bool inRange;
        if (stretch == LineStretch.Whole)
            inRange = 0 <= t && t <= segSq;
        else if (stretch == LineStretch.BeforeHit)
            inRange = 0 <= t && t < hitT;
        else
            inRange = hitT < t && t < segSq;
        return inRange && Vector3.Cross(a, seg).sqrMagnitude <= 0.0625f * segSq;
    }

    internal void RecordMove(Vector3 from, Vector3 delta)
    {
        ai.moveValid = true;
        ai.moveFrom = from;
        ai.moveDelta = delta;
    }

    internal void CommitMoveRecord()
    {
        ai.lastMoveValid = ai.moveValid;
        ai.lastMoveFrom = ai.moveFrom;
        ai.lastMoveDelta = ai.moveDelta;
        ai.moveValid = false;
    }

    public bool WasObstructed()
    {
        if (!ai.lastMoveValid)
            return false;
        Vector3 d = ai.transform.position - ai.lastMoveFrom;
        Vector3 e = ai.lastMoveDelta;
        float eSq = MathUtil.HorizontalSqrMagnitude(e);
        return MathUtil.HorizontalDot(d, e) < 0.9f * eSq || Mathf.Abs(MathUtil.HorizontalCross(d, e)) > 0.05f * eSq;
    }

    // ---- routes

    void StartPath(Vector3 goal, PathwayPoint goalPoint)
    {
        PathwayNetwork network = PathwayNetwork.Instance;
        if (network == null)
            return;
        ai.pathGoalPoint = goalPoint;
        if (ai.pathPoints == null)
            ai.pathPoints = new List<Vector3>(16);
        else
            ai.pathPoints.Clear();
        ai.pathStart = ai.transform.position;
        ai.pathComplete = network.PlanPath(ai.pathPoints, ai.pathStart, goal, ai.OwnUnit.NearestPathwayPoint(), goalPoint);
        ai.pathMinIndex = 0;
        ai.pathIndex = network.FurthestClearIndex(ControllerRadius(), ControllerHeight(), ai.transform.position, ai.pathPoints, ai.pathMinIndex, ai.pathComplete);
        if (ai.pathIndex < ai.pathMinIndex)
        {
            ai.pathComplete = false;
            ai.pathIndex = ai.pathMinIndex;
        }
        ai.pathCheckPos = ai.transform.position;
        ai.onPath = true;
    }

    void UpdatePath(Vector3 goal, PathwayPoint goalPoint)
    {
        PathwayNetwork network = PathwayNetwork.Instance;
        if (ai.pathPoints == null || ai.pathPoints.Count == 0 || network == null)
        {
            StartPath(goal, goalPoint);
            return;
        }
        Vector3 op = ai.transform.position;
        Vector3 last = ai.pathPoints[ai.pathPoints.Count - 1];
        float allowed = 16f + 0.0625f * MathUtil.HorizontalSqrDistance(goal, op);
        if (MathUtil.HorizontalSqrDistance(last, goal) <= allowed && (op - ai.pathCheckPos).sqrMagnitude <= 64f && !WasObstructed())
            return;
        if (goalPoint == ai.pathGoalPoint)
        {
            ai.pathPoints[ai.pathPoints.Count - 1] = goal;
            ai.pathCheckPos = op;
            ai.pathIndex = network.FurthestClearIndex(ControllerRadius(), ControllerHeight(), op, ai.pathPoints, ai.pathMinIndex, true);
            if (ai.pathIndex >= ai.pathMinIndex)
                return;
        }
        StartPath(goal, goalPoint);
    }

    bool FollowPath()
    {
        PathwayNetwork network = PathwayNetwork.Instance;
        if (ai.pathPoints == null || ai.pathPoints.Count == 0 || network == null)
            return false;
        float speed = ai.MoveSpeed();
        float dt = Time.deltaTime;
        float step = speed * dt;
        Vector3 op = ai.transform.position;
        int last = ai.pathPoints.Count - 1;
        ai.pathIndex = Mathf.Clamp(ai.pathIndex, 0, last);
        while (MathUtil.HorizontalDistance(ai.pathPoints[ai.pathIndex], op) < step / 8f)
        {
            if (ai.pathIndex >= last)
            {
                ai.onPath = false;
                return false;
            }
            ai.pathPoints[ai.pathIndex] = op;
            ai.pathMinIndex = ai.pathIndex + 1;
            ai.pathIndex = network.FurthestClearIndex(ControllerRadius(), ControllerHeight(), op, ai.pathPoints, ai.pathMinIndex, false);
            ai.pathCheckPos = op;
            if (ai.pathIndex == last)
                break;
        }
        Vector3 offset = UnitAI.Flat(ai.pathPoints[ai.pathIndex] - op);
        Vector3 velocity;
        if (offset.magnitude < step && dt > 0)
            velocity = offset / dt;
        else
            velocity = MathUtil.FlatNormalized(offset) * speed;
        velocity.y = 0;
        ai.OwnUnit.SetAction(ActionEnum.MoveTo, velocity);
        RecordMove(op, velocity * dt);
        return true;
    }

    internal void CancelPath()
    {
        ai.onPath = false;
    }

    float ControllerRadius()
    {
        return ai.OwnUnit.controller != null ? ai.OwnUnit.controller.radius : ai.bodyRadius;
    }

    float ControllerHeight()
    {
        return ai.OwnUnit.controller != null ? ai.OwnUnit.controller.height : 2f;
    }
}
