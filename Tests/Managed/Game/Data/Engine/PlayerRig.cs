using System;
using System.Collections.Generic;
using System.IO;
using VornaEngine;

// The player state on its own: the four table sets with a few definitions, a save folder of its
// own, a clock the test moves and a recording game service.
public sealed class PlayerRig : IDisposable
{
    public sealed class Recorder : IProgressReporter
    {
        public readonly List<string> Calls = new List<string>();

        public void StartTask(string kindWord, int value, int increment)
        {
            Calls.Add(kindWord + " " + value + " " + increment);
        }

        public void CountOwnership(string kindWord, int templateId, int amount)
        {
            Calls.Add(kindWord + " " + templateId + " " + amount);
        }
    }

    public readonly string Folder;
    public DateTime Now = new DateTime(2026, 5, 6, 10, 0, 0, DateTimeKind.Local);
    public readonly Recorder Reports = new Recorder();
    public readonly DataTable Hero, Mage;
    public readonly SupporterDataTable Helper;
    public readonly ItemDataTable Armor, Potion, Charm;
    public readonly StageDataTable First, Second, Weekly;
    public readonly DataTableSet Characters;
    public readonly SupporterTableSet Supporters;
    public readonly ItemTableSet Items;
    public readonly AuxTableSet Stages;
    public GameDataManager Manager;
    GameObject holder;
    readonly ItemTableSet savedItems = GameDataSets.Items;
    readonly SupporterTableSet savedSupporters = GameDataSets.Supporters;
    readonly AuxTableSet savedStages = GameDataSets.Stages;
    readonly int savedAffinity = GameDataSets.BonusAffinity;

    public PlayerRig()
    {
        Folder = Path.Combine(Path.GetTempPath(), "vorna-player-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Folder);
        GameDataManager.DataFolder = () => Folder;
        PlayerClock.Source = () => Now;
        GameDataManager.Reporter = () => Reports;
        Hero = Records.Character(1001, 1);
        Hero.defaultGrade = 2;
        Hero.baseLevel = 3;
        Mage = Records.Character(1002, 2);
        Characters = Records.Set(Hero, Mage);
        Characters.BuildIndex();
        Helper = Records.Supporter(3001, 5, 1);
        Supporters = Records.Component<SupporterTableSet>("Supporters");
        Supporters.entries = new[] { Helper };
        Supporters.BuildIndex();
        Armor = Records.ItemDefinition(4001, 1, 2);
        Potion = Records.ItemDefinition(4002, 2, 0);
        Charm = Records.ItemDefinition(4003, 1, 7);
        Items = Records.Component<ItemTableSet>("Items");
        Items.entries = new[] { Armor, Potion, Charm };
        Items.BuildIndex();
        First = Stage(401, 1, 1, 0);
        Second = Stage(402, 1, 1, 401);
        Weekly = Stage(403, 2, 2, 0);
        Weekly.weeklyLimit = 2;
        Stages = Records.Component<AuxTableSet>("Stages");
        Stages.entries = new[] { First, Second, Weekly };
        Stages.BuildIndex();
    }

    static StageDataTable Stage(int id, int area, int group, int required)
    {
        StageDataTable s = Records.Component<StageDataTable>("Stage " + id);
        s.stageId = id;
        s.area = area;
        s.group = group;
        s.requiredStage = required;
        return s;
    }

    public string SavePath
    {
        get { return Folder + GameDataTexts.SaveFileName; }
    }

    // A manager that wakes up with the four sets; settings may be changed before it starts.
    public GameDataManager Start(Action<GameDataManager> settings = null)
    {
        Stop();
        holder = new GameObject("Game Data");
        holder.active = false;
        Manager = holder.AddComponent<GameDataManager>();
        Manager.characterTables = Characters;
        Manager.supporterTables = Supporters;
        Manager.itemTables = Items;
        Manager.stageTables = Stages;
        Manager.keepAcrossScenes = false;
        if (settings != null)
            settings(Manager);
        holder.active = true;
        return Manager;
    }

    public void Stop()
    {
        if (holder != null)
            VornaEngine.Object.DestroyImmediate(holder);
        holder = null;
        Manager = null;
        GameDataManager.Instance = null;
    }

    public string[] SavedLines()
    {
        return File.ReadAllText(SavePath).TrimEnd('\n').Split('\n');
    }

    public void WriteSave(string version, string data)
    {
        File.WriteAllText(SavePath, GameDataTexts.SaveIdentification + "\n" + version + "\n" + data + "\n"
            + PlayerSaveFile.ComputeDigest(data) + "\n", new System.Text.UTF8Encoding(false));
    }

    public string[] Rejected()
    {
        return Directory.GetFiles(Folder, "*" + GameDataTexts.SaveRejectedSuffix + "*");
    }

    public void Dispose()
    {
        Stop();
        Records.DestroyAll();
        GameDataManager.DataFolder = () => Application.persistentDataPath;
        GameDataManager.Reporter = () => null;
        PlayerClock.Source = null;
        PlayerSaveFile.BeforeReplace = null;
        GameDataSets.Items = savedItems;
        GameDataSets.Supporters = savedSupporters;
        GameDataSets.Stages = savedStages;
        GameDataSets.BonusAffinity = savedAffinity;
        Directory.Delete(Folder, true);
    }
}
