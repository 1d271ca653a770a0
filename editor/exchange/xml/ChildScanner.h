// Walks XML text just far enough to find element boundaries (comments,
// CDATA sections, processing instructions, declarations and quoted attribute
// values are skipped whole), as the text arrives piece by piece.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tavrenol::xlsx {

// Rows are parsed in batches of about this much XML, and no single row (or
// shared string) may hold more than the second figure: tinyxml2 takes some
// 25 bytes of memory for each byte of tiny elements, and even a row of full
// cells in rich text per character stays below it.
inline constexpr std::size_t kBatchBytes = 1u << 20;
inline constexpr std::size_t kMaxBatchBytes = 4u << 20;

class ChildScanner {
 public:
  // Parent: the parent's start tag has been read; the text at position()
  // begins its children.
  enum class Status { More, Done, Error, Parent };
  using Batch = std::function<bool(std::string_view)>;

  // With stopAtParent, scan() returns Parent once the parent's start tag is
  // read, so its children may be read another way up to a child for which
  // resumeAt() hands the scan back.
  explicit ChildScanner(std::string_view parent, bool stopAtParent = false)
      : parent_(parent), stopAtParent_(stopAtParent) {}
  bool found() const { return found_; }
  std::size_t position() const { return pos_; }
  // Scans on from pos, where a child of the parent (or text between two)
  // starts, in a buffer whose text before pos is no longer needed.
  void resumeAt(std::size_t pos) {
    pos_ = pos;
    batchBegin_ = kNone;
  }

  // Scans what buffer holds past the last call. Calls batch with runs of
  // whole child elements of the first element named parent (local name),
  // about kBatchBytes at a time, and drops from buffer what is no longer
  // needed. atEnd tells that no more text follows.
  Status scan(std::string& buffer, bool atEnd, const Batch& batch);

 private:
  static constexpr std::size_t kNone = std::string::npos;

  Status scanSome(const std::string& buffer, bool atEnd, const Batch& batch);
  bool childEnded(std::string_view xml, std::size_t end, const Batch& batch);

  std::string_view parent_;
  bool stopAtParent_ = false;
  bool found_ = false;
  std::size_t pos_ = 0;
  long depth_ = 0;
  long parentDepth_ = -1;
  std::size_t batchBegin_ = kNone;
  std::size_t batchEnd_ = 0;
};

}  // namespace tavrenol::xlsx
