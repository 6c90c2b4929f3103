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

    public enum HideFlags
    {
    }

    public enum MessageOptions
    {
    }

    public enum PrimitiveType
    {
    }
}
