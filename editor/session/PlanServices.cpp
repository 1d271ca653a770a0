#include "session/PlanServices.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/TextRules.h"
#include "replacement/ReplacementFile.h"
#include "session/ChannelLists.h"
#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

constexpr std::array<DeliveryFamily, 3> kFamilies = {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial,
                                                     DeliveryFamily::Cable};

int FieldLabelled(const TableDefinition& t, std::string_view label) {
  for (std::size_t i = 0; i < t.fields.size(); ++i)
    if (EqualsIgnoringCase(t.fields[i].name, label)) return static_cast<int>(i);
  return -1;
}

const std::string& TextAt(const RecordNode& r, int field) {
  static const std::string kNone;
  return field >= 0 && static_cast<std::size_t>(field) < r.texts().size()
             ? r.texts()[static_cast<std::size_t>(field)]
             : kNone;
}

// A number or a choice's stored value; -1 without the field or digits.
int ValueAt(const RecordNode& r, int field) {
  if (field < 0) return -1;
  const std::string_view v = Trimmed(StoredPart(TextAt(r, field)));
  if (!AllDigits(v)) return -1;
  return static_cast<int>(std::min<std::uint32_t>(ReadUnsigned32(v), 0x7FFFFFFF));
}

// The fields of the chains' tables, looked up once per collection.
class Chains {
 public:
  explicit Chains(const DataDefinition& def) : def_(def) {
    for (const DeliveryFamily f : kFamilies) {
      const BroadcastChain c = FindBroadcastChain(def, f);
      if (!c.valid()) continue;
      Chain chain{f, c, PlanFieldsOf(def, c.service),
                  def.fieldWithRole(c.transponder, FieldRole::OriginalNetworkId),
                  def.fieldWithRole(c.transponder, FieldRole::TransportStreamId)};
      chains_.push_back(chain);
    }
  }

  struct Chain {
    DeliveryFamily family;
    BroadcastChain tables;
    PlanFields fields;
    int onid, tsid;
  };
  const std::vector<Chain>& all() const { return chains_; }
  const Chain* ofServiceTable(int table) const {
    for (const Chain& c : chains_)
      if (c.tables.service == table) return &c;
    return nullptr;
  }

  PlanService make(const Chain& c, RecordNode* service, RecordNode* tp, RecordNode* delivery) const {
    PlanService s;
    s.record = service;
    s.transponder = tp;
    s.delivery = delivery;
    s.family = c.family;
    const PlanFields& f = c.fields;
    s.number = std::max(ValueAt(*service, f.number), 0);
    s.serviceType = ValueAt(*service, f.serviceType);
    s.sid = ValueAt(*service, f.serviceId);
    if (tp) {
      s.onid = ValueAt(*tp, c.onid);
      s.tsid = ValueAt(*tp, c.tsid);
    }
    s.name = TextAt(*service, f.name);
    s.scrambled = ValueAt(*service, f.scrambled) > 0;
    s.favourite = ValueAt(*service, f.favourite) > 0;
    s.parentalLock = ValueAt(*service, f.parentalLock) > 0;
    s.skip = ValueAt(*service, f.skip) > 0;
    return s;
  }

 private:
  const DataDefinition& def_;
  std::vector<Chain> chains_;
};

}  // namespace

PlanFields PlanFieldsOf(const DataDefinition& definition, int serviceTable) {
  PlanFields f;
  const TableDefinition* t = definition.table(serviceTable);
  if (!t) return f;
  f.number = definition.fieldWithRole(serviceTable, FieldRole::ChannelNumber);
  f.name = definition.fieldWithRole(serviceTable, FieldRole::ServiceName);
  if (f.name < 0) f.name = t->labelField;
  f.serviceId = definition.fieldWithRole(serviceTable, FieldRole::ServiceId);
  f.serviceType = definition.fieldWithRole(serviceTable, FieldRole::ServiceType);
  f.scrambled = definition.fieldWithRole(serviceTable, FieldRole::Scrambled);
  f.favourite = FieldLabelled(*t, "Favourite");
  if (f.favourite < 0) f.favourite = FieldLabelled(*t, "Favorite");
  f.parentalLock = FieldLabelled(*t, "Parental Lock");
  f.skip = FieldLabelled(*t, "Skip");
  if (f.number >= 0) {
    const FieldDefinition& nf = t->fields[static_cast<std::size_t>(f.number)];
    // The field's own width bounds it; a "min-max" option narrows that.
    const int bits = nf.isBitField() ? nf.bits : 8 * std::clamp(nf.size, 1, 4);
    f.numberMax = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
    if (nf.optionCount() == 1) {
      const std::string& range = nf.options.front();
      const std::size_t dash = range.find('-', 1);
      if (dash != std::string::npos) {
        f.numberMin = ReadUnsigned32(range.substr(0, dash));
        f.numberMax = std::min(f.numberMax, ReadUnsigned32(range.substr(dash + 1)));
      }
    }
  }
  return f;
}

ServiceKind KindOfServiceType(int t) {
  switch (t) {
    case 0x01:
    case 0x04:
    case 0x05:
    case 0x06:
    case 0x0B:
    case 0x11:
    case 0x16:
    case 0x17:
    case 0x18:
    case 0x19:
    case 0x1A:
    case 0x1B:
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x1F:
    case 0x20:
      return ServiceKind::TV;
    case 0x02:
    case 0x07:
    case 0x0A:
      return ServiceKind::Radio;
    case 0x03:
    case 0x0C:
    case 0x0D:
    case 0x0E:
    case 0x0F:
    case 0x10:
      return ServiceKind::Data;
    default:
      return ServiceKind::Other;
  }
}

PictureGrade GradeOfServiceType(int t) {
  if (KindOfServiceType(t) != ServiceKind::TV) return PictureGrade::None;
  switch (t) {
    case 0x11:
    case 0x19:
    case 0x1A:
    case 0x1B:
    case 0x1C:
    case 0x1D:
    case 0x1E:
      return PictureGrade::HD;
    case 0x1F:
    case 0x20:
      return PictureGrade::UHD;
    default:
      return PictureGrade::SD;
  }
}

std::vector<PlanService> CollectServices(const DataDefinition& definition, const RecordTree& tree,
                                         const PlanScope& scope) {
  std::vector<PlanService> out;
  if (!tree.attached()) return out;
  const Chains chains(definition);
  if (!scope.services.empty()) {
    out.reserve(scope.services.size());
    for (RecordNode* r : scope.services) {
      const Chains::Chain* c = r ? chains.ofServiceTable(r->table()) : nullptr;
      if (!c) continue;
      RecordNode* tp = r->parentRecord();
      out.push_back(chains.make(*c, r, tp, tp ? tp->parentRecord() : nullptr));
    }
    return out;
  }
  for (const Chains::Chain& c : chains.all()) {
    if (scope.family != DeliveryFamily::None && scope.family != c.family) continue;
    for (const auto& delivery : tree.children(RecordParent(c.tables.node))) {
      if (scope.delivery && scope.delivery != delivery.get()) continue;
      for (const auto& tp : delivery->children())
        for (const auto& service : tp->children())
          out.push_back(chains.make(c, service.get(), tp.get(), delivery.get()));
    }
  }
  return out;
}

PlanService ServiceOf(const DataDefinition& definition, const RecordTree& tree, RecordNode* record) {
  PlanScope scope;
  scope.services = {record};
  std::vector<PlanService> s = CollectServices(definition, tree, scope);
  return s.empty() ? PlanService{} : s.front();
}

std::string ReferenceTextOf(const DataDefinition& definition, const RecordTree& tree, const PlanScope& scope,
                            std::vector<RecordNode*>* unnumbered) {
  std::vector<PlanService> services = CollectServices(definition, tree, scope);
  std::stable_sort(services.begin(), services.end(),
                   [](const PlanService& a, const PlanService& b) { return a.number < b.number; });
  std::string text;
  text.reserve(services.size() * 40);
  char ids[48];
  for (const PlanService& s : services) {
    if (s.number <= 0) {
      if (unnumbered) unnumbered->push_back(s.record);
      continue;
    }
    // A ';' would split the name's field when read back.
    std::string name = s.name;
    std::replace(name.begin(), name.end(), ';', ',');
    std::snprintf(ids, sizeof ids, "%d-%d-%d", std::max(s.onid, 0), std::max(s.tsid, 0), std::max(s.sid, 0));
    text += std::to_string(s.number) + ';' + name + ';' + ids + '\n';
  }
  return text;
}

ReferenceWrite WriteReferenceText(const DataDefinition& definition, const RecordTree& tree,
                                  const PlanScope& scope, const std::string& path) {
  ReferenceWrite w;
  std::vector<RecordNode*> unnumbered;
  const std::string text = ReferenceTextOf(definition, tree, scope, &unnumbered);
  w.unnumbered = static_cast<int>(unnumbered.size());
  w.entries = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  ReplacementFile replacement;
  if (!replacement.prepare(path, ReplacementFile::Start::Empty)) {
    w.message = replacement.error();
    return w;
  }
  std::FILE* f = std::fopen(replacement.path().c_str(), "wb");
  bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f && std::fclose(f) != 0) written = false;
  if (!written) {
    w.message = std::strerror(errno);
    return w;
  }
  if (!replacement.commit()) {
    w.message = replacement.error();
    return w;
  }
  w.ok = true;
  return w;
}

bool ExportReferenceOrder(EditorSession& session, const std::string& path) {
  if (!session.hasTemplate()) {
    session.showMessage(TR_TEXT("Quality", "No valid template!"));
    return false;
  }
  const ChannelListChoice choice =
      ChooseChannelListSystem(session.definition(), session.tree(), BroadcastFormat::Dvbv5,
                              DeliveryFamily::None, session.currentNode());
  if (choice.family == DeliveryFamily::None) {
    session.showMessage(choice.holding.empty()
                            ? TR_TEXT("Quality", "No records of a delivery system to export.")
                            : TR_TEXT("Quality", "Select a node of the delivery system to export."));
    return false;
  }
  PlanScope scope;
  scope.family = choice.family;
  const ReferenceWrite w = WriteReferenceText(session.definition(), session.tree(), scope, path);
  if (!w.ok) {
    session.showMessage(
        FillText(TR_TEXT("Plan", "Failed to write the channel order \"%1\"\n%2"), {path, w.message}));
    return false;
  }
  session.setStatusText(
      FillText(TR_TEXT("Plan", "Written: %1 numbered services; %2 without a number left out"),
               {GroupedNumber(static_cast<std::size_t>(w.entries)),
                GroupedNumber(static_cast<std::size_t>(w.unnumbered))}));
  return true;
}

}  // namespace tavrenol
