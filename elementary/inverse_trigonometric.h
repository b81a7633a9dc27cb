#pragma once
// Arc tangent, its two-argument form and arc sine in long double, within 1 ulp and almost
// always correctly rounded; signed zeros, infinities and NaN as the C library treats them.
namespace elementary {

long double Atan(long double x);
// The angle of the point (x, y) in (-pi, pi], by the signs of both, as atan2 gives it.
long double Atan2(long double y, long double x);
long double Asin(long double x);

} // namespace elementary
