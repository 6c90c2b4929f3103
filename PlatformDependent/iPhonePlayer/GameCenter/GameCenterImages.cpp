/*
 * Turns service images into engine textures wrapped for scripts. An image is encoded as PNG and
 * decoded into a new ARGB32 texture, while a photo answer without an image gets a blank one. Both
 * paths allocate through one helper and return null when it fails, and an answer with an error can
 * still carry an image, which is then used.
 */
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterImages.h"

#include <vector>

#include "Platform/UIKit/UIImageView.h"
#include "Runtime/Graphics/ImageConversion/ImageConversion.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
Texture2D* NewGameCenterTexture(int width, int height)
{
    Texture2D* texture = CreateTexture2DObject();
    if (texture == NULL)
        return NULL;
    if (!texture->InitTexture(width, height, kTexFormatARGB32, 0, 1))
        return NULL;
    return texture;
}
} // namespace

MonoObject* TextureFromImage(const UIImage& image)
{
    // The casts drop any fraction, so a width of 75.5 points asks for 75 pixels.
    Texture2D* texture = NewGameCenterTexture(int(image.size().width), int(image.size().height));
    if (texture == NULL)
        return NULL;
    std::vector<uint8_t> png = UIImagePNGRepresentation(image);
    LoadImageIntoTexture(*texture, png.data(), png.size(), false, false);
    return ObjectToScriptingObject(texture);
}

MonoObject* CreatePlaceholderUserImage()
{
    Texture2D* texture = NewGameCenterTexture(76, 76);
    return texture != NULL ? ObjectToScriptingObject(texture) : NULL;
}

MonoObject* TextureFromPhotoResult(const std::shared_ptr<UIImage>& image, const NSErrorRef& error)
{
    if (!error)
        return image ? TextureFromImage(*image) : CreatePlaceholderUserImage();
    ConsolePrintf("Failed to download image: %s\n", error->localizedDescription.value_or("").c_str());
    // This only adds a hint to the log; the texture chosen below depends on the image alone.
    if (error->domain == GKErrorDomain && error->code == 3)
        ConsolePrintf("The user probably does not have a profile photo set up\n");
    if (!image)
        return CreatePlaceholderUserImage();
    ConsolePrintf("Using cached image\n");
    return TextureFromImage(*image);
}
