using System;
using System.Runtime.CompilerServices;
using VornaEngine;

// The measured loops: each call goes through the engine API as a game script would make it.
public static class PhysicsQueriesBench
{
    public static int collections;

    // Does nothing; called the same way as the queries' internal calls to measure the transition alone.
    [MethodImpl(MethodImplOptions.InternalCall)]
    private static extern RaycastHit[] INTERNAL_CALL_NoOp(ref Vector3 origin, ref Vector3 direction, float distance, int layerMask);

    public static RaycastHit[] NoOp(Vector3 origin, Vector3 direction, float distance, int layerMask)
    {
        return INTERNAL_CALL_NoOp(ref origin, ref direction, distance, layerMask);
    }

    // Returns the hit count of the last call, or -1 where the calls' counts differ.
    public static int RaycastAllLoop(int calls, Vector3 origin, Vector3 direction)
    {
        int before = GC.CollectionCount(0);
        int count = -1;
        for (int i = 0; i < calls; i++)
        {
            int hits = Physics.RaycastAll(origin, direction, float.PositiveInfinity, -5).Length;
            if (count != -1 && hits != count)
                return -1;
            count = hits;
        }
        collections += GC.CollectionCount(0) - before;
        return count;
    }

    public static int OverlapSphereLoop(int calls, Vector3 centre, float radius)
    {
        int before = GC.CollectionCount(0);
        int count = -1;
        for (int i = 0; i < calls; i++)
        {
            int found = Physics.OverlapSphere(centre, radius, -1).Length;
            if (count != -1 && found != count)
                return -1;
            count = found;
        }
        collections += GC.CollectionCount(0) - before;
        return count;
    }

    public static int NoOpLoop(int calls, Vector3 origin, Vector3 direction)
    {
        int before = GC.CollectionCount(0);
        int count = 0;
        for (int i = 0; i < calls; i++)
        {
            if (NoOp(origin, direction, float.PositiveInfinity, -5) == null)
                count++;
        }
        collections += GC.CollectionCount(0) - before;
        return count;
    }
}
