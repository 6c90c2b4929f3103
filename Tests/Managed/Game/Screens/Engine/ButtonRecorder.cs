using System.Collections.Generic;

// A pop-up listener that writes down each press and answers as told.
public class ButtonRecorder : IPopupListener
{
    public readonly List<string> Presses = new List<string>();
    public bool answer = true;

    public bool OnPopupButton(string tag, int button)
    {
        Presses.Add(tag + " " + button);
        return answer;
    }
}
