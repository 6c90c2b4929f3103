using System;

// The load state of one stored path of the component references.
[Serializable]
public class BehaviourLoadState : ResourceLoadState
{
}
