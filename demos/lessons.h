/*
 * Ties a demonstration to its lesson table through shared step numbers. The demonstration passes a
 * script and an enumerator to Narrate as it reaches each point, and the enumerator selects the row
 * of kSteps at that position. Enumerators count from 0 in row order, so a new step needs its
 * enumerator and its row at the same place, and a Narrate call to announce it.
 */
#pragma once
// The lesson of each demonstration: its code, the steps it announces and its cost
// (chart/lesson_script.h). Each table lives in demos/<method>_lesson.cpp, beside the
// demonstration; the numbers below index its steps.

#include "chart/lesson_script.h"

extern const LessonScript kBubbleLesson;
enum BubbleStep : int {
  kBubbleBars,
  kBubbleCompareExchange,
  kBubbleCompareKeep,
  kBubbleExchange,
  // Two drops, because only an exchanged pair moves ultim: this row shows the new ultim, the kept
  // one has no text.
  kBubbleDropExchanged,
  kBubbleDropKept,
  kBubbleSorted,
};

extern const LessonScript kInterchangeLesson;
enum InterchangeStep : int {
  kInterchangeBars,
  kInterchangeCompareExchange,
  kInterchangeCompareKeep,
  kInterchangeExchange,
  kInterchangeDrop,
  kInterchangeSorted,
};

extern const LessonScript kCountingLesson;
enum CountingStep : int {
  kCountingBars,
  kCountingRightGreater,
  kCountingLeftGreater,
  kCountingDrop,
  kCountingPlaced,
};

extern const LessonScript kDirectInsertionLesson;
// Inserting 3 after 5 announces set aside, compare (shift), drop, shift, insert. A scan that runs
// off the left end, as here, never announces kDirectInsertionCompareStop.
enum DirectInsertionStep : int {
  kDirectInsertionBars,
  kDirectInsertionSetAside,
  kDirectInsertionCompareShift,
  kDirectInsertionCompareStop,
  kDirectInsertionDrop,
  kDirectInsertionShift,
  kDirectInsertionInsert,
  kDirectInsertionSorted,
};

extern const LessonScript kDirectSelectionLesson;
enum DirectSelectionStep : int {
  kDirectSelectionBars,
  kDirectSelectionTakeFirst,
  kDirectSelectionCompareSmaller,
  kDirectSelectionCompareKeep,
  kDirectSelectionDrop,
  kDirectSelectionNewMinimum,
  // Announced with the exchange only when k ≠ i; a stage whose first element is already the
  // minimum skips both.
  kDirectSelectionLiftForExchange,
  kDirectSelectionExchange,
  kDirectSelectionSorted,
};

extern const LessonScript kBinaryInsertionLesson;
enum BinaryInsertionStep : int {
  kBinaryInsertionBars,
  kBinaryInsertionProbeLess,
  kBinaryInsertionProbeGreater,
  kBinaryInsertionProbeEqual,
  kBinaryInsertionDrop,
  kBinaryInsertionSetAside,
  kBinaryInsertionShift,
  kBinaryInsertionInsert,
  kBinaryInsertionSorted,
};

extern const LessonScript kBinarySearchLesson;
enum BinarySearchStep : int {
  kBinarySearchBars,
  kBinarySearchProbeLess,
  kBinarySearchProbeGreater,
  kBinarySearchProbeEqual,
  kBinarySearchSlideFound,
  kBinarySearchSlideRight,
  kBinarySearchSlideLeft,
  kBinarySearchSlideBack,
  kBinarySearchDrop,
  kBinarySearchFound,
  kBinarySearchNotFound,
};

extern const LessonScript kQuickLesson;
enum QuickStep : int {
  kQuickBars,
  kQuickBarsOne,
  kQuickCompareExchange,
  kQuickCompareKeep,
  kQuickExchange,
  kQuickDrop,
  kQuickDropPlaced,
  kQuickSorted,
  kQuickSortedOne,
};

extern const LessonScript kSequentialSearchLesson;
enum SequentialSearchStep : int {
  kSequentialSearchBars,
  kSequentialSearchBarsOne,
  kSequentialSearchCompareEqual,
  kSequentialSearchCompareDiffer,
  kSequentialSearchSlideFound,
  kSequentialSearchDrop,
  kSequentialSearchFound,
  kSequentialSearchNotFound,
};

extern const LessonScript kMergeSortLesson;
// Fifteen rows, 0 to 14; an enumerator inserted midway renumbers those after it.
enum MergeSortStep : int {
  kMergeSortBars,
  kMergeSortBarsSingle,
  kMergeSortOpenTakeLeft,
  kMergeSortOpenTakeRight,
  kMergeSortCompareTakeLeft,
  kMergeSortCompareTakeRight,
  kMergeSortDrop,
  kMergeSortTakeLeft,
  kMergeSortTakeRight,
  kMergeSortRestLeft,
  kMergeSortRestRight,
  kMergeSortCopyBack,
  kMergeSortCopyBackLast,
  kMergeSortSorted,
  kMergeSortSingleSorted,
};

extern const LessonScript kMergeTwoLesson;
// Unscoped enumerators share the global namespace, so the prefix keeps kMergeTwoDrop apart from
// kMergeSortDrop.
enum MergeTwoStep : int {
  kMergeTwoBars,
  kMergeTwoBarsSingle,
  kMergeTwoHalvesSorted,
  kMergeTwoCompareTakeA,
  kMergeTwoCompareTakeB,
  kMergeTwoDrop,
  kMergeTwoTakeA,
  kMergeTwoTakeB,
  kMergeTwoRestA,
  kMergeTwoRestB,
  kMergeTwoResult,
  kMergeTwoDone,
};
