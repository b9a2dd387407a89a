// The lesson's variables and counts are the listing's own: for every method over the table of
// vectors, the listing shown in the panel is run here as it is written, noting after each of
// its lines the values its variables hold and the comparisons and moves it has made; each
// view of the lesson must then stand on a line the code comes to next, with the values and
// the counts the code has there.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/lesson.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "tests/demos/demo_fixture.h"
#include "tests/demos/lesson_vectors.h"
#include "tests/harness/lesson_recording.h"

namespace {

// A variable of a listing: it holds nothing until the code assigns it.
class Var {
 public:
  // Takes only an int. Assigning one Var to another, as in `m = ultim`, uses the implicit copy
  // instead, which carries an unset state over without a failure.
  Var& operator=(int value) {
    value_ = value;
    return *this;
  }
  // Lets the listings' expressions use a Var as a plain int. Reading an unset one records a
  // failure but does not stop the run: the listing goes on with 0.
  operator int() const {
    EXPECT_TRUE(value_.has_value()) << "the listing reads a variable it never set";
    return value_.value_or(0);
  }
  // Reads without failing, because in a snapshot it is legitimate for a variable not to be set
  // yet.
  std::optional<int> Held() const { return value_; }

 private:
  std::optional<int> value_;
};

// Where the code stands after one of its lines has run.
struct Moment {
  // Line number within the listing, the same numbering a view gives in runningLine and
  // runningLast.
  int line;
  // Holds set variables only; a missing name means the code had not assigned it, which Differences
  // reports if a view shows it.
  std::map<std::string, int> variables;
  // Running totals from the start of the listing up to this moment, not what this one line added.
  int comparisons;
  int moves;
};

using Named = std::pair<std::string, std::optional<int>>;

// Collects the moments of one run in execution order. Comparisons and moves only raise counters;
// At copies the counters as they stand, so a line's Compare or Moved has to run before the At that
// notes it.
class Trace {
 public:
  void At(int line, std::initializer_list<Named> variables) {
    Moment moment{line, {}, comparisons_, moves_};
    for (const Named& variable : variables)
      if (variable.second) moment.variables[variable.first] = *variable.second;
    moments_.push_back(std::move(moment));
  }
  // A comparison of two values of the vector, and what it found.
  bool Compare(bool outcome) {
    // The outcome is worked out by the caller before the call. Where the call sits behind a `&&`,
    // a false left side skips it and nothing is counted.
    ++comparisons_;
    return outcome;
  }
  void Moved() { ++moves_; }
  std::vector<Moment> Moments() && { return std::move(moments_); }

 private:
  int comparisons_ = 0;
  int moves_ = 0;
  std::vector<Moment> moments_;
};

// An element of a vector of the listing, where its index lies within 1..n.
std::optional<int> ElementAt(std::vector<Var>& vector, const Var& index, int n) {
  // An unset index, or one that has run past the end, gives no value rather than a bad read. With
  // n = 3, a loop that ends with i = 4 leaves k[i] out of the snapshot.
  const std::optional<int> at = index.Held();
  if (!at || *at < 1 || *at > n) return std::nullopt;
  return vector[static_cast<size_t>(*at)].Held();
}

// The listings as the lesson tables write them, line for line; At(k) comes after line k has
// run, and a line that tests and then acts, like `if (...) st = mij + 1;`, is noted after each.

std::vector<Moment> BubbleListing(const Values& values) {
  // The listing sorts its own array, so `values` stays as it was for the demonstration. Indices
  // run from 1, as in the listing.
  OneBased a(values);
  const int n = a.size();
  Trace t;
  Var m, ultim, i, aux;
  // Captures by reference, so each call snapshots the variables as they are at that point.
  const auto at = [&](int line) {
    t.At(line, {{"n", n}, {"m", m.Held()}, {"ultim", ultim.Held()}, {"i", i.Held()}, {"aux", aux.Held()}});
  };
  // The comma operator finishes the assignment before at() runs, so the moment shows the line's
  // effect. The listings rely on this order throughout.
  m = n, at(3);
  // Noting inside the condition records the test line each time it is reached, including the last
  // time, when it fails and the loop ends.
  while (at(4), m != 0) {
    // ultim keeps the place of the last swap; everything after it is already in order. A pass
    // without a swap leaves 0, which ends the outer loop. For 3 1 2 the first pass swaps at 1 and
    // 2, so m becomes 2; the second swaps nothing, m becomes 0, and the totals are 3 comparisons
    // and 2 moves.
    ultim = 0, at(5);
    for (i = 1; at(6), i < m; i = i + 1) {
      const bool greater = t.Compare(a[i] > a[i + 1]);
      at(7);
      if (greater) {
        aux = a[i], at(8);
        a[i] = a[i + 1], at(9);
        a[i + 1] = aux, t.Moved(), at(10);
        ultim = i, at(11);
      }
    }
    m = ultim, at(13);
  }
  at(15);
  return std::move(t).Moments();
}

// Once j has run to n, a[i] holds the smallest of a[i..n]. The number of comparisons depends on n
// alone, n(n-1)/2, so 6 for four values; only the moves depend on the order.
std::vector<Moment> InterchangeListing(const Values& values) {
  OneBased a(values);
  const int n = a.size();
  Trace t;
  Var i, j, aux;
  const auto at = [&](int line) {
    t.At(line, {{"n", n}, {"i", i.Held()}, {"j", j.Held()}, {"aux", aux.Held()}});
  };
  for (i = 1; at(3), i < n; i = i + 1) {
    for (j = i + 1; at(4), j <= n; j = j + 1) {
      const bool greater = t.Compare(a[i] > a[j]);
      at(5);
      if (greater) {
        aux = a[i], at(6);
        a[i] = a[j], at(7);
        a[j] = aux, t.Moved(), at(8);
      }
    }
  }
  at(10);
  return std::move(t).Moments();
}

// k[i] ends as one more than the number of values that must come before a[i], which is its final
// position. For 30 10 20 the comparisons leave k = 3, 1, 2, so b becomes 10 20 30.
std::vector<Moment> CountingListing(const Values& values) {
  OneBased a(values);
  const int n = a.size();
  Trace t;
  Var i, j;
  // Slot 0 is there only so that indices can start at 1.
  std::vector<Var> k(static_cast<size_t>(n) + 2), b(static_cast<size_t>(n) + 2);
  // k[i] and k[j] are looked up afresh for each moment and drop out when their index is unset or
  // beyond n, as j is during the first loop and after the second.
  const auto at = [&](int line) {
    t.At(line, {{"n", n},
                {"i", i.Held()},
                {"j", j.Held()},
                {"k[i]", ElementAt(k, i, n)},
                {"k[j]", ElementAt(k, j, n)}});
  };
  // The inner cast goes through Var's checked read, so an unset index is reported as a failure.
  const auto K = [&](const Var& index) -> Var& { return k[static_cast<size_t>(static_cast<int>(index))]; };
  for (i = 1; at(3), i <= n; i = i + 1) K(i) = 1, at(4);
  for (j = 2; at(5), j <= n; j = j + 1) {
    for (i = 1; at(6), i < j; i = i + 1) {
      const bool less = t.Compare(a[i] < a[j]);
      at(7);
      if (less) {
        K(j) = K(j) + 1, at(8);
      } else {
        // Equal values also land here and raise the earlier one. For 5 5 this gives k = 2, 1: the
        // positions stay distinct, so no slot of b is written twice, but equal values change their
        // order.
        K(i) = K(i) + 1, at(10);
      }
    }
  }
  for (i = 1; at(11), i <= n; i = i + 1)
    b[static_cast<size_t>(static_cast<int>(K(i)))] = a[i], t.Moved(), at(12);
  // Copying back from b is not counted, so a run makes exactly n moves, all from the loop before.
  for (i = 1; at(13), i <= n; i = i + 1) a[i] = b[static_cast<size_t>(static_cast<int>(i))], at(14);
  at(15);
  return std::move(t).Moments();
}

std::vector<Moment> DirectInsertionListing(const Values& values) {
  OneBased a(values);
  const int n = a.size();
  Trace t;
  Var i, j, temp;
  const auto at = [&](int line) {
    t.At(line, {{"n", n}, {"i", i.Held()}, {"j", j.Held()}, {"temp", temp.Held()}});
  };
  for (j = 2; at(3), j <= n; j = j + 1) {
    temp = a[j], at(4);
    i = j - 1, at(5);
    for (;;) {
      // `i > 0` must come first: it keeps a[0] from being read, and when it fails no comparison is
      // counted. The strict `>` stops at an equal value, so equal values keep their order.
      const bool on = i > 0 && t.Compare(a[i] > temp);
      at(6);
      if (!on) break;
      a[i + 1] = a[i], t.Moved(), at(7);
      i = i - 1, at(8);
    }
    // Only shifts count as moves, not this drop of temp. For 3 1 2 the run makes 3 comparisons and
    // 2 moves.
    a[i + 1] = temp, at(10);
  }
  at(12);
  return std::move(t).Moments();
}

std::vector<Moment> DirectSelectionListing(const Values& values) {
  OneBased a(values);
  const int n = a.size();
  Trace t;
  Var i, j, k, min, aux;
  const auto at = [&](int line) {
    t.At(line, {{"n", n},
                {"i", i.Held()},
                {"j", j.Held()},
                {"k", k.Held()},
                {"min", min.Held()},
                {"aux", aux.Held()}});
  };
  for (i = 1; at(3), i < n; i = i + 1) {
    // min and k change together: k is the position where min was found, and the swap below needs
    // it.
    min = a[i], k = i, at(4);
    for (j = i + 1; at(5), j <= n; j = j + 1) {
      const bool smaller = t.Compare(a[j] < min);
      at(6);
      // The strict `<` keeps the first of several equal minimums.
      if (smaller) {
        min = a[j], at(7);
        k = j, at(8);
      }
    }
    // Compares two positions, not two values of the vector, so it bypasses Compare. A minimum
    // already in its place costs no move.
    const bool apart = k != i;
    at(10);
    if (apart) {
      aux = a[i], at(11);
      a[i] = a[k], at(12);
      a[k] = aux, t.Moved(), at(13);
    }
  }
  at(16);
  return std::move(t).Moments();
}

// Before each insertion a[1..k-1] is sorted. The search narrows st..dr until it is empty, and st
// is then the place for temp.
std::vector<Moment> BinaryInsertionListing(const Values& values) {
  OneBased a(values);
  const int n = a.size();
  Trace t;
  Var k, i, st, dr, mij, temp;
  const auto at = [&](int line) {
    t.At(line, {{"n", n},
                {"k", k.Held()},
                {"i", i.Held()},
                {"st", st.Held()},
                {"dr", dr.Held()},
                {"mij", mij.Held()},
                {"temp", temp.Held()}});
  };
  for (k = 2; at(3), k <= n; k = k + 1) {
    temp = a[k], st = 1, dr = k - 1, at(4);
    while (at(5), st <= dr) {
      mij = (st + dr) / 2, at(6);
      const bool less = t.Compare(a[mij] < temp);
      at(7);
      if (less) {
        st = mij + 1, at(7);
        continue;
      }
      // Reached only when a[mij] is not less than temp, so a step that does not go right costs two
      // comparisons.
      const bool greater = t.Compare(a[mij] > temp);
      at(8);
      if (greater) {
        dr = mij - 1, at(9);
      } else {
        // On an equal value, dr falls below st and the search ends at once, with temp going in
        // front of its equal. For 10 20 20 with k = 3: mij = 1 sets st = 2, then mij = 2 is equal,
        // giving st = 2 and dr = 1.
        st = mij, dr = mij - 1, at(10);
      }
    }
    // Runs from right to left so that each value is copied before its slot is overwritten; a[k]
    // itself is already kept in temp. If st equals k nothing shifts.
    for (i = k; at(12), i > st; i = i - 1) a[i] = a[i - 1], t.Moved(), at(13);
    a[st] = temp, at(14);
  }
  at(16);
  return std::move(t).Moments();
}

// Takes its values by copy because it sorts them before searching.
std::vector<Moment> BinarySearchListing(Values values, int x) {
  std::sort(values.begin(), values.end());
  OneBased a(values);
  const int n = a.size();
  Trace t;
  Var st, dr, mij;
  const auto at = [&](int line) {
    t.At(line, {{"n", n}, {"x", x}, {"st", st.Held()}, {"dr", dr.Held()}, {"mij", mij.Held()}});
  };
  st = 1, dr = n, at(3);
  while (at(4), st <= dr) {
    mij = (st + dr) / 2, at(5);
    const bool equal = t.Compare(a[mij] == x);
    at(6);
    if (equal) {
      at(6);  // return mij
      return std::move(t).Moments();
    }
    // Each step that does not find x costs two comparisons. For 10 20 30 and x = 30: two at mij =
    // 2, then one at mij = 3, three in all.
    const bool less = t.Compare(a[mij] < x);
    at(7);
    if (less) {
      st = mij + 1, at(7);
    } else {
      dr = mij - 1, at(8);
    }
  }
  at(10);
  return std::move(t).Moments();
}

// poz and quick, each call with variables of its own; n is the first call's dr.
std::vector<Moment> QuickListing(const Values& values) {
  OneBased a(values);
  const int n = a.size();
  Trace t;
  // Partitions st..dr around the value first at st and returns its final position. That value sits
  // at i while di is 0 and at j while di is 1. For 20 30 10 the swaps give 10 30 20, then 10 20
  // 30, and the result is 2.
  const std::function<int(int, int)> poz = [&](int st, int dr) {
    Var i, j, di, dj;
    const auto at = [&](int line) {
      t.At(line, {{"n", n},
                  {"st", st},
                  {"dr", dr},
                  {"i", i.Held()},
                  {"j", j.Held()},
                  {"di", di.Held()},
                  {"dj", dj.Held()}});
    };
    at(1);
    i = st, j = dr, di = 0, dj = 1, at(2);
    while (at(3), i < j) {
      const bool greater = t.Compare(a[i] > a[j]);
      at(4);
      if (greater) {
        std::swap(a[i], a[j]);
        // Swapping the values moves the pivot to the other end, so the steps trade places too: the
        // end holding the pivot must stay still.
        const int step = di;
        di = dj, dj = step, t.Moved(), at(5);
      }
      // One of di and dj is 1 and the other 0, so exactly one end moves and a segment of s values
      // takes s - 1 comparisons.
      i = i + di, j = j - dj, at(7);
    }
    at(9);
    return static_cast<int>(i);
  };
  // A std::function rather than a plain lambda, because the body calls itself through the captured
  // reference.
  std::function<void(int, int)> quick = [&](int st, int dr) {
    Var k;
    const auto at = [&](int line) { t.At(line, {{"n", n}, {"st", st}, {"dr", dr}, {"k", k.Held()}}); };
    at(11);
    at(12);
    if (st >= dr) return;
    k = poz(st, dr), at(13);
    quick(st, k - 1), at(14);
    quick(k + 1, dr), at(15);
    at(16);
  };
  quick(1, n);
  return std::move(t).Moments();
}

std::vector<Moment> SequentialSearchListing(const Values& values, int x) {
  OneBased a(values);
  const int n = a.size();
  Trace t;
  Var i, gasit;
  const auto at = [&](int line) {
    t.At(line, {{"n", n}, {"x", x}, {"i", i.Held()}, {"gasit", gasit.Held()}});
  };
  i = 1, gasit = 0, at(2);
  // Finding x leaves i unadvanced, so i stays on the position found. `i <= n` is tested before the
  // body reads a[i].
  while (at(3), i <= n && gasit == 0) {
    const bool equal = t.Compare(a[i] == x);
    at(4);
    if (equal)
      gasit = 1, at(5);
    else
      i = i + 1, at(7);
  }
  at(9);
  if (gasit == 1) return std::move(t).Moments();
  at(10);
  return std::move(t).Moments();
}

// Each call of msort keeps its own st, dr, m, i, j and k, as the listing's locals; a and b
// are shared.
class MergeSortTrace {
 public:
  explicit MergeSortTrace(const Values& values) : a_(values), b_(values.size() + 1) {}

  // Sorts a_[stValue..drValue] and needs stValue <= drValue, since only equality ends the
  // recursion. With that, m lies in st..dr-1 and neither half is empty.
  void Sort(int stValue, int drValue) {
    Var st, dr, m, i, j, k;
    const auto at = [&](int line) {
      t_.At(line, {{"st", st.Held()},
                   {"dr", dr.Held()},
                   {"m", m.Held()},
                   {"i", i.Held()},
                   {"j", j.Held()},
                   {"k", k.Held()}});
    };
    st = stValue, dr = drValue, at(1);
    at(2);
    if (st == dr) return;
    m = (st + dr) / 2, at(3);
    Sort(st, m), at(4);
    Sort(m + 1, dr), at(5);
    i = st, j = m + 1, k = st, at(6);
    const auto B = [&](const Var& index) -> int& { return b_[static_cast<size_t>(static_cast<int>(index))]; };
    while (at(7), i <= m && j <= dr) {
      // `<=` takes the left value on a tie, so equal values keep their order.
      const bool left = t_.Compare(a_[i] <= a_[j]);
      at(8);
      if (left) {
        // The copy has to come before i and k advance; the whole chain is one line of the listing
        // and gives one moment.
        B(k) = a_[i], i = i + 1, k = k + 1, t_.Moved(), at(9);
      } else {
        // The else line is noted before its branch acts, so its moment has the new comparison but
        // not yet the move.
        at(10);
        B(k) = a_[j], j = j + 1, k = k + 1, t_.Moved(), at(11);
      }
    }
    while (at(13), i <= m) B(k) = a_[i], i = i + 1, k = k + 1, t_.Moved(), at(14);
    while (at(16), j <= dr) B(k) = a_[j], j = j + 1, k = k + 1, t_.Moved(), at(17);
    // Copying back counts as well, so merging s values costs 2s moves: two values take 1
    // comparison and 4 moves.
    for (k = st; at(19), k <= dr; k = k + 1) a_[k] = B(k), t_.Moved(), at(20);
    at(21);
  }
  std::vector<Moment> Moments() && { return std::move(t_).Moments(); }

 private:
  OneBased a_;
  std::vector<int> b_;
  // One trace for all the recursive calls, so moments line up in execution order and the counts
  // run on across calls.
  Trace t_;
};

std::vector<Moment> MergeSortListing(const Values& values) {
  MergeSortTrace trace(values);
  trace.Sort(1, static_cast<int>(values.size()));
  return std::move(trace).Moments();
}

// a is the first ⌈n/2⌉ values and b the rest, each sorted, as the demonstration hands them.
std::vector<Moment> MergeTwoListing(const Values& values) {
  const int n = static_cast<int>(values.size());
  // Integer division after adding 1 gives the first part the odd value: 5 values split into 3 and
  // 2. A single value leaves the second part empty, and the first tail loop copies it.
  const auto half = static_cast<long>((values.size() + 1) / 2);
  Values first(values.begin(), values.begin() + half), second(values.begin() + half, values.end());
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  OneBased a(first), b(second);
  std::vector<int> c(values.size() + 1);
  Trace t;
  Var m, p, i, j, k;
  const auto at = [&](int line) {
    t.At(line,
         {{"n", n}, {"m", m.Held()}, {"p", p.Held()}, {"i", i.Held()}, {"j", j.Held()}, {"k", k.Held()}});
  };
  // c is the result and is never copied back, so each value is moved once, n moves in all.
  const auto C = [&](const Var& index) -> int& { return c[static_cast<size_t>(static_cast<int>(index))]; };
  m = a.size(), p = b.size(), at(1);
  i = 1, j = 1, k = 1, at(2);
  while (at(3), i <= m && j <= p) {
    const bool fromA = t.Compare(a[i] <= b[j]);
    at(4);
    if (fromA) {
      C(k) = a[i], i = i + 1, k = k + 1, t.Moved(), at(5);
    } else {
      at(6);
      C(k) = b[j], j = j + 1, k = k + 1, t.Moved(), at(7);
    }
  }
  while (at(9), i <= m) C(k) = a[i], i = i + 1, k = k + 1, t.Moved(), at(10);
  while (at(12), j <= p) C(k) = b[j], j = j + 1, k = k + 1, t.Moved(), at(13);
  at(15);
  return std::move(t).Moments();
}

// Every view the lesson showed while the demonstration ran on `values`.
std::vector<LessonView> ViewsOf(const std::function<void(uint8_t, ElementBuffer&)>& demo,
                                const Values& values) {
  Harness h;
  Lesson lesson;
  const LessonListening listening(lesson);
  RecordLessonViews display;
  // The keys are typed ahead because the demonstration runs to its end inside the call below.
  h.console.Type("ab");  // the closing prompt (the counting sort has two)
  ElementBuffer buffer = BufferOf(values);
  demo(static_cast<uint8_t>(values.size()), buffer);
  return display.views;
}

// Builds the text a view should show, so its wording is checked along with its numbers. A script
// with no word for moves gets comparisons only, and the listing's move count then goes unchecked.
std::string CountsAt(const LessonScript& script, const Moment& moment) {
  std::string text = CountOf(moment.comparisons, {"comparație", "comparații"});
  if (!script.moves.many.empty()) text += ", " + CountOf(moment.moves, script.moves);
  return text;
}

// The variables of the view the code holds as they are at `moment`, and none it does not.
std::vector<std::string> Differences(const LessonScript& script, const LessonView& view,
                                     const Moment& moment) {
  // Checks one way only: a variable the code holds but the view leaves out is no difference. An
  // empty result means the view agrees with the moment.
  std::vector<std::string> differences;
  for (const auto& [name, value] : view.variables) {
    const auto held = moment.variables.find(name);
    if (held == moment.variables.end())
      differences.push_back(name + " = " + std::to_string(value) + " where the code holds none");
    else if (held->second != value)
      differences.push_back(name + " = " + std::to_string(value) + " where the code holds " +
                            std::to_string(held->second));
  }
  const std::string counts = CountsAt(script, moment);
  if (view.counts != counts)
    differences.push_back("\"" + view.counts + "\" where the code made \"" + counts + "\"");
  return differences;
}

// Walks the views and the moments forward together, matching each view to the earliest later
// moment that agrees with it. Moments may be skipped, but the walk never goes back.
void ExpectViewsFollowTheListing(const LessonScript& script, const std::vector<LessonView>& views,
                                 const std::vector<Moment>& code) {
  // Index in `code` of the moment the last matched view stood on; empty until one has matched.
  std::optional<size_t> at;
  const LessonView* previous = nullptr;
  for (const LessonView& view : views) {
    if (view.runningLine == 0) continue;  // the lesson as it opens
    const int first = view.runningLine;
    const int last = view.runningLast;
    // A view that changes nothing the code holds (a drop after its lift) stands where the
    // one before it stood.
    const bool stays = previous != nullptr && previous->runningLine == first &&
                       previous->runningLast == last && previous->variables == view.variables &&
                       previous->counts == view.counts;
    if (!stays) {
      // Any other stands on a later time the code comes to its lines, once it has run all of
      // them there (the code may have run on unseen, as through a pass without a comparison);
      // a line that tests and acts is shown after its test or after its deed.
      const auto inside = [&](size_t k) { return code[k].line >= first && code[k].line <= last; };
      std::optional<size_t> found, firstCandidate;
      for (size_t k = at ? *at + 1 : 0; k < code.size() && !found; ++k) {
        if (!inside(k)) continue;
        while (k + 1 < code.size() && inside(k + 1) && code[k + 1].line != code[k].line) ++k;
        // Kept for the failure message: if nothing matches, the differences are shown against the
        // first place the view could have stood.
        if (!firstCandidate) firstCandidate = k;
        if (Differences(script, view, code[k]).empty()) {
          // Two moments in a row on one line are a test and its deed; the inner loop stopped at
          // the first, so the second is tried here.
          found = k;
        } else if (k + 1 < code.size() && code[k + 1].line == code[k].line &&
                   Differences(script, view, code[k + 1]).empty()) {
          found = k + 1;
        }
      }
      // Leaves only this function on failure; the calling test goes on with its next vector.
      ASSERT_TRUE(firstCandidate.has_value())
          << "the code comes to lines " << first << "-" << last << " no more: " << view.sentence;
      if (!found) {
        ADD_FAILURE() << "at line " << first << "-" << last << ", \"" << view.sentence
                      << "\": " << testing::PrintToString(Differences(script, view, code[*firstCandidate]));
        return;  // one fault is enough; the rest follows from it
      }
      at = found;
    }
    previous = &view;
  }
  // Keeps a lesson that showed no view on a line from passing with nothing checked.
  EXPECT_NE(previous, nullptr) << "no view stood on a line";
}

// Ties a demonstration to its lesson script and its listing. The listing is a plain function of
// the values, so the two searches, which also need x, have tests of their own.
struct Method {
  const char* name;
  DemoFunction demo;
  const LessonScript& script;
  std::vector<Moment> (*listing)(const Values&);
};

TEST(LessonVariables, EveryViewHoldsWhatTheListingHoldsAtItsLineOverTheTable) {
  const Method methods[] = {
      {"Bubble", BubbleSortDemo, kBubbleLesson, BubbleListing},
      {"Interchange", InterchangeSortDemo, kInterchangeLesson, InterchangeListing},
      {"Counting", CountingSortDemo, kCountingLesson, CountingListing},
      {"DirectInsertion", DirectInsertionDemo, kDirectInsertionLesson, DirectInsertionListing},
      {"DirectSelection", DirectSelectionDemo, kDirectSelectionLesson, DirectSelectionListing},
      {"BinaryInsertion", BinaryInsertionDemo, kBinaryInsertionLesson, BinaryInsertionListing},
      {"Quick", QuickSortDemo, kQuickLesson, QuickListing},
      {"MergeSort", MergeSortDemo, kMergeSortLesson, MergeSortListing},
      {"MergeTwo", MergeTwoDemo, kMergeTwoLesson, MergeTwoListing},
  };
  const std::vector<Values> table = VectorTable();
  for (const Method& method : methods) {
    for (const Values& values : table) {
      // Names the method and vector in any failure, which is raised inside the shared helper and
      // would not tell them.
      SCOPED_TRACE(std::string(method.name) + " of " + Describe(values));
      ExpectViewsFollowTheListing(method.script, ViewsOf(method.demo, values), method.listing(values));
    }
  }
}

TEST(LessonVariables, EveryViewOfTheSearchHoldsWhatItsListingHoldsOverTheTable) {
  for (const Values& values : VectorTable()) {
    // Every value of the vector, and values below, between and above them.
    std::vector<int> searched = values;
    searched.insert(searched.end(), {1, 3, 50, 98, 99});
    std::sort(searched.begin(), searched.end());
    // std::unique drops only neighbouring duplicates, hence the sort before it; each value is then
    // searched for once.
    searched.erase(std::unique(searched.begin(), searched.end()), searched.end());
    for (int x : searched) {
      SCOPED_TRACE("search of " + std::to_string(x) + " in " + Describe(values));
      // Fixes x so that the demonstration fits the two-argument form ViewsOf expects. The cast
      // needs x to fit in 0..255.
      const auto demo = [x](uint8_t n, ElementBuffer& buffer) {
        BinarySearchDemo(n, buffer, static_cast<uint8_t>(x));
      };
      ExpectViewsFollowTheListing(kBinarySearchLesson, ViewsOf(demo, values), BinarySearchListing(values, x));
    }
  }
}

TEST(LessonVariables, EveryViewOfTheSequentialSearchHoldsWhatItsListingHoldsOverTheTable) {
  for (const Values& values : VectorTable()) {
    std::vector<int> searched = values;
    searched.insert(searched.end(), {1, 3, 50, 98, 99});
    std::sort(searched.begin(), searched.end());
    searched.erase(std::unique(searched.begin(), searched.end()), searched.end());
    for (int x : searched) {
      SCOPED_TRACE("sequential search of " + std::to_string(x) + " in " + Describe(values));
      const auto demo = [x](uint8_t n, ElementBuffer& buffer) {
        SequentialSearchDemo(n, buffer, static_cast<uint8_t>(x));
      };
      // The listing searches the values in the order given, unlike the binary search, which sorts
      // its copy first.
      ExpectViewsFollowTheListing(kSequentialSearchLesson, ViewsOf(demo, values),
                                  SequentialSearchListing(values, x));
    }
  }
}

}  // namespace
