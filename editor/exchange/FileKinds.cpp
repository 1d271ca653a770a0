#include "exchange/FileKinds.h"

#include <algorithm>
#include <fstream>

#include "exchange/ValueRange.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// Enough for every signature and for the broadcast formats' first lines.
constexpr std::size_t kHeadBytes = 64 * 1024;

bool BeginsWith(std::string_view head, std::string_view prefix) {
  return head.substr(0, prefix.size()) == prefix;
}

bool ImageContent(std::string_view head) {
  return BeginsWith(head, "DAOL");
}
bool ZipContent(std::string_view head) {
  return BeginsWith(head, std::string_view("PK\x03\x04", 4));
}
bool Ole2Content(std::string_view head) {
  return BeginsWith(head, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}
template <BroadcastFormat F>
bool BroadcastContent(std::string_view head) {
  return DetectBroadcastFormat(head) == F;
}

const std::string& TextAt(const RecordNode& r, int field) {
  static const std::string kNone;
  return static_cast<std::size_t>(field) < r.texts().size() ? r.texts()[static_cast<std::size_t>(field)]
                                                            : kNone;
}

// Holds an INI list's records to their fields' ranges: a record with a
// value outside its range goes (a satellite with its transponders).
void LeaveOutOfRangeRecords(const DataDefinition& def, RecordTree& tree,
                            std::vector<SkippedListRecord>& skipped) {
  // The first shown field whose text is outside its range; -1 for none.
  const auto outOfRange = [&](const RecordNode& r) {
    const TableDefinition* t = def.table(r.table());
    for (int i = 0; t && i < t->fieldCount; ++i) {
      const FieldDefinition& f = t->fields[static_cast<std::size_t>(i)];
      if (f.display == 0 || f.optionCount() != 1 || f.options.front().empty()) continue;
      if (!IsValueInRange(TextAt(r, i), f.options.front())) return i;
    }
    return -1;
  };
  const auto skip = [&](const RecordNode& r, const std::string& satellite, std::size_t s, int t, int field) {
    const FieldDefinition& f =
        def.tables[static_cast<std::size_t>(r.table())].fields[static_cast<std::size_t>(field)];
    skipped.push_back({satellite, static_cast<int>(s), t, f.name, TextAt(r, field), f.options.front()});
  };
  std::vector<RecordNode*> gone;
  const RecordList& sats = tree.children(RecordParent(def.rootTables.front().node));
  for (std::size_t s = 0; s < sats.size(); ++s) {
    RecordNode& sat = *sats[s];
    const std::string label = tree.label(&sat);
    if (const int field = outOfRange(sat); field >= 0) {
      skip(sat, label, s, -1, field);
      gone.push_back(&sat);
      continue;
    }
    for (std::size_t i = 0; i < sat.children().size(); ++i) {
      RecordNode& tp = *sat.children()[i];
      if (const int field = outOfRange(tp); field >= 0) {
        skip(tp, label, s, static_cast<int>(i), field);
        gone.push_back(&tp);
      }
    }
  }
  for (RecordNode* r : gone) tree.removeRecord(r);
}

ImportResult ReadXml(const DataDefinition& def, RecordTree& tree, const std::string& path,
                     const ReadOptions& o) {
  return o.skipped ? ImportXmlSatelliteList(def, tree, path, *o.skipped)
                   : ImportXmlSatelliteList(def, tree, path);
}

ImportResult ReadIni(const DataDefinition& def, RecordTree& tree, const std::string& path,
                     const ReadOptions& o) {
  if (o.skipped && def.rootTables.empty()) return {};
  ImportResult r = ImportIniSatelliteList(def, tree, path);
  if (o.skipped && r.end == ImportResult::End::Completed) LeaveOutOfRangeRecords(def, tree, *o.skipped);
  return r;
}

ImportResult ReadWorkbook(const DataDefinition& def, RecordTree& tree, const std::string& path,
                          const ReadOptions&) {
  return ImportWorkbook(def, tree, path);
}

// A scan table or channel list opened as a document of its own: imported
// into the empty tree; a refusal leaves the open document as it was.
ImportResult ReadBroadcast(const DataDefinition& def, RecordTree& tree, const std::string& path,
                           const ReadOptions& o) {
  const BroadcastImportResult r =
      ImportBroadcastList(def, tree, ReadBroadcastList(path, BroadcastEntryLimit(def)), o.broadcast);
  return r.imported ? ImportResult::Completed(r.message) : ImportResult::Stopped(r.message);
}

// A channel order holds numbers for services, not records: it is applied to
// a document (ChannelPlan.h), never opened as one.
ImportResult RefuseChannelOrder(const DataDefinition&, RecordTree&, const std::string& path, const ReadOptions&) {
  return ImportResult::Stopped(FillText(
      TR_TEXT("Exchange", "\"%1\" is a channel order: it numbers the services of a document, it holds none."),
      {path}));
}

std::vector<FileKindEntry> MakeTable() {
  // ".conf" names three broadcast formats: the content tells them apart, and
  // a ".conf" that is none of them reads as a VDR list, whose reader says why.
  return {
      {FileKind::Image, {"bin"}, ImageContent, BroadcastFormat::Unknown, nullptr, true},
      {FileKind::XmlList, {"xml"}, nullptr, BroadcastFormat::Unknown, ReadXml, false},
      {FileKind::IniList, {"ini"}, nullptr, BroadcastFormat::Unknown, ReadIni, false},
      {FileKind::Workbook, {"xlsx"}, ZipContent, BroadcastFormat::Unknown, ReadWorkbook, true},
      {FileKind::OldWorkbook, {"xls"}, Ole2Content, BroadcastFormat::Unknown, ReadWorkbook, false},
      {FileKind::VdrChannels,
       {"conf"},
       BroadcastContent<BroadcastFormat::Vdr>,
       BroadcastFormat::Vdr,
       ReadBroadcast,
       true},
      {FileKind::Dvbv5,
       {"conf"},
       BroadcastContent<BroadcastFormat::Dvbv5>,
       BroadcastFormat::Dvbv5,
       ReadBroadcast,
       true},
      {FileKind::ZapList,
       {"conf"},
       BroadcastContent<BroadcastFormat::Zap>,
       BroadcastFormat::Zap,
       ReadBroadcast,
       false},
      {FileKind::ChannelScan,
       {},
       BroadcastContent<BroadcastFormat::Channel>,
       BroadcastFormat::Channel,
       ReadBroadcast,
       false},
      {FileKind::ChannelOrder, {"txt"}, nullptr, BroadcastFormat::Unknown, RefuseChannelOrder, true},
  };
}

bool HasEnding(const FileKindEntry& e, const std::string& ending) {
  return !ending.empty() && std::find(e.endings.begin(), e.endings.end(), ending) != e.endings.end();
}

std::string ReadHead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(kHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return head;
}

}  // namespace

std::string FileKindEntry::pattern() const {
  return endings.empty() ? std::string() : "*." + std::string(endings.front());
}

const std::vector<FileKindEntry>& FileKinds() {
  static const std::vector<FileKindEntry> table = MakeTable();
  return table;
}

const FileKindEntry& FileKindOf(FileKind kind) {
  static const FileKindEntry kNone;
  for (const FileKindEntry& e : FileKinds())
    if (e.kind == kind) return e;
  return kNone;
}

std::string LowerEnding(const std::string& path) {
  const std::size_t sep = path.find_last_of("/\\");
  const std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return {};
  std::string ending = name.substr(dot + 1);
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return ending;
}

FileKind RecogniseFile(const std::string& path, std::string_view head) {
  const std::string ending = LowerEnding(path);
  std::vector<const FileKindEntry*> named;
  for (const FileKindEntry& e : FileKinds())
    if (HasEnding(e, ending)) named.push_back(&e);
  if (named.size() == 1) return named.front()->kind;
  if (!named.empty()) {
    // The broadcast formats are told apart by content whatever the name says.
    for (const FileKindEntry& e : FileKinds())
      if (e.broadcastList() && e.content && e.content(head)) return e.kind;
    return named.front()->kind;
  }
  for (const FileKindEntry& e : FileKinds())
    if (e.content && e.content(head)) return e.kind;
  return FileKind::Unknown;
}

FileKind RecogniseFile(const std::string& path) {
  const std::string ending = LowerEnding(path);
  const auto named = std::count_if(FileKinds().begin(), FileKinds().end(),
                                   [&](const FileKindEntry& e) { return HasEnding(e, ending); });
  // One kind for the ending: the file is not read here (it may not exist).
  if (named == 1) return RecogniseFile(path, {});
  return RecogniseFile(path, ReadHead(path));
}

FileKind OutputKind(const std::string& path, BroadcastFormat channelFormat) {
  const std::string ending = LowerEnding(path);
  FileKind first = FileKind::Unknown;
  for (const FileKindEntry& e : FileKinds()) {
    if (!e.writable || !HasEnding(e, ending)) continue;
    if (!e.broadcastList() || e.broadcast == channelFormat) return e.kind;
    if (first == FileKind::Unknown) first = e.kind;
  }
  return first;
}

std::string EndingsOf(const std::vector<FileKind>& kinds) {
  std::vector<std::string> endings;
  for (const FileKindEntry& e : FileKinds()) {
    if (e.endings.empty() || std::find(kinds.begin(), kinds.end(), e.kind) == kinds.end()) continue;
    const std::string ending = "." + std::string(e.endings.front());
    if (std::find(endings.begin(), endings.end(), ending) == endings.end()) endings.push_back(ending);
  }
  std::string text;
  for (const std::string& e : endings) text += (text.empty() ? "" : ", ") + e;
  return text;
}

std::string WritableEndings() {
  return EndingsOf(WritableKinds());
}

std::string ReadableEndings() {
  return EndingsOf(ReadableKinds());
}

std::string DialogFilter(const std::vector<FileKind>& kinds, bool allSupported) {
  std::vector<std::string> patterns;
  for (const FileKindEntry& e : FileKinds()) {
    if (std::find(kinds.begin(), kinds.end(), e.kind) == kinds.end()) continue;
    const std::string p = e.pattern();
    if (!p.empty() && std::find(patterns.begin(), patterns.end(), p) == patterns.end()) patterns.push_back(p);
  }
  std::string filter;
  if (allSupported && !patterns.empty()) {
    filter = "All supported files|";
    for (std::size_t i = 0; i < patterns.size(); ++i) filter += (i ? ";" : "") + patterns[i];
    filter += "|";
  }
  for (const std::string& p : patterns) filter += p + "|" + p + "|";
  return filter + "All Files(*.*)|*.*||";
}

std::vector<FileKind> ReadableKinds() {
  std::vector<FileKind> kinds;
  for (const FileKindEntry& e : FileKinds())
    if (e.read != RefuseChannelOrder) kinds.push_back(e.kind);
  return kinds;
}

std::vector<FileKind> WritableKinds() {
  std::vector<FileKind> kinds;
  for (const FileKindEntry& e : FileKinds())
    if (e.writable) kinds.push_back(e.kind);
  return kinds;
}

ImportResult ReadFileOfKind(FileKind kind, const DataDefinition& definition, RecordTree& tree,
                            const std::string& path, const ReadOptions& options) {
  const FileKindEntry& e = FileKindOf(kind);
  return e.read ? e.read(definition, tree, path, options) : ImportResult{};
}

ImportResult ReadSatelliteList(const DataDefinition& definition, RecordTree& tree, const std::string& path,
                               std::vector<SkippedListRecord>& skipped) {
  const FileKind kind = RecogniseFile(path);
  if (kind != FileKind::XmlList && kind != FileKind::IniList) return {};
  ReadOptions o;
  o.skipped = &skipped;
  return ReadFileOfKind(kind, definition, tree, path, o);
}

}  // namespace tavrenol
