/*
 * Finds the child elements of the first element with a given local name in XML that arrives in
 * pieces, and hands them on in runs of whole children. scan() runs scanSome(), which walks tags
 * from pos_ with ReadTag and counts depth_ to tell when a child or the parent closes; childEnded()
 * decides when a run is large enough for the batch callback. After each call scan() erases the
 * consumed front of the buffer, so pos_, batchBegin_ and batchEnd_ always count from what remains,
 * and the next call must pass that same buffer with new text appended.
 */
#include "exchange/xml/ChildScanner.h"

#include <cstring>

#include "exchange/xml/XmlCharacters.h"

namespace tavrenol::xlsx {
namespace {

enum class Read { Complete, Incomplete, Malformed };
struct Tag {
  enum Kind { Open, Close, Other } kind = Other;
  std::string_view local;
  bool selfClosing = false;
  std::size_t end = 0;  // one past the closing '>'
};

Read SkipPast(std::string_view xml, std::size_t from, std::string_view terminator, std::size_t& end) {
  const std::size_t at = xml.find(terminator, from);
  if (at == std::string_view::npos) return Read::Incomplete;
  end = at + terminator.size();
  return Read::Complete;
}

Read ReadTag(std::string_view xml, std::size_t lt, Tag& tag) {
  const std::string_view rest = xml.substr(lt);
  // Fewer than nine bytes after a "<!" cannot yet tell a comment or declaration from "<![CDATA[",
  // which is nine long, so the tag waits for more text.
  if (rest.size() < 2 || (rest[1] == '!' && rest.size() < 9)) return Read::Incomplete;
  if (rest.starts_with("<!--")) return SkipPast(xml, lt + 4, "-->", tag.end);
  if (rest.starts_with("<![CDATA[")) return SkipPast(xml, lt + 9, "]]>", tag.end);
  if (rest.starts_with("<?")) return SkipPast(xml, lt + 2, "?>", tag.end);
  if (rest.starts_with("<!")) {
    // A declaration; an internal subset in brackets may hold '>'.
    int brackets = 0;
    // Counting brackets makes "<!DOCTYPE d [<!ENTITY e 'x'>]>" end only at its last '>', where the
    // count is back to zero.
    for (std::size_t i = lt + 2; i < xml.size(); ++i) {
      if (xml[i] == '[') ++brackets;
      if (xml[i] == ']') --brackets;
      if (xml[i] == '>' && brackets <= 0) {
        tag.end = i + 1;
        return Read::Complete;
      }
    }
    return Read::Incomplete;
  }
  std::size_t i = lt + 1;
  tag.kind = xml[i] == '/' ? Tag::Close : Tag::Open;
  if (tag.kind == Tag::Close) ++i;
  const std::size_t nameBegin = i;
  while (i < xml.size() && !std::strchr(" \t\r\n/>", xml[i])) ++i;
  if (i >= xml.size()) return Read::Incomplete;
  // An empty name, as in "</>" or "< a", is malformed rather than incomplete.
  if (i == nameBegin) return Read::Malformed;
  const std::string_view name = xml.substr(nameBegin, i - nameBegin);
  tag.local = xml_characters::LocalName(name);
  char quote = 0;
  // A '>' inside a quoted attribute value does not end the tag.
  for (; i < xml.size(); ++i) {
    const char c = xml[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      // In "<c/>" the byte before '>' is '/', so the element has no children and no end tag.
      tag.selfClosing = tag.kind == Tag::Open && xml[i - 1] == '/';
      tag.end = i + 1;
      return Read::Complete;
    }
  }
  return Read::Incomplete;
}

}  // namespace

ChildScanner::Status ChildScanner::scan(std::string& buffer, bool atEnd, const Batch& batch) {
  Status s = scanSome(buffer, atEnd, batch);
  // One child that alone outgrows any real row is refused before it is parsed.
  if (s == Status::More && batchBegin_ != kNone && buffer.size() - batchBegin_ > kMaxBatchBytes)
    s = Status::Error;
  // Keep only the unfinished batch or the unfinished tag.
  const std::size_t keep = batchBegin_ != kNone ? batchBegin_ : pos_;
  // Every position stored against the buffer shifts down by the erased amount; batchEnd_ is
  // shifted only while a run is pending, since childEnded() sets it afresh.
  buffer.erase(0, keep);
  pos_ -= keep;
  if (batchBegin_ != kNone) batchBegin_ -= keep, batchEnd_ -= keep;
  return s;
}

ChildScanner::Status ChildScanner::scanSome(const std::string& buffer, bool atEnd, const Batch& batch) {
  const std::string_view xml(buffer);
  while (true) {
    const std::size_t lt = xml.find('<', pos_);
    if (lt == std::string_view::npos) {
      pos_ = xml.size();
      if (!atEnd) return Status::More;
      // At the end of the text, a parent never found gives Done (found() tells the two apart),
      // while a parent still open gives Error.
      return parentDepth_ < 0 ? Status::Done : Status::Error;
    }
    Tag tag;
    const Read r = ReadTag(xml, lt, tag);
    if (r == Read::Malformed || (r == Read::Incomplete && atEnd)) return Status::Error;
    if (r == Read::Incomplete) {
      // The tag is read again from its '<' once more text has arrived.
      pos_ = lt;
      return Status::More;
    }
    pos_ = tag.end;
    if (tag.kind == Tag::Other) continue;
    if (tag.kind == Tag::Close) {
      // An end tag with no matching start tag brings depth_ below zero.
      if (--depth_ < 0) return Status::Error;
      if (parentDepth_ >= 0 && depth_ == parentDepth_) {
        // The parent ends: the last batch, and nothing more to read.
        if (batchBegin_ != kNone && !batch(xml.substr(batchBegin_, batchEnd_ - batchBegin_)))
          return Status::Error;
        batchBegin_ = kNone;
        return Status::Done;
      }
      // depth_ back at parentDepth_ + 1 means a direct child of the parent has just closed.
      if (parentDepth_ >= 0 && depth_ == parentDepth_ + 1 && !childEnded(xml, tag.end, batch))
        return Status::Error;
      continue;
    }
    if (parentDepth_ < 0 && tag.local == parent_) {
      found_ = true;
      if (tag.selfClosing) return Status::Done;
      // Once parentDepth_ is set, no later element is taken as the parent; its children open at
      // depth parentDepth_ + 1.
      parentDepth_ = depth_;
      if (stopAtParent_) {
        // The return skips the depth step at the end of the loop, so it is taken here.
        ++depth_;
        return Status::Parent;
      }
    } else if (parentDepth_ >= 0 && depth_ == parentDepth_ + 1) {
      // A run begins at its first child's '<', so any text between the children that follow is
      // part of it.
      if (batchBegin_ == kNone) batchBegin_ = lt;
      if (tag.selfClosing && !childEnded(xml, tag.end, batch)) return Status::Error;
    }
    if (!tag.selfClosing) ++depth_;
  }
}

bool ChildScanner::childEnded(std::string_view xml, std::size_t end, const Batch& batch) {
  batchEnd_ = end;
  // Children are gathered until the run reaches kBatchBytes: with children of 300 KB, the fourth
  // brings it to 1.2 MB, the four go to batch together, and the next child starts a new run.
  if (batchEnd_ - batchBegin_ < kBatchBytes) return true;
  const bool ok = batch(xml.substr(batchBegin_, batchEnd_ - batchBegin_));
  batchBegin_ = kNone;
  return ok;
}

}  // namespace tavrenol::xlsx
