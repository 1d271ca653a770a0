#include "session/ChannelLists.h"

#include <algorithm>
#include <climits>

#include "exchange/FileKinds.h"
#include "exchange/broadcast/BroadcastExport.h"
#include "model/TextRules.h"
#include "replacement/ReplacementFile.h"
#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

struct Family {
  DeliveryFamily family;
  const char* word;
};
constexpr Family kFamilies[] = {{DeliveryFamily::Satellite, "satellite"},
                                {DeliveryFamily::Terrestrial, "terrestrial"},
                                {DeliveryFamily::Cable, "cable"}};

// The status after an export: the entries written (counted), in the format %1.
std::string WrittenText(DeliveryFamily family, int n) {
  switch (family) {
    case DeliveryFamily::Satellite:
      return TR_TEXT("Quality", "Written: %Ln satellite entr(y|ies) (%1)", nullptr, n);
    case DeliveryFamily::Terrestrial:
      return TR_TEXT("Quality", "Written: %Ln terrestrial entr(y|ies) (%1)", nullptr, n);
    default:
      break;
  }
  return TR_TEXT("Quality", "Written: %Ln cable entr(y|ies) (%1)", nullptr, n);
}

const Family* FamilyEntry(DeliveryFamily family) {
  for (const Family& f : kFamilies)
    if (f.family == family) return &f;
  return nullptr;
}

// The chain the node lies in: its outline node, or its records' root.
bool InChain(RecordParent node, const BroadcastChain& chain) {
  if (node.node) return node.node == chain.node;
  for (RecordNode* r = node.record; r; r = r->parentRecord())
    if (!r->parentRecord()) return r->rootNode() == chain.node;
  return false;
}

}  // namespace

const char* DeliveryFamilyWord(DeliveryFamily family) {
  const Family* f = FamilyEntry(family);
  return f ? f->word : "";
}

std::size_t TranspondersWithoutServices(const RecordTree& tree, const BroadcastChain& chain) {
  std::size_t bare = 0;
  for (const auto& delivery : tree.children(chain.node))
    for (const auto& tp : delivery->children()) bare += tp->children().empty() ? 1 : 0;
  return bare;
}

ChannelListChoice ChooseChannelListSystem(const DataDefinition& definition, const RecordTree& tree,
                                          BroadcastFormat format, DeliveryFamily requested,
                                          RecordParent preferred) {
  ChannelListChoice choice;
  for (const Family& f : kFamilies) {
    if (requested != DeliveryFamily::None && requested != f.family) continue;
    const BroadcastChain chain = FindBroadcastChain(definition, f.family);
    if (!chain.valid() || tree.children(chain.node).empty()) continue;
    choice.holding.push_back(f.family);
    if (InChain(preferred, chain)) choice.family = f.family;
  }
  if (choice.family == DeliveryFamily::None && choice.holding.size() == 1)
    choice.family = choice.holding.front();
  // A VDR line is a service: transponders without one have no place there.
  if (choice.family != DeliveryFamily::None && format == BroadcastFormat::Vdr)
    choice.bareTransponders =
        TranspondersWithoutServices(tree, FindBroadcastChain(definition, choice.family));
  return choice;
}

ChannelListWrite WriteChannelList(const DataDefinition& definition, const RecordTree& tree,
                                  DeliveryFamily family, const std::string& path, BroadcastFormat format) {
  ChannelListWrite w;
  const auto fail = [&](ChannelListWrite::Stage stage, std::string why) {
    w.failedAt = stage;
    w.message = std::move(why);
    return w;
  };
  ReplacementFile replacement;
  if (!replacement.prepare(path, ReplacementFile::Start::Empty))
    return fail(ChannelListWrite::Stage::Prepare, replacement.error());
  const BroadcastExportResult r = ExportBroadcastList(definition, tree, family, replacement.path(), format);
  if (!r.ok) return fail(ChannelListWrite::Stage::Export, r.message);
  if (!replacement.commit()) return fail(ChannelListWrite::Stage::Commit, replacement.error());
  w.ok = true;
  w.entries = r.entries;
  w.notKept = r.notKept;
  return w;
}

std::string DescribeChannelListWrite(const ChannelListWrite& write, DeliveryFamily family,
                                     BroadcastFormat format) {
  std::string text = FillText(WrittenText(family, write.entries), {BroadcastFormatName(format)});
  if (!write.notKept.empty())
    text += FillText(TR_TEXT("Quality", "; not kept: %1"), {DescribeNotKept(write.notKept)});
  return text;
}

bool ExportChannelList(EditorSession& session, BroadcastFormat format, const std::string& path) {
  if (!session.hasTemplate()) {
    session.showMessage(TR_TEXT("Quality", "No valid template!"));
    return false;
  }
  const DataDefinition& def = session.definition();
  const ChannelListChoice choice =
      ChooseChannelListSystem(def, session.tree(), format, DeliveryFamily::None, session.currentNode());
  if (choice.family == DeliveryFamily::None) {
    session.showMessage(choice.holding.empty()
                            ? TR_TEXT("Quality", "No records of a delivery system to export.")
                            : TR_TEXT("Quality", "Select a node of the delivery system to export."));
    return false;
  }
  const int bare = static_cast<int>(std::min<std::size_t>(choice.bareTransponders, INT_MAX));
  if (bare > 0 && !session.host().askYesNo(TR_TEXT("Quality",
                                                   "%Ln transponder(s) without services cannot be written to "
                                                   "a VDR channels.conf.\nWrite the rest?",
                                                   nullptr, bare),
                                           TR_TEXT("Quality", "Export")))
    return false;
  std::string target = path;
  if (target.empty()) {
    FileDialogOptions o;
    o.defaultExtension = "conf";
    o.initialName = "channels";
    o.filter = DialogFilter({format == BroadcastFormat::Dvbv5 ? FileKind::Dvbv5 : FileKind::VdrChannels});
    o.hideReadOnly = true;
    o.overwritePrompt = true;
    const auto chosen = session.host().chooseSaveFile(o);
    if (!chosen) return false;
    target = *chosen;
  }
  const ChannelListWrite w = WriteChannelList(def, session.tree(), choice.family, target, format);
  if (!w.ok) {
    session.showMessage(
        FillText(TR_TEXT("Quality", "Failed to write the channel list \"%1\"\n%2"), {target, w.message}));
    return false;
  }
  const std::string written = DescribeChannelListWrite(w, choice.family, format);
  session.setStatusText(written);
  // What the file could not hold is said where it cannot be missed.
  if (!w.notKept.empty()) session.showMessage(written, MessageIcon::Information);
  return true;
}

}  // namespace tavrenol
