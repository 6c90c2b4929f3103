using System.Collections;

// Something that can be loaded on demand and is shared through reference counts.
public interface ILoadableResource
{
    IEnumerator LoadResources();
    void Release();
    void Retain();
    bool IsLoaded();
    bool IsFinished();
    bool IsLoading();
}
