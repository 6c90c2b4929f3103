using VornaEngine;

// Stands for a battle unit in the target searches.
public class UnitMark : MonoBehaviour
{
}
