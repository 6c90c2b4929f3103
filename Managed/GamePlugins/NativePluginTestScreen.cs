using System;
using VornaEngine;

// A test panel for the native service: seven buttons in two columns.
public class NativePluginTestScreen : MonoBehaviour
{
    const float kWidth = 200;
    const float kHeight = 50;

    public static string GetSettingsText()
    {
        return LibraryTexts.NativeSettingsText;
    }

    public static void Prepare()
    {
    }

    public void Show()
    {
    }

    public void Hide()
    {
    }

    static bool Button(int index)
    {
        Rect rect = new Rect(index % 2 * kWidth, index / 2 * (kHeight + 10), kWidth, kHeight);
        return GUI.Button(rect, LibraryTexts.TestScreenLabels[index]);
    }

    void OnGUI()
    {
        if (Button(0))
            NativePluginBinding.Start();
        if (Button(1))
            Debug.Log(NativePluginBinding.IsAvailable());
        if (Button(2))
            NativePluginBinding.Resume();
        if (Button(3))
            NativePluginBinding.Suspend();
        if (Button(4))
            NativePluginBinding.ShowOffers(GetSettingsText(), true);
        if (Button(5))
            Debug.Log(NativePluginBinding.GetPlayerValue());
        if (Button(6))
            NativePluginBinding.LogEvent(DateTime.Now, DateTime.Now, 1);
    }
}
