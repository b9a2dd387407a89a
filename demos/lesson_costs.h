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

// ⌈log₂ n⌉ for n ≥ 1, and 0 below.
inline int CeilLog2(int n) {
  int bits = 0;
  while ((1 << bits) < n) ++bits;
  return bits;
}
// The merge sort halves a[st..dr] at m = (st + dr) / 2: ⌈n/2⌉ elements on the left, ⌊n/2⌋ on
// the right. A merge of l and r elements ends once either side is used up.
inline double MergeSortLeastComparisons(int n) {
  if (n <= 1) return 0;
  return MergeSortLeastComparisons((n + 1) / 2) + MergeSortLeastComparisons(n / 2) + n / 2;
}
// Every merge of l + r elements, whose order is every interleaving alike, leaves on average
// l/(r + 1) + r/(l + 1) of them to the copy of what is left.
inline double MergeAverageComparisons(int l, int r) {
  if (l == 0 || r == 0) return 0;
  return l + r - l / (r + 1.0) - r / (l + 1.0);
}
inline double MergeSortAverageComparisons(int n) {
  if (n <= 1) return 0;
  const int l = (n + 1) / 2, r = n / 2;
  return MergeSortAverageComparisons(l) + MergeSortAverageComparisons(r) + MergeAverageComparisons(l, r);
}
inline double MergeSortMostComparisons(int n) {
  if (n <= 1) return 0;
  return n * CeilLog2(n) - (1 << CeilLog2(n)) + 1;
}
// Each element goes into b and back once at each level of the halving.
inline double MergeSortMoves(int n) {
  if (n <= 1) return 0;
  return 2.0 * (n * CeilLog2(n) - (1 << CeilLog2(n)) + n);
}
// Merging a, the first ⌈n/2⌉ values, with b, the other ⌊n/2⌋.
inline double MergeTwoLeastComparisons(int n) { return n / 2; }
inline double MergeTwoAverageComparisons(int n) { return MergeAverageComparisons((n + 1) / 2, n / 2); }
inline double MergeTwoMostComparisons(int n) { return n > 1 ? n - 1 : 0; }
