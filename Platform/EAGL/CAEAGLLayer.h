#pragma once

#include "Platform/UIKit/CALayer.h"

#include <memory>
#include <string>

// "EAGLColorFormatRGBA8" and "EAGLColorFormatRGB565".
extern const char* const kEAGLColorFormatRGBA8;
extern const char* const kEAGLColorFormatRGB565;

struct EAGLDrawableProperties
{
    // Presented contents are kept either way.
    bool retainedBacking = false;
    std::string colorFormat = kEAGLColorFormatRGBA8;
};

// The layer class of a GL view: renderbuffer storage comes from it, and presenting shows it.
class CAEAGLLayer : public CALayer
{
public:
    CAEAGLLayer();
    ~CAEAGLLayer() override;

    const EAGLDrawableProperties& drawableProperties() const { return m_DrawableProperties; }
    void setDrawableProperties(const EAGLDrawableProperties& properties) { m_DrawableProperties = properties; }

    // For the stand-in's own sources.
    struct Impl;
    Impl* GetImpl() const { return m_Impl.get(); }

private:
    EAGLDrawableProperties m_DrawableProperties;
    std::unique_ptr<Impl> m_Impl;
};
