using VornaEngine;

// The sample's menu starts lesson 16 for a new player under the tutorial overlay; tests of its
// other pages play a player who is past the menu lessons.
internal static class SampleLessons
{
    internal static void Skip()
    {
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
        {
            foreach (int lesson in GUITutorStateHandler.MenuOrder)
            {
                int index = GUITutorStateHandler.GetLessonFlagIndex(lesson);
                if (index < data.progressFlags.Length)
                    data.progressFlags[index] = true;
            }
        }
        GUITutorStateHandler tutor = GUITutorStateHandler.GetInstance();
        if (tutor != null && tutor.IsLessonActive())
        {
            tutor.EndLesson();
            if (GUIManager.GetInstance() != null)
                GUIManager.GetInstance().ShowOverlay(null);
        }
    }
}
