using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class CameraAndMeshOverloadTests
    {
        public CameraAndMeshOverloadTests()
        {
            RenderingRecorders.Reset();
        }
        [Test]
        public void CameraAliasesCubemapMasksAndLightConstants()
        {
            Camera cam = BatchScene.Make<Camera>(7);
            cam.fieldOfViewAlias = 42;
            Assert.AreEqual(42f, cam.fieldOfView);
            Assert.AreEqual(42f, cam.fieldOfViewAlias);
            cam.orthographicAlias = true;
            Assert.IsNull(Camera.mainCameraAlias);
            cam.RenderToCubemap(BatchScene.Make<Cubemap>(8));
            cam.RenderToCubemap(BatchScene.Make<Cubemap>(8), 5);
            cam.RenderToCubemap(BatchScene.Make<RenderTexture>(9));
            cam.RenderToCubemap(BatchScene.Make<RenderTexture>(9), 2);
            Assert.AreEqual(new[]
            {
                "set_fieldOfView 42", "set_orthographic True", "get_main", "Internal_RenderToCubemapTexture 63", "Internal_RenderToCubemapTexture 5",
                "Internal_RenderToCubemapRT 63", "Internal_RenderToCubemapRT 2",
            }, RenderingRecorders.Calls());

            Plane[] planes = GeometryUtility.ExtractFrustumPlanes(cam);
            Assert.AreEqual(6, planes.Length);
            Assert.AreEqual(RenderingRecorders.projection * RenderingRecorders.worldToCamera, RenderingRecorders.extractedFrom);

            World.Calls.Clear();
            Light light = BatchScene.Make<Light>(10);
            light.constantFloatA = 5;
            light.constantFloatB = 6;
            light.constantFlag = false;
            Assert.AreEqual(new[] { 0f, 0f }, new[] { light.constantFloatA, light.constantFloatB });
            Assert.IsTrue(light.constantFlag);
            SkinnedMeshRenderer skinned = BatchScene.Make<SkinnedMeshRenderer>(11);
            skinned.skinsNormals = false;
            Assert.IsTrue(skinned.skinsNormals);
            Assert.AreEqual(new string[0], RenderingRecorders.Calls());
        }
        [Test]
        public void MeshShortFormsAndTheSecondUVName()
        {
            Mesh mesh = BatchScene.MakeMesh("m", 3, 1);
            mesh.uvSecondary = new Vector2[4];
            Assert.AreEqual(2, mesh.uvSecondary.Length);
            mesh.Clear();
            mesh.CombineMeshes(new CombineInstance[1]);
            mesh.CombineMeshes(new CombineInstance[1], false);
            Assert.AreEqual(new[] { "set_uv2 4", "get_uv2", "Clear True", "CombineMeshes True True", "CombineMeshes False True" }, RenderingRecorders.Calls());
        }
    }
}
