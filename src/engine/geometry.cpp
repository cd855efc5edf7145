/*
 * Does the arithmetic for boxes, colour tints and affine maps. Overlap tests rest on the
 * intersection box, and maps combine by matrix product, with the right-hand one applied first.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tripod {

double Vec2::length() const {
  return std::hypot(x, y);
}

bool Rect::contains(Vec2 point) const {
  return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
  // Boxes that merely touch share no area and do not intersect, although a point on an edge is
  // contained.
  return !intersection(other).empty();
}

Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double bottom = std::max(y, other.y);
  // Spans 0 to 10 and 15 to 20 would give 10 - 15 = -5, which is raised to 0.
  return {left, bottom, std::max(0.0, std::min(right(), other.right()) - left),
          std::max(0.0, std::min(top(), other.top()) - bottom)};
}

Color Color::operator*(Color other) const {
  // Adding 127 rounds to the nearest value: 100 times 150 gives 59, not 58. A factor of 255 leaves
  // the other unchanged.
  const auto product = [](int first, int second) { return static_cast<std::uint8_t>((first * second + 127) / 255); };
  return {product(r, other.r), product(g, other.g), product(b, other.b), product(a, other.a)};
}

Transform Transform::translation(Vec2 by) {
  return {1, 0, 0, 1, by.x, by.y};
}

Transform Transform::scaling(double x, double y) {
  return {x, 0, 0, y, 0, 0};
}

Transform Transform::rotation(double degrees) {
  if (degrees == 0) return {};
  const double radians = degrees * std::numbers::pi / 180;
  const double sine = std::sin(radians);
  const double cosine = std::cos(radians);
  // At 90 degrees (1, 0) goes to (0, -1), which is clockwise with y upwards.
  return {cosine, -sine, sine, cosine, 0, 0};
}

Transform Transform::operator*(const Transform& inner) const {
  return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
          b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Vec2 Transform::apply(Vec2 point) const {
  return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Transform::bounds(const Rect& box) const {
  // Absolute values add up the reach of both sides whatever their direction, so a 10 by 4 box
  // turned by 90 degrees measures 4 by 10 around the mapped centre.
  const Size size{std::abs(a * box.width) + std::abs(c * box.height),
                  std::abs(b * box.width) + std::abs(d * box.height)};
  return {apply(box.center()) - size.center(), size};
}

bool Transform::invertible() const {
  return a * d != b * c;
}

Transform Transform::inverse() const {
  constexpr double kFarAway = -1e9;
  if (!invertible()) return {0, 0, 0, 0, kFarAway, kFarAway};
  const double determinant = a * d - b * c;
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

}  // namespace tripod
