// The quality commands' host in the window: the list of problems and the
// merge preview, shown by the window's prompter.
#pragma once

#include "quality/QualityHost.h"

namespace tavrenol {

class HostedWindow;

class WindowQualityHost : public QualityHost {
 public:
  explicit WindowQualityHost(HostedWindow& window) : window_(window) {}

  // A double click on a problem reveals its record in the window.
  ProblemsAnswer showProblems(const std::vector<Problem>& problems, bool beforeSave) override;
  std::optional<MergeOptions> reviewMerge(const std::string& path, const MergeOptions& options,
                                          const std::function<MergePlan(const MergeOptions&)>& plan) override;

 private:
  HostedWindow& window_;
};

}  // namespace tavrenol
