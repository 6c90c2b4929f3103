using System;
using System.Collections.Generic;
using VornaEngine;

// A battle HUD on its own object with fake buttons, a camera rig and the texts it writes.
public sealed class HudRig : IDisposable
{
    public readonly GameObject Root;
    public readonly GameHUD Hud;
    public readonly GameObject Rig;
    public readonly Camera Camera;
    readonly List<GameObject> owned = new List<GameObject>();

    public HudRig()
    {
        Root = new GameObject("HUD under test");
        Rig = new GameObject("Test camera rig");
        GameObject cam = new GameObject("Test camera", typeof(Camera));
        cam.transform.parent = Rig.transform;
        Camera = cam.GetComponent<Camera>();
        owned.Add(Rig);
        // Inactive until woken, so the set-up step finds the controls in place.
        Root.active = false;
        Hud = Root.AddComponent<GameHUD>();
        Hud.cameraRig = Rig.transform;
        Hud.cameraAnchor = cam.transform;
        Hud.pauseButton = Button("Pause");
        GameObject pad = new GameObject("Move pad", typeof(GUITexture));
        owned.Add(pad);
        Hud.movePad = pad.AddComponent<VirtualStick>();
        Hud.movePad.background = pad.GetComponent<GUITexture>();
        Hud.actionButtons = new GuiButton[] { Button("Action 1"), Button("Action 2") };
        Hud.attackButton = Button("Attack");
        Hud.skillButton = Button("Skill");
        Hud.supporterButton = Button("Supporter");
        Hud.itemPanelButton = Button("Item panel");
        Hud.itemSlots = new HUDItemSlot[] { new HUDItemSlot(), new HUDItemSlot() };
        Hud.itemSlots[0].button = Button("Slot 0");
        Hud.itemSlots[1].button = Button("Slot 1");
        Hud.memberButtons = new GuiButton[] { Button("Member 0"), Button("Member 1") };
        Hud.extraButton = Button("Extra");
        Hud.resumeButton = Button("Resume");
        Hud.quitButton = Button("Quit");
        Hud.zoomButton = Button("Zoom");
        Hud.confirmYesButton = Button("Yes");
        Hud.confirmNoButton = Button("No");
        Hud.clockText = Text("Clock", "");
        Hud.confirmLabel = Text("Confirm label", "reference line one\nreference line two");
        Hud.portrait = new GameObject("Portrait", typeof(GUITexture)).GetComponent<GUITexture>();
        owned.Add(Hud.portrait.gameObject);
    }

    // An object of the test's own that goes away with the rig.
    public GameObject Part(string name, params Type[] components)
    {
        GameObject o = new GameObject(name, components);
        owned.Add(o);
        return o;
    }

    public T Part<T>(string name) where T : Component
    {
        return Part(name, typeof(T)).GetComponent<T>();
    }

    public FakeHudButton Button(string name)
    {
        GameObject o = Part(name, typeof(GUITexture));
        FakeHudButton b = o.AddComponent<FakeHudButton>();
        b.guiTexture = o.GetComponent<GUITexture>();
        return b;
    }

    GUIText Text(string name, string text)
    {
        GUIText t = Part<GUIText>(name);
        t.text = text;
        return t;
    }

    public static FakeHudButton Fake(GuiButton b)
    {
        return (FakeHudButton)b;
    }

    // Wakes the HUD: its set-up step runs with the controls in place.
    public void Wake()
    {
        Root.active = true;
    }

    public void Dispose()
    {
        Time.timeScale = 1;
        VornaEngine.Object.DestroyImmediate(Root);
        foreach (GameObject o in owned)
            if (o != null)
                VornaEngine.Object.DestroyImmediate(o);
    }
}
