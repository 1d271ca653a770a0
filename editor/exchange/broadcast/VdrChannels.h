// channels.conf of the Linux video disk recorder: our own reader, since the
// DVB library writes this format but cannot read it.
#pragma once

#include <string_view>

#include "exchange/broadcast/BroadcastList.h"

namespace tavrenol {

// Appends the transponders and services of every channel line to list and
// every line it cannot take to list.leftOut; sets list.ok. Group lines
// (":name") are skipped. Channels are numbered from 1 in order; a group
// line ":@12 name" makes the next one 12 unless the count is past that.
// Linear in the size of bytes.
void ParseVdrChannels(std::string_view bytes, BroadcastList& list);

}  // namespace tavrenol
