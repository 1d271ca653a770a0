// Taking changes of a comparison over into the open document, which makes
// Compare With a merge of any two databases.
#pragma once

#include <cstddef>
#include <vector>

#include "quality/Compare.h"

namespace tavrenol {

class EditorSession;

struct TakeOverReport {
  int taken = 0;    // entries whose change was made
  int refused = 0;  // entries that could not be taken over (see the rules below)
};

// Makes the session's document like the comparison's second document for the
// entries at indices, all in one undoable step. The comparison's first
// document must be the session's tree as it is now. Per entry: an added
// record is copied in with everything under it (a record whose parent was
// added too brings that parent instead); a removed record goes; changed
// fields take the second document's texts; a moved service goes to the
// transponder it stands on there; a renumbered one takes its number (or its
// place among its siblings). A service moved to a transponder the document
// lacks, or an entry whose records left the document, is refused.
TakeOverReport TakeOverChanges(EditorSession& session, const Comparison& comparison,
                               const std::vector<std::size_t>& indices);

}  // namespace tavrenol
