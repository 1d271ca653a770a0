#include "exchange/broadcast/BroadcastExport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "exchange/broadcast/BroadcastNames.h"
#include "exchange/broadcast/LibDvbFiles.h"
#include "exchange/broadcast/VdrWriter.h"
#include "model/TextRules.h"
#include "replacement/ReplacementFile.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

using namespace broadcast_detail;

class Reader {
 public:
  Reader(const DataDefinition& d, const RecordNode& record) : d_(d), record_(record) {}

  const std::string* text(FieldRole role) const {
    const int i = d_.fieldWithRole(record_.table(), role);
    if (i < 0 || i >= static_cast<int>(record_.texts().size())) return nullptr;
    return &record_.texts()[static_cast<std::size_t>(i)];
  }
  const FieldDefinition* field(FieldRole role) const {
    const int i = d_.fieldWithRole(record_.table(), role);
    return i < 0 ? nullptr
                 : &d_.tables[static_cast<std::size_t>(record_.table())].fields[static_cast<std::size_t>(i)];
  }
  // The stored number, or -1 when the field is missing or holds none.
  std::int64_t number(FieldRole role) const {
    const std::string* t = text(role);
    if (!t || !HasDigit(StoredPart(*t))) return -1;
    return static_cast<std::int64_t>(ReadUnsigned64(StoredPart(*t)));
  }
  // The number in Hz or symbols/s (TextUnitFactor).
  std::uint64_t scaled(FieldRole role) const {
    const FieldDefinition* f = field(role);
    const std::int64_t v = number(role);
    if (!f || v < 0) return 0;
    return static_cast<std::uint64_t>(v) * TextUnitFactor(*f);
  }
  template <class Values, class NamesOf>
  std::string choice(FieldRole role, const Values& values, NamesOf namesOf) const {
    const std::string* t = text(role);
    if (!t) return {};
    const std::string_view labelled = Labelled(role, *t);
    for (std::string_view v : values)
      if (LabelIs(labelled, namesOf(v))) return std::string(v);
    return {};
  }
  // A record's text may hold the stored value only ("2", as a template's
  // default gives it): the choice with that value names it.
  std::string_view Labelled(FieldRole role, const std::string& t) const {
    if (const FieldDefinition* f = field(role);
        f && f->optionCount() >= 2 && t.find(':') == std::string::npos)
      for (const std::string& o : f->options)
        if (StoredPart(o) == t) return o;
    return t;
  }

 private:
  const DataDefinition& d_;
  const RecordNode& record_;
};

BroadcastTransponder TransponderOf(const DataDefinition& d, const RecordNode& record, DeliveryFamily family,
                                   const std::string& source, int longitude) {
  const Reader r(d, record);
  BroadcastTransponder t;
  t.source = source;
  t.longitude = longitude;
  const DeliverySystem firstGeneration = family == DeliveryFamily::Satellite     ? DeliverySystem::DvbS
                                         : family == DeliveryFamily::Terrestrial ? DeliverySystem::DvbT
                                                                                 : DeliverySystem::DvbC;
  t.system = firstGeneration;
  if (const std::string* s = r.text(FieldRole::System))
    for (DeliverySystem x : {DeliverySystem::DvbS, DeliverySystem::DvbS2, DeliverySystem::DvbT,
                             DeliverySystem::DvbT2, DeliverySystem::DvbC})
      if (FamilyOf(x) == family && LabelIs(r.Labelled(FieldRole::System, *s), SystemNames(x))) t.system = x;
  t.frequencyHz = r.scaled(FieldRole::Frequency);
  if (const std::string* p = r.text(FieldRole::Polarization))
    for (char c : {'H', 'V', 'L', 'R'})
      if (LabelIs(r.Labelled(FieldRole::Polarization, *p), PolarizationNames(c))) t.polarization = c;
  t.symbolRate = static_cast<std::uint32_t>(r.scaled(FieldRole::SymbolRate));
  t.fec = r.choice(FieldRole::Fec, kFecValues, FecNames);
  t.modulation = r.choice(FieldRole::Modulation, kModulationValues, ModulationNames);
  t.pilot = r.choice(FieldRole::Pilot, kSwitchValues, SwitchNames);
  t.rollOff = r.choice(FieldRole::RollOff, kRollOffValues, RollOffNames);
  t.inversion = r.choice(FieldRole::Inversion, kSwitchValues, SwitchNames);
  if (const std::string* b = r.text(FieldRole::Bandwidth))
    for (std::uint32_t hz : {8000000u, 7000000u, 6000000u, 5000000u, 10000000u, 1712000u})
      if (LabelIs(r.Labelled(FieldRole::Bandwidth, *b), BandwidthNames(hz))) t.bandwidthHz = hz;
  t.transmissionMode = r.choice(FieldRole::TransmissionMode, kTransmissionValues, TransmissionNames);
  t.guardInterval = r.choice(FieldRole::GuardInterval, kGuardValues, GuardNames);
  t.hierarchy = r.choice(FieldRole::Hierarchy, kHierarchyValues, HierarchyNames);
  // Templates mark "none" with a value past the signalled range (stream id
  // 256, PLS mode "None:3", PLS code 262144), as the satellite lists do.
  const auto within = [&r](FieldRole role, std::int64_t max) {
    const std::int64_t v = r.number(role);
    return static_cast<int>(v >= 0 && v <= max ? v : -1);
  };
  t.streamId = within(FieldRole::StreamId, 255);
  t.plsMode = within(FieldRole::PlsMode, 2);
  t.plsCode = within(FieldRole::PlsCode, 0x3FFFF);
  t.plpId = within(FieldRole::PlpId, 255);
  return t;
}

int Pid(const Reader& r, FieldRole role) {
  const std::int64_t v = r.number(role);
  return v > 0 && v < 8191 ? static_cast<int>(v) : -1;
}

BroadcastService ServiceOf(const DataDefinition& d, const RecordNode& record, const RecordNode& transponder,
                           std::size_t index) {
  const Reader r(d, record);
  const Reader tp(d, transponder);
  BroadcastService s;
  s.transponder = index;
  s.serviceId = static_cast<int>(std::min<std::int64_t>(r.number(FieldRole::ServiceId), 0xFFFF));
  if (const std::string* n = r.text(FieldRole::ServiceName)) s.name = *n;
  if (const std::string* p = r.text(FieldRole::ProviderName)) s.provider = *p;
  s.videoPid = Pid(r, FieldRole::VideoPid);
  if (const std::string* v = r.text(FieldRole::VideoType); v && s.videoPid >= 0)
    for (int type : {0x02, 0x1B, 0x24})
      if (LabelIs(r.Labelled(FieldRole::VideoType, *v), VideoTypeNames(type))) s.videoStreamType = type;
  if (const int a = Pid(r, FieldRole::AudioPid); a >= 0) {
    BroadcastAudio audio;
    audio.pid = a;
    if (const std::string* t = r.text(FieldRole::AudioType))
      for (const BroadcastAudio& kind :
           {BroadcastAudio{0, 0x03, {}, false}, BroadcastAudio{0, 0x0F, {}, false},
            BroadcastAudio{0, 0x11, {}, false}, BroadcastAudio{0, 0x6A, {}, true},
            BroadcastAudio{0, 0x7A, {}, true}})
        if (LabelIs(r.Labelled(FieldRole::AudioType, *t), AudioTypeNames(kind))) {
          audio.streamType = kind.streamType;
          audio.dolby = kind.dolby;
        }
    s.audio.push_back(audio);
  }
  s.pcrPid = Pid(r, FieldRole::PcrPid);
  s.teletextPid = Pid(r, FieldRole::TeletextPid);
  if (r.number(FieldRole::Scrambled) > 0) s.caIds.push_back(1);
  s.channelNumber = static_cast<int>(std::max<std::int64_t>(r.number(FieldRole::ChannelNumber), 0));
  // 0 stands for not known yet.
  const std::int64_t onid = tp.number(FieldRole::OriginalNetworkId);
  const std::int64_t tsid = tp.number(FieldRole::TransportStreamId);
  s.networkId = onid > 0 && onid <= 0xFFFF ? static_cast<int>(onid) : -1;
  s.transportStreamId = tsid > 0 && tsid <= 0xFFFF ? static_cast<int>(tsid) : -1;
  return s;
}

// text as the file at path, replaced only once the whole text is on disk.
// message: why not, as the system says it (the callers name the file).
bool WriteWholeFile(const std::string& path, std::string_view text, std::string& message) {
  ReplacementFile replacement;
  if (!replacement.prepare(path, ReplacementFile::Start::Empty)) {
    message = replacement.error();
    return false;
  }
  int error = 0;
  const int fd = open(replacement.path().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) error = errno;
  for (std::size_t done = 0; fd >= 0 && !error && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      error = n < 0 ? errno : EIO;
    else
      done += static_cast<std::size_t>(n);
  }
  if (fd >= 0 && close(fd) != 0 && !error) error = errno;
  if (error) {
    message = std::strerror(error);
    return false;
  }
  if (!replacement.commit()) {
    message = replacement.error();
    return false;
  }
  return true;
}

}  // namespace

BroadcastList RecordsToBroadcastList(const DataDefinition& definition, const RecordTree& tree,
                                     DeliveryFamily family) {
  BroadcastList list;
  list.ok = true;
  const BroadcastChain chain = FindBroadcastChain(definition, family);
  if (!chain.valid() || !tree.attached()) return list;
  for (const auto& delivery : tree.children(chain.node)) {
    std::string source;
    int longitude = -1;
    if (family == DeliveryFamily::Satellite) {
      const std::int64_t lon = Reader(definition, *delivery).number(FieldRole::Longitude);
      if (lon >= 0 && lon < 3600) {
        longitude = static_cast<int>(lon);
        const bool west = longitude > 1800;
        const int t = west ? 3600 - longitude : longitude;
        source = "S" + std::to_string(t / 10) + "." + std::to_string(t % 10) + (west ? "W" : "E");
      }
    } else {
      source = family == DeliveryFamily::Terrestrial ? "T" : "C";
    }
    for (const auto& transponder : delivery->children()) {
      const std::size_t index = list.transponders.size();
      list.transponders.push_back(TransponderOf(definition, *transponder, family, source, longitude));
      for (const auto& service : transponder->children())
        list.services.push_back(ServiceOf(definition, *service, *transponder, index));
    }
  }
  return list;
}

BroadcastExportResult ExportBroadcastList(const DataDefinition& definition, const RecordTree& tree,
                                          DeliveryFamily family, const std::string& path,
                                          BroadcastFormat format) {
  BroadcastExportResult r;
  const BroadcastList list = RecordsToBroadcastList(definition, tree, family);
  if (list.transponders.empty()) {
    r.message = TR_TEXT("Exchange", "Nothing to export: no transponders.");
    return r;
  }
  r.notKept = FieldsNotKept(definition, tree, family, format);
  const auto lost = [&r](const char* what, std::size_t records) {
    if (records > 0) r.notKept.push_back({Translated("Exchange", what), records});
  };
  std::string text;
  if (format == BroadcastFormat::Vdr) {
    VdrLosses losses;
    text = FormatVdrChannels(list, losses);
    r.entries = static_cast<int>(list.services.size());
    lost(TR_TEXT_NOOP("Exchange", "transponders without services"), losses.bareTransponders);
    lost(TR_TEXT_NOOP("Exchange", "channel numbers given twice"), losses.channelNumbers);
    lost(TR_TEXT_NOOP("Exchange", "names with \",\" or \";\""), losses.names);
  } else {
    r.entries = FormatWithLibdvbv5(list, format, text, r.message);
    if (r.entries < 0) {
      r.entries = 0;
      return r;
    }
    std::size_t bare = 0, brackets = 0;
    std::vector<bool> served(list.transponders.size(), false);
    for (const BroadcastService& s : list.services) {
      served[s.transponder] = true;
      if (s.name.find(']') != std::string::npos) ++brackets;
    }
    bare = static_cast<std::size_t>(std::count(served.begin(), served.end(), false));
    if (format == BroadcastFormat::Zap) lost(TR_TEXT_NOOP("Exchange", "transponders without services"), bare);
    if (format == BroadcastFormat::Dvbv5) lost(TR_TEXT_NOOP("Exchange", "names with \"]\""), brackets);
  }
  if (!WriteWholeFile(path, text, r.message)) {
    r.entries = 0;
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace tavrenol
