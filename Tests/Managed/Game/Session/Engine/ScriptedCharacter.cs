using System.Collections;

// A character record whose resources load as the test says: elsewhere, never usable, or after a
// number of frames.
public class ScriptedCharacter : CharAttrib
{
    public bool loadingElsewhere;
    public bool usable = true;
    public int loadFrames;
    public bool finished;
    public int retains;
    public int releases;

    public override bool IsLoading() { return loadingElsewhere; }
    public override bool IsFinished() { return finished; }
    public override bool IsLoaded() { return finished && usable; }
    public override void Retain() { retains++; }
    public override void Release() { releases++; }

    public override IEnumerator LoadResources()
    {
        for (int i = 0; i < loadFrames; i++)
            yield return null;
        finished = true;
    }
}
