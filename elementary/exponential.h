#pragma once
// Exponential, natural logarithm and power in long double, within 1 ulp and almost always
// correctly rounded; infinities, zeros and NaN as the C library treats them.
namespace elementary {

long double Exp(long double x);
long double Log(long double x);
// x^y, as pow gives it for every x and y.
long double Pow(long double x, long double y);

} // namespace elementary
