#pragma once
// What the lesson tests share: the table of vectors every method is run over, and a[1..n]
// indexed from 1 as the listings index it.

#include <cstddef>
#include <string>
#include <vector>

using Values = std::vector<int>;

// a[1..n] indexed by int as the listings index it.
class OneBased {
 public:
  explicit OneBased(const std::vector<int>& values) : values_(values) { values_.insert(values_.begin(), 0); }
  int& operator[](int i) { return values_.at(static_cast<size_t>(i)); }
  int size() const { return static_cast<int>(values_.size()) - 1; }

 private:
  std::vector<int> values_;
};

// The named vectors, then every vector of one to five elements over {1, 2, 99}.
inline std::vector<Values> VectorTable() {
  std::vector<Values> table = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},          // sorted
      {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},          // falling
      {7, 7, 7, 7, 7, 7},                       // all equal
      {5, 5, 3, 3, 9, 9, 1, 1},                 // pairs of equal values
      {42},                                     // one element
      {88, 21, 15, 40, 99, 1, 64, 72, 30, 57},  // ten elements
  };
  const int digits[] = {1, 2, 99};
  for (int length = 1; length <= 5; ++length) {
    int combinations = 1;
    for (int k = 0; k < length; ++k) combinations *= 3;
    for (int code = 0; code < combinations; ++code) {
      Values v;
      for (int k = 0, rest = code; k < length; ++k, rest /= 3) v.push_back(digits[rest % 3]);
      table.push_back(v);
    }
  }
  return table;
}

inline std::string Describe(const Values& v) {
  std::string text;
  for (int value : v) text += (text.empty() ? "" : " ") + std::to_string(value);
  return text;
}
