using VornaEngine;

// Opens the item mall at a category: in the menu scene at once; in the battle scene by asking the
// menu root for it and returning to the menu scene.
public static class GUIShopShortcut
{
    public const string MenuSceneName = GUITitleStateHandler.HomeSceneName;

    public static void Open(string category)
    {
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        if (menu != null)
        {
            GUIStateHandler shop = menu.shopScreen != null ? menu.shopScreen : GUIStateHandler.GetOrAddHandler<GUIBlankStateHandler>(menu.gameObject);
            menu.SetChild(shop, new GUIScreenArg(category));
            return;
        }
        if (GUIInGameRootStateHandler.GetInstance() == null)
            return;
        GUIMenuRootStateHandler.SetStartScreen(category);
        GUITitleStateHandler.LoadScene(MenuSceneName);
        Time.timeScale = 1f;
    }
}
