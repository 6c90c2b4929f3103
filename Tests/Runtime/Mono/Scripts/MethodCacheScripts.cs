using System;
using System.Collections;
using VornaEngine;

namespace TestScripts
{
    public class UpdateCoroutine : MonoBehaviour
    {
        IEnumerator Update()
        {
            yield return null;
        }
    }

    public class StartCoroutine : MonoBehaviour
    {
        IEnumerator Start()
        {
            yield return null;
        }

        void Main()
        {
        }
    }

    public class UpdateWithParameter : MonoBehaviour
    {
        void Update(int frame)
        {
        }
    }

    public class RenderImageOneParameter : MonoBehaviour
    {
        void OnRenderImage(RenderTexture source)
        {
        }
    }

    public class RenderImageTextures : MonoBehaviour
    {
        void OnRenderImage(Texture source, Texture destination)
        {
        }
    }

    public class RenderImageWrongTypes : MonoBehaviour
    {
        void OnRenderImage(int source, RenderTexture destination)
        {
        }
    }

    public class AudioFilter : MonoBehaviour
    {
        void OnAudioFilterRead(float[] data, int channels)
        {
        }
    }

    public class AudioFilterWrongTypes : MonoBehaviour
    {
        void OnAudioFilterRead(double[] data, int channels)
        {
        }
    }

    public class NetworkViewSerializer : MonoBehaviour
    {
        void OnSerializeNetworkView(BitStream stream)
        {
        }

        void OnNetworkInstantiate(NetworkMessageInfo info)
        {
        }
    }

    public class NetworkViewSerializerOneWrong : MonoBehaviour
    {
        void OnSerializeNetworkView(BitStream stream, int info)
        {
        }
    }

    public class ObjectParameters : MonoBehaviour
    {
        void OnRenderImage(object source, RenderTexture destination)
        {
        }

        void OnLevelWasLoaded(object level)
        {
        }
    }

    public class Messages : MonoBehaviour
    {
        void OnCollisionEnter(Collision collision)
        {
        }

        void OnCollisionExit(int collision)
        {
        }

        void OnApplicationPause(bool paused)
        {
        }

        void OnApplicationFocus(int focused)
        {
        }

        void OnLevelWasLoaded(int level, int other)
        {
        }

        void OnConnectedToServer(int value)
        {
        }

        void OnPlayerConnected(NetworkPlayer player)
        {
        }

        void OnParticleCollision(VornaEngine.Object other)
        {
        }

        void OnJointBreak(float force)
        {
        }

        void OnBecameVisible()
        {
        }

        void OnTransformChanged()
        {
        }

        void OnControllerColliderHit(string anything)
        {
        }
    }

    public class GameObjectMessages : MonoBehaviour
    {
        void OnParticleCollision(GameObject other)
        {
        }

        void OnCollisionStay(Camera wrong)
        {
        }
    }

    public class BaseWithUpdate : MonoBehaviour
    {
        void Update()
        {
        }

        void LateUpdate()
        {
        }
    }

    public class DerivedHidesUpdate : BaseWithUpdate
    {
        void Update(int frame)
        {
        }
    }

    public class Settings : ScriptableObject
    {
        void Awake()
        {
        }
    }

    public class Plain
    {
        void Update()
        {
        }
    }

    public abstract class AbstractBehaviour : MonoBehaviour
    {
    }

    public class Networked : MonoBehaviour
    {
        [RPC]
        void Ping()
        {
        }

        [RPC]
        void Pong(int value)
        {
        }

        void NotRemote()
        {
        }
    }

    public class Duplicate : MonoBehaviour
    {
    }
}

namespace OtherScripts
{
    public class Duplicate : VornaEngine.MonoBehaviour
    {
    }
}
