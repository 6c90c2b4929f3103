using System;
using System.Collections.Generic;
using VornaEngine;

// Logical axis and button names mapped to the engine input names really read, kept in the player
// preferences. A stored text that cannot be read is left as it is: the map starts as without it.
public static class InputMap
{
    static readonly Dictionary<string, string> axes;
    static readonly Dictionary<string, string> buttons;

    static InputMap()
    {
        axes = Load(GameDataConstants.AxisMapKey) ?? new Dictionary<string, string>();
        buttons = Load(GameDataConstants.ButtonMapKey);
        if (buttons == null)
        {
            buttons = new Dictionary<string, string>();
            string model = SystemInfo.deviceModel;
            if (model != null && model.Contains(GameDataConstants.DefaultButtonsModel))
            {
                string[] n = GameDataConstants.DefaultButtons;
                buttons[n[0]] = n[1];
                buttons[n[1]] = n[2];
                buttons[n[2]] = n[3];
                buttons[n[3]] = n[0];
                buttons[n[4]] = n[5];
                buttons[n[5]] = n[4];
            }
        }
    }

    // Null for no text and for a text that cannot be read.
    static Dictionary<string, string> Load(string key)
    {
        string text = PlayerPrefs.GetString(key, "");
        if (string.IsNullOrEmpty(text))
            return null;
        try
        {
            return InputMapText.Parse(text);
        }
        catch (ArgumentException e)
        {
            Debug.LogWarning(string.Format(RecordTexts.BadInputMap, key, e.Message));
            return null;
        }
    }

    static string Map(Dictionary<string, string> map, string name)
    {
        string mapped;
        return map.TryGetValue(name, out mapped) ? mapped : name;
    }

    public static string MapAxis(string name) { return Map(axes, name); }
    public static string MapButton(string name) { return Map(buttons, name); }

    public static void SetAxis(string name, string engineName, bool persist)
    {
        axes[name] = engineName;
        if (persist)
            PlayerPrefs.SetString(GameDataConstants.AxisMapKey, InputMapText.Format(axes));
    }

    public static void SetButton(string name, string engineName, bool persist)
    {
        buttons[name] = engineName;
        if (persist)
            StoreButtons(InputMapText.Format(buttons));
    }

    public static string GetStoredButtons()
    {
        return PlayerPrefs.GetString(GameDataConstants.ButtonMapKey, "");
    }

    public static void StoreButtons(string text)
    {
        PlayerPrefs.SetString(GameDataConstants.ButtonMapKey, text);
    }

    public static float GetAxis(string name) { return Input.GetAxis(MapAxis(name)); }
    public static float GetAxisRaw(string name) { return Input.GetAxisRaw(MapAxis(name)); }
    public static bool GetButton(string name) { return Input.GetButton(MapButton(name)); }
    public static bool GetButtonDown(string name) { return Input.GetButtonDown(MapButton(name)); }
    public static bool GetButtonUp(string name) { return Input.GetButtonUp(MapButton(name)); }
}
