using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Cards painted at (0, 0) unless a test says otherwise; positions are screen positions.
[TestFixture]
public class GUICardRendererTests
{
    static Texture2D Tex(int w, int h)
    {
        return new Texture2D(w, h);
    }

    static RecordingCardRenderer Renderer()
    {
        RecordingCardRenderer r = Records.Component<RecordingCardRenderer>("Card Renderer");
        r.cardFrames = new CardFrameSet[4];
        for (int i = 0; i < r.cardFrames.Length; ++i)
        {
            r.cardFrames[i] = new CardFrameSet();
            r.cardFrames[i].front = Tex(4, 4);
            r.cardFrames[i].back = Tex(4, 4);
            r.cardFrames[i].border = Tex(20, 12);
        }
        r.itemFrames = new CardFrameSet();
        r.itemFrames.front = Tex(4, 4);
        r.itemFrames.back = Tex(4, 4);
        r.itemFrames.border = Tex(16, 16);
        r.layout = new CardLayout();
        r.rankPipTexture = Tex(27, 24);
        r.countTextures = new Texture[10];
        for (int i = 0; i < 10; ++i)
            r.countTextures[i] = Tex(4, 4);
        r.countOverflowTexture = Tex(4, 4);
        r.weaponKindIcons = new Texture[] { Tex(2, 2), Tex(2, 2) };
        r.slotFrameTexture = Tex(24, 24);
        r.slotFilledTexture = Tex(24, 24);
        r.separatorTexture = Tex(2, 2);
        r.supporterBadgeIcons = new Texture[5];
        for (int i = 0; i < 5; ++i)
            r.supporterBadgeIcons[i] = Tex(36, 36);
        return r;
    }

    static CharAttrib Character(params CharBondData[] bonds)
    {
        DataTable d = Records.Character(1001, 2);
        d.weaponModels = new EffectBehaviour[] { Records.Weapon(1) };
        d.bonds = bonds;
        return CharAttrib.CreateSnapshot(d, 3);
    }

    static CharBondData Bond(int partnerA, int partnerB, int bonuses)
    {
        CharBondData b = new CharBondData();
        b.partnerKindA = partnerA;
        b.partnerKindB = partnerB;
        b.bonuses = new AttribBonusData[bonuses];
        for (int i = 0; i < bonuses; ++i)
            b.bonuses[i] = Records.Bonus(0, 5 + i);
        return b;
    }

    [Test]
    public void CountsPickTheirPictureAndOverTenTheOverflow()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            Assert.IsTrue(r.countTextures[0] == r.GetCountTexture(0));
            Assert.IsTrue(r.countTextures[0] == r.GetCountTexture(-4));
            Assert.IsTrue(r.countTextures[0] == r.GetCountTexture(1));
            Assert.IsTrue(r.countTextures[9] == r.GetCountTexture(10));
            Assert.IsTrue(r.countOverflowTexture == r.GetCountTexture(11));
        }
    }

    [Test]
    public void RankMarksRunLeftFromTheFirstOneMorePerRank()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            r.DrawCharacterFront(0, 0, Character(), true);
            List<RecordingCardRenderer.Call> marks = r.With(r.rankPipTexture);
            Assert.AreEqual(4, marks.Count);
            float[] xs = { 251, 224, 197, 170 };
            for (int i = 0; i < 4; ++i)
                Assert.AreEqual(xs[i], marks[i].rect.x, "mark " + i);
            Assert.AreEqual(0, r.openGroups, "groups closed");
        }
    }

    static CardDecoration Decoration(float x, float y)
    {
        CardDecoration d = new CardDecoration();
        d.texture = Tex(44, 28);
        d.rect = new Rect(x, y, 44, 28);
        return d;
    }

    // The front's pictures caption the level and power of a character front only; the back keeps its own.
    [Test]
    public void EachCharacterSideDrawsItsOwnDecorations()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            r.frontDecorations = new[] { Decoration(40, 376), null };
            r.decorations = new[] { Decoration(38, 103) };
            r.DrawCharacterFront(100, 50, Character(), true);
            List<RecordingCardRenderer.Call> front = r.With(r.frontDecorations[0].texture);
            Assert.AreEqual(1, front.Count, "the front's picture on the front");
            Assert.AreEqual(new Rect(140, 426, 44, 28), front[0].rect);
            Assert.AreEqual(0, r.With(r.decorations[0].texture).Count, "no back picture on the front");
            r.calls.Clear();
            r.DrawCharacterBack(0, 0, Character(), null, null, null);
            Assert.AreEqual(1, r.With(r.decorations[0].texture).Count, "the back's picture on the back");
            r.DrawSupporterFront(0, 0, SupporterAttrib.CreateSnapshot(Records.Supporter(3001, 1, 0), 0), null);
            r.DrawItemFront(0, 0, Weapon(Records.Bonus(0, 1)), null, true);
            Assert.AreEqual(0, r.With(r.frontDecorations[0].texture).Count, "the front's picture on no other card");
            Assert.AreEqual(0, r.openGroups, "groups closed");
        }
    }

    [Test]
    public void TallArtKeepsItsBottomOnTheAnchor()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            Assert.AreEqual(245f, r.LargeArtRect(Tex(40, 60)).y);
            Assert.AreEqual(216f, r.LargeArtRect(Tex(40, 120)).y);
            Assert.AreEqual(120f, r.LargeArtRect(Tex(40, 120)).height);
        }
    }

    [Test]
    public void TheFramedBoxBorrowsTheStyleBorderAndRestoresItToZero()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            r.frameBoxStyle = new GUIStyle();
            r.frameBoxStyle.border = new RectOffset(7, 7, 7, 7);
            Texture2D border = Tex(20, 12);
            r.DrawFramedBox(new Rect(1, 2, 100, 50), border);
            RecordingCardRenderer.Call box = r.Of("box")[0];
            Assert.AreEqual(8, box.border.left);
            Assert.AreEqual(12, box.border.right);
            Assert.AreEqual(4, box.border.top);
            Assert.AreEqual(8, box.border.bottom);
            Assert.IsTrue(border == r.frameBoxStyle.normal.background);
            RectOffset after = r.frameBoxStyle.border;
            Assert.IsTrue(after.left == 0 && after.right == 0 && after.top == 0 && after.bottom == 0, "restored");
        }
    }

    [Test]
    public void TheBondListStopsAtTheFirstBondThatDoesNotFit()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            CharBondData[] bonds = { Bond(0, 0, 3), Bond(0, 0, 3), Bond(0, 0, 1) };
            Assert.AreEqual(1, r.CountDrawnBonds(bonds));
            r.DrawCharacterBack(0, 0, Character(bonds), null, null, null);
            List<RecordingCardRenderer.Call> lines = r.calls.FindAll(c => c.kind == "box");
            Assert.AreEqual(3, lines.Count, "only the first bond's bonus lines");
            Assert.AreEqual(217f, lines[0].rect.y);
            Assert.AreEqual(273f, lines[2].rect.y);
        }
    }

    [Test]
    public void APartnerLineIsDrawnIndentedButNotCountedAgainstTheLimit()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            r.boxStyle = new GUIStyle();
            r.bondMaxLines = 3;
            CharBondData[] bonds = { Bond(5, 6, 2) };
            Assert.AreEqual(1, r.CountDrawnBonds(bonds));
            r.DrawCharacterBack(0, 0, Character(bonds), null, null, null);
            List<RecordingCardRenderer.Call> lines = r.calls.FindAll(c => c.kind == "box");
            Assert.AreEqual(4, lines.Count, "heading, partner line and two bonuses");
            Assert.AreEqual(4f, lines[0].rect.x);
            Assert.AreEqual(14f, lines[1].rect.x, "the partner line is indented");
            Assert.AreEqual(4f, lines[2].rect.x);
            Assert.IsTrue(lines[0].style == r.boxStyle, "without a party the partners are missing");
        }
    }

    [Test]
    public void SupporterBadgesFollowTheirPointValue()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            // (amount of the statistic 2 entry, badge)
            int[][] cases = { new[] { -250, 2 }, new[] { -50, 1 }, new[] { -5000, 4 } };
            foreach (int[] c in cases)
            {
                SupporterDataTable d = Records.Supporter(3001, 1, 0);
                d.lowLevel.attributes = new[] { Records.Bonus(2, c[0]) };
                d.highLevel.attributes = d.lowLevel.attributes;
                r.calls.Clear();
                r.DrawSupporterFront(0, 0, SupporterAttrib.CreateSnapshot(d, 0));
                List<RecordingCardRenderer.Call> badge = r.calls.FindAll(x => x.rect == r.supporterBadgeRect);
                Assert.AreEqual(1, badge.Count, "amount " + c[0]);
                Assert.IsTrue(r.supporterBadgeIcons[c[1]] == badge[0].texture, "amount " + c[0]);
            }
            Assert.AreEqual(0, r.SupporterBadgeIndex(0));
        }
    }

    static SupporterAttrib SkilledSupporter(params SupporterSkillEffect[] effects)
    {
        SupporterDataTable d = Records.Supporter(3001, 1, 0);
        d.value4 = 4;
        d.skillNameIndex = 9;
        d.lowLevel.skills = new[] { new SupporterSkill { effects = effects, value = 250, nameIndex = 5, duration = 12.5f } };
        d.lowLevel.attributes = new[] { Records.Bonus(2, -900), Records.Bonus(5, 7) };
        d.highLevel = d.lowLevel;
        return SupporterAttrib.CreateSnapshot(d, 0);
    }

    static List<string> Labels(RecordingCardRenderer r)
    {
        return r.Of("label").ConvertAll(c => c.text);
    }

    // The first skill names the card and gives its badge; without skills the definition names it.
    [Test]
    public void TheSupporterFrontNamesItsSkill()
    {
        using (Records.Scope())
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            RecordingCardRenderer r = Renderer();
            TextTables tables = GameRoot.GetInstance(null);
            SupporterAttrib skilled = SkilledSupporter();
            r.DrawSupporterFront(0, 0, skilled, tables);
            List<RecordingCardRenderer.Call> skill = r.calls.FindAll(c => c.rect == r.supporterSkillRect);
            Assert.AreEqual(1, skill.Count);
            Assert.AreEqual("12.5", skill[0].text);
            Assert.IsTrue(skill[0].style == r.supporterSkillStyle);
            Assert.IsTrue(r.calls.Find(c => c.rect == r.supporterBadgeRect).texture == r.supporterBadgeIcons[2], "250 points of the skill");

            SupporterAttrib plain = SupporterAttrib.CreateSnapshot(Records.Supporter(3002, 1, 0), 0);
            plain.Definition.skillNameIndex = 9;
            r.calls.Clear();
            r.DrawSupporterFront(0, 0, plain, tables);
            Assert.AreEqual("12.9", r.calls.Find(c => c.rect == r.supporterSkillRect).text);
            plain.Definition.skillNameIndex = 0;
            r.calls.Clear();
            r.DrawSupporterFront(0, 0, plain, tables);
            Assert.IsFalse(r.calls.Exists(c => c.rect == r.supporterSkillRect), "no name, no label");
        }
    }

    // The skill form: its heading, name and points, one line per effect kind and the duration last.
    [Test]
    public void TheSupporterBackShowsItsSkillForm()
    {
        using (Records.Scope())
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            RecordingCardRenderer r = Renderer();
            SkillEffectNumbers numbers = Records.Component<SkillEffectNumbers>("Numbers");
            numbers.formatIndex = 6;
            numbers.value = 30;
            numbers.amount = 2.75f;
            SupporterAttrib s = SkilledSupporter(
                new SupporterSkillEffect { kind = 14, flag = 1, value1 = 1, value2 = 2 },
                new SupporterSkillEffect { kind = 15, value1 = 3 },
                new SupporterSkillEffect { kind = 16, linked = numbers },
                new SupporterSkillEffect { kind = 1 },
                new SupporterSkillEffect { kind = 18, value1 = -1, value2 = 4 },
                new SupporterSkillEffect { kind = 19, value1 = 2 },
                new SupporterSkillEffect { kind = 19 },
                new SupporterSkillEffect { kind = 7, value1 = 5 });
            r.DrawSupporterBack(0, 0, s, GameRoot.GetInstance(null));
            List<string> labels = Labels(r);
            // The name (text 7 at its name index, 4), then the form.
            Assert.AreEqual("7.4|0.73|:|12.5|0.75|:|0.80|0.78|0.97|0.95|2.6|0.101|0.100|0.98|0.99|0.81", string.Join("|", labels.ToArray()));
            List<RecordingCardRenderer.Call> calls = r.Of("label");
            Assert.IsTrue(calls[1].rect == r.detailHeadRect && calls[3].rect == r.detailValueRect && calls[7].rect == r.detailListHeadRect);
            for (int i = 8; i < calls.Count; ++i)
                Assert.AreEqual(r.detailListRect.y + (i - 7) * r.detailListRect.height, calls[i].rect.y, "line " + i);
            Assert.AreEqual(0, r.openGroups);

            // Without a duration the last line is left out.
            s.GetSkillList()[0].duration = 0;
            r.calls.Clear();
            r.DrawSupporterBack(0, 0, s, GameRoot.GetInstance(null));
            Assert.IsFalse(Labels(r).Contains("0.81"));
        }
    }

    // Without skills the definition's name index names the effect form.
    [Test]
    public void TheSupporterBackWithoutSkillsNamesItsEffects()
    {
        using (Records.Scope())
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            RecordingCardRenderer r = Renderer();
            SupporterDataTable d = Records.Supporter(3001, 1, 0);
            d.value4 = 6;
            d.skillNameIndex = 9;
            d.lowLevel.attributes = new[] { Records.Bonus(2, -300), Records.Bonus(5, 7), Records.Bonus(2, -500) };
            d.highLevel = d.lowLevel;
            r.DrawSupporterBack(0, 0, SupporterAttrib.CreateSnapshot(d, 0), GameRoot.GetInstance(null));
            Assert.AreEqual("7.6|0.74|:|12.9|0.75|:|0.80|0.78|2.5|0.83", string.Join("|", Labels(r).ToArray()));

            // Only points, no effect lines: nothing after the name.
            d.lowLevel.attributes = new[] { Records.Bonus(2, -300) };
            r.calls.Clear();
            r.DrawSupporterBack(0, 0, SupporterAttrib.CreateSnapshot(d, 0), GameRoot.GetInstance(null));
            Assert.AreEqual("7.6", string.Join("|", Labels(r).ToArray()));
        }
    }

    // Without a name picture the backs name the record by its name text index, not by its model
    // number, which records of one model share; with one the picture stands instead.
    [Test]
    public void ABackWithoutANamePictureShowsTheRecordsOwnNameLine()
    {
        using (Records.Scope())
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            RecordingCardRenderer r = Renderer();
            TextTables tables = GameRoot.GetInstance(null);
            CharAttrib c = Character();
            c.record.value4 = 3;
            SupporterDataTable d = Records.Supporter(3001, 2, 0);
            d.value4 = 8;
            SupporterAttrib s = SupporterAttrib.CreateSnapshot(d, 0);
            Action[] backs = { () => r.DrawCharacterBack(0, 0, c, tables, null, null), () => r.DrawSupporterBack(0, 0, s, tables) };
            string[] names = { "7.3", "7.8" };
            DataTableBase[] records = { c.record, d };
            for (int i = 0; i < backs.Length; ++i)
            {
                r.calls.Clear();
                backs[i]();
                List<RecordingCardRenderer.Call> name = r.calls.FindAll(k => k.kind == "label" && k.rect == r.nameRect);
                Assert.AreEqual(1, name.Count, "one name line on back " + i);
                Assert.AreEqual(names[i], name[0].text, "back " + i);
                Texture2D picture = Tex(80, 20);
                records[i].resource4 = new TextureRef { texture = picture };
                r.calls.Clear();
                backs[i]();
                Assert.IsFalse(r.calls.Exists(k => k.rect == r.nameRect), "the name picture stands for the line on back " + i);
                Assert.IsTrue(r.calls.Exists(k => k.rect == new Rect(r.nameImageRect.x, r.nameImageRect.y, 80, 20)), "the picture at its size on back " + i);
                records[i].resource4 = null;
            }
        }
    }

    static InvItemData Weapon(params AttribBonusData[] bonuses)
    {
        ItemDataTable d = Records.ItemDefinition(4001, 1, 1, bonuses);
        InvItemData item = InvItemData.CreateCopy(d, 1, Array.IndexOf(UnitAttrib.GradeFactors, 20));
        item.level = 0;
        return item;
    }

    [Test]
    public void TheRangeIsOneLineOfTwoSums()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            InvItemData item = Weapon(Records.Bonus(6, 10), Records.Bonus(42, 2), Records.Bonus(43, 5));
            int n = -1;
            r.DrawItemStatLines(item, null, ref n);
            Assert.AreEqual(1, n);
            List<RecordingCardRenderer.Call> labels = r.Of("label");
            Assert.AreEqual(3, labels.Count, "heading, separator, value");
            Assert.AreEqual("12" + " - " + "15", labels[2].text);
            Assert.AreEqual(r.statLineRect.x + r.statValueX, labels[2].rect.x);
        }
    }

    [Test]
    public void ALevelValueAndManyStatisticsStopAtTheLineBudget()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            InvItemData item = Weapon(Records.Bonus(0, 1), Records.Bonus(4, 2), Records.Bonus(10, 3),
                                      Records.Bonus(11, 4), Records.Bonus(12, 5));
            item.record.copiedValue = 9;
            int n = 0;
            r.DrawItemStatLines(item, null, ref n);
            Assert.AreEqual(3, n);
            Assert.AreEqual(r.statLineRect.y + 2 * r.statLineRect.height, r.Of("label")[r.Of("label").Count - 1].rect.y);
        }
    }

    [Test]
    public void SocketRowsAre30ApartOnTheFrontAnd60OnTheBack()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            InvItemData item = Weapon(Records.Bonus(0, 1));
            ItemDataTable gem = Records.ItemDefinition(4100, 3, 0, Records.Bonus(0, 4));
            item.slots = new[] { gem, null, gem };
            r.DrawItemFront(0, 0, item, null, false);
            List<RecordingCardRenderer.Call> frames = r.With(r.slotFrameTexture);
            Assert.AreEqual(3, frames.Count);
            for (int i = 0; i < 3; ++i)
                Assert.AreEqual(252f + 30 * i, frames[i].rect.y, "front row " + i);
            Assert.AreEqual(2, r.With(r.slotFilledTexture).Count, "the empty socket shows only its frame");
            Assert.AreEqual(0, r.openGroups);
            r.calls.Clear();
            r.DrawItemBack(100, 0, item, null);
            frames = r.With(r.slotFrameTexture);
            Assert.AreEqual(3, frames.Count);
            for (int i = 0; i < 3; ++i)
            {
                Assert.AreEqual(197f + 60 * i, frames[i].rect.y, "back row " + i);
                Assert.AreEqual(148f, frames[i].rect.x, "back row " + i);
            }
            Assert.AreEqual(2, r.calls.FindAll(c => c.kind == "box").Count, "a skill box per filled socket");
        }
    }

    [Test]
    public void AQualityOrWeaponKindOutsideTheArraysDrawsTheRestAndNamesTheRecord()
    {
        using (Records.Scope())
        using (LogCapture log = new LogCapture(LogType.Warning))
        {
            RecordingCardRenderer r = Renderer();
            CharAttrib c = Character();
            c.quality = 9;
            c.record.weaponModels[0].WeaponKind = 7;
            r.DrawCharacterFront(0, 0, c, false);
            r.DrawCharacterFront(0, 0, c, false);
            Assert.AreEqual(8, r.With(r.rankPipTexture).Count);
            Assert.AreEqual(0, r.openGroups);
            Assert.AreEqual(2, log.Messages.FindAll(m => m.Contains("1001")).Count, "quality and weapon kind, once each");
        }
    }
    sealed class Templates : ICardTemplateSource
    {
        public InvItemData item;
        public SupporterAttrib supporter;
        public InvItemData TemplateItem(ItemDataTable card) { return item; }
        public CharAttrib TemplateCharacter(ItemDataTable card) { return null; }
        public SupporterAttrib TemplateSupporter(ItemDataTable card) { return supporter; }
    }

    static InvItemData CardItem(int subCategory, int count)
    {
        return InvItemData.CreateCopy(Records.ItemDefinition(4500 + subCategory, 5, subCategory), count, 0);
    }

    [Test]
    public void CardItemsShowTheirTemplateAndTheirCount()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Renderer();
            Templates t = new Templates();
            t.item = Weapon(Records.Bonus(0, 1));
            SupporterDataTable d = Records.Supporter(3001, 1, 0);
            t.supporter = SupporterAttrib.CreateSnapshot(d, 0);
            try
            {
                GUICardRenderer.Templates = null;
                r.DrawItemFront(0, 0, CardItem(24, 12), null, true);
                Assert.AreEqual(1, r.calls.Count, "without templates only the count");
                Assert.IsTrue(r.calls[0].texture == r.countOverflowTexture);
                r.calls.Clear();

                GUICardRenderer.Templates = t;
                r.DrawItemFront(0, 0, CardItem(24, 3), null, true);
                Assert.AreEqual(1, r.With(r.itemFrames.front).Count, "the template's front");
                Assert.IsTrue(r.calls[r.calls.Count - 1].texture == r.countTextures[2], "the count last");
                r.calls.Clear();
                r.DrawItemBack(0, 0, CardItem(24, 3), null);
                Assert.AreEqual(0, r.calls.Count, "nothing on the back");
                r.DrawItemBack(0, 0, CardItem(21, 3), null);
                Assert.AreEqual(1, r.With(r.itemFrames.back).Count, "the template item's back");
                r.calls.Clear();
                r.DrawItemBack(0, 0, CardItem(23, 1), null);
                Assert.AreEqual(1, r.With(r.cardFrames[d.GetRarity()].back).Count, "a supporter card's back is its back side");
                Assert.AreEqual(0, r.With(r.cardFrames[d.GetRarity()].front).Count);

                t.item = CardItem(21, 1);
                r.calls.Clear();
                r.DrawItemBack(0, 0, CardItem(21, 1), null);
                Assert.AreEqual(0, r.calls.Count, "a card item as template is not followed");
                Assert.AreEqual(0, r.openGroups);
            }
            finally
            {
                GUICardRenderer.Templates = null;
            }
        }
    }
}
