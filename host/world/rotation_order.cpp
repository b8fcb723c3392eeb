#include "host/world/rotation_order.h"

#include "host/world/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace world {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr int axisX = 0;
constexpr int axisY = 1;
constexpr int axisZ = 2;

// Each order's axes, first letter first: its matrix is their product in
// this order, so the last letter's rotation acts on a vector first.
constexpr std::array<std::array<int, 3>, 6> orderAxes{{
    {axisZ, axisY, axisX},
    {axisY, axisZ, axisX},
    {axisZ, axisX, axisY},
    {axisX, axisZ, axisY},
    {axisY, axisX, axisZ},
    {axisX, axisY, axisZ},
}};

bool usesOrder(int order, const Assumptions& assumed) {
    return order > 0 && order < static_cast<int>(orderAxes.size()) &&
           assumed.rotationOrders == RotationOrders::asDocumented;
}

double angleAbout(int axis, const Rotation& rotation) {
    return axis == axisX ? rotation.pitch : axis == axisY ? rotation.roll : rotation.yaw;
}

void setAngleAbout(int axis, Rotation& rotation, double degrees) {
    (axis == axisX ? rotation.pitch : axis == axisY ? rotation.roll : rotation.yaw) = degrees;
}

Matrix about(int axis, double degrees) {
    const double c = std::cos(degrees / degreesPerRadian);
    const double s = std::sin(degrees / degreesPerRadian);
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    Matrix m{};
    m[static_cast<std::size_t>(axis)][static_cast<std::size_t>(axis)] = 1.0;
    m[static_cast<std::size_t>(a)][static_cast<std::size_t>(a)] = c;
    m[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = -s;
    m[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = s;
    m[static_cast<std::size_t>(b)][static_cast<std::size_t>(b)] = c;
    return m;
}

Matrix product(const Matrix& left, const Matrix& right) {
    Matrix m{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            for (std::size_t k = 0; k < 3; ++k) {
                m[i][j] += left[i][k] * right[k][j];
            }
        }
    }
    return m;
}

Matrix matrixOf(const Rotation& rotation, int order) {
    const auto& axes = orderAxes[static_cast<std::size_t>(order)];
    return product(product(about(axes[0], angleAbout(axes[0], rotation)),
                           about(axes[1], angleAbout(axes[1], rotation))),
                   about(axes[2], angleAbout(axes[2], rotation)));
}

// The Tait-Bryan angles of `m` in `order`: the middle angle from the one
// element that holds its sine alone, the outer two from their pairs.
Rotation anglesOf(const Matrix& m, int order) {
    const auto& axes = orderAxes[static_cast<std::size_t>(order)];
    const auto i = static_cast<std::size_t>(axes[0]);
    const auto j = static_cast<std::size_t>(axes[1]);
    const auto k = static_cast<std::size_t>(axes[2]);
    // +1 for the cyclic orders (x y z, y z x, z x y), -1 for the others.
    const double sign = (j == (i + 1) % 3) ? 1.0 : -1.0;
    Rotation rotation;
    setAngleAbout(axes[1], rotation,
                  std::asin(std::clamp(sign * m[i][k], -1.0, 1.0)) * degreesPerRadian);
    setAngleAbout(axes[0], rotation, std::atan2(-sign * m[j][k], m[k][k]) * degreesPerRadian);
    setAngleAbout(axes[2], rotation, std::atan2(-sign * m[i][j], m[i][i]) * degreesPerRadian);
    return rotation;
}

} // namespace

Rotation toOrderZero(const Rotation& given, int order, const Assumptions& assumed) {
    return usesOrder(order, assumed) ? anglesOf(matrixOf(given, order), 0) : given;
}

Rotation fromOrderZero(const Rotation& kept, int order, const Assumptions& assumed) {
    return usesOrder(order, assumed) ? anglesOf(matrixOf(kept, 0), order) : kept;
}

} // namespace world
