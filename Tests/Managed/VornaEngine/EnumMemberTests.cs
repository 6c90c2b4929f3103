using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineTests
{
    // Scripts name these members; their values are the ones stored in data files and handed to the
    // engine (primitive types, light and camera settings, hide flags, bones per vertex).
    [TestFixture]
    public class EnumMemberTests
    {
        static void Expect(Enum member, int value)
        {
            Assert.AreEqual(value, Convert.ToInt32(member), member.GetType().Name + "." + member);
        }

        [Test]
        public void EveryMemberHasItsEngineValue()
        {
            Expect(HideFlags.HideInHierarchy, 1);
            Expect(HideFlags.HideInInspector, 2);
            Expect(HideFlags.DontSave, 4);
            Expect(HideFlags.NotEditable, 8);
            Expect(HideFlags.HideAndDontSave, 13);
            Expect(MessageOptions.RequireReceiver, 0);
            Expect(MessageOptions.DontRequireReceiver, 1);
            Expect(SendMessageOptions.RequireReceiver, 0);
            Expect(SendMessageOptions.DontRequireReceiver, 1);
            Expect(PrimitiveType.Sphere, 0);
            Expect(PrimitiveType.Capsule, 1);
            Expect(PrimitiveType.Cylinder, 2);
            Expect(PrimitiveType.Cube, 3);
            Expect(PrimitiveType.Plane, 4);
            Expect(LightType.Spot, 0);
            Expect(LightType.Directional, 1);
            Expect(LightType.Point, 2);
            Expect(LightType.Area, 3);
            Expect(LightShadows.None, 0);
            Expect(LightShadows.Hard, 1);
            Expect(LightShadows.Soft, 2);
            Expect(LightRenderMode.Auto, 0);
            Expect(LightRenderMode.ForcePixel, 1);
            Expect(LightRenderMode.ForceVertex, 2);
            Expect(CameraClearFlags.Skybox, 1);
            Expect(CameraClearFlags.Color, 2);
            Expect(CameraClearFlags.SolidColor, 2);
            Expect(CameraClearFlags.Depth, 3);
            Expect(CameraClearFlags.Nothing, 4);
            Expect(RenderingPath.UsePlayerSettings, -1);
            Expect(RenderingPath.VertexLit, 0);
            Expect(RenderingPath.Forward, 1);
            Expect(RenderingPath.DeferredLighting, 2);
            Expect(TransparencySortMode.Default, 0);
            Expect(TransparencySortMode.Perspective, 1);
            Expect(TransparencySortMode.Orthographic, 2);
            Expect(DepthTextureMode.None, 0);
            Expect(DepthTextureMode.Depth, 1);
            Expect(DepthTextureMode.DepthNormals, 2);
            Expect(SkinQuality.Auto, 0);
            Expect(SkinQuality.Bone1, 1);
            Expect(SkinQuality.Bone2, 2);
            Expect(SkinQuality.Bone4, 4);
        }

        [Test]
        public void FlagEnumsCombine()
        {
            Assert.AreEqual(HideFlags.HideAndDontSave, HideFlags.HideInHierarchy | HideFlags.DontSave | HideFlags.NotEditable);
            Assert.AreEqual(3, (int)(DepthTextureMode.Depth | DepthTextureMode.DepthNormals));
            Assert.AreEqual("Depth, DepthNormals", (DepthTextureMode.Depth | DepthTextureMode.DepthNormals).ToString());
        }
    }
}
