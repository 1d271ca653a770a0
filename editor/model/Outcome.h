// What an operation of the editor's layers returns when it can fail:
// whether it succeeded and, when not, why, in words for the person. Results
// that carry more derive from it.
#pragma once

#include <string>
#include <utility>

namespace tavrenol {

struct Outcome {
  bool ok = false;
  std::string message;  // why not, when not ok; empty for no message

  static Outcome Done() { return {true, {}}; }
  static Outcome Failed(std::string why) { return {false, std::move(why)}; }
};

}  // namespace tavrenol
