#include "ui/WindowQualityHost.h"

#include "quality/QualityCommands.h"
#include "ui/HostedWindow.h"
#include "ui/Prompter.h"

namespace tavrenol {

ProblemsAnswer WindowQualityHost::showProblems(const std::vector<Problem>& problems, bool beforeSave) {
  return window_.prompter().problems(
      window_.dialogParent(), problems, beforeSave,
      [this](const RecordPath& path) { RevealRecord(window_.session(), path); });
}

std::optional<MergeOptions> WindowQualityHost::reviewMerge(
    const std::string& path, const MergeOptions& options,
    const std::function<MergePlan(const MergeOptions&)>& plan) {
  return window_.prompter().mergePreview(window_.dialogParent(), path, options, plan);
}

}  // namespace tavrenol
