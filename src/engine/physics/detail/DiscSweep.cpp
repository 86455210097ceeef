#include "engine/physics/detail/DiscSweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace engine {

namespace {

constexpr float NEVER = std::numeric_limits<float>::infinity();
constexpr float STILL = 1e-9f;  // a motion component below this does not move

// The times at which a moving point is inside a set, and the outward normal where it enters.
struct Span {
    float enter = NEVER;
    float exit = -NEVER;
    float nx = 0, ny = 0;  // 2D normal at the entry
    bool Empty() const { return enter > exit; }
};

// The point p + t d inside |x| <= hx, |y| <= hy.
Span Slab2(float px, float py, float dx, float dy, float hx, float hy) {
    Span span{-NEVER, NEVER};
    float p[2] = {px, py}, d[2] = {dx, dy}, h[2] = {hx, hy};
    for (int a = 0; a < 2; ++a) {
        if (std::fabs(d[a]) < STILL) {
            if (std::fabs(p[a]) > h[a])
                return {};
            continue;
        }
        float t0 = (-h[a] - p[a]) / d[a];
        float t1 = (h[a] - p[a]) / d[a];
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > span.enter) {
            span.enter = t0;
            span.nx = a == 0 ? (d[a] > 0 ? -1.0f : 1.0f) : 0.0f;
            span.ny = a == 1 ? (d[a] > 0 ? -1.0f : 1.0f) : 0.0f;
        }
        span.exit = std::min(span.exit, t1);
    }
    return span;
}

// The point p + t d within `radius` of (cx, cy).
Span Circle(float px, float py, float dx, float dy, float cx, float cy, float radius) {
    float ox = px - cx, oy = py - cy;
    float a = dx * dx + dy * dy;
    float c = ox * ox + oy * oy - radius * radius;
    if (a < STILL * STILL) {
        if (c > 0)
            return {};
        return {-NEVER, NEVER, 0, 0};
    }
    float b = ox * dx + oy * dy;
    float disc = b * b - a * c;
    if (disc < 0)
        return {};
    float root = std::sqrt(disc);
    Span span{(-b - root) / a, (-b + root) / a};
    float ex = ox + span.enter * dx, ey = oy + span.enter * dy;
    float length = std::sqrt(ex * ex + ey * ey);
    if (length > 0) {
        span.nx = ex / length;
        span.ny = ey / length;
    }
    return span;
}

// The union of convex pieces that is itself convex: it is entered at the first entry and left
// at the last exit.
void Merge(Span& into, const Span& piece) {
    if (piece.Empty())
        return;
    if (piece.enter < into.enter) {
        into.enter = piece.enter;
        into.nx = piece.nx;
        into.ny = piece.ny;
    }
    into.exit = std::max(into.exit, piece.exit);
}

// A rectangle of half sizes (hx, hy) grown by `radius`.
Span RoundedRectangle(float px, float py, float dx, float dy, float hx, float hy, float radius) {
    Span span;
    Merge(span, Slab2(px, py, dx, dy, hx + radius, hy));
    Merge(span, Slab2(px, py, dx, dy, hx, hy + radius));
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f})
            Merge(span, Circle(px, py, dx, dy, sx * hx, sy * hy, radius));
    }
    return span;
}

}  // namespace

int DiscSweep::SharedAxis(const btMatrix3x3& basis, const btVector3& axis) {
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(basis.getColumn(k).dot(axis)) > PARALLEL)
            return k;
    }
    return -1;
}

DiscSweep::Result DiscSweep::Sweep(const btCylinderShape& disc, const btTransform& discPose,
                                   const btVector3& motion, const btCollisionShape& other,
                                   const btTransform& otherPose, Hit& hit) {
    int up = disc.getUpAxis();
    btVector3 size = disc.getHalfExtentsWithMargin();
    float height = size[up];
    float radius = size[(up + 1) % 3];
    btVector3 axis = discPose.getBasis().getColumn(up);

    int k = SharedAxis(otherPose.getBasis(), axis);
    if (k < 0)
        return Result::Unsupported;
    btVector3 c = otherPose.invXform(discPose.getOrigin());
    btVector3 m = otherPose.getBasis().transpose() * motion;
    int i = (k + 1) % 3, j = (k + 2) % 3;

    Span across;
    float reach;  // along the shared axis
    switch (other.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape&>(other).getHalfExtentsWithMargin();
            across = RoundedRectangle(c[i], c[j], m[i], m[j], h[i], h[j], radius);
            reach = h[k] + height;
            break;
        }
        case CYLINDER_SHAPE_PROXYTYPE: {
            const auto& cylinder = static_cast<const btCylinderShape&>(other);
            if (cylinder.getUpAxis() != k)
                return Result::Unsupported;
            btVector3 h = cylinder.getHalfExtentsWithMargin();
            across = Circle(c[i], c[j], m[i], m[j], 0, 0, radius + h[(k + 1) % 3]);
            reach = h[k] + height;
            break;
        }
        default:
            return Result::Unsupported;
    }
    if (across.Empty())
        return Result::Miss;

    Span along{-NEVER, NEVER};
    if (std::fabs(m[k]) < STILL) {
        if (std::fabs(c[k]) > reach)
            return Result::Miss;
    } else {
        along.enter = (-reach - c[k]) / m[k];
        along.exit = (reach - c[k]) / m[k];
        if (along.enter > along.exit)
            std::swap(along.enter, along.exit);
    }

    float enter = std::max(across.enter, along.enter);
    float exit = std::min(across.exit, along.exit);
    // Overlapping at the start is the contact solver's business, as is a touch beyond the step.
    if (enter > exit || enter < 0 || enter > 1)
        return Result::Miss;
    btVector3 local(0, 0, 0);
    if (along.enter > across.enter) {
        local[k] = m[k] > 0 ? -1.0f : 1.0f;
    } else {
        local[i] = across.nx;
        local[j] = across.ny;
    }
    hit.fraction = enter;
    hit.normal = otherPose.getBasis() * local;
    return Result::Hit;
}

}  // namespace engine
