/*
 * Checks views without running the loop or sending events: their geometry, the conversion of
 * points between turned views, hit testing, ownership in the view tree and the responder chain.
 * Further tests cover images and the views that show them. Superviews own their subviews, while
 * the links back to a superview or controller do not own, and several tests let an object die to
 * prove it. The image tests use a temporary bundle folder and bytes built in memory.
 */
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIViewController.h"
#include "Platform/UIKit/UIWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
// Allows a tiny error, because the cosine of M_PI / 2 is not exactly zero in floating point and
// turned points miss their whole numbers slightly.
void ExpectPoint(CGPoint expected, CGPoint actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9);
    EXPECT_NEAR(expected.y, actual.y, 1e-9);
}

TEST(UIViewTests, FrameBoundsAndCentre)
{
    UIView view(CGRectMake(10, 20, 100, 50));
    // The centre is the origin plus half the size: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45.
    EXPECT_EQ(60, view.center().x);
    EXPECT_EQ(45, view.center().y);
    EXPECT_EQ(0, view.bounds().origin.x);
    EXPECT_EQ(100, view.bounds().size.width);
    view.setTransform(CGAffineTransformMakeRotation(M_PI / 2));
    // The turn is made about the centre (60, 45) and swaps the sides to 50 x 100, so the frame
    // starts at 60 - 25 = 35 and 45 - 50 = -5.
    const CGRect turned = view.frame();
    EXPECT_NEAR(35, turned.origin.x, 1e-9);
    EXPECT_NEAR(-5, turned.origin.y, 1e-9);
    EXPECT_NEAR(50, turned.size.width, 1e-9);
    EXPECT_NEAR(100, turned.size.height, 1e-9);
    EXPECT_EQ(1, view.contentScaleFactor());
    // Zero is no usable scale; the view must go on reporting 1.
    view.setContentScaleFactor(0);
    EXPECT_EQ(1, view.contentScaleFactor());
    view.setContentScaleFactor(2);
    // The scale is handed to the layer, whose bounds stay in points and do not double.
    EXPECT_EQ(2, view.layer()->contentsScale());
    EXPECT_EQ(100, view.layer()->bounds().size.width);
}

TEST(UIViewTests, PointsConvertThroughTurnedViews)
{
    auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 320, 480));
    auto gl = std::make_shared<UIView>(CGRectMake(0, 0, 320, 480));
    window->addSubview(gl);
    // Landscape right, as the shell turns its view.
    gl->setTransform(CGAffineTransformMakeRotation(M_PI / 2));
    gl->setBounds(CGRectMake(0, 0, 480, 320));
    // A null view means window coordinates. The view's origin lies (-240, -160) from its centre;
    // turned, that is (160, -240), which added to (160, 240) gives (320, 0).
    ExpectPoint(CGPointMake(320, 0), gl->convertPointToView(CGPointMake(0, 0), nullptr));
    ExpectPoint(CGPointMake(0, 480), gl->convertPointToView(CGPointMake(480, 320), nullptr));
    ExpectPoint(CGPointMake(0, 0), gl->convertPointFromView(CGPointMake(320, 0), nullptr));

    auto child = std::make_shared<UIView>(CGRectMake(100, 100, 10, 10));
    gl->addSubview(child);
    // Converting there and back must return the same point, also for points outside the 10 x 10
    // child, since conversion does not clip.
    for (CGPoint p : {CGPointMake(0, 0), CGPointMake(3.5, -7), CGPointMake(200, 1)})
    {
        ExpectPoint(p, child->convertPointFromView(child->convertPointToView(p, nullptr), nullptr));
        ExpectPoint(p, child->convertPointFromView(child->convertPointToView(p, gl.get()), gl.get()));
    }
    ExpectPoint(CGPointMake(100, 100), child->convertPointToView(CGPointMake(0, 0), gl.get()));
    // The child was never added to the window itself; it finds the window through its superview.
    EXPECT_EQ(window.get(), child->window());
}

TEST(UIViewTests, HitTestFindsTheFrontmostInteractiveView)
{
    auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 320, 480));
    auto gl = std::make_shared<UIView>(CGRectMake(0, 0, 320, 480));
    auto splash = std::make_shared<UIImageView>(CGRectMake(0, 0, 320, 480));
    auto button = std::make_shared<UIView>(CGRectMake(10, 10, 50, 50));
    // A view added later lies in front, so the button covers gl here. The splash image lies in
    // front of gl as its subview.
    window->addSubview(gl);
    gl->addSubview(splash);
    window->addSubview(button);
    EXPECT_EQ(button.get(), window->hitTest(CGPointMake(20, 20), nullptr));
    // The splash image takes no touches.
    EXPECT_EQ(gl.get(), window->hitTest(CGPointMake(200, 200), nullptr));
    // A hidden view is passed over, and the touch goes to what lies behind it.
    button->setHidden(true);
    EXPECT_EQ(gl.get(), window->hitTest(CGPointMake(20, 20), nullptr));
    // A point outside the window hits nothing, not even the window.
    EXPECT_EQ(nullptr, window->hitTest(CGPointMake(-1, 20), nullptr));

    auto top = std::make_shared<UIView>(CGRectMake(0, 0, 320, 480));
    window->addSubview(top);
    EXPECT_EQ(top.get(), window->hitTest(CGPointMake(200, 200), nullptr));
    // Changes the order among the window's subviews without removing the view; gl now wins over
    // top, which was added after it.
    window->bringSubviewToFront(gl.get());
    EXPECT_EQ(gl.get(), window->hitTest(CGPointMake(200, 200), nullptr));
}

TEST(UIViewTests, SubviewsAreKeptByTheirSuperview)
{
    std::weak_ptr<UIView> weak;
    auto parent = std::make_shared<UIView>(CGRectMake(0, 0, 10, 10));
    auto other = std::make_shared<UIView>(CGRectMake(0, 0, 10, 10));
    {
        // Goes out of scope at the end of the block, which leaves the parent as the sole owner of
        // the child.
        auto child = std::make_shared<UIView>(CGRectMake(0, 0, 1, 1));
        weak = child;
        parent->addSubview(child);
    }
    ASSERT_FALSE(weak.expired());
    // Adding a view to a new superview takes it out of the old one, so it is never in two lists.
    other->addSubview(weak.lock());
    EXPECT_TRUE(parent->subviews().empty());
    EXPECT_EQ(other.get(), weak.lock()->superview());
    // The pointer from lock keeps the view alive until the statement ends; after that nothing owns
    // it and it is destroyed.
    weak.lock()->removeFromSuperview();
    EXPECT_TRUE(weak.expired());

    auto child = std::make_shared<UIView>(CGRectMake(0, 0, 1, 1));
    parent->addSubview(child);
    // The child is held by the test and survives its parent, so its link upwards must be cleared
    // and not left dangling.
    parent.reset();
    EXPECT_EQ(nullptr, child->superview());
}

class TouchCounter : public UIViewController
{
public:
    int began = 0;
    void touchesBegan(const UITouchSet& touches, UIEvent*) override { began += int(touches.size()); }
};

TEST(UIViewTests, TouchesGoUpTheResponderChain)
{
    auto outer = std::make_shared<UIView>(CGRectMake(0, 0, 10, 10));
    auto inner = std::make_shared<UIView>(CGRectMake(0, 0, 10, 10));
    outer->addSubview(inner);
    auto controller = std::make_shared<TouchCounter>();
    controller->setView(inner);
    // The chain goes from a view to its controller, and from there to the superview of that view.
    // A view with neither, such as outer, ends it.
    EXPECT_EQ(controller.get(), inner->nextResponder());
    EXPECT_EQ(outer.get(), controller->nextResponder());
    EXPECT_EQ(nullptr, outer->nextResponder());
    UITouchSet none;
    inner->touchesBegan(none, nullptr);
    EXPECT_EQ(0, controller->began);
    // The view does not keep its controller alive. Once the controller is gone the chain leads
    // straight to the superview.
    controller.reset();
    EXPECT_EQ(outer.get(), inner->nextResponder());
}

TEST(UIViewTests, ImagesComeFromTheBundle)
{
    // mkdtemp writes the final name over the X characters, so this has to be an array that can be
    // modified.
    char folder[] = "/tmp/uikit-bundle-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string path = std::string(folder) + "/Default@2x.png";
    // An empty file is enough, because imageNamed looks for the file and does not read a picture
    // from it here.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fclose(f);
    GetUIKitSettings().bundlePath = folder;
    std::shared_ptr<UIImage> image = UIImage::imageNamed("Default@2x");
    ASSERT_TRUE(image);
    EXPECT_EQ(path, image->path());
    // The extension may be given or left out; both names lead to the same file.
    EXPECT_TRUE(UIImage::imageNamed("Default@2x.png"));
    EXPECT_FALSE(UIImage::imageNamed("Default-568h@2x"));
    EXPECT_FALSE(UIImage::imageNamed(""));
    ResetUIKitForTests();
    // The file goes first, since rmdir removes only empty folders. The image stays usable, as it
    // is shown below.
    std::remove(path.c_str());
    rmdir(folder);

    UIImageView splash(CGRectMake(0, 0, 320, 480));
    EXPECT_FALSE(splash.isUserInteractionEnabled());
    splash.setImage(image);
    EXPECT_EQ(image.get(), splash.image());
    UIActivityIndicatorView large(UIActivityIndicatorViewStyleWhiteLarge);
    UIActivityIndicatorView gray(UIActivityIndicatorViewStyleGray);
    // The indicator takes its size from its style, as no frame is given: 37 for the large one and
    // 20 for the gray one.
    EXPECT_EQ(37, large.bounds().size.width);
    EXPECT_EQ(20, gray.bounds().size.height);
    EXPECT_FALSE(large.isAnimating());
    large.startAnimating();
    EXPECT_TRUE(large.isAnimating());
}
}

TEST(UIImageData, APngHeaderGivesTheSizeAndAnythingElseNoImage)
{
    std::vector<uint8_t> png = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1, 2, 0, 0, 0, 3 };
    std::shared_ptr<UIImage> image = UIImage::imageWithData(png);
    ASSERT_NE(nullptr, image);
    // The width is read high byte first: its last two bytes are 1 and 2, so 1 * 256 + 2 = 258.
    EXPECT_EQ(258, image->size().width);
    EXPECT_EQ(3, image->size().height);
    // The bytes are given back exactly as they came in, not encoded anew.
    EXPECT_EQ(png, UIImagePNGRepresentation(*image));
    EXPECT_TRUE(image->path().empty());

    std::vector<uint8_t> notIHDR = png;
    // Index 12 is the first letter of the chunk name, so the length and the signature stay right
    // and the name alone is wrong.
    notIHDR[12] = 'X';
    std::vector<uint8_t> badSignature = png;
    badSignature[1] = 'Q';
    for (const std::vector<uint8_t>& bad : { std::vector<uint8_t>(), std::vector<uint8_t>(png.begin(), png.end() - 1), notIHDR, badSignature })
        EXPECT_EQ(nullptr, UIImage::imageWithData(bad));
    // Tries the 24 shorter lengths, 0 to 23 bytes: the full header is the least that makes an
    // image.
    for (size_t length = 0; length < png.size(); length++)
        EXPECT_EQ(nullptr, UIImage::imageWithData(std::vector<uint8_t>(png.begin(), png.begin() + length))) << length;
}
