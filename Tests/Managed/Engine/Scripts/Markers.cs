using VornaEngine;

// Script components that the tests add to game objects of their own.
public class FirstMarker : MonoBehaviour
{
}

public class SecondMarker : MonoBehaviour
{
}
