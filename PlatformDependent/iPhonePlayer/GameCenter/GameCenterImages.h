#pragma once

#include <memory>

#include "Platform/GameKit/GameKit.h"
#include "Runtime/Mono/MonoTypes.h"

class UIImage;

// Textures for scripts made from the service's images; each returns the texture's managed wrapper.
// A new texture of the image's size in points holding the decoded PNG encoding.
MonoObject* TextureFromImage(const UIImage& image);
// A new blank 76x76 texture.
MonoObject* CreatePlaceholderUserImage();
// A photo request's answer: the photo's texture, or after an error (logged) the placeholder when
// there is no image.
MonoObject* TextureFromPhotoResult(const std::shared_ptr<UIImage>& image, const NSErrorRef& error);
