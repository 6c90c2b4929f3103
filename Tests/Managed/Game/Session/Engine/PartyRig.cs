using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// A battle HUD with five member slots, unit templates, a stage spot and fake player data.
public sealed class PartyRig : IDisposable
{
    public const int FrameLimit = 600;
    public readonly HudRig Hud;
    public readonly FakeBattleHudData Data = new FakeBattleHudData();
    public readonly GameObject Stage;
    readonly List<GameObject> owned = new List<GameObject>();
    readonly IDisposable records;
    bool restoresOnline;
    bool keptOnline;

    public PartyRig(int slots)
    {
        records = Records.Scope();
        GameHUD.data = Data;
        Hud = new HudRig();
        GameHUD hud = Hud.Hud;
        Stage = Own(new GameObject("Stage 401 record"));
        Stage.transform.position = new Vector3(5, 0, 7);
        Data.stage = Stage.transform;
        Hud.Rig.transform.eulerAngles = new Vector3(0, 30, 0);
        hud.memberSlots = new Transform[slots];
        hud.memberButtons = new GuiButton[slots];
        hud.memberPictures = new GUITexture[slots];
        for (int i = 0; i < slots; i++)
        {
            hud.memberSlots[i] = Own(new GameObject("Slot " + i)).transform;
            hud.memberButtons[i] = Hud.Button("Member " + i);
            hud.memberPictures[i] = Own(new GameObject("Picture " + i, typeof(GUITexture))).GetComponent<GUITexture>();
        }
        hud.memberSlots[0].localPosition = Vector3.zero;
        hud.memberSlots[2].localPosition = new Vector3(8, 0, 0);
        hud.memberButtons[0].hitRect = new Rect(0, 10, 50, 40);
        hud.memberButtons[2].hitRect = new Rect(80, 30, 50, 40);
        hud.partyUnitPrefab = Template("Party unit template");
        hud.allyUnitPrefab = Template("Ally unit template");
    }

    // The rig with the game offline until it is disposed, when the mode before comes back.
    public static PartyRig Offline(int slots)
    {
        bool online = GameAssets.OnlineMode;
        GameAssets.OnlineMode = false;
        PartyRig rig = new PartyRig(slots);
        rig.restoresOnline = true;
        rig.keptOnline = online;
        return rig;
    }

    GameObject Own(GameObject o)
    {
        owned.Add(o);
        return o;
    }

    // Inactive, as the game's unit templates are: each copy wakes when the set-up places it.
    GameObject Template(string name)
    {
        GameObject o = Own(new GameObject(name));
        o.active = false;
        o.transform.position = new Vector3(0, -1000, 0);
        o.AddComponent<Unit>();
        o.AddComponent<HeroCharacter>();
        o.AddComponent<RecordingTracker>();
        return o;
    }

    public ScriptedCharacter Character(string uid, int id, int level)
    {
        ScriptedCharacter c = new ScriptedCharacter();
        c.uid = uid;
        c.record = Records.Character(id);
        c.record.name = "Character " + id;
        c.level = level;
        c.finished = true;
        return c;
    }

    public ScriptedCharacter Member(string uid, int id)
    {
        ScriptedCharacter c = Character(uid, id, 1);
        Data.Owned.Add(c);
        Data.TeamIds.Add(uid);
        return c;
    }

    // Wakes the HUD and waits until its set-up routine has ended.
    public IEnumerable SetUp()
    {
        Hud.Wake();
        yield return null;
        for (int i = 0; i < FrameLimit && (Hud.Hud.state != 1 || Hud.Hud.subStep == 0); i++)
            yield return null;
        Assert.AreEqual(1, Hud.Hud.subStep, "the set-up has ended");
    }

    public void Dispose()
    {
        GameHUD hud = Hud.Hud;
        hud.ClearUnits();
        Hud.Dispose();
        foreach (GameObject o in owned)
            if (o != null)
                VornaEngine.Object.DestroyImmediate(o);
        GameHUD.data = null;
        records.Dispose();
        if (restoresOnline)
            GameAssets.OnlineMode = keptOnline;
    }
}
