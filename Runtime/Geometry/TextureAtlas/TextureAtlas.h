#pragma once

class Texture2D;
struct Rectf;

// One node of the packing tree; a leaf has no children.
struct AtlasNode
{
    float x, y, width, height;
    bool taken;
    AtlasNode* left;
    AtlasNode* right;

    AtlasNode(float inX, float inY, float inWidth, float inHeight);
    ~AtlasNode();
    AtlasNode(const AtlasNode&) = delete;
    AtlasNode& operator=(const AtlasNode&) = delete;

    // The leaf that takes a width x height rectangle, splitting leaves on the way; null when none fits.
    AtlasNode* Insert(float width, float height, float padding, bool alignToFour);
};

// Packs the unique textures into the atlas (rectangles in normalised atlas coordinates); false
// after 100 shrink rounds, the atlas untouched.
bool PackAtlas(Texture2D* atlas, int maximumSize, int count, Texture2D* const* textures, Rectf* outRects, int padding, int storageFlags);

// Packs the textures (nulls get (0, 0, 0, 0)); with upload the atlas is uploaded. An atlas
// among its own sources is refused (logged) and left unchanged.
bool PackTextures(Texture2D* atlas, int maximumSize, int count, Texture2D* const* textures, Rectf* outRects, int padding, bool upload,
                  bool makeNoLongerReadable);
