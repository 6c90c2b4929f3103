using System.Collections.Generic;
using VornaEngine;

// A unit's control that records what it is pointed at.
public class RecordingTracker : TargetTracker
{
    public readonly List<string> Calls = new List<string>();
    public Unit Leader;
    public IAttacked Target;

    public override void OnStart() { }
    public override void Think() { }
    public override void SetLeader(Unit leader) { Leader = leader; Calls.Add("leader"); }
    public override void SwitchTarget(IAttacked target) { Target = target; Calls.Add("switch"); }
    public override void SetTarget(IAttacked target) { Target = target; Calls.Add("target"); }
}
