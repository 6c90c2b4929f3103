using VornaEngine;

// One piece of a notice line: its text, its colour and, for a link, the address it opens.
public class NoticeSpan
{
    public string text;
    public Color color = Color.black;
    public string link;
}
