using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class TerrainData : Object
    {
        public Vector3 heightmapScale
        {
            get { Vector3 result; get_heightmapScale(out result); return result; }
        }

        public Vector3 size
        {
            get { Vector3 value; INTERNAL_get_size(out value); return value; }
            set { INTERNAL_set_size(ref value); }
        }

        public void SetHeights(int xBase, int yBase, float[,] heights)
        {
            if (heights == null)
                throw new NullReferenceException();
            if (xBase + heights.GetLength(1) > heightmapWidth || xBase < 0 || yBase < 0 || yBase + heights.GetLength(0) > heightmapHeight)
                throw new Exception(String.Format("X or Y base out of bounds. Setting up to {0}x{1} while map size is {2}x{3}",
                    xBase + heights.GetLength(1), yBase + heights.GetLength(0), heightmapWidth, heightmapHeight));
            Internal_SetHeights(xBase, yBase, heights.GetLength(1), heights.GetLength(0), heights);
        }

        public void SetHeightsDelayLOD(int xBase, int yBase, float[,] heights)
        {
            Internal_SetHeightsDelayLOD(xBase, yBase, heights.GetLength(1), heights.GetLength(0), heights);
        }
        public Vector3 GetInterpolatedNormal(float x, float y)
        {
            Vector3 result;
            GetInterpolatedNormal(x, y, out result);
            return result;
        }

        public Color wavingGrassTint
        {
            get { Color value; INTERNAL_get_wavingGrassTint(out value); return value; }
            set { INTERNAL_set_wavingGrassTint(ref value); }
        }

        public void SetDetailLayer(int xBase, int yBase, int layer, int[,] details)
        {
            Internal_SetDetailLayer(xBase, yBase, details.GetLength(1), details.GetLength(0), layer, details);
        }

        public int RemoveTrees(Vector2 position, float radius, int prototypeIndex)
        {
            return INTERNAL_CALL_RemoveTrees(this, ref position, radius, prototypeIndex);
        }

        public void SetAlphamaps(int x, int y, float[,,] map)
        {
            if (map.GetLength(2) != alphamapLayers)
                throw new Exception(String.Format("Float array size wrong (layers should be {0})", alphamapLayers));
            Internal_SetAlphamaps(x, y, map.GetLength(1), map.GetLength(0), map);
        }

        public Texture2D[] alphamapTextures
        {
            get
            {
                Texture2D[] textures = new Texture2D[alphamapTextureCount];
                for (int i = 0; i < textures.Length; i++)
                    textures[i] = GetAlphamapTexture(i);
                return textures;
            }
        }
    }
}
