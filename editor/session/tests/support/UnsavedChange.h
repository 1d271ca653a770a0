// An unsaved change made as the window makes one: Modify with OK and the
// texts left as they were is still one step of the history, so the session
// has unsaved changes while the records stay exactly as they were.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "session/EditSteps.h"
#include "session/EditorSession.h"

namespace tavrenol::test {

inline void MakeUnsavedChange(EditorSession& session) {
  RecordNode* record = nullptr;
  for (const RootTableEntry& root : session.definition().rootTables) {
    const RecordList& records = session.tree().children(RecordParent(root.node));
    if (!records.empty()) {
      record = records.front().get();
      break;
    }
  }
  ASSERT_NE(record, nullptr) << "no record to modify";
  ASSERT_TRUE(session.applyStep(
      std::make_unique<TextsStep>("Modify", record, record->texts(), record->texts(), StepFocus::List)));
  ASSERT_TRUE(session.modified());
}

}  // namespace tavrenol::test
