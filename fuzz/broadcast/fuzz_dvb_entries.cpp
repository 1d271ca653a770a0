// Entries as the DVB library hands them over, made up from the bytes
// (any property with any value, any PIDs and names), converted and
// imported into the default template.
#include <libdvbv5/dvb-file.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "broadcast_fuzz_support.h"
#include "exchange/broadcast/LibDvbFiles.h"

using namespace tavrenol;

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t word() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
    return v;
  }
  // A few properties of interest mostly, anything now and then.
  std::uint32_t command() {
    static constexpr std::uint32_t kCommands[] = {DTV_DELIVERY_SYSTEM,
                                                  DTV_FREQUENCY,
                                                  DTV_SYMBOL_RATE,
                                                  DTV_POLARIZATION,
                                                  DTV_INNER_FEC,
                                                  DTV_CODE_RATE_HP,
                                                  DTV_MODULATION,
                                                  DTV_BANDWIDTH_HZ,
                                                  DTV_TRANSMISSION_MODE,
                                                  DTV_GUARD_INTERVAL,
                                                  DTV_HIERARCHY,
                                                  DTV_STREAM_ID,
                                                  DTV_SCRAMBLING_SEQUENCE_INDEX};
    const std::uint8_t b = byte();
    return b < 200 ? kCommands[b % std::size(kCommands)] : word();
  }
  std::uint32_t value() {
    const std::uint8_t b = byte();
    return b < 128 ? b % 40 : word();
  }
  char* text() {
    const std::size_t n = byte() % 64;
    char* s = static_cast<char*>(std::calloc(n + 1, 1));
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(byte());
    return s;
  }
  std::uint16_t* pids(unsigned& count) {
    count = byte() % 5;
    if (count == 0) return nullptr;
    auto* p = static_cast<std::uint16_t*>(std::calloc(count, sizeof(std::uint16_t)));
    for (unsigned i = 0; i < count; ++i) p[i] = static_cast<std::uint16_t>(word());
    return p;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const BroadcastFormat format = static_cast<BroadcastFormat>(1 + in.byte() % 4);
  auto* file = static_cast<dvb_file*>(std::calloc(1, sizeof(dvb_file)));
  dvb_entry** tail = &file->first_entry;
  std::vector<int> lines;
  std::vector<ZapLine> zap;
  for (int n = 0; !in.empty() && n < 64; ++n) {
    auto* e = static_cast<dvb_entry*>(std::calloc(1, sizeof(dvb_entry)));
    e->n_props = in.byte() % 16;
    for (unsigned i = 0; i < e->n_props; ++i) {
      e->props[i].cmd = in.command();
      e->props[i].u.data = in.value();
    }
    e->service_id = static_cast<std::uint16_t>(in.word());
    e->video_pid = in.pids(e->video_pid_len);
    e->audio_pid = in.pids(e->audio_pid_len);
    if (in.byte() & 1) e->channel = in.text();
    if (in.byte() & 1) e->vchannel = in.text();
    e->network_id = static_cast<std::uint16_t>(in.word());
    e->transport_id = static_cast<std::uint16_t>(in.word());
    *tail = e;
    tail = &e->next;
    lines.push_back(n + 1);
    zap.push_back({n + 1, static_cast<char>("HVLRX"[in.byte() % 5])});
  }
  BroadcastList list;
  list.ok = true;
  list.name = "Astra-19.2E";
  list.format = format;
  AppendDvbEntries(*file, format, lines, zap, list);
  dvb_file_free(file);
  fuzz::CheckList(list, 64);
  fuzz::CheckBroadcastImport(list);
  return 0;
}
