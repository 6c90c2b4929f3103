using System.Collections;
using VornaEngine;
using VornaTest;

// The real drawing calls, inside a GUI pass, with the scene's styles left unset.
[TestFixture]
public class GUICardRendererPassTests
{
    [Test]
    public IEnumerator EveryCardSideDrawsInAGuiPassAndLeavesNoGroupOpen()
    {
        using (Records.Scope())
        {
            GUICardRenderer r = Records.Component<GUICardRenderer>("Pass Renderer");
            r.cardFrames = new CardFrameSet[4];
            for (int i = 0; i < 4; ++i)
                r.cardFrames[i] = new CardFrameSet { front = new Texture2D(8, 8), back = new Texture2D(8, 8), border = new Texture2D(16, 16) };
            r.itemFrames = r.cardFrames[0];
            r.layout = new CardLayout();
            r.rankPipTexture = new Texture2D(4, 4);
            r.weaponKindIcons = new Texture[] { new Texture2D(2, 2), new Texture2D(2, 2) };
            r.slotFrameTexture = new Texture2D(4, 4);

            DataTable d = Records.Character(1001, 2);
            d.weaponModels = new EffectBehaviour[] { Records.Weapon(1) };
            CharBondData bond = new CharBondData { partnerKindA = 3, bonuses = new[] { Records.Bonus(0, 2) } };
            d.bonds = new[] { bond };
            CharAttrib c = CharAttrib.CreateSnapshot(d, 1);
            SupporterAttrib s = SupporterAttrib.CreateSnapshot(Records.Supporter(3001, 1, 0), 0);
            s.Definition.lowLevel.attributes = new[] { Records.Bonus(2, -300), Records.Bonus(5, 7) };
            ItemDataTable weapon = Records.ItemDefinition(4001, 1, 1, Records.Bonus(6, 10), Records.Bonus(4, 3));
            weapon.weaponKind = 1;
            InvItemData item = InvItemData.CreateCopy(weapon, 1, 0);
            item.slots = new[] { Records.ItemDefinition(4100, 3, 0, Records.Bonus(0, 4)), null };

            GUIPassProbe probe = Records.Component<GUIPassProbe>("Card Probe");
            Matrix4x4 before = Matrix4x4.identity, after = Matrix4x4.zero;
            bool finished = false;
            probe.Add(() =>
            {
                before = GUI.matrix;
                r.DrawCharacterFront(0, 0, c, true);
                r.DrawCharacterBack(300, 0, c, null, null, null);
                r.DrawSupporterFront(0, 0, s);
                r.DrawSupporterBack(300, 0, s, null);
                r.DrawItemFront(0, 0, item, null, true);
                r.DrawItemBack(300, 0, item, null);
                after = GUI.matrix;
                // A further group at the top level must still open and close.
                GUI.BeginGroup(new Rect(0, 0, 10, 10));
                GUI.EndGroup();
                finished = true;
            });
            for (int frames = 0; !probe.Idle; frames++)
            {
                Assert.IsTrue(frames < 20, "no GUI pass");
                yield return null;
            }
            Assert.IsTrue(finished, "every side drew without an exception");
            Assert.IsTrue(before == after);
        }
    }
}
