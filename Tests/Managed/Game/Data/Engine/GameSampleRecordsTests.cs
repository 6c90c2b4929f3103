using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The game sample's characters 1001-1005 and its weapon item, in the run whose levels are the
// sample's first two data scenes (VORNA_GAME_SAMPLE_RUN=1).
[TestFixture]
public class GameSampleRecordsTests
{
    static readonly string[] Clips = { "Idle", "Walk", "Attack", "Hit", "Dead" };

    static bool SampleRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") == "1"; }
    }

    static IEnumerable DataScenes()
    {
        Application.LoadLevelAdditive(1);
        Application.LoadLevelAdditive(2);
        for (int frames = 0; frames < 100 && (UnityFind<DataTableSet>() == null || UnityFind<ItemTableSet>() == null); frames++)
            yield return null;
    }

    static T UnityFind<T>() where T : VornaEngine.Object
    {
        return VornaEngine.Object.FindObjectOfType(typeof(T)) as T;
    }

    static void Run(IEnumerator routine)
    {
        while (routine.MoveNext())
        {
        }
    }

    [Test]
    public IEnumerator TheCharactersLoadTheirModelsAndPictures()
    {
        if (!SampleRun)
            yield break;
        foreach (object f in DataScenes())
            yield return f;
        DataTableSet set = UnityFind<DataTableSet>();
        Assert.IsNotNull(set, "the character data scene");
        Assert.AreEqual(1001, set.GetBaseId());
        for (int id = 1001; id <= 1005; id++)
        {
            DataTable record = set.LocateEntry(id);
            Assert.IsNotNull(record, "record " + id);
            Assert.AreEqual(id, record.GetId());
            ResourceLoader loader = record.loader;
            Assert.AreEqual(ResourceLoadMode.Resource, loader.mode);
            Assert.AreEqual("Characters/Model" + id, loader.GetLoadPath());
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Run(loader.LoadResources());
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
            Assert.IsTrue(loader.IsLoaded(), "model " + id);
            Transform model = loader.GetAsset() as Transform;
            Assert.AreEqual("Model" + id, model.name);
            Assert.IsNotNull(model.Find(UnitTexts.BoneNames[1]), "the weapon bone");
            MeshFilter body = model.Find("Body").GetComponent<MeshFilter>();
            Assert.AreEqual(24, body.sharedMesh.vertexCount, "a box from channel arrays");
            Animation animation = model.GetComponent<Animation>();
            foreach (string clip in Clips)
                Assert.IsNotNull(animation[clip], id + " " + clip);
            loader.Release();
            Assert.IsFalse(loader.IsLoaded());
            Texture2D portrait = record.GetResource1(), name = record.GetResource4();
            Assert.IsTrue(portrait != null && portrait.width == 64 && portrait.height == 64, "portrait " + id);
            Assert.IsTrue(name != null && name.width == 128 && name.height == 16, "name picture " + id);
        }
        Assert.IsNull(set.LocateEntry(1006));
    }

    [Test]
    public IEnumerator TheWeaponItemAndTheAttackAreThere()
    {
        if (!SampleRun)
            yield break;
        foreach (object f in DataScenes())
            yield return f;
        ItemDataTable weapon = UnityFind<ItemTableSet>().LocateEntry(4001);
        Assert.IsNotNull(weapon);
        Assert.AreEqual(ItemDataTable.EquipmentKind, weapon.category);
        Assert.IsNotNull(weapon.GetResource0(), "its icon");
        ActionData attack = null;
        foreach (VornaEngine.Object o in VornaEngine.Object.FindObjectsOfType(typeof(ActionData)))
            if (((ActionData)o).Animation == "Attack")
                attack = (ActionData)o;
        Assert.IsNotNull(attack);
        Assert.AreEqual(1, attack.Events.Length);
        Assert.AreEqual((int)ActionEventType.HitNearest, attack.Events[0].Type);
    }
}
