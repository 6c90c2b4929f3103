/*
 * Declares the native entry points for notifications, ads, movie playback and the older iPhone
 * device, keyboard and input classes. Calls on an instance take the managed wrapper as self, and
 * class-wide calls take no wrapper. Strings, arrays and objects cross as Mono pointers and
 * booleans as MonoBoolean, while small structs cross either by value or through a pointer. The
 * argument order and widths form a contract with the managed declarations, which Mono does not
 * verify when a call is made.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Forward declarations keep the including files light. Touch, Rectf and the others may appear by
// value in a declaration while incomplete, but a file that defines or calls such a function needs
// the full type.
struct Vector2f;
struct Vector3f;
struct ColorRGBAf;
struct Rectf;
struct Touch;
struct Acceleration;
struct LocationInfo;
struct TouchScreenKeyboardConstructorArguments;

// Native side of the internal calls of the notification services, the ad banners and
// interstitials, and the movie calls of iPhoneUtils.

void NotificationServices_RegisterForRemoteNotificationTypes(int types);
void NotificationServices_UnregisterForRemoteNotifications();
int NotificationServices_get_enabledRemoteNotificationTypes();
// The token is handed over as a managed array, while the registration error is a managed string.
MonoArray* NotificationServices_get_deviceToken();
MonoString* NotificationServices_get_registrationError();
int NotificationServices_get_localNotificationCount();
int NotificationServices_get_remoteNotificationCount();
// Local and remote notifications each have their own count, so an index must be taken against the
// count of the same kind.
MonoObject* NotificationServices_GetLocalNotification(int index);
MonoObject* NotificationServices_GetRemoteNotification(int index);
void NotificationServices_ClearLocalNotifications();
void NotificationServices_ClearRemoteNotifications();
MonoArray* NotificationServices_get_scheduledLocalNotifications();
// Takes the notification as an argument and not as self: these are static calls of the service,
// acting on a LocalNotification wrapper.
void NotificationServices_ScheduleLocalNotification(MonoObject* notification);
void NotificationServices_PresentLocalNotificationNow(MonoObject* notification);
void NotificationServices_CancelLocalNotification(MonoObject* notification);
void NotificationServices_CancelAllLocalNotifications();

// InitWrapper and Destroy are the two ends of a wrapper's native lifetime; the accessors between
// them take the same managed object.
void LocalNotification_InitWrapper(MonoObject* self);
void LocalNotification_Destroy(MonoObject* self);
// The date crosses as a double, and the setter takes seconds, so converting to and from a managed
// date is left to the managed side.
double LocalNotification_GetFireDate(MonoObject* self);
void LocalNotification_SetFireDate(MonoObject* self, double seconds);
MonoString* LocalNotification_get_timeZone(MonoObject* self);
void LocalNotification_set_timeZone(MonoObject* self, MonoString* name);
// The calendar is passed as an integer index and the repeat interval as an integer too, so the
// compiler cannot tell the two apart.
int LocalNotification_get_repeatCalendar(MonoObject* self);
void LocalNotification_set_repeatCalendar(MonoObject* self, int index);
int LocalNotification_get_repeatInterval(MonoObject* self);
void LocalNotification_set_repeatInterval(MonoObject* self, int interval);
MonoString* LocalNotification_get_alertBody(MonoObject* self);
void LocalNotification_set_alertBody(MonoObject* self, MonoString* text);
MonoString* LocalNotification_get_alertAction(MonoObject* self);
void LocalNotification_set_alertAction(MonoObject* self, MonoString* text);
MonoString* LocalNotification_get_alertLaunchImage(MonoObject* self);
void LocalNotification_set_alertLaunchImage(MonoObject* self, MonoString* text);
MonoString* LocalNotification_get_soundName(MonoObject* self);
void LocalNotification_set_soundName(MonoObject* self, MonoString* text);
MonoBoolean LocalNotification_get_hasAction(MonoObject* self);
void LocalNotification_set_hasAction(MonoObject* self, MonoBoolean value);
int LocalNotification_get_applicationIconBadgeNumber(MonoObject* self);
void LocalNotification_set_applicationIconBadgeNumber(MonoObject* self, int value);
// The dictionary crosses as a plain MonoObject, so its type is not visible in the signature.
MonoObject* LocalNotification_get_userInfo(MonoObject* self);
void LocalNotification_set_userInfo(MonoObject* self, MonoObject* dictionary);
// The only LocalNotification call without self: the default sound name belongs to the class, not
// to one notification.
MonoString* LocalNotification_get_defaultSoundName();

// Remote notifications have getters and a Destroy but no setters and no InitWrapper here, so
// script code can read one but not build one through these calls.
MonoString* RemoteNotification_get_alertBody(MonoObject* self);
MonoString* RemoteNotification_get_soundName(MonoObject* self);
int RemoteNotification_get_applicationIconBadgeNumber(MonoObject* self);
MonoBoolean RemoteNotification_get_hasAction(MonoObject* self);
MonoObject* RemoteNotification_get_userInfo(MonoObject* self);
void RemoteNotification_Destroy(MonoObject* self);

// The banner and the interstitial below follow the same pattern of InitWrapper, state queries and
// Destroy on a managed self.
void ADBannerView_InitWrapper(MonoObject* self);
void ADBannerView_Destroy(MonoObject* self);
void ADBannerView_Show(MonoObject* self);
void ADBannerView_Hide(MonoObject* self);
MonoBoolean ADBannerView_get_visible(MonoObject* self);
MonoBoolean ADBannerView_get_loaded(MonoObject* self);
MonoBoolean ADBannerView_get_actionInProgress(MonoObject* self);
void ADBannerView_CancelAction(MonoObject* self);
MonoObject* ADBannerView_get_error(MonoObject* self);
MonoBoolean ADBannerView_get_autoSize(MonoObject* self);
void ADBannerView_set_autoSize(MonoObject* self, MonoBoolean value);
int ADBannerView_get_autoPosition(MonoObject* self);
void ADBannerView_set_autoPosition(MonoObject* self, int value);
// The getter writes its result through the pointer, and the setter takes a const pointer to its
// input; both sides pass the vector by reference.
void ADBannerView_INTERNAL_get_position(MonoObject* self, Vector2f* value);
void ADBannerView_INTERNAL_set_position(MonoObject* self, const Vector2f* value);
int ADBannerView_get_currentSizeIdentifier(MonoObject* self);
void ADBannerView_set_currentSizeIdentifier(MonoObject* self, int identifier);
// The identifiers travel as a managed array, while the current one is a single integer.
MonoArray* ADBannerView_get_requiredSizeIdentifiers(MonoObject* self);
void ADBannerView_set_requiredSizeIdentifiers(MonoObject* self, MonoArray* identifiers);
// Needs no banner, only an identifier, and returns the size by value.
Vector2f ADBannerView_GetSizeFromSizeIdentifier(int identifier);

void ADInterstitialAd_InitWrapper(MonoObject* self);
void ADInterstitialAd_Destroy(MonoObject* self);
MonoBoolean ADInterstitialAd_get_loaded(MonoObject* self);
MonoBoolean ADInterstitialAd_get_actionInProgress(MonoObject* self);
void ADInterstitialAd_CancelAction(MonoObject* self);
MonoObject* ADInterstitialAd_get_error(MonoObject* self);
MonoBoolean ADInterstitialAd_get_visible(MonoObject* self);
// Reports its outcome as a MonoBoolean, unlike ADBannerView_Show, which returns nothing.
MonoBoolean ADInterstitialAd_Present(MonoObject* self);

void iPhoneUtils_Vibrate();
// The background colour is passed by const pointer, and the two modes are adjacent integers whose
// order the compiler cannot check.
void iPhoneUtils_INTERNAL_CALL_PlayMovie(MonoString* path, const ColorRGBAf* background, int controlMode, int scalingMode);
// Same parameters as the call above except that the string is a URL; keep the two lists in step.
void iPhoneUtils_INTERNAL_CALL_PlayMovieURL(MonoString* url, const ColorRGBAf* background, int controlMode, int scalingMode);

// Device facts, orientation and location updates under the older device class.
MonoString* iPhoneSettings_get_name();
// The settings calls take no self, as they describe the device and not an object.
MonoString* iPhoneSettings_get_model();
MonoString* iPhoneSettings_get_systemName();
MonoString* iPhoneSettings_get_systemVersion();
MonoString* iPhoneSettings_get_uniqueIdentifier();
int iPhoneSettings_get_generation();
int iPhoneSettings_get_internetReachability();
MonoBoolean iPhoneSettings_get_screenCanDarken();
void iPhoneSettings_set_screenCanDarken(MonoBoolean value);
int iPhoneSettings_get_screenOrientation();
void iPhoneSettings_set_screenOrientation(int orientation);
// A boolean view of the orientation beside the integer one; the two pairs differ in type, so they
// are not interchangeable.
MonoBoolean iPhoneSettings_get_verticalOrientation();
void iPhoneSettings_set_verticalOrientation(MonoBoolean value);
// Both values are in metres: accuracy first, then the distance between updates.
void iPhoneSettings_StartLocationServiceUpdates(float desiredAccuracyInMeters, float updateDistanceInMeters);
void iPhoneSettings_StopLocationServiceUpdates();
int iPhoneSettings_get_locationServiceStatus();
MonoBoolean iPhoneSettings_get_locationServiceEnabledByUser();

// The older keyboard class: the calls of TouchScreenKeyboard on the same platform keyboard.
void iPhoneKeyboard_iPhoneKeyboard_InternalConstructorHelper(MonoObject* self, TouchScreenKeyboardConstructorArguments arguments);
// Text, active and done belong to one keyboard object and take self; hideInput, visible, area and
// the autorotate switches are class-wide and take none.
void iPhoneKeyboard_Destroy(MonoObject* self);
MonoString* iPhoneKeyboard_get_text(MonoObject* self);
void iPhoneKeyboard_set_text(MonoObject* self, MonoString* text);
MonoBoolean iPhoneKeyboard_get_active(MonoObject* self);
void iPhoneKeyboard_set_active(MonoObject* self, MonoBoolean active);
MonoBoolean iPhoneKeyboard_get_done(MonoObject* self);
MonoBoolean iPhoneKeyboard_get_hideInput();
void iPhoneKeyboard_set_hideInput(MonoBoolean hide);
MonoBoolean iPhoneKeyboard_get_visible();
// Returns the rectangle by value, so callers need the complete Rectf type.
Rectf iPhoneKeyboard_get_area();
MonoBoolean iPhoneKeyboard_get_autorotateToPortrait();
void iPhoneKeyboard_set_autorotateToPortrait(MonoBoolean allowed);
MonoBoolean iPhoneKeyboard_get_autorotateToPortraitUpsideDown();
void iPhoneKeyboard_set_autorotateToPortraitUpsideDown(MonoBoolean allowed);
MonoBoolean iPhoneKeyboard_get_autorotateToLandscapeLeft();
void iPhoneKeyboard_set_autorotateToLandscapeLeft(MonoBoolean allowed);
MonoBoolean iPhoneKeyboard_get_autorotateToLandscapeRight();
void iPhoneKeyboard_set_autorotateToLandscapeRight(MonoBoolean allowed);

// The older input class over Input's touches, samples, orientation and location.
int iPhoneInput_get_touchCount();
// "Index out of bounds." outside the frame's touches.
Touch iPhoneInput_GetTouch(int index);
// The older input calls are static throughout, so none of them takes a wrapper.
MonoBoolean iPhoneInput_get_multiTouchEnabled();
void iPhoneInput_set_multiTouchEnabled(MonoBoolean value);
Vector3f iPhoneInput_get_acceleration();
int iPhoneInput_get_accelerationEventCount();
// Indexed like GetTouch, but against accelerationEventCount and not touchCount.
Acceleration iPhoneInput_GetAccelerationEvent(int index);
int iPhoneInput_get_orientation();
// A console note first while updates are not running.
LocationInfo iPhoneInput_get_lastLocation();
