using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The fusion screen over a player with six ingredient templates and a result template: which
// copies it takes, its messages, and that a fusion either completes once or changes nothing.
[TestFixture]
public class GUIFusionStateHandlerTests
{
    sealed class FusionRig : IDisposable
    {
        public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig();
        public readonly DataTable[] Parts = new DataTable[6];
        public readonly DataTable Result = Records.Character(1201, 1);
        public readonly FusionRecipe Recipe = new FusionRecipe();
        public readonly GameObject Screens = new GameObject("Screens");
        public readonly GUIMenuRootStateHandler Menu;
        // The owned characters as template:ordering:level at each save.
        public readonly List<string> Saves = new List<string>();
        public GUIFusionStateHandler Screen;

        public FusionRig()
        {
            List<DataTable> all = new List<DataTable>(Start.Data.Characters.entries);
            for (int i = 0; i < Parts.Length; i++)
                all.Add(Parts[i] = Records.Character(1101 + i, 1));
            all.Add(Result);
            Start.Data.Characters.entries = all.ToArray();
            Start.Data.Characters.BuildIndex();
            Recipe.ingredients = (DataTable[])Parts.Clone();
            Recipe.result = Result;
            Recipe.resultLevel = 5;
            Data.fusionRecipes = new[] { Recipe };
            Data.characters.Clear();
            Data.teamMembers.Clear();
            PlayerSaveFile.BeforeReplace = () => Saves.Add(Owned());
            // The live service saves its ownership counts itself; recorded instead, only the
            // screen's own saves are counted.
            GameService.GetInstance();
            GameDataManager.Reporter = () => Start.Data.Reports;
            Screens.active = false;
            Menu = Screens.AddComponent<GUIMenuRootStateHandler>();
            Screens.active = true;
        }

        public GameDataManager Data { get { return Start.Player; } }

        public GUIFusionStateHandler Open()
        {
            Screen = GUIStateHandler.GetOrAddHandler<GUIFusionStateHandler>(Screens);
            Screen.OnEnter(null);
            return Screen;
        }

        public CharAttrib Own(DataTable template, int ordering = 3, int level = 1)
        {
            CharAttrib c = Data.CreateCharacter(template, -1, level, false);
            c.quality = ordering;
            return c;
        }

        // One copy of every ingredient.
        public void OwnAll()
        {
            foreach (DataTable t in Parts)
                Own(t);
        }

        public string Owned()
        {
            List<string> parts = new List<string>();
            foreach (CharAttrib c in Data.characters)
                parts.Add(c.record.GetId() + ":" + c.quality + ":" + c.level);
            return string.Join(",", parts.ToArray());
        }

        public string Ready()
        {
            string s = "";
            foreach (bool b in Screen.ingredientReady)
                s += b ? "1" : "0";
            return s;
        }

        public bool PressFuse()
        {
            return Screen.OnWidgetClicked(GUIManagerRig.Panel(GUIFusionStateHandler.FusionPanel, 0, 0, 960, 640), 0,
                FriendScreenRig.Widget(GUIFusionStateHandler.FuseButton));
        }

        // The queued pop-ups as tag:text, emptied.
        public string Popups()
        {
            string shown = Start.Pushed();
            Start.Queue.queue.Clear();
            return shown;
        }

        public void Dispose()
        {
            VornaEngine.Object.DestroyImmediate(Screens);
            Start.Dispose();
        }
    }

    [Test]
    public void ATeamCopyIsNeverOffered()
    {
        using (FusionRig rig = new FusionRig())
        {
            rig.OwnAll();
            CharAttrib member = rig.Own(rig.Parts[0], 1, 1);
            rig.Data.teamMembers.Add(member.uid);
            GUIFusionStateHandler screen = rig.Open();
            CharAttrib offered = screen.FindFodder(1101);
            Assert.IsTrue(offered != null && offered != member, "the better team member is passed over");
            Assert.AreEqual("111111", rig.Ready());

            rig.Data.characters.Remove(offered);
            Assert.IsNull(screen.FindFodder(1101));
            screen.RefreshIngredients();
            Assert.AreEqual("011111", rig.Ready(), "only the team member left: the slot is missing");
            Assert.IsTrue(rig.PressFuse());
            PopupRequest missing = rig.Start.Queue.GetHead();
            Assert.AreEqual("1 2", missing.firstButton + " " + missing.secondButton, "the question with its two answers");
            Assert.AreEqual(GUIFusionStateHandler.TagFusionMissing + ":16.160", rig.Popups());
            screen.Fuse();
            Assert.AreEqual(0, rig.Saves.Count);
            Assert.IsTrue(rig.Data.characters.Contains(member));
        }
    }

    // Copies as ordering:level in list order and the index of the one taken.
    [Test]
    public void TheSmallestOrderingValueThenTheLowestLevelIsTaken()
    {
        object[][] cases = {
            new object[] { "2:1,1:9", 1 },
            new object[] { "1:9,2:1", 0 },
            new object[] { "3:4,3:2,3:6", 1 },
            new object[] { "3:2,3:2", 0 },
        };
        foreach (object[] c in cases)
        {
            using (FusionRig rig = new FusionRig())
            {
                List<CharAttrib> copies = new List<CharAttrib>();
                foreach (string copy in ((string)c[0]).Split(','))
                {
                    string[] v = copy.Split(':');
                    copies.Add(rig.Own(rig.Parts[2], int.Parse(v[0]), int.Parse(v[1])));
                }
                Assert.IsTrue(rig.Open().FindFodder(1103) == copies[(int)c[1]], (string)c[0]);
            }
        }
        using (FusionRig rig = new FusionRig())
        {
            rig.Own(rig.Parts[0], 2, 1);
            rig.Own(rig.Parts[0], 1, 7);
            for (int i = 1; i < 6; i++)
                rig.Own(rig.Parts[i]);
            rig.Open().Fuse();
            Assert.AreEqual("1101:2:1,1201:3:1", rig.Owned(), "of ordering values 2 and 1 the 1 is consumed");
        }
    }

    [Test]
    public void AMissingFourthIngredientGivesTheMissingMessage()
    {
        using (FusionRig rig = new FusionRig())
        {
            for (int i = 0; i < 6; i++)
                if (i != 3)
                    rig.Own(rig.Parts[i]);
            GUIFusionStateHandler screen = rig.Open();
            Assert.AreEqual("111011", rig.Ready());
            Assert.IsTrue(rig.PressFuse());
            Assert.AreEqual(GUIFusionStateHandler.TagFusionMissing + ":16.160", rig.Popups(), "not the confirmation");
            Assert.IsFalse(screen.OnWidgetClicked(GUIManagerRig.Panel("Other", 0, 0, 1, 1), 0, FriendScreenRig.Widget(GUIFusionStateHandler.FuseButton)));
            Assert.AreEqual("", rig.Popups());

            Assert.IsTrue(screen.OnPopupButton(GUIFusionStateHandler.TagFusionMissing, 0));
            Assert.IsNull(rig.Menu.child, "only the first button leads on");
            Assert.IsTrue(screen.OnPopupButton(GUIFusionStateHandler.TagFusionMissing, 1));
            Assert.IsTrue(rig.Menu.child is GUIEggDrawStateHandler, "where characters are obtained");
            Assert.IsFalse(screen.OnPopupButton("Other", 1));
        }
    }

    [Test]
    public void AFusionRemovesSixGrantsOneAndSavesOnce()
    {
        using (FusionRig rig = new FusionRig())
        {
            rig.OwnAll();
            CharAttrib member = rig.Own(rig.Parts[5]);
            rig.Data.teamMembers.Add(member.uid);
            CharAttrib spare = rig.Own(rig.Parts[1], 4, 2);
            GUIFusionStateHandler screen = rig.Open();
            Assert.AreEqual(1201, screen.resultInfo.GetCharacter().record.GetId());
            Assert.IsTrue(rig.PressFuse());
            Assert.AreEqual(GUIFusionStateHandler.TagFusionConfirm + ":16.161", rig.Popups());
            Assert.IsTrue(screen.OnPopupButton(GUIFusionStateHandler.TagFusionConfirm, 0));
            Assert.AreEqual(8, rig.Data.characters.Count, "the second button keeps everything");

            Assert.IsTrue(screen.OnPopupButton(GUIFusionStateHandler.TagFusionConfirm, 1));
            Assert.AreEqual("1106:3:1,1102:4:2,1201:3:1", rig.Owned());
            Assert.IsTrue(rig.Data.characters.Contains(member) && rig.Data.characters.Contains(spare));
            Assert.AreEqual(1, rig.Saves.Count);
            Assert.AreEqual(rig.Owned(), rig.Saves[0], "saved after the change");
            Assert.AreEqual(GUIFusionStateHandler.TagFusionDone + ":16.173", rig.Popups());
            Assert.AreEqual("010000", rig.Ready(), "the flags follow what is left");

            Assert.IsTrue(screen.OnPopupButton(GUIFusionStateHandler.TagFusionDone, 1));
            Assert.IsTrue(rig.Menu.child is GUIFormationStateHandler);
            screen.Fuse();
            Assert.AreEqual(1, rig.Saves.Count, "not all ready: nothing more");
        }
    }

    [Test]
    public void ARecipeNamingOneTemplateTwiceWithOneCopyRemovesNothing()
    {
        using (FusionRig rig = new FusionRig())
        {
            rig.Recipe.ingredients[4] = rig.Parts[0];
            rig.OwnAll();
            string before = rig.Owned();
            GUIFusionStateHandler screen = rig.Open();
            Assert.AreEqual("111111", rig.Ready(), "each slot alone finds the copy");
            Assert.IsTrue(rig.PressFuse());
            Assert.AreEqual(GUIFusionStateHandler.TagFusionMissing + ":16.160", rig.Popups());
            screen.Fuse();
            Assert.AreEqual(before, rig.Owned());
            Assert.AreEqual(0, rig.Saves.Count);
            Assert.AreEqual(GUIFusionStateHandler.TagFusionMissing + ":16.160", rig.Popups(), "a fusion confirmed anyway names the shortfall");

            rig.Own(rig.Parts[0]);
            Assert.IsTrue(rig.PressFuse());
            Assert.AreEqual(GUIFusionStateHandler.TagFusionConfirm + ":16.161", rig.Popups());
            screen.Fuse();
            Assert.AreEqual("1105:3:1,1201:3:1", rig.Owned(), "with a second copy both slots are paid");
        }
    }

    [Test]
    public void AResultThatCannotBeGrantedCostsNothing()
    {
        using (FusionRig rig = new FusionRig())
        {
            rig.Recipe.result = Records.Character(1299, 1);
            rig.OwnAll();
            string before = rig.Owned();
            GUIFusionStateHandler screen = rig.Open();
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                screen.OnPopupButton(GUIFusionStateHandler.TagFusionConfirm, 1);
                Assert.AreEqual(1, warnings.Messages.Count);
            }
            Assert.AreEqual(before, rig.Owned());
            Assert.AreEqual(0, rig.Saves.Count);
            Assert.AreEqual("", rig.Popups());
        }
    }

    [Test]
    public void WithoutRecipesNothingHappens()
    {
        using (FusionRig rig = new FusionRig())
        {
            rig.Data.fusionRecipes = null;
            rig.OwnAll();
            GUIFusionStateHandler screen = rig.Open();
            Assert.IsNull(screen.resultInfo);
            Assert.AreEqual("000000", rig.Ready());
            Assert.IsTrue(rig.PressFuse());
            screen.Fuse();
            Assert.AreEqual("", rig.Popups());
            Assert.AreEqual(0, rig.Saves.Count);
        }
    }

    // In a real GUI pass: a ready slot ignores a tap, a missing one opens the egg draw screen.
    [Test]
    public IEnumerator AMissingSlotLeadsToTheEggDrawScreen()
    {
        using (GUIStageSelectStateHandlerTests.StartRig start = new GUIStageSelectStateHandlerTests.StartRig(false))
        {
            DataTable part = Records.Character(1101, 1), other = Records.Character(1102, 1);
            FusionRecipe recipe = new FusionRecipe();
            recipe.ingredients = new[] { part, other, null, null, null, null };
            recipe.result = part;
            start.Player.fusionRecipes = new[] { recipe };
            start.Player.characters.Clear();
            start.Player.CreateCharacter(part, -1, 1, false);
            GUIPanel panel = GUIManagerRig.Panel(GUIFusionStateHandler.FusionPanel, 0, 0, 960, 640,
                GUIManagerRig.Widget("Ingredient1", GUIWidgetKind.Custom, 100, 100, 80, 80, 4),
                GUIManagerRig.Widget("Ingredient2", GUIWidgetKind.Custom, 300, 100, 80, 80, 4),
                GUIManagerRig.Widget(GUIFusionStateHandler.ResultCard, GUIWidgetKind.Custom, 500, 100, 200, 300));
            using (GUIManagerRig gui = new GUIManagerRig(new[] { panel }))
            {
                gui.Holder.active = false;
                gui.Holder.AddComponent<GUIPopupQueue>();
                GUIMenuRootStateHandler menu = gui.Holder.AddComponent<GUIMenuRootStateHandler>();
                gui.Manager.rootHandler = menu;
                gui.Holder.active = true;
                foreach (object step in gui.Run())
                    yield return step;
                GUIFusionStateHandler screen = GUIStateHandler.GetOrAddHandler<GUIFusionStateHandler>(gui.Holder);
                menu.SetChild(screen, null);
                gui.Driver.Click(140, 140);
                foreach (object step in gui.Run())
                    yield return step;
                Assert.IsTrue(menu.child == screen, "a ready slot does nothing");
                gui.Driver.Click(340, 140);
                foreach (object step in gui.Run())
                    yield return step;
                Assert.IsTrue(menu.child is GUIEggDrawStateHandler);
            }
        }
    }

    [Test]
    public void SlotNumbersComeFromTheWidgetName()
    {
        Assert.AreEqual(0, GUIFusionStateHandler.SlotOf("Ingredient1"));
        Assert.AreEqual(5, GUIFusionStateHandler.SlotOf("Ingredient6"));
        Assert.AreEqual(-1, GUIFusionStateHandler.SlotOf("Ingredient7"));
        Assert.AreEqual(-1, GUIFusionStateHandler.SlotOf("Ingredient0"));
        Assert.AreEqual(-1, GUIFusionStateHandler.SlotOf("Ingredient12"));
        Assert.AreEqual(-1, GUIFusionStateHandler.SlotOf(GUIFusionStateHandler.ResultCard));
    }
}
