using System.Collections;

// A loader that yields two labelled steps.
public class StepLoader : TransformResourceLoader
{
    public string label;

    public override IEnumerator LoadResources()
    {
        yield return label + "1";
        yield return label + "2";
    }
}
