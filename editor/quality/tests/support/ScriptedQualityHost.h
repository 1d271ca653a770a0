// The scripted session host that answers the quality commands' dialogs too.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedHost.h"
#include "quality/QualityHost.h"

namespace tavrenol::test {

class ScriptedQualityHost : public ScriptedHost, public QualityHost {
 public:
  // Every list of problems shown, with whether it came before a save, and
  // the answers given in turn (Save Anyway when they run out).
  std::vector<std::pair<std::vector<Problem>, bool>> problemLists;
  std::deque<ProblemsAnswer> problemAnswers;
  // Merge previews: per preview the options the person ends with (nothing:
  // cancelled; no entry: cancelled); each preview's plans are kept.
  std::deque<std::optional<MergeOptions>> mergeAnswers;
  std::vector<std::vector<std::string>> mergePreviews;

  ProblemsAnswer showProblems(const std::vector<Problem>& problems, bool beforeSave) override {
    problemLists.emplace_back(problems, beforeSave);
    if (problemAnswers.empty()) return ProblemsAnswer::SaveAnyway;
    const ProblemsAnswer a = problemAnswers.front();
    problemAnswers.pop_front();
    return a;
  }
  std::optional<MergeOptions> reviewMerge(
      const std::string&, const MergeOptions& options,
      const std::function<MergePlan(const MergeOptions&)>& plan) override {
    std::optional<MergeOptions> answer;
    if (!mergeAnswers.empty()) {
      answer = mergeAnswers.front();
      mergeAnswers.pop_front();
    }
    // The preview as the dialog first shows it, then as the chosen options show it.
    mergePreviews.push_back(DescribeMerge(plan(options)));
    if (answer) mergePreviews.push_back(DescribeMerge(plan(*answer)));
    return answer;
  }
};

}  // namespace tavrenol::test
