#include "vector/working_vector.h"

#include "platform/runtime/random.h"

void RandomizeVector(WorkingVector& vector) {
  Randomize();
  vector.count = kMaxCount;
  for (int i = 1; i <= vector.count; ++i) {
    // A drawn 0 is drawn again rather than moved to another value, so 1 to 99 stay even.
    do {
      vector.elements[i] = static_cast<uint8_t>(Random(100));
    } while (vector.elements[i] == 0);
  }
}

void SetWorkingVector(WorkingVector& vector, const std::vector<uint8_t>& values) {
  if (values.empty() || values.size() > kMaxCount) return;
  for (uint8_t value : values)
    if (value < 1 || value > kMaxValue) return;
  vector.count = static_cast<uint8_t>(values.size());
  for (size_t i = 0; i < values.size(); ++i) vector.elements[static_cast<int>(i) + 1] = values[i];
}
