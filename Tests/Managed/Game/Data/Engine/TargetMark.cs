using VornaEngine;

// Stands for a battle target in the target searches.
public class TargetMark : MonoBehaviour
{
}
