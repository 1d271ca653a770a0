// Every kind of file the editor reads or writes, in one table: how a file of
// the kind is recognised, its file dialog pattern, how it reads into a
// RecordTree and whether it is written. Open, Save As, the imports, Merge and
// the command-line tool ask this table; nothing else decides by a file's name.
//
// Recognition: the name's ending, ignoring case; where the ending names
// several kinds (".conf") or none, the content decides (a zip or OLE2
// signature, a database image's "DAOL", the broadcast formats). An output's
// kind is decided by its ending alone.
//
// The database image is read and written through the image bridge, which
// this layer does not reach: its entry has no reader here, and the session
// (which links both) reads and writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/Exchange.h"
#include "exchange/XmlSatelliteList.h"
#include "exchange/broadcast/BroadcastImport.h"

namespace tavrenol {

enum class FileKind {
  Unknown,
  Image,        // .bin, the set-top box's database
  XmlList,      // .xml satellite list
  IniList,      // .ini satellite list
  Workbook,     // .xlsx
  OldWorkbook,  // .xls, read only
  Dvbv5,        // DVBv5 scan table or channel file
  ChannelScan,  // legacy "channel" scan table
  ZapList,      // zap channel list
  VdrChannels,  // VDR channels.conf
  ChannelOrder,  // .txt "number;name;ONID-TSID-SID" list: written, and read only as a reference order
};

// How a list is read. A lenient reading leaves out a record whose value is
// outside its field's range (a satellite with its transponders) and lists it
// in skipped; a strict one refuses the list.
struct ReadOptions {
  std::vector<SkippedListRecord>* skipped = nullptr;  // non-null: lenient
  BroadcastImportOptions broadcast;                   // scan tables and channel lists
};

// Reads the file at path into an empty tree of the definition.
using KindReader = ImportResult (*)(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path, const ReadOptions& options);

struct FileKindEntry {
  FileKind kind = FileKind::Unknown;
  std::vector<std::string_view> endings;             // without the dot, lower case; may be empty
  bool (*content)(std::string_view head) = nullptr;  // recognises the first bytes; none: by ending only
  BroadcastFormat broadcast = BroadcastFormat::Unknown;
  KindReader read = nullptr;  // none: the image, read through the bridge
  bool writable = false;
  bool broadcastList() const { return broadcast != BroadcastFormat::Unknown; }
  // "*.bin"; empty for a kind without an ending.
  std::string pattern() const;
};

// Every kind, in the order the dialogs list them.
const std::vector<FileKindEntry>& FileKinds();
const FileKindEntry& FileKindOf(FileKind kind);

// The file name's ending without the dot, in lower case; empty for none.
std::string LowerEnding(const std::string& path);

// The kind of an existing file: by its ending; by its first bytes where the
// ending names several kinds or none. Unknown when neither tells.
FileKind RecogniseFile(const std::string& path);
// The same from a name and the file's first bytes.
FileKind RecogniseFile(const std::string& path, std::string_view head);

// The kind an output named path is written as: by its ending alone. A
// ".conf" name is a channel list in channelFormat (Vdr or Dvbv5). Unknown
// when the table writes no kind of that ending.
FileKind OutputKind(const std::string& path, BroadcastFormat channelFormat = BroadcastFormat::Vdr);
// The endings of the kinds given, for messages: ".bin, .xlsx, .conf".
std::string EndingsOf(const std::vector<FileKind>& kinds);
std::string WritableEndings();
std::string ReadableEndings();

// A file dialog's filter ("description|pattern|...||") for the kinds given,
// each pattern once, ending with "All Files(*.*)"; allSupported puts one
// entry for all of them first.
std::string DialogFilter(const std::vector<FileKind>& kinds, bool allSupported = false);
// The kinds Open reads and Save As writes.
std::vector<FileKind> ReadableKinds();
std::vector<FileKind> WritableKinds();

// Reads path as a file of the kind into an empty tree. The image has no
// reader here (End::Nothing).
ImportResult ReadFileOfKind(FileKind kind, const DataDefinition& definition, RecordTree& tree,
                            const std::string& path, const ReadOptions& options = {});

// Reads a satellite list (XML or INI, by the table) leniently: a record with
// a value outside its field's range is left out and listed in skipped. INI
// lists, which their importer does not hold to ranges, are held to the
// ranges the record form holds them to. A file of another kind gives
// End::Nothing.
ImportResult ReadSatelliteList(const DataDefinition& definition, RecordTree& tree, const std::string& path,
                               std::vector<SkippedListRecord>& skipped);

}  // namespace tavrenol
