// The formats the DVB library reads (DVBv5 scan tables and channel files,
// legacy "channel" scan tables, zap lists), read through it. Internal to the
// broadcast readers and their fuzz target.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/broadcast/BroadcastList.h"

struct dvb_file;

namespace tavrenol {

// Reads bytes of list.format through the library. Lines the library would
// choke on (an unknown key, a value of the wrong shape or length, a field
// count this list does not have) are left out before it sees them; a line
// it refuses is left out with its message and the rest read again. Sets
// list.ok, or list.message when the library refuses the file as a whole or
// the file has more than maxEntries entries (0: any number).
void ReadWithLibdvbv5(std::string_view bytes, BroadcastList& list, std::size_t maxEntries = 0);

// Per data line of a zap list, what the library drops: the polarisation.
struct ZapLine {
  int line = 0;
  char polarization = 0;
};

// Converts the entries of a file the library has read into list. lines holds
// each entry's line number (missing ones count as 0); zapLines, for a zap
// list, the values read beside the library.
void AppendDvbEntries(const dvb_file& file, BroadcastFormat format, const std::vector<int>& lines,
                      const std::vector<ZapLine>& zapLines, BroadcastList& list);

// The text of list as the library writes it: a DVBv5 channel file (a
// transponder without services becomes an entry of its own), a legacy scan
// table (format Channel: transponders only) or a zap list (format Zap:
// services only). Returns the entries written, or -1 with message set.
int FormatWithLibdvbv5(const BroadcastList& list, BroadcastFormat format, std::string& text,
                       std::string& message);

}  // namespace tavrenol
