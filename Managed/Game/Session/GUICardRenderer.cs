using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// Paints the collection cards in the GUI pass: the picture side and the text side of characters,
// supporters and items. Keeps no per-card state; each card is one group of cardSize at (x, y).
public class GUICardRenderer : MonoBehaviour
{
    const string Separator = ":";
    const string RangeSeparator = " - ";
    const string HeadingFormat = "{0} {1}";

    public CardFrameSet[] cardFrames;
    public CardFrameSet itemFrames;
    public CardLayout layout;
    public Texture countOverflowTexture;
    public Texture[] countTextures;
    public GUIStyle frameBoxStyle;
    public CardDecoration[] decorations;
    // Pictures on the character front, such as the captions of its level and power.
    public CardDecoration[] frontDecorations;
    public Texture rankPipTexture;
    public GUIStyle extraLabelStyle;
    public Texture levelBadgeTexture;
    public GUIDrawUtil levelFont;
    public GUIDrawUtil powerFont;
    public Texture[] weaponKindIcons;
    public GUIStyle nameStyle;
    public GUIStyle statStyle;
    public GUIStyle highlightBoxStyle;
    public GUIStyle boxStyle;
    public Texture[] supporterBadgeIcons;
    public GUIStyle supporterSkillStyle;
    public GUIStyle detailStyle;
    public GUIStyle itemStatStyle;
    public GUIStyle slotIconStyle;
    public Texture slotFrameTexture;
    public Texture slotFilledTexture;
    public Texture separatorTexture;

    public Vector2 cardSize = new Vector2(288, 407);
    public Rect extraLabelRect;
    public Rect artAnchorRect = new Rect(10, 245, 46, 91);
    public Rect levelBadgeRect = new Rect(8, 340, 36, 22);
    public Rect levelTextRect = new Rect(226, 371, 52, 32);
    public Rect weaponIconRect = new Rect(10, 373, 26, 32);
    public Rect powerTextRect = new Rect(40, 373, 62, 28);
    public Rect nameRect = new Rect(30, 50, 96, 30);
    public Rect nameImageRect = new Rect(30, 47, 95, 35);
    public Rect rankPipRect = new Rect(251, 8, 27, 24);
    public int rankPipStep = -27;
    public Rect statRect1 = new Rect(84, 103, 60, 28);
    public Rect statRect2 = new Rect(84, 140, 60, 28);
    public Rect statRect3 = new Rect(188, 140, 60, 28);
    public Rect statRect4 = new Rect(84, 178, 60, 28);
    public Rect statRect5 = new Rect(188, 178, 60, 28);
    public Rect bondLineRect = new Rect(4, 217, 280, 28);
    public int bondMaxLines = 6;
    public Rect supporterBadgeRect = new Rect(9, 364, 36, 36);
    public Rect supporterSkillRect = new Rect(57, 369, 215, 30);
    public Rect detailHeadRect = new Rect(30, 105, 60, 30);
    public Rect detailColonRect = new Rect(100, 105, 15, 30);
    public Rect detailValueRect = new Rect(115, 105, 148, 30);
    public Rect detailHead2Rect = new Rect(30, 135, 60, 30);
    public Rect detailColon2Rect = new Rect(100, 135, 15, 30);
    public Rect detailValue2Rect = new Rect(115, 135, 138, 30);
    public Rect detailListHeadRect = new Rect(30, 165, 220, 30);
    public Rect detailListRect = new Rect(40, 165, 210, 30);
    public Rect slotRect = new Rect(10, 357, 41, 41);
    public Rect slotGroupRect = new Rect(68, 250, 204, 30);
    public Rect slotFrameRect = new Rect(0, 2, 24, 24);
    public Rect slotNameRect = new Rect(28, 1, 76, 28);
    public Rect slotRankRect = new Rect(101, 4, 22, 21);
    public int slotRankStep = 17;
    public Rect itemBlockRect;
    public Rect separatorRect1 = new Rect(32, 84, 228, 2);
    public Rect separatorRect2 = new Rect(32, 190, 228, 2);
    public Rect statLineRect = new Rect(28, 89, 256, 32);
    public int statLineLimit = 3;
    public int statColonX = 100;
    public int statValueX = 112;
    public Rect slotListRect = new Rect(48, 195, 204, 60);
    public Rect skillBoxRect = new Rect(10, 30, 185, 30);

    public const int CardItemCategory = 5;

    // Where card items find the card they stand for; without one they show only their count.
    public static ICardTemplateSource Templates;

    // The drawing primitives; a test renderer records them instead.
    protected virtual void PaintTexture(Rect rect, Texture texture)
    {
        GUI.DrawTexture(rect, texture);
    }

    protected virtual void PaintArt(Rect rect, Texture texture)
    {
        GUI.DrawTexture(rect, texture, ScaleMode.ScaleToFit);
    }

    protected virtual void PaintLabel(Rect rect, string text, GUIStyle style)
    {
        ScreenDrawing.Label(rect, text, style);
    }

    protected virtual void PaintPictureLabel(Rect rect, Texture picture, GUIStyle style)
    {
        if (style != null)
            GUI.Label(rect, picture, style);
        else
            GUI.Label(rect, picture);
    }

    protected virtual void PaintBox(Rect rect, string text, GUIStyle style)
    {
        if (style != null)
            GUI.Box(rect, text, style);
        else
            GUI.Box(rect, text);
    }

    protected virtual void PaintPictureBox(Rect rect, Texture picture, GUIStyle style)
    {
        if (style != null)
            GUI.Box(rect, picture, style);
        else
            GUI.Box(rect, picture);
    }

    protected virtual void PaintDigits(GUIDrawUtil font, Rect rect, string text, int anchor)
    {
        if (font != null)
            font.DrawText(rect, text, 1.0f, 1.0f, anchor);
    }

    protected virtual void BeginGroup(Rect rect)
    {
        GUI.BeginGroup(rect);
    }

    protected virtual void EndGroup()
    {
        GUI.EndGroup();
    }

    void Picture(Rect rect, Texture texture)
    {
        if (texture != null)
            PaintTexture(rect, texture);
    }

    void NaturalPicture(Rect at, Texture texture)
    {
        if (texture != null)
            PaintTexture(new Rect(at.x, at.y, texture.width, texture.height), texture);
    }

    void BeginCard(float x, float y)
    {
        BeginGroup(new Rect(x, y, cardSize.x, cardSize.y));
    }

    public void DrawFramedBox(Rect rect, Texture border)
    {
        if (frameBoxStyle == null)
            frameBoxStyle = new GUIStyle();
        int w = border != null ? border.width / 2 : 0, h = border != null ? border.height / 2 : 0;
        frameBoxStyle.border = new RectOffset(w - 2, w + 2, h - 2, h + 2);
        frameBoxStyle.normal.background = border as Texture2D;
        PaintBox(rect, String.Empty, frameBoxStyle);
        frameBoxStyle.border = new RectOffset(0, 0, 0, 0);
    }

    public Texture GetCountTexture(int count)
    {
        if (count > 10)
            return countOverflowTexture;
        int i = Math.Max(0, count - 1);
        return countTextures != null && i < countTextures.Length ? countTextures[i] : null;
    }

    // The marks of rank 0 to rank, each step further from the first.
    void RankMarks(Rect first, int step, int rank)
    {
        Rect r = first;
        for (int i = 0; i <= rank; ++i)
        {
            Picture(r, rankPipTexture);
            r.x += step;
        }
    }

    // Bottom edge on the anchor's bottom edge when the picture is taller than the anchor.
    public Rect LargeArtRect(Texture picture)
    {
        Rect r = new Rect(artAnchorRect.x, artAnchorRect.y, picture.width, picture.height);
        if (picture.height > artAnchorRect.height)
            r.y = artAnchorRect.y - (picture.height - artAnchorRect.height);
        return r;
    }

    void LargeArt(Texture picture)
    {
        if (picture != null)
            PaintArt(LargeArtRect(picture), picture);
    }

    readonly HashSet<string> m_Reported = new HashSet<string>();

    // An index outside a scene array draws nothing and names the record, once per renderer.
    T Pick<T>(T[] array, int index, string what, int recordId) where T : class
    {
        if (array != null && index >= 0 && index < array.Length)
            return array[index];
        string message = "GUICardRenderer: " + what + " " + index + " of record " + recordId + " has no entry";
        if (m_Reported.Add(message))
            Debug.LogWarning(message);
        return null;
    }

    static string Text(TextTables texts, int section, int index)
    {
        TextTable table = texts != null ? texts.GetCurrentTable() : null;
        if (table == null || table.sections == null || section < 0 || section >= table.sections.Length)
            return "";
        TextSection s = table.sections[section];
        return s != null && s.values != null && index >= 0 && index < s.values.Length ? s.values[index] ?? "" : "";
    }

    // A broken format text shows as it stands instead of failing the GUI pass.
    static string Format(string format, params object[] values)
    {
        try
        {
            return string.Format(CultureInfo.CurrentCulture, format, values);
        }
        catch (FormatException)
        {
            return format;
        }
    }

    static string Number(int value)
    {
        return value.ToString(CultureInfo.InvariantCulture);
    }

    // A character's or supporter's name line in section 7 is its name text index; its kind is the
    // model number that bonds match, shared by records of one model.
    static string NameText(TextTables texts, DataTableBase record)
    {
        return Text(texts, 7, record.value4);
    }

    static int QualityOf(DataTableBase record)
    {
        return record != null ? record.GetRarity() : 0;
    }

    public void DrawCharacterFront(float x, float y, CharAttrib c, bool showBodyArt)
    {
        if (c == null || !DataTableBase.IsPresent(c.record))
            return;
        DataTable r = c.record;
        CardFrameSet f = Pick(cardFrames, c.quality, "quality", r.id);
        BeginCard(x, y);
        if (f != null)
            Picture(layout[0], f.front);
        if (showBodyArt)
            Picture(layout[3], r.GetResource2());
        if (f != null)
            DrawFramedBox(layout[4], f.border);
        if (f != null)
            Picture(layout[1], f.overlay);
        Picture(layout[2], r.GetResource1());
        RankMarks(rankPipRect, rankPipStep, c.rank);
        LargeArt(r.GetResource3());
        Picture(levelBadgeRect, levelBadgeTexture);
        Decorate(frontDecorations);
        PaintDigits(levelFont, levelTextRect, Number(c.level), 4);
        int power = c.ComputePower(new UnitAttrib(), null, null, null);
        if (r.weaponModels != null && r.weaponModels.Length > 0 && r.weaponModels[0] != null)
            Picture(weaponIconRect, Pick(weaponKindIcons, r.weaponModels[0].WeaponKind, "weapon kind", r.id));
        PaintDigits(powerFont, powerTextRect, Number(power), 3);
        EndGroup();
    }

    void Decorate(CardDecoration[] pictures)
    {
        if (pictures != null)
            foreach (CardDecoration d in pictures)
                if (d != null)
                    Picture(d.rect, d.texture);
    }

    public void DrawCharacterBack(float x, float y, CharAttrib c, TextTables texts, IEnumerable<CharAttrib> party, IEnumerable<SupporterAttrib> supporters)
    {
        if (c == null || !DataTableBase.IsPresent(c.record))
            return;
        DataTable r = c.record;
        CardFrameSet f = Pick(cardFrames, c.quality, "quality", r.id);
        BeginCard(x, y);
        if (f != null)
            Picture(layout[0], f.back);
        Texture namePicture = r.GetResource4();
        if (namePicture != null)
            NaturalPicture(nameImageRect, namePicture);
        else
            PaintLabel(nameRect, NameText(texts, r), nameStyle);
        RankMarks(rankPipRect, rankPipStep, c.rank);
        Decorate(decorations);
        CharPrimaryAttrib p = new CharPrimaryAttrib();
        c.ComputePrimary(p);
        UnitAttrib u = new UnitAttrib();
        c.RebuildWith(u, null, null, null);
        PaintLabel(statRect1, Number(u.MaxHp), statStyle);
        PaintLabel(statRect2, Number(p.Attrib0), statStyle);
        PaintLabel(statRect3, Number(p.Attrib1), statStyle);
        PaintLabel(statRect4, Number(u.Attack), statStyle);
        PaintLabel(statRect5, Number(u.Defence), statStyle);
        DrawBonds(c, texts, party, supporters);
        EndGroup();
    }

    // How many bonds of the list fit: the first whose heading and bonus lines would pass the
    // limit ends the list; partner lines are not counted.
    public int CountDrawnBonds(CharBondData[] bonds)
    {
        if (bonds == null)
            return 0;
        int n = 0;
        for (int i = 0; i < bonds.Length; ++i)
        {
            CharBondData b = bonds[i];
            if (b == null)
                continue;
            int bonuses = b.bonuses != null ? b.bonuses.Length : 0;
            if (n + 1 + bonuses > bondMaxLines)
                return i;
            n += LinesOf(b) + bonuses;
        }
        return bonds.Length;
    }

    static int LinesOf(CharBondData b)
    {
        if (b.partnerKindA != 0 || b.partnerKindB != 0)
            return 2;
        return b.itemKind != 0 ? 1 : 0;
    }

    void DrawBonds(CharAttrib c, TextTables texts, IEnumerable<CharAttrib> party, IEnumerable<SupporterAttrib> supporters)
    {
        CharBondData[] bonds = c.record.bonds;
        int drawn = CountDrawnBonds(bonds);
        Rect line = bondLineRect;
        for (int i = 0; i < drawn; ++i)
        {
            CharBondData b = bonds[i];
            if (b == null)
                continue;
            GUIStyle style = c.IsBondActive(b, party, supporters) ? highlightBoxStyle : boxStyle;
            string heading = b.nameIndex <= 0 ? Text(texts, 0, 36) : Format(HeadingFormat, Text(texts, 0, 36), Text(texts, 20, b.nameIndex));
            string partner = null;
            if (b.partnerKindA != 0 && b.partnerKindB != 0)
                partner = Format(Text(texts, 0, 34), Text(texts, 7, b.partnerKindA), Text(texts, 7, b.partnerKindB));
            else if (b.partnerKindA != 0 || b.partnerKindB != 0)
                partner = Format(Text(texts, 0, 33), Text(texts, 7, b.partnerKindA != 0 ? b.partnerKindA : b.partnerKindB));
            if (partner != null)
            {
                BondLine(ref line, heading, style, 0);
                BondLine(ref line, partner, style, 10);
            }
            else if (b.itemKind != 0)
                BondLine(ref line, Format(Text(texts, 0, 35), Text(texts, 11, b.itemKind)), style, 0);
            if (b.bonuses != null)
                foreach (AttribBonusData e in b.bonuses)
                    if (e != null)
                        BondLine(ref line, Format(Text(texts, 2, e.index), e.amount), style, 0);
        }
    }

    void BondLine(ref Rect line, string text, GUIStyle style, float indent)
    {
        PaintBox(new Rect(line.x + indent, line.y, line.width, line.height), text, style);
        line.y += line.height;
    }

    // The badge of a point value: none at 0 or below, else hundreds clamped to the icons from 1.
    public int SupporterBadgeIndex(int points)
    {
        if (points <= 0)
            return 0;
        int last = (supporterBadgeIcons != null ? supporterBadgeIcons.Length : 0) - 1;
        return Mathf.Clamp(points / 100, 1, Math.Max(1, last));
    }

    // The negated amount of the first statistic 2 entry with a negative amount, 0 without one.
    static int PointsOf(AttribBonusData[] effects)
    {
        if (effects != null)
            foreach (AttribBonusData e in effects)
                if (e != null && e.index == 2 && e.amount < 0)
                    return -e.amount;
        return 0;
    }

    static int LastPointsOf(AttribBonusData[] effects)
    {
        int v = 0;
        if (effects != null)
            foreach (AttribBonusData e in effects)
                if (e != null && e.index == 2 && e.amount < 0)
                    v = -e.amount;
        return v;
    }

    public void DrawSupporterFront(float x, float y, SupporterAttrib s)
    {
        DrawSupporterFront(x, y, s, null);
    }

    // The skill label needs the texts; without them it is left out.
    public void DrawSupporterFront(float x, float y, SupporterAttrib s, TextTables texts)
    {
        if (s == null || !DataTableBase.IsPresent(s.record))
            return;
        DataTableBase r = s.record;
        CardFrameSet f = Pick(cardFrames, QualityOf(r), "quality", r.id);
        BeginCard(x, y);
        if (f != null)
            Picture(layout[0], f.front);
        Picture(layout[3], r.GetResource2());
        if (f != null)
        {
            DrawFramedBox(layout[4], f.border);
            Picture(layout[1], f.overlay);
        }
        Picture(layout[2], r.GetResource1());
        RankMarks(rankPipRect, rankPipStep, s.grade);
        LargeArt(r.GetResource3());
        SupporterSkill skill = FirstSkill(s);
        int v = skill != null ? (int)skill.value : PointsOf(s.GetAttributes());
        int k = skill != null ? skill.nameIndex : SkillNameIndex(s);
        int i = SupporterBadgeIndex(v);
        if (supporterBadgeIcons != null && i < supporterBadgeIcons.Length)
            Picture(supporterBadgeRect, supporterBadgeIcons[i]);
        string skillName = k != 0 ? Text(texts, 12, k) : "";
        if (skillName.Length > 0)
            PaintLabel(supporterSkillRect, skillName, supporterSkillStyle);
        EndGroup();
    }

    public void DrawSupporterBack(float x, float y, SupporterAttrib s, TextTables texts)
    {
        if (s == null || !DataTableBase.IsPresent(s.record))
            return;
        DataTableBase r = s.record;
        CardFrameSet f = Pick(cardFrames, QualityOf(r), "quality", r.id);
        BeginCard(x, y);
        if (f != null)
            Picture(layout[0], f.back);
        Texture namePicture = r.GetResource4();
        if (namePicture != null)
            PaintPictureLabel(new Rect(nameImageRect.x, nameImageRect.y, namePicture.width, namePicture.height), namePicture, nameStyle);
        else
            PaintLabel(nameRect, NameText(texts, r), nameStyle);
        RankMarks(rankPipRect, rankPipStep, s.grade);
        List<string> a = new List<string>(), b = new List<string>();
        // 0 nothing more, 1 the skill form, 2 the effect form.
        int m = 0, k, v;
        float d = 0;
        SupporterSkill skill = FirstSkill(s);
        if (skill != null)
        {
            m = 1;
            k = skill.nameIndex;
            v = (int)skill.value;
            d = skill.duration;
            AddSkillLines(a, texts, skill);
        }
        else
        {
            k = SkillNameIndex(s);
            AddPrimaryLines(a, texts, s.GetPrimary());
            AddBonusLines(a, texts, s.GetAttributes(), true);
            if (a.Count > 0)
                m = 2;
            v = LastPointsOf(s.GetAttributes());
            AddPrimaryLines(b, texts, s.GetPrimaryBonus());
            AddBonusLines(b, texts, s.GetSecondList(), false);
            AddBonusLines(b, texts, s.GetThirdAttributes(), false);
        }
        if (m != 0)
        {
            PaintLabel(detailHeadRect, Text(texts, 0, m == 1 ? 73 : 74), detailStyle);
            if (k != 0)
            {
                PaintLabel(detailColonRect, Separator, detailStyle);
                PaintLabel(detailValueRect, Text(texts, 12, k), detailStyle);
            }
            if (v > 0)
            {
                PaintLabel(detailHead2Rect, Text(texts, 0, 75), detailStyle);
                PaintLabel(detailColon2Rect, Separator, detailStyle);
                PaintLabel(detailValue2Rect, Format(Text(texts, 0, 80), Math.Max(1, v / 100)), detailStyle);
            }
            Rect line = detailListRect;
            line.y = detailListHeadRect.y;
            if (a.Count > 0)
            {
                PaintLabel(detailListHeadRect, Text(texts, 0, 78), detailStyle);
                if (m == 1 && d > 0)
                    a.Add(Format(Text(texts, 0, 81), d));
                else if (m == 2)
                    a.Add(Text(texts, 0, 83));
                ListLines(ref line, a);
            }
            if (b.Count > 0)
            {
                line.y += line.height;
                PaintLabel(new Rect(detailListHeadRect.x, line.y, detailListHeadRect.width, detailListHeadRect.height), Text(texts, 0, 79), detailStyle);
                ListLines(ref line, b);
            }
        }
        EndGroup();
    }

    static SupporterSkill FirstSkill(SupporterAttrib s)
    {
        SupporterSkill[] skills = s.GetSkillList();
        return skills != null && skills.Length > 0 ? skills[0] : null;
    }

    static int SkillNameIndex(SupporterAttrib s)
    {
        SupporterDataTable definition = s.record as SupporterDataTable;
        return definition != null ? definition.skillNameIndex : 0;
    }

    static void AddSkillLines(List<string> lines, TextTables texts, SupporterSkill skill)
    {
        if (skill.effects == null)
            return;
        foreach (SupporterSkillEffect e in skill.effects)
        {
            if (e == null)
                continue;
            switch (e.kind)
            {
                case 14:
                case 15:
                    lines.Add(Format(Text(texts, 0, e.flag != 0 ? 97 : e.value2 != 0 ? 96 : 95), e.value1, e.value2));
                    break;
                case 16:
                case 17:
                case 1:
                case 2:
                    SkillEffectNumbers t = e.linked as SkillEffectNumbers;
                    if (t == null)
                        break;
                    lines.Add(Format(Text(texts, 2, t.formatIndex), t.value));
                    lines.Add(Format(Text(texts, 0, 101), (int)t.amount));
                    break;
                case 18:
                case 19:
                    lines.Add(Text(texts, 0, e.value1 < 0 && e.value2 > 0 ? 100 : e.value1 > 0 ? 98 : 99));
                    break;
            }
        }
    }

    void ListLines(ref Rect line, List<string> lines)
    {
        foreach (string t in lines)
        {
            line.y += line.height;
            PaintLabel(line, t, detailStyle);
        }
    }

    static void AddPrimaryLines(List<string> lines, TextTables texts, CharPrimaryAttrib p)
    {
        if (p == null)
            return;
        int[] values = { p.Attrib0, p.Attrib1, p.Attrib2, p.Attrib3 };
        for (int i = 0; i < 4; ++i)
            if (values[i] != 0)
                lines.Add(Text(texts, 0, 40 + i) + values[i].ToString("+0;-0", CultureInfo.InvariantCulture));
    }

    static void AddBonusLines(List<string> lines, TextTables texts, AttribBonusData[] list, bool skipPoints)
    {
        if (list == null)
            return;
        foreach (AttribBonusData e in list)
            if (e != null && !(skipPoints && e.index == 2 && e.amount < 0))
                lines.Add(Format(Text(texts, 2, e.index), e.amount));
    }

    public void DrawItemFront(float x, float y, InvItemData item, TextTables texts, bool showStats)
    {
        if (item == null || !DataTableBase.IsPresent(item.record))
            return;
        ItemDataTable r = item.record;
        if (r.category == CardItemCategory)
        {
            DrawCardItemFront(x, y, item, texts);
            return;
        }
        BeginCard(x, y);
        if (itemFrames != null)
            Picture(layout[0], itemFrames.front);
        Picture(layout[7], r.GetResource0());
        if (itemFrames != null)
            DrawFramedBox(layout[6], itemFrames.border);
        LargeArt(r.GetResource3());
        if (r.category == 1 || r.category == 3)
            RankMarks(rankPipRect, rankPipStep, item.grade);
        if (r.category == 1)
        {
            Picture(levelBadgeRect, levelBadgeTexture);
            PaintDigits(levelFont, levelTextRect, Number(item.level + 1), 4);
            if (r.slotKind == 1)
            {
                Texture icon = Pick(weaponKindIcons, r.weaponKind, "weapon kind", r.id);
                if (icon != null)
                    PaintPictureBox(slotRect, icon, slotIconStyle);
            }
            Sockets(item, texts, slotGroupRect, false);
        }
        if (r.category == 3)
            Picture(slotRect, slotFilledTexture);
        if ((r.category == 4 || r.category == 6) && r.copiedValue > 0)
            PaintLabel(extraLabelRect, Text(texts, 22, r.copiedValue), extraLabelStyle);
        if (showStats)
        {
            BeginGroup(itemBlockRect);
            int n = 0;
            DrawItemStatLines(item, texts, ref n);
            EndGroup();
        }
        EndGroup();
    }

    void DrawCardItemFront(float x, float y, InvItemData item, TextTables texts)
    {
        ItemDataTable r = item.record;
        ICardTemplateSource source = Templates;
        if (source != null)
        {
            switch (r.slotKind)
            {
                case 21:
                case 24:
                    InvItemData template = source.TemplateItem(r);
                    if (template != null && DataTableBase.IsPresent(template.record) && template.record.category != CardItemCategory)
                        DrawItemFront(x, y, template, texts, false);
                    break;
                case 22:
                    DrawCharacterFront(x, y, source.TemplateCharacter(r), true);
                    break;
                case 23:
                    DrawSupporterFront(x, y, source.TemplateSupporter(r), texts);
                    break;
            }
        }
        BeginCard(x, y);
        Picture(layout[8], GetCountTexture(item.count));
        EndGroup();
    }

    void DrawCardItemBack(float x, float y, InvItemData item, TextTables texts)
    {
        ItemDataTable r = item.record;
        ICardTemplateSource source = Templates;
        if (source == null)
            return;
        switch (r.slotKind)
        {
            case 21:
                InvItemData template = source.TemplateItem(r);
                if (template != null && DataTableBase.IsPresent(template.record) && template.record.category != CardItemCategory)
                    DrawItemBack(x, y, template, texts);
                break;
            case 22:
                DrawCharacterBack(x, y, source.TemplateCharacter(r), texts, null, null);
                break;
            case 23:
                DrawSupporterBack(x, y, source.TemplateSupporter(r), texts);
                break;
        }
    }

    // One group per socket, each one group height below the last; the back also shows the skill.
    void Sockets(InvItemData item, TextTables texts, Rect first, bool withSkill)
    {
        Rect g = first;
        int count = item.GetSlotCount();
        for (int j = 0; j < count; ++j)
        {
            BeginGroup(g);
            Picture(slotFrameRect, slotFrameTexture);
            ItemDataTable s = item.slots[j];
            if (DataTableBase.IsPresent(s))
            {
                Picture(slotFrameRect, slotFilledTexture);
                PaintLabel(slotNameRect, Text(texts, 11, s.nameIndex), itemStatStyle);
                RankMarks(slotRankRect, slotRankStep, s.baseGrade);
                if (withSkill && s.bonuses != null && s.bonuses.Length > 0 && s.bonuses[0] != null)
                    PaintBox(skillBoxRect, Format(Text(texts, 2, s.bonuses[0].index), s.bonuses[0].amount), highlightBoxStyle);
            }
            EndGroup();
            g.y += g.height;
        }
    }

    public void DrawItemBack(float x, float y, InvItemData item, TextTables texts)
    {
        if (item == null || !DataTableBase.IsPresent(item.record))
            return;
        ItemDataTable r = item.record;
        if (r.category == CardItemCategory)
        {
            DrawCardItemBack(x, y, item, texts);
            return;
        }
        BeginCard(x, y);
        if (itemFrames != null)
            Picture(layout[0], itemFrames.back);
        Picture(separatorRect1, separatorTexture);
        if (r.category == 1 || r.category == 3)
            RankMarks(rankPipRect, rankPipStep, item.grade);
        int n = 0;
        DrawItemStatLines(item, texts, ref n);
        if (r.category == 1)
        {
            Picture(separatorRect2, separatorTexture);
            Sockets(item, texts, slotListRect, true);
        }
        if (r.category == 3)
        {
            Picture(separatorRect2, separatorTexture);
            PaintLabel(new Rect(statLineRect.x, slotListRect.y, statLineRect.width, statLineRect.height),
                       Format(Text(texts, 15, 47), Text(texts, 4, r.group)), itemStatStyle);
        }
        EndGroup();
    }

    Rect StatLine(int n)
    {
        Rect r = statLineRect;
        r.y += n * r.height;
        return r;
    }

    void TwoColumns(ref int n, string heading, string value)
    {
        Rect r = StatLine(n);
        PaintLabel(r, heading, itemStatStyle);
        PaintLabel(new Rect(r.x + statColonX, r.y, r.width - statColonX, r.height), Separator, itemStatStyle);
        PaintLabel(new Rect(r.x + statValueX, r.y, r.width - statValueX, r.height), value, itemStatStyle);
        n += 1;
    }

    void OneLine(ref int n, string text, GUIStyle style)
    {
        PaintLabel(StatLine(n), text, style);
        n += 1;
    }

    public static string RangeText(int[] s)
    {
        return Number(s[6] + s[42]) + RangeSeparator + Number(s[6] + s[43]);
    }

    public void DrawItemStatLines(InvItemData item, TextTables texts, ref int n)
    {
        n = 0;
        if (item == null || !DataTableBase.IsPresent(item.record))
            return;
        ItemDataTable r = item.record;
        if (r.copiedValue > 0)
            TwoColumns(ref n, Text(texts, 0, 104), Number(r.copiedValue));
        if (r.category == 1)
        {
            int[] s = new int[AttribBonusData.BonusSlots];
            item.ComputeStats(s, false);
            bool rangeDone = false;
            for (int i = 0; i < s.Length; ++i)
            {
                if (i == 6 || i == 42 || i == 43)
                {
                    if (rangeDone || (s[6] == 0 && s[42] == 0 && s[43] == 0))
                        continue;
                    rangeDone = true;
                    TwoColumns(ref n, Text(texts, 0, 53), RangeText(s));
                }
                else if (s[i] == 0)
                    continue;
                else if (i == 8)
                    TwoColumns(ref n, Text(texts, 0, 54), Number(s[8]));
                else
                    OneLine(ref n, Format(Text(texts, 2, i), s[i]), itemStatStyle);
                if (n >= statLineLimit)
                    return;
            }
        }
        else if (r.category == 2 && r.effects != null)
        {
            foreach (ItemEffectEntry e in r.effects)
            {
                if (e == null)
                    continue;
                if (e.flag) OneLine(ref n, Format(Text(texts, 0, 97), e.value1, e.value2), itemStatStyle);
                else if (e.value2 != 0) OneLine(ref n, Format(Text(texts, 0, 96), e.value1, e.value2), itemStatStyle);
                else if (e.value1 != 0) OneLine(ref n, Format(Text(texts, 0, 95), e.value1, e.value2), itemStatStyle);
                if (e.value4 != 0) OneLine(ref n, Format(Text(texts, 0, 103), e.value3, e.value4), itemStatStyle);
                else if (e.value3 != 0) OneLine(ref n, Format(Text(texts, 0, 102), e.value3, e.value4), itemStatStyle);
                if (e.sign > 0) OneLine(ref n, Text(texts, 0, 98), null);
                else if (e.sign < 0) OneLine(ref n, Text(texts, 0, 99), null);
            }
        }
        else if (r.category == 3 && r.bonuses != null)
        {
            foreach (AttribBonusData b in r.bonuses)
            {
                if (b == null)
                    continue;
                OneLine(ref n, Format(Text(texts, 2, b.index), b.amount), itemStatStyle);
                if (n >= statLineLimit)
                    return;
            }
        }
    }

    // The names the menu screens use for the same operations.
    public void DrawItemCard(float x, float y, InvItemData item, TextTables texts) { DrawItemFront(x, y, item, texts, true); }
    public void DrawItemDetail(float x, float y, InvItemData item, TextTables texts) { DrawItemBack(x, y, item, texts); }
    public void DrawCharacterCard(float x, float y, CharAttrib c) { DrawCharacterFront(x, y, c, true); }
    public void DrawCharacterDetail(float x, float y, CharAttrib c, TextTables texts) { DrawCharacterBack(x, y, c, texts, null, null); }
    public void DrawSupporterCard(float x, float y, SupporterAttrib s) { DrawSupporterFront(x, y, s); }
    public void DrawSupporterDetail(float x, float y, SupporterAttrib s, TextTables texts) { DrawSupporterBack(x, y, s, texts); }

    // The front of whatever the entry holds, tried as item, character, supporter; nothing for an empty entry.
    public void DrawCardByKind(float x, float y, ItemCharSupporterInfo entry, TextTables texts)
    {
        if (entry == null)
            return;
        if (entry.hasItem)
            DrawItemCard(x, y, entry.item, texts);
        else if (entry.hasCharacter)
            DrawCharacterCard(x, y, entry.character);
        else if (entry.hasSupporter)
            DrawSupporterFront(x, y, entry.supporter, texts);
    }

    public void DrawDetailByKind(float x, float y, ItemCharSupporterInfo entry, TextTables texts)
    {
        if (entry == null)
            return;
        if (entry.hasItem)
            DrawItemDetail(x, y, entry.item, texts);
        else if (entry.hasCharacter)
            DrawCharacterDetail(x, y, entry.character, texts);
        else if (entry.hasSupporter)
            DrawSupporterDetail(x, y, entry.supporter, texts);
    }
}
