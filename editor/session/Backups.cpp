#include "session/Backups.h"

#include <cstdlib>

#include "bridge/ImageBridge.h"
#include "exchange/FileKinds.h"
#include "model/Settings.h"
#include "model/TextRules.h"
#include "replacement/ReplacementFile.h"
#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {

std::size_t BackupCopiesSetting(const std::string& settingsFile) {
  if (settingsFile.empty()) return kDefaultBackupCopies;
  const std::string text(Trimmed(ReadProfileString(settingsFile, kSettingsSection, kBackupCopiesKey)));
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 6)
    return kDefaultBackupCopies;
  return static_cast<std::size_t>(std::strtoul(text.c_str(), nullptr, 10));
}

BackupsKept::BackupsKept(std::size_t retain, std::string root)
    : keeper_(std::make_unique<BackupKeeper>(BackupShelf(std::move(root)), retain)) {
  BackupKeeper* keeper = keeper_.get();
  ReplacementFile::SetReplaceHook([keeper](const std::string& target, std::string& why) {
    if (keeper->beforeReplace(target, why)) return true;
    why = FillText(TR_TEXT("Backups", "the old file could not be kept as a backup (%1)"), {why});
    return false;
  });
}

BackupsKept::~BackupsKept() {
  ReplacementFile::SetReplaceHook({});
}

std::vector<std::pair<std::string, std::size_t>> RecordCounts(const DataDefinition& definition,
                                                              const RecordTree& tree) {
  std::vector<std::size_t> counts(static_cast<std::size_t>(std::max(definition.tableCount, 0)), 0);
  std::vector<const RecordNode*> pending;
  for (const RootTableEntry& root : definition.rootTables)
    for (const auto& r : tree.children(RecordParent(root.node))) pending.push_back(r.get());
  while (!pending.empty()) {
    const RecordNode* r = pending.back();
    pending.pop_back();
    if (definition.validTable(r->table())) ++counts[static_cast<std::size_t>(r->table())];
    for (const auto& c : r->children()) pending.push_back(c.get());
  }
  std::vector<std::pair<std::string, std::size_t>> out;
  for (int t = 0; t < definition.tableCount; ++t)
    if (counts[static_cast<std::size_t>(t)] > 0)
      out.emplace_back(definition.table(t)->name, counts[static_cast<std::size_t>(t)]);
  return out;
}

bool ReadAside(const DataDefinition& definition, RecordTree& tree, const std::string& path,
               std::string& why) {
  const FileKind kind = RecogniseFile(path);
  if (kind == FileKind::Unknown) {
    why = FillText(TR_TEXT("Backups", "\"%1\" is no file the editor opens."), {path});
    return false;
  }
  if (kind == FileKind::Image) {
    const BridgeResult r = OpenImage(definition, tree, path);
    if (!r.ok()) why = r.cause.empty() ? r.argument : r.cause;
    return r.ok();
  }
  const ImportResult r = ReadFileOfKind(kind, definition, tree, path);
  if (r.end != ImportResult::End::Completed) why = r.message;
  return r.end == ImportResult::End::Completed;
}

std::vector<BackupListing> ListBackups(const DataDefinition& definition, const std::string& document,
                                       const BackupShelf& shelf) {
  std::vector<BackupListing> out;
  for (const BackupCopy& copy : shelf.copiesOf(document)) {
    BackupListing l;
    l.copy = copy;
    RecordTree tree(definition);
    tree.reset();
    l.readable = ReadAside(definition, tree, copy.path, l.why);
    if (l.readable) l.records = RecordCounts(definition, tree);
    out.push_back(std::move(l));
  }
  return out;
}

bool RestoreBackup(EditorSession& session, const std::string& copy) {
  const DataDefinition& def = session.definition();
  RecordTree incoming(def);
  incoming.reset();
  std::string why;
  if (def.rootTables.empty() || !ReadAside(def, incoming, copy, why)) {
    session.showMessage(
        FillText(TR_TEXT("Backups", "The backup \"%1\" could not be read.\n%2"), {copy, why}));
    return false;
  }
  RecordTree& tree = session.tree();
  const RecordParent home(def.rootTables.front().node);
  session.selectNode(home);
  auto step = std::make_unique<CompositeStep>(TR_TEXT("Backups", "Restore Backup"), home);
  for (const RootTableEntry& root : def.rootTables) {
    const RecordParent parent(root.node);
    std::vector<RecordNode*> present;
    for (const auto& r : tree.children(parent)) present.push_back(r.get());
    for (RecordNode* r : present) step->goneAfterApply(r);
    if (!present.empty())
      step->add(tree, session,
                std::make_unique<RemoveStep>(TR_TEXT("Backups", "Remove"), parent, present, StepFocus::Tree));
    std::vector<std::size_t> rows(incoming.children(parent).size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    std::vector<std::unique_ptr<RecordNode>> taken = incoming.takeRecords(parent, rows);
    for (const auto& r : taken) step->goneAfterRevert(r.get());
    if (!taken.empty())
      step->add(tree, session,
                std::make_unique<InsertStep>(TR_TEXT("Backups", "Add"), tree, parent, std::move(taken),
                                             StepFocus::Tree));
  }
  if (step->empty()) return false;
  session.applyStep(std::move(step));
  session.selectNode(home);
  session.setStatusText(FillText(TR_TEXT("Backups", "Restored the backup of %1"), {copy}));
  return true;
}

}  // namespace tavrenol
