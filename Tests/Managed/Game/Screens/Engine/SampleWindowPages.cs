using System;
using System.Collections;
using System.IO;
using VornaEngine;
using VornaTest;

// The game sample from its start-up scene for the window tests (Tests/Samples/game_sample_window.py),
// which click it as a person does: VORNA_SAMPLE_PAGES names a file that holds what the GUI shows
// (SampleDrive.Shown, and "keyboard" while a control such as a text field holds the keyboard),
// replaced whole whenever that changes, until the player is ended.
[TestFixture]
public class SampleWindowPages
{
    [Test]
    public IEnumerator TheShownPagesAreWrittenWhileAPersonPlays()
    {
        string file = Environment.GetEnvironmentVariable("VORNA_SAMPLE_PAGES");
        if (string.IsNullOrEmpty(file))
            yield break;
        VornaEngine.Object.DontDestroyOnLoad(GameObject.Find("Test Runner"));
        SampleDrive.WatchLog();
        SampleDrive.ApplySettings();
        Application.LoadLevel("Startup");
        string written = null;
        while (true)
        {
            string shown = SampleDrive.Shown() + (GUIUtility.keyboardControl != 0 ? "keyboard\n" : "");
            if (shown != written)
            {
                string next = file + ".next";
                File.WriteAllText(next, shown);
                if (File.Exists(file))
                    File.Replace(next, file, null);
                else
                    File.Move(next, file);
                written = shown;
            }
            yield return null;
        }
    }
}
