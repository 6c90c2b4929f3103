using VornaEngine;

// The sample level's menu: a label and a button that counts its presses.
public class SampleMenu : MonoBehaviour
{
    private int m_Presses;

    void OnGUI()
    {
        GUI.Label(new Rect(10, 10, 200, 24), "Vorna sample");
        if (GUI.Button(new Rect(10, 40, 120, 32), "Press me"))
        {
            m_Presses++;
            Debug.Log("SampleMenu: pressed " + m_Presses);
        }
    }
}
