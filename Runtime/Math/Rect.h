/*
 * Axis-aligned rectangles stored as a minimum corner plus size, in float and integer form, with
 * exact comparison and, for floats, clipping.
 */
#pragma once

struct Rectf
{
    float x, y, width, height;

    constexpr Rectf() : x(0.0f), y(0.0f), width(0.0f), height(0.0f) {}
    constexpr Rectf(float inX, float inY, float inWidth, float inHeight) : x(inX), y(inY), width(inWidth), height(inHeight) {}

    float GetXMax() const { return x + width; }
    float GetYMax() const { return y + height; }

    bool operator==(const Rectf& r) const { return x == r.x && y == r.y && width == r.width && height == r.height; }
    bool operator!=(const Rectf& r) const { return !(*this == r); }

    // Clips this rectangle to its overlap with other; no overlap leaves a zero width or height.
    void Intersect(const Rectf& other)
    {
        // All four edges are worked out before any field is written, because GetXMax and GetYMax
        // read the fields. (0, 0, 10, 10) clipped to (6, -2, 10, 5) gives (6, 0, 4, 3).
        const float newX = x > other.x ? x : other.x;
        const float newY = y > other.y ? y : other.y;
        const float right = GetXMax() < other.GetXMax() ? GetXMax() : other.GetXMax();
        const float top = GetYMax() < other.GetYMax() ? GetYMax() : other.GetYMax();
        x = newX;
        y = newY;
        width = right - newX;
        height = top - newY;
        // Disjoint rectangles give a negative size, clamped here; x and y still move to the larger
        // minimum corner.
        if (width < 0.0f)
            width = 0.0f;
        if (height < 0.0f)
            height = 0.0f;
    }
};

struct RectInt
{
    int x, y, width, height;

    constexpr RectInt() : x(0), y(0), width(0), height(0) {}
    constexpr RectInt(int inX, int inY, int inWidth, int inHeight) : x(inX), y(inY), width(inWidth), height(inHeight) {}

    bool operator==(const RectInt& r) const { return x == r.x && y == r.y && width == r.width && height == r.height; }
    bool operator!=(const RectInt& r) const { return !(*this == r); }
};
