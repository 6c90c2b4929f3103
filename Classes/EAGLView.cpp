/*
 * Provides a touch-enabled view backed by a GL layer and relays its touches to the player's entry
 * table, where an unset entry makes that touch phase do nothing.
 */
#include "Classes/EAGLView.h"

#include "Platform/EAGL/CAEAGLLayer.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"

// The new layer's ownership passes to UIView. InitGLESSurface casts the view's layer to
// CAEAGLLayer without a check, so the layer type must stay.
EAGLView::EAGLView(const CGRect& frame) : UIView(frame, std::unique_ptr<CALayer>(new CAEAGLLayer))
{
    setMultipleTouchEnabled(true);
    setExclusiveTouch(true);
}

void EAGLView::touchesBegan(const UITouchSet& touches, UIEvent* event)
{
    if (GetPlayerEntryPoints().touchesBegan)
        GetPlayerEntryPoints().touchesBegan(touches, event);
}

void EAGLView::touchesMoved(const UITouchSet& touches, UIEvent* event)
{
    if (GetPlayerEntryPoints().touchesMoved)
        GetPlayerEntryPoints().touchesMoved(touches, event);
}

void EAGLView::touchesEnded(const UITouchSet& touches, UIEvent* event)
{
    if (GetPlayerEntryPoints().touchesEnded)
        GetPlayerEntryPoints().touchesEnded(touches, event);
}

void EAGLView::touchesCancelled(const UITouchSet& touches, UIEvent* event)
{
    if (GetPlayerEntryPoints().touchesCancelled)
        GetPlayerEntryPoints().touchesCancelled(touches, event);
}
