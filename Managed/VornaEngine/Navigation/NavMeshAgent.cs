using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class NavMeshAgent : Behaviour
    {
        public bool SetDestination(Vector3 target)
        {
            return INTERNAL_CALL_SetDestination(this, ref target);
        }

        public Vector3 destination
        {
            get { Vector3 value; INTERNAL_get_destination(out value); return value; }
            set { INTERNAL_set_destination(ref value); }
        }

        public Vector3 velocity
        {
            get { Vector3 value; INTERNAL_get_velocity(out value); return value; }
            set { INTERNAL_set_velocity(ref value); }
        }

        public Vector3 nextPosition
        {
            get { Vector3 value; INTERNAL_get_nextPosition(out value); return value; }
            set { INTERNAL_set_nextPosition(ref value); }
        }

        public Vector3 steeringTarget
        {
            get { Vector3 value; INTERNAL_get_steeringTarget(out value); return value; }
        }

        public Vector3 desiredVelocity
        {
            get { Vector3 value; INTERNAL_get_desiredVelocity(out value); return value; }
        }

        public OffMeshLinkData currentOffMeshLinkData { get { return GetCurrentOffMeshLinkDataInternal(); } }

        OffMeshLinkData GetCurrentOffMeshLinkDataInternal()
        {
            OffMeshLinkData result;
            GetCurrentOffMeshLinkDataInternal(out result);
            return result;
        }

        public Vector3 pathEndPosition
        {
            get { Vector3 value; INTERNAL_get_pathEndPosition(out value); return value; }
        }

        public void Stop()
        {
            Stop(false);
        }

        public NavMeshPath path
        {
            get
            {
                NavMeshPath copy = new NavMeshPath();
                CopyPathTo(copy);
                return copy;
            }
            set { SetPath(value); }
        }

        public bool Raycast(Vector3 targetPosition, out NavMeshHit hit)
        {
            return INTERNAL_CALL_Raycast(this, ref targetPosition, out hit);
        }

        public bool CalculatePath(Vector3 targetPosition, NavMeshPath path)
        {
            path.ClearCorners();
            return CalculatePathInternal(targetPosition, path);
        }

        bool CalculatePathInternal(Vector3 targetPosition, NavMeshPath path)
        {
            return INTERNAL_CALL_CalculatePathInternal(this, ref targetPosition, path);
        }

        public void Move(Vector3 offset)
        {
            INTERNAL_CALL_Move(this, ref offset);
        }
    }
}
