// The editor session's host for a program without a window: messages go to
// standard error, every question is answered "no", and a file dialog is
// cancelled (the commands name their files to the session's operations).
// Problems found before a save are warned about on standard error, and the
// save goes on as it always did.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "quality/QualityHost.h"
#include "session/EditorHost.h"

namespace tavrenol::cli {

class CliHost : public EditorHost, public QualityHost {
 public:
  CliHost(std::ostream& err, std::string programName);

  // While set, messages name shown wherever they name file: the session
  // saves into a hidden temporary file, the person named OUTPUT. An empty
  // file ends it.
  void showFileAs(std::string file, std::string shown) {
    hiddenFile_ = std::move(file);
    shownFile_ = std::move(shown);
  }

  void showMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& caption) override;
  std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) override;
  std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) override;
  ProblemsAnswer showProblems(const std::vector<Problem>& problems, bool beforeSave) override;

 private:
  std::ostream& err_;
  std::string program_;
  std::string hiddenFile_;
  std::string shownFile_;
};

}  // namespace tavrenol::cli
