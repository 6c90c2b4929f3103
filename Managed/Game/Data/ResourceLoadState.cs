using System;

// What is known of one stored path: its resource path, and whether loading was asked and worked.
[Serializable]
public class ResourceLoadState
{
    public string resourcePath;
    public bool requested;
    public bool loaded;
}
