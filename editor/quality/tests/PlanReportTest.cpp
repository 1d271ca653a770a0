// The printed channel plan: which services, in which order, with which
// counts, and an HTML document that holds the records' texts safely.
#include <gtest/gtest.h>

#include "QualityFixture.h"
#include "quality/PlanReport.h"

namespace tavrenol {
namespace {

class PlanReportTest : public test::QualityFixture {
 protected:
  RecordNode* Service(RecordNode* tp, const std::string& id, const std::string& name,
                      const std::string& number, const std::string& type, const std::string& scrambled) {
    return Add(tp, Texts(2, {{"Service ID", id},
                             {"Service Name", name},
                             {"Logical Channel", number},
                             {"Service Type", type},
                             {"Scrambled", scrambled},
                             {"Provider Name", "ARD"}}));
  }
};

TEST_F(PlanReportTest, ServicesByNumberWithTheirCounts) {
  EXPECT_TRUE(ReportableFamilies(def_, tree_).empty());
  const PlanReport none = BuildPlanReport(def_, tree_, DeliveryFamily::None, "empty.bin");
  EXPECT_FALSE(none.ok);
  EXPECT_FALSE(none.message.empty());

  RecordNode* astra = Satellite("Astra", "192");
  RecordNode* tp1 = Transponder(astra, "11494000");
  RecordNode* tp2 = Transponder(astra, "12188000", "Vertical:1");
  Service(tp1, "1", "Zeta", "3", "TV:1", "No:0");
  Service(tp1, "2", "Radio <One> & Co", "0", "Radio:2", "No:0");
  Service(tp2, "3", "Alpha", "1", "AVC HD TV:25", "Yes:1");
  Service(tp2, "4", "Beta", "0", "Data:12", "Yes:1");
  Transponder(Satellite("Empty", "130"), "10714000");

  ASSERT_EQ(ReportableFamilies(def_, tree_), std::vector<DeliveryFamily>{DeliveryFamily::Satellite});
  for (const DeliveryFamily asked : {DeliveryFamily::None, DeliveryFamily::Satellite}) {
    const PlanReport r = BuildPlanReport(def_, tree_, asked, "channels.bin");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.family, DeliveryFamily::Satellite);
    std::vector<std::string> order;
    for (const PlanReportRow& row : r.rows)
      order.push_back(std::to_string(row.number) + " " + row.name + " " + row.type + " " + row.scrambled);
    // Numbered first by number, then the rest by name.
    EXPECT_EQ(order, (std::vector<std::string>{"1 Alpha AVC HD TV Yes", "3 Zeta TV No", "0 Beta Data Yes",
                                               "0 Radio <One> & Co Radio No"}));
    EXPECT_EQ(r.rows[0].provider, "ARD");
    EXPECT_EQ(r.rows[0].transponder.rfind("Astra / 12188", 0), 0u) << r.rows[0].transponder;
    const std::vector<std::pair<std::string, std::string>> counts{
        {"Delivery records", "2"}, {"Transponders", "3"},     {"Services", "4"},
        {"TV services", "2"},      {"Radio services", "1"},   {"Data services", "1"},
        {"Other services", "0"},   {"Free to air", "2"},      {"Scrambled", "2"},
        {"With a number", "2"},    {"Without a number", "2"}, {"Numbers used twice", "0"}};
    EXPECT_EQ(r.statistics, counts);
  }
  // A system the template has but the document holds nothing of.
  const PlanReport cable = BuildPlanReport(def_, tree_, DeliveryFamily::Cable, "channels.bin");
  EXPECT_TRUE(cable.ok);
  EXPECT_TRUE(cable.rows.empty());

  const std::string html =
      PlanReportHtml(BuildPlanReport(def_, tree_, DeliveryFamily::None, "a&b.bin"), "today");
  EXPECT_NE(html.find("<h1>Channel plan: Satellite</h1>"), std::string::npos);
  EXPECT_NE(html.find("Radio &lt;One&gt; &amp; Co"), std::string::npos);
  EXPECT_EQ(html.find("<One>"), std::string::npos);
  EXPECT_NE(html.find("Document: a&amp;b.bin"), std::string::npos);
  EXPECT_NE(html.find(">Transponder</th>"), std::string::npos);
  EXPECT_LT(html.find(">Alpha<"), html.find(">Zeta<"));
}

}  // namespace
}  // namespace tavrenol
