using System.Collections.Generic;
using VornaEngine;

// A message box that answers what the test sets and records what it was asked to draw.
public class ScriptedMessageBox : IResultMessageBox
{
    public int Answer;
    public readonly List<string> Drawn = new List<string>();
    public Color Colour;
    public Matrix4x4 Matrix;

    public int Draw(string text, int kind)
    {
        Colour = GUI.color;
        Matrix = GUI.matrix;
        Drawn.Add(kind + " " + text);
        return Answer;
    }
}
