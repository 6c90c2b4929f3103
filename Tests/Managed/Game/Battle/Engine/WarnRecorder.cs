using System.Collections.Generic;
using VornaEngine;

// A tracker that writes down the line warnings its unit hears.
public class WarnRecorder : TargetTracker
{
    public static readonly List<string> Heard = new List<string>();

    public override void OnStart()
    {
    }

    public override void Think()
    {
    }

    public override void OnIncomingAttack(Unit attacker, Vector3 origin, Vector3 direction, float reach, bool flag)
    {
        Heard.Add(name + " " + flag);
    }
}
