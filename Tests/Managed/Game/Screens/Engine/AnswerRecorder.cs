using System.Collections.Generic;

// A requesting screen that keeps every argument it is entered with.
public class AnswerRecorder : GUIStateHandler
{
    public readonly List<object> Answers = new List<object>();

    public override void OnEnter(object arg)
    {
        Answers.Add(arg);
    }

    public object Last
    {
        get { return Answers.Count > 0 ? Answers[Answers.Count - 1] : null; }
    }
}
