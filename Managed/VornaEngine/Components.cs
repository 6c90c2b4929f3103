namespace VornaEngine
{
    // The component classes the object model's members name; their own members come with their
    // subsystems.
    public partial class Rigidbody : Component
    {
    }

    public partial class Light : Behaviour
    {
    }

    public partial class Animation : Behaviour
    {
    }

    public partial class ConstantForce : Behaviour
    {
    }

    public partial class Renderer : Component
    {
    }

    public partial class AudioSource : Behaviour
    {
    }

    public partial class GUIElement : Behaviour
    {
    }

    public partial class GUIText : GUIElement
    {
    }

    public partial class GUITexture : GUIElement
    {
    }

    public partial class NetworkView : Behaviour
    {
    }

    public partial class Collider : Component
    {
    }

    public partial class Joint : Component
    {
    }

    public partial class HingeJoint : Joint
    {
    }

    public partial class ParticleEmitter : Component
    {
    }

    public partial class AnimationClip : Object
    {
    }

    [System.Flags]
    public enum HideFlags
    {
        // The low four bits of an object's hide flags.
        HideInHierarchy = 1,
        HideInInspector = 2,
        DontSave = 4,
        NotEditable = 8,
        HideAndDontSave = 13,
    }

    public enum MessageOptions
    {
        // The engine ignores the value: a message no script receives is dropped either way.
        RequireReceiver = 0,
        DontRequireReceiver = 1,
    }

    // The name scripts know the message options by; the send calls take MessageOptions, whose
    // members have the same values.
    public enum SendMessageOptions
    {
        RequireReceiver = 0,
        DontRequireReceiver = 1,
    }

    public enum PrimitiveType
    {
        Sphere = 0,
        Capsule = 1,
        Cylinder = 2,
        Cube = 3,
        Plane = 4,
    }
}
