#pragma once
// Going back a move. A demonstration is a function of what it starts from (its inputs, the
// picture, the drawing state, the random generator), so it can be run again from that start
// and be exactly where it was at any move. Such a run again is a catch-up: its pauses take
// no time and show nothing until the chosen move begins (its `MarkMoveBegins`), where it
// stands frozen. When the demonstration starts, one catch-up run to its closing prompt,
// never shown, counts its moves.
//
// MoveReplay is the console's record of where the replayable demonstration in force is;
// RunReplayable (platform/bgi/replayable_run.h) is the loop that runs one, again from its
// start whenever the console asks.

#include <optional>
#include <string>
#include <utility>

// Thrown from a pause or a move mark: run the demonstration again from its start, caught up
// to the move that the replay holds as its target.
struct ReplayFromStart {};
// Thrown where a catch-up run would wait for a key: it has reached its closing prompt.
struct ReplayRunEnded {};

class MoveReplay {
 public:
  // A catch-up to the very end: the counting run.
  static constexpr int kToTheEnd = 1 << 30;

  // A replayable demonstration begins, with its counting run; it ends.
  void Begin();
  void End();
  // A run from the start begins: no move is under way yet.
  void RunBegins() { move_ = 0; }
  // The counting run reached the closing prompt: that many moves.
  void Counted();

  // True while a demonstration in force can be replayed (its moves are counted).
  bool Ready() const { return active_ && moves_ > 0; }
  bool Active() const { return active_; }
  bool CatchingUp() const { return target_ != 0; }
  bool Counting() const { return target_ == kToTheEnd; }
  // Catch up (on from here, or in a run again from the start) to move `move`, from 1.
  void CatchUpTo(int move) { target_ = move; }
  int Target() const { return target_; }
  // A move begins; true when it is the target of a catch-up, which ends there.
  bool MoveBegins();
  // The move under way in this run (from 1; 0 before the first), and the number of moves.
  int Move() const { return move_; }
  int Moves() const { return moves_; }

  // A GIF of the demonstration from a move on: whether its run can write one (its loop
  // was given a way to), the teacher's ask as the core takes it (the move, 0 for the
  // start, and the pace in PauseSpeed's halvings), and the notice that says where it went,
  // to be shown once the demonstration is caught up again.
  struct GifAsked {
    int fromMove = 0;
    int speedHalvings = 0;
  };
  void SetWritesGifs(bool writes) { writesGifs_ = writes; }
  // What the pictures of the demonstration are named after: its method's menu label.
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Name() const { return name_; }
  bool WritesGifs() const { return writesGifs_; }
  void AskGif(GifAsked asked) { gifAsked_ = asked; }
  std::optional<GifAsked> TakeGifAsked() { return std::exchange(gifAsked_, std::nullopt); }
  void NoticeAfterCatchUp(std::string notice) { notice_ = std::move(notice); }
  std::string TakeNotice() { return std::exchange(notice_, std::string()); }

 private:
  bool writesGifs_ = false;
  std::string name_;
  std::optional<GifAsked> gifAsked_;
  std::string notice_;
  bool active_ = false;
  int move_ = 0;
  int moves_ = 0;
  int target_ = 0;
};

// True while the console in force runs a catch-up: nothing is shown or heard of it.
bool CatchingUp();

// Where the replayable demonstration in force stands: the moves begun in this run (0 before
// the first) and the number of its moves. Nothing outside one, or while its moves are still
// being counted.
struct ReplayStanding {
  int begun = 0;
  int moves = 0;
};
std::optional<ReplayStanding> ReplayInForce();
