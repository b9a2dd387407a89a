#include "vector/ready_vectors.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/runtime/random.h"

namespace {

struct Kind {
  ReadyVector kind;
  const char* notice;
};

constexpr std::array<Kind, kReadyVectors> kKinds = {{
    {ReadyVector::Ascending, "vector crescător"},
    {ReadyVector::Descending, "vector descrescător"},
    {ReadyVector::Equal, "valori egale"},
    {ReadyVector::Repeated, "valori repetate"},
    {ReadyVector::Random, "valori aleatoare"},
}};

constexpr uint8_t kEqualValue = 50;

// Value `i` (from 1) of `count` distinct values spread evenly up to 99.
uint8_t Spread(int i, int count) { return static_cast<uint8_t>(i * (kMaxValue / count)); }

// Elements 1 to n in an order drawn from the random generator, every order as likely.
void Shuffle(ElementBuffer& elements, int n) {
  for (int i = n; i > 1; --i) std::swap(elements[i], elements[1 + Random(i)]);
}

}  // namespace

ReadyVector ReadyVectorAt(int index) {
  return index >= 0 && index < kReadyVectors ? kKinds[static_cast<size_t>(index)].kind : ReadyVector::Random;
}

void MakeReadyVector(WorkingVector& vector, ReadyVector kind) {
  if (vector.count < 1 || vector.count > kMaxCount) vector.count = kMaxCount;
  const int n = vector.count;
  ElementBuffer& e = vector.elements;
  switch (kind) {
    case ReadyVector::Ascending:
      for (int i = 1; i <= n; ++i) e[i] = Spread(i, n);
      break;
    case ReadyVector::Descending:
      for (int i = 1; i <= n; ++i) e[i] = Spread(n + 1 - i, n);
      break;
    case ReadyVector::Equal:
      for (int i = 1; i <= n; ++i) e[i] = kEqualValue;
      break;
    case ReadyVector::Repeated: {
      // A third as many values as elements, so that each comes two or three times; two from
      // three elements on, so that they are never all equal.
      const int distinct = n < 3 ? 1 : std::max(2, (n + 2) / 3);
      for (int i = 1; i <= n; ++i) e[i] = Spread(1 + (i - 1) % distinct, distinct);
      Shuffle(e, n);
      break;
    }
    case ReadyVector::Random:
      for (int i = 1; i <= n; ++i) e[i] = static_cast<uint8_t>(1 + Random(kMaxValue));
      break;
  }
}

std::string ReadyVectorNotice(ReadyVector kind) {
  for (const Kind& k : kKinds)
    if (k.kind == kind) return k.notice;
  return "";
}
