#pragma once
// Sets a flag for as long as a scope lasts, and gives it back its earlier value however the
// scope is left (a return, an exception thrown through it), so such scopes may nest.

class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag = true; }
  ~FlagScope() { flag_ = previous_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool previous_;
};
