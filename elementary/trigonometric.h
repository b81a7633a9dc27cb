#pragma once
// Sine, cosine and tangent in long double, within 1 ulp and almost always correctly rounded;
// NaN for NaN and the infinities, sin(-0) = -0, tan(-0) = -0, as the C library gives them.
namespace elementary {

struct SinCos {
    long double Sin;
    long double Cos;
};

// Both from one argument reduction.
SinCos SinCosOf(long double x);
long double Sin(long double x);
long double Cos(long double x);
long double Tan(long double x);

} // namespace elementary
