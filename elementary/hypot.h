#pragma once
// The length of the vector (x, y), sqrt(x^2 + y^2), in long double, within 1 ulp and almost
// always correctly rounded, without overflow or underflow on the way; infinities and NaN as the
// C library's hypot treats them.
namespace elementary {

long double Hypot(long double x, long double y);

} // namespace elementary
