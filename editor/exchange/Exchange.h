// Satellite lists and workbooks in and out. The importers and the exporter
// work on the definition and the record tree only; they never talk to the
// person. They return what happened, and the session shows the message,
// reloads the template or runs the finish steps.
#pragma once

#include <string>
#include <utility>

#include "model/DataDefinition.h"
#include "model/Outcome.h"
#include "model/RecordTree.h"

namespace tavrenol {

struct ImportResult {
  enum class End {
    Nothing,    // returned at once: no message, the tree as the importer left it
    Stopped,    // message (if any) shown; the records inserted so far stay
    Abandoned,  // message (if any) shown, then the template is loaded again (empties the tree)
    Completed,  // the summary goes to the status bar and the finish steps run
  };
  End end = End::Nothing;
  std::string message;  // shown with an OK button before anything else; empty for none
  std::string summary;  // "Imported Tables: ..." when completed

  static ImportResult Stopped(std::string message) { return {End::Stopped, std::move(message), {}}; }
  static ImportResult Abandoned(std::string message) { return {End::Abandoned, std::move(message), {}}; }
  static ImportResult Completed(std::string summary) { return {End::Completed, {}, std::move(summary)}; }
};

// message: shown with an OK button when not ok; empty for none.
struct ExportResult : Outcome {
  // Written, but some records will not read back apart: shown after the export.
  std::string warning;
};

// Each importer fills an empty tree from the file at path.
ImportResult ImportIniSatelliteList(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path);
ImportResult ImportXmlSatelliteList(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path);
ImportResult ImportWorkbook(const DataDefinition& definition, RecordTree& tree, const std::string& path);

// Writes the tree as a workbook at path. Nothing is left half-written: the
// target is replaced only by a complete workbook.
ExportResult ExportWorkbook(const DataDefinition& definition, const RecordTree& tree,
                            const std::string& path);

}  // namespace tavrenol
