/*
 * Computes contacts, bounds, ray hits and closest points for spheres, oriented boxes and capsules,
 * with no state kept between calls. Collide reduces most pairs to a sphere test: a capsule is
 * replaced by a sphere at the point of its segment nearest the other shape, and only two boxes
 * need a separating axis test. Contact normals run from the first shape to the second, so swapped
 * pairs go through Flip. Ray directions must have unit length, because the formulas use the ray
 * parameter as the distance.
 */
#include "engine/physics/Narrowphase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::narrowphase {
namespace {

// Compared with lengths in some places and squared lengths in others: as a squared length it
// stands for 0.001.
constexpr float kEps = 1e-6f;

float Axis(const Vector3& v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
void SetAxis(Vector3& v, int i, float value) {
  (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value;
}

std::array<Vector3, 3> BoxAxes(const Shape& b) {
  return {b.rotation * Vector3::right(), b.rotation * Vector3::up(),
          b.rotation * Vector3::forward()};
}

// In this frame the box is centred at the origin and aligned with the axes, so a point can be
// handled one coordinate at a time. Rotation and offset keep lengths, so distances measured here
// hold in the world.
Vector3 ToBoxLocal(const Shape& b, const Vector3& p) {
  return b.rotation.inverse() * (p - b.center);
}

// std::clamp needs the low bound not above the high one, so half extents must not be negative.
Vector3 ClampToBoxLocal(const Shape& b, const Vector3& local) {
  return {std::clamp(local.x, -b.halfExtents.x, b.halfExtents.x),
          std::clamp(local.y, -b.halfExtents.y, b.halfExtents.y),
          std::clamp(local.z, -b.halfExtents.z, b.halfExtents.z)};
}

// A point inside is left unchanged by the clamp and comes back as itself, up to rounding.
Vector3 ClosestOnBox(const Shape& b, const Vector3& p) {
  return b.center + b.rotation * ClampToBoxLocal(b, ToBoxLocal(b, p));
}

std::optional<ShapeContact> SphereSphere(const Vector3& ca, float ra, const Vector3& cb, float rb) {
  Vector3 d = cb - ca;
  float dist2 = d.sqrMagnitude();
  float r = ra + rb;
  // Compares squares to avoid a root for pairs that miss; spheres that just touch give no contact.
  if (dist2 >= r * r) return std::nullopt;
  float dist = std::sqrt(dist2);
  // Coincident centres have no direction between them, so up is used rather than dividing by zero.
  Vector3 n = dist > kEps ? d / dist : Vector3::up();
  ShapeContact c;
  // The point lies in the middle of the overlap. With radii 1 and centres at x = 0 and 1.5, the
  // depth is 0.5 and the point is at 1 - 0.25 = 0.75.
  c.normal = n;
  c.depth = r - dist;
  c.point = ca + n * (ra - c.depth * 0.5f);
  return c;
}

// Sphere (a) against oriented box (b).
std::optional<ShapeContact> SphereBox(const Vector3& s, float r, const Shape& box) {
  Vector3 local = ToBoxLocal(box, s);
  Vector3 clamped = ClampToBoxLocal(box, local);
  Vector3 delta = local - clamped;
  float dist2 = delta.sqrMagnitude();
  // A non-zero delta means the centre is outside. For a box of half extent 1 and a sphere of
  // radius 1 centred 1.5 above its centre, the distance is 0.5, the depth 0.5 and the normal
  // points down.
  if (dist2 > kEps * kEps) {
    if (dist2 >= r * r) return std::nullopt;
    float dist = std::sqrt(dist2);
    ShapeContact c;
    c.normal = box.rotation * (-delta / dist);  // from the sphere towards the box
    c.depth = r - dist;
    c.point = box.center + box.rotation * clamped;
    return c;
  }
  // Centre inside the box: leave through the nearest face.
  int best = 0;
  // With half extents (1, 2, 1) and a centre at (0.7, 0, 0) the gaps are 0.3, 2 and 1, so X wins
  // and the depth is r + 0.3. Equal gaps go to the lower axis.
  float bestGap = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    float gap = Axis(box.halfExtents, i) - std::fabs(Axis(local, i));
    if (gap < bestGap) {
      bestGap = gap;
      best = i;
    }
  }
  Vector3 outward;
  SetAxis(outward, best, Axis(local, best) >= 0 ? 1.0f : -1.0f);
  ShapeContact c;
  // The sphere leaves along outward, so the normal from sphere to box is the opposite.
  c.normal = box.rotation * -outward;
  c.depth = r + bestGap;
  c.point = s;
  return c;
}

// Finds the parameters s and t, each in 0..1, of the nearest points on the two segments. Either
// segment may have shrunk to a point, as for a capsule no longer than its diameter; those cases
// come first because they would divide by zero.
void ClosestPointsOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                             const Vector3& q2, Vector3& c1, Vector3& c2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0, t = 0;
  if (a <= kEps && e <= kEps) {
  } else if (a <= kEps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= kEps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = Vector3::Dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments make denom zero and have many nearest pairs; s = 0 picks one, and t
      // follows from it.
      s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Once t is held at an end, the s found before no longer fits, so that end is projected onto
      // the first segment: -c / a for p2, (b - c) / a for q2.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// The segment point nearest to the box, by alternating projections (converges in a few rounds
// for convex shapes; exact when the segment misses the box's interior).
Vector3 SegmentPointNearBox(const Vector3& a, const Vector3& b, const Shape& box) {
  Vector3 onSeg = ClosestPointOnSegment(a, b, box.center);
  for (int i = 0; i < 4; ++i) {
    Vector3 onBox = ClosestOnBox(box, onSeg);
    Vector3 next = ClosestPointOnSegment(a, b, onBox);
    // Stops once a round moves the point by less than 1e-5; four rounds bound the cost.
    if ((next - onSeg).sqrMagnitude() < 1e-10f) break;
    onSeg = next;
  }
  return onSeg;
}

// Separating axis test over 15 axes: three face normals of each box and nine cross products of
// their edges. One axis with a gap proves the boxes apart; otherwise the axis of least overlap
// gives the normal.
std::optional<ShapeContact> BoxBox(const Shape& a, const Shape& b) {
  auto ax = BoxAxes(a);
  auto bx = BoxAxes(b);
  Vector3 d = b.center - a.center;
  // Half the length of a box's projection onto l, which must be a unit vector for the result to be
  // a distance.
  auto project = [](const std::array<Vector3, 3>& axes, const Vector3& half, const Vector3& l) {
    return std::fabs(Vector3::Dot(axes[0], l)) * half.x +
           std::fabs(Vector3::Dot(axes[1], l)) * half.y +
           std::fabs(Vector3::Dot(axes[2], l)) * half.z;
  };
  float bestDepth = std::numeric_limits<float>::max();
  Vector3 bestAxis;
  float bestRb = 0;
  auto test = [&](Vector3 l, float bias) {
    float len2 = l.sqrMagnitude();
    if (len2 < 1e-8f) return true;  // parallel edges: covered by the face axes
    l = l / std::sqrt(len2);
    float ra = project(ax, a.halfExtents, l);
    float rb = project(bx, b.halfExtents, l);
    float dist = Vector3::Dot(d, l);
    float overlap = ra + rb - std::fabs(dist);
    // A gap on this axis: false ends the whole test, while true only means that this axis does not
    // separate them.
    if (overlap < 0) return false;
    // The bias affects the choice only. Against a face overlap of 0.100, an edge overlap of 0.097
    // counts as 0.102 and loses, while 0.090 counts as 0.0945 and wins.
    if (overlap * bias < bestDepth) {
      bestDepth = overlap * bias;
      // Turned to point from a to b, as the contact normal must.
      bestAxis = dist >= 0 ? l : -l;
      bestRb = rb;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i)
    if (!test(ax[i], 1.0f) || !test(bx[i], 1.0f)) return std::nullopt;
  // Edge axes win only when clearly shallower, so resting boxes keep a face normal.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!test(Vector3::Cross(ax[i], bx[j]), 1.05f)) return std::nullopt;
  ShapeContact c;
  c.normal = bestAxis;
  // Worked out again because bestDepth may carry the edge bias.
  c.depth = project(ax, a.halfExtents, bestAxis) + bestRb - std::fabs(Vector3::Dot(d, bestAxis));
  // A point on the second box's leading face, halfway into the overlap.
  c.point = b.center - bestAxis * (bestRb - c.depth * 0.5f);
  return c;
}

std::optional<ShapeContact> Flip(std::optional<ShapeContact> c) {
  if (c) c->normal = -c->normal;
  return c;
}

// Smaller root of t*t + 2*b*t + cc = 0, which holds for a unit d only. From 5 units in front of a
// unit sphere's centre, b = -5, cc = 24 and disc = 1, so t = 4.
std::optional<float> RaySphereT(const Vector3& c, float r, const Vector3& o, const Vector3& d) {
  Vector3 m = o - c;
  float b = Vector3::Dot(m, d);
  float cc = m.sqrMagnitude() - r * r;
  if (cc <= 0) return std::nullopt;  // starts inside
  if (b > 0) return std::nullopt;    // pointing away
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  return -b - std::sqrt(disc);
}

std::optional<ShapeRayHit> RaySphere(const Vector3& c, float r, const Vector3& o, const Vector3& d,
                                     float maxDistance) {
  auto t = RaySphereT(c, r, o, d);
  if (!t || *t > maxDistance) return std::nullopt;
  ShapeRayHit h;
  h.distance = std::max(*t, 0.0f);
  h.point = o + d * h.distance;
  h.normal = (h.point - c).normalized();
  return h;
}

// Clips the ray against the three pairs of faces in box space; it hits if the latest entry comes
// before the earliest exit. The half extents are passed apart from the box so that a cast can use
// grown ones.
std::optional<ShapeRayHit> RayBox(const Shape& box, const Vector3& half, const Vector3& o,
                                  const Vector3& d, float maxDistance) {
  Vector3 lo = box.rotation.inverse() * (o - box.center);
  Vector3 ld = box.rotation.inverse() * d;
  float tEnter = -std::numeric_limits<float>::max();
  float tExit = std::numeric_limits<float>::max();
  int enterAxis = -1;
  float enterSign = 0;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    float p = Axis(lo, i), v = Axis(ld, i), h = Axis(half, i);
    if (p < -h || p > h) inside = false;
    // Parallel to these faces: the ray misses unless it runs between them, and dividing by v has
    // to be avoided.
    if (std::fabs(v) < kEps) {
      if (p < -h || p > h) return std::nullopt;
      continue;
    }
    // With half extent 1, p = -5 and v = 1, entry is at 4 and exit at 6, through the negative
    // face, so the normal sign is -1.
    float t1 = (-h - p) / v, t2 = (h - p) / v;
    float sign = -1.0f;
    // A ray going the negative way meets the positive face first, so the times and the normal's
    // sign are swapped.
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > tEnter) {
      tEnter = t1;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return std::nullopt;
  }
  // A negative entry time means the box lies behind the origin.
  if (inside || enterAxis < 0 || tEnter < 0 || tEnter > maxDistance) return std::nullopt;
  Vector3 n;
  SetAxis(n, enterAxis, enterSign);
  ShapeRayHit hit;
  hit.distance = tEnter;
  hit.point = o + d * tEnter;
  hit.normal = box.rotation * n;
  return hit;
}

std::optional<ShapeRayHit> RayCapsule(const Vector3& a, const Vector3& b, float r, const Vector3& o,
                                      const Vector3& d, float maxDistance) {
  // Rejects starts inside the whole capsule here, since the separate side and end tests would each
  // see only their own part.
  if ((ClosestPointOnSegment(a, b, o) - o).sqrMagnitude() <= r * r) return std::nullopt;
  std::optional<ShapeRayHit> best;
  auto consider = [&](std::optional<ShapeRayHit> h) {
    if (h && (!best || h->distance < best->distance)) best = h;
  };
  Vector3 axis = b - a;
  float len = axis.magnitude();
  if (len > kEps) {
    Vector3 u = axis / len;
    Vector3 m = o - a;
    // Without their parts along the axis, origin and direction lie in a plane where the side of
    // the capsule is a circle.
    Vector3 mp = m - u * Vector3::Dot(m, u);
    Vector3 dp = d - u * Vector3::Dot(d, u);
    float qa = Vector3::Dot(dp, dp);
    // A ray along the axis never crosses the side, so only the end spheres can be hit.
    if (qa > kEps) {
      float qb = Vector3::Dot(mp, dp);
      float qc = Vector3::Dot(mp, mp) - r * r;
      float disc = qb * qb - qa * qc;
      if (disc >= 0) {
        float t = (-qb - std::sqrt(disc)) / qa;
        Vector3 p = o + d * t;
        float s = Vector3::Dot(p - a, u);
        // Solutions beyond the segment's ends lie on the endless cylinder but not on the capsule;
        // the end spheres cover those regions.
        if (t >= 0 && t <= maxDistance && s >= 0 && s <= len) {
          ShapeRayHit h;
          h.distance = t;
          h.point = p;
          h.normal = (p - (a + u * s)).normalized();
          consider(h);
        }
      }
    }
  }
  // Both ends are tried even after a side hit, and consider keeps the nearest.
  consider(RaySphere(a, r, o, d, maxDistance));
  consider(RaySphere(b, r, o, d, maxDistance));
  return best;
}

}  // namespace

Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  Vector3 ab = b - a;
  float len2 = ab.sqrMagnitude();
  // Too short to divide by its squared length, so the segment is treated as the point a.
  if (len2 < kEps) return a;
  float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Each pair of types has one real implementation; the mirrored order swaps the arguments and flips
// the normal, so callers may pass shapes either way round.
std::optional<ShapeContact> Collide(const Shape& a, const Shape& b) {
  using T = ShapeType;
  switch (a.type) {
    case T::Sphere:
      switch (b.type) {
        case T::Sphere:
          return SphereSphere(a.center, a.radius, b.center, b.radius);
        case T::Box:
          return SphereBox(a.center, a.radius, b);
        case T::Capsule:
          return SphereSphere(a.center, a.radius, ClosestPointOnSegment(b.p0, b.p1, a.center),
                              b.radius);
      }
      break;
    case T::Box:
      switch (b.type) {
        case T::Sphere:
          return Flip(SphereBox(b.center, b.radius, a));
        case T::Box:
          return BoxBox(a, b);
        case T::Capsule:
          // Lands in the capsule and box case below, which does not call back here.
          return Flip(Collide(b, a));
      }
      break;
    case T::Capsule:
      switch (b.type) {
        case T::Sphere:
          return Flip(Collide(b, a));
        case T::Box:
          // One sphere stands for the whole capsule, so even a capsule lying flat on a box gives a
          // single contact.
          return SphereBox(SegmentPointNearBox(a.p0, a.p1, b), a.radius, b);
        case T::Capsule: {
          Vector3 ca, cb;
          ClosestPointsOfSegments(a.p0, a.p1, b.p0, b.p1, ca, cb);
          return SphereSphere(ca, a.radius, cb, b.radius);
        }
      }
      break;
  }
  return std::nullopt;
}

Aabb Bounds(const Shape& s) {
  switch (s.type) {
    case ShapeType::Sphere:
      return Aabb::Around(s.center, {s.radius, s.radius, s.radius});
    case ShapeType::Box: {
      auto ax = BoxAxes(s);
      Vector3 e;
      // The extent along a world axis adds up what each box axis contributes to it. A cube of half
      // extent 1 turned 45 degrees about Y reaches 0.707 + 0.707 = 1.414 along X and stays at 1
      // along Y.
      for (int j = 0; j < 3; ++j) {
        float v = 0;
        for (int i = 0; i < 3; ++i) v += std::fabs(Axis(ax[i], j)) * Axis(s.halfExtents, i);
        SetAxis(e, j, v);
      }
      return Aabb::Around(s.center, e);
    }
    case ShapeType::Capsule: {
      Aabb box{{std::min(s.p0.x, s.p1.x), std::min(s.p0.y, s.p1.y), std::min(s.p0.z, s.p1.z)},
               {std::max(s.p0.x, s.p1.x), std::max(s.p0.y, s.p1.y), std::max(s.p0.z, s.p1.z)}};
      return box.Expanded(s.radius);
    }
  }
  return {};
}

std::optional<ShapeRayHit> Raycast(const Shape& s, const Vector3& origin, const Vector3& dir,
                                   float maxDistance, float inflate) {
  switch (s.type) {
    case ShapeType::Sphere:
      return RaySphere(s.center, s.radius + inflate, origin, dir, maxDistance);
    case ShapeType::Box: {
      // Grows the box along its own axes, so its corners stay square.
      Vector3 half = s.halfExtents + Vector3{inflate, inflate, inflate};
      return RayBox(s, half, origin, dir, maxDistance);
    }
    case ShapeType::Capsule:
      return RayCapsule(s.p0, s.p1, s.radius + inflate, origin, dir, maxDistance);
  }
  return std::nullopt;
}

Vector3 ClosestPoint(const Shape& s, const Vector3& p) {
  switch (s.type) {
    case ShapeType::Sphere: {
      Vector3 d = p - s.center;
      // Outside the sphere d cannot be zero, so there is a direction to normalize.
      return d.sqrMagnitude() <= s.radius * s.radius ? p : s.center + d.normalized() * s.radius;
    }
    case ShapeType::Box:
      return ClosestOnBox(s, p);
    case ShapeType::Capsule: {
      // Reduces the capsule to a sphere around the nearest point of its segment, then proceeds as
      // for a sphere.
      Vector3 c = ClosestPointOnSegment(s.p0, s.p1, p);
      Vector3 d = p - c;
      return d.sqrMagnitude() <= s.radius * s.radius ? p : c + d.normalized() * s.radius;
    }
  }
  return p;
}

}  // namespace engine::narrowphase
