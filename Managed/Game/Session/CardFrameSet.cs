using System;
using VornaEngine;

// The frame pictures of one card quality.
[Serializable]
public class CardFrameSet
{
    public Texture front;
    public Texture back;
    public Texture overlay;
    public Texture spare;
    public Texture border;
}
