using VornaEngine;

// A scene marker with one authored value and no behaviour.
public class SceneTag : MonoBehaviour
{
    public string label;
}
