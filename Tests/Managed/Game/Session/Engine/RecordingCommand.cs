using System;
using System.Collections.Generic;
using VornaEngine;

// A request command that records each run (its name and the frame) and then runs an inner
// command or answers a fixed value.
public sealed class RecordingCommand : GameRequestCommand
{
    public readonly string Name;
    public readonly List<string> Runs;
    public readonly GameRequestCommand Inner;
    public bool Answer = true;
    public Action BeforeRun;

    public RecordingCommand(string name, List<string> runs, GameRequestCommand inner = null)
    {
        Name = name;
        Runs = runs;
        Inner = inner;
    }

    public override bool Execute()
    {
        Runs.Add(Name + "@" + Time.frameCount);
        if (BeforeRun != null)
        {
            Action once = BeforeRun;
            BeforeRun = null;
            once();
        }
        return Inner != null ? Inner.Execute() : Answer;
    }
}
