// Importing scan tables and channel lists into the open document. The files
// are read and mapped into a scratch copy of the records first, so a refusal
// (a file that is no list, a template without the roles) changes nothing;
// what the copy gained is then put into the open tree as one undoable step:
// new records inserted, found ones given their new texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "exchange/broadcast/BroadcastImport.h"
#include "model/DataDefinition.h"
#include "model/Outcome.h"
#include "model/RecordTree.h"
#include "session/ChannelLists.h"
#include "translation/Texts.h"

namespace tavrenol {

class EditorSession;

// The file dialogs' filters of the two import items, from the table of kinds.
std::string ScanTableFilter();
std::string ChannelListFilter();
inline constexpr const char* kMsgBroadcastNothing = TR_TEXT_NOOP("Quality", "The files change nothing.");

// A line that did not come in, with the file it is in.
struct BroadcastLeftOut {
  std::string file;  // the file's name without folder
  int line = 0;      // 0 when no single line is to blame
  std::string reason;
};

// message: why nothing can be imported; names the file.
struct BroadcastImportPlan : Outcome {
  BroadcastImportCounts counts;
  std::vector<BroadcastLeftOut> leftOut;
  // Entries that repeat an earlier one of their file ("file:12: repeats line 3").
  std::vector<BroadcastLeftOut> repeats;
  // Delivery records named apart from another of their name.
  std::vector<std::string> renamed;
  // The open records with the files imported, to be compared with them.
  std::shared_ptr<RecordTree> scratch;
};

// Reads the files in order and imports them into a copy of tree. A file
// refused by its reader or by the import refuses the whole plan.
BroadcastImportPlan PlanBroadcastImport(const DataDefinition& definition, const RecordTree& tree,
                                        const std::vector<std::string>& paths,
                                        const BroadcastImportOptions& options = {});

// "3 delivery records, 12 transponders (4 found), 80 services (2 updated)",
// then "; 2 entries repeat earlier ones" when some do.
std::string SummarizeBroadcastImport(const BroadcastImportCounts& counts);
// "file:12: reason" (no line number when there is none).
std::string DescribeLeftOut(const BroadcastLeftOut& l);

// Puts what the plan's copy gained into the session's records as one step,
// and says so in the status bar ("Imported: ...; 12 lines left out"). The
// tree must be as it was when planned. False when nothing changed.
bool ApplyBroadcastImport(EditorSession& session, const BroadcastImportPlan& plan);

// Import Scan Tables... and Import Channel List...: plans the files, shows
// the summary with the left-out lines and imports on Yes. A refusal is said
// in one message. Returns the plan (ok false when refused).
BroadcastImportPlan CommandImportBroadcast(EditorSession& session, const std::vector<std::string>& paths);

// Export VDR Channel List... and Export DVBv5 Channel File...: asks for a
// file and writes it as ExportChannelList (ChannelLists.h) does. True when a
// file was written.
bool CommandExportBroadcast(EditorSession& session, BroadcastFormat format);

}  // namespace tavrenol
