#pragma once
// The formulas the methods' costs are written with, as functions of n for the cost tables.

#include <string_view>

// The average of every cost table: the mean over every order of n distinct values.
inline constexpr std::string_view kOverEveryOrder = "în medie (peste toate cele n! permutări)";

inline double Nothing(int) { return 0; }
inline double One(int) { return 1; }
inline double Elements(int n) { return n; }
inline double ElementsLessOne(int n) { return n > 0 ? n - 1 : 0; }
inline double EveryPair(int n) { return n * (n - 1) / 2.0; }
inline double HalfThePairs(int n) { return n * (n - 1) / 4.0; }
// 1 + 1/2 + ... + 1/n.
inline double Harmonic(int n) {
  double sum = 0;
  for (int k = 1; k <= n; ++k) sum += 1.0 / k;
  return sum;
}
// The probes of a binary search that finds nothing equal in m sorted values: floor(log2 m) + 1.
inline int MostProbes(int m) {
  int probes = 0;
  for (; m > 0; m /= 2) ++probes;
  return probes;
}
