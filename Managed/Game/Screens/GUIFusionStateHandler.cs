using System.Collections.Generic;
using VornaEngine;

// Fuses one usable owned copy of each of a recipe's six ingredient characters into its result
// character: the ingredient slots with a veil over those the player lacks, the result's card.
public class GUIFusionStateHandler : GUIStateHandler, IPopupListener
{
    public const string PageName = "Fusion";
    public const string FusionPanel = "FusionPanel";
    public const string FuseButton = "FuseButton";
    public const string IngredientPrefix = "Ingredient";
    public const string ResultCard = "ResultCard";
    public const string TagFusionConfirm = "TagFusionConfirm";
    public const string TagFusionMissing = "TagFusionMissing";
    public const string TagFusionDone = "TagFusionDone";
    public const int MissingVeilTexture = 3;
    public const string UngrantableResultLog = "Fusion: the recipe's result cannot be granted; nothing fused";

    public FusionRecipe[] recipes;
    public bool[] ingredientReady = new bool[FusionRecipe.IngredientCount];
    public ItemCharSupporterInfo resultInfo;
    public int recipeIndex;

    public override void OnInit()
    {
        GameDataManager data = GameDataManager.Instance;
        recipes = data != null ? data.fusionRecipes : null;
        recipeIndex = 0;
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object arg)
    {
        RefreshIngredients();
        RefreshResult();
    }

    public override void OnLeave()
    {
    }

    FusionRecipe Current()
    {
        return recipes != null && recipeIndex >= 0 && recipeIndex < recipes.Length ? recipes[recipeIndex] : null;
    }

    static int TemplateId(DataTable template)
    {
        return template != null ? template.GetId() : 0;
    }

    // The owned copy of the template outside the team with the smallest ordering value, then the
    // lowest level; null when there is none.
    public CharAttrib FindFodder(int templateId)
    {
        return FindFodder(templateId, null);
    }

    CharAttrib FindFodder(int templateId, List<CharAttrib> taken)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || data.characters == null)
            return null;
        CharAttrib best = null;
        foreach (CharAttrib c in data.characters)
        {
            if (c == null || c.record == null || c.record.GetId() != templateId || data.IsInTeam(c.uid))
                continue;
            if (taken != null && taken.Contains(c))
                continue;
            if (best == null || c.quality < best.quality || (c.quality == best.quality && c.level < best.level))
                best = c;
        }
        return best;
    }

    public void RefreshIngredients()
    {
        for (int i = 0; i < ingredientReady.Length; i++)
            ingredientReady[i] = false;
        FusionRecipe r = Current();
        if (r == null || r.ingredients == null)
            return;
        for (int i = 0; i < r.ingredients.Length && i < ingredientReady.Length; i++)
            ingredientReady[i] = r.ingredients[i] != null && FindFodder(TemplateId(r.ingredients[i])) != null;
    }

    public void RefreshResult()
    {
        FusionRecipe r = Current();
        if (r == null)
            return;
        if (resultInfo == null)
            resultInfo = new ItemCharSupporterInfo();
        resultInfo.InitWithCharacter(CharAttrib.CreateSnapshot(r.result, r.resultLevel));
    }

    static void Queue(PopupRequest request)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(request);
    }

    // One distinct usable copy per ingredient, in recipe order; null when one has none left.
    List<CharAttrib> Reserve(FusionRecipe r)
    {
        List<CharAttrib> reserved = new List<CharAttrib>();
        foreach (DataTable ingredient in r.ingredients)
        {
            if (ingredient == null)
                continue;
            CharAttrib c = FindFodder(TemplateId(ingredient), reserved);
            if (c == null)
                return null;
            reserved.Add(c);
        }
        return reserved;
    }

    void QueueMissing()
    {
        Queue(GUIPopup.NewRequest(this, TagFusionMissing, ScreenTexts.Text(16, 160), 1, 1, 2, 1.0f, -1));
    }

    // A recipe naming one template twice needs two copies of it, so the check reserves as it goes.
    public void TryFuse()
    {
        FusionRecipe r = Current();
        if (r == null || r.ingredients == null)
            return;
        if (Reserve(r) == null)
            QueueMissing();
        else
            Queue(GUIPopup.NewRequest(this, TagFusionConfirm, ScreenTexts.Text(16, 161), 1, 1, 2, 1.0f, -1));
    }

    // Every copy is reserved before any is removed: a shortfall or a result that cannot be
    // granted changes nothing.
    public void Fuse()
    {
        FusionRecipe r = Current();
        GameDataManager data = GameDataManager.Instance;
        if (resultInfo == null || r == null || r.ingredients == null || data == null)
            return;
        foreach (bool ready in ingredientReady)
            if (!ready)
                return;
        List<CharAttrib> reserved = Reserve(r);
        if (reserved == null)
        {
            RefreshIngredients();
            QueueMissing();
            return;
        }
        if (!GameService.CanGrant(LocalServiceTexts.CharacterWord, TemplateId(r.result)))
        {
            Debug.LogWarning(UngrantableResultLog);
            return;
        }
        foreach (CharAttrib c in reserved)
            data.RemoveCharacter(c);
        GameService.GetInstance().GrantByKind(LocalServiceTexts.CharacterWord, TemplateId(r.result), r.resultLevel, 1);
        data.Save();
        RefreshIngredients();
        Queue(GUIPopup.NewRequest(this, TagFusionDone, ScreenTexts.Text(16, 173), 1, 1, 2, 1.0f, -1));
    }

    void OpenSibling<T>() where T : GUIStateHandler
    {
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        if (menu != null)
            menu.SetChild(GetOrAddHandler<T>(gameObject), null);
    }

    public bool OnPopupButton(string tag, int button)
    {
        switch (tag)
        {
            case TagFusionConfirm:
                if (button == 1)
                    Fuse();
                return true;
            case TagFusionMissing:
                if (button == 1)
                    OpenSibling<GUIEggDrawStateHandler>();
                return true;
            case TagFusionDone:
                if (button == 1)
                    OpenSibling<GUIFormationStateHandler>();
                return true;
        }
        return false;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null || panel.name != FusionPanel || widget.name != FuseButton)
            return false;
        TryFuse();
        return true;
    }

    // The ingredient slot of an "Ingredient1".."Ingredient6" widget (0-based), else -1.
    public static int SlotOf(string name)
    {
        if (name == null || name.Length != IngredientPrefix.Length + 1 || !name.StartsWith(IngredientPrefix))
            return -1;
        int s = name[name.Length - 1] - '1';
        return s >= 0 && s < FusionRecipe.IngredientCount ? s : -1;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null || panel.name != FusionPanel)
            return false;
        Rect r = widget.rect;
        if (widget.name == ResultCard)
        {
            if (resultInfo != null)
            {
                GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
                if (menu != null && menu.cardRenderer != null && resultInfo.character != null)
                    menu.cardRenderer.DrawCharacterCard(r.x, r.y, resultInfo.character);
                if (ItemCharSupporterInfo.IsSet(resultInfo) && ScreenDrawing.InvisibleButton(r))
                {
                    GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
                    if (detail != null)
                        detail.Show(resultInfo, false);
                }
            }
            return true;
        }
        int slot = SlotOf(widget.name);
        if (slot < 0)
            return false;
        ScreenDrawing.DrawTexture(r, widget.Texture(recipeIndex));
        if (!ingredientReady[slot])
        {
            ScreenDrawing.DrawTexture(r, widget.Texture(MissingVeilTexture));
            if (ScreenDrawing.InvisibleButton(r))
                OpenSibling<GUIEggDrawStateHandler>();
        }
        return true;
    }
}
