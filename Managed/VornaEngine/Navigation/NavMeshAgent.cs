using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Moves a game object over the navigation mesh towards a destination, avoiding other agents.</summary>
    public sealed partial class NavMeshAgent : Behaviour
    {
        /// <summary>Sets the agent's destination and starts the path towards it; false when no path could be requested.</summary>
        /// <param name="target">the point to reach</param>
        public bool SetDestination(Vector3 target)
        {
            return INTERNAL_CALL_SetDestination(this, ref target);
        }

        /// <summary>The off-mesh link the agent is on, if any.</summary>
        public OffMeshLinkData currentOffMeshLinkData { get { return GetCurrentOffMeshLinkDataInternal(); } }

        OffMeshLinkData GetCurrentOffMeshLinkDataInternal()
        {
            OffMeshLinkData result;
            GetCurrentOffMeshLinkDataInternal(out result);
            return result;
        }

        /// <summary>Stops the agent on its path.</summary>
        public void Stop()
        {
            Stop(false);
        }

        /// <summary>A copy of the agent's path; setting it makes the agent follow the given path.</summary>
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

        /// <summary>Traces a straight walk from the agent to the target.</summary>
        /// <param name="targetPosition">where it heads</param>
        /// <param name="hit">where it stopped</param>
        /// <returns>true when something blocks the walk</returns>
        public bool Raycast(Vector3 targetPosition, out NavMeshHit hit)
        {
            return INTERNAL_CALL_Raycast(this, ref targetPosition, out hit);
        }

        /// <summary>Finds a path from the agent to a point without following it.</summary>
        /// <param name="targetPosition">the end</param>
        /// <param name="path">filled with the path found</param>
        /// <returns>whether a path was found</returns>
        public bool CalculatePath(Vector3 targetPosition, NavMeshPath path)
        {
            path.ClearCorners();
            return CalculatePathInternal(targetPosition, path);
        }

        bool CalculatePathInternal(Vector3 targetPosition, NavMeshPath path)
        {
            return INTERNAL_CALL_CalculatePathInternal(this, ref targetPosition, path);
        }

        /// <summary>Moves the agent by the offset, kept on the mesh.</summary>
        /// <param name="offset">the move in world space</param>
        public void Move(Vector3 offset)
        {
            INTERNAL_CALL_Move(this, ref offset);
        }
    }
}
