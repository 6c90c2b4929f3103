#pragma once

#include <cmath>

// The geometry types of the views and layers. CGFloat is double, as on 64-bit devices.
typedef double CGFloat;

struct CGPoint
{
    CGFloat x;
    CGFloat y;
};

struct CGSize
{
    CGFloat width;
    CGFloat height;
};

struct CGRect
{
    CGPoint origin;
    CGSize size;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct CGAffineTransform
{
    CGFloat a, b, c, d, tx, ty;
};

const CGAffineTransform CGAffineTransformIdentity = {1, 0, 0, 1, 0, 0};

inline CGPoint CGPointMake(CGFloat x, CGFloat y) { return CGPoint{x, y}; }
inline CGSize CGSizeMake(CGFloat width, CGFloat height) { return CGSize{width, height}; }
inline CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) { return CGRect{{x, y}, {width, height}}; }

inline bool CGRectContainsPoint(const CGRect& rect, const CGPoint& point)
{
    return point.x >= rect.origin.x && point.x < rect.origin.x + rect.size.width && point.y >= rect.origin.y &&
           point.y < rect.origin.y + rect.size.height;
}

// Angles in radians; with y pointing down a positive angle turns clockwise on screen.
inline CGAffineTransform CGAffineTransformMakeRotation(CGFloat angle)
{
    const CGFloat c = std::cos(angle), s = std::sin(angle);
    return CGAffineTransform{c, s, -s, c, 0, 0};
}

inline CGPoint CGPointApplyAffineTransform(const CGPoint& p, const CGAffineTransform& t)
{
    return CGPoint{t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

// A singular transform is returned unchanged.
inline CGAffineTransform CGAffineTransformInvert(const CGAffineTransform& t)
{
    const CGFloat det = t.a * t.d - t.b * t.c;
    if (det == 0)
        return t;
    const CGFloat a = t.d / det, b = -t.b / det, c = -t.c / det, d = t.a / det;
    return CGAffineTransform{a, b, c, d, -(a * t.tx + c * t.ty), -(b * t.tx + d * t.ty)};
}
