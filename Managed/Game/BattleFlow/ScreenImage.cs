using System;
using VornaEngine;

// An image of a result screen: a texture and where it goes in the design space or its group.
[Serializable]
public class ScreenImage
{
    public Texture texture;
    public Rect rect;
}
