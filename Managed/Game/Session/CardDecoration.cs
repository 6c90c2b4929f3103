using System;
using VornaEngine;

// An extra picture of the character back.
[Serializable]
public class CardDecoration
{
    public Texture texture;
    public Rect rect;
}
