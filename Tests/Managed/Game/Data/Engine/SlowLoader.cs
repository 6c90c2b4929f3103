using System.Collections;

// A loader whose first load spends some frames in its dependency phase before loading as usual.
public class SlowLoader : TransformResourceLoader
{
    public int frames = 3;

    public override IEnumerator LoadResources()
    {
        ResourceLoaderState st = GetState();
        if (st.state == ResourceLoaderState.Idle && directAsset == null)
        {
            st.state = ResourceLoaderState.LoadingDependencies;
            for (int i = 0; i < frames; i++)
                yield return null;
            st.state = ResourceLoaderState.Idle;
        }
        IEnumerator load = base.LoadResources();
        while (load.MoveNext())
            yield return load.Current;
    }
}
