// channels.conf of the Linux video disk recorder written by our own writer,
// which keeps what the DVB library's entries have no place for: video and
// audio stream types, Dolby PIDs, the PCR and teletext PIDs, CA ids, PLP ids
// and channel numbers (":@N" group lines). ParseVdrChannels reads it back.
#pragma once

#include <cstddef>
#include <string>

#include "exchange/broadcast/BroadcastList.h"

namespace tavrenol {

// What a channel line could not hold, counted.
struct VdrLosses {
  std::size_t bareTransponders = 0;  // a line is a service: one without services has none
  std::size_t channelNumbers = 0;    // a number given twice: numbers only grow down the file
  std::size_t names = 0;             // a name with "," or ";", which end a name there
};

// The lines of list's services, in the order of their channel numbers (the
// services without one last, in list order); each number that does not
// follow from the one before is set by a ":@N" group line before it.
std::string FormatVdrChannels(const BroadcastList& list, VdrLosses& losses);

}  // namespace tavrenol
