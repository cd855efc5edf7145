#pragma once

#include <cstdint>
#include <type_traits>

namespace tripod {

/// Lets callers write `{index * 106, 0.5}` without a cast for each coordinate.
template <typename T>
concept Coordinate = std::is_arithmetic_v<T>;

/// A point or a displacement in design points; y grows upwards.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Coordinate auto atX, Coordinate auto atY) : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;

  double length() const;
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr Size() = default;
  constexpr Size(Coordinate auto wide, Coordinate auto high)
      : width(static_cast<double>(wide)), height(static_cast<double>(high)) {}

  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  bool operator==(const Size&) const = default;

  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// The screen that everything is laid out for.
inline constexpr Size kDesignSize{640, 960};

/// A box given by its corner of least x and y.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Rect() = default;
  constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
  constexpr Rect(Coordinate auto atX, Coordinate auto atY, Coordinate auto wide, Coordinate auto high)
      : Rect(Vec2{atX, atY}, Size{wide, high}) {}

  bool operator==(const Rect&) const = default;

  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 center() const { return origin() + size().center(); }
  constexpr double right() const { return x + width; }
  constexpr double top() const { return y + height; }
  constexpr bool empty() const { return size().empty(); }

  /// The edges count as inside.
  bool contains(Vec2 point) const;
  bool intersects(const Rect& other) const;
  /// Empty when the two do not overlap.
  Rect intersection(const Rect& other) const;
};

/// Distances from the four edges of a box.
struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  bool operator==(const Insets&) const = default;
};

/// Alpha is straight, not premultiplied. The default is opaque white, which tints nothing.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  bool operator==(const Color&) const = default;

  /// Tints one colour with another, alpha too.
  Color operator*(Color other) const;
  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// The affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static Transform translation(Vec2 by);
  static Transform scaling(double x, double y);
  /// Clockwise on the screen.
  static Transform rotation(double degrees);

  bool operator==(const Transform&) const = default;

  /// The map that applies `inner` first and then this one.
  Transform operator*(const Transform& inner) const;
  Vec2 apply(Vec2 point) const;
  /// The smallest upright box around the mapped one.
  Rect bounds(const Rect& box) const;

  /// False for a map that flattens everything, such as a scale of 0.
  bool invertible() const;
  /// A map that is not invertible gives one that sends every point out of every box.
  Transform inverse() const;
};

}  // namespace tripod
