using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The heightmap, textures, trees and details of a terrain.</summary>
    public sealed partial class TerrainData : Object
    {
        /// <summary>The world size of one heightmap sample.</summary>
        public Vector3 heightmapScale
        {
            get { Vector3 result; get_heightmapScale(out result); return result; }
        }

        /// <summary>Sets a block of heights, each from 0 to 1; throws when the block leaves the heightmap.</summary>
        /// <param name="xBase">the first column</param>
        /// <param name="yBase">the first row</param>
        /// <param name="heights">the heights by [row, column]</param>
        public void SetHeights(int xBase, int yBase, float[,] heights)
        {
            if (heights == null)
                throw new NullReferenceException();
            if (xBase + heights.GetLength(1) > heightmapWidth || xBase < 0 || yBase < 0 || yBase + heights.GetLength(0) > heightmapHeight)
                throw new Exception(String.Format("X or Y base out of bounds. Setting up to {0}x{1} while map size is {2}x{3}",
                    xBase + heights.GetLength(1), yBase + heights.GetLength(0), heightmapWidth, heightmapHeight));
            Internal_SetHeights(xBase, yBase, heights.GetLength(1), heights.GetLength(0), heights);
        }

        /// <summary>Sets a block of heights without updating the level of detail until FinishDelayedHeightChanges.</summary>
        /// <param name="xBase">the first column</param>
        /// <param name="yBase">the first row</param>
        /// <param name="heights">the heights by [row, column]</param>
        public void SetHeightsDelayLOD(int xBase, int yBase, float[,] heights)
        {
            Internal_SetHeightsDelayLOD(xBase, yBase, heights.GetLength(1), heights.GetLength(0), heights);
        }
        /// <summary>The ground's normal at a normalized position.</summary>
        /// <param name="x">from 0 to 1 across</param>
        /// <param name="y">from 0 to 1 along</param>
        public Vector3 GetInterpolatedNormal(float x, float y)
        {
            Vector3 result;
            GetInterpolatedNormal(x, y, out result);
            return result;
        }

        /// <summary>Sets the detail counts of one detail layer over a block.</summary>
        /// <param name="xBase">the first column</param>
        /// <param name="yBase">the first row</param>
        /// <param name="layer">the detail prototype's index</param>
        /// <param name="details">the counts by [row, column]</param>
        public void SetDetailLayer(int xBase, int yBase, int layer, int[,] details)
        {
            Internal_SetDetailLayer(xBase, yBase, details.GetLength(1), details.GetLength(0), layer, details);
        }

        /// <summary>Removes trees of a prototype within a circle; returns how many went.</summary>
        /// <param name="position">the circle's centre, normalized</param>
        /// <param name="radius">the circle's radius</param>
        /// <param name="prototypeIndex">the prototype to remove, -1 for all</param>
        /// <returns>the number removed</returns>
        public int RemoveTrees(Vector2 position, float radius, int prototypeIndex)
        {
            return INTERNAL_CALL_RemoveTrees(this, ref position, radius, prototypeIndex);
        }

        /// <summary>Sets a block of the texture weights; throws when the map's layer count differs from alphamapLayers.</summary>
        /// <param name="x">the first column</param>
        /// <param name="y">the first row</param>
        /// <param name="map">the weights by [row, column, layer]</param>
        public void SetAlphamaps(int x, int y, float[,,] map)
        {
            if (map.GetLength(2) != alphamapLayers)
                throw new Exception(String.Format("Float array size wrong (layers should be {0})", alphamapLayers));
            Internal_SetAlphamaps(x, y, map.GetLength(1), map.GetLength(0), map);
        }

        /// <summary>The textures that hold the texture weights.</summary>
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
