// What the data-quality commands need from whoever shows them, beside the
// session's own host: the list of problems and the merge preview.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quality/MergeList.h"
#include "quality/Validation.h"

namespace tavrenol {

// How the list of problems found before a save was closed.
enum class ProblemsAnswer { SaveAnyway, Cancel };

class QualityHost {
 public:
  virtual ~QualityHost() = default;

  // Lists the problems found in the records (table, record label, field,
  // what is wrong); a double click on one may call RevealRecord
  // (QualityCommands.h) with its path. Before a save the list has "Save
  // Anyway" and "Cancel"; otherwise (Check Database) it only closes, and the
  // answer is not looked at. A host without the list saves anyway.
  virtual ProblemsAnswer showProblems(const std::vector<Problem>& /*problems*/, bool /*beforeSave*/) {
    return ProblemsAnswer::SaveAnyway;
  }
  // The preview of merging the list at path: the host shows plan(options)
  // and plans again whenever the person changes an option. Returns the
  // options to merge with, or nothing when the person cancels. A host
  // without the preview merges nothing.
  virtual std::optional<MergeOptions> reviewMerge(
      const std::string& /*path*/, const MergeOptions& /*options*/,
      const std::function<MergePlan(const MergeOptions&)>& /*plan*/) {
    return std::nullopt;
  }
};

}  // namespace tavrenol
