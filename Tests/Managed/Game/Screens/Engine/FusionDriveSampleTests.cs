using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample played offline from the title to the fusion page, in a run of its own
// (VORNA_SAMPLE_FUSION=1, with --test-hooks): the sample's text table names every prize of the
// screens' tables, and six owned copies beside the team are fused into the recipe's result by a
// touch on the fuse button and one on the drawn confirmation's first button.
[TestFixture]
public class FusionDriveSampleTests
{
    // The menu bar's entry of the fusion screen: entries 64 wide from x 0, the bar at y 568.
    const int BarEntry = 13;

    [Test]
    public IEnumerator SixCopiesAreFusedIntoTheResult()
    {
        return SampleDrive.Flat(Drive());
    }

    static string Owned(GameDataManager data, int templateId)
    {
        List<string> uids = new List<string>();
        foreach (CharAttrib c in data.characters)
            if (c.record != null && c.record.GetId() == templateId)
                uids.Add(c.uid);
        return string.Join(" ", uids.ToArray());
    }

    static IEnumerator Drive()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_FUSION") != "1")
            yield break;
        yield return SampleDrive.StartUpNamed();
        GameDataManager data = GameDataManager.Instance;
        Assert.IsTrue(data.fusionRecipes != null && data.fusionRecipes.Length == 1, "the data scene's recipe");
        data.characters.Clear();
        data.teamMembers.Clear();
        FusionRecipe recipe = data.fusionRecipes[0];
        // The first ingredient's better copy is in the team, so the other one is used.
        CharAttrib member = data.CreateCharacter(recipe.ingredients[0], -1, 1, false);
        member.quality = 0;
        data.teamMembers.Add(member.uid);
        foreach (DataTable t in recipe.ingredients)
            data.CreateCharacter(t, -1, 1, false);
        Assert.IsTrue(data.Save(), "the save is written");
        yield return SampleDrive.ToHome();
        data = GameDataManager.Instance;
        Assert.AreEqual("", FusionSampleTests.PrizeFaults(data.characterTables, data.itemTables, ScreenTexts.Text),
                        "the prizes' definitions, pictures and names");

        yield return SampleDrive.Touch(64 * BarEntry + 32, 568 + 8 + 28);
        yield return SampleDrive.WaitFor(GUIFusionStateHandler.PageName, 120);
        GUIFusionStateHandler fusion = GUIMenuRootStateHandler.GetInstance().child as GUIFusionStateHandler;
        Assert.IsNotNull(fusion);
        Assert.AreEqual(6, Array.FindAll(fusion.ingredientReady, r => r).Length, "every slot has its copy");
        int owned = data.characters.Count;
        // The fuse button at (140, 340) in the panel at (0, 64), 200 x 60.
        yield return SampleDrive.Touch(140 + 100, 64 + 340 + 30);
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        PopupRequest head = queue.GetHead();
        Assert.IsTrue(head != null && head.tag == GUIFusionStateHandler.TagFusionConfirm, "the confirmation");
        Assert.AreEqual(owned, data.characters.Count, "nothing fused before the confirmation");
        // The confirmation's first button: Left at (100, 220) in the dialog at (180, 160), 160 x 80.
        yield return SampleDrive.Touch(180 + 100 + 80, 160 + 220 + 40);
        head = queue.GetHead();
        Assert.IsTrue(head != null && head.tag == GUIFusionStateHandler.TagFusionDone, "the fusion's message");
        Assert.AreEqual(ScreenTexts.Text(16, 173), head.text);
        queue.Dismiss(head.tag);
        Assert.AreEqual(owned - 6 + 1, data.characters.Count, "six fused into one");
        Assert.AreEqual(member.uid, Owned(data, recipe.ingredients[0].GetId()), "the team member stays");
        for (int i = 1; i < recipe.ingredients.Length; i++)
            Assert.AreEqual("", Owned(data, recipe.ingredients[i].GetId()), "the copy of ingredient " + i + " is used");
        Assert.IsTrue(Owned(data, recipe.result.GetId()).Length > 0, "the result is owned");
        Assert.IsTrue(data.teamMembers.Contains(member.uid));
        Array.ForEach(fusion.ingredientReady, r => Assert.IsFalse(r, "no copies left"));
    }
}
