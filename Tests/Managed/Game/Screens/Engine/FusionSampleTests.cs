using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's fusion page, its recipe, the menu root's clips and the prizes of the lottery,
// the card pick and the competition's card lottery against the three data scenes and the menu
// scene (level 6), in the run of the sample's data (VORNA_GAME_SAMPLE_RUN=1).
[TestFixture]
public class FusionSampleTests
{
    const int HomeLevel = 6;

    // The ids the screens' prize tables name.
    internal static readonly int[] PrizeCharacters = { 1002, 1004, 1005, 1007, 1023, 1025, 1026, 1028, 1029, 1041 };
    internal static readonly int[] PrizeItems = {
        4031, 4035, 4036, 4037, 4041, 4046, 4051, 4057, 4073, 4076, 4091, 4177, 4179, 4213, 4217, 4218, 4219, 4222, 4223,
        4229, 4231, 4232, 4233, 4234, 4235, 4236, 4238 };

    static T Find<T>() where T : VornaEngine.Object
    {
        return VornaEngine.Object.FindObjectOfType(typeof(T)) as T;
    }

    static IEnumerable Scenes(bool menu)
    {
        foreach (string level in new[] { "GameData1", "GameData2", "GameData3" })
            Application.LoadLevelAdditive(level);
        if (menu)
            Application.LoadLevelAdditive(HomeLevel);
        for (int frames = 0; frames < 100 && (Find<DataTableSet>() == null || Find<ItemTableSet>() == null ||
                                             (menu && (GUIMenuRootStateHandler.GetInstance() == null || GUIMenuRootStateHandler.GetInstance().child == null))); frames++)
            yield return null;
    }

    // Each prize's definition with its picture and its name line: "" when all hold, else the faults.
    internal static string PrizeFaults(DataTableSet characters, ItemTableSet items, Func<int, int, string> text)
    {
        List<string> faults = new List<string>();
        foreach (int id in PrizeCharacters)
        {
            DataTable c = characters.LocateEntry(id);
            if (!DataTableBase.IsPresent(c))
                faults.Add("character " + id + " missing");
            else if (c.GetResource0() == null || c.GetResource4() == null)
                faults.Add("character " + id + " without its pictures");
            else if (text != null && string.IsNullOrEmpty(text(7, c.value4)))
                faults.Add("character " + id + " without a name");
        }
        foreach (int id in PrizeItems)
        {
            ItemDataTable item = items.LocateEntry(id);
            if (!DataTableBase.IsPresent(item))
                faults.Add("item " + id + " missing");
            else if (item.GetEntry() == null)
                faults.Add("item " + id + " without a picture");
            else if (text != null && string.IsNullOrEmpty(text(11, item.nameIndex)))
                faults.Add("item " + id + " without a name");
        }
        return string.Join(", ", faults.ToArray());
    }

    static bool SampleRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") == "1"; }
    }

    // Their names are read in the drive, which has the sample's text table.
    [Test]
    public IEnumerator EveryPrizeResolvesToADefinitionWithItsPicture()
    {
        if (!SampleRun)
            yield break;
        SceneLeftovers added = new SceneLeftovers();
        try
        {
            foreach (object f in Scenes(false))
                yield return f;
            Assert.AreEqual("", PrizeFaults(Find<DataTableSet>(), Find<ItemTableSet>(), null));
            ItemTableSet items = Find<ItemTableSet>();
            foreach (int id in new[] { 4213, 4232, 4035, 4041, 4217, 4218, 4219, 4222 })
                Assert.IsTrue(items.LocateEntry(id).category != ItemDataTable.EquipmentKind, id + " stacks");
        }
        finally
        {
            added.Destroy();
        }
    }

    static bool Drawn(GUIWidgetKind kind)
    {
        return kind == GUIWidgetKind.Custom || kind == GUIWidgetKind.CustomButton || kind == GUIWidgetKind.Custom2;
    }

    // The body over the data scenes and the menu scene, with a text table for the menu's lessons
    // (the sample's data run has none of its own); the log holds no exception afterwards.
    static IEnumerator InTheMenu(Func<GUIMenuRootStateHandler, IEnumerator> body)
    {
        if (!SampleRun)
            yield break;
        SceneLeftovers added = new SceneLeftovers();
        ScreenTextTable texts = null;
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Exception))
            {
                foreach (object f in Scenes(true))
                    yield return f;
                GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
                Assert.IsTrue(menu != null && menu.child != null, "the menu root with its first screen");
                if (GameRoot.GetInstance(null) == null)
                    new GameObject(GameTexts.RootObjectName).AddComponent<TextTables>();
                texts = new ScreenTextTable();
                yield return body(menu);
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
        }
        finally
        {
            if (texts != null)
                texts.Dispose();
            added.Destroy();
        }
    }

    [Test]
    public IEnumerator TheFusionPageHoldsItsWidgetsAndTheRecipeItsCharacters()
    {
        return SampleDrive.Flat(InTheMenu(FusionPage));
    }

    static IEnumerator FusionPage(GUIMenuRootStateHandler menu)
    {
        GUIFusionStateHandler fusion = menu.GetComponent<GUIFusionStateHandler>();
        Assert.IsNotNull(fusion, "the fusion screen on the menu root's object");
        FusionRecipe[] recipes = GameDataManager.Instance.fusionRecipes;
        Assert.IsTrue(recipes != null && recipes.Length == 1, "one recipe");
        DataTableSet characters = Find<DataTableSet>();
        HashSet<int> ids = new HashSet<int>();
        foreach (DataTable t in new List<DataTable>(recipes[0].ingredients) { recipes[0].result })
        {
            Assert.IsTrue(DataTableBase.IsPresent(t), "a recipe character");
            Assert.IsTrue(characters.LocateEntry(t.GetId()) == t, "resolves: " + t.GetId());
            ids.Add(t.GetId());
        }
        Assert.AreEqual(7, ids.Count, "six different ingredients and a result of its own");

        GUIManager manager = GUIManager.GetInstance();
        menu.SetChild(fusion, null);
        Assert.IsTrue(SampleDrive.PageUp(GUIFusionStateHandler.PageName), "the fusion page");
        GUIPanel panel = manager.FindPanel(GUIFusionStateHandler.FusionPanel);
        Assert.IsTrue(panel != null && panel.visible);
        List<string> names = new List<string>();
        List<string> wrong = new List<string>();
        GUIPassProbe probe = menu.gameObject.AddComponent<GUIPassProbe>();
        foreach (GUIWidget w in panel.widgets)
        {
            GUIWidget widget = w;
            names.Add(widget.name);
            probe.Add(() =>
            {
                if (fusion.OnDrawElement(panel, 0, widget) != Drawn(widget.kind))
                    wrong.Add(widget.name + " kind " + widget.kind);
            });
        }
        for (int frames = 0; !probe.Idle; frames++)
        {
            Assert.IsTrue(frames < 200, "no GUI pass");
            yield return null;
        }
        Assert.AreEqual("", string.Join(", ", wrong.ToArray()));
        for (int i = 1; i <= FusionRecipe.IngredientCount; i++)
        {
            GUIWidget slot = manager.FindWidget(panel, GUIFusionStateHandler.IngredientPrefix + i);
            Assert.IsNotNull(slot, "slot " + i);
            Assert.IsTrue(slot.Texture(0) == recipes[0].ingredients[i - 1].GetResource0(), "slot " + i + " shows its ingredient");
            Assert.IsNotNull(slot.Texture(GUIFusionStateHandler.MissingVeilTexture), "slot " + i + "'s veil");
        }
        foreach (string name in new[] { GUIFusionStateHandler.ResultCard, GUIFusionStateHandler.FuseButton })
            Assert.IsTrue(names.Contains(name), name);
        Assert.AreEqual(GUIWidgetKind.Button, manager.FindWidget(panel, GUIFusionStateHandler.FuseButton).kind);
    }

    // The lottery's spin and stop and the card pick's card, played once each through the root's source.
    [Test]
    public IEnumerator TheMenuRootHoldsTheSampleClips()
    {
        return SampleDrive.Flat(InTheMenu(Clips));
    }

    static IEnumerator Clips(GUIMenuRootStateHandler menu)
    {
        AudioSource source = menu.GetComponent<AudioSource>();
        Assert.IsNotNull(source, "the root's audio source");
        AudioClip[] clips = { menu.spinStartSound, menu.spinStopSound, menu.cardSound };
        foreach (AudioClip clip in clips)
        {
            Assert.IsNotNull(clip, "a clip");
            Assert.IsTrue(clip.length > 0 && clip.samples > 0, clip.name + " has sound");
            source.PlayOneShot(clip);
            yield return null;
        }
        Assert.IsTrue(clips[0] != clips[1] && clips[1] != clips[2] && clips[0] != clips[2], "three clips");
    }
}
