// The identity rules on the default template: delivery records, carriers
// and services, each as a table of pairs, and the indexes agreeing with the
// pairwise rules.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "TemplateText.h"
#include "model/Identity.h"
#include "model/TemplateLoader.h"

namespace tavrenol {
namespace {

using RoleTexts = std::vector<std::pair<FieldRole, std::string>>;

class Identity : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, def_).ok);
    for (const RootTableEntry& root : def_.rootTables) {
      const int delivery = root.table;
      const int transponder = def_.tables[static_cast<std::size_t>(delivery)].childTable;
      chains_.push_back(
          {delivery, transponder, def_.tables[static_cast<std::size_t>(transponder)].childTable});
    }
    ASSERT_EQ(chains_.size(), 3u);  // satellite, terrestrial, cable
  }

  FieldTexts Texts(int table, const RoleTexts& values, const std::string& label = {}) const {
    FieldTexts t = test::DefaultTexts(def_.tables[static_cast<std::size_t>(table)]);
    if (!label.empty())
      t[static_cast<std::size_t>(def_.tables[static_cast<std::size_t>(table)].labelField)] = label;
    for (const auto& [role, text] : values) {
      const int f = def_.fieldWithRole(table, role);
      EXPECT_GE(f, 0) << FieldRoleName(role);
      if (f >= 0) t[static_cast<std::size_t>(f)] = text;
    }
    return t;
  }

  struct Chain {
    int delivery, transponder, service;
  };
  DataDefinition def_;
  std::vector<Chain> chains_;
};

TEST_F(Identity, DeliveryRecords) {
  const int sat = chains_[0].delivery, region = chains_[1].delivery, cable = chains_[2].delivery;
  const struct {
    const char* name;
    int tableA;
    std::string labelA;
    RoleTexts a;
    int tableB;
    std::string labelB;
    RoleTexts b;
    bool byPosition, same;
  } cases[] = {
      {"satellites by position, names aside",
       sat,
       "Astra",
       {{FieldRole::Longitude, "192"}},
       sat,
       "Astra 1KR",
       {{FieldRole::Longitude, "192"}},
       true,
       true},
      {"other positions",
       sat,
       "Astra",
       {{FieldRole::Longitude, "192"}},
       sat,
       "Astra",
       {{FieldRole::Longitude, "235"}},
       true,
       false},
      {"no position given: by name, ignoring case",
       sat,
       "Astra ",
       {{FieldRole::Longitude, "192"}},
       sat,
       "ASTRA",
       {{FieldRole::Longitude, "235"}},
       false,
       true},
      {"same name, other countries",
       region,
       "All",
       {{FieldRole::CountryCode, "at"}},
       region,
       "All",
       {{FieldRole::CountryCode, "ch"}},
       true,
       false},
      {"same country and name",
       region,
       "Berlin",
       {{FieldRole::CountryCode, "de"}},
       region,
       " berlin",
       {{FieldRole::CountryCode, "DE"}},
       true,
       true},
      {"other tables", region, "Net", {}, cable, "Net", {}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DeliveryKey a = DeliveryKeyOf(def_, c.tableA, Texts(c.tableA, c.a, c.labelA), c.byPosition);
    const DeliveryKey b = DeliveryKeyOf(def_, c.tableB, Texts(c.tableB, c.b, c.labelB), c.byPosition);
    EXPECT_EQ(SameDelivery(a, b), c.same);
    EXPECT_EQ(SameDelivery(b, a), c.same);
    DeliveryIndex index;
    index.add(a, 7);
    EXPECT_EQ(index.find(b), c.same ? 7u : kNoMatch);
  }
}

TEST_F(Identity, Carriers) {
  const int sat = chains_[0].transponder, terrestrial = chains_[1].transponder,
            cable = chains_[2].transponder;
  const FieldRole F = FieldRole::Frequency, P = FieldRole::Polarization, S = FieldRole::StreamId;
  const struct {
    const char* name;
    int tableA;
    RoleTexts a;
    int tableB;
    RoleTexts b;
    bool same;
  } cases[] = {
      {"stream 0 and none are one stream",
       sat,
       {{F, "11347000"}, {S, "0"}},
       sat,
       {{F, "11347000"}, {S, "256"}},
       true},
      {"an empty stream is none", sat, {{F, "11347000"}, {S, "0"}}, sat, {{F, "11347000"}, {S, ""}}, true},
      {"streams 0 and 1 differ", sat, {{F, "11347000"}, {S, "0"}}, sat, {{F, "11347000"}, {S, "1"}}, false},
      {"within the tolerance", sat, {{F, "11662000"}}, sat, {{F, "11663500"}}, true},
      {"polarisation differs",
       sat,
       {{F, "11303000"}, {P, "Horizontal:0"}},
       sat,
       {{F, "11303000"}, {P, "Vertical:1"}},
       false},
      {"PLP ids differ",
       terrestrial,
       {{F, "474000"}, {FieldRole::PlpId, "0"}},
       terrestrial,
       {{F, "474000"}, {FieldRole::PlpId, "1"}},
       false},
      {"other delivery systems", cable, {{F, "474000"}}, terrestrial, {{F, "474000"}}, false},
      {"no frequency matches nothing", sat, {{F, ""}}, sat, {{F, ""}}, false},
  };
  const std::int64_t tolerance = ToleranceHz(kDefaultToleranceMHz);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CarrierKey a = CarrierKeyOf(def_, c.tableA, Texts(c.tableA, c.a));
    const CarrierKey b = CarrierKeyOf(def_, c.tableB, Texts(c.tableB, c.b));
    EXPECT_EQ(SameCarrier(a, b, tolerance), c.same);
    EXPECT_EQ(SameCarrier(b, a, tolerance), c.same);
    CarrierIndex index(tolerance);
    index.add(a, 3);
    EXPECT_EQ(index.find(b), c.same ? 3u : kNoMatch);
  }
}

// Each held carrier pairs with one key, the nearest first.
TEST_F(Identity, CarrierIndexTakesTheNearestOnce) {
  const int table = chains_[0].transponder;
  const auto key = [&](const char* kHz) {
    return CarrierKeyOf(def_, table, Texts(table, {{FieldRole::Frequency, kHz}}));
  };
  CarrierIndex index(ToleranceHz(2));
  index.add(key("11662000"), 0);
  index.add(key("11664000"), 1);
  EXPECT_EQ(index.take(key("11663800")), 1u);
  EXPECT_EQ(index.take(key("11663800")), 0u);
  EXPECT_EQ(index.take(key("11663800")), kNoMatch);
}

TEST_F(Identity, Services) {
  const FieldRole Id = FieldRole::ServiceId, Name = FieldRole::ServiceName, Type = FieldRole::ServiceType;
  const struct {
    const char* name;
    ServiceKey a, b;
    bool same;
  } cases[] = {
      {"same ids, other names", {1, 1010, 11150, 1, "3sat HD"}, {1, 1010, 11150, 1, "3sat"}, true},
      {"other service id, same name", {1, 1010, 11150, 1, "3sat HD"}, {1, 1010, 11151, 1, "3sat HD"}, false},
      {"an unknown network id stands for any", {0, 1010, 11150, 1, ""}, {1, 1010, 11150, 1, ""}, true},
      {"other transport streams", {1, 1010, 11150, 1, ""}, {1, 1011, 11150, 1, ""}, false},
      {"no service id: by name ignoring case",
       {1, 1010, -1, 1, "ZDF HD"},
       {1, 1010, 11110, 1, "zdf hd"},
       true},
      {"no service id: other service type", {1, 1010, -1, 2, "ZDF"}, {1, 1010, 11110, 1, "ZDF"}, false},
      {"no service id, no name", {1, 1010, -1, 1, ""}, {1, 1010, -1, 1, ""}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SameService(c.a, c.b), c.same);
    EXPECT_EQ(SameService(c.b, c.a), c.same);
    ServiceIndex index;
    index.add(c.a, 5);
    EXPECT_EQ(index.find(c.b), c.same ? 5u : kNoMatch);
  }

  // Read from records: the network and stream ids come from the transponder,
  // the name trimmed.
  RecordTree tree(def_);
  tree.reset();
  const Chain& s = chains_[0];
  RecordNode* sat = nullptr;
  RecordNode* tp = nullptr;
  RecordNode* service = nullptr;
  tree.insertRecord(def_.rootTables[0].node, Texts(s.delivery, {}, "Astra"), &sat);
  ASSERT_NE(sat, nullptr);
  tree.insertRecord(
      sat,
      Texts(s.transponder, {{FieldRole::OriginalNetworkId, "1"}, {FieldRole::TransportStreamId, "1010"}}),
      &tp);
  ASSERT_NE(tp, nullptr);
  tree.insertRecord(tp, Texts(s.service, {{Id, "11150"}, {Name, " 3sat HD "}, {Type, "TV:1"}}), &service);
  ASSERT_NE(service, nullptr);
  const ServiceKey read = ServiceKeyOf(def_, *service);
  EXPECT_EQ(read.networkId, 1);
  EXPECT_EQ(read.transportStreamId, 1010);
  EXPECT_EQ(read.serviceId, 11150);
  EXPECT_EQ(read.type, 1);
  EXPECT_EQ(read.name, "3sat HD");
}

// By name, a service of the same case wins over one that differs only in
// case, whichever came first; each is taken once.
TEST_F(Identity, ServiceIndexPrefersTheSameCase) {
  ServiceIndex index;
  index.add({-1, -1, -1, 1, "arte"}, 0);
  index.add({-1, -1, -1, 1, "ARTE"}, 1);
  EXPECT_EQ(index.take({-1, -1, -1, 1, "ARTE"}), 1u);
  EXPECT_EQ(index.take({-1, -1, -1, 1, "ARTE"}), 0u);
  EXPECT_EQ(index.take({-1, -1, -1, 1, "ARTE"}), kNoMatch);
}

}  // namespace
}  // namespace tavrenol
