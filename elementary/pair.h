#pragma once
// A number as the unevaluated sum of two long doubles, Hi + Lo with |Lo| at most half an ulp of
// Hi: some 128 bits. The elementary functions carry their leading terms so, to round only once
// at the end. The sums and products below are the error-free transformations (Knuth's two-sum,
// Dekker's product with Veltkamp's split); they assume round-to-nearest and the x87's 64-bit
// significand, and no operand or product near the overflow threshold.
namespace elementary {

struct Pair {
    long double Hi;
    long double Lo;
};

// a + b exactly, for |a| >= |b| (or a == 0).
inline Pair QuickSum(long double a, long double b) {
    const long double s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly.
inline Pair Sum(long double a, long double b) {
    const long double s = a + b;
    const long double bv = s - a;
    return {s, (a - (s - bv)) + (b - bv)};
}

// a split into two halves of 32 bits, a = Hi + Lo.
inline Pair Halves(long double a) {
    constexpr long double splitter = 0x1p32L + 1.0L;
    const long double t = splitter * a;
    const long double hi = t - (t - a);
    return {hi, a - hi};
}

// c rounded to 53 bits (Veltkamp's split at compile time): the coefficients of a series past
// its leading terms need no more, and the x87 loads such a constant from 8 bytes in one step,
// where a full 10-byte long double costs several times as much.
constexpr long double ShortConstant(long double c) {
    const long double t = c * (0x1p11L + 1.0L);
    return t - (t - c);
}

// a * b exactly.
inline Pair Product(long double a, long double b) {
    const long double p = a * b;
    const Pair x = Halves(a);
    const Pair y = Halves(b);
    return {p, ((x.Hi * y.Hi - p) + x.Hi * y.Lo + x.Lo * y.Hi) + x.Lo * y.Lo};
}

// a * a exactly: one split.
inline Pair Square(long double a) {
    const long double p = a * a;
    const Pair x = Halves(a);
    return {p, ((x.Hi * x.Hi - p) + 2.0L * (x.Hi * x.Lo)) + x.Lo * x.Lo};
}

// The pair of a + b, to some 2^-124 of the result.
inline Pair Add(Pair a, Pair b) {
    const Pair s = Sum(a.Hi, b.Hi);
    return QuickSum(s.Hi, s.Lo + (a.Lo + b.Lo));
}

inline Pair Add(Pair a, long double b) {
    const Pair s = Sum(a.Hi, b);
    return QuickSum(s.Hi, s.Lo + a.Lo);
}

inline Pair Negated(Pair a) {
    return {-a.Hi, -a.Lo};
}

// The pair of a * b, to some 2^-124 of the result.
inline Pair Multiply(Pair a, Pair b) {
    const Pair p = Product(a.Hi, b.Hi);
    return QuickSum(p.Hi, p.Lo + (a.Hi * b.Lo + a.Lo * b.Hi));
}

inline Pair Multiply(Pair a, long double b) {
    const Pair p = Product(a.Hi, b);
    return QuickSum(p.Hi, p.Lo + a.Lo * b);
}

// The pair of a / b, to some 2^-124 of the result, for a normalized b (|b.Lo| at most half an
// ulp of b.Hi: the correction is divided by b.Hi alone). One division, of 1 by b.Hi, which can run
// while a is still being computed: q = a.Hi / b.Hi to an ulp or two, then the remainder
// a - q b, exact up to its last term (a.Hi - q b.Hi is exact: Sterbenz), times the reciprocal.
inline Pair Divide(Pair a, Pair b) {
    const long double reciprocal = 1.0L / b.Hi;
    const long double q = a.Hi * reciprocal;
    const Pair qb = Product(q, b.Hi);
    const long double rest = ((a.Hi - qb.Hi) - qb.Lo + a.Lo) - q * b.Lo;
    return QuickSum(q, rest * reciprocal);
}

} // namespace elementary
