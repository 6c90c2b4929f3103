/*
 * Steps ray-cast wheels: a ray down the suspension finds the ground, its distance gives the spring
 * and damper load, and the slip at the contact gives the tire forces, which are pushed into the
 * wheel's actor. Settings in the desc are only read here. Axle speed, compression and the contact
 * live in PhysicsKitWheel and carry over to the next step, where the old compression gives the
 * damper its rate. The validity check keeps the divisors of the curve and the step above zero, so
 * a desc has to pass it before it is stepped.
 */
#include "Platform/PhysicsKit/PhysicsKitWheel.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitForceMode.h"
#include "Platform/PhysicsKit/PhysicsKitQueries.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitShapeBody.h"

namespace PhysicsKitWheelDetail
{
bool WheelFinite(float v)
{
    return std::isfinite(v);
}

// The strict order 0 < extremumSlip < asymptoteSlip keeps both divisions in PhysicsKitTireForce
// away from zero. The two values are not compared, so a curve may also rise towards its asymptote.
bool WheelValidTire(const PhysicsKitTireFunctionDesc& t)
{
    return WheelFinite(t.extremumSlip) && WheelFinite(t.asymptoteSlip) && WheelFinite(t.extremumValue) && WheelFinite(t.asymptoteValue) && WheelFinite(t.stiffnessFactor) &&
           t.extremumSlip > 0 && t.extremumSlip < t.asymptoteSlip && t.extremumValue > 0 && t.asymptoteValue > 0 && t.stiffnessFactor >= 0;
}

btVector3 WheelVec(const float* p)
{
    return btVector3(p[0], p[1], p[2]);
}

void WheelPut(const btVector3& v, float* out)
{
    out[0] = v.x(), out[1] = v.y(), out[2] = v.z();
}
} // namespace PhysicsKitWheelDetail

using namespace PhysicsKitWheelDetail;

// Radius and inverse mass must be above zero because the step divides by them. Motor torque and
// steer angle may be negative, and targetValue is not held to 0..1.
bool PhysicsKitIsValidWheelDesc(const PhysicsKitWheelDesc& d)
{
    return WheelFinite(d.radius) && d.radius > 0 && WheelFinite(d.suspensionTravel) && d.suspensionTravel >= 0 && WheelFinite(d.inverseWheelMass) && d.inverseWheelMass > 0 &&
           WheelFinite(d.motorTorque) && WheelFinite(d.brakeTorque) && d.brakeTorque >= 0 && WheelFinite(d.steerAngle) && WheelFinite(d.spring) && d.spring >= 0 &&
           WheelFinite(d.damper) && d.damper >= 0 && WheelFinite(d.targetValue) && WheelValidTire(d.longitudalTireForceFunction) && WheelValidTire(d.lateralTireForceFunction);
}

// With the default curve a slip of 1.5 lies halfway down the falling part: 0.02 - 0.01 * 0.5 =
// 0.015, times 1000000 gives 15000. A slip of -0.5 gives -10000.
float PhysicsKitTireForce(const PhysicsKitTireFunctionDesc& t, float slip)
{
    const float s = std::fabs(slip);
    float value;
    if (s < t.extremumSlip)
        value = t.extremumValue * s / t.extremumSlip;
    else if (s < t.asymptoteSlip)
        value = t.extremumValue + (t.asymptoteValue - t.extremumValue) * (s - t.extremumSlip) / (t.asymptoteSlip - t.extremumSlip);
    else
        value = t.asymptoteValue;
    return std::copysign(value * t.stiffnessFactor, slip);
}

void PhysicsKitStepWheels(PhysicsKitScene& scene, const std::vector<PhysicsKitShape*>& wheels, float dt)
{
    // Written as a negation so that a NaN dt is turned away too; dt is a divisor below.
    if (!(dt > 0))
        return;
    for (PhysicsKitShape* shape : wheels)
    {
        PhysicsKitWheel& wheel = *shape->GetWheel();
        const PhysicsKitWheelDesc& d = wheel.desc;
        PhysicsKitActor& actor = shape->GetActor();
        float p[3], q[4];
        shape->GetGlobalPose(p, q);
        const btMatrix3x3 basis(btQuaternion(q[0], q[1], q[2], q[3]));
        const btVector3 up = basis.getColumn(1).normalized();
        const btVector3 down = -up;
        // The ray starts at the shape's origin, where the wheel sits when fully compressed. With
        // travel 1 and radius 1, ground at distance 1.5 means a compression of 0.5, and at
        // distance 1 or less the full travel.
        const float reach = d.suspensionTravel + d.radius;
        const float origin[3] = { p[0], p[1], p[2] }, direction[3] = { float(down.x()), float(down.y()), float(down.z()) };
        std::vector<PhysicsKitRaycastHit> hits;
        PhysicsKitRaycastAll(scene, origin, direction, reach, 0xFFFFFFFFu, hits);
        // The nearest hit counts, leaving out the wheel's own actor, triggers and other wheels.
        // The pointer refers into hits, which must not change while it is used.
        const PhysicsKitRaycastHit* ground = nullptr;
        for (const PhysicsKitRaycastHit& hit : hits)
            if (&hit.shape->GetActor() != &actor && !hit.shape->IsTrigger() && hit.shape->GetWheel() == nullptr && (ground == nullptr || hit.distance < ground->distance))
                ground = &hit;
        const float previous = wheel.compression;
        // Half m r squared, the inertia of a solid disc; radius 1 and inverse mass 1 give 0.5.
        const float inertia = std::max(1e-6f, 0.5f * d.radius * d.radius / d.inverseWheelMass);
        if (ground == nullptr || !actor.IsDynamic())
        {
            // In the air the spring is fully extended, so the next touch measures its rate from
            // zero. Motor and brake still act on the axle.
            wheel.compression = 0;
            wheel.contactShape = nullptr;
            wheel.contact = PhysicsKitWheelContact();
            wheel.axleSpeed += dt * d.motorTorque / inertia;
            // The brake takes from the magnitude and stops at zero, so a strong brake halts the
            // axle but cannot turn it backwards.
            const float braked = std::max(0.0f, std::fabs(wheel.axleSpeed) - dt * d.brakeTorque / inertia);
            wheel.axleSpeed = std::copysign(braked, wheel.axleSpeed);
            continue;
        }
        wheel.compression = std::min(d.suspensionTravel, reach - ground->distance);
        const float rate = (wheel.compression - previous) / dt;
        // Clamped at zero, since a rebounding damper would otherwise pull the actor towards the
        // ground.
        const float load = std::max(0.0f, d.spring * (wheel.compression - d.targetValue * d.suspensionTravel) + d.damper * rate);
        const btVector3 normal = WheelVec(ground->normal).normalized();
        const btVector3 point = WheelVec(ground->point);
        // The rolling direction: the wheel's z turned by the steer angle about its axle's up.
        btVector3 forward = basis.getColumn(2).rotate(up, d.steerAngle);
        // Laid into the ground plane so that the tire force along it has no part along the normal.
        forward = (forward - normal * forward.dot(normal)).safeNormalize();
        const btVector3 lateral = normal.cross(forward).safeNormalize();
        float v[3];
        actor.GetPointVelocity(ground->point, v);
        const btVector3 velocity = WheelVec(v);
        const float forwardSpeed = float(velocity.dot(forward));
        // Slip is a speed difference, not a ratio: 10 rad/s at radius 0.5 over ground passing at 4
        // gives 1, and the tire pushes forward. The sideways slip is negated so that its force
        // opposes the drift.
        const float longSlip = wheel.axleSpeed * d.radius - forwardSpeed;
        const float latSlip = -float(velocity.dot(lateral));
        // The tire never pushes harder in one step than it takes to cancel its share of the slip.
        const float share = actor.GetMass() / std::max<size_t>(1, wheels.size());
        // With mass 1000, four wheels and dt 0.02 the share is 250 and the cap 12500, so a slip of
        // 0.1 allows at most 1250 of force.
        const float cap = share / dt;
        float longForce = PhysicsKitTireForce(d.longitudalTireForceFunction, longSlip);
        float latForce = PhysicsKitTireForce(d.lateralTireForceFunction, latSlip);
        longForce = std::max(-cap * std::fabs(longSlip), std::min(cap * std::fabs(longSlip), longForce));
        latForce = std::max(-cap * std::fabs(latSlip), std::min(cap * std::fabs(latSlip), latForce));
        const btVector3 force = up * load + forward * longForce + lateral * latForce;
        const float f[3] = { float(force.x()), float(force.y()), float(force.z()) };
        actor.AddForceAtPos(f, ground->point, kPhysicsKitForce, false);
        // The axle: motor against the tire's pull, the brake towards standstill.
        wheel.axleSpeed += dt * (d.motorTorque - longForce * d.radius) / inertia;
        const float braked = std::max(0.0f, std::fabs(wheel.axleSpeed) - dt * d.brakeTorque / inertia);
        wheel.axleSpeed = std::copysign(braked, wheel.axleSpeed);
        // Without motor or brake the axle takes the ground's speed, replacing the value integrated
        // above.
        if (std::fabs(d.motorTorque) == 0 && d.brakeTorque == 0)
            wheel.axleSpeed = forwardSpeed / d.radius;
        wheel.contactShape = ground->shape;
        WheelPut(point, wheel.contact.contactPoint);
        WheelPut(normal, wheel.contact.contactNormal);
        WheelPut(forward, wheel.contact.longitudalDirection);
        WheelPut(lateral, wheel.contact.lateralDirection);
        // The suspension load alone, without the tire forces.
        wheel.contact.contactForce = load;
        wheel.contact.longitudalSlip = longSlip;
        wheel.contact.lateralSlip = latSlip;
    }
}
